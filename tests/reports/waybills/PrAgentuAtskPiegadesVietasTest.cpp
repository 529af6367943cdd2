#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "platform/report/Document.h"
#include "reports/waybills/PrAgentuAtskPiegadesVietasForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

// Two agents of one name and a third; the first serves the buyer's shop twice (with and without a
// structural unit) and the buyer's namesake once; goods water weighs 1.5 kg, bread has no weight.
class PiegadesVietasTests : public PavadzimjuDatiTests {
protected:
    void SetUp() override {
        PavadzimjuDatiTests::SetUp();
        db::SaveScope save(z.conn());
        agentsA = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents Ozols') RETURNING ISN");
        agentsB = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents Ozols') RETURNING ISN");
        agentsC = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Aģente Bērziņa') RETURNING ISN");
        exec(QStringLiteral("UPDATE N_KLPREC SET BRUTOSVARS = 1.5 WHERE ISN = %1").arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET BRUTOSVARS = NULL WHERE ISN <> %1").arg(udens));
        const auto agents = [&](qint64 pz, qint64 a, const char* strv) {
            exec(QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = %1, ISKLSTRV = %2 WHERE ISN = %3")
                     .arg(a)
                     .arg(QString::fromLatin1(strv))
                     .arg(pz));
        };
        agents(pzJaukta, agentsA, "5");            // the buyer, unit 5, main warehouse
        agents(pzNeapstiprinata, agentsA, "NULL"); // the buyer, no unit, the shop, not approved
        agents(pzBezNulles, agentsA, "NULL");      // the namesake, the shop
        agents(pzArpus, agentsB, "NULL");          // the namesake, main warehouse
        agents(pzValuta, agentsC, "0");            // no unit written as 0
        save.commit();
    }
    std::unique_ptr<TPrAgentuAtskPiegadesVietas> forma() {
        auto f = std::make_unique<TPrAgentuAtskPiegadesVietas>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "AgentuAtlase"})
            f->UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
        return f;
    }
    double svars(qint64 pz) {
        return db::scalar<double>(z.conn(),
                                  QStringLiteral("SELECT COALESCE(SUM(R.DAUDZUMS * K.BRUTOSVARS), 0) "
                                                 "FROM O_PRCOUT R JOIN N_KLPREC K ON R.ISPRECE = K.ISN "
                                                 "WHERE R.ISPAVOUT = %1")
                                      .arg(pz));
    }
    double summa(std::initializer_list<qint64> pz, const char* kolonna) {
        double s = 0;
        for (qint64 p : pz)
            s += db::scalar<double>(z.conn(), QStringLiteral("SELECT %1 FROM O_PAVOUT WHERE ISN = %2")
                                                  .arg(QString::fromLatin1(kolonna))
                                                  .arg(p));
        return s;
    }
    qint64 agentsA = 0, agentsB = 0, agentsC = 0;
};

// Every agent by name, namesakes apart; the places counted by client and unit; sums and weights those
// of the agent's waybills; the title built by the form.
TEST_F(PiegadesVietasTests, PlacesSumsAndWeights) {
    auto f = forma();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/piegades_vietas.dump"));
    EXPECT_EQ(textsOf(d, "QRSysData3"),
              QStringList{QStringLiteral("AĢENTU PIEGĀDES VIETAS par laika periodu 01.03.2024-31.03.2024")});
    EXPECT_EQ(textsOf(d, "AGENTS"),
              (QStringList{QStringLiteral("Aģente Bērziņa"), QStringLiteral("Aģents Ozols"),
                           QStringLiteral("Aģents Ozols")}));
    EXPECT_EQ(textsOf(d, "AdresuSkaits"),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1")}));
    const auto nauda = [](double v) { return QString::number(v, 'f', 2); };
    EXPECT_EQ(textsOf(d, "SummaArPVN")[1],
              nauda(summa({pzJaukta, pzNeapstiprinata, pzBezNulles}, "KOPSUMMA")));
    EXPECT_EQ(textsOf(d, "SummaBezPVN")[2], nauda(summa({pzArpus}, "BEZPVNSUMMA")));
    EXPECT_EQ(textsOf(d, "BruttoSvars")[1],
              QString::number(svars(pzJaukta) + svars(pzNeapstiprinata) + svars(pzBezNulles), 'f', 3));
    EXPECT_EQ(textsOf(d, "BruttoSvars")[2], QStringLiteral("0.000")); // bread only
}

// The department, the waybill's agent and the approval choice narrow the waybills counted: an agent
// with none left is not listed.
TEST_F(PiegadesVietasTests, DepartmentAgentAndApproval) {
    auto f = forma();
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                          db::Condition().add(QStringLiteral("O_PAVOUT.ISNODALA"), db::Op::Equal, {veikals}));
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "AGENTS"), QStringList{QStringLiteral("Aģents Ozols")});
    EXPECT_EQ(textsOf(d, "AdresuSkaits"), QStringList{QStringLiteral("2")});

    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "AdresuSkaits"), QStringList{QStringLiteral("1")});

    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), db::Condition());
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 0);
    f->UzstaditNosacijumu(
        QStringLiteral("AgentuWhere"),
        db::Condition().add(QStringLiteral("O_PAVOUT.ISAGENTS"), db::Op::In, {agentsB, agentsC}));
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "AdresuSkaits"),
              (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
}

} // namespace
