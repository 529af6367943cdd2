/*
 * Checks how a whole sales waybill is turned into a return or into a transfer between departments.
 * A return copies each line with its sign, while a transfer brings goods from the chosen
 * department to the waybill's own and is limited by what the chosen one has in stock. SetUp
 * therefore receives goods in department 102 and rebuilds the stock before a test runs. The tests
 * read the new document back from its tables and check that a refused call leaves no document
 * behind.
 */
#include "documents/izrakstisana/operacijas/IzrakstParveidosana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

// Department 102 holds 4 GAB and 1 GAB1; L1 has a second GAB line of 3 and a returned KG line of -2.
class IzrakstParveidosanaTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Otra')");
        // 12.1 includes the 21 percent tax: 12.1 / 1.21 = 10.00, the net price the transfer test
        // expects for price number 3.
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, PARDCENA3 = 12.1");
        sanemt(gab, 102, 4, QDate(2024, 5, 1));
        sanemt(gab1, 102, 1, QDate(2024, 5, 1));
        rinda(pav, gab, 3, 2);
        rinda(pav, kg, -2, 3);
        PavadzimesSummuProc(c(), pav);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    // "ARTICLE quantity price" of a transfer's lines
    QStringList parvietotas(qint64 p) {
        QStringList r;
        db::Query q(
            c(), QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS, L.PARD_CENA FROM O_PARPRC L JOIN N_KLPREC P "
                                "ON P.ISN = L.ISPRECE WHERE L.ISPARVPAV = :P ORDER BY L.ISN"));
        q.setParam(u"P", p);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble(), 0, 'f', 2);
        return r;
    }
    testlib::PrecuAizstajejs preces; // the writers' goods lookup
};

TEST_F(IzrakstParveidosanaTests, ReturnTakesEveryLineWithItsSignAndMovesStock) {
    const qint64 a = AtgrieztVisuPavadzimi(c(), d, d, pav, QDate(2024, 6, 1));
    ASSERT_GT(a, 0);
    db::Query h(c(),
                QStringLiteral("SELECT ISNODALA, ISKLIENT, FROM_WHAT, NR_PAVADZ, DATUMS FROM O_ATGPAV WHERE "
                               "ISN = :A"));
    h.setParam(u"A", a);
    h.open();
    // Department, client and number are those of the sales waybill, but the date is the one passed
    // to the call.
    EXPECT_EQ(h.field(0).asInt(), 101);
    EXPECT_EQ(h.field(1).asInt(), 401);
    EXPECT_EQ(h.field(2).asInt(), 2);
    EXPECT_EQ(h.field(3).asString().trimmed(), QStringLiteral("L1"));
    EXPECT_EQ(h.field(4).asDate(), QDate(2024, 6, 1));
    h.close();
    QStringList r;
    db::Query l(c(),
                QStringLiteral("SELECT P.ARTIKULS, L.DAUDZUMS, L.CENA FROM O_ATGPRC L JOIN N_KLPREC P ON "
                               "P.ISN = L.ISPRECE WHERE L.ISATGPAV = :A ORDER BY L.ISN"));
    l.setParam(u"A", a);
    for (l.open(); !l.eof(); l.next())
        r << QStringLiteral("%1 %2 %3")
                 .arg(l.field(0).asString())
                 .arg(l.field(1).asDouble())
                 .arg(l.field(2).asDouble());
    // All seven lines arrive in their old order: the second GAB line is not joined to the first,
    // and the returned KG line keeps its minus.
    EXPECT_EQ(r,
              (QStringList{"GAB 10 2", "KG 7 3", "GAB1 1 5", "PAK 2 10", "MAZ 5 1", "GAB 3 2", "KG -2 3"}));
    // One log row per line, found by the fixed start of its note because the line's key follows
    // it.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'O_PRCOUT->O_ATGPRC "
                       "ISPRCOUT='"),
              7);
    vienotiba();

    // only the sales waybill's date counts as locked
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('02.05.2024', 'T')");
    commit();
    const QStringList pirms = stavoklis();
    // The return made above is still in the table, so the count is compared with this value and
    // not with zero.
    const qint64 atg = skaitlis("SELECT COUNT(*) FROM O_ATGPAV");
    try {
        AtgrieztVisuPavadzimi(c(), d, d, pav, QDate(2024, 6, 1));
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Datums ir bloķēts, atgriešanu izdarīt nedrīkst !!!"));
    }
    EXPECT_EQ(stavoklis(), pirms);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPAV"), atg);
}

