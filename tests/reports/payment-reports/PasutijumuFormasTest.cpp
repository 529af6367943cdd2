#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/payment-reports/PrKlientPasutNepasutForm.h"
#include "reports/payment-reports/PrNeizpildPasutijumiForm.h"
#include "reports/payment-reports/PrPasutAtlikRealizForm.h"
#include "reports/payment-reports/PrPasutGadsForm.h"
#include "reports/payment-reports/PrPasutMenesisForm.h"
#include "reports/payment-reports/PrPasutSarakstiForm.h"
#include "reports/payment-reports/PrPasutTerminiForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>

namespace {

// The order report forms on orders of March 2024: to a supplier and from buyers, with a delivery point
// that orders on Mondays and Wednesdays and one that orders on no day, printed at a fixed time.
class PasutijumuFormuTests : public ApmaksuAtskaisuTests {
protected:
    void SetUp() override {
        ApmaksuAtskaisuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
        db::SaveScope save(z.conn());
        exec(QStringLiteral(
                 "UPDATE N_KLIENT SET TELEFONS = '29111111', ADRESE = 'Rīga, Brīvības 1' WHERE ISN = %1")
                 .arg(pircejs));
        piegadatajs = ins("INSERT INTO N_KLIENT (GNOS, TELEFONS) VALUES ('SIA Sagādnieks', '67000000') "
                          "RETURNING ISN");
        // two clients alike in every printed column: one line
        for (int i = 0; i < 2; ++i)
            ins("INSERT INTO N_KLIENT (GNOS, TELEFONS, ADRESE) VALUES ('SIA Dvīņi', '1', 'Ogre') RETURNING "
                "ISN");
        punktsPirmdiena =
            ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, ORDER_1, ORDER_3) "
                               "VALUES (%1, 'Veikals 1', 'Rīga, Tirgus 5', 'T', 'T') RETURNING ISN")
                    .arg(pircejs));
        ins(QStringLiteral(
                "INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (%1, 'Noliktava', 'Rīga, Ostas 2') "
                "RETURNING ISN")
                .arg(pircejs));
        punktsPiektdiena =
            ins(QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE, ORDER_5) "
                               "VALUES (%1, 'Veikals 2', 'Jelgava, Lielā 3', 'T') RETURNING ISN")
                    .arg(pircejs));
        // an order to the supplier, and a buyer's order for the Friday point on the last day with a time
        pasutijums(1, "06.03.2024 00:00", piegadatajs, 0);
        pasutijums(2, "31.03.2024 16:45", pircejs, punktsPiektdiena);
        pasutijums(2, "05.04.2024 00:00", klients, 0);
        save.commit();
    }
    void TearDown() override {
        DokumentuIzvade::AtskaisuKatalogs.clear();
        ApmaksuAtskaisuTests::TearDown();
    }
    qint64 pasutijums(int veids, const char* datums, qint64 kl, qint64 punkts) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, "
                                   "ISKLSTRV, ISNODALA) VALUES (:V, :D, :NR, :K, :S, :N) RETURNING ISN"));
        q.setParam(u"V", veids);
        q.setParam(u"D",
                   QDateTime::fromString(QString::fromLatin1(datums), QStringLiteral("dd.MM.yyyy HH:mm")));
        q.setParam(u"NR", QStringLiteral("P-%1").arg(++m_nr));
        q.setParam(u"K", kl);
        q.setParam(u"S", punkts ? db::Value(punkts) : db::Value());
        q.setParam(u"N", nodala);
        q.open();
        return q.field(u"ISN").asInt64();
    }
    void pasutRinda(qint64 pas, qint64 prece, double apstiprinats, double atkrauts, double pasutits = -1) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                                   "ATKR_DAUDZ) VALUES (:P, :PR, :D, :A, :K)"));
        q.setParam(u"P", pas);
        q.setParam(u"PR", prece);
        q.setParam(u"D", pasutits < 0 ? apstiprinats : pasutits);
        q.setParam(u"A", apstiprinats);
        q.setParam(u"K", atkrauts);
        q.exec();
    }
    qint64 prece(const char* artikuls, double atlikums) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS7, GNOS, ISPRKLIENT) VALUES "
                               "('%1', '7-%1', 'Prece %1', %2) RETURNING ISN")
                    .arg(QString::fromLatin1(artikuls))
                    .arg(piegadatajs));
        exec(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', %3)")
                 .arg(p)
                 .arg(nodala)
                 .arg(atlikums - 1));
        exec(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'T', 1)")
                 .arg(p)
                 .arg(nodala));
        return p;
    }
    // The free-balance cases of one buyer at one delivery point: stock 10 against 4, 6 and 5 unshipped
    // (the 5 from two orders), stock 3 against 5; a line fully shipped, one unapproved, one of April.
    void neizpilditie() {
        db::SaveScope save(z.conn());
        const qint64 a = prece("A-4", 10), b = prece("B-6", 10), c = prece("C-5", 10), d = prece("D-5", 3),
                     e = prece("E-0", 10);
        const qint64 p1 = pasutijums(2, "04.03.2024 00:00", pircejs, punktsPirmdiena);
        const qint64 p2 = pasutijums(2, "18.03.2024 00:00", pircejs, punktsPirmdiena);
        pasutRinda(p1, a, 6, 2);
        pasutRinda(p1, b, 6, 0);
        pasutRinda(p1, c, 3, 0);
        pasutRinda(p2, c, 2, 0);
        pasutRinda(p2, d, 5, 0);
        pasutRinda(p2, e, 4, 4);
        pasutRinda(p2, a, 0, 0);
        pasutRinda(pasutijums(2, "02.04.2024 00:00", pircejs, punktsPirmdiena), a, 7, 0);
        save.commit();
    }
    // The printed lines as "article stock ordered shipped unshipped free missing".
    static QStringList neizpRindas(const rep::Document& d) {
        const char* const lauki[] = {"QRDBText1", "shTekAtlikums",     "QRDBText5",    "QRDBText6",
                                     "QRDBText7", "shBrivaisAtlikums", "shTrukstosais"};
        std::vector<QStringList> k;
        for (const char* l : lauki)
            k.push_back(textsOf(d, l));
        QStringList r;
        for (int i = 0; i < k[0].size(); ++i) {
            QStringList rinda;
            for (const QStringList& kol : k)
                rinda << kol.value(i);
            r << rinda.join(QLatin1Char(' '));
        }
        return r;
    }
    office::SheetTable lapa(const char* fails) {
        office::SheetTable t;
        QString kluda;
        EXPECT_TRUE(office::SheetReader::readSheet(tmp.file(QString::fromLatin1(fails)), {}, t, &kluda))
            << kluda.toStdString();
        return t;
    }
    template <class F>
    std::unique_ptr<F> forma(const QDate& no = {2024, 3, 1}, const QDate& lidz = {2024, 3, 31}) {
        auto f = std::make_unique<F>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(no, lidz);
        return f;
    }
    static bool golden(const rep::Document& d, const char* fails) {
        return testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/reports/payment-reports/golden/") +
                                                        QString::fromLatin1(fails));
    }
    static QString pdfTeksts(TDrukasForma& f, const QString& cels) {
        testlib::arSesiju(f).exportFile(cels, rep::FileFormat::Pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), cels, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The lines of the report as "mark name address".
    static QStringList rindas(const rep::Document& d) {
        const QStringList z = textsOf(d, "QRDBText3"), n = textsOf(d, "QRDBText1"),
                          a = textsOf(d, "QRDBText5");
        QStringList r;
        for (int i = 0; i < n.size(); ++i)
            r << z.value(i) + QLatin1Char('|') + n[i] + QLatin1Char('|') + a.value(i);
        return r;
    }

    qint64 piegadatajs = 0, punktsPirmdiena = 0, punktsPiektdiena = 0;
    int m_nr = 0;
};

