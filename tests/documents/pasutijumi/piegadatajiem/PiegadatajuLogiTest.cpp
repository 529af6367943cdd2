#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselForm.h"
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsForm.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The client list as a picker: one row per client; a double click chooses it.
class KlientuIzvele : public ui::Form {
public:
    KlientuIzvele(QWidget* owner, db::Connection& c)
        : ui::Form(owner, QStringLiteral("n_klientSaraksts")), m_c(c) {
        auto* lay = new QVBoxLayout(this);
        tabula = new QTableWidget(0, 1, this);
        tabula->setObjectName(QStringLiteral("grdKlienti"));
        tabula->setHorizontalHeaderLabels({QStringLiteral("Nosaukums")});
        tabula->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lay->addWidget(tabula);
        connect(tabula, &QTableWidget::cellDoubleClicked, this, [this](int r) {
            setProperty(PickedKeyProperty, tabula->item(r, 0)->data(Qt::UserRole));
            accept();
        });
    }

protected:
    void showEvent(QShowEvent* e) override {
        ui::Form::showEvent(e);
        tabula->setRowCount(0);
        db::Query q(m_c, "SELECT ISN, GNOS FROM N_KLIENT WHERE ISN > 1 ORDER BY GNOS");
        for (q.open(); !q.eof(); q.next()) {
            const int r = tabula->rowCount();
            tabula->insertRow(r);
            auto* it = new QTableWidgetItem(q.field(1).asString());
            it->setData(Qt::UserRole, q.field(0).asInt());
            tabula->setItem(r, 0, it);
        }
    }

private:
    QTableWidget* tabula = nullptr;
    db::Connection& m_c;
};

KlientuIzvele* klientuIzvele = nullptr;

QWidget* atvert(Window w, QWidget* owner) {
    TMainFormDati& d = ProgrammasLogi().Dati();
    if (w == Window("PasutPiegArStatistiku")) {
        return GetPasutPiegArStatistiku(owner, d);
    } else if (w == Window("PasutPiegNoMinimuma")) {
        return GetPasutPiegNoMinimuma(owner, d);
    } else if (w == Window("SummaraPasutAtsifrejums")) {
        return GetSummaraPasutAtsifrejums(owner, d);
    } else if (w == Window("PasutGrafiks")) {
        return GetPasutGrafiks(owner, d);
    } else if (w == Window("n_klientSaraksts")) {
        return ui::getOrCreate(klientuIzvele, owner, *d.ZOVADE_DB);
    } else {
        return nullptr;
    }
}

} // namespace

