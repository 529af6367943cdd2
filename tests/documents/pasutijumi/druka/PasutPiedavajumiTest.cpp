/*
 * Checks the price offer, price page, contract annex, undelivered notice and cutting list printed
 * from orders. The tests build goods and orders with SQL, commit them with saglabat and read named
 * elements out of the prepared document. Four of the forms take a single order key through
 * sagatavot; the cutting list takes a list of keys and is prepared by its test directly. Both ways
 * set a fixed clock before preparing, because printed dates depend on it.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "documents/pasutijumi/druka/PrCenuPiedavajumsYfrelForm.h"
#include "documents/pasutijumi/druka/PrLigumaPielikumsForm.h"
#include "documents/pasutijumi/druka/PrParadaApstiptinForm.h"
#include "documents/pasutijumi/druka/PrPasutCenuLapaForm.h"
#include "documents/pasutijumi/druka/PrPasutPalodzesForm.h"

namespace {

class PasutPiedavajumiTests : public PasutDrukasTests {
protected:
    void TearDown() override {}
    template <class F> rep::Document sagatavot(F* f, qint64 p) {
        sesija(*f);
        f->PasutijumaIsn = int(p);
        f->QuickRep1.clock = drukasPulkstenis;
        return f->QuickRep1.prepare();
    }
    void lauks(qint64 p, qint64 prece, const QString& kopa) {
        // The assignments are pasted in as raw SQL, so the caller writes the quotes, and they must
        // not contain %2 or %3, which the later arg calls would fill in. Every line of the order
        // with these goods is changed.
        exec(QStringLiteral("UPDATE O_PASPRC SET %1 WHERE ISPASPAV=%2 AND ISPRECE=%3")
                 .arg(kopa)
                 .arg(p)
                 .arg(prece));
    }
};

// Paint with its thinner and hardener on the order gets the working-mixture price from their litre
// prices; a thinner not on the order counts at 0; without a hardener there is no mixture price.
TEST_F(PasutPiedavajumiTests, PriceOfferMixture) {
    // Without a thinner article there is no price either, even with a hardener given.
    EXPECT_FALSE(MaisijumaCena(10, QString(), 10, 5, QStringLiteral("C"), 10, 5));
    // Two shares of -50 % make the divisor 1 - 0.5 - 0.5 = 0; the result must be empty, not
    // infinite.
    EXPECT_FALSE(MaisijumaCena(10, QStringLiteral("A"), -50, 5, QStringLiteral("C"), -50, 5));
    // Shares are added to one part of paint, so additions at price 0 only dilute: 10 / (1 + 0.1 +
    // 0.1).
    EXPECT_DOUBLE_EQ(*MaisijumaCena(10, QStringLiteral("A"), 10, 0, QStringLiteral("C"), 10, 0), 10 / 1.2);

    const qint64 krasa = prece("Krāsa balta", "KR-1", "", "l", 0, "F");
    const qint64 atsk = prece("Atšķaidītājs", "AT-1", "", "l", 0, "F");
    const qint64 ciet = prece("Cietinātājs", "CI-1", "", "l", 0, "F");
    // The hardener gets no litres, so its price of 6 has to serve as the litre price undivided.
    exec(QStringLiteral("UPDATE N_KLPREC SET LITRAZA=2 WHERE ISN IN (%1, %2)").arg(krasa).arg(atsk));
    const qint64 p = pasutijums(2);
    rinda(p, krasa, 1, 20, 21, -10); // 18 for 2 l: 9 a litre
    rinda(p, atsk, 1, 4, 21);        // 2 a litre
    rinda(p, ciet, 1, 6, 21);        // no litres: 6
    rinda(p, maize, 1, 5, 21);
    // Thinner and hardener are named by article code, not by key, so these codes must match the
    // ones the goods above were created with.
    lauks(p, krasa,
          QStringLiteral("PIEZIMES='RAL 9010', ATSK_ARTIK='AT-1', ATSK_PROC=10, CIETIN_ARTIK='CI-1', "
                         "CIETIN_PROC=50"));
    // NAV-1 is on no line: it adds volume but no cost. A hardener named with 0 % still counts as a
    // hardener, so a price is printed.
    lauks(p, maize, QStringLiteral("ATSK_ARTIK='NAV-1', ATSK_PROC=20, CIETIN_ARTIK='CI-1', CIETIN_PROC=0"));
    // A thinner without a hardener: its text is printed, the mixture price stays blank.
    lauks(p, atsk, QStringLiteral("ATSK_ARTIK='AT-1', ATSK_PROC=10"));
    saglabat();
    rep::Document d = sagatavot(pasutForma<TPrCenuPiedavajumsYfrel>(), p);
    // (9 + 0.2 + 3) / 1.6 = 7.625; maize: (5 + 0) / 1.2
    EXPECT_EQ(teksts(d, "MaisijumaCena"), "7.62|||4.17");
    EXPECT_EQ(teksts(d, "LitraCena"), "9.00|2.00|6.00|5.00");
    EXPECT_EQ(teksts(d, "ShAtskaiditajs"), "AT-1 - 10%|AT-1 - 10%||NAV-1 - 20%");
    EXPECT_EQ(teksts(d, "ShCietinatajs"), "CI-1 - 50%|||CI-1 - 0%");
    EXPECT_EQ(teksts(d, "lbKlients"), "SIA Piegādātājs");
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/cenu_piedavajums.dump"));

    d = sagatavot(pasutForma<TPrPasutCenuLapa>(), p);
    // This page quotes the piece after discount, whatever its litres: 20 less 10 % is 18, with 21
    // % VAT 21.78.
    EXPECT_EQ(teksts(d, "CENAARPVN"), "21.780|4.840|7.260|6.050");
    EXPECT_EQ(teksts(d, "CENABEZPVN"), "18.000|4.000|6.000|5.000");
    EXPECT_EQ(teksts(d, "lbISIORGTIRADR"), "Rīga, Ostas 5");
}

// The annex: title with the number and date, prices before discount in the settings' precision, the
// split at 5 %/10 % with "PVN 18 %" for the rest, else one line at the standard rate.
TEST_F(PasutPiedavajumiTests, ContractAnnexVat) {
    const qint64 p = pasutijums(2);
    // Lines at 5 % and 21 % together bring out the split; the second order has only a 21 % line.
    rinda(p, maize, 3, 10, 5, -10);
    rinda(p, udens, 2, 1, 21);
    const qint64 bez = pasutijums(2);
    rinda(bez, udens, 2, 1, 21);
    // Gives ShCena its two decimals, 10.00 and 1.00, while the amounts keep three.
    exec("UPDATE N_ISI SET ISIIZRBEZPVNZIMES=2");
    saglabat();
    TPrLigumaPielikums* f = pasutForma<TPrLigumaPielikums>();
    rep::Document d = sagatavot(f, p);
    const double pvn =
        db::scalar<double>(z.conn(), QStringLiteral("SELECT PVNSUMMA FROM O_PASPAV WHERE ISN=%1").arg(p));
    // The 5 % line is 30 less 10 % = 27, and 27 x 0.05 = 1.35. The rest of the stored VAT total
    // goes on the other line, so the two add up to PVNSUMMA. The goods sum 30 + 2 is before
    // discount.
    const std::pair<const char*, QString> gaidits[] = {
        {"TitleTXT", QStringLiteral("PIELIKUMS NR 1 PIE PIRKUMA LĪGUMA 17 no 05.03.2024")},
        {"ShCena", QStringLiteral("10.00|1.00")},
        {"ShSumma", QStringLiteral("30.000|2.000")},
        {"PrecuSumma", QStringLiteral("32.000")},
        {"AtlaideSumma", QStringLiteral("-3.000")},
        {"lbPvnCap", QStringLiteral("PVN KOPĀ")},
        {"lbPvnSamCap", QStringLiteral("PVN 5 %")},
        {"lbPvnSam", QStringLiteral("1.35")},
        {"lbPvnStdCap", QStringLiteral("PVN 18 %")},
        {"lbPvnStd", core::formatFloat(u"0.00", pvn - 1.35)},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), txt) << el;
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/ligums.dump"));
    d = sagatavot(f, bez);
    EXPECT_EQ(teksts(d, "lbPvnCap"), "PVN 21 %");
    // teksts answers "<nav>" when the document has no such element, so the split caption must be
    // left out and not printed blank.
    EXPECT_EQ(teksts(d, "lbPvnSamCap"), "<nav>");
}

// The notice lists what is approved and not yet shipped; with everything shipped it has no lines.
TEST_F(PasutPiedavajumiTests, UndeliveredNotice) {
    // The extra column and value start with a comma because pasutijums pastes them behind its own
    // lists.
    const qint64 p = pasutijums(2, QStringLiteral(", KOMENTARS"), QStringLiteral(", 'Piegāde nākamnedēļ'"));
    rinda(p, maize, 5, 1, 5, 0, 5);
    rinda(p, udens, 4, 1, 21, 0, 4);
    // What remains is approved less shipped: 5 - 2 = 3 for maize and 4 - 4 = 0 for udens, whose
    // line drops out.
    lauks(p, maize, QStringLiteral("ATKR_DAUDZ=2"));
    lauks(p, udens, QStringLiteral("ATKR_DAUDZ=4"));
    saglabat();
    TPrParadaApstiptin* f = pasutForma<TPrParadaApstiptin>();
    rep::Document d = sagatavot(f, p);
    EXPECT_EQ(teksts(d, "PRECE"), "Maize");
    EXPECT_EQ(teksts(d, "DAUDZUMS"), "3.000");
    EXPECT_EQ(teksts(d, "TitleTXT"), "Nepiegādātā prece. Pasūtījums Nr.17");
    EXPECT_EQ(teksts(d, "lbIzrDatums"), "Izrakstīšanas datums 11.03.2024");
    EXPECT_EQ(teksts(d, "lbKomentars"), "Piegāde nākamnedēļ");
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/parada_apstiprin.dump"));
    lauks(p, maize, QStringLiteral("ATKR_DAUDZ=5"));
    saglabat();
    EXPECT_EQ(teksts(sagatavot(f, p), "PRECE"), "<nav>");
}

// The cutting list of several orders: sorted by colour, type, width and length, then the order number;
// the same goods of two orders side by side; an order without lines adds nothing.
TEST_F(PasutPiedavajumiTests, CuttingListOrder) {
    const auto palodze = [&](const char* nos, const char* krasa, const char* tips, int platums, int garums) {
        const qint64 g = prece(nos, nos, "", "gab", 0, "F");
        // Colour goes into ARTIKULS4 and type into ARTIKULS5; width and length are in millimetres,
        // as the metres expected below show.
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ARTIKULS4='%1', ARTIKULS5='%2', PLATUMS=%3, GARUMS=%4 WHERE ISN=%5")
                 .arg(QLatin1String(krasa), QLatin1String(tips))
                 .arg(platums)
                 .arg(garums)
                 .arg(g));
        return g;
    };
    const qint64 b1 = palodze("P-B1", "Balta 01", "PVC", 200, 1500),
                 b2 = palodze("P-B2", "Balta 01", "PVC", 150, 1200),
                 o1 = palodze("P-O1", "Ozols 07", "PVC", 200, 1000);
    const auto pas = [&](const char* nr) {
        return ins(QStringLiteral(
                       "INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA) VALUES "
                       "(2, '05.03.2024', '%1', %2, %3) RETURNING ISN")
                       .arg(QLatin1String(nr))
                       .arg(klients)
                       .arg(nodala));
    };
    // Created in the reverse of their numbers, and P-2 gets its later colour first, so neither
    // creation nor entry order can yield the expected list by chance.
    const qint64 p1 = pas("P-2"), p2 = pas("P-1"), tukss = pas("P-0");
    rinda(p1, o1, 1, 1, 21);
    rinda(p1, b1, 2, 1, 21);
    rinda(p2, b1, 3, 1, 21);
    rinda(p2, b2, 4, 1, 21);
    saglabat();
    TPrPasutPalodzes* f = pasutForma<TPrPasutPalodzes>();
    f->Pasutijumi = {p1, tukss, p2};
    // sagatavot takes one order only, so the clock is set here; pasutForma has already handed over
    // the session.
    f->QuickRep1.clock = drukasPulkstenis;
    rep::Document d = f->QuickRep1.prepare();
    // The 150 wide piece leads by size. The two 200 x 1500 lines tie on colour, type and size, and
    // only then does P-1 precede P-2.
    EXPECT_EQ(teksts(d, "NR_PAVADZ"), "P-1|P-1|P-2|P-2");
    EXPECT_EQ(teksts(d, "ARTIKULS4"), "Balta 01|Balta 01|Balta 01|Ozols 07");
    // Quantity x width x length in metres: 4 x 0.15 x 1.2 = 0.72. TEK_METRI leaves the width out:
    // 4 x 1.2 = 4.80.
    EXPECT_EQ(teksts(d, "M_2"), "0.7200|0.9000|0.6000|0.2000");
    EXPECT_EQ(teksts(d, "TEK_METRI"), "4.80|4.50|3.00|1.00");
    // The date is the clock's, not the orders' 05.03.2024.
    EXPECT_EQ(f->QuickRep1.title, "Palodžu griešanas pasūtījums 11.03.2024");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/palodzes.dump"));
}

} // namespace
