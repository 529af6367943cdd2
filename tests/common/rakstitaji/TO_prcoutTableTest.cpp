/*
 * Exercises TO_prcoutTable, which writes a waybill header, its lines, journal rows and stock
 * movements in one transaction that Saglabat commits. O_PAVOUTInsert resolves the client, delivery
 * point and dates, and lines then go in through O_PRCOUTInsert or are gathered by
 * O_PRCOUTPievienot and written by O_PRCOUTIerakstit. A refused header or line is tried five times
 * with pauses, then reported and skipped, whereas a refused stock movement makes the whole save
 * fail. The tests inject refusals with kludainas and read the shared fixture's records of pauses
 * and messages, and they use the second connection cits to see what is committed.
 */
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/data/MainFormDati.h"
#include "platform/core/Error.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/Golden.h"
#include <algorithm>

// Fixture with one department, a client with a 14-day payment term and three goods; the department
// opens with 10 of p1 and no other stock.
class PrcoutRakstitajs : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        k = klients(QStringLiteral("K-1"), 14);
        trisPreces();
        sakumaStavoklis(n);
    }
    // A header of client k in department n on 10.03.2024 whose lines move stock at price 1.
    void galva(TO_prcoutTable& w) {
        w.ISKLIENT = k;
        w.ISNODALA = n;
        w.DATUMS = QDate(2024, 3, 10);
        w.KustetAtlikumu = true;
        // A price other than 0 keeps the lines from asking for the client's price. It stays in the
        // member from line to line, so it is set once here.
        w.CENA = 1;
        w.O_PAVOUTInsert();
    }
    int n = 0, k = 0;
};

// A waybill by client code with lines by goods key, by a found article, by an unknown article
// (new goods) and by two articles: nothing is seen before the closing commit, all of it after.
TEST_F(PrcoutRakstitajs, WritesTheWholeWaybillAtTheClosingCommit) {
    const int pedejaPrece = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    // Taken through the second connection, to be compared with the same reading once the lines are
    // in but not saved.
    const QStringList atlikumiPirms = tekAtlikumi(*cits);
    {
        TO_prcoutTable w(c(), d.LietotajaDati());
        w.KL_IDKODS = QStringLiteral("K-1");
        w.ISNODALA = n;
        w.DATUMS = QDate(2024, 3, 10);
        // 18 digits, of which the first 15 are stored and put back into the member.
        w.NR_PAVADZ = QStringLiteral("123456789012345678");
        w.OperacijuPiezimes = QStringLiteral("Imports");
        w.KustetAtlikumu = true;
        EXPECT_GT(w.O_PAVOUTInsert(), 0);
        EXPECT_EQ(w.NR_PAVADZ, QStringLiteral("123456789012345"));

        w.ISPRECE = p1;
        w.DAUDZUMS = 2;
        w.O_PRCOUTInsert();
        w.ARTIKULS = QStringLiteral("B1");
        w.CENA = 5;
        w.DAUDZUMS = 1;
        w.O_PRCOUTInsert();
        w.ARTIKULS = QStringLiteral("JAUNS-1");
        w.GNOS = QStringLiteral("Jauna prece");
        w.NODOKLIS = 21;
        w.MERVIENIBA = QStringLiteral("gab");
        w.CENA = 3;
        w.O_PRCOUTInsert();
        w.ARTIKULS = QStringLiteral("X");
        w.ARTIKULS2 = QStringLiteral("C2");
        w.CENA = 4;
        w.DAUDZUMS = 3;
        w.O_PRCOUTInsert();
        EXPECT_GT(w.RindasISN, 0);

        citsNeredz({"O_PAVOUT", "O_PRCOUT", "O_OPERACIJAS"});
        // Goods created for an unknown article belong to the same transaction, so they too stay
        // hidden until the save.
        EXPECT_EQ(skaits(*cits, "N_KLPREC", QStringLiteral("ISN > %1").arg(pedejaPrece)), 0);
        EXPECT_EQ(tekAtlikumi(*cits), atlikumiPirms);
        w.Saglabat();
    }
    QStringList dump;
    // Totals and defaults that the test never sets are part of the dump, so a change in how the
    // writer works them out shows against the golden file.
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, DATUMS, NR_PAVADZ, "
                                  "APM_LIDZ, DAT_ATKR, ISAPMAKSVEIDS, QUIVO_EXPORT, PZ_BLOK, KOPSUMMA, "
                                  "BEZPVNSUMMA, PVNSUMMA, IEVKODS FROM O_PAVOUT"));
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISPRECE, CENA, DAUDZUMS, NODOKLIS, ISSERTIF, PVN_REVERSS FROM "
                                  "O_PRCOUT ORDER BY ISN"));
    dump << rindas(*cits,
                   QStringLiteral("SELECT ISN, ARTIKULS, GNOS, NODOKLIS, MERVIENIBA FROM N_KLPREC WHERE "
                                  "ISN > %1")
                       .arg(pedejaPrece));
    redzamsKaGolden(dump, QStringLiteral("prcout.dump"));
}

