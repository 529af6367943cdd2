/*
 * Splits a quantity over warehouse places through one shared routine that takes places in the
 * order a query yields them and puts what is left on place 1. Placing offers the free room of each
 * permitted place; removal offers the goods' balance at each place. Both work out stock the same
 * way: the latest stock-taking act, plus or minus the movements dated from the following day on.
 * Each run overwrites the object's inputs and its own result list.
 */
#include "common/aprekini/Process3D.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <algorithm>

namespace {

// Fills the list from (place, quantity) pairs: at most 99 place entries, so that a remainder
// always has the last entry, which takes place 1.
template <class Vietas>
int p3dSadalit(std::array<TVietasDaudzums, TProcess3D::MaxIeraksti>& saraksts, double daudzums,
               Vietas vietas) {
    // Counts the entries filled in this run. The array isn't cleared first, so entries at or
    // beyond the returned count may be left from an earlier run.
    int skaits = 0;
    double atlikums = daudzums;
    // `ir` gives the place's quantity, asked only while something is left to place
    vietas([&](int vieta, auto ir) {
        // Returning false tells the caller to stop walking its query. The test comes before the
        // quantity is asked for, which spares the costly lookup once nothing is left to place.
        if (skaits >= TProcess3D::MaxIeraksti - 1 || atlikums <= 0) return false;
        // A full or overfilled place, or one with no positive balance, gets no entry, but the walk
        // goes on to the next.
        if (const double d = ir(); d > 0) {
            // For example, 10 over places offering 4 and 8 gives entries of 4 and 6; the next
            // offer then ends the walk.
            const double m = std::min(d, atlikums);
            saraksts[skaits++] = {m, vieta};
            atlikums -= m;
        }
        return true;
    });
    // A quantity of zero or less never gets here with a remainder, so its list stays empty and the
    // count is 0.
    if (atlikums > 0) saraksts[skaits++] = {atlikums, 1};
    return skaits;
}

} // namespace

// The queries don't filter by goods, so everything lying on the place takes up its room, whichever
// goods are being placed.
double TProcess3D::BrivaisDaudzums(int vieta) {
    db::Connection& c = m_c;
    double ietilpiba = db::scalar<double>(
        c, QStringLiteral("SELECT VIETU_SKAITS FROM N_DEPART WHERE ISN = :V"), {{"V", vieta}}, 0.0);
    // A place with no capacity entered still holds one unit.
    if (ietilpiba < 1) ietilpiba = 1;
    const QDateTime sakums(QDate(1900, 1, 1), QTime(0, 0));
    QDateTime a = sakums;
    const db::Value akts = db::scalarValue(
        c,
        QStringLiteral("SELECT MAX(H.DATUMS) FROM O_PRATL_PAV H JOIN O_PRATL_PRC L ON L.ISPRATLPAV = H.ISN "
                       "WHERE L.IS3DVIETA = :V AND COALESCE(H.NEAPSTIPR, '') <> 'T'"),
        {{"V", vieta}});
    if (!akts.isNull() && akts.toDateTime() > sakums) a = akts.toDateTime();
    db::Query q(
        c, QStringLiteral(
               "SELECT "
               "(SELECT COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN = "
               "L.ISPRATLPAV "
               "WHERE L.IS3DVIETA = :V AND H.DATUMS = :A), "
               "(SELECT COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ "
               "WHERE L.IS3DVIETA = :V AND H.DAT_SANEM >= :NO), "
               "(SELECT COALESCE(SUM(CASE H.FROM_WHAT WHEN 1 THEN L.DAUDZUMS WHEN 2 THEN -L.DAUDZUMS ELSE 0 "
               "END), 0) "
               "FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE L.IS3DVIETA = :V AND H.DATUMS >= "
               ":NO), "
               "(SELECT COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT "
               "WHERE L.IS3DVIETA = :V AND H.DATUMS >= :NO), "
               "(SELECT COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV "
               "WHERE L.IS3DVIETA_NO = :V AND H.DATUMS >= :NO), "
               "(SELECT COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV "
               "WHERE L.IS3DVIETA_UZ = :V AND H.DATUMS >= :NO) "
               "FROM RDB$DATABASE"));
    q.setParam(u"V", vieta);
    q.setParam(u"A", a);
    // The act's own day is left out: its count is taken to cover that day's movements. With no act
    // the movements start from 2 January 1900.
    q.setParam(u"NO", a.date().addDays(1));
    q.open();
    // Counts, receipts and transfers in use up room; sales and transfers out free it. The returns
    // term is already signed in the SQL: kind 1 frees room, kind 2 takes it. For example, capacity
    // 20 with 5 counted, 10 received and 3 sold leaves 8.
    return ietilpiba - q.field(0).asDouble() - q.field(1).asDouble() + q.field(2).asDouble() +
           q.field(3).asDouble() + q.field(4).asDouble() - q.field(5).asDouble();
}

