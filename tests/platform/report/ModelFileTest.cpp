/*
 * Checks that a report saved as a JSON model comes back whole and that bad files are refused.
 * Functions and row sources cannot be written to a file, so the model holds their names, and
 * loading binds them again through a ModelNames table. The tests save a built report, load it with
 * the same table and compare both the JSON and the printed pages; others load with names missing,
 * into a report already filled, or from broken files. A load that fails must leave its target
 * report as it was.
 */
#include "ReportTestUtil.h"

#include "platform/core/Error.h"
#include "platform/report/ModelFile.h"
#include "tests/testlib/ModelRoundTrip.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace rep;

namespace {

// A report built in code with its data, and the names its handlers and rows go by.
struct Model {
    // The report points to these row sets, so they are declared before r and destroyed after it.
    // Handlers also capture the Model by reference, so it must stay in place for as long as the
    // report is used.
    MemRows rows{
        {QStringLiteral("GRUPA"), QStringLiteral("NOS"), QStringLiteral("SUMMA"), QStringLiteral("KODS")}};
    MemRows lines{{QStringLiteral("RINDA")}};
    MemRows firm{{QStringLiteral("FIRMA")}};
    Report r;
    ModelNames names;
    bool runs = true; // every handler has a name, so the loaded report prints as the built one

