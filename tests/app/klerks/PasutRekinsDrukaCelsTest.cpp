#include "KlerkaFixture.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/druka/PasutAngliskaForma.h"
#include "documents/pasutijumi/druka/PasutFiksetaForma.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/DrukaFaila.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

namespace {

// An order of today from client 2 in department 2, not shipped, with one line of goods 2 at the discount
// and quantity given.
int rekinaPasutijums(db::Connection& c, const char* nr, double atlaide, double daudzums = 3) {
    const int h = int(db::insertReturning(
        c,
        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, "
        "PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, REKVIZITIFROM) VALUES (:NR, :D, :D, 2, 2, 2, 1, 2, 'F', 0, 1) "
        "RETURNING ISN",
        {{"NR", QString::fromLatin1(nr)}, {"D", QDate::currentDate()}}));
    db::insertReturning(
        c,
        "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (:H, 2, "
        ":Q, 2.5, :A, 21) RETURNING ISN",
        {{"H", h}, {"A", atlaide}, {"Q", daudzums}});
    c.shared().commitRetaining();
    return h;
}

int atkrauts(db::Connection& c, int h) {
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COALESCE(ATKR_FLAG, 0) FROM O_PASPAV WHERE ISN=%1").arg(h));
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
    const auto uzFailu = testlib::drukaFaila(QStringLiteral("PrPasutijumiRekins"), pdf);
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
    // the items' names make the fixed-layout and English forms
    EXPECT_TRUE(
        dynamic_cast<TPasutFiksetaForma*>(RaditDrukasFormu(QStringLiteral("PrAutoPasut"), c()).get()));
    EXPECT_TRUE(
        dynamic_cast<TPasutAngliskaForma*>(RaditDrukasFormu(QStringLiteral("PrAngliski"), c()).get()));
    EXPECT_TRUE(
        dynamic_cast<TPasutAngliskaForma*>(RaditDrukasFormu(QStringLiteral("PrAngliskiTezvor"), c()).get()));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// A new clerk marks two of the day's orders, prints "Saraksts ar atlasītajiem" from the preview to the
// file printer and finds exactly those two marked as shipped; the day's list printed the same way, and
// a preview alone, mark nothing.
TEST_F(KlerkaDiena, MarkedOrdersListPrintedMarksThemShipped) {
    const int a = rekinaPasutijums(c(), "SL-1", 0, 3), b = rekinaPasutijums(c(), "SL-2", 0, 4),
              d = rekinaPasutijums(c(), "SL-3", 0, 5);
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(a, false);
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
    const QString pdf = tmp.file(QStringLiteral("saraksts.pdf"));
    const auto uzFailu = testlib::drukaFaila(QStringLiteral("PrPasutSaraksts"), pdf);
    bool drukat = true;
    QStringList skati;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
        EXPECT_GE(p.pageCount(), 1);
        skati << p.document().title;
        if (drukat) {
            EXPECT_TRUE(p.printReport());
        }
    });
    const auto izvelne = [r](const char* vards) {
        QAction* x = r->Komanda(QString::fromLatin1(vards));
        ASSERT_TRUE(x);
        EXPECT_TRUE(x->isEnabled()) << vards;
        x->trigger();
        QApplication::processEvents();
    };
    izvelne("SarakstsDiena");
    for (int h : {a, b, d})
        EXPECT_EQ(atkrauts(c(), h), 0);

    // the list is read anew after each list of the marked orders, so the clerk marks again
    const auto atzimet = [&] {
        for (const char* nr : {"SL-1", "SL-3"})
            w.markRow(w.findRow(QString::fromLatin1(nr), QStringLiteral("grdO_PASPAV")),
                      QStringLiteral("grdO_PASPAV"));
        ASSERT_EQ(r->grdO_PASPAV->markedKeys().size(), 2u);
    };
    atzimet();
    drukat = false;
    izvelne("SarakstsAtlasitie");
    EXPECT_EQ(atkrauts(c(), a), 0);
    atzimet();
    drukat = true;
    izvelne("SarakstsAtlasitie");
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(atkrauts(c(), a), 1);
    EXPECT_EQ(atkrauts(c(), b), 0);
    EXPECT_EQ(atkrauts(c(), d), 1);
    EXPECT_EQ(skati, QStringList(3, QStringLiteral("PrPasutSaraksts")));

    // the other lists of the window open on their data, and print nothing of their own
    drukat = false;
    skati.clear();
    for (const char* v : {"SarakstsDienaSummas", "SarakstsGrupas", "NobidesNoCenam"})
        izvelne(v);
    atzimet();
    izvelne("Palodzes");
    rep::setPreviewRunner({});
    ASSERT_EQ(skati.size(), 4);
    EXPECT_TRUE(skati[3].startsWith(QStringLiteral("Palodžu griešanas pasūtījums ")));
    EXPECT_TRUE(skati[0].startsWith(QStringLiteral("Pasūtījumu saraksts ar daudzumu un summām ")));
    EXPECT_TRUE(skati[1].startsWith(QStringLiteral("Pasūtījumu saraksts ar preču grupām ")));
    EXPECT_TRUE(
        skati[2].startsWith(QStringLiteral("NOBĪDES NO DEFINĒTAJĀM PĀRDOŠANAS CENĀM PASŪTĪJUMOS PAR ")));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

// The clerk runs the cost calculation of an order from the third sale price, reads the preview and
// answers Yes: the order's line price becomes the cost; the plain calculation asks nothing.
TEST_F(KlerkaDiena, CostCalculationRewritesPricesWhenAsked) {
    const int h = rekinaPasutijums(c(), "PI-1", 0, 2);
    for (const QString& sql :
         {QStringLiteral("UPDATE O_PASPAV SET PIEGADPIRCEJS=1, TRANSP_IZM=10 WHERE ISN=%1").arg(h),
          QStringLiteral(
              "UPDATE N_KLPREC SET PARDCENA3=12.1, NODOKLIS=21, LITRAZA=0, AKCIZNOD=0 WHERE ISN=2")}) {
        db::Query q(c(), sql);
        q.exec();
    }
    c().shared().commitRetaining();
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    r->MakeO_PAVADZSQL(h, false);
    klerks.on(r);
    QStringList skati;
    rep::setPreviewRunner([&](rep::PreviewDialog& p) {
        EXPECT_EQ(testlib::clippedTexts(&p), QStringList());
        EXPECT_GE(p.pageCount(), 1);
        skati << p.document().title;
    });
    QAction* x = r->Komanda(QStringLiteral("Pasizmaksa"));
    ASSERT_TRUE(x && x->isEnabled());
    x->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(klerks.shown().isEmpty());
    klerks.answer(ui::Yes);
    x = r->Komanda(QStringLiteral("Pasizmaksa3Cena"));
    ASSERT_TRUE(x && x->isEnabled());
    x->trigger();
    QApplication::processEvents();
    rep::setPreviewRunner({});
    EXPECT_EQ(skati, QStringList(2, QStringLiteral("PAŠIZMAKSAS APRĒĶINS AR DRN UN AKCĪZI")));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral(
                  "Vai tiešām vēlaties veikt preču saraksta 3. cenas un pasūtījuma cenu maiņu ?")});
    // (2 x 10 + 10 transport) / 2
    EXPECT_DOUBLE_EQ(
        db::scalar<double>(c(), QStringLiteral("SELECT CENA FROM O_PASPRC WHERE ISPASPAV=%1").arg(h)), 15);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
