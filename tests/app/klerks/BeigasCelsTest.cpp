#include "KlerkaFixture.h"
#include "app/Sakums.h"
#include "common/output/Dizainers.h"
#include "platform/ui/Form.h"
#include "tests/testlib/StandIn.h"
#include <QFile>

// "Beigt darbu" after a day with the free report builder, the info panel, the projects window and the
// designer open: the program ends as it ends, every window destroyed, writing what it keeps, and
// nothing is left behind.
TEST_F(KlerkaDiena, EndingTheProgramAfterTheBuilderInfoPanelProjectsAndDesigner) {
    const QString argi = tmp.file(QStringLiteral("korvela.txt"));
    testlib::recordingProgram(KorvelaFails(), argi);
    Galvenais();
    ASSERT_TRUE(Atvert({QStringLiteral("Atskaites"), QStringLiteral("Brīvās formas atskaites"),
                        QStringLiteral("Preču saraksts")}));
    ASSERT_TRUE(Atvert({QStringLiteral("Dati"), QStringLiteral("Infopanelis")}));
    ASSERT_TRUE(Atvert({QStringLiteral("Dati"), QStringLiteral("Projektu finansu vadība")}));
    QAction* redaktors = forma->findChild<QAction*>(QStringLiteral("Formuredaktors1"));
    ASSERT_TRUE(redaktors);
    redaktors->trigger();
    const bool palaists = testlib::waitForFile(argi);
    QFile::remove(KorvelaFails());
    ASSERT_TRUE(palaists);
    QApplication::processEvents();
    AizvertLogus(forma.release());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(ui::openForms().size(), 0);
}
