/*
 * Checks the key list built for marked waybills and the stock-taking act made from the lines of
 * one waybill. The act tests start from the waybill pav that the fixture supplies, call
 * VeidotInventarizacijasAktu and then read the act's header, lines, log rows and stock. A locked
 * day, an unfinished data reduction and a failing line must each leave no new act behind.
 */
#include "documents/izrakstisana/operacijas/IzrakstIezimetas.h"
#include "common/data/DarbaSledzene.h"
#include "platform/core/Error.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

class IzrakstIezimetasTests : public IzrakstOperacijuVide {};

// Tests both sides of the limit: of the keys 1 to 1501 the last is dropped without an error and
// the list ends at 1500, while exactly 1500 keys all stay. No keys give an empty text.
TEST(IzrakstIezimetas, KeyListsHoldAtMost1500Keys) {
    EXPECT_EQ(IezimetoSaraksts({57}), QStringLiteral("57"));
    EXPECT_EQ(IezimetoSaraksts({}), QString());
    std::vector<qint64> k;
    for (qint64 i = 1; i <= 1501; ++i)
        k.push_back(i);
    const QStringList visas = IezimetoSaraksts(k).split(u',');
    EXPECT_EQ(visas.size(), 1500);
    EXPECT_EQ(visas.last(), QStringLiteral("1500"));
    k.pop_back();
    EXPECT_EQ(IezimetoSaraksts(k).split(u',').size(), 1500);
}

TEST_F(IzrakstIezimetasTests, StockTakingActTakesTheLinesAndTheStockFollowsIt) {
    // These values make the price below traceable: 100 less 10 percent is 90, and 90 times 1.21 is
    // 108.9. The line has ISSERTIF 0 here, but is looked up with 1 in the act.
    izpildit("UPDATE O_PRCOUT SET PIECENOJ=-10, CENA=100, ISSERTIF=0 WHERE ISPRECE=:K", {{"K", gab}});
    commit();
    const qint64 a = VeidotInventarizacijasAktu(c(), d, d.TRAN_APREKINS(), d, pav);
    db::Query h(
        c(), QStringLiteral("SELECT ISNODALA, NR_PAVADZ, DATUMS, NEAPSTIPR FROM O_PRATL_PAV WHERE ISN=:A"));
    h.setParam(u"A", a);
    h.open();
    ASSERT_FALSE(h.eof());
    // Department, number and date are those of the waybill.
    EXPECT_EQ(h.field(0).asInt(), 101);
    EXPECT_EQ(h.field(1).asString(), QStringLiteral("L1"));
    EXPECT_EQ(h.field(2).asDate(), QDate(2024, 5, 2));
    EXPECT_EQ(h.field(3).asString(), QStringLiteral("F"));
    h.close();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRATLPAV=:A AND AUTO_FLAG=1", {{"A", a}}),
              5);
    EXPECT_NEAR(
        skaitlis("SELECT PARD_CENA FROM O_PRATL_PRC WHERE ISPRATLPAV=:A AND ISPRECE=:K AND ISSERTIF=1",
                 {{"A", a}, {"K", gab}}),
        108.9, 1e-9);
    // One header and five lines are logged, 6 rows in all.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE IN ('O_PRATL_PAV', 'O_PRATL_PRC')"), 6);
    vienotiba();

    // a locked day: nothing written
    izpildit("INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')");
    commit();
    EXPECT_THROW(VeidotInventarizacijasAktu(c(), d, d.TRAN_APREKINS(), d, pav), core::Error);
    // The one act is that of the first, successful call.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PAV"), 1);
}

// The act ends in its goods' stock rebuild: while a data reduction is unfinished it is refused before it
// is written, as the rebuild would be.
TEST_F(IzrakstIezimetasTests, AnUnfinishedReductionRefusesTheActBeforeItIsWritten) {
    // NEPABEIGTS 1 marks the job as unfinished, and its DARBS text must come back inside the
    // refusal.
    izpildit("INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, NEPABEIGTS) VALUES ('DATU_ATTIRISANA', 'Datu "
             "attīrīšana uz 01.01.2024', 1)");
    commit();
    const QStringList pirms = IzrKrajums(c());
    // Caught by hand because the message is compared too; an exception of another type leaves the
    // test and fails it.
    try {
        VeidotInventarizacijasAktu(c(), d, d.TRAN_APREKINS(), d, pav);
        ADD_FAILURE() << "the act was made over the unfinished reduction";
    } catch (const DarbsAiznemts& e) {
        EXPECT_EQ(e.message(), NepabeigtaAttirisanaTeksts(QStringLiteral("Datu attīrīšana uz 01.01.2024")));
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PAV"), 0);
    EXPECT_EQ(IzrKrajums(c()), pirms);
}

TEST_F(IzrakstIezimetasTests, AFailingActLineLeavesNoAct) {
    // Committed first, as the trigger below refers to it.
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_INV 'apturēts'"));
    commit();
    // Only the line with quantity 2 fails, so whatever was written before it has to disappear
    // again, log rows included.
    c().executeImmediate(QStringLiteral("CREATE TRIGGER ZV_INV_BI FOR O_PRATL_PRC BEFORE INSERT AS BEGIN IF "
                                        "(NEW.DAUDZUMS = 2) THEN EXCEPTION ZV_INV; END"));
    commit();
    const QStringList pirms = IzrKrajums(c());
    EXPECT_ANY_THROW(VeidotInventarizacijasAktu(c(), d, d.TRAN_APREKINS(), d, pav));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PAV"), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC"), 0);
    // The pattern covers both the header table and the line table of the act.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE LIKE 'O_PRATL%'"), 0);
    EXPECT_EQ(IzrKrajums(c()), pirms);
}

} // namespace
