/*
 * Compares the stored balances in O_TEKATLIK with balances summed independently from the document
 * tables. The fixture reads both sides into maps keyed by goods, department and flag, so a test
 * can set them against each other with a plain equality. A test makes documents through the
 * library helpers, commits, starts a rebuild, an optimisation or a narrower recount, and reads the
 * table again. Several tests first spoil stored rows with direct SQL, because a run that wrote
 * nothing would otherwise pass. Row counts and row numbers are read separately where the maps
 * would hide a difference.
 */
#include "common/stock/TekAtlikumi.h"
#include "common/data/Epasts.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QRandomGenerator>
#include <limits>
#include <map>
#include <tuple>

namespace {
using Atslega = std::tuple<int, int, QString>; // goods, department, flag
using AtlikumuKarte = std::map<Atslega, double>;
} // namespace

// Tests fill preces and nodalas through sagatavot before they ask for random documents, as the
// random choice indexes into both vectors. The two map readers, noDokumentiem and tekosie, both
// end in tiriNulles, so a key with a zero row and a key with no row compare as equal.
class TekAtlikumiTest : public BibliotekasVide {
protected:
    // What the documents say, worked out here from the rows: per goods, department and flag,
    // the lines of the latest stock-taking day of that flag plus the movements after that day.
    AtlikumuKarte noDokumentiem() {
        // One movement or stock-taking line: goods, department, flag, date and quantity. For
        // movements the quantity already carries its sign, so the summing below needs no knowledge
        // of the document kind.
        struct Kustiba {
            int p, n;
            QString f;
            QDate d;
            double q;
        };
        std::vector<Kustiba> k;
        // Expects five columns in a fixed order: goods, department, flag, date, quantity. A flag
        // other than exactly 'T', NULL included, counts as 'F', which is the rule the rebuilt
        // table is held to.
        const auto lasit = [&](const QString& sql, double zime) {
            db::Query q(c(), sql);
            for (q.open(); !q.eof(); q.next())
                k.push_back(
                    {q.field(0).asInt(), q.field(1).asInt(),
                     q.field(2).asString() == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F"),
                     q.field(3).asDate(), zime * q.field(4).asDouble()});
        };
        // Receipts are dated by DAT_SANEM, unlike the other documents, which go by DATUMS. That
        // date decides whether a receipt falls before or after a stock-taking.
        lasit(QStringLiteral(
                  "SELECT L.ISPRECE, H.ISNODALA, H.NELEGALIZ, H.DAT_SANEM, L.DAUDZUMS FROM O_PRECE L JOIN "
                  "O_PAVADZ H ON H.ISN = L.ISPAVADZ"),
              1);
        // Sales take stock away, so their quantities enter with a minus sign.
        lasit(QStringLiteral(
                  "SELECT L.ISPRECE, H.ISNODALA, H.NELEGALIZ, H.DATUMS, L.DAUDZUMS FROM O_PRCOUT L JOIN "
                  "O_PAVOUT H ON H.ISN = L.ISPAVOUT"),
              -1);
        // A transfer line is read twice: here it leaves ISNODALANO, and in the next query it
        // enters ISNODALAUZ. A transfer of 5 gives -5 and +5, so a transfer from a department to
        // itself cancels out.
        lasit(QStringLiteral(
                  "SELECT L.ISPRECE, H.ISNODALANO, H.NELEGALIZ, H.DATUMS, L.DAUDZUMS FROM O_PARPRC L JOIN "
                  "O_PARPAV H ON H.ISN = L.ISPARVPAV"),
              -1);
        lasit(QStringLiteral(
                  "SELECT L.ISPRECE, H.ISNODALAUZ, H.NELEGALIZ, H.DATUMS, L.DAUDZUMS FROM O_PARPRC L JOIN "
                  "O_PARPAV H ON H.ISN = L.ISPARVPAV"),
              1);
        // The direction of a return depends on its header, so the sign is set in the SQL and the
        // factor stays 1. FROM_WHAT 2 adds the quantity; any other value, NULL too, takes the ELSE
        // branch and subtracts it.
        lasit(QStringLiteral(
                  "SELECT L.ISPRECE, H.ISNODALA, H.NELEGALIZ, H.DATUMS, CASE WHEN H.FROM_WHAT = 2 THEN "
                  "L.DAUDZUMS ELSE -L.DAUDZUMS END FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV"),
              1);
        // Stock-taking lines are kept apart from the movements because the latest day of each key
        // must be known before any movement can be accepted or dropped.
        std::vector<Kustiba> akti;
        {
            // The flag of a stock-taking comes from NEAPSTIPR instead of NELEGALIZ, but is reduced
            // to 'T' or 'F' in the same way, so both sorts of line share one key.
            db::Query q(c(),
                        QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, H.NEAPSTIPR, H.DATUMS, L.DAUDZUMS FROM "
                                       "O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV"));
            for (q.open(); !q.eof(); q.next())
                akti.push_back(
                    {q.field(0).asInt(), q.field(1).asInt(),
                     q.field(2).asString() == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F"),
                     q.field(3).asDate(), q.field(4).asDouble()});
        }
        // Latest stock-taking day per key. A stock-taking with flag 'T' sets no day for the 'F'
        // key of the same goods and department.
        std::map<Atslega, QDate> pedejais;
        for (const auto& a : akti) {
            // The lookup inserts an invalid date for a key met for the first time; the isValid
            // test then accepts the first day whatever it is.
            QDate& d = pedejais[{a.p, a.n, a.f}];
            if (!d.isValid() || a.d > d) d = a.d;
        }
        AtlikumuKarte r;
        // Several stock-takings on the latest day add up: lines of 7 and 3 on that day start the
        // balance at 10, while lines of earlier days are dropped.
        for (const auto& a : akti)
            if (pedejais[{a.p, a.n, a.f}] == a.d) r[{a.p, a.n, a.f}] += a.q;
        for (const auto& m : k) {
            const auto it = pedejais.find({m.p, m.n, m.f});
            // The comparison is strict, so a movement on the stock-taking day itself is taken as
            // already counted. With a count of 7 on 10 January, a sale of 2 that day changes
            // nothing and a sale of 3 on the 11th leaves 4. A key without a stock-taking takes in
            // all its movements.
            if (it == pedejais.end() || m.d > it->second) r[{m.p, m.n, m.f}] += m.q;
        }
        return tiriNulles(r);
    }
    // Drops balances within 1e-9 of zero, since a key that sums to nothing may have a zero row on
    // one side and no entry on the other. The map is taken by value, so the caller's own stays
    // whole.
    static AtlikumuKarte tiriNulles(AtlikumuKarte a) {
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns
        // and advances by itself only when the entry is kept.
        for (auto it = a.begin(); it != a.end();)
            it = std::abs(it->second) < 1e-9 ? a.erase(it) : std::next(it);
        return a;
    }
    // Rows of the same key are added together, so duplicates do not show here and tests that care
    // about them count rows in SQL. The flag is taken as stored, without the mapping to 'T' or
    // 'F'. The connection is a parameter so that a test can also look from a second one.
    AtlikumuKarte tekosie(db::Connection& conn) {
        AtlikumuKarte r;
        db::Query q(conn, QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK"));
        for (q.open(); !q.eof(); q.next())
            r[{q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString()}] += q.field(3).asDouble();
        return tiriNulles(r);
    }
    // Counts zero rows and duplicates too, both of which tekosie hides.
    int rindas() { return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")); }

    // Random documents of every kind over a few goods and departments.
    void nejausiDokumenti(QRandomGenerator& g, int skaits) {
        // The documents follow from the seed and the order of the draws. Adding, removing or
        // moving a draw changes every later document of a test, even where the drawn value goes
        // unused, as n2 does outside transfers.
        for (int i = 0; i < skaits; ++i) {
            const int p = preces[g.bounded(int(preces.size()))];
            const int n = nodalas[g.bounded(int(nodalas.size()))];
            // May be the same department as n, which gives transfers that change nothing.
            const int n2 = nodalas[g.bounded(int(nodalas.size()))];
            // Days run from 1 January to 9 February 2024. The narrow span makes stock-takings and
            // movements of one key meet on the same day, where the strict date comparison matters.
            const QDate d = QDate(2024, 1, 1).addDays(g.bounded(40));
            const QString f = g.bounded(4) == 0 ? QStringLiteral("T") : QStringLiteral("F");
            // Whole quantities from 1 to 20 are exact in a double, so the sums do not depend on
            // the order of adding and whole maps can be compared with ==.
            const double q = 1 + g.bounded(20);
            switch (g.bounded(6)) {
            case 0:
                sanemt(p, n, q, d, f);
                break;
            case 1:
                pardot(p, n, q, d, f);
                break;
            case 2:
                parvietot(p, n, n2, q, d, f);
                break;
            case 3:
                atgriezt(p, n, 1 + g.bounded(2), q, d, f);
                break;
            case 4:
                // A stock-taking cancels everything before it, so it is kept rare: one draw in
                // three of this case, or about one round in eighteen. The other rounds of this
                // case write nothing, so fewer than skaits documents may result.
                if (g.bounded(3) == 0) akts(p, n, q, d, f);
                break;
            default:
                // Where 'T' was drawn the receipt gets a null string instead, and the expected
                // balances count it under 'F'.
                sanemt(p, n, q, d, f == QLatin1String("T") ? QString() : f);
                break; // NULL-ish flags too
            }
        }
    }
    // Appends to the two vectors, so a second call in the same test would add goods and
    // departments and not replace them.
    void sagatavot(int precuSkaits = 5, int nodaluSkaits = 3) {
        for (int i = 0; i < precuSkaits; ++i)
            preces.push_back(prece());
        for (int i = 0; i < nodaluSkaits; ++i)
            nodalas.push_back(nodala());
    }
    std::vector<int> preces, nodalas;
};

// Each run takes conditions on its own columns only; others are refused before any write.
TEST_F(TekAtlikumiTest, FiltersNameOnlyTheirOwnColumns) {
    sagatavot(2, 2);
    sanemt(preces[0], nodalas[0], 5, QDate(2024, 1, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const int rindasPirms = rindas();
    // With an empty table the closing comparison would hold even for a run that deleted
    // everything, so at least one row is required first.
    ASSERT_GT(rindasPirms, 0);
    using db::Op;
    // ATLIKUMS is a real column of the table, yet a condition on it must still be refused: the
    // balance is what the run works out, not something that picks rows.
    EXPECT_THROW(PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS(),
                                        db::Condition().add("ATLIKUMS", Op::Equal, {0})),
                 core::Error);
    EXPECT_THROW(PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS(),
                                        db::Condition().add("ISN", Op::Greater, {0})),
                 core::Error);
    // the optimisation takes the integer columns of N_DEPART, not its names
    EXPECT_THROW(TekAtlikOptimizacija(GalvenaisSavienojums(d), d.TRAN_APREKINS(),
                                      db::Condition().add("GNOS", Op::Equal, {"x"}), nullptr, false, false),
                 core::Error);
    EXPECT_EQ(rindas(), rindasPirms);
}

// After random changes the rebuild equals the documents; the optimisation agrees with it.
TEST_F(TekAtlikumiTest, RebuildEqualsDocumentsAfterRandomChanges) {
    // The fixed seed makes a failure repeatable. The same generator goes on after the first
    // rebuild, so the later 60 documents differ from the first 120.
    sagatavot();
    QRandomGenerator g(20240316);
    nejausiDokumenti(g, 120);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(tekosie(c()), noDokumentiem());
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE NELEGALIZ IS NULL")),
              0);

    // change quantities, flip approvals, delete lines, add more documents
    izpildit(QStringLiteral("UPDATE O_PRECE SET DAUDZUMS = DAUDZUMS + 3 WHERE MOD(ISN, 3) = 0"));
    // Changing the header flag moves whole sales from the 'F' key to the 'T' key, so two balances
    // must change for one document.
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = 'T' WHERE MOD(ISN, 4) = 0"));
    izpildit(QStringLiteral("DELETE FROM O_PARPRC WHERE MOD(ISN, 5) = 0"));
    nejausiDokumenti(g, 60);
    commit();
    // Proves that the changes above made the stored balances stale; without this the next
    // comparison could pass although the rebuild did nothing.
    EXPECT_NE(tekosie(c()), noDokumentiem());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(tekosie(c()), noDokumentiem());

    // the optimisation repairs drifted rows the same way
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS + 1 WHERE MOD(ISN, 2) = 0"));
    // The three statements overlap on purpose of the remainders: row 14 is raised by 1 and may
    // lose its flag, row 21 may lose its flag and is then deleted, and row 9 is just deleted. The
    // run must cope with wrong, unflagged and absent rows at once.
    izpildit(
        QStringLiteral("UPDATE O_TEKATLIK SET NELEGALIZ = NULL WHERE MOD(ISN, 7) = 0 AND NELEGALIZ = 'F'"));
    izpildit(QStringLiteral("DELETE FROM O_TEKATLIK WHERE MOD(ISN, 3) = 0"));
    commit();
    // An empty condition takes in all departments, so the whole table can be compared with the
    // documents.
    TekAtlikOptimizacija(GalvenaisSavienojums(d), d.TRAN_APREKINS(), {}, nullptr, false, false);
    EXPECT_EQ(tekosie(c()), noDokumentiem());
}

