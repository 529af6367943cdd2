// The list-editing view of the goods over 100,000 goods, 40 departments and 2,000,000 stock rows,
// read whole with the total and five department stock columns, and the supplier-wide logistics
// change of 5,000 goods; each beside bare SQL doing the same reads or writes, the sides in turn.
// bench_goods_list_edit [database]: a missing database is built and filled first; an existing one
// is reused (the supplier-wide change sets the same columns every round, so it can run again).
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/N_klprecSarakstsDati.h"
#include "Klasifikatori/preces/PiegadatajaProcenti.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <cstdio>

namespace {

constexpr int precuSkaits = 100000, nodaluSkaits = 40, rindasUzPreci = 20, piegadatajaPreces = 5000;
constexpr int pirmaNodala = 100, piegadatajs = 900, reizes = 3;

void aizpildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c,
             QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (%1, 'Piegādātājs')").arg(piegadatajs));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_DEPART (ISN, GNOS) VALUES (%2 + :I, 'Noliktava ' || :I); "
                               "I = I + 1; END END")
                    .arg(nodaluSkaits)
                    .arg(pirmaNodala));
    // the supplier's goods have a purchase price and prices 2 to 7, every tenth a price 2 of 0
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, ISPRKLIENT, "
                            "NEWIEPCENA, LOGISTIKA, BONUSS, PARDCENA2, PARDCENA3, PARDCENA4, PARDCENA5, "
                            "PARDCENA6, PARDCENA7) VALUES (100 + :I, 'Labojama ' || :I, '48' || :I, 1, 21, "
                            "IIF(:I < %2, %3, 1), MOD(:I, 50) + 1, 2, 1, IIF(MOD(:I, 10) = 0, 0, 3), 4, 5, "
                            "6, 7, 8); I = I + 1; END END")
                 .arg(precuSkaits)
                 .arg(piegadatajaPreces)
                 .arg(piegadatajs));
    for (int no = 0; no < precuSkaits; no += 10000)
        izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; BEGIN "
                                   "WHILE (I < %2) DO BEGIN J = 0; WHILE (J < %3) DO BEGIN "
                                   "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES "
                                   "(100 + :I, %4 + MOD(:I + :J * 2, %5), 'F', MOD(:I + :J, 7) + 1); "
                                   "J = J + 1; END I = I + 1; END END")
                        .arg(no)
                        .arg(no + 10000)
                        .arg(rindasUzPreci)
                        .arg(pirmaNodala)
                        .arg(nodaluSkaits));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// What the supplier-wide change writes, in set statements: the percentage and NET price, the
