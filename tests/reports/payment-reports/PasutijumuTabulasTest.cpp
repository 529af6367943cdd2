#include "tests/reports/payment-reports/ApmaksuAtskaisuFixture.h"

#include "reports/payment-reports/PrPasutPaKlientiemDaudzForm.h"
#include "reports/payment-reports/PrPasutijumiAtskForm.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QProcess>
#include <QRegularExpression>

namespace {

// Orders of March 2024 of both kinds for the stock report with the order sizes and the table by
// clients: goods in the warehouse received in March (and after it), orders with a time of day on the
// period's last days, one delivered in April, one placed in February for March.
class PasutijumuTabuluTests : public ApmaksuAtskaisuTests {
protected:
    void SetUp() override {
        ApmaksuAtskaisuTests::SetUp();
        db::SaveScope save(z.conn());
        piegadatajs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Sagādnieks') RETURNING ISN");
        exec(
            QStringLiteral("UPDATE N_KLPREC SET ISPRKLIENT = %1 WHERE ISN = %2").arg(piegadatajs).arg(udens));
        exec(QStringLiteral("UPDATE N_KLIENT SET IDKODS = 'LV400' WHERE ISN = %1").arg(pircejs));
        sanemsana("01.03.2024", udens, 20.5);
        sanemsana("05.03.2024", maize, 12);
        sanemsana("02.04.2024", maize, 50);
        save.commit();
    }
    qint64 pasutijums(int veids, const char* datums, qint64 kl, qint64 nod = 0,
                      const char* piegade = nullptr) {
        db::Query q(
            z.conn(),
            QStringLiteral("INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, DAT_PIEGADE, NR_PAVADZ, ISKLIENT, "
                           "ISNODALA) VALUES (:V, :D, :P, :NR, :K, :N) RETURNING ISN"));
        const auto laiks = [](const char* t) {
            const QString s = QString::fromLatin1(t);
            return QDateTime::fromString(s.size() > 10 ? s : s + QStringLiteral(" 00:00"),
                                         QStringLiteral("dd.MM.yyyy HH:mm"));
        };
        q.setParam(u"V", veids);
        q.setParam(u"D", laiks(datums));
        q.setParam(u"P", piegade ? db::Value(laiks(piegade)) : db::Value(laiks(datums)));
        q.setParam(u"NR", QStringLiteral("P-%1").arg(++m_nr));
        q.setParam(u"K", kl);
        q.setParam(u"N", nod ? nod : nodala);
        q.open();
        return q.field(u"ISN").asInt64();
    }
    void pasutRinda(qint64 pas, qint64 prece, double daudzums) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                                   "ATKR_DAUDZ) VALUES (:P, :PR, :D, 0, 0)"));
        q.setParam(u"P", pas);
        q.setParam(u"PR", prece);
        q.setParam(u"D", daudzums);
        q.exec();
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
    QString pdfTeksts(TDrukasForma& f, const char* vards) {
        const QString cels = tmp.file(QString::fromLatin1(vards));
        testlib::arSesiju(f).exportFile(cels, rep::FileFormat::Pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), cels, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void nodalasUn(TPrAtskaite& f, std::vector<qint64> k, bool pretejas = false) {
        TAtlasesRezultati a;
        a.NodaluNosacijumi(AtlasesIzvele{std::move(k), pretejas, QStringLiteral("Noliktava")});
        f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a.NodalaWhere);
    }

    qint64 piegadatajs = 0;
    int m_nr = 0;
};

