// The split of a 20,000-line stock-taking act by purchase prices, beside bare statements doing the
// same reads (balances, the day's movements, the lines, each goods item's stock sources), the delete,
// the inserts and the log row, in the same run.
// bench_inventory_split [database [lines]]: a new database is built and filled each run.
#include "../BenchDataModule.h"
#include "common/data/Operacijas.h"
#include "documents/atlikumi/AktaSadalisana.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <QCoreApplication>
#include <cstdio>

namespace {

// Lines in each act, and also the number of goods items filled in. The fill reads it, so it has to
// hold its final value before the database module is made.
int rinduSkaits = 20000;

// Every goods item came in twice at two prices; both acts count each of them once.
void piepildit(db::Connection& c) {
    // A new pair of receipts starts at every hundredth item, so 20,000 items share 200 pairs. Each
    // item gets 6 pieces at 1.2 in January and 4 at 1.1 in February, a book balance of 10, while
    // both acts count 12. The surplus of 2 makes the split handle more than the receipts cover.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N INTEGER;
DECLARE H1 INTEGER;
DECLARE H2 INTEGER;
DECLARE P INTEGER;
DECLARE A1 INTEGER;
DECLARE A2 INTEGER;
BEGIN
  INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Noliktava', 1) RETURNING ISN INTO :N;
  INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, OPTIMIZETS) VALUES (:N, '10.03.2026', 'S1', 'F', 'F') RETURNING ISN INTO :A1;
  INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, OPTIMIZETS) VALUES (:N, '10.03.2026', 'S2', 'F', 'F') RETURNING ISN INTO :A2;
  WHILE (I < %1) DO BEGIN
    IF (MOD(I, 100) = 0) THEN BEGIN
      INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, '01.01.2026', 'F') RETURNING ISN INTO :H1;
      INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, '01.02.2026', 'F') RETURNING ISN INTO :H2;
    END
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES ('Prece ' || :I, 'S' || :I, 1, 21, 2)
      RETURNING ISN INTO :P;
    INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, ISSERTIF) VALUES (:H1, :P, 6, 1.2, 0, 21, 1);
    INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, ISSERTIF) VALUES (:H2, :P, 4, 1.1, 0, 21, 1);
    INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, ISSERTIF, DAUDZUMS, PARD_CENA) VALUES (:A1, :P, 1, 12, 2);
    INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, ISSERTIF, DAUDZUMS, PARD_CENA) VALUES (:A2, :P, 1, 12, 2);
    I = I + 1;
  END
END)")
                    .arg(rinduSkaits));
}

