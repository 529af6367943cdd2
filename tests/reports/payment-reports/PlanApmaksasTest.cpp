#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "common/data/Epasts.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"
#include "platform/office/SheetReader.h"
#include "platform/proc/Proc.h"
#include "reports/payment-reports/Paradnieki.h"
#include "reports/payment-reports/PrPirctermAnalizeForm.h"
#include "reports/payment-reports/PrPlanApmaksForm.h"
#include "reports/payment-reports/PrSverPasutijumiForm.h"
#include "tests/app/klerks/AtskaisuHubaCels.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Waybills of March 2024 still to be paid on 2 April 2024: issued ones part paid and part returned (with
// a payment after the period and an allocation marked as none), one paid in full, one without a due
// date, one due today and one tomorrow, two clients of one name; a received waybill 32 days overdue; a
// buyer's open order and a closed one.
class PlanApmaksuTests : public ApmaksuAtskaisuTests {
protected:
    void SetUp() override {
        ApmaksuAtskaisuTests::SetUp();
        core::setTodayForTests(QDate(2024, 4, 2));
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        db::SaveScope save(z.conn());
        const qint64 velak = apmaksa("01.04.2024", klients, 2, 2, 5, 0, "K-12");
        waybill(pzApstiprinata, "100.004", "30", "10", "'20.03.2024'", "A");
        pieskirt(a1, pzApstiprinata, 30, "P-1");
        pieskirt(velak, pzApstiprinata, 5, "P-1");
        pieskirt(a3, pzApstiprinata, 7, "*******");
        waybill(pzNeapstiprinata, "50", "NULL", "NULL", "'03.04.2024'", "");
        pilna = pavadzime("20.03.2024", nodala, klients, "F");
        waybill(pilna, "40", "40", "0", "'25.03.2024'", "");
        pieskirt(a1, pilna, 40, "P-pilna");
        bezTermina = pavadzime("25.03.2024", nodala, persona1, "F");
        waybill(bezTermina, "20", "0", "0", "NULL", "");
        sodien = pavadzime("26.03.2024", nodala, persona2, "F");
        waybill(sodien, "15", "0", "0", "'02.04.2024'", "");
        exec(QStringLiteral("UPDATE N_KLIENT SET TELEFONS = '67000000', MAXPARADS = 500, ISKLAGENTS = %1 "
                            "WHERE ISN = %2")
                 .arg(agents)
                 .arg(pircejs));
        for (const char* atkr : {"0", "2"})
            exec(QStringLiteral("INSERT INTO O_PASPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, KOPSUMMA, "
                                "APM_LIDZ, PIEGADPIRCEJS, ATKR_FLAG, NELEGALIZ) VALUES ('28.03.2024', "
                                "'PAS-%1', %2, %3, 33.333, '10.04.2024', 2, %1, 'F')")
                     .arg(QString::fromLatin1(atkr))
                     .arg(pircejs)
                     .arg(nodala));
        sanemta = sanemsana("12.03.2024", maize, 10);
        exec(QStringLiteral("UPDATE O_PAVADZ SET KOPSUMMA = 200, APMAKS_SUM = 50, ATGPRECSUM = 0, "
                            "APM_LIDZ = '01.03.2024', PZ_SERIJA = 'AB' WHERE ISN = %1")
                 .arg(sanemta));
        pieskirt(a5, sanemta, 50, "S");
        save.commit();
    }
    void TearDown() override {
        core::setTodayForTests(QDate());
        DokumentuIzvade::AtskaisuKatalogs.clear();
        ApmaksuAtskaisuTests::TearDown();
    }
    void waybill(qint64 pz, const char* summa, const char* apm, const char* atgr, const char* lidz,
                 const char* serija) {
        exec(QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA = %1, APMAKS_SUM = %2, ATGPRECSUM = %3, APM_LIDZ = "
                            "%4, PZ_SERIJA = '%5' WHERE ISN = %6")
                 .arg(QString::fromLatin1(summa), QString::fromLatin1(apm), QString::fromLatin1(atgr),
                      QString::fromLatin1(lidz), QString::fromLatin1(serija))
                 .arg(pz));
    }
    void pieskirt(qint64 apm, qint64 pz, double summa, const char* nr) {
        exec(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES (%1, %2, '%3', %4)")
                 .arg(apm)
                 .arg(pz)
                 .arg(QString::fromLatin1(nr))
                 .arg(summa));
    }
    std::unique_ptr<TPrPlanApmaks> plan(int veids) {
        auto f = std::make_unique<TPrPlanApmaks>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(marts1, marts31);
        f->PavadzVeids = veids;
        return f;
    }
    static bool golden(const rep::Document& d, const char* fails) {
        return testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/reports/payment-reports/golden/") +
                                                        QString::fromLatin1(fails));
    }
    qint64 pilna = 0, bezTermina = 0, sodien = 0, sanemta = 0;
};

