#include "tests/reports/special-statistics/PlanosanasFixture.h"
#include "tests/reports/special-statistics/SpecStatistikaFixture.h"

#include "common/data/MainFormDati.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "reports/special-statistics/PrPrognozesana2Form.h"
#include "reports/special-statistics/PrPrognozesanaForm.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QLineEdit>
#include <memory>

namespace {

// The column periods: February, the first and the second half of March, April, March of the year
// before and the whole of March, which overlaps the halves.
const QDate AilesNo[6] = {{2024, 2, 1}, {2024, 3, 1}, {2024, 3, 16},
                          {2024, 4, 1}, {2023, 3, 1}, {2024, 3, 1}};
const QDate AilesLidz[6] = {{2024, 2, 29}, {2024, 3, 15}, {2024, 3, 31},
                            {2024, 4, 30}, {2023, 3, 31}, {2024, 3, 31}};

class PrognozesanaTests : public PlanosanasTests {
protected:
    void SetUp() override {
        PlanosanasTests::SetUp();
        // the current stock as the documents' saves keep it
        PrarekinatTekAtlikumus(GalvenaisSavienojums(z.dati), z.dati.TRAN_APREKINS());
    }
    template <typename F> void iestatit(F& f, int ailes) {
        pulkstenis(f.QuickRep1);
        f.UzstaditPeriodu(marts1, marts31);
        for (int i = 0; i < ailes; ++i) {
            f.UzstaditOpciju(QStringLiteral("Aile%1No").arg(i + 1),
                             AilesNo[i + (ailes == 4 && i == 3 ? 2 : 0)]);
            f.UzstaditOpciju(QStringLiteral("Aile%1Lidz").arg(i + 1),
                             AilesLidz[i + (ailes == 4 && i == 3 ? 2 : 0)]);
        }
        f.UzstaditOpciju(QStringLiteral("PalielinProc"), 50.0);
        f.UzstaditVirsrakstu(QStringLiteral("PREČU PROGNOZĒŠANA Palielināšanas koeficents 50"));
    }
    template <typename F> void nodalas(F& f, std::vector<qint64> k) {
        std::vector<db::Value> v;
        QVariantList o;
        for (qint64 n : k)
            v.emplace_back(n), o << QVariant(qlonglong(n));
        const auto c = [&](const char* kolonna) {
            return k.empty() ? db::Condition()
                             : db::Condition().add(QString::fromLatin1(kolonna), db::Op::In, v);
        };
        f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), c("ISNODALA"));
        f.UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), c("ISNODALANO"));
        f.UzstaditOpciju(QStringLiteral("Nodalas"), o);
    }
    static QString lauks(const rep::Document& d, const QString& artikuls, const char* elements) {
        return textsOf(d, QString::fromLatin1(elements)).value(int(textsOf(d, "ARTIKULS").indexOf(artikuls)));
    }
    void TearDown() override {
        z.dati.NERADITIEPCENU = false;
        PlanosanasTests::TearDown();
    }
};

