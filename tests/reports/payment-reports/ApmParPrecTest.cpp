#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "dialogs/AtlaseAtskForm.h"
#include "reports/payment-reports/PrApmParPrecForm.h"
#include "tests/app/klerks/AtskaisuHubaCels.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QCheckBox>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// Sales and their payments around March 2024 beside the report database's own sales (unpaid):
// - timber, the worked example: a waybill of 1000.00 with 100.00 added costs and one line of 10 sold at
//   900.00 (purchase 400.00) through the first agent, paid 500.00 in the period as two allocations of
//   250.00, with an allocation to an order of the same key that is no payment of it; a second waybill of
//   2 at 180.00 through the second agent, and a payment of money paid out;
// - the deposit bottle: 1 sold at 121.00 in February (cash discount not written down) and half paid
//   then, 1 more sold on the period's first day at noon;
// - sugar: sold and paid in full in February, nothing left.
class ApmParPrecTests : public ApmaksuAtskaisuTests {
protected:
    void SetUp() override {
        ApmaksuAtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        agents2 = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents Bērzs') RETURNING ISN");
        grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Būvmateriāli') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA = %1 WHERE ISN = %2").arg(grupa).arg(koks));
        cukurs = prece("Cukurs", "C-1", "", "kg", 0, "F");

        kokmat = pavadzime("05.03.2024", nodala, pircejs, "F");
        rinda(kokmat, koks, 10, 90, 40, 0);
        galva(kokmat, 1000, 100, agents);
        const qint64 p1 = apmaksa("20.03.2024", pircejs, 2, 2, 500, 0, "KM-1");
        pieskirt(p1, kokmat, 250);
        pieskirt(p1, kokmat, 250);
        pieskirt(p1, kokmat, 300, "T");
        pieskirt(apmaksa("21.03.2024", pircejs, 1, 2, 100, 0, "KM-2"), kokmat, 100);
        const qint64 kokmat2 = pavadzime("06.03.2024", nodala, pircejs, "F");
        rinda(kokmat2, koks, 2, 90, 40, 0);
        galva(kokmat2, 180, 0, agents2);

        const qint64 tara1 = pavadzime("15.02.2024", nodala, klients, "F");
        rinda(tara1, tara, 1, 100, 50, 21);
        galva(tara1, 121, 0, 0);
        exec(QStringLiteral("UPDATE O_PRCOUT SET SKONTO_ATL = NULL WHERE ISPAVOUT = %1").arg(tara1));
        pieskirt(apmaksa("20.02.2024", klients, 2, 2, 60.5, 0, "T-1"), tara1, 60.5);
        const qint64 tara2 = pavadzime("01.03.2024", nodala, klients, "F");
        exec(QStringLiteral("UPDATE O_PAVOUT SET DATUMS = '01.03.2024 12:00' WHERE ISN = %1").arg(tara2));
        rinda(tara2, tara, 1, 100, 50, 21);
        galva(tara2, 121, 0, 0);

        const qint64 cuk = pavadzime("10.02.2024", nodala, klients, "F");
        rinda(cuk, cukurs, 1, 10, 6, 0);
        galva(cuk, 10, 0, 0);
        pieskirt(apmaksa("11.02.2024", klients, 2, 2, 10, 0, "C-1"), cuk, 10);
        save.commit();
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        ApmaksuAtskaisuTests::TearDown();
    }
    void galva(qint64 pz, double kopsumma, double izmaksas, qint64 ag) {
        exec(QStringLiteral(
                 "UPDATE O_PAVOUT SET KOPSUMMA = %1, CITAS_IZM = %2, CITAS_18 = 0, CITAS2_IZM = NULL, "
                 "ISAGENTS = %3 WHERE ISN = %4")
                 .arg(kopsumma)
                 .arg(izmaksas)
                 .arg(ag ? QString::number(ag) : QStringLiteral("NULL"))
                 .arg(pz));
    }
    void pieskirt(qint64 apm, qint64 pz, double summa, const char* pasutijums = "F") {
        exec(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, PASUTIJUMS) VALUES (%1, %2, %3, '%4')")
                 .arg(apm)
                 .arg(pz)
                 .arg(summa)
                 .arg(QString::fromLatin1(pasutijums)));
    }
    std::unique_ptr<TPrApmParPrec> atskaite(int veids) {
        auto f = std::make_unique<TPrApmParPrec>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(marts1, marts31);
        f->GrVeids = veids;
        return f;
    }
    static bool golden(const rep::Document& d, const char* fails) {
        return testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/reports/payment-reports/golden/") +
                                                        QString::fromLatin1(fails));
    }
    // A column's twelve texts of the printed rows, as "quantity/purchase/sale" per column and row.
    static QStringList rindas(const rep::Document& d, const char* aile) {
        const QStringList a = textsOf(d, QString::fromLatin1(aile) + QStringLiteral("Daudz")),
                          b = textsOf(d, QString::fromLatin1(aile) + QStringLiteral("Iep")),
                          c = textsOf(d, QString::fromLatin1(aile) + QStringLiteral("Pard"));
        QStringList r;
        for (qsizetype i = 0; i < a.size(); ++i)
            r << a[i] + QLatin1Char('/') + b.value(i) + QLatin1Char('/') + c.value(i);
        return r;
    }
    qint64 agents2 = 0, grupa = 0, cukurs = 0, kokmat = 0;
};

