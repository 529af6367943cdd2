#include "tests/documents/sanemsana/SanemsanaVide.h"

#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PavadzDrukasTests : public SanemsanaVide {
protected:
    void TearDown() override {
        delete KasesIzdOrderis;
        SanemsanaVide::TearDown();
    }
    ui::ScriptedModal modals;
};

// The print commands are on; the cash order is filled from the current waybill's supplier.
TEST_F(PavadzDrukasTests, PrintCommandsAreConnected) {
    const int h = galva("N7", QDate::currentDate(), nodA, 0, "KOPSUMMA=12.5");
    To_pavadz* l = logs();
    EXPECT_TRUE(l->btPrint->isEnabled());
    for (const char* k : {"ArPrecuGrupu", "ArSertifikatu", "ArSkaituKaste", "BezPardCenam",
                          "SaisinataPardCenas", "SaisinataIepCenas", "SaisinataAtlikumi", "StingrasUzskaites",
                          "Invoice2Pap", "MaterialoVertibu", "KasesIzdevumaOrderis", "SanemtaSalidzinajums"})
        EXPECT_TRUE(l->Komandas->action(QString::fromLatin1(k))->isEnabled()) << k;
    EXPECT_EQ(PavadzDrukasIsn(l), h);

    l->Komandas->action(QStringLiteral("KasesIzdevumaOrderis"))->trigger();
    ASSERT_NE(KasesIzdOrderis, nullptr);
    EXPECT_EQ(modals.ran, QStringList({"KasesIzdOrderis"}));
    EXPECT_EQ(KasesIzdOrderis->shSanemNos->text(), "Piegādātājs SIA");
    EXPECT_EQ(KasesIzdOrderis->shSumma[0]->text(), "12.50");
}

TEST_F(PavadzDrukasTests, ComparisonWithoutMarkedWaybillsSaysSo) {
    galva("N7", QDate::currentDate());
    To_pavadz* l = logs();
    l->Komandas->action(QStringLiteral("SanemtaSalidzinajums"))->trigger();
    ASSERT_FALSE(zinas.shown.isEmpty());
    EXPECT_EQ(zinas.shown.last(), "Nav atzīmētas pavadzīmes izdrukai !!!");
}

} // namespace