void TProcess3D::Izvietot(int nodala, int prece, double daudzums) {
    Nodala = nodala;
    Prece = prece;
    Daudzums = daudzums;
    NovietosanasSkaits = 0;
    db::Connection& c = m_c;
    const QString aizliegti = db::scalar<QString>(
        c, QStringLiteral("SELECT AIZL_TIPS_3D FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}}, QString());
    // Walks down the department tree to any depth. The starting department itself isn't among the
    // candidates, and places at equal distance are ordered by key, so the result is repeatable.
    db::Query q(c, QStringLiteral("WITH RECURSIVE ZEM AS (SELECT ISN FROM N_DEPART WHERE ISPARENT = :D "
                                  "UNION ALL SELECT N.ISN FROM N_DEPART N JOIN ZEM ON N.ISPARENT = ZEM.ISN) "
                                  "SELECT V.ISN, V.TIPS FROM N_DEPART V JOIN ZEM ON ZEM.ISN = V.ISN "
                                  "WHERE V.FLAG_3D = 'T' ORDER BY V.ATTALUMS, V.ISN"));
    q.setParam(u"D", nodala);
    q.open();
    NovietosanasSkaits = p3dSadalit(Novietosana, daudzums, [&](auto vieta) {
        for (; !q.eof(); q.next()) {
            QString tips = q.field(1).asString();
            // A place without a type is matched as a single blank, so "| |" in the goods' banned
            // list excludes such places.
            if (tips.isEmpty()) tips = QStringLiteral(" ");
            if (aizliegti.contains(QLatin1Char('|') + tips + QLatin1Char('|'))) continue;
            const int v = q.field(0).asInt();
            // The free room is passed as a function because working it out runs three queries for
            // each place.
            if (!vieta(v, [&] { return BrivaisDaudzums(v); })) return;
        }
    });
}

void TProcess3D::InventarizacijasDaudzums(int nodala, int prece, double daudzums) {
    Nodala = nodala;
    Prece = prece;
    Daudzums = daudzums;
    NonemsanasSkaits = 0;
    db::Connection& c = m_c;
    // Stays in force when the goods have no act in this department, so the whole later history is
    // summed.
    QDateTime a(QDate(1899, 12, 30), QTime(0, 0));
    const db::Value akts = db::scalarValue(
        c,
        QStringLiteral("SELECT MAX(H.DATUMS) FROM O_PRATL_PAV H JOIN O_PRATL_PRC L ON L.ISPRATLPAV = H.ISN "
                       "WHERE H.ISNODALA = :D AND L.ISPRECE = :P AND COALESCE(H.NEAPSTIPR, '') <> 'T'"),
        {{"D", nodala}, {"P", prece}});
    if (!akts.isNull() && akts.toDateTime() > QDateTime(QDate(1900, 1, 1), QTime(0, 0)))
        a = akts.toDateTime();
    // Builds the goods' balance per place within the department, with signs opposite to those of
    // the free room: receipts and transfers in add, sales and transfers out subtract. Lines
    // without a place are gathered under place 0.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT VIETA, SUM(Q) FROM ("
            "SELECT COALESCE(L.IS3DVIETA, 0) AS VIETA, L.DAUDZUMS AS Q FROM O_PRATL_PRC L JOIN O_PRATL_PAV H "
            "ON "
            "H.ISN = L.ISPRATLPAV WHERE H.ISNODALA = :D AND L.ISPRECE = :P AND H.DATUMS = :A "
            "UNION ALL SELECT COALESCE(L.IS3DVIETA, 0), L.DAUDZUMS FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
            "L.ISPAVADZ WHERE H.ISNODALA = :D AND L.ISPRECE = :P AND H.DAT_SANEM >= :NO "
            "UNION ALL SELECT COALESCE(L.IS3DVIETA, 0), CASE H.FROM_WHAT WHEN 1 THEN -L.DAUDZUMS ELSE "
            "L.DAUDZUMS "
            "END FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE H.ISNODALA = :D AND L.ISPRECE = "
            ":P "
            "AND H.FROM_WHAT IN (1, 2) AND H.DATUMS >= :NO "
            "UNION ALL SELECT COALESCE(L.IS3DVIETA, 0), -L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN "
            "= "
            "L.ISPAVOUT WHERE H.ISNODALA = :D AND L.ISPRECE = :P AND H.DATUMS >= :NO "
            "UNION ALL SELECT COALESCE(L.IS3DVIETA_NO, 0), -L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON "
            "H.ISN = "
            "L.ISPARVPAV WHERE H.ISNODALANO = :D AND L.ISPRECE = :P AND H.DATUMS >= :NO "
            "UNION ALL SELECT COALESCE(L.IS3DVIETA_UZ, 0), L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON "
            "H.ISN = "
            "L.ISPARVPAV WHERE H.ISNODALAUZ = :D AND L.ISPRECE = :P AND H.DATUMS >= :NO"
            ") GROUP BY VIETA ORDER BY VIETA"));
    q.setParam(u"D", nodala);
    q.setParam(u"P", prece);
    q.setParam(u"A", a);
    q.setParam(u"NO", a.date().addDays(1));
    q.open();
    // With balances of 2 at place 0, -1 at place 7 and 5 at place 9, taking 10 gives 2 from place
    // 0, 5 from place 9 and the remaining 3 on place 1.
    NonemsanasSkaits = p3dSadalit(Nonemsana, daudzums, [&](auto vieta) {
        for (; !q.eof(); q.next())
            if (!vieta(q.field(0).asInt(), [&] { return q.field(1).asDouble(); })) return;
    });
}
