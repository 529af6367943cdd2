#include "ReportTestUtil.h"

#include "platform/core/Error.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/TempDir.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

using namespace rep;

namespace {

QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& path) {
    return runTool("pdftotext", {"-layout", path, "-"});
}

int pdfPages(const QString& path) {
    const QString info = runTool("pdfinfo", {path});
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// A one-page waybill-like report that logs its events.
struct LoggedReport {
    MemRows rows;
    Report r;
    std::vector<QString> log;

    LoggedReport() {
        reptest::fillSales(rows);
        r.rows = &rows;
        r.title = "Pavadzīme";
        r.clock = reptest::fixedNow;
        r.addBand(BandKind::Title, "title", 10)
            ->addLabel("cap", 0, 0, 100, 8, "PAVADZĪME Nr. 12 / НАКЛАДНАЯ");
        Band* det = r.addBand(BandKind::Detail, "det", 6);
        det->addField("nos", 0, 0, 60, 5, "NOS");
        det->addField("summa", 100, 0, 30, 5, "SUMMA", "#0.00")->align = Qt::AlignRight | Qt::AlignTop;
        Band* sum = r.addBand(BandKind::Summary, "sum", 8);
        sum->addLabel("kopa", 0, 0, 30, 5, "Kopā");
        r.beforePrint = [this] { log.push_back(QStringLiteral("before:%1").arg(int(r.target()))); };
        sum->afterPrint = [this](bool) { log.push_back("summaryAfter"); };
        r.afterPrint = [this] { log.push_back("afterPrint"); };
        r.afterPreview = [this] { log.push_back("afterPreview"); };
    }
};

void pressKey(QWidget& w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

QString tgt(RunTarget t) {
    return QStringLiteral("before:%1").arg(int(t));
}

struct PreviewHooks {
    QStringList errors;
    PreviewHooks() {
        setPreviewErrorSink([this](QWidget*, const QString& m) { errors << m; });
    }
    ~PreviewHooks() {
        setPreviewRunner([](PreviewDialog&) {}); // never block a later test
        setPreviewErrorSink([](QWidget*, const QString&) {});
    }
};

} // namespace

TEST(ReportOutput, AfterPrintOnlyForPrinterRuns) {
    testlib::TempDir dir;
    LoggedReport lr;
    lr.r.prepare();
    lr.r.exportFile(dir.file("a.pdf"));
    lr.r.printer.outputFile = dir.file("printed.pdf");
    lr.r.print();
    EXPECT_EQ(lr.log,
              (std::vector<QString>{tgt(RunTarget::Prepare), "summaryAfter", tgt(RunTarget::File),
                                    "summaryAfter", tgt(RunTarget::Printer), "summaryAfter", "afterPrint"}));
    EXPECT_EQ(pdfPages(dir.file("printed.pdf")), 1);
    EXPECT_EQ(lr.r.target(), RunTarget::None);
}

TEST(ReportOutput, PrintWithCopyCount) {
    testlib::TempDir dir;
    LoggedReport lr;
    lr.r.printer.outputFile = dir.file("copies.pdf");
    lr.r.print(3);
    EXPECT_EQ(pdfPages(dir.file("copies.pdf")), 3);
    EXPECT_EQ(lr.r.printer.copies, 1); // the call's count does not stick
}

TEST(ReportOutput, PreviewPrintAndSaveRerunTheReport) {
    testlib::TempDir dir;
    PreviewHooks hooks;
    LoggedReport lr;
    lr.r.printer.outputFile = dir.file("from-preview.pdf");
    int pages = 0;
    QString pageLabel;
    setPreviewRunner([&](PreviewDialog& dlg) {
        pages = dlg.pageCount();
        pageLabel = dlg.findChild<QLabel*>("pageLabel")->text();
        dlg.findChild<QPushButton*>("btPrint")->click();
        EXPECT_TRUE(dlg.saveTo(dir.file("saved.pdf")));
        EXPECT_TRUE(dlg.saveTo(dir.file("saved.txt")));
        dlg.setZoom(PreviewDialog::Zoom::Percent, 50);
        dlg.setZoom(PreviewDialog::Zoom::WholePage);
        dlg.findChild<QPushButton*>("btClose")->click();
    });
    lr.r.preview();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(pageLabel, "Lapa 1 no 1");
    EXPECT_EQ(lr.log,
              (std::vector<QString>{tgt(RunTarget::Preview), "summaryAfter", tgt(RunTarget::Printer),
                                    "summaryAfter", "afterPrint", tgt(RunTarget::File), "summaryAfter",
                                    tgt(RunTarget::File), "summaryAfter", "afterPreview"}));
    EXPECT_TRUE(QFile::exists(dir.file("from-preview.pdf")));
    EXPECT_TRUE(pdfText(dir.file("saved.pdf")).contains("Pavadzīme") ||
                pdfText(dir.file("saved.pdf")).contains("PAVADZĪME"));
    EXPECT_TRUE(hooks.errors.isEmpty());
}

TEST(ReportOutput, FailedPreviewRunClosesSilentlyButPrintAndExportPropagate) {
    testlib::TempDir dir;
    PreviewHooks hooks;
    LoggedReport lr;
    bool shown = false;
    setPreviewRunner([&](PreviewDialog&) { shown = true; });
    lr.r.beforePrint = [] { throw core::Error("Kļūda: tabula nav atrasta"); };
    EXPECT_NO_THROW(lr.r.preview());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(lr.log.empty()); // no after-preview for a preview that never opened
    lr.r.printer.outputFile = dir.file("never.pdf");
    EXPECT_THROW(lr.r.print(), core::Error);
    EXPECT_THROW(lr.r.exportFile(dir.file("never.pdf")), core::Error);
    EXPECT_FALSE(QFile::exists(dir.file("never.pdf")));
    EXPECT_TRUE(lr.log.empty()); // no after-print either

    // A print from an open preview that fails is reported there; the preview stays usable.
    int runs = 0;
    lr.r.beforePrint = [&] {
        if (++runs == 2) throw core::Error("Savienojums pārtraukts");
    };
    setPreviewRunner([&](PreviewDialog& dlg) {
        EXPECT_FALSE(dlg.printReport());
        EXPECT_TRUE(dlg.printReport());
    });
    lr.r.preview();
    EXPECT_EQ(hooks.errors, (QStringList{"Savienojums pārtraukts"}));
    EXPECT_EQ(lr.log, (std::vector<QString>{"summaryAfter", "summaryAfter", "afterPrint", "afterPreview"}));
}

TEST(ReportOutput, UnwritableTargetsRaiseErrors) {
    LoggedReport lr;
    for (const char* path : {"/nonexistent-dir/a.pdf", "/nonexistent-dir/a.xlsx", "/nonexistent-dir/a.txt"})
        EXPECT_THROW(lr.r.exportFile(path), core::Error) << path;
    lr.r.printer.outputFile = "/nonexistent-dir/p.pdf";
    EXPECT_THROW(lr.r.print(), core::Error);
    EXPECT_EQ(std::count(lr.log.begin(), lr.log.end(), "afterPrint"), 0);
    // A printer that does not exist is found out before the run starts.
    lr.log.clear();
    lr.r.printer.outputFile.clear();
    lr.r.printer.printerName = "Zovade nav tāda printera";
    try {
        lr.r.print();
        ADD_FAILURE() << "no error";
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), "Nav atrasts printeris \"Zovade nav tāda printera\"");
    }
    EXPECT_TRUE(lr.log.empty());
}

