#include "KlerkaFixture.h"
#include "common/output/Dizainers.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/MemTable.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "tests/testlib/StandIn.h"

#include <QDir>
#include <QFile>

#include <QRadioButton>
#include <QTabWidget>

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
    klerks.on(h).press(QStringLiteral("btAtskApgrozAtsk"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Konstatēti ieraksti bez pašizmaksas !!!")));
    EXPECT_TRUE(lapas.contains(QStringLiteral("APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Iepirkuma cenās"))) << lapas.toStdString();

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
    w.type(QStringLiteral("Zovade artikuls"), QStringLiteral("4750000000029"));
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
    // -"layout" -"pdf" -"data file" -3
    const QStringList dalas = args.split(QStringLiteral(" -"));
    ASSERT_EQ(dalas.size(), 4) << args.toStdString();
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
    const auto skatit = [&](const QString& poga, const QString& virsraksts) {
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
        });
        klerks.on(h).press(poga);
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(virsraksts)) << lapas.toStdString();
    };
    h->Lappuses->setCurrentWidget(h->Kartina);
    QCoreApplication::processEvents();
    klerks.on(h).type(QStringLiteral("Zovade artikuls"), QStringLiteral("4750000000029"));
    skatit(QStringLiteral("btPrintPrecuKartina"), QStringLiteral("PREČU KARTIŅA"));

    h->Lappuses->setCurrentWidget(h->MinAtlik);
    QCoreApplication::processEvents();
    h->rdMinAtlikumi->findChildren<QRadioButton*>().at(1)->click();
    skatit(QStringLiteral("btAtskMinAtlikumi"), QStringLiteral("PREČU MINIMĀLO ATLIKUMU ATSKAITE"));
}
