#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "platform/db/Sql.h"
#include "platform/report/Document.h"
#include "reports/waybills/PrIzrPavSumApmHalvecForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

// Payments of March: one client paying the mixed waybill twice through one agent and once through
// another, a payment without agent by a client without group, a waybill of 100.00 without VAT paid
// 60.50 and another paid 150.00, a waybill of nothing paid by a client of a group of its own; a payment
// made to the firm, one of April and one not for waybills do not count.
class ApmHalvecTests : public PavadzimjuDatiTests {
protected:
    void SetUp() override {
        PavadzimjuDatiTests::SetUp();
        db::SaveScope save(z.conn());
        anna = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Anna') RETURNING ISN");
        berzs = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Bērzs') RETURNING ISN");
        simts1 = pavadzime("05.03.2024", nodala, vardaBralis, "F");
        rinda(simts1, koks, 1, 100, 70, 21);
        simts2 = pavadzime("06.03.2024", nodala, vardaBralis, "F");
        rinda(simts2, koks, 1, 100, 70, 21);
        const qint64 nulles = ins("INSERT INTO N_KLGRUP (GNOS) VALUES ('Nulles') RETURNING ISN");
        const qint64 nullesKlients = ins(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, ISKLGRUPA) VALUES ('SIA Nulle', %1) RETURNING ISN")
                .arg(nulles));
        tuksa = pavadzime("07.03.2024", nodala, nullesKlients, "F");
        maksajums(pircejs, anna, "18.03.2024", 2, {{pzJaukta, 20}, {pzNeapstiprinata, 5}});
        maksajums(pircejs, anna, "20.03.2024", 2, {{pzJaukta, 10}});
        maksajums(pircejs, berzs, "21.03.2024", 2, {{pzJaukta, 7}});
        maksajums(klients, 0, "19.03.2024", 2, {{pzApstiprinata, 10.89}});
        maksajums(vardaBralis, berzs, "22.03.2024", 2, {{simts1, 60.50}, {simts2, 150}});
        maksajums(nullesKlients, berzs, "23.03.2024", 2, {{tuksa, 5}});
        maksajums(pircejs, anna, "24.03.2024", 1, {{pzJaukta, 100}});
        maksajums(pircejs, anna, "02.04.2024", 2, {{pzJaukta, 100}});
        save.commit();
    }
    void maksajums(qint64 klients_, qint64 agents, const char* datums, int veids,
                   std::vector<std::pair<qint64, double>> saites) {
        const qint64 a =
            ins(QStringLiteral("INSERT INTO O_APMAKS (ISKLIENT, ISAGENTS, APMAKS_DAT, SANEM_IZR, ISNODALA) "
                               "VALUES (%1, %2, '%3', %4, %5) RETURNING ISN")
                    .arg(klients_)
                    .arg(agents ? QString::number(agents) : QStringLiteral("NULL"))
                    .arg(QString::fromLatin1(datums))
                    .arg(veids)
                    .arg(nodala));
        for (const auto& [pz, summa] : saites)
            exec(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA) "
                                "SELECT %1, ISN, NR_PAVADZ, DATUMS, %2 FROM O_PAVOUT WHERE ISN = %3")
                     .arg(a)
                     .arg(summa)
                     .arg(pz));
    }
    std::unique_ptr<TPrIzrPavSumApmHalvec> forma() {
        auto f = std::make_unique<TPrIzrPavSumApmHalvec>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        atlasesTeksti(*f);
        return f;
    }
    QString numurs(qint64 pz) {
        return db::scalar<QString>(z.conn(),
                                   QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pz));
    }
    qint64 anna = 0, berzs = 0, simts1 = 0, simts2 = 0, tuksa = 0;
};