    Model() {
        rows.append({QStringLiteral("A"), QStringLiteral("Ābols"), 1.5, QStringLiteral("K1")});
        rows.append({QStringLiteral("A"), QStringLiteral("Груша"), 2.25, QStringLiteral("K2")});
        rows.append({QStringLiteral("B"), QStringLiteral("Ķirsis \"sarkanais\"\nlielais"), 10.0,
                     QStringLiteral("K3")});
        lines.append({QStringLiteral("r1")});
        lines.append({QStringLiteral("r2")});
        firm.append({QStringLiteral("SIA Zovade")});
    }
    // Registers the function under its name and returns a hook that holds both, so that the file
    // gets the name and loading finds the function again. The table is served first, because the
    // return moves f away.
    template <class Sig> Hook<Sig> named(const char* name, std::function<Sig> f) {
        names.add<Sig>(QString::fromLatin1(name), f);
        return Hook<Sig>(QString::fromLatin1(name), std::move(f));
    }
    RowsRef namedRows(const char* name, Rows* rows) {
        names.addRows(QString::fromLatin1(name), rows);
        return RowsRef(QString::fromLatin1(name), rows);
    }
};

// Every band kind, every element kind, and every property away from its default.
void fullModel(Model& m) {
    Report& r = m.r;
    r.title = QStringLiteral("Pārskats \"A\"\nотчёт\t\\");
    r.page = PageSetup::custom(180, 250);
    r.page.landscape = true;
    r.page.leftMm = 5, r.page.topMm = 6, r.page.rightMm = 7, r.page.bottomMm = 8.25;
    r.printIfEmpty = true;
    r.firstPageHeader = false;
    r.lastPageFooter = true;
    r.previewZoom = PreviewZoom::Percent;
    r.previewPercent = 150;
    r.rows = m.namedRows("Rindas", &m.rows);
    r.beforePrint = m.named<void()>("Sakums", [] {});
    r.afterPrint = m.named<void()>("PecDrukas", [] {});
    r.afterPreview = m.named<void()>("PecSkata", [] {});
    r.onRow = m.named<void()>("Rinda", [] {});
    r.onStartPage = m.named<void(int)>("Lapa", [](int) {});
    r.clock = m.named<QDateTime()>("Pulkstenis", reptest::fixedNow);

    Band* ph = r.addBand(BandKind::PageHeader, "Galva", 8);
    ph->addSysData("Lpp", 100, 0, 40, 5, SysDataKind::PageNumber, "Lappuse ");
    Band* title = r.addBand(BandKind::Title, "Virsraksts", 12.5);
    title->frame = {true, true, true, true, 0.5, Qt::DashLine};
    title->newPageBefore = true;
    Element* logo = title->addImage("Logo", 150, 0, 20, 10, [] {
        QImage img(6, 3, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.setPixel(1, 1, qRgb(0, 128, 255));
        return img;
    }());
    logo->stretch = true;
    title->addImage("LogoFaila", 170, 0, 10, 10)->imageFile = QStringLiteral("nav/logo.png");
    Band* child = title->addChild("Berns", 6);
    // This field reads the firm's rows while the report runs on the main ones, so an element's own
    // source has to be saved apart from the report's.
    child->addField("Firma", 0, 0, 80, 5, "FIRMA")->rows = m.namedRows("Firma", &m.firm);
    child->addChild("Mazbērns", 0)->enabled = false;
    Band* ch = r.addBand(BandKind::ColumnHeader, "Kolonnas", 6);
    Element* cap = ch->addLabel("lbNos", 1.25, 0.5, 60, 5, "Nosaukums\nотчёт");
    cap->font = defaultFont(12, true);
    cap->font.setFamily(QStringLiteral("DejaVu Serif"));
    cap->font.setItalic(true);
    cap->font.setUnderline(true);
    cap->font.setStrikeOut(true);
    cap->align = Qt::AlignRight | Qt::AlignVCenter;
    cap->autoSize = true;
    cap->charset = 186;
    cap->rotation = 90;

    Group* g1 = r.addGroup("Grupa", QStringList{"GRUPA", "KODS"}, 6, 5);
    g1->header()->addField("shGrupa", 0, 0, 60, 5, "GRUPA");
    g1->header()->repeatOnNewPage = true;
    g1->footer()->name = QStringLiteral("GrupasBeigas");
    // Groups by a function instead of field names: the first letter of NOS on the current row,
    // such as Ā for Ābols. Only the function's name can be saved.
    Group* g2 = r.addGroup(
        "Pirmais",
        m.named<QVariant()>("PirmaisBurts", [&m] { return m.rows.value("NOS").toString().left(1); }), 0, 4);

    Band* detail = r.addBand(BandKind::Detail, "Rindas", 5);
    detail->alignBottom = true;
    detail->beforePrint =
        m.named<bool()>("Radit", [&m] { return m.rows.value("GRUPA") != QStringLiteral("X"); });
    detail->afterPrint = m.named<void(bool)>("Izdrukats", [](bool) {});
    detail->addField("DTNos", 10, 0, 60, 5, "NOS")->stretch = true;
    // The handler takes the text by reference and adds a star to it, so a loaded report that had
    // lost the handler would print different pages.
    detail->addField("DTSumma", 80, 0, 20, 5, "SUMMA", "#0.00")->onPrint =
        m.named<void(QString&)>("Zvaigzne", [](QString& t) { t += QLatin1Char('*'); });
    detail->addExpression(
        "Izteiksme", 100, 0, 20, 5,
        m.named<QVariant()>("Dubultā", [&m] { return m.rows.value("SUMMA").toDouble() * 2; }), "0.0");
    detail->addSysData("Datums", 120, 0, 20, 5, SysDataKind::Date)->mask = QStringLiteral("dd.mm.yyyy");
    detail->addQr("Qr", 140, 0, 9)->field = QStringLiteral("KODS");
    detail->addEan13("Ean", 150, 0, 25, 9)->caption = QStringLiteral("4006381333931");
    Element* shape = detail->addShape("Ramis", 0, 0, 170, 5, ShapeKind::Rect);
    shape->penMm = 0.7;
    shape->penStyle = Qt::DotLine;
    detail->addShape("Apalis", 176, 0, 4, 4, ShapeKind::Ellipse)->penStyle = Qt::NoPen;

    SubDetail* sub = r.addSubDetail("Apaksrindas", nullptr, 4);
    sub->rows = m.namedRows("Apaksa", &m.lines);
    // The sub-detail is created without rows because a bare pointer would carry no name into the
    // file. The named reference is then given to the sub-detail and to its header, band and
    // footer, which each hold one of their own.
    sub->header()->rows = sub->band()->rows = sub->footer()->rows = sub->rows;
    sub->header()->height = 3;
    sub->footer()->height = 2;
    // Puts the lines back on the first one, so that r1 and r2 can be listed again for the next
    // master row.
    sub->onMasterRow = m.named<void()>("Meistars", [&m] { m.lines.first(); });
    sub->band()->addField("Apaksrinda", 20, 0, 40, 4, "RINDA");
    sub->band()->addSysData("Nr", 0, 0, 8, 4, SysDataKind::RowNumber);

    Sum* groupSum = r.addSum("GrupasSumma", "SUMMA", g1);
    Sum* doubled = r.addSum(
        "Dubult", m.named<double()>("DivReiz", [&m] { return m.rows.value("SUMMA").toDouble() * 2; }));
    doubled->resetGroup = g2;
    Sum* count = r.addCount("Skaits");
    // Counts the sub-detail's lines instead of the detail rows. The pointer must lead to a band of
    // this same report, because the file stores it as a position among the report's bands.
    count->over = sub->band();
    count->includeSuppressed = true;
    g1->footer()->addSum("GrSumma", 80, 0, 20, 5, groupSum, "#0.00");
    Band* summary = r.addBand(BandKind::Summary, "Kopsumma", 10);
    summary->addSum("Kopa", 80, 0, 20, 5, doubled, "#0.00")->align = Qt::AlignHCenter | Qt::AlignBottom;
    summary->addSum("Cik", 100, 0, 20, 5, count);
    summary->addSysData("Laiks", 0, 0, 40, 5, SysDataKind::DateTime, "Izdrukāts ");
    summary->addSysData("Nosaukums", 0, 5, 40, 5, SysDataKind::Title);
    summary->addSysData("Stunda", 40, 5, 40, 5, SysDataKind::Time);
    Band* pf = r.addBand(BandKind::PageFooter, "Kaja", 7);
    pf->addLabel("Paraksts", 0, 0, 60, 5, "Paraksts: ____")->enabled = false;
    pf->addShape("Svitra", 0, 0, 190, 0, ShapeKind::HLine);
    pf->addShape("Stabs", 95, 0, 0, 7, ShapeKind::VLine)->penStyle = Qt::CustomDashLine;
}

struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and get
    // all their state through the Model.
    void (*build)(Model&);
};
const Case kModels[] = {
    {"every band and element kind", fullModel},
    {"a report with nothing set", [](Model&) {}},
    {"one band of each kind at its defaults",
     [](Model& m) {
         for (BandKind k : {BandKind::Title, BandKind::PageHeader, BandKind::ColumnHeader, BandKind::Detail,
                            BandKind::Summary, BandKind::PageFooter})
             m.r.addBand(k, QString(), 0);
         m.r.addGroup(QString(), QStringList{});
         m.r.addSubDetail(QString(), nullptr, 0);
         m.r.page = PageSetup::a5();
         m.r.rows = &m.rows;
         // The rows were set by a bare pointer and have no name to bind after loading, so this
         // model is compared as a file but not printed.
         m.runs = false;
     }},
    {"handlers and rows set without names",
     [](Model& m) {
         m.r.rows = &m.rows;
         // A bare lambda gives the hook a function but no name. Such a model must still save and
         // load, but the function itself cannot come back, so printing is skipped here too.
         m.r.onRow = [] {};
         Band* d = m.r.addBand(BandKind::Detail, "D", 5);
         d->beforePrint = [] { return true; };
         d->addField("F", 0, 0, 10, 5, "NOS")->rows = &m.firm;
         d->addExpression("E", 10, 0, 10, 5, [] { return QVariant(1); });
         m.r.addGroup("G", [] { return QVariant(); });
         m.r.addSum("S", [] { return 1.0; });
         m.runs = false;
     }},
};

} // namespace

