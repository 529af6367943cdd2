#include "common/aprekini/KlprecInfo.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

class KlprecInfoIndeksiTest : public BibliotekasVide {
protected:
    // The goods cards this attachment has read one after another, seen in a fresh snapshot.
    qint64 kartesPecKartas() {
        auto tr = c().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        return db::scalar<qint64>(
            c(),
            QStringLiteral("SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS), 0) FROM MON$TABLE_STATS T JOIN "
                           "MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID JOIN MON$ATTACHMENTS "
                           "A ON A.MON$STAT_ID = T.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = "
                           "CURRENT_CONNECTION AND T.MON$STAT_GROUP = 1 AND T.MON$TABLE_NAME = 'N_KLPREC'"),
            {}, 0, tr.get());
    }
};

// An article one of the seven columns holds is found through their indexes, reading no goods card one
// after another (an import's line of a firm of many goods read every card); one in the further
// articles' list only is still found.
TEST_F(KlprecInfoIndeksiTest, AnArticleOfTheColumnsReadsNoCardAfterCard) {
    const int a = ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ARTIKULS3) VALUES ('P', 1, "
                                          "'TRESAIS')"));
    const int n =
        ievietot(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ARTIKULI_N) VALUES ('N', 1, "
                                "'|SARAKSTA|')"));
    commit();
    const qint64 pirms = kartesPecKartas();
    EXPECT_EQ(TN_KlprecInfo(c(), d, d, QStringLiteral("TRESAIS"), 1).ISN, a);
    EXPECT_EQ(kartesPecKartas(), pirms);
    EXPECT_EQ(TN_KlprecInfo(c(), d, d, QStringLiteral("SARAKSTA"), 1).ISN, n);
}

} // namespace