// Every row is raised by 100 before the filtered run. Rows of the chosen department must come back
// to the documents' figure, and rows of the other must still be 100 too high, which tells a filter
// that is ignored from one that works.
TEST_F(TekAtlikumiTest, FilterTouchesOnlyItsDepartment) {
    sagatavot(3, 2);
    QRandomGenerator g(7);
    nejausiDokumenti(g, 40);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS + 100"));
    commit();
    const AtlikumuKarte pirms = tekosie(c());
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS(),
                           db::Condition().add("ISNODALA", db::Op::Equal, {nodalas[0]}));
    const AtlikumuKarte pec = tekosie(c()), dok = noDokumentiem();
    for (const auto& [k, v] : pec) {
        if (std::get<1>(k) == nodalas[0]) {
            const auto it = dok.find(k);
            // A key of the chosen department that the documents do not give is expected to be 0.
            EXPECT_DOUBLE_EQ(v, it == dok.end() ? 0 : it->second);
        } else {
            // at() throws for a key that was not there before the run, so a new row in the other
            // department fails the test as well.
            EXPECT_DOUBLE_EQ(v, pirms.at(k));
        }
    }
}

// A recount of departments writes each key's row in place: a key whose documents still give it stock keeps
// its row, its balance set where it drifted; a key the documents no longer give, and a row of no department
// (the least range), go; a key missing gets its row. Other departments' rows are left as they were.
TEST_F(TekAtlikumiTest, ADepartmentRecountWritesEachKeyInPlace) {
    sagatavot(4, 2);
    QRandomGenerator g(20270102);
    nejausiDokumenti(g, 60);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const int n = nodalas[0];
    // Maps each key to the ISN of its row. Comparing these numbers before and after shows whether
    // a row was updated in place or deleted and inserted again, which the balances alone cannot
    // tell.
    const auto rindasAr = [&] {
        std::map<Atslega, int> r;
        db::Query q(c(), QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ISN FROM O_TEKATLIK"));
        for (q.open(); !q.eof(); q.next())
            r[{q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString()}] = q.field(3).asInt();
        return r;
    };
    const std::map<Atslega, int> bija = rindasAr();
    // Three keys are needed: one is made to drift, one loses its row, and at least one stays
    // untouched. The check also guarantees that both searches below find something, so their
    // iterators can be dereferenced.
    ASSERT_GE(
        std::count_if(bija.begin(), bija.end(), [&](const auto& r) { return std::get<1>(r.first) == n; }), 3);
    // one key drifted, one lost, one that no document gives, one of no department
    const auto pirmais =
        std::find_if(bija.begin(), bija.end(), [&](const auto& r) { return std::get<1>(r.first) == n; });
    // Starts after the first match, so the drifted key and the deleted key are two different ones.
    const auto otrais = std::find_if(std::next(pirmais), bija.end(),
                                     [&](const auto& r) { return std::get<1>(r.first) == n; });
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS + 100 WHERE ISN = :K"),
             {{"K", pirmais->second}});
    izpildit(QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISN = :K"), {{"K", otrais->second}});
    // A fresh goods item has no documents, so any row of it left after the recount is one that
    // should have gone.
    const int bezDokumentiem = prece();
    izpildit(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 4)"),
             {{"P", bezDokumentiem}, {"N", n}});
    izpildit(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, NULL, 'F', 4)"),
             {{"P", bezDokumentiem}});
    commit();
    const AtlikumuKarte pirms = tekosie(c());
    // The range runs from the least int up to n. Starting there makes it the range that must also
    // clear rows with a NULL department; the other department has to lie outside it.
    TekAtlikumiNodalam(c(), d.TRAN_APREKINS(), std::numeric_limits<int>::min(), n);
    commit();
    const std::map<Atslega, int> ir = rindasAr();
    const AtlikumuKarte dok = noDokumentiem();
    // The expected table is put together from two sources: other departments as they were before
    // the run, and department n as the documents give it. Key 0 is left out because the row
    // without a department must be gone.
    AtlikumuKarte gaidits;
    for (const auto& [k, v] : pirms)
        if (std::get<1>(k) != n && std::get<1>(k) != 0) gaidits[k] = v;
    for (const auto& [k, v] : dok)
        if (std::get<1>(k) == n) gaidits[k] = v;
    EXPECT_EQ(tekosie(c()), gaidits);
    // Asked in SQL because tekosie drops balances near zero and would not show a leftover row that
    // had merely been set to 0.
    EXPECT_EQ(db::scalar<int>(c(),
                              QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISNODALA IS NULL OR "
                                             "ISPRECE = :P"),
                              {{"P", bezDokumentiem}}),
              0);
    // The deleted key is tested for presence alone, since its new row has a new ISN; the loop
    // after this holds the other surviving keys to their old numbers.
    EXPECT_TRUE(ir.count(otrais->first)) << "the key lost got no row";
    for (const auto& [k, isn] : bija)
        if (k != otrais->first && ir.count(k)) EXPECT_EQ(ir.at(k), isn) << "a key's row was made anew";
}