// Built, saved, loaded: the same model, the same file, and the same pages printed.
TEST(ReportModelFile, CodeBuiltModelsComeBackWhole) {
    testlib::TempDir dir;
    for (const Case& c : kModels) {
        SCOPED_TRACE(c.what);
        Model m;
        c.build(m);
        EXPECT_TRUE(testlib::modelRoundTrip(m.r, m.names));
        if (!m.runs) continue;
        const QString path = dir.file(QStringLiteral("modelis.json"));
        saveModel(m.r, path);
        Report loaded;
        // The model's own table gives the loaded report the same rows and handlers as the built
        // one, so nothing may be left unbound.
        const ModelLoad load = loadModel(loaded, path, m.names);
        EXPECT_EQ(load.unbound, QStringList());
        // Both runs go through the same row sets one after the other, so equal pages also need
        // prepare() to begin at the first row each time.
        EXPECT_EQ(dump(loaded.prepare()).toStdString(), dump(m.r.prepare()).toStdString());
    }
}

// What a file names but the loading code lacks stays listed, keeps its name for the next save, and
// stops a run that reaches it instead of printing as if it were not there.
TEST(ReportModelFile, UnboundHandlersAreListedKeptAndStopTheRun) {
    Model m;
    m.r.rows = RowsRef(QStringLiteral("Rindas"), &m.rows);
    Band* d = m.r.addBand(BandKind::Detail, "Rindas", 5);
    // Built without named(), so Zudis gets into the file but into no table.
    d->beforePrint = Hook<bool()>(QStringLiteral("Zudis"), [] { return true; });
    Element* f = d->addField("DTNos", 0, 0, 40, 5, "NOS");
    f->onPrint = [](QString&) {};
    f->expression = m.named<QVariant()>("CitsVeids", [] { return QVariant(); });
    m.names.add<bool()>(QStringLiteral("CitaZime"), [] { return true; });
    f->rows = RowsRef(QStringLiteral("Citas"), &m.firm);
    const QByteArray json = modelJson(m.r);

    Report loaded;
    ModelNames other;
    // The file names CitsVeids as the element's expression, which returns a QVariant, and this
    // table offers only a bool function. Binding goes by name and signature together, so the
    // expression stays unbound.
    other.add<bool()>(QStringLiteral("CitsVeids"), [] { return true; }); // a name of another kind
    other.addRows(QStringLiteral("Rindas"), &m.rows);
    const ModelLoad load = loadModelJson(loaded, json, QStringLiteral("m.json"), other);
    // The band's handler is listed before those of its element. The rows Rindas are absent because
    // the table has them. The last entry never had a name, yet it is reported, so that its loss
    // does not go unnoticed.
    EXPECT_EQ(load.unbound,
              (QStringList{"josla Rindas: beforePrint «Zudis»", "josla Rindas, elements DTNos: rows «Citas»",
                           "josla Rindas, elements DTNos: expression «CitsVeids»",
                           "josla Rindas, elements DTNos: onPrint bez nosaukuma"}));
    // Unbound names are written back unchanged, and so is the trace of the unnamed handler. A
    // program that lacks the handlers can load and save the model without losing them.
    EXPECT_EQ(modelJson(loaded), json);
    try {
        loaded.prepare();
        ADD_FAILURE() << "an unbound handler ran silently";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("«Zudis»"))) << e.message().toStdString();
    }

    // a handler set anew in code has no name left from the one before it
    loaded.band(QStringLiteral("Rindas"))->beforePrint = [] { return false; };
    EXPECT_TRUE(loaded.band(QStringLiteral("Rindas"))->beforePrint.name().isEmpty());
    loaded.rows = &m.rows;
    EXPECT_TRUE(loaded.rows.name().isEmpty());
}

