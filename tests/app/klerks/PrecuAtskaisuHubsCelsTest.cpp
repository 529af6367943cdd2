#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "app/Logi.h"
#include "common/data/MainFormDati.h"
#include "common/output/Dizainers.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/MemTable.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "tests/testlib/StandIn.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Runs each kind of a tab's kind choice to its preview: no message, the kind's title on the pages.
void skatitVeidus(testlib::WindowDriver& klerks, QWidget* h, ui::RadioGroup* veidi, const QString& poga,
                  std::initializer_list<std::pair<int, const char*>> gadijumi) {
    for (const auto& [veids, virsraksts] : gadijumi) {
        SCOPED_TRACE(veids);
        klerks.clearShown();
        veidi->findChildren<QRadioButton*>().at(veids)->click();
        const QString lapas = skatit(klerks, h, poga);
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(virsraksts))) << lapas.toStdString();
    }
}

// Today's sale of 10 milk to the café from the central warehouse ("BH-1") and 20 rye bread received there
// from the bakery ("BHS-1").
void sodienasPiensUnMaize(db::Connection& c) {
    const QDateTime sodien(QDate::currentDate(), QTime(0, 0));
    db::SaveScope save(c);
    const int pz = db::scalar<int>(c,
                                   "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) "
                                   "VALUES (:D, 'BH-1', 5, 2) RETURNING ISN",
                                   {{"D", sodien}});
    db::Query(c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, "
                                "NODOKLIS, PIECENOJ) VALUES (%1, 2, 10, 1.19, 0.82, 12, 0)")
                     .arg(pz))
        .exec();
    const int pv =
        db::scalar<int>(c,
                        "INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM) "
                        "VALUES (2, 3, 'BHS-1', :D, :D) RETURNING ISN",
                        {{"D", sodien}});
    db::Query(c, QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, "
                                "PARD_CENA) VALUES (%1, 6, 20, 1.20, 0, 12, 1.79)")
                     .arg(pv))
        .exec();
    save.commit();
}

} // namespace

// ADMIN opens the goods reports hub from the menu, walks its tabs and runs the expanded turnover report
// in purchase prices over a month with a sales line without cost price: the finding comes first, then
// the preview of the real form.
TEST_F(KlerkaDiena, GoodsReportsHubFromTheMenu) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    for (int t = 0; t < h->Lappuses->count(); ++t) {
        SCOPED_TRACE(t);
        h->Lappuses->setCurrentIndex(t);
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    }
    h->Lappuses->setCurrentIndex(0);

    db::Query q(c(),
                QStringLiteral("SELECT FIRST 1 O_PAVOUT.DATUMS, O_PRCOUT.ISN FROM O_PRCOUT JOIN O_PAVOUT ON "
                               "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT ORDER BY O_PAVOUT.DATUMS"));
    q.open();
    ASSERT_FALSE(q.eof());
    const QDate diena = q.field(0).asDate();
    const qint64 rinda = q.field(1).asInt64();
    q.close();
    {
        db::Query u(c(), QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISN = :ISN"));
        u.setParam(u"ISN", rinda);
        u.exec();
    }
    h->DatumsNo->setDate(QDate(diena.year(), diena.month(), 1));
    h->DatumsLidz->setDate(QDate(diena.year(), diena.month(), diena.daysInMonth()));

    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    // the finding offers the lines without a cost price; the clerk declines
    klerks.answer(ui::No);
    klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
    // the finding sends the user to the cost-price window of its menu item; December holds the shop's
    // stock-taking act, whose warning comes first
    const QString akts = QStringLiteral(
        "Jūsu izvēlētajā periodā ir ievadīta inventarizācija, beigu atlikumi var nesakrist !!!");
    ASSERT_EQ(klerks.shown().size(), 2);
    EXPECT_EQ(klerks.shown()[0], akts);
    EXPECT_EQ(klerks.shown()[1],
              QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!\n\n Pašizmaksas piešķiršana notiek "
                             "Serviss->Pašizmaksas piešķiršana.\nVai parādīt zovade bez pašizmaksas ?"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Iepirkuma cenās"))) << lapas.toStdString();

    // once the item has its window, the finding names it again
    {
        LogaIeraksts* punkts = AtrastLogu(QStringLiteral("Paizmaksaspieirana1"));
        ASSERT_TRUE(punkts);
        struct Atjaunot {
            LogaIeraksts* p;
            LogaPieeja bija;
            ~Atjaunot() { p->pieeja = bija; }
        } atjaunot{punkts, punkts->pieeja};
        punkts->pieeja = [](QWidget*) -> QWidget* { return nullptr; };
        klerks.clearShown();
        // this time the clerk looks at the lines first, then at the report
        QString bez;
        klerks.answer(ui::Yes);
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            bez = p->windowTitle();
        });
        klerks.inDialog([](testlib::Window&) {});
        klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
        ASSERT_EQ(klerks.shown().size(), 2);
        EXPECT_EQ(klerks.shown()[0], akts);
        EXPECT_EQ(klerks.shown()[1],
                  QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!\n\n Pašizmaksas "
                                 "piešķiršana notiek Serviss->Pašizmaksas piešķiršana.\nVai "
                                 "parādīt zovade bez pašizmaksas ?"));
        // the lines of the month: its own title (the finding may come from a return of another month)
        EXPECT_TRUE(bez.contains(QStringLiteral("ZOVADE BEZ IEPIRKUMA CENAS"))) << bez.toStdString();
    }

    klerks.on(h).press(QStringLiteral("btClose"));
    EXPECT_FALSE(h->isVisible());
}