// The stock report with the order sizes: the buyers' orders of the period on their order date, both
// ends in (a time of day on the last one too), orders to suppliers apart; the warehouse's stock at the
// stock date; each distinct line quantity with its number of lines, the largest first (2.44 and 2.4
// print alike and stay two sizes), over every client even when the list is of one supplier's goods.
class PasutijumiArAtlikumu : public PasutijumuTabuluTests {
protected:
    void SetUp() override {
        PasutijumuTabuluTests::SetUp();
        db::SaveScope save(z.conn());
        const qint64 p1 = pasutijums(2, "01.03.2024", pircejs, 0, "20.04.2024");
        const qint64 p2 = pasutijums(2, "31.03.2024 17:45", klients);
        const qint64 p3 = pasutijums(2, "29.02.2024", klients, 0, "05.03.2024");
        const qint64 p4 = pasutijums(1, "10.03.2024", piegadatajs);
        for (int i = 0; i < 3; ++i)
            pasutRinda(p1, udens, 10);
        pasutRinda(p2, udens, 2.5);
        pasutRinda(p2, maize, 2.44);
        pasutRinda(p1, maize, 2.4);
        pasutRinda(p3, maize, 100);
        pasutRinda(p4, udens, 40);
        save.commit();
    }
    std::unique_ptr<TPrPasutijumiAtsk> arAtsifrejumu(const QDate& atlikumaDatums = {2024, 3, 31}) {
        auto f = forma<TPrPasutijumiAtsk>();
        nodalasUn(*f, {nodala});
        f->UzstaditOpciju(QStringLiteral("IzveletasNodalas"), qint64(nodala));
        f->UzstaditOpciju(QStringLiteral("RaditKlAtsifr"), true);
        f->UzstaditOpciju(QStringLiteral("AtlikumaDatums"), atlikumaDatums);
        f->UzstaditOpciju(QStringLiteral("PasutijumaVeids"), 2);
        f->UzstaditVirsrakstu(
            QStringLiteral("PASŪTĪJUMU ATSKAITE PAR 01.03.2024-31.03.2024 no pircēju pasūtījumiem"));
        return f;
    }
};

TEST_F(PasutijumiArAtlikumu, StockAndOrderSizes) {
    auto f = arAtsifrejumu();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(d, "pasutijumi_atsk.dump"));
    EXPECT_EQ(textsOf(d, "ARTIKULS"), (QStringList{"A-1", "M-1"}));
    EXPECT_EQ(textsOf(d, "shNrPK"), (QStringList{"1", "2"}));
    EXPECT_EQ(textsOf(d, "DAUDZUMS"), (QStringList{"32.500", "4.840"}));
    // water: 20.5 received, 5 sold; bread: 12 received, 2 sold, 1 returned, April's 50 after the date
    EXPECT_EQ(textsOf(d, "Atlikums"), (QStringList{"15.500", "11.000"}));
    EXPECT_EQ(textsOf(d, "PasutitsRinda"), (QStringList{"3x 10.0 1x  2.5 ", "1x  2.4 1x  2.4 "}));
    EXPECT_EQ(textsOf(d, "shAtlikumsLabel"), QStringList{"Atlikuma uz 31.03.2024"});
    EXPECT_EQ(textsOf(d, "shSadalijumsLabel"), QStringList{"Sadalījums par klientiem"});
    EXPECT_EQ(textsOf(d, "QRExpr1"), QStringList{"37.340"});

    // the stock at an earlier date; the orders to suppliers alone
    f->UzstaditOpciju(QStringLiteral("AtlikumaDatums"), QDate(2024, 3, 4));
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "Atlikums"), (QStringList{"20.500", "0.000"}));
    f->UzstaditOpciju(QStringLiteral("PasutijumaVeids"), 1);
    const rep::Document piegadataji = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(piegadataji, "DAUDZUMS"), QStringList{"40.000"});
    EXPECT_EQ(textsOf(piegadataji, "PasutitsRinda"), QStringList{"1x 40.0 "});

    // one supplier's goods: the sizes still count the lines of every client
    f->UzstaditOpciju(QStringLiteral("PasutijumaVeids"), 2);
    TAtlasesRezultati a;
    a.KlientuNosacijumi(AtlasesIzvele{{piegadatajs}, false, QStringLiteral("SIA Sagādnieks")});
    f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a.KlientsPrWhere);
    const rep::Document viens = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(viens, "ARTIKULS"), QStringList{"A-1"});
    EXPECT_EQ(textsOf(viens, "PasutitsRinda"), QStringList{"3x 10.0 1x  2.5 "});
    const QString pdf = pdfTeksts(*f, "pasutijumi.pdf");
    EXPECT_TRUE(pdf.contains(QStringLiteral("3x 10.0 1x"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Sadalījums par klientiem")));
}

// Without the breakdown neither column title prints and both columns stay empty; a reversed department
// choice letting both departments through gives a line per department, each with the chosen one's stock.
TEST_F(PasutijumiArAtlikumu, WithoutBreakdownAndPerDepartment) {
    auto f = arAtsifrejumu();
    f->UzstaditOpciju(QStringLiteral("RaditKlAtsifr"), false);
    const rep::Document bez = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(bez, "shAtlikumsLabel"), QStringList());
    EXPECT_EQ(textsOf(bez, "shSadalijumsLabel"), QStringList());
    EXPECT_EQ(textsOf(bez, "Atlikums"), (QStringList{"", ""}));
    EXPECT_EQ(textsOf(bez, "PasutitsRinda"), (QStringList{"", ""}));
    EXPECT_EQ(textsOf(bez, "DAUDZUMS"), (QStringList{"32.500", "4.840"}));

    saglabat(
        QStringLiteral("UPDATE O_PASPAV SET ISNODALA = %1 WHERE ISKLIENT = %2").arg(veikals).arg(klients));
    f->UzstaditOpciju(QStringLiteral("RaditKlAtsifr"), true);
    nodalasUn(*f, {nodala + 1000}, true);
    const rep::Document abas = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(abas, "ARTIKULS"), (QStringList{"A-1", "A-1", "M-1", "M-1"}));
    EXPECT_EQ(textsOf(abas, "DAUDZUMS"), (QStringList{"30.000", "2.500", "2.400", "2.440"}));
    EXPECT_EQ(textsOf(abas, "Atlikums"), (QStringList{"15.500", "15.500", "11.000", "11.000"}));
    EXPECT_EQ(textsOf(abas, "PasutitsRinda").value(0), textsOf(abas, "PasutitsRinda").value(1));
}