class PiegadatajuLogi : public PiegadatajuVide {
protected:
    void SetUp() override {
        PiegadatajuVide::SetUp();
        testlib::useTestFont();
        SetWindowOpener(&atvert);
        DokumentuIzvade::AtskaisuKatalogs = mape.path();
        // X sold 30 this month in A; Y has 50 in A and sold 10
        const QDate s = QDate::currentDate();
        sanemtNo(k2, px, nodA, 40, s.addMonths(-3), 2);
        pardot(px, nodA, 30, s);
        sanemtNo(k2, py, nodA, 60, s.addMonths(-3), 3);
        pardot(py, nodA, 10, s);
        atlikumi();
        pasutijums("1", s.addDays(-1));
        commit();
    }
    void TearDown() override {
        delete PasutPiegArStatistiku;
        delete PasutPiegNoMinimuma;
        delete SummaraPasutAtsifrejums;
        delete PasutVirsel;
        delete PasutGrafiks;
        delete klientuIzvele;
        delete Pasutijumi;
        SetWindowOpener(nullptr);
        DokumentuIzvade::AtskaisuKatalogs.clear();
        PiegadatajuVide::TearDown();
    }
    TPasutijumi* registrs() {
        TPasutijumi* l = GetPasutijumi(nullptr, d);
        testlib::showAndSettle(l);
        l->TekPZNr = 500;
        l->LastIsNodala = nodA;
        l->LastIsAgents = agents;
        return l;
    }
    void enter(QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QApplication::processEvents();
    }
    int rindas(int h) { return int(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", h}})); }

    testlib::WindowDriver klerks;
};

// The statistics window from the register's menu: its list, the Enter walk through the quantity,
// F7, a new order for the supplier, the automatic adding and the CSV.
TEST_F(PiegadatajuLogi, StatisticsWindowAsAClerk) {
    TPasutijumi* r = registrs();
    QAction* a = r->Komanda("PasPiegStatistika");
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    TPasutPiegArStatistiku* l = PasutPiegArStatistiku;
    ASSERT_TRUE(l && l->isVisible());
    testlib::showAndSettle(l);
    EXPECT_EQ(l->windowTitle(), "PASŪTĪJUMI PIEGĀDĀTĀJIEM AR PREČU STATISTIKU");
    EXPECT_EQ(l->PasutNodala, nodA);
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    const int x = w.findRow("X-1");
    ASSERT_GE(x, 0) << klerks.shown().join("|").toStdString();
    EXPECT_GE(w.findRow("Z-3"), 0);
    // this month's 30 in period 1, no stock in department A before the span
    EXPECT_EQ(w.cell(x, "Pārdots 1"), "30");
    EXPECT_TRUE(testlib::enabledCommands(l).contains("Uz pasūtījumu"));

    // the supplier filter
    klerks.pick("Beta SIA");
    w.press("btPiegadatajs");
    EXPECT_EQ(w.text("shPiegadatajs"), "Beta SIA");
    EXPECT_EQ(w.rows("grdPasPiegStatistikaPrecSar"), 2);
    EXPECT_TRUE(w.status().startsWith("Piegādātāji un cenas :Beta SIA ")) << w.status().toStdString();

    // Enter in the grid moves to the quantity; Enter there keeps the typed quantity and moves on
    w.clickRow(0, "grdPasPiegStatistikaPrecSar");
    enter(l->grdPasPiegStatistikaPrecSar);
    EXPECT_TRUE(l->edJapasuta->hasFocus());
    l->edJapasuta->selectAll();
    QTest::keyClicks(l->edJapasuta, "7");
    enter(l->edJapasuta);
    EXPECT_DOUBLE_EQ(l->Atmina.dabut(px), 7);
    EXPECT_EQ(l->sqlSaraksts.row(), 1) << klerks.shown().join("|").toStdString();
    EXPECT_TRUE(l->grdPasPiegStatistikaPrecSar->hasFocus());
    QTest::keyClick(l, Qt::Key_F7);
    EXPECT_TRUE(l->shAtrArtikuls->hasFocus());

    // orders: nothing chosen, then a supplier without orders, then a new order and the walk
    w.press("Uz pasūtījumu");
    EXPECT_EQ(klerks.shown().last(),
              "Nav noformēts pasūtījums, kurā likt pasūtāmās zovade !!!\n(Nav izvēlēts piegādātājs)");
    l->pgLappuse->setCurrentWidget(l->tabPasutijumi);
    klerks.pick("Beta SIA");
    w.press("btPasutPiegadatajs");
    EXPECT_EQ(l->cmbPasutNr->count(), 0);
    l->pgLappuse->setCurrentWidget(l->tabZovade);
    w.press("Uz pasūtījumu");
    EXPECT_EQ(klerks.shown().last(),
              "Nav noformēts pasūtījums, kurā likt pasūtāmās zovade !!!\n(Nav izvēlēts pasūtījuma Nr.)");
    l->pgLappuse->setCurrentWidget(l->tabPasutijumi);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    w.press("Jauns pasūtījums");
    EXPECT_EQ(r->TekPZNr, 501);
    ASSERT_EQ(l->cmbPasutNr->count(), 1);
    const int h = l->cmbPasutNr->itemData(0).toInt();
    EXPECT_TRUE(l->cmbPasutNr->currentText().endsWith(" Nr: 500"));
    l->pgLappuse->setCurrentWidget(l->tabZovade);
    w.press("Uz pasūtījumu automātiski");
    // X with the typed 7, Y with what its sales need
    EXPECT_EQ(rindas(h), 2);
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=:P", {{"H", h}, {"P", px}}), 7);
    EXPECT_EQ(l->Atmina.skaits(), 0);
    l->pgLappuse->setCurrentWidget(l->tabPasutijumi);
    EXPECT_EQ(w.rows("grdPasPiegStatistikaPasutijumi"), 2);

    // a line edited below the grid is stored at once, the approved quantity also as ordered
    w.clickRow(0, "grdPasPiegStatistikaPasutijumi");
    w.type("edRindasDaudzums", "9", false);
    w.enter("edRindasDaudzums");
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=:P", {{"H", h}, {"P", px}}), 9);
    w.press("Dzēst no pasūtījuma");
    EXPECT_EQ(rindas(h), 1);

    l->pgLappuse->setCurrentWidget(l->tabZovade);
    // stopped after its first row, the export writes no file and says nothing of one
    const int teikts = int(klerks.shown().size());
    klerks.cancelJobAfter(1);
    w.press("Eksports uz CSV");
    EXPECT_FALSE(QFileInfo::exists(mape.filePath("PasutPiegadArStatistiku.CSV")));
    EXPECT_EQ(klerks.shown().size(), teikts);
    w.press("Eksports uz CSV");
    EXPECT_TRUE(QFileInfo::exists(mape.filePath("PasutPiegadArStatistiku.CSV")));
    EXPECT_EQ(klerks.shown().last(),
              "Eksporta fails " + mape.filePath("PasutPiegadArStatistiku.CSV") + " izveidots !!!");

    // stopped after its first row, the walk keeps the line it added and says how many
    const int bija = rindas(h);
    klerks.cancelJobAfter(1);
    w.press("Uz pasūtījumu automātiski");
    EXPECT_EQ(rindas(h), bija + 1);
    EXPECT_EQ(klerks.shown().last(), "Pārtraukts: pasūtījumam pievienotas rindas: 1");
}

// Each of the four menu items opens the minimums window in its mode; in mode 2 a new user chooses a
// supplier, makes a new order, adds automatically and sees the order in the register.
TEST_F(PiegadatajuLogi, MinimumsWindowInEachModeFromTheMenu) {
    ievietot("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 100)",
             {{"P", pz}, {"N", nodA}});
    izpildit("UPDATE N_KLIENT SET PAS_PIEG_SK=30 WHERE ISN=:K", {{"K", k2}});
    // the payment kind new orders to suppliers name, as every firm's database has it
    izpildit("UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN)");
    commit();
    TPasutijumi* r = registrs();
    struct Rezims {
        const char* komanda;
        int rezims;
        const char* virsraksts;
        bool periods;
    };
    const Rezims rezimi[] = {
        {"PasPiegNoMin", 1, "PASŪTĪJUMI PIEGĀDĀTĀJIEM NO PREČU MINIMUMA", false},
        {"PasPiegNoReal", 2, "PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĀCIJAS UN PĀRVIETOŠANAS", true},
        {"PasParvNoReal", 3, "PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĀCIJAS UN PĀRVIETOŠANAS", true},
        {"PasPiegNoRealPirc", 4, "PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĀCIJAS + PIRCĒJU PASŪTĪJUMI", true},
    };
    int h = 0;
    for (const Rezims& m : rezimi) {
        SCOPED_TRACE(m.komanda);
        QAction* a = r->Komanda(m.komanda);
        ASSERT_TRUE(a && a->isEnabled());
        klerks.inDialog([&](testlib::Window& d) {
            auto* l = dynamic_cast<TPasutPiegNoMinimuma*>(d.widget());
            ASSERT_TRUE(l);
            EXPECT_EQ(l->Rezims, m.rezims);
            EXPECT_EQ(l->windowTitle(), QString::fromUtf8(m.virsraksts));
            EXPECT_EQ(l->grPeriods->isVisible(), m.periods);
            EXPECT_EQ(l->Nodala(), nodA);
            EXPECT_EQ(testlib::clippedTexts(l), QStringList());
            if (m.rezims == 1) {
                // Z with its minimum and no stock row is listed
                const int z = d.findRow("Z-3", "grdPasPiegPrecSar");
                ASSERT_GE(z, 0);
                EXPECT_EQ(d.cell(z, "Daudzums", "grdPasPiegPrecSar"), "100.000");
                EXPECT_EQ(testlib::disabledCommands(l), (QStringList{"Dzēst"}));
            }
            if (m.rezims != 2) {
                d.press("&Aizvērt");
                return;
            }
            // a month of sales over a 30-day order period: what was sold, less the stock
            l->dtNo->setDate(QDate::currentDate().addDays(-30));
            l->dtLidz->setDate(QDate::currentDate());
            klerks.pick("Beta SIA");
            d.press("btPasutPiegadatajs");
            d.press("Jauns pasūtījums");
            ASSERT_EQ(l->cmbPasutNr->count(), 1);
            h = l->cmbPasutNr->itemData(0).toInt();
            klerks.pick("Beta SIA");
            d.press("btPiegadatajs");
            EXPECT_EQ(l->PasPiegSk, 30);
            d.press("Uz pasūtījumu automātiski");
            EXPECT_EQ(d.rows("grdPasPiegPasutijumi"), 1);
            d.press("&Aizvērt");
        });
        a->trigger();
        EXPECT_EQ(klerks.pendingAnswers(), 0u);
    }
    ASSERT_GT(h, 0);
    // X: 30 sold over 30 days for 30 days, less its stock of 10; Y's stock covers its sales
    EXPECT_DOUBLE_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", h}}), 20);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN=:H", {{"H", h}}), "500");
    EXPECT_TRUE(PasutijumiDati->O_PAVADZ.locate(u"ISN", h));
}

