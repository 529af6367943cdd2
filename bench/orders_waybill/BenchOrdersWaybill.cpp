// A buyer's order of 1,000 lines made into sales waybills (locked order lines and stock, the writer,
// the lines' marks, the prepayment moved, the sum check), beside bare SQL doing the same inserts,
// updates and commit for a second order of the same size in the same run.
// bench_orders_waybill [database]: a fresh database each run (the waybills write).
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int blRindas = 1000;

// An order of `rindas` lines for each side of every round, each line its own goods item with stock 3
// against 5 approved, and a prepayment of 50 linked to the order.
void piepildit(db::Connection& c, int rindas, int pasutijumi) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER; DECLARE A INTEGER;
BEGIN
  UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN);
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Pircējs', 'K', 'T') RETURNING ISN INTO :K0;
  INSERT INTO O_APMAKS (ISKLIENT, APMAKS_SUM, SANEM_IZR) VALUES (:K0, 100 * %2, 2) RETURNING ISN INTO :A;
  WHILE (I < %2 * %1) DO BEGIN
    IF (MOD(:I, %1) = 0) THEN BEGIN
      INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS,
                            NELEGALIZ, ATKR_FLAG)
      VALUES ('P' || :I, '10.12.2026', :K0, :N0, (SELECT MIN(ISN) FROM N_AGENTS), 1, 2, 'F', 0) RETURNING ISN INTO :H;
      INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, PASUTIJUMS) VALUES (:A, :H, 50, 'T');
    END
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'A' || :I, 1, 21)
      RETURNING ISN INTO :P0;
    INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P0, :N0, 'F', 3);
    INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS)
    VALUES (:H, :P0, 6, 5, 0, 2, 0, 21);
    I = I + 1;
  END
END)")
                    .arg(rindas)
                    .arg(pasutijumi));
}

