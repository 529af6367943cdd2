#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "platform/report/Document.h"
#include "reports/waybills/PrAgentuAtskBonusiForm.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

namespace {

// Agents on the March waybills: two agents with their percentages on one waybill, one agent twice on
// another with other costs lowering the base, a waybill paid in full to within a cent and one paid less;
// goods lines with an agent and a bonus sum, one put to use in April, one without an agent.
class AgentuBonusiTests : public PavadzimjuDatiTests {
protected:
    void SetUp() override {
        PavadzimjuDatiTests::SetUp();
        db::SaveScope save(z.conn());
        janis = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Jānis Ozols') RETURNING ISN");
        anna = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Anna Liepa') RETURNING ISN");
        exec(QStringLiteral(
                 "UPDATE O_PAVOUT SET ISAGENTS = %1, AGENTS_BONUSS = 5, ISAGENTS2 = %2, AGENTS2_BONUSS = 2 "
                 "WHERE ISN = %3")
                 .arg(janis)
                 .arg(anna)
                 .arg(pzJaukta));
        exec(QStringLiteral(
                 "UPDATE O_PAVOUT SET ISAGENTS = %1, AGENTS_BONUSS = 10, ISAGENTS2 = %1, AGENTS2_BONUSS = "
                 "1, CITAS_IZM = 1 WHERE ISN = %2")
                 .arg(anna)
                 .arg(pzBezNulles));
        exec(
            QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = %1, AGENTS_BONUSS = 3, APMAKS_DAT = '20.03.2024', "
                           "APMAKS_SUM = KOPSUMMA - 0.005 WHERE ISN = %2")
                .arg(janis)
                .arg(pzArpus));
        exec(
            QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = %1, AGENTS_BONUSS = 3, APMAKS_DAT = '21.03.2024', "
                           "APMAKS_SUM = KOPSUMMA - 1 WHERE ISN = %2")
                .arg(janis)
                .arg(pzValuta));
        exec(QStringLiteral(
                 "UPDATE O_PRCOUT SET ISPRECAGENTS = %1, BONUS_SUM = 1.5, AKTIVIZ_DAT = '20.03.2024' WHERE "
                 "ISPAVOUT = %2 AND ISPRECE = %3")
                 .arg(janis)
                 .arg(pzJaukta)
                 .arg(udens));
        exec(QStringLiteral(
                 "UPDATE O_PRCOUT SET ISPRECAGENTS = %1, BONUS_SUM = 0.75, AKTIVIZ_DAT = '02.04.2024' "
                 "WHERE ISPAVOUT = %2 AND ISPRECE = %3")
                 .arg(anna)
                 .arg(pzJaukta)
                 .arg(maize));
        save.commit();
    }
    template <class F> std::unique_ptr<F> forma() {
        auto f = std::make_unique<F>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "AgentuAtlase"})
            f->UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
        return f;
    }
    double bazeBezPvn(qint64 pz) {
        return db::scalar<double>(z.conn(),
                                  QStringLiteral("SELECT BEZPVNSUMMA - COALESCE(CITAS_IZM, 0) FROM O_PAVOUT "
                                                 "WHERE ISN = %1")
                                      .arg(pz));
    }
    qint64 janis = 0, anna = 0;
};

// By the waybills' date: only waybills with a first agent, both agents' bonuses, an agent twice on one
// waybill in one line of the list, other costs off the base; the list's total equals the band's bonuses.
TEST_F(AgentuBonusiTests, WaybillBonusesGoldenAndAgentTotals) {
    auto f = forma<TPrAgentuAtskBonusi>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/agentu_bonusi.dump"));
    EXPECT_EQ(textsOf(d, "NR_PAVADZ").size(), 4);
    const std::vector<AgentaSumma>& s = f->AgentuSummas();
    ASSERT_EQ(s.size(), 2u);
    const double annasBonuss = bazeBezPvn(pzJaukta) * 0.02 + bazeBezPvn(pzBezNulles) * 0.11;
    const auto annas =
        std::find_if(s.begin(), s.end(), [](const AgentaSumma& a) { return a.nosaukums == "Anna Liepa"; });
    ASSERT_NE(annas, s.end());
    EXPECT_NEAR(annas->summa, annasBonuss, 1e-6);
    const QString saraksts = textsOf(d, "memAgentuSummas").value(0);
    const double bonusi =
        textsOf(d, "KopBONUSS_SUM").value(0).toDouble() + textsOf(d, "KopBONUSS_SUM2").value(0).toDouble();
    EXPECT_TRUE(saraksts.endsWith(QString::asprintf("=%9.2f", bonusi))) << saraksts.toStdString();

    // an agent chosen as the second one lists the waybill, its first agent included
    f->AgentuWhere = db::Condition().add(QStringLiteral("ISAGENTS"), db::Op::Equal, {anna});
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "NR_PAVADZ").size(), 2);
    EXPECT_EQ(f->AgentuSummas().size(), 2u);

    // paid in full by the payment's date: to within a cent counts, a euro short does not
    f->AgentuWhere = {};
    f->AtskaitesVeids = 2;
    const QString arpus = db::scalar<QString>(
        z.conn(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pzArpus));
    QStringList apmaksatas = textsOf(testlib::arSesiju(*f).prepare(), "NR_PAVADZ");
    EXPECT_TRUE(apmaksatas.contains(arpus));
    EXPECT_EQ(apmaksatas.count(db::scalar<QString>(
                  z.conn(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pzValuta))),
              0);
}

// By goods lines: by the waybills' date every line of the period, one without an agent adding nothing to
// the list; by the activation date only the line put to use in March.
TEST_F(AgentuBonusiTests, GoodsBonusesGoldenAndActivationDate) {
    auto f = forma<TPrAgentuAtskBonusiZovade>();
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/agentu_bonusi_preces.dump"));
    ASSERT_EQ(f->AgentuSummas().size(), 2u);
    EXPECT_TRUE(textsOf(d, "PREC_AGENTS").contains(QString()));
    f->DatumaVeids = 2;
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "PREC_AGENTS"), QStringList{QStringLiteral("Jānis Ozols")});
    EXPECT_EQ(textsOf(d, "KopBONUS_SUM"), QStringList{QStringLiteral("1.50")});
}

// Over a hundred agents: every one gets its line in the list, and the list's total is the band's.
TEST_F(AgentuBonusiTests, OverAHundredAgents) {
    {
        db::SaveScope save(z.conn());
        for (int i = 0; i < 105; ++i) {
            const qint64 a =
                ins(QStringLiteral("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents %1') RETURNING ISN")
                        .arg(i, 3, 10, QLatin1Char('0')));
            const qint64 pz = pavadzime("18.03.2024", nodala, klients, "F");
            rinda(pz, udens, 1, 10.00, 6.00);
            exec(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = %1, AGENTS_BONUSS = 10 WHERE ISN = %2")
                     .arg(a)
                     .arg(pz));
        }
        save.commit();
    }
    auto f = forma<TPrAgentuAtskBonusi>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(f->AgentuSummas().size(), 107u);
    const QString saraksts = textsOf(d, "memAgentuSummas").value(0);
    EXPECT_TRUE(saraksts.contains(QStringLiteral("Aģents 104")));
    const double bonusi =
        textsOf(d, "KopBONUSS_SUM").value(0).toDouble() + textsOf(d, "KopBONUSS_SUM2").value(0).toDouble();
    EXPECT_TRUE(saraksts.endsWith(QString::asprintf("=%9.2f", bonusi))) << saraksts.toStdString();
}

} // namespace
