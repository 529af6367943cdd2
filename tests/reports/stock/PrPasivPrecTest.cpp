#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/reports/stock/MinimumuFixture.h"

#include "common/stock/TekAtlikumi.h"
#include "reports/stock/PrPasivPrecForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

class PasivTests : public MinimumuTests {
protected:
    void SetUp() override {
        MinimumuTests::SetUp();
        z.dati.NERADITIEPCENU = false;
        forma = new TPrPasivPrec(z.conn());
        forma->Zinas = &zinas;
        forma->QuickRep1.clock = pulkstenis; // today 02.04.2024
        forma->UzstaditKartosanu(1);
    }
    void TearDown() override {
        delete forma;
        MinimumuTests::TearDown();
    }
    qint64 jauna(const char* nosaukums) { return prece(nosaukums, nosaukums, "", "gab", 0, "N"); }
    void pardots(const char* datums, qint64 p, double daudzums) {
        rinda(pavadzime(datums, nodala, klients, "F"), p, daudzums, 3.00, 1.00);
    }
    rep::Document palaist(int veids, const QVariant& dienas, const QDate& no, const QDate& lidz,
                          const QList<qint64>& n) {
        forma->UzstaditOpciju(QStringLiteral("NavSanemtas"), veids == 11);
        forma->UzstaditOpciju(QStringLiteral("PasivasDienas"), dienas);
        forma->UzstaditPeriodu(no, lidz);
        forma->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(n));
        return testlib::arSesiju(*forma).prepare();
    }
    TPrPasivPrec* forma = nullptr;
};

// The period mode: wood received on 01.03 and never sold lies passive; bread and water sold in
// March do not. The shop's bread, sold on 15.03, is passive from 16.03 with its balance -1; in
// April the bread of both departments prints twice, each with its own price. Kind 11 hides the
// wood received in the period; days that are no number mean the period mode.
TEST_F(PasivTests, PeriodMode) {
    {
        db::SaveScope save(z.conn());
        sanemsana("01.03.2024", koks, 7, 2.00, 3.63);
        save.commit();
    }
    saglabat(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 3.63, NODOKLIS = 21 WHERE ISN = %1").arg(koks));
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    const rep::Document d = palaist(4, 0, marts1, marts31, {nodala, veikals});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/pasiv_prec.dump"));
    EXPECT_EQ(teksts(d, "PRECE"), "Kokmateriāli");
    EXPECT_EQ(teksts(d, "ShAtlikums"), "7");
    EXPECT_EQ(teksts(d, "IepCena"), "2.000");
    EXPECT_EQ(teksts(d, "IepSumma"), "14.00");
    EXPECT_EQ(teksts(d, "PardSumma"), "25.41");
    EXPECT_EQ(teksts(d, "Piecenojums"), "50.00"); // 3.63 / 1.21 = 3.00 over 2.00
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPasivPrec PASĪVĀS ZOVADE")), 1);

    EXPECT_EQ(teksts(palaist(4, 0, QDate(2024, 3, 16), marts31, {veikals}), "ShAtlikums"), "-1");
    const rep::Document aprilis =
        palaist(4, QStringLiteral("abc"), QDate(2024, 4, 1), QDate(2024, 4, 30), {nodala, veikals});
    EXPECT_EQ(teksts(aprilis, "PRECE"), "Kokmateriāli|Maize|Maize");
    EXPECT_EQ(teksts(aprilis, "ShAtlikums"), "7|5|-1");
    EXPECT_EQ(teksts(aprilis, "IepCena"), "2.000|1.000|1.000");
    EXPECT_EQ(teksts(palaist(11, 0, marts1, marts31, {nodala, veikals}), "PRECE"), "");
}

// The age mode, 90 days back from 03.03.2024 (30 days before today): last sold 100 days and first
// received 200 days before today is passive; first received 60 days before today, or only after
// 03.03, is not; kind 11 hides a goods item received within the 90 days.
TEST_F(PasivTests, AgeMode) {
    const QDate sodien(2024, 4, 2);
    auto d = [&](int dienas) {
        return sodien.addDays(-dienas).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    };
    qint64 sens = 0, jauns = 0, velak = 0, atkal = 0, nekad = 0;
    {
        db::SaveScope save(z.conn());
        sens = jauna("Sens");
        jauns = jauna("Jauns");
        velak = jauna("Vēlāk");
        atkal = jauna("Atkal");
        nekad = jauna("Nepārdots");
        sanemsana(d(200).constData(), sens, 5);
        pardots(d(100).constData(), sens, 1);
        sanemsana(d(60).constData(), jauns, 5);
        sanemsana("10.03.2024", velak, 5);
        sanemsana(d(200).constData(), atkal, 5);
        sanemsana(d(70).constData(), atkal, 5);
        sanemsana(d(300).constData(), nekad, 5);
        save.commit();
    }
    PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    const QDate no = sodien.addDays(-30);
    EXPECT_EQ(teksts(palaist(4, 90, no, marts31, {nodala}), "PRECE"), "Atkal|Nepārdots|Sens");
    EXPECT_EQ(teksts(palaist(11, 90, no, marts31, {nodala}), "PRECE"), "Nepārdots|Sens");
}

// A user barred from purchase prices gets the message and no report.
TEST_F(PasivTests, BarredUser) {
    z.dati.NERADITIEPCENU = true;
    ui::ScriptedModal modal;
    testlib::sesijai(*forma).Skatit(nullptr);
    EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"});
    EXPECT_TRUE(modal.ran.isEmpty());
}

} // namespace
