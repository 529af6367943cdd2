#include "Klasifikatori/preces/N_klprecViewSetupForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class IzskataLogs : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(mape.filePath("reg.ini"));
        testlib::useTestFont();
    }
    void TearDown() override { delete logs; }
    QString glabatais() { return db::scalar<QString>(db.conn(), "SELECT FIRST 1 N_KLPRECVIEW FROM N_ISI2"); }
    Tn_klprecViewSetup* atvert() {
        if (!logs) {
            logs = new Tn_klprec(nullptr, db.dati);
            testlib::showAndSettle(logs);
        }
        auto* izvelne = qobject_cast<QMenuBar*>(logs->layout()->menuBar());
        auto* w = dynamic_cast<Tn_klprecViewSetup*>(
            klerks.openFromMenu(izvelne, {"Parametri", "Preču ievada loga izskats"}));
        if (w) testlib::showAndSettle(w);
        return w;
    }
    QTemporaryDir mape;
    testlib::ZovadeDb db;
    testlib::WindowDriver klerks;
    Tn_klprec* logs = nullptr;
};

// An item's full text: its key stands after 200 blanks, out of sight, and the kit matches the whole.
QString punkts(Tn_klprecViewSetup* w, const QString& virsraksts) {
    for (int i = 0; i < w->chkLaukuSaraksts->count(); ++i)
        if (w->chkLaukuSaraksts->item(i)->text().startsWith(virsraksts + "  "))
            return w->chkLaukuSaraksts->item(i)->text();
    return virsraksts;
}