// What a side left of one order: each order line's shipped quantity with the waybill line it points
// to (quantity, price, VAT) and its goods item's stock, in the order's line order; then the waybills'
// totals and the prepayment's links.
QStringList izrakstitais(db::Connection& c, int pasutijums) {
    QStringList r = rinduTeksti(
        c,
        QStringLiteral("SELECT L.ATKR_DAUDZ, W.DAUDZUMS, W.CENA, W.NODOKLIS, (SELECT SUM(T.ATLIKUMS) FROM "
                       "O_TEKATLIK T WHERE T.ISPRECE = L.ISPRECE) FROM O_PASPRC L LEFT JOIN O_PRCOUT W ON "
                       "W.ISN = L.ISPASPRC_SAIST AND W.ISPRECE = L.ISPRECE WHERE L.ISPASPAV = :H ORDER BY "
                       "L.ISN"),
        {{"H", pasutijums}});
    r << rinduTeksti(
        c,
        QStringLiteral("SELECT COUNT(*), SUM(H.KOPSUMMA), (SELECT SUM(A.SUMMA) || '/' || COUNT(*) FROM "
                       "O_APMPAV A WHERE A.ISPAVADZ IN (SELECT W.ISPAVOUT FROM O_PRCOUT W JOIN O_PASPRC L ON "
                       "L.ISPASPRC_SAIST = W.ISN WHERE L.ISPASPAV = :H) AND COALESCE(A.PASUTIJUMS, '') <> "
                       "'T') FROM O_PAVOUT H WHERE H.ISN IN (SELECT W.ISPAVOUT FROM O_PRCOUT W JOIN "
                       "O_PASPRC L ON L.ISPASPRC_SAIST = W.ISN WHERE L.ISPASPAV = :H)"),
        {{"H", pasutijums}});
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [argc, argv] {
        const int rindas = benchIzmers(blRindas, 200), reizes = benchReizes(3);
        QTemporaryDir d;
        BenchDataModule dm(
            argc, argv, QStringLiteral("orders_waybill.fdb"),
            [&](db::Connection& c) { piepildit(c, rindas, 2 * reizes); }, BenchDb::Fresh);
        reg::setFile(d.filePath(QStringLiteral("bench.ini")));
        db::Connection& c = dm.c();
        RegistretPrecuSaites();
        // the orders in their keys' order: round k's ours is the 2k-th, its bare the next
        std::vector<int> pasutijumi;
        {
            db::Query q(c, QStringLiteral("SELECT ISN FROM O_PASPAV ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                pasutijumi.push_back(q.field(0).asInt());
        }
        const auto musuPasutijums = [&](int k) { return pasutijumi[size_t(2 * k)]; };
        const auto barePasutijums = [&](int k) { return pasutijumi[size_t(2 * k + 1)]; };

        size_t pavadzimes = 0;
        const auto musu = [&](int k) {
            IzrakstPZParametri p;
            p.pasutijums = musuPasutijums(k);
            IzrakstPZSaskarne s;
            s.numuri = [k] { return PZNumeracija{0, QString::number(1000 + k), QString()}; };
            s.zinot = [](const QString& z) { std::printf("%s\n", qPrintable(z)); };
            IzrakstPZIznakums rez;
            const double t = sekundes([&] { rez = MakeIzrakstPZ(c, dm.d.LietotajaDati(), p, s); });
            pavadzimes = rez.pavadzimes.size();
            return t;
        };
        // the same work by hand: header, each line with its stock and its order line's mark, the
        // prepayment moved, the totals once, one commit
        const auto bare = [&](int k) {
            const int pasutijums = barePasutijums(k);
            return sekundes([&] {
                db::SaveScope save(c);
                const int g = int(db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, NELEGALIZ, "
                        "PASUT_NR) SELECT ISKLIENT, ISNODALA, ISAGENTS, DATUMS, :NR, 'F', NR_PAVADZ FROM "
                        "O_PASPAV WHERE ISN = :H RETURNING ISN"),
                    {{"H", pasutijums}, {"NR", QString::number(5000 + k)}}));
                db::Query o(c, QStringLiteral(
                                   "SELECT L.ISN, L.ISPRECE, L.APSTIPRIN_DAUDZ - L.ATKR_DAUDZ, L.CENA, "
                                   "H.ISNODALA FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE "
                                   "L.ISPASPAV = :H ORDER BY L.ISN"));
                db::Query a(c, QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND "
                                              "ISNODALA = :N"));
                db::Query l(
                    c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, "
                                      "PIECENOJ, ISSERTIF) VALUES (:H, :P, :C, :Q, 21, 0, 1) RETURNING ISN"));
                db::Query st(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, :Q, 'F', 1)"));
                db::Query u(
                    c, QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = ATKR_DAUDZ + :Q, ISPASPRC_SAIST = :S "
                                      "WHERE ISN = :I"));
                o.setParam(u"H", pasutijums);
                for (o.open(); !o.eof(); o.next()) {
                    const int prece = o.field(1).asInt(), nodala = o.field(4).asInt();
                    a.setParam(u"P", prece).setParam(u"N", nodala);
                    a.open();
                    const double q = std::min(o.field(2).asDouble(), a.field(0).asDouble());
                    a.close();
                    l.setParam(u"H", g)
                        .setParam(u"P", prece)
                        .setParam(u"C", o.field(3).asDouble())
                        .setParam(u"Q", q);
                    l.open();
                    const int rinda = l.field(0).asInt();
                    l.close();
                    st.setParam(u"P", prece).setParam(u"N", nodala).setParam(u"Q", -q);
                    st.exec();
                    u.setParam(u"Q", q).setParam(u"S", rinda).setParam(u"I", o.field(0).asInt());
                    u.exec();
                }
                db::Query m(c, QStringLiteral("UPDATE O_APMPAV SET ISPAVADZ = :G, PASUTIJUMS = '' WHERE "
                                              "ISPAVADZ = :H AND PASUTIJUMS = 'T'"));
                m.setParam(u"G", g).setParam(u"H", pasutijums);
                m.exec();
                db::execProcedure(c, QStringLiteral("UPD_O_PAVOUT_SUM"), {{"ISPAVOUT", g}});
                save.commit();
            });
        };
        const KartuMedianas l = kartasPamisus(
            "orders_waybill: each order line's shipped quantity, its waybill line and stock, then the "
            "waybills' totals and prepayment",
            reizes, musu, bare,
            [&](int k, bool m) { return izrakstitais(c, m ? musuPasutijums(k) : barePasutijums(k)); });
        std::printf(
            "orders_waybill: a %d-line order into %zu sales waybills through MakeIzrakstPZ %.3f s, "
            "bare SQL %.3f s (medians of %d rounds in turn, every line and total alike), ratio %.2f\n",
            rindas, pavadzimes, l.musu, l.bare, l.kartas, l.attieciba());
    });
}