// markups over price 2, one log row a goods item; the formula columns read as the change reads them.
void bareMaina(db::Connection& c, db::Connection& zurnals, double procents) {
    db::SaveScope save(c);
    db::Query net(c,
                  QStringLiteral("UPDATE N_KLPREC SET LOGISTIKA = :P, NET_CENA = COALESCE(NEWIEPCENA, 0) * "
                                 "(1 + (COALESCE(DRN_PROCENTS, 0) - :P - COALESCE(BONUSS, 0)) / 100) + "
                                 "COALESCE(TRANSPORTS, 0) + COALESCE(AKCIZNOD, 0) + COALESCE(APLIMESANA, 0) "
                                 "WHERE ISPRKLIENT = :K"));
    net.setParam(u"P", procents).setParam(u"K", piegadatajs);
    net.exec();
    lasitVisas(c,
               QStringLiteral(
                   "SELECT ISN, GNOS, CENA1ALGORITM, CENA2ALGORITM, CENA12ALGORITM, CENA13ALGORITM, "
                   "CENA14ALGORITM, NEWCENA1ALGORITM, NEWCENA2ALGORITM, NEWIEPCENA, PARDCENA2 FROM N_KLPREC "
                   "WHERE ISPRKLIENT = :K"),
               {{"K", piegadatajs}});
    db::Query m(
        c, QStringLiteral("UPDATE N_KLPREC SET PIECEN3 = PARDCENA3 / PARDCENA2 * 100 - 100, PIECEN4 = "
                          "PARDCENA4 / PARDCENA2 * 100 - 100, PIECEN5 = PARDCENA5 / PARDCENA2 * 100 - 100, "
                          "PIECEN6 = PARDCENA6 / PARDCENA2 * 100 - 100, PIECEN7 = PARDCENA7 / PARDCENA2 * "
                          "100 - 100 WHERE ISPRKLIENT = :K AND NEWIEPCENA <> 0 AND PARDCENA2 <> 0"));
    m.setParam(u"K", piegadatajs);
    m.exec();
    save.commit();
    // the log's own connection commits each statement, as the log rows of the change do
    db::Query z(
        zurnals,
        QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                       "ISN_BAZE, PIEZIMES, ISPRECE) SELECT 'MAINA AUTO', 'BENCH', CURRENT_TIMESTAMP, "
                       "CURRENT_TIMESTAMP, SUBSTRING(GNOS FROM 1 FOR 15), 'N_KLPREC', ISN, 'Mainot', ISN "
                       "FROM N_KLPREC WHERE ISPRKLIENT = :K"));
    z.setParam(u"K", piegadatajs);
    z.exec();
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("goods_list_edit.fdb"), aizpildit);
        db::Connection& c = dm.c();
        dm.d.LietotajaTiesibas = QStringLiteral("00_TTTT");
        std::printf("goods %d, departments %d, stock rows %d, supplier's goods %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRKLIENT = :K"),
                                    {{"K", piegadatajs}}));

        // the list as the window builds it: price 1, the total and five department columns
        SarakstaNodalas nod;
        for (int i = 0; i < nodaluSkaits; ++i)
            nod.atlasitas += QString::number(pirmaNodala + i) + QLatin1Char(',');
        for (int i = 0; i < 5; ++i)
            nod.pirmas[size_t(i)] = pirmaNodala + i;
        std::vector<SarakstaLauks> izvele{{QStringLiteral("Cena"), QStringLiteral("PARDCENA1"), true},
                                          {QStringLiteral("Kopā"), QStringLiteral("ATLIKUMS_KOP"), true}};
        for (int i = 1; i <= 5; ++i)
            izvele.push_back({QString::number(i), QStringLiteral("ATLIKUMS_%1").arg(i), true});
        const auto kolonnas = SarakstaKolonnas(c, izvele, SarakstaPrecuKolonnas(c), nod);
        const SarakstaVaicajums v = SarakstaVaicajumsVeidot(kolonnas, {}, nod, {});
        // the same columns straight from the tables: the stock summed per goods in the statement
        QStringList summas{
            QStringLiteral("(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = K.ISN AND "
                           "T.ISNODALA BETWEEN %1 AND %2)")
                .arg(pirmaNodala)
                .arg(pirmaNodala + nodaluSkaits - 1)};
        for (int i = 0; i < 5; ++i)
            summas << QStringLiteral("(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = K.ISN AND "
                                     "T.ISNODALA = %1)")
                          .arg(pirmaNodala + i);
        const QString bare =
            QStringLiteral("SELECT K.ISN, K.ARTIKULS, K.GNOS, G.GNOS, K.PARDCENA1, %1 FROM "
                           "N_KLPREC K LEFT JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA ORDER BY K.GNOS")
                .arg(summas.join(QStringLiteral(", ")));
        int rindas = 0, bareRindas = 0;
        AbuLaiki l = laiki(
            reizes, [&] { rindas = lasitVisas(c, v.sql, v.params); },
            [&] { bareRindas = lasitVisas(c, bare, {}); });
        std::printf(
            "list with the total and 5 department stock columns: %d rows in %.0f / %.0f ms (min / "
            "median), bare statement (%d rows) %.0f / %.0f ms, ratio of medians %.2f (target at most 2)\n",
            rindas, l.minA, l.medA, bareRindas, l.minB, l.medB, l.medA / l.medB);

        int kartas = 0;
        l = laiki(
            reizes,
            [&] {
                MainitPiegadatajaPrecem(c, &dm.d.AutoSavienojums(), dm.d.LietotajaDati(), piegadatajs,
                                        PiegadatajaProcents::Logistika, 5 + (kartas++ % 2));
            },
            [&] { bareMaina(c, dm.d.AutoSavienojums(), 5 + (kartas++ % 2)); });
        std::printf("supplier-wide logistics change of %d goods: %.0f / %.0f ms (min / median), bare "
                    "statements %.0f / %.0f ms, ratio of medians %.2f (target at most 2)\n",
                    piegadatajaPreces, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
    });
}
