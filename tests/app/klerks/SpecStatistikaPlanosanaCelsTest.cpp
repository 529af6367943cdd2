/*
 * Inserts a sale dated today and then works the special statistics form as a user would: pick a
 * page, pick a department, press the print button, inspect the preview. Each button press blocks
 * in a modal preview, so the file choice and the dialog callback are queued before it and the
 * captured text is checked after it. The Latvian test also saves PDFs, reads them back as text and
 * looks for the export files left in the report folder; the English one compares only messages and
 * titles. Both share the static report folder, set at the start and cleared at the end, and both
 * choose the department before the reports that need it.
 */
#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Preview.h"
#include "platform/ui/RadioGroup.h"
#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "tests/testlib/Valoda.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>

// ADMIN on the demonstration firm runs the ordering, planning, forecast, department-turnover and
// gross-profit tabs of the special statistics from the menu to their previews.
namespace {

// A sale of today from the central warehouse, so the current month has figures.
void planosanasPardosana(db::Connection& c) {
    db::SaveScope save(c);
    // RETURNING hands back the key of the new header, which the line below needs for ISPAVOUT. The
    // date is today at midnight.
    const int pz =
        db::scalar<int>(c,
                        "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) VALUES (:D, 'SP-1', "
                        "5, 2) RETURNING ISN",
                        {{"D", QDateTime(QDate::currentDate(), QTime(0, 0))}});
    // Ten units at 1.19 against an IEP_CENA of 0.82 leave 0.37 a unit, 3.70 in all. The quantity
    // of 10 is what the forecast workbook is searched for at the end of the first test.
    db::Query(c,
              QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                             "PIECENOJ) VALUES (%1, 2, 10, 1.19, 0.82, 12, 0)")
                  .arg(pz))
        .exec();
    // Committed only after both inserts, so the header and its line are stored together.
    save.commit();
}

