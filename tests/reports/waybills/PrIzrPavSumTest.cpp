#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "common/aprekini/IzrPavSum.h"
#include "platform/core/Rounding.h"
#include "platform/report/Document.h"
#include "reports/waybills/PrIzrPavSumForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QProcess>
#include <memory>

namespace {

class IzrPavSumTests : public PavadzimjuDatiTests {
protected:
    template <class F> std::unique_ptr<F> forma() {
        auto f = std::make_unique<F>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES - SUMMĀRĀ FORMA 01.03.2024-31.03.2024"));
        atlasesTeksti(*f);
        return f;
    }
    static double skaitlis(const QString& t) { return t.isEmpty() ? 0.0 : t.toDouble(); }
    static double summa(const QStringList& t) {
        double s = 0;
        for (const QString& x : t)
            s += skaitlis(x);
        return s;
    }
    // The printed line of a waybill, by its number.
    static int rinda(const rep::Document& d, const QString& nr) {
        return textsOf(d, "NR_PAVADZ").indexOf(nr);
    }
    // Each workbook row equals its printed line: texts by element, numbers to the cent.
    static void kaIzdrukats(const rep::Document& d, const office::SheetTable& t,
                            const std::vector<std::pair<const char*, const char*>>& teksti,
                            const std::vector<std::pair<const char*, const char*>>& skaitli) {
        ASSERT_EQ(t.rows.size(), textsOf(d, "NR_PAVADZ").size());
        for (qsizetype i = 0; i < t.rows.size(); ++i) {
            SCOPED_TRACE(i);
            for (const auto& [kolonna, elements] : teksti)
                EXPECT_EQ(t.rows[i][t.fieldIndex(QString::fromLatin1(kolonna))].toString(),
                          textsOf(d, elements)[i])
                    << kolonna;
            for (const auto& [kolonna, elements] : skaitli)
                EXPECT_NEAR(t.rows[i][t.fieldIndex(QString::fromLatin1(kolonna))].toDouble(),
                            textsOf(d, elements)[i].toDouble(), 0.005)
                    << kolonna;
        }
    }
    static QString numurs(qint64 pz) { return QStringLiteral("P-%1").arg(pz); }
    QString nr(qint64 pz) {
        return db::scalar<QString>(z.conn(),
                                   QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pz));
    }
};

// Every March waybill one line; the totals are those of the waybills' totals procedure; each printed
// line is a row of the workbook with the same values.
TEST_F(IzrPavSumTests, LinesTotalsAndWorkbook) {
    auto f = forma<TPrIzrPavSum>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/izrpavsum.dump"));
    const std::vector<qint64> pz = marta();
    ASSERT_EQ(textsOf(d, "NR_PAVADZ").size(), qsizetype(pz.size()));
    double bez = 0, pvn = 0, atlaide = 0, kop = 0;
    for (qint64 p : pz) {
        const TIzrPavSum s(z.conn(), int(p));
        bez += s.BEZPVN, pvn += s.PVN, atlaide += s.Noapalot();
        kop += core::roundMoney(s.BEZPVN + s.PVN);
    }
    const auto kopa = [&](const char* e) { return skaitlis(textsOf(d, e).value(0)); };
    EXPECT_NEAR(kopa("KopPVNASumma9") + kopa("KopPVNASumma18") + kopa("KopPVNNeapliek"), bez, 0.005);
    // the VAT of the waybill at a rate outside the groups is in no VAT column
    EXPECT_NEAR(kopa("KopPVNSumma9") + kopa("KopPVNSumma18"), pvn - TIzrPavSum(z.conn(), int(pzArpus)).PVN,
                0.005);
    EXPECT_NEAR(kopa("KopAtlaideSum"), atlaide, 0.005);
    EXPECT_NEAR(kopa("KopKOPSUMMA"), kop, 0.005);
    EXPECT_GT(atlaide, 0);

    const office::SheetTable t = lapa(QStringLiteral("IzrPavSummara.XLSX"));
    EXPECT_EQ(t.fieldNames, (QStringList{"KLIENTS", "IDKODS", "DATUMS", "KOPSUMMA", "PVNSUMMA", "BEZPVNSUM",
                                         "APM_LIDZ", "APMAKS_SUM", "APMAKS_DOK", "APMAKS_DAT", "UZCENSUM",
                                         "ATLAIDESUM", "NR_PAVADZ", "PZ_SERIJA", "IEPBEZPVN"}));
    ASSERT_EQ(t.rows.size(), qsizetype(pz.size()));
    const QStringList klienti = textsOf(d, "KLIENTS"), numuri = textsOf(d, "NR_PAVADZ"),
                      kopsummas = textsOf(d, "KOPSUMMA"), uzcen = textsOf(d, "UzcenSumma"),
                      atl = textsOf(d, "AtlaideSum"), apmDat = textsOf(d, "ApmaksDatTXT");
    for (qsizetype i = 0; i < t.rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto sun = [&](const char* k) { return t.rows[i][t.fieldIndex(QString::fromLatin1(k))]; };
        EXPECT_EQ(sun("KLIENTS").toString(), klienti[i]);
        EXPECT_EQ(sun("NR_PAVADZ").toString(), numuri[i]);
        EXPECT_NEAR(sun("KOPSUMMA").toDouble(), kopsummas[i].toDouble(), 0.005);
        EXPECT_NEAR(sun("UZCENSUM").toDouble(), uzcen[i].toDouble(), 0.005);
        EXPECT_NEAR(sun("ATLAIDESUM").toDouble(), atl[i].toDouble(), 0.005);
        // an unpaid waybill leaves its payment date empty on the page and in the workbook
        EXPECT_EQ(apmDat[i].isEmpty(), !sun("APMAKS_DAT").isValid());
    }
}

