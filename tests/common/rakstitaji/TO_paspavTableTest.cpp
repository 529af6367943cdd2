/*
 * Checks how TO_paspavTable turns loosely given order data into header and line rows. A test sets
 * codes, dates and prices on the writer, calls O_PASPAVInsert, which resolves the client and its
 * defaults, and then O_PASPRCInsert for the lines, which depend on that client for discount and
 * VAT. Unsaved results are read through the writer's own connection c() and saved ones through the
 * second connection cits. An error is thrown to the caller after a single attempt.
 */
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/data/MainFormDati.h"
#include "platform/core/Error.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/Golden.h"

// Fixture with a client, its delivery point, two agents, a vehicle and three goods, with values
// chosen so that each default in a header can be traced to the record it came from.
class PaspavRakstitajs : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        // The 14 becomes the payment term, so an order of 10.03.2024 falls due on 24.03.2024, and
        // the -5 is the discount that ends up in PIECENOJ.
        k = ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, KONSIGN, PIRCEJS, ATLAIDE) VALUES ('K', "
                           "'K-1', 14, 'T', -5)"));
        const int masina = ievietot(QStringLiteral("INSERT INTO N_MASINA (GNOS) VALUES ('M')"));
        agents = ievietot(QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES ('Pastāvīgais')"));
        // The vehicle hangs on the Wednesday agent alone, so finding it in a header proves that
        // the agent was chosen first and the vehicle taken from there.
        tresdienas =
            ievietot(QStringLiteral("INSERT INTO N_AGENTS (GNOS, ISMASINA) VALUES ('Trešdienas', :M)"),
                     {{"M", masina}});
        this->masina = masina;
        // The point has a usual agent and a different one for day 3. Wednesday counts as 3, so an
        // order dated on a Wednesday must pick the second agent.
        strv =
            ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, FTP_KLKODS, ISAGENTS, ORDER_3, "
                                    "ORDER_ISAGENTS_3) VALUES (:K, 'Veikals', 'FTP-1', :A, 'T', :T)"),
                     {{"K", k}, {"A", agents}, {"T", tresdienas}});
        trisPreces();
        // Unlike the other prices used here, so a line that shows 6.5 can only have taken the
        // purchase price.
        izpildit(QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = 6.5 WHERE ISN = :P"), {{"P", p1}});
        sakumaStavoklis(0);
    }
    int n = 0, k = 0, agents = 0, tresdienas = 0, masina = 0, strv = 0;
};