// ADMIN types a demo goods item's article on the goods-card tab, which makes it the tab's goods choice
// over every department, then starts a template price list for the demo's goods in the designer.
TEST_F(KlerkaDiena, GoodsCardArticleAndTemplatePriceList) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->Kartina);
    QCoreApplication::processEvents();
    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("Zovade artikuls"), QStringLiteral("4750000000024"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_TRUE(AtlaseAtsk2);
    EXPECT_EQ(AtlaseAtsk2->PreceWhere.text(), QStringLiteral("ISPRECE = 3"));
    EXPECT_FALSE(AtlaseAtsk2->NodalaWhere.isEmpty());

    // the designer is looked up in the current folder: the test's own, not the checkout
    const QString iepriekseja = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    const QString korvela = tmp.file(QStringLiteral("korvela.txt"));
    testlib::recordingProgram(KorvelaFails(), korvela);
    const QString sablons = tmp.file(QStringLiteral("CenuLapa.qr2"));
    {
        QFile f(sablons);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    h->Lappuses->setCurrentWidget(h->tabCenuLapas);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    h->rdPriceListForm->findChildren<QRadioButton*>().at(5)->click();
    klerks.chooseFile(sablons);
    w.press(QStringLiteral("btCenuLapa1"));
    ASSERT_TRUE(testlib::waitForFile(korvela));
    QFile a(korvela);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QString args = QString::fromUtf8(a.readAll()).trimmed();
    // -"layout" -"pdf" -"data file" -3 -LV
    const QStringList dalas = args.split(QStringLiteral(" -"));
    ASSERT_EQ(dalas.size(), 5) << args.toStdString();
    EXPECT_TRUE(dalas[0].contains(sablons));
    db::MemTable m;
    m.loadFromFile(QString(dalas[2]).remove(QLatin1Char('"')));
    m.open();
    EXPECT_GT(m.count(), 0);
    QDir::setCurrent(iepriekseja);
}

// ADMIN runs the goods list and the turnover by departments from the goods list tab with the real forms:
// the list's preview, then the total and one preview per demo department.
TEST_F(KlerkaDiena, GoodsListTabRunsItsForms) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    // the month of the demo's first receipt
    const QDate diena =
        db::scalar<QDateTime>(c(), QStringLiteral("SELECT MIN(DAT_SANEM) FROM O_PAVADZ")).date();
    ASSERT_TRUE(diena.isValid());
    h->DatumsNo->setDate(QDate(diena.year(), diena.month(), 1));
    h->DatumsLidz->setDate(QDate(diena.year(), diena.month(), diena.daysInMonth()));
    h->Lappuses->setCurrentWidget(h->PrecuSaraksts);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    QStringList virsraksti;
    const auto skatit = [&](int reizes) {
        for (int i = 0; i < reizes; ++i)
            klerks.inDialog([&](testlib::Window& d) {
                auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
                ASSERT_TRUE(p);
                virsraksti << p->windowTitle();
            });
    };
    skatit(1);
    klerks.on(h).press(QStringLiteral("btPrintPrecuSaraksts"));
    EXPECT_EQ(virsraksti.size(), 1);

    const int nodalas = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_DEPART"));
    h->rdPrecuSarakstsVeids->findChildren<QRadioButton*>().at(3)->click();
    virsraksti.clear();
    skatit(nodalas + 1);
    klerks.on(h).press(QStringLiteral("btPrintPrecuSaraksts"));
    EXPECT_EQ(virsraksti.size(), nodalas + 1);
    EXPECT_EQ(klerks.shown(), QStringList());
}

