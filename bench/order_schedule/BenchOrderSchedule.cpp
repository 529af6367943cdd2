// The order schedule board rebuilt over 2,000 schedule rows, 20 assortment departments and 200,000
// orders, and one scheduled order prepared from 20,000 buyers' order lines, each beside bare SQL
// doing the same reads (and, for the preparation, the same writes) in the same run.
// bench_order_schedule [database]: the preparation writes, so each run builds its data afresh.
#include "../BenchDataModule.h"
#include "documents/pasutijumi/piegadatajiem/GrafikaSagatavosana.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksDati.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include <QHash>
#include <cmath>

namespace {

constexpr int nodalas = 20, grafiki = 2000, klienti = 500, pasutijumi = 200000, pircejuRindas = 20000,
              preces = 2000;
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

// Reads every value of the current row, as a list that shows them does; 1 for the row.
int lasit(const db::Query& q) {
    int n = 0;
    for (int i = 0; i < q.fieldCount(); ++i)
        n += q.field(i).value().isNull() ? 0 : 1;
    return n >= 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("order_schedule.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        // the order writer finds goods as the program's goods object would
        testlib::PrecuAizstajejs precuAvots;

        GrafikaAtlase a;
        a.No = a.Lidz = diena;
        a.Tagad = QDateTime(diena, QTime(13, 0));
        a.IsNodala =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE SORTIMENTS = 'T'"));
        std::size_t n = 0;
        int bare = 0;
        const AbuLaiki l = laiki(
            5, [&] { n = VeidotGrafikaSarakstu(c, a).Rindas.size(); },
            [&] {
                // the same reads: departments, schedule rows with their clients, the period's orders
                bare = 0;
                db::Query d(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS = 'T'"));
                for (d.open(); !d.eof(); d.next())
                    bare += lasit(d);
                db::Query g(
                    c, QStringLiteral("SELECT G.ISN, K.GNOS, G.TERMINS_FLAG, G.DIENA_DATUMS, G.PASUT_LAIKS, "
                                      "G.ISKLIENT, G.NODALAS, G.PIEGAD_VEIDS, G.PASUT_VEIDS, K.TELEFONS, "
                                      "G.KOMENTARS FROM N_KLPASGRAF G JOIN N_KLIENT K ON K.ISN = G.ISKLIENT "
                                      "ORDER BY G.PASUT_LAIKS, K.GNOS"));
                // the department list and the comment are large texts, fetched when read
                for (g.open(); !g.eof(); g.next())
                    bare += lasit(g) + int(g.field(6).asString().size() + g.field(10).asString().size() < 0);
                db::Query o(
                    c, QStringLiteral("SELECT H.ISN, H.ISKLIENT, H.DATUMS, H.APMNOTEIKUMI, H.ISNODALA, "
                                      "H.FTP_DATUMS, H.ATKR_FLAG, D.GALV_NODALA FROM O_PASPAV H LEFT JOIN "
                                      "N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DATUMS >= :NO AND H.DATUMS "
                                      "< :LIDZ AND H.APMNOTEIKUMI IS NOT NULL"));
                o.setParam(u"NO", diena);
                o.setParam(u"LIDZ", diena.addDays(1));
                for (o.open(); !o.eof(); o.next())
                    bare += lasit(o);
            });
        std::printf("board: %d schedule rows, %d departments, %d orders: %zu rows listed\n"
                    "through the board: %.1f ms (median %.1f)\nbare SQL: %.1f ms (median %.1f, %d rows)\n"
                    "ratio: %.2f\n",
                    grafiki, nodalas, pasutijumi, n, l.minA, l.medA, l.minB, l.medB, bare,
                    l.medB > 0 ? l.medA / l.medB : 0.0);

        // the preparation: bare SQL first, rolled back, then the preparation itself on the same rows
        GrafikaRinda r;
        r.isn = db::scalar<int>(
            c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPASGRAF WHERE PIEGAD_VEIDS = 'Kuģis'"));
        r.klients =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS = 'Piegādātājs 0'"));
        r.nodala = a.IsNodala;
        r.datums = QDate(2026, 12, 15);
        const QDate no(2026, 12, 1), lidz(2026, 12, 14);
        int rakstitas = 0;
        const double tb = sekundes([&] {
            db::SaveScope s(c);
            const qint64 h = db::insertReturning(
                c,
                QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS, "
                               "APMNOTEIKUMI) VALUES ('1', :D, :K, :N, 1, :G) RETURNING ISN"),
                {{"D", r.datums}, {"K", r.klients}, {"N", r.nodala}, {"G", QString::number(r.isn)}});
            const QString lines = QStringLiteral("FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN "
                                                 "N_KLPREC P ON P.ISN = L.ISPRECE WHERE "
                                                 "H.PIEGADPIRCEJS = 2 AND (L.ISPASPRC_SAIST IS NULL OR "
                                                 "L.ISPASPRC_SAIST = 0) AND P.ISPRKLIENT = :K "
                                                 "AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ");
            const db::Params p{{"K", r.klients}, {"NO", no}, {"LIDZ", lidz.addDays(1)}};
            std::vector<std::pair<int, double>> sums;
            db::Query q(c, QStringLiteral("SELECT L.ISPRECE, SUM(L.APSTIPRIN_DAUDZ), MAX(P.SKPALETE) ") +
                               lines + QStringLiteral(" GROUP BY L.ISPRECE"));
            q.setParams(p);
            QHash<int, double> palete;
            for (q.open(); !q.eof(); q.next()) {
                sums.push_back({q.field(0).asInt(), q.field(1).asDouble()});
                palete.insert(q.field(0).asInt(), q.field(2).asDouble());
            }
            db::Query rin(c, QStringLiteral("SELECT L.ISN, L.APSTIPRIN_DAUDZ ") + lines +
                                 QStringLiteral(" AND L.ISPRECE = :P ORDER BY L.APSTIPRIN_DAUDZ, L.ISN"));
            db::Query upd(
                c, QStringLiteral("UPDATE O_PASPRC SET ISPASPRC_SAIST = :S, APSTIPRIN_DAUDZ = :Q WHERE "
                                  "ISN = :ISN"));
            for (const auto& [prece, daudz] : sums) {
                const double pal = palete.value(prece);
                const double q2 = pal * std::ceil(daudz / pal);
                const qint64 l2 = db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA) "
                        "VALUES (:H, :P, :Q, :Q, 2) RETURNING ISN"),
                    {{"H", h}, {"P", prece}, {"Q", q2}});
                ++rakstitas;
                rin.setParams(p);
                rin.setParam(u"P", prece);
                std::vector<std::pair<int, double>> l;
                for (rin.open(); !rin.eof(); rin.next())
                    l.push_back({rin.field(0).asInt(), rin.field(1).asDouble()});
                rin.close();
                for (const auto& [isn, d] : l) {
                    upd.setParams({{"S", l2}, {"Q", std::nearbyint(d * q2 / daudz)}, {"ISN", isn}});
                    upd.exec();
                }
            }
            // not committed: the save scope rolls it all back for the preparation to do it again
        });
        int tek = 1;
        GrafikaRezultats g;
        const double tp =
            sekundes([&] { g = GrafikaPiegadatajaPasutijums(c, dm.d.LietotajaDati(), r, no, lidz, tek); });
        if (!g.kluda.isEmpty()) throw core::Error(g.kluda);
        std::printf("preparation from %d buyers' lines: %d lines written\nthrough the preparation: %.3f s\n"
                    "bare SQL: %.3f s (%d lines)\nratio: %.2f\n",
                    pircejuRindas, g.rindas, tp, tb, rakstitas, tb > 0 ? tp / tb : 0.0);
    });
}