// A recount of some goods items gives them their documents' stock, one row per department and approval
// whatever the rows it found, an item named twice counted once, and leaves every other item's rows alone.
TEST_F(TekAtlikumiTest, AGoodsRecountTouchesOnlyItsGoods) {
    sagatavot(5, 3);
    QRandomGenerator g(20261231);
    nejausiDokumenti(g, 120);
    // an unapproved count among movements of both approvals: it counts for the unapproved ones alone, up to
    // the close of its day
    sanemt(preces[3], nodalas[0], 5, QDate(2024, 1, 3), QStringLiteral("F"));
    // Flag 'T' gets a receipt here that the stock-taking of 10 January replaces, while the 'F'
    // receipt of 5 on the same day must survive it.
    sanemt(preces[3], nodalas[0], 4, QDate(2024, 1, 3), QStringLiteral("T"));
    // From these added lines alone, 'T' ends at 7 - 3 = 4: the sale of 2 falls on the count's own
    // day and is skipped. 'F' has no count among them and ends at 5 - 1 = 4. The random documents
    // of the same key come on top of that.
    akts(preces[3], nodalas[0], 7, QDate(2024, 1, 10), QStringLiteral("T"));
    pardot(preces[3], nodalas[0], 2, QDate(2024, 1, 10), QStringLiteral("T"));
    pardot(preces[3], nodalas[0], 1, QDate(2024, 1, 12), QStringLiteral("F"));
    pardot(preces[3], nodalas[0], 3, QDate(2024, 1, 11), QStringLiteral("T"));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS + 100"));
    commit();
    const AtlikumuKarte pirms = tekosie(c()), dok = noDokumentiem();
    // The same item stands first and last, so a recount that handled list entries one by one
    // without care could add its stock twice.
    const std::vector<int> parrekinatas{preces[3], preces[1], preces[3]};
    TekAtlikumiNoKustibam(GalvenaisSavienojums(d), d.TRAN_APREKINS(), parrekinatas);
    // An empty list must change nothing. Were it read as "all goods", the other items would lose
    // the extra 100 that the expected map still holds.
    TekAtlikumiNoKustibam(GalvenaisSavienojums(d), d.TRAN_APREKINS(), std::vector<int>{});
    commit();
    const AtlikumuKarte pec = tekosie(c());
    AtlikumuKarte gaidits;
    for (const auto& [k, v] : pirms)
        if (std::get<0>(k) != preces[1] && std::get<0>(k) != preces[3]) gaidits[k] = v;
    for (const auto& [k, v] : dok)
        if (std::get<0>(k) == preces[1] || std::get<0>(k) == preces[3]) gaidits[k] = v;
    // Makes sure the item with the mixed flags really has stock by the documents, so the
    // comparisons below do not pass on an absence of rows.
    ASSERT_TRUE(std::any_of(dok.begin(), dok.end(),
                            [&](const auto& r) { return std::get<0>(r.first) == preces[3]; }));
    EXPECT_EQ(pec, gaidits);
    // Looks for keys with more than one row, which tekosie would add up and so conceal.
    EXPECT_EQ(
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM (SELECT ISPRECE FROM O_TEKATLIK WHERE "
                                            "ISPRECE IN (%1, %2) GROUP BY ISPRECE, ISNODALA, NELEGALIZ "
                                            "HAVING COUNT(*) > 1)")
                                 .arg(preces[1])
                                 .arg(preces[3])),
        0);
}