// Form 1 for the warehouse: water's six columns (sales and moves out, the overlapping March column
// holding both halves), its stock, the price with VAT of its receipt and what to order from the whole
// of the sixth column; bread has more stock than it sold and is not printed, but has its workbook row;
// the workbook's other rows are the printed lines.
TEST_F(PrognozesanaTests, FormOneForTheWarehouse) {
    TPrPrognozesana f(z.conn());
    iestatit(f, 6);
    nodalas(f, {nodala});
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/prognozesana.dump"));
    EXPECT_EQ(textsOf(d, "shAkcijuPeriods").value(0), QStringLiteral("Akciju periods 01.03.2023-30.04.2024"));
    const QString u = QStringLiteral("A-1");
    const char* ailes[6] = {"MEN_1_IZR", "MEN_2_IZR", "MEN_3_IZR", "MEN_4_IZR", "MEN_5_IZR", "MEN_6_IZR"};
    const char* gaidits[6] = {"0.00", "17.00", "4.00", "1.00", "6.00", "21.00"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lauks(d, u, ailes[i]), QString::fromLatin1(gaidits[i])) << i;
    // 30 received, 9 + 17 + 1 sold, one back from the buyer, 3 to the supplier, 4 moved to the shop
    EXPECT_EQ(lauks(d, u, "shAtlikums").trimmed(), QStringLiteral("-3.000"));
    EXPECT_EQ(lauks(d, u, "shIepCena").trimmed(), QStringLiteral("1.452"));
    EXPECT_EQ(lauks(d, u, "Japasuta"), QStringLiteral("34.50"));
    EXPECT_EQ(lauks(d, u, "PasutSumma"), QStringLiteral("50.09"));
    EXPECT_EQ(lauks(d, QStringLiteral("M-1"), "Japasuta"), QString());

    // the totals are the printed lines'
    double japasuta = 0, summa = 0;
    for (const QString& t : textsOf(d, "Japasuta"))
        japasuta += t.toDouble();
    for (const QString& t : textsOf(d, "PasutSumma"))
        summa += t.toDouble();
    EXPECT_NEAR(textsOf(d, "KopaJapasuta").value(0).toDouble(), japasuta, 0.005);
    EXPECT_NEAR(textsOf(d, "KopaPasutSumma").value(0).toDouble(), summa, 0.005);

    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("PrecuPrognozesana.XLSX")), lapas));
    const office::SheetTable& t = lapas[0];
    EXPECT_EQ(t.fieldNames.value(2), QStringLiteral("REALIZĀCIJA1_20240201_20240229"));
    // every goods item has its row, bread too with nothing to order
    const int maize = [&] {
        for (int i = 0; i < t.rows.size(); ++i)
            if (t.rows[i].value(0).toString() == QStringLiteral("M-1")) return i;
        return -1;
    }();
    ASSERT_GE(maize, 0);
    EXPECT_EQ(t.rows[maize].value(t.fieldIndex(QStringLiteral("JĀPASŪTA"))).toDouble(), 0.0);
    int r = 0;
    for (int i = 0; i < t.rows.size(); ++i) {
        if (i == maize) continue;
        EXPECT_EQ(t.rows[i].value(0).toString(), textsOf(d, "ARTIKULS").value(r));
        EXPECT_NEAR(t.rows[i].value(t.fieldIndex(QStringLiteral("PASŪTĪJUMA_SUMMA"))).toDouble(),
                    textsOf(d, "PasutSumma").value(r).toDouble(), 0.005);
        ++r;
    }
    EXPECT_EQ(r, textsOf(d, "ARTIKULS").size());
}

// A sale and a move out of one goods item, department and column with the same quantity are two
// movements: water's 6 sold on 15 March 2023 and 6 moved to the shop on 20 March count 12 in that column.
TEST_F(PrognozesanaTests, SaleAndMoveOfOneQuantityBothCount) {
    {
        db::SaveScope save(z.conn());
        parvietosana("20.03.2023", nodala, veikals, udens, 6, 1.30, 2.00);
        save.commit();
    }
    TPrPrognozesana f(z.conn());
    iestatit(f, 6);
    nodalas(f, {nodala});
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_EQ(lauks(d, QStringLiteral("A-1"), "MEN_5_IZR"), QStringLiteral("12.00"));
}

// The order quantity over one or several departments: the sixth column's total of the departments'
// sales and moves out, less the stock summed over the same departments.
TEST_F(PrognozesanaTests, OrderQuantityOverDepartments) {
    struct Gadijums {
        std::vector<qint64> nodalas;
        bool visas;
        const char *udens, *maize;
    };
    const Gadijums gadijumi[] = {
        // every department: water's 21 against 1 in all, bread's 10 against 8 and 1
        {{}, false, "30.50", "6.00"},
        // the warehouse's 21 against its -3
        {{nodala}, false, "34.50", ""},
        {{nodala}, true, "34.50", "-3.50"},
        // the shop sold no water and moved none out; its bread: 7 sold, 1 in stock
        {{veikals}, false, "", "9.50"},
        {{nodala, veikals}, true, "30.50", "6.00"},
    };
    // the shop's count of 5 stands for its approved stock; the unapproved sale of 4 before it stays
    ASSERT_EQ(TekosaisAtlikums(z.conn(), int(maize), int(veikals), QStringLiteral("K")), 1.0);
    ASSERT_EQ(TekosaisAtlikums(z.conn(), int(maize), int(nodala), QStringLiteral("K")), 8.0);
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nodalas.size() * 10 + g.visas);
        TPrPrognozesana f(z.conn());
        iestatit(f, 6);
        nodalas(f, g.nodalas);
        f.UzstaditOpciju(QStringLiteral("RaditVisas"), g.visas);
        const rep::Document d = testlib::arSesiju(f).prepare();
        EXPECT_EQ(lauks(d, QStringLiteral("A-1"), "Japasuta"), QString::fromLatin1(g.udens));
        EXPECT_EQ(lauks(d, QStringLiteral("M-1"), "Japasuta"), QString::fromLatin1(g.maize));
    }
}

