#include "designer/Redaktors.h"
#include "designer/Laukums.h"
#include "platform/db/MemTable.h"
#include "platform/report/Layout.h"
#include "platform/report/Preview.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QByteArray nolasit(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Goods for labels: name, code, price and currency.
void preces(db::MemTable& t, int n) {
    t.defineField("NOS", db::FieldType::Text, 40);
    t.defineField("ARTIKULS", db::FieldType::Text, 20);
    t.defineField("CENA", db::FieldType::Real);
    t.defineField("VALUTA", db::FieldType::Text, 3);
    t.open();
    for (int i = 0; i < n; ++i) {
        t.append();
        t.field(u"NOS").setValue(QStringLiteral("Prece %1").arg(i + 1));
        t.field(u"ARTIKULS").setValue(QStringLiteral("475000000000%1").arg(i + 1));
        t.field(u"CENA").setValue(double(i + 1));
        t.field(u"VALUTA").setValue(QStringLiteral("EUR"));
        t.post();
    }
}

// The mouse pressed at one point of the band canvas, moved as a hand moves it and let go at another.
void vilkt(QWidget* laukums, QPointF no, QPointF uz) {
    const QPoint a = no.toPoint(), b = uz.toPoint();
    QTest::mousePress(laukums, Qt::LeftButton, {}, a);
    QTest::mouseMove(laukums, a + QPoint(2, 2));
    QTest::mouseMove(laukums, (a + b) / 2);
    QTest::mouseMove(laukums, b);
    QTest::mouseRelease(laukums, Qt::LeftButton, {}, b);
}

// The tree's row of a band or an element, clicked as the clerk does.
void izveleties(testlib::Window& w, const QString& vards) {
    auto* koks = w.widget()->findChild<QTreeWidget*>(QStringLiteral("Joslas"));
    ASSERT_TRUE(koks);
    const auto atrasti = koks->findItems(vards, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(atrasti.isEmpty()) << vards.toStdString();
    koks->scrollToItem(atrasti.front());
    QTest::mouseClick(koks->viewport(), Qt::LeftButton, {}, koks->visualItemRect(atrasti.front()).center());
    ASSERT_EQ(koks->currentItem(), atrasti.front());
}

class KorvelaRedaktors : public ::testing::Test {
protected:
    void SetUp() override { preces(dati, 7); }
    void TearDown() override { rep::setPreviewRunner({}); }
    db::MemTable dati;
    testlib::TempDir mape;
    testlib::WindowDriver klerks;
};

} // namespace