// Nothing left is exactly nothing: the movements after the count and the count itself are summed, not
// every movement less the earlier ones, whose floating sums leave a residue that reads as stock.
TEST_F(TekAtlikumiTest, AGoodsRecountOfNothingLeftIsExactlyNothing) {
    // Each case holds the receipts of 2 January and the quantity counted on the 10th. The sale on
    // the 11th equals the count, so the first case must come to 1.28 - 1.28 = 0, with its receipts
    // of 28.46 and 40.11 playing no part.
    const std::vector<std::pair<std::vector<double>, double>> gadijumi{
        {{28.46, 40.11}, 1.28}, {{3.3, 1.1}, 0.3}, {{12.34, 5.55, 7.77}, 2.49}, {{0.1, 0.2, 0.7}, 0.3}};
    sagatavot(int(gadijumi.size()), 1);
    std::vector<int> visas;
    for (size_t i = 0; i < gadijumi.size(); ++i) {
        for (double q : gadijumi[i].first)
            sanemt(preces[i], nodalas[0], q, QDate(2024, 1, 2));
        akts(preces[i], nodalas[0], gadijumi[i].second, QDate(2024, 1, 10));
        pardot(preces[i], nodalas[0], gadijumi[i].second, QDate(2024, 1, 11));
        visas.push_back(preces[i]);
    }
    commit();
    TekAtlikumiNoKustibam(GalvenaisSavienojums(d), d.TRAN_APREKINS(), visas);
    commit();
    // Compared with exactly 0.0 and read by SQL, since tekosie discards anything below 1e-9 and
    // would swallow the very residue this test looks for.
    for (size_t i = 0; i < gadijumi.size(); ++i)
        EXPECT_EQ(
            db::scalar<double>(c(), QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P"),
                               {{"P", preces[i]}}),
            0.0)
            << "case " << i;
}

