// The stock card of one goods item with 50,000 movements (40,000 sales lines, 10,000 receipt lines in
// one department over a year) among 2,000,000 sales lines of 1,000 goods, beside bare SQL reading the
// same movements and the balance before them through a running balance, the movements and closing
// balance checked equal before timing. The card: its nine selects opened and read whole, each row
// through the running balance; then the whole report prepared, for the record.
// bench_stock_card [database]: a missing database is built and filled first; an existing one is reused.
#include "../reportdata/ReportData.h"
#include "Klasifikatori/preces/druka/PrPrecKartinaKlasifForm.h"
#include "Klasifikatori/preces/druka/PrecesKartinaDati.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include <cstdio>

namespace {

constexpr int reizes = 3, precuSkaits = 1000, galvas = 200000, rindasGalva = 10, nodala = 100, prece = 7;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    // the card reads the document lines; the stock ledger would hold nothing before its period, where the
    // opening balance is read, so the filling leaves it unwritten
    for (const char* tr : {"UPD_O_PAVADZ_SUM_1", "UPD_O_PAVOUT_SUM_1", "O_PRCOUT_KUSTIBA", "O_PRECE_KUSTIBA"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(tr)));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, 'Noliktava')").arg(nodala));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, 'Cita')").arg(nodala + 1));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN INSERT INTO "
                    "N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA) VALUES (:I, 'Prece ' || :I, 'A' || :I, "
                    "1); I = I + 1; END END")
                    .arg(precuSkaits));
    // every 5th waybill is the department's, and its first line is the card's item; no other line is
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE N INTEGER; DECLARE P INTEGER;
BEGIN
  WHILE (I < %1) DO BEGIN
    N = IIF(MOD(I, 5) = 0, %3, %3 + 1);
    INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ, NR_PAVADZ) VALUES (:N, DATEADD(MOD(:I, 365) DAY TO
      CAST('01.01.2024' AS TIMESTAMP)), 'F', :I) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < %2) DO BEGIN
      P = IIF(J = 0 AND N = %3, %4, 1 + MOD(:I * 7 + :J * 13, %5));
      IF (P = %4 AND NOT (J = 0 AND N = %3)) THEN P = P + 1;
      INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:H, :P, 1, 1, 21, 0);
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(galvas)
                    .arg(rindasGalva)
                    .arg(nodala)
                    .arg(prece)
                    .arg(precuSkaits));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE H INTEGER;
