#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrInvoiceFendrikArRekvizitiemForm.h"
#include "documents/izrakstisana/druka/PrInvoiceFendrikForm.h"

namespace {

class FendrikTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22', ISIIZRCITI1TEXT='Transport'");
        exec("UPDATE N_ISI2 SET ISIBANKNOS2='Luminor', ISIBANKKODS2='RIKOLV2X', ISINORREKINS2='LV55RIKO', "
             "ISIBANKNOS3='SEB', ISIBANKKODS3='UNLALV2X', ISINORREKINS3='LV66UNLA', IZRKOMENT_GNOS='F', "
             "IZRKOMENTPIENOS='F'");
        exec(QStringLiteral(
                 "UPDATE N_DEPART SET BANKNOS2='Nodaļas 2. banka', BANKKODS2='K2', BANKKONTS2='LV2', "
                 "BANKNOS3=NULL WHERE ISN=%1")
                 .arg(nodala));
        exec(QStringLiteral("UPDATE N_KLIENT SET TELEFONS='63000000', FAKSS='63000001' WHERE ISN=%1")
                 .arg(klients));
        pz = parasta(QStringLiteral(", PASUT_NR, APM_LIDZ, KOMENTARS, CITAS2_IZM"),
                     QStringLiteral(", 'PO-55', '20.03.2024', 'Thank you', 0.5"));
        exec(QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT='Glass' WHERE ISPAVOUT=%1 AND ISPRECE=%2")
                 .arg(pz)
                 .arg(udens));
    }
    rep::Document arRekv(int bankas = 1, bool pasvitrojums = false) {
        TPrInvoiceFendrikArRekvizitiem* f = izrForma<TPrInvoiceFendrikArRekvizitiem>();
        f->UzstaditParametru(QStringLiteral("Bankas"), bankas);
        f->UzstaditParametru(QStringLiteral("NullesPiezime"), pasvitrojums);
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    rep::Document vienkarss(int veids) {
        TPrInvoiceFendrik* f = izrForma<TPrInvoiceFendrik>();
        f->UzstaditParametru(QStringLiteral("Izkartojums"), veids);
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    void pavadzime(const QString& kopa) {
        exec(QStringLiteral("UPDATE O_PAVOUT SET %1 WHERE ISN=%2").arg(kopa).arg(pz));
    }
    qint64 pz = 0;
};

TEST_F(FendrikTests, InvoiceWithSenderBanksAndStoredTotals) {
    const rep::Document d = arRekv();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/fendrik_rekviziti.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"DTNrPavadz", "123"},
        {"DTPasutNr", "PO-55"},
        {"shFirma", "SIA Zovade"},
        {"NosutBanka1", "Swedbanka"},
        {"NosutKods1", "HABALV22"},
        {"NosutBanka2", "Luminor"},
        {"NosutKonts3", "LV66UNLA"},
        {"DTKods", "LV40009"},
        {"DTBanka", "Citadele"},
        {"DTFakss", "63000001"},
        {"PreceunSertif", "Ūdens 0,5 l|Maize|Depozīta pudele"},
        {"CENA", "0.5000000|1.3000000|0.1000000"},
        {"DAUDZUMS", "20.00|2.00|10.00"},
        {"SUMMA", "9.000|2.600|1.000"},
        {"QRExprDaudzums", "32.00"},
        {"shCitasIzm", "Transport"},
        {"DTCitas2Izm", "0.50"},
        {"QRDBText21", "EUR"},
        {"DTKomentars", "Thank you"},
        {"shVatComent", "*VAT rate 0% is applied in accordance to the law Article 138 (1) of the EU VAT "
                        "Directive (2006/112/EC)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_NE(joslas(d).indexOf(QStringLiteral("ChildBand1")), -1);
    // rate 1: the stored net less the second other costs, and the stored total
    const double neto =
        db::scalar<double>(z.conn(), QStringLiteral("SELECT BEZPVNSUMMA FROM O_PAVOUT WHERE ISN=%1").arg(pz));
    const double kopa =
        db::scalar<double>(z.conn(), QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=%1").arg(pz));
    EXPECT_EQ(teksts(d, "QRExprStarpsumma"), core::formatFloat(u"0.00", neto - 0.5));
    EXPECT_EQ(teksts(d, "QRExprKopa"), core::formatFloat(u"0.00", kopa));
    EXPECT_EQ(teksts(d, "QRExprKopaSumma"), core::formatFloat(u"0.00", kopa));
}

// Any rate but 1 sums the lines in the currency and adds the second other costs to the total; a rate
// of 0 counts as 1.
TEST_F(FendrikTests, TotalsByTheRate) {
    pavadzime(QStringLiteral("PAVADZ_VAL='USD', VAL_KURSS=0.5"));
    rep::Document d = arRekv();
    EXPECT_EQ(teksts(d, "SUMMA"), QStringLiteral("18.000|5.200|2.000"));
    EXPECT_EQ(teksts(d, "QRExprStarpsumma"), QStringLiteral("25.20"));
    // 18 x 1.21 + 5.2 x 1.05 + 2 + the other costs 0.5 / 0.5
    EXPECT_EQ(teksts(d, "QRExprKopa"), QStringLiteral("30.24"));
    EXPECT_EQ(teksts(d, "QRDBText22"), QStringLiteral("USD"));
    pavadzime(QStringLiteral("VAL_KURSS=0"));
    d = arRekv();
    EXPECT_EQ(teksts(d, "SUMMA"), QStringLiteral("9.000|2.600|1.000"));
    EXPECT_EQ(teksts(d, "DTCitas2Izm"), QStringLiteral("0.50"));
}

// The second and third banks from the department for a bank choice of 2 or 3; no rows when both names
// are empty or only the first bank is asked for.
TEST_F(FendrikTests, BankRowsByTheBankChoice) {
    const struct {
        int bankNr, bankas;
        const char* banka2;
        bool rindas;
    } cases[] = {
        {1, 1, "Luminor", true},
        {2, 1, "Nodaļas 2. banka", true},
        {3, 1, "Nodaļas 2. banka", true},
        {1, 2, "Luminor", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bankNr * 10 + c.bankas);
        pavadzime(QStringLiteral("BANK_NR=%1").arg(c.bankNr));
        const rep::Document d = arRekv(c.bankas);
        EXPECT_EQ(joslas(d).contains(QStringLiteral("ChildBand1")), c.rindas);
        if (c.rindas) {
            EXPECT_EQ(teksts(d, "NosutBanka2"), QString::fromUtf8(c.banka2));
        }
    }
    exec(QStringLiteral("UPDATE N_DEPART SET BANKNOS2=NULL WHERE ISN=%1").arg(nodala));
    pavadzime(QStringLiteral("BANK_NR=2"));
    EXPECT_FALSE(joslas(arRekv()).contains(QStringLiteral("ChildBand1")));
    const rep::Document p = arRekv(1, true);
    EXPECT_EQ(teksts(p, "shVatComent"),
              QStringLiteral("* VAT rate 0% is applied in accordance to the law 'Concerning "
                             "Value Added Tax' Paragraph______________________"));
}

// The register's print order: by print mark, by group, by the checked grid order; an empty or foreign
// sort text keeps entry order. Goods without a group and a buyer without a bank still print.
TEST_F(FendrikTests, LineOrderAndMissingRows) {
    exec(QStringLiteral("UPDATE N_KLPREC SET KART_IZR_PZ=3 WHERE ISN=%1").arg(udens));
    exec(QStringLiteral("UPDATE N_KLPREC SET KART_IZR_PZ=1 WHERE ISN=%1").arg(tara));
    exec(QStringLiteral("UPDATE N_KLPREC SET KART_IZR_PZ=2, ISPRGRUPA=999999 WHERE ISN=%1").arg(maize));
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    const struct {
        bool pazimes;
        QString kartiba;
        const char* artikuli;
    } cases[] = {
        {true, QString(), "T-1|M-1|A-1"},
        {false, QStringLiteral("PRECE ASCENDING"), "T-1|M-1|A-1"},
        {false, QString(), "A-1|M-1|T-1"},
        {false, QStringLiteral("Rēķins; DROP TABLE O_PAVOUT"), "A-1|M-1|T-1"},
        {false, QStringLiteral("NEKAS DESCENDING"), "A-1|M-1|T-1"},
    };
    TPrInvoiceFendrikArRekvizitiem* f = izrForma<TPrInvoiceFendrikArRekvizitiem>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kartiba.toStdString());
        f->UzstaditParametru(QStringLiteral("KartotPecPazimes"), c.pazimes);
        f->UzstaditParametru(QStringLiteral("RindasKartiba"), c.kartiba);
        const rep::Document d = arRekv();
        EXPECT_EQ(teksts(d, "ARTIKULS"), QString::fromUtf8(c.artikuli));
        EXPECT_EQ(teksts(d, "DTBanka"), QString());
    }
    f->UzstaditParametru(QStringLiteral("KartotPecGrupas"), true);
    EXPECT_EQ(teksts(arRekv(), "ARTIKULS").count(QLatin1Char('|')), 2);
    EXPECT_EQ(teksts(vienkarss(1), "ARTIKULS"), QStringLiteral("A-1|M-1|T-1"));
}

