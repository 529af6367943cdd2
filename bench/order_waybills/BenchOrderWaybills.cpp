// Sales waybills from 1,000 approved buyers' order lines, and the approval list over 20,000 lines with
// both free-stock rules, each beside a bare doing the same work: the list as one statement with each row's
// stock and free stock, the waybills' headers, lines, stock and shipped quantities written by hand from the
// same lines. Every row's figures (the list) and the database's totals after (the waybills, each side in a
// save never committed) are checked equal before timing; three rounds in turn, medians.
// bench_order_waybills [database]: a fresh database each run (the waybills write).
#include "../reportdata/ReportData.h"
#include "app/PrecuSaites.h"
#include "documents/pasutijumi/apstrade/IzrakstPZ.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace {

constexpr int rindas = 20000, izrakstamas = 1000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER;
BEGIN
  UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN);
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents');
  WHILE (I < 50) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Pircējs ' || :I, 'K' || :I, 'T');
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Pircējs ' INTO :K0;
  I = 0;
  WHILE (I < 1000) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'A' || :I, 1, 21)
      RETURNING ISN INTO :P0;
    INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P0, :N0, 'F', 1000000);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    IF (MOD(:I, 10) = 0) THEN
      INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS,
                            NELEGALIZ, ATKR_FLAG)
      VALUES ('P' || :I, CAST('01.12.2026' AS DATE) + MOD(:I / 10, 28), :K0 + MOD(:I / 1000, 50), :N0,
              (SELECT MIN(ISN) FROM N_AGENTS), 1, 2, 'F', 0) RETURNING ISN INTO :H;
    INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS)
    VALUES (:H, :P0 + MOD(:I, 1000), 6, 5, 0, 2, 0, 21);
    I = I + 1;
  END
END)")
                    .arg(rindas));
}

