/*
 * Checks two additions to a waybill: lines for the crates its goods need, and a transport charge
 * by weight or by percent. PievienotTaru returns the number of lines it added and
 * TransportaAprekins the charge, and the tests compare these with the stored lines, totals and
 * log. Both refuse a locked waybill by throwing core::Error, and a failure halfway must leave the
 * waybill as it was.
 */
#include "documents/izrakstisana/riki/IzrakstTaraTransports.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

class IzrakstTaraTransportsTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        kaste = preceAr("KASTE", "PARDCENA1=1.21, NODOKLIS=21", 0);
        kaste2 = preceAr("KASTE2", "PARDCENA1=2, NODOKLIS=0", 0);
        // SKKASTE is how many units fill one crate and ISTARA the crate's goods card: GAB and KG
        // share KASTE at 12 units, while GAB1 takes a KASTE2 for each half unit.
        izpildit("UPDATE N_KLPREC SET SKKASTE=12, ISTARA=:T WHERE ISN IN (:A, :B)",
                 {{"T", kaste}, {"A", gab}, {"B", kg}});
        izpildit("UPDATE N_KLPREC SET SKKASTE=0.5, ISTARA=:T WHERE ISN=:A", {{"T", kaste2}, {"A", gab1}});
        izpildit("UPDATE O_PAVOUT SET PIECENOJ=2.5 WHERE ISN=:P", {{"P", pav}});
        commit();
    }
    int kaste = 0, kaste2 = 0;
};

TEST_F(IzrakstTaraTransportsTests, TareAddsOnlyTheMissingCrates) {
    // 10/12 + 7/12 = 1.42 crates of KASTE; 1/0.5 = 2 of KASTE2; the discount 2.5 rounds to 2
    EXPECT_EQ(PievienotTaru(c(), d, d.LietotajaDati(), d.FirmasDati(), pav), 2);
    // The first five lines are the fixture's own, so mid(5) leaves what was added. The 1.42 crates
    // are rounded up to 2.
    EXPECT_EQ(rindas(pav).mid(5), (QStringList{"KASTEx2", "KASTE2x2"}));
    // The crate is priced from its card without VAT: 1.21 / 1.21 = 1.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPRECE=:K", {{"K", kaste}}), 1);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT PIECENOJ FROM O_PRCOUT WHERE ISPRECE=:K", {{"K", kaste}}), 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES='PIEVIENOT TARU'"), 1);
    vienotiba();

    // The crates already on the waybill are counted, so a repeated call adds none.
    EXPECT_EQ(PievienotTaru(c(), d, d.LietotajaDati(), d.FirmasDati(), pav), 0);
    rinda(pav, gab, 10, 2);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    // 27/12 = 2.25: one crate more
    EXPECT_EQ(PievienotTaru(c(), d, d.LietotajaDati(), d.FirmasDati(), pav), 1);
    // The need rounds up from 2.25 to 3 and 2 are there, so the new line holds 1 and the sum is 3.
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE ISPRECE=:K", {{"K", kaste}}), 3);
    vienotiba();
}

TEST_F(IzrakstTaraTransportsTests, TransportByWeightOrByPercent) {
    // LITRAZA serves as the weight of one unit.
    izpildit("UPDATE N_KLPREC SET LITRAZA=0.5 WHERE ISN=:K", {{"K", gab}});
    izpildit("UPDATE N_KLPREC SET LITRAZA=1 WHERE ISN=:K", {{"K", kg}});
    izpildit("UPDATE N_KLIENT SET TRANSP1KG=0.5, TRANSP_PZ_SUM=0, TRANSP_PROC=10 WHERE ISN=401");
    commit();
    // 10 x 0.5 + 7 x 1 = 12 units of weight at 0.5
    EXPECT_DOUBLE_EQ(TransportaAprekins(c(), d, pav), 6);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CITAS_IZM FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), 6);
    // VAT of 21 % on the charge: 6 x 0.21 = 1.26.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CITAS_18 FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}}), 1.26);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES='TRANSPORTA APRĒĶINS'"), 1);
    vienotiba();

    // With the limit in TRANSP_PZ_SUM raised from 0 to 1000 the charge goes by TRANSP_PROC instead
    // of by weight.
    izpildit("UPDATE N_KLIENT SET TRANSP_PZ_SUM=1000 WHERE ISN=401");
    commit();
    // The sum is read before the call, as the charge is worked out from the waybill as it stood.
    const double summa = skaitlis("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", pav}});
    // Ten percent rounded to cents: a sum of 71.26 would give round(712.6) / 100 = 7.13.
    EXPECT_DOUBLE_EQ(TransportaAprekins(c(), d, pav), std::round(summa * 10) / 100);
    vienotiba();
}

TEST_F(IzrakstTaraTransportsTests, LocksAndAFailureChangeNothing) {
    const BlokaTeksti t = LabosanasBlokaTeksti();
    const std::pair<const char*, QString> g[] = {
        {"INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')", t.Diena},
        {"UPDATE O_PAVOUT SET PZ_BLOK='T'", t.Bloks},
        {"UPDATE O_PAVOUT SET D365_ID='X1'", t.Eksports},
    };
    for (const auto& [sql, zina] : g) {
        SCOPED_TRACE(sql);
        // Every round clears all three locks before it sets its own, so the message can come from
        // that lock alone.
        izpildit("DELETE FROM O_DIENAS");
        izpildit("UPDATE O_PAVOUT SET PZ_BLOK='F', D365_ID=NULL");
        izpildit(QString::fromLatin1(sql));
        commit();
        const QStringList pirms = stavoklis();
        for (const auto& f : std::vector<std::function<void()>>{
                 [&] { PievienotTaru(c(), d, d.LietotajaDati(), d.FirmasDati(), pav); },
                 [&] { TransportaAprekins(c(), d, pav); }}) {
            try {
                f();
                // Reached only when the call did not throw; without it a missing refusal would
                // pass unnoticed.
                ADD_FAILURE() << "not refused";
            } catch (const core::Error& e) {
                EXPECT_EQ(e.message(), zina);
            }
        }
        EXPECT_EQ(stavoklis(), pirms);
    }
    izpildit("DELETE FROM O_DIENAS");
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='F', D365_ID=NULL");
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_TAR 'apturēts'"));
    // The exception is committed before the trigger that names it is created.
    commit();
    // Only the KASTE2 line is made to fail. KASTE came first in the order seen above, so its line
    // has to be undone too.
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_TAR_BI FOR O_PRCOUT BEFORE INSERT AS BEGIN IF "
                                        "(NEW.ISPRECE = %1) THEN EXCEPTION ZV_TAR; END")
                             .arg(kaste2));
    commit();
    const QStringList pirms = stavoklis();
    EXPECT_ANY_THROW(PievienotTaru(c(), d, d.LietotajaDati(), d.FirmasDati(), pav));
    EXPECT_EQ(stavoklis(), pirms);
    // The log entries of the lines must go together with the lines.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE='O_PRCOUT'"), 0);
}

} // namespace
