// The order schedule board rebuilt over 2,000 schedule rows, 20 assortment departments and 200,000
// orders, and one scheduled order prepared from 20,000 buyers' order lines, each beside a bare doing the
// same work: the board's reads with every department's status worked out by hand, the preparation's
// reads and writes by hand on the same lines (each side inside a save never committed). The statuses and
// the order written are checked equal before timing; rounds in turn, medians.
// bench_order_schedule [database]: the preparation writes, so each run builds its data afresh.
#include "../reportdata/ReportData.h"
#include "documents/pasutijumi/piegadatajiem/GrafikaSagatavosana.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// The board has 2,000 rows because piepildit gives each of the 500 clients four schedule rows, so
// changing klienti changes the board. The row and line counts in the result texts below are
// written out as words and must be changed along with these figures.
constexpr int nodalas = 20, grafiki = 2000, klienti = 500, pasutijumi = 200000, pircejuRindas = 20000,
              preces = 2000;
// The SQL in piepildit spells this same day out as '14.12.2026', so both must move together or the
// board finds no orders made from its schedule rows.
const QDate diena(2026, 12, 14);

void piepildit(db::Connection& c) {
    // departments, clients (the first is the supplier of every goods item), goods, and the schedule:
    // four daily rows per client serving every department
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE NOD VARCHAR(400) = '|';
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Veikals ' || LPAD(:I, 2, '0'), 'T') RETURNING ISN INTO :N0;
    NOD = NOD || N0 || '|';
    I = I + 1;
  END
  I = 0;
  WHILE (I < %2) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, PIEGADAT, PASUT_ROUND) VALUES ('Piegādātājs ' || :I, 'T', 3) RETURNING ISN INTO :K0;
    INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS)
      VALUES (:K0, 1, 0, '10:00', :NOD, 'Auto');
    INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS)
      VALUES (:K0, 1, 0, '12:00', :NOD, 'Kuģis');
    INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS)
      VALUES (:K0, 1, 0, '14:00', :NOD, 'Auto');
    INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS)
      VALUES (:K0, 1, 0, '16:00', :NOD, 'Kuģis');
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS = 'Piegādātājs 0' INTO :K0;
  I = 0;
  WHILE (I < %3) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, ISPRKLIENT, SKPALETE) VALUES ('Prece ' || :I, 'S' || :I, 1, :K0, 48);
    I = I + 1;
  END
END)")
                    .arg(nodalas)
                    .arg(klienti)
                    .arg(preces));
    // the orders: every schedule row's order in the first departments on the day (made, sent or not
    // to be sent), the rest spread over the year
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE G INTEGER; DECLARE K INTEGER; DECLARE N INTEGER; DECLARE J INTEGER;
BEGIN
  FOR SELECT ISN, ISKLIENT FROM N_KLPASGRAF INTO :G, :K DO BEGIN
    J = 0;
    FOR SELECT FIRST 10 ISN FROM N_DEPART WHERE SORTIMENTS = 'T' ORDER BY GNOS INTO :N DO BEGIN
      INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS, APMNOTEIKUMI, ATKR_FLAG, FTP_DATUMS)
        VALUES ('G', '14.12.2026', :K, :N, 1, :G, IIF(MOD(:J, 3) = 2, 4, 0),
                IIF(MOD(:J, 3) = 1, CAST('14.12.2026 09:00' AS TIMESTAMP), NULL));
      I = I + 1;
      J = J + 1;
    END
  END
  SELECT MIN(ISN) FROM N_KLIENT INTO :K;
  SELECT MIN(ISN) FROM N_DEPART WHERE SORTIMENTS = 'T' INTO :N;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS)
      VALUES ('C' || :I, CAST('01.01.2026' AS DATE) + MOD(:I, 340), :K + MOD(:I, %2), :N + MOD(:I, %3), 2);
    I = I + 1;
  END
