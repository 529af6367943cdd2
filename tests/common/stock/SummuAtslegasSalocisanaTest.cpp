// The fold of one key of the stock sums reads that key's rows, however many other sums the table holds:
// on a new firm's database (the index figures of empty tables) the year fold walked every year sum of
// the key's year, so the fold of every key grew with the square of the rows.
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "tests/testlib/ZovadeDb.h"

#include <gtest/gtest.h>

namespace {

// Page fetches of this connection so far, read in a transaction of their own (the engine's monitoring
// tables hold still within one transaction).
qint64 LapuIelasijumi(db::Connection& c) {
    auto tr = c.newTransaction();
    return db::scalar<qint64>(
        c,
        QStringLiteral("SELECT I.MON$PAGE_FETCHES FROM MON$ATTACHMENTS A JOIN MON$IO_STATS I ON "
                       "I.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
        {}, 0, tr.get());
}

struct Gadijums {
    const char* nosaukums;
    // rows of other keys of the same year or month, goods keys from :NO to :LIDZ - 1
    const char* citas;
    // two rows of the key folded, goods key :P
    const char* divas;
    // the procedure folding that key, and its key but the goods item
    const char* procedura;
    db::Params atslega;
};

const Gadijums kGadijumi[] = {
    {"year sums",
     "INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS) VALUES (:I, 2024, 2, "
     "'F', 1, 1)",
     "INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS) VALUES (:P, 2024, 1, "
     "'F', 1, 2)",
     "ZV_KUSTIBU_GADI_SALOKT",
     {{"GADS", 2024}, {"VEIDS", 1}, {"NELEGALIZ", "F"}}},
    {"month sums",
     "INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS) VALUES (:I, "
     "1, '01.03.2024', 'F', 0, 1)",
     "INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS) VALUES (:P, "
     "2, '01.03.2024', 'F', 0, 2)",
     "ZV_KUSTIBU_MENESI_SALOKT",
     {{"ISNODALA", 2},
      {"MENESIS", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
      {"NELEGALIZ", "F"},
      {"ISSERTIF", 0}}},
};

} // namespace

TEST(SummuAtslegasSalocisana, OneKeysFoldReadsAsManyPagesBesideFewOrManyOtherSums) {
    for (const Gadijums& g : kGadijumi) {
        SCOPED_TRACE(g.nosaukums);
        testlib::ZovadeDb z;
        db::Connection& c = z.conn();
        const auto citas = [&](int no, int lidz) {
            c.executeImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) "
                                              "DO BEGIN %3; I = I + 1; END END")
                                   .arg(no)
                                   .arg(lidz)
                                   .arg(QLatin1String(g.citas)),
                               &c.shared());
            c.shared().commitRetaining();
        };
        // the fold of a key of two rows: its page fetches, the rows it folded checked
        const auto salocit = [&](int prece) {
            for (int k = 0; k < 2; ++k)
                db::Query(c, QString::fromLatin1(g.divas)).setParams({{"P", prece}}).exec();
            c.shared().commitRetaining();
            const qint64 pirms = LapuIelasijumi(c);
            db::Params p = g.atslega;
            p.set(QStringLiteral("ISPRECE"), prece);
            EXPECT_EQ(db::execProcedure(c, QString::fromLatin1(g.procedura), p).value(u"SALOKTS").toInt64(),
                      2);
            const qint64 ielasijumi = LapuIelasijumi(c) - pirms;
            c.shared().commitRetaining();
            return ielasijumi;
        };
        citas(1000, 3000);
        salocit(500); // the procedure's first call prepares its statements
        const qint64 blakus = salocit(501);
        citas(3000, 80000);
        const qint64 blakusDaudzam = salocit(502);
        // a few pages more at most, for an index one level deeper
        EXPECT_LE(blakusDaudzam, blakus + 4)
            << "beside 2,000 other sums " << blakus << " page fetches, beside 79,000 " << blakusDaudzam;
    }
}
