#include "tests/documents/parvietosana/ParvVide.h"

#include <utility>
#include <vector>

namespace {

class ParvBarPrecesTest : public ParvVide {
protected:
    // The goods cards this attachment has read one after another, seen in a fresh snapshot.
    qint64 kartesPecKartas() {
        db::Connection& g = GalvenaisSavienojums(d);
        auto tr = g.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        return db::scalar<qint64>(
            g,
            QStringLiteral("SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS), 0) FROM MON$TABLE_STATS T JOIN "
                           "MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID JOIN MON$ATTACHMENTS "
                           "A ON A.MON$STAT_ID = T.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = "
                           "CURRENT_CONNECTION AND T.MON$STAT_GROUP = 1 AND T.MON$TABLE_NAME = 'N_KLPREC'"),
            {}, 0, tr.get());
    }
};

// A scanned article is found in each of the seven article columns and in the further articles' list;
// one the columns hold reads no goods card one after another (a scanner file of a firm of many goods
// read every card per record), and one no goods has gives none.
TEST_F(ParvBarPrecesTest, ArticleColumnsThroughTheirIndexesTheListForTheRest) {
    std::vector<std::pair<QString, int>> atrodamas;
    for (const char* k :
         {"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6", "ARTIKULS7"}) {
        const int p = prece();
        const QString a = QStringLiteral("K-") + QLatin1String(k);
        izpildit(QStringLiteral("UPDATE N_KLPREC SET %1 = :A WHERE ISN = :P").arg(QLatin1String(k)),
                 {{"A", a}, {"P", p}});
        atrodamas.emplace_back(a, p);
    }
    const int saraksta = prece();
    izpildit(QStringLiteral("UPDATE N_KLPREC SET ARTIKULI_N = '|SARAKSTA-1|SARAKSTA-2|' WHERE ISN = :P"),
             {{"P", saraksta}});
    commit();

    const qint64 pirms = kartesPecKartas();
    for (const auto& [a, p] : atrodamas)
        EXPECT_EQ(ParvAtrastBarPreci(d, a), p) << a.toStdString();
    EXPECT_EQ(kartesPecKartas(), pirms);
    EXPECT_EQ(ParvAtrastBarPreci(d, QStringLiteral("SARAKSTA-2")), saraksta);
    EXPECT_EQ(ParvAtrastBarPreci(d, QStringLiteral("NAV-TADA")), 0);
}

} // namespace
