/*
 * Runs the price-list, promotion and packaging-tax tabs of the goods reports hub through their own
 * buttons and checks what comes out: the dumped preview pages, the messages shown, the CSV and PDF
 * files and a stored tax rate. A fixture sends report files to the temporary directory and opens
 * the hub from its menu on a wanted tab with January 2026 as the period. Tests that need extra
 * rows commit them before the hub is opened. Answers to dialogs are handed over before the button
 * press that raises the dialog, and the results are compared after the press returns.
 */
#include "AtskaisuHubaCels.h"
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeForm.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

namespace {

// Picks a choice by its position among the group's radio buttons, counted from 0, so reordering
// the buttons changes what the callers select. A click on a disabled button does nothing. Events
// are processed so that queued reactions have run before the next check.
void izvelet(ui::RadioGroup* r, int i) {
    r->findChildren<QRadioButton*>().at(i)->click();
    QCoreApplication::processEvents();
}

// The last "-" makes pdftotext write to standard output instead of a file beside the PDF. If the
// tool is not installed or fails, the text is empty, so the callers' checks for expected words
// fail.
QString pdfTeksts(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class CenuLapuCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    }
    // The report directory is a static shared by the whole test process. Clearing it here also
    // covers a test body left early by a failed ASSERT.
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        KlerkaDiena::TearDown();
    }
    // The tab is passed as a pointer to member because the form does not exist yet when the test
    // names it. A form that did not open gives null, which the caller must assert on: ASSERT
    // macros cannot be used in a function that returns a value.
    TAtskZovade* hubs(QWidget* TAtskZovade::*lapa) {
        auto* h = Atvert<TAtskZovade>({QStringLiteral("Atskaites"), QStringLiteral("Atskaites par precēm")});
        if (!h) return nullptr;
        h->DatumsNo->setDate(QDate(2026, 1, 1));
        h->DatumsLidz->setDate(QDate(2026, 1, 31));
        h->Lappuses->setCurrentWidget(h->*lapa);
        QCoreApplication::processEvents();
        return h;
    }
};

