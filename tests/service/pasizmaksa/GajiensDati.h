#pragma once
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/DrukasFixture.h"

#include <QVariant>

#include <map>

// March 2024 over three departments and four goods items: receipts before and in the month, transfers
// between the departments (one department stocked by transfers alone), sales on most days, buyers'
// returns on sales waybills and on return waybills, a count before the month and counts inside it (one
// on a day the goods are also sold), so that a cost walk over the period meets every kind of line.
class GajiensDati : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        db::SaveScope save(z.conn());
        nodalas = {nodala, ins("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals') RETURNING ISN"),
                   ins("INSERT INTO N_DEPART (GNOS) VALUES ('Kiosks') RETURNING ISN")};
        citsKlients = klients;
        for (int i = 0; i < 4; ++i)
            preces.push_back(ins(QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, PARDCENA1, NODOKLIS) "
                                                "VALUES ('Prece %1', 'P%1', 9.68, 21) RETURNING ISN")
                                     .arg(i)));
        for (int i = 0; i < 4; ++i) {
            sanemt("20.02.2024 09:00", nodalas[0], preces[i], 30, 1.00 + i);
            sanemt("25.02.2024 09:00", nodalas[1], preces[i], 10, 1.50 + i);
        }
        akts("28.02.2024 18:00", nodalas[0], preces[0], 12, 0.90);
        for (int d = 1; d <= 28; ++d) {
            const QString diena = QStringLiteral("%1.03.2024").arg(d, 2, 10, QLatin1Char('0'));
            if (d % 4 == 1)
                for (int i = 0; i < 4; ++i)
                    sanemt(diena + QStringLiteral(" 08:00"), nodalas[d % 8 == 1 ? 0 : 1], preces[i], 12 + i,
                           1.10 + d / 20.0 + i);
            if (d % 3 == 0) {
                // into the kiosk, stocked by transfers only, and between the two others
                const qint64 t1 = parvietot(diena + QStringLiteral(" 10:00"), nodalas[0], nodalas[2]);
                const qint64 t2 = parvietot(diena + QStringLiteral(" 11:00"), nodalas[1], nodalas[0]);
                for (int i = 0; i < 4; ++i) {
                    parvietotRinda(t1, preces[i], 2 + i % 2);
                    parvietotRinda(t2, preces[(i + d) % 4], 1);
                }
            }
            for (int n = 0; n < 3; ++n) {
                const qint64 pz = pavadzime(diena + QStringLiteral(" 1%1:00").arg(2 + n), nodalas[n],
                                            n == 1 ? citsKlients : klients);
                for (int i = 0; i < 4; ++i)
                    if ((d + i + n) % 3 != 0) rinda(pz, preces[i], 1 + (d + i) % 3, 5.0 + i);
                // a buyer brings back what he bought at that price
                if (d % 5 == 0) rinda(pz, preces[d % 4], -1, 5.0 + d % 4);
            }
            if (d % 7 == 0)
                atgriezt(diena + QStringLiteral(" 15:00"), nodalas[d % 3], preces[d % 4], 2, 1.25);
        }
        // counts inside the month: one the days after take as their opening, one on a selling day
        akts("14.03.2024 19:00", nodalas[0], preces[1], 9, 2.20);
        akts("14.03.2024 19:00", nodalas[0], preces[2], 0, 0);
        akts("21.03.2024 09:30", nodalas[1], preces[3], 7, 4.10);
        akts("21.03.2024 09:30", nodalas[2], preces[0], 3, 1.05);
        save.commit();
    }

    // The statement with its %1, %2, … filled in order.
    static QString sql(const char* teksts, std::initializer_list<QVariant> vertibas) {
        QString s = QString::fromUtf8(teksts);
        for (const QVariant& v : vertibas)
            s = s.arg(v.toString());
        return s;
    }
    void sanemt(const QString& datums, qint64 n, qint64 prece, double daudz, double cena) {
        const qint64 pz =
            ins(sql("INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, "
                    "NELEGALIZ) VALUES (%1, %2, 'S-%3', '%4', '%4', 'F') RETURNING ISN",
                    {n, klients, ++numurs, datums}));
        exec(sql(
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (%1, %2, %3, "
            "%4, 0, 21)",
            {pz, prece, daudz, cena}));
    }
    qint64 parvietot(const QString& datums, qint64 no, qint64 uz) {
        return ins(
            sql("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ) VALUES ('%1', 'T-%2', "
                "%3, %4) RETURNING ISN",
                {datums, ++numurs, no, uz}));
    }
    void parvietotRinda(qint64 t, qint64 prece, double daudz) {
        exec(sql("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, %3, 0)",
                 {t, prece, daudz}));
    }
    qint64 pavadzime(const QString& datums, qint64 n, qint64 k) {
        return ins(
            sql("INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ) VALUES ('%1', "
                "'P-%2', %3, %4, 'F') RETURNING ISN",
                {datums, ++numurs, k, n}));
    }
    void rinda(qint64 pz, qint64 prece, double daudz, double cena) {
        exec(sql(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, IEP_CENA) VALUES "
            "(%1, %2, %3, %4, 0, 21, 0)",
            {pz, prece, daudz, cena}));
    }
    void atgriezt(const QString& datums, qint64 n, qint64 prece, double daudz, double iepCena) {
        const qint64 a =
            ins(sql("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) VALUES "
                    "('%1', 'A-%2', %3, %4, 2) RETURNING ISN",
                    {datums, ++numurs, klients, n}));
        exec(sql("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, IEP_CENA) VALUES (%1, "
                 "%2, %3, "
                 "5, 0, %4)",
                 {a, prece, daudz, iepCena}));
    }
    void akts(const QString& datums, qint64 n, qint64 prece, double daudz, double cena) {
        const qint64 a =
            ins(sql("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR) VALUES (%1, "
                    "'%2', 'INV-%3', 'F') RETURNING ISN",
                    {n, datums, ++numurs}));
        exec(sql("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, IEP_CENA) VALUES (%1, %2, %3, %4)",
                 {a, prece, daudz, cena}));
    }

    // Every transfer and sales line's cost by its key.
    std::map<qint64, double> izmaksas() {
        std::map<qint64, double> m;
        db::Query q(z.conn(), QStringLiteral("SELECT ISN, COALESCE(CENA, 0) FROM O_PARPRC UNION ALL "
                                             "SELECT -ISN, COALESCE(IEP_CENA, 0) FROM O_PRCOUT"));
        for (q.open(); !q.eof(); q.next())
            m[q.field(0).asInt64()] = q.field(1).asDouble();
        return m;
    }

    std::vector<qint64> nodalas, preces;
    qint64 citsKlients = 0;
    int numurs = 0;
};