// Issued waybills by client: the rest after what was paid up to the period's end (not later, not the
// allocation marked as none) and returned; a waybill paid in full is left out of lines, footers and
// totals; no due date is overdue in full without days; due today is overdue with no days; due
// tomorrow is not overdue; two clients of one name keep their own lines and footers.
TEST_F(PlanApmaksuTests, IssuedWaybillsByClient) {
    auto f = plan(1);
    f->UzstaditVirsrakstu(
        QStringLiteral("PLĀNOJAMĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO IZRAKSTĪTAJĀM PAVADZĪMĒM "));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "plan_apmaksas.dump"));
    EXPECT_EQ(textsOf(d, "ShNrPavadz"), (QStringList{"P-5", "P-6", "A P-1", "P-2"}));
    EXPECT_EQ(textsOf(d, "ApmaksSumma"), (QStringList{"0.00", "0.00", "30.00", "0.00"}));
    EXPECT_EQ(textsOf(d, "Parads"), (QStringList{"20.00", "15.00", "60.00", "50.00"}));
    EXPECT_EQ(textsOf(d, "NoilgParads"), (QStringList{"20.00", "15.00", "60.00", "0.00"}));
    EXPECT_EQ(textsOf(d, "KavetasDienas"), (QStringList{"", "", "13", ""}));
    EXPECT_EQ(textsOf(d, "APM_LIDZ"), (QStringList{"", "02.04.2024", "20.03.2024", "03.04.2024"}));
    EXPECT_EQ(textsOf(d, "QRDBText2"),
              (QStringList{"Jānis Kalns/Reģ.Nr.010101-11111/Cēsis, Rīgas 1",
                           "Jānis Kalns/Reģ.Nr.020202-22222/Valmiera, Upes 2",
                           "SIA Piegādātājs/Reģ.Nr.40009/Jelgava, Lielā 3/Jelgava, Noliktava 4",
                           "SIA Pircējs/67000000/MAX parāds=500.00/Aģents:Aģents Ozols"}));
    EXPECT_EQ(textsOf(d, "QRExpr8"), (QStringList{"20.00", "15.00", "60.00", "50.00"}));
    EXPECT_EQ(textsOf(d, "KopaParads"), QStringList{"145.00"});
    EXPECT_EQ(textsOf(d, "KopaNoilgParads"), QStringList{"95.00"});
    EXPECT_EQ(textsOf(d, "HDKavetasDienas"), QStringList{"Kavētās dienas uz 02.04.2024"});
    EXPECT_EQ(textsOf(d, "QRLPerids"), QStringList());

    // approved only drops the unapproved waybill; the client's footer goes with it
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    const rep::Document a = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(a, "ShNrPavadz"), (QStringList{"P-5", "P-6", "A P-1"}));
    EXPECT_EQ(textsOf(a, "QRExpr8").size(), 3);
}

// The orders join the issued waybills: "----------" for number, the order's number, no paid sum, its
// rounded sum as debt; a closed order stays out. Ordered by due date there are no client footers and
// each change of client opens with its client line.
TEST_F(PlanApmaksuTests, WithOrdersByDueDate) {
    auto f = plan(1);
    f->ArPasutijumiem = true;
    f->UzstaditKartosanu(1);
    f->PeriodsPlanotajam = false;
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "ShNrPavadz"), (QStringList{"P-5", "A P-1", "P-6", "P-2", "----------"}));
    EXPECT_EQ(textsOf(d, "PASUT_NR"), (QStringList{"", "", "", "", "PAS-0"}));
    EXPECT_EQ(textsOf(d, "ApmaksSumma").value(4), QString());
    EXPECT_EQ(textsOf(d, "Parads").value(4), QStringLiteral("33.33"));
    EXPECT_EQ(textsOf(d, "QRDBText2").size(), 4);
    EXPECT_EQ(textsOf(d, "QRExpr8"), QStringList());
    EXPECT_EQ(textsOf(d, "KopaParads"), QStringList{"178.33"});
    EXPECT_EQ(textsOf(d, "KopaApmaksSumma"), QStringList{"30.00"});

    // the period on the due date: what falls due in March only
    f->PeriodsPlanotajam = true;
    const rep::Document p = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(p, "ShNrPavadz"), (QStringList{"A P-1"}));
    EXPECT_EQ(textsOf(p, "QRLPerids"), QStringList{"Laika perids - plānotās apmaksas datums"});
}