// Each weekday of the period once, in the order of its first day, from a fixed list of columns.
TEST_F(PasutijumuFormuTests, WeekdayCondition) {
    struct Gadijums {
        QDate no, lidz;
        const char* teksts;
    };
    const Gadijums gadijumi[] = {
        {{2024, 3, 6}, {2024, 3, 6}, "N_KL_STRV.ORDER_3='T'"},
        {{2024, 3, 8},
         {2024, 3, 11},
         "N_KL_STRV.ORDER_5='T' OR N_KL_STRV.ORDER_6='T' OR N_KL_STRV.ORDER_7='T' OR N_KL_STRV.ORDER_1='T'"},
        {{2024, 3, 6},
         {2024, 3, 20},
         "N_KL_STRV.ORDER_3='T' OR N_KL_STRV.ORDER_4='T' OR N_KL_STRV.ORDER_5='T' OR N_KL_STRV.ORDER_6='T' "
         "OR "
         "N_KL_STRV.ORDER_7='T' OR N_KL_STRV.ORDER_1='T' OR N_KL_STRV.ORDER_2='T'"},
        {{2024, 3, 6}, {2024, 3, 1}, "N_KL_STRV.ORDER_3='T'"},
    };
    for (const Gadijums& g : gadijumi)
        EXPECT_EQ(TPrKlientPasutNepasut::NedelasDienas(g.no, g.lidz), QString::fromLatin1(g.teksts))
            << g.no.toString().toStdString();
}