// An order by a delivery point's exchange code on a Wednesday: that day's agent and vehicle,
// the client's discount on every line; lines by goods key, by a found article, by an unknown
// article (new goods) and by an article with a second one that takes no part in the search.
TEST_F(PaspavRakstitajs, WritesTheWholeOrderAtTheClosingCommit) {
    arPrecuObjektu();
    const int pedejaPrece = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    {
        TO_paspavTable w(c(), d.LietotajaDati());
        // The exchange code is the only clue to the customer; both the client and the delivery
        // point are resolved from it during the header insert.
        w.FTP_KLKODS = QStringLiteral("FTP-1");
        w.ISNODALA = n;
        w.DATUMS = QDate(2024, 3, 13); // a Wednesday
        w.NR_PAVADZ = QStringLiteral("WEB-1");
        // Given only to be overridden: the client's own discount of -5 replaces it, as the check
        // after the insert shows.
        w.PIECENOJ = 3;
        w.KOMENTARS = QStringLiteral("Piegādāt līdz pusdienlaikam");
        w.OperacijuPiezimes = QStringLiteral("E-veikals");
        w.O_PASPAVInsert();
        EXPECT_GT(w.ISPASPAV, 0);
        EXPECT_EQ(w.ISKLIENT, k);
        EXPECT_EQ(w.ISKLSTRV, strv);
        EXPECT_EQ(w.ISAGENTS, tresdienas);
        EXPECT_EQ(w.ISMASINA, masina);
        EXPECT_EQ(w.PIECENOJ, -5);

        w.ISPRECE = p1;
        w.DAUDZUMS = 2;
        // Marked as including VAT, so at 21 % the line stores 12.1 / 1.21 = 10. The flag is turned
        // off again afterwards so that the next price, 4, is taken as net.
        w.CENA = 12.1;
        w.CenaArPVN = true;
        w.O_PASPRCInsert();
        w.CenaArPVN = false;
        w.ARTIKULS = QStringLiteral("B1");
        w.CENA = 4;
        w.O_PASPRCInsert();
        w.ARTIKULS = QStringLiteral("JAUNS-1");
        w.GNOS = QStringLiteral("Jauna prece");
        w.NODOKLIS = 21;
        w.CENA = 10;
        w.O_PASPRCInsert();
        // The two articles belong to different goods. The line must be for B1, since the second
        // article takes no part in the search.
        w.ARTIKULS = QStringLiteral("B1");
        w.ARTIKULS2 = QStringLiteral("A1");
        w.O_PASPRCInsert();

        citsNeredz({"O_PASPAV", "O_PASPRC", "O_OPERACIJAS"});
        w.Saglabat();
    }
    QStringList dump;
    dump << rindas(
        *cits, QStringLiteral("SELECT ISKLIENT, ISKLSTRV, ISAGENTS, ISMASINA, ISNODALA, DATUMS, APM_LIDZ, "
                              "PIEGADPIRCEJS, PIECENOJ, ISAPMAKSVEIDS, KOMENTARS, APMNOTEIKUMI, "
                              "WEB_PASUTIJUMS, IEVKODS FROM O_PASPAV"));
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, NODOKLIS, ATLAIDE, ISSERTIF FROM O_PASPRC "
                                  "ORDER BY ISN"));
    dump << rindas(
        *cits, QStringLiteral("SELECT ISN, ARTIKULS, GNOS, NODOKLIS, PARDCENA1 FROM N_KLPREC WHERE ISN > %1")
                   .arg(pedejaPrece));
    redzamsKaGolden(dump, QStringLiteral("paspav.dump"));
    jaunasPrecesNoPrecuObjekta(pedejaPrece);
}