// Received waybills with the delay threshold: a client with a waybill overdue by more days stays, above
// every waybill's delay the report is empty; the workbook carries the title, the day and the lines.
TEST_F(PlanApmaksuTests, ReceivedWithThresholdAndWorkbook) {
    auto f = plan(0);
    f->UzstaditVirsrakstu(
        QStringLiteral("PLĀNOJAMĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO SAŅEMTAJĀM PAVADZĪMĒM "));
    f->KavetasDienas = 31;
    const rep::Document d = testlib::arSesiju(*f).prepare();
    ASSERT_EQ(textsOf(d, "ShNrPavadz").size(), 1);
    EXPECT_TRUE(textsOf(d, "ShNrPavadz")[0].startsWith(QStringLiteral("AB S-")));
    EXPECT_EQ(textsOf(d, "Parads"), QStringList{"150.00"});
    EXPECT_EQ(textsOf(d, "KavetasDienas"), QStringList{"32"});
    office::SheetTable t;
    QString kluda;
    ASSERT_TRUE(office::SheetReader::readSheet(tmp.file(QStringLiteral("PlanApmaksas.XLSX")), {}, t, &kluda))
        << kluda.toStdString();
    ASSERT_EQ(t.rows.size(), 3);
    const int nos = t.fieldIndex(QStringLiteral("Klienta_nosaukums"));
    EXPECT_EQ(t.rows[0][nos].toString(),
              QStringLiteral("PLĀNOJAMĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO SAŅEMTAJĀM PAVADZĪMĒM "));
    EXPECT_EQ(t.rows[1][nos].toString(), QStringLiteral("Kavētās dienas uz 02.04.2024"));
    EXPECT_EQ(t.rows[2][t.fieldIndex(QStringLiteral("Parāda_summa"))].toDouble(), 150.0);
    EXPECT_EQ(t.rows[2][t.fieldIndex(QStringLiteral("Pavadzīmes_serija"))].toString(), QStringLiteral("AB"));
    EXPECT_EQ(t.rows[2][t.fieldIndex(QStringLiteral("Apmaksāt_līdz_datums"))].toString(),
              QStringLiteral("01.03.2024"));
    EXPECT_EQ(t.rows[2][t.fieldIndex(QStringLiteral("Kavētās_dienas"))].toString(), QStringLiteral("32"));

    f->KavetasDienas = 32;
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "ShNrPavadz"), QStringList());
}