// The VAT split by rate groups: the document's totals where one group takes the whole waybill, the line
// sums beside what is left where there are several; a rate outside the groups counts as not taxable.
TEST_F(IzrPavSumTests, VatSplitByRateGroups) {
    auto f = forma<TPrIzrPavSum>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    const auto suna = [&](qint64 pz, const char* e) { return textsOf(d, e).value(rinda(d, nr(pz))); };
    struct Gadijums {
        qint64 pz;
        const char *neapliek, *a18, *p18, *a9, *p9;
    };
    // 10 × 0.90 at 21 %, 3 × 2.00 × 0.98 at 12 %, 50.00 at 0 %
    const Gadijums gadijumi[] = {
        {pzApstiprinata, "", "9.00", "1.89", "", ""},
        {pzJaukta, "50.00", "9.00", "1.89", "5.88", "0.71"},
        {pzBezNulles, "", "4.00", "0.84", "2.00", "0.24"},
        {pzArpus, "4.00", "", "", "", ""},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.pz);
        EXPECT_EQ(suna(g.pz, "PVNNeapliek"), QString::fromLatin1(g.neapliek));
        EXPECT_EQ(suna(g.pz, "PVNASumma18"), QString::fromLatin1(g.a18));
        EXPECT_EQ(suna(g.pz, "PVNSumma18"), QString::fromLatin1(g.p18));
        EXPECT_EQ(suna(g.pz, "PVNASumma9"), QString::fromLatin1(g.a9));
        EXPECT_EQ(suna(g.pz, "PVNSumma9"), QString::fromLatin1(g.p9));
    }
    // the discount with VAT the mixed waybill holds: 10 × 1.00 × 10 % × 1.21
    EXPECT_EQ(suna(pzJaukta, "AtlaideSum"), QStringLiteral("1.21"));
    EXPECT_EQ(suna(pzArpus, "AtlaideSum"), QStringLiteral("0.00"));
}