// Leaves the scope without Saglabat after making everything a waybill can create: header, line,
// journal rows, new goods and a new delivery point for the unknown address.
TEST_F(PrcoutRakstitajs, DestroyedWithoutTheClosingCommitLeavesNothing) {
    {
        TO_prcoutTable w(c(), d.LietotajaDati());
        w.ISKLIENT = k;
        w.KL_STRV_ADRESE = QStringLiteral("Jauna iela 1");
        w.O_PAVOUTInsert();
        w.ARTIKULS = QStringLiteral("JAUNS-2");
        w.DAUDZUMS = 1;
        w.KustetAtlikumu = true;
        w.O_PRCOUTInsert();
        // Proves the line really was written, so the zero counts below come from the undoing and
        // not from an insert that did nothing.
        EXPECT_GT(w.RindasISN, 0);
    }
    // Read on the writer's own connection, which would also show rows still pending, so a zero
    // means they were undone and not merely uncommitted.
    for (const char* t : {"O_PAVOUT", "O_PRCOUT", "N_KL_STRV"})
        EXPECT_EQ(skaits(c(), t), 0) << t;
    EXPECT_EQ(skaits(c(), "N_KLPREC", "ARTIKULS = 'JAUNS-2'"), 0);
    EXPECT_EQ(skaits(c(), "O_OPERACIJAS", "TAUSTINS = 'J'"), 0);
    atlikumiSaskan();
}

// A missing header is answered with a message to the user and no exception; the insert simply
// returns without a row.
TEST_F(PrcoutRakstitajs, ALineWithoutAHeaderShowsTheMessageAndWritesNothing) {
    TO_prcoutTable w(c(), d.LietotajaDati());
    w.ISPRECE = p1;
    w.O_PRCOUTInsert();
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Nav izveidota pavadzīmes galva !!!")});
    EXPECT_EQ(skaits(c(), "O_PRCOUT"), 0);
}

TEST_F(PrcoutRakstitajs, AHeaderThatFailsTwiceIsWrittenOnceAfterTwoPauses) {
    // Two refusals leave the third attempt to succeed, within the five that the writer makes.
    kludainas(QStringLiteral("O_PAVOUT"), 2);
    TO_prcoutTable w(c(), d.LietotajaDati());
    w.ISKLIENT = k;
    EXPECT_GT(w.O_PAVOUTInsert(), 0);
    w.Saglabat();
    // One pause of 1000 after each failed attempt and none after the one that succeeds.
    EXPECT_EQ(pauzes, (QList<int>{1000, 1000}));
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_EQ(skaits(*cits, "O_PAVOUT"), 1);
    // Three attempts, yet a single journal row: what a failed attempt had begun is undone before
    // the next.
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", "TAUSTINS = 'J'"), 1);
}

