#include "sesija/Atlikumi.h"
#include "tests/reports/turnover/ApgrozijumaFormuFixture.h"

#include "common/stock/Atlikumi.h"
#include "platform/ui/Modal.h"
#include "reports/turnover/PrApgrPaNodCrastelForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QDir>
#include <QFile>

namespace {

// Three departments (the third's name holds "/" and ".."); deposit bottles received in February only.
class PrApgrPaNodCrastelTests : public ApgrozijumaFormuTests {
protected:
    void SetUp() override {
        ApgrozijumaFormuTests::SetUp();
        {
            db::SaveScope save(z.conn());
            tresa = ins("INSERT INTO N_DEPART (GNOS) VALUES ('A/../B') RETURNING ISN");
            sanemsana("10.02.2024", tara, 3, 0.10, 0.20);
            save.commit();
        }
        forma = new TPrApgrPaNodCrastel(z.conn());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("APGROZĪJUMA ATSKAITE PAR NODAĻĀM 01.03.2024-31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        ApgrozijumaFormuTests::TearDown();
    }
    TPrApgrPaNodCrastel* forma = nullptr;
    qint64 tresa = 0;
};

TEST_F(PrApgrPaNodCrastelTests, SampledDays) {
    struct {
        const char* nosaukums;
        QDate no, lidz;
        QList<QDate> dienas;
    } const gadijumi[] = {
        {"Monday to Monday", {2024, 3, 4}, {2024, 3, 11}, {{2024, 3, 5}, {2024, 3, 7}}},
        {"Tuesday to the same Tuesday", {2024, 3, 5}, {2024, 3, 5}, {}},
        {"a Tuesday to the Wednesday: the last day never", {2024, 3, 5}, {2024, 3, 6}, {{2024, 3, 5}}},
        {"Friday to Monday: no Tuesday or Thursday", {2024, 3, 8}, {2024, 3, 11}, {}},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(TPrApgrPaNodCrastel::ParaugaDienas(g.no, g.lidz), g.dienas) << g.nosaukums;
}

// The average from the departments' balance lists equals the stock procedure on every sampled day.
TEST_F(PrApgrPaNodCrastelTests, AverageEqualsTheStockProcedure) {
    const QList<QDate> dienas = TPrApgrPaNodCrastel::ParaugaDienas(marts1, marts31);
    ASSERT_EQ(dienas.size(), 8);
    const auto salidzinat = [&] {
        for (const qint64 prece : {udens, maize, koks, tara}) {
            double summa = 0;
            for (const QDate& diena : dienas)
                for (const qint64 n : {nodala, veikals, tresa})
                    summa += ZovadeAtlikumsProc(z.dati, int(prece), int(n), diena);
            EXPECT_NEAR(forma->Rindas().value(int(prece)).VidAtlikDaudz, summa / dienas.size(), 1e-9)
                << prece;
        }
    };
    // also with an act among the sampled days, which replaces the shop's earlier movements
    {
        db::SaveScope save(z.conn());
        akts("13.03.2024", "F", {{maize, 7}}, veikals);
        save.commit();
    }
    testlib::arSesiju(*forma).prepare();
    salidzinat();
    saglabat(QStringLiteral(
        "DELETE FROM O_PRATL_PRC WHERE ISPRATLPAV IN (SELECT ISN FROM O_PRATL_PAV WHERE DATUMS = "
        "'13.03.2024')"));
    saglabat(QStringLiteral("DELETE FROM O_PRATL_PAV WHERE DATUMS = '13.03.2024'"));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    salidzinat();
    EXPECT_EQ(kol(d, "PRECE"), (QStringList{"Ūdens 0,5 l", "Kokmateriāli", "Maize", "Depozīta pudele"}));
    // receipts, sales at both prices and gross profit of every department
    EXPECT_EQ(kol(d, "IepDaudzums"), (QStringList{"10", "2", "0", "0"}));
    EXPECT_EQ(kol(d, "PardotsRealizSumma"), (QStringList{"5.00", "0.00", "14.00", "0.00"}));
    EXPECT_EQ(kol(d, "BrutoSumma"), (QStringList{"2.00", "0.00", "6.80", "0.00"}));
    // the value fallbacks: receipts' price (wood 2.00), sales' purchase price (bread 1.20), and for the
    // bottles with neither the last purchase price (0.10)
    const auto vid = [&](qint64 p) { return forma->Rindas().value(int(p)); };
    EXPECT_NEAR(vid(koks).VidAtlikSumma, 2.00 * vid(koks).VidAtlikDaudz, 1e-9);
    EXPECT_NEAR(vid(maize).VidAtlikSumma, 1.20 * vid(maize).VidAtlikDaudz, 1e-9);
    EXPECT_GT(vid(tara).VidAtlikDaudz, 0);
    EXPECT_NEAR(vid(tara).VidAtlikSumma, 0.10 * vid(tara).VidAtlikDaudz, 1e-9);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/turnover/golden/pa_nodalam.dump"));
}

// The hub's chain: all departments, then each alone, each with its file in the report folder.
TEST_F(PrApgrPaNodCrastelTests, ChainOfRunsWritesEveryFile) {
    ui::ScriptedModal modal;
    for (int i = 0; i < 5; ++i)
        modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    forma->SkatitPaNodalam(nullptr, {}, QString());
    QStringList faili =
        QDir(dir.path()).entryList({QStringLiteral("ApgrPaNodalam_*")}, QDir::Files, QDir::Name);
    // every department of the table, the schema's own "Nav noteikts" too
    EXPECT_EQ(faili, (QStringList{"ApgrPaNodalam_A___B.XLS", "ApgrPaNodalam_Kop.XLSX",
                                  "ApgrPaNodalam_Nav noteikts.XLS", "ApgrPaNodalam_Noliktava Rīga.XLS",
                                  "ApgrPaNodalam_Veikals Cēsis.XLS"}));
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrApgrPaNodCrastel APGROZĪJUMA ATSKAITE PAR NODAĻĀM")), 5);
    QStringList lauki;
    const auto kopa = lapa("ApgrPaNodalam_Kop.XLSX", &lauki);
    EXPECT_EQ(lauki.size(), 10);
    ASSERT_EQ(kopa.size(), 4);
    EXPECT_EQ(kopa[2][lauki.indexOf("PĀRD_SUMMA_PĀRD_CENĀS")].toDouble(), 14.0);
    // the shop alone, only its own sale of bread; a department's file keeps the name the hub gives it
    // (the same workbook inside)
    ASSERT_TRUE(QFile::copy(dir.file(QStringLiteral("ApgrPaNodalam_Veikals Cēsis.XLS")),
                            dir.file(QStringLiteral("veikals.xlsx"))));
    const auto veikala = lapa("veikals.xlsx", &lauki);
    ASSERT_EQ(veikala.size(), 4);
    EXPECT_EQ(veikala[2][lauki.indexOf("PĀRD_SUMMA_PĀRD_CENĀS")].toDouble(), 10.0);
    EXPECT_EQ(veikala[0][lauki.indexOf("IEP_DAUDZUMS")].toDouble(), 0.0);

    // a chosen department only: one run for it and one alone
    for (int i = 0; i < 2; ++i)
        modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    forma->SkatitPaNodalam(nullptr, db::Condition().add("ISN", db::Op::In, {nodala}),
                           QStringLiteral("Noliktava Rīga"));
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrApgrPaNodCrastel APGROZĪJUMA ATSKAITE PAR NODAĻĀM")), 7);
    EXPECT_EQ(lapa("ApgrPaNodalam_Kop.XLSX", &lauki)[2][lauki.indexOf("PĀRD_SUMMA_PĀRD_CENĀS")].toDouble(),
              4.0);
}

TEST_F(PrApgrPaNodCrastelTests, FileNamePartsStayInTheFolder) {
    struct {
        const char *nosaukums, *dala;
    } const gadijumi[] = {{"Veikals Cēsis", "Veikals Cēsis"},
                          {"A/../B", "A___B"},
                          {"..", "_"},
                          {"C:\\x*?", "C__x__"},
                          {"  ", "_"}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(TPrApgrPaNodCrastel::FailaVardaDala(QString::fromUtf8(g.nosaukums)),
                  QString::fromUtf8(g.dala))
            << g.nosaukums;
}

} // namespace
namespace {

// The period's receipts and sales drive from the headers' date (or department and date) index.
TEST_F(PrApgrPaNodCrastelTests, PeriodQueriesDriveFromHeaderDates) {
    for (const db::Condition& n : {db::Condition(), db::Condition().add("ISN", db::Op::Equal, {nodala})})
        for (const QString& sql : TPrApgrPaNodCrastel::PeriodaVaicajumi(n)) {
            db::Query q(z.conn(), sql);
            const QString plans = q.plan();
            EXPECT_FALSE(plans.contains(QStringLiteral("NATURAL"))) << plans.toStdString();
            EXPECT_TRUE(plans.contains(QStringLiteral("DAT"))) << plans.toStdString();
            EXPECT_TRUE(plans.contains(QStringLiteral("L INDEX (O_"))) << plans.toStdString();
        }
}

} // namespace