// The three groups over March: every kind of order counts, an order with a time on the last day is in,
// the point ordering on no day never shows, the ordered point is out, and alike clients print once.
TEST_F(PasutijumuFormuTests, ClientsWithAndWithoutOrders) {
    auto f = forma<TPrKlientPasutNepasut>();
    f->UzstaditVirsrakstu(
        QStringLiteral("KLIENTI, KAS IZDARĪJUŠI VAI NAV IZDARĪJUŠI PASŪTĪJUMUS PAR 01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "klienti_pasut.dump"));
    const QStringList r = rindas(d);
    EXPECT_EQ(r.count(QStringLiteral("Nav|SIA Dvīņi|Ogre")), 1);
    EXPECT_TRUE(r.contains(QStringLiteral("Ir|SIA Sagādnieks|")));
    EXPECT_TRUE(r.contains(QStringLiteral("Ir|SIA Pircējs|Rīga, Brīvības 1")));
    EXPECT_TRUE(r.contains(QStringLiteral("Nav ned.d.|SIA Pircējs|Rīga, Tirgus 5")));
    EXPECT_FALSE(r.contains(QStringLiteral("Nav ned.d.|SIA Pircējs|Rīga, Ostas 2")));
    EXPECT_FALSE(r.contains(QStringLiteral("Nav ned.d.|SIA Pircējs|Jelgava, Lielā 3")));
    EXPECT_EQ(textsOf(d, "QRDBText2"),
              (QStringList{"NAV IZDARĪJUŠI PASŪTĪJUMUS : ", "IR IZDARĪJUŠI PASŪTĪJUMUS : ",
                           "NAV PASŪTĪJUMUS NEDĒĻAS DIENĀ : "}));
    const QString pdf = pdfTeksts(*f, tmp.file(QStringLiteral("klienti.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("NAV PASŪTĪJUMUS NEDĒĻAS DIENĀ"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Rīga, Tirgus 5")));
}

// The weekday terms over one day, a weekend and a week: the points due on them without an order.
TEST_F(PasutijumuFormuTests, PointsDueOnTheWeekdaysOfThePeriod) {
    struct Gadijums {
        QDate no, lidz;
        QStringList punkti;
    };
    const Gadijums gadijumi[] = {
        {{2024, 3, 6}, {2024, 3, 6}, {"Rīga, Tirgus 5"}},                      // a Wednesday
        {{2024, 3, 9}, {2024, 3, 10}, {}},                                     // a weekend
        {{2024, 3, 4}, {2024, 3, 10}, {"Jelgava, Lielā 3", "Rīga, Tirgus 5"}}, // a week without orders
        {{2024, 3, 25}, {2024, 3, 31}, {"Rīga, Tirgus 5"}},                    // the Friday point ordered
        {{2024, 3, 8}, {2024, 3, 1}, {"Jelgava, Lielā 3"}},                    // ends before it starts
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.no.toString().toStdString());
        auto f = forma<TPrKlientPasutNepasut>(g.no, g.lidz);
        const rep::Document d = testlib::arSesiju(*f).prepare();
        QStringList punkti;
        for (const QString& r : rindas(d))
            if (r.startsWith(QStringLiteral("Nav ned.d.|"))) punkti << r.section(QLatin1Char('|'), 2);
        EXPECT_EQ(punkti, g.punkti);
    }
}

// The client choice restricts all three groups through the client's key; the client groups likewise.
TEST_F(PasutijumuFormuTests, ClientChoiceRestrictsEveryGroup) {
    auto f = forma<TPrKlientPasutNepasut>();
    AtlasesIzvele i{{pircejs}, false, QStringLiteral("SIA Pircējs")};
    TAtlasesRezultati a;
    a.KlientuNosacijumi(i);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a.KlientsIsnWhere);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    for (const QString& r : rindas(d))
        EXPECT_TRUE(r.contains(QStringLiteral("|SIA Pircējs|"))) << r.toStdString();
    EXPECT_EQ(rindas(d).size(), 2);
}

