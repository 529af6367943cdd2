// The start and the end of a 10,000-goods promotion through the repricing act writer with the prices
// applied (each line: the stock on the promotion day, the act line, its log row, the price and its log
// row; at the end also the look for a continuing promotion), beside bare prepared statements doing
// the same reads, inserts and price updates in one transaction. Three rounds, the sides taking turns;
// the acts, prices, marks and log rows are put back between runs.
// bench_promotions [database]: a fresh database is built each run.
#include "../BenchDataModule.h"
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include <cstdio>

namespace {

const int reizes = benchReizes(3), preces = benchIzmers(10000, 500);
constexpr int nodala = 100;
int akcija = 0; // the promotion's key, which the database gives

// Goods get the fixed keys from 100 up, which the restore and the check rely on through ISN >=
// 100. The promotion's own key is left to the database, so it is found later as the only O_PARCPV
// row with PZ_VEIDS 1.
void piepildit(db::Connection& c) {
    izpildit(
        c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (%1, 'Veikals', 2)").arg(nodala));
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                          "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2) VALUES "
                          "(100 + :I, 'Prece ' || :I, 'A' || :I, 21, 12, 10); I = I + 1; END END")
               .arg(preces));
    izpildit(c, QStringLiteral(
                    "INSERT INTO O_PARCPV (DATUMS, NR_PAVADZ, ISNODALA, PZ_VEIDS, AKCIJA_NO, "
                    "AKCIJA_LIDZ) VALUES ('01.05.2024', 'PAVASARIS', %1, 1, '10.05.2024', '14.05.2024')")
                    .arg(nodala));
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                            "INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ, DAUDZUMS) "
                            "VALUES ((SELECT ISN FROM O_PARCPV WHERE PZ_VEIDS = 1), 100 + :I, 2, 10, 9 - "
                            "MOD(:I, 5) * 0.1, 1); I = I + 1; END END")
                 .arg(preces));
    // stock of every goods item: one receipt
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN "
                          "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (%1, '01.04.2024', "
                          "'F') RETURNING ISN INTO :H; WHILE (I < %2) DO BEGIN INSERT INTO O_PRECE "
                          "(ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ISSERTIF) VALUES (:H, 100 + :I, 7, "
                          "1, 21, 1); I = I + 1; END END")
               .arg(nodala)
               .arg(preces));
}

