#include "tests/reports/clients/KlientuFixture.h"

#include "common/aprekini/KlientaBilance.h"
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PrKlSalAktsShortForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>
#include <memory>

namespace {

// Beyond the fixture: the second buyer's waybill of 5 March (24.20) half paid on the 20th, and an
// older waybill of February (24.20) paid 8.00 on 5 March; the firm's address and e-mail.
class SalAktsTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        {
            db::SaveScope save(z.conn());
            pz = pavadzime("05.03.2024", nodala, pircejs, "F");
            rinda(pz, maize, 10, 2.00, 1.20);
            // a series: the number alone repeats in every series
            exec(
                QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '10.03.2024', PZ_SERIJA = 'ZV' WHERE ISN = %1")
                    .arg(pz));
            saite(apmaksa(pircejs, "20.03.2024", 10.00, 0, banka, "F", "MK-9"), pz, "05.03.2024", 10.00);
            vecais = pavadzime("12.02.2024", nodala, pircejs, "F");
            rinda(vecais, maize, 10, 2.00, 1.20);
            saite(apmaksa(pircejs, "05.03.2024", 8.00, 0, kase, "F", "KI-3"), vecais, "12.02.2024", 8.00);
            exec(
                QStringLiteral("UPDATE N_ISI SET ISIORGNOS = 'SIA Zovade', ISIREGNR = '40003', ISINOD_NR = "
                               "'LV40003', ISIORGADR = "
                               "'Rīga, Brīvības 1', ISIORGTIRADR = 'Rīga, Tirgus 2', ISIORGTEL = '67000000', "
                               "ISITO_ADRESS = 'gramatvediba@zovade.lv'"));
            save.commit();
        }
        f = std::make_unique<TPrKlSalAkts>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(
            QStringLiteral("SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS 01.03.2024-31.03.2024"));
    }
    void saite(qint64 apm, qint64 pavadzime, const char* datums, double summa) {
        exec(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, DAT_PAVADZ) VALUES (%1, %2, %3, '%4')")
                 .arg(apm)
                 .arg(pavadzime)
                 .arg(summa)
                 .arg(QString::fromLatin1(datums)));
    }
    // Each act's closing figure, by its client.
    static std::map<QString, QString> beigas(const rep::Document& d) {
        std::map<QString, QString> b;
        const QStringList k = textsOf(d, "QRGrupasKlients"), v = textsOf(d, "QRExpr8");
        for (int i = 0; i < k.size() && i < v.size(); ++i)
            b[k[i]] = v[i].trimmed();
        return b;
    }
    static double bilance(db::Connection& c, qint64 k, int apst, const QDate& d) {
        db::Condition n;
        if (apst == 2) n.add(QStringLiteral("NELEGALIZ"), db::Op::Equal, {QStringLiteral("T")});
        return KlientaBilance(c, int(k), apst == 1, false, n, QDateTime(d, QTime(0, 0)));
    }
    std::unique_ptr<TPrKlSalAkts> f;
    qint64 pz = 0, vecais = 0;
};

// The act of March: the opening balance of the day before, the half-paid waybill with its payment,
// the older waybill's payment with its total in parentheses, the return and the payments without
// waybills with "()", the closing figure on the firm's side and the texts around it.
TEST_F(SalAktsTests, ExpandedActAsPrinted) {
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/sal_akts.dump"));
    EXPECT_EQ(textsOf(d, "QRGrupasKlients"), (QStringList{"SIA Piegādātājs", "SIA Pircējs"}));
    // the February waybill is in the opening balance, its payment of March a line
    EXPECT_EQ(textsOf(d, "QRLabel7"), (QStringList{"     -3.00", "    124.20"}));
    const QStringList nr = textsOf(d, "PZNumurs"), summa = textsOf(d, "PZSumma"),
                      apm = textsOf(d, "ApmSumma"), atl = textsOf(d, "PZAtlikums"),
                      dat = textsOf(d, "ApmAtgrdat");
    const int i = nr.indexOf(QStringLiteral("ZV P-4"));
    ASSERT_GE(i, 0) << nr.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(summa.value(i), QStringLiteral("24.20"));
    EXPECT_EQ(apm.value(i), QStringLiteral("10.00"));
    EXPECT_EQ(atl.value(i), QStringLiteral("14.20"));
    EXPECT_EQ(dat.value(i), QStringLiteral("20.03.2024"));
    const int v = nr.indexOf(QStringLiteral("P-5"));
    ASSERT_GE(v, 0);
    EXPECT_EQ(summa.value(v), QStringLiteral("(24.20)"));
    EXPECT_EQ(atl.value(v), QStringLiteral("-8.00"));
    // the payment without lines of the period, none of February
    EXPECT_TRUE(summa.contains(QStringLiteral("()")));
    EXPECT_TRUE(dat.contains(QStringLiteral("20.03.2024")));
    EXPECT_FALSE(dat.contains(QStringLiteral("25.02.2024")));
    EXPECT_EQ(
        textsOf(d, "lbLudzamApstiprinat").value(0),
        QStringLiteral("Lūdzam 10 dienu laikā apstiprināt atlikumu, parakstot un atsūtot šo aktu pa pastu "
                       "vai atsūtat uz e-pastu gramatvediba@zovade.lv"));
    EXPECT_EQ(textsOf(d, "QRLabel18").value(0), QStringLiteral("Adrese :Rīga, Brīvības 1 Tel : 67000000"));
    EXPECT_EQ(textsOf(d, "lbRinda_3").value(0), QStringLiteral("atlikums uz 01.04.2024 saskaņā ar "));
    EXPECT_TRUE(textsOf(d, "Rinda_1")
                    .value(1)
                    .startsWith(QStringLiteral(
                        "Salīdzinot SIA Zovade reģ.nr. 40003 un SIA Pircējs reģ.nr. 40111, savstarpējos")))
        << textsOf(d, "Rinda_1").value(1).toStdString();
}

