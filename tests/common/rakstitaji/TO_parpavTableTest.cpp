/*
 * Drives TO_parpavTable against a live database and compares the rows, journal entries and stock
 * it leaves with expected values. Each test fills the writer's public members, inserts a header,
 * then adds lines one by one or gathers them for one write, and where the result must last ends
 * with Saglabat. The writer works in the transaction of c(), so unsaved rows are read back through
 * c(), while the second connection, cits, shows what has been committed. The header must come
 * before its lines, and a writer destroyed without Saglabat takes its rows with it.
 */
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/data/MainFormDati.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Error.h"
#include "sesija/Atlikumi.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/Golden.h"
#include <algorithm>

// Fixture with a sending department, a receiving department and three goods. The opening stock is
// 10 of p1 in the sending department and nothing elsewhere, which the stock figures in the tests
// below start from.
class ParpavRakstitajs : public RakstitajuVide {
protected:
    void SetUp() override {
        RakstitajuVide::SetUp();
        no = nodala();
        uz = nodala();
        trisPreces();
        // List price 3 includes VAT: at the goods' 21 % rate, 24.2 / 1.21 gives the 20 that a line
        // with CenasNr 3 is expected to carry.
        izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = 24.2 WHERE ISN = :P"), {{"P", p1}});
        sakumaStavoklis(no);
    }
    int no = 0, uz = 0;
};

// Lines by goods key, by a found article, by an unknown article (new goods) and by two articles,
// each moving stock out of one department and into the other, all kept at the closing commit.
TEST_F(ParpavRakstitajs, WritesTheWholeTransferAtTheClosingCommit) {
    arPrecuObjektu();
    // The highest goods key before the transfer; rows above it at the end are the goods the writer
    // created for unknown articles.
    const int pedejaPrece = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC"));
    const QStringList atlikumiPirms = tekAtlikumi(*cits);
    {
        TO_parpavTable w(c(), d.LietotajaDati());
        w.ISNODALANO = no;
        w.ISNODALAUZ = uz;
        w.DATUMS = QDate(2024, 3, 10);
        // Longer than the stored number: the insert cuts it to 15 characters and puts the cut
        // value back into the member, as checked below.
        w.NR_PAVADZ = QStringLiteral("T-123456789012345678");
        w.OperacijuPiezimes = QStringLiteral("Pasūtījums 5");
        w.KustetAtlikumu = true;
        w.CenasNr = 3;
        w.O_PARPAVInsert();
        EXPECT_GT(w.ISPARVPAV, 0);
        EXPECT_EQ(w.NR_PAVADZ, QStringLiteral("T-1234567890123"));

        w.ISPRECE = p1;
        w.DAUDZUMS = 2;
        w.CENA = 6;
        w.O_PARPRCInsert();
        // With the key at 0, the article is what identifies the goods of this line.
        w.ISPRECE = 0;
        w.ARTIKULS = QStringLiteral("B1");
        w.PARD_CENA = 4;
        w.O_PARPRCInsert();
        w.ARTIKULS = QStringLiteral("JAUNS-1");
        w.GNOS = QStringLiteral("Jauna prece");
        w.NODOKLIS = 21;
        w.O_PARPRCInsert();
        w.ARTIKULS = QStringLiteral("X");
        w.ARTIKULS2 = QStringLiteral("C2");
        w.DAUDZUMS = 3;
        w.O_PARPRCInsert();

        citsNeredz({"O_PARPAV", "O_PARPRC", "O_OPERACIJAS"});
        // Stock is held back like the rows: the other connection still reads the old quantities
        // although four moving lines have been inserted.
        EXPECT_EQ(tekAtlikumi(*cits), atlikumiPirms);
        w.Saglabat();
    }
    // Read through the other connection, so a row that was written but not committed would be
    // missing from the dump.
    QStringList dump;
    dump << rindas(
        *cits, QStringLiteral("SELECT ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, NELEGALIZ, QUIVO_EXPORT, "
                              "REKVIZITIFROM, PZ_BLOK, IEVKODS FROM O_PARPAV"));
    dump << rindas(
        *cits, QStringLiteral("SELECT ISPRECE, PARD_CENA, CENA, DAUDZUMS, NODOKLIS, ISSERTIF FROM O_PARPRC "
                              "ORDER BY ISN"));
    dump << rindas(
        *cits,
        QStringLiteral("SELECT ISN, ARTIKULS, GNOS, NODOKLIS FROM N_KLPREC WHERE ISN > %1").arg(pedejaPrece));
    redzamsKaGolden(dump, QStringLiteral("parpav.dump"));
    jaunasPrecesNoPrecuObjekta(pedejaPrece);
}