END)")
                    .arg(pasutijumi)
                    .arg(klienti)
                    .arg(nodalas));
    // the buyers' order lines of the week for the first supplier's goods, 20 to an order
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE H INTEGER; DECLARE P0 INTEGER; DECLARE N INTEGER; DECLARE K INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  SELECT MIN(ISN) FROM N_DEPART WHERE SORTIMENTS = 'T' INTO :N;
  SELECT MIN(ISN) FROM N_KLIENT INTO :K;
  WHILE (I < %1) DO BEGIN
    IF (MOD(I, 20) = 0) THEN
      INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS)
        VALUES ('B' || :I, CAST('08.12.2026' AS DATE) + MOD(:I, 6), :K + 1, :N, 2) RETURNING ISN INTO :H;
    INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, ATLAIDE, NODOKLIS)
      VALUES (:H, :P0 + MOD(:I * 7, %2), 1 + MOD(:I, 9), 1 + MOD(:I, 9), 2, 0, 21);
    I = I + 1;
  END
END)")
                    .arg(pircejuRindas)
                    .arg(preces));
}

// The statuses of a board, counted: rows, then the cells of each status 0 to 5.
std::vector<double> statusuSkaiti(const std::vector<std::vector<int>>& rindas) {
    std::vector<double> r(7, 0.0);
    for (const auto& x : rindas) {
        r[0] += 1;
        // The clamp keeps an unexpected status inside the seven slots by counting it as 0 or 5.
        // The counts alone would hide such a value, but main also compares the statuses
        // themselves.
        for (int st : x)
            r[size_t(1 + std::clamp(st, 0, 5))] += 1;
    }
    return r;
}

// What a preparation leaves: the new order's lines and quantity and the buyers' lines linked to it.
std::vector<double> sagatavotais(db::Connection& c, int grafiks) {
    // The schedule row's key goes in as text, the form in which the bare writes it to
    // APMNOTEIKUMI.
    const auto sk = [&](const char* sql) {
        return db::scalar<double>(c, QString::fromLatin1(sql), {{"G", QString::number(grafiks)}}, 0.0);
    };
    // The date singles out the new order: piepildit already made orders for the same schedule row,
    // but on 14.12.2026. In the third count S is a line of the new order and L a buyer's line
    // pointing to it through ISPASPRC_SAIST.
    return {
        sk("SELECT COUNT(*) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE H.APMNOTEIKUMI = :G "
           "AND H.PIEGADPIRCEJS = 1 AND H.DATUMS = '15.12.2026'"),
        sk("SELECT SUM(L.APSTIPRIN_DAUDZ) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE "
           "H.APMNOTEIKUMI = :G AND H.PIEGADPIRCEJS = 1 AND H.DATUMS = '15.12.2026'"),
        sk("SELECT COUNT(*) FROM O_PASPRC L JOIN O_PASPRC S ON S.ISN = L.ISPASPRC_SAIST JOIN O_PASPAV H ON "
           "H.ISN = S.ISPASPAV WHERE H.APMNOTEIKUMI = :G AND H.DATUMS = '15.12.2026'")};
}

} // namespace

