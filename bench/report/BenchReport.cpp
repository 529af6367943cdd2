// Lays out and writes to PDF a 20,000-line report with group sums; prints pages per second,
// the time to the first finished page and the peak memory of a first run; then the run again beside a
// bare side (the same lines, group and total lines with their sums added by hand, drawn as one text line
// each with QPdfWriter onto as many A4 pages in the PDF copy of the same font), three rounds in turn.
#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"

#include "bench/BenchDataModule.h"
#include "bench/PeakMemory.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

using namespace rep;

namespace {

// The bare side: every line of the report as one text line, the group's heading before its lines and its
// sums after them, the grand total last, spread evenly over `lapas` A4 pages.
void barePdf(const std::vector<QVariantList>& rindas, const QString& fails, size_t lapas) {
    std::vector<QString> teksts;
    // One string per row plus two per group and the total: with 50 rows to a group, 20,000 rows
    // give 20,000 + 800 + 1 = 20,801 strings, inside the 22,000 reserved here.
    teksts.reserve(rindas.size() * 11 / 10);
    QString grupa;
    double gDaudz = 0, gSumma = 0, kopa = 0;
    // Captures by reference, so it prints the sums as they stand at the call; it has to run before
    // they are set back to zero for the next group.
    const auto grupasBeigas = [&] {
        teksts.push_back(QStringLiteral("Grupā %1 %2").arg(gDaudz, 0, 'f', 0).arg(gSumma, 0, 'f', 2));
    };
    for (size_t i = 0; i < rindas.size(); ++i) {
        const QVariantList& r = rindas[i];
        // A group is a run of adjacent rows with the same key, so the rows must come sorted by
        // group: a key that returned later would open a second group.
        if (r[0].toString() != grupa) {
            if (i > 0) grupasBeigas();
            grupa = r[0].toString();
            gDaudz = gSumma = 0;
            teksts.push_back(grupa);
        }
        gDaudz += r[3].toDouble();
        gSumma += r[5].toDouble();
        kopa += r[5].toDouble();
        teksts.push_back(QStringLiteral("%1 %2 %3 %4 %5 %6")
                             .arg(i + 1)
                             .arg(r[1].toString(), r[2].toString())
                             .arg(r[3].toDouble(), 0, 'f', 0)
                             .arg(r[4].toDouble(), 0, 'f', 3)
                             .arg(r[5].toDouble(), 0, 'f', 2));
    }
    // No key change follows the last group, so its sums are written here; with no rows there is no
    // group to close and only the total line remains.
    if (!rindas.empty()) grupasBeigas();
    teksts.push_back(QStringLiteral("Kopā %1").arg(kopa, 0, 'f', 2));
    QPdfWriter w(fails);
    w.setPageSize(QPageSize(QPageSize::A4));
    // The page size is set before the painter begins, so that it holds for the first page too.
    // Declared after the writer, the painter is destroyed first and ends the PDF before the
    // function returns.
    QPainter zim(&w);
    zim.setFont(rep::printFont(rep::textFont(rep::defaultFont(8))));
    // Rounds up, so the lines never need more than `lapas` pages, though they may need fewer:
    // 20,801 lines over 400 pages give 53 a page and fill 393. A count of zero is taken as one
    // page.
    const size_t uzLapu =
        std::max<size_t>(1, (teksts.size() + std::max<size_t>(lapas, 1) - 1) / std::max<size_t>(lapas, 1));
    // The extra slot keeps the last baseline, at uzLapu * augstums, above the bottom edge, since
    // drawText takes y as the baseline.
    const int augstums = w.height() / int(uzLapu + 1);
    for (size_t i = 0; i < teksts.size(); ++i) {
        // The writer already has its first page open, so a break at i = 0 would leave a blank one.
        if (i > 0 && i % uzLapu == 0) w.newPage();
        zim.drawText(0, int(i % uzLapu + 1) * augstums, teksts[i]);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and becomes 1, so there is at least one row.
    const int lineCount = argc > 1 ? std::max(1, atoi(argv[1])) : 20000;

    MemRows rows({"GRUPA", "ARTIKULS", "NOS", "DAUDZ", "CENA", "SUMMA"});
    std::vector<QVariantList> bareRindas;
    for (int i = 0; i < lineCount; ++i) {
        // Worked out from the index alone, so each run gets the same data: i = 20 gives quantity
        // 7, price 8.05 and sum 56.35.
        const double qty = 1 + i % 7, price = 0.35 + (i % 13) * 1.1;
        // Integer division puts 50 neighbouring rows in a group and keeps the groups in order: row
        // 120 falls in "Grupa 0002".
        bareRindas.push_back({QStringLiteral("Grupa %1").arg(i / 50, 4, 10, QLatin1Char('0')),
                              QStringLiteral("ART-%1").arg(i, 6, 10, QLatin1Char('0')),
                              QStringLiteral("Prece Nr. %1 — Ābolu sula / Яблочный сок").arg(i), qty, price,
                              qty * price});
        rows.append(bareRindas.back());
    }

    Report r;
    r.rows = &rows;
    r.title = QStringLiteral("Pārdošanas atskaite");
    Band* ph = r.addBand(BandKind::PageHeader, "QRBand5", 12);
    ph->addSysData("QRSysData3", 0, 0, 120, 7, SysDataKind::Title)->font = defaultFont(14, true);
    ph->addSysData("QRSysData2", 150, 0, 40, 4, SysDataKind::PageNumber, "Lappuse : ")->align =
        Qt::AlignRight;
    ph->addSysData("QRSysData1", 150, 5, 40, 4, SysDataKind::DateTime, "Drukāts : ")->align = Qt::AlignRight;
    Band* ch = r.addBand(BandKind::ColumnHeader, "QRBand3", 6);
    ch->frame.top = ch->frame.bottom = true;
    const char* caps[] = {"Nr.", "Artikuls", "Nosaukums", "Daudz.", "Cena", "Summa"};
    // Shared by the captions and the detail fields, so a column moves in both together; the footer
    // and summary positions are written out separately.
    const double lefts[] = {0, 10, 35, 120, 140, 165}, widths[] = {9, 24, 84, 18, 23, 25};
    for (int i = 0; i < 6; ++i)
        ch->addLabel(QStringLiteral("cap%1").arg(i), lefts[i], 1, widths[i], 4, caps[i])->font =
            defaultFont(8, true);
    Group* g = r.addGroup("QRGroup1", QStringList{"GRUPA"}, 6, 6);
    g->header()->addField("shGrupa", 0, 1, 100, 4, "GRUPA")->font = defaultFont(9, true);
    Band* det = r.addBand(BandKind::Detail, "QRBand2", 4.5);
    det->addSysData("shNrPK", 0, 0, 9, 4, SysDataKind::RowNumber)->font = defaultFont(8);
    const char* fields[] = {"ARTIKULS", "NOS", "DAUDZ", "CENA", "SUMMA"};
    const char* masks[] = {"", "", "#0", "0.000", "#0.00"};
    for (int i = 0; i < 5; ++i) {
        // Index 0 of the positions belongs to the row number, hence i + 1 here.
        Element* e = det->addField(QStringLiteral("DT%1").arg(fields[i]), lefts[i + 1], 0, widths[i + 1], 4,
                                   fields[i], masks[i]);
        e->font = defaultFont(8);
        // From index 2 on the fields are numbers: quantity, price and sum.
        if (i >= 2) e->align = Qt::AlignRight | Qt::AlignTop;
    }
    Sum* gQty = r.addSum("gQty", "DAUDZ", g);
    Sum* gSum = r.addSum("gSum", "SUMMA", g);
    // Tied to no group, unlike the two sums above, so it serves as the grand total.
    Sum* total = r.addSum("total", "SUMMA");
    g->footer()->frame.top = true;
    g->footer()->addLabel("lbGrupa", 35, 1, 60, 4, "Grupā")->font = defaultFont(8, true);
    g->footer()->addSum("gQtyExpr", 120, 1, 18, 4, gQty, "#0");
    g->footer()->addSum("gSumExpr", 165, 1, 25, 4, gSum, "#0.00");
    Band* sum = r.addBand(BandKind::Summary, "QRBand4", 8);
    sum->addLabel("lbKopa", 35, 2, 60, 5, "Kopā")->font = defaultFont(10, true);
    sum->addSum("totalExpr", 150, 2, 40, 5, total, "#0.00")->font = defaultFont(10, true);

    QElapsedTimer clock;
    double firstPageMs = -1;
    // The start of page 2 marks page 1 as finished. The test for a negative value keeps the first
    // time measured, as prepare() is called again further down; a one-page report leaves -1.
    r.onStartPage = [&](int page) {
        if (page == 2 && firstPageMs < 0) firstPageMs = clock.nsecsElapsed() / 1e6;
    };
    // Started before prepare(), because the page callback reads this clock during the layout.
    clock.start();
    const Document doc = r.prepare();
    const qint64 layoutMs = clock.elapsed();

    // The preview shows page 1 once the whole run is laid out and that page is drawn.
    QElapsedTimer shown;
    shown.start();
    // The drawn page is thrown away; only the time it takes counts.
    renderPage(doc.pages.front(), 96);
    const double firstShownMs = layoutMs + shown.nsecsElapsed() / 1e6;

    // Deletes the directory with both PDFs when main returns, so their sizes are read before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bench.pdf");
    QElapsedTimer pdfClock;
    pdfClock.start();
    writePdf(doc, pdf);
    const qint64 pdfMs = pdfClock.elapsed();

    const double pages = double(doc.pages.size());
    std::printf("lines                 %d\n", lineCount);
    std::printf("pages                 %.0f\n", pages);
    // The divisor is at least 1 because a very short run can read as 0 whole milliseconds; 400
    // pages in 250 ms print as 1600 pages/s.
    std::printf("layout                %lld ms (%.0f pages/s)\n", static_cast<long long>(layoutMs),
                pages * 1000.0 / std::max<qint64>(1, layoutMs));
    std::printf("pdf                   %lld ms (%.0f pages/s), %lld KiB\n", static_cast<long long>(pdfMs),
                pages * 1000.0 / std::max<qint64>(1, pdfMs),
                static_cast<long long>(QFileInfo(pdf).size() / 1024));
    std::printf("total                 %.0f pages/s\n",
                pages * 1000.0 / std::max<qint64>(1, layoutMs + pdfMs));
    // With a single page the callback never recorded a time, so the whole layout time stands in.
    std::printf("time to first page    %.2f ms (laid out)\n",
                firstPageMs < 0 ? double(layoutMs) : firstPageMs);
    std::printf("first page in preview %.1f ms (whole run laid out, page 1 drawn)\n", firstShownMs);
    // A peak only grows, so it is read before the repeated rounds below can raise it.
    std::printf("peak memory           %ld MiB\n", peakRssKb() / 1024);
    std::printf("grand total           %.2f\n", total->value());

    // the whole run again, laid out and written, beside the bare lines drawn onto as many pages
    const QString barePdfFails = dir.filePath("bare.pdf");
    // The report side times layout and writing together, and the bare side times building its
    // strings as well as drawing them. Filling the rows is outside both.
    const AbuLaiki l = laiki(
        3, [&] { writePdf(r.prepare(), pdf); }, [&] { barePdf(bareRindas, barePdfFails, doc.pages.size()); });
    // A ratio of 2.00 means the report took twice as long as the bare lines.
    std::printf(
        "laid out and written  %.0f / %.0f ms (min / median); bare lines drawn with QPdfWriter %.0f / "
        "%.0f ms (%lld KiB); ratio of medians %.2f\n",
        l.minA, l.medA, l.minB, l.medB, static_cast<long long>(QFileInfo(barePdfFails).size() / 1024),
        l.medA / l.medB);
    return 0;
}
