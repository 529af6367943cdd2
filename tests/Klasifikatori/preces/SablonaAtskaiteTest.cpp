#include "Klasifikatori/preces/SablonaAtskaite.h"
#include "platform/db/Query.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

class SablonaAtskaiteTest : public BibliotekasVide {
protected:
    int grupa(int vecaks, const char* nos) {
        const int g =
            ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (:P, :G)", {{"P", vecaks}, {"G", nos}});
        ievietot("INSERT INTO N_KLPREC (ARTIKULS, GNOS, ISPRGRUPA, PARDCENA4) VALUES (:A, 'x', :G, 4)",
                 {{"A", QStringLiteral("%1-1").arg(QLatin1String(nos))}, {"G", g}});
        return g;
    }
    QStringList rindas(qint64 g) {
        const UzlimjuVaicajums v = SablonaAtskaitesVaicajums(c(), g);
        db::Query q(c(), v.sql);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(u"PR_GRUPA").asString() + QLatin1Char(':') + q.field(u"ARTIKULS").asString() +
                     QLatin1Char('@') + q.field(u"PARDCENA4").asString();
        return r;
    }
};

TEST_F(SablonaAtskaiteTest, GrupaBerniUnVecaki) {
    const int augsa = grupa(0, "A");
    const int berns = grupa(augsa, "B");
    grupa(augsa, "C");
    const int mazberns = grupa(berns, "D");
    grupa(mazberns, "E");
    grupa(0, "Z");
    // a top group: itself and its children, not the grandchildren
    EXPECT_EQ(rindas(augsa), QStringList({"A:A-1@4", "B:B-1@4", "C:C-1@4"}));
    // a sub-group: its parent chain too
    EXPECT_EQ(rindas(mazberns), QStringList({"A:A-1@4", "B:B-1@4", "D:D-1@4", "E:E-1@4"}));
    // a group that is gone: nothing, and no broken statement
    EXPECT_EQ(rindas(999999), QStringList());
}

// The groups and their parent chain are read on the connection handed in (another firm's database
// here, the session's own left empty), not on the session's.
TEST_F(SablonaAtskaiteTest, ReadsTheConnectionItIsGiven) {
    testlib::TestDatabase cita{testlib::pieslegtaVeidne()};
    db::Connection& o = cita.conn();
    const auto ielikt = [&o](int vecaks, const char* nos) {
        const int g =
            int(db::insertReturning(o, "INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (:P, :G) RETURNING ISN",
                                    {{"P", vecaks}, {"G", nos}}));
        db::insertReturning(
            o,
            "INSERT INTO N_KLPREC (ARTIKULS, GNOS, ISPRGRUPA, PARDCENA4) VALUES (:A, 'x', :G, 4) "
            "RETURNING ISN",
            {{"A", QStringLiteral("%1-1").arg(QLatin1String(nos))}, {"G", g}});
        return g;
    };
    const int augsa = ielikt(0, "A");
    const int berns = ielikt(augsa, "B");
    const int mazberns = ielikt(berns, "D");
    const UzlimjuVaicajums v = SablonaAtskaitesVaicajums(o, mazberns);
    db::Query q(o, v.sql);
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(u"PR_GRUPA").asString();
    EXPECT_EQ(r, QStringList({"A", "B", "D"}));
}

} // namespace