TEST(ReportOutput, PdfCarriesLatvianAndCyrillicText) {
    testlib::TempDir dir;
    LoggedReport lr;
    lr.r.page = PageSetup::a4(true);
    lr.r.exportFile(dir.file("lv.pdf"), FileFormat::Pdf);
    const QString text = pdfText(dir.file("lv.pdf"));
    EXPECT_TRUE(text.contains("PAVADZĪME Nr. 12 / НАКЛАДНАЯ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ābols"));
    EXPECT_TRUE(text.contains("Ķirsis"));
    EXPECT_TRUE(text.contains("Груша"));
    EXPECT_TRUE(text.contains("Žāvēts"));
    EXPECT_TRUE(runTool("pdfinfo", {dir.file("lv.pdf")}).contains("842 x 595")); // A4 landscape in points
}

TEST(ReportOutput, PreviewOpensAtTheReportsZoomAndPages) {
    PreviewHooks hooks;
    LoggedReport lr;
    for (int i = 0; i < 50; ++i) // 55 lines of 6 mm: two pages
        lr.rows.append({"Z", QStringLiteral("Rinda %1").arg(i), 1, 1.0});
    lr.r.previewZoom = PreviewZoom::Percent;
    lr.r.previewPercent = 50;
    setPreviewRunner([&](PreviewDialog& dlg) {
        EXPECT_EQ(dlg.zoom(), PreviewZoom::Percent);
        EXPECT_NEAR(dlg.scale(), dlg.logicalDpiX() / 25.4 / 2, 1e-9);
        ASSERT_EQ(dlg.pageCount(), 2);
        pressKey(dlg, Qt::Key_End);
        EXPECT_EQ(dlg.currentPage(), 2);
        EXPECT_EQ(dlg.findChild<QLabel*>("pageLabel")->text(), "Lapa 2 no 2");
        dlg.findChild<QPushButton*>("btPrior")->click();
        EXPECT_EQ(dlg.currentPage(), 1);
        pressKey(dlg, Qt::Key_PageDown);
        EXPECT_EQ(dlg.currentPage(), 2);
        EXPECT_GT(dlg.findChild<QLabel*>("pageView")->pixmap().width(), 100);
    });
    lr.r.preview();
}

