/*
 * Builds and runs the goods picker's paged search. ZovadeIzvelesVaicajumaTeksts chooses the WHERE
 * clause and its parameters from the search kind and the article's shape; ZovadeIzvelesRindas
 * binds them, steps back from pages past the end, and filters and prices the rows. The page number
 * is shared with the caller by reference, so a page caption should be made after the rows are
 * read.
 */
#include "common/atlase/ZovadeIzveleDati.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"

ZovadeIzvelesVaicajums ZovadeIzvelesVaicajumaTeksts(const ZovadeIzvelesMeklesana& m, int lapasNr) {
    ZovadeIzvelesVaicajums v;
    // Pages below 1 count as page 1, and page 3 skips 600 rows. The :ISNODALA value is not among
    // the returned parameters; whoever runs the query must set it as well.
    v.sql =
        QStringLiteral("SELECT FIRST %1 SKIP %2 N_KLPREC.ISN, N_KLPREC.NODOKLIS, N_KLPREC.ARTIKULS2, "
                       "N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.SKKASTE, (SELECT SUM(O_TEKATLIK.ATLIKUMS) "
                       "FROM O_TEKATLIK WHERE O_TEKATLIK.ISPRECE = N_KLPREC.ISN AND O_TEKATLIK.ISNODALA = "
                       ":ISNODALA) ATLIKUMS FROM N_KLPREC")
            .arg(ZovadeIzvelesLapa)
            .arg((qMax(lapasNr, 1) - 1) * ZovadeIzvelesLapa);
    const QString a = m.artikuls;
    const QStringList kolonnas = {"ARTIKULS",  "ARTIKULS2", "ARTIKULS3",
                                  "ARTIKULS4", "ARTIKULS5", "ARTIKULS6"};
    if (m.veids == 1) {
        v.sql += QStringLiteral(" WHERE N_KLPREC.GNOS CONTAINING :GNOS ORDER BY N_KLPREC.GNOS");
        v.parametri = {{"GNOS", m.nosaukums}};
    } else if (a.startsWith(QLatin1Char('*')) || a.endsWith(QLatin1Char('*'))) {
        // A star at either end is tested first, so "*12_" comes here. Stars become the LIKE
        // wildcard: "12*" searches for "12%".
        QStringList t;
        for (const QString& k : kolonnas)
            t << QStringLiteral("N_KLPREC.%1 LIKE :ARTIKULS").arg(k);
        t << QStringLiteral("N_KLPREC.ARTIKULS7 LIKE :ARTIKULS7")
          << QStringLiteral("N_KLPREC.ARTIKULI_N LIKE :ARTIKULS7");
        v.sql += QStringLiteral(" WHERE ") + t.join(QStringLiteral(" OR "));
        v.parametri = {{"ARTIKULS", a.left(25).replace(QLatin1Char('*'), QLatin1Char('%'))},
                       {"ARTIKULS7", a.left(50).replace(QLatin1Char('*'), QLatin1Char('%'))}};
    } else if (a.endsWith(QLatin1Char('_'))) {
        // In SIMILAR TO an underscore stands for any one character. Both sides are upper-cased, so
        // "ab_" finds "AB1" as well as "ab1".
        QStringList t;
        for (const QString& k : kolonnas)
            t << QStringLiteral("UPPER(N_KLPREC.%1) SIMILAR TO :ARTIKULS").arg(k);
        t << QStringLiteral("UPPER(N_KLPREC.ARTIKULS7) SIMILAR TO :ARTIKULS7")
          << QStringLiteral("UPPER(N_KLPREC.ARTIKULI_N) SIMILAR TO :ARTIKULS7");
        v.sql += QStringLiteral(" WHERE ") + t.join(QStringLiteral(" OR "));
        v.parametri = {{"ARTIKULS", a.left(25).toUpper()}, {"ARTIKULS7", a.left(50).toUpper()}};
    } else {
        // The bars make CONTAINING match a whole element of ARTIKULI_N: "12" looks for "|12|",
        // which "|112|" does not hold.
        QStringList t;
        for (const QString& k : kolonnas)
            t << QStringLiteral("N_KLPREC.%1 = :ARTIKULS").arg(k);
        t << QStringLiteral("N_KLPREC.ARTIKULS7 = :ARTIKULS7")
          << QStringLiteral("N_KLPREC.ARTIKULI_N CONTAINING :ARTIKULS_N");
        v.sql += QStringLiteral(" WHERE ") + t.join(QStringLiteral(" OR "));
        v.parametri = {{"ARTIKULS", a.left(25)},
                       {"ARTIKULS7", a.left(50)},
                       {"ARTIKULS_N", QLatin1Char('|') + a + QLatin1Char('|')}};
    }
    return v;
}

QString ZovadeIzvelesLapasTeksts(int lapasNr) {
    // Worked out from the page number alone, so on a last page that isn't full the second number
    // exceeds the rows there are.
    return QStringLiteral("Ieraksti %1-%2")
        .arg((lapasNr - 1) * ZovadeIzvelesLapa + 1)
        .arg(lapasNr * ZovadeIzvelesLapa);
}

std::vector<ZovadeIzvelesRinda> ZovadeIzvelesRindas(db::Connection& c, const ZovadeIzvelesMeklesana& m,
                                                    int& lapasNr, const ZovadeIzvelesCena& cena) {
    lapasNr = qMax(lapasNr, 1);
    for (;;) {
        const ZovadeIzvelesVaicajums v = ZovadeIzvelesVaicajumaTeksts(m, lapasNr);
        db::Query q(c, v.sql);
        q.setParam(u"ISNODALA", m.nodala);
        for (const auto& [n, t] : v.parametri)
            q.setParam(n, t);
        q.open();
        // Each step back runs the query again; page 1 is accepted even when empty, which ends the
        // loop.
        if (q.eof() && lapasNr > 1) {
            --lapasNr;
            continue;
        }
        std::vector<ZovadeIzvelesRinda> r;
        const QDate sodien = core::today();
        for (; !q.eof(); q.next()) {
            const double atlikums = q.field(u"ATLIKUMS").asDouble();
            // This runs after the test for an empty page, so a page whose rows all lack stock
            // returns nothing and lapasNr stays. Rows dropped here are never priced.
            if (m.tikaiArAtlikumu && !(atlikums > 0)) continue;
            ZovadeIzvelesRinda z;
            z.isPrece = q.field(u"ISN").asInt64();
            z.artikuls = q.field(u"ARTIKULS").asString().left(25);
            z.nosaukums = q.field(u"GNOS").asString();
            z.atlikums = atlikums;
            z.skKaste = double(qRound64(q.field(u"SKKASTE").asDouble()));
            // Without a price function the price is 0. The date is taken once, so all rows are
            // priced for the same day.
            z.pardCena = cena ? cena(z.isPrece, m.cenasAtslega, m.cenasAtslegasVeids, m.nodala, sodien) : 0;
            r.push_back(std::move(z));
        }
        return r;
    }
}
