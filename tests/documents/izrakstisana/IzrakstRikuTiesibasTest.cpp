#include "common/data/RakstitajuTiesibas.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstBloksParbaude.h"
#include "documents/izrakstisana/riki/IzrakstSvari.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QAction>
#include <QCoreApplication>

namespace {

// The sales register's tools that write beside a waybill: the scales' tares of the client, the checked
// quantities and the register's two firm-wide options. A user whose rights refuse the write writes
// nothing and finds its command grey; ADMIN and a user of the write's own right go through.
class IzrakstRikuTiesibas : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("UPDATE O_PRCOUT SET DAUDZUMS_PARB = DAUDZUMS + 1");
        izpildit("UPDATE N_KLIENT SET TARA_KG = 5000 WHERE ISN = 401");
        izpildit("UPDATE N_ISI2 SET ISIIZRKOMENTDROPDOWN = 0, IZRAGENTNOKLIENT = 0");
        commit();
    }
};

// A weighing is refused before the scales are looked for or asked about.
TEST_F(IzrakstRikuTiesibas, AClerkWithoutTheNewRightWeighsNoVehicle) {
    const SvaruSaites nesvert{[] { return 4; }, {}, {}};
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {{"weighing in", RakstitajaVeids::Izrakstisana, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { SvertIebraucot(c(), l, 401, {}, nesvert); }},
                                   {"weighing out", RakstitajaVeids::Izrakstisana, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { SvertIzbraucot(c(), l, 401, {}, nesvert); }}});
}

// The clearing answers with the register's own words before its question.
TEST_F(IzrakstRikuTiesibas, AClerkWithoutTheChangeRightClearsNoCheckedQuantity) {
    const QString bez = QStringLiteral("Jums nav tiesības labot !!!");
    const struct {
        const char* kas;
        QString tiesibas;
        QString zina;
    } gadijumi[] = {
        {"viewer", testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF")), bez},
        {"every letter but edit",
         testlib::visasRakstitajuTiesibas(testlib::burtiBez(RakstitajaVeids::Izrakstisana, Darbiba::Labot)),
         bez},
        {"a sales clerk", QStringLiteral("18_TTTT"), QString()},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        const Lietotajs l = testlib::arTiesibam(d.LietotajaDati(), g.tiesibas);
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        int jautats = 0;
        EXPECT_EQ(AttiritParbaudesDaudzumu(c(), l, {qint64(pav)},
                                           [&](const QString&) {
                                               ++jautats;
                                               return true;
                                           }),
                  g.zina);
        EXPECT_EQ(jautats, g.zina.isEmpty() ? 1 : 0);
        if (!g.zina.isEmpty()) EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    }
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS_PARB) FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", pav}}), 0);
}

// The comment list and the agent of the goods part are one setting of the firm for every user: the
// system settings' right, not the sales one, switches them.
TEST_F(IzrakstRikuTiesibas, TheFirmWideOptionsAreGreyWithoutTheSettingsRight) {
    testlib::katramLietotajam(d, c(), dir.path(), "18_TTTT30_TFFF", [&](const SesijasVide&, bool var) {
        TIzrakstisana* r = GetIzrakstisana(nullptr, d);
        r->show(); // its commands as the rights and the refresh at showing leave them
        QCoreApplication::processEvents();
        for (const char* k : {"ISIIZRKOMENTDROPDOWN", "IZRAGENTNOKLIENT"}) {
            SCOPED_TRACE(k);
            QAction* x = r->Darbiba(QString::fromLatin1(k));
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->isEnabled(), var);
            // reached anyway, the switch refuses and stays as it was
            x->setEnabled(true);
            zinas.clear();
            x->trigger();
            EXPECT_EQ(x->isChecked(), var);
            EXPECT_EQ(zinas.shown,
                      var ? QStringList()
                          : QStringList{AtteikumaZina(RakstitajaVeids::SistemasIestatisana, Darbiba::Labot)});
            EXPECT_EQ(skaitlis(QStringLiteral("SELECT %1 FROM N_ISI2").arg(QLatin1String(k))), var ? 1 : 0);
            if (var) x->trigger();
        }
        delete r;
    });
}

TEST_F(IzrakstRikuTiesibas, TheClearingIsGreyForAViewer) {
    testlib::katramLietotajam(d, c(), dir.path(), "18_TFFF", [&](const SesijasVide&, bool var) {
        TIzrakstisana* r = GetIzrakstisana(nullptr, d);
        r->show(); // its commands as the rights and the refresh at showing leave them
        QCoreApplication::processEvents();
        QAction* x = r->Darbiba(QStringLiteral("Attrtprbaudesdaudzumu1"));
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->isEnabled(), var);
        delete r;
    });
}

} // namespace
