// A 1,000-line return to the supplier entered through the line save (article lookup, price
// suggestions, checks, stock movement, log row, totals kept by the database, one unit a line)
// beside the bare SQL doing the same inserts, stock updates and log rows with the same commits, the two
// taken in turn over three rounds, each round a new return of each side.
// bench_returns_lines [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/atgriezsana/AtgrRindas.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <cstdio>

namespace {

constexpr int brRindas = 1000, brPreces = 200;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')"));
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT) VALUES (401, 'Alfa', 'T')"));
    // each goods item came in from the supplier twice, at two prices
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; "
                    "BEGIN WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS, "
                    "ISPRGRUPA) VALUES ('P' || :I, 'A' || :I, 21, 1) RETURNING ISN INTO :P; INSERT INTO "
                    "O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (401, 101, '01.04.2024', "
                    "'F') RETURNING ISN INTO :H; INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, "
                    "VALUTA, VAL_KURSS) VALUES (:H, :P, 100, 1, 'EUR', 1); INSERT INTO O_PRECE "
                    "(ISPAVADZ, ISPRECE, DAUDZUMS, CENA, VALUTA, VAL_KURSS) VALUES (:H, :P, 100, 1.2, "
                    "'EUR', 1); I = I + 1; END END")
                    .arg(brPreces));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("returns_lines.fdb"), piepildit);
        db::Connection& c = dm.c();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        // each round's document of each side is a new return, so neither writes into a longer one
        int kartas = 0;
        QString musuNr, bareNr;
        const auto jaunaAtgriezsana = [&](const char* puse) {
            const QString nr = QStringLiteral("%1-%2").arg(QLatin1String(puse)).arg(++kartas);
            (qstrcmp(puse, "SAVE") == 0 ? musuNr : bareNr) = nr;
            return int(db::insertReturning(
                c,
                QStringLiteral("INSERT INTO O_ATGPAV (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, FROM_WHAT, "
                               "NELEGALIZ) VALUES (401, 101, '02.05.2024', :N, 1, 'F') RETURNING ISN"),
                {{"N", nr}}));
        };
        const int brRindas = benchIzmers(::brRindas, 200);
        const auto saglabat = [&] {
            const AtgrRindasGalva g = AtgrRindasGalvaNo(c, jaunaAtgriezsana("SAVE"));
            for (int i = 0; i < brRindas; ++i) {
                const AtgrArtikulaAtrasts a =
                    AtgrMekletArtikulu(c, QStringLiteral("A%1").arg(i % brPreces), false);
                AtgrRinda r;
                r.prece = a.prece;
                r.daudzums = 1;
                AtgrAizpilditNoZovade(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), r, g);
                const AtgrCenuPiedavajums p =
                    AtgrPiedavatCenas(c, r.prece, g.klients, g.nodala, g.virziens, 0);
                r.cenasTeksts = p.cenas.value(p.indekss);
                r.valuta = p.valutas.value(p.indekss);
                if (AtgrParbZovadeDatus(c, r, g).nr != 0) throw core::Error(QStringLiteral("check refused"));
                AtgrSaglabatRindu(dm.d, c, dm.d.LietotajaDati(), dm.d.FirmasDati(), r, g, {});
            }
        };
        // the log row goes as the line save's goes: a statement of its own on the log connection,
        // committed by the server alone
        db::Connection& zurnals = dm.d.AutoSavienojums();
        const auto bare = [&] {
            const int h = jaunaAtgriezsana("BARE");
            for (int i = 0; i < brRindas; ++i) {
                db::SaveScope save(c);
                const int p =
                    db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A"),
                                    {{"A", QStringLiteral("A%1").arg(i % brPreces)}});
                const int isn = int(db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, VALUTA, "
                        "VAL_KURSS) VALUES (:H, :P, 1, 1.2, 21, 'EUR', 1) RETURNING ISN"),
                    {{"H", h}, {"P", p}}));
                db::execProcedure(
                    c, QStringLiteral("UPDATETEKATLIK"),
                    {{"ISPRECE", p}, {"ISNODALA", 101}, {"DAUDZUMS", -1.0}, {"NELEGALIZ", "F"}, {"FLAG", 1}});
                save.commit();
                db::Query q(zurnals, QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, BAZE, ISN_BAZE, "
                                                    "ISPRECE, PIEZIMES) VALUES ('J', 'O_ATGPRC', :K, :P, "
                                                    "'Artikuls=A')"));
                q.setParams({{"K", isn}, {"P", p}});
                q.exec();
            }
        };
        const AbuLaiki l = laiki(benchReizes(3), saglabat, bare);
        // the last return of each side holds every line entered, the same goods and quantities
        const auto rindas = [&c](const QString& nr) {
            return rinduTeksti(c,
                               QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS, L.NODOKLIS FROM O_ATGPRC L JOIN "
                                              "O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE H.NR_PAVADZ = :N ORDER "
                                              "BY L.ISN"),
                               {{"N", nr}});
        };
        const QStringList m = rindas(musuNr);
        if (m.size() != brRindas)
            throw core::Error(QStringLiteral("returns_lines: the line save wrote %1 of %2 lines")
                                  .arg(m.size())
                                  .arg(brRindas));
        if (const std::string a = atskiriba(m, rindas(bareNr)); !a.empty())
            throw core::Error(QStringLiteral("returns_lines: ours and the bare differ at ") +
                              QString::fromStdString(a));
        std::printf("returns_lines: %d lines through the line save %.2f / %.2f s (min / median), bare SQL "
                    "%.2f / %.2f s, a commit per line and a log row on the log connection on both sides; "
                    "ratio of medians %.2f\n",
                    brRindas, l.minA / 1000, l.medA / 1000, l.minB / 1000, l.medB / 1000, l.medA / l.medB);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