TEST_F(PiegadatajuLogi, TypedOrderTextWithoutKeyIsNoOrder) {
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = dynamic_cast<TPasutPiegNoMinimuma*>(d.widget());
        ASSERT_TRUE(l);
        klerks.pick("Beta SIA");
        d.press("btPasutPiegadatajs");
        l->cmbPasutNr->setEditText("12| 01.01.2026 Nr: 5");
        d.press("Uz pasūtījumu");
        d.press("&Aizvērt");
    });
    TPasutPiegNoMinimuma* l = RaditPasutPiegNoMinimuma(nullptr, d);
    l->IsNodala = nodA;
    l->showModal();
    EXPECT_EQ(klerks.shown().last(),
              "Nav noformēts pasūtījums, kurā likt pasūtāmās zovade !!!\n(Nav izvēlēts pasūtījuma Nr.)");
}

// The walks' refusals: the statistics window stops at the first line turned down, the minimums
// window tells it for every line with a quantity.
TEST_F(PiegadatajuLogi, AutomaticWalksWithoutASupplier) {
    TPasutPiegArStatistiku* s = RaditPasutPiegArStatistiku(nullptr, d);
    s->PasutNodala = nodA;
    testlib::showAndSettle(s);
    ASSERT_GE(s->sqlSaraksts.count(), 2);
    klerks.on(s).press("Uz pasūtījumu automātiski");
    EXPECT_EQ(klerks.shown().size(), 1);
    klerks.clearShown();
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = dynamic_cast<TPasutPiegNoMinimuma*>(d.widget());
        ASSERT_TRUE(l);
        l->edKoeficients->setText("100");
        l->dtNo->setDate(QDate::currentDate().addDays(-30));
        l->dtLidz->setDate(QDate::currentDate());
        d.press("btPiegadatajs"); // no choice: every supplier
        // stopped after its first row, the walk tells that row's refusal and the stop
        klerks.cancelJobAfter(1);
        d.press("Uz pasūtījumu automātiski");
        d.press("Uz pasūtījumu automātiski");
        d.press("&Aizvērt");
    });
    klerks.pick("Beta SIA");
    TPasutPiegNoMinimuma* m = RaditPasutPiegNoMinimuma(nullptr, d);
    m->IsNodala = nodA;
    m->Rezims = 2;
    m->showModal();
    // X and Y both sold this month: one refusal and the stop, then both refusals
    ASSERT_EQ(klerks.shown().size(), 4) << klerks.shown().join("|").toStdString();
    EXPECT_EQ(klerks.shown()[1], "Pārtraukts: pasūtījumam pievienotas rindas: 0");
}

