#include "tests/reports/clients/KlientuFixture.h"

#include "common/aprekini/KlientaBilance.h"
#include "reports/clients/PrKlBilanceForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFontMetricsF>
#include <QImage>
#include <memory>

namespace {

// Beyond the fixture: the second buyer's approved waybill of 5 March due on the 10th, half paid by a
// linked bank payment on the 20th, and a penalty of 0.1 % a day.
class KlBilanceTests : public KlientuTests {
protected:
    void SetUp() override {
        KlientuTests::SetUp();
        {
            db::SaveScope save(z.conn());
            pz = pavadzime("05.03.2024", nodala, pircejs, "F");
            rinda(pz, maize, 10, 2.00, 1.20);
            exec(QStringLiteral("UPDATE O_PAVOUT SET APM_LIDZ = '10.03.2024' WHERE ISN = %1").arg(pz));
            exec(QStringLiteral("UPDATE N_KLIENT SET SODPROC = 0.1 WHERE ISN = %1").arg(pircejs));
            const qint64 a = apmaksa(pircejs, "20.03.2024", 10.00, 0, banka, "F", "MK-9");
            exec(QStringLiteral("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, DAT_PAVADZ) VALUES "
                                "(%1, %2, 10.00, '05.03.2024')")
                     .arg(a)
                     .arg(pz));
            save.commit();
        }
        f = std::make_unique<TPrKlBilance>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(QStringLiteral("KLIENTU BILANCE 01.03.2024-31.03.2024"));
    }
    // The closing balance printed in each client's footer, by client name.
    std::map<QString, QString> beigas(const rep::Document& d) {
        std::map<QString, QString> b;
        const QStringList k = textsOf(d, "ShKlientaRekviziti"), v = textsOf(d, "shKlientaBeigas");
        for (int i = 0; i < k.size() && i < v.size(); ++i)
            b[k[i].section(QStringLiteral(" Reģ. Nr :"), 0, 0)] = v[i];
        return b;
    }
    std::unique_ptr<TPrKlBilance> f;
    qint64 pz = 0;
};

// The lines a printed text takes when each of them keeps a tenth of its slot free: words laid one
// after another at the item's font, a word wider than that room counted as many lines.
int rindasArRezervi(const rep::Document& d, const QString& elements) {
    for (const rep::Page& p : d.pages)
        for (const rep::PlacedBand& b : p.bands)
            for (const rep::Item& it : b.items) {
                if (it.element != elements) continue;
                if (it.shrunk) return 99;
                QImage ierice(1, 1, QImage::Format_RGB32);
                ierice.setDotsPerMeterX(47244); // 1200 dpi
                ierice.setDotsPerMeterY(47244);
                const QFontMetricsF m(it.font, &ierice);
                const double vieta = it.mm.width() * 0.9;
                const auto mm = [&](const QString& t) { return m.horizontalAdvance(t) * 25.4 / 1200; };
                int rindas = 0;
                QString rinda;
                for (const QString& vards : it.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    if (mm(vards) > vieta) return 99;
                    const QString ar = rinda.isEmpty() ? vards : rinda + QLatin1Char(' ') + vards;
                    if (!rinda.isEmpty() && mm(ar) > vieta) {
                        ++rindas;
                        rinda = vards;
                    } else {
                        rinda = ar;
                    }
                }
                return rindas + (rinda.isEmpty() ? 0 : 1);
            }
    return 99;
}

// The lines of the period with their effects and running balance, the opening from the day before, a
// payment before the period in the opening only; the half-paid waybill past its due date with its
// overdue days to the period's end and its penalty.
TEST_F(KlBilanceTests, LinesOpeningAndPenalty) {
    f->Zinas = &zinas;
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/clients/golden/kl_bilance.dump"));
    EXPECT_EQ(textsOf(d, "KlientaSakAtlikums"), (QStringList{"-3.00", "100.00"}));
    const QStringList numuri = textsOf(d, "PZNumurs");
    const int i = numuri.indexOf(QStringLiteral("P-4"));
    ASSERT_GE(i, 0) << numuri.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textsOf(d, "PZSumma").value(i), QStringLiteral("24.20"));
    EXPECT_EQ(textsOf(d, "Banka").value(i), QStringLiteral("10.00"));
    EXPECT_EQ(textsOf(d, "PZAtlikums").value(i), QStringLiteral("14.20"));
    EXPECT_EQ(textsOf(d, "ApmAtgrdat").value(i), QStringLiteral("20.03.2024"));
    EXPECT_EQ(textsOf(d, "ApmAtgrNr").value(i), QStringLiteral("MK-9"));
    EXPECT_EQ(textsOf(d, "KavetasDienas").value(i), QStringLiteral("21"));
    EXPECT_EQ(textsOf(d, "SodaNauda").value(i), QStringLiteral("0.30"));
    EXPECT_EQ(textsOf(d, "Piezimes").value(i), QStringLiteral("   10.00-20.03.2024 "));
    EXPECT_EQ(textsOf(d, "lbSodaNauda"), QStringList{"Soda nauda uz 31.03.2024"});
    // the return takes its amount off the client's waybills: shown so, not as "()"
    const int a = textsOf(d, "ApmAtgrNr").indexOf(QStringLiteral("A-1"));
    ASSERT_GE(a, 0);
    EXPECT_EQ(textsOf(d, "PZSumma").value(a), QStringLiteral("-2.00"));
    EXPECT_EQ(textsOf(d, "Atgr").value(a), QStringLiteral("2.00"));
    // every column title fits the three lines the column header gives its titles, words whole, with
    // room to spare, so a device whose font comes out a little wider breaks no word and cuts no line
    QStringList virsraksti;
    for (const rep::PlacedBand& b : d.pages.at(0).bands)
        for (const rep::Item& it : b.items)
            if (it.element.endsWith(QStringLiteral("Title")) || it.element == QStringLiteral("lbSodaNauda"))
                virsraksti << it.element;
    virsraksti.removeDuplicates();
    EXPECT_GE(virsraksti.size(), 14) << virsraksti.join(u' ').toStdString();
    for (const QString& virsraksts : virsraksti)
        EXPECT_LE(rindasArRezervi(d, virsraksts), 3) << virsraksts.toStdString();
    // the cash payment of February is in the opening balance, not a line
    EXPECT_FALSE(textsOf(d, "ApmAtgrdat").contains(QStringLiteral("25.02.2024")));
    EXPECT_EQ(beigas(d),
              (std::map<QString, QString>{{"SIA Piegādātājs", "0.89"}, {"SIA Pircējs", "120.80"}}));
    EXPECT_EQ(textsOf(d, "shBeiguAtlikums"), QStringList{"121.69"});
}