// ADMIN runs the forms this hub gained at the last merge with the real forms behind them: the standard
// goods card of a demo goods item, and the minimum balances by departments.
TEST_F(KlerkaDiena, GoodsCardAndMinimumsRunTheirForms) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    const auto skatitVirsrakstu = [&](const QString& poga, const QString& virsraksts) {
        const QString lapas = skatit(klerks, h, poga);
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(virsraksts)) << lapas.toStdString();
    };
    h->Lappuses->setCurrentWidget(h->Kartina);
    QCoreApplication::processEvents();
    klerks.on(h).type(QStringLiteral("Zovade artikuls"), QStringLiteral("4750000000024"));
    skatitVirsrakstu(QStringLiteral("btPrintPrecuKartina"), QStringLiteral("PREČU KARTIŅA"));

    h->Lappuses->setCurrentWidget(h->MinAtlik);
    QCoreApplication::processEvents();
    h->rdMinAtlikumi->findChildren<QRadioButton*>().at(1)->click();
    skatitVirsrakstu(QStringLiteral("btAtskMinAtlikumi"), QStringLiteral("PREČU MINIMĀLO ATLIKUMU ATSKAITE"));
}

// ADMIN sells milk to the café today and runs the gross-profit tab's kinds to the preview of the real
// forms this month: each title on its pages, and the one-run forms gone after their preview.
TEST_F(KlerkaDiena, GrossProfitTabRunsItsForms) {
    const QDate sodien = QDate::currentDate();
    sodienasPiensUnMaize(c());
    {
        // from the dairy, which the supplier kinds group by
        db::SaveScope save(c());
        db::Query(c(), "UPDATE N_KLPREC SET ISPRKLIENT = 2 WHERE ISN = 2").exec();
        save.commit();
    }
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->DatumsNo->setDate(QDate(sodien.year(), sodien.month(), 1));
    h->DatumsLidz->setDate(QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    h->Lappuses->setCurrentWidget(h->tabPiecenBruto);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    h->cmbBrutoPret->setCurrentIndex(1);

    const struct {
        int veids;
        const char* virsraksts;
    } gadijumi[] = {{0, "IEPIRKTO PREČU TIRDZNIECĪBAS PIECENOJUMI"},
                    {1, "BRUTTO PEĻŅAS ATSKAITE"},
                    {5, "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIEGĀDĀTĀJIEM - IZVĒRSTĀ)"},
                    {7, "Preču grupu summas pa nodaļām"},
                    {8, "Preču grupu summas pa mēnešiem"},
                    {10, "BRUTTO PEĻŅAS ATSKAITE"},
                    {14, "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC STRUKTŪRVIENĪBĀM)"}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        klerks.clearShown();
        h->BruttoAtskVeids->findChildren<QRadioButton*>().at(g.veids)->click();
        const QString lapas = skatit(klerks, h, QStringLiteral("btAtskBrutto"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
        EXPECT_EQ(klerks.pendingAnswers(), 0u);
    }
    // against the first sale price, the cost column says so
    h->BruttoAtskVeids->findChildren<QRadioButton*>().at(1)->click();
    const QString lapas = skatit(klerks, h, QStringLiteral("btAtskBrutto"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("PRET 1. pārdošanas cenu"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("1. pārdošanas cena bez PVN"))) << lapas.toStdString();
}

// ADMIN chooses the central warehouse in the balances tab's selection and runs the passive goods, the
// balances with reserved quantities and the current balances by goods group with the real forms.
TEST_F(KlerkaDiena, BalancesTabRunsPassiveReservedAndGroupForms) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->InvAkts);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseInvAkts"));
    h->shDienasPasiv->setText(QStringLiteral("30"));

    skatitVeidus(klerks, h, h->InvAktsVeids, QStringLiteral("btAtskInvAkts"),
                 {{4, "un nav realizētas 30 dienas pirms"},
                  {11, "un nav saņemtas un realizētas 0 dienas pirms"},
                  {5, "PREČU ATLIKUMI UN REZERVĒTAIS"},
                  {18, "Pēdējās iepirkuma cenās ar PVN"},
                  {19, "arī ar 0 atlikumu"}});

    // the passive goods print purchase prices: a user barred from them gets the form's message, no preview
    z->dati.NERADITIEPCENU = true;
    klerks.clearShown();
    const qsizetype dialogi = klerks.dialogsRun().size();
    h->InvAktsVeids->findChildren<QRadioButton*>().at(4)->click();
    klerks.on(h).press(QStringLiteral("btAtskInvAkts"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!")});
    EXPECT_EQ(klerks.dialogsRun().size(), dialogi);
    z->dati.NERADITIEPCENU = false;
}

// ADMIN runs, for January, the sales and balances by department, the illiquid goods and both goods-group
// limit reports of the balances tab with the real forms: each gets its inputs by the form's own names and
// prints.
TEST_F(KlerkaDiena, BalancesTabRunsTheByDepartmentStockForms) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->DatumsNo->setDate(QDate(2026, 1, 1));
    h->DatumsLidz->setDate(QDate(2026, 1, 31));
    h->Lappuses->setCurrentWidget(h->InvAkts);
    QCoreApplication::processEvents();
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseInvAkts"));
    const struct {
        int veids;
        const char *virsraksts, *dati;
    } gadijumi[] = {
        // milk: 350 received, 100 sent to the shops, 44 sold
        {6,
         "PREČU ATLIKUMI UN REALIZĒTAIS PA NODAĻĀM/NOLIKTAVĀM UZ 31.01.2026 PAR PERIODU "
         "01.01.2026-31.01.2026",
         "206.000"},
        {12, "NELIKVĪDI PAR NODAĻĀM (tekošie atlikumi) 01.01.2026-31.01.2026", "Pēd.pārd. vai piegāde"},
        {16,
         "PREČU GRUPU LIMITI (iepirkumu cenās bez PVN) par periodu 01.01.2026-31.01.2026 (30 dienas) uz "
         "31.01.2026",
         "Piena produkti"},
        {17,
         "PREČU GRUPU LIMITI (iepirkumu cenās bez PVN) par periodu 01.01.2026-31.01.2026 (30 dienas) Tekošie "
         "atlikumi uz 31.01.2026",
         "Centrālā noliktava"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        klerks.clearShown();
        h->InvAktsVeids->findChildren<QRadioButton*>().at(g.veids)->click();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        const QString lapas = skatit(klerks, h, QStringLiteral("btAtskInvAkts"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.dati))) << lapas.toStdString();
    }

    // only the missing goods: without a department to compare with the run stops at the tab
    h->InvAktsVeids->findChildren<QRadioButton*>().at(6)->click();
    h->chkNodTikaiNesakrit->setChecked(true);
    klerks.clearShown();
    const qsizetype dialogi = klerks.dialogsRun().size();
    klerks.on(h).press(QStringLiteral("btAtskInvAkts"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Jāizvēlas nodaļa ar kuru salīdzināt !!!")});
    EXPECT_EQ(klerks.dialogsRun().size(), dialogi);

    // the four print purchase prices: a barred user gets the form's message and no preview
    h->chkNodTikaiNesakrit->setChecked(false);
    z->dati.NERADITIEPCENU = true;
    for (int k : {6, 12, 16, 17}) {
        SCOPED_TRACE(k);
        klerks.clearShown();
        h->InvAktsVeids->findChildren<QRadioButton*>().at(k)->click();
        klerks.on(h).press(QStringLiteral("btAtskInvAkts"));
        EXPECT_EQ(klerks.shown(),
                  QStringList{QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!")});
        EXPECT_EQ(klerks.dialogsRun().size(), dialogi);
    }
    z->dati.NERADITIEPCENU = false;
}

// ADMIN chooses the central warehouse in the sales tab's selection and runs, for January, the sales by goods
// groups and months, the receipts-sales-balances and the sales by departments with the real forms; then the
// goods sufficiency from its own tab.
TEST_F(KlerkaDiena, SalesTabAndSufficiencyRunTheirForms) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    // the demonstration firm's sales month
    h->DatumsNo->setDate(QDate(2026, 1, 1));
    h->DatumsLidz->setDate(QDate(2026, 1, 31));

    h->Lappuses->setCurrentWidget(h->RealizPrecgrup);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("BitBtn19"));
    skatitVeidus(klerks, h, h->RealizPrecGrupAtskVeids, QStringLiteral("btAtskRealizParPrecem"),
                 {{0, "REALIZĀCIJA PAR PREČU GRUPĀM 01.01.2026-31.01.2026 Daudzuma izteiksmē"},
                  {5, "SAŅEMTS, REALIZĀCIJA UN ATLIKUMI DAUDZUMA IZTEIKSMĒ"},
                  {16, "REALIZĀCIJA PAR NODAĻĀM DAUDZUMA IZTEIKSMĒ"}});

    h->Lappuses->setCurrentWidget(h->tabPrecuPietiekamiba);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlasePrecuPietiekamiba"));
    klerks.clearShown();
    const QString lapas = skatit(klerks, h, QStringLiteral("btAtskPrecuPietiekamiba"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(lapas.contains(QStringLiteral("Preču pietiekamības atskaite"))) << lapas.toStdString();
}

// ADMIN chooses the central warehouse in the ABC tab's selection and runs, for January, the goods ABC
// analysis plain and with the departments' balances on the real form, then with the client choice meaning
// the goods' supplier: each run's pages carry the title and a ranked row.
TEST_F(KlerkaDiena, AbcTabRunsTheAnalysisKinds) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->DatumsNo->setDate(QDate(2026, 1, 1));
    h->DatumsLidz->setDate(QDate(2026, 1, 31));
    h->Lappuses->setCurrentWidget(h->tabZovadeABC);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("BitBtn28"));
    skatitVeidus(
        klerks, h, h->rdABC_3DVeids, QStringLiteral("btPrecuABC"),
        {{0, "Preču ABC atskaite 01.01.2026-31.01.2026"}, {2, "Preču ABC atskaite 01.01.2026-31.01.2026"}});

    h->rdABC_3DVeids->findChildren<QRadioButton*>().at(0)->click();
    klerks.on(h).tick(QStringLiteral("chkABCKlientsPiegadatajs"), true);
    klerks.clearShown();
    const QString lapas = skatit(klerks, h, QStringLiteral("btPrecuABC"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(lapas.contains(QStringLiteral("Piegādātājs(-i):"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Centrālā noliktava"))) << lapas.toStdString();
    // the first rank of the month's sales
    EXPECT_TRUE(lapas.contains(QStringLiteral("QRSysData4 \"1\""))) << lapas.toStdString();
}

// A new user on the demonstration firm: milk sold from the central warehouse today and bread received; the
// goods card of the dairy group in the central warehouse for the current month from the hub's card tab,
// previewed with no text clipped and saved as PDF, which holds the group's card and nothing of the bread.
TEST_F(KlerkaDiena, GoodsCardOfAGroupThisMonthSavedAsPdf) {
    const QDate sodien = QDate::currentDate();
    sodienasPiensUnMaize(c());
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->DatumsNo->setDate(QDate(sodien.year(), sodien.month(), 1));
    h->DatumsLidz->setDate(QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    h->Lappuses->setCurrentWidget(h->Kartina);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    // the card asks for a department: the central warehouse, and the dairy group
    centralaNoliktava(klerks, h, QStringLiteral("btAtlasePrecuKartinas"), QStringLiteral("Piena produkti"));

    const QString pdf = tmp.file(QStringLiteral("kartina.pdf"));
    klerks.chooseFile(pdf);
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        p->resize(1000, 800);
        testlib::showAndSettle(p);
        EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        p->saveAs();
    });
    klerks.on(h).press(QStringLiteral("btPrintPrecuKartina"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_TRUE(QFile::exists(pdf)) << klerks.dialogsRun().join(", ").toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"PREČU KARTIŅA", "Piena produkti", "Piens 2,5% 1 l", "Izrakst.", "BH-1", "10.000"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
    EXPECT_FALSE(teksts.contains(QStringLiteral("Rudzu maize"))) << teksts.toStdString();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PrecuKartina.XLSX"))));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// The clerk clicks into the period's start date wherever the mouse falls, types it, clicks into the
// end date and types that: both dates are the typed ones.
TEST_F(KlerkaDiena, GoodsReportsHubPeriodTakesTypedDatesAfterAClick) {
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->activateWindow();
    (void)QTest::qWaitForWindowActive(h, 2000);
    // the click lands on the field's text, wherever the mouse falls
    const auto ierakstit = [](QDateEdit* d, int x, const QString& teksts) {
        auto* e = d->findChild<QLineEdit*>();
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(std::min(x, e->width() - 2), e->height() / 2));
        QApplication::processEvents();
        QTest::keyClicks(d, teksts);
    };
    int diena = 10;
    for (int x : {4, 30, 55, 80}) {
        SCOPED_TRACE(x);
        ++diena;
        // a short day and month, as a clerk types them, on every second round
        const QString menesis = diena % 2 ? QStringLiteral("11") : QStringLiteral("3");
        ierakstit(h->DatumsNo, x, QStringLiteral("%1.%2.2025").arg(diena).arg(menesis));
        ierakstit(h->DatumsLidz, x, QStringLiteral("%1.12.2025").arg(diena));
        QTest::keyClick(h->DatumsLidz, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(h->DatumsNo->date(), QDate(2025, menesis.toInt(), diena));
        EXPECT_EQ(h->DatumsLidz->date(), QDate(2025, 12, diena));
    }
}
