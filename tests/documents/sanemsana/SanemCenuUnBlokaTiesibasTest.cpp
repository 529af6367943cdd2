#include "common/data/RakstitajuTiesibas.h"
#include "common/output/DrukasSesija.h"
#include "documents/sanemsana/PrIenakForma.h"
#include "documents/sanemsana/SanemCenas.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"

namespace {

// What a receiving waybill writes beside its own rows: the prices its line carries into the goods
// catalogue, under the right of the line's save (new or changed), and the lock its print takes, under
// the change right. A receiving clerk without the goods right carries prices; a viewer's print locks
// nothing.
class SanemCenuUnBlokaTiesibas : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        izpildit("UPDATE N_KLPREC SET PARDCENA1 = 4, ISPRKLIENT = 1 WHERE ISN = :P", {{"P", preceX}});
        h = galva("C1", QDate(2026, 3, 5));
        rinda(h, preceX, 2);
        commit();
    }
    bool ienest(const Lietotajs& l, Darbiba rinda) {
        CenuMainasDati dati{preceX, piegadatajs, nodA, QDate(2026, 3, 5), "C1", 12.1, 25, 6};
        dati.rinda = rinda;
        CenuMainasIestatijumi ie;
        ie.bezJautajuma = true;
        return UpdateKlasifCenuKlientu(d, c(), l, dati, ie, {});
    }
    QString bloks() {
        return db::scalarValue(c(), "SELECT COALESCE(PZ_BLOK, '') FROM O_PAVADZ WHERE ISN = :H", {{"H", h}})
            .toString()
            .trimmed();
    }
    int h = 0;
};

TEST_F(SanemCenuUnBlokaTiesibas, AViewerCarriesNoPriceAndLocksNoWaybill) {
    using V = RakstitajaVeids;
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {{"prices of a new line", V::Sanemsana, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { ienest(l, Darbiba::Jauns); }},
                                   {"prices of a changed line", V::Sanemsana, Darbiba::Labot,
                                    [&](const Lietotajs& l) { ienest(l, Darbiba::Labot); }},
                                   {"print lock", V::Sanemsana, Darbiba::Labot,
                                    [&](const Lietotajs& l) { BloketSanemsanuPecDrukas(c(), l, h); }}});
}

TEST_F(SanemCenuUnBlokaTiesibas, AReceivingClerkCarriesThePricesOfItsOwnLines) {
    // new lines only, or changes only: each carries the prices of the save it may do
    for (const auto& [tiesibas, rinda] :
         {std::pair{"11_TFTF", Darbiba::Jauns}, {"11_TTFF", Darbiba::Labot}}) {
        SCOPED_TRACE(tiesibas);
        izpildit("UPDATE N_KLPREC SET PARDCENA1 = 4, ISPRKLIENT = 1 WHERE ISN = :P", {{"P", preceX}});
        EXPECT_TRUE(ienest(testlib::arTiesibam(d.LietotajaDati(), QString::fromLatin1(tiesibas)), rinda));
        EXPECT_DOUBLE_EQ(skaitlis("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P", {{"P", preceX}}), 6);
        EXPECT_EQ(skaitlis("SELECT ISPRKLIENT FROM N_KLPREC WHERE ISN = :P", {{"P", preceX}}), piegadatajs);
    }
}

// The lock is taken by a print to a printer, for a user who may change the waybill only.
TEST_F(SanemCenuUnBlokaTiesibas, OnlyAUserWhoMayChangeTheWaybillLocksItByPrinting) {
    const struct {
        const char* kas;
        const char* vards;
        const char* tiesibas;
        const char* bloks;
    } gadijumi[] = {
        {"viewer", "SKATITAJS", "11_TFFF", ""},
        {"no rights", "SKATITAJS", "", ""},
        {"new only", "SANEMEJS", "11_TFTF", ""},
        {"change", "SANEMEJS", "11_TTFF", "T"},
        {"ADMIN", "ADMIN", "", "T"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        izpildit("UPDATE O_PAVADZ SET PZ_BLOK = 'F' WHERE ISN = :H", {{"H", h}});
        commit();
        Lietotajs l = d.LietotajaDati();
        l.LietotajaVards = QString::fromLatin1(g.vards);
        l.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        TPrIenak_1Rep f(c());
        f.PavadzIsn = h;
        f.QuickRep1.clock = [] { return QDateTime(QDate(2026, 3, 6), QTime(9, 0)); };
        UzstaditSesiju(f, l, d.FirmasDati());
        f.QuickRep1.printer.outputFile = mape.filePath(QStringLiteral("druka.pdf"));
        f.QuickRep1.print();
        EXPECT_EQ(bloks(), QString::fromLatin1(*g.bloks ? g.bloks : "F"));
    }
}

} // namespace