// The client order, the payment kind, the unpaid only, the approval and the selection each narrow or
// order the lines; the standard-rate headings follow the firm's default rate.
TEST_F(IzrPavSumTests, ConditionsAndOrder) {
    auto f = forma<TPrIzrPavSum>();
    z.dati.DEF_PVN = 21.5;
    f->UzstaditKartosanu(3);
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_EQ(textsOf(d, "lb21_1"), QStringList{"21%"});
    QStringList klienti = textsOf(d, "KLIENTS");
    QStringList sakartoti = klienti;
    std::sort(sakartoti.begin(), sakartoti.end());
    EXPECT_EQ(klienti, sakartoti);
    f->UzstaditKartosanu(0);
    struct Gadijums {
        const char* nosaukums;
        std::function<void()> iestatit;
        std::vector<qint64> paliek;
    };
    const Gadijums gadijumi[] = {
        {"apmaksas veids",
         [&] { f->UzstaditOpciju(QStringLiteral("ApmaksVeids"), int(skaidra)); },
         {pzJaukta}},
        {"neapmaksātās",
         [&] { f->UzstaditOpciju(QStringLiteral("TikaiNeapmaksatas"), true); },
         {pzNeapstiprinata, pzJaukta, pzBezNulles, pzArpus, pzValuta}},
        {"neapstiprinātās",
         [&] { f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2); },
         {pzNeapstiprinata}},
        {"apstiprinātās",
         [&] { f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1); },
         {pzApstiprinata, pzJaukta, pzBezNulles, pzArpus, pzValuta}},
        {"klientu grupa",
         [&] {
             f->UzstaditNosacijumu(
                 QStringLiteral("KlGrupuWhere"),
                 db::Condition().add(QStringLiteral("ISKLGRUPA"), db::Op::Equal, {veikali}));
         },
         {pzJaukta, pzNeapstiprinata}},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        f = forma<TPrIzrPavSum>();
        g.iestatit();
        d = testlib::arSesiju(*f).prepare();
        QStringList gaidits;
        for (qint64 p : marta())
            if (std::find(g.paliek.begin(), g.paliek.end(), p) != g.paliek.end()) gaidits << nr(p);
        EXPECT_EQ(textsOf(d, "NR_PAVADZ"), gaidits);
    }
}

// A user without purchase prices sees "---" for the purchase amount, the markup and their totals, and
// finds their workbook cells empty; the other figures stay.
TEST_F(IzrPavSumTests, HiddenPurchasePrices) {
    z.dati.NERADITIEPCENU = true;
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        std::unique_ptr<TPrIzrPavSum> f = v == 0   ? forma<TPrIzrPavSum>()
                                          : v == 1 ? std::unique_ptr<TPrIzrPavSum>(forma<TPrIzrPavSum4>())
                                                   : std::unique_ptr<TPrIzrPavSum>(forma<TPrIzrPavSum3>());
        const rep::Document d = testlib::arSesiju(*f).prepare();
        for (const char* e :
             {"IEPBEZPVNSUMMA", "UzcenSumma", "KopIEPBEZPVNSUMMA", "KopUzcenSumma", "IepSumma3Cenas"})
            for (const QString& t : textsOf(d, e))
                EXPECT_EQ(t, QStringLiteral("---")) << e;
        EXPECT_NE(textsOf(d, "KopKOPSUMMA").value(0), QStringLiteral("---"));
        const office::SheetTable t =
            lapa(v == 2 ? QStringLiteral("IzrPavSummara3.XLSX") : QStringLiteral("IzrPavSummara.XLSX"));
        ASSERT_FALSE(t.rows.isEmpty());
        for (const auto& r : t.rows) {
            EXPECT_FALSE(r[t.fieldIndex(QStringLiteral("UZCENSUM"))].isValid());
            EXPECT_FALSE(r[t.fieldIndex(QStringLiteral("IEPBEZPVN"))].isValid());
        }
    }
}