// Every unshipped line against the whole stock of its goods in the order's department: free balance and
// shortage per line, two orders of one goods and point as one line, the shipped and unapproved lines out.
TEST_F(PasutijumuFormuTests, UnfulfilledOrders) {
    neizpilditie();
    auto f = forma<TPrNeizpildPasutijumi>();
    f->UzstaditVirsrakstu(
        QStringLiteral("NEZPILDĪTO PASŪTĪJUMU ATSKAITE AR PIEEJAMO DAUDZUMU PAR 01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "neizpilditie.dump"));
    EXPECT_EQ(neizpRindas(d),
              (QStringList{"A-4 10.00 6.00 2.00 4.00 6.00 0.00", "B-6 10.00 6.00 0.00 6.00 4.00 0.00",
                           "C-5 10.00 5.00 0.00 5.00 5.00 0.00", "D-5 3.00 5.00 0.00 5.00 -2.00 2.00"}));
    EXPECT_EQ(textsOf(d, "QRDBText9"), QStringList{"Veikals 1"});
    EXPECT_EQ(textsOf(d, "VisiemTrukstSum"), QStringList{"2"});
    EXPECT_EQ(textsOf(d, "VisiemNeatkrautsSum"), QStringList{"20"});
    const office::SheetTable t = lapa("NeizpilditiePasutijumi.XLSX");
    ASSERT_EQ(t.rows.size(), 4);
    EXPECT_EQ(t.fieldNames.value(1).toUpper(), QStringLiteral("STRUKTŪRVIENĪBA"));
    EXPECT_EQ(t.rows[3][t.fieldIndex(QStringLiteral("Artikuls"))].toString(), QStringLiteral("D-5"));
    EXPECT_EQ(t.rows[3][1].toString(), QStringLiteral("Veikals 1"));
    EXPECT_DOUBLE_EQ(t.rows[3][10].toDouble(), -2);
    EXPECT_DOUBLE_EQ(t.rows[3][11].toDouble(), 2);
    EXPECT_DOUBLE_EQ(t.rows[0][6].toDouble(), 10);
    const QString pdf = pdfTeksts(*f, tmp.file(QStringLiteral("neizp.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Kopā klienta struktūrvienībā"))) << pdf.toStdString();
}

// Only the lines whose free balance still exceeds their unshipped quantity can be filled; the totals
// and the workbook hold the printed lines alone.
TEST_F(PasutijumuFormuTests, UnfulfilledOrdersThatCanBeFilled) {
    struct Gadijums {
        double brivais, neatkrautais;
        bool visi, izpildamie;
    };
    const Gadijums gadijumi[] = {
        {6, 4, true, true}, {4, 6, true, false}, {5, 5, true, false}, {-2, 5, true, false}};
    for (const Gadijums& g : gadijumi) {
        EXPECT_EQ(TPrNeizpildPasutijumi::Drukajama(false, g.brivais, g.neatkrautais), g.visi) << g.brivais;
        EXPECT_EQ(TPrNeizpildPasutijumi::Drukajama(true, g.brivais, g.neatkrautais), g.izpildamie)
            << g.brivais;
    }
    neizpilditie();
    auto f = forma<TPrNeizpildPasutijumi>();
    f->UzstaditOpciju(QStringLiteral("TikaiIzpildamie"), true);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(neizpRindas(d), QStringList{"A-4 10.00 6.00 2.00 4.00 6.00 0.00"});
    EXPECT_EQ(textsOf(d, "VisiemNeatkrautsSum"), QStringList{"4"});
    EXPECT_EQ(textsOf(d, "KlientamPasutitsSum").value(0), QStringLiteral("6"));
    EXPECT_EQ(lapa("NeizpilditiePasutijumi.XLSX").rows.size(), 1);
}

// One department's stock list at the period end beside the buyers' open orders of any date, the
// unapproved ordered part, the issued and received quantities of the period and the free balance;
// orders to suppliers never count, goods without a stock row stay out; the workbook keeps the decimals.
TEST_F(PasutijumuFormuTests, OrderedIssuedStockAndFreeBalance) {
    {
        db::SaveScope save(z.conn());
        sanemsana("01.03.2024", udens, 20.5);
        sanemsana("05.03.2024", maize, 12);
        sanemsana("02.04.2024", maize, 50);
        const qint64 senais = pasutijums(2, "10.01.2021 00:00", pircejs, 0);
        pasutRinda(senais, maize, 5, 0);
        const qint64 marts = pasutijums(2, "12.03.2024 00:00", pircejs, 0);
        pasutRinda(marts, udens, 6, 1, 8);
        pasutRinda(pasutijums(1, "12.03.2024 00:00", piegadatajs, 0), udens, 100, 0);
        // goods with an open order and no stock row
        const qint64 bez =
            ins("INSERT INTO N_KLPREC (ARTIKULS, GNOS) VALUES ('BEZ', 'Bez atlikuma') RETURNING ISN");
        pasutRinda(marts, bez, 3, 0);
        save.commit();
    }
    auto f = forma<TPrPasutAtlikRealiz>();
    f->UzstaditOpciju(QStringLiteral("IzveletasNodalas"), qint64(nodala));
    TAtlasesRezultati a;
    a.NodaluNosacijumi(AtlasesIzvele{{nodala}, false, QStringLiteral("Noliktava")});
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a.NodalaWhere);
    f->UzstaditVirsrakstu(
        QStringLiteral("PASŪTĪJUMU ATSKAITE (PASŪTĪTS, IZRAKSTĪTS, ATLIKUMS, BRĪVAIS ATLIKUMS) PAR "
                       "01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pasut_atlik_realiz.dump"));
    EXPECT_FALSE(textsOf(d, "QRDBText1").contains(QStringLiteral("BEZ")));
    const int m = int(textsOf(d, "QRDBText1").indexOf(QStringLiteral("M-1")));
    const int u = int(textsOf(d, "QRDBText1").indexOf(QStringLiteral("A-1")));
    EXPECT_LT(u, m);
    ASSERT_GE(m, 0);
    ASSERT_GE(u, 0);
    // bread: 12 received, 2 sold, 1 returned; the order of 2021 is open
    EXPECT_EQ(textsOf(d, "QRDBText3")[m], QStringLiteral("11"));
    EXPECT_EQ(textsOf(d, "shPasutits")[m], QStringLiteral("5"));
    EXPECT_EQ(textsOf(d, "shBrivais")[m], QStringLiteral("6"));
    EXPECT_EQ(textsOf(d, "shIzrakstits")[m], QStringLiteral("2"));
    EXPECT_EQ(textsOf(d, "shSanemts")[m], QStringLiteral("12"));
    // water: the supplier order of 100 does not count; 8 ordered, 6 approved, 1 shipped
    EXPECT_EQ(textsOf(d, "shPasutits")[u], QStringLiteral("5"));
    EXPECT_EQ(textsOf(d, "shNeapstiprin")[u], QStringLiteral("2"));
    const office::SheetTable t = lapa("PasutIzrAtlikBrivAtlik.XLSX");
    ASSERT_EQ(t.rows.size(), textsOf(d, "QRDBText1").size());
    EXPECT_DOUBLE_EQ(t.rows[u][t.fieldIndex(QStringLiteral("ATLIKUMS"))].toDouble(), 15.5);
    EXPECT_DOUBLE_EQ(t.rows[u][t.fieldIndex(QStringLiteral("BrivAtlik"))].toDouble(), 10.5);
    // by name then article for every choice but the first
    f->UzstaditKartosanu(2);
    const QStringList artikuli = textsOf(testlib::arSesiju(*f).prepare(), "QRDBText1");
    EXPECT_LT(artikuli.indexOf(QStringLiteral("M-1")), artikuli.indexOf(QStringLiteral("A-1")));
}

// Lines with notes and agents: two orders of one client and point under one agent on two days, one
// order at the client's own address (point key 1), one without an agent, lines without a note.
class PasutSarakstuTests : public PasutijumuFormuTests {
protected:
    void SetUp() override {
        PasutijumuFormuTests::SetUp();
        db::SaveScope save(z.conn());
        const auto ar = [&](qint64 pas, qint64 ag) {
            exec(QStringLiteral("UPDATE O_PASPAV SET ISAGENTS = %1 WHERE ISN = %2").arg(ag).arg(pas));
            return pas;
        };
        const qint64 p1 = ar(pasutijums(2, "04.03.2024 00:00", pircejs, punktsPirmdiena), agents);
        const qint64 p2 = ar(pasutijums(2, "11.03.2024 00:00", pircejs, punktsPirmdiena), agents);
        const qint64 p3 = ar(pasutijums(2, "12.03.2024 00:00", pircejs, 1), agents);
        const qint64 p4 = pasutijums(1, "13.03.2024 00:00", piegadatajs, 0);
        pasutRinda(p1, maize, 3, 0);
        pasutRinda(p2, maize, 2, 0);
        pasutRinda(p2, udens, 0, 0, 6);
        pasutRinda(p3, udens, 1, 0);
        pasutRinda(p4, udens, 40, 0);
        exec(QStringLiteral("UPDATE O_PASPRC SET PIEZIMES = 'Piegādāt līdz 10' WHERE ISPASPAV = %1").arg(p1));
        exec(QStringLiteral("UPDATE O_PASPRC SET PIEZIMES = '' WHERE ISPASPAV = %1").arg(p2));
        exec(QStringLiteral("UPDATE O_PASPRC SET PIEZIMES = 'Rīta reiss' WHERE ISPASPAV = %1").arg(p4));
        save.commit();
    }
};

// The agent list: one group per agent, client and point, its header with the first row's date and the
// point's or the client's address (lines by article, the first a line of the 11th); the dates stay
// separate lines; the approved quantity, 0 unapproved.
TEST_F(PasutSarakstuTests, OrdersWithAgent) {
    auto f = forma<TPrPasutArAgentu>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pasut_ar_agentu.dump"));
    EXPECT_EQ(f->QuickRep1.title, QStringLiteral("PASŪTĪJUMU SARAKSTS AR AĢENTU 01.03.2024-31.03.2024"));
    EXPECT_EQ(textsOf(d, "ShAdrese"), (QStringList{"Rīga, Brīvības 1", "Rīga, Tirgus 5"}));
    EXPECT_EQ(textsOf(d, "DATUMS"), (QStringList{"12.03.2024", "11.03.2024"}));
    EXPECT_EQ(textsOf(d, "DAUDZUMS"), (QStringList{"1.000", "0.000", "3.000", "2.000"}));
    EXPECT_FALSE(textsOf(d, "KlientsUnKods").join(QLatin1Char('|')).contains(QStringLiteral("Sagādnieks")));
}

// The note list: only lines with a note, also of an order without an agent, each with its client.
TEST_F(PasutSarakstuTests, OrdersWithNoteAndClient) {
    auto f = forma<TPrPasutArKomentUnKl>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pasut_ar_komentaru.dump"));
    EXPECT_EQ(f->QuickRep1.title,
              QStringLiteral("PASŪTĪJUMU SARAKSTS AR KOMENTĀRU UN KLIENTU 01.03.2024-31.03.2024"));
    EXPECT_EQ(textsOf(d, "PIEZIMES"), (QStringList{"Rīta reiss", "Piegādāt līdz 10"}));
    EXPECT_EQ(textsOf(d, "KlientsUnKods"), (QStringList{" SIA Sagādnieks", " SIA Pircējs"}));
    const QString pdf = pdfTeksts(*f, tmp.file(QStringLiteral("komentari.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Piegādāt līdz 10"))) << pdf.toStdString();
}

// The unshipped rest by goods, department and delivery date, the latest date first: an over-shipped line
// takes nothing from another, a line without an approved quantity is out, two departments stay apart,
// and a delivery with a time on the period's last day is in.
TEST_F(PasutijumuFormuTests, UnshippedByDeliveryDate) {
    {
        db::SaveScope save(z.conn());
        const auto piegade = [&](qint64 pas, const char* datums, qint64 nod) {
            exec(QStringLiteral("UPDATE O_PASPAV SET DAT_PIEGADE = '%1', ISNODALA = %2 WHERE ISN = %3")
                     .arg(QString::fromLatin1(datums))
                     .arg(nod)
                     .arg(pas));
            return pas;
        };
        const qint64 p1 = piegade(pasutijums(2, "01.03.2024 00:00", pircejs, 0), "10.03.2024", nodala);
        const qint64 p2 = piegade(pasutijums(1, "02.03.2024 00:00", piegadatajs, 0), "10.03.2024", veikals);
        const qint64 p3 = piegade(pasutijums(2, "03.03.2024 00:00", pircejs, 0), "31.03.2024 18:00", nodala);
        const qint64 p4 = piegade(pasutijums(2, "03.03.2024 00:00", pircejs, 0), "01.04.2024", nodala);
        pasutRinda(p1, maize, 5, 1);
        pasutRinda(p1, maize, 2, 4); // over-shipped: left out, not subtracted
        pasutRinda(p2, maize, 7, 0);
        pasutRinda(p3, udens, 3, 0);
        pasutRinda(p4, udens, 9, 0);
        exec(QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS) VALUES (%1, %2, 8)")
                 .arg(p3)
                 .arg(maize));
        save.commit();
    }
    auto f = forma<TPrPasutTermini>();
    f->UzstaditVirsrakstu(QStringLiteral("NEZPILDĪTO PASŪTĪJUMI AR TERMIŅU 01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pasut_termini.dump"));
    EXPECT_EQ(textsOf(d, "ARTIKULS"), (QStringList{"A-1", "M-1", "M-1"}));
    EXPECT_EQ(textsOf(d, "DAT_PIEGADE"), (QStringList{"31.03.2024", "10.03.2024", "10.03.2024"}));
    QStringList daudzumi = textsOf(d, "NEATKRAUTAIS").mid(1);
    daudzumi.sort();
    EXPECT_EQ(textsOf(d, "NEATKRAUTAIS").value(0), QStringLiteral("3.00"));
    EXPECT_EQ(daudzumi, (QStringList{"4.00", "7.00"}));
    EXPECT_EQ(textsOf(d, "KopaNeatkrauts"), QStringList{"14.00"});
}

