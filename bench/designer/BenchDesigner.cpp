// A sheet of 10,000 labels from a data file to PDF, as the designer program exports it: the data
// file read, the layout loaded, the reserved labels filled per label, the pages laid out and
// written; pages per second and peak memory, beside reading the same data file alone (bare).
// Usage: bench_designer [labels] [rounds]
#include "bench/PeakMemory.h"
#include "designer/Aizpildisana.h"
#include "platform/report/Layout.h"
#include "platform/report/Render.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Rows differ only by their index, so a given n yields the same rows on each run. The column names
// are what writeLayout binds to, so a rename has to be made in both.
void writeData(const QString& path, int n) {
    db::MemTable t;
    t.defineField("NOS", db::FieldType::Text, 60);
    t.defineField("EAN", db::FieldType::Text, 20);
    t.defineField("KOPSUMMA", db::FieldType::Real);
    t.defineField("VALUTA", db::FieldType::Text, 3);
    t.defineField("DATUMS", db::FieldType::DateTime, 0, true);
    db::FieldDef bilde;
    bilde.name = QStringLiteral("BILDE");
    bilde.type = db::FieldType::Blob;
    bilde.binary = true;
    t.defineField(bilde);
    t.open();
    // One small picture is encoded once in memory, and its bytes are shared by the rows that carry
    // it.
    QImage img(24, 16, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    for (int i = 0; i < n; ++i) {
        t.append();
        t.field(u"NOS").setValue(QStringLiteral("Prece Nr. %1 ābolu sula").arg(i));
        t.field(u"EAN").setValue(QStringLiteral("!9AB23E-bcdefh!"));
        // Sums repeat every 997 rows: row 0 gets 1.25, row 996 gets 3158.57, row 997 is 1.25
        // again.
        t.field(u"KOPSUMMA").setValue(1.25 + (i % 997) * 3.17);
        t.field(u"VALUTA").setValue(QStringLiteral("EUR"));
        t.field(u"DATUMS").setValue(QDateTime(QDate(2024, 1, 1).addDays(i % 700), QTime(0, 0)));
        // Rows 0, 10, 20 and so on get the picture, 1,000 of 10,000; the others leave the column
        // unset.
        if (i % 10 == 0) t.field(u"BILDE").setValue(png);
        t.post();
    }
    t.saveToFile(path);
}

void writeLayout(const QString& path) {
    rep::Report r;
    // Three labels lie side by side, so the detail band describes a single label and not a page's
    // full width.
    r.labels.columns = 3;
    r.labels.spacingMm = 2;
    rep::Band* d = r.addBand(rep::BandKind::Detail, QStringLiteral("Uzlime"), 34);
    d->addField(QStringLiteral("Nos"), 1, 1, 60, 4, QStringLiteral("NOS"))->font = rep::defaultFont(7, true);
    d->addLabel(QStringLiteral("SumLat"), 1, 6, 60, 8, QStringLiteral("KOPSUMMA"))->stretch = true;
    d->addLabel(QStringLiteral("DatLat"), 1, 15, 40, 4, QStringLiteral("DATUMS"));
    d->addEan13(QStringLiteral("Svitri"), 1, 20, 35, 12)->field = QStringLiteral("EAN");
    d->addImage(QStringLiteral("Bilde"), 40, 20, 12, 8)->field = QStringLiteral("BILDE");
    rep::saveLayout(r, path);
}

// Takes a copy, so the caller's rounds keep their order. An even count gives the upper middle
// value (index 2 of 4). The list must not be empty, which main ensures by running at least one
// round.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, as are negative counts.
    const int labels = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("QRDesign_bench.xml"));
    const QString layout = dir.filePath(QStringLiteral("Uzlimes.QR2"));
    const QString pdf = dir.filePath(QStringLiteral("uzlimes.pdf"));
    writeData(data, labels);
    writeLayout(layout);

    std::vector<double> bare, ours;
    int pages = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        {
            // The inner block destroys the table before the clock is read, so freeing it is part
            // of the time. A row count other than the one written ends the run with exit code 1.
            db::MemTable m;
            m.loadFromFile(data);
            m.open();
            if (m.count() != labels) return 1;
        }
        bare.push_back(t.nsecsElapsed() / 1e9);
        t.restart();
        {
            // Starts from the files again and shares nothing with the table above; job and
            // document are freed within the measured time too.
            const auto job = korvela::Ieladet(layout, data);
            const rep::Document doc = job->izkartojums->prepare();
            rep::writePdf(doc, pdf);
            pages = int(doc.pages.size());
        }
        ours.push_back(t.nsecsElapsed() / 1e9);
        std::printf("round %d: data file alone %.3f s, labels to PDF %.3f s\n", round + 1, bare.back(),
                    ours.back());
    }
    // The peak printed below is the whole process's, so it also covers writing the data file and
    // the bare reads.
    const double b = median(bare), o = median(ours);
    std::printf("%d labels, %d pages: %.3f s (%.0f pages/s) against the data file alone %.3f s, %.2fx; "
                "peak %ld MiB\n",
                labels, pages, o, pages / o, b, o / b, peakRssKb() / 1024);
    return 0;
}
