/*
 * Prices the same month twice and compares the results line by line: once with pecRindam, a slow
 * reference that prices each line from the database, and once with PieskirtFIFO. Each pass runs in
 * its own save scope that is never committed, so both start from the same unpriced lines, and its
 * costs have to be read with izmaksas before the scope closes. The whole comparison is done for
 * all departments and then for one.
 */
#include "common/data/Lietotajs.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadDati.h"
#include "tests/service/pasizmaksa/GajiensDati.h"

namespace {

class FifoGajiens : public GajiensDati {
protected:
    // The costs line by line as the run worked them out before its walk: every line's layers read
    // from the database for its own day, each cost written before the next line is priced; with
    // `tikaiNodala` the lines leaving that department only.
    void pecRindam(const IepCenSadParametri& p, qint64 tikaiNodala) {
        IepCenSadVide v{z.conn(), p, ui::noProgress(), {}, {}};
        SagatavotSarakstus(v);
        const auto solis = [&](const QString& sql, const QString& atjaunot, bool izrakstisana) {
            db::Query q(z.conn(), sql);
            q.setParam(u"NO", QDateTime(p.no, QTime(0, 0)));
            q.setParam(u"BEIG", QDateTime(p.lidz.addDays(1), QTime(0, 0)));
            q.open();
            // All rows are fetched before the first update, because the updates write the very
            // cost column the WHERE clause filters on.
            q.fetchAll();
            db::Query u(z.conn(), atjaunot);
            QStringList rindas;
            for (q.first(); !q.eof(); q.next()) {
                const int prece = q.field(3).asInt(), n = q.field(2).asInt();
                const double daudz = q.field(4).asDouble();
                const QDate d = q.field(1).asDate();
                if (tikaiNodala && n != tikaiNodala) continue;
                // A negative sales quantity is a buyer's return, priced from the buyer and the
                // sale price in fields 5 and 6. The transfer query has no such fields, so
                // `izrakstisana` has to be tested first.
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
        // Transfers go before sales: their lines start at cost 0 and bring the kiosk its goods, so
        // its sales need those costs written already.
        solis(QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALANO, L.ISPRECE, L.DAUDZUMS FROM O_PARPRC L "
                             "JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.DATUMS >= :NO AND H.DATUMS < "
                             ":BEIG AND (L.CENA = 0 OR L.CENA IS NULL) ORDER BY H.DATUMS, L.ISN"),
              QStringLiteral("UPDATE O_PARPRC SET CENA = :CENA WHERE ISN = :ISN"), false);
        // Descending quantity puts a return after the sales of the same moment, department and
        // item. On 5 March the second department sells 1 of the second item and takes 1 back on
        // one waybill; the sale is priced first.
        solis(
            QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS, H.ISKLIENT, "
                           "L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN "
                           "= L.ISPAVOUT WHERE H.DATUMS >= :NO AND H.DATUMS < :BEIG AND (L.IEP_CENA = 0 OR "
                           "L.IEP_CENA IS NULL) ORDER BY H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS DESC, "
                           "L.ISN"),
            QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = :CENA WHERE ISN = :ISN"), true);
    }
};

// The run's walk over the period gives every line the cost the line-by-line working gave, to the cent,
// for the whole firm and for one department.
TEST_F(FifoGajiens, WalkGivesTheLineByLineCosts) {
    for (const bool vienaNodala : {false, true}) {
        SCOPED_TRACE(vienaNodala ? "one department" : "every department");
        IepCenSadParametri p;
        p.no = QDate(2024, 3, 1);
        p.lidz = QDate(2024, 3, 31);
        // Mode 1 matches pecRindam, whose queries take only lines with a zero or NULL cost; 2
        // would price every line again.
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
            PieskirtFIFO(z.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, ui::noProgress());
            const std::map<qint64, double> tagad = izmaksas();
            ASSERT_EQ(tagad.size(), agrak.size());
            int mainitas = 0;
            for (const auto& [isn, cena] : agrak) {
                // A negative key in the trace is a sales line, a positive one a transfer, as
                // izmaksas negates the sales keys to keep both in one map.
                SCOPED_TRACE(isn);
                EXPECT_EQ(std::llround(tagad.at(isn) * 100), std::llround(cena * 100));
                EXPECT_NEAR(tagad.at(isn), cena, 1e-9);
                mainitas += bez.at(isn) != cena;
            }
            // Guards against two passes that agree because neither priced anything. The fixture
            // writes 72 transfer lines and 239 sales lines, 311 in all, so more than 200 must have
            // moved from their starting cost.
            EXPECT_GT(mainitas, vienaNodala ? 60 : 200);
        }
    }
}

} // namespace