// The clerk: the tab's kind, days, approval and card agents go to the form with its title; a days text
// with a fraction counts its whole days, one that is no number says so and runs nothing; the preview
// opens with the report; the currency kind waits for its form.
TEST_F(PlanApmaksuTests, HubStartsThePlannedPayments) {
    ProgrammasDrukasFormas().registret(QStringLiteral("PrPlanApmaks"),
                                       [](db::Connection& c) { return std::make_unique<TPrPlanApmaks>(c); });
    ProgrammasDrukasFormas().registret(QStringLiteral("PrPlanApmaksValuta"), nullptr);
    TAtskApmaksPav* h = Hubs();
    h->Lappuses->setCurrentWidget(h->PlanApm);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    izvelet(h->SanemIzrPlamApmaks, 2);
    EXPECT_EQ(testlib::disabledCommands(h), QStringList{QStringLiteral("Atskaite")});
    izvelet(h->SanemIzrPlamApmaks, 1);
    h->shKavetasDienas->setText(QStringLiteral("2.5"));
    const QString lapas = skatit(klerks, h, QStringLiteral("btPlanApmAtsakite"));
    EXPECT_TRUE(lapas.contains(QStringLiteral(
        "PLĀNOJAMĀS APMAKSAS PAR 01.03.2024-31.03.2024 ar kav.dienām >2.5 NO IZRAKSTĪTAJĀM PAVADZĪMĒM")))
        << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("\"60.00\""))) << lapas.toStdString();

    h->shKavetasDienas->setText(QStringLiteral("daudz"));
    klerks.on(h).press(QStringLiteral("btPlanApmAtsakite"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("Kavētās dienas")))
        << klerks.shown()[0].toStdString();
    klerks.clearShown();

    // a fresh hub over recording forms: what each choice hands over
    delete h;
    ierakstit();
    h = Hubs();
    h->Lappuses->setCurrentWidget(h->PlanApm);
    TAtlaseAtsk* a = h->TabasAtlase(1);
    ASSERT_EQ(a, AtlaseAtsk2);
    a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    struct Gadijums {
        int veids;
        bool kartina;
        const char *virsraksts, *agenti, *pasutAgenti;
    } const gadijumi[] = {
        {0, false, "PLĀNOJAMĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO SAŅEMTAJĀM PAVADZĪMĒM ",
         "O_PAVADZ.ISAGENTS = 9", nullptr},
        {3, false,
         "PLĀNOJAMĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO IZRAKSTĪTAJĀM PAVADZĪMĒM UN PASŪTĪJUMIEM ",
         "O_PAVOUT.ISAGENTS = 9", "O_PASPAV.ISAGENTS = 9"},
        {1, true, "PLĀNOJAMĀS APMAKSAS PAR 01.03.2024-31.03.2024 NO IZRAKSTĪTAJĀM PAVADZĪMĒM ",
         "N_KLIENT.ISKLAGENTS = 9", nullptr},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->SanemIzrPlamApmaks, g.veids);
        h->chkPlanApmAgenti->setChecked(g.kartina);
        klerks.on(h).press(QStringLiteral("btPlanApmAtsakite"));
        IerakstosaForma* f = forma(QStringLiteral("PrPlanApmaks"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->virsraksts, QString::fromUtf8(g.virsraksts));
        EXPECT_EQ(f->nosacijumi["AgentuWhere"], QString::fromLatin1(g.agenti));
        // the orders' agents are handed only where the orders read their own; elsewhere they stay
        EXPECT_EQ(f->nosacijumi.count(QStringLiteral("PasutAgentuWhere")) > 0, g.veids != 0);
        if (g.pasutAgenti) EXPECT_EQ(f->nosacijumi["PasutAgentuWhere"], QString::fromLatin1(g.pasutAgenti));
        EXPECT_EQ(f->opcijas["PavadzVeids"], QVariant(g.veids));
        EXPECT_EQ(f->opcijas["ArPasutijumiem"], QVariant(g.veids == 3));
        EXPECT_EQ(f->opcijas["KavetasDienas"], QVariant(0));
        EXPECT_EQ(f->no, marts1);
        EXPECT_EQ(f->lidz, marts31);
    }
}

// Each variant reads its documents from their date index (the waybill's or, with the period on the due
// date, the due date's), the paid sums by the waybill's key and the threshold's waybills by the client;
// none walks a whole table of documents.
TEST_F(PlanApmaksuTests, PeriodQueriesUseTheirIndexes) {
    struct Gadijums {
        int veids;
        bool pasutijumi, planotajam;
        int dienas;
        QStringList indeksi;
    } const gadijumi[] = {
        {0, false, false, 0, {"O_PAVADZ_DAT_PAVADZ", "O_APMPAV_ISPAVADZ"}},
        {1, true, false, 30, {"O_PAVOUT_DATUMS", "O_PASPAV_DATUMS", "O_PAVOUT_ISKLIENT"}},
        {1, true, true, 0, {"O_PAVOUT_APM_LIDZ", "O_PASPAV_APM_LIDZ"}},
        {0, false, true, 5, {"O_PAVADZ_APM_LIDZ", "O_PAVADZ_ISKLIENT"}},
    };
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(testing::Message() << g.veids << g.pasutijumi << g.planotajam << g.dienas);
        auto f = plan(g.veids);
        f->ArPasutijumiem = g.pasutijumi;
        f->PeriodsPlanotajam = g.planotajam;
        f->KavetasDienas = g.dienas;
        testlib::arSesiju(*f).prepare();
        db::Query q(z.conn(), f->Vaicajums());
        const QString plans = q.plan();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
        for (const QString& i : g.indeksi)
            EXPECT_TRUE(plans.contains(i)) << i.toStdString() << "\n" << plans.toStdString();
    }
}