// A waybill's number prints after its series and a blank, the series without the blanks at its ends
// and none when it has none, cut to the column's twenty letters, on the sales and the receiving side.
TEST_F(KlBilanceTests, WaybillNumbersFollowTheirSeries) {
    qint64 sanemta = 0;
    {
        db::SaveScope save(z.conn());
        sanemta = sanemsana("15.03.2024", maize, 1);
        save.commit();
    }
    const QString s =
        db::scalar<QString>(z.conn(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVADZ WHERE ISN = :K"),
                            {{"K", sanemta}}, QString());
    const struct {
        const char* serija; // null: none
        QString pardots, sanemts;
    } gadijumi[] = {
        {nullptr, "P-4", s},
        {"   ", "P-4", s},
        {" AB ", "AB P-4", "AB " + s},
        {"ŅĀ", "ŅĀ P-4", "ŅĀ " + s},
        {"GARA SERIJA PAR DIVDESMIT", "GARA SERIJA PAR DIVD", "GARA SERIJA PAR DIVD"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.serija ? g.serija : "(none)");
        for (const char* t : {"O_PAVOUT", "O_PAVADZ"}) {
            db::SaveScope save(z.conn());
            db::Query q(z.conn(),
                        QStringLiteral("UPDATE %1 SET PZ_SERIJA = :S WHERE ISN = :K").arg(QLatin1String(t)));
            q.setParam(u"S", g.serija ? db::Value(QString::fromUtf8(g.serija)) : db::Value());
            q.setParam(u"K", QLatin1String(t) == QLatin1String("O_PAVOUT") ? pz : sanemta);
            q.exec();
            save.commit();
        }
        const QStringList numuri = textsOf(testlib::arSesiju(*f).prepare(), "PZNumurs");
        EXPECT_TRUE(numuri.contains(g.pardots)) << numuri.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(numuri.contains(g.sanemts)) << numuri.join(QLatin1Char('|')).toStdString();
    }
}

// Every client's closing balance is its balance at the period's end, for each approval choice.
TEST_F(KlBilanceTests, ClosingIsTheClientBalanceForEachApproval) {
    for (int apst : {0, 1, 2}) {
        SCOPED_TRACE(apst);
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apst);
        const rep::Document d = testlib::arSesiju(*f).prepare();
        const auto b = beigas(d);
        db::Condition c;
        if (apst == 2) c.add(QStringLiteral("NELEGALIZ"), db::Op::Equal, {QStringLiteral("T")});
        for (const auto& [vards, k] :
             {std::pair{"SIA Piegādātājs", klients}, std::pair{"SIA Pircējs", pircejs}}) {
            const double gaidits =
                KlientaBilance(z.conn(), int(k), apst == 1, false, c, QDateTime(marts31, QTime(0, 0)));
            // a client with no line and no start balance has no group, and nothing to owe
            const auto i = b.find(QString::fromUtf8(vards));
            EXPECT_EQ(i == b.end() ? QStringLiteral("0.00") : i->second, QString::asprintf("%.2f", gaidits))
                << vards;
        }
    }
}