TEST_F(ApmHalvecTests, PaymentsByAgentAndClientGroup) {
    auto f = forma();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/apmhalvec.dump"));
    EXPECT_EQ(
        textsOf(d, "QRSysData3"),
        QStringList{"IZRAKSTĪTĀS PAVADZĪMES AR BONUSU. Atlase pēc apmaksas datuma 01.03.2024-31.03.2024"});
    // the payment without agent stays, under an agent without a name, and so does its client without group
    EXPECT_EQ(textsOf(d, "AGENTS"), (QStringList{"", "Anna", "Bērzs"}));
    const QStringList nr = textsOf(d, "NR_PAVADZ"), apm = textsOf(d, "APMAKS_SUM");
    // one line for the two payments through Anna, one through Bērzs
    EXPECT_EQ(nr.count(numurs(pzJaukta)), 2);
    EXPECT_EQ(apm[nr.indexOf(numurs(pzJaukta))], QStringLiteral("30.00"));
    EXPECT_EQ(apm[nr.lastIndexOf(numurs(pzJaukta))], QStringLiteral("7.00"));
    const auto suna = [&](qint64 pz, const char* e) { return textsOf(d, e).value(nr.indexOf(numurs(pz))); };
    EXPECT_EQ(suna(simts1, "ApmaksBezPVN"), QStringLiteral("50.00"));
    EXPECT_EQ(suna(simts1, "ShBezPVN"), QStringLiteral("50.00"));
    EXPECT_EQ(suna(simts2, "ApmaksBezPVN"), QStringLiteral("123.97"));
    EXPECT_EQ(suna(simts2, "ShBezPVN"), QStringLiteral("100.00"));
    // margin 30 %: the bonus of 2 % from the capped amount, the gross profit from the uncapped one
    EXPECT_EQ(suna(simts2, "BrutoProcents"), QStringLiteral("30.00"));
    EXPECT_EQ(suna(simts2, "BrutoPelna"), QStringLiteral("37.19"));
    EXPECT_EQ(suna(tuksa, "BrutoProcents"), QString());
    EXPECT_EQ(suna(tuksa, "BrutoPelna"), QString());
    // the group of the empty waybill alone has no margin
    const QStringList grupas = textsOf(d, "lbKlGrupasKopa");
    EXPECT_EQ(textsOf(d, "QRExpr18").value(grupas.indexOf(QStringLiteral("Nulles Kopā kl.grupai:"))),
              QString());
    const double visas = db::scalar<double>(
        z.conn(), "SELECT SUM(L.SUMMA) FROM O_APMPAV L JOIN O_APMAKS A ON A.ISN = L.ISAPMAKS "
                  "WHERE A.SANEM_IZR = 2 AND A.APMAKS_DAT BETWEEN '01.03.2024' AND '31.03.2024'");
    EXPECT_NEAR(textsOf(d, "KopAPMAKS_SUM").value(0).toDouble(), visas, 0.005);

    const office::SheetTable t = lapa(QStringLiteral("IzrPavadzimesArBonusu.XLSX"));
    ASSERT_EQ(t.rows.size(), nr.size());
    EXPECT_EQ(t.fieldNames.value(10), QStringLiteral("BRUTTOPEĻŅA"));
    for (qsizetype i = 0; i < nr.size(); ++i) {
        EXPECT_EQ(t.rows[i][t.fieldIndex(QStringLiteral("PAVADZIMESNR"))].toString(), nr[i]);
        EXPECT_NEAR(t.rows[i][t.fieldIndex(QStringLiteral("APMAKSSUMMABEZPVN"))].toDouble(),
                    textsOf(d, "ApmaksBezPVN")[i].toDouble(), 0.005);
    }
}

// The approval and the department are the waybill's, the client the payer; a user without purchase
// prices sees no gross profit or margin and finds their cells empty.
TEST_F(ApmHalvecTests, ConditionsAndHiddenPurchasePrices) {
    auto f = forma();
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                          db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {pircejs}));
    z.dati.NERADITIEPCENU = true;
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "NR_PAVADZ"), (QStringList{numurs(pzJaukta), numurs(pzJaukta)}));
    for (const char* e : {"BrutoPelna", "BrutoProcents", "GrBrutoPelna", "QRExpr11", "QRExpr12"})
        for (const QString& t : textsOf(d, e))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    const office::SheetTable t = lapa(QStringLiteral("IzrPavadzimesArBonusu.XLSX"));
    for (const auto& r : t.rows)
        for (const char* k : {"IEPSUMMABEZPVN", "BRUTTOPEĻŅA", "BRUTTOPROCENTS"})
            EXPECT_FALSE(r[t.fieldIndex(QString::fromUtf8(k))].isValid()) << k;
}

} // namespace