// What a side's waybills leave in the database: headers, lines, their quantity and value, the stock of the
// department and the shipped quantities of the order lines.
std::vector<atskaisuDati::Skaitlis> izraksts(db::Connection& c) {
    const auto sk = [&](const char* sql) { return db::scalar<double>(c, QString::fromLatin1(sql), {}, 0.0); };
    return {{QStringLiteral("waybills"), sk("SELECT COUNT(*) FROM O_PAVOUT"), 0, 0},
            {QStringLiteral("lines"), sk("SELECT COUNT(*) FROM O_PRCOUT"), 0, 0},
            {QStringLiteral("quantity"), sk("SELECT SUM(DAUDZUMS) FROM O_PRCOUT"), 0, 3},
            {QStringLiteral("value"), sk("SELECT SUM(CENA * DAUDZUMS) FROM O_PRCOUT"), 0},
            {QStringLiteral("stock"), sk("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK"), 0, 3},
            {QStringLiteral("shipped"), sk("SELECT SUM(ATKR_DAUDZ) FROM O_PASPRC"), 0, 3}};
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        QTemporaryDir d;
        BenchDataModule dm(argc, argv, QStringLiteral("order_waybills.fdb"), piepildit, BenchDb::Fresh);
        reg::setFile(d.filePath(QStringLiteral("bench.ini")));
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        db::Connection& c = dm.c();
        RegistretPrecuSaites();

        ApstiprinasanasAtlase a;
        a.no = QDate(2026, 12, 1);
        a.lidz = QDate(2026, 12, 31);
        a.atlasePec = 1;
        a.visi = true;
        // the list with the per-row figures in one bare statement: the current stock of every approval,
        // and the free stock as the list counts it (never below 0)
        const QString tiesi = QStringLiteral(
            "SELECT L.ISN, K.GNOS, P.GNOS, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, H.NR_PAVADZ, "
            "(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = L.ISPRECE AND T.ISNODALA = "
            "H.ISNODALA), MAXVALUE(0, %1) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN "
            "N_KLPREC "
            "P ON P.ISN = L.ISPRECE JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.PIEGADPIRCEJS = 2 AND "
            "H.DATUMS BETWEEN '01.12.2026' AND '31.12.2026' AND L.APSTIPRIN_DAUDZ > L.ATKR_DAUDZ ORDER BY "
            "K.GNOS, P.ARTIKULS, P.GNOS, L.ISN");
        const QString brivais = QStringLiteral(
            "COALESCE((SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = L.ISPRECE AND T.ISNODALA = "
            "H.ISNODALA AND T.NELEGALIZ = 'F'), 0) + COALESCE((SELECT SUM(X.ATKR_DAUDZ - X.APSTIPRIN_DAUDZ) "
            "FROM O_PASPRC X WHERE X.ISPRECE = L.ISPRECE AND EXISTS (SELECT 1 FROM O_PASPAV Y WHERE Y.ISN = "
            "X.ISPASPAV AND Y.PIEGADPIRCEJS = 2 AND Y.ISNODALA = H.ISNODALA)), 0)");
        const QString periodam = QStringLiteral(
            "COALESCE((SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = L.ISPRECE AND T.ISNODALA = "
            "H.ISNODALA AND T.NELEGALIZ = 'F'), 0) + COALESCE((SELECT SUM(COALESCE(X.ATKR_DAUDZ, 0) - "
            "COALESCE(X.APSTIPRIN_DAUDZ, 0)) FROM O_PASPRC X JOIN O_PASPAV Y ON Y.ISN = X.ISPASPAV WHERE "
            "X.ISPRECE = L.ISPRECE AND Y.ISNODALA = H.ISNODALA AND ((Y.DATUMS >= '01.12.2026' AND Y.DATUMS < "
            "'31.12.2026') OR (Y.DATUMS = '31.12.2026' AND X.ISN < L.ISN))), 0)");
        std::vector<ApstiprinasanasRinda> saraksts;
        for (bool periods : {false, true}) {
            a.brivaisPeriodam = periods;
            const char* nosaukums = periods ? "approval list, 20,000 lines, period rule"
                                            : "approval list, 20,000 lines, department rule";
            std::vector<std::tuple<int, double, double>> bare;
            const auto saraksta = [&] { saraksts = ApstiprinasanasSaraksts(c, a); };
            const auto tiesa = [&] {
                bare.clear();
                db::Query q(c, tiesi.arg(periods ? periodam : brivais));
                for (q.open(); !q.eof(); q.next())
                    bare.emplace_back(q.field(0).asInt(), q.field(6).asDouble(), q.field(7).asDouble());
            };
            // each side once, untimed: every row's key, current and free stock against the bare's
            saraksta();
            tiesa();
            if (saraksts.size() != bare.size())
                throw std::runtime_error(std::string(nosaukums) + ": " + std::to_string(saraksts.size()) +
                                         " rows, the bare's " + std::to_string(bare.size()));
            for (size_t i = 0; i < bare.size(); ++i) {
                const auto& [isn, tek, br] = bare[i];
                const ApstiprinasanasRinda& x = saraksts[i];
                if (x.isn != isn || std::abs(x.tekAtlikums - tek) > 0.0005 ||
                    std::abs(x.brAtlikums - br) > 0.0005)
                    throw std::runtime_error(QStringLiteral("%1: row %2 line %3 stock %4 free %5; the bare's "
                                                            "line %6 stock %7 free %8")
                                                 .arg(QLatin1String(nosaukums))
                                                 .arg(i)
                                                 .arg(x.isn)
                                                 .arg(x.tekAtlikums)
                                                 .arg(x.brAtlikums)
                                                 .arg(isn)
                                                 .arg(tek)
                                                 .arg(br)
                                                 .toStdString());
            }
            std::printf("%s: %zu rows, each one's stock and free stock equal to the bare's\n", nosaukums,
                        saraksts.size());
            atskaisuDati::rinda("bench_order_waybills", nosaukums, laiki(3, saraksta, tiesa));
        }

        // 1,000 listed lines issued, each side on the same lines inside a save that is never committed:
        // through the run, and the same headers, lines, stock and shipped quantities written by hand
        std::vector<ApstiprinasanasRinda> rindas(saraksts.begin(), saraksts.begin() + izrakstamas);
        const auto caur = [&] {
            // the quantities are used up as the run writes them: each round gives them anew
            PZDaudzumi q;
            for (const auto& r : rindas)
                q.iestatit(r.isklient, r.isprece, 1);
            PZNumursSerija nr;
            nr.numurs1 = QStringLiteral("1000");
            MakeIzrakstPZ(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), rindas, q, nr, QDate(2026, 12, 17),
                          QDate(2026, 12, 18), [](const QString& z) { std::printf("%s\n", qPrintable(z)); });
        };
        const auto tiesa = [&] {
            std::map<int, int> galvas;
            int numurs = 1000;
            db::Query l(c,
                        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, "
                                       "PIECENOJ, ISSERTIF) VALUES (:H, :P, :C, 1, 21, 0, 1)"));
            db::Query st(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, -1, 'F', 1)"));
            db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = ATKR_DAUDZ + 1 WHERE ISN = :I"));
            std::set<std::pair<int, int>> jau;
            for (const auto& r : rindas) {
                if (!jau.insert({r.isklient, r.isprece}).second) continue; // one shared quantity
                int& g = galvas[r.isklient];
                if (!g)
                    g = int(db::insertReturning(
                        c,
                        QStringLiteral(
                            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, "
                            "NELEGALIZ, PASUT_NR) VALUES (:K, :N, :A, '17.12.2026', :NR, 'F', :P) "
                            "RETURNING ISN"),
                        {{"K", r.isklient},
                         {"N", r.isnodala},
                         {"A", r.isagents},
                         {"NR", QString::number(numurs++)},
                         {"P", r.nrPavadz}}));
                l.setParam(u"H", g).setParam(u"P", r.isprece).setParam(u"C", r.cena);
                l.exec();
                st.setParam(u"P", r.isprece).setParam(u"N", r.isnodala);
                st.exec();
                u.setParam(u"I", r.isn);
                u.exec();
            }
        };
        // a side inside a save of its own, its result read before the save is undone; every round
        // checks it wrote its lines
        std::vector<atskaisuDati::Skaitlis> musu, bareSk;
        const auto nepaliekosi = [&](const std::function<void()>& f, std::vector<atskaisuDati::Skaitlis>* r) {
            db::SaveScope s(c);
            f();
            if (r)
                *r = izraksts(c);
            else if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")) != int(musu[1].musu))
                throw std::runtime_error(
                    "waybills from 1,000 listed lines: a round wrote another count of lines");
        };
        nepaliekosi(caur, &musu);
        nepaliekosi(tiesa, &bareSk);
        for (size_t i = 0; i < musu.size(); ++i)
            musu[i].bare = bareSk[i].musu;
        atskaisuDati::parbauditSkaitlus("waybills from 1,000 listed lines", musu);
        atskaisuDati::rinda(
            "bench_order_waybills", "waybills from 1,000 listed lines",
            laiki(
                3, [&] { nepaliekosi(caur, nullptr); }, [&] { nepaliekosi(tiesa, nullptr); }));
    });
}
