#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/output/Dizainers.h"
#include "tests/testlib/StandIn.h"
#include "tests/testlib/Zombiji.h"
#include <QAction>
#include <QDir>

// The designer started from the goods window's labels, by a program that takes over its orphans (the
// first process of a container): once the designer has closed, no zombie of it stays beside the program.
TEST_F(KlerkaDiena, TheClosedDesignerLeavesNoZombie) {
    const testlib::OrphansTakenOver parnem;
    const QString argi = tmp.file(QStringLiteral("korvela.txt"));
    const QString iepriekseja = klerkasoli::DizainersIeraksta(tmp, argi);
    auto* logs = Atvert<Tn_klprec>(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(logs);
    testlib::Window l = klerks.on(logs);
    l.markRow(0, QStringLiteral("grdN_KLPREC"));
    klerks.chooseFile(tmp.file(QStringLiteral("Etiketes.qr2")));
    logs->Uzlimes->Druktuzlmi1->trigger();
    QDir::setCurrent(iepriekseja);
    ASSERT_TRUE(testlib::waitForFile(argi));
    testlib::waitFor([] { return false; }, 1500); // the stand-in ends right after writing its arguments
    EXPECT_TRUE(testlib::waitFor([] { return testlib::zombieChildren().isEmpty(); }, 5000))
        << testlib::zombieChildren().size() << " zombies";
}