// A new user on the demonstration firm: minimums in mode 2 for the central store, a supplier, a
// new order, the automatic adding, and the order in the register.
class DemoPiegadatajuLogi : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(mape.filePath(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        z = testlib::demoPecPieslegsanas();
        SetWindowOpener(&atvert);
    }
    void TearDown() override {
        delete PasutPiegNoMinimuma;
        delete klientuIzvele;
        delete Pasutijumi;
        SetWindowOpener(nullptr);
        z.reset();
    }
    QTemporaryDir mape;
    std::unique_ptr<testlib::ZovadeDb> z;
    testlib::PrecuAizstajejs precuAvots;
    testlib::WindowDriver klerks;
};

// Opened on its own, without an order handed over, the summary breakdown shows the newest summary
// order: the demo's order to the bakery, its two bread lines gathered from the school's order.
TEST_F(DemoPiegadatajuLogi, SummaryBreakdownOpenedAloneShowsTheNewestSummaryOrder) {
    auto* l = dynamic_cast<TSummaraPasutAtsifrejums*>(GetSummaraPasutAtsifrejums(nullptr, z->dati));
    ASSERT_TRUE(l);
    testlib::showAndSettle(l);
    EXPECT_EQ(
        l->PasutijumaISN,
        db::scalar<int>(z->conn(), "SELECT ISN FROM O_PASPAV WHERE PIEGADPIRCEJS = 1 AND NR_PAVADZ = '4'"));
    EXPECT_EQ(klerks.on(l).rows("grdSummaraisPasut"), 2);
    EXPECT_EQ(l->shPiegadatajs->text(), "AS Maizes Nams");
    delete SummaraPasutAtsifrejums;
}

