/*
 * Checks the dangerous-goods declaration of a waybill. The fixture makes the form under a fixed
 * clock, viela adds goods with their dangerous-goods data, and sagatavot hands the waybill's key
 * to the form and prepares the document. The tests fill the database first, then prepare, then
 * compare element texts; where an element prints several times, its values are joined with a bar
 * in printing order.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrBistamaKravaForm.h"

namespace {

class BistamaKravaTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrBistamaKrava>();
        // The print date comes from this clock, so QRSysData1 can be expected as 07.03.2024
        // whatever the day of the run.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 30)); };
    }
    rep::Document sagatavot(qint64 pz) {
        forma->PavadzISN = int(pz);
        return forma->QuickRep1.prepare();
    }
    // A goods item with its dangerous-goods data (an empty text leaves the column NULL) and weights.
    qint64 viela(const char* nos, const char* un, const char* klase, const char* grupa, const char* veids,
                 double neto, double bruto) {
        const qint64 p = prece(nos, nos, "", "kg", 0, "F");
        db::Query q(z.conn(), QStringLiteral("UPDATE N_KLPREC SET BIST_UN=:U, BIST_KLASE=:K, BIST_PAK_GR=:G, "
                                             "BIST_VEIDS=:V, NETTO=:N, BRUTOSVARS=:B WHERE ISN=:ISN"));
        // Inside this method the lambda hides the teksts function with which the tests read a
        // document.
        auto teksts = [](const char* t) { return *t ? db::Value(QString::fromUtf8(t)) : db::Value(); };
        q.setParam(u"U", teksts(un));
        q.setParam(u"K", teksts(klase));
        q.setParam(u"G", teksts(grupa));
        q.setParam(u"V", teksts(veids));
        q.setParam(u"N", neto);
        q.setParam(u"B", bruto);
        q.setParam(u"ISN", p);
        q.exec();
        return p;
    }
    TPrBistamaKrava* forma = nullptr;
};

// Substance groups with their subtotals (two packing groups of one substance in one group, a goods
// item with only a class), the remaining quantity and the totals.
TEST_F(BistamaKravaTests, SubstanceGroupsAndRemainingQuantity) {
    const qint64 pz = galva(0, 0, QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Uzmanīgi'"));
    rinda(pz, viela("Krāsa II", "UN1263", "3", "II", "KRĀSA", 1, 1.2), 10, 1, 21);
    rinda(pz, viela("Krāsa III", "UN1263", "3", "III", "KRĀSA", 2, 2.5), 4, 1, 21);
    rinda(pz, viela("Aerosols", "UN1950", "2", "", "AEROSOLI", 0.5, 0.6), 6, 1, 21);
    rinda(pz, viela("Oksidētājs", "", "5.1", "", "", 3, 3.5), 1, 1, 21);
    rinda(pz, udens, 20, 0.5, 21);
    // Water has no dangerous-goods data, so it counts as remaining: 20 x 0.5 = 10.00 net and 20 x
    // 0.55 = 11.00 gross. The bread raises the remaining quantity to 22.00 but adds no weight.
    exec(QStringLiteral("UPDATE N_KLPREC SET NETTO=0.5, BRUTOSVARS=0.55 WHERE ISN=%1").arg(udens));
    rinda(pz, maize, 2, 1, 5);
    const rep::Document d = sagatavot(pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/bistama_krava.dump"));
    // For UN1263 the net subtotal is 10 x 1 + 4 x 2 = 18.00 and the gross one 10 x 1.2 + 4 x 2.5 =
    // 22.00. The totals add the three substance groups and leave out the remaining goods: 3 + 18 +
    // 3 = 24.00.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"DTNrSerija", "AB-123"},
        {"lbIsiOrgNos", "SIA Zovade"},
        {"lbIsiNodNr", "LV40001234567"},
        {"DTKlients", "SIA Piegādātājs"},
        {"DTKomentars", "Uzmanīgi"},
        {"BIST_UN", "|UN1263|UN1263|UN1950"},
        {"KlasePakGr", "5.1,|3,II|3,III|2,"},
        {"NETTO", "3.00|10.00|8.00|3.00"},
        {"GrupaNETTO", "3.00|18.00|3.00"},
        {"GrupaBRUTOSVARS", "3.50|22.00|3.60"},
        {"KopaNETTO", "24.00"},
        {"KopaBRUTOSVARS", "29.10"},
        {"lbAtlDaudzums", "22.00"},
        {"lbAtlNeto", "10.00"},
        {"lbAtlBruto", "11.00"},
        {"QRSysData1", "07.03.2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrBistamaKrava BĪSTAMĀS KRAVAS DEKLARĀCIJA")), 1);
}

// Without dangerous goods: the firm's data, the whole waybill as remaining quantity, totals of no rows;
// a waybill without a series shows the number alone.
TEST_F(BistamaKravaTests, NoDangerousGoods) {
    const qint64 pz = parasta();
    rep::Document d = sagatavot(pz);
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(teksts(d, "lbIsiOrgNos"), "SIA Zovade");
    EXPECT_EQ(teksts(d, "DTKlients"), "");
    EXPECT_EQ(teksts(d, "lbAtlDaudzums"), "32.00");
    EXPECT_EQ(teksts(d, "KopaNETTO"), "0.00");
    exec(QStringLiteral("UPDATE O_PAVOUT SET PZ_SERIJA=NULL WHERE ISN=%1").arg(pz));
    // The client box above stays empty without a dangerous line, so one is added before the number
    // is checked. A UN number alone, with no class, is enough data here.
    rinda(pz, viela("Benzīns", "UN1203", "", "", "", 1, 1), 1, 1, 21);
    EXPECT_EQ(teksts(sagatavot(pz), "DTNrSerija"), "123");
}

} // namespace