// Client codes and defaults, and the comment rule: a comment the 1257 code page cannot hold
// moves to the payment terms when those are empty.
TEST_F(PaspavRakstitajs, ResolvesTheHeader) {
    struct Gadijums {
        const char* nosaukums;
        std::function<void(TO_paspavTable&)> iestatit;
        QString rinda; // ISKLIENT|ISKLSTRV|PIEGADPIRCEJS|APM_LIDZ|KOMENTARS|APMNOTEIKUMI
    };
    const QString k1 = QString::number(k), s1 = QString::number(strv);
    // The rows show the fallbacks: an unknown client becomes 1 and has no term, so its due date
    // stays the order date, while a given due date is kept. The six Cyrillic letters move whole to
    // empty payment terms, but when the terms are taken they stay in the comment as six question
    // marks.
    const std::vector<Gadijums> gadijumi = {
        {"id code wins",
         [](TO_paspavTable& w) {
             w.FTP_KLKODS = "FTP-1";
             w.KL_IDKODS = "K-1";
         },
         k1 + "|" + s1 + "|2|24.03.2024||"},
        {"unknown client", [](TO_paspavTable& w) { w.ISKLIENT = 9999; }, "1|0|1|10.03.2024||"},
        {"due date given",
         [&](TO_paspavTable& w) {
             w.ISKLIENT = k;
             w.APM_LIDZ = QDate(2024, 4, 1);
         },
         k1 + "|0|2|01.04.2024||"},
        {"Latvian comment",
         [&](TO_paspavTable& w) {
             w.ISKLIENT = k;
             w.KOMENTARS = "Ātri, lūdzu";
         },
         k1 + "|0|2|24.03.2024|Ātri, lūdzu|"},
        {"comment outside the code page",
         [&](TO_paspavTable& w) {
             w.ISKLIENT = k;
             w.KOMENTARS = "Быстро";
         },
         k1 + "|0|2|24.03.2024||Быстро"},
        {"... with payment terms",
         [&](TO_paspavTable& w) {
             w.ISKLIENT = k;
             w.KOMENTARS = "Быстро";
             w.APMNOTEIKUMI = "30 dienas";
         },
         k1 + "|0|2|24.03.2024|??????|30 dienas"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        TO_paspavTable w(c(), d.LietotajaDati());
        // A fixed date set before the case's own settings, so that the expected due dates can be
        // written out in the table.
        w.DATUMS = QDate(2024, 3, 10);
        g.iestatit(w);
        w.O_PASPAVInsert();
        EXPECT_EQ(rindas(c(), QStringLiteral("SELECT ISKLIENT, ISKLSTRV, PIEGADPIRCEJS, APM_LIDZ, KOMENTARS, "
                                             "APMNOTEIKUMI FROM O_PASPAV WHERE ISN = %1")
                                  .arg(w.ISPASPAV)),
                  QStringList{g.rinda});
    }
}

// Line prices: purchase price, price with VAT, bounds; VAT 0 outside VAT; an unknown key is goods 1.
TEST_F(PaspavRakstitajs, ResolvesLinePrices) {
    const int arpus = klients(QStringLiteral("A-1"), 0, QStringLiteral("T"));
    commit(); // a writer left without its closing commit undoes the whole shared transaction
    struct Gadijums {
        const char* nosaukums;
        int klients, prece;
        double cena;
        bool arPvn, noIepirkuma;
        QString rinda; // ISPRECE|CENA|NODOKLIS
    };
    const QString g1 = QString::number(p1);
    // A price below the lower bound or above the upper one is written as 0. With VAT, 12.1 / 1.21
    // gives 10, and the purchase price 6.5 displaces the given 3. A client outside VAT changes the
    // rate to 0 but not the price.
    const std::vector<Gadijums> gadijumi = {
        {"too small", k, p1, 0.00005, false, false, g1 + "|0|21"},
        {"too large", k, p1, 20000000, false, false, g1 + "|0|21"},
        {"with VAT", k, p1, 12.1, true, false, g1 + "|10|21"},
        {"purchase price", k, p1, 3, false, true, g1 + "|6.5|21"},
        {"outside VAT", arpus, p1, 3, false, false, g1 + "|3|0"},
        {"unknown goods key", k, 9999, 3, false, false, "1|3|0"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        TO_paspavTable w(c(), d.LietotajaDati());
        // The client has to be known before the header is inserted, because the VAT rate of the
        // line depends on it.
        w.ISKLIENT = g.klients;
        w.O_PASPAVInsert();
        w.ISPRECE = g.prece;
        w.CENA = g.cena;
        w.CenaArPVN = g.arPvn;
        w.CenaNoIepirkuma = g.noIepirkuma;
        w.O_PASPRCInsert();
        EXPECT_EQ(rindas(c(), QStringLiteral("SELECT ISPRECE, CENA, NODOKLIS FROM O_PASPRC WHERE ISN = %1")
                                  .arg(w.RindasISN)),
                  QStringList{g.rinda});
        // The fallback to goods 1 is also put back into the member, so the caller can see which
        // goods the line really got.
        if (g.prece == 9999) {
            EXPECT_EQ(w.ISPRECE, 1);
        }
    }
}

// One attempt: an error undoes the line and reaches the caller; nothing is reported by the writer.
TEST_F(PaspavRakstitajs, ARefusedLineReachesTheCaller) {
    TO_paspavTable w(c(), d.LietotajaDati());
    w.ISKLIENT = k;
    w.O_PASPAVInsert();
    // Set up after the header is in, so that the one refusal hits the line.
    kludainas(QStringLiteral("O_PASPRC"), 1);
    w.ISPRECE = p1;
    EXPECT_THROW(w.O_PASPRCInsert(), core::Error);
    // There is no pause and no message, unlike TO_prcoutTable, which retries and reports by
    // itself.
    EXPECT_TRUE(pauzes.isEmpty());
    EXPECT_TRUE(zinas.shown.isEmpty());
    // The same members are still in place, so the caller can simply repeat the call; the header
    // survived the refused line.
    w.O_PASPRCInsert();
    w.Saglabat();
    EXPECT_EQ(skaits(*cits, "O_PASPRC"), 1);
    // One journal row for the header and one for the repeated line; the refused attempt left none.
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", "TAUSTINS = 'J'"), 2);
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", "TAUSTINS = 'E'"), 0);
}