// The delete and the insert are one transaction: a failing insert leaves the old rows.
TEST_F(TekAtlikumiTest, FailedRebuildLeavesTheOldRows) {
    sagatavot(3, 2);
    QRandomGenerator g(11);
    nejausiDokumenti(g, 30);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const AtlikumuKarte pirms = tekosie(c());
    const int rindasPirms = rindas();
    ASSERT_GT(rindasPirms, 0);

    // The trigger raises the exception just for a balance of 777, so the rebuild can delete and
    // start inserting before it fails at one known row.
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_TESTA_KLUDA 'injected'"));
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_TESTA_TRIGERIS FOR O_TEKATLIK BEFORE INSERT AS BEGIN IF "
                       "(NEW.ATLIKUMS = 777) THEN EXCEPTION ZV_TESTA_KLUDA; END"));
    // Firebird puts new exceptions and triggers into force at commit, so this has to come before
    // the run that should hit them.
    commit();
    // The receipt fills the key up to 777: if the documents give 12, it is 765, and if the key is
    // absent the lookup yields 0 and it is 777. The June date lies after every random
    // stock-taking, so none of them can absorb it.
    sanemt(preces[0], nodalas[0], 777 - noDokumentiem()[{preces[0], nodalas[0], QStringLiteral("F")}],
           QDate(2024, 6, 1));
    commit();
    EXPECT_THROW(PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS()), db::Error);
    EXPECT_EQ(tekosie(c()), pirms);
    EXPECT_EQ(rindas(), rindasPirms);
    // A second connection sees committed data alone, so this shows that the deletion was not
    // committed before the insert failed.
    auto cits = tdb.connect(); // what other workstations see
    EXPECT_EQ(tekosie(*cits), pirms);
    // and a refused filter deletes nothing
    EXPECT_THROW(PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS(),
                                        db::Condition().add("NELEGALIZ", db::Op::IsNull)),
                 core::Error);
    EXPECT_EQ(rindas(), rindasPirms);
}