TEST(ReportModelFile, LoadsOnlyIntoAnEmptyReport) {
    Model m;
    fullModel(m);
    Report r;
    r.addBand(BandKind::Detail, "D", 5);
    // The target already has a band. The load has to throw before it adds anything, hence the
    // single band afterwards.
    EXPECT_THROW(loadModelJson(r, modelJson(m.r), QStringLiteral("m.json"), m.names), core::Error);
    EXPECT_EQ(r.bands().size(), 1u);
}

// A folder that is not there, or a part pointing into another report, stops the save with a message.
TEST(ReportModelFile, SavesThatCannotBeDoneSayWhy) {
    testlib::TempDir dir;
    Report r;
    Report other;
    // The sum belongs to the other report, so it has no position in this one that the file could
    // store. The save must fail without leaving a file behind, which the exists() check confirms.
    r.addBand(BandKind::Detail, "D", 5)->addSum("Svesa", 0, 0, 10, 5, other.addSum("S", "A"));
    EXPECT_THROW(saveModel(r, dir.file(QStringLiteral("m.json"))), core::Error);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("m.json"))));
    try {
        saveModel(Report(), dir.file(QStringLiteral("nav/m.json")));
        ADD_FAILURE() << "saved into a folder that is not there";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nav/m.json"))) << e.message().toStdString();
    }
}