// An order-size text is cut at 200 characters; a period without lines prints no page.
TEST_F(PasutijumiArAtlikumu, LongSizeTextAndNoLines) {
    EXPECT_EQ(TPrPasutijumiAtsk::SadalijumaIeraksts(3, 10), QStringLiteral("3x 10.0 "));
    EXPECT_EQ(TPrPasutijumiAtsk::SadalijumaIeraksts(12, 1234.56), QStringLiteral("12x1234.6 "));
    {
        db::SaveScope save(z.conn());
        const qint64 p = pasutijums(2, "15.03.2024", pircejs);
        for (int i = 1; i <= 30; ++i)
            pasutRinda(p, maize, i);
        save.commit();
    }
    auto f = arAtsifrejumu();
    const QStringList r = textsOf(testlib::arSesiju(*f).prepare(), "PasutitsRinda");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].size(), TPrPasutijumiAtsk::SadalijumaGarums);
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("1x 30.0 1x 29.0 1x 28.0 "))) << r[1].toStdString();

    auto tuksa = forma<TPrPasutijumiAtsk>(QDate(2023, 1, 1), QDate(2023, 1, 31));
    tuksa->UzstaditOpciju(QStringLiteral("RaditKlAtsifr"), true);
    tuksa->UzstaditOpciju(QStringLiteral("PasutijumaVeids"), 2);
    EXPECT_TRUE(testlib::arSesiju(*tuksa).prepare().pages.empty());
    // given no stock date, the stock at the period's end
    tuksa->UzstaditOpciju(QStringLiteral("IzveletasNodalas"), qint64(nodala));
    tuksa->UzstaditPeriodu(marts1, QDate(2024, 3, 4));
    const rep::Document d = testlib::arSesiju(*tuksa).prepare();
    EXPECT_EQ(textsOf(d, "shAtlikumsLabel"), QStringList{"Atlikuma uz 04.03.2024"});
    EXPECT_EQ(textsOf(d, "Atlikums"), (QStringList{"20.500", "0.000"}));
}