TEST(ReportOutput, EmptyRunGivesEmptyPreviewAndValidPdf) {
    testlib::TempDir dir;
    PreviewHooks hooks;
    LoggedReport lr;
    lr.rows.clear();
    int pages = -1;
    setPreviewRunner([&](PreviewDialog& dlg) {
        pages = dlg.pageCount();
        dlg.setPage(3);
        EXPECT_EQ(dlg.currentPage(), 1);
    });
    lr.r.preview();
    EXPECT_EQ(pages, 0);
    lr.r.exportFile(dir.file("empty.pdf"));
    EXPECT_TRUE(QFile::exists(dir.file("empty.pdf")));
}

TEST(ReportOutput, TextAndSpreadsheetPlaceLinesByPosition) {
    testlib::TempDir dir;
    LoggedReport lr;
    const Document doc = lr.r.prepare();
    const QStringList lines = toText(doc).split('\n');
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "    PAVADZĪME Nr. 12 / НАКЛАДНАЯ");
    // Right-aligned sums end at the same column (right edge 140 mm = column 55).
    EXPECT_EQ(lines[1], "    Ābols                                          1.50");
    EXPECT_EQ(lines[3], "    Ķirsis                                        10.00");
    EXPECT_EQ(lines[1].size(), 55);
    EXPECT_EQ(lines[6], "    Kopā");

    lr.r.exportFile(dir.file("lines.xlsx"));
    const QString sheet = runTool("unzip", {"-p", dir.file("lines.xlsx"), "xl/worksheets/sheet1.xml"});
    EXPECT_TRUE(sheet.contains("Ķirsis"));
    EXPECT_TRUE(sheet.contains("Груша"));
    EXPECT_TRUE(sheet.contains("r=\"A2\""));
    EXPECT_TRUE(sheet.contains("r=\"B2\"")); // the sum column is the second column
    EXPECT_FALSE(sheet.contains("r=\"C"));
}

