/*
 * Checks the printed goods list and the workbook that comes with it against receipts written to a
 * test database. SetUp stores two March receipts and creates the form, each test sets options and
 * calls prepare, and the results are read from the returned document, from the workbook through
 * lapa, and from the recorded messages. The workbook has one fixed name, so lapa must follow the
 * prepare whose output is being checked.
 */
#include "tests/reports/AtskaisuFixture.h"

#include "platform/office/SheetReader.h"
#include "reports/goods/PrPrecuSarakstsForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// March receipts in the warehouse: bread (goods marked for hidden purchase prices) and water
// received free of charge.
class PrecuSarakstsTests : public AtskaisuTests {
protected:
    void SetUp() override {
        AtskaisuTests::SetUp();
        // This setting is static and outlives the form, so it is set before a run writes its
        // workbook and cleared again in TearDown.
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            db::SaveScope save(z.conn());
            // One VAT rate for all goods keeps the expected prices simple: bread bought at 1.20
            // costs 1.20 × 1.21 = 1.452 with VAT.
            exec(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21"));
            // The mark has an effect only together with NERIEPCENUIEZIM: with both flags off,
            // bread's price still prints.
            exec(QStringLiteral("UPDATE N_KLPREC SET NERIEPCENUUSER = 'T' WHERE ISN = %1").arg(maize));
            sanemsana("05.03.2024", maize, 5, 1.20, 2.42);
            sanemsana("06.03.2024", udens, 10, 0, 1.21);
            save.commit();
        }
        forma = new TPrPrecuSaraksts(z.conn());
        forma->Zinas = &zinas;
        // A fixed clock keeps the time of printing from changing the dump that is compared with
        // the golden file.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditPeriodu(marts1, marts31);
        forma->UzstaditVirsrakstu(QStringLiteral("PREČU SARAKSTS 01.03.2024 - 31.03.2024"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        // The flags are put back here and not in the test, because TearDown also runs after a
        // failed ASSERT has left the test early.
        z.dati.NERADITIEPCENU = z.dati.NERIEPCENUIEZIM = false;
    }
    // Returns the first sheet's rows and, if asked, its column names. ASSERT macros need a void
    // function, so a failed read is reported by EXPECT and gives no rows; callers check the row
    // count before they index.
    QVector<QVector<QVariant>> lapa(QStringList* lauki = nullptr) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("PrecuSaraksts.XLSX")), lapas));
        if (lapas.isEmpty()) return {};
        if (lauki) *lauki = lapas[0].fieldNames;
        return lapas[0].rows;
    }
    TPrPrecuSaraksts* forma = nullptr;
};

TEST_F(PrecuSarakstsTests, ListsReceiptsWithStockAndSheet) {
    forma->UzstaditKartosanu(1);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(textsOf(d, "PRECE"), (QStringList{"Maize", "Ūdens 0,5 l"}));
    EXPECT_EQ(textsOf(d, "Piecenojums"),
              (QStringList{"66.667", "0.000"})); // 2.42/1.21=2 over 1.20; a free receipt: 0
    EXPECT_EQ(textsOf(d, "lbAtlikums"), QStringList{"Preču atlikums uz 31.03.2024"});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/goods/golden/precu_saraksts.dump"));
    // the stock of the warehouse at the period's last day, as the database's stock list gives it
    for (const qint64 prece : {maize, udens})
        EXPECT_DOUBLE_EQ(
            forma->AtlikumuSaraksts().value({int(nodala), int(prece)}),
            db::scalar<double>(z.conn(),
                               QStringLiteral("SELECT SUM(DAUDZUMS) FROM ATLSARNODALA(:N, '31.03.2024') "
                                              "WHERE ISPRECE = :P"),
                               {{QStringLiteral("N"), nodala}, {QStringLiteral("P"), prece}}));
    QStringList lauki;
    const auto rindas = lapa(&lauki);
    ASSERT_EQ(rindas.size(), 2);
    EXPECT_EQ(lauki.size(), 16);
    EXPECT_EQ(rindas[0][lauki.indexOf("PRECE")].toString(), QStringLiteral("Maize"));
    EXPECT_DOUBLE_EQ(rindas[0][lauki.indexOf("CENAARPVN")].toDouble(), 1.452);
}

// Who may see purchase figures: in print "---", in the file no value.
TEST_F(PrecuSarakstsTests, HiddenPurchaseFiguresPerFlag) {
    forma->UzstaditKartosanu(1);
    forma->UzstaditOpciju(QStringLiteral("NeraditAtlikumu"), true);
    struct {
        bool visas, iezimetas;
        QStringList cenas;
        // The total follows the flag for all prices only: with just the marked goods hidden it
        // stays 5 × 1.452 + 10 × 0 = 7.26.
        QString summa;
    } const gadijumi[] = {
        {false, false, {"1.452", "0.000"}, "7.26"},
        {true, false, {"---", "---"}, "---"},
        {false, true, {"---", "0.000"}, "7.26"},
    };
    for (const auto& g : gadijumi) {
        z.dati.NERADITIEPCENU = g.visas;
        z.dati.NERIEPCENUIEZIM = g.iezimetas;
        const rep::Document d = testlib::arSesiju(*forma).prepare();
        EXPECT_EQ(textsOf(d, "CENAARPVN"), g.cenas);
        // The markup is masked along with the price, since 66.667 and the sale price together give
        // back the 1.20.
        EXPECT_EQ(textsOf(d, "Piecenojums")[0], g.cenas[0] == "---" ? "---" : "66.667");
        EXPECT_EQ(textsOf(d, "KopaIepSumma"), QStringList{g.summa});
        EXPECT_EQ(textsOf(d, "KopaAtlikums"), QStringList{"0.00"}); // the stock left out
        EXPECT_TRUE(textsOf(d, "lbAtlikums").isEmpty());
        QStringList lauki;
        const auto rindas = lapa(&lauki);
        ASSERT_EQ(rindas.size(), 2);
        // A cell without a value converts to 0, so 0 stands for the hidden price here.
        EXPECT_EQ(rindas[0][lauki.indexOf("CENAARPVN")].toDouble(), g.cenas[0] == "---" ? 0 : 1.452);
    }
}

TEST_F(PrecuSarakstsTests, NoReceiptInThePeriodIsSaid) {
    forma->UzstaditPeriodu(QDate(2024, 5, 1), QDate(2024, 5, 31));
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    EXPECT_EQ(zinas.shown, QStringList{"Šajā periodā nav nevienas saņemšanas pavadzīmes !!!"});
    EXPECT_TRUE(textsOf(d, "PRECE").isEmpty());
}

} // namespace