// A waybill of the period paid in full within it says nothing; paid in part after the period, it shows
// only what the period paid.
TEST_F(SalAktsTests, SettledWaybillsLeaveTheAct) {
    {
        db::SaveScope save(z.conn());
        saite(apmaksa(klients, "25.03.2024", 10.89, 0, banka, "F", "MK-11"), pzApstiprinata, "10.03.2024",
              10.89);
        saite(apmaksa(pircejs, "03.04.2024", 14.20, 0, banka, "F", "MK-12"), pz, "05.03.2024", 14.20);
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList nr = textsOf(d, "PZNumurs");
    EXPECT_FALSE(nr.contains(QStringLiteral("P-1"))) << nr.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textsOf(d, "PZAtlikums").value(nr.indexOf(QStringLiteral("ZV P-4"))), QStringLiteral("14.20"));
}

// The period's payments with their lines: a line paying a waybill that is there settles it, a line of a
// sales or a receiving payment for a waybill that is gone prints on its own with what it paid, a payment
// without lines prints whole, and the closing figure is the client's balance.
TEST_F(SalAktsTests, PaymentLinesForGoneWaybills) {
    {
        db::SaveScope save(z.conn());
        const qint64 a = apmaksa(pircejs, "22.03.2024", 5.50, 0, banka, "F", "MK-21");
        saite(a, pz, "05.03.2024", 2.00);
        saite(a, 987654321, "01.03.2024", 3.50);
        const qint64 izmaksa = apmaksa(pircejs, "23.03.2024", 1.25, 0, kase, "F", "KI-22");
        exec(QStringLiteral("UPDATE O_APMAKS SET SANEM_IZR = 1 WHERE ISN = %1").arg(izmaksa));
        saite(izmaksa, 987654322, "01.03.2024", 1.25);
        apmaksa(pircejs, "24.03.2024", 0.75, 0, banka, "F", "MK-23");
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList nr = textsOf(d, "PZNumurs"), summa = textsOf(d, "PZSumma"),
                      apm = textsOf(d, "ApmSumma"), dat = textsOf(d, "ApmAtgrdat");
    QStringList rindas;
    for (int i = 0; i < apm.size(); ++i)
        if (summa.value(i) == QLatin1String("()") &&
            QStringList{"22.03.2024", "23.03.2024", "24.03.2024"}.contains(dat.value(i)))
            rindas << dat.value(i) + QLatin1Char('|') + apm.value(i);
    rindas.sort();
    EXPECT_EQ(rindas, (QStringList{"22.03.2024|3.50", "23.03.2024|1.25", "24.03.2024|0.75"}))
        << rindas.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(textsOf(d, "PZAtlikums").value(nr.indexOf(QStringLiteral("ZV P-4"))), QStringLiteral("12.20"));
    EXPECT_EQ(beigas(d).at(QStringLiteral("SIA Pircējs")),
              QString::asprintf("%.2f", bilance(z.conn(), pircejs, 0, marts31)));
}

// Every act's closing figure is its client's balance at the period's end, for each approval choice:
// the opening balance counts the same documents as the lines.
TEST_F(SalAktsTests, ClosingIsTheClientBalanceForEachApproval) {
    for (int apst : {0, 1, 2}) {
        SCOPED_TRACE(apst);
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apst);
        const auto b = beigas(testlib::arSesiju(*f).prepare());
        for (const auto& [vards, k] :
             {std::pair{"SIA Piegādātājs", klients}, std::pair{"SIA Pircējs", pircejs}}) {
            // a client without documents of that approval has no act, and nothing to state
            const auto i = b.find(QString::fromUtf8(vards));
            EXPECT_EQ(i == b.end() ? QStringLiteral("0.00") : i->second,
                      QString::asprintf("%.2f", bilance(z.conn(), k, apst, marts31)))
                << vards;
        }
    }
}

