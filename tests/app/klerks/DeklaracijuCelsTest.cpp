#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "common/output/Excelexport.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/waybills/AtskPavadzimesForm.h"

#include <QRadioButton>

#include <QDir>
#include <QFile>
#include <QTabWidget>

// ADMIN on the demonstration firm, with the survey host set, opens the waybill reports from the menu,
// turns to the Intrastat page, chooses the central warehouse in its selection and previews the arrivals
// declaration 1A for a month: its sheets, then its title page, and the survey file in the report folder.
TEST_F(KlerkaDiena, IntrastatArrivalsForAMonth) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    {
        db::SaveScope save(c());
        db::Query(c(), QStringLiteral("UPDATE N_ISI2 SET INTRASTAT_HOSTS = 'aptauja.example.lv'")).exec();
        save.commit();
    }
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    ASSERT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->TabSheet1)));
    h->Lappuses->setCurrentWidget(h->TabSheet1);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(h->rdIntrastat->itemIndex(), 0);
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseIntrastat"));

    QString lapas, titullapa;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        titullapa = rep::dump(p->document());
    });
    klerks.on(h).press(QStringLiteral("btPrintIntrastat"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"PAPILDLAPA\""))) << lapas.toStdString();
    EXPECT_TRUE(
        lapas.contains(QStringLiteral("INTRASTAT IEVEDUMS 1A par laika periodu 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"2026.01\""))) << lapas.toStdString();
    EXPECT_TRUE(titullapa.contains(QStringLiteral("Kopējais aizpildīto rindu skaits pārskata veidlapā ")))
        << titullapa.toStdString();
    EXPECT_TRUE(titullapa.contains(QStringLiteral("\"UPDK 0615504\""))) << titullapa.toStdString();
    QFile f(tmp.file(QStringLiteral("Intrastat1AIeved.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.contains("<Code>Ievedums-1A</Code>"));
    EXPECT_TRUE(xml.contains("<Month>M01</Month>"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(QLatin1Char('|')).toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// ADMIN on the demonstration firm opens the goods reports from the menu, chooses the alcohol circulation
// kind on the turnover tab (a goods item sold in the month is a drink on its card) and previews the
// report for the month: Table 1 has the drink's row and the file for the tax authority is in the report
// folder.
TEST_F(KlerkaDiena, AlcoholCirculationForAMonth) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    db::Query q(
        c(), QStringLiteral("SELECT FIRST 1 O_PRCOUT.ISPRECE FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = "
                            "O_PRCOUT.ISPAVOUT WHERE O_PAVOUT.DATUMS >= '01.01.2026' AND O_PAVOUT.DATUMS < "
                            "'01.02.2026' ORDER BY O_PRCOUT.ISN"));
    q.open();
    ASSERT_FALSE(q.eof());
    const qint64 prece = q.field(0).asInt64();
    q.close();
    {
        db::SaveScope save(c());
        db::Query(c(), QStringLiteral("INSERT INTO N_PAPILDGRUP1 (GNOS, KODS) VALUES ('Vīns', 'V1')")).exec();
        db::Query u(c(), QStringLiteral(
                             "UPDATE N_KLPREC SET ISPAPILDGRUP1 = (SELECT MAX(ISN) FROM N_PAPILDGRUP1), "
                             "LITRAZA = 0.75, ISPRKLIENT = (SELECT MIN(ISN) FROM N_KLIENT) WHERE ISN = :P"));
        u.setParam(u"P", prece);
        u.exec();
        save.commit();
    }
    auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QRadioButton* alkohols = h->AtskVeids->findChildren<QRadioButton*>().at(12);
    ASSERT_TRUE(alkohols->isEnabled());
    alkohols->click();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    h->DatumsNo->setDate(QDate(2026, 1, 1));
    h->DatumsLidz->setDate(QDate(2026, 1, 31));
    const QString lapas = skatit(klerks, h, QStringLiteral("btAtskApgrozAtsk"));
    EXPECT_TRUE(lapas.contains(QStringLiteral(
        "Pārskats par alkoholisko dzērienu (t.sk. alus) apriti vairumtirdzniecībā 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("GRUPA \"Vīns\""))) << lapas.toStdString();
    QFile f(tmp.file(QStringLiteral("DOKAVV2.XML")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.contains("<ParskMen>01</ParskMen>"));
    EXPECT_TRUE(xml.contains("<Nosaukums1>V"));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// ADMIN on the demonstration firm previews the VAT appendix's first part from the waybill reports:
// the file for the tax authority's system is written into the report folder and the clerk is told
// where it is (without a report folder: DeklaracijuFailiCelsTest.cpp).
TEST_F(KlerkaDiena, TheVatAppendixSaysWhereItsFileIs) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    const size_t jautats = klerks.filesAsked().size();
    klerkasoli::PvnPielikumaPirmaDala(klerks, h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    const QString fails = tmp.file(QStringLiteral("EDS_PVN_1_1000.XML"));
    EXPECT_TRUE(QFile::exists(fails));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("EDS fails ierakstīts: %1").arg(QDir::toNativeSeparators(fails))});
    EXPECT_EQ(klerks.filesAsked().size(), jautats) << "the report folder is where the file goes";
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
