#include "tests/reports/goods/RealizFixture.h"

#include "reports/goods/PrRealizAtskCrastelForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// Client groups and codes for the fixture's two buyers, and on 20.03.2024 two waybills of one day whose
// groups sort the other way round than their clients' codes: water under certificate "Sert-A", which
// came in with the timber, and bread with a comment. A client without a group buys on the same day.
class RealizAtskCrastelTests : public RealizTests {
protected:
    void SetUp() override {
        RealizTests::SetUp();
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            db::SaveScope save(z.conn());
            const qint64 vairum =
                ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('B vairumtirdzniecība') RETURNING ISN");
            const qint64 mazum =
                ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('A mazumtirdzniecība') RETURNING ISN");
            exec(QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1, IDKODS = 'K1' WHERE ISN = %2")
                     .arg(vairum)
                     .arg(klients));
            exec(QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = %1, IDKODS = 'P2' WHERE ISN = %2")
                     .arg(mazum)
                     .arg(pircejs));
            bezGrupas = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('Bez grupas') RETURNING ISN");
            exec("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (51, 'Sert-A')");
            const qint64 pz = sanemsana("01.03.2024", koks, 10);
            exec(QStringLiteral("UPDATE O_PRECE SET ISSERTIF = 51 WHERE ISPAVADZ = %1").arg(pz));

            const qint64 pzK = pavadzime("20.03.2024", nodala, klients, "F");
            rinda(pzK, udens, 3, 1.00, 0.60);
            exec(QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF = 51 WHERE ISPAVOUT = %1").arg(pzK));
            const qint64 pzP = pavadzime("20.03.2024", nodala, pircejs, "F");
            rinda(pzP, maize, 1, 2.00, 1.20);
            exec(QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT = 'Svaiga' WHERE ISPAVOUT = %1").arg(pzP));
            rinda(pavadzime("20.03.2024", nodala, bezGrupas, "F"), maize, 9, 2.00, 1.20);
            save.commit();
        }
        forma = new TPrRealizAtskCrastel(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    }
    // The workbook's rows as "column=value" texts of the columns asked.
    QStringList lapa(std::initializer_list<const char*> kolonnas) {
        const office::SheetTable t = RealizTests::lapa("RealizZovadeArKlientiem.XLSX");
        QStringList r;
        for (const auto& rinda : t.rows) {
            QStringList c;
            for (const char* k : kolonnas) {
                const qsizetype i = t.fieldNames.indexOf(QString::fromLatin1(k));
                c << (i >= 0 && i < rinda.size() ? rinda[i].toString() : QStringLiteral("?"));
            }
            r << c.join(QLatin1Char(';'));
        }
        return r;
    }

    TPrRealizAtskCrastel* forma = nullptr;
    qint64 bezGrupas = 0;
};

// Every line of the period by date, client group and code, the client without a group left out; the
// certificate columns of the workbook: none, and one whose certificate came with another goods item.
TEST_F(RealizAtskCrastelTests, LinesAndCertificates) {
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_TRUE(testlib::matchesGolden(
        rep::dump(d), QStringLiteral("tests/reports/goods/golden/realiz_ar_klientiem.dump")));
    EXPECT_EQ(textsOf(d, "IDKODS").size(), 0); // the code goes to the workbook only
    EXPECT_EQ(lapa({"DATUMS", "KL_GRUPA", "IDKODS", "ARTIKULS", "PRECE", "SERTIF", "ARTIK_IMEI", "PRECE_IMEI",
                    "PRECKOMENT"}),
              (QStringList{
                  "10.03.2024;B vairumtirdzniecība;K1;A-1;Ūdens 0,5 l;;;;",
                  "10.03.2024;B vairumtirdzniecība;K1;M-1;Maize;;;;",
                  "15.03.2024;A mazumtirdzniecība;P2;M-1;Maize;;;;",
                  "20.03.2024;A mazumtirdzniecība;P2;M-1;Maize;;;;Svaiga",
                  "20.03.2024;B vairumtirdzniecība;K1;A-1;Ūdens 0,5 l;Sert-A;K-1;Kokmateriāli;",
              }));
    EXPECT_EQ(lapa({"DAUDZUMS", "IEP_SUMMA", "REALIZ_SUM", "PIECEN"}).first(), QStringLiteral("5;3;5;2"));
}

// Purchase figures hidden: from a user who may see none, every line and both sums; from a user who may
// not see those of marked goods, the marked lines and the sums that count them. Sale amounts stay.
TEST_F(RealizAtskCrastelTests, HiddenPurchaseFigures) {
    saglabat(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
    const struct {
        bool visas, iezimetas;
        QStringList iepirkums, summas;
        // the water's workbook row: purchase, sale, profit; the exporter fills a number cell left
        // without a value with 0
        QString pirmaRinda;
    } gadijumi[] = {
        {false, false, {"3.000", "2.400", "4.800", "1.200", "1.800"}, {"13.20", "10.80"}, "3;5;2"},
        {true, false, {"---", "---", "---", "---", "---"}, {"---", "---"}, "0;5;0"},
        {false, true, {"3.000", "---", "---", "---", "1.800"}, {"---", "---"}, "3;5;2"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.visas * 2 + g.iezimetas);
        z.dati.NERADITIEPCENU = g.visas;
        z.dati.NERIEPCENUIEZIM = g.iezimetas;
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, "IEP_SUMMA"), g.iepirkums);
        EXPECT_EQ(textsOf(d, "QRExpr3") + textsOf(d, "QRExpr4"), g.summas);
        EXPECT_EQ(textsOf(d, "QRExpr2"), QStringList{"24.00"});
        EXPECT_EQ(lapa({"IEP_SUMMA", "REALIZ_SUM", "PIECEN"}).first(), g.pirmaRinda);
    }
}

// An empty period prints the header and zero totals, and the workbook has its column row.
TEST_F(RealizAtskCrastelTests, EmptyPeriod) {
    forma->UzstaditPeriodu(QDate(2025, 1, 1), QDate(2025, 1, 31));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"0.00"});
    EXPECT_TRUE(textsOf(d, "PRECE").isEmpty());
    EXPECT_TRUE(lapa({"ARTIKULS"}).isEmpty());
    EXPECT_EQ(RealizTests::lapa("RealizZovadeArKlientiem.XLSX").fieldNames.size(), 16);
}

// The period's lines are read through the waybills' date index.
TEST_F(RealizAtskCrastelTests, PeriodQueryReadsThroughAnIndex) {
    testlib::arSesiju(*forma).prepare();
    db::Query q(z.conn(), forma->Vaicajums());
    const QString plans = q.plan();
    EXPECT_TRUE(plans.contains(QLatin1String("O_PAVOUT INDEX"))) << plans.toStdString();
    EXPECT_FALSE(plans.contains(QLatin1String("O_PRCOUT NATURAL"))) << plans.toStdString();
}

} // namespace
