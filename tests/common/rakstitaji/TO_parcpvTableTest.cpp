/*
 * Checks how the price-change writer finds or creates an act, adds lines with O_PARCPRInsert and,
 * when MainitCenas is set, puts the new prices in force. KADA_CENA picks the price number: the
 * change lands in that PARDCENA column of the goods or, with PARDCENASAR on, in the department's
 * special-price rows. Everything is written on c() and becomes visible to cits at Saglabat. The
 * writer also takes the firm's data from d, so tests set those options before building it.
 */
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/data/MainFormDati.h"
#include "platform/core/Error.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/Golden.h"

class ParcpvRakstitajs : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        trisPreces();
        d.DEF_PVN = 21;
        // Department 0 skips the receipt, so no stock is booked; the commit, the stock rebuild and
        // the emptying of the log still run.
        sakumaStavoklis(0);
    }
    int n = 0;
};

// An act found or created under department 1 for 0, lines by goods key, by a found article, by an
// unknown article (new goods at the default VAT) and by two articles, prices put in force.
TEST_F(ParcpvRakstitajs, WritesTheWholeActAtTheClosingCommit) {
    arPrecuObjektu();
    const int pedejaPrece = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    {
        TO_parcpvTable w(c(), d.LietotajaDati(), d.FirmasDati());
        w.OperacijuPiezimes = QStringLiteral("Pārcenošana");
        const int akts = w.AtrastAktu(0, QStringLiteral("P-1"), QDate(2024, 3, 10), 0, {});
        EXPECT_GT(akts, 0);
        EXPECT_EQ(w.ISNODALA, 1);
        // Repeating the look-up, without a number and then with it, must return the same key
        // rather than create a second act, though the first is still uncommitted.
        EXPECT_EQ(w.AtrastAktu(0, QString(), QDate(2024, 3, 10), 0, {}), akts);
        EXPECT_EQ(w.AtrastAktu(0, QStringLiteral("P-1"), QDate(2024, 3, 10), 0, {}), akts);

        w.MainitCenas = true;
        w.KADA_CENA = 3;
        w.ISPRECE = p1;
        w.CENA_UZ = 9;
        w.O_PARCPRInsert();
        // CENA_NO was left unset, so the insert filled in the old price from the goods: 12.1 is
        // A1's PARDCENA1.
        EXPECT_EQ(w.CENA_NO, 12.1);
        w.ARTIKULS = QStringLiteral("B1");
        w.CENA_NO = 5;
        // A new sale price of 0 beside a non-zero NEWIEPCENA; the goods dump reads both PARDCENA3
        // and NEWIEPCENA, so the golden file fixes what happens to each.
        w.CENA_UZ = 0;
        w.NEWIEPCENA = 2.5;
        w.O_PARCPRInsert();
        w.ARTIKULS = QStringLiteral("JAUNS-1");
        w.GNOS = QStringLiteral("Jauna prece");
        w.NEWIEPCENA = 0;
        w.O_PARCPRInsert();
        w.ARTIKULS = QStringLiteral("X");
        w.ARTIKULS2 = QStringLiteral("C2");
        w.KADA_CENA = 16;
        w.CENA_UZ = 7;
        w.O_PARCPRInsert();

        citsNeredz({"O_PARCPV", "O_PARCPR", "O_OPERACIJAS"});
        EXPECT_EQ(skaits(*cits, "N_KLPREC", "PARDCENA3 = 9"), 0);
        w.Saglabat();
    }
    QStringList dump;
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, AKCIJA_NO, IEVKODS FROM "
                                  "O_PARCPV"));
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISPRECE, NODOKLIS, CENA_NO, CENA_UZ, NEWIEPCENA, KADA_CENA FROM "
                                  "O_PARCPR ORDER BY ISN"));
    // Starting at p1 takes in the three prepared goods as well as the new ones, so changed prices
    // and untouched ones are both compared.
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISN, ARTIKULS, GNOS, NODOKLIS, PARDCENA3, PARDCENA16, NEWIEPCENA "
                                  "FROM N_KLPREC WHERE ISN >= %1 ORDER BY ISN")
                       .arg(p1));
    redzamsKaGolden(dump, QStringLiteral("parcpv.dump"));
    jaunasPrecesNoPrecuObjekta(pedejaPrece);
    EXPECT_GT(db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC")), pedejaPrece);
}