// By goods: the worked example's sale with its added costs (1000.00) and its payment's share of goods and
// added costs (5, 200.00, 500.00), two equal allocations both counted, the order's allocation and money
// paid out not; a sale on the first day at noon counts in the period only; an opening rest with nothing
// in the period keeps its row; a goods item paid off before has no row but stays in the data.
TEST_F(ApmParPrecTests, ByGoodsWorkedExamples) {
    auto f = atskaite(0);
    f->UzstaditVirsrakstu(QStringLiteral("APMAKSAS SADALĪJUMS PAR PRECĒM 01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "apm_par_precem.dump"));
    EXPECT_EQ(textsOf(d, "ARTIKULS"), (QStringList{"A-1", "K-1", "M-1", "T-1"}));
    struct Aile {
        const char* aile;
        QStringList rindas;
    } const ailes[] = {
        {"SakAtl", {"0.000/0.000/0.000", "0.000/0.000/0.000", "0.000/0.000/0.000", "0.500/25.000/60.500"}},
        {"Izrakst",
         {"5.000/3.000/6.050", "12.000/480.000/1180.000", "6.000/7.200/16.940", "1.000/50.000/121.000"}},
        {"Apmaks", {"0.000/0.000/0.000", "5.000/200.000/500.000", "0.000/0.000/0.000", "0.000/0.000/0.000"}},
        {"BeigAtl",
         {"5.000/3.000/6.050", "7.000/280.000/680.000", "6.000/7.200/16.940", "1.500/75.000/181.500"}},
    };
    for (const Aile& a : ailes)
        EXPECT_EQ(rindas(d, a.aile), a.rindas) << a.aile;
    EXPECT_EQ(textsOf(d, "KopIzrakstPard"), QStringList{"1323.99"});
    EXPECT_EQ(textsOf(d, "KopBeigAtlDaudz"), QStringList{"19.500"});
    EXPECT_EQ(textsOf(d, "AgTeksts"), QStringList());
    EXPECT_EQ(textsOf(d, "lbPiezime").size(), 1);
    int rindasDatos = 0;
    for (f->ReportSQL.first(); !f->ReportSQL.eof(); f->ReportSQL.next())
        ++rindasDatos;
    EXPECT_EQ(rindasDatos, 5);

    // a department chosen: the shop's waybill only
    f->NodaluWhere = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::Equal, {veikals});
    const rep::Document v = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(rindas(v, "Izrakst"), QStringList{"4.000/4.800/12.100"});
    EXPECT_EQ(rindas(v, "SakAtl"), QStringList{"0.000/0.000/0.000"});

    // a user who may see no purchase prices: the purchase sums hidden in rows and totals
    z.dati.NERADITIEPCENU = true;
    f->NodaluWhere = db::Condition();
    const rep::Document s = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(s, "IzrakstIep"), (QStringList{"---", "---", "---", "---"}));
    EXPECT_EQ(textsOf(s, "KopIzrakstIep"), QStringList{"---"});
    EXPECT_EQ(textsOf(s, "KopIzrakstPard"), QStringList{"1323.99"});
}