BEGIN
  WHILE (I < 10000) DO BEGIN
    INSERT INTO O_PAVADZ (ISNODALA, DAT_PAVADZ, DAT_SANEM, NELEGALIZ, NR_PAVADZ) VALUES (%1,
      DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2024' AS TIMESTAMP)),
      DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2024' AS TIMESTAMP)), 'F', :I) RETURNING ISN INTO :H;
    INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (:H, %2, 5, 1, 0);
    I = I + 1;
  END
END)")
                    .arg(nodala)
                    .arg(prece));
    izpildit(c, QStringLiteral("SET STATISTICS INDEX O_PRCOUT_ISPRECE"));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // only read once filled: built without waiting for the disk at every page
        BenchDataModule dm(argc, argv, QStringLiteral("stock_card.fdb"), piepildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        const QDate no(2024, 1, 1), lidz(2024, 12, 31);
        std::printf("sales lines %d, card movements %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")),
                    db::scalar<int>(
                        c, QStringLiteral("SELECT (SELECT COUNT(*) FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                                          "H.ISN = L.ISPAVOUT WHERE L.ISPRECE = %1 AND H.ISNODALA = %2) + "
                                          "(SELECT COUNT(*) FROM O_PRECE WHERE ISPRECE = %1) FROM N_ISI")
                               .arg(prece)
                               .arg(nodala)));
        int rindas = 0, bareRindas = 0;
        double atlikums = 0, bareAtlikums = 0;
        const auto kartina = [&] {
            db::DataSet ds;
            ds.setSelectSql(PrecesKartinasSQL({no, lidz, nodala, prece}));
            ds.setConnection(c);
            ds.setParam(QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0)));
            ds.setParam(QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(23, 59, 59)));
            ds.setParam(QStringLiteral("NODALA"), nodala);
            ds.setParam(QStringLiteral("PRECE"), prece);
            ds.open();
            ds.fetchAll();
            PrecesKartinasGaita g(
                [&](int p, int n, const QDate& diena) { return ZovadeAtlikumsProc(dm.d, p, n, diena); });
            g.Sakt();
            rindas = 0;
            for (ds.first(); !ds.eof(); ds.next(), ++rindas)
                g.Rinda(ds.field(u"ISPRECE").asInt(), ds.field(u"ISNODALA").asInt(),
                        ds.field(u"FLAG").asInt(), ds.field(u"DAUDZUMS").asDouble(),
                        ds.field(u"DATUMS").asDateTime(), no);
            atlikums = g.Atlikums();
        };
        const auto bare = [&] {
            // the balance before the period from every movement before it, then the period's movements
            // in date order, receipts in and sales out, through the running balance
            const auto parametri = [&](db::Query& q, const QDateTime& a, const QDateTime& b) {
                q.setParam(u"P", prece);
                q.setParam(u"N", nodala);
                q.setParam(u"A", a);
                q.setParam(u"B", b);
            };
            const QString kustibas = QStringLiteral("SELECT H.DATUMS, -L.DAUDZUMS D, L.ISN FROM O_PAVOUT H "
                                                    "JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE "
                                                    "L.ISPRECE = :P AND H.ISNODALA = :N AND H.DATUMS BETWEEN "
                                                    ":A AND :B UNION ALL SELECT H.DAT_SANEM, "
                                                    "L.DAUDZUMS, L.ISN FROM O_PAVADZ H JOIN O_PRECE L ON "
                                                    "L.ISPAVADZ = H.ISN WHERE L.ISPRECE = :P AND "
                                                    "H.ISNODALA = :N AND H.DAT_SANEM BETWEEN :A AND :B");
            db::Query s(c, QStringLiteral("SELECT SUM(K.D) FROM (") + kustibas + QStringLiteral(") K"));
            parametri(s, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(no, QTime(0, 0)).addMSecs(-1));
            s.open();
            bareAtlikums = s.field(0).isNull() ? 0.0 : s.field(0).asDouble();
            db::Query q(c, kustibas + QStringLiteral(" ORDER BY 1, 3"));
            parametri(q, QDateTime(no, QTime(0, 0)), QDateTime(lidz, QTime(23, 59, 59)));
            bareRindas = 0;
            for (q.open(); !q.eof(); q.next()) {
                bareAtlikums += q.field(1).asDouble();
                (void)q.field(0).asDateTime();
                ++bareRindas;
            }
        };
        // each side once, untimed: the movements and the closing balance checked equal
        kartina();
        bare();
        if (rindas != bareRindas || core::moneyCents(atlikums) != core::moneyCents(bareAtlikums))
            throw std::runtime_error(
                QStringLiteral("stock card: %1 movements, balance %2; bare %3 movements, "
                               "balance %4")
                    .arg(rindas)
                    .arg(atlikums)
                    .arg(bareRindas)
                    .arg(bareAtlikums)
                    .toStdString());
        std::printf("stock card of %d movements (balance %.0f), both equal to the bare's\n", rindas,
                    atlikums);
        atskaisuDati::rinda("bench_stock_card", "stock card, a year", laiki(reizes, kartina, bare));
        TPrPrecKartinaKlasif forma(c);
        forma.DatumsNo = no;
        forma.DatumsLidz = lidz;
        forma.NodalaISN = nodala;
        forma.PrecesISN = prece;
        rep::Document d;
        const double s = sekundes([&] { d = forma.QuickRep1.prepare(); });
        std::printf("whole report prepared: %zu pages in %.1f s\n", d.pages.size(), s);
    });
}