// Clients of one name are one group whose opening sums both; by registration number the clients
// without one form one group; a register's run sets every input, so nothing of a hub run stays.
// The groups follow their names as the database orders texts (a letter with a mark after every plain
// one), two clients of one name in one group; summed by registration number, by the number first.
TEST_F(KlBilanceTests, GroupsFollowTheNamesOrRegistrationNumbers) {
    const auto jauns = [this](const char* vards, const char* regnr) {
        const qint64 k = ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, PIRCEJS) VALUES ('%1', '%2', "
                                            "'T') RETURNING ISN")
                                 .arg(QString::fromUtf8(vards), QLatin1String(regnr)));
        apmaksa(k, "12.03.2024", 1.00, 0, banka, "F");
        return k;
    };
    {
        db::SaveScope save(z.conn());
        for (const auto& [vards, regnr] :
             {std::pair{"Ābele", "1"}, {"Zeta", "2"}, {"Alfa", "3"}, {"Alfa", "0"}})
            jauns(vards, regnr);
        exec(QStringLiteral("UPDATE N_KLIENT SET REGNR = '9' WHERE ISN IN (%1, %2)")
                 .arg(klients)
                 .arg(pircejs));
        save.commit();
    }
    const auto grupas = [](const rep::Document& d) {
        QStringList g;
        for (const QString& t : textsOf(d, "ShKlientaRekviziti"))
            g << t.section(QStringLiteral(" Adrese :"), 0, 0);
        return g;
    };
    rep::Document d = testlib::arSesiju(*f).prepare();
    QStringList g = grupas(d);
    ASSERT_GE(g.size(), 4);
    EXPECT_EQ(g.first(), QStringLiteral("Alfa Reģ. Nr :3")) << g.join(u'|').toStdString();
    EXPECT_EQ(g.count(QStringLiteral("Alfa Reģ. Nr :3")) + g.count(QStringLiteral("Alfa Reģ. Nr :0")), 1)
        << "two clients of one name make one group";
    EXPECT_EQ(g.last(), QStringLiteral("Ābele Reģ. Nr :1")) << g.join(u'|').toStdString();
    EXPECT_LT(g.indexOf(QStringLiteral("Zeta Reģ. Nr :2")), g.size() - 1);

    f->UzstaditOpciju(QStringLiteral("SummetPec"), 1);
    d = testlib::arSesiju(*f).prepare();
    g = grupas(d);
    EXPECT_EQ(g.mid(0, 4),
              (QStringList{QStringLiteral("Alfa Reģ. Nr :0"), QStringLiteral("Ābele Reģ. Nr :1"),
                           QStringLiteral("Zeta Reģ. Nr :2"), QStringLiteral("Alfa Reģ. Nr :3")}))
        << g.join(u'|').toStdString();
}

