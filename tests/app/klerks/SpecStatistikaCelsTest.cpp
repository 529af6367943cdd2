/*
 * Drives the special statistics window of the demonstration firm as a clerk would and checks the
 * previews, files and messages it produces. Apart from the test on the shipped demonstration data,
 * the tests first insert a sale of today to a client in a group and a chain, and point the report
 * folder at a temporary directory. Dialog handlers are registered before the button press that
 * opens the dialog, and what they captured is checked after the press returns. The report folder
 * and the chosen language are shared state outside the window, so they are put back at the end of
 * the tests that change them.
 */
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/CodePage.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/RadioGroup.h"
#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "tests/testlib/Valoda.h"

#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>

// ADMIN on the demonstration firm opens the special statistics from the menu, walks its tabs, chooses a
// client group in the first tab's selection, previews the sales by goods and client groups, saves them as
// PDF and writes the ELVI chain file for a café that belongs to a chain.
namespace {
// A café of a client group and a chain with a sale of today on the demonstration firm.
void kafejnicasPardosana(db::Connection& c) {
    // The tests using this sale leave the window's period as it opens, so they rely on that period
    // taking in the current day.
    const QDateTime sodien(QDate::currentDate(), QTime(0, 0));
    {
        // Group, chain, client change, waybill and line are saved as one unit, committed before a
        // window reads them.
        db::SaveScope save(c);
        const int grupa =
            db::scalar<int>(c, "INSERT INTO N_KLGRUP (GNOS) VALUES ('Kafejnīcas') RETURNING ISN");
        const int tikls =
            db::scalar<int>(c, "INSERT INTO N_TIKLS (GNOS, BONUSS) VALUES ('ELVI', 3) RETURNING ISN");
        // Client 5 is also the buyer on the waybill below; this link is what puts the sale under
        // the group in the reports and under the chain in the ELVI file.
        db::Query(c, QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1, ISTIKLS = %2 WHERE ISN = 5")
                         .arg(grupa)
                         .arg(tikls))
            .exec();
        // The totals must agree with the line inserted next: 10 × 1.19 = 11.90 without VAT, and 12
        // % of it is 1.428, so 13.328 is stored as 13.33.
        const int pz =
            db::scalar<int>(c,
                            "INSERT INTO O_PAVOUT (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, BEZPVNSUMMA, "
                            "KOPSUMMA) VALUES (:D, 'SS-1', 5, 2, 11.90, 13.33) RETURNING ISN",
                            {{"D", sodien}});
        db::Query(
            c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS, "
                              "PIECENOJ) VALUES (%1, 2, 10, 1.19, 0.82, 12, 0)")
                   .arg(pz))
            .exec();
        save.commit();
    }
}
} // namespace