// Lines gathered and written together are the rows, "J" rows and both departments' stock of the
// same lines written one by one.
TEST_F(ParpavRakstitajs, GatheredLinesAreTheLinesWrittenOneByOne) {
    // Writes the same 20 lines under the given number; kopa alone decides whether they are
    // inserted at once or gathered, so a difference in the results can come from nothing else.
    auto rakstit = [&](const QString& numurs, bool kopa) {
        const int preces[] = {p1, p2, p3};
        TO_parpavTable w(c(), d.LietotajaDati());
        w.ISNODALANO = no;
        w.ISNODALAUZ = uz;
        w.DATUMS = QDate(2024, 3, 10);
        w.NR_PAVADZ = numurs;
        w.KustetAtlikumu = true;
        w.CenasNr = 3;
        w.O_PARPAVInsert();
        for (int i = 0; i < 20; ++i) {
            w.ISPRECE = preces[i % 3];
            w.DAUDZUMS = i + 1;
            w.CENA = 0.5 * i;
            // A different note for each line shows that a gathered line keeps the members as they
            // stood when it was added, not as they stand when the block is written.
            w.OperacijuPiezimes = QStringLiteral("Rinda %1").arg(i);
            // Gathering takes the goods record already looked up by key, whereas the single insert
            // works from ISPRECE itself.
            if (kopa)
                w.O_PARPRCPievienot(rakstitaji::PrecePecIsn(c(), w.ISPRECE));
            else
                w.O_PARPRCInsert();
        }
        // The result holds one key per gathered line, and a 0 would mark a line that was not
        // written.
        if (kopa) {
            const std::vector<int> isn = w.O_PARPRCIerakstit();
            EXPECT_EQ(isn.size(), 20u);
            EXPECT_EQ(std::count(isn.begin(), isn.end(), 0), 0);
        }
        w.Saglabat();
    };
    // Leaves out the row keys, which differ between the two transfers. The LEFT JOIN keeps a line
    // that has no journal row, so a missing entry shows up as a difference instead of dropping the
    // line.
    auto rindasUnZurnals = [&](const QString& numurs) {
        return rindas(
            *cits,
            QStringLiteral("SELECT L.ISPRECE, L.PARD_CENA, L.CENA, L.DAUDZUMS, L.NODOKLIS, L.ISSERTIF, "
                           "O.TAUSTINS, O.PIEZIMES, O.DATUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                           "L.ISPARVPAV LEFT JOIN O_OPERACIJAS O ON O.BAZE = 'O_PARPRC' AND O.ISN_BAZE = "
                           "L.ISN WHERE H.NR_PAVADZ = '%1' ORDER BY L.ISN")
                .arg(numurs));
    };
    // each goods item's stock in both departments before, after the first and after the second transfer
    auto atlikumi = [&] {
        QStringList r;
        for (const int prece : {p1, p2, p3})
            r << QStringLiteral("%1/%2")
                     .arg(TekosaisAtlikums(d, prece, no, QStringLiteral("K")))
                     .arg(TekosaisAtlikums(d, prece, uz, QStringLiteral("K")));
        return r;
    };
    const QStringList a0 = atlikumi();
    rakstit(QStringLiteral("PA-VIENAI"), false);
    const QStringList a1 = atlikumi();
    rakstit(QStringLiteral("KOPA"), true);
    const QStringList vieni = rindasUnZurnals(QStringLiteral("PA-VIENAI"));
    ASSERT_EQ(vieni.size(), 20);
    // Index 2 is the third line, written with i = 2. Without this check two lists that both lack
    // journal rows would still compare equal.
    EXPECT_TRUE(vieni[2].contains(QStringLiteral("|J|Rinda 2|"))) << vieni[2].toStdString();
    EXPECT_EQ(rindasUnZurnals(QStringLiteral("KOPA")), vieni);
    // A1: 7 lines of 1, 4, .. 19 = 70; B1: 2, 5, .. 20 = 77; C1: 3, 6, .. 18 = 63
    EXPECT_EQ(a0, (QStringList{"10/0", "0/0", "0/0"}));
    // Stock may go below zero: p1 starts at 10 and 70 leave, giving -60 in the sending department
    // and 70 in the receiving one.
    EXPECT_EQ(a1, (QStringList{"-60/70", "-77/77", "-63/63"}));
    // The gathered transfer moves the same quantities again, so p1 goes from -60 to -130 and from
    // 70 to 140.
    EXPECT_EQ(atlikumi(), (QStringList{"-130/140", "-154/154", "-126/126"}));
    atlikumiSaskan();
}