TEST_F(DemoPiegadatajuLogi, NewUserOrdersFromSales) {
    TPasutijumi* r = GetPasutijumi(nullptr, z->dati);
    testlib::showAndSettle(r);
    QAction* a = r->Komanda("PasPiegNoReal");
    ASSERT_TRUE(a && a->isEnabled());
    int h = 0;
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = dynamic_cast<TPasutPiegNoMinimuma*>(d.widget());
        ASSERT_TRUE(l);
        EXPECT_EQ(testlib::clippedTexts(l), QStringList());
        // January's sales, ten times over: the department box rebuilds the list
        l->dtNo->setDate(QDate(2026, 1, 1));
        l->dtLidz->setDate(QDate(2026, 1, 31));
        l->edKoeficients->setText("10");
        // the register's current order, a buyer's of the central warehouse, hands over its department
        EXPECT_GT(d.rows("grdPasPiegPrecSar"), 0);
        EXPECT_EQ(l->cmbNodalas->currentText(), "Centrālā noliktava");
        // the clerk picks the warehouse again in the box, which rebuilds the list for January
        d.select("cmbNodalas", "Veikals Centrs");
        d.select("cmbNodalas", "Centrālā noliktava");
        const int piens = d.findRow("Piens 2,5% 1 l", "grdPasPiegPrecSar");
        ASSERT_GE(piens, 0);
        // the warehouse's outflow (24 + 20 sold, 30 sent to a shop) × 10 less the 206 in stock
        EXPECT_EQ(d.cell(piens, "Daudzums", "grdPasPiegPrecSar"), "534.000");
        klerks.pick("SIA Piena Ceļš");
        d.press("btPasutPiegadatajs");
        d.press("Jauns pasūtījums");
        ASSERT_EQ(l->cmbPasutNr->count(), 1);
        h = l->cmbPasutNr->itemData(0).toInt();
        d.press("Uz pasūtījumu automātiski");
        EXPECT_GE(d.rows("grdPasPiegPasutijumi"), 1);
        d.press("&Aizvērt");
    });
    a->trigger();
    ASSERT_GT(h, 0);
    EXPECT_DOUBLE_EQ(db::scalar<double>(z->conn(),
                                        "SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=2",
                                        {{"H", h}}),
                     534);
    EXPECT_TRUE(PasutijumiDati->O_PAVADZ.locate(u"ISN", h));
}

// The summary breakdown from the register's menu: a pallet entry past 30 % asks first, a buyer's box
// entry re-totals the summary line.
TEST_F(PiegadatajuLogi, SummaryBreakdownEntries) {
    izpildit("UPDATE N_KLPREC SET SKKASTE=10, SKPALETE=50 WHERE ISN=:P", {{"P", px}});
    const int strv = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'Filiāle')", {{"K", k1}});
    const int h = pasutijums("S1", QDate::currentDate(), "ISKLIENT=:K", {{"K", k2}});
    const int s = rinda(h, px, 100, 1, 0, 21, 100);
    std::vector<int> pirc;
    for (int i = 0; i < 2; ++i) {
        const int b = pasutijums("B" + QString::number(i), QDate::currentDate().addDays(-1 - i),
                                 "PIEGADPIRCEJS=2, ISKLSTRV=:S", {{"S", strv}});
        pirc.push_back(rinda(b, px, 50, 1, 0, 21, 50));
        izpildit("UPDATE O_PASPRC SET ISPASPRC_SAIST=:S WHERE ISN=:L", {{"S", s}, {"L", pirc.back()}});
    }
    commit();
    TPasutijumi* r = registrs();
    ASSERT_TRUE(PasutijumiDati->O_PAVADZ.locate(u"ISN", h));
    r->Komanda("SummaraSalidzinasana")->trigger();
    TSummaraPasutAtsifrejums* l = SummaraPasutAtsifrejums;
    ASSERT_TRUE(l && l->isVisible());
    testlib::showAndSettle(l);
    testlib::Window w = klerks.on(l);
    EXPECT_EQ(testlib::clippedTexts(l), QStringList());
    EXPECT_EQ(w.text("shPasutNr"), "S1");
    EXPECT_EQ(w.rows("grdSummaraisPasut"), 1);
    EXPECT_EQ(w.rows("grdSummaraisDetalas"), 2);
    EXPECT_EQ(w.text("edPaletesSummari"), "2.0");
    EXPECT_EQ(w.text("shKopaKastes"), "10.0");
    auto apstipr = [&](int x) {
        return skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:L", {{"L", x}});
    };

    klerks.answer(ui::No);
    w.type("edPaletesSummari", "3", false);
    w.enter("edPaletesSummari");
    EXPECT_EQ(klerks.shown().last(), "Vai apstiprināt daudzumu (izmaiņa lielāka par 30 %) ?");
    EXPECT_DOUBLE_EQ(apstipr(s), 100);
    klerks.answer(ui::Yes);
    w.type("edPaletesSummari", "3", false);
    w.enter("edPaletesSummari");
    EXPECT_DOUBLE_EQ(apstipr(s), 150);
    EXPECT_DOUBLE_EQ(apstipr(pirc[0]) + apstipr(pirc[1]), 150);

    w.clickRow(0, "grdSummaraisDetalas");
    w.type("edKastesDetalas", "4", false);
    w.enter("edKastesDetalas");
    EXPECT_DOUBLE_EQ(apstipr(pirc[0]), 40);
    EXPECT_DOUBLE_EQ(apstipr(s), 115);
}

