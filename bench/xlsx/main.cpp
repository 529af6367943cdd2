// Writes a 500,000-row, 10-column sheet through TExcelExport and prints rows per second and
// peak memory at every 100,000 rows: the peak must stay flat as the rows grow. Then where the time
// went: the rows gathered by TExcelExport, and its Close; and the same cells written straight through
// office::XlsxWriter, split into the cell writes (each sheet's XML deflated into the zip as it
// grows) and the close (the workbook's small parts).
#include "common/output/Excelexport.h"
#include "platform/office/XlsxWriter.h"

#include "bench/PeakMemory.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    // A first argument that is not a number gives 0 rows, and the loops below then write nothing
    // but the headers.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 500000;
    QTemporaryDir dir;
    // Set before the exporter is made, so that bench.xlsx lands in the temporary directory, where
    // its size is read afterwards.
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    const char* names[10] = {"ARTIKULS", "NOSAUKUMS", "GRUPA",  "DAUDZUMS", "CENA",
                             "SUMMA",    "PVN",       "DATUMS", "KLIENTS",  "PIEZIMES"};
    const int kinds[10] = {1, 1, 1, 3, 6, 6, 6, 9, 1, 1};
    QElapsedTimer timer;
    timer.start();
    // Zero means that no reading has been taken yet; the first one comes at row 100,000.
    long firstPeak = 0;
    double gathered = 0;
    {
        // The exporter has a block of its own, so it is destroyed before the total time and the
        // peak are read and before the second writer starts.
        TExcelExport x(QStringLiteral("bench.xlsx"));
        for (int c = 0; c < 10; ++c)
            x.AddColumn(QString::fromLatin1(names[c]), kinds[c]);
        for (int i = 1; i <= rows; ++i) {
            x.SetValue(QStringLiteral("ARTIKULS"), QStringLiteral("ART-%1").arg(i));
            x.SetValue(QStringLiteral("NOSAUKUMS"), QStringLiteral("Prece Nr. %1, ābolu sula 1 l").arg(i));
            x.SetValue(QStringLiteral("GRUPA"), QStringLiteral("Dzērieni"));
            // The amounts follow from the row number: row 100 has quantity 3, sum 3.75 and tax
            // 0.7875. The direct pass computes them the same way, so both write equal figures.
            x.SetValue(QStringLiteral("DAUDZUMS"), QString::number(i % 97));
            x.SetValue(QStringLiteral("CENA"), QStringLiteral("1.25"));
            x.SetValue(QStringLiteral("SUMMA"), QString::number((i % 97) * 1.25));
            x.SetValue(QStringLiteral("PVN"), QString::number((i % 97) * 1.25 * 0.21));
            x.SetValue(QStringLiteral("DATUMS"), QStringLiteral("31.12.2024"));
            x.SetValue(QStringLiteral("KLIENTS"), QStringLiteral("SIA Klients %1").arg(i % 1000));
            x.SetValue(QStringLiteral("PIEZIMES"), QString());
            if (!x.InsertLine()) {
                std::fprintf(stderr, "InsertLine failed at row %d\n", i);
                return 1;
            }
            if (i % 100000 == 0) {
                const long peak = peakRssKb();
                if (!firstPeak) firstPeak = peak;
                // The speed is the average since the start, not that of the latest 100,000 rows.
                std::printf("%7d rows  %8.0f rows/s  peak %6ld kB\n", i, i / (timer.elapsed() / 1000.0),
                            peak);
                std::fflush(stdout);
            }
        }
        // Taken before Close, so the later difference from the total covers Close together with
        // the exporter's destruction.
        gathered = timer.elapsed() / 1000.0;
        if (!x.Close()) {
            std::fprintf(stderr, "Close failed\n");
            return 1;
        }
    }
    const double secs = timer.elapsed() / 1000.0;
    // Read before the direct writer runs, so its memory does not enter the exporter's figure.
    const long peak = peakRssKb();
    std::printf("total %d rows x 10 columns in %.1f s: %.0f rows/s, file %lld kB, peak %ld kB", rows, secs,
                rows / secs, QFileInfo(QDir(dir.path()).filePath(QStringLiteral("bench.xlsx"))).size() / 1024,
                peak);
    // A run shorter than 100,000 rows has no first reading to divide by, so the growth is left
    // out.
    if (firstPeak)
        std::printf(", growth after the first 100000 rows %.2fx", double(peak) / double(firstPeak));
    std::printf("\n  TExcelExport: rows gathered %.1f s, Close %.1f s\n", gathered, secs - gathered);

    // the same cells straight into the writer
    office::XlsxWriter w(QDir(dir.path()).filePath(QStringLiteral("direct.xlsx")));
    if (!w.addSheet(QStringLiteral("Sheet1"))) return 1;
    std::vector<QByteArray> header;
    std::vector<office::XlsxWriter::Cell> cells(10);
    for (int c = 0; c < 10; ++c) {
        header.emplace_back(names[c]);
        // The cell only points at the bytes. The pointer outlives later growth of the vector,
        // which moves the QByteArray handles but not their character buffers, so header must stay
        // alive until the row is written.
        cells[size_t(c)].text = header.back().constData();
    }
    w.writeCells(cells.data(), 10);
    // Owns the bytes that the row's cells point to; each buildTexts call replaces them, so a row
    // has to be written before the next one is built.
    QByteArray texts[6];
    const auto buildTexts = [&texts](int i) {
        texts[0] = QStringLiteral("ART-%1").arg(i).toUtf8();
        texts[1] = QStringLiteral("Prece Nr. %1, ābolu sula 1 l").arg(i).toUtf8();
        texts[2] = QByteArrayLiteral("Dzērieni");
        texts[3] = QByteArrayLiteral("31.12.2024");
        texts[4] = QStringLiteral("SIA Klients %1").arg(i % 1000).toUtf8();
    };
    // the texts alone, to tell them from the writer's share
    timer.restart();
    // Builds every row's texts without writing them. The next loop builds them again, and this
    // time is subtracted there: 5 s for the loop with 2 s of texts leaves 3 s for the writer.
    for (int i = 1; i <= rows; ++i)
        buildTexts(i);
    const double textsOnly = timer.elapsed() / 1000.0;
    timer.restart();
    for (int i = 1; i <= rows; ++i) {
        buildTexts(i);
        // Quantity, price, sum and tax, which go into cells 3 to 6. A number is passed with a null
        // text pointer and its value beside it.
        const double n[4] = {double(i % 97), 1.25, (i % 97) * 1.25, (i % 97) * 1.25 * 0.21};
        cells[0] = {texts[0].constData(), 0};
        cells[1] = {texts[1].constData(), 0};
        cells[2] = {texts[2].constData(), 0};
        for (int c = 0; c < 4; ++c)
            cells[size_t(3 + c)] = {nullptr, n[c]};
        cells[7] = {texts[3].constData(), 0};
        cells[8] = {texts[4].constData(), 0};
        cells[9] = {"", 0};
        w.writeCells(cells.data(), 10);
    }
    const double writes = timer.elapsed() / 1000.0;
    // Restarted so that the close is timed apart from the cell writes.
    timer.restart();
    if (!w.close()) return 1;
    std::printf("  straight into office::XlsxWriter: cell writes with their deflate %.1f s (besides %.1f s "
                "building the row's texts), close %.1f s\n",
                writes - textsOnly, textsOnly, timer.elapsed() / 1000.0);
    return 0;
}