TEST_F(PrcoutRakstitajs, AHeaderRefusedFiveTimesIsReportedAndItsLinesStop) {
    // Exactly as many refusals as there are attempts, so the header is given up and the insert
    // returns 0.
    kludainas(QStringLiteral("O_PAVOUT"), 5);
    TO_prcoutTable w(c(), d.LietotajaDati());
    w.NR_PAVADZ = QStringLiteral("77");
    EXPECT_EQ(w.O_PAVOUTInsert(), 0);
    // Pauses stand between attempts, so five attempts make four; there is no wait after the last.
    EXPECT_EQ(pauzes.size(), 4);
    // the "E" row is on the self-committing connection: it stays whatever the document does
    const QStringList e =
        rindas(*cits, QStringLiteral("SELECT NUMURS, BAZE, ISN_BAZE, PIEZIMES FROM O_OPERACIJAS "
                                     "WHERE TAUSTINS = 'E'"));
    ASSERT_EQ(e.size(), 1);
    // The entry carries the waybill number and the table, with key 0 because no header row came
    // into being.
    EXPECT_TRUE(e[0].startsWith(QStringLiteral("77|O_PAVOUT|0|Kļūda pie O_PAVOUTInsert=")))
        << e[0].toStdString();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].startsWith(QStringLiteral("KĻŪDA FUNKCIJĀ :TO_prcoutTable::O_PAVOUTInsert "
                                                         "PAZIŅOJUMS : Neizdevās izveidot izrakstīšanas "
                                                         "pavadzīmi !!!\n")));
    EXPECT_EQ(skaits(*cits, "O_ERRORINFO", "LOGA_NOS = 'TO_prcoutTable::O_PAVOUTInsert'"), 1);
    // After a failed header the writer is in the same state as if none had been asked for, so the
    // line is turned away with the same message. Reading it with value(1) gives an empty string,
    // not a crash, if the second message is missing.
    w.ISPRECE = p1;
    w.O_PRCOUTInsert();
    EXPECT_EQ(zinas.shown.value(1), QStringLiteral("Nav izveidota pavadzīmes galva !!!"));
}

// A line refused after five attempts, or whose stock movement fails five times, leaves no line,
// movement or "J" row; the lines before and after it stay.
class PrcoutAtteiktaRinda : public PrcoutRakstitajs, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrcoutAtteiktaRinda, IsUndoneAloneAndReported) {
    TO_prcoutTable w(c(), d.LietotajaDati());
    galva(w);
    w.ISPRECE = p1;
    w.DAUDZUMS = 1;
    w.O_PRCOUTInsert();
    // Remembered now, because RindasISN is overwritten by each later line and set to 0 by the
    // refused one.
    const int pirma = w.RindasISN;
    // Armed after the first line, so the five refusals use up all attempts of the second line and
    // the third goes through.
    kludainas(QString::fromLatin1(GetParam()), 5);
    w.ISPRECE = p2;
    w.DAUDZUMS = 2;
    w.O_PRCOUTInsert();
    EXPECT_EQ(w.RindasISN, 0);
    EXPECT_EQ(pauzes.size(), 4);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("TO_prcoutTable::O_PRCOUTInsert")));
    // Visible to the other connection before Saglabat, since error entries are committed on their
    // own and do not wait for the waybill.
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", QStringLiteral("TAUSTINS = 'E' AND ISPRECE = %1").arg(p2)), 1);
    w.ISPRECE = p3;
    w.DAUDZUMS = 3;
    w.O_PRCOUTInsert();
    w.Saglabat();
    EXPECT_EQ(rindas(*cits, QStringLiteral("SELECT ISN, ISPRECE FROM O_PRCOUT ORDER BY ISN")),
              (QStringList{QStringLiteral("%1|%2").arg(pirma).arg(p1),
                           QStringLiteral("%1|%2").arg(w.RindasISN).arg(p3)}));
    // The header's journal row carries goods 0, followed by one row for each line that stayed; the
    // refused p2 has none.
    EXPECT_EQ(rindas(*cits, QStringLiteral(
                                "SELECT BAZE, ISPRECE FROM O_OPERACIJAS WHERE TAUSTINS = 'J' ORDER BY ISN")),
              (QStringList{"O_PAVOUT|0", QStringLiteral("O_PRCOUT|%1").arg(p1),
                           QStringLiteral("O_PRCOUT|%1").arg(p3)}));
    // A stock row holding 0 is accepted here, as what matters is that no quantity of p2 moved.
    EXPECT_EQ(skaits(*cits, "O_TEKATLIK", QStringLiteral("ISPRECE = %1 AND ATLIKUMS <> 0").arg(p2)), 0);
    // p3 had no opening stock, so the 3 sold leave -3.
    EXPECT_EQ(skaits(*cits, "O_TEKATLIK", QStringLiteral("ISPRECE = %1 AND ATLIKUMS = -3").arg(p3)), 1);
}

