// Prices to price lists over 20,000 goods and 10 departments (each its own price number), against
// bare SQL reading the same goods in one statement and writing the same rows through one prepared
// upsert, in the same run: each side first writes the lists alone, untimed, and every row either
// wrote is checked equal to the other's before timing.
// bench_price_lists [database]: a missing database is built and filled first; an existing one is reused.
#include "../reportdata/ReportData.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "settings/SysConDarbibas.h"
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cstdio>

namespace {

constexpr int preces = 20000, nodalas = 10, reizes = 3;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
BEGIN
  WHILE (I <= %1) DO BEGIN
    INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Nodaļa ' || :I, :I);
    I = I + 1;
  END
END)")
                    .arg(nodalas));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NEWCENDAT, PARDCENA1, PARDCENA2, PARDCENA3, PARDCENA4,
                          PARDCENA5, PARDCENA6, PARDCENA7, PARDCENA8, PARDCENA9, PARDCENA10, NEWCENA1, PIECEN1,
                          CENA1ALGORITM)
    VALUES ('Prece ' || :I, 'A' || :I, 1, CASE WHEN MOD(:I, 4) = 0 THEN DATEADD(30 DAY TO CAST('NOW' AS TIMESTAMP)) END,
            1 + :I, 2 + :I, 3 + :I, 4 + :I, 5 + :I, 6 + :I, 7 + :I, 8 + :I, 9 + :I, 10 + :I, 11 + :I, 20, 'C*1.2');
    I = I + 1;
  END
END)")
                    .arg(preces));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The same rows written by hand: one read of the goods, one prepared upsert.
int bareSql(db::Connection& c) {
    QStringList kol;
    for (int k = 1; k <= nodalas; ++k)
        kol << QStringLiteral(
                   "PARDCENA%1, PIECEN%1, NEWCENA%1, CENA%1ALGORITM, CENA%1ALGORAPAL, NEWCENA%1ALGORITM")
                   .arg(k);
    db::Query d(c, QStringLiteral("SELECT ISN, CENKODS FROM N_DEPART WHERE CENKODS > 0 ORDER BY ISN"));
    std::vector<std::pair<int, int>> dep;
    for (d.open(); !d.eof(); d.next())
        dep.push_back({d.field(0).asInt(), d.field(1).asInt()});
    db::SaveScope save(c);
    db::Query q(c,
                QStringLiteral("SELECT ISN, NEWCENDAT, %1 FROM N_KLPREC ORDER BY ISN").arg(kol.join(", ")));
    db::Query w(
        c,
        QStringLiteral(
            "UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, KLIENTNODALAFLAG, "
            "DAT_NO, DAT_LIDZ, CENAS_NR, PIECENOJUMS, CENASALGORITMS, CENASALGORITMSAPAL, IEVDAT, IEVKODS) "
            "VALUES (:P, :D, :C, 0, 1, 2, :NO, :LIDZ, :K, :PIEC, :ALG, :APAL, :DAT, :KODS) "
            "MATCHING (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ)"));
    const QDate sodien = QDate::currentDate(), beigas(3000, 12, 31);
    int n = 0;
    for (q.open(); !q.eof(); q.next()) {
        const int p = q.field(0).asInt();
        const bool jauna = !q.field(1).isNull();
        for (const auto& [isn, k] : dep) {
            const int b = 2 + (k - 1) * 6;
            if (q.field(b).asDouble() == 0) continue;
            auto rakstit = [&, isn = isn, k = k](double cena, const QDate& no, const QDate& lidz,
                                                 int formula) {
                w.setParams({{"P", p},
                             {"D", isn},
                             {"C", cena},
                             {"NO", no},
                             {"LIDZ", lidz},
                             {"K", k},
                             {"PIEC", q.field(b + 1).value()},
                             {"ALG", q.field(formula).value()},
                             {"APAL", q.field(b + 4).value()},
                             {"DAT", QDateTime::currentDateTime()},
                             {"KODS", "BENCH"}});
                w.exec();
                ++n;
            };
            rakstit(q.field(b).asDouble(), sodien, jauna ? q.field(1).asDate() : beigas, b + 3);
            // a coming date without a coming price lists it as 0, as the copy does
            if (jauna) rakstit(q.field(b + 2).asDouble(), q.field(1).asDate(), beigas, b + 5);
        }
    }
    save.commit();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("price_lists.fdb"), piepildit);
        db::Connection& c = dm.c();
        std::printf("goods: %d, departments with a price number: %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE CENKODS > 0")));
        // every column a side writes but the moment of writing
        const auto saraksti = [&] {
            return rinduTeksti(c,
                               QStringLiteral("SELECT ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, "
                                              "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, CENAS_NR, PIECENOJUMS, "
                                              "CENASALGORITMS, CENASALGORITMSAPAL, IEVKODS FROM O_SPECCENAS "
                                              "ORDER BY ISPRECE, ISKLIENT, DAT_NO, DAT_LIDZ"));
        };
        const auto notirit = [&] {
            atskaisuDati::izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_SPECCENAS"));
        };
        int rindas = 0, bare = 0;
        const auto musu = [&] {
            rindas = KopetCenasUzSarakstu(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")});
        };
        const auto tiesi = [&] { bare = bareSql(c); };
        // each side once into empty lists, untimed: the rows written and every value of them compared
        notirit();
        musu();
        const QStringList musuRindas = saraksti();
        notirit();
        tiesi();
        salidzinatRindas("price lists", musuRindas, saraksti());
        if (rindas != bare)
            throw std::runtime_error("price lists: " + std::to_string(rindas) + " rows written, the bare " +
                                     std::to_string(bare));
        std::printf("price lists: %d rows written by each side, every value equal\n", rindas);
        atskaisuDati::rinda("bench_price_lists", "prices to price lists", laiki(reizes, musu, tiesi));
        std::printf("rows in the price lists: %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS")));
    });
}
