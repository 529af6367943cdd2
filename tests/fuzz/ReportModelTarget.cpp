/*
 * Loads arbitrary bytes as a model, then checks the result through a save and a second load. The
 * first load may refuse; after it succeeds, a refusal of the saved text counts as a failure.
 * Target and seeds both call application() first, because each may be the first to need Qt's
 * fonts.
 */
#include "platform/core/Error.h"
#include "platform/report/ModelFile.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QGuiApplication>

namespace {

// Fonts need an application of their own.
void application() {
    // QGuiApplication keeps using argc and argv after its constructor returns, so they are static
    // and outlive this call.
    static int argc = 1;
    static char name[] = "fuzz_report_model";
    static char* argv[] = {name, nullptr};
    // Local statics are initialised in order of declaration, so the variable is set before the
    // constructor below picks its platform plugin. The offscreen plugin needs no display.
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    Q_UNUSED(platform);
}

} // namespace

// A report's model file: loaded whole into the report or refused with a message and the report as it
// was; a loaded model saves to a file that loads as the same model again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    application();
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    rep::Report r;
    try {
        rep::loadModelJson(r, json, QStringLiteral("modelis.json"), {});
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
        // The report was new before the load, so unchanged here means no bands and no sums.
        if (!r.bands().empty() || !r.sums().empty()) fuzz::fail("a refused model changed the report");
        return 0;
    }
    rep::Report again;
    try {
        rep::loadModelJson(again, rep::modelJson(r), QStringLiteral("modelis.json"), {});
    } catch (const core::Error&) {
        fuzz::fail("a loaded model saved to a file that is refused");
    }
    // The two models are compared by their dumps, not by their JSON, so the check covers what was
    // loaded rather than how the file was laid out.
    if (rep::dumpModel(again) != rep::dumpModel(r)) fuzz::fail("a saved model loads as another");
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    application();
    rep::Report r;
    r.title = QStringLiteral("Pārskats");
    r.rows = rep::RowsRef(QStringLiteral("Rindas"), nullptr);
    rep::Band* title = r.addBand(rep::BandKind::Title, QStringLiteral("Virsraksts"), 10);
    title->addLabel(QStringLiteral("lb"), 0, 0, 50, 5, QStringLiteral("Teksts\nотчёт"));
    title->addChild(QStringLiteral("Berns"), 4)
        ->addShape(QStringLiteral("sh"), 0, 0, 10, 0, rep::ShapeKind::HLine);
    rep::Group* g = r.addGroup(QStringLiteral("G"), QStringList{QStringLiteral("A")}, 5, 5);
    rep::Band* detail = r.addBand(rep::BandKind::Detail, QStringLiteral("D"), 5);
    detail->addField(QStringLiteral("f"), 0, 0, 20, 5, QStringLiteral("A"), QStringLiteral("#0.00"))
        ->onPrint = rep::Hook<void(QString&)>(QStringLiteral("Drukat"), nullptr);
    detail->addQr(QStringLiteral("qr"), 30, 0, 10);
    rep::SubDetail* sub = r.addSubDetail(QStringLiteral("S"), nullptr, 4);
    rep::Sum* s = r.addSum(QStringLiteral("Summa"), QStringLiteral("A"), g);
    // Ties the sum to the sub-detail's band, while the sum itself was made for group g and is
    // shown in that group's footer, so the saved model has to carry references between its parts.
    s->over = sub->band();
    g->footer()->addSum(QStringLiteral("sum"), 0, 0, 20, 5, s);
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::blue);
    r.addBand(rep::BandKind::Summary, QStringLiteral("K"), 5)
        ->addImage(QStringLiteral("img"), 0, 0, 5, 5, img);
    return {rep::modelJson(r), rep::modelJson(rep::Report())};
}
