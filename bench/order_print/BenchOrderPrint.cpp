// The order invoice of a 5,000-line order to PDF, and 1,000 orders of 3 lines each to PDF in a loop
// (pages per second and the peak memory), each beside bare SQL reading the same rows and drawing each
// as one text line with QPdfWriter onto as many pages; the lines printed checked against the rows the
// bare drew before timing; three rounds in turn, medians.
// bench_order_print [database]: a missing database is built and filled first; an existing one is reused.
#include "../PdfBare.h"
#include "../PeakMemory.h"
#include "../reportdata/ReportData.h"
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
const char* const rekinaRindas =
    "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLPREC.GNOS, O_PASPRC.CENA, O_PASPRC.DAUDZUMS, "
    "O_PASPRC.ATLAIDE, O_PASPRC.NODOKLIS, O_PASPAV.KOPSUMMA, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, "
    "N_KLIENT.GNOS, "
    "N_DEPART.GNOS FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN JOIN N_KLPREC ON "
    "N_KLPREC.ISN = "
    "O_PASPRC.ISPRECE JOIN N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT JOIN N_DEPART ON N_DEPART.ISN = "
    "O_PASPAV.ISNODALA WHERE O_PASPAV.ISN = :H ORDER BY N_KLPREC.GNOS, O_PASPRC.ISN";

// Those rows, every field of each drawn as one text line onto `lapas` A4 pages of a PDF file; the
// rows read.
size_t bareRekins(db::Connection& c, int pasutijums, const QString& fails, size_t lapas) {
    return teksaRindasPdf(c, QString::fromLatin1(rekinaRindas), {{QStringLiteral("H"), pasutijums}}, {},
                          fails, lapas);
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
        const QString pdfFails = izvade.filePath(QStringLiteral("gars.pdf")),
                      bareFails = izvade.filePath(QStringLiteral("gars_bare.pdf"));
        int lapas = 0, izdrukatas = 0;
        size_t bareRindas = 0;
        const auto garais = [&] {
            const rep::Document d = f->QuickRep1.prepare();
            lapas = int(d.pages.size());
            izdrukatas = atskaisuDati::izdrukatasDetalas(d);
            rep::writeFile(d, pdfFails, rep::FileFormat::Pdf);
        };
        const auto bareGarais = [&] { bareRindas = bareRekins(c, gars, bareFails, size_t(lapas)); };
        // each side once, untimed: the lines printed against the rows the bare drew
        garais();
        bareGarais();
        if (izdrukatas != opRindas || bareRindas != size_t(opRindas))
            throw std::runtime_error(
                QStringLiteral("the order invoice printed %1 lines, the bare drew %2, of %3")
                    .arg(izdrukatas)
                    .arg(bareRindas)
                    .arg(opRindas)
                    .toStdString());
        std::printf("order_print: %d-line order invoice, %d pages, every line printed as the bare drew it\n",
                    opRindas, lapas);
        atskaisuDati::rinda("bench_order_print", "5,000-line order invoice to PDF",
                            laiki(3, garais, bareGarais));

        std::vector<int> pasutijumi;
        {
            db::Query q(
                c, QStringLiteral("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'P' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                pasutijumi.push_back(q.field(0).asInt());
        }
        // each order's pages, as the form lays them out, for the bare's files of as many pages
        std::vector<size_t> lapasPasutijumam;
        int visasLapas = 0, visasIzdrukatas = 0;
        size_t visasBare = 0;
        const auto cilpa = [&] {
            lapasPasutijumam.clear();
            visasLapas = visasIzdrukatas = 0;
            for (int p : pasutijumi) {
                f->PasutijumaIsn = p;
                const rep::Document d = f->QuickRep1.prepare();
                lapasPasutijumam.push_back(d.pages.size());
                visasLapas += int(d.pages.size());
                visasIzdrukatas += atskaisuDati::izdrukatasDetalas(d);
                rep::writeFile(d, izvade.filePath(QStringLiteral("p.pdf")), rep::FileFormat::Pdf);
            }
        };
        const auto bareCilpa = [&] {
            visasBare = 0;
            for (size_t i = 0; i < pasutijumi.size(); ++i)
                visasBare += bareRekins(c, pasutijumi[i], izvade.filePath(QStringLiteral("p_bare.pdf")),
                                        lapasPasutijumam[i]);
        };
        cilpa();
        bareCilpa();
        if (size_t(visasIzdrukatas) != visasBare)
            throw std::runtime_error(QStringLiteral("%1 orders printed %2 lines, the bare drew %3")
                                         .arg(pasutijumi.size())
                                         .arg(visasIzdrukatas)
                                         .arg(visasBare)
                                         .toStdString());
        // the second bare: each order's rows read and its laid-out pages, made once untimed, drawn
        // straight with QPainter into a file of its own: what Qt's writer costs for the same pages
        std::vector<rep::Document> izkartotas;
        for (int p : pasutijumi) {
            f->PasutijumaIsn = p;
            izkartotas.push_back(f->QuickRep1.prepare());
        }
        const auto taisni = [&] {
            for (size_t i = 0; i < pasutijumi.size(); ++i) {
                lasitVisas(c, QString::fromLatin1(rekinaRindas), {{QStringLiteral("H"), pasutijumi[i]}});
                lapasElementi(izkartotas[i], izvade.filePath(QStringLiteral("p_el.pdf")));
            }
        };
        const AbuLaiki l = laiki(3, cilpa, bareCilpa);
        std::printf(
            "order_print: %zu orders, %d pages, %d lines, every line printed as the bare drew it; %.1f "
            "pages/s; peak memory %ld MB\n",
            pasutijumi.size(), visasLapas, visasIzdrukatas, visasLapas / (l.medA / 1000), peakRssKb() / 1024);
        atskaisuDati::rinda("bench_order_print", "1,000 orders to PDF, a file each", l);
        atskaisuDati::rinda("bench_order_print", "the same, bare: their pages drawn straight",
                            laiki(3, cilpa, taisni));
    });
}