// A block the database refuses goes line by line: the line at fault is retried, undone and
// reported alone, the lines after it in the block and in later blocks stay.
TEST_P(PrcoutAtteiktaRinda, InAGatheredBlockIsUndoneAloneAndReported) {
    TO_prcoutTable w(c(), d.LietotajaDati());
    galva(w);
    // p2 comes first so that it is the line at fault. Over 20 lines p2 gets 7 (i = 0, 3, .. 18),
    // p1 gets 7 and p3 gets 6.
    const int preces[] = {p2, p1, p3};
    for (int i = 0; i < 20; ++i) {
        w.ISPRECE = preces[i % 3];
        w.DAUDZUMS = 1;
        w.O_PRCOUTPievienot(rakstitaji::PrecePecIsn(c(), w.ISPRECE));
    }
    // the block's own attempt, then five of the first line's
    kludainas(QString::fromLatin1(GetParam()), 6);
    const std::vector<int> isn = w.O_PRCOUTIerakstit();
    w.Saglabat();
    ASSERT_EQ(isn.size(), 20u);
    // The refused line keeps its place in the result as a 0, so index i still belongs to the i-th
    // gathered line.
    EXPECT_EQ(isn[0], 0);
    EXPECT_EQ(std::count(isn.begin(), isn.end(), 0), 1);
    // The member ends at the last line written, as it would after single inserts.
    EXPECT_EQ(w.RindasISN, isn.back());
    // The four pauses all belong to the retries of the faulty line; the refusal of the block
    // itself leads straight to the line-by-line pass without waiting or reporting.
    EXPECT_EQ(pauzes.size(), 4);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("TO_prcoutTable::O_PRCOUTInsert")));
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", QStringLiteral("TAUSTINS = 'E' AND ISPRECE = %1").arg(p2)), 1);
    // 20 gathered lines less the one refused, with a journal row for each that stayed.
    EXPECT_EQ(skaits(*cits, "O_PRCOUT"), 19);
    EXPECT_EQ(skaits(*cits, "O_OPERACIJAS", "TAUSTINS = 'J' AND BAZE = 'O_PRCOUT'"), 19);
    // p2 had 7 lines of quantity 1 and lost one, so it stands at -6; p3 reaches -6 with all 6 of
    // its lines.
    EXPECT_EQ(skaits(*cits, "O_TEKATLIK", QStringLiteral("ISPRECE = %1 AND ATLIKUMS = -6").arg(p2)), 1);
    EXPECT_EQ(skaits(*cits, "O_TEKATLIK", QStringLiteral("ISPRECE = %1 AND ATLIKUMS = -6").arg(p3)), 1);
    atlikumiSaskan();
}

// The parameter is the name of the table whose writes are refused.
INSTANTIATE_TEST_SUITE_P(Line, PrcoutAtteiktaRinda, ::testing::Values("O_PRCOUT"));

