// A 10,000-record Mirdex file and a 10,000-row workbook imported into receiving waybills (checks, the
// writer's lines, stock and log rows, one transaction per file), against the bare statements doing the
// same inserts, stock updates and log rows, in the same run.
// bench_receiving_import [database [records]]: a new database is built and filled each run.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "documents/sanemsana/SanemXlsxImporti.h"
#include "platform/core/CodePage.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/XlsxWriter.h"
#include "sesija/Operacijas.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int precuSkaits = 10000;

void piepilditImportam(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Piegādātājs', 'PIEG', 'F', 'T');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'M' || :I, 1, 21);
    I = I + 1;
  END
END)")
                    .arg(precuSkaits));
    izpildit(c, QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
}

// The bare statements of one imported line: insert, stock, log row.
void tiesaRinda(db::Connection& c, int galva, int prece, int nodala, const QDate& d, double daudz) {
    const int isn = db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA, "
            "ISSERTIF, VALUTA, VAL_KURSS, IEVDAT, IEVKODS) VALUES (:H, :P, :Q, 1.5, 0, 21, 0, 1, "
            "'', 1, :T, 'BENCH') RETURNING ISN"),
        {{"H", galva}, {"P", prece}, {"Q", daudz}, {"T", QDateTime::currentDateTime()}});
    db::Query k(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, :Q, 'F', 1)"));
    k.setParam(u"P", prece);
    k.setParam(u"N", nodala);
    k.setParam(u"Q", daudz);
    k.exec();
    InsertOperacijaIB(QStringLiteral("J"), QStringLiteral("B"), QStringLiteral("O_PRECE"), d, isn,
                      QStringLiteral("A"), {}, prece);
}

int tiesaGalva(db::Connection& c, int nodala, int klients, const QString& nr, const QDate& d) {
    return db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, ISNODALA, "
                       "ISKLIENT, NELEGALIZ) VALUES (:NR, :D, :D, :N, :K, 'F') RETURNING ISN"),
        {{"NR", nr}, {"D", d}, {"N", nodala}, {"K", klients}});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        const int ierakstu = argc > 2 ? QByteArray(argv[2]).toInt() : precuSkaits;
        BenchDataModule dm(argc, argv, QStringLiteral("receiving_import.fdb"), piepilditImportam,
                           BenchDb::Fresh);
        db::Connection& c = dm.c();
        RegistretPrecuSaites(); // the goods lookup the writers call, as the program wires it
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        const int klients =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE IDKODS = 'PIEG'"));
        const int pirma = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULS "
                                                            "STARTING WITH 'M'"));
        const QDate sodien = QDate::currentDate();
        QTemporaryDir mape;

        // Mirdex: one header, then goods records of kind A with a price, every tenth without one
        QByteArray mirdex = "00001,X,BM1,PIEG\r\n";
        for (int i = 0; i < ierakstu; ++i)
            mirdex += (i % 10 ? QStringLiteral("%1,A,M%2,2,1.5\r\n") : QStringLiteral("%1,A,M%2,2\r\n"))
                          .arg(i % 100000, 5, 10, QLatin1Char('0'))
                          .arg(i % precuSkaits)
                          .toLatin1();
        MirdexImports mi;
        mi.faila = mape.filePath(QStringLiteral("BENCH.BAR"));
        mi.nodala = nodala;
        mi.agents = 1;
        mi.sodien = sodien;
        // the bare statements of one file's lines into a waybill of their own, totals once as the import
        // makes them
        auto tiesi = [&](const QString& nr) {
            return sekundes([&] {
                db::SaveScope s(c);
                ImportaSummas summas(c);
                const int g = tiesaGalva(c, nodala, klients, nr, sodien);
                for (int i = 0; i < ierakstu; ++i)
                    tiesaRinda(c, g, pirma + i % precuSkaits, nodala, sodien, 2);
                summas.Pievienot(g);
                summas.Aprekinat();
                s.commit();
            });
        };
        int mirdexRindas = 0;
        const double mirdexCaur =
            sekundes([&] { mirdexRindas = ImportetMirdex(c, LasitMirdex(mirdex, mi.faila), mi).rindas; });
        const double mirdexTiesi = tiesi(QStringLiteral("BM2"));

        // a workbook of the same rows into one waybill
        const QString gramata = mape.filePath(QStringLiteral("bench.xlsx"));
        {
            office::XlsxWriter x(gramata);
            x.addSheet(QStringLiteral("Dati"));
            x.writeRow({"Artikuls", "Daudz", "Cena"});
            for (int i = 0; i < ierakstu; ++i)
                x.writeRow({QStringLiteral("M%1").arg(i % precuSkaits), 2, 1.5});
            if (!x.close()) throw core::Error(QStringLiteral("darbgrāmata"));
        }
        int galva = 0;
        {
            db::SaveScope s(c);
            galva = tiesaGalva(c, nodala, klients, QStringLiteral("BX1"), sodien);
            s.commit();
        }
        int gramatasRindas = 0;
        const double gramataCaur = sekundes([&] {
            gramatasRindas = ImportetDarbaGramatu(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), galva,
                                                  LasitDarbaGramatu(gramata), {});
        });
        const double gramataTiesi = tiesi(QStringLiteral("BX2"));

        std::printf(
            "Mirdex records: %d (lines %d)\nthrough the import: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n",
            ierakstu, mirdexRindas, mirdexCaur, mirdexTiesi,
            mirdexTiesi > 0 ? mirdexCaur / mirdexTiesi : 0.0);
        std::printf(
            "workbook rows: %d (lines %d)\nthrough the import: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n",
            ierakstu, gramatasRindas, gramataCaur, gramataTiesi,
            gramataTiesi > 0 ? gramataCaur / gramataTiesi : 0.0);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