// The months' bars: the same month of two years in one bar, orders of both kinds, each bar scaled to the
// largest (480 units) and standing on the base line; a run without orders draws no bar, nothing of the
// run before stays.
TEST_F(PasutijumuFormuTests, OrderedQuantityByMonths) {
    {
        db::SaveScope save(z.conn());
        const auto ar = [&](int veids, const char* piegade, double daudzums) {
            const qint64 p = pasutijums(veids, "01.01.2023 00:00", pircejs, 0);
            exec(QStringLiteral("UPDATE O_PASPAV SET DAT_PIEGADE = '%1' WHERE ISN = %2")
                     .arg(QString::fromLatin1(piegade))
                     .arg(p));
            pasutRinda(p, maize, daudzums, 0);
        };
        ar(2, "15.01.2023", 10);
        ar(2, "20.01.2024", 20);
        ar(1, "10.02.2024", 6);
        ar(2, "31.03.2024 12:00", 15);
        ar(2, "01.04.2024", 99);
        save.commit();
    }
    auto f = forma<TPrPasutGads>(QDate(2023, 1, 1), QDate(2024, 3, 31));
    f->UzstaditVirsrakstu(
        QStringLiteral("PASŪTĪJUMI MĒNEŠU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA) 01.01.2023-31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pasut_gads.dump"));
    EXPECT_EQ(textsOf(d, "LB_1"), QStringList{"30.00"});
    EXPECT_EQ(textsOf(d, "LB_2"), QStringList{"6.00"});
    EXPECT_EQ(textsOf(d, "LB_3"), QStringList{"15.00"});
    EXPECT_EQ(textsOf(d, "LB_4"), QStringList{"0.00"});
    // heights and tops in the dump, from the units of the chart
    const QString dump = rep::dump(d);
    const auto stabins = [&](int menesis, int vienibas) {
        const double x = 10 + (8 + 72 * (menesis - 1)) * TPrPasutGads::Vieniba;
        const double y0 =
            dump.section(QStringLiteral(" Detail QRBand2 y="), 1).section(QLatin1Char(' '), 0, 0).toDouble();
        return QStringLiteral("QRShape%1 [rect] %2,%3 %4x%5")
            .arg(menesis)
            .arg(x, 0, 'f', 1)
            .arg(y0 + (TPrPasutGads::Pamats - vienibas) * TPrPasutGads::Vieniba, 0, 'f', 1)
            .arg(50 * TPrPasutGads::Vieniba, 0, 'f', 1)
            .arg(vienibas * TPrPasutGads::Vieniba, 0, 'f', 1);
    };
    EXPECT_TRUE(dump.contains(stabins(1, 480))) << stabins(1, 480).toStdString() << "\n"
                                                << dump.toStdString();
    EXPECT_TRUE(dump.contains(stabins(2, 96))) << stabins(2, 96).toStdString();
    EXPECT_TRUE(dump.contains(stabins(3, 240))) << stabins(3, 240).toStdString();
    EXPECT_EQ(TPrPasutGads::Augstums(5, 0), 0);
    EXPECT_EQ(TPrPasutGads::Augstums(-3, 10), 0);
    EXPECT_EQ(TPrPasutGads::Augstums(1, 3), 160);

    f->UzstaditPeriodu(QDate(2022, 1, 1), QDate(2022, 12, 31));
    const rep::Document tuksa = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(tuksa, "LB_1"), QStringList{"0.00"});
    EXPECT_EQ(f->QuickRep1.element(QStringLiteral("QRShape1"))->height, 0);
}