// The sale price from a price number's list entry without the goods' VAT, unless given or kept.
TEST_F(ParpavRakstitajs, ResolvesTheLinesSalePrice) {
    // Goods with a rate of 150, which is out of range: the line is expected to get VAT 0 and the
    // list price 24.2 undivided.
    const int bezPvn = precePilna(QStringLiteral("D1"), 12.1, 150);
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = 24.2, ISSERTIF1 = NULL WHERE ISN = :P"),
             {{"P", bezPvn}});
    commit(); // a writer left without its closing commit undoes the whole shared transaction
    struct Gadijums {
        const char* nosaukums;
        int prece, cenasNr;
        double pardCena;
        bool saglabat;
        QString rinda; // PARD_CENA|NODOKLIS|ISSERTIF
    };
    // The list price is looked up when PARD_CENA is 0 and not marked as kept: 24.2 / 1.21 = 20. A
    // given 7 is written as it is, and price number -1 or a number without a list entry leaves 0.
    const std::vector<Gadijums> gadijumi = {
        {"price number 3", p1, 3, 0, false, "20|21|1"}, {"kept at 0", p1, 3, 0, true, "0|21|1"},
        {"given", p1, 3, 7, false, "7|21|1"},           {"no price number", p1, -1, 0, false, "0|21|1"},
        {"no such entry", p1, 17, 0, false, "0|21|1"},  {"VAT out of range", bezPvn, 3, 0, false, "24.2|0|1"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Each case has its own writer and never saves, so its header and line are undone before
        // the next case; the check therefore reads through c().
        TO_parpavTable w(c(), d.LietotajaDati());
        w.O_PARPAVInsert();
        w.ISPRECE = g.prece;
        w.CenasNr = g.cenasNr;
        w.PARD_CENA = g.pardCena;
        w.SaglabatPardCenu = g.saglabat;
        w.O_PARPRCInsert();
        EXPECT_EQ(
            rindas(c(), QStringLiteral("SELECT PARD_CENA, NODOKLIS, ISSERTIF FROM O_PARPRC WHERE ISN = %1")
                            .arg(w.RindasISN)),
            QStringList{g.rinda});
    }
}

// Stored numbers are cut to 15 characters but a searched number is not, so the full 18 digits find
// nothing and the 15 that were stored find the header. A finder answers 0 when there is no match.
TEST_F(ParpavRakstitajs, FindersCompareTheWholeNumber) {
    TO_parpavTable w(c(), d.LietotajaDati());
    w.ISNODALANO = no;
    w.ISNODALAUZ = uz;
    w.DATUMS = QDate(2024, 3, 10);
    w.NR_PAVADZ = QStringLiteral("123456789012345678");
    w.PASUT_NR = QStringLiteral("123456789012345");
    w.O_PARPAVInsert();
    const int galva = w.ISPARVPAV;
    // Emptied so that the check after the successful search proves the finder filled it from the
    // row it found.
    w.PASUT_NR.clear();
    EXPECT_EQ(w.AtrastPavadzimi(no, uz, QStringLiteral("123456789012345678")), 0);
    EXPECT_EQ(w.AtrastPavadzimi(no, uz, QStringLiteral("123456789012345")), galva);
    EXPECT_EQ(w.PASUT_NR, QStringLiteral("123456789012345"));
    EXPECT_EQ(w.AtrastPecPasutijuma(QStringLiteral("123456789012345")), galva);
    EXPECT_EQ(w.AtrastPecPasutijumaUnDatuma(QStringLiteral("123456789012345"), QDate(2024, 3, 11)), 0);
    EXPECT_EQ(w.AtrastPecPasutijumaUnDatuma(QStringLiteral("123456789012345"), QDate(2024, 3, 10)), galva);
}

// A movement the database refuses (the receiving department's) at the save fails the save whole: the
// line and both its movements go, nothing of the waybill stays.
TEST_F(ParpavRakstitajs, AFailingMovementFailsTheSaveWhole) {
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_UZ 'ievadīta kļūda'"));
    commit();
    // Refuses only stock rows of the receiving department, so the outgoing movement is accepted
    // and the test can show that it is undone as well. The high position makes it fire after
    // triggers with lower ones.
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_UZ FOR O_TEKATLIK BEFORE INSERT OR UPDATE POSITION 32000 AS "
                       "BEGIN IF (NEW.ISNODALA = %1) THEN EXCEPTION ZV_UZ; END")
            .arg(uz));
    // Committed before the writer starts, because the failed save undoes the shared transaction
    // and would take the trigger with it.
    commit();
    {
        TO_parpavTable w(c(), d.LietotajaDati());
        w.ISNODALANO = no;
        w.ISNODALAUZ = uz;
        w.DATUMS = QDate(2024, 3, 10);
        w.KustetAtlikumu = true;
        w.O_PARPAVInsert();
        w.ISPRECE = p1;
        w.DAUDZUMS = 4;
        w.O_PARPRCInsert();
        // The line is accepted although its movement is doomed: the refusal comes out only at
        // Saglabat, where movements reach the stock table.
        EXPECT_GT(w.RindasISN, 0);
        EXPECT_THROW(w.Saglabat(), core::Error);
    }
    EXPECT_EQ(skaits(c(), "O_PARPAV"), 0);
    EXPECT_EQ(skaits(c(), "O_PARPRC"), 0);
    // Back at the opening 10, not 6, so the outgoing 4 did not outlive the refused incoming
    // movement.
    EXPECT_EQ(TekosaisAtlikums(d, p1, no, QStringLiteral("F")), 10);
    EXPECT_EQ(skaits(c(), "O_OPERACIJAS", "TAUSTINS = 'J' AND BAZE = 'O_PARPRC'"), 0);
}
