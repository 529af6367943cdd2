// The template print's data of a 5,000-line order (the label data of its lines with the calculated
// fields, each line's newest purchase price among them) read whole, beside bare SQL reading the same
// rows and the same prices with its statements prepared once, in one run.
// bench_orders_template [database]: the data are built once and kept.
#include "../BenchDataModule.h"
#include "common/output/Fword.h"
#include "documents/pasutijumi/PasutijumuSablons.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <cstdio>

namespace {

// Times two ways of reading one order and compares what they read. The fill makes the order and a
// single receipt of its goods, and main then hands laiki two lambdas: one goes through the
// template's data set, the other runs the order's statement with two price lookups per row. Both
// use the same connection, order key and sort order. Each leaves a row count and a price sum in
// main's variables, and a difference between them throws after the figures are printed.
constexpr int rindas = 5000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER; DECLARE S INTEGER;
BEGIN
  UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN);
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Pircējs', 'K', 'T') RETURNING ISN INTO :K0;
  INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, ISKLIENT, ISNODALA) VALUES ('S1', '01.12.2026',
    '01.12.2026', :K0, :N0) RETURNING ISN INTO :S;
  INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS,
                        NELEGALIZ, ATKR_FLAG, APMNOTTERMINI)
  VALUES ('P1', '10.12.2026', :K0, :N0, (SELECT MIN(ISN) FROM N_AGENTS), 1, 2, 'F', 0,
          '01.01.2027|       100|        50|Avanss' || ASCII_CHAR(10)) RETURNING ISN INTO :H;
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'A' || :I, 1, 21)
      RETURNING ISN INTO :P0;
    INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS)
    VALUES (:S, :P0, 10, 1 + MOD(:I, 7), 0, 21);
    INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS)
    VALUES (:H, :P0, 3, 3, 0, 2 + MOD(:I, 5), 0, 21);
    I = I + 1;
  END
END)")
                    .arg(rindas));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // Declared before dm and so destroyed after it: the directory holding bench.ini outlasts
        // the data module.
        QTemporaryDir d;
        BenchDataModule dm(argc, argv, QStringLiteral("orders_template.fdb"), piepildit);
        reg::setFile(d.filePath(QStringLiteral("bench.ini")));
        db::Connection& c = dm.c();
        const int h = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM O_PASPAV"));

        // Set up once outside the timed lambda; each round only reopens it.
        db::DataSet sqlSablons(c);
        SagatavotSablonu(sqlSablons);
        double summaA = 0, summaB = 0;
        int rindasA = 0, rindasB = 0;
        // The statement is built anew in every round, so its building counts in the template's
        // time, while the bare side's is built once beforehand. The sum starts from zero because
        // laiki calls the lambda repeatedly.
        const auto sablons = [&] {
            AtvertSablonu(sqlSablons,
                          SablonaVaicajums(c, dm.d.LietotajaDati(), h, QStringLiteral("ARTIKULS ASCENDING")));
            const FWordDati dati = FWordNolasit(sqlSablons);
            const int iep = dati.Lauks(QStringLiteral("IepCena"));
            summaA = 0;
            for (const auto& r : dati.rindas)
                summaA += r[iep].toDouble();
            rindasA = int(dati.rindas.size());
        };
        // the same statement and, per line, the newest receiving price before the order's day and a
        // newer transfer price, each statement prepared once
        const UzlimjuVaicajums v =
            SablonaVaicajums(c, dm.d.LietotajaDati(), h, QStringLiteral("ARTIKULS ASCENDING"));
        const auto bare = [&] {
            db::Query q(c, v.sql);
            q.setParams(v.parametri);
            // DAT_SANEM+0 is an expression, so a plain index on that column can't serve the date
            // condition.
            db::Query san(
                c, QStringLiteral(
                       "SELECT FIRST 1 O_PAVADZ.ISN, DAT_SANEM, O_PRECE.CENA*(1+O_PRECE.ATLAIDE/100) FROM "
                       "O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE DAT_SANEM+0 < :D "
                       "AND O_PRECE.ISPRECE = :P AND O_PAVADZ.ISNODALA = :N ORDER BY DAT_SANEM DESC"));
            db::Query parv(
                c, QStringLiteral(
                       "SELECT FIRST 1 O_PARPAV.ISN, O_PARPRC.CENA FROM O_PARPRC JOIN O_PARPAV ON "
                       "O_PARPAV.ISN = O_PARPRC.ISPARVPAV WHERE O_PARPAV.DATUMS+0 < :D AND "
                       "O_PARPAV.DATUMS+0 > :J AND O_PARPRC.ISPRECE = :P AND O_PARPAV.ISNODALAUZ = :N "
                       "ORDER BY O_PARPAV.DATUMS DESC, O_PARPAV.ISN DESC"));
            summaB = 0;
            rindasB = 0;
            for (q.open(); !q.eof(); q.next()) {
                // The lookups compare with a strict "less than", so the bound is the day after:
                // for an order of 10.12, D is 11.12 and a receipt at 15:00 on 10.12 still counts.
                const QDate d1 = q.field(u"DATUMS").asDate().addDays(1);
                san.setParam(u"D", d1);
                san.setParam(u"P", q.field(u"ISPRECE").asInt());
                san.setParam(u"N", q.field(u"ISNODALA").asInt());
                san.open();
                double cena = 0;
                // Without a receipt this floor stays, so a transfer of any later date is accepted;
                // with neither, the price remains 0.
                QDateTime jaunakais(QDate(1900, 1, 1), QTime(0, 0));
                if (!san.eof()) {
                    cena = san.field(2).asDouble();
                    jaunakais = san.field(1).asDateTime();
                }
                san.close();
                parv.setParam(u"D", d1);
                parv.setParam(u"J", jaunakais);
                parv.setParam(u"P", q.field(u"ISPRECE").asInt());
                parv.setParam(u"N", q.field(u"ISNODALA").asInt());
                parv.open();
                // The transfer was already asked to be later than the receipt, so finding one is
                // enough to replace the receiving price.
                if (!parv.eof()) cena = parv.field(1).asDouble();
                parv.close();
                summaB += cena;
                ++rindasB;
            }
        };
        const AbuLaiki l = laiki(3, sablons, bare);
        std::printf("template data of a %d-line order: %d rows, purchase prices %.2f\n", rindas, rindasA,
                    summaA);
        std::printf("bare SQL: %d rows, purchase prices %.2f\n", rindasB, summaB);
        std::printf("template %.0f ms (min %.0f), bare %.0f ms (min %.0f), ratio of medians %.2f\n", l.medA,
                    l.minA, l.medB, l.minB, l.medA / l.medB);
        // Half a cent of tolerance absorbs rounding in the sums of doubles.
        if (rindasA != rindasB || std::abs(summaA - summaB) > 0.005)
            throw std::runtime_error("the two sides read different data");
    });
}
