#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

namespace {

// An order of today from client 2 in department 2 with one line of goods 2 at the discount given.
int rekinaPasutijums(db::Connection& c, const char* nr, double atlaide) {
    const int h = int(db::insertReturning(
        c,
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, REKVIZITIFROM) VALUES (:NR, :D, :D, 2, 2, 2, 1, 2, 'F', 0, 1) "
        "RETURNING ISN",
        {{"NR", QString::fromLatin1(nr)}, {"D", QDate::currentDate()}}));
    db::insertReturning(
        c,
        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (:H, 2, "
        "3, 2.5, :A, 21) RETURNING ISN",
        {{"H", h}, {"A", atlaide}});
    c.shared().commitRetaining();
    return h;
}

} // namespace

// A new clerk prints the invoice of an order from the orders register's tool button, prints it from
// the preview to the file printer and finds the order locked.
TEST_F(KlerkaDiena, OrderInvoicePrintedLocksTheOrder) {
    const int h = rekinaPasutijums(c(), "RK-1", 0);
    Galvenais();
    ASSERT_TRUE(PasutijumaFormasVieta(PasutijumaForma::PrPasutijumiRekins));
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    testlib::Window w = klerks.on(r);
    ASSERT_EQ(r->TekosaisPasutijums(), h);
    EXPECT_FALSE(testlib::disabledCommands(r).contains(QStringLiteral("Rēķins")));

    const QString pdf = tmp.file(QStringLiteral("rekins.pdf"));
    GetPrPasutijumiRekins(r)->QuickRep1.printer.outputFile = pdf;
    QString virsraksts;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
        virsraksts = p.document().pages.empty() ? QString() : p.windowTitle();
        EXPECT_EQ(db::scalar<QString>(
                      c(), QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PASPAV WHERE ISN=%1").arg(h)),
                  "F");
        EXPECT_TRUE(p.printReport());
    });
    w.press(QStringLiteral("btRekins"));
    rep::setPreviewRunner({});
    EXPECT_EQ(virsraksts, QStringLiteral("Pasūtījuma druka"));
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT PZ_BLOK FROM O_PASPAV WHERE ISN=%1").arg(h)),
              "T");
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A clerk opens each order print item of the reports menu that a form of this library serves: each
// is enabled for an order with lines and shows its form's preview with the order's pages.
TEST_F(KlerkaDiena, OrderPrintItemsShowTheirForms) {
    const int h = rekinaPasutijums(c(), "RK-2", -10);
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    klerks.on(r);
    ASSERT_EQ(r->TekosaisPasutijums(), h);
    const std::pair<const char*, const char*> vienumi[] = {
        {"RekinsArAtlaidi", "Pasūtījuma druka"},
        {"PasRekIepakojuma", "Pasūtījums/rēķins ar skaitu iepakojumā"},
        {"RekinsJorvast", "PrPasutJorvast"},
        {"PasRekins", "LĪGUMS-PASŪTĪJUMS-RĒĶINS"},
        {"PasRekLigums", "LĪGUMS-PASŪTĪJUMS-RĒĶINS"},
        {"InvoiceAngliski", "LĪGUMS-PASŪTĪJUMS-RĒĶINS"},
        {"RekinsBezAtlaides", "Rēķins"},
        {"RekinsDerigTerm2", "Rēķins"},
        {"RekinsWombar", "Rēķins (Wombar)"},
        {"AvansaWombar", "Rēķins (Wombar)"},
        {"RekinsYfrel", "Rēķins valūtā un LVL"},
        {"Sudzibas", "Sūdzību saraskts"},
        {"PasAuto", "Automašīnas pasūtījums"},
        {"PasTilpums", "PrPasutZukor"},
        {"PasCenaArPVN", "PrPasutDromlin"},
        {"PasLitraza", "Pasūtījums"},
        {"Pas12ArtikVeidi", "Pasūtījums"},
        {"Pas12Artik", "PrPasut_1_2Artik"},
        {"Pas17Artik", "pasūtījumi ar 1 un 7 artikulu"},
        {"Pas134Artik", "pasūtījumi ar 1 un 7 artikulu"},
        {"PasAngliski", "RĒĶINS"},
        {"PasAngliski2", "RĒĶINS"},
        {"PasBilde", "PASŪTĪJUMS"},
        {"PasIepakojuma", "PASŪTĪJUMS"},
        {"CenuLapa", "Pasūtījumu cenu lapa"},
        {"CenuPiedavajums", "Cenu piedāvājums"},
        {"LigumaPielikums", "Līguma pielikums"},
        {"ParadaApstiprinajums", "Parāda apstiprinājums"},
    };
    const QStringList pelekie = testlib::disabledCommands(r);
    for (const auto& [vards, virsraksts] : vienumi) {
        SCOPED_TRACE(vards);
        QAction* a = r->Komanda(QString::fromLatin1(vards));
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_FALSE(pelekie.contains(a->text().remove(QLatin1Char('&'))));
        QStringList skati;
        rep::setPreviewRunner([&](rep::PreviewDialog& p) {
            EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
            EXPECT_GE(p.pageCount(), 1);
            skati << p.document().title;
        });
        a->trigger();
        QApplication::processEvents();
        rep::setPreviewRunner({});
        EXPECT_EQ(skati, QStringList{QString::fromUtf8(virsraksts)});
    }
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
