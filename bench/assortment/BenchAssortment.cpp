// The assortment workbench's first page of 15,000 goods against its bare statement, and a group
// recalculation of 5,000 goods by their formulas against the bare statements it issues (read the
// formulas, write the price, log the row), in the same run.
// bench_assortment [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "Klasifikatori/preces/SortimentaVideDati.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QApplication>
#include <QDateTime>
#include <cstdio>

namespace {

constexpr int precuSkaits = 20000, grupasPreces = 5000, reizes = 3;

void baAizpildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (100, 0, 'Kategorija')"));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (101, 100, 'Grupa')"));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (102, 100, 'Formulas')"));
    izpildit(c,
             QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT) VALUES (100, 'Piegādātājs', 'T')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, SORTIMENTS) VALUES (100, 'Rīga', 'T')"));
    izpildit(c,
             QStringLiteral("UPDATE N_ISI2 SET SORTIM_SHORT='A' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'B'"));
    izpildit(c,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                 "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, ISPRKLIENT, NEWIEPCENA, NODOKLIS, "
                 "CENA1ALGORITM, CENA2ALGORITM, CENA1ALGORAPAL, CENA2ALGORAPAL) VALUES (1000 + :I, 'Prece ' "
                 "|| :I, "
                 "'A' || :I, IIF(:I < %2, 102, 101), 100, 1 + MOD(:I, 50), 21, '<JIC>*1.3', '<PCENA1>*1.1', "
                 "2, 2); "
                 "IF (MOD(:I, 3) = 0) THEN INSERT INTO O_SORTIMENTS (FLAG, ISNODALA, ISPRGRUPA_PRECE, VEIDS) "
                 "VALUES (2, 100, 1000 + :I, 'A'); I = I + 1; END END")
                 .arg(precuSkaits)
                 .arg(grupasPreces));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("sortiments.fdb"), &baAizpildit);
        dm.d.LietotajaVards = QStringLiteral("BENCH");
        db::Connection& c = dm.c();

        SortimentaVidesParametri p;
        p.veidi = {QStringLiteral("A"), QStringLiteral("B")};
        p.nodalas = {100};
        int rindas = 0;
        const auto [lapa, lapaBare] = medianas(
            reizes, [&] { rindas = int(IeladetSortimentaLapu(c, p).rindas.size()); },
            [&] {
                db::Query q(c, SortimentaVidesSql(p, QString()));
                int n = 0;
                // every value read, as any reader of the page must
                for (q.open(); !q.eof(); q.next())
                    for (int i = 0; i < q.fieldCount(); ++i)
                        n += q.field(i).value().isNull() ? 0 : 1;
                static_cast<void>(n);
            });
        std::printf("workbench page: %d goods\n", rindas);
        std::printf("page with computed fields: %.0f ms\n", lapa);
        std::printf("bare statement:            %.0f ms\n", lapaBare);
        std::printf("ratio page / bare: %.2f\n", lapa / lapaBare);

        const auto [grupa, grupaBare] = medianas(
            reizes,
            [&] {
                db::SaveScope s(c);
                ParrekinatPecAlgoritmiem(c, dm.d.LietotajaVards, AlgoritmuApjoms::Grupa, 102,
                                         AlgoritmuCena::Cenas);
                s.commit();
            },
            [&] {
                db::SaveScope s(c);
                db::Query preces(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE ISPRGRUPA=102"));
                db::Query formulas(c, QStringLiteral("SELECT NEWIEPCENA, CENA1ALGORITM, CENA2ALGORITM FROM "
                                                     "N_KLPREC WHERE ISN=:I"));
                db::Query cena(
                    c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA1=:C1, PARDCENA2=:C2 WHERE ISN=:I"));
                db::Query zurnals(
                    c, QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, "
                                      "NUMURS, BAZE, ISN_BAZE, ISPRECE) VALUES ('CENU ALG.', 'BENCH', "
                                      ":D, :D, :N, 'N_KLPREC', :I, :I)"));
                for (preces.open(); !preces.eof(); preces.next()) {
                    const qint64 isn = preces.field(0).asInt64();
                    formulas.setParam(u"I", isn);
                    formulas.open();
                    const double c1 = formulas.field(0).asDouble() * 1.3;
                    formulas.close();
                    cena.setParams({{"C1", c1}, {"C2", c1 * 1.1}, {"I", isn}});
                    cena.exec();
                    zurnals.setParams({{"D", QDateTime::currentDateTime()},
                                       {"N", preces.field(1).asString().left(15)},
                                       {"I", isn}});
                    zurnals.exec();
                }
                s.commit();
            });
        std::printf("group recalculation: %d goods\n", grupasPreces);
        std::printf("by the formulas: %.0f ms\n", grupa);
        std::printf("bare statements: %.0f ms\n", grupaBare);
        std::printf("ratio recalculation / bare: %.2f\n", grupa / grupaBare);
    });
}
