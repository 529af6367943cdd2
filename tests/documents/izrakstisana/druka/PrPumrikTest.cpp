#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrPumrikForm.h"

namespace {

class PumrikTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrPumrik>();
        forma->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22', ISIORGTEL='67000000', ISIORGFAKSS='67000001'");
        exec(QStringLiteral("UPDATE N_KLIENT SET TELEFONS='63000000', SANEMPERSONA='Ilze Liepa' WHERE ISN=%1")
                 .arg(klients));
    }
    rep::Document sagatavot(qint64 pz, bool otrais) {
        forma->PavadzISN = int(pz);
        forma->ArOtroArtikulu = otrais;
        return forma->QuickRep1.prepare();
    }
    TPrPumrik* forma = nullptr;
};

// The same waybill with the first and with the second article: only the article column changes; a
// goods item without a second article leaves its cell empty.
TEST_F(PumrikTests, WithAndWithoutSecondArticle) {
    const qint64 pz = galva(0, 0, QStringLiteral(", APMNOTEIKUMI"), QStringLiteral(", '14 dienas'"));
    rinda(pz, udens, 20, 0.5, 21, -10);
    rinda(pz, maize, 2.6, 1.3, 5);
    rinda(pz, tara, 10, 0, 0);
    for (bool otrais : {false, true}) {
        SCOPED_TRACE(otrais);
        const rep::Document d = sagatavot(pz, otrais);
        if (otrais) {
            EXPECT_TRUE(
                testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/pumrik_art2.dump"));
        }
        const struct {
            const char* element;
            const char* text;
        } cases[] = {
            {"ShArtikuls", otrais ? "X-1||" : "A-1|M-1|T-1"},
            {"TitleTXT", "123 05.03.2024"},
            {"QRSysData1", "Lappuse : 1"},
            {"QRDBText4", "2024.gada 05.martā"},
            {"QRLabel28", "SIA Zovade"},
            {"QRLabel56", "67000001"},
            {"QRLabel36", "HABALV22"},
            {"DTKontaktpersona", "Ilze Liepa"},
            {"QRLabel49", "Citadele"},
            {"QRLabel50", "PARXLV22"},
            // whole units, while the sums keep their decimals; the zero-price line prints
            {"DAUDZUMS", "20|3|10"},
            {"CENA", "0.50|1.30|0.00"},
            {"SUMMA", "10.00|3.38|0.00"},
            {"PIECENOJ", "-10%|0%|0%"},
            {"AR_ATL_SUMMA", "9.000|3.380|0.000"},
            {"lbPVN", "PVN 21% :"},
            {"DTBezPvn", "12.38"},
            {"DTPvn", "2.06"},
            {"DTKopa", "14.44"},
            {"QRLabel32", ""},
            {"QRLabel15", "Vārds, Uzvārds : Anna Ozola"},
            {"DatVardIzsniedza", "2024.gada 05.martā"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
        EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(14.44, QString(), QString()));
    }
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrPumrik RĒĶINS")), 2);
    // a register entry hands the choice over as a property
    forma->UzstaditParametru(QStringLiteral("ArOtroArtikulu"), true);
    EXPECT_TRUE(forma->ArOtroArtikulu);
}

// Without VAT the caption still names the default rate, whose fraction it drops; an empty issuer keeps
// the underscored line; without lines nothing prints.
TEST_F(PumrikTests, VatCaptionIssuerAndEmptyWaybill) {
    iestatit("DEF_PVN", "21.5");
    forma->IzsniedzejaVards.clear();
    const qint64 pz = galva(5, 0);
    rinda(pz, maize, 1, 5, 0);
    const rep::Document d = sagatavot(pz, false);
    EXPECT_EQ(teksts(d, "lbPVN"), "PVN 21% :");
    EXPECT_EQ(teksts(d, "DTPvn"), "0.00");
    EXPECT_EQ(teksts(d, "QRLabel15"), "Izsniedza ____________________________");
    EXPECT_TRUE(sagatavot(galva(0, 0), false).pages.empty());
}

// A lines query the database refuses is reported under the form's tag and the page goes on.
TEST_F(PumrikTests, FailedLinesQueryIsReported) {
    const qint64 pz = galva(0, 0);
    forma->ReportSQL.setSelectSql(QStringLiteral("SELECT NAV_TADAS FROM O_PAVOUT WHERE ISN=:ISN"));
    sagatavot(pz, false);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown.front().contains(QStringLiteral("TPrPumrik::QuickRep1BeforePrint")));
    EXPECT_TRUE(zinas.shown.front().contains(QString::fromUtf8("Kļūda:\n")));
}

} // namespace
