/*
 * Extends the shared report fixture with one goods group, a second supplier and two bread
 * receipts, then turns a turnover request into short text rows that a test can compare. SetUp
 * stores the data in one save scope and keeps the keys of the new group and supplier for the tests
 * to use. The row helper builds the statement from the request and runs it on the same connection.
 */
#pragma once
#include "tests/reports/AtskaisuFixture.h"

#include "reports/goods/PrecuApriteDati.h"

// March in the warehouse: bread received from the supplier (5 at 1.20 on the 5th) and from the
// stock-taking corrections' supplier (3 at 1.50 on the 10th), beside the fixture's sales and return.
class ApriteTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        grupa = ins("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Maize', 0) RETURNING ISN");
        // No WHERE here: each goods item lands in the new group, so a filter on that group drops
        // none of them.
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1").arg(grupa));
        korekcija =
            ins("INSERT INTO N_KLIENT (GNOS, PIEGADAT) VALUES ('Inventarizācija', 'T') RETURNING ISN");
        sanemsana("05.03.2024", maize, 5, 1.20);
        // Header and line are inserted directly so that the receipt carries the key of the
        // supplier just created; 3 at 1.50 gives 4.50 beside the 5 at 1.20, which give 6.00.
        const qint64 pz =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, "
                               "DAT_SANEM, NELEGALIZ) VALUES (%1, %2, 'K-1', '10.03.2024', "
                               "'10.03.2024', 'F') RETURNING ISN")
                    .arg(nodala)
                    .arg(korekcija));
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES "
                 "(%1, %2, 3, 1.50, 0, 21)")
                 .arg(pz)
                 .arg(maize));
        save.commit();
    }
    QStringList rindas(ApritesPieprasijums& p, const char* kolonna) {
        const ApritesSql s = PrecuApritesSql(p);
        QStringList r;
        // An empty statement yields one message entry, which keeps it distinct from a query that
        // ran and found nothing, where the list is empty.
        if (s.teksts.isEmpty()) return {BezAtlasesTeksts()};
        db::Query q(z.conn(), s.teksts);
        q.setParams(s.parametri);
        for (q.open(); !q.eof(); q.next())
            r << q.field(u"PRECE").asString() + QLatin1Char('/') +
                     q.field(QString::fromLatin1(kolonna)).asString();
        return r;
    }
    qint64 grupa = 0, korekcija = 0;
};