// The client conditions: the sales by the waybill's client, the payments by the payment's: a payment
// another client made for the buyer's waybill counts without a condition and not under the buyer's.
TEST_F(ApmParPrecTests, ClientConditionOnThePayment) {
    {
        db::SaveScope save(z.conn());
        pieskirt(apmaksa("25.03.2024", klients, 2, 2, 100, 0, "KM-3"), kokmat, 100);
        save.commit();
    }
    auto f = atskaite(0);
    f->PrecuWhere = db::Condition().add(QStringLiteral("ISPRECE"), db::Op::Equal, {koks});
    EXPECT_EQ(rindas(testlib::arSesiju(*f).prepare(), "Apmaks"), QStringList{"6.000/240.000/600.000"});
    f->KlientuWhere = db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {pircejs});
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(rindas(d, "Apmaks"), QStringList{"5.000/200.000/500.000"});
    EXPECT_EQ(rindas(d, "Izrakst"), QStringList{"12.000/480.000/1180.000"});
}

// The agent kinds take each agent's own waybills (the timber of both agents apart, waybills without
// an agent out) and print footers only: by agent, and by goods group within the agent.
TEST_F(ApmParPrecTests, AgentKindsTakeEachAgentsWaybills) {
    auto f = atskaite(2);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "ARTIKULS"), QStringList());
    EXPECT_EQ(textsOf(d, "AgNosaukums"), (QStringList{"Aģents Bērzs", "Aģents Ozols"}));
    EXPECT_EQ(textsOf(d, "AgIzrakstPard"), (QStringList{"180.00", "1000.00"}));
    EXPECT_EQ(textsOf(d, "AgApmaksPard"), (QStringList{"0.00", "500.00"}));
    EXPECT_EQ(textsOf(d, "AgBeigAtlDaudz"), (QStringList{"2.000", "5.000"}));
    EXPECT_EQ(textsOf(d, "KopIzrakstPard"), QStringList{"1180.00"});
    EXPECT_EQ(textsOf(d, "GrTeksts"), QStringList());

    auto g = atskaite(3);
    const rep::Document k = testlib::arSesiju(*g).prepare();
    EXPECT_TRUE(golden(k, "apm_par_precem_agenti.dump"));
    EXPECT_EQ(textsOf(k, "GrNosaukums"), (QStringList{"Būvmateriāli", "Būvmateriāli"}));
    EXPECT_EQ(textsOf(k, "GrTeksts"), (QStringList{"Kopā preču grupai :", "Kopā preču grupai :"}));
    EXPECT_EQ(textsOf(k, "GrIzrakstDaudz"), (QStringList{"2.000", "10.000"}));
    EXPECT_EQ(textsOf(k, "AgTeksts"), (QStringList{"Kopā aģentam :", "Kopā aģentam :"}));
}

// The run's reads: the goods list from the waybills' date index, the sales and the payments each from
// their documents' date index with the lines by the waybill's key; none walks a whole table.
TEST_F(ApmParPrecTests, QueriesUseTheirIndexes) {
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (int veids : {0, 3}) {
        auto f = atskaite(veids);
        testlib::arSesiju(*f).prepare();
        QStringList visi = f->PapildVaicajumi();
        ASSERT_EQ(visi.size(), 4);
        visi.prepend(f->Vaicajums());
        for (const QString& sql : visi) {
            SCOPED_TRACE(sql.toStdString());
            db::Query q(z.conn(), sql);
            const QString p = q.plan();
            EXPECT_FALSE(pilnaTabula.match(p).hasMatch()) << p.toStdString();
            EXPECT_TRUE(p.contains(sql.contains(QStringLiteral("FROM O_APMAKS"))
                                       ? QStringLiteral("O_APMAKS_APMAKS_DAT")
                                       : QStringLiteral("O_PAVOUT_DATUMS")))
                << p.toStdString();
            EXPECT_TRUE(p.contains(QStringLiteral("O_PRCOUT_ISPAVOUT"))) << p.toStdString();
        }
    }
}

