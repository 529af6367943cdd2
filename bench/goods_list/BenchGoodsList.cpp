// A 30,000-row page of the goods list in both its forms (the list procedure with one stock
// department, the joined form with two and with forty), against bare SQL giving the same page (the goods
// with their stock summed per department: for one department in the statement itself, for more from the
// goods read by name and each one's stock rows read by its key), over 100,000 goods in 200 groups, 40
// departments and 2,000,000 stock rows; the sides take turns over several rounds. bench_goods_list
// [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrecesDati.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr int preces = 100000, grupas = 200, nodalas = 40, atlikumiUzPreci = 20, reizes = 5;
constexpr int lielaGrupa = 1000, pirmaNodala = 100, lielajaGrupa = 40000;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                            "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (%2 + :I, 0, 'Grupa ' || :I); "
                            "I = I + 1; END END")
                 .arg(grupas)
                 .arg(lielaGrupa));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_DEPART (ISN, GNOS) VALUES (%2 + :I, 'Nodaļa ' || :I); "
                               "I = I + 1; END END")
                    .arg(nodalas)
                    .arg(pirmaNodala));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, NODOKLIS, "
                    "ISPRKLIENT) VALUES (100 + :I, 'Prece ' || (%1 - :I), '47' || :I, "
                    "CASE WHEN :I < %2 THEN %3 ELSE %3 + 1 + MOD(:I, %4) END, MOD(:I, 97) + 0.5, 21, 1); "
                    "I = I + 1; END END")
                    .arg(preces)
                    .arg(lielajaGrupa)
                    .arg(lielaGrupa)
                    .arg(grupas - 1));
    // 20 stock rows a goods item, half approved, in its own twenty of the forty departments
    for (int no = 0; no < preces; no += 10000)
        izpildit(
            c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; BEGIN "
                              "WHILE (I < %2) DO BEGIN J = 0; WHILE (J < %3) DO BEGIN "
                              "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES "
                              "(100 + :I, %4 + MOD(:I + :J * 2, %5), CASE WHEN MOD(:J, 2) = 0 THEN 'F' ELSE "
                              "'T' END, MOD(:I + :J, 13) + 1); J = J + 1; END I = I + 1; END END")
                   .arg(no)
                   .arg(no + 10000)
                   .arg(atlikumiUzPreci)
                   .arg(pirmaNodala)
                   .arg(nodalas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("goods_list.fdb"), piepildit);
        db::Connection& c = dm.c();
        std::printf("goods %d, groups %d, departments %d, stock rows %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")));
        // the bare statement reads the same goods columns the list shows, straight from the tables
        QStringList kolonnas;
        for (const QString& l : PrecuSarakstaLauki(false)) {
            if (l.startsWith(QLatin1String("ATLIKUMS"))) continue;
            if (l == QLatin1String("LOGISTS"))
                kolonnas << QStringLiteral("L.GNOS");
            else if (l == QLatin1String("PIEGADATAJS"))
                kolonnas << QStringLiteral("P.GNOS");
            else if (l == QLatin1String("COLOR_IEP_C"))
                kolonnas << QStringLiteral("P.COLOR_IEP_C");
            else if (l.startsWith(QLatin1String("PAPILDGRUPA_")))
                kolonnas << QStringLiteral("G%1.GNOS").arg(l.right(1));
            else if (l == QLatin1String("CENA1BEZPVN"))
                kolonnas << QStringLiteral("K.PARDCENA1 / (1 + K.NODOKLIS / 100)");
            else
                kolonnas << QStringLiteral("K.") + l;
        }
        // the bare statements give the same page: the group's first goods by name with their stock in
        // the list's departments, the stock summed per goods in the statement itself
        const QString joins = QStringLiteral(
            " LEFT JOIN N_KLIENT L ON L.ISN = K.ISPRLOGISTIKA LEFT JOIN N_KLIENT P ON P.ISN = K.ISPRKLIENT "
            "LEFT JOIN N_PAPILDGRUP1 G1 ON G1.ISN = K.ISPAPILDGRUP1 LEFT JOIN N_PAPILDGRUP2 G2 ON G2.ISN = "
            "K.ISPAPILDGRUP2 LEFT JOIN N_PAPILDGRUP3 G3 ON G3.ISN = K.ISPAPILDGRUP3 WHERE K.ISPRGRUPA = :G "
            "ORDER BY K.GNOS");
        // a few departments: a stock subquery each in the statement itself; forty: the group's goods by
        // name, their stock read by bareSavienots (forty subqueries a row cost twice that)
        auto bareSql = [&](int skaits, bool apst) {
            const QString veids = apst ? QStringLiteral(" AND T.NELEGALIZ = 'F'") : QString();
            if (skaits == nodalas)
                return QStringLiteral("SELECT K.ISN, %1 FROM N_KLPREC K")
                           .arg(kolonnas.join(QStringLiteral(", "))) +
                       joins;
            QStringList summas;
            for (int i = 0; i < skaits; ++i)
                summas << QStringLiteral(
                              "(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = K.ISN AND "
                              "T.ISNODALA = %1%2)")
                              .arg(pirmaNodala + i)
                              .arg(veids);
            return QStringLiteral("SELECT FIRST %1 %2, %3 FROM N_KLPREC K")
                       .arg(PrecuLapasIzmers)
                       .arg(kolonnas.join(QStringLiteral(", ")), summas.join(QStringLiteral(", "))) +
                   joins;
        };
        // the page of the joined form by hand: the group's goods by name, each one's stock rows in the
        // first `skaits` departments read by its key with one prepared statement and summed per department
        // here, up to a page of goods (one grouped read of the group's stock walks all 2,000,000 stock rows
        // in goods order: 20 s); `skaitli`, when given, gets each row's key and those sums
        auto bareSavienots = [&](int skaits, bool apst, std::vector<double>* skaitli) {
            // the departments are picked here: a range on them in the statement has the engine join the
            // department index's two million entries to every goods item's key
            db::Query a(c, QStringLiteral("SELECT ISNODALA, ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE = :P%1")
                               .arg(apst ? QStringLiteral(" AND NELEGALIZ = 'F'") : QString()));
            db::Query q(c, bareSql(nodalas, apst));
            q.setParam(u"G", lielaGrupa);
            int n = 0;
            double kopa = 0;
            for (q.open(); !q.eof() && n < PrecuLapasIzmers; q.next()) {
                std::array<double, nodalas> atlikumi{};
                const qint64 prece = q.field(0).asInt64();
                a.setParam(u"P", prece);
                for (a.open(); !a.eof(); a.next()) {
                    const int nod = a.field(0).asInt() - pirmaNodala;
                    if (nod < 0 || nod >= skaits) continue;
                    atlikumi[size_t(nod)] += a.field(1).asDouble();
                }
                a.close();
                kopa += atlikumi[0];
                ++n;
                if (skaitli) {
                    skaitli->push_back(double(prece));
                    skaitli->insert(skaitli->end(), atlikumi.begin(), atlikumi.begin() + skaits);
                }
            }
            static_cast<void>(kopa);
            return n;
        };
        // each row's key and stock columns of a statement in its order, to check the two sides give the
        // same page
        auto lapasSkaitli = [&](const QString& sql, const db::Params& p, int kolonnas) {
            db::Query q(c, sql);
            q.setParams(p);
            q.open();
            const int atslega = q.fieldIndex(u"ISN");
            // the page's stock columns by name, the bare statement's last
            const bool lapa = q.fieldIndex(u"ATLIKUMS") >= 0;
            std::vector<int> atlikumi;
            for (int i = 1; i <= kolonnas; ++i)
                atlikumi.push_back(lapa ? q.fieldIndex(i == 1 ? QStringLiteral("ATLIKUMS")
                                                              : QStringLiteral("ATLIKUMS%1").arg(i))
                                        : q.fieldCount() - kolonnas + i - 1);
            std::vector<double> v;
            for (; !q.eof(); q.next()) {
                v.push_back(double(q.field(atslega).asInt64()));
                for (int i : atlikumi)
                    v.push_back(q.field(i).asDouble());
            }
            return v;
        };
        for (int skaits : {1, 2, nodalas}) {
            const bool kodi = skaits == nodalas; // the bare reads each goods item's stock by its key
            PrecuSarakstaIevade ie;
            ie.grupa = lielaGrupa;
            for (int i = 0; i < skaits; ++i)
                ie.nodalas[size_t(i)] = pirmaNodala + i;
            for (bool apst : {false, true}) {
                ie.tikaiApstiprinatais = apst;
                const PrecuSarakstaVaicajums v = PrecuSarakstaSql(ie);
                const QString bare = bareSql(skaits, apst);
                std::vector<double> bareSkaitli;
                if (kodi)
                    bareSavienots(skaits, apst, &bareSkaitli);
                else
                    bareSkaitli = lapasSkaitli(bare, {{"G", lielaGrupa}}, skaits);
                if (lapasSkaitli(v.sql, v.params, skaits) != bareSkaitli)
                    throw std::runtime_error("the page and the bare statement give other goods or stock");
                int rindas = 0, bareRindas = 0;
                const AbuLaiki l = laiki(
                    reizes, [&] { rindas = lasitVisas(c, v.sql, v.params); },
                    [&] {
                        bareRindas = kodi ? bareSavienots(skaits, apst, nullptr)
                                          : lasitVisas(c, bare, {{"G", lielaGrupa}});
                    });
                std::printf("%s form (%d department%s), %s stock: page of %d rows in %.0f / %.0f ms (min / "
                            "median), bare "
                            "statement (%d rows, the same goods and stock) %.0f / %.0f ms, ratio of medians "
                            "%.2f (target at most 2)\n",
                            v.savienots ? "joined" : "procedure", skaits, skaits > 1 ? "s" : "",
                            apst ? "approved" : "all", rindas, l.minA, l.medA, bareRindas, l.minB, l.medB,
                            l.medA / l.medB);
            }
        }
    });
}