// The reminders: one message per debtor's well-formed address, opened as a mailto link whose address,
// subject and body decode to what the template gives; a repeated line per overdue waybill; "&", "?", "%"
// and line breaks stay in the body; a malformed address is skipped and told; the days threshold keeps
// out the debtors overdue by fewer days; a waybill with an empty paid sum counts as unpaid.
TEST_F(PlanApmaksuTests, RemindersByEmail) {
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, E_MAIL1, E_MAIL2, E_MAIL3) VALUES (%1, "
                            "'gram@firma.lv', 'slikta adrese@firma.lv', 'b@firma.lv?cc=x@y.lv')")
                 .arg(klients));
        exec(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, E_MAIL2) VALUES (%1, 'janis@pasts.lv')")
                 .arg(persona1));
        exec(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, E_MAIL1) VALUES (%1, 'j2@pasts.lv')")
                 .arg(persona2));
        exec(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, E_MAIL1) VALUES (%1, 'pirc@firma.lv')")
                 .arg(pircejs));
        // due long ago, nothing paid or returned written down: a debt all the same
        exec(QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '01.03.2024', APMAKS_SUM = NULL WHERE ISN = %1")
                 .arg(pzNeapstiprinata));
        save.commit();
    }
    struct Saite {
        QString adrese, tema, teksts;
    };
    std::vector<Saite> saites;
    proc::setOpenLink([&saites](const QString& url) {
        const QUrl u(url, QUrl::StrictMode);
        const QUrlQuery q(u.query(QUrl::FullyEncoded));
        EXPECT_EQ(q.queryItems().size(), 2) << url.toStdString();
        saites.push_back({u.path(QUrl::FullyDecoded),
                          q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                          q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)});
        return true;
    });
    TAtskApmaksPav* h = Hubs();
    h->Lappuses->setCurrentWidget(h->PlanApm);
    struct Gadijums {
        const char *nosaukums, *sablons, *dienas;
        std::vector<std::pair<const char*, const char*>> gaidits; // address, body
    } const gadijumi[] = {
        {"rindas par pavadzīmēm",
         "Labdien, <KLIENTS>!\n[<NR_PAVADZ> <DATUMS> <SUMMA> līdz <APM_LIDZ>, <KAVETAS_DEINAS> d.]\nKopā: "
         "<KOP_PARADS> uz <DAT_UZ>\n",
         "0",
         {{"janis@pasts.lv",
           "Labdien, Jānis Kalns!\nP-5 25.03.2024 20.00 līdz , 0 d.\nKopā: 20.00 uz 31.03.2024\n"},
          {"j2@pasts.lv",
           "Labdien, Jānis Kalns!\nP-6 26.03.2024 15.00 līdz 02.04.2024, 0 d.\nKopā: 15.00 uz 31.03.2024\n"},
          {"gram@firma.lv", "Labdien, SIA Piegādātājs!\nP-1 10.03.2024 60.00 līdz 20.03.2024, 13 d.\nKopā: "
                            "60.00 uz 31.03.2024\n"},
          {"pirc@firma.lv", "Labdien, SIA Pircējs!\nP-2 15.03.2024 50.00 līdz 01.03.2024, 32 d.\nKopā: 50.00 "
                            "uz 31.03.2024\n"}}},
        {"vienkāršs teksts ar zīmēm",
         "Lūdzu samaksājiet & jautājiet? 100% \"drīz\"\n\tPaldies",
         "14",
         {{"pirc@firma.lv", "Lūdzu samaksājiet & jautājiet? 100% \"drīz\"\n\tPaldies\n"}}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        saites.clear();
        klerks.clearShown();
        const QString fails = tmp.file(QStringLiteral("sablons.txt"));
        QFile f(fails);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(g.sablons));
        f.close();
        h->shKavetasDienas->setText(QString::fromLatin1(g.dienas));
        klerks.chooseFile(fails);
        klerks.on(h).press(QStringLiteral("btE_MailParadnieki"));
        ASSERT_EQ(saites.size(), g.gaidits.size());
        for (size_t i = 0; i < saites.size(); ++i) {
            EXPECT_EQ(saites[i].adrese, QString::fromUtf8(g.gaidits[i].first));
            EXPECT_EQ(saites[i].tema, QStringLiteral("Atgādinājums par apmaksu"));
            EXPECT_EQ(saites[i].teksts, QString::fromUtf8(g.gaidits[i].second));
        }
        EXPECT_EQ(h->StatusBar->currentMessage(), QStringLiteral("E-mail parādniekiem izsūtīti !!!"));
        const bool arSlikto = g.dienas == std::string("0");
        ASSERT_EQ(klerks.shown().size(), arSlikto ? 1u : 0u);
        if (arSlikto) {
            EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("slikta adrese@firma.lv")));
            EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("b@firma.lv?cc=x@y.lv")));
        }
    }
    // no template chosen: nothing at all
    saites.clear();
    klerks.chooseFile(QString());
    klerks.on(h).press(QStringLiteral("btE_MailParadnieki"));
    EXPECT_TRUE(saites.empty());
    proc::setOpenLink({});
}