TEST(ReportOutput, PaintsImagesCodesAndShapes) {
    Report r;
    r.clock = reptest::fixedNow;
    r.printIfEmpty = true;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    Band* t = r.addBand(BandKind::Title, "t", 40);
    t->addImage("logo", 0, 0, 20, 10, logo);
    t->addQr("qr", 30, 0, 25)->caption = "https://example.lv/rēķins?nr=12";
    t->addEan13("ean", 60, 0, 40, 20)->caption = "400638133393";
    t->addEan13("badEan", 60, 20, 40, 10)->caption = "12345";
    t->addShape("rule", 0, 30, 100, 0, ShapeKind::HLine);
    t->addShape("box", 110, 0, 20, 20, ShapeKind::Rect);
    t->addLabel("fit", 150, 0, 10, 5, "████")->font = defaultFont(12); // shrunk to its width
    // Images also come from a blob field (the firm's logo column) or a file.
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        QImage sign(30, 10, QImage::Format_RGB32);
        sign.fill(Qt::gray);
        sign.save(&buf, "PNG");
    }
    testlib::TempDir dir;
    logo.save(dir.file("qr.png"));
    MemRows isi({"ISIPARAKSTSLOGO"});
    isi.append({png});
    Element* blob = t->addImage("blob", 0, 12, 30, 10);
    blob->field = "ISIPARAKSTSLOGO";
    blob->rows = &isi;
    t->addImage("file", 40, 25, 10, 10)->imageFile = dir.file("qr.png");
    t->addImage("missing", 40, 25, 10, 10)->imageFile = dir.file("nav.png");
    const Document doc = r.prepare();
    const QString d = dump(doc);
    EXPECT_TRUE(d.contains("blob [image 30x10]"));
    EXPECT_TRUE(d.contains("file [image 40x20]"));
    EXPECT_FALSE(d.contains("missing")); // nothing printed for an image that cannot be read
    EXPECT_TRUE(d.contains("logo [image 40x20] 10.0,10.0 20.0x10.0"));
    EXPECT_TRUE(d.contains("qr [qr \"https://example.lv/rēķins?nr=12\"]"));
    EXPECT_TRUE(d.contains("ean [ean13 4006381333931]"));
    EXPECT_FALSE(d.contains("badEan"));
    EXPECT_TRUE(d.contains("box [rect] 120.0,10.0 20.0x20.0"));
    const QImage img = renderPage(doc.pages[0], 100);
    auto dark = [&](double xMm, double yMm) {
        return qGray(img.pixel(int(xMm * 100 / 25.4), int(yMm * 100 / 25.4))) < 100;
    };
    EXPECT_TRUE(dark(15, 12));     // logo
    EXPECT_TRUE(dark(40.3, 10.3)); // QR finder pattern corner
    EXPECT_FALSE(dark(5, 5));      // margin stays white
    EXPECT_TRUE(d.contains("fit \"████\" size="));
    EXPECT_TRUE(dark(160.5, 12));  // the shrunk label inside its width...
    EXPECT_FALSE(dark(170.5, 12)); // ...and nothing beyond it
}