TEST_F(KorvelaRedaktors, WizardMakesALabelSheetBandsAndElementsAreAddedSavedAndPreviewed) {
    TKorvelaRedaktors r(dati);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    testlib::Window w = klerks.on(&r);
    // nothing to save, preview or change before there is a layout
    EXPECT_EQ(testlib::disabledCommands(&r),
              (QStringList{"Saglabāt", "Priekšskatīt", "Dzēst joslu", "Pievienot elementu", "Dzēst elementu",
                           "Pielietot", "Novietot lauku"}));

    klerks.inDialog([](testlib::Window& v) {
        EXPECT_EQ(testlib::clippedTexts(v.widget()), QStringList());
        v.select("Veids", "Uzlīmju lapa");
        v.type("Kolonnas", "3");
        v.type("Atstarpe", "2");
        v.type("PirmaUzlime", "1");
        v.type("Augstums", "30");
        v.tickItem("NOS", true);
        v.tickItem("ARTIKULS", true);
        v.press("Labi");
    });
    w.press("Jauns");
    rep::Report& izk = r.modelis().izkartojums();
    EXPECT_EQ(izk.labels.columns, 3);
    EXPECT_EQ(izk.labels.firstLabel, 1);
    ASSERT_TRUE(izk.element("NOS") && izk.element("ARTIKULS"));

    // a reserved amount label, an EAN-13 bound to the code, a summary band
    izveleties(w, "Uzlime");
    w.select("ElementaVeids", "Teksts");
    w.press("Pievienot elementu");
    w.type("Nosaukums", "SumLatEur");
    w.type("Teksts", "CENA");
    w.type("NoAugsas", "10");
    w.press("Pielietot");
    izveleties(w, "Uzlime");
    w.select("ElementaVeids", "EAN-13");
    w.press("Pievienot elementu");
    w.select("Lauks", "ARTIKULS");
    w.type("NoAugsas", "15");
    w.type("Augstums", "12");
    w.press("Pielietot");
    w.select("JoslasVeids", "Kopsavilkums");
    w.press("Pievienot joslu");
    // a second summary is refused in words
    w.press("Pievienot joslu");
    EXPECT_EQ(klerks.shown(), QStringList{"Izkārtojumā jau ir josla \"Kopsavilkums\""});
    ASSERT_TRUE(izk.element("SumLatEur"));
    EXPECT_EQ(izk.element("SumLatEur")->caption, "CENA");
    EXPECT_EQ(izk.element("EAN1")->field, "ARTIKULS");
    // a name another element has is refused, and nothing of the change is made
    izveleties(w, "EAN1");
    w.type("Nosaukums", "nos");
    w.type("PaKreisi", "33");
    w.press("Pielietot");
    EXPECT_EQ(klerks.shown().last(), "Elements \"nos\" izkārtojumā jau ir");
    EXPECT_EQ(izk.element("EAN1")->left, 0);
    EXPECT_EQ(testlib::clippedTexts(&r), QStringList());
    EXPECT_EQ(testlib::disabledCommands(&r), QStringList());
    // page setup: landscape with a wider left margin
    klerks.inDialog([](testlib::Window& l) {
        EXPECT_EQ(testlib::clippedTexts(l.widget()), QStringList());
        l.select("Orientacija", "Guļus");
        l.type("MalaKreisa", "15");
        l.press("Labi");
    });
    w.press("Lapa");
    EXPECT_TRUE(izk.page.landscape);
    EXPECT_EQ(izk.page.leftMm, 15);

    QString dump;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) { dump = rep::dump(p.document()); });
    w.press("Priekšskatīt");
    // each label its record's name and price in words; the first place of the sheet empty
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(dump.contains(QStringLiteral("Prece %1").arg(i))) << i;
    EXPECT_TRUE(dump.contains(QStringLiteral(" Septiņi EUR  00 centi"))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("\"CENA\"")));

    const QString fails = mape.file("Uzlimes.QR2");
    klerks.chooseFile(fails);
    w.press("Saglabāt");
    const QByteArray pirmais = nolasit(fails);
    ASSERT_FALSE(pirmais.isEmpty());
    // opened again and saved again: the same bytes
    korvela::Modelis m;
    m.atvert(fails);
    m.saglabat(mape.file("Otrreiz.QR2"));
    EXPECT_EQ(nolasit(mape.file("Otrreiz.QR2")), pirmais);

    // deleting an element and a band
    izveleties(w, "EAN1");
    w.press("Dzēst elementu");
    EXPECT_FALSE(r.modelis().izkartojums().element("EAN1"));
    izveleties(w, "Josla1");
    w.press("Dzēst joslu");
    EXPECT_FALSE(r.modelis().izkartojums().band(rep::BandKind::Summary));
    EXPECT_TRUE(r.modelis().izkartojums().element("SumLatEur"));
}