// The three columns are joined by "|", so "||" means that type 0 stored neither date although both
// were set. Type 1 keeps them, and NullesDatums as the end date is stored as empty, giving
// "01.03.2024||". The last column stays empty because AKCIJA_IEPC_NO is not set here.
TEST_F(ParcpvRakstitajs, PromotionDatesOnlyOnPromotionActs) {
    struct Gadijums {
        int veids;
        QDate lidz;
        QString rinda;
    };
    for (const Gadijums& g :
         {Gadijums{0, QDate(2024, 3, 31), "||"}, Gadijums{1, QDate(2024, 3, 31), "01.03.2024|31.03.2024|"},
          Gadijums{1, rakstitaji::NullesDatums(), "01.03.2024||"}}) {
        TO_parcpvTable w(c(), d.LietotajaDati(), d.FirmasDati());
        w.PZ_VEIDS = g.veids;
        w.AKCIJA_NO = QDate(2024, 3, 1);
        w.AKCIJA_LIDZ = g.lidz;
        w.O_PARCPVInsert();
        EXPECT_EQ(
            rindas(c(), QStringLiteral(
                            "SELECT AKCIJA_NO, AKCIJA_LIDZ, AKCIJA_IEPC_NO FROM O_PARCPV WHERE ISN = %1")
                            .arg(w.ISPARCPV)),
            QStringList{g.rinda});
    }
}

// With department sale prices kept as special prices, only the row valid at the act's date changes;
// the "L" row is written also when none matched.
TEST_F(ParcpvRakstitajs, PutsPricesInForceAsDepartmentSpecialPrices) {
    d.PARDCENASAR = true;
    const auto specCena = [&](const QDate& no, const QDate& lidz, int nr) {
        return ievietot(
            QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENAS_NR, "
                           "CENA_1, DAT_NO, DAT_LIDZ) VALUES (:P, :N, 2, 1, :NR, 1, :A, :B)"),
            {{"P", p1}, {"N", n}, {"NR", nr}, {"A", no}, {"B", lidz}});
    };
    // Each of the other two rows misses on one point: veca ended in 2023 and citsNr has price
    // number 3. For an act of 10.03.2024 with KADA_CENA 2 this leaves deriga, whose CENA_1 goes
    // from 1 to 4.
    const int deriga = specCena(QDate(2024, 1, 1), QDate(2024, 12, 31), 2);
    const int veca = specCena(QDate(2023, 1, 1), QDate(2023, 12, 31), 2);
    const int citsNr = specCena(QDate(2024, 1, 1), QDate(2024, 12, 31), 3);
    commit();
    TO_parcpvTable w(c(), d.LietotajaDati(), d.FirmasDati());
    w.ISNODALA = n;
    w.DATUMS = QDate(2024, 3, 10);
    w.O_PARCPVInsert();
    w.MainitCenas = true;
    w.ISPRECE = p1;
    w.KADA_CENA = 2;
    w.CENA_UZ = 4;
    w.O_PARCPRInsert();
    // No special-price row has number 5, so no price changes, yet the log still gains its "L" row:
    // two lines, two rows.
    w.KADA_CENA = 5;
    w.O_PARCPRInsert();
    w.Saglabat();
    EXPECT_EQ(rindas(c(), QStringLiteral("SELECT ISN, CENA_1 FROM O_SPECCENAS ORDER BY ISN")),
              (QStringList{QStringLiteral("%1|4").arg(deriga), QStringLiteral("%1|1").arg(veca),
                           QStringLiteral("%1|1").arg(citsNr)}));
    EXPECT_EQ(skaits(c(), "O_OPERACIJAS", "TAUSTINS = 'L' AND BAZE = 'O_SPECCENAS'"), 2);
    EXPECT_EQ(skaits(c(), "N_KLPREC", "PARDCENA2 = 4 OR PARDCENA5 = 4"), 0);
}

// One attempt: an error undoes the row and reaches the caller; earlier lines stay.
TEST_F(ParcpvRakstitajs, ARefusedLineReachesTheCallerAlone) {
    TO_parcpvTable w(c(), d.LietotajaDati(), d.FirmasDati());
    w.O_PARCPVInsert();
    w.ISPRECE = p1;
    w.O_PARCPRInsert();
    const int pirma = w.RindasISN;
    w.MainitCenas = true;
    w.CENA_UZ = 3;
    w.KADA_CENA = 17;
    EXPECT_THROW(w.O_PARCPRInsert(), core::Error);
    w.KADA_CENA = 1;
    // Armed for exactly one failure, and the generator keeps its count through a rollback. A
    // second attempt would therefore succeed and nothing would be thrown, so the exception itself
    // proves there was no retry; the empty pauzes confirms that no wait was asked for.
    kludainas(QStringLiteral("O_PARCPR"), 1);
    EXPECT_THROW(w.O_PARCPRInsert(), core::Error);
    EXPECT_TRUE(pauzes.isEmpty());
    EXPECT_TRUE(zinas.shown.isEmpty());
    w.Saglabat();
    EXPECT_EQ(rindas(*cits, QStringLiteral("SELECT ISN FROM O_PARCPR")), QStringList{QString::number(pirma)});
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", "TAUSTINS IN ('E', 'L')"), 0);
    // The refused line aimed at PARDCENA1 with price 3, so a match here would mean the price
    // change had outlived its line.
    EXPECT_EQ(skaits(*cits, "N_KLPREC", "PARDCENA1 = 3"), 0);
}