// What a run wrote goes; prices and marks as before it.
void atjaunot(db::Connection& c) {
    // Lines must go before their acts, because they are found through the act's PZ_VEIDS; with the
    // acts deleted first, the lines would stay behind and spoil the next count. The promotion
    // itself has PZ_VEIDS 1 and is kept.
    db::SaveScope save(c);
    izpildit(c, QStringLiteral(
                    "DELETE FROM O_PARCPR WHERE ISPARCPV IN (SELECT ISN FROM O_PARCPV WHERE PZ_VEIDS = 0)"));
    izpildit(c, QStringLiteral("DELETE FROM O_PARCPV WHERE PZ_VEIDS = 0"));
    // Clears the links to the acts just deleted, so that the next run meets a promotion neither
    // started nor ended.
    izpildit(c, QStringLiteral("UPDATE O_PARCPV SET AKCIJA_SAKUMS = NULL, AKCIJA_BEIGAS = NULL"));
    // The 10 repeats the PARDCENA2 given in piepildit and has to change along with it.
    izpildit(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA2 = 10 WHERE ISN >= 100"));
    izpildit(c, QStringLiteral("DELETE FROM O_OPERACIJAS"));
    save.commit();
}

// Starts the promotion on its first day, 10 May, and ends it on 15 May, the day after its last.
// The end has to come second, since it puts back the prices that the start changed.
void rakstitajs(TMainFormDati& sesija, db::Connection& c) {
    AkcijuParcenosana(c, sesija.LietotajaDati(), sesija.FirmasDati(), QDate(2024, 5, 10), {})
        .ParcenotAkciju(akcija, 1);
    AkcijuParcenosana(c, sesija.LietotajaDati(), sesija.FirmasDati(), QDate(2024, 5, 15), {})
        .ParcenotAkciju(akcija, 2);
}

// The same reads and writes as bare prepared statements, one transaction.
void tiesi(db::Connection& c) {
    // One scope spans both acts, with a single commit after the loop.
    db::SaveScope save(c);
    struct Linija {
        int prece;
        double no, uz;
    };
    // The lines are read into memory once, in an inner block that ends the query before any write.
    // Both acts then use the same list, which matters because the new act lines go into the very
    // table being read.
    std::vector<Linija> linijas;
    {
        db::Query q(c,
                    QStringLiteral(
                        "SELECT ISPRECE, CENA_NO, CENA_UZ FROM O_PARCPR WHERE ISPARCPV = :A ORDER BY ISN"));
        q.setParam(u"A", akcija);
        for (q.open(); !q.eof(); q.next())
            linijas.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble()});
    }
    // This and the following statements are created once, outside the loops, and only get new
    // parameters for each line.
    db::Query atlikums(c, QStringLiteral("SELECT ATLIKUMS FROM PRECVALID(:P, :N, :D)"));
    // Looks for another promotion of the same goods in the same department that has begun by :D
    // and runs past it. With :D at 14 May, the promotion being ended does not match itself,
    // because its AKCIJA_LIDZ of 14 May is not later than :D.
    db::Query turpinas(
        c, QStringLiteral("SELECT FIRST 1 V.DATUMS, V.NR_PAVADZ FROM O_PARCPR R JOIN O_PARCPV V ON "
                          "V.ISN = R.ISPARCPV WHERE R.ISPRECE = :P AND V.ISNODALA = :N AND "
                          "V.PZ_VEIDS = 1 AND V.AKCIJA_NO <= :D AND V.AKCIJA_LIDZ > :D"));
    db::Query prece(c, QStringLiteral("SELECT NODOKLIS FROM N_KLPREC WHERE ISN = :P"));
    db::Query rinda(
        c, QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, DAUDZUMS, NODOKLIS, CENA_NO, CENA_UZ, "
                          "NEWIEPCENA, NEWIEPCENA_NO, KADA_CENA, IEVKODS, IEVDAT, EDITKODS, EDITDAT) "
                          "VALUES (:H, :P, :Q, :PVN, :NO, :UZ, 0, 0, 2, 'BENCH', CAST('NOW' AS "
                          "TIMESTAMP), 'BENCH', CAST('NOW' AS TIMESTAMP)) RETURNING ISN"));
    db::Query cena(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA2 = :C WHERE ISN = :P"));
    db::Query logs(
        c, QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                          "ISN_BAZE, PIEZIMES, ISPRECE) VALUES (:T, 'BENCH', CAST('NOW' AS TIMESTAMP), "
                          ":D, :NR, :B, :I, :PZ, :P)"));
    // Fills all seven parameters on every call, so nothing carries over from the previous log row.
    // The act's own row passes 0 as the goods key.
    auto log = [&](const char* t, const QString& nr, const QDate& d, const char* b, qint64 isn,
                   const QString& pz, int p) {
        logs.setParam(u"T", QString::fromLatin1(t)).setParam(u"D", d).setParam(u"NR", nr);
        logs.setParam(u"B", QString::fromLatin1(b)).setParam(u"I", isn).setParam(u"PZ", pz).setParam(u"P", p);
        logs.exec();
    };
    for (int beigas = 0; beigas < 2; ++beigas) {
        // At the end, stock and continuing promotions are looked up as of the last promotion day,
        // 14 May, while the act itself is dated the day after, 15 May.
        const QDate d = beigas ? QDate(2024, 5, 14) : QDate(2024, 5, 10);
        const QDate aktaDatums = beigas ? d.addDays(1) : d;
        const QString nr = beigas ? QStringLiteral("BEIG_PAVASARIS") : QStringLiteral("SAK_PAVASARIS");
        // The act is inserted before its lines because they carry its key, and the same key later
        // marks the promotion.
        const qint64 h = db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, IEVKODS, IEVDAT, EDITKODS, "
                "EDITDAT, AKCIJAS_VEIDS) VALUES (:N, :D, :NR, 0, 'BENCH', CAST('NOW' AS TIMESTAMP), "
                "'BENCH', CAST('NOW' AS TIMESTAMP), '') RETURNING ISN"),
            {{QStringLiteral("N"), nodala}, {QStringLiteral("D"), aktaDatums}, {QStringLiteral("NR"), nr}});
        log("J", nr, aktaDatums, "O_PARCPV", h, QStringLiteral("Auto akciju pārcenošana"), 0);
        for (const Linija& l : linijas) {
            // Goods still in another promotion get no act line, no price change and no log row at
            // the end. The fill has only one promotion, so nothing is skipped here, and the check
            // in main counts on that.
            if (beigas) {
                turpinas.setParam(u"P", l.prece).setParam(u"N", nodala).setParam(u"D", d);
                turpinas.open();
                const bool ir = !turpinas.eof();
                // Closed before the decision, so the cursor is free for the next goods whichever
                // way the loop goes on.
                turpinas.close();
                if (ir) continue;
            }
            atlikums.setParam(u"P", l.prece).setParam(u"N", nodala).setParam(u"D", d);
            atlikums.open();
            const double q = atlikums.field(0).asDouble();
            atlikums.close();
            prece.setParam(u"P", l.prece);
            prece.open();
            const double pvn = prece.field(0).asDouble();
            prece.close();
            // The end act swaps the two prices: a line that went from 10 to 8.9 at the start goes
            // from 8.9 back to 10.
            const double no = beigas ? l.uz : l.no, uz = beigas ? l.no : l.uz;
            rinda.setParam(u"H", h).setParam(u"P", l.prece).setParam(u"Q", q).setParam(u"PVN", pvn);
            rinda.setParam(u"NO", no).setParam(u"UZ", uz);
            // The insert has a RETURNING clause, so it is run with open() and its new key is read
            // like a query's row.
            rinda.open();
            const qint64 r = rinda.field(0).asInt64();
            rinda.close();
            log("J", nr, aktaDatums, "O_PARCPR", r, QStringLiteral("Auto akciju pārcenošana"), l.prece);
            cena.setParam(u"C", uz).setParam(u"P", l.prece);
            cena.exec();
            log("L", nr, aktaDatums, "N_KLPREC", r,
                QStringLiteral("Cenas maiņa pie pārcenošanas Isprece=%1 Pārd.CenaUz=%2")
                    .arg(l.prece)
                    .arg(uz, 0, 'f', 3),
                l.prece);
        }
        // A column name cannot be bound, so the statement is built for each pass: the start act's
        // key goes into AKCIJA_SAKUMS and the end act's into AKCIJA_BEIGAS.
        db::Query m(c, QStringLiteral("UPDATE O_PARCPV SET %1 = :H WHERE ISN = :A")
                           .arg(beigas ? QStringLiteral("AKCIJA_BEIGAS") : QStringLiteral("AKCIJA_SAKUMS")));
        m.setParam(u"H", h).setParam(u"A", akcija);
        m.exec();
    }
    save.commit();
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("promotions.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        testlib::PrecuAizstajejs precuAvots;
        // Has to follow the fill and precede the first run, since both sides read this variable.
        akcija = db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PARCPV WHERE PZ_VEIDS = 1"));
        // Each run should leave one line per goods in both acts and every price back at 10. For
        // 10,000 goods that means 20,000 lines and a price sum of 100,000; the 0.01 allows for
        // floating-point summing.
        auto parbaude = [&](const char* puse) {
            const int rindas =
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARCPR R JOIN O_PARCPV V ON "
                                                  "V.ISN = R.ISPARCPV WHERE V.PZ_VEIDS = 0"));
            const double summa =
                db::scalar<double>(c, QStringLiteral("SELECT SUM(PARDCENA2) FROM N_KLPREC WHERE ISN >= 100"));
            if (rindas != 2 * preces || std::abs(summa - 10.0 * preces) > 0.01)
                throw std::runtime_error(std::string(puse) + ": the run did not write what the other does " +
                                         std::to_string(rindas) + " " + std::to_string(summa));
        };
        // only the work is timed; the check and the putting back are not
        std::vector<double> ra, rb;
        // The time is stored before the check, and the check comes before the restore, which
        // deletes the very lines being counted. Restoring after every run gives the next one the
        // same starting data.
        auto merit = [&](const std::function<void()>& f, const char* puse, std::vector<double>& m) {
            QElapsedTimer t;
            t.start();
            f();
            m.push_back(t.nsecsElapsed() / 1e6);
            parbaude(puse);
            atjaunot(c);
        };
        for (int i = 0; i < reizes; ++i) {
            // Even rounds begin with the writer and odd ones with the bare side, so neither always
            // gains from pages the other has just read.
            if (i % 2 == 0) {
                merit([&] { rakstitajs(dm.d, c); }, "writer", ra);
                merit([&] { tiesi(c); }, "bare", rb);
            } else {
                merit([&] { tiesi(c); }, "bare", rb);
                merit([&] { rakstitajs(dm.d, c); }, "writer", ra);
            }
        }
        // Sorted so that the first element is the minimum and the one at size / 2 the median; with
        // three rounds that is index 1, and with an even number the upper of the middle two. At
        // least one round is needed for these reads to be valid.
        std::sort(ra.begin(), ra.end());
        std::sort(rb.begin(), rb.end());
        const AbuLaiki l{ra.front(), ra[ra.size() / 2], rb.front(), rb[rb.size() / 2]};
        std::printf(
            "start and end of a %d-goods promotion with prices applied: writer %.0f / %.0f ms (min / "
            "median); bare statements (the same stock reads, act lines, prices and log rows) %.0f / %.0f "
            "ms; ratio of medians %.2f\n",
            preces, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
    });
}