TEST_F(KorvelaRedaktors, ALayoutMadeByCodeOpensIsMovedAndSavedWithItsUntouchedPartsAsTheyWere) {
    rep::Report r;
    r.title = QStringLiteral("Pavadzīme");
    r.page = rep::PageSetup::a5(true);
    r.lastPageFooter = true;
    rep::Band* t = r.addBand(rep::BandKind::Title, QStringLiteral("Virsraksts"), 20);
    t->frame.bottom = true;
    t->addLabel(QStringLiteral("Nosaukums"), 5, 2, 80, 8, QStringLiteral("Rēķins"))->font =
        rep::defaultFont(14, true);
    t->addSysData(QStringLiteral("Datums"), 100, 2, 40, 5, rep::SysDataKind::Date,
                  QStringLiteral("Datums: "));
    rep::Group* g = r.addGroup(QStringLiteral("PecValutas"), {QStringLiteral("VALUTA")}, 6, 6);
    g->header()->addField(QStringLiteral("Valuta"), 0, 0, 20, 5, QStringLiteral("VALUTA"));
    rep::Band* d = r.addBand(rep::BandKind::Detail, QStringLiteral("Rinda"), 6);
    d->addField(QStringLiteral("Nos"), 0, 0, 60, 5, QStringLiteral("NOS"));
    d->addField(QStringLiteral("Cena"), 60, 0, 20, 5, QStringLiteral("CENA"), QStringLiteral("0.00"))->align =
        Qt::AlignRight | Qt::AlignVCenter;
    rep::Sum* s = r.addSum(QStringLiteral("Kopa"), QStringLiteral("CENA"), g);
    g->footer()->addSum(QStringLiteral("KopaEl"), 60, 0, 20, 5, s, QStringLiteral("0.00"));
    d->addChild(QStringLiteral("Piezime"), 4)
        ->addShape(QStringLiteral("Svitra"), 0, 1, 80, 1, rep::ShapeKind::HLine);
    const QString fails = mape.file("Pavadzime.QR2");
    rep::saveLayout(r, fails);
    const QByteArray bija = nolasit(fails);

    TKorvelaRedaktors red(dati);
    red.atvert(fails);
    red.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&red));
    testlib::Window w = klerks.on(&red);
    izveleties(w, "Cena");
    EXPECT_EQ(w.text("Maska"), "0.00");
    // dragged 19 px (5.03 mm) to the right with the mouse: 65 on the grid
    auto* laukums = red.findChild<TJosluLaukums*>(QStringLiteral("Laukums"));
    ASSERT_TRUE(laukums);
    const QPointF c = laukums->elementaVieta("Cena").center();
    vilkt(laukums, c, c + QPointF(19, 1));
    const QString jauns = mape.file("Parvietots.QR2");
    klerks.chooseFile(jauns);
    w.press("Saglabāt");
    const QByteArray parvietots = nolasit(jauns);
    // only the moved element's left edge differs
    QByteArray atpakal = parvietots;
    atpakal.replace("name=\"Cena\" left=\"65\"", "name=\"Cena\" left=\"60\"");
    EXPECT_NE(parvietots, bija);
    EXPECT_EQ(atpakal, bija);
}

