#include "tests/reports/clients/KlientuFixture.h"

#include "reports/clients/PrNorekArPircStruktForm.h"
#include "reports/clients/PrNorekinsArPircHalvecForm.h"
#include "reports/clients/PrPavUnApmForm.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/ReportTexts.h"

namespace {

template <class F> std::unique_ptr<F> jaunaForma(testlib::ZovadeDb& z) {
    auto f = std::make_unique<F>(z.conn());
    f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
    f->UzstaditPeriodu(QDate(2024, 3, 1), QDate(2024, 3, 31));
    f->UzstaditVirsrakstu(QStringLiteral("NORĒĶINS AR PIRCĒJIEM 01.03.2024-31.03.2024"));
    return f;
}

// Without VAT at the default 21 %: the opening balance and the payments where they meet a balance, the
// bonus on the goods sold without VAT; clients without a group listed; a bonus percentage of its own
// makes a group of its own; a user without purchase prices sees "---" and an empty workbook cell.
TEST_F(KlientuTests, BuyersWithGroupsAndBonuses) {
    saglabat(QStringLiteral("UPDATE N_KLIENT SET BONUS_PROC = 5 WHERE ISN = %1").arg(pircejs));
    auto f = jaunaForma<TPrNorekinsArPircHalvec>(z);
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/norekins_bonusi.dump"));
    EXPECT_EQ(textsOf(d, "KLIENTS"), (QStringList{"SIA Piegādātājs", "SIA Pircējs"}));
    EXPECT_EQ(textsOf(d, "QRDBText14"), (QStringList{" - Bonusa %=0.00", " - Bonusa %=5.00"}));
    // −3 / 1.21 opening; 9 − 2.48 − 5 / 1.21 − 2 closing; 5 / 1.21 left (the return has no cost total)
    EXPECT_EQ(textsOf(d, "SAKATLPARMAKSA").value(0), QStringLiteral("-2.48"));
    EXPECT_EQ(textsOf(d, "BEIGATLPARADS").value(0), QStringLiteral("0.39"));
    EXPECT_EQ(textsOf(d, "BRUTTO").value(0), QStringLiteral("4.13"));
    EXPECT_EQ(textsOf(d, "SAKATLPARADS").value(1), QStringLiteral("82.64"));
    EXPECT_EQ(textsOf(d, "BONUSASUMMA").value(1), QStringLiteral("0.50"));
    EXPECT_EQ(textsOf(d, "CITS").value(1), QStringLiteral("5.50"));
    const auto lapas = lasit(tmp.file(QStringLiteral("NorekinsArPircejiemArBonusiem.XLSX")));
    ASSERT_EQ(lapas.size(), 1);
    EXPECT_EQ(lapas[0].fieldNames.size(), 17);
    ASSERT_EQ(lapas[0].rows.size(), 2);
    EXPECT_DOUBLE_EQ(lapas[0].rows[1][lapas[0].fieldIndex(QStringLiteral("BonusaProcents"))].toDouble(), 5);

    z.dati.NERADITIEPCENU = true;
    d = testlib::arSesiju(*f).prepare();
    for (const char* e : {"IEPC_SUMMA", "ATGRIEPC_SUMMA", "BRUTTO", "SumBRUTTO", "GrSumIEPC_SUMMA"})
        for (const QString& t : textsOf(d, e))
            EXPECT_EQ(t, QStringLiteral("---")) << e;
    const auto slepts = lasit(tmp.file(QStringLiteral("NorekinsArPircejiemArBonusiem.XLSX")));
    ASSERT_EQ(slepts.size(), 1);
    EXPECT_FALSE(slepts[0].rows[0][slepts[0].fieldIndex(QStringLiteral("Apmaksa_Atgr_Bonuss"))].isValid());
}

// Per unit of the waybills: a unit named, the waybills naming none as a line of their own with an empty
// name, and a buyer without sales in the period with its blank line; the footer's payments and returns
// and closing balance.
TEST_F(KlientuTests, BuyersByStructuralUnits) {
    const qint64 strv =
        ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (%1, 'Filiāle Cēsis') "
                           "RETURNING ISN")
                .arg(pircejs));
    saglabat(
        QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = %1 WHERE ISN = %2").arg(strv).arg(pzNeapstiprinata));
    {
        db::SaveScope save(z.conn());
        rinda(pavadzime("20.03.2024", nodala, pircejs, "F"), maize, 1, 10.00, 5.00);
        ins("INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLSUM, SAKATLDAT) VALUES ('SIA Klusais', 'T', 7, "
            "'01.01.2024') RETURNING ISN");
        save.commit();
    }
    auto f = jaunaForma<TPrNorekArPircStrukt>(z);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/norekins_strukt.dump"));
    EXPECT_EQ(textsOf(d, "QRDBTextKlients"), (QStringList{"SIA Klusais", "SIA Piegādātājs", "SIA Pircējs"}));
    EXPECT_EQ(textsOf(d, "STRUKTURVIEN"), (QStringList{" ", "", "", "Filiāle Cēsis"}));
    EXPECT_EQ(textsOf(d, "SUMMAARPVN"), (QStringList{"0.00", "10.89", "12.10", "12.10"}));
    EXPECT_EQ(textsOf(d, "shKlientaAtlikums"), (QStringList{"7.00", "-3.00", "100.00"}));
    EXPECT_EQ(textsOf(d, "shApmaksats"), (QStringList{"0.00", "5.00", "5.50"}));
    EXPECT_EQ(textsOf(d, "shAtgriezts"), (QStringList{"0.00", "2.00", "0.00"}));
    EXPECT_EQ(textsOf(d, "shAtlUzBeigam"), (QStringList{"7.00", "0.89", "118.70"}));
}