// A stock movement the database refuses at the save fails the save whole, gathered lines and lines
// written one by one alike: no line stays without its movement.
TEST_F(PrcoutRakstitajs, AFailingMovementFailsTheSaveWhole) {
    // A single refusal is enough, because movements are not retried. It is armed before any line,
    // yet the lines still go in, which shows that the stock table is first written during
    // Saglabat.
    kludainas(QStringLiteral("O_TEKATLIK"), 1);
    {
        TO_prcoutTable w(c(), d.LietotajaDati());
        galva(w);
        w.ISPRECE = p1;
        w.DAUDZUMS = 1;
        w.O_PRCOUTInsert();
        EXPECT_GT(w.RindasISN, 0);
        // Unsorted and with p3 repeated, and p1 also has a line inserted singly, so the save has
        // to combine movements from both ways of writing.
        for (const int p : {p3, p2, p3, p1}) {
            w.ISPRECE = p;
            w.DAUDZUMS = 1;
            w.O_PRCOUTPievienot(rakstitaji::PrecePecIsn(c(), p));
        }
        w.O_PRCOUTIerakstit();
        EXPECT_THROW(w.Saglabat(), core::Error);
    }
    // Header, lines and journal rows are all gone once the writer is destroyed, including the
    // lines the database had accepted.
    EXPECT_EQ(skaits(c(), "O_PAVOUT"), 0);
    EXPECT_EQ(skaits(c(), "O_PRCOUT"), 0);
    EXPECT_EQ(skaits(c(), "O_OPERACIJAS", "TAUSTINS = 'J'"), 0);
    atlikumiSaskan();
}

// Lines gathered and written together: more lines than one block holds, goods repeated, and a
// stock-taking act of B1 after the date that stops B1's movements. They are the rows, "J" rows
// and stock of the same lines written one by one.
class PrcoutKopa : public PrcoutRakstitajs {
protected:
    // Writes 40 lines with the same contents whichever way is chosen and returns their keys in
    // line order, from RindasISN for single inserts and from the block write for gathered ones.
    std::vector<int> rakstit(const QString& numurs, bool kopa) {
        const int preces[] = {p1, p2, p3};
        TO_prcoutTable w(c(), d.LietotajaDati());
        w.NR_PAVADZ = numurs;
        // The first line has price 0 (0.5 * 0). Without this flag a 0 would be replaced by the
        // client's price; with it the 0 is written.
        w.SaglabatCenu = true;
        galva(w);
        std::vector<int> isn;
        for (int i = 0; i < 40; ++i) {
            w.ISPRECE = preces[i % 3];
            w.DAUDZUMS = i + 1;
            w.CENA = 0.5 * i;
            // Comment, note, quantity and price change with every line, so a block that mixed up
            // or shared values between lines would not match the single inserts.
            w.PRECKOMENT = QStringLiteral("Kom %1").arg(i);
            w.OperacijuPiezimes = QStringLiteral("Rinda %1").arg(i);
            if (!kopa) {
                w.O_PRCOUTInsert();
                isn.push_back(w.RindasISN);
            } else {
                w.O_PRCOUTPievienot(rakstitaji::PrecePecIsn(c(), w.ISPRECE));
            }
        }
        if (kopa) isn = w.O_PRCOUTIerakstit();
        w.Saglabat();
        return isn;
    }
    // Row keys are left out because they differ between the waybills. A line without a journal row
    // still appears through the LEFT JOIN, with empty journal columns.
    QStringList rindasUnZurnals(const QString& numurs) {
        return rindas(
            *cits,
            QStringLiteral("SELECT L.ISPRECE, L.CENA, L.DAUDZUMS, L.NODOKLIS, L.ISSERTIF, L.PRECKOMENT, "
                           "L.PVN_REVERSS, L.IEVKODS, O.TAUSTINS, O.PIEZIMES, O.DATUMS, O.IEVKODS FROM "
                           "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT LEFT JOIN O_OPERACIJAS O ON "
                           "O.BAZE = 'O_PRCOUT' AND O.ISN_BAZE = L.ISN WHERE H.NR_PAVADZ = '%1' ORDER BY "
                           "L.ISN")
                .arg(numurs));
    }
};

