/*
 * Checks the search in the list of transfers, which moves the cursor to the first matching row in
 * list order. Transfers are inserted as bare headers, atvert prepares a dataset from the list's
 * own SQL and a filter, and ParvMekletSaraksta then searches that dataset by number, date or
 * department. The list is sorted by date, newest first, so the dates given to the rows decide
 * which match wins.
 */
#include "platform/core/Error.h"
#include "tests/documents/parvietosana/ParvVide.h"

namespace {

class ParvMekletTest : public ParvVide {
protected:
    // Writes the header directly, as the search needs neither lines nor stock.
    void pievienot(const QString& nr, const QDate& d, int no, int uz) {
        izpildit(QStringLiteral("INSERT INTO O_PARPAV (NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ) "
                                "VALUES (:N, :D, :A, :B, 'F')"),
                 {{"N", nr}, {"D", d}, {"A", no}, {"B", uz}});
    }
    // Sets the SQL and its parameters but does not open the dataset, so a test can let the search
    // do that.
    void atvert(db::DataSet& s, const ParvFiltrs& f) {
        const ParvVaicajums v = ParvSarakstaSql(f, false, {}, {});
        s.setSelectSql(v.Sql);
        for (const auto& [n, x] : v.Parametri.items())
            s.setParam(n, x);
    }
};

// The list in its default order (newest first): PV12, PV1, X-7, and one more outside the filter.
TEST_F(ParvMekletTest, FirstRowOfTheListWins) {
    const int C = nodala();
    pievienot("PV1", QDate(2026, 1, 2), A, B);
    pievienot("PV12", QDate(2026, 1, 3), B, A);
    pievienot("x-7", QDate(2026, 1, 1), A, B);
    pievienot("ARA", QDate(2025, 6, 1), C, C);
    commit();
    ParvFiltrs f;
    // Leaves out ARA of June 2025, while the three transfers of January 2026 stay.
    f.DatumsNo = QDate(2026, 1, 1);
    struct Gadijums {
        ParvMeklesana veids;
        QString teksts;
        int nodala;
        QString atrasts; // empty: not found
    };
    // A number is matched from its beginning and without regard to case: "PV1" stops at PV12,
    // which is newer, even though PV1 fits exactly, and "V1" finds nothing.
    const Gadijums g[] = {
        {ParvMeklesana::Numurs, "pv1", 0, "PV12"},
        {ParvMeklesana::Numurs, "PV1", 0, "PV12"},
        {ParvMeklesana::Numurs, "X-", 0, "x-7"},
        {ParvMeklesana::Numurs, "V1", 0, ""},
        {ParvMeklesana::Numurs, "ARA", 0, ""}, // outside the filter
        {ParvMeklesana::Datums, "02.01.2026", 0, "PV1"},
        {ParvMeklesana::Datums, "01.06.2025", 0, ""},
        {ParvMeklesana::NodalaNo, "", A, "PV1"},
        {ParvMeklesana::NodalaUz, "", A, "PV12"},
        {ParvMeklesana::NodalaNo, "", C, ""},
        {ParvMeklesana::NodalaNo, "", 0, ""}, // nothing picked
    };
    for (const Gadijums& x : g) {
        // A new dataset for each row, so no cursor position carries over.
        db::DataSet s(c());
        atvert(s, f);
        // a closed list is opened by the search; a miss leaves the cursor on the first row
        EXPECT_EQ(ParvMekletSaraksta(s, x.veids, x.teksts, x.nodala), !x.atrasts.isEmpty())
            << x.teksts.toStdString();
        EXPECT_EQ(s.field(u"NR_PAVADZ").asString(), x.atrasts.isEmpty() ? QStringLiteral("PV12") : x.atrasts)
            << x.teksts.toStdString();
        EXPECT_EQ(s.count(), 3);
    }
}

TEST_F(ParvMekletTest, NoDateRaisesAndDoesNotMove) {
    pievienot("1", QDate(2026, 1, 2), A, B);
    pievienot("2", QDate(2026, 1, 1), A, B);
    commit();
    db::DataSet s(c());
    atvert(s, {});
    s.open();
    // Rows count from 0, so this is the older transfer "2"; a cursor thrown back to the start
    // would show "1".
    s.setRow(1);
    for (const QString& t : {QStringLiteral("  .  .    "), QStringLiteral("31.02.2026")})
        EXPECT_THROW(ParvMekletSaraksta(s, ParvMeklesana::Datums, t, 0), core::Error);
    EXPECT_EQ(s.field(u"NR_PAVADZ").asString(), QStringLiteral("2"));
}

} // namespace
