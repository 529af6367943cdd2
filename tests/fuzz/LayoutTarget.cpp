/*
 * Loads the input as a layout, saves it, loads the saved text and saves once more; both saves must
 * be the same bytes. The loaded report then gets one row in memory, over which its element
 * expressions and sums are called. A core::Error is a proper refusal at the first load and a
 * failure in the save and reload. The seeds are built through the report's own interface, and both
 * entry points call application() before they touch a report.
 */
#include "platform/core/Error.h"
#include "platform/report/Expression.h"
#include "platform/report/Layout.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QGuiApplication>

namespace {

// Fonts need an application of their own.
void application() {
    // QGuiApplication keeps using argc and argv after its constructor returns, so they are static
    // and live as long as the application.
    static int argc = 1;
    static char name[] = "fuzz_layout";
    static char* argv[] = {name, nullptr};
    // Must stand before app: Qt reads this variable while the application is being constructed,
    // and the offscreen platform needs no display. Both are static, so later calls do nothing
    // more.
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    Q_UNUSED(platform);
}

} // namespace

// A designer's layout file: loaded or refused with a message naming the file; a loaded layout saves
// to the same bytes again, and its expressions read over a row. (Runs are left out: the font cache a
// run fills outlives a static application's end.)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    application();
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    std::unique_ptr<rep::Report> r;
    try {
        r = rep::loadLayoutXml(xml, QStringLiteral("izkartojums.qr2"));
    } catch (const core::Error& e) {
        if (!e.message().contains(QLatin1String("izkartojums.qr2")))
            fuzz::fail("a refusal that does not name the file");
        return 0;
    }
    QByteArray saved;
    try {
        saved = rep::layoutXml(*r);
        // Compares one save with the next, not with the input, whose spacing or attribute order
        // may rightly differ from what the program writes.
        if (rep::layoutXml(*rep::loadLayoutXml(saved, QStringLiteral("x.qr2"))) != saved)
            fuzz::fail("a saved layout loads as another");
    } catch (const core::Error&) {
        fuzz::fail("a loaded layout that cannot be saved and loaded again");
    }
    // its expressions and sums read over a row
    rep::MemRows rows({QStringLiteral("A"), QStringLiteral("B")});
    rows.append({2.5, QStringLiteral("x")});
    // Moves to the appended row before anything is evaluated. Its fields A and B are the ones the
    // first seed's formula and fields name.
    rows.first();
    r->rows = &rows;
    // Elements may also sit on child bands, so the chain of child() is followed to its end for
    // each band.
    for (const auto& b : r->bands())
        for (const rep::Band* c = b.get(); c; c = c->child())
            for (const auto& e : c->elements())
                if (e->expression) (void)e->expression();
    for (const auto& sum : r->sums())
        if (sum->valueOf) (void)sum->valueOf();
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // Needed here as well, since seeds may be asked for before any input has run.
    application();
    rep::Report r;
    r.title = QStringLiteral("Uzlīmes");
    r.labels.columns = 3;
    r.labels.firstLabel = 2;
    rep::Band* title = r.addBand(rep::BandKind::Title, QStringLiteral("Virsraksts"), 10);
    title->addLabel(QStringLiteral("SumLatEur"), 0, 0, 50, 5, QStringLiteral("A"));
    title->addChild(QStringLiteral("Berns"), 4)
        ->addShape(QStringLiteral("sh"), 0, 0, 10, 0, rep::ShapeKind::HLine);
    // The group is added before the formula below is parsed, because SUM(A, G) names it and parse
    // is handed the report.
    rep::Group* g = r.addGroup(QStringLiteral("G"), QStringList{QStringLiteral("B")}, 5, 5);
    rep::Band* detail = r.addBand(rep::BandKind::Detail, QStringLiteral("D"), 5);
    detail->addField(QStringLiteral("f"), 0, 0, 20, 5, QStringLiteral("A"), QStringLiteral("#0.00"));
    rep::Element* e = detail->addExpression(QStringLiteral("e"), 20, 0, 20, 5, {});
    // The formula's text and its parsed, hooked form are set separately and have to agree.
    e->formula = QStringLiteral("(A + 1) * SUM(A, G) / COUNT() - 'x' + B");
    e->expression = rep::Expression::parse(e->formula, r).hook(r);
    detail->addEan13(QStringLiteral("ean"), 30, 0, 10, 5)->field = QStringLiteral("B");
    rep::Sum* s = r.addSum(QStringLiteral("Summa"), QStringLiteral("A"), g);
    g->footer()->addSum(QStringLiteral("sum"), 0, 0, 20, 5, s);
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::blue);
    r.addBand(rep::BandKind::Summary, QStringLiteral("K"), 5)
        ->addImage(QStringLiteral("img"), 0, 0, 5, 5, img);
    // The second seed is the layout of an empty report.
    return {rep::layoutXml(r), rep::layoutXml(rep::Report())};
}