TEST_F(PrcoutKopa, GatheredLinesAreTheLinesWrittenOneByOne) {
    // Dated 01.04.2024, after the waybills of 10.03.2024. An act that counted p2 later makes
    // earlier movements of p2 irrelevant to its stock, so those lines must be written without
    // changing it.
    const int akts =
        ievietot(QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR) VALUES (:N, :D, 'F')"),
                 {{"N", n}, {"D", QDate(2024, 4, 1)}});
    izpildit(QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (:A, :P, 0)"),
             {{"A", akts}, {"P", p2}});
    commit();
    const QStringList sakuma = tekAtlikumi(c());
    const std::vector<int> pa1 = rakstit(QStringLiteral("PA-VIENAI"), false);
    const QStringList pecPirmas = tekAtlikumi(c());
    const std::vector<int> kopa = rakstit(QStringLiteral("KOPA"), true);
    ASSERT_EQ(kopa.size(), 40u);
    // Rising keys mean the order by key in rindasUnZurnals is also the order in which the lines
    // were gathered, so the two lists can be compared row by row.
    EXPECT_TRUE(std::is_sorted(kopa.begin(), kopa.end()));
    EXPECT_GT(kopa.front(), pa1.back());

    const QStringList vieni = rindasUnZurnals(QStringLiteral("PA-VIENAI"));
    ASSERT_EQ(vieni.size(), 40);
    // The second line is for p2, whose stock does not move, and it still has its journal row.
    EXPECT_TRUE(vieni[1].contains(QStringLiteral("|J|Rinda 1|"))) << vieni[1].toStdString();
    EXPECT_EQ(rindasUnZurnals(QStringLiteral("KOPA")), vieni);
    // A1 and C1 moved twice by the same quantities, B1 not at all
    const double a1 = (1 + 4 + 7 + 10 + 13 + 16 + 19 + 22 + 25 + 28 + 31 + 34 + 37 + 40);
    EXPECT_EQ(sakuma, QStringList{QStringLiteral("%1|%2|F|10").arg(p1).arg(n)});
    EXPECT_EQ(pecPirmas.value(0), QStringLiteral("%1|%2|F|%3").arg(p1).arg(n).arg(10 - a1));
    EXPECT_EQ(tekAtlikumi(c()).value(0), QStringLiteral("%1|%2|F|%3").arg(p1).arg(n).arg(10 - 2 * a1));
    EXPECT_EQ(skaits(c(), "O_TEKATLIK", QStringLiteral("ISPRECE = %1 AND ATLIKUMS <> 0").arg(p2)), 0);
    atlikumiSaskan();
}