// A promotion of the first record's department overlapping the window period marks the name; one of
// another department does not. A user who may see no purchase prices gets "---" for the price and an
// empty cell; inactive goods are left out.
TEST_F(PrognozesanaTests, PromotionHiddenPriceAndInactiveGoods) {
    {
        db::SaveScope save(z.conn());
        akcija(nodala, 1, udens, "28.02.2024", "01.03.2024");
        akcija(veikals, 1, koks, "01.03.2024", "31.03.2024");
        exec(QStringLiteral("UPDATE N_KLPREC SET NEAKTIVA = 'T' WHERE ISN = %1").arg(zivis));
        save.commit();
    }
    z.dati.NERADITIEPCENU = true;
    TPrPrognozesana f(z.conn());
    iestatit(f, 6);
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_EQ(lauks(d, QStringLiteral("A-1"), "shPrece"),
              QStringLiteral("Ūdens 0,5 l Akc.28.02.2024-01.03.2024"));
    EXPECT_EQ(lauks(d, QStringLiteral("K-1"), "shPrece"), QStringLiteral("Kokmateriāli"));
    for (const QString& t : textsOf(d, "shIepCena"))
        EXPECT_EQ(t, QStringLiteral("---"));
    EXPECT_FALSE(textsOf(d, "ARTIKULS").contains(QStringLiteral("Z-1")));
    QVector<office::SheetTable> lapas;
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("PrecuPrognozesana.XLSX")), lapas));
    for (const auto& rinda : lapas[0].rows)
        EXPECT_FALSE(rinda.value(lapas[0].fieldIndex(QStringLiteral("IEP_CENA_AR_PVN"))).isValid());
}

// A run without rows prints nothing and leaves no file, also where an earlier run wrote one.
TEST_F(PrognozesanaTests, EmptyRunLeavesNoFile) {
    TPrPrognozesana f(z.conn());
    iestatit(f, 6);
    testlib::arSesiju(f).prepare();
    const QString cels = dir.file(QStringLiteral("PrecuPrognozesana.XLSX"));
    ASSERT_TRUE(QFile::exists(cels));
    for (int i = 0; i < 6; ++i) {
        f.UzstaditOpciju(QStringLiteral("Aile%1No").arg(i + 1), QDate(2020, 1, 1));
        f.UzstaditOpciju(QStringLiteral("Aile%1Lidz").arg(i + 1), QDate(2020, 1, 31));
    }
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(d.pages.empty());
    EXPECT_FALSE(QFile::exists(cels));
}

// Form 2 and its view: sales and moves out per column from V_PROGNOZ2, their sum, the second article and
// name with sale prices 1 and 4, the fourth column's both kinds raised, less the stock; inactive goods
// are in.
TEST_F(PrognozesanaTests, FormTwoFromTheView) {
    EXPECT_EQ(
        db::scalar<double>(z.conn(), QStringLiteral("SELECT SUM(DAUDZUMS) FROM V_PROGNOZ2 WHERE ISPRECE = %1 "
                                                    "AND FLAG = 11 AND ISNODALA = %2")
                                         .arg(udens)
                                         .arg(nodala)),
        4.0);
    EXPECT_EQ(
        db::scalar<double>(z.conn(), QStringLiteral("SELECT SUM(DAUDZUMS) FROM V_PROGNOZ2 WHERE ISPRECE = %1 "
                                                    "AND FLAG = 1 AND DATUMS >= '01.03.2024'")
                                         .arg(udens)),
        18.0);
    saglabat(
        QStringLiteral("UPDATE N_KLPREC SET NEAKTIVA = 'T', PARDCENA4 = 1.25, GNOS2 = 'Water' WHERE ISN = %1")
            .arg(udens));
    TPrPrognozesana2 f(z.conn());
    iestatit(f, 4);
    const rep::Document d = testlib::arSesiju(f).prepare();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/special-statistics/golden/prognozesana2.dump"));
    const QString u = QStringLiteral("A-1");
    EXPECT_EQ(lauks(d, u, "MEN_2_IZR"), QStringLiteral("17.00"));
    EXPECT_EQ(lauks(d, u, "MEN_3_PARV"), QStringLiteral("4.00"));
    EXPECT_EQ(lauks(d, u, "MEN_4_IZR"), QStringLiteral("17.00"));
    EXPECT_EQ(lauks(d, u, "MEN_4_PARV"), QStringLiteral("4.00"));
    EXPECT_EQ(lauks(d, u, "MEN_4_KOPA"), QStringLiteral("21.00"));
    EXPECT_EQ(lauks(d, u, "GNOS2"), QStringLiteral("Water"));
    EXPECT_EQ(lauks(d, u, "PARDCENA4"), QStringLiteral("1.250"));
    EXPECT_EQ(lauks(d, u, "shJapasuta").trimmed(), QStringLiteral("30.500"));
    double kopa = 0;
    for (const QString& t : textsOf(d, "shJapasuta"))
        kopa += t.toDouble();
    EXPECT_NEAR(textsOf(d, "shJapasutaKopa").value(0).toDouble(), kopa, 0.0005);
}