// The days of one month: the shipped part over the ordered, the lines with a comment (an empty one too),
// today's stock of the ordered goods, all scaled to the largest; the next month's run keeps nothing.
TEST_F(PasutijumuFormuTests, OrderedQuantityByDays) {
    {
        db::SaveScope save(z.conn());
        const qint64 g = prece("G-12", 12);
        const auto ar = [&](const char* piegade) {
            const qint64 p = pasutijums(2, "01.03.2024 00:00", pircejs, 0);
            exec(QStringLiteral("UPDATE O_PASPAV SET DAT_PIEGADE = '%1' WHERE ISN = %2")
                     .arg(QString::fromLatin1(piegade))
                     .arg(p));
            return p;
        };
        const qint64 p5 = ar("05.03.2024"), p31 = ar("31.03.2024 17:00");
        pasutRinda(p5, g, 10, 4);
        pasutRinda(p5, g, 3, 0);
        exec(QStringLiteral("UPDATE O_PASPRC SET PIEZIMES = '' WHERE ISPASPAV = %1 AND APSTIPRIN_DAUDZ = 3")
                 .arg(p5));
        pasutRinda(p31, g, 5, 8);
        save.commit();
    }
    auto f = forma<TPrPasutMenesis>();
    f->UzstaditVirsrakstu(
        QStringLiteral("PASŪTĪJUMI DIENU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA) 01.03.2024-31.03.2024"));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pasut_menesis.dump"));
    const auto augstums = [&](const char* vards) {
        return int(
            std::lround(f->QuickRep1.element(QString::fromLatin1(vards))->height / TPrPasutGads::Vieniba));
    };
    struct Stabins {
        const char* vards;
        int vienibas;
    };
    const Stabins stabini[] = {{"Sarkans5", 480},        {"Zals5", 147},     {"Dzeltens5", 110},
                               {"QRShapeAtlikums", 443}, {"Sarkans31", 184}, {"Zals31", 295},
                               {"Sarkans30", 0},         {"Dzeltens31", 0}};
    for (const Stabins& s : stabini)
        EXPECT_EQ(augstums(s.vards), s.vienibas) << s.vards;
    EXPECT_EQ(textsOf(d, "Vertiba5"), QStringList{"13"});
    EXPECT_EQ(textsOf(d, "LB_Atlikums"), QStringList{"12"});
    EXPECT_EQ(textsOf(d, "Diena31"), QStringList{"31"});

    f->UzstaditPeriodu(QDate(2024, 4, 1), QDate(2024, 4, 30));
    const rep::Document aprilis = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(aprilis, "Vertiba5"), QStringList{"0"});
    EXPECT_EQ(augstums("Sarkans5"), 0);
    EXPECT_EQ(augstums("QRShapeAtlikums"), 0);
}

} // namespace