TEST_F(IzrakstParveidosanaTests, TransferCappedAtTheSourceStock) {
    const qint64 t = ParvietotVisuPavadzimi(c(), d, d, pav, 102, kPavadzimesCenas, QDate(2024, 6, 1));
    ASSERT_GT(t, 0);
    // GAB 10 of 4 in stock; its second line finds none left; KG and MAZ none; the service whole
    EXPECT_EQ(parvietotas(t), (QStringList{"GAB 4 2.00", "GAB1 1 5.00", "PAK 2 10.00"}));
    // The department passed to the call is the source (102) and the waybill's own department is
    // the destination (101).
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PARPAV WHERE ISN = :T AND ISNODALANO = 102 AND ISNODALAUZ = 101 "
                 "AND NR_PAVADZ = 'L1'",
                 {{"T", t}}),
        1);
    vienotiba();

    // a sale price by number, without VAT; the waybill's price with its adjustment and VAT
    const int l5 = pavadzime("L5");
    rinda(l5, gab1, 1, 10, -10, 21);
    commit();
    // The transfer above took the only GAB1 out of department 102. Marked as a service it is no
    // longer limited by stock, so both calls below can still move one.
    izpildit("UPDATE N_KLPREC SET PAKALPOJ = 'T' WHERE ISN = :P", {{"P", gab1}});
    commit();
    // Price number 3 is 12.1 with tax, so the line gets 12.1 / 1.21 = 10.00.
    EXPECT_EQ(parvietotas(ParvietotVisuPavadzimi(c(), d, d, l5, 102, 3, QDate(2024, 6, 1))),
              QStringList{"GAB1 1 10.00"});
    // The waybill's price of 10 less 10 percent gives 9.00; the 21 percent tax is not added on
    // top.
    EXPECT_EQ(parvietotas(ParvietotVisuPavadzimi(c(), d, d, l5, 102, kPavadzimesCenas, QDate(2024, 6, 1))),
              QStringList{"GAB1 1 9.00"});
}

// The stock read for a goods item's second line already counts what its first line moved out.
TEST_F(IzrakstParveidosanaTests, TheSameGoodsAgainTakesWhatTheLineBeforeLeft) {
    const int divas = pavadzime("L2");
    rinda(divas, gab, 3, 2);
    rinda(divas, gab, 3, 2);
    commit();
    // The new lines were not there at the rebuild in SetUp, so the stock is derived again before
    // the transfer reads it.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    const qint64 t = ParvietotVisuPavadzimi(c(), d, d, divas, 102, kPavadzimesCenas, QDate(2024, 6, 1));
    ASSERT_GT(t, 0);
    // Department 102 has 4: the first line takes 3 and leaves 1 for the second. With the stock
    // read once before both lines, the transfer would take 6.
    EXPECT_EQ(parvietotas(t), (QStringList{"GAB 3 2.00", "GAB 1 2.00"}));
    vienotiba();
}

TEST_F(IzrakstParveidosanaTests, TransferRefusalsWriteNothing) {
    // A header without lines, committed before the snapshot so that it belongs to the state the
    // calls must leave unchanged.
    const int tuksa = pavadzime("T0");
    commit();
    // Each case has one wrong argument and valid ones beside it: no department, no price, the
    // waybill's own department as the source, and a waybill without lines.
    const struct {
        qint64 pavadzime;
        int nodala, cena;
        const char* zina;
    } gadijumi[] = {
        {pav, 0, 1, "Jāizvēlas nodaļa !!!"},
        {pav, 102, 0, "Jāizvēlas pārdošanas cena !!!"},
        {pav, 101, 1, "Nodala no kuras tiks pārvietots nedrīkst sakrist ar saņemšanas nodaļu !!!"},
        {tuksa, 102, 1, "Pavadzīmei nav rindu, pārvietošanas pavadzīme netika veidota !!!"},
    };
    // One snapshot serves all the cases, since none of them may write anything.
    const QStringList pirms = stavoklis();
    for (const auto& g : gadijumi) {
        try {
            ParvietotVisuPavadzimi(c(), d, d, g.pavadzime, g.nodala, g.cena, QDate(2024, 6, 1));
            ADD_FAILURE() << g.zina;
        } catch (const core::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(g.zina));
        }
    }
    EXPECT_EQ(stavoklis(), pirms);
    // Holds for the waybill without lines too: it leaves no empty transfer header.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPAV"), 0);
}

} // namespace