// Files that are no model, cut or far too large are refused whole, naming the file.
TEST(ReportModelFile, HostileFilesAreRefused) {
    testlib::TempDir dir;
    Model m;
    fullModel(m);
    // The broken files are derived from a full, valid model. The reader returns the error text, or
    // an empty string if the file loaded, and only a core::Error counts as a refusal.
    for (const testlib::HostileFile& h : testlib::hostileFiles(modelJson(m.r))) {
        const QString path = dir.file(QStringLiteral("atskaite.json"));
        const testlib::ChildRead read = testlib::writeAndReadHostile(h, path, [](const QString& p) {
            Report r;
            try {
                loadModel(r, p, {});
            } catch (const core::Error& e) {
                return e.message();
            }
            return QString();
        });
        testlib::expectHostileRefused(h, read, QStringLiteral("atskaite.json"));
    }
}

// A model file with one wrong value is refused with the place of that value, and the report it
// was loaded into stays as it was, even where the value stands after all the bands.
TEST(ReportModelFile, WrongValuesAreRefusedWithTheirPlace) {
    // The outer object is left open here; each case that uses this text adds its own keys and the
    // closing brace.
    const QByteArray head = R"({"format": "zovade-report-model", "version": 1, )";
    const struct {
        QByteArray json;
        const char* message;
    } cases[] = {
        {R"({"format": "cits", "version": 1})", "tas nav atskaites modeļa formāta fails"},
        {"[1, 2]", "tas nav atskaites modeļa formāta fails"},
        {"{\"format\": \"zovade-report-model\",\n \"version\": ", "2. rindā: fails ir nepilnīgs"},
        {R"({"format": "zovade-report-model", "version": 2})", "versija 2 nav zināma"},
        {head + R"("bands": [{"kind": "Josla"}]})", "bands[0].kind: nezināma vērtība Josla"},
        {head + R"("bands": [{"kind": "Detail", "height": 1e300}]})",
         "bands[0].height: 1e+300 ir ārpus robežām"},
        {head + R"("bands": [{"kind": "Detail", "height": "5"}]})", "bands[0].height: nav skaitlis"},
        {head + R"("bands": [{"kind": "Detail"}, {"kind": "Detail"}]})", "bands[1].kind: otra josla Detail"},
        {head + R"("bands": [{"kind": "Child"}]})", "bands[0].kind: josla Child var būt tikai"},
        {head + R"("bands": [{"group": {"name": "G"}, "header": {"kind": "Detail"}, "footer": {}}]})",
         "bands[0].header.kind: šeit jābūt joslai GroupHeader"},
        {head + R"("bands": [{"subDetail": {}, "header": {}, "band": {}}]})",
         "bands[0].footer: nav joslas objekts"},
        {head + R"("bands": [{"kind": "Detail", "elements": 5}]})", "bands[0].elements: nav saraksts"},
        {head + R"("bands": [{"kind": "Detail", "elements": [{"kind": "Field", "sum": 0}]}]})",
         "bands[0].elements[0].sum: 0 ir ārpus robežām"},
        {head + R"("bands": [{"kind": "Detail", "elements": [{"kind": "Image", "image": "bm90IHBuZw=="}]}]})",
         "bands[0].elements[0].image: nav PNG attēls"},
        {head + R"("bands": [{"kind": "Detail", "elements": [{"kind": "Label", "font": {"size": 0}}]}]})",
         "bands[0].elements[0].font.size: 0 ir ārpus robežām"},
        {head + R"("bands": [{"kind": "Detail", "elements": [{"kind": "Label", "align": "Left|Middle"}]}]})",
         "bands[0].elements[0].align: nezināma vērtība Middle"},
        {head + R"("bands": [{"kind": "Detail", "beforePrint": 5}]})",
         "bands[0].beforePrint: nav nosaukums vai null"},
        {head + R"("bands": [{"kind": "Detail"}], "sums": [{"name": "S", "over": 1}]})",
         "sums[0].over: 1 ir ārpus robežām"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        Report r;
        // The title shows whether a failed load has touched the report. The last case fails in the
        // sums, after a valid band, so the loader must keep that band out of the report until the
        // rest of the file has been checked.
        r.title = QStringLiteral("Sava");
        try {
            loadModelJson(r, c.json, QStringLiteral("veidne.json"), {});
            ADD_FAILURE() << "loaded";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("veidne.json"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
        EXPECT_TRUE(r.bands().empty());
        EXPECT_TRUE(r.sums().empty());
        EXPECT_EQ(r.title, QStringLiteral("Sava"));
    }
}