// Two measurements follow, the board and then the preparation. In each, both sides first run once
// untimed and are compared, and a difference throws before any time is taken.
int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("order_schedule.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        // the order writer finds goods as the program's goods object would
        testlib::PrecuAizstajejs precuAvots;
        using atskaisuDati::Skaitlis;

        GrafikaAtlase a;
        a.No = a.Lidz = diena;
        // 13:00 lies between the schedule's order times, so the rows of 10:00 and 12:00 are
        // already late and those of 14:00 and 16:00 are not. Both branches for a department
        // without an order thus occur.
        a.Tagad = QDateTime(diena, QTime(13, 0));
        a.IsNodala =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE SORTIMENTS = 'T'"));
        // These outlive the lambdas so that the results of the untimed run can be compared. Each
        // side clears its own at every run, otherwise the rounds would pile up rows.
        std::vector<std::vector<int>> musu, bare;
        const auto tafele = [&] {
            const GrafikaSaraksts s = VeidotGrafikaSarakstu(c, a);
            musu.clear();
            for (const GrafikaSarakstaRinda& r : s.Rindas)
                musu.push_back(r.STATUS_FLAG);
        };
        const auto tiesi = [&] {
            // the departments, the schedule rows with their clients (every row is daily, so due on the day),
            // the day's orders made from schedule rows; each department's status worked out by hand
            std::vector<int> nodalas;
            // Status cells are compared by position, so the departments must come in the board's
            // column order. ISN settles equal names. The local list hides the constant of the same
            // name.
            db::Query d(c,
                        QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS = 'T' ORDER BY GNOS, "
                                       "ISN"));
            for (d.open(); !d.eof(); d.next())
                nodalas.push_back(d.field(0).asInt());
            struct Pas {
                int isn, nodala, atkr;
                QDateTime ftp;
                bool galvena;
            };
            // Orders are grouped by client and schedule row, the row's key being read from the
            // text in APMNOTEIKUMI. Several orders may share a key, one for each department or
            // more.
            QHash<QPair<int, int>, std::vector<Pas>> pasutijumi;
            // The left join keeps an order whose department is not found; it then simply does not
            // count as one of a GALV_NODALA department.
            db::Query o(c,
                        QStringLiteral("SELECT H.ISN, H.ISKLIENT, H.APMNOTEIKUMI, H.ISNODALA, H.FTP_DATUMS, "
                                       "H.ATKR_FLAG, D.GALV_NODALA FROM O_PASPAV H LEFT JOIN N_DEPART D ON "
                                       "D.ISN = H.ISNODALA WHERE H.DATUMS >= :NO AND H.DATUMS < :LIDZ AND "
                                       "H.APMNOTEIKUMI IS NOT NULL"));
            // The upper bound is the next day and excluded, so an order with a time of day on the
            // 14th still falls inside.
            o.setParam(u"NO", diena);
            o.setParam(u"LIDZ", diena.addDays(1));
            // Pas is filled by position, which is why field 5 (ATKR_FLAG) is read before field 4
            // (FTP_DATUMS).
            for (o.open(); !o.eof(); o.next())
                pasutijumi[{o.field(1).asInt(), o.field(2).asString().trimmed().toInt()}].push_back(
                    {o.field(0).asInt(), o.field(3).asInt(), o.field(5).asInt(), o.field(4).asDateTime(),
                     o.field(6).asString().trimmed() == QLatin1String("T")});
            bare.clear();
            // The row order matters as much as the column order: the final comparison pairs the
            // first row with the first, and G.ISN settles rows of equal time and client name.
            db::Query g(c,
                        QStringLiteral("SELECT G.ISN, K.GNOS, G.PASUT_LAIKS, G.ISKLIENT, G.NODALAS, "
                                       "G.KOMENTARS FROM N_KLPASGRAF G JOIN N_KLIENT K ON K.ISN = G.ISKLIENT "
                                       "ORDER BY G.PASUT_LAIKS, K.GNOS, G.ISN"));
            // No status depends on NODALAS and KOMENTARS; reading them puts the cost of fetching
            // these texts into the bare's time.
            for (g.open(); !g.eof(); g.next()) {
                (void)g.field(4).asString();
                (void)g.field(5).asString();
                // constFind leaves the hash unchanged for a row without orders, where operator[]
                // would insert an empty entry.
                const auto i = pasutijumi.constFind({g.field(3).asInt(), g.field(0).asInt()});
                const std::vector<Pas> tuksi;
                // Both branches are const lvalues of one type, so x refers to the list in place
                // and nothing is copied. tuksi has to live as long as x.
                const std::vector<Pas>& x = i == pasutijumi.cend() ? tuksi : *i;
                // One order in a department with GALV_NODALA 'T' decides the whole row: every
                // department gets status 4, whatever its own orders say.
                const bool kopejais = std::any_of(x.begin(), x.end(), [](const Pas& p) { return p.galvena; });
                const QTime laiks =
                    QTime::fromString(g.field(2).asString().trimmed(), QStringLiteral("HH:mm"));
                // A missing or unreadable time counts as late. The comparison is strict, so a row
                // due at exactly 13:00 would still be in time.
                const bool nokavets = !laiks.isValid() || laiks < a.Tagad.time();
                std::vector<int> st;
                for (int n : nodalas) {
                    // The order query has no ORDER BY, so the lowest ISN is searched for
                    // explicitly when a department has several orders.
                    const Pas* pirmais = nullptr;
                    for (const Pas& p : x)
                        if (p.nodala == n && (!pirmais || p.isn < pirmais->isn)) pirmais = &p;
                    // The order of the tests is the rule: a sent order is 3 even if its ATKR_FLAG
                    // is 4, and an FTP date up to 09.01.1900 counts as not sent. A 10:00 row here
                    // becomes 1, 3, 5, 1, 3, 5, 1, 3, 5, 1 and then ten times 2; a 14:00 row ends
                    // in ten times 0.
                    st.push_back(kopejais   ? 4
                                 : !pirmais ? (nokavets ? 2 : 0)
                                 : pirmais->ftp.isValid() && pirmais->ftp.date() > QDate(1900, 1, 9) ? 3
                                 : pirmais->atkr == 4                                                ? 5
                                                                                                     : 1);
                }
                bare.push_back(std::move(st));
            }
        };
        // each side once, untimed: the rows and every department's status counted against the bare's
        tafele();
        tiesi();
        {
            const std::vector<double> m = statusuSkaiti(musu), b = statusuSkaiti(bare);
            std::vector<Skaitlis> sk{{QStringLiteral("rows"), m[0], b[0], 0}};
            for (int i = 0; i <= 5; ++i)
                sk.push_back(
                    {QStringLiteral("cells of status %1").arg(i), m[size_t(i + 1)], b[size_t(i + 1)], 0});
            atskaisuDati::parbauditSkaitlus("order board", sk);
            // Equal counts do not prove equal boards, since two departments could have swapped
            // statuses. This compares every cell in its place.
            if (musu != bare)
                throw std::runtime_error("order board: the rows' statuses differ from the bare's");
        }
        atskaisuDati::rinda("bench_order_schedule", "order board, 2,000 rows, 20 departments",
                            laiki(5, tafele, tiesi));

        // the preparation of one row's order from the buyers' lines, each side on the same lines inside a
        // save that is never committed
        GrafikaRinda r;
        // The lowest such row is the 12:00 row of the first client, the same client that the next
        // query finds by name. The two must agree, because the order is written for that client
        // and its goods.
        r.isn = db::scalar<int>(
            c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPASGRAF WHERE PIEGAD_VEIDS = 'Kuģis'"));
        r.klients =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS = 'Piegādātājs 0'"));
        r.nodala = a.IsNodala;
        // A day after the board's, so that sagatavotais can tell this order from those piepildit
        // made for the same schedule row.
        r.datums = QDate(2026, 12, 15);
        // The period covers the buyers' orders, which piepildit dates from 08.12.2026 on, and lidz
        // itself is included.
        const QDate no(2026, 12, 1), lidz(2026, 12, 14);
        const auto sagatavosana = [&] {
            int tek = 1;
            const GrafikaRezultats g =
                GrafikaPiegadatajaPasutijums(c, dm.d.LietotajaDati(), r, no, lidz, tek);
            // A preparation reports failure in its result, so it is turned into an exception here;
            // otherwise a failed round would be timed as a fast one.
            if (!g.kluda.isEmpty()) throw core::Error(g.kluda);
        };
        const auto sagatavosanaTiesi = [&] {
            const qint64 h = db::insertReturning(
                c,
                QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS, "
                               "APMNOTEIKUMI) VALUES ('1', :D, :K, :N, 1, :G) RETURNING ISN"),
                {{"D", r.datums}, {"K", r.klients}, {"N", r.nodala}, {"G", QString::number(r.isn)}});
            // The sums and the later reading of single lines share this condition, so a total and
            // its shares rest on the same lines. A line already linked to a supplier's line is
            // left out.
            const QString lines = QStringLiteral("FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN "
                                                 "N_KLPREC P ON P.ISN = L.ISPRECE WHERE "
                                                 "H.PIEGADPIRCEJS = 2 AND (L.ISPASPRC_SAIST IS NULL OR "
                                                 "L.ISPASPRC_SAIST = 0) AND P.ISPRKLIENT = :K "
                                                 "AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ");
            const db::Params p{{"K", r.klients}, {"NO", no}, {"LIDZ", lidz.addDays(1)}};
            std::vector<std::pair<int, double>> sums;
            // Grouping is by goods item alone, so SKPALETE needs an aggregate; MAX returns the
            // item's one value.
            db::Query q(c, QStringLiteral("SELECT L.ISPRECE, SUM(L.APSTIPRIN_DAUDZ), MAX(P.SKPALETE) ") +
                               lines + QStringLiteral(" GROUP BY L.ISPRECE"));
            q.setParams(p);
            QHash<int, double> palete;
            // The sums are read to the end before anything is written, because the updates below
            // change both the quantities and the links this query selects by.
            for (q.open(); !q.eof(); q.next()) {
                sums.push_back({q.field(0).asInt(), q.field(1).asDouble()});
                palete.insert(q.field(0).asInt(), q.field(2).asDouble());
            }
            // The largest quantity comes last and so takes the rounding remainder, where it weighs
            // least. ISN makes the order definite among equal quantities.
            db::Query rin(c, QStringLiteral("SELECT L.ISN, L.APSTIPRIN_DAUDZ ") + lines +
                                 QStringLiteral(" AND L.ISPRECE = :P ORDER BY L.APSTIPRIN_DAUDZ, L.ISN"));
            db::Query upd(
                c, QStringLiteral("UPDATE O_PASPRC SET ISPASPRC_SAIST = :S, APSTIPRIN_DAUDZ = :Q WHERE "
                                  "ISN = :ISN"));
            for (const auto& [prece, daudz] : sums) {
                // Nothing is ordered for a zero total, which would also be the divisor of the
                // shares below.
                if (daudz == 0) continue;
                const double pal = palete.value(prece);
                // Rounds up to whole pallets: with 48 to a pallet a total of 46 becomes 48 and one
                // of 49 becomes 96. Without a pallet size the total stays as it is.
                const double q2 = pal > 0 ? pal * std::ceil(daudz / pal) : daudz;
                const qint64 l2 = db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA) "
                        "VALUES (:H, :P, :Q, :Q, 2) RETURNING ISN"),
                    {{"H", h}, {"P", prece}, {"Q", q2}});
                rin.setParams(p);
                rin.setParam(u"P", prece);
                std::vector<std::pair<int, double>> l;
                for (rin.open(); !rin.eof(); rin.next())
                    l.push_back({rin.field(0).asInt(), rin.field(1).asDouble()});
                // The lines are copied out and the cursor closed before the updates touch the same
                // rows; the query is then opened again for the next goods item.
                rin.close();
                // each buyer's line its share, the last what remains
                double dots = 0;
                for (size_t i = 0; i < l.size(); ++i) {
                    // For the first goods item the buyers' quantities are 1, 1, 2, 3 and so on to
                    // 9, together 46, ordered as 48. Each of the first nine rounds back to its own
                    // quantity, 37 in all, and the last gets 48 - 37 = 11 instead of 9. The shares
                    // therefore always add up to the ordered quantity.
                    const double dala =
                        i + 1 == l.size() ? q2 - dots : std::nearbyint(l[i].second * q2 / daudz);
                    dots += dala;
                    upd.setParams({{"S", l2}, {"Q", dala}, {"ISN", l[i].first}});
                    upd.exec();
                }
            }
        };
        std::vector<double> m, b;
        // The result is read while the save is still open, as it is gone once s ends uncommitted.
        // That also gives every round the same unlinked lines to start from. With rez the result
        // is stored, without it it is compared with m, so m must be filled first. The check runs
        // inside the timed call on both sides.
        const auto nepaliekosi = [&](const std::function<void()>& f, std::vector<double>* rez) {
            db::SaveScope s(c);
            f();
            const std::vector<double> v = sagatavotais(c, r.isn);
            if (rez)
                *rez = v;
            else if (v != m)
                throw std::runtime_error("order preparation: a round wrote another order");
        };
        nepaliekosi(sagatavosana, &m);
        nepaliekosi(sagatavosanaTiesi, &b);
        // With this data the bare writes 2,000 lines, one for each goods item, and links all
        // 20,000 buyers' lines. Totals of 46 to 54 give 668 items one pallet and 1,332 items two,
        // a quantity of 159,936.
        atskaisuDati::parbauditSkaitlus("order preparation from 20,000 buyers' lines",
                                        {{QStringLiteral("lines"), m[0], b[0], 0},
                                         {QStringLiteral("quantity"), m[1], b[1], 3},
                                         {QStringLiteral("buyers' lines linked"), m[2], b[2], 0}});
        atskaisuDati::rinda("bench_order_schedule", "order preparation from 20,000 buyers' lines",
                            laiki(
                                3, [&] { nepaliekosi(sagatavosana, nullptr); },
                                [&] { nepaliekosi(sagatavosanaTiesi, nullptr); }));
    });
}