// The client conditions decide a client's documents once for all of them: a supplier-only act keeps
// the supplier's lines and leaves a buyer with only its opening balance, which gives it its act all
// the same; a client chosen keeps its own act and lines and no other.
TEST_F(SalAktsTests, ClientConditionsChooseTheActsLines) {
    saglabat(QStringLiteral("UPDATE N_KLIENT SET PIEGADAT = 'T' WHERE ISN = %1").arg(klients));
    // each act's printed lines, and its opening and closing figures
    const auto akti = [](const rep::Document& d) {
        std::map<QString, QStringList> out;
        QString akts;
        for (const rep::Page& lapa : d.pages)
            for (const rep::PlacedBand& b : lapa.bands) {
                QStringList rinda;
                for (const rep::Item& i : b.items) {
                    if (i.element == QLatin1String("QRGrupasKlients")) akts = i.text;
                    if (QStringList{"QRLabel7", "QRExpr8"}.contains(i.element))
                        out[akts] << i.element + QLatin1Char('=') + i.text.trimmed();
                    if (b.kind == rep::BandKind::Detail &&
                        QStringList{"PZNumurs", "PZSumma", "ApmAtgrdat", "ApmSumma"}.contains(i.element))
                        rinda << i.text.trimmed();
                }
                if (!rinda.isEmpty()) out[akts] << rinda.join(QLatin1Char('|'));
            }
        return out;
    };
    const auto visi = akti(testlib::arSesiju(*f).prepare());
    const QString pieg = QStringLiteral("SIA Piegādātājs"), pirc = QStringLiteral("SIA Pircējs");
    ASSERT_EQ(visi.size(), 2u);
    ASSERT_GT(visi.at(pirc).size(), 2);

    f->UzstaditOpciju(QStringLiteral("KlientuVeids"), 1);
    const QString sakums = visi.at(pirc).first();
    const std::map<QString, QStringList> piegadataji{
        {pieg, visi.at(pieg)}, {pirc, {sakums, QStringLiteral("QRExpr8=") + sakums.section('=', 1)}}};
    EXPECT_EQ(akti(testlib::arSesiju(*f).prepare()), piegadataji);

    f->UzstaditOpciju(QStringLiteral("KlientuVeids"), 0);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                          db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {pircejs}));
    f->UzstaditNosacijumu(QStringLiteral("KlientuIsnWhere"),
                          db::Condition().add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {pircejs}));
    EXPECT_EQ(akti(testlib::arSesiju(*f).prepare()), (std::map<QString, QStringList>{{pirc, visi.at(pirc)}}));
}

// The firm's figure on the side the client's role puts it, its absolute value padded to ten.
TEST(SalAktaTeksti, DebetsKredits) {
    struct Gadijums {
        double v;
        bool pircejs, anglu, valuta;
        const char* teksts;
    };
    const Gadijums g[] = {
        {-12.5, true, false, false, "DEBETS : ________ EUR  KREDĪTS :      12.50 EUR"},
        {12.5, true, false, false, "DEBETS :      12.50 EUR  KREDĪTS : ________ EUR"},
        {12.5, false, false, false, "DEBETS : ________ EUR  KREDĪTS :      12.50 EUR"},
        {-12.5, false, false, false, "DEBETS :      12.50 EUR  KREDĪTS : ________ EUR"},
        {0, true, true, true, "DEBIT :       0.00   CREDIT : ________ "},
    };
    for (const Gadijums& x : g)
        EXPECT_EQ(TSalAktaForma::DebetsKredits(x.v, x.pircejs, x.anglu, x.valuta),
                  QString::fromUtf8(x.teksts))
            << x.v << x.pircejs;
}

// One act per registration number: the clients without one together, their opening balances summed;
// a client with an opening balance and no documents still gets an act that closes on it.
TEST_F(SalAktsTests, ByRegistrationNumberAndOpeningOnly) {
    qint64 jauns = 0;
    {
        db::SaveScope save(z.conn());
        jauns =
            ins("INSERT INTO N_KLIENT (GNOS, PIRCEJS, REGNR, SAKATLSUM, SAKATLDAT) VALUES ('SIA Jauns', 'T', "
                "'40999', 55.00, '31.12.2023') RETURNING ISN");
        save.commit();
    }
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(beigas(d).at(QStringLiteral("SIA Jauns")), QStringLiteral("55.00"));
    const QStringList klienti = textsOf(d, "QRGrupasKlients");
    const int j = klienti.indexOf(QStringLiteral("SIA Jauns"));
    EXPECT_EQ(textsOf(d, "QRExpr10").value(j), QStringLiteral("0.00"));
    f->UzstaditOpciju(QStringLiteral("SummetPec"), 1);
    saglabat(QStringLiteral("UPDATE N_KLIENT SET REGNR = '40111' WHERE ISN = %1").arg(jauns));
    d = testlib::arSesiju(*f).prepare();
    const QStringList sak = textsOf(d, "QRLabel7");
    EXPECT_TRUE(sak.contains(QStringLiteral("    179.20"))) << sak.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textsOf(d, "QRGrupasKlients").size(), 2);
}