TEST_F(TekAtlikumiTest, OptimisationMailsStatusAndFailures) {
    sagatavot(2, 3);
    sanemt(preces[0], nodalas[0], 5, QDate(2024, 1, 5));
    sanemt(preces[1], nodalas[2], 2, QDate(2024, 1, 5));
    commit();
    // The recorder is a local object handed over by address, so it has to be detached again before
    // the test ends, as the last line does.
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    QString josla; // what the window's status bar would show last
    const auto statuss = [&](const QString& t) { josla = t; };

    TekAtlikOptimizacija(GalvenaisSavienojums(d), d.TRAN_APREKINS(), {}, statuss, false,
                         true); // no address: no mail
    EXPECT_TRUE(pasts.vestules.isEmpty());
    EXPECT_EQ(josla, QStringLiteral("Process pabeigts"));
    // From here on an address exists, so the next run without mail shows that the argument, and
    // not a missing address, holds the mail back.
    izpildit(QStringLiteral("UPDATE N_ISI2 SET SERVIS_MAIL = 'serviss@example.lv'"));
    commit();
    TekAtlikOptimizacija(GalvenaisSavienojums(d), d.TRAN_APREKINS(), {}, statuss, false,
                         false); // not asked: no mail
    EXPECT_TRUE(pasts.vestules.isEmpty());

    // one department's procedure fails: reported, the others still done, the end mail sent
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = 0"));
    // The trigger fails on any insert or update for the first department, while the others can be
    // written. Its number is put into the text with arg because a trigger definition takes no
    // parameters.
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_OPT_KLUDA 'injected'"));
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_OPT_TRIGERIS FOR O_TEKATLIK BEFORE INSERT OR UPDATE AS "
                       "BEGIN IF (NEW.ISNODALA = %1) THEN EXCEPTION ZV_OPT_KLUDA; END")
            .arg(nodalas[0]));
    commit();
    // Clears messages of the earlier runs, so the count of exactly one below belongs to the run
    // that follows.
    zinas.clear();
    // Departments 0 and 2 are chosen: the first fails, the last must still be done after it, and
    // department 1 shows that an unchosen one is left alone.
    TekAtlikOptimizacija(GalvenaisSavienojums(d), d.TRAN_APREKINS(),
                         db::Condition().add("ISN", db::Op::In, {nodalas[0], nodalas[2]}), statuss, true,
                         true);
    // Must stop the test if it fails, because first() and last() below need a list that is not
    // empty.
    ASSERT_GE(pasts.vestules.size(), 3);
    EXPECT_EQ(pasts.vestules.first().teksts, QStringLiteral("Tekošo atlikumu pārrēķins - sākums"));
    EXPECT_EQ(pasts.vestules.first().tema, QStringLiteral("Tekosie atlikumi"));
    EXPECT_EQ(pasts.vestules.first().adresati, QStringLiteral("serviss@example.lv"));
    EXPECT_EQ(pasts.vestules.last().teksts, QStringLiteral("Tekošo atlikumu pārrēķins - process pabeigts "));
    EXPECT_TRUE(pasts.teksti().filter(QStringLiteral("kļūda pie 0 atlikumu ievietošanas")).size() == 1);
    EXPECT_TRUE(zinas.shown.filter(QStringLiteral("TekAtlProcOptimiz-1")).size() == 1);
    EXPECT_EQ(pasts.teksti().filter(QStringLiteral("Nodaļa :")).size(), 1); // the procedure's failure too
    // All balances were set to 0 before the run, so the 2 must have been worked out anew from the
    // receipt, after the other department had failed.
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, preces[1], nodalas[2], QStringLiteral("F")), 2);
    // zero rows in the processed department that worked, none in the one not chosen
    const int precuSkaits = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC"));
    // Compares the number of different goods with the whole goods table: the worked department has
    // a row even for goods it never received.
    EXPECT_EQ(db::scalar<int>(
                  c(), QStringLiteral("SELECT COUNT(DISTINCT ISPRECE) FROM O_TEKATLIK WHERE ISNODALA = :N"),
                  {{"N", nodalas[2]}}),
              precuSkaits);
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISNODALA = :N"),
                              {{"N", nodalas[1]}}),
              0);
    IestatitServisaEpastu(nullptr);
}

