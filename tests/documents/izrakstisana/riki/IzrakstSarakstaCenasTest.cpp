/*
 * Checks that a waybill's lines are repriced from the goods card by the price code of their
 * department, with VAT taken off, and that a lock or a No leaves the price alone. The tests set
 * the price code or a lock by SQL, commit, call MainitCenasNoSaraksta and read the line back from
 * the database. The call returns a refusal text, which is empty after a No as well as after a
 * repricing, so the stored price has to be checked separately.
 */
#include "documents/izrakstisana/riki/IzrakstSarakstaCenas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

// L2 in department 101 with a line of GAB at 10 (21 % VAT on the goods card).
class IzrakstSarakstaCenasTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        l2 = pavadzime("L2");
        rinda(l2, gab, 3, 10, 5);
        // Both card prices include 21 % VAT: 12.10 / 1.21 = 10 and 24.20 / 1.21 = 20, the two
        // prices expected below.
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA1 = 12.10, PARDCENA2 = 24.20 WHERE ISN = :G",
                 {{"G", gab}});
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    // Joins the line's price, its discount and the newest log note, so one comparison also shows
    // that the discount of 5 survived.
    QString cenaUnPiezime() {
        return QStringLiteral("%1|%2|%3")
            .arg(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", l2}}))
            .arg(skaitlis("SELECT PIECENOJ FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", l2}}))
            .arg(db::scalar<QString>(
                c(), QStringLiteral("SELECT FIRST 1 PIEZIMES FROM O_OPERACIJAS WHERE "
                                    "TAUSTINS = 'L' AND BAZE = 'O_PRCOUT' ORDER BY ISN DESC")));
    }
    int l2 = 0;
};

TEST_F(IzrakstSarakstaCenasTests, LinesTakeTheDepartmentsListPriceWithoutVat) {
    struct Gadijums {
        int cenkods;
        QString gaidits; // price|discount|log note
    };
    for (const Gadijums& g : {Gadijums{0, "10|5|10.000->10.000"}, Gadijums{2, "20|5|10.000->20.000"}}) {
        izpildit("UPDATE N_DEPART SET CENKODS = :K WHERE ISN = 101", {{"K", g.cenkods}});
        // Each case starts from 10, which is the old price named in its log note.
        izpildit("UPDATE O_PRCOUT SET CENA = 10 WHERE ISPAVOUT = :P", {{"P", l2}});
        commit();
        EXPECT_EQ(MainitCenasNoSaraksta(c(), d, l2), QString());
        EXPECT_EQ(cenaUnPiezime(), g.gaidits) << g.cenkods;
    }
    vienotiba();
}

TEST_F(IzrakstSarakstaCenasTests, LocksAndNoChangeNothing) {
    // With price code 2 a repricing that slipped through would leave 20, so the 10 read below
    // proves that nothing ran.
    izpildit("UPDATE N_DEPART SET CENKODS = 2 WHERE ISN = 101");
    commit();
    EXPECT_EQ(MainitCenasNoSaraksta(
                  c(), d, l2,
                  [](const QString& q) {
                      EXPECT_EQ(q, QStringLiteral("Vai pārrēķināt pārdošanas cenas no preču saraksta ?"));
                      return false;
                  }),
              QString());
    EXPECT_EQ(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", l2}}), 10);
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = :P", {{"P", l2}});
    commit();
    EXPECT_EQ(MainitCenasNoSaraksta(c(), d, l2),
              QStringLiteral("Pavadzīme ir bloķēta, pārrēķināt pārdošanas ceenas nedrīkst !!!"));
    // The waybill's own lock is lifted first, so that the locked day alone causes the next
    // refusal.
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = NULL WHERE ISN = :P", {{"P", l2}});
    izpildit("INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')");
    commit();
    EXPECT_EQ(MainitCenasNoSaraksta(c(), d, l2),
              QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
    EXPECT_EQ(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT = :P", {{"P", l2}}), 10);
}

} // namespace