// Gives the text of a PDF by running pdftotext, which must be on the PATH; the final "-" sends the
// text to standard output and -layout keeps the columns side by side.
QString planosanasPdfTeksts(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False after 30 seconds or when the program could not start. EXPECT does not stop here, so
    // the caller then gets whatever was read, possibly empty text, and its own check fails too.
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(KlerkaDiena, SpecialStatisticsPlanningTabsToTheirPreviews) {
    planosanasPardosana(c());
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskSpecStatistika>(
        {QStringLiteral("Atskaites"), QStringLiteral("Speciālās statistikas atskaites")});
    ASSERT_TRUE(h);
    for (QWidget* t : {h->TabSheet2, h->tabSagadePlanosana, h->TabSheet5, h->TabSheet8, h->tabPardBrutto}) {
        SCOPED_TRACE(t->objectName().toStdString());
        h->Lappuses->setCurrentWidget(t);
        // Lets the page switch take effect before the page is measured for clipped texts.
        QCoreApplication::processEvents();
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    }

    // planning: without a department the tab says so; with the central warehouse chosen it previews
    h->Lappuses->setCurrentWidget(h->tabSagadePlanosana);
    QCoreApplication::processEvents();
    // Emptied first, so that the comparison below proves this press raised exactly one message.
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btSagadePlanosana"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Jāatlasa vismaz viena nodaļa !!!")});
    centralaNoliktava(klerks, h, QStringLiteral("BitBtn7"));
    // The entry is chosen by the combo's own first text, so the test does not depend on a
    // department's name.
    klerks.on(h).select(QStringLiteral("cmbSagadePlanNodala"), h->cmbSagadePlanNodala->itemText(0));

    // the months' stock and the forecast's stock of the central warehouse, chosen in their tabs' dialogs
    for (QWidget* t : {h->TabSheet2, h->TabSheet5}) {
        h->Lappuses->setCurrentWidget(t);
        QCoreApplication::processEvents();
        // AtlasesPogas is indexed by page position, so the tab must be a page of Lappuses; the
        // object name found there tells the helper which button to press.
        centralaNoliktava(klerks, h, h->AtlasesPogas[size_t(h->Lappuses->indexOf(t))]->objectName());
    }
    // Exactly one department, key 2, the same ISNODALA the inserted sale carries.
    EXPECT_EQ(h->TabasAtlase(2)->NodaluIsn, std::vector<qint64>{2});

    struct Gadijums {
        QWidget* tabs;
        const char* poga;
        // Looked for whole in the preview, and by its first 20 characters in the PDF. It holds
        // Latvian letters and is therefore read as UTF-8, while the button and file names are
        // plain ASCII.
        const char* virsraksts;
        const char* pdf;
    } const gadijumi[] = {
        {h->TabSheet2, "btPrintPasutRealizSanemts", "PASŪTĪTS, REALIZĒTS, SAŅEMTS MĒNEŠU GRIEZUMĀ",
         "pasut.pdf"},
        {h->tabSagadePlanosana, "btSagadePlanosana", "SAGĀDES PLĀNOŠANAS ATSKAITE", "sagade.pdf"},
        {h->TabSheet8, "btApgrozZovadeGrupasNodalas", "APGROZĪJUMS PAR PRECĒM/PREČU GRUPĀM", "apgr.pdf"},
        {h->tabPardBrutto, "btPrintPardosanaBrutto", "Pārdošanas atskaite par", "brutto.pdf"},
        {h->TabSheet5, "btPrintPrognozesana", "PREČU PROGNOZĒŠANA (1. forma)", "prognoze.pdf"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.poga);
        h->Lappuses->setCurrentWidget(g.tabs);
        QCoreApplication::processEvents();
        klerks.clearShown();
        // Each case has its own file name, so a PDF saved by an earlier case cannot satisfy the
        // check that the file exists.
        const QString pdf = tmp.file(QString::fromLatin1(g.pdf));
        klerks.chooseFile(pdf);
        QString lapas;
        // Runs while the press below is held in the modal preview. A failed ASSERT leaves only
        // this callback; the page text then stays empty and the title check after the press fails
        // as well.
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            // The text is copied out while the dialog is alive, because it is compared only after
            // the press has returned.
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
            p->saveAs();
        });
        klerks.on(h).press(QString::fromLatin1(g.poga));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
        ASSERT_TRUE(QFile::exists(pdf));
        // Only the first 20 characters are needed, for example "PASŪTĪTS, REALIZĒTS,", so a long
        // title that wraps further on still matches.
        EXPECT_TRUE(planosanasPdfTeksts(pdf).contains(QString::fromUtf8(g.virsraksts).left(20)))
            << planosanasPdfTeksts(pdf).toStdString();
    }
    // No file was chosen under these names: the reports run in the loop have to leave them in the
    // report folder themselves.
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("AtlikumiRealizets.txt"))));
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("SagadePlanosana.XLSX"))));
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("PardosanaBruto.XLSX"))));

    // forecast form 1 over the current month: today's ten units of the sale are in every column; its
    // workbook holds the printed lines
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(tmp.file(QStringLiteral("PrecuPrognozesana.XLSX")), lapas));
    ASSERT_FALSE(lapas.isEmpty());
    ASSERT_FALSE(lapas[0].rows.isEmpty());
    // The column is found by position, the eighth field name. QStringList-style value() gives an
    // empty name instead of failing when there are fewer.
    const int realizacija = lapas[0].fieldIndex(lapas[0].fieldNames.value(7));
    bool desmit = false;
    // One row with 10 or more is enough, since other sales of the same goods may raise the figure
    // above today's ten.
    for (const auto& r : lapas[0].rows)
        desmit = desmit || r.value(realizacija).toDouble() >= 10;
    EXPECT_TRUE(desmit);

    // form 2 from the same tab, saved as PDF too
    h->rdPrPrognozAtskForma->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    const QString pdf2 = tmp.file(QStringLiteral("prognoze2.pdf"));
    klerks.chooseFile(pdf2);
    QString otra;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        otra = rep::dump(p->document());
        p->saveAs();
    });
    // The same button as for form 1; the radio button clicked above decides which title comes out.
    klerks.on(h).press(QStringLiteral("btPrintPrognozesana"));
    EXPECT_TRUE(otra.contains(QStringLiteral("PREČU PROGNOZĒŠANA (2. forma)"))) << otra.toStdString();
    EXPECT_TRUE(planosanasPdfTeksts(pdf2).contains(QStringLiteral("REALIZĀCIJA PAR PERIODIEM")));
    // The folder is static and outlives the test, while the temporary directory belongs to this
    // test alone.
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// After an English login the planning tab's refusal and the planning and department-turnover reports'
// titles speak English.
TEST_F(KlerkaDiena, SpecialStatisticsPlanningInEnglish) {
    planosanasPardosana(c());
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    // Chosen before the form is created, so the form is built in English from the start.
    testlib::IzveletiesValodu(z->dati, QStringLiteral("EN"));
    // Created directly and without a parent, so the test owns the form and deletes it itself.
    TAtskSpecStatistika* h = GetAtskSpecStatistika(nullptr, sesija());
    testlib::showAndSettle(h);
    h->Lappuses->setCurrentWidget(h->tabSagadePlanosana);
    QCoreApplication::processEvents();
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btSagadePlanosana"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Select at least one department!")});
    centralaNoliktava(klerks, h, QStringLiteral("BitBtn7"));
    klerks.on(h).select(QStringLiteral("cmbSagadePlanNodala"), h->cmbSagadePlanNodala->itemText(0));
    struct Gadijums {
        QWidget* tabs;
        const char* poga;
        const char* virsraksts;
    } const gadijumi[] = {
        {h->tabSagadePlanosana, "btSagadePlanosana", "PROCUREMENT PLANNING REPORT"},
        {h->TabSheet8, "btApgrozZovadeGrupasNodalas",
         "TURNOVER BY GOODS/GOODS GROUPS BY DEPARTMENTS/WAREHOUSES"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.poga);
        h->Lappuses->setCurrentWidget(g.tabs);
        QCoreApplication::processEvents();
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
        });
        klerks.clearShown();
        klerks.on(h).press(QString::fromLatin1(g.poga));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
    }
    delete h;
    // The language choice outlasts the form, and the other tests compare Latvian texts.
    testlib::IzveletiesValodu(z->dati, QStringLiteral("LV"));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