// The clerk on the payments-by-goods tab: each kind with its title, the tab's conditions (the card's
// agents when ticked), previewed with no text clipped.
TEST_F(ApmParPrecTests, HubStartsThePaymentsByGoods) {
    ProgrammasDrukasFormas().registret(QStringLiteral("PrApmParPrec"),
                                       [](db::Connection& c) { return std::make_unique<TPrApmParPrec>(c); });
    TAtskApmaksPav* h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabApmParPrecem);
    EXPECT_TRUE(h->Lappuses->isTabEnabled(4));
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    struct Gadijums {
        int veids;
        const char *virsraksts, *teksts;
    } const gadijumi[] = {
        {0, "APMAKSAS SADALĪJUMS PAR PRECĒM 01.03.2024-31.03.2024", "\"1180.000\""},
        {1, "APMAKSAS SADALĪJUMS PAR PREČU GRUPĀM 01.03.2024-31.03.2024", "\"Ūdens 0,5 l\""},
        {2, "APMAKSAS SADALĪJUMS PAR SUMMĀRI PAR AĢENTIEM 01.03.2024-31.03.2024", "\"Kopā aģentam :\""},
        {3, "APMAKSAS SADALĪJUMS PAR 01.03.2024-31.03.2024", "\"Kopā preču grupai :\""},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        izvelet(h->rdApmParPrecGrVeids, g.veids);
        QString lapas;
        klerks.inDialog([&](testlib::Window& d) {
            auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
            ASSERT_TRUE(p);
            lapas = rep::dump(p->document());
            p->resize(1000, 800);
            testlib::showAndSettle(p);
            EXPECT_EQ(testlib::clippedTexts(p), QStringList());
        });
        klerks.on(h).press(QStringLiteral("btAtskApmaksaParPrecem"));
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.virsraksts))) << lapas.toStdString();
        EXPECT_TRUE(lapas.contains(QString::fromUtf8(g.teksts))) << lapas.toStdString();
    }

    // what the tab hands over, on recording forms
    delete h;
    ierakstit();
    h = Hubs();
    h->Lappuses->setCurrentWidget(h->tabApmParPrecem);
    TAtlaseAtsk* a = h->TabasAtlase(4);
    ASSERT_EQ(a, AtlaseAtsk5);
    a->AgentuNosacijumi(AtlasesIzvele{{9}, false, QStringLiteral("Aģents Z")});
    a->NodaluNosacijumi(AtlasesIzvele{{nodala}, false, QStringLiteral("Noliktava Rīga")});
    for (bool kartina : {false, true}) {
        SCOPED_TRACE(kartina);
        h->chkApmParPrecAgenti->setChecked(kartina);
        klerks.on(h).press(QStringLiteral("btAtskApmaksaParPrecem"));
        IerakstosaForma* f = forma(QStringLiteral("PrApmParPrec"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->nosacijumi["AgentuWhere"],
                  kartina ? QStringLiteral("N_KLIENT.ISKLAGENTS = 9") : QStringLiteral("ISAGENTS = 9"));
        EXPECT_EQ(f->nosacijumi["NodaluWhere"], QStringLiteral("ISNODALA = ") + QString::number(nodala));
        EXPECT_EQ(f->nosacijumi.size(), 9u);
        EXPECT_EQ(f->teksti["NodaluAtlase"], QStringLiteral("Noliktava Rīga"));
        EXPECT_EQ(f->teksti["AgentuAtlase"], QStringLiteral("Aģents Z"));
        EXPECT_EQ(f->teksti.size(), 9u);
        EXPECT_EQ(f->opcijas["GrVeids"], QVariant(0));
    }
}

} // namespace