TEST_F(KlerkaDiena, SpecialStatisticsFromTheMenu) {
    kafejnicasPardosana(c());
    // Files written without a file dialog land here, which is why the XLSX and CSV are later
    // looked for under `tmp`.
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskSpecStatistika>(
        {QStringLiteral("Atskaites"), QStringLiteral("Speciālās statistikas atskaites")});
    ASSERT_TRUE(h);
    for (QWidget* t : {h->IzrakstPavadz, h->TabSheet1, h->TabSheet6, h->TabSheet4, h->TabSheet9}) {
        SCOPED_TRACE(t->objectName().toStdString());
        h->Lappuses->setCurrentWidget(t);
        // The page switch has to be processed before the checks, so that they look at the tab as
        // laid out and shown.
        QCoreApplication::processEvents();
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // offending texts.
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    }
    // The loop ends on TabSheet9, while the buttons pressed next belong to this tab.
    h->Lappuses->setCurrentWidget(h->IzrakstPavadz);
    QCoreApplication::processEvents();

    // Runs while the press below is still in progress: the dialog is modal, so a handler
    // registered after the press would come too late.
    klerks.inDialog([&](testlib::Window& d) {
        auto* a = dynamic_cast<TAtlaseAtsk*>(d.widget());
        ASSERT_TRUE(a);
        EXPECT_EQ(testlib::clippedTexts(a), QStringList());
        a->Lappuses->setCurrentWidget(a->KlientuGrupas);
        QCoreApplication::processEvents();
        // The first row is expected to be the group inserted by kafejnicasPardosana; the selection
        // text checked after the dialog closes proves it.
        d.markRow(0, QStringLiteral("grdKlGrupas"));
        d.press(QStringLiteral("btClose"));
    });
    klerks.on(h).press(QStringLiteral("btAtlaseRealizZovadeKlientuGrupas"));
    EXPECT_EQ(AtlaseAtsk1->KlGrupuTeksts, QStringLiteral("Kafejnīcas"));

    const QString pdf = tmp.file(QStringLiteral("spec.pdf"));
    // The answer to the file dialog has to be ready before `saveAs` asks for it inside the preview
    // handler.
    klerks.chooseFile(pdf);
    // Declared outside the handler because the preview is gone by the time the pages are checked.
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
        // A fixed size keeps the clipping check independent of the size the preview opens with.
        p->resize(1000, 800);
        testlib::showAndSettle(p);
        EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        p->saveAs();
    });
    klerks.on(h).press(QStringLiteral("btPrintRealizZovadeKlientuGrupas"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("REALIZĀCIJA PAR PRECĒM UN KLIENTU GRUPĀM")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"Kafejnīcas\""))) << lapas.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // The last argument sends the text to standard output, and `-layout` keeps the columns in
    // place. The tool must be installed: if it can't start, the wait below fails the test.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    // 10 × 1.19 with 12 % VAT
    for (const char* t : {"REALIZĀCIJA PAR PRECĒM UN KLIENTU GRUPĀM", "Kafejnīcas", "13.33", "Kopā :"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
    // The test asked only for the PDF; the workbook comes from the same report run and goes to the
    // report folder.
    EXPECT_TRUE(QFile::exists(tmp.file(QStringLiteral("SpecZovadeKlGrupas.XLSX"))));

    h->Lappuses->setCurrentWidget(h->TabSheet9);
    QCoreApplication::processEvents();
    // Messages from the earlier steps are dropped, so the exact comparison below sees only what
    // this press shows.
    klerks.clearShown();
    h->rdVeikTikluAtskVeids->findChildren<QRadioButton*>().at(0)->click();
    klerks.on(h).press(QStringLiteral("btPrintVeikTikluAtsk"));
    const QString elvi = tmp.file(QStringLiteral("ElviTikls.CSV"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Izveidots fails ") + elvi});
    QFile f(elvi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The chain file is in the Baltic code page, not UTF-8, so it is decoded before being
    // searched.
    const QString saturs = core::fromCp1257(f.readAll());
    // 11.90 is the sale without VAT, and the chain's 3 % bonus on it is 0.357, written as 0.36.
    // The match includes the CRLF, so it also fixes the end of the line.
    EXPECT_TRUE(saturs.contains(QStringLiteral(";11.90;0.36;0.36;\r\n"))) << saturs.toStdString();
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// On the demonstration firm as shipped every client is in a group: the sales by goods and client
// groups, run from its tab with the hub's own period, shows the period's sales under their groups.
TEST_F(KlerkaDiena, SalesByClientGroupsOfTheDemonstrationFirm) {
    DemoDiena();
    // Checks the premise of the test: a client with no group or with group 1 counts as ungrouped,
    // and past the first client there must be none.
    EXPECT_EQ(
        db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLIENT WHERE ISN > 1 AND COALESCE(ISKLGRUPA, 1) = 1"),
        0);
    auto* h = Atvert<TAtskSpecStatistika>(
        {QStringLiteral("Atskaites"), QStringLiteral("Speciālās statistikas atskaites")});
    ASSERT_TRUE(h);
    h->Lappuses->setCurrentWidget(h->IzrakstPavadz);
    QCoreApplication::processEvents();
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    klerks.on(h).press(QStringLiteral("btPrintRealizZovadeKlientuGrupas"));
    // A report that ran through to its preview shows no message on the way.
    EXPECT_EQ(klerks.shown(), QStringList());
    // the month's sales went to the café and the school, both of the catering group
    EXPECT_TRUE(lapas.contains(QStringLiteral("GR_1 \"Ēdināšana\""))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("PRECE \"Piens 2,5% 1 l\""))) << lapas.toStdString();
}

// Every other report the hub's enabled tabs start, each run from its tab's print button to its preview as
// the clerk does: the form chosen on the tab, its title in the pages and no text clipped in the preview.
TEST_F(KlerkaDiena, SpecialStatisticsEveryFormToItsPreview) {
    kafejnicasPardosana(c());
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    auto* h = Atvert<TAtskSpecStatistika>(
        {QStringLiteral("Atskaites"), QStringLiteral("Speciālās statistikas atskaites")});
    ASSERT_TRUE(h);
    // `forma` is null where the tab offers no choice of form, and `veids` is then ignored. The
    // rows hold pointers into the open window, so the table can only be built after it.
    struct Gadijums {
        QWidget* tabs;
        ui::RadioGroup* forma;
        int veids;
        const char* poga;
        const char* virsraksts;
    } const gadijumi[] = {
        {h->IzrakstPavadz, h->rdRealizPrecKlGrupForma, 1, "btPrintRealizZovadeKlientuGrupas",
         "REALIZĀCIJA PAR KLIENTIEM UN PREČU GRUPĀM"},
        {h->TabSheet1, h->rdRealizAtlikAtskVeids, 0, "btPrintRealizUnAtlikumiPrecuGrupas",
         "REALIZĀCIJA UN ATLIKUMI PAR PREČU GRUPĀM"},
        {h->TabSheet1, h->rdRealizAtlikAtskVeids, 1, "btPrintRealizUnAtlikumiPrecuGrupas",
         "APGROZĪJUMS PAR PREČU GRUPĀM AR IESPĒJAMO BRUTTO PEĻŅU"},
        {h->TabSheet6, nullptr, 0, "btPrintApgrStruktura", "APGROZĪJUMA STRUKTŪRA PAR PREČU GRUPĀM"},
        {h->TabSheet4, nullptr, 0, "btPrintKlientuBruto", "BRUTTO PEĻŅA PAR KLIENTIEM"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.poga);
        h->Lappuses->setCurrentWidget(g.tabs);
        QCoreApplication::processEvents();
        // A click, as the clerk makes it, and not a direct change of state. Two rows share one
        // button on TabSheet1 and differ only by this choice.
        if (g.forma) g.forma->findChildren<QRadioButton*>().at(g.veids)->click();
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        // Fresh for each report, so pages of the previous one can't satisfy the title check when
        // no preview opens.
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        });
        klerks.on(h).press(QString::fromLatin1(g.poga));
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
    }
    DokumentuIzvade::AtskaisuKatalogs.clear();
}

// After a login in English or Russian the hub's report titles and its chain-file messages speak that
// language, on the demonstration firm as shipped: each report run to its preview from its tab, the ELVI
// file written, then refused for a select that fails.
TEST_F(KlerkaDiena, SpecialStatisticsTitlesAndMessagesInTheLoginsLanguage) {
    kafejnicasPardosana(c());
    DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    // `virsraksti` runs parallel to the `atskaites` table below: title i belongs to report i, so a
    // row added or moved in one must be added or moved in both languages.
    struct Valoda {
        const char* kods;
        std::vector<const char*> virsraksti;
        const char *izveidots, *netika;
    } const valodas[] = {
        {"EN",
         {"SALES BY GOODS AND CLIENT GROUPS", "SALES BY GOODS GROUPS AND CLIENT GROUPS",
          "SALES BY CLIENTS AND GOODS GROUPS", "SALES AND STOCK BY GOODS GROUPS",
          "TURNOVER BY GOODS GROUPS WITH POSSIBLE GROSS PROFIT", "TURNOVER STRUCTURE BY GOODS GROUPS",
          "GROSS PROFIT BY CLIENTS WITH THE GOODS OF THE 3RD EXTRA GROUP FOR THE PERIOD"},
         "File created",
         "The file was not created!"},
        {"RU",
         {"РЕАЛИЗАЦИЯ ПО ТОВАРАМ И ГРУППАМ КЛИЕНТОВ", "РЕАЛИЗАЦИЯ ПО ГРУППАМ ТОВАРОВ И ГРУППАМ КЛИЕНТОВ",
          "РЕАЛИЗАЦИЯ ПО КЛИЕНТАМ И ГРУППАМ ТОВАРОВ", "РЕАЛИЗАЦИЯ И ОСТАТКИ ПО ГРУППАМ ТОВАРОВ",
          "ОБОРОТ ПО ГРУППАМ ТОВАРОВ С ВОЗМОЖНОЙ ВАЛОВОЙ ПРИБЫЛЬЮ", "СТРУКТУРА ОБОРОТА ПО ГРУППАМ ТОВАРОВ",
          "ВАЛОВАЯ ПРИБЫЛЬ ПО КЛИЕНТАМ С ТОВАРАМИ 3-Й ДОПОЛНИТЕЛЬНОЙ ГРУППЫ ЗА ПЕРИОД"},
         "Создан файл",
         "Файл не создан!"},
    };
    for (const Valoda& v : valodas) {
        SCOPED_TRACE(v.kods);
        // The language is set before the window is created, and a new window is made for each
        // language, so its texts are built in that language.
        testlib::IzveletiesValodu(z->dati, QString::fromLatin1(v.kods));
        TAtskSpecStatistika* h = GetAtskSpecStatistika(nullptr, sesija());
        testlib::showAndSettle(h);
        // each report: its tab, its choice on the tab, its print button
        struct Atskaite {
            QWidget* tabs;
            ui::RadioGroup* izvele;
            int vieta;
            const char* poga;
        } const atskaites[] = {
            {h->IzrakstPavadz, h->rdRealizPrecKlGrupForma, 0, "btPrintRealizZovadeKlientuGrupas"},
            {h->IzrakstPavadz, h->rdPrecKlGrupVeids, 1, "btPrintRealizZovadeKlientuGrupas"},
            {h->IzrakstPavadz, h->rdRealizPrecKlGrupForma, 1, "btPrintRealizZovadeKlientuGrupas"},
            {h->TabSheet1, h->rdRealizAtlikAtskVeids, 0, "btPrintRealizUnAtlikumiPrecuGrupas"},
            {h->TabSheet1, h->rdRealizAtlikAtskVeids, 1, "btPrintRealizUnAtlikumiPrecuGrupas"},
            {h->TabSheet6, nullptr, 0, "btPrintApgrStruktura"},
            {h->TabSheet4, nullptr, 0, "btPrintKlientuBruto"},
        };
        // Counted by index because `i` also picks the expected title.
        for (size_t i = 0; i < std::size(atskaites); ++i) {
            const Atskaite& a = atskaites[i];
            SCOPED_TRACE(a.poga);
            h->Lappuses->setCurrentWidget(a.tabs);
            QCoreApplication::processEvents();
            // Choices persist from row to row, so order matters: the first report relies on
            // `rdPrecKlGrupVeids` as the window opens with it, and the second row then changes it.
            if (a.izvele) a.izvele->findChildren<QRadioButton*>().at(a.vieta)->click();
            QString lapas;
            klerks.inDialog([&](testlib::Window& d) {
                auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
                ASSERT_TRUE(p);
                lapas = rep::dump(p->document());
            });
            klerks.on(h).press(QString::fromLatin1(a.poga));
            // The title must be followed by a space and the window's own period, which ties the
            // heading to the period the report was run for.
            EXPECT_TRUE(lapas.contains(QString::fromUtf8(v.virsraksti[i]) + QLatin1Char(' ') + h->Periods()))
                << lapas.toStdString();
        }
        h->Lappuses->setCurrentWidget(h->TabSheet9);
        QCoreApplication::processEvents();
        h->rdVeikTikluAtskVeids->findChildren<QRadioButton*>().at(0)->click();
        klerks.clearShown();
        klerks.on(h).press(QStringLiteral("btPrintVeikTikluAtsk"));
        EXPECT_EQ(klerks.shown(), QStringList{QString::fromUtf8(v.izveidots) + QLatin1Char(' ') +
                                              tmp.file(QStringLiteral("ElviTikls.CSV"))});
        // A text given as the agent's key makes the select behind the chain file fail. The refusal
        // names only the file, where the success message above gives its full path.
        TAtlaseAtsk* a = h->TabasAtlase(9);
        a->AgentsWhere.add(QStringLiteral("ISAGENTS"), db::Op::Equal, {QStringLiteral("nav skaitlis")});
        klerks.clearShown();
        klerks.on(h).press(QStringLiteral("btPrintVeikTikluAtsk"));
        EXPECT_EQ(klerks.shown(),
                  QStringList{QString::fromUtf8(v.netika) + QStringLiteral(" ElviTikls.CSV")});
        // Removes the failing condition so that it can't spoil a later select made with this
        // selection.
        a->AgentsWhere = {};
        // Created without a parent, so the test deletes the window itself before the next language
        // is set.
        delete h;
    }
    // The other tests here look for Latvian menu entries and titles, so the language is set back.
    testlib::IzveletiesValodu(z->dati, QStringLiteral("LV"));
    DokumentuIzvade::AtskaisuKatalogs.clear();
}
