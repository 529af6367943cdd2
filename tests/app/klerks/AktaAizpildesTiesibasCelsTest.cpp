#include "KlerkaFixture.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include <QAction>
#include <QPushButton>
#include <QTabWidget>

namespace {

// On the demonstration firm, an open act with a line in "Inventarizācijas dati": the fills, which add
// lines and mark the act optimised, are offered by the stock-taking right to add, the line's delete,
// which clears the mark, by the right to delete; each user sees exactly what its write would let through.
class AktaAizpildesTiesibasCels : public KlerkaDiena {
protected:
    // the act is dated today: a day and hour of the test's own
    void SetUp() override {
        KlerkaDiena::SetUp();
        core::setNowForTests(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    }
    void TearDown() override {
        core::setNowForTests({});
        KlerkaDiena::TearDown();
    }
};

TEST_F(AktaAizpildesTiesibasCels, TheFillsAndTheLineDeleteFollowTheirWritesRight) {
    const int p = db::scalar<int>(c(), "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = '4750000000017'", {}, 0);
    ASSERT_GT(p, 0);
    const int a = int(db::insertReturning(c(),
                                          "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                          "OPTIMIZETS) VALUES (2, :D, 'TIES-1', 'F', 'T') RETURNING ISN",
                                          {{"D", core::today()}}));
    db::insertReturning(c(),
                        "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA) VALUES "
                        "(:A, :P, 2, 1, 1) RETURNING ISN",
                        {{"A", a}, {"P", p}});
    c().shared().commitRetaining();
    const struct {
        const char* lietotajs;
        const char* tiesibas;
        bool aizpildit, dzest;
    } gadijumi[] = {
        {"SKATITAJS", "15_TFFF", false, false},
        {"LABOTAJS", "15_TTFT", false, true}, // edit and delete, nothing new
        {"SKAITITAJS", "15_TTTF", true, false},
        {"ADMIN", "", true, true},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.lietotajs);
        delete Atlikumi;
        Galvenais(QString::fromLatin1(g.lietotajs), QString::fromLatin1(g.tiesibas));
        auto* r = Atvert<TAtlikumi>({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
        ASSERT_TRUE(r);
        r->Lapas->setCurrentWidget(r->tabZovade);
        QApplication::processEvents();
        ASSERT_EQ(r->AktivaisAkts, a);
        for (QAction* k : {r->Atlikumunonullana1, r->Aizpildtartekoajiematlikumiem1, r->AizpildtSertifikati1,
                           r->AizpildtSertifikatiNav01})
            EXPECT_EQ(k->isEnabled(), g.aizpildit) << k->objectName().toStdString();
        EXPECT_EQ(r->BtDeletePR->isEnabled(), g.dzest);
    }
    delete Atlikumi;
}

} // namespace