// The table by clients: 25 goods (one without an article) ordered in March by a buyer with a code, the
// warehouse's client twice on one goods item (and once in the shop), 40 buyers of one line each so that a
// block goes over a page, a client of a long name and code; one order placed in February for March, one
// placed in March for April.
class PasutijumiPaKlientiem : public PasutijumuTabuluTests {
protected:
    void SetUp() override {
        PasutijumuTabuluTests::SetUp();
        db::SaveScope save(z.conn());
        for (int i = 1; i <= 25; ++i)
            preces.push_back(
                ins(QStringLiteral(
                        "INSERT INTO N_KLPREC (ARTIKULS, GNOS) VALUES ('%1', 'Galds %2') RETURNING ISN")
                        .arg(i == 5 ? QString() : QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0')))
                        .arg(i, 2, 10, QLatin1Char('0'))));
        const qint64 p = pasutijums(2, "05.03.2024", pircejs);
        for (int i = 1; i <= 25; ++i)
            pasutRinda(p, preces[size_t(i - 1)], i);
        const qint64 k = pasutijums(1, "10.03.2024", klients);
        pasutRinda(k, preces[0], 1.5);
        pasutRinda(k, preces[0], 2);
        pasutRinda(pasutijums(1, "11.03.2024", klients, veikals), preces[0], 100);
        pasutRinda(pasutijums(1, "28.02.2024", klients, 0, "02.03.2024"), preces[2], 7);
        pasutRinda(pasutijums(1, "30.03.2024", klients, 0, "05.04.2024"), preces[3], 9);
        for (int i = 1; i <= 40; ++i) {
            const qint64 kl =
                ins(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs %1') RETURNING ISN")
                        .arg(i, 2, 10, QLatin1Char('0')));
            pasutRinda(pasutijums(2, "12.03.2024", kl), preces[1], 1);
        }
        garais = ins("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('AS Ļoti gara nosaukuma starptautiskais "
                     "uzņēmums', 'LV40003123456') RETURNING ISN");
        pasutRinda(pasutijums(2, "20.03.2024", garais), preces[24], 0.1);
        pasutRinda(pasutijums(2, "21.03.2024", garais), preces[24], 0.2);
        save.commit();
    }
    // The cells of the client's line in each block, as printed.
    static std::vector<QStringList> sunas(const rep::Document& d, const QString& klients) {
        const QStringList k = textsOf(d, QStringLiteral("ShKlients"));
        std::vector<QStringList> kolonnas;
        for (int n = 1; n <= TPrPasutPaKlientiemDaudz::BlokaPreces; ++n)
            kolonnas.push_back(textsOf(d, QStringLiteral("Prece%1").arg(n)));
        std::vector<QStringList> r;
        for (int i = 0; i < k.size(); ++i)
            if (k[i] == klients) {
                r.emplace_back();
                for (const QStringList& kol : kolonnas)
                    r.back() << kol.value(i);
            }
        return r;
    }
    std::vector<qint64> preces;
    qint64 garais = 0;
};

TEST_F(PasutijumiPaKlientiem, BlocksOfElevenGoodsWithEveryClient) {
    auto f = forma<TPrPasutPaKlientiemDaudz>();
    nodalasUn(*f, {nodala});
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(f->QuickRep1.title, QStringLiteral("Pasūtījumi klientu un preču griezumā daudzuma izteiskmē "
                                                 "01.03.2024-31.03.2024 (pasūtījuma datums) "));
    const auto bloki = f->Bloki();
    ASSERT_EQ(bloki.size(), 3u);
    EXPECT_EQ(bloki[0].size(), 11u);
    EXPECT_EQ(bloki[1].size(), 11u);
    EXPECT_EQ(bloki[2], (std::vector<qint64>{preces[22], preces[23], preces[24]}));

    // every client in every block, 0 for what it did not order; the shop's order is not in the cell
    const auto p = sunas(d, QStringLiteral("LV400 SIA Pircējs"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(p[2], (QStringList{"23", "24", "25", "0", "0", "0", "0", "0", "0", "0", "0"}));
    const auto k = sunas(d, QStringLiteral("SIA Piegādātājs"));
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].mid(0, 4), (QStringList{"3.5", "0", "0", "9"}));
    const QString garaisTeksts = QStringLiteral("LV40003123456 AS Ļoti gara nosaukuma starptautiska");
    ASSERT_EQ(garaisTeksts.size(), 50);
    EXPECT_EQ(sunas(d, garaisTeksts).at(2).value(2), QStringLiteral("0.3"));
    EXPECT_EQ(sunas(d, QStringLiteral("Pircējs 40")).size(), 3u);

    // the headings: article and name, the name alone without an article and in the eleventh column,
    // "-" and no total where the last block has no goods
    EXPECT_EQ(textsOf(d, "PrcNos1").value(0), QStringLiteral("G01 Galds 01"));
    EXPECT_EQ(textsOf(d, "PrcNos5").value(0), QStringLiteral("Galds 05"));
    EXPECT_EQ(textsOf(d, "PrcNos11").value(0), QStringLiteral("Galds 11"));
    EXPECT_EQ(textsOf(d, "PrcNos4").last(), QStringLiteral("-"));
    EXPECT_EQ(textsOf(d, "PRSumma1"), (QStringList{"4.5", "12", "23"}));
    EXPECT_EQ(textsOf(d, "PRSumma2").value(0), QStringLiteral("42"));
    EXPECT_EQ(textsOf(d, "PRSumma3"), (QStringList{"3", "14", "25.3"}));
    EXPECT_EQ(textsOf(d, "PRSumma4").size(), 2);

    // a block over a page has its heading row again at the top of the next page
    int lapasArRindam = 0;
    for (const rep::Page& lapa : d.pages) {
        QStringList joslas;
        for (const rep::PlacedBand& b : lapa.bands)
            joslas << b.name;
        const qsizetype rinda = joslas.indexOf(QStringLiteral("QRSubDetail1"));
        if (rinda < 0) continue;
        ++lapasArRindam;
        EXPECT_GE(rinda, 1);
        EXPECT_EQ(joslas.value(rinda - 1), QStringLiteral("QRGroup1")) << joslas.join(' ').toStdString();
    }
    EXPECT_GE(lapasArRindam, 3);
    const QString pdf = pdfTeksts(*f, "pa_klientiem.pdf");
    EXPECT_TRUE(pdf.contains(QStringLiteral("Klienta nosaukums"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Pircējs 40")));
}

// The period on the delivery date lists other orders; the client choice lists only its clients and their
// totals, while a cell still counts every line of its client in the chosen departments.
TEST_F(PasutijumiPaKlientiem, ByDeliveryDateAndChoices) {
    auto f = forma<TPrPasutPaKlientiemDaudz>();
    f->UzstaditOpciju(QStringLiteral("PecTermina"), 1);
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(f->QuickRep1.title.endsWith(QStringLiteral(" (pasūtījuma termiņš) ")));
    const auto k = sunas(d, QStringLiteral("SIA Piegādātājs"));
    ASSERT_EQ(k.size(), 3u);
    // every department: the shop's 100 is in; February's order due in March is in, April's is out
    EXPECT_EQ(k[0].mid(0, 4), (QStringList{"103.5", "0", "7", "0"}));

    f->UzstaditOpciju(QStringLiteral("PecTermina"), 0);
    TAtlasesRezultati a;
    a.KlientuNosacijumi(AtlasesIzvele{{garais}, false, QStringLiteral("AS")});
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a.KlientsWhere);
    const rep::Document viens = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(f->Bloki(), (std::vector<std::vector<qint64>>{{preces[24]}}));
    EXPECT_EQ(textsOf(viens, "ShKlients"),
              QStringList{QStringLiteral("LV40003123456 AS Ļoti gara nosaukuma starptautiska")});
    EXPECT_EQ(textsOf(viens, "PRSumma1"), QStringList{"0.3"});

    // an extra group of the goods lists its goods alone; their cells count every line of the client
    saglabat(QStringLiteral("UPDATE N_KLPREC SET ISPAPILDGRUP3 = 7 WHERE ISN IN (%1, %2)")
                 .arg(preces[0])
                 .arg(preces[24]));
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), db::Condition());
    a.PapGrupuNosacijumi(3, AtlasesIzvele{{7}, false, QStringLiteral("Septītā")});
    f->UzstaditNosacijumu(QStringLiteral("Papild3GrupuWhere"), a.PapGrupa3Where);
    f->UzstaditAtlasesTekstu(QStringLiteral("Papild3GrupuAtlase"), a.PapGrupu3Teksts);
    const rep::Document grupa = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(golden(grupa, "pasut_pa_klientiem.dump"));
    EXPECT_EQ(f->Bloki(), (std::vector<std::vector<qint64>>{{preces[0], preces[24]}}));
    EXPECT_EQ(sunas(grupa, QStringLiteral("LV400 SIA Pircējs")).at(0).mid(0, 3),
              (QStringList{"1", "25", "0"}));
    EXPECT_EQ(sunas(grupa, QStringLiteral("SIA Piegādātājs")).at(0).mid(0, 2), (QStringList{"103.5", "0"}));
    EXPECT_EQ(textsOf(grupa, "Papild3GrupuAtlase"), QStringList{"Septītā"});
    EXPECT_EQ(textsOf(grupa, "ShKlients").size(), 3);

    // nothing ordered: the page with its title and no block
    auto tuksa = forma<TPrPasutPaKlientiemDaudz>(QDate(2023, 1, 1), QDate(2023, 1, 31));
    const rep::Document t = testlib::arSesiju(*tuksa).prepare();
    ASSERT_EQ(t.pages.size(), 1u);
    EXPECT_EQ(textsOf(t, "QRGroup1"), QStringList());
    EXPECT_TRUE(tuksa->Bloki().empty());
}

// Every period query of the two forms reads the orders from the index of their date and their lines by
// the order's key; a block's cells read the lines of its goods by the goods' index; none walks a whole
// table of orders or lines.
TEST_F(PasutijumiPaKlientiem, PeriodQueriesUseTheirIndexes) {
    db::Connection& c = z.conn();
    TPrPasutijumiAtsk atlikumi(c);
    atlikumi.UzstaditPeriodu(marts1, marts31);
    testlib::arSesiju(atlikumi).prepare();
    TPrPasutPaKlientiemDaudz pecDatuma(c), pecTermina(c);
    pecDatuma.UzstaditPeriodu(marts1, marts31);
    testlib::arSesiju(pecDatuma).prepare();
    pecTermina.UzstaditPeriodu(marts1, marts31);
    pecTermina.UzstaditOpciju(QStringLiteral("PecTermina"), true);
    testlib::arSesiju(pecTermina).prepare();
    struct Gadijums {
        const char* nosaukums;
        QString sql, indekss;
    };
    const Gadijums gadijumi[] = {
        {"pasūtītās preces", atlikumi.Vaicajums(), "O_PASPAV_DATUMS"},
        {"sadalījums", atlikumi.SadalijumaVaicajums(), "O_PASPAV_DATUMS"},
        {"preces pēc datuma", pecDatuma.Vaicajums(), "O_PASPAV_DATUMS"},
        {"klienti pēc datuma", pecDatuma.KlientuVaicajums(), "O_PASPAV_DATUMS"},
        {"preces pēc termiņa", pecTermina.Vaicajums(), "O_PASPAV_PIEGADE"},
        {"klienti pēc termiņa", pecTermina.KlientuVaicajums(), "O_PASPAV_PIEGADE"},
        {"bloka šūnas", pecDatuma.SunuVaicajums({preces[0], preces[1]}), "O_PASPRC_ISPRECE"},
        {"bloka šūnas pēc termiņa", pecTermina.SunuVaicajums({preces[0], preces[1]}), "O_PASPRC_ISPRECE"},
    };
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        ASSERT_FALSE(g.sql.isEmpty());
        db::Query q(c, g.sql);
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(g.indekss)) << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
        if (g.sql.contains(QStringLiteral("JOIN O_PASPRC ON O_PASPRC.ISPASPAV")))
            EXPECT_TRUE(plans.contains(QStringLiteral("O_PASPRC INDEX (O_PASPRC_ISPASPAV)")))
                << plans.toStdString();
    }
}

} // namespace
