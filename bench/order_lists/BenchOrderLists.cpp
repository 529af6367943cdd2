// The unordered goods of a client with 5,000 orders and 100,000 order lines, and the unpaid waybills
// among 100,000 sales waybills of one client, each beside bare SQL reading the same rows in one run.
// bench_order_lists [database]: the database is filled once and reused.
#include "../BenchDataModule.h"
#include "documents/pasutijumi/NepasutitasZovadeForm.h"
#include "documents/pasutijumi/NesamaksatasPZForm.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int pasutijumi = 5000, rindasPasutijuma = 20, preces = 3000, pavadzimes = 100000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Pircējs', 'T') RETURNING ISN INTO :K0;
  WHILE (I < %3) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Prece ' || :I, 'A' || LPAD(:I, 5, '0'), 1);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, PIEGADPIRCEJS)
      VALUES ('P' || :I, CAST('01.12.2026' AS DATE) + MOD(:I, 28), :K0, :N0, 1, 2) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < %2) DO BEGIN
      INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P0 + MOD(:I * 7 + :J * 131, %3), 1, 2);
      J = J + 1;
    END
    I = I + 1;
  END
  I = 0;
  WHILE (I < %4) DO BEGIN
    INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, NELEGALIZ, KOPSUMMA, APMAKS_SUM)
      VALUES ('W' || :I, CAST('01.01.2026' AS DATE) + MOD(:I, 300), :K0, :N0, 'F', 100,
              IIF(MOD(:I, 3) = 0, NULL, IIF(MOD(:I, 3) = 1, 100, 99.99)));
    I = I + 1;
  END
END)")
                    .arg(pasutijumi)
                    .arg(rindasPasutijuma)
                    .arg(preces)
                    .arg(pavadzimes));
}

// The best of three runs, so the first one's cold cache and the shared machine's bursts fall out.
double labakais(const std::function<void()>& f) {
    double t = sekundes(f);
    for (int i = 0; i < 2; ++i)
        t = std::min(t, sekundes(f));
    return t;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("order_lists.fdb"), piepildit);
        db::Connection& c = dm.c();
        const int klients =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE GNOS = 'Pircējs'"));
        const int pasreizejais = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM O_PASPAV"));

        // the bare loops read every value they fetch, as the lists do
        volatile qint64 lasits = 0;
        std::size_t n = 0;
        const double tn = labakais([&] { n = NepasutitasPreces(c, klients, pasreizejais).size(); });
        int m = 0;
        const double tm = labakais([&] {
            m = 0;
            // the goods' names too, as the list shows them
            db::Query q(
                c, QStringLiteral("SELECT G.GNOS, G.ARTIKULS, S.N FROM (SELECT L.ISPRECE, COUNT(*) N FROM "
                                  "O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE H.ISKLIENT = :K "
                                  "AND NOT EXISTS (SELECT 1 FROM O_PASPRC T WHERE T.ISPASPAV = :H AND "
                                  "T.ISPRECE = L.ISPRECE) GROUP BY L.ISPRECE) S JOIN N_KLPREC G ON G.ISN = "
                                  "S.ISPRECE ORDER BY G.GNOS"));
            q.setParams({{"K", klients}, {"H", pasreizejais}});
            for (q.open(); !q.eof(); q.next()) {
                lasits =
                    lasits + q.field(0).asString().size() + q.field(1).asString().size() + q.field(2).asInt();
                ++m;
            }
        });
        std::printf("unordered goods of a client with %d orders, %d lines: %zu goods\n"
                    "through the list: %.3f s\nbare SQL: %.3f s (%d goods)\nratio: %.2f\n",
                    pasutijumi, pasutijumi * rindasPasutijuma, n, tn, tm, m, tm > 0 ? tn / tm : 0.0);

        std::size_t u = 0;
        const double tu = labakais([&] { u = NesamaksatasPavadzimes(c, klients).size(); });
        int b = 0;
        const double tb = labakais([&] {
            b = 0;
            db::Query q(c,
                        QStringLiteral("SELECT DATUMS, NR_PAVADZ, KOPSUMMA, APMAKS_SUM FROM O_PAVOUT WHERE "
                                       "ISKLIENT = :K AND KOPSUMMA > COALESCE(APMAKS_SUM, 0) ORDER BY DATUMS "
                                       "DESC, ISN DESC"));
            q.setParam(u"K", klients);
            for (q.open(); !q.eof(); q.next()) {
                lasits = lasits + q.field(0).asDate().day() + q.field(1).asString().size() +
                         int(q.field(2).asDouble()) + int(q.field(3).asDouble());
                ++b;
            }
        });
        std::printf(
            "unpaid waybills among %d: %zu listed\nthrough the list: %.3f s\nbare SQL: %.3f s (%d rows)\n"
            "ratio: %.2f\n",
            pavadzimes, u, tu, tb, b, tb > 0 ? tu / tb : 0.0);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
