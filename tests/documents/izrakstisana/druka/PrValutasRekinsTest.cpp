/*
 * Checks two related invoice forms that show euro sums beside those of the waybill's currency.
 * Both are driven through their common base class, over the same waybill of two priced lines and
 * one without a price. The currency amounts come from the rate table, not from the rate stored on
 * the waybill. The tests also cover the contract line, accounts, the timber variant and what
 * happens when a sum cannot be put into words.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrOstrevForm.h"
#include "documents/izrakstisana/druka/PrWembergForm.h"

namespace {

class ValutasRekiniTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        ostrev = izrForma<TPrOstrev>();
        wemberg = izrForma<TPrWemberg>();
        for (TValutasRekins* f :
             {static_cast<TValutasRekins*>(ostrev), static_cast<TValutasRekins*>(wemberg)})
            f->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        // GBP gets no rate, which leaves it as the currency without a table rate in the first
        // test.
        exec("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 2)");
    }
    rep::Document sagatavot(TValutasRekins* f, qint64 pz) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    // Water with a discount and bread at 21 %, and a line without a price, in the given currency.
    qint64 rekins(const char* valuta) {
        const qint64 pz =
            galva(0, 0, QStringLiteral(", PAVADZ_VAL, VAL_KURSS, MARSRUTS_NO, MARSRUTS_UZ, KOMENTARS"),
                  QStringLiteral(", '%1', 4, 'Rīga', 'Tallina', 'Trausls'").arg(QLatin1String(valuta)));
        // Net 9.00 + 5.00 = 14.00, VAT 2.94, total 16.94. The line without a price adds nothing
        // and must not be printed.
        rinda(pz, udens, 10, 1, 21, -10);
        rinda(pz, maize, 2, 2.5, 21);
        rinda(pz, tara, 3, 0, 0);
        return pz;
    }
    TPrOstrev* ostrev = nullptr;
    TPrWemberg* wemberg = nullptr;
};

// The twins over EUR, a currency with a table rate (never the waybill's own) and one without.
TEST_F(ValutasRekiniTests, CurrencyCaptionsAndSums) {
    // At the table rate of 2 the USD total is 16.94 / 2 = 8.47; the waybill's own 4 would give
    // about 4.24. GBP keeps the euro figures under its own captions, as with a rate of 1. The
    // currency prices are those before the discount: the water shows 0.5000, not 0.4500.
    const struct {
        const char* valuta;
        const char* pvnEiro;
        const char* cena;
        const char* pvnValuta;
        const char* kopaValuta;
        double vardiSumma;
    } cases[] = {
        {"", "PVN 21% (EUR):", "<nav>", "<nav>", "<nav>", 16.94},
        {"USD", "PVN 21% (EUR):", "0.5000|1.2500", "1.47", "8.47", 8.47},
        {"GBP", "PVN 21% (EUR):", "1.0000|2.5000", "2.94", "16.94", 16.94},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valuta);
        const qint64 pz = rekins(c.valuta);
        for (TValutasRekins* f :
             {static_cast<TValutasRekins*>(ostrev), static_cast<TValutasRekins*>(wemberg)}) {
            SCOPED_TRACE(f->FormasVards().toStdString());
            const rep::Document d = sagatavot(f, pz);
            EXPECT_EQ(teksts(d, "ShPrece"), "Ūdens 0,5 l|Maize"); // the line without a price is left out
            EXPECT_EQ(teksts(d, "lbl18_LVL"), QString::fromUtf8(c.pvnEiro));
            EXPECT_EQ(teksts(d, "vlCenaEUR"), QString::fromUtf8(c.cena));
            EXPECT_EQ(teksts(d, "vlPVN_EUR"), QString::fromUtf8(c.pvnValuta));
            EXPECT_EQ(teksts(d, "exprSumValuta"), QString::fromUtf8(c.kopaValuta));
            EXPECT_EQ(teksts(d, "DTKopsumma"), "16.94");
            const QString v = QString::fromLatin1(c.valuta);
            // An empty currency prints its words in EUR, although the currency elements themselves
            // are then off the page.
            EXPECT_EQ(teksts(d, "shSumValuta"),
                      SumLat(c.vardiSumma, v.isEmpty() ? QStringLiteral("EUR") : v, QString()));
            if (!v.isEmpty()) {
                EXPECT_EQ(teksts(d, "lbCenaEUR"), QStringLiteral("Cena (%1)").arg(v));
                EXPECT_EQ(teksts(d, "lbPVN_EUR"), QStringLiteral("PVN 21% (%1)").arg(v));
                EXPECT_EQ(teksts(d, "lbSummaKolona"), QStringLiteral("Summa %1").arg(v));
            }
        }
    }
    // Nothing is counted for PrOstrev under this title, as it prints "Pavadzīme" and not "Rēķins";
    // PrWemberg has one row for each of the three currencies.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrOstrev RĒĶINS")), 0);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrWemberg RĒĶINS")), 3);
}

// The waybill-invoice in a currency: the whole page, the rate line, the contract and the second
// other costs in the currency totals.
TEST_F(ValutasRekiniTests, WaybillInvoice) {
    exec(QStringLiteral("UPDATE N_KLIENT SET LIGNR='L-9', LIGNO='01.02.2024' WHERE ISN=%1").arg(klients));
    const qint64 pz = rekins("USD");
    rep::Document d = sagatavot(ostrev, pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/ostrev_valuta.dump"));
    EXPECT_EQ(teksts(d, "TitleTXT"), "Pavadzīme Nr AB 123");
    EXPECT_EQ(teksts(d, "ValutasKurssTXT"), "Valūta : USD LB noteiktais valūtas kurss=2");
    EXPECT_EQ(teksts(d, "shLigumaDati"), "Līgums L-9 no 01.02.2024");
    EXPECT_EQ(teksts(d, "QRLabel30"), "Rīga, Depo 2"); // the department's trade address first
    EXPECT_EQ(teksts(d, "shSoferis"), "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš");
    EXPECT_EQ(teksts(d, "shSumLVL"), SumLat(16.94, QStringLiteral("EUR"), QString()));
    // The 2 is in euro and taxed like the goods: (14 + 2) / 2 = 8.00, VAT 1.68, total 9.68.
    exec(QStringLiteral("UPDATE O_PAVOUT SET CITAS2_IZM=2 WHERE ISN=%1").arg(pz));
    d = sagatavot(ostrev, pz);
    EXPECT_EQ(teksts(d, "vlSummaEUR"), "8.00");
    EXPECT_EQ(teksts(d, "vlPVN_EUR"), "1.68");
    EXPECT_EQ(teksts(d, "exprSumValuta"), "9.68");
    // The contract number is still there, but without a date the whole contract line is left
    // empty.
    exec(QStringLiteral("UPDATE N_KLIENT SET LIGNO=NULL WHERE ISN=%1").arg(klients));
    EXPECT_EQ(teksts(sagatavot(ostrev, pz), "shLigumaDati"), "");
}

// The transport invoice and its timber variant.
TEST_F(ValutasRekiniTests, TransportInvoiceAndTimberVariant) {
    // The two sets of accounts differ, which shows which one was picked: the euro invoice takes
    // the PARD_18 columns and the one in a currency the PARDVAL_21 columns. The VAT posting uses
    // the debit account of the goods.
    exec("INSERT INTO O_IZRKONTI (VISAS_NODALAS, PARD_18_D, PARD_18_K, PARD_18_PVN, PARDVAL_21_D, "
         "PARDVAL_21_K, "
         "PARDVAL_21_PVN) VALUES ('T', '2310', '6110', '5721', '2311', '6111', '5722')");
    const qint64 eur = rekins("");
    rep::Document d = sagatavot(wemberg, eur);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/wemberg_eur.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "Rēķins Nr AB 123"}, {"shMarsruts", "Rīga-Tallina"},
        {"QRDBText17", "Trausls"},        {"shSummaKonti", "D-2310 K-6110"},
        {"shPVNKonti", "D-2310 K-5721"},  {"lbSummaArPVN", "Summa ar PVN (EUR):"},
        {"QRLabel28", "<nav>"},           {"QRLabel15", "Vārds, Uzvārds : Anna Ozola"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(teksts(sagatavot(wemberg, rekins("USD")), "shSummaKonti"), "D-2311 K-6111");

    // The switch stays on for the later runs of this form. The amount to pay becomes the net
    // 14.00; the VAT of 2.94 is still shown but not added, and a legal note replaces the waybill's
    // comment.
    wemberg->KokmaterialuRekins = true;
    d = sagatavot(wemberg, eur);
    EXPECT_EQ(teksts(d, "lbSummaArPVN"), "Apmaksāt");
    EXPECT_EQ(teksts(d, "DTKopsumma"), "14.00");
    EXPECT_EQ(teksts(d, "DTPvnSumma"), "2.94");
    EXPECT_EQ(teksts(d, "QRDBText17"), "PVN likuma 13.2 pants");
    EXPECT_EQ(teksts(d, "shSumValuta"), SumLat(14, QStringLiteral("EUR"), QString()));
    d = sagatavot(wemberg, rekins("USD"));
    EXPECT_EQ(teksts(d, "exprSumValuta"), "7.00"); // no VAT in the timber currency total
    // Unlike the currency total, the euro words still include the VAT: 14.00 + 2.94 = 16.94.
    EXPECT_EQ(teksts(d, "shSumLVL"), SumLat(16.94, QStringLiteral("EUR"), QString()) + " Kurss=2.0000000");
}

} // namespace

namespace {

// Twins whose words lines cannot be made.
template <class Forma> class BezVardiem : public Forma {
public:
    explicit BezVardiem(db::Connection& c) : Forma(c) {}

protected:
    // The two messages differ so that a test can tell which words line was reported.
    QString Vardiem() const override { throw core::Error(QStringLiteral("nav vārdu")); }
    QString EiroVardiem() const override { throw core::Error(QStringLiteral("nav eiro vārdu")); }
};

// A failed words line is reported and leaves the line's text; the page is still prepared.
TEST_F(ValutasRekiniTests, WordsLineFailure) {
    const qint64 pz = rekins("USD");
    {
        // Created directly, not through izrForma, so the name that SetUp gives the other forms has
        // to be set here as well.
        BezVardiem<TPrOstrev> f(z.conn());
        f.IzsniedzejaVards = QStringLiteral("Anna Ozola");
        const rep::Document d = sagatavot(&f, pz);
        // This form catches both failures, the main words line first and then the euro one, and
        // the sums in figures are not affected.
        EXPECT_EQ(zinas.shown, QStringList({"nav vārdu", "nav eiro vārdu"}));
        EXPECT_EQ(teksts(d, "exprSumValuta"), "8.47");
        EXPECT_EQ(teksts(d, "shSumValuta"), "");
    }
    // The messages of the first form have to go, or the count of one below would include them.
    zinas.clear();
    BezVardiem<TPrWemberg> f(z.conn());
    // only the main line is caught by the transport invoice
    EXPECT_THROW(sagatavot(&f, pz), core::Error);
    EXPECT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown.value(0).contains(QStringLiteral("TPrWemberg::shSumValutaPrint")));
    EXPECT_TRUE(zinas.shown.value(0).contains(QStringLiteral("Kļūda:\nnav vārdu")));
    // The failure is also stored in the database, under the same name as in the message.
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = :T",
                              {{"T", QStringLiteral("TPrWemberg::shSumValutaPrint")}}),
              1);
}

} // namespace