TEST_F(KorvelaRedaktors, EveryKindOfBandAndElementIsAddedAndOpensAgainFromItsFile) {
    TKorvelaRedaktors r(dati);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    testlib::Window w = klerks.on(&r);
    const QStringList joslas = {"Virsraksts", "Lapas galva",  "Kolonnu galva", "Grupa",
                                "Detaļas",    "Kopsavilkums", "Lapas kāja"};
    for (const QString& j : joslas) {
        w.select("JoslasVeids", j);
        w.press("Pievienot joslu");
    }
    EXPECT_EQ(klerks.shown(), QStringList());
    // a child band under the detail band; a second one there is refused
    izveleties(w, "Josla5");
    w.select("JoslasVeids", "Pakārtotā");
    w.press("Pievienot joslu");
    izveleties(w, "Josla5");
    w.press("Pievienot joslu");
    EXPECT_EQ(klerks.shown(), QStringList{"Pakārtoto joslu var pievienot joslai, kurai tādas vēl nav"});
    const QStringList elementi = {"Teksts",  "Lauks",  "Izteiksme", "Sistēmas dati", "Attēls",
                                  "QR kods", "EAN-13", "Līnija",    "Summa"};
    for (const QString& e : elementi) {
        izveleties(w, "Josla5");
        w.select("ElementaVeids", e);
        w.press("Pievienot elementu");
    }
    // a sum in the group's footer: of the field chosen for it, from the group's start
    izveleties(w, "Grupa1Footer");
    w.select("ElementaVeids", "Summa");
    w.press("Pievienot elementu");
    w.select("Lauks", "CENA");
    w.press("Pielietot");
    // a data field dragged from the sorted list onto the detail band
    {
        auto* saraksts = r.findChild<QListWidget*>(QStringLiteral("DatuLauki"));
        auto* koks = r.findChild<QTreeWidget*>(QStringLiteral("Joslas"));
        ASSERT_TRUE(saraksts && koks);
        QStringList vardi;
        for (int i = 0; i < saraksts->count(); ++i)
            vardi << saraksts->item(i)->text();
        EXPECT_EQ(vardi, (QStringList{"ARTIKULS", "CENA", "NOS", "VALUTA"}));
        std::unique_ptr<QMimeData> m(saraksts->model()->mimeData({saraksts->model()->index(1, 0)}));
        const QPoint p = koks->visualItemRect(koks->findItems("Josla5", Qt::MatchExactly).front()).center();
        QDragEnterEvent ienak(p, Qt::CopyAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(koks->viewport(), &ienak);
        QDragMoveEvent virza(p, Qt::CopyAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(koks->viewport(), &virza);
        EXPECT_TRUE(virza.isAccepted());
        QDropEvent nomet(QPointF(p), Qt::CopyAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(koks->viewport(), &nomet);
        ASSERT_TRUE(r.modelis().izkartojums().element("CENA"));
        EXPECT_EQ(r.modelis().izkartojums().element("CENA")->field, "CENA");
        EXPECT_EQ(r.modelis().izkartojums().band("Josla5")->element("CENA"),
                  r.modelis().izkartojums().element("CENA"));
    }
    // an expression of the layout's own language; one that does not parse is refused in words
    izveleties(w, "Izteiksme1");
    w.type("Teksts", "CENA * 2");
    w.press("Pielietot");
    EXPECT_EQ(r.modelis().izkartojums().element("Izteiksme1")->formula, "CENA * 2");
    w.type("Teksts", "CENA *");
    w.press("Pielietot");
    EXPECT_EQ(klerks.shown().size(), 2u);
    EXPECT_EQ(r.modelis().izkartojums().element("Izteiksme1")->formula, "CENA * 2");

    const QString fails = mape.file("Visi.QR2");
    klerks.chooseFile(fails);
    w.press("Saglabāt");
    EXPECT_EQ(klerks.shown().size(), 2u) << klerks.shown().join('|').toStdString();
    // opened from the editor's own command: every band and element back
    TKorvelaRedaktors otrs(dati);
    otrs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&otrs));
    klerks.chooseFile(fails);
    klerks.on(&otrs).press("Atvērt");
    const rep::Report& izk = otrs.modelis().izkartojums();
    EXPECT_EQ(izk.bands().size(), 8u); // the group brings its footer
    EXPECT_TRUE(izk.band("Pakartota1"));
    for (const char* e : {"Teksts1", "Lauks1", "Izteiksme1", "Sistemas1", "Attels1", "QR1", "EAN1", "Linija1",
                          "Summa1", "Summa2"})
        EXPECT_TRUE(izk.element(QString::fromLatin1(e))) << e;
    ASSERT_TRUE(izk.element("Summa2")->sum);
    EXPECT_EQ(izk.element("Summa2")->sum->field, "CENA");
    ASSERT_TRUE(izk.element("Summa2")->sum->resetGroup);
    EXPECT_EQ(izk.element("Summa2")->sum->resetGroup->name, "Grupa1");
    EXPECT_EQ(izk.element("Summa1")->sum->resetGroup, nullptr);
    EXPECT_EQ(izk.sums().size(), 2u);
    EXPECT_EQ(nolasit(fails), rep::layoutXml(izk));

    // closing with changes not saved asks; Cancel keeps the window, Yes saves, then it closes
    izveleties(w, "Linija1");
    w.press("Dzēst elementu");
    izveleties(w, "Summa2"); // its sum goes with it
    w.press("Dzēst elementu");
    klerks.answer(ui::Cancel);
    r.reject();
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(klerks.shown().last(), "Izkārtojums nav saglabāts. Saglabāt to?");
    klerks.answer(ui::Yes);
    klerks.chooseFile(fails);
    r.reject();
    EXPECT_FALSE(r.isVisible());
    korvela::Modelis m;
    m.atvert(fails);
    EXPECT_FALSE(m.izkartojums().element("Linija1"));
    ASSERT_EQ(m.izkartojums().sums().size(), 1u);
    EXPECT_EQ(m.izkartojums().sums().front()->name, "Summa1");
    // nothing changed: closes without a question
    const auto bija = klerks.shown().size();
    otrs.reject();
    EXPECT_FALSE(otrs.isVisible());
    EXPECT_EQ(klerks.shown().size(), bija);
}

namespace {

// A list layout of one detail band, 20 mm high on the A4 body (190 mm wide).
QString sarakstaIzkartojums(const QString& fails) {
    rep::Report r;
    rep::Band* d = r.addBand(rep::BandKind::Detail, QStringLiteral("Rinda"), 20);
    d->addLabel(QStringLiteral("Nosaukums"), 10, 2, 40, 5, QStringLiteral("Prece"));
    d->addField(QStringLiteral("Cena"), 60.25, 0, 20, 5, QStringLiteral("CENA"), QStringLiteral("0.00"));
    d->addEan13(QStringLiteral("Svitrkods"), 100, 5, 40, 12)->field = QStringLiteral("ARTIKULS");
    d->addLabel(QStringLiteral("Piezime"), 10, 12, 40, 5, QStringLiteral("Piezīme"))
        ->font.setFamily(QStringLiteral("Zovade Nekads Fonts"));
    rep::saveLayout(r, fails);
    return fails;
}

QString milimetri(double v) {
    return QLocale().toString(v, 'f', 1) + QStringLiteral(" mm");
}

QRectF mm(const rep::Element* e) {
    return e ? QRectF(e->left, e->top, e->width, e->height) : QRectF();
}

} // namespace

TEST_F(KorvelaRedaktors, ElementsAreMovedAndSizedWithTheMouseOnTheGridAndStayInsideTheirBand) {
    TKorvelaRedaktors red(dati);
    red.atvert(sarakstaIzkartojums(mape.file("Saraksts.QR2")));
    testlib::showAndSettle(&red);
    EXPECT_EQ(testlib::clippedTexts(&red), QStringList());
    testlib::Window w = klerks.on(&red);
    auto* laukums = red.findChild<TJosluLaukums*>(QStringLiteral("Laukums"));
    ASSERT_TRUE(laukums);
    const rep::Report& izk = red.modelis().izkartojums();
    const double k = TJosluLaukums::kPikseliMm;
    auto* koks = red.findChild<QTreeWidget*>(QStringLiteral("Joslas"));
    const QPointF nos = laukums->elementaVieta("Nosaukums").center();

    // dragged 40 px right and 11 px down (10.6 and 2.9 mm): on the 1 mm grid at 21, 5
    vilkt(laukums, nos, nos + QPointF(40, 11));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(21, 5, 40, 5));
    EXPECT_EQ(koks->currentItem()->text(0), "Nosaukums"); // chosen by the click, its properties shown
    EXPECT_EQ(w.text("PaKreisi"), milimetri(21));
    EXPECT_EQ(w.text("NoAugsas"), milimetri(5));
    EXPECT_TRUE(red.modelis().mainits());

    // the bottom right handle: 20 px and 8 px (5.3 and 2.1 mm) give 45 x 7 on the grid
    vilkt(laukums, laukums->rokturis("Nosaukums", korvela::kLaba | korvela::kApaksa),
          laukums->rokturis("Nosaukums", korvela::kLaba | korvela::kApaksa) + QPointF(20, 8));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(21, 5, 45, 7));
    EXPECT_EQ(w.text("Platums"), milimetri(45));
    // the left edge alone, past the right one: it stops one grid step before it
    vilkt(laukums, laukums->rokturis("Nosaukums", korvela::kKreisa),
          laukums->rokturis("Nosaukums", korvela::kKreisa) + QPointF(400, 0));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(65, 5, 1, 7));
    vilkt(laukums, laukums->rokturis("Nosaukums", korvela::kKreisa),
          laukums->rokturis("Nosaukums", korvela::kKreisa) - QPointF(44 * k, 0));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(21, 5, 45, 7));

    // without the grid a tenth of a millimetre: 10 px is 2.6 mm
    w.select("Rezgis", "Nav");
    vilkt(laukums, laukums->elementaVieta("Nosaukums").center(),
          laukums->elementaVieta("Nosaukums").center() + QPointF(10, 0));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(23.6, 5, 45, 7));
    // far past the band's edges: the element stops at them
    w.select("Rezgis", "5 mm");
    vilkt(laukums, laukums->elementaVieta("Nosaukums").center(),
          laukums->elementaVieta("Nosaukums").center() + QPointF(3000, 3000));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(190 - 45, 20 - 7, 45, 7));
    vilkt(laukums, laukums->elementaVieta("Nosaukums").center(),
          laukums->elementaVieta("Nosaukums").center() - QPointF(3000, 3000));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(0, 0, 45, 7));
    // the bottom handle down past the band: the band's bottom edge
    vilkt(laukums, laukums->rokturis("Nosaukums", korvela::kApaksa),
          laukums->rokturis("Nosaukums", korvela::kApaksa) + QPointF(0, 500));
    EXPECT_EQ(mm(izk.element("Nosaukums")), QRectF(0, 0, 45, 20));

    // a click alone chooses and moves nothing, not even an element off the grid
    QTest::mouseClick(laukums, Qt::LeftButton, {}, laukums->elementaVieta("Cena").center().toPoint());
    EXPECT_EQ(koks->currentItem()->text(0), "Cena");
    EXPECT_EQ(mm(izk.element("Cena")), QRectF(60.25, 0, 20, 5));
    EXPECT_EQ(laukums->izvelets(), "Cena");
    // the band beside its elements: the band chosen, the element commands grey
    QTest::mouseClick(laukums, Qt::LeftButton, {},
                      (laukums->joslasVieta("Rinda").topLeft() + QPointF(80 * k, 19 * k)).toPoint());
    EXPECT_EQ(koks->currentItem()->text(0), "Rinda");
    EXPECT_EQ(laukums->izvelets(), QString());
    EXPECT_EQ(testlib::disabledCommands(&red), (QStringList{"Dzēst elementu", "Novietot lauku"}));
    // choosing in the tree chooses on the canvas; the arrow keys move it a grid step, with Shift size it
    izveleties(w, "Svitrkods");
    EXPECT_EQ(laukums->izvelets(), "Svitrkods");
    QTest::keyClick(laukums, Qt::Key_Right);
    QTest::keyClick(laukums, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(mm(izk.element("Svitrkods")), QRectF(105, 5, 40, 15));
    EXPECT_EQ(w.text("PaKreisi"), milimetri(105));

    // the band's bottom edge, 30 px (7.9 mm) down: 30 mm on the 5 mm grid
    const double k5 = TJosluLaukums::kPikseliMm;
    const QPointF mala(laukums->joslasVieta("Rinda").left() + 150 * k5,
                       laukums->joslasVieta("Rinda").bottom());
    vilkt(laukums, mala, mala + QPointF(0, 30));
    EXPECT_EQ(izk.band("Rinda")->height, 30);
    EXPECT_EQ(w.text("JoslasAugstums"), milimetri(30));
    // a data field dropped on the band lands where it was let go, on the grid and inside the band
    {
        auto* saraksts = red.findChild<QListWidget*>(QStringLiteral("DatuLauki"));
        std::unique_ptr<QMimeData> m(saraksts->model()->mimeData({saraksts->model()->index(2, 0)})); // NOS
        const QPointF p = laukums->joslasVieta("Rinda").topLeft() + QPointF(121 * k5, 28 * k5);
        QDragEnterEvent ienak(p.toPoint(), Qt::CopyAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(laukums, &ienak);
        QDragMoveEvent virza(p.toPoint(), Qt::CopyAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(laukums, &virza);
        EXPECT_TRUE(virza.isAccepted());
        QDropEvent nomet(p, Qt::CopyAction, m.get(), Qt::LeftButton, {});
        QApplication::sendEvent(laukums, &nomet);
        ASSERT_TRUE(izk.element("NOS"));
        EXPECT_EQ(izk.element("NOS")->field, "NOS");
        EXPECT_EQ(mm(izk.element("NOS")), QRectF(120, 25, 40, 5));
        EXPECT_EQ(koks->currentItem()->text(0), "NOS");
    }
    // the edge up past the elements: it stops under the lowest
    vilkt(laukums, mala + QPointF(0, 10 * k5), mala - QPointF(0, 500));
    EXPECT_EQ(izk.band("Rinda")->height, 30);
    izveleties(w, "NOS");
    w.type("NoAugsas", "2");
    w.press("Pielietot");
    const QPointF mala2(mala.x(), laukums->joslasVieta("Rinda").bottom());
    vilkt(laukums, mala2, mala2 - QPointF(0, 500));
    EXPECT_EQ(izk.band("Rinda")->height, 20); // Nosaukums fills the old 20 mm

    const QString fails = mape.file("Parvietots.QR2");
    klerks.chooseFile(fails);
    w.press("Saglabāt");
    korvela::Modelis m;
    m.atvert(fails);
    EXPECT_EQ(mm(m.izkartojums().element("Nosaukums")), QRectF(0, 0, 45, 20));
    EXPECT_EQ(mm(m.izkartojums().element("Cena")), QRectF(60.25, 0, 20, 5));
    EXPECT_EQ(mm(m.izkartojums().element("NOS")), QRectF(120, 2, 40, 5));
    EXPECT_EQ(mm(m.izkartojums().element("Svitrkods")), QRectF(105, 5, 40, 15));
    EXPECT_EQ(m.izkartojums().band("Rinda")->height, 20);
}

TEST(KorvelaLaukums, MovesAndSizesOnTheGridWithinTheBand) {
    using korvela::Parvietot;
    const QSizeF josla(100, 20);
    struct Gadijums {
        int malas;
        double dx, dy, rezgis;
        QRectF gaidits;
    };
    const QRectF bija(10.3, 2, 30, 5);
    const Gadijums gadijumi[] = {
        {0, 0.1, 0.2, 1, {10, 2, 30, 5}},  // a slight move puts an element from a file on the grid
        {0, 4.6, 0, 2, {14, 2, 30, 5}},    // to the nearest step of the grid
        {0, -50, -50, 1, {0, 0, 30, 5}},   // the band's top left corner
        {0, 500, 500, 1, {70, 15, 30, 5}}, // its bottom right
        {0, 1.26, 0, 0, {11.6, 2, 30, 5}}, // no grid: tenths
        {korvela::kLaba, 3.4, 9, 1, {10.3, 2, 33.7, 5}}, // the right edge to 44; the height stays
        {korvela::kLaba, 500, 0, 1, {10.3, 2, 89.7, 5}}, // up to the band's right edge
        {korvela::kKreisa, 500, 0, 1, {39.3, 2, 1, 5}},  // one step short of the right edge
        {korvela::kKreisa, 500, 0, 5, {35.3, 2, 5, 5}},  // a step of the coarse grid
        {korvela::kAugsa | korvela::kKreisa, -20, -20, 1, {0, 0, 40.3, 7}},
        {korvela::kApaksa, 0, 100, 1, {10.3, 2, 30, 18}},
        {korvela::kApaksa, 0, -100, 1, {10.3, 2, 30, 1}},
    };
    for (const Gadijums& g : gadijumi) {
        const QRectF r = Parvietot(bija, g.malas, g.dx, g.dy, josla, g.rezgis);
        EXPECT_NEAR(r.left(), g.gaidits.left(), 1e-9) << g.malas << " " << g.dx;
        EXPECT_NEAR(r.top(), g.gaidits.top(), 1e-9) << g.malas << " " << g.dx;
        EXPECT_NEAR(r.width(), g.gaidits.width(), 1e-9) << g.malas << " " << g.dx;
        EXPECT_NEAR(r.height(), g.gaidits.height(), 1e-9) << g.malas << " " << g.dx;
    }
}

TEST_F(KorvelaRedaktors, AFontFamilyChosenFromTheListIsKeptInTheFileAndOneThisMachineLacksStays) {
    // any family this machine offers other than the one the element has; the shortest, so it fits
    QStringList gimenes = QFontDatabase::families();
    gimenes.removeAll(rep::defaultFont().family());
    ASSERT_FALSE(gimenes.isEmpty());
    std::sort(gimenes.begin(), gimenes.end(),
              [](const QString& a, const QString& b) { return a.size() < b.size(); });
    const QString izvele = gimenes.front();

    TKorvelaRedaktors red(dati);
    red.atvert(sarakstaIzkartojums(mape.file("Fonti.QR2")));
    testlib::showAndSettle(&red);
    testlib::Window w = klerks.on(&red);
    auto* fonts = red.findChild<QComboBox*>(QStringLiteral("Fonts"));
    ASSERT_TRUE(fonts);
    izveleties(w, "Nosaukums");
    EXPECT_EQ(w.text("Fonts"), rep::defaultFont().family());
    w.select("Fonts", izvele);
    w.tick("Slīpraksts", true);
    w.press("Pielietot");
    // the family the file names, installed or not, is shown and kept while other things change
    izveleties(w, "Piezime");
    EXPECT_EQ(w.text("Fonts"), "Zovade Nekads Fonts");
    w.tick("Treknraksts", true);
    w.press("Pielietot");
    // a bar code prints no letters: no font for it
    izveleties(w, "Svitrkods");
    EXPECT_FALSE(fonts->isEnabled());
    EXPECT_FALSE(red.findChild<QWidget*>(QStringLiteral("Trekns"))->isEnabled());
    EXPECT_TRUE(red.findChild<QWidget*>(QStringLiteral("PaKreisi"))->isEnabled());
    // a field's finer left edge is not rounded by applying its other properties
    izveleties(w, "Cena");
    w.tick("Pasvītrots", true);
    w.press("Pielietot");

    const QString fails = mape.file("Fonti2.QR2");
    klerks.chooseFile(fails);
    w.press("Saglabāt");
    const auto izk = rep::loadLayout(fails);
    EXPECT_EQ(izk->element("Nosaukums")->font.family(), izvele);
    EXPECT_TRUE(izk->element("Nosaukums")->font.italic());
    EXPECT_EQ(izk->element("Piezime")->font.family(), "Zovade Nekads Fonts");
    EXPECT_TRUE(izk->element("Piezime")->font.bold());
    EXPECT_TRUE(izk->element("Cena")->font.underline());
    EXPECT_EQ(izk->element("Cena")->left, 60.25);
    // opened again, the chosen family is what the list shows
    TKorvelaRedaktors otrs(dati);
    otrs.atvert(fails);
    testlib::showAndSettle(&otrs);
    testlib::Window o = klerks.on(&otrs);
    izveleties(o, "Nosaukums");
    EXPECT_EQ(o.text("Fonts"), izvele);
    EXPECT_EQ(testlib::clippedTexts(&otrs), QStringList());
}

// A preview whose page has nothing on it says why: no element in the bands, no record in the data for
// the detail band, or fields empty in the records; a page with text says nothing.
TEST_F(KorvelaRedaktors, ABlankPreviewSaysWhyItIsBlank) {
    db::MemTable tuksi;
    tuksi.defineField("NOS", db::FieldType::Text, 40);
    tuksi.open();
    TKorvelaRedaktors r(tuksi);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    testlib::Window w = klerks.on(&r);
    int skatits = 0;
    rep::setPreviewRunner([&](rep::PreviewDialog&) { ++skatits; });
    const auto skatit = [&] {
        klerks.clearShown();
        w.press("Priekšskatīt");
        return klerks.shown();
    };
    w.select("JoslasVeids", "Detaļas");
    w.press("Pievienot joslu");
    EXPECT_EQ(skatit(), QStringList{"Lapa ir tukša: izkārtojuma joslās nav neviena elementa"});
    izveleties(w, "Josla1");
    w.select("ElementaVeids", "Lauks");
    w.press("Pievienot elementu");
    w.select("Lauks", "NOS");
    w.press("Pielietot");
    EXPECT_EQ(skatit(), QStringList{"Lapa ir tukša: datu failā nav neviena ieraksta, tāpēc ieraksta joslas "
                                    "netiek drukātas"});
    const auto pievienot = [&](const QString& nos) {
        tuksi.append();
        tuksi.field(u"NOS").setValue(nos);
        tuksi.post();
    };
    pievienot(QString());
    EXPECT_EQ(skatit(), QStringList{"Lapa ir tukša: izkārtojuma elementi nedrukā neko (to lauki datos ir "
                                    "tukši)"});
    pievienot(QStringLiteral("Prece 1"));
    EXPECT_EQ(skatit(), QStringList());
    // the page is shown in every case, blank or not
    EXPECT_EQ(skatits, 4);
}