// The bare statements: the department's balances and movements once, the lines grouped, the delete,
// then per goods item its newest sources (the same two reads the valuation makes) and the new lines.
double tiesi(TMainFormDati& sesija, db::Connection& c, int akts, int nodala) {
    // Preparing the statements, the log row and the commit all lie inside the timed lambda.
    return sekundes([&] {
        db::SaveScope s(c);
        // Book quantity by goods item. Both reads add into it, and an item missing from the first
        // starts at zero, so the order of the two reads does not matter.
        QHash<int, double> gramata;
        {
            db::Query q(c,
                        QStringLiteral(
                            "SELECT ISPRECE, SUM(DAUDZUMS) FROM ATLSARNODALA(:N, '09.03.2026') GROUP BY 1"));
            q.setParam(u"N", nodala);
            for (q.open(); !q.eof(); q.next())
                gramata[q.field(0).asInt()] += q.field(1).asDouble();
        }
        {
            // The half-open range takes in receipts at any time of day on 10 March, the day the
            // opening balance to 9 March leaves out.
            db::Query q(
                c, QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS) FROM O_PAVADZ H JOIN O_PRECE L ON "
                                  "L.ISPAVADZ = H.ISN WHERE H.ISNODALA = :N AND H.DAT_SANEM >= '10.03.2026' "
                                  "AND H.DAT_SANEM < '11.03.2026' GROUP BY 1"));
            q.setParam(u"N", nodala);
            for (q.open(); !q.eof(); q.next())
                gramata[q.field(0).asInt()] += q.field(1).asDouble();
        }
        // One group of the act: goods item, sale price and counted quantity. Lines of one item at
        // different sale prices stay apart.
        struct G {
            int p;
            double pc, d;
        };
        // The groups are held in memory because the delete below removes the rows they come from.
        std::vector<G> grupas;
        {
            db::Query q(c, QStringLiteral("SELECT ISPRECE, PARD_CENA, SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE "
                                          "ISPRATLPAV = :A GROUP BY ISPRECE, PARD_CENA"));
            q.setParam(u"A", akts);
            for (q.open(); !q.eof(); q.next())
                grupas.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble()});
        }
        {
            // This has to come before the inserts: the new lines carry the same act key and would
            // be deleted with the old ones.
            db::Query d(c, QStringLiteral("DELETE FROM O_PRATL_PRC WHERE ISPRATLPAV = :A"));
            d.setParam(u"A", akts);
            d.exec();
        }
        db::Query pedejais(c,
                           QStringLiteral("SELECT MAX(A.DATUMS) FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON "
                                          "L.ISPRATLPAV = A.ISN WHERE A.ISNODALA = :N AND L.ISPRECE = :P AND "
                                          "A.DATUMS < '10.03.2026'"));
        // One row per receipt date, newest first, with the value after discount and the quantity.
        // Dividing the two gives that date's average net price.
        db::Query avoti(
            c, QStringLiteral("SELECT H.DAT_SANEM, SUM(L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)), "
                              "SUM(L.DAUDZUMS) FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN WHERE "
                              "H.ISNODALA = :N AND L.ISPRECE = :P AND H.DAT_SANEM < '11.03.2026' GROUP BY "
                              "H.DAT_SANEM ORDER BY 1 DESC"));
        db::Query ins(
            c, QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, ISSERTIF, DAUDZUMS, PARD_CENA, "
                              "IEP_CENA) VALUES (:A, :P, 1, :D, :PC, :IC)"));
        for (const G& g : grupas) {
            pedejais.setParams({{"N", nodala}, {"P", g.p}});
            // The date found is not used; the statement is run only so that its read counts in the
            // time.
            pedejais.open();
            pedejais.close();
            avoti.setParams({{"N", nodala}, {"P", g.p}});
            std::vector<std::pair<double, double>> dalas;
            // Only the quantity the books know is spread over the receipts: min(12, 10) = 10 here.
            // A count of 7 would spread 7, as 4 at 1.1 and 3 at 1.2.
            double atlicis = std::min(g.d, gramata.value(g.p));
            // Stops once nothing is left to place, so older receipt dates are not read needlessly.
            for (avoti.open(); !avoti.eof() && atlicis > 0; avoti.next()) {
                const double d = std::min(atlicis, avoti.field(2).asDouble());
                dalas.push_back({d, avoti.field(1).asDouble() / avoti.field(2).asDouble()});
                atlicis -= d;
            }
            avoti.close();
            // The surplus over the books goes to the newest price: 4 + 2 = 6 at 1.1, beside 6 at
            // 1.2. With no receipts there is no part to carry it, and the item gets no line.
            if (!dalas.empty()) dalas.front().first += std::max(0.0, g.d - gramata.value(g.p));
            // The parts were gathered newest first and are written oldest first: 6 at 1.2, then 6
            // at 1.1.
            for (auto d = dalas.rbegin(); d != dalas.rend(); ++d) {
                ins.setParams({{"A", akts}, {"P", g.p}, {"D", d->first}, {"PC", g.pc}, {"IC", d->second}});
                ins.exec();
            }
        }
        InsertOperacijaIB(sesija, QStringLiteral("D"), QStringLiteral("S2"), QStringLiteral("O_PRATL_PRC"),
                          QDate(2026, 3, 10), 0, QStringLiteral("Atlikumu sadalīšana pa iep.cenām"));
        s.commit();
    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        // Set ahead of the module below, whose fill puts this number into its SQL.
        rinduSkaits = argc > 2 ? QByteArray(argv[2]).toInt() : rinduSkaits;
        BenchDataModule dm(argc, argv, QStringLiteral("inventory_split.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        dm.d.LietotajaTiesibas = QStringLiteral("15_TTTT"); // the split needs the edit right
        // The fill hands back no keys, so the department is taken by the highest ISN and the acts
        // by their numbers.
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        const int a1 =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PRATL_PAV WHERE NR_PAVADZ = 'S1'"));
        const int a2 =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PRATL_PAV WHERE NR_PAVADZ = 'S2'"));
        int rindas = 0;
        // Each side gets its own act with identical lines, since a split replaces the lines it
        // reads.
        const double caur = sekundes(
            [&] { rindas = atlikumi::SadalitPaIepirkumaCenam(dm.d, c, dm.d.LietotajaDati(), a1, false); });
        const double bare = tiesi(dm.d, c, a2, nodala);
        // both acts' lines after the split, goods item, quantity and prices, checked equal
        const QStringList musu = aktaRinduTeksti(c, a1), bareAkts = aktaRinduTeksti(c, a2);
        const int bareRindas = int(bareAkts.size());
        // Times are printed only for equal results; a difference ends the run with exit code 1.
        if (musu != bareAkts)
            throw std::runtime_error(QStringLiteral("the split acts differ: %1 lines against %2 bare")
                                         .arg(musu.size())
                                         .arg(bareAkts.size())
                                         .toStdString());
        std::printf("the split act's lines equal to the bare's, goods item, quantity and prices\n");
        std::printf(
            "act lines: %d\nlines written: %d (bare %d)\nthrough the data code: %.3f s\nbare SQL: %.3f s\n"
            "ratio: %.2f\n",
            rinduSkaits, rindas, bareRindas, caur, bare, bare > 0 ? caur / bare : 0.0);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
