// The order invoice of a 5,000-line order to PDF beside the bare SQL reading the same rows, and 1,000
// orders of 3 lines each to PDF in a loop (pages per second and the peak memory) beside the bare SQL
// reading their rows, in one run.
// bench_order_print [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "../PeakMemory.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/report/Report.h"
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int opRindas = 5000, opPasutijumi = 1000, opPreces = 200;

void piepildit(db::Connection& c) {
    db::SaveScope save(c);
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')"));
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS) VALUES (401, 'Alfa', 'T')"));
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                          "N_KLPREC (GNOS, ARTIKULS, NODOKLIS, ISPRGRUPA) VALUES ('Prece ' || :I, 'A' || :I, "
                          "21, 1); I = I + 1; END END")
               .arg(opPreces));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN INSERT INTO "
                    "O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) VALUES (2, "
                    "'02.05.2024', 'GARS', 401, 101) RETURNING ISN INTO :H; WHILE (I < %1) DO BEGIN "
                    "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ATLAIDE) SELECT "
                    ":H, ISN, 2, 1.5, 21, -5 FROM N_KLPREC WHERE ARTIKULS = 'A' || MOD(:I, %2); "
                    "I = I + 1; END END")
                    .arg(opRindas)
                    .arg(opPreces));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN WHILE (I < %1) DO "
                    "BEGIN INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) "
                    "VALUES (2, '03.05.2024', 'P' || :I, 401, 101) RETURNING ISN INTO :H; INSERT INTO "
                    "O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) SELECT :H, ISN, 2, 1, 21 "
                    "FROM N_KLPREC WHERE ARTIKULS IN ('A' || MOD(:I, %2), 'A' || MOD(:I + 1, %2), "
                    "'A' || MOD(:I + 2, %2)); I = I + 1; END END")
                    .arg(opPasutijumi)
                    .arg(opPreces));
    save.commit();
}

// The invoice's rows as the form reads them, without the report.
int lasitRindas(db::Connection& c, int pasutijums) {
    db::Query q(
        c, QStringLiteral(
               "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS, O_PASPRC.CENA, O_PASPRC.DAUDZUMS, "
               "O_PASPRC.ATLAIDE, O_PASPRC.NODOKLIS, O_PASPAV.KOPSUMMA, N_KLPREC.ARTIKULS, "
               "N_KLPREC.MERVIENIBA, N_KLIENT.GNOS, N_DEPART.GNOS FROM O_PASPAV JOIN O_PASPRC ON "
               "O_PASPRC.ISPASPAV = O_PASPAV.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE JOIN "
               "N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT JOIN N_DEPART ON N_DEPART.ISN = "
               "O_PASPAV.ISNODALA WHERE O_PASPAV.ISN = :H ORDER BY N_KLPREC.GNOS, O_PASPRC.ISN"));
    q.setParam(u"H", pasutijums);
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("order_print.fdb"), piepildit);
        db::Connection& c = dm.c();
        dm.d.DEF_PVN = 21;
        QTemporaryDir izvade;
        const auto f = std::make_unique<TPrPasutijumiRekins>(dm.c());
        UzstaditSesiju(*f, dm.d.LietotajaDati(), dm.d.FirmasDati());

        const int gars =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ = 'GARS'"), {});
        f->PasutijumaIsn = gars;
        int lapas = 0;
        const double pdf = sekundes([&] {
            const rep::Document d = f->QuickRep1.prepare();
            lapas = int(d.pages.size());
            rep::writeFile(d, izvade.filePath(QStringLiteral("gars.pdf")), rep::FileFormat::Pdf);
        });
        int n = 0;
        const double lasit = sekundes([&] { n = lasitRindas(c, gars); });
        if (n != opRindas) throw core::Error(QStringLiteral("lines missing"));
        std::printf(
            "order_print: %d-line order invoice to PDF %.2f s (%d pages, %.1f pages/s), its rows by bare "
            "SQL %.3f s, ratio %.1f\n",
            opRindas, pdf, lapas, lapas / pdf, lasit, pdf / lasit);

        std::vector<int> pasutijumi;
        {
            db::Query q(
                c, QStringLiteral("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'P' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                pasutijumi.push_back(q.field(0).asInt());
        }
        lapas = 0;
        double sagatavot = 0; // of it the runs (queries and layout), the rest writing the files
        const double cilpa = sekundes([&] {
            for (int p : pasutijumi) {
                f->PasutijumaIsn = p;
                rep::Document d;
                sagatavot += sekundes([&] { d = f->QuickRep1.prepare(); });
                lapas += int(d.pages.size());
                rep::writeFile(d, izvade.filePath(QStringLiteral("p.pdf")), rep::FileFormat::Pdf);
            }
        });
        const double bare = sekundes([&] {
            for (int p : pasutijumi)
                lasitRindas(c, p);
        });
        std::printf("order_print: %zu orders to PDF %.2f s (runs %.2f s, files %.2f s; %d pages, %.1f "
                    "pages/s), their "
                    "rows by bare SQL %.2f s, ratio %.1f; peak memory %ld MB\n",
                    pasutijumi.size(), cilpa, sagatavot, cilpa - sagatavot, lapas, lapas / cilpa, bare,
                    cilpa / bare, peakRssKb() / 1024);
    });
}