// The English act and the act in currency: their texts; a return in a currency without a rate keeps
// its amount; a waybill in a currency with a rate shows its total in that currency.
TEST_F(SalAktsTests, EnglishAndCurrencyActs) {
    f->UzstaditOpciju(QStringLiteral("AktsAngliski"), true);
    f->UzstaditOpciju(QStringLiteral("ElParakstaPazinojums"), true);
    f->UzstaditVirsrakstu(QStringLiteral("Mutual Comparison Act 01.03.2024-31.03.2024"));
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/sal_akts_en.dump"));
    EXPECT_EQ(textsOf(d, "lbKopa").value(0), QStringLiteral("Total amount:"));
    EXPECT_EQ(textsOf(d, "lbElParakstsTXT").value(0),
              QStringLiteral("Akts sagatavots elektroniski un derīgs bez paraksta"));
    EXPECT_TRUE(textsOf(d, "shGramatvedisAmats").isEmpty());

    saglabat(QStringLiteral("UPDATE O_ATGPRC SET VALUTA = 'XYZ' WHERE ISATGPAV = %1").arg(atgriezta));
    saglabat(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 2)"));
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET PAVADZ_VAL = 'USD', VAL_KURSS = 2 WHERE ISN = %1").arg(pz));
    f->UzstaditOpciju(QStringLiteral("AktsAngliski"), false);
    f->UzstaditOpciju(QStringLiteral("ElParakstaPazinojums"), false);
    f->UzstaditOpciju(QStringLiteral("AktsValuta"), true);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/sal_akts_valuta.dump"));
    EXPECT_EQ(textsOf(d, "lbHeader2").value(0), QStringLiteral("AKTS VALŪTĀ "));
    const QStringList nr = textsOf(d, "PZNumurs");
    EXPECT_EQ(textsOf(d, "PZSumma").value(nr.indexOf(QStringLiteral("ZV P-4"))), QStringLiteral("12.10"));
    EXPECT_TRUE(textsOf(d, "ApmSumma").contains(QStringLiteral("2.00")));
    EXPECT_TRUE(textsOf(d, "shDebetsKredits").value(0).endsWith(QStringLiteral(" ")));
}

// The short act: the waybills open at the end date with their stored paid and returned sums, the
// clients' balance at that date as the firm's figure; a client with nothing open gets no act.
TEST_F(SalAktsTests, ShortAct) {
    TPrKlSalAktsShort s(z.conn());
    pulkstenis(s.QuickRep1);
    s.UzstaditPeriodu(marts1, marts31);
    s.UzstaditVirsrakstu(QStringLiteral("SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS 01.03.2024-31.03.2024"));
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = 10.00 WHERE ISN = %1").arg(pz));
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = KOPSUMMA WHERE ISN = %1").arg(vecais));
    rep::Document d = testlib::arSesiju(s).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/sal_akts_short.dump"));
    const QStringList nr = textsOf(d, "PZNumurs");
    EXPECT_FALSE(nr.contains(QStringLiteral("P-5")));
    EXPECT_EQ(textsOf(d, "PZAtlikums").value(nr.indexOf(QStringLiteral("ZV P-4"))), QStringLiteral("14.20"));
    const QStringList dk = textsOf(d, "shDebetsKredits"), k = textsOf(d, "QRGrupasKlients");
    const int i = k.indexOf(QStringLiteral("SIA Pircējs"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(dk.value(i),
              TSalAktaForma::DebetsKredits(bilance(z.conn(), pircejs, 0, marts31), true, false, false));
    EXPECT_EQ(textsOf(d, "lbSakAtlikums").value(i), QString());

    // all settled: no act, also with a balance
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = KOPSUMMA"));
    d = testlib::arSesiju(s).prepare();
    EXPECT_TRUE(textsOf(d, "QRGrupasKlients").isEmpty());
}

// One act saved as PDF holds its heading, its client and its Latvian texts.
TEST_F(SalAktsTests, ActAsPdf) {
    const QString pdf = tmp.file(QStringLiteral("akts.pdf"));
    testlib::arSesiju(*f).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"Savstarpējo norēķinu salīdzināšanas", "SIA Pircējs", "Nesaņemot apstiprinājumu",
                          "DEBETS", "vieta, datums"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(t))) << t << "\n" << teksts.toStdString();
}

} // namespace