// Header codes and defaults as they resolve into the row and back into the members.
TEST_F(PrcoutRakstitajs, ResolvesHeaderCodesAndDefaults) {
    // This client has a VAT code and payment kind 3 but no payment term, so its due date is
    // expected to equal the waybill date.
    const int k2 = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PVNKODS, ISAPMAKSVEIDS) VALUES ('V', "
                                           "'LV400', 3)"));
    // Belongs to k2 and can be reached by its own code, its exchange code or its address, which
    // the cases below try in turn.
    const int strv =
        ievietot(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, KODS, FTP_KLKODS) "
                                "VALUES (:K, 'S', 'Vecā iela 2', 'S-7', 'FTP-7')"),
                 {{"K", k2}});
    commit(); // a writer left without its closing commit undoes the whole shared transaction
    struct Gadijums {
        const char* nosaukums;
        std::function<void(TO_prcoutTable&)> iestatit;
        int klients, strv;
    };
    // Stands in the table for a key that does not exist until the header insert has created the
    // point.
    const int jaunsStrv = -1; // a delivery point created for the address
    // Where VAT code and id code disagree, the id code decides. An id code may also name a
    // delivery point and then brings its client along. An unknown code falls back to client 1, and
    // an exchange code overrules a delivery point set beforehand: 5 becomes the found point, or 0
    // if there is none.
    const std::vector<Gadijums> gadijumi = {
        {"VAT code", [](TO_prcoutTable& w) { w.KL_PVNKODS = "LV400"; }, k2, 0},
        {"id code", [](TO_prcoutTable& w) { w.KL_IDKODS = "K-1"; }, k, 0},
        {"delivery point code", [](TO_prcoutTable& w) { w.KL_IDKODS = "S-7"; }, k2, strv},
        {"id code after VAT code",
         [](TO_prcoutTable& w) {
             w.KL_PVNKODS = "LV400";
             w.KL_IDKODS = "K-1";
         },
         k, 0},
        {"unknown id code", [](TO_prcoutTable& w) { w.KL_IDKODS = "NAV"; }, 1, 0},
        {"exchange code",
         [](TO_prcoutTable& w) {
             w.KL_FTPKODS = "FTP-7";
             w.ISKLSTRV = 5;
         },
         k2, strv},
        {"unknown exchange code",
         [](TO_prcoutTable& w) {
             w.KL_FTPKODS = "NAV";
             w.ISKLSTRV = 5;
         },
         1, 0},
        {"known address",
         [&](TO_prcoutTable& w) {
             w.ISKLIENT = k2;
             w.KL_STRV_ADRESE = "Vecā iela 2";
         },
         k2, strv},
        {"new address",
         [&](TO_prcoutTable& w) {
             w.ISKLIENT = k2;
             w.KL_STRV_ADRESE = "Jaunā iela 3";
         },
         k2, jaunsStrv},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        TO_prcoutTable w(c(), d.LietotajaDati());
        g.iestatit(w);
        const int galva = w.O_PAVOUTInsert();
        EXPECT_EQ(w.ISKLIENT, g.klients);
        // Looked up only after the insert, since for the new address it is the insert that adds
        // the point.
        const int gaidits =
            g.strv == jaunsStrv
                ? db::scalar<int>(c(),
                                  QStringLiteral("SELECT ISN FROM N_KL_STRV WHERE ADRESE = 'Jaunā iela 3'"))
                : g.strv;
        EXPECT_GT(gaidits, -1);
        EXPECT_EQ(w.ISKLSTRV, gaidits);
        EXPECT_EQ(
            rindas(c(), QStringLiteral("SELECT ISKLIENT, ISKLSTRV FROM O_PAVOUT WHERE ISN = %1").arg(galva)),
            QStringList{QStringLiteral("%1|%2").arg(g.klients).arg(gaidits)});
    }

    // unknown references become 1; due date from the payment term; payment kind from the client
    TO_prcoutTable w(c(), d.LietotajaDati());
    w.ISKLIENT = k;
    w.ISNODALA = 9999;
    w.ISAGENTS = 0;
    w.ISMASINA = 9999;
    w.DATUMS = QDate(2024, 3, 10);
    // 18 letters are cut to 15, and the comment of 120 characters below is cut to 100.
    w.NR_PAVADZ = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    w.KOMENTARS = QString(120, QLatin1Char('k'));
    w.O_PAVOUTInsert();
    EXPECT_EQ(w.ISNODALA, 1);
    EXPECT_EQ(w.ISAGENTS, 1);
    EXPECT_EQ(w.ISMASINA, 1);
    // The default payment kind goes into the row, which holds 1, but not into the member. The next
    // header from this writer can therefore take the kind of its own client.
    EXPECT_EQ(w.ISAPMAKSVEIDS, 0);
    // The due date is 10.03.2024 plus the client's 14 days.
    EXPECT_EQ(rindas(c(), QStringLiteral(
                              "SELECT APM_LIDZ, DAT_ATKR, ISAPMAKSVEIDS, NR_PAVADZ, CHAR_LENGTH(KOMENTARS) "
                              "FROM O_PAVOUT WHERE ISN = %1")
                              .arg(w.ISPAVOUT)),
              QStringList{QStringLiteral("24.03.2024|10.03.2024|1|ABCDEFGHIJKLMNO|100")});
    // The search does not cut its argument, so the full number finds nothing while the 15
    // characters that were stored do.
    EXPECT_EQ(w.AtrastPavadzimi(k, 1, QDate(2024, 3, 10), QStringLiteral("ABCDEFGHIJKLMNOPQR"), {}), 0);
    const int atrasta = w.AtrastPavadzimi(k, 1, QDate(2024, 3, 10), QStringLiteral("ABCDEFGHIJKLMNO"), {});
    EXPECT_GT(atrasta, 0);
    w.ISKLIENT = k2;
    // The 1900 date counts as not given, so the due date is worked out again for the new client
    // instead of keeping a value from the first header.
    w.APM_LIDZ = rakstitaji::Datums1900();
    w.O_PAVOUTInsert();
    EXPECT_EQ(
        rindas(c(),
               QStringLiteral("SELECT APM_LIDZ, ISAPMAKSVEIDS FROM O_PAVOUT WHERE ISN = %1").arg(w.ISPAVOUT)),
        QStringList{QStringLiteral("10.03.2024|3")});
}