TEST_F(KlBilanceTests, GroupsAndTheRegistersRun) {
    saglabat(QStringLiteral("UPDATE N_KLIENT SET GNOS = 'SIA Pircējs' WHERE ISN = %1").arg(klients));
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "KlientaSakAtlikums"), QStringList{"97.00"});
    EXPECT_EQ(textsOf(d, "shKlientaBeigas"), QStringList{"121.69"});

    f->UzstaditOpciju(QStringLiteral("SummetPec"), 1);
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                          db::Condition().add(QStringLiteral("N_KLIENT.ISKLAGENTS"), db::Op::Equal, {77}));
    d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(textsOf(d, "shKlientaBeigas").isEmpty());

    PrKlBilanceIevade i;
    i.Klients = pircejs;
    i.KlientaNosaukums = QStringLiteral("SIA Pircējs");
    i.DatumsNo = marts1;
    i.DatumsLidz = marts31;
    i.Virsraksts = QStringLiteral("KLIENTU BILANCE 01.03.2024-31.03.2024");
    IestatitKlientaBilanci(*f, i);
    d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "KlientaSakAtlikums"), QStringList{"100.00"});
    EXPECT_EQ(textsOf(d, "shKlientaBeigas"), QStringList{"120.80"});
    EXPECT_EQ(textsOf(d, "KlientuAtlase"), QStringList{"SIA Pircējs"});
    EXPECT_EQ(textsOf(d, "AgentuAtlase"), QStringList{""});
}

} // namespace