// The schedule board from the register's menu: today's row in both assortment departments, the
// preparation from buyers' orders turning the register's department "Izveidots", the refusal of a
// second one, the not-to-send mark in the other department, the timer's rebuild while hidden, the
// interval dialog and the CSV.
TEST_F(PiegadatajuLogi, ScheduleBoardAsAClerk) {
    izpildit("UPDATE N_DEPART SET SORTIMENTS='T' WHERE ISN IN (:A, :B)", {{"A", nodA}, {"B", nodB}});
    const int g = ievietot(
        "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS) "
        "VALUES (:K, 1, 0, '23:59', :N, 'Auto')",
        {{"K", k2}, {"N", QStringLiteral("|%1|%2|").arg(nodA).arg(nodB)}});
    const int h = pasutijums("B1", QDate::currentDate(), "PIEGADPIRCEJS=2");
    const int l = rinda(h, px, 5, 2, 0, 21, 5);
    commit();
    TPasutijumi* r = registrs();
    QAction* a = r->Komanda("PasutGrafiks");
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    TPasutGrafiks* b = PasutGrafiks;
    ASSERT_TRUE(b && b->isVisible());
    testlib::showAndSettle(b);
    EXPECT_EQ(b->IsNodala, nodA);
    testlib::Window w = klerks.on(b);
    ASSERT_EQ(w.rows("grdGrafiks"), 1);
    EXPECT_EQ(w.cell(0, "Klients", "grdGrafiks"), "Beta SIA");
    EXPECT_EQ(w.cell(0, "Statuss-Noliktava A", "grdGrafiks"), "Nav izveidots");
    EXPECT_EQ(b->grdGrafiks->columnCount(), 9); // the register's department alone
    w.select("cmbNodalas", "Visas nodaļas");
    EXPECT_EQ(b->grdGrafiks->columnCount(), 11);
    EXPECT_EQ(testlib::clippedTexts(b), QStringList());
    EXPECT_TRUE(testlib::enabledCommands(b).contains("Automātskais pasūtījums"));
    EXPECT_TRUE(testlib::disabledCommands(b).contains("Drukāt"));
    const QString statA = QStringLiteral("STATUSS_%1").arg(nodA);
    EXPECT_EQ(b->grdGrafiks->textColour(b->cdsGrafiks, 0, statA), QColor(Qt::black));
    EXPECT_TRUE(QFileInfo::exists(TPasutGrafiks::SarakstaFails())); // written before the rebuild

    // prepared from the buyers' line: a supplier order under the register's number, linked
    klerks.answer(ui::Yes);
    w.press("Automātskais pasūtījums");
    EXPECT_EQ(klerks.shown().last(), "Pasūtījums izveidots !!!");
    EXPECT_EQ(r->TekPZNr, 501);
    const int jauns = int(skaitlis("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ='500' AND APMNOTEIKUMI=:G",
                                   {{"G", QString::number(g)}}));
    ASSERT_GT(jauns, 0);
    EXPECT_GT(skaitlis("SELECT ISPASPRC_SAIST FROM O_PASPRC WHERE ISN=:L", {{"L", l}}), 0);
    EXPECT_EQ(w.cell(0, "Statuss-Noliktava A", "grdGrafiks"), "Izveidots");
    EXPECT_EQ(w.cell(0, "Statuss-Veikals B", "grdGrafiks"), "Nav izveidots");
    EXPECT_EQ(b->grdGrafiks->textColour(b->cdsGrafiks, 0, statA), QColor(Qt::blue));
    EXPECT_TRUE(b->tmRefresh->isActive());
    w.press("Automātskais pasūtījums");
    EXPECT_EQ(klerks.shown().last(), "Pasūtījums jau sagatavots, otreiz automātiski nevar sagatavot !!!");

    // the not-to-send mark, as the board of department B
    b->setProperty("IsNodala", nodB);
    b->IsNodala = nodB;
    b->AtzmeNestspastjumu1->trigger();
    EXPECT_EQ(w.cell(0, "Statuss-Veikals B", "grdGrafiks"), "Nesūtīs");
    b->AtzmeNestspastjumu1->trigger();
    EXPECT_EQ(klerks.shown().last(), "Pasūtījums jau izveidots !!!");

    // hidden, the timer still rebuilds: a new row appears
    b->close();
    ievietot("INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS) VALUES "
             "(:K, 1, 0, '23:59', :N)",
             {{"K", k1}, {"N", QStringLiteral("|%1|").arg(nodA)}});
    const int intervals = b->tmRefresh->interval();
    b->tmRefresh->start(0);
    QApplication::processEvents();
    b->tmRefresh->start(intervals);
    EXPECT_EQ(b->cdsGrafiks.count(), 2);

    // the interval dialog: the timer stands still while it is open; a number is stored, text is not
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_FALSE(b->tmRefresh->isActive());
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.type("edRefreshTime", "0");
        d.press("OK");
    });
    b->Ietdana1->trigger();
    EXPECT_EQ(b->tmRefresh->interval(), 60000); // 0 gives a minute
    klerks.inDialog([](testlib::Window& d) {
        d.type("edRefreshTime", "30");
        d.press("OK");
    });
    b->Ietdana1->trigger();
    EXPECT_EQ(b->tmRefresh->interval(), 30000);
    klerks.inDialog([](testlib::Window& d) {
        EXPECT_EQ(d.text("edRefreshTime"), "30");
        d.type("edRefreshTime", "drizi");
        d.press("OK");
    });
    b->Ietdana1->trigger();
    EXPECT_EQ(b->tmRefresh->interval(), 30000);
    EXPECT_TRUE(b->tmRefresh->isActive());

    // the CSV of the grid
    b->btExpCSV->click();
    EXPECT_TRUE(klerks.shown().last().endsWith("PasutijumuGrafiks.CSV izveidots !!!"));
    QFile f(mape.filePath("PasutijumuGrafiks.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("Datums;Laiks;Klients;"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// "Virsel pasūtījums": the board hands its row to the assortment ordering window, where the clerk
// enters quantities line by line and writes the order, which the board then shows as made.
TEST_F(PiegadatajuLogi, AssortmentOrderHandedFromTheBoard) {
    izpildit("UPDATE N_DEPART SET SORTIMENTS='T' WHERE ISN=:A", {{"A", nodA}});
    izpildit("UPDATE N_KLIENT SET PIEGADAT='T' WHERE ISN=:K", {{"K", k2}});
    izpildit("UPDATE N_KLPREC SET SKKASTE=10, NEWIEPCENA=1.5 WHERE ISN=:X", {{"X", px}});
    for (int p : {px, py})
        izpildit("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, ISNODALA) VALUES (2, :P, :N)",
                 {{"P", p}, {"N", nodA}});
    const int g = ievietot(
        "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, PIEGAD_VEIDS) "
        "VALUES (:K, 1, 0, '23:59', :N, 'Auto')",
        {{"K", k2}, {"N", QStringLiteral("|%1|").arg(nodA)}});
    commit();
    TPasutijumi* r = registrs();
    r->Komanda("PasutGrafiks")->trigger();
    TPasutGrafiks* b = PasutGrafiks;
    ASSERT_TRUE(b);
    testlib::showAndSettle(b);
    b->Virselpastjums1->trigger();
    EXPECT_TRUE(b->Virselpastjums1->isChecked());
    EXPECT_FALSE(b->Pastjumspiegdtjamnopircjupastujuma1->isChecked());
    testlib::Window w = klerks.on(b);
    ASSERT_EQ(w.rows("grdGrafiks"), 1);
    w.press("Automātskais pasūtījums");
    TPasutVirsel* v = PasutVirsel;
    ASSERT_TRUE(v && v->isVisible());
    testlib::showAndSettle(v);
    EXPECT_EQ(v->GrafiksISN, QString::number(g));
    EXPECT_EQ(v->dtTermins->date(), QDate::currentDate().addDays(1));
    testlib::Window vw = klerks.on(v);
    ASSERT_EQ(vw.rows("grdPasutVirsel"), 2);
    EXPECT_EQ(vw.cell(0, "EAN kods", "grdPasutVirsel"), "X-1");
    EXPECT_EQ(testlib::clippedTexts(v), QStringList());
    EXPECT_TRUE(testlib::enabledCommands(v).contains("Veidot pasūtījumu"));
    EXPECT_TRUE(testlib::disabledCommands(v).contains("Drukāt"));

    // a quantity of a broken box is refused; a whole one is taken and the list moves on
    const auto ievadit = [&](const QString& t) {
        v->cmbApstiprinDaudz->setEditText(t);
        QTest::keyClick(v->cmbApstiprinDaudz->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
    };
    vw.clickRow(0, "grdPasutVirsel");
    ievadit("6");
    EXPECT_EQ(klerks.shown().last(), "Obligāti jāņem pilns iepakojums - 10");
    EXPECT_EQ(v->sqlSaraksts.row(), 0);
    ievadit("20");
    EXPECT_EQ(v->sqlSaraksts.row(), 1);
    EXPECT_EQ(vw.cell(0, "Apst.daudzums", "grdPasutVirsel"), "20.000");
    ievadit("0");
    EXPECT_EQ(v->lbMemCounter->text(), "Rindu sk.: 2");
    // F7 and the quick search by name; the current month as the period
    QTest::keyClick(v, Qt::Key_F7);
    EXPECT_TRUE(v->shMeklesana->hasFocus());
    vw.type("shMeklesana", "yod");
    vw.enter("shMeklesana");
    EXPECT_EQ(v->sqlSaraksts.row(), 1);
    for (QRadioButton* b : v->findChildren<QRadioButton*>())
        if (b->text() == "Tekošais mēnesis") b->click();
    EXPECT_EQ(v->dtDatNo->date().day(), 1);
    EXPECT_EQ(v->dtDatLidz->date(), v->dtDatNo->date().addMonths(1).addDays(-1));

    klerks.answer(ui::Yes);
    vw.press("Veidot pasūtījumu");
    EXPECT_EQ(klerks.shown().last(), "Pasūtījums izveidots - Nr 500");
    EXPECT_EQ(r->TekPZNr, 501);
    const int h =
        int(skaitlis("SELECT ISN FROM O_PASPAV WHERE APMNOTEIKUMI=:G", {{"G", QString::number(g)}}));
    ASSERT_GT(h, 0);
    EXPECT_EQ(rindas(h), 1); // Y was approved at 0
    klerks.answer(ui::Yes);
    vw.press("Veidot pasūtījumu");
    EXPECT_EQ(klerks.shown().last(), "Šāds pasūtījums klientam jau ir izveidots!!!");
    v->close();
    b->VeidotSarakstu();
    EXPECT_EQ(w.cell(0, "Statuss-Noliktava A", "grdGrafiks"), "Izveidots");
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A user who may only view orders opens the statistics window from the register, as its menu item
// stays open to such a user (the windows from minimums and sales are closed to one): the supplier is
// chosen and the list shown, but no new order, no line added or deleted, no quantity changed on the
// order; nothing is written. The administrator's path through the window is the test above.
TEST_F(PiegadatajuLogi, AViewOnlyUserWritesNoSupplierOrder) {
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("17_TFFF");
    pasutijums("2", core::today(), QStringLiteral("ISKLIENT=:K2"), {{"K2", k2}});
    commit();
    const double pasutijumi = skaitlis("SELECT COUNT(*) FROM O_PASPAV");
    const double rindas = skaitlis("SELECT COUNT(*) FROM O_PASPRC");
    auto* l = dynamic_cast<TPasutPiegArStatistiku*>(GetPasutPiegArStatistiku(nullptr, d));
    ASSERT_TRUE(l);
    l->setProperty("PasutNodala", nodA);
    testlib::showAndSettle(l);
    testlib::Window w = klerks.on(l);
    klerks.pick("Beta SIA");
    w.press("btPiegadatajs");
    ASSERT_GT(w.rows("grdPasPiegStatistikaPrecSar"), 0);
    l->pgLappuse->setCurrentWidget(l->tabPasutijumi);
    klerks.pick("Beta SIA");
    w.press("btPasutPiegadatajs");
    ASSERT_EQ(l->cmbPasutNr->count(), 1); // the supplier's order is there to be read
    EXPECT_TRUE(testlib::disabledCommands(l).contains(QStringLiteral("Jauns pasūtījums")));
    l->Panelis.jauns(false); // what a shortcut would still reach
    l->pgLappuse->setCurrentWidget(l->tabZovade);
    const QStringList pelekas = testlib::disabledCommands(l);
    for (const char* k : {"Uz pasūtījumu", "Uz pasūtījumu automātiski"})
        EXPECT_TRUE(pelekas.contains(QString::fromUtf8(k)))
            << k << " in " << pelekas.join(", ").toStdString();
    w.clickRow(0, "grdPasPiegStatistikaPrecSar");
    EXPECT_FALSE(l->AddToPasutCurrent());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV"), pasutijumi);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC"), rindas);
}