TEST_F(IzskataLogs, DesignedLayoutIsStoredAppliedAndLoadedBack) {
    Tn_klprecViewSetup* w = atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Datu ievada loga iestatīšana");
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    // an empty layout: every page ticked, nothing on the design surface
    for (QCheckBox* c : std::as_const(w->LapuRutinas))
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(w->tabNovietojums->findChildren<QWidget*>().isEmpty());

    testlib::Window k = klerks.on(w);
    // the label item inside the NET group stands for the label and its edit box
    EXPECT_TRUE(punkts(w, "Loģistikas %").endsWith("|grpNetCena->LOGISTIKA_|"));
    k.tickItem(punkts(w, "Loģistikas %"), true, "chkLaukuSaraksts");
    auto* kopija = w->tabNovietojums->findChild<QLineEdit*>("LOGISTIKA");
    ASSERT_NE(kopija, nullptr);
    ASSERT_NE(w->tabNovietojums->findChild<QLabel*>("LOGISTIKA_"), nullptr);
    k.tick("chkCenas", false);
    ASSERT_FALSE(w->LapuRutinas.value("tabCenas")->isChecked());
    w->Lapas->setCurrentWidget(w->tabNovietojums);
    QApplication::processEvents();

    // a scripted drag moves the copy by the cursor's travel
    const QPoint bija = kopija->pos();
    QTest::mousePress(kopija, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(kopija, QPoint(35, 25));
    QTest::mouseRelease(kopija, Qt::LeftButton, {}, QPoint(35, 25));
    EXPECT_EQ(kopija->pos(), bija + QPoint(30, 20));

    // the exact position through the copy's pop-up menu
    EXPECT_EQ(testlib::popupCommands(kopija, QPoint(2, 2)), QStringList{QStringLiteral("Iestatīt")});
    klerks.inDialog([](testlib::Window& d) {
        ASSERT_NE(dynamic_cast<Tn_klprecViewControlSetup*>(d.widget()), nullptr);
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.type("edLeft", "12").type("edTop", "30").type("edWidth", "x").type("edHeight", "44");
        d.press("btClose");
    });
    testlib::choosePopup(kopija, QStringLiteral("Iestatīt"), QPoint(2, 2));
    EXPECT_EQ(kopija->pos(), QPoint(12, 30));
    const int platums = kopija->width(), augstums = kopija->height(); // "x" stopped the rest

    k.tick("chkUserView", false);
    k.press("Atjaunot pamata ekrānā");
    const QString t = glabatais();
    EXPECT_TRUE(t.startsWith("|PAGE:tabDati=ON:tabUserView=ON:tabCenas=OFF:tabSpecCenas=ON"))
        << t.toStdString();
    EXPECT_TRUE(
        t.contains(QString("|LOGISTIKA:Height=%1:Width=%2:Left=12:Top=30|").arg(augstums).arg(platums)))
        << t.toStdString();
    EXPECT_TRUE(w->LapuRutinas.value("tabUserView")->isChecked());
    // applied to the card at once
    EXPECT_EQ(logs->KartesLauki.value("LOGISTIKA")->parentWidget(), logs->tabUserView);
    EXPECT_FALSE(logs->Lappuses->isTabVisible(logs->Lappuses->indexOf(logs->tabCenas)));

    // a new designer loads the stored layout and saves the same text back
    delete w;
    Tn_klprecViewSetup* otrs = atvert();
    ASSERT_NE(otrs, nullptr);
    EXPECT_FALSE(otrs->LapuRutinas.value("tabCenas")->isChecked());
    ASSERT_NE(otrs->tabNovietojums->findChild<QLineEdit*>("LOGISTIKA"), nullptr);
    EXPECT_EQ(otrs->SaglabatIzkartojumu(), t);

    // unticking the item removes both copies
    klerks.on(otrs).tickItem(punkts(otrs, "Loģistikas %"), false, "chkLaukuSaraksts");
    EXPECT_EQ(otrs->tabNovietojums->findChild<QWidget*>("LOGISTIKA"), nullptr);
    EXPECT_EQ(otrs->tabNovietojums->findChild<QWidget*>("LOGISTIKA_"), nullptr);
}

// The data page's captions are named after their fields, so an item stands for the caption and its
// field and both move together: the "Nosaukums" caption no longer stays behind.
TEST_F(IzskataLogs, DataPageCaptionsTravelWithTheirFields) {
    Tn_klprecViewSetup* w = atvert();
    ASSERT_NE(w, nullptr);
    for (const char* lauks : {"GNOS", "ARTIKULS", "ARTIKULS7", "ISPRGRUPA", "MERVIENIBA", "NODOKLIS",
                              "SKKASTE", "shDalitAr", "dtDatumsLidz"}) {
        auto* l = logs->tabDati->findChild<QLabel*>(QString::fromLatin1(lauks) + u'_');
        ASSERT_NE(l, nullptr) << lauks;
        EXPECT_EQ(l->buddy()->objectName(), QString::fromLatin1(lauks));
    }
    EXPECT_TRUE(punkts(w, "Nosaukums").endsWith("|GNOS_|")) << punkts(w, "Nosaukums").toStdString();
    klerks.on(w).tickItem(punkts(w, "Nosaukums"), true, "chkLaukuSaraksts");
    EXPECT_NE(w->tabNovietojums->findChild<QLineEdit*>("GNOS"), nullptr);
    auto* uzraksts = w->tabNovietojums->findChild<QLabel*>("GNOS_");
    ASSERT_NE(uzraksts, nullptr);
    EXPECT_EQ(uzraksts->text(), "Nosaukums");
}

} // namespace

namespace {

// Each kind of copy has a hundred slots for the designer's life: the hundred-and-first copy of a
// label is not made (the earlier one is still taken away), while other kinds go on.
TEST_F(IzskataLogs, HundredCopiesOfAKindAtMost) {
    Tn_klprecViewSetup* w = atvert();
    ASSERT_NE(w, nullptr);
    auto* uzraksts = logs->findChild<QLabel*>("NET_CENA_");
    ASSERT_NE(uzraksts, nullptr);
    QLineEdit* lauks = logs->KartesLauki.value("NET_CENA");
    const auto kopija = [&](const QString& vards) {
        return w->tabNovietojums->findChild<QWidget*>(vards, Qt::FindDirectChildrenOnly);
    };
    for (int i = 0; i < 100; ++i)
        w->KopetElementu(uzraksts);
    EXPECT_NE(kopija("NET_CENA_"), nullptr);
    w->KopetElementu(uzraksts);
    EXPECT_EQ(kopija("NET_CENA_"), nullptr);
    w->KopetElementu(lauks);
    EXPECT_NE(qobject_cast<QLineEdit*>(kopija("NET_CENA")), nullptr);
    EXPECT_EQ(klerks.shown(), QStringList());
}

} // namespace
