#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrInvAngliskiForm.h"
#include "documents/izrakstisana/druka/PrInvoice2Form.h"

namespace {

class InvSutitajsTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        exec("UPDATE N_ISI SET ISIORGTEL='67000000', ISIBANKKODS='HABALV22'");
        exec(QStringLiteral("UPDATE N_KLIENT SET TELEFONS='63000000' WHERE ISN=%1").arg(klients));
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS6='PO-7', BRUTOSVARS=0.6, NETTO=0.5 WHERE ISN=%1")
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET BRUTOSVARS=1.1 WHERE ISN=%1").arg(maize));
        sutitajs = ins("INSERT INTO N_KLIENT (GNOS, ADRESE, REGNR, TELEFONS, KONTS) VALUES ('UAB Siuntėjas', "
                       "'Vilnius, Gedimino 2', 'LT100', '+370 5', 'LT77') RETURNING ISN");
        pz = parasta(
            QStringLiteral(", KOMENTARS, KOMENTARSFREE"),
            QStringLiteral(", 'Delivery by truck', 'Paid in advance' || ASCII_CHAR(10) || 'Thank you'"));
    }
    rep::Document sagatavot(TSutitajaForma* f) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    void pavadzime(const char* kopa) {
        exec(QStringLiteral("UPDATE O_PAVOUT SET %1 WHERE ISN=%2").arg(QString::fromLatin1(kopa)).arg(pz));
    }
    qint64 pz = 0, sutitajs = 0;
};

TEST_F(InvSutitajsTests, EnglishInvoicesWithTheFirmAsSender) {
    const rep::Document a = sagatavot(izrForma<TPrInvAngliski>());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(a), "tests/documents/izrakstisana/druka/invangliski.dump"));
    const rep::Document b = sagatavot(izrForma<TPrInvoice2>());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(b), "tests/documents/izrakstisana/druka/invoice2.dump"));
    const struct {
        const rep::Document& d;
        const char* element;
        const char* text;
    } cases[] = {
        {a, "QRLabel11", "SIA Zovade"},
        {a, "QRLabel15", "Rīga, Brīvības 1"},
        {a, "ARTIKULS6", "PO-7||"},
        {a, "SUMMA", "10.890|2.730|1.000"},
        {a, "QRExprKopaSumma", "14.62"},
        {a, "KomentarsFREE", "Paid in advance\nThank you"},
        {b, "QRLabel3", "40001234567"},
        {b, "QRLabel6", "Swedbanka KODS HABALV22 KONTS LV11HABA0001"},
        {b, "QRLabel8", "67000000"},
        {b, "QRDBText12", "Citadele KODS PARXLV22 KONTS LV33PARX"},
        // the quantity times the goods' weights; none given, nothing printed
        {b, "BRUTOSVARS", "12|2|"},
        {b, "NETTO", "10.00||"},
        {b, "QRExprBruto", "14.20"},
        {b, "QRExprDaudzums", "32.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(c.d, c.element), QString::fromUtf8(c.text)) << c.element;
}

// A sender client replaces every sender line; a key without a client row leaves them empty; the phone
// of the plain English invoice stays the firm's.
TEST_F(InvSutitajsTests, SenderClientReplacesTheFirmsDetails) {
    const struct {
        bool zinams;
        const char* nosaukums;
        const char* adrese;
        const char* regnr;
        const char* banka;
        const char* telefons;
    } cases[] = {
        {true, "UAB Siuntėjas", "Vilnius, Gedimino 2", "LT100", " KODS  KONTS LT77", "+370 5"},
        {false, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zinams);
        pavadzime(
            QStringLiteral("ISKLIENTREKVIZ=%1").arg(c.zinams ? sutitajs : 999999).toLatin1().constData());
        const rep::Document a = sagatavot(izrForma<TPrInvAngliski>());
        EXPECT_EQ(teksts(a, "QRLabel11"), QString::fromUtf8(c.nosaukums));
        EXPECT_EQ(teksts(a, "QRLabel15"), QString::fromUtf8(c.adrese));
        EXPECT_EQ(teksts(a, "QRLabel8"), QStringLiteral("67000000"));
        const rep::Document b = sagatavot(izrForma<TPrInvoice2>());
        EXPECT_EQ(teksts(b, "QRLabel11"), QString::fromUtf8(c.nosaukums));
        EXPECT_EQ(teksts(b, "QRLabel3"), QString::fromUtf8(c.regnr));
        EXPECT_EQ(teksts(b, "QRLabel6"), QString::fromUtf8(c.banka));
        EXPECT_EQ(teksts(b, "QRLabel8"), QString::fromUtf8(c.telefons));
    }
}

// A stored rate divides the amounts; a rate of 0 or none leaves them as stored.
TEST_F(InvSutitajsTests, RateOfTheWaybillDividesTheEnglishInvoice) {
    const struct {
        const char* kopa;
        const char* cenas;
        const char* kopsumma;
    } cases[] = {
        {"PAVADZ_VAL='USD', VAL_KURSS=0.5", "1.089|2.730|0.200", "29.24"},
        {"PAVADZ_VAL='USD', VAL_KURSS=0", "0.545|1.365|0.100", "14.62"},
        {"PAVADZ_VAL=NULL, VAL_KURSS=NULL", "0.545|1.365|0.100", "14.62"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kopa);
        pavadzime(c.kopa);
        const rep::Document a = sagatavot(izrForma<TPrInvAngliski>());
        EXPECT_EQ(teksts(a, "CENA"), QString::fromUtf8(c.cenas));
        EXPECT_EQ(teksts(a, "QRExprKopaSumma"), QString::fromUtf8(c.kopsumma));
    }
}

// A buyer without a bank row still prints its lines, with an empty bank name and code.
TEST_F(InvSutitajsTests, BuyerWithoutBankStillPrints) {
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    const rep::Document b = sagatavot(izrForma<TPrInvoice2>());
    EXPECT_EQ(teksts(b, "QRDBText12"), QStringLiteral(" KODS  KONTS LV33PARX"));
    EXPECT_EQ(teksts(b, "ARTIKULS"), QStringLiteral("A-1|M-1|T-1"));
}

} // namespace