// A text wider than its slot loses no letter: a little too wide it prints smaller, far too wide it
// wraps and its band grows. The PDF's text has every letter, "fi" as two of them.
TEST(ReportOutput, WideTextShrinksOrWrapsAndPdfTextHasNoLigatures) {
    Report r;
    r.printIfEmpty = true;
    Band* h = r.addBand(BandKind::ColumnHeader, "h", 6);
    auto caption = [&](const char* name, double left, double width, const char* text) {
        Element* e = h->addLabel(name, left, 1, width, 4, QString::fromUtf8(text));
        e->font = defaultFont(8, true);
        e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    caption("cena", 0, 22, "Cena bez PVN");
    caption("summa", 23, 20, "Summa bez PVN");
    caption("garais", 50, 20, "Zovade nosaukums un sertifikāts");
    h->addLabel("fi", 80, 1, 100, 4, "Sertifikāts office fish");
    const Document doc = r.prepare();
    const QString d = dump(doc);
    EXPECT_TRUE(d.contains("summa \"Summa bez PVN\" size=")) << d.toStdString();
    EXPECT_FALSE(d.contains("cena \"Cena bez PVN\" size="));
    EXPECT_FALSE(d.contains("\"Sertifikāts office fish\" size="));
    const PlacedBand& band = doc.pages.at(0).bands.at(0);
    const Item& garais = band.items.at(2);
    EXPECT_GT(garais.mm.height(), 7.0); // two lines at least
    EXPECT_GE(band.height, garais.mm.bottom() - band.top);

    // The shrunk caption starts inside its slot and leaves the gap before it clean.
    const QImage img = renderPage(doc.pages[0], 300);
    auto ink = [&](double x1, double x2) {
        for (int x = int(x1 * 300 / 25.4); x <= int(x2 * 300 / 25.4); ++x)
            for (int y = int(11 * 300 / 25.4); y <= int(15 * 300 / 25.4); ++y)
                if (qGray(img.pixel(x, y)) < 128) return true;
        return false;
    };
    EXPECT_FALSE(ink(32.1, 32.9)); // between "Cena bez PVN" and "Summa bez PVN"
    EXPECT_TRUE(ink(33, 35));      // the "S" of "Summa"

    testlib::TempDir dir;
    r.exportFile(dir.file("fi.pdf"));
    const QString text = pdfText(dir.file("fi.pdf"));
    for (const char* t : {"Cena bez PVN", "Summa bez PVN", "Sertifikāts office fish"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    for (char16_t ligature : {u'\uFB00', u'\uFB01', u'\uFB02', u'\uFB03', u'\uFB04'})
        EXPECT_FALSE(text.contains(QChar(ligature)));
}

// A test that put its own runner in hands back with an empty one: the preview is shown again (here
// through the scripted modal run), not a call of nothing.
TEST(ReportOutput, EmptyRunnerRestoresTheShownPreview) {
    PreviewHooks hooks;
    LoggedReport lr;
    setPreviewRunner({});
    ui::ScriptedModal modal;
    EXPECT_NO_THROW(lr.r.preview());
    EXPECT_EQ(modal.ran.size(), 1u);
}

// A wrapped text that fits its slot is painted as one line, without word wrapping's layout, and lands
// where that layout puts it, whatever its alignment; one that does not fit, or a right-aligned one
// ending in a blank, is still left to the wrapping.
TEST(ReportOutput, WrappedTextThatFitsPrintsWhereWrappingPutsIt) {
    const double dpi = 300, s = dpi / 25.4;
    const QFont font = defaultFont(9);
    struct Case {
        const char* text;
        Qt::Alignment align;
        double widthMm, heightMm;
    };
    const Case cases[] = {
        {"Ābolu sula 1 l", Qt::AlignLeft | Qt::AlignTop, 60, 5},
        {"Ābolu sula 1 l", Qt::AlignRight | Qt::AlignTop, 60, 5},
        {"Ābolu sula 1 l", Qt::AlignHCenter | Qt::AlignVCenter, 60, 9},
        {"Ābolu sula 1 l", Qt::AlignRight | Qt::AlignBottom, 60, 9},
        {"Summa ", Qt::AlignRight | Qt::AlignTop, 40, 5},
        {"Яблочный сок, Ķiršu ievārījums ar cukuru un citronu", Qt::AlignLeft | Qt::AlignTop, 30, 16},
    };
    for (const Case& c : cases) {
        Page page;
        PlacedBand band;
        Item it(font);
        it.text = QString::fromUtf8(c.text);
        it.align = c.align;
        it.wrap = true;
        it.mm = QRectF(20, 20, c.widthMm, c.heightMm);
        band.items.push_back(it);
        page.bands.push_back(band);
        const QImage ours = renderPage(page, dpi);

        QImage wrapped(ours.size(), ours.format());
        wrapped.setDotsPerMeterX(ours.dotsPerMeterX());
        wrapped.setDotsPerMeterY(ours.dotsPerMeterY());
        wrapped.fill(Qt::white);
        QPainter p(&wrapped);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f = textFont(font);
        f.setPixelSize(int(std::lround(font.pointSizeF() * 25.4 / 72.0 * s)));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(it.mm.x() * s, it.mm.y() * s, it.mm.width() * s, it.mm.height() * s),
                   int(c.align) | Qt::TextWordWrap, it.text);
        p.end();
        EXPECT_TRUE(ours == wrapped) << c.text << ' ' << int(c.align);
    }
}

// A text that comes again is drawn from the shape it was given the first time: pages of the same
// rows give the same PDF text, every word in the same place, as the first page where each was new.
TEST(ReportOutput, TextsThatComeAgainPrintInTheSamePlaces) {
    MemRows rows({"NOS", "SUMMA"});
    for (int page = 0; page < 3; ++page)
        for (int i = 0; i < 4; ++i)
            rows.append({QStringLiteral("Ķiršu sula Nr. %1").arg(i), 1.25 * i});
    Report r;
    r.rows = &rows;
    r.clock = reptest::fixedNow;
    Band* h = r.addBand(BandKind::PageHeader, "h", 8);
    h->addLabel("virsraksts", 0, 0, 190, 6, QStringLiteral("Pavadzīme — Яблочный сок"))->font =
        defaultFont(12, true);
    Band* det = r.addBand(BandKind::Detail, "det", 6);
    det->addField("nos", 0, 0, 80, 5, "NOS");
    Element* summa = det->addField("summa", 100, 0, 30, 5, "SUMMA", "#0.00");
    summa->align = Qt::AlignRight | Qt::AlignTop;
    Element* centrs = det->addLabel("centrs", 140, 0, 40, 5, QStringLiteral("Kopā"));
    centrs->align = Qt::AlignHCenter | Qt::AlignVCenter;
    r.page.bottomMm = 297 - 10 - 8 - 4 * 6 - 1; // room for four rows under the header
    testlib::TempDir dir;
    r.exportFile(dir.file("again.pdf"));
    const QString bbox = runTool("pdftotext", {"-bbox", dir.file("again.pdf"), "-"});
    // the words of each page with their boxes
    QStringList pages = bbox.split(QStringLiteral("<page "), Qt::SkipEmptyParts);
    pages.removeFirst(); // the head before the first page
    for (QString& page : pages)
        page.truncate(page.indexOf(QStringLiteral("</page>")));
    ASSERT_EQ(pages.size(), 3) << bbox.toStdString();
    for (qsizetype i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i], pages[0]) << "page " << i + 1;
    EXPECT_TRUE(pages[0].contains(QStringLiteral(">3.75</word>")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral(">Ķiršu</word>")));
}

// A label's symbol at a label printer's dots, the preview's and a laser's: the digits stand under the
// bars with a blank row between, and stay inside the element.
TEST(ReportOutput, EanDigitsStandClearOfTheBars) {
    Report r;
    r.clock = reptest::fixedNow;
    r.printIfEmpty = true;
    Band* t = r.addBand(BandKind::Title, "t", 40);
    Element* e = t->addEan13("ean", 2, 21, 40, 9);
    e->caption = "475000000001";
    e->font = defaultFont(8);
    const Document doc = r.prepare();
    QRectF mm;
    for (const PlacedBand& b : doc.pages.front().bands)
        for (const Item& i : b.items)
            if (i.kind == Item::Kind::Ean13) mm = i.mm;
    ASSERT_FALSE(mm.isEmpty());
    for (const double dpi : {96.0, 152.0, 203.0, 300.0, 600.0}) {
        SCOPED_TRACE(dpi);
        const QImage img = renderPage(doc.pages.front(), dpi);
        const double px = dpi / 25.4;
        const int x0 = int(std::ceil(mm.left() * px)), x1 = int(mm.right() * px) - 1;
        const int y0 = int(mm.top() * px), y1 = int(std::ceil(mm.bottom() * px));
        const auto tumss = [&](int y) {
            int n = 0;
            for (int x = x0; x <= x1; ++x)
                if (qGray(img.pixel(x, y)) < 224) ++n;
            return n;
        };
        // the bars' rows are dark over much of the width, the digits' rows over less
        int bars = -1;
        for (int y = y0; y < y1; ++y)
            if (tumss(y) > (x1 - x0) / 3) bars = y;
        ASSERT_GT(bars, y0);
        int tuksa = -1, cipari = -1;
        for (int y = bars + 1; y <= y1 + 2 && y < img.height(); ++y) {
            if (tumss(y) == 0 && tuksa < 0 && cipari < 0) tuksa = y;
            if (tumss(y) > 0 && tuksa >= 0) {
                cipari = y;
                break;
            }
        }
        EXPECT_GT(tuksa, bars) << "no blank row under the bars";
        EXPECT_GT(cipari, tuksa) << "no digits under the blank";
        for (int y = y1 + 1; y < y1 + 4 && y < img.height(); ++y)
            EXPECT_EQ(tumss(y), 0) << "ink under the element";
    }
}
