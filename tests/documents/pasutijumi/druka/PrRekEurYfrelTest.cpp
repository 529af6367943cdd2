/*
 * Checks the printed invoice that turns euro amounts into the currency held on the order's lines.
 * The tests store rates with kurss, build an order with the base fixture's helpers, set the
 * currency of its lines and let sagatavot prepare the report as a document in memory. Texts are
 * then read from that document by element name through teksts, and the first test also compares
 * the whole document with a stored dump. Rates and line currencies must be in the database before
 * sagatavot runs, and a change made later needs a new call.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/pasutijumi/druka/PrRekEurYfrelForm.h"

namespace {

class YfrelTests : public PasutDrukasTests {
protected:
    // Stores one dated rate by which euro amounts are divided: 20.00 at 1.5 prints as 13.333. The
    // two-string arg fills %1 and %2 in one pass and leaves %3 for the number.
    void kurss(const char* kods, const char* datums, double k) {
        exec(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('%1', '%2', %3)")
                 .arg(QLatin1String(kods), QLatin1String(datums))
                 .arg(k));
    }
    // The code is kept on the lines, so this sets it on all lines of order p; an empty code makes
    // it a euro order.
    void valuta(qint64 p, const char* kods) {
        exec(QStringLiteral("UPDATE O_PASPRC SET VALUTA='%1' WHERE ISPASPAV=%2")
                 .arg(QLatin1String(kods))
                 .arg(p));
    }
    rep::Document sagatavot(qint64 p) {
        TPrRekEurYfrel* f = pasutForma<TPrRekEurYfrel>();
        f->PasutijumaIsn = int(p);
        return f->QuickRep1.prepare();
    }
};

// A USD order at the rate dated before the order (a later rate is not used): converted prices, sums and
// totals, the rate line and the second words line in USD; the department's banks.
TEST_F(YfrelTests, TwoCurrencies) {
    // The order is dated 05.03.2024, between these two rates. Picking the later one would print
    // the sum as 20 / 2 = 10.000 instead of 13.333.
    kurss("USD", "01.03.2024", 1.5);
    kurss("USD", "10.03.2024", 2);
    exec("UPDATE N_DEPART SET BANKNOS2=NULL, BANKNOS3='SEB', BANKKONTS3='LV55SEB'");
    const qint64 p = pasutijums();
    rinda(p, udens, 2, 10, 21);
    valuta(p, "USD");
    saglabat();
    rep::Document d = sagatavot(p);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/yfrel.dump"));
    // One line of 2 x 10.00 at 21 % gives the figures: price with VAT 12.10 / 1.5 = 8.067, VAT
    // 4.20 / 1.5 = 2.800, total 24.20 / 1.5 = 16.13.
    const std::pair<const char*, const char*> gaidits[] = {
        {"TitleTXT", "RĒĶINS-FAKTŪRA 17-05.03.2024"},
        {"NosutGNOS1", "SIA Zovade"},
        {"NosutJuridAdrese1", "Rīga, Depo 1"},
        {"NosutBanka3", "SEB"},
        {"CENA_VAL", "8.067"},
        {"SUMMA_VAL", "13.333"},
        {"QRExpr3", "13.333"},
        {"QRExpr2", "20.000"},
        {"lbBezPvnVal", "13.333"},
        {"lbPvnVal", "2.800"},
        {"lbKopaVal", "16.13"},
        {"lbKopaEur", "24.20"},
        {"lbValKods5", "USD"},
        {"shPVNKopaLabelLS", "PVN 21 %"},
        {"ValutasKurssTXT", "LB noteiktais valūtas kurss=1.5"},
        {"QRDBText19", "USD"},
        {"shVaditajs", "Izsniedza :________________________________(Anna Ozola)"},
        {"lbApmLidzCap", "Apmaksāt līdz : 20.03.2024"},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
    // The exact list also proves that no band is placed for the second bank, whose name was set to
    // NULL above.
    QStringList bankas;
    for (const rep::PlacedBand& b : d.pages.at(0).bands)
        if (b.name.startsWith(QLatin1String("bndBanka"))) bankas << b.name;
    EXPECT_EQ(bankas, QStringList{QStringLiteral("bndBanka3")});
    EXPECT_EQ(teksts(d, "QRDBText20"), SumLat(16.13, QStringLiteral("USD"), QString()));
    EXPECT_EQ(teksts(d, "QRDBText5v"), SumLat(24.2, QString(), QString()));
    // without a payment date the caption stands alone
    exec(QStringLiteral("UPDATE O_PASPAV SET APM_LIDZ=NULL WHERE ISN=%1").arg(p));
    saglabat();
    EXPECT_EQ(teksts(sagatavot(p), "lbApmLidzCap"), "Apmaksāt līdz : ");
}

// Lines in two currencies: rate and code both from the first line; a code without rates and an
// order in euro give the rate 1 and "EUR".
TEST_F(YfrelTests, RateAndCodeFromOneLine) {
    kurss("USD", "01.03.2024", 1.5);
    kurss("GBP", "01.03.2024", 0.8);
    const qint64 p = pasutijums();
    rinda(p, udens, 1, 3, 0);
    rinda(p, maize, 1, 3, 0);
    // Water, the first line, gets USD and bread GBP. The net 6.00 gives 4.00 at 1.5; at the second
    // line's 0.8 it would be 7.50.
    exec(QStringLiteral(
             "UPDATE O_PASPRC SET VALUTA=CASE WHEN ISPRECE=%1 THEN 'USD' ELSE 'GBP' END WHERE ISPASPAV=%2")
             .arg(udens)
             .arg(p));
    saglabat();
    rep::Document d = sagatavot(p);
    EXPECT_EQ(teksts(d, "ValutasKurssTXT"), "LB noteiktais valūtas kurss=1.5");
    EXPECT_EQ(teksts(d, "lbValKods1"), "USD");
    EXPECT_EQ(teksts(d, "lbKopaVal"), "4.00");

    valuta(p, "");
    d = sagatavot(p);
    EXPECT_EQ(teksts(d, "ValutasKurssTXT"), "LB noteiktais valūtas kurss=1");
    EXPECT_EQ(teksts(d, "lbValKods1"), "EUR");
    EXPECT_EQ(teksts(d, "lbKopaVal"), "6.00");
    // JPY has no row in N_VALUTA here, so the rate falls back to 1 although the lines do carry a
    // code.
    valuta(p, "JPY");
    EXPECT_EQ(teksts(sagatavot(p), "ValutasKurssTXT"), "LB noteiktais valūtas kurss=1");
}

} // namespace
