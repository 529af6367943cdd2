#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadDati.h"
#include "tests/testlib/DrukasFixture.h"

#include <QVariant>

#include <map>

namespace {

// March 2024 over three departments and four goods items: receipts before and in the month, transfers
// between the departments (one department stocked by transfers alone), sales on most days, buyers'
// returns on sales waybills and on return waybills, a count before the month and counts inside it (one
// on a day the goods are also sold), so that the period's walk meets every kind of layer.
class FifoGajiens : public DrukasTests {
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

    // The costs line by line as the run worked them out before its walk: every line's layers read
    // from the database for its own day, each cost written before the next line is priced; with
    // `tikaiNodala` the lines leaving that department only.
    void pecRindam(const IepCenSadParametri& p, qint64 tikaiNodala) {
        IepCenSadVide v{z.conn(), p, ui::noProgress(), {}, nullptr};
        SagatavotSarakstus(v);
        const auto solis = [&](const QString& sql, const QString& atjaunot, bool izrakstisana) {
            db::Query q(z.conn(), sql);
            q.setParam(u"NO", QDateTime(p.no, QTime(0, 0)));
            q.setParam(u"BEIG", QDateTime(p.lidz.addDays(1), QTime(0, 0)));
            q.open();
            q.fetchAll();
            db::Query u(z.conn(), atjaunot);
            QStringList rindas;
            for (q.first(); !q.eof(); q.next()) {
                const int prece = q.field(3).asInt(), n = q.field(2).asInt();
                const double daudz = q.field(4).asDouble();
                const QDate d = q.field(1).asDate();
                if (tikaiNodala && n != tikaiNodala) continue;
                u.setParam(u"CENA", izrakstisana && daudz < 0
                                        ? PircejaAtgriezIepCena(z.conn(), prece, q.field(5).asInt(),
                                                                q.field(6).asDouble(), d)
                                        : InventarizacijasCena(
                                              z.conn(), prece, n, rindas, d, AtlikumsUzDatumu(v, prece, n, d),
                                              daudz, DienasDaudzums(v.saraksti.dienasDaudzumi, prece, d, n)));
                u.setParam(u"ISN", q.field(0).asInt64());
                u.exec();
            }
        };
        solis(QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALANO, L.ISPRECE, L.DAUDZUMS FROM O_PARPRC L "
                             "JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.DATUMS >= :NO AND H.DATUMS < "
                             ":BEIG AND (L.CENA = 0 OR L.CENA IS NULL) ORDER BY H.DATUMS, L.ISN"),
              QStringLiteral("UPDATE O_PARPRC SET CENA = :CENA WHERE ISN = :ISN"), false);
        solis(
            QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS, H.ISKLIENT, "
                           "L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN "
                           "= L.ISPAVOUT WHERE H.DATUMS >= :NO AND H.DATUMS < :BEIG AND (L.IEP_CENA = 0 OR "
                           "L.IEP_CENA IS NULL) ORDER BY H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS DESC, "
                           "L.ISN"),
            QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = :CENA WHERE ISN = :ISN"), true);
    }

    std::vector<qint64> nodalas, preces;
    qint64 citsKlients = 0;
    int numurs = 0;
};

// The run's walk over the period gives every line the cost the line-by-line working gave, to the cent,
// for the whole firm and for one department.
TEST_F(FifoGajiens, WalkGivesTheLineByLineCosts) {
    for (const bool vienaNodala : {false, true}) {
        SCOPED_TRACE(vienaNodala ? "one department" : "every department");
        IepCenSadParametri p;
        p.no = QDate(2024, 3, 1);
        p.lidz = QDate(2024, 3, 31);
        p.parvietosana = p.izrakstisana = 1;
        p.lietotajs = QStringLiteral("ANNA");
        if (vienaNodala) {
            p.atlase.NodalaWhere =
                db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {nodalas[0]});
            p.atlase.NodalaNoWhere =
                db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::Equal, {nodalas[0]});
            p.atlase.NodaluIsn = {nodalas[0]};
        }
        std::map<qint64, double> agrak;
        {
            db::SaveScope s(z.conn()); // undone: the walk starts from the same lines
            pecRindam(p, vienaNodala ? nodalas[0] : 0);
            agrak = izmaksas();
        }
        const std::map<qint64, double> bez = izmaksas();
        {
            db::SaveScope s(z.conn());
            PieskirtFIFO(z.conn(), p, ui::noProgress());
            const std::map<qint64, double> tagad = izmaksas();
            ASSERT_EQ(tagad.size(), agrak.size());
            int mainitas = 0;
            for (const auto& [isn, cena] : agrak) {
                SCOPED_TRACE(isn);
                EXPECT_EQ(std::llround(tagad.at(isn) * 100), std::llround(cena * 100));
                EXPECT_NEAR(tagad.at(isn), cena, 1e-9);
                mainitas += bez.at(isn) != cena;
            }
            EXPECT_GT(mainitas, vienaNodala ? 60 : 200);
        }
    }
}

} // namespace