// Text reminders through the operators' gateways: one message per number of the card, the first
// operator for 95-98, the second for the rest, up to the first empty part; a number that is not digits
// only, and a number whose operator has no gateway, are left out and named; the closing message counts
// what went. The button stays hidden.
TEST_F(PlanApmaksuTests, RemindersBySms) {
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS = '29111111, 29222222' WHERE ISN = %1")
                 .arg(klients));
        exec(QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS = '96123456,,20000000' WHERE ISN = %1")
                 .arg(persona1));
        exec(QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS = '2x12 34' WHERE ISN = %1").arg(persona2));
        exec(QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS = '29999999' WHERE ISN = %1").arg(pircejs));
        exec("UPDATE N_ISI2 SET SMS_VARTEJA1 = 'sms.viens.lv', SMS_VARTEJA2 = 'sms.otrs.lv'");
        save.commit();
    }
    IerakstitEpastu pasts;
    IestatitServisaEpastu(&pasts);
    TAtskApmaksPav* h = Hubs();
    EXPECT_FALSE(h->btSMSParadnieki->isVisible());
    h->btSMSParadniekiClick();
    QStringList kam;
    for (const auto& v : pasts.vestules)
        kam << v.adresati;
    EXPECT_EQ(
        kam, (QStringList{"37196123456@sms.viens.lv", "37129111111@sms.otrs.lv", "37129222222@sms.otrs.lv"}));
    ASSERT_EQ(pasts.vestules.size(), 3);
    EXPECT_EQ(pasts.vestules[0].teksts,
              QStringLiteral("Ludzu apmaksajiet paradu firmai SIA Zovade P/Z #P-5-25.03 Summa=20"));
    EXPECT_EQ(pasts.vestules[1].teksts,
              QStringLiteral("Ludzu apmaksajiet paradu firmai SIA Zovade P/Z #P-1-10.03 Summa=60"));
    EXPECT_EQ(pasts.vestules[1].tema, QString());
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Īsziņas aizsūtītas: 3, neizdevās: 0")))
        << klerks.shown()[0].toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("2x12 34"))) << klerks.shown()[0].toStdString();
    klerks.clearShown();

    // the second operator without a gateway: its numbers stay, named
    saglabat(QStringLiteral("UPDATE N_ISI2 SET SMS_VARTEJA2 = NULL"));
    pasts.vestules.clear();
    h->btSMSParadniekiClick();
    ASSERT_EQ(pasts.vestules.size(), 1);
    EXPECT_EQ(pasts.vestules[0].adresati, QStringLiteral("37196123456@sms.viens.lv"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("29111111 (operatoram nav vārtejas)")))
        << klerks.shown()[0].toStdString();
    IestatitServisaEpastu(nullptr);
}

