#include "tests/reports/clients/KlientuFixture.h"

#include "common/aprekini/KlientaBilance.h"
#include "reports/clients/PrKlBilanceForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>
#include <memory>

namespace {

class KlBilancesKlienti : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        f = std::make_unique<TPrKlBilance>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
    }
    // The clients whose groups printed, by name.
    QStringList grupas(const rep::Document& d) {
        QStringList g;
        for (const QString& t : textsOf(d, "ShKlientaRekviziti"))
            g << t.section(QStringLiteral(" Reģ. Nr :"), 0, 0);
        return g;
    }
    std::unique_ptr<TPrKlBilance> f;
};

// The client card's conditions keep their clients' groups and lines: the kind of client and the group
// of clients.
TEST_F(KlBilancesKlienti, TheCardsConditionsKeepTheirClients) {
    saglabat(
        QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = NULL, PIEGADAT = 'T' WHERE ISN = %1").arg(klients));
    saglabat(QStringLiteral("UPDATE N_KLIENT SET ISKLGRUPA = 5 WHERE ISN = %1").arg(pircejs));
    EXPECT_EQ(grupas(testlib::arSesiju(*f).prepare()), (QStringList{"SIA Piegādātājs", "SIA Pircējs"}));
    const struct {
        int veids;
        db::Condition grupa;
        QStringList sagaidits;
    } gadijumi[] = {
        {1, {}, {"SIA Piegādātājs"}},
        {2, {}, {"SIA Pircējs"}},
        {0, db::Condition().add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {5}), {"SIA Pircējs"}},
        {1, db::Condition().add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {5}), {}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.veids);
        f->UzstaditOpciju(QStringLiteral("KlientuVeids"), g.veids);
        f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), g.grupa);
        EXPECT_EQ(grupas(testlib::arSesiju(*f).prepare()), g.sagaidits);
    }
}

// A payment linked to a waybill of the period with a remainder left prints the remainder once, in its
// kind's column without a breakdown, and no line of its own for what its link paid; the closing balance
// counts it as the client's balance does.
TEST_F(KlBilancesKlienti, LinkedPaymentsRemainderPrintsOnce) {
    {
        db::SaveScope save(z.conn());
        const qint64 pz = pavadzime("05.03.2024", nodala, pircejs, "F");
        rinda(pz, maize, 10, 2.00, 1.20);
        const qint64 otra = pavadzime("06.03.2024", nodala, pircejs, "F");
        rinda(otra, maize, 1, 2.00, 1.20);
        const qint64 a = apmaksa(pircejs, "22.03.2024", 6.00, 2.00, kase, "F", "MK-30");
        for (const auto& [isn, summa] : {std::pair{pz, "4.00"}, std::pair{otra, "2.00"}})
            exec(
                QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, DAT_PAVADZ) VALUES (%1, %2, "
                               "%3, '05.03.2024')")
                    .arg(a)
                    .arg(isn)
                    .arg(QLatin1String(summa)));
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList nr = textsOf(d, "ApmAtgrNr"), kase = textsOf(d, "Kase"), p = textsOf(d, "Piezimes"),
                      pz = textsOf(d, "PZNumurs");
    QStringList maksajums;
    for (int i = 0; i < nr.size(); ++i)
        if (nr[i] == QLatin1String("MK-30"))
            maksajums << pz.value(i) + QLatin1Char('|') + kase.value(i) + QLatin1Char('|') + p.value(i);
    maksajums.sort();
    // the two waybills it paid, each with its link, and the remainder's own line
    ASSERT_EQ(maksajums.size(), 3) << maksajums.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(maksajums.filter(QRegularExpression(QStringLiteral("^\\|"))), QStringList{"|2.00|"})
        << maksajums.join(QLatin1Char(';')).toStdString();
    const QStringList b = textsOf(d, "shKlientaBeigas");
    const int i = grupas(d).indexOf(QStringLiteral("SIA Pircējs"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(b.value(i), QString::asprintf("%.2f", KlientaBilance(z.conn(), int(pircejs), false, false, {},
                                                                   QDateTime(marts31, QTime(0, 0)))));
}

} // namespace

namespace {

// Over more clients than are read by their keys, a client whose documents all lie before the period
// keeps its group with its opening balance: the clients without rows are looked for by their keys.
TEST_F(KlBilancesKlienti, ManyClientsKeepTheGroupOfOneWithEarlierDocumentsOnly) {
    qint64 vecais = 0;
    {
        db::SaveScope save(z.conn());
        for (int i = 0; i < 60; ++i)
            apmaksa(
                ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Daudzie %1') RETURNING ISN").arg(i)),
                "12.03.2024", 1.00, 0, banka, "F");
        vecais = ins(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('SIA Vecais', 'T') RETURNING ISN"));
        rinda(pavadzime("10.02.2024", nodala, vecais, "F"), maize, 1, 3.00, 1.20);
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList g = grupas(d);
    EXPECT_TRUE(g.contains(QStringLiteral("Daudzie 59")));
    const int i = g.indexOf(QStringLiteral("SIA Vecais"));
    ASSERT_GE(i, 0) << g.join(QLatin1Char('|')).toStdString();
    const QString sakums =
        QString::asprintf("%.2f", KlientaBilance(z.conn(), int(vecais), false, false, {},
                                                 QDateTime(marts1.addDays(-1), QTime(0, 0))));
    EXPECT_NE(sakums, QStringLiteral("0.00"));
    EXPECT_EQ(textsOf(d, "KlientaSakAtlikums").value(i), sakums);
}

} // namespace