// Only an exact 'T' survives the repair. An 'x', a lower-case 't' and a NULL each become 'F', and
// this is checked in three header tables.
TEST_F(TekAtlikumiTest, ApprovalFlagsRepaired) {
    const int p = prece(), n = nodala();
    const int a = sanemt(p, n, 1, QDate(2024, 1, 1), QStringLiteral("x"));
    const int b = sanemt(p, n, 1, QDate(2024, 1, 1), QStringLiteral("T"));
    const int pz = pardot(p, n, 1, QDate(2024, 1, 1), QString());
    // Sets the NULL directly, so the case does not depend on how the helper stores a null string.
    izpildit(QStringLiteral("UPDATE O_PAVOUT SET NELEGALIZ = NULL WHERE ISN = :I"), {{"I", pz}});
    const int ak = akts(p, n, 1, QDate(2024, 1, 1), QStringLiteral("t"));
    EXPECT_EQ(UzstaditApstiprinasanasPazimes(GalvenaisSavienojums(d)), 0);
    // Table and column names are put into the text because SQL parameters can stand for values
    // only; the document number is still passed as a parameter.
    const auto karogs = [&](const char* t, const char* k, int isn) {
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT %1 FROM %2 WHERE ISN = :I").arg(QLatin1String(k), QLatin1String(t)),
            {{"I", isn}});
    };
    EXPECT_EQ(karogs("O_PAVADZ", "NELEGALIZ", a), QStringLiteral("F"));
    EXPECT_EQ(karogs("O_PAVADZ", "NELEGALIZ", b), QStringLiteral("T"));
    EXPECT_EQ(karogs("O_PAVOUT", "NELEGALIZ", pz), QStringLiteral("F"));
    EXPECT_EQ(karogs("O_PRATL_PAV", "NEAPSTIPR", ak), QStringLiteral("F"));
}