// By currencies: a sale at its rate, one at rate 0 unconverted, a payment at rate 0 unconverted, a
// document without a currency in the euro total; eleven currencies all in the totals; the expanded form
// one line per document, returns of any origin, and the payment's long number whole.
TEST_F(KlientuTests, IssuedPaidReturnedByCurrencies) {
    {
        db::SaveScope save(z.conn());
        exec(QStringLiteral("UPDATE O_PAVOUT SET PAVADZ_VAL = 'USD', VAL_KURSS = 1.1 WHERE ISN = %1")
                 .arg(pzNeapstiprinata));
        exec(QStringLiteral(
                 "UPDATE O_APMAKS SET VALUTA = 'USD', VAL_KURSS = 0, APMAKS_DOK = "
                 "'MAKSAJUMA-UZDEVUMS-AR-LOTI-GARU-NUMURU-0001' WHERE ISKLIENT = %1 AND APMAKS_SUM = 4")
                 .arg(pircejs));
        const char* valutas[] = {"AUD", "CAD", "CHF", "CZK", "DKK", "GBP", "JPY", "NOK", "PLN", "SEK", "HUF"};
        for (const char* v : valutas) {
            const qint64 p = pavadzime("18.03.2024", nodala, pircejs, "F");
            rinda(p, maize, 1, 1.00, 0.50);
            exec(QStringLiteral("UPDATE O_PAVOUT SET PAVADZ_VAL = '%1', VAL_KURSS = 0 WHERE ISN = %2")
                     .arg(QString::fromLatin1(v))
                     .arg(p));
        }
        save.commit();
    }
    auto f = jaunaForma<TPrPavUnApm>(z);
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/pav_un_apm.dump"));
    EXPECT_EQ(f->ValutuKopsummas().size(), 13u);
    const QStringList valutas = textsOf(d, "VALUTA");
    const QStringList realizets = textsOf(d, "REALIZETS");
    // 12.10 / 1.1; the payment of rate 0 with its remainder as paid
    EXPECT_EQ(realizets.value(valutas.lastIndexOf(QStringLiteral("USD"))), QStringLiteral("11.00"));
    EXPECT_EQ(textsOf(d, "APMAKSATS").value(valutas.lastIndexOf(QStringLiteral("USD"))),
              QStringLiteral("5.50"));
    EXPECT_EQ(realizets.value(valutas.indexOf(QStringLiteral("HUF"))), QStringLiteral("1.21"));
    EXPECT_TRUE(textsOf(d, "ValutuKopsummas").value(0).startsWith(QStringLiteral("EUR")))
        << textsOf(d, "ValutuKopsummas").value(0).toStdString();

    // approved only leaves the unapproved sale and payment out
    f->UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), true);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_FALSE(textsOf(d, "VALUTA").contains(QStringLiteral("USD")));

    auto g = jaunaForma<TPrPavUnApmIzversta>(z);
    d = testlib::arSesiju(*g).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/pav_un_apm_izversta.dump"));
    EXPECT_TRUE(textsOf(d, "NUMURS").contains(QStringLiteral("MAKSAJUMA-UZDEVUMS-AR-LOTI-GARU-NUMURU-0001")));
    EXPECT_TRUE(textsOf(d, "DOK_TIPS").contains(QStringLiteral("Atgriešanas pavadzīme")));
}

} // namespace