// A new user prints the price lists of the central warehouse in every layout, the picture list of a
// goods item with its picture, and saves that one as PDF from the preview.
TEST_F(CenuLapuCels, PriceListsInEveryLayout) {
    {
        // The picture's size is its mark: 60 by 40 pixels here is what the dump must later show as
        // "[image 60x40]".
        db::SaveScope save(c());
        QImage i(60, 40, QImage::Format_RGB32);
        i.fill(Qt::blue);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "PNG");
        db::Query q(c(), QStringLiteral("UPDATE N_KLPREC SET BILDE = :B WHERE GNOS = 'Kefīrs 1 l'"));
        q.setParam(u"B", b);
        q.exec();
        save.commit();
    }
    TAtskZovade* h = hubs(&TAtskZovade::tabCenuLapas);
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseCenuLapas"));

    const QString pdf = tmp.file(QStringLiteral("cenu_lapa.pdf"));
    const char* const virsraksti[] = {"CENU LAPA UZ 31.01.2026", "CENU LAPA UZ 31.01.2026",
                                      "CENU LAPA UZ 31.01.2026", "CENU LAPA UZ 31.01.2026 AR 2. CENU",
                                      "CENU LAPA UZ 31.01.2026 AR 2. CENU"};
    // The blanks around the 2 must not reach the heading, which is expected to read "AR 2. CENU"
    // in layouts 3 and 4.
    klerks.on(h).type(QStringLiteral("shPriceListCenasNr"), QStringLiteral(" 2 "));
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        klerks.clearShown();
        // The layout goes first because it decides whether the stock choice can be clicked at all.
        izvelet(h->rdPriceListForm, k);
        // the picture list lists every goods item: the stock choice is off and locked there
        if (k < 4) izvelet(h->rdTiakArAtlik, 1);
        EXPECT_EQ(h->rdTiakArAtlik->isEnabled(), k != 4);
        EXPECT_EQ(testlib::disabledCommands(h), QStringList());
        QString lapas;
        // Only the last layout saves, so only then is a file name made ready; it has to be there
        // before the save button is pressed inside the preview.
        if (k == 4) klerks.chooseFile(pdf);
        // A failed ASSERT in here leaves only the lambda, not the test; the pages then stay empty
        // and the checks after the press fail too.
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            if (k == 4) d.press(QStringLiteral("btSave"));
        });
        klerks.on(h).press(QStringLiteral("btCenuLapa1"));
        EXPECT_EQ(klerks.shown(), QStringList());
        // Latin-1 is enough while these headings are plain ASCII; one with Latvian letters would
        // need fromUtf8, as in the checks on other texts.
        EXPECT_TRUE(lapas.contains(QString::fromLatin1(virsraksti[k]))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QStringLiteral("Kefīrs 1 l"))) << lapas.toStdString();
        // Checks both ways: the picture must be in layout 4 and absent from layouts 0 to 3.
        EXPECT_EQ(lapas.contains(QStringLiteral("[image 60x40]")), k == 4);
    }
    const QString teksts = pdfTeksts(pdf);
    EXPECT_TRUE(teksts.contains(QStringLiteral("Kefīrs 1 l"))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("CENU LAPA UZ 31.01.2026 AR 2. CENU")))
        << teksts.toStdString();

    // a price number outside 1 to 16 is said and prints nothing
    klerks.on(h).type(QStringLiteral("shPriceListCenasNr"), QStringLiteral("17"));
    // Layout 0 does not name the price number in its heading, yet 17 must be refused there as
    // well.
    izvelet(h->rdPriceListForm, 0);
    klerks.clearShown();
    klerks.on(h).press(QStringLiteral("btCenuLapa1"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(
        klerks.shown()[0].contains(QStringLiteral("Cenas numuram jābūt veselam skaitlim no 1 līdz 16")));
}

// The price list with chosen prices: two prices of the central warehouse's goods in print and in
// "CenuLapaZeltrik.CSV"; more than seven prices are refused before anything opens.
TEST_F(CenuLapuCels, ChosenPricesAndTheirFile) {
    TAtskZovade* h = hubs(&TAtskZovade::tabCenuLapas);
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    // prices from the department price lists want a department first
    z->dati.PARDCENASAR = true;
    w.press(QStringLiteral("btCenuLapaArAtlasi"));
    // Put back at once, so that the printing below runs without the department price lists.
    z->dati.PARDCENASAR = false;
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Obligāti jāizvēlas nodaļu atlase !!!")});
    klerks.clearShown();
    centralaNoliktava(klerks, h, QStringLiteral("btAtlaseCenuLapas"));
    // Prices are numbered from 1 and the boxes from 0: prices 1 and 2 are chbCena[0] and
    // chbCena[1].
    for (int i : {1, 2})
        h->chbCena[size_t(i - 1)]->click();
    const QString lapas = skatit(klerks, h, QStringLiteral("btCenuLapaArAtlasi"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(lapas.contains(QStringLiteral("Kefīrs 1 l"))) << lapas.toStdString();
    QFile f(tmp.file(QStringLiteral("CenuLapaZeltrik.CSV")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    EXPECT_TRUE(csv.startsWith("Artikuls;Nosaukums;Atlikums;")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("4750000000024;")) << csv.toStdString();
    // Five fields a line, each closed by a semicolon: the three fixed ones and the two chosen
    // prices. A header with 10 goods would give 11 line ends and 55 semicolons.
    EXPECT_EQ(csv.count(";"), csv.count("\r\n") * 5) << csv.toStdString();

    // Prices 1 and 2 are still ticked, so these six make eight, one over the limit.
    for (int i = 3; i <= 8; ++i)
        h->chbCena[size_t(i - 1)]->click();
    klerks.clearShown();
    w.press(QStringLiteral("btCenuLapaArAtlasi"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Izvēlētais cenu daudzums nedrīkst būt lielāks par 7")});
}

// The promotions and the packaging tax tabs run their real forms: a promotion of the central
// warehouse with the January sale at its price, the packaging tax of January's sales.
TEST_F(CenuLapuCels, PromotionsAndPackagingTax) {
    {
        db::SaveScope save(c());
        // Takes the goods item, department and price of the earliest sale. The price is worked out
        // with tax, markup and SKONTO_ATL, a null one counting as 0, so that the promotion can
        // carry the price of the sale.
        db::Query q(
            c(), QStringLiteral("SELECT FIRST 1 O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, "
                                "O_PRCOUT.CENA*(1+O_PRCOUT.NODOKLIS/100)*(1+O_PRCOUT.PIECENOJ/100)*"
                                "(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00) FROM O_PRCOUT JOIN O_PAVOUT "
                                "ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT ORDER BY O_PAVOUT.DATUMS"));
        q.open();
        ASSERT_FALSE(q.eof());
        const qint64 prece = q.field(0).asInt64(), nodala = q.field(1).asInt64();
        const double cena = q.field(2).asDouble();
        q.close();
        // The act is dated in December but its promotion runs through January, so the two date
        // choices of the report give different results: found by period, not found by act date.
        const qint64 akts = db::insertReturning(
            c(),
            QStringLiteral(
                "INSERT INTO O_PARCPV (ISNODALA, PZ_VEIDS, NR_PAVADZ, DATUMS, AKCIJA_NO, AKCIJA_LIDZ) "
                "VALUES (:N, 1, 'AK-77', '28.12.2025', '01.01.2026', '31.01.2026') RETURNING ISN"),
            {{QStringLiteral("N"), nodala}});
        db::Query r(c(),
                    QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, CENA_UZ) VALUES (:A, :P, :C)"));
        r.setParams({{QStringLiteral("A"), akts}, {QStringLiteral("P"), prece}, {QStringLiteral("C"), cena}});
        r.exec();
        // The sold item needs a packaging amount of its own for the rate typed into shStikls to
        // apply to.
        db::Query u(c(), QStringLiteral("UPDATE N_KLPREC SET IEPAK_STIKLS = 1 WHERE ISN = :P"));
        u.setParam(u"P", prece);
        u.exec();
        save.commit();
    }
    TAtskZovade* h = hubs(&TAtskZovade::AkcijuPage);
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    QString lapas = skatit(klerks, h, QStringLiteral("BitBtn26"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(lapas.contains(QStringLiteral("AKCIJU ATSKAITE. Sākums laika periodā : 01.01.2026-31.01.2026 "
                                              "(datumi attiecas uz akciju periodu)")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("AK-77"))) << lapas.toStdString();
    // by the act's date: the act of December is not in January
    izvelet(h->rdAkcijuDatumuAtlase, 1);
    lapas = skatit(klerks, h, QStringLiteral("BitBtn26"));
    EXPECT_FALSE(lapas.contains(QStringLiteral("AK-77")));

    // Same form, other tab: the January period set at opening still holds and appears in the tax
    // heading.
    h->Lappuses->setCurrentWidget(h->TabSheet2);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("shStikls"), QStringLiteral("0.5"));
    izvelet(h->rdIepakPZ, 1);
    lapas = skatit(klerks, h, QStringLiteral("btIepakojumaNodoklis"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_TRUE(lapas.contains(QStringLiteral("IEPAKOJUMA NODOKĻA APRĒĶINS 01.01.2026-31.01.2026")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Izrakstītās zovade"))) << lapas.toStdString();
    // the rate typed is the one stored and counted
    EXPECT_EQ(db::scalar<double>(c(), QStringLiteral("SELECT LIKME_STIKLS FROM N_ISI2")), 0.5);
    // Only the kind of report changes; the typed rate and the rdIepakPZ choice carry over from the
    // first run.
    izvelet(h->rdIepakAtskVeids, 1);
    lapas = skatit(klerks, h, QStringLiteral("btIepakojumaNodoklis"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("AR DALĪJUMU PAR PRECĒM"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Izr."))) << lapas.toStdString();
}
