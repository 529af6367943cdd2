/*
 * Checks the stock report valued at purchase price layers, from database rows to printed cells and
 * workbook. The fixture stores receipts, a sale and a move, commits them and builds the form. A
 * test then sets departments, period and sorting, prepares the document and reads its cells by
 * element name. Preparing also writes the workbook, so the sheet is read only afterwards. The
 * output folder and the price permission outlive a test and are reset at its end.
 */
#include "tests/reports/stock/KrajumuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"
#include "platform/ui/Modal.h"
#include "reports/stock/PrInvAktsSadalIepCenForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// A store of its own: water received 8 at 1.00 (01.03) and 10 at 1.20 (10.03), 3 sold (20.03):
// balance 15 over two layers; bread received 10 at 2.00 (05.03) and 5 moved in without a price
// (06.03): balance 15 over one layer of 10; no deposit bottles.
class SadalTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        {
            // The receipts and the move lines use the ISN of the new department, so its insert has
            // to come first; the whole set is committed before the form exists.
            db::SaveScope save(z.conn());
            sklads = ins("INSERT INTO N_DEPART (GNOS) VALUES ('Sklads Ogre') RETURNING ISN");
            ienakums("01.03.2024", udens, 8, 1.00);
            ienakums("10.03.2024", udens, 10, 1.20);
            ienakums("05.03.2024", maize, 10, 2.00);
            rinda(pavadzime("20.03.2024", sklads, pircejs, "F"), udens, 3, 2.00, 1.10);
            const qint64 p =
                ins(QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, "
                                   "NELEGALIZ) VALUES ('06.03.2024', 'PV-9', %1, %2, 'F') RETURNING ISN")
                        .arg(nodala)
                        .arg(sklads));
            exec(QStringLiteral(
                     "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (%1, %2, 5, 0)")
                     .arg(p)
                     .arg(maize));
            save.commit();
        }
        forma = new TPrInvAktsSadalIepCen(z.conn());
        forma->Zinas = &zinas;
        // The clock is fixed so that a print time cannot make the golden dump differ between runs.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        forma->UzstaditVirsrakstu(TPrInvAktsSadalIepCen::Virsraksts(marts31, false));
        // Two names are passed on purpose: the valuation test expects only the first to be
        // printed.
        forma->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"),
                                     QStringLiteral("Sklads Ogre, Noliktava Rīga"));
    }
    void TearDown() override {
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
        z.dati.NERADITIEPCENU = false;
    }
    // Stores one receipt, a header and a single goods line, and leaves the commit to the caller's
    // SaveScope. The one date fills both date columns, because arg replaces every %3 at once.
    void ienakums(const char* datums, qint64 prece, double daudzums, double cena) {
        const qint64 pz =
            ins(QStringLiteral(
                    "INSERT INTO O_PAVADZ (ISNODALA, ISKLIENT, NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, NELEGALIZ) "
                    "VALUES (%1, %2, 'S', '%3', '%3', 'F') RETURNING ISN")
                    .arg(sklads)
                    .arg(klients)
                    .arg(QString::fromLatin1(datums)));
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (%1, "
                 "%2, %3, %4, 0, 21)")
                 .arg(pz)
                 .arg(prece)
                 .arg(daudzums)
                 .arg(cena));
    }
    // The order of the departments matters, since the first one is valued. The period has no
    // start, so the balance covers everything up to marts31. Sorting 1 puts Maize before Ūdens, 0
    // goes by article.
    rep::Document sagatavot(QList<int> nodalas, int kartosana = 1) {
        QVariantList n;
        for (int x : nodalas)
            n << x;
        forma->UzstaditOpciju(QStringLiteral("NodaluIsn"), n);
        forma->UzstaditPeriodu({}, marts31);
        forma->UzstaditKartosanu(kartosana);
        return testlib::arSesiju(*forma).prepare();
    }
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    TPrInvAktsSadalIepCen* forma = nullptr;
    qint64 sklads = 0;
};

// The Part's two examples exactly, a goods item without stock left out, and only the first of two
// departments valued and named.
TEST_F(SadalTests, SplitsPricesAndValues) {
    const rep::Document d = sagatavot({int(sklads), int(nodala)});
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/inv_akts_sadal_iep_cen.dump"));
    EXPECT_EQ(teksts(d, "NodaluAtlase"), "Sklads Ogre");
    EXPECT_EQ(teksts(d, "QRDBText1"), "Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "DAUDZUMS"), "15.000|15.000");
    // Layers are taken newest first: of the 15 water left, 10 come from the receipt of 10.03 at
    // 1.20 and the other 5 from the older one at 1.00.
    EXPECT_EQ(teksts(d, "CenaArdaudzumu"), "10.000*2.0000 15.000*2.0000 |10.000*1.2000 5.000*1.0000 ");
    // The price is value over balance: water 10*1.20 + 5*1.00 = 17.00, and 17.00 / 15 = 1.13333;
    // bread 30.00 / 15 = 2.00.
    EXPECT_EQ(teksts(d, "Cena"), "2.00000|1.13333");
    EXPECT_EQ(teksts(d, "Summa"), "30.00|17.00");
    EXPECT_EQ(teksts(d, "QRExpr1"), "47.00");
    EXPECT_EQ(teksts(d, "QRSysData3"),
              "ATLIKUMI IEP. CENĀS BEZ PVN AR SADALĪJUMU PA DAUDZUMIEM UZ 31.03.2024");
    QVector<office::SheetTable> lapas;
    // The assertions stop the test here, since the indexing below needs a sheet with two rows.
    ASSERT_TRUE(office::SheetReader::read(dir.file(QStringLiteral("InvAktsSadalIepCenas.XLSX")), lapas));
    ASSERT_EQ(lapas[0].rows.size(), 2);
    EXPECT_EQ(lapas[0].fieldNames,
              (QStringList{"ARTIKULS", "NOSAUKUMS", "ATLIKUMS", "CENA", "SUMMA", "NODALA", "DATUMS"}));
    // The sheet keeps the unrounded price, unlike the five decimals in print, hence the tight
    // tolerance.
    EXPECT_NEAR(lapas[0].rows[1][3].toDouble(), 17.0 / 15, 1e-9);
    EXPECT_EQ(lapas[0].rows[1][5].toString(), "Sklads Ogre");
    // sorted by article the water comes first
    EXPECT_EQ(teksts(sagatavot({int(sklads)}, 0), "QRDBText1"), "Ūdens 0,5 l|Maize");
}

// A user barred from purchase prices gets the message and no preview.
TEST_F(SadalTests, BarredUser) {
    z.dati.NERADITIEPCENU = true;
    // Records the dialogs that are run, so an empty list proves that no preview opened.
    ui::ScriptedModal modal;
    testlib::sesijai(*forma).Skatit(nullptr);
    EXPECT_EQ(zinas.shown, QStringList{"Jums nav tiesības veidot atskaiti iepirkumu cenās !!!"});
    EXPECT_TRUE(modal.ran.isEmpty());
}

} // namespace
