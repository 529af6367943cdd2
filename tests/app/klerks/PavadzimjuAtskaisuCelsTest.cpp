#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "common/data/Epasts.h"
#include "common/output/Excelexport.h"
#include "platform/ui/RadioGroup.h"
#include "reports/waybills/AtskPavadzimesForm.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

// ADMIN on the demonstration firm opens the waybill reports from the menu, chooses the central warehouse
// in the issued-waybills page's selection and previews the summary register for a month; then every
// other output of the page runs from its button to its preview, and the factoring file is written.
namespace {

QRadioButton* Izvele(TAtskPavadzimes* h, int i) {
    return h->IzrPavForma->findChildren<QRadioButton*>().at(i);
}

} // namespace

TEST_F(KlerkaDiena, WaybillReportsSummaryRegisterForAMonth) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Lappuses->currentWidget(), h->IzrakstPavadz);
    EXPECT_EQ(h->DatumsNo->date(), QDate(2026, 1, 1));
    EXPECT_EQ(h->DatumsLidz->date(), QDate(2026, 1, 31));
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());

    Izvele(h, 1)->click();
    EXPECT_TRUE(h->cmbApmaksVeidi->isVisible());
    // every payment kind
    h->cmbApmaksVeidi->setCurrentIndex(-1);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseIzrakst"));
    EXPECT_FALSE(AtlaseAtsk2->NodaluTeksts.isEmpty());
    const QString lapas = skatit(klerks, h, QStringLiteral("btIzrakstPZ"));
    EXPECT_TRUE(
        lapas.contains(QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES - SUMMĀRĀ FORMA 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Centrālā noliktava"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral(" QRSysData4 \"1\""))) << lapas.toStdString(); // a first line
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("IzrPavSummara.XLSX"))));

    // closing only hides it; the tool button brings the same window back with its choices
    klerks.on(h).press(QStringLiteral("btClose"));
    EXPECT_FALSE(h->isVisible());
    QToolButton* poga = forma->Poga("spAtskPavadzimes");
    ASSERT_TRUE(poga);
    ASSERT_TRUE(poga->isEnabled());
    poga->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(AtskPavadzimes, h);
    EXPECT_EQ(h->IzrPavForma->itemIndex(), 1);
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