// Chosen departments' optimisation does their work only: it reads none of the firm's ledger sums, which
// the firm's run folds (each row a save wrote for one key made one).
TEST_F(TekAtlikumiTest, ADepartmentsOptimisationLeavesTheFirmsLedgerSumsToTheFirmsRun) {
    // Three receipts of 1, 2 and 3 in one month for one key leave several rows in the monthly sums
    // and a balance of 6.
    sagatavot(2, 2);
    for (int i = 0; i < 3; ++i)
        sanemt(preces[0], nodalas[1], 1 + i, QDate(2024, 1, 5 + i));
    commit();
    const auto menesaRindas = [&] {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_MENESI WHERE ISPRECE = :P"),
                               {{"P", preces[0]}});
    };
    // There must be more than one row to fold, or the final check for a single row would prove
    // nothing.
    ASSERT_GT(menesaRindas(), 1);
    // the rows this attachment has read of the sums, in a fresh snapshot
    const auto summasLasitas = [&] {
        // Firebird's monitoring tables keep the picture of their first reading for the length of a
        // transaction, so each measurement needs a new one; in a shared transaction the second
        // figure would merely repeat the first.
        auto tr = c().newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        // Adds sequential and indexed reads, so the sums cannot be read unnoticed by either way.
        // It covers this attachment alone, and COALESCE turns the absence of any statistics into
        // 0.
        return db::scalar<qint64>(
            c(),
            QStringLiteral(
                "SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0) FROM "
                "MON$TABLE_STATS T JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                "JOIN MON$ATTACHMENTS A ON A.MON$STAT_ID = T.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = "
                "CURRENT_CONNECTION AND T.MON$STAT_GROUP = 1 AND T.MON$TABLE_NAME IN "
                "('O_KUSTIBU_MENESI', 'O_KUSTIBU_GADI', 'O_KUSTIBU_LIDZ', 'O_KUSTIBAS')"),
            {}, 0, tr.get());
    };
    // The counter grows with every read by this attachment, the test's own included. menesaRindas
    // reads one of the watched tables, so it must not be called between this line and the second
    // measurement.
    const qint64 pirms = summasLasitas();
    izpildit(QStringLiteral("UPDATE O_TEKATLIK SET ATLIKUMS = 0"));
    commit();
    TekAtlikOptimizacija(GalvenaisSavienojums(d), d.TRAN_APREKINS(),
                         db::Condition().add("ISN", db::Op::Equal, {nodalas[1]}), nullptr, false, false);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, preces[0], nodalas[1], QStringLiteral("F")), 6);
    EXPECT_EQ(summasLasitas(), pirms);
    EXPECT_GT(menesaRindas(), 1);

    // An empty condition makes this the firm's run, which must fold the rows of the month into
    // one.
    TekAtlikOptimizacija(GalvenaisSavienojums(d), d.TRAN_APREKINS(), {}, nullptr, false, false);
    EXPECT_EQ(menesaRindas(), 1);
}
