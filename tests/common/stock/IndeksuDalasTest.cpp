#include "common/data/IndeksuPilnums.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "tests/testlib/TestDatabase.h"

#include <QRegularExpression>

namespace indeksu_dalas {

// The rows the attachment's statements have met so far: read through an index, and collected (the old
// versions of deleted rows each reader removes as it meets them).
qint64 satiktas(db::Connection& c) {
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    const qint64 n = db::scalar<qint64>(
        c,
        QStringLiteral("SELECT R.MON$RECORD_IDX_READS + R.MON$RECORD_PURGES + R.MON$RECORD_EXPUNGES + "
                       "R.MON$BACKVERSION_READS FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON "
                       "R.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
        {}, 0, tr.get());
    tr->commit();
    return n;
}

// Each line of an index's count with the rows met since the line before.
struct Merotajs : ui::IProgress {
    explicit Merotajs(db::Connection& c) : c(c), bija(satiktas(c)) {}
    db::Connection& c;
    qint64 bija;
    struct Rinda {
        QString indekss;
        qint64 skaitits = 0, satiktas = 0;
    };
    std::vector<Rinda> rindas;
    void setRange(int) override {}
    void step(int) override {}
    void line(const QString& teksts, bool) override {
        const qint64 ir = satiktas(c);
        static const QRegularExpression skaits(
            QStringLiteral("^Pārbaudu indeksus: O_TEKATLIK, (\\S+): (\\d+)$"));
        if (const auto m = skaits.match(teksts); m.hasMatch())
            rindas.push_back({m.captured(1), m.captured(2).toLongLong(), ir - bija});
        else if (!rindas.empty())
            rindas.back().satiktas += ir - bija; // an index's last search, before the next index's name
        bija = satiktas(c);
    }
    bool cancelled() const override { return false; }
};

} // namespace indeksu_dalas

// Goods keys read fast, then more keys whose rows were deleted in a committed unit and not yet collected (as
// a reduction stopped in its collecting leaves its deleted goods): no range of the goods index counts more
// rows than a range may however fast the ones before it went, and the search for the next key goes over
// the deleted stretch a window at a time, so the walk that meets the deleted rows has a line between two
// parts of them.
TEST(IndeksuDalas, ARangeOverUncollectedDeletedRowsIsBoundedByTheRowsItMeets) {
    using namespace indeksu_dalas;
    constexpr int dzivas = 2 * kIndeksaDalasRindas, dzestas = 3 * kIndeksaDalasRindas;
    testlib::TestDatabase t;
    auto& c = t.conn();
    {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        c.executeImmediate(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN INSERT INTO "
                "O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:I, 1, 'F', 1); "
                "I = I + 1; END END")
                .arg(dzivas + dzestas),
            tr.get());
    }
    c.shared().commit();
    {
        auto tr = c.newTransaction(db::Transaction::Kind::AutoCommit);
        c.executeImmediate(QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISPRECE > %1").arg(dzivas), tr.get());
    }
    c.shared().commit();
    Merotajs m(c);
    EXPECT_TRUE(NepilniIndeksi(c, {QStringLiteral("O_TEKATLIK")}, &m).empty());
    ASSERT_FALSE(m.rindas.empty());
    // the first index walked meets the deleted rows, the later ones find them gone
    const QString pirmais = m.rindas.front().indekss;
    qint64 iepr = 0, lielaka = 0, satiktasKopa = 0;
    int pecPedejas = 0; // the statements that met rows after the last key holding one
    QStringList teikts;
    for (const Merotajs::Rinda& r : m.rindas) {
        if (r.indekss != pirmais) continue;
        teikts << QStringLiteral("%1 (%2 met)").arg(r.skaitits).arg(r.satiktas);
        lielaka = std::max(lielaka, r.skaitits - iepr);
        pecPedejas = r.skaitits == dzivas && iepr == dzivas ? pecPedejas + (r.satiktas > 0) : 0;
        iepr = r.skaitits;
        satiktasKopa += r.satiktas;
    }
    const std::string visas =
        (pirmais + QStringLiteral(": ") + teikts.join(QStringLiteral(", "))).toStdString();
    EXPECT_EQ(iepr, dzivas) << visas;
    EXPECT_LE(lielaka, kIndeksaDalasRindas) << visas;
    // the walk met the deleted rows, the stretch past the last key holding a row in more than one
    // statement, a line between two
    EXPECT_GE(satiktasKopa, dzivas + dzestas) << visas;
    EXPECT_GE(pecPedejas, 2) << visas;
}