// The tab's checks, in their order: the article number as a whole number 1 to 7, then the window period
// of at most six calendar months; the form by the choice, with the percent as typed in the title and
// 50 for one that is not a number.
TEST_F(SpecStatistikaTests, ForecastChecksItsInputs) {
    ierakstit();
    TAtskSpecStatistika* h = Hubs();
    h->Lappuses->setCurrentWidget(h->TabSheet5);
    QCoreApplication::processEvents();
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    const QString diapazons = QStringLiteral("Artikula numuriem jābūt diapazonā no 1 līdz 7 !!!"),
                  teksts = QStringLiteral("Kaut kas nav kārtībā ar artikula numuriem !!!"),
                  periods = QStringLiteral("Periods nedrīkst pārsniegt 6 mēnešus !!!");
    struct Gadijums {
        const char* nr;
        QDate no, lidz;
        QString zina;
    } const gadijumi[] = {
        {"7", {2024, 1, 1}, {2024, 6, 30}, {}},         {"8", {2024, 1, 1}, {2024, 1, 31}, diapazons},
        {"0", {2024, 1, 1}, {2024, 1, 31}, diapazons},  {"abc", {2024, 1, 1}, {2024, 1, 31}, teksts},
        {"", {2024, 1, 1}, {2024, 1, 31}, teksts},      {"1.5", {2024, 1, 1}, {2024, 1, 31}, teksts},
        {"8", {2024, 1, 15}, {2024, 7, 14}, diapazons}, {"3", {2024, 1, 15}, {2024, 7, 14}, periods},
        {"3", {2024, 3, 31}, {2024, 3, 1}, {}},
    };
    int skatits = 0;
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nr);
        klerks.clearShown();
        h->shArtikNrPrognoz->setText(QString::fromLatin1(g.nr));
        h->DatumsNo->setDate(g.no);
        h->DatumsLidz->setDate(g.lidz);
        klerks.on(h).press(QStringLiteral("btPrintPrognozesana"));
        EXPECT_EQ(klerks.shown(), g.zina.isEmpty() ? QStringList() : QStringList{g.zina});
        IerakstosaForma* f = forma(QStringLiteral("PrPrognozesana"));
        if (g.zina.isEmpty()) {
            ASSERT_TRUE(f);
            EXPECT_EQ(f->skatits, ++skatits);
            EXPECT_EQ(f->opcijas["ArtikulaNr"], QVariant(QString::fromLatin1(g.nr).toInt()));
        }
    }
    h->shPasPalielinProc->setText(QStringLiteral(" abc"));
    izvelet(h->rdPrPrognozAtskForma, 1);
    klerks.on(h).press(QStringLiteral("btPrintPrognozesana"));
    IerakstosaForma* f2 = forma(QStringLiteral("PrPrognozesana2"));
    ASSERT_TRUE(f2);
    EXPECT_EQ(f2->virsraksts, QStringLiteral("PREČU PROGNOZĒŠANA (2. forma) Palielināšanas koeficents  abc"));
    EXPECT_EQ(f2->opcijas["PalielinProc"], QVariant(50.0));
    EXPECT_EQ(f2->opcijas.count(QStringLiteral("Aile5No")), 0u);
    EXPECT_EQ(f2->opcijas.count(QStringLiteral("Aile4Lidz")), 1u);
    h->shPasPalielinProc->setText(QStringLiteral(" 12,5 "));
    klerks.on(h).press(QStringLiteral("btPrintPrognozesana"));
    EXPECT_EQ(f2->opcijas["PalielinProc"], QVariant(12.5));
}

} // namespace