// The line's price: the client's price from the header's department and date, without the
// goods' VAT; a forbidden price number is never written; VAT 0 for a client outside VAT.
TEST_F(PrcoutRakstitajs, ResolvesLinePrices) {
    const int arpus = klients(QStringLiteral("A-1"), 0, QStringLiteral("T"));
    commit(); // a writer left without its closing commit undoes the whole shared transaction
    struct Gadijums {
        int klients;
        double cena;
        bool saglabat;
        double klientaCena; // what the price lookup answers
        double cenaRinda, pvnRinda;
    };
    // A lookup answer of 12.1 is divided by 1.21 to give 10, also for the client outside VAT,
    // whose row differs only in its rate of 0. A given 7 and a kept 0 are written unchanged, and
    // the answer -1, a forbidden price, becomes 0.
    const std::vector<Gadijums> gadijumi = {
        {k, 0, false, 12.1, 10, 21}, {arpus, 0, false, 12.1, 10, 0}, {k, 7, false, 12.1, 7, 21},
        {k, 0, true, 12.1, 0, 21},   {k, 0, false, -1, 0, 21},       {999, 0, false, 12.1, 10, 21},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.klients);
        preces.cenas[p1] = g.klientaCena;
        TO_prcoutTable w(c(), d.LietotajaDati());
        w.ISKLIENT = g.klients;
        w.ISNODALA = n;
        w.DATUMS = QDate(2024, 3, 10);
        w.O_PAVOUTInsert();
        // Department and date are changed after the header on purpose: the line must price itself
        // by the header's values and put them back into the members.
        w.ISNODALA = 77;
        w.DATUMS = QDate(2020, 1, 1);
        w.ISPRECE = p1;
        w.CENA = g.cena;
        w.SaglabatCenu = g.saglabat;
        w.O_PRCOUTInsert();
        EXPECT_EQ(w.ISNODALA, n);
        EXPECT_EQ(w.DATUMS, QDate(2024, 3, 10));
        // The price found goes into the row only. The member keeps what the caller set, so a 0
        // makes the next line look up its own price.
        EXPECT_EQ(w.CENA, g.cena);
        db::Query q(c(), QStringLiteral("SELECT CENA, NODOKLIS FROM O_PRCOUT WHERE ISN = :I"));
        q.setParam(u"I", w.RindasISN);
        q.open();
        // Compared with a tolerance because the price comes from a division, which need not give
        // exactly 10 in floating point.
        EXPECT_NEAR(q.field(0).asDouble(), g.cenaRinda, 1e-9);
        EXPECT_EQ(q.field(1).asDouble(), g.pvnRinda);
        // Only these cases ask for a price. The question must name the header's department and
        // date, and the unknown client 999 is passed on as it was given.
        if (g.cena == 0 && !g.saglabat) {
            EXPECT_EQ(preces.pedejaisJautajums, (QList<int>{p1, g.klients, n}));
            EXPECT_EQ(preces.pedejaisDatums, QDate(2024, 3, 10));
        }
    }
}