// Without purchase price: the returned and unpaid amounts, missing ones taken as 0; unpaid only leaves out
// what is settled to a cent; its workbook replaces the summary form's and carries the markup and discount.
TEST_F(IzrPavSumTests, WithoutPurchasePriceVariant) {
    testlib::arSesiju(*forma<TPrIzrPavSum>()).prepare();
    auto f = forma<TPrIzrPavSum4>();
    f->UzstaditOpciju(QStringLiteral("ApmaksasStavoklis"), 2);
    saglabat(
        QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = KOPSUMMA - 0.01 WHERE ISN = %1").arg(pzBezNulles));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/izrpavsum4.dump"));
    EXPECT_EQ(rinda(d, nr(pzApstiprinata)), -1);
    EXPECT_EQ(rinda(d, nr(pzBezNulles)), -1);
    const int j = rinda(d, nr(pzJaukta));
    ASSERT_GE(j, 0);
    const double kop = textsOf(d, "KOPSUMMA")[j].toDouble();
    EXPECT_EQ(textsOf(d, "ATGPRECSUM")[j], QStringLiteral("5.00"));
    EXPECT_EQ(textsOf(d, "ATLIKUMS")[j], QString::number(kop - 25, 'f', 2));
    EXPECT_EQ(textsOf(d, "lbApmNeapmaks"), QStringList{"Apmaksa : Tikai neapmaksātās"});
    EXPECT_TRUE(textsOf(d, "IEPBEZPVNSUMMA").isEmpty());
    const office::SheetTable t = lapa(QStringLiteral("IzrPavSummara.XLSX"));
    EXPECT_EQ(t.fieldNames,
              (QStringList{"KLIENTS", "DATUMS", "KOPSUMMA", "PVNSUMMA", "BEZPVNSUM", "APMAKS_SUM",
                           "APMAKS_DOK", "APMAKS_DAT", "UZCENSUM", "ATLAIDESUM", "NR_PAVADZ", "IEPBEZPVN"}));
    kaIzdrukats(d, t, {{"KLIENTS", "KLIENTS"}, {"NR_PAVADZ", "NR_PAVADZ"}, {"APMAKS_DOK", "APMAKS_DOK"}},
                {{"KOPSUMMA", "KOPSUMMA"}, {"APMAKS_SUM", "APMAKS_SUM"}});
}

// With the 3rd purchase price: a waybill whose goods have no receipt with that price shows 0.00, one
// with a receipt at its cost price that receipt's price.
TEST_F(IzrPavSumTests, ThirdPurchasePriceVariant) {
    const qint64 s = sanemsana("01.03.2024", udens, 100, 0.60);
    saglabat(QStringLiteral("UPDATE O_PRECE SET CENA_PAP3 = 0.70 WHERE ISPAVADZ = %1").arg(s));
    auto f = forma<TPrIzrPavSum3>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/izrpavsum3.dump"));
    EXPECT_EQ(textsOf(d, "IepSumma3Cenas").value(rinda(d, nr(pzArpus))), QStringLiteral("0.00"));
    EXPECT_EQ(textsOf(d, "IepSumma3Cenas").value(rinda(d, nr(pzValuta))), QStringLiteral("7.00"));
    EXPECT_EQ(textsOf(d, "lb12_1"), QStringList{"Ar PVN apliekamā summa 12%"});
    const office::SheetTable t = lapa(QStringLiteral("IzrPavSummara3.XLSX"));
    kaIzdrukats(d, t, {{"KLIENTS", "KLIENTS"}, {"NR_PAVADZ", "NR_PAVADZ"}},
                {{"KOPSUMMA", "KOPSUMMA"}, {"UZCENSUM", "UzcenSumma"}, {"IEPBEZPVN", "IEPBEZPVNSUMMA"}});
    EXPECT_EQ(t.fieldIndex(QStringLiteral("ATLAIDESUM")), -1);
}

// A period without waybills prints its headings and a zero summary and leaves no workbook; the PDF of a
// month reads as the page does.
TEST_F(IzrPavSumTests, EmptyPeriodAndPdf) {
    auto f = forma<TPrIzrPavSum>();
    f->UzstaditPeriodu(QDate(2024, 5, 1), QDate(2024, 5, 31));
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(textsOf(d, "NR_PAVADZ").isEmpty());
    EXPECT_EQ(textsOf(d, "KopKOPSUMMA"), QStringList{"0.00"});
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("IzrPavSummara.XLSX"))));

    f->UzstaditPeriodu(marts1, marts31);
    const QString pdf = dir.file(QStringLiteral("izrpavsum.pdf"));
    testlib::arSesiju(*f).exportFile(pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString teksts = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(
        teksts.contains(QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES - SUMMĀRĀ FORMA 01.03.2024-31.03.2024")))
        << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("SIA Pircējs")));
    EXPECT_TRUE(teksts.contains(QStringLiteral("Kopā :")));
}

} // namespace
