// A register's 20,000-sale text file booked into one sales waybill through the reception's line step
// (lookup in the seven article columns, line, stock movement, log row in the line's savepoint), beside the
// bare statements doing the same lookups, inserts, stock updates and log rows in one transaction, each
// statement prepared once; each side into a waybill of its own every round, the sides in turn, medians,
// each round's two waybills, the stock each side moved and its log rows checked alike. The database is
// built without forced writes: the page writes' waits on the shared machine's disk moved the figures of
// the one commit a side by more than its work.
// bench_cash_reception [database [sales]]: a new database is built and filled each run.
#include "../BenchDataModule.h"
#include "common/data/Operacijas.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <map>

namespace {

constexpr int precuSkaits = 20000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Veikals');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'K' || :I, 1, 21);
    I = I + 1;
  END
END)")
                    .arg(precuSkaits));
}

int pavadzime(db::Connection& c, int nodala, const QString& nr) {
    return int(
        db::insertReturning(c,
                            QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ, "
                                           "KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES (:N, :D, "
                                           ":NR, 'F', 0, 0, 0, 0) RETURNING ISN"),
                            {{"N", nodala}, {"D", QDate::currentDate()}, {"NR", nr}}));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [argc, argv] {
        const int pardosanu = argc > 2 ? QByteArray(argv[2]).toInt() : benchIzmers(precuSkaits, 2000);
        BenchDataModule dm(argc, argv, QStringLiteral("cash_reception.fdb"), piepildit, BenchDb::Fresh, true);
        db::Connection& c = dm.c();
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        QByteArray fails;
        for (int i = 0; i < pardosanu; ++i)
            fails += QByteArray("1,K") + QByteArray::number(i % precuSkaits) + ",,,,,,2500,2420\r\n";

        const auto musu = [&](int a) {
            return GramatotPardosanas(c, dm.d, a, LasitOptima2Txt(fails), KasesMeklesana::VisiArtikuli,
                                      QStringLiteral("NO OPTIMA"))
                .gramatotas;
        };
        // the same lookups, lines, stock movements and log rows by hand, every statement prepared once, in
        // one transaction
        const auto bare = [&](int b) {
            const std::vector<KasesPardosana> p = LasitOptima2Txt(fails);
            db::SaveScope save(c);
            // the totals once at the end, as the reception does
            db::scalar<int>(
                c, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', "
                                  "'1') FROM RDB$DATABASE"));
            db::Query q(
                c, QStringLiteral("SELECT ISN, NODOKLIS FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = :A "
                                  "OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A "
                                  "OR ARTIKULS7 = :A ROWS 1"));
            db::Query k(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, :Q, 'F', 1)"));
            db::Query l(
                c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, "
                                  "PIECENOJ, ISSERTIF) VALUES (:P, :K, :D, :C, :N, 0, 1) RETURNING ISN"));
            db::Query z(c,
                        OperacijasIevietosana(
                            {QStringLiteral("'J'"), QStringLiteral("'BENCH'"),
                             QStringLiteral("CAST('NOW' AS TIMESTAMP)"), QStringLiteral(":D"),
                             QStringLiteral("'B'"), QStringLiteral("'O_PRCOUT'"), QStringLiteral(":K"),
                             QStringLiteral("'NO OPTIMA'"), QStringLiteral(":K"), QStringLiteral("NULL")}));
            for (const KasesPardosana& x : p) {
                q.close();
                q.setParam(u"A", x.artikuls);
                q.open();
                const int prece = q.field(0).asInt();
                const double nod = q.field(1).asDouble();
                l.setParams({{"P", b},
                             {"K", prece},
                             {"D", x.daudzums},
                             {"C", x.summa / x.daudzums / (1 + nod / 100)},
                             {"N", nod}});
                l.exec();
                l.close();
                k.setParam(u"P", prece);
                k.setParam(u"N", nodala);
                k.setParam(u"Q", -x.daudzums);
                k.exec();
                z.setParams({{"D", QDate::currentDate()}, {"K", prece}});
                z.exec();
            }
            db::Query s(c, QStringLiteral("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM :P"));
            s.setParam(u"P", b);
            s.exec();
            db::scalar<int>(
                c, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', "
                                  "NULL) FROM RDB$DATABASE"));
            save.commit();
            return int(p.size());
        };
        // each side of a round books the file into a waybill of its own; what it wrote is kept for the
        // comparison after the round
        const auto logi = [&] {
            return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
        };
        std::map<std::pair<int, bool>, QStringList> rakstitais;
        int gramatotas = 0;
        const auto puse = [&](int k, bool m) {
            db::SaveScope jauna(c);
            const int h = pavadzime(c, nodala, QStringLiteral("%1%2").arg(m ? 'A' : 'B').arg(k));
            jauna.commit();
            const AtlikumuKarte pirms = tekosieAtlikumi(c);
            const int logiPirms = logi();
            const double t = sekundes([&] {
                const int n = m ? musu(h) : bare(h);
                if (m) gramatotas = n;
            });
            QStringList r =
                rinduTeksti(c,
                            QStringLiteral("SELECT ISPRECE, ROUND(DAUDZUMS, 3), ROUND(CENA, 4), NODOKLIS "
                                           "FROM O_PRCOUT WHERE ISPAVOUT = :H ORDER BY ISN"),
                            {{"H", h}});
            r << rinduTeksti(c, QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = :H"), {{"H", h}});
            r << atlikumuIzmainas(pirms, tekosieAtlikumi(c));
            r << QStringLiteral("log rows %1").arg(logi() - logiPirms);
            rakstitais[{k, m}] = r;
            return t;
        };
        const KartuMedianas l = kartasPamisus(
            "cash_reception: the waybills' lines and total, the stock moved and the log rows", benchReizes(3),
            [&](int k) { return puse(k, true); }, [&](int k) { return puse(k, false); },
            [&](int k, bool m) {
                return rakstitais[{k, m}];
            });
        std::printf(
            "cash_reception: sales %d booked %d: reception %.2f s, bare SQL %.2f s (medians of %d rounds "
            "in turn, every line, total, stock change and log row alike), ratio %.2f\n",
            pardosanu, gramatotas, l.musu, l.bare, l.kartas, l.attieciba());
    });
}