TEST_F(KlerkaDiena, WaybillReportsEveryOutputToItsPreview) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    struct Gadijums {
        int izvele;
        const char* virsraksts;
    } const gadijumi[] = {
        {0, "IZRAKSTĪTĀS PAVADZĪMES (IZVĒRSTĀ FORMA)"},
        {2, "IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA DIENĀM"},
        {3, "IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA KLIENTU GRUPĀM"},
        {4, "IZRAKSTĪTĀS PAVADZĪMES VALŪTĀ"},
        {5, "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA BEZ IEP.CENAS)"},
        {6, "Preču pavadzīme - rēķins REĢISTRĀCIJAS ŽURNĀLS"},
        {7, "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA 3)"},
        {8, "Atskaite par realizētajām precēm par apmaksas veidiem"},
        {9, "IZRAKSTĪTĀS PAVADZĪMES AR BONUSU. Atlase pēc apmaksas datuma"},
        {11, "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA AR 3. IEPIRKUMA CENU)"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.izvele);
        Izvele(h, g.izvele)->click();
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        });
        klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
    }
    // the factoring file for the kind shown first
    Izvele(h, 10)->click();
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btIzrakstPZ"));
    const QString cels = tmp.file(QStringLiteral("SwedFaktorings.XLSX"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Izveidots faktoringa fails ") + cels);
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// On the registration journal page the clerk chooses the central warehouse, previews the journal of the
// month and then writes the text file, which is mailed.
TEST_F(KlerkaDiena, WaybillReportsRegistrationJournalAndTextFile) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    // after the main window, which sets the program's own sender as it opens
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    ASSERT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->PrecSanDok)));
    h->Lappuses->setCurrentWidget(h->PrecSanDok);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlasePavaddok"));
    EXPECT_FALSE(AtlaseAtsk1->NodaluTeksts.isEmpty());
    const QString lapas = skatit(klerks, h, QStringLiteral("btPrintPavaddok"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("PREČU PAVADDOKUMENTU REĢISTRS 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Centrālā noliktava"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Darījuma apraksts"))) << lapas.toStdString();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PrecSanDok.XLSX"))));

    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btSaneIzrUzTXT"));
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("SanIzrFails.txt"))));
    ASSERT_EQ(pasts.vestules.size(), 1);
    EXPECT_EQ(pasts.vestules[0].tema, QStringLiteral("Periods 01.01.2026-31.01.2026"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Fails SanIzrFails.txt izveidots un nosūtīts uz e-mail")});
    IestatitServisaEpastu(nullptr);
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// On the agents page the clerk chooses the delivery places and previews them for the month.
TEST_F(KlerkaDiena, WaybillReportsAgentsDeliveryPlaces) {
    DemoDiena();
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->tabAgentuAtsk);
    h->rdAtskVeidsAgenti->findChildren<QRadioButton*>().at(4)->click();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseAgentuAtsk"));
    EXPECT_FALSE(AtlaseAtsk7->NodaluTeksts.isEmpty());
    const QString lapas = skatit(klerks, h, QStringLiteral("btPrintAgentuAtsk"));
    EXPECT_TRUE(
        lapas.contains(QStringLiteral("AĢENTU PIEGĀDES VIETAS par laika periodu 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Unikālo adrešu skaits"))) << lapas.toStdString();
}

// On the settlement page the clerk chooses the central warehouse and previews the settlement of goods of
// the month, every kind and the summary; on the invoices page the invoices of the month, after which the
// start number continues; on the agents page the bonuses by waybills.
TEST_F(KlerkaDiena, WaybillReportsSettlementInvoicesAndBonuses) {
    DemoDiena();
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h =
        Atvert<TAtskPavadzimes>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par pavadzīmēm")});
    ASSERT_TRUE(h);
    ASSERT_TRUE(h->Lappuses->isTabEnabled(h->Lappuses->indexOf(h->PavadzPrecNor)));
    h->Lappuses->setCurrentWidget(h->PavadzPrecNor);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlasePavadzPrecuNorekins"));
    EXPECT_FALSE(AtlaseAtsk4->NodaluTeksts.isEmpty());
    QString lapas = skatit(klerks, h, QStringLiteral("btPrintPavadzPrecuNorekins"));
    for (const char* v : {"SAŅEMTĀS PAVADZĪMES 01.01.2026-31.01.2026", "PĀRVIETOTO PREČU PAVADZĪMES",
                          "IZRAKSTĪTĀS PAVADZĪMES 01.01.2026", "PAVADZĪMJU PREČU NORĒĶINA SUMMĀRĀ ATSKAITE",
                          "Atlikums uz perioda beigām :"})
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(v))) << v << "\n" << lapas.toStdString();
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PavPrNorSanemts.XLSX"))));

    h->Lappuses->setCurrentWidget(h->tabRekPavadz);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    h->shRekSakNr->setText(QStringLiteral("100"));
    lapas = skatit(klerks, h, QStringLiteral("btPrintRekiniParPZ"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("RĒĶINA Nr.: 100"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("SUMMA APMAKSAI")));
    EXPECT_GT(h->shRekSakNr->text().toInt(), 100);

    h->Lappuses->setCurrentWidget(h->tabAgentuAtsk);
    h->rdAtskVeidsAgenti->findChildren<QRadioButton*>().at(0)->click();
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    lapas = skatit(klerks, h, QStringLiteral("btPrintAgentuAtsk"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("AĢENTU BONUSI NO PAVADZĪMJU SUMMĀM par laika periodu")))
        << lapas.toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