TEST_F(FendrikTests, LineCommentSwitches) {
    const struct {
        bool gnos, pienos;
        const char* komentars;
        const char* teksts;
    } cases[] = {
        {false, false, "Glass", "Ūdens 0,5 l"},
        {true, false, "Glass", "Glass"},
        {false, true, "Glass", "Ūdens 0,5 l \\ Glass"},
        {true, true, "Glass", "Glass \\ Glass"},
        {true, true, "", "Ūdens 0,5 l"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            FendrikPrece(QStringLiteral("Ūdens 0,5 l"), QString::fromUtf8(c.komentars), c.gnos, c.pienos),
            QString::fromUtf8(c.teksts));
    EXPECT_EQ(FendrikPrece(QString(250, QLatin1Char('x')), QString(), false, false).size(), 200);
    exec("UPDATE N_ISI2 SET IZRKOMENTPIENOS='T'");
    EXPECT_EQ(teksts(arRekv(), "PreceunSertif"),
              QString::fromUtf8("Ūdens 0,5 l \\ Glass|Maize|Depozīta pudele"));
}

TEST_F(FendrikTests, PlainInvoiceInTwoVariants) {
    const rep::Document v1 = vienkarss(1);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(v1), "tests/documents/izrakstisana/druka/fendrik_1.dump"));
    const rep::Document v2 = vienkarss(2);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(v2), "tests/documents/izrakstisana/druka/fendrik_2.dump"));
    const struct {
        const rep::Document& d;
        const char* element;
        const char* text;
    } cases[] = {
        {v1, "shVatNo", "VAT no:"},     {v1, "DTKods", "40009"},
        {v1, "shVATProc", "VAT*"},      {v1, "CENA", "0.50|1.30|0.10"},
        {v1, "PreceunSertif", "<nav>"}, {v1, "PRECE", "Ūdens 0,5 l|Maize|Depozīta pudele"},
        {v1, "QRExprSumma", "12.60"},   {v1, "QRExprKopa", "14.62"},
        {v1, "QRDBText22", "EUR"},      {v2, "shVatNo", "Reg no:"},
        {v2, "DTKods", "40009"},        {v2, "shVATProc", "VAT 21 %"},
        {v2, "shVatComent", "<nav>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(c.d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_TRUE(teksts(v1, "shVatComent").startsWith(QStringLiteral("*VAT rate 0%")));
    // the sums of the lines whatever the rate
    pavadzime(QStringLiteral("PAVADZ_VAL='USD', VAL_KURSS=0.5"));
    EXPECT_EQ(teksts(vienkarss(1), "QRExprKopa"), QStringLiteral("29.24"));
}

} // namespace