// The received waybills in their currency: each payment at its own rate (its amount where the rate is
// 0), the returned sum turned into the currency, a missing paid or returned sum as 0, no payment an
// empty paid sum, a rest of 0.004 still printed; no workbook.
TEST_F(PlanApmaksuTests, CurrencyWaybills) {
    qint64 pz[4] = {};
    {
        db::SaveScope save(z.conn());
        const char* dienas[4] = {"05.03.2024", "08.03.2024", "09.03.2024", "10.03.2024"};
        const char* summas[4][3] = {
            {"2000", "1000", "50"}, {"100", "50", "NULL"}, {"60", "30", "0"}, {"140", "70", "0"}};
        for (int i = 0; i < 4; ++i) {
            pz[i] = sanemsana(dienas[i], maize, 1);
            exec(QStringLiteral("UPDATE O_PAVADZ SET KOPSUMMA = %1, VALUTARPVNSUM = %2, ATGPRECSUM = %3, "
                                "APMAKS_SUM = 10, APM_LIDZ = '01.04.2024' WHERE ISN = %4")
                     .arg(QString::fromLatin1(summas[i][0]), QString::fromLatin1(summas[i][1]),
                          QString::fromLatin1(summas[i][2]))
                     .arg(pz[i]));
        }
        const struct {
            int pz;
            double summa, kurss;
        } maksajumi[] = {{0, 300, 3}, {0, 200, 2}, {1, 10, 0}, {2, 29.996, 1}};
        for (const auto& m : maksajumi) {
            const qint64 a = apmaksa("15.03.2024", klients, 1, 2, m.summa, 0, "V");
            exec(QStringLiteral("UPDATE O_APMAKS SET VAL_KURSS = %1 WHERE ISN = %2").arg(m.kurss).arg(a));
            pieskirt(a, pz[m.pz], m.summa, "V");
        }
        save.commit();
    }
    TPrPlanApmaksValuta f(z.conn());
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditOpciju(QStringLiteral("KavetasDienas"), 30);
    QFile::remove(tmp.file(QStringLiteral("PlanApmaksas.XLSX")));
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(golden(d, "plan_apmaksas_valuta.dump"));
    EXPECT_EQ(textsOf(d, "ApmaksSumma"), (QStringList{"200.00", "10.00", "30.00", ""}));
    EXPECT_EQ(textsOf(d, "ATGPRECSUM"), (QStringList{"25.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(textsOf(d, "Parads"), (QStringList{"775.00", "40.00", "0.00", "70.00"}));
    EXPECT_EQ(textsOf(d, "ShNrPavadzTitle"), QStringList{"Pavadzīmes numurs"});
    EXPECT_EQ(textsOf(d, "PASUT_NR"), QStringList());
    EXPECT_EQ(textsOf(d, "KopaParads"), QStringList{"885.00"});
    EXPECT_FALSE(QFile::exists(tmp.file(QStringLiteral("PlanApmaksas.XLSX"))));
}

// The columns by age: each age in the first column whose bound it does not pass, the last one open;
// hidden columns leave their ages to the last column, as a run sets the bounds for them.
TEST(TermAnalize, ColumnBounds) {
    const std::array<int, 7> r{{30, 60, 90, 120, 150, 180, 210}};
    const struct {
        int vecums;
        bool aile6, aile7;
        std::optional<int> aile;
    } gadijumi[] = {{0, true, true, 0},
                    {30, true, true, 0},
                    {31, true, true, 1},
                    {45, true, true, 1},
                    {150, true, true, 4},
                    {151, true, true, 5},
                    {210, true, true, 6},
                    {211, true, true, 7},
                    {151, false, false, std::nullopt},
                    {151, true, false, 5},
                    {181, true, false, std::nullopt}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(TPrPirctermAnalize::Aile(g.vecums, r, g.aile6, g.aile7), g.aile)
            << g.vecums << g.aile6 << g.aile7;
    // as a run sets them for hidden columns: the last bound takes the fifth or the sixth
    EXPECT_EQ(TPrPirctermAnalize::Aile(151, {{30, 60, 90, 120, 150, 180, 150}}, false, false), 7);
    EXPECT_EQ(TPrPirctermAnalize::Aile(181, {{30, 60, 90, 120, 150, 180, 180}}, true, false), 7);
    const std::array<QString, 8> v = TPrPirctermAnalize::AiluVirsraksti(r);
    EXPECT_EQ(QStringList(v.begin(), v.end()),
              (QStringList{"0-30", "31-60", "61-90", "91-120", "121-150", "151-180", "181-210", "211-..."}));
}

// The buyers on 30 April by the waybill's date: the balance, each open rest in its age column (only the
// payments of the waybill's own client up to the date), a client with nothing open and no balance left
// out; column 6 hidden passes its ages to the last; the workbook has a line per printed client.
TEST_F(PlanApmaksuTests, TermAnalysis) {
    saglabat(QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = 'T' WHERE ISN IN (%1, %2, %3, %4)")
                 .arg(klients)
                 .arg(pircejs)
                 .arg(persona1)
                 .arg(persona2));
    TPrPirctermAnalize f(z.conn());
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f.UzstaditPeriodu(marts1, QDate(2024, 4, 30));
    f.DatumaVeids = 2;
    f.DienuRobezas = {{7, 14, 30, 40, 45, 50, 365}};
    f.UzstaditVirsrakstu(QStringLiteral("PIRCĒJU PAVADZĪMJU APMAKSAS TERMIŅU ANALĪZE UZ 30.04.2024"));
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(golden(d, "term_analize.dump"));
    EXPECT_EQ(textsOf(d, "shDiena8"), QStringList{"366-..."});
    EXPECT_EQ(textsOf(d, "shAtskVeids"), QStringList{"Uz Izrakstīšanas / saņemšanas datumu"});
    f.NeraditAili6 = true;
    const rep::Document p = testlib::arSesiju(f).prepare();
    EXPECT_EQ(textsOf(p, "shDiena6"), QStringList());
    EXPECT_EQ(textsOf(p, "shDiena8"), QStringList{"46-..."});
    // the open waybills are read once from their date index, their payments by the waybill's key and
    // never through all of the client's payments
    for (const QString& sql : f.PapildVaicajumi()) {
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(QStringLiteral("O_PAVOUT_DATUMS"))) << plans.toStdString();
        EXPECT_TRUE(plans.contains(QStringLiteral("O_APMPAV_ISPAVADZ"))) << plans.toStdString();
        EXPECT_FALSE(plans.contains(QStringLiteral("O_APMAKS_ISKLIENT"))) << plans.toStdString();
    }
    EXPECT_EQ(f.PapildVaicajumi().size(), 1);
    office::SheetTable t;
    QString kluda;
    ASSERT_TRUE(
        office::SheetReader::readSheet(tmp.file(QStringLiteral("PavTermAnalize.XLSX")), {}, t, &kluda))
        << kluda.toStdString();
    EXPECT_EQ(t.rows.size(), textsOf(p, "ShNrPk").size());
}

// The weighing sheets: one per client key from a new page (two clients of one name get two), lines by
// article numbered from 1 on each sheet; a client who takes full orders gets the ordered quantity, the
// others its share by the goods' producible quantity (40 of 100: 0.4), rounded to tenths; the period
// includes both its days.
TEST_F(PlanApmaksuTests, WeighingSheets) {
    {
        db::SaveScope save(z.conn());
        exec(
            QStringLiteral("UPDATE N_KLPREC SET SARAZDAUDZ = 40, MAX_PASUT = 100 WHERE ISN = %1").arg(maize));
        exec(QStringLiteral("UPDATE N_KLIENT SET PILNPASUT = 'T' WHERE ISN = %1").arg(persona2));
        const struct {
            qint64 kl;
            const char* datums;
            int veids;
        } pasutijumi[] = {{persona1, "01.03.2024", 2},
                          {persona2, "31.03.2024 18:00", 2},
                          {persona1, "15.03.2024", 1},
                          {persona1, "01.04.2024", 2}};
        for (const auto& p : pasutijumi) {
            db::Query q(
                z.conn(),
                QStringLiteral("INSERT INTO O_PASPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, "
                               "PIEGADPIRCEJS, ATKR_FLAG) VALUES (:D, 'S', :K, :N, :V, 0) RETURNING ISN"));
            q.setParam(u"D",
                       QDateTime::fromString(QString::fromLatin1(p.datums).size() > 10
                                                 ? QString::fromLatin1(p.datums)
                                                 : QString::fromLatin1(p.datums) + QStringLiteral(" 00:00"),
                                             QStringLiteral("dd.MM.yyyy HH:mm")));
            q.setParam(u"K", p.kl);
            q.setParam(u"N", nodala);
            q.setParam(u"V", p.veids);
            q.open();
            const qint64 pas = q.field(0).asInt64();
            exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 2.56)")
                     .arg(pas)
                     .arg(maize));
            exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 3)")
                     .arg(pas)
                     .arg(udens));
        }
        save.commit();
    }
    TPrSverPasutijumi f(z.conn());
    f.QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f.UzstaditPeriodu(marts1, marts31);
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(golden(d, "sveramie.dump"));
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_EQ(textsOf(d, "shNrPK"), (QStringList{"1", "2", "1", "2"}));
    EXPECT_EQ(textsOf(d, "ARTIKULS").size(), 4);
    EXPECT_EQ(textsOf(d, "DAUDZUMS"), (QStringList{"3.0", "2.6", "3.0", "2.6"}));
    // the first client takes the bread's share (2.56 x 0.4), the second (full orders) all
    EXPECT_EQ(textsOf(d, "Izdot"), (QStringList{"3.0", "1.0", "3.0", "2.6"}));
    EXPECT_EQ(textsOf(d, "IDKODS").size(), 2);
    f.UzstaditOpciju(QStringLiteral("PasutVeids"), 1);
    EXPECT_EQ(textsOf(testlib::arSesiju(f).prepare(), "shNrPK").size(), 2);
}

TEST(Paradnieki, AddressForms) {
    for (const char* a : {"a@b.lv", "vards.uzvards@firma.co.uk", "x+y@d-e.lv"})
        EXPECT_TRUE(DerigaAdrese(QString::fromLatin1(a))) << a;
    for (const char* a : {"", "a", "a@b", "a b@c.lv", "a@b.lv?cc=c@d.lv", "a@b.lv&body=x", "a@b@c.lv",
                          "a@b.lv,c@d.lv", "a%40b@c.lv", "<a@b.lv>"})
        EXPECT_FALSE(DerigaAdrese(QString::fromLatin1(a))) << a;
}

} // namespace
