#include "tests/reports/clients/KlientuFixture.h"

#include "reports/clients/PrPasivKlientForm.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

namespace {

// Beyond the fixture (the first client buys in March and in April, neither waybill with a unit): the
// buyer with an agent on its card, a waybill of unit A and two of unit B in March, B again in April,
// and one on the period's last day without a unit.
class PasivKlientTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        db::SaveScope save(z.conn());
        const qint64 agents = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents Z') RETURNING ISN");
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET ADRESE = ' Rīga, Iela 1 ', ADRESE2 = 'Tirgus 2', ISKLAGENTS = %1, "
                 "PVNKODS = 'LV40111' WHERE ISN = %2")
                 .arg(agents)
                 .arg(pircejs));
        const auto vieniba = [&](const char* n) {
            return ins(
                QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (%1, '%2') RETURNING ISN")
                    .arg(pircejs)
                    .arg(QString::fromUtf8(n)));
        };
        const qint64 a = vieniba("Veikals A"), b = vieniba("Veikals B");
        const auto pz = [&](const char* datums, qint64 strv, double cena) {
            const qint64 p = pavadzime(datums, nodala, pircejs, "F");
            rinda(p, maize, 1, cena, 1.20);
            if (strv)
                exec(QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = %1 WHERE ISN = %2").arg(strv).arg(p));
        };
        pz("20.03.2024", a, 10.00);
        pz("05.03.2024", b, 20.00);
        pz("22.03.2024", b, 30.00);
        pz("01.04.2024", b, 1.00);
        pz("31.03.2024", 0, 5.00);
        save.commit();
    }
};

// The buyer without a unit (its waybill of the last day belongs to the period) and for unit A; unit B
// and the first client bought again after the period (a waybill without a unit matches one without);
// the address of both parts; the workbook with the same lines.
TEST_F(PasivKlientTests, LinesAndWorkbook) {
    TPrPasivKlient f(z.conn());
    pulkstenis(f.QuickRep1);
    f.UzstaditPeriodu(marts1, marts31);
    f.UzstaditVirsrakstu(QStringLiteral("PASĪVIE KLIENTI PAR 01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/pasivie_klienti.dump"));
    EXPECT_EQ(textsOf(d, "KL_STRV"), (QStringList{"", "Veikals A"}));
    EXPECT_EQ(textsOf(d, "SHADRESE"), (QStringList{"Rīga, Iela 1/Tirgus 2", "Rīga, Iela 1/Tirgus 2"}));
    EXPECT_EQ(textsOf(d, "KLAGENTS"), (QStringList{"Aģents Z", "Aģents Z"}));
    EXPECT_EQ(textsOf(d, "DATUMS"), (QStringList{"31.03.2024", "20.03.2024"}));
    EXPECT_EQ(textsOf(d, "PZ_SKAITS"), (QStringList{"2", "1"}));
    const auto lapas = lasit(tmp.file(QStringLiteral("PasivieKlienti.XLSX")));
    ASSERT_EQ(lapas.size(), 1);
    const office::SheetTable& l = lapas[0];
    ASSERT_EQ(l.rows.size(), 2);
    EXPECT_EQ(l.rows[0][l.fieldIndex(QStringLiteral("ADRESE"))].toString(), QStringLiteral(" Rīga, Iela 1 "));
    EXPECT_EQ(l.rows[1][l.fieldIndex(QStringLiteral("KLIENTA_STRUKTURV"))].toString(),
              QStringLiteral("Veikals A"));
    EXPECT_EQ(l.rows[1][l.fieldIndex(QStringLiteral("PZ_SKAITS"))].toInt(), 1);
}

// From the hub's tab: the tab's period and title.
TEST_F(PasivKlientTests, HubPreview) {
    ierakstit();
    TAtskKlienti* h = Hubs();
    h->Lappuses->setCurrentWidget(h->TabPasivKl);
    klerks.on(h).press(QStringLiteral("btPrintPasivieKlienti"));
    IerakstosaForma* f = forma(QStringLiteral("PrPasivKlient"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->virsraksts, QStringLiteral("PASĪVIE KLIENTI PAR 01.03.2024-31.03.2024"));
    EXPECT_EQ(f->no, marts1);
}

} // namespace