namespace {

// Before the period: a client's only waybill keeps its group with the opening balance and no line; a
// waybill paid within the period prints, its total in parentheses, with the payment lowering the balance.
TEST_F(KlBilanceTests, WaybillsBeforeThePeriod) {
    qint64 vecais = 0, pz = 0;
    {
        db::SaveScope save(z.conn());
        vecais = ins("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('SIA Vecais', 'T') RETURNING ISN");
        rinda(pavadzime("10.02.2024", nodala, vecais, "F"), maize, 1, 10.00, 5.00);
        pz = pavadzime("12.02.2024", nodala, pircejs, "F");
        rinda(pz, maize, 1, 20.00, 5.00);
        const qint64 a = apmaksa(pircejs, "05.03.2024", 8.00, 0, kase, "F", "KI-3");
        exec(QStringLiteral(
                 "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, DAT_PAVADZ) VALUES (%1, %2, 8.00, "
                 "'12.02.2024')")
                 .arg(a)
                 .arg(pz));
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const auto b = beigas(d);
    EXPECT_EQ(b.at(QStringLiteral("SIA Vecais")), QStringLiteral("12.10"));
    const QStringList numuri = textsOf(d, "PZNumurs");
    const int i = numuri.indexOf(QStringLiteral("P-6"));
    ASSERT_GE(i, 0) << numuri.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(textsOf(d, "PZSumma").value(i), QStringLiteral("(24.20)"));
    EXPECT_EQ(textsOf(d, "Kase").value(i), QStringLiteral("8.00"));
    EXPECT_EQ(textsOf(d, "PZAtlikums").value(i), QStringLiteral("-8.00"));
    for (const auto& [vards, k] : {std::pair{"SIA Vecais", vecais}, std::pair{"SIA Pircējs", pircejs}})
        EXPECT_EQ(b.at(QString::fromUtf8(vards)),
                  QString::asprintf("%.2f", KlientaBilance(z.conn(), int(k), false, false, {},
                                                           QDateTime(marts31, QTime(0, 0)))))
            << vards;
}

} // namespace

namespace {

// A return of the period split over the first buyer's waybill, once within the period and once after
// it: the waybill's line counts the first split, the return's line what is not split by the end, the
// later split is shown and counted nowhere, so the return counts once.
TEST_F(KlBilanceTests, ReturnSplitAfterThePeriodCountsOnce) {
    {
        db::SaveScope save(z.conn());
        exec(
            QStringLiteral("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, SUMMA, DATUMS) VALUES (%1, %2, 0.70, "
                           "'20.03.2024')")
                .arg(atgriezta)
                .arg(pzApstiprinata));
        exec(
            QStringLiteral("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, SUMMA, DATUMS) VALUES (%1, %2, 0.50, "
                           "'05.04.2024')")
                .arg(atgriezta)
                .arg(pzApstiprinata));
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const int i = textsOf(d, "PZNumurs").indexOf(QStringLiteral("P-1"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(textsOf(d, "Atgr").value(i), QStringLiteral("0.70"));
    EXPECT_EQ(textsOf(d, "Piezimes").value(i), QStringLiteral("    0.70-12.03.2024 "));
    EXPECT_TRUE(textsOf(d, "Atgr").contains(QStringLiteral("1.30")))
        << textsOf(d, "Atgr").join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textsOf(d, "Piezimes").contains(QStringLiteral("    0.50-12.03.2024 ")));
    EXPECT_EQ(beigas(d).at(QStringLiteral("SIA Piegādātājs")),
              QString::asprintf("%.2f", KlientaBilance(z.conn(), int(klients), false, false, {},
                                                       QDateTime(marts31, QTime(0, 0)))));
}

// A return of the period split only after the end is not yet split at all: its own line holds the whole
// of it, the later split is shown and counted nowhere, so the return counts once, whether the split's
// waybill is there or gone; a split within the period to a waybill that is gone is a line of its own
// beside what the return's line still holds.
TEST_F(KlBilanceTests, ReturnSplitOnlyAfterThePeriodCountsWhole) {
    const qint64 nav = 987654321;
    const struct {
        qint64 pavadzime;
        const char* datums;
        QStringList rindas; // the return's lines: returned amount and breakdown
    } gadijumi[] = {
        {pzApstiprinata, "05.04.2024", {"0.00|    0.50-12.03.2024 ", "2.00|"}},
        {nav, "05.04.2024", {"0.00|    0.50-12.03.2024 ", "2.00|"}},
        {nav, "20.03.2024", {"0.50|", "1.50|"}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(std::string(g.pavadzime == nav ? "its waybill gone, split " : "split ") + g.datums);
        saglabat(QStringLiteral("DELETE FROM O_ATGSADAL"));
        saglabat(QStringLiteral("INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, SUMMA, DATUMS) VALUES (%1, %2, "
                                "0.50, '%3')")
                     .arg(atgriezta)
                     .arg(g.pavadzime)
                     .arg(QLatin1String(g.datums)));
        const rep::Document d = testlib::arSesiju(*f).prepare();
        const QStringList nr = textsOf(d, "ApmAtgrNr"), atgr = textsOf(d, "Atgr"),
                          piez = textsOf(d, "Piezimes");
        QStringList atgriezums;
        for (int i = 0; i < nr.size(); ++i)
            if (nr[i] == QLatin1String("A-1")) atgriezums << atgr.value(i) + QLatin1Char('|') + piez.value(i);
        atgriezums.sort();
        EXPECT_EQ(atgriezums, g.rindas);
        EXPECT_EQ(beigas(d).at(QStringLiteral("SIA Piegādātājs")),
                  QString::asprintf("%.2f", KlientaBilance(z.conn(), int(klients), false, false, {},
                                                           QDateTime(marts31, QTime(0, 0)))));
    }
}

} // namespace

namespace {

// A payment of the period linked to a sales waybill dated after the end and to one that is gone prints
// a line for each link with what it paid and no breakdown, beside the payment linked to nothing with
// its whole sum and its breakdown; the closing balance counts them as the client's balance does.
TEST_F(KlBilanceTests, PaymentLinksToLaterAndGoneWaybills) {
    {
        db::SaveScope save(z.conn());
        const qint64 velaka = pavadzime("10.04.2024", nodala, pircejs, "F");
        rinda(velaka, maize, 1, 5.00, 3.00);
        const qint64 a = apmaksa(pircejs, "22.03.2024", 6.00, 0, banka, "F", "MK-21");
        for (const auto& [isn, summa, datums] :
             {std::tuple{velaka, "2.50", "10.04.2024"}, std::tuple{qint64(987654321), "3.50", "01.03.2024"}})
            exec(QStringLiteral(
                     "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, DAT_PAVADZ) VALUES (%1, %2, %3, "
                     "'%4')")
                     .arg(a)
                     .arg(isn)
                     .arg(QLatin1String(summa), QLatin1String(datums)));
        save.commit();
    }
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const QStringList nr = textsOf(d, "ApmAtgrNr"), b = textsOf(d, "Banka"), c = textsOf(d, "Cits"),
                      p = textsOf(d, "Piezimes");
    QStringList saites;
    for (int i = 0; i < nr.size(); ++i)
        if (nr[i] == QLatin1String("MK-21")) saites << b.value(i) + QLatin1Char('|') + p.value(i);
    saites.sort();
    EXPECT_EQ(saites, (QStringList{"2.50|", "3.50|"}));
    const int brivs = c.indexOf(QStringLiteral("4.00"));
    ASSERT_GE(brivs, 0) << c.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.value(brivs), QStringLiteral("    4.00-21.03.2024 "));
    EXPECT_EQ(beigas(d).at(QStringLiteral("SIA Pircējs")),
              QString::asprintf("%.2f", KlientaBilance(z.conn(), int(pircejs), false, false, {},
                                                       QDateTime(marts31, QTime(0, 0)))));
}

} // namespace
