/*
 * Checks the bonus list, the breakdown by waybill and the mail link against a few clients whose
 * sums can be worked out by hand. The fixture inserts clients, units, goods and waybills through
 * two helpers, and the database tests then run the calculations on the same connection. The goods
 * id in `b` marks payouts: passed to a calculation, it turns lines of those goods from sales into
 * deductions. SetUp has to fill `g` and `b` before it adds waybill lines. Expected sums and row
 * lists rest on its rows, so changing one row can shift several tests.
 */
#include "documents/izrakstisana/riki/BonusaAprekins.h"
#include "tests/testlib/BibliotekasVide.h"
#include <functional>

namespace {

// Alfa (three units, programme from 2024) with sales, a 2023 payout and a 2024 payout; Beta without
// units; clients that are not listed: no programme start, no bonus waybill, not a buyer, only payouts.
class BonusaAprekinsTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIRCEJS, BONUSAPROGRSAKUMS, SUBSCRIBE_FLAG, "
                 "SUBSCRIBE_MAIL, TELEFONS) VALUES (401, 'Alfa', 'A1', 'T', '01.01.2024', 'T', 'ba@x.lv', "
                 "'67000001')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIRCEJS, BONUSAPROGRSAKUMS, MOBTELEFONS) VALUES "
                 "(402, 'Beta', 'B2', 'T', '15.01.2024', '29000002')");
        // Gamma has no programme start, so its waybill P-5 keeps it off the list even with a 5 %
        // bonus.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIRCEJS) VALUES (403, 'Gamma', 'G3', 'T')");
        // Delta is in the programme, but its one waybill, P-6, carries a bonus of 0.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIRCEJS, BONUSAPROGRSAKUMS) VALUES (404, "
                 "'Delta', 'D4', 'T', '01.01.2024')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIRCEJS, BONUSAPROGRSAKUMS) VALUES (405, 'Eps', "
                 "'E5', 'F', '01.01.2024')");
        // Zeta's waybill P-8 has a 5 % bonus, yet its single line is of the payout goods. Zeta is
        // therefore missing from the normal list and appears once no payout goods are named.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIRCEJS, BONUSAPROGRSAKUMS) VALUES (406, "
                 "'Zeta', 'Z6', 'T', '01.01.2024')");
        // Gender 1 is listed as "S". The birthday is stored with a time part, while the birthday
        // filter below gives the date alone and must still match.
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS, ATBILDPERSONA1, DZIMUMS1, DZIMS_DIENA1, "
                 "IENEM_AMATS1, E_MAIL1) VALUES (501, 401, 'Ogre', 'Anna Ozola', 1, '05.05.1990 "
                 "00:00:00', 'Vadītāja', 'a@x.lv')");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS, ATBILDPERSONA1, IENEM_AMATS1, E_MAIL1) VALUES "
                 "(502, 401, 'Rīga', 'Jānis Bērziņš', 'Pārdevējs', 'a@x.lv')");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS, ATBILDPERSONA1, DZIMUMS1, TELEFONS1) VALUES "
                 "(503, 401, 'Cēsis', 'Pēteris', 0, '29112233')");
        // Both ids are needed by the lines below, so the goods come before the first waybill.
        g = prece(QStringLiteral("G"));
        b = prece(QStringLiteral("BONUSS"));
        // Alfa: 2×50 at 21 % VAT and 1×100 with -10 %, 0 % VAT, at a 10 % bonus: sales 121 + 90,
        // bonus 10 + 9
        int h = pavadzime(401, "01.03.2024", 10, "P-1");
        rinda(h, g, 2, 50, 0, 21);
        rinda(h, g, 1, 100, -10, 0);
        // payouts: 2023 before the programme start, 2024 after it (-5 at 21 %)
        rinda(pavadzime(401, "01.06.2023", 0, "P-0"), b, -1, 10, 0, 0);
        rinda(pavadzime(401, "01.04.2024", 0, "P-2"), b, -1, 5, 0, 21);
        // the latest waybill has no bonus
        rinda(pavadzime(401, "10.05.2024", 0, "P-3"), g, 1, 1, 0, 21);
        // Beta's numbers: 200 with 21 % VAT gives sales of 242, and 5 % of the net 200 gives a
        // bonus of 10.
        rinda(pavadzime(402, "01.02.2024", 5, "P-4"), g, 1, 200, 0, 21);
        rinda(pavadzime(403, "01.02.2024", 5, "P-5"), g, 1, 200, 0, 21);
        rinda(pavadzime(404, "01.02.2024", 0, "P-6"), g, 1, 200, 0, 21);
        rinda(pavadzime(405, "01.02.2024", 5, "P-7"), g, 1, 200, 0, 21);
        rinda(pavadzime(406, "01.02.2024", 5, "P-8"), b, 1, 200, 0, 21);
        commit();
    }
    // Adds a waybill and returns its id for `rinda`. `bonuss` is the client's bonus percentage on
    // this waybill; 0 keeps its goods out of the bonus sales. The date goes into the statement as
    // text, the other values are bound.
    int pavadzime(int klients, const char* datums, double bonuss, const char* nr) {
        return ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, "
                                       "NELEGALIZ, KLIENTS_BONUSS) VALUES (:K, 1, '%1', :NR, 'F', :B)")
                            .arg(QLatin1String(datums)),
                        {{"K", klients}, {"NR", QString::fromLatin1(nr)}, {"B", bonuss}});
    }
    // `piecenoj` is a signed percentage, so -10 turns a price of 100 into 90. A payout is a line
    // of goods `b` with a negative quantity: -1 × 5 at 21 % lowers the unclaimed bonus by 6.05.
    void rinda(int h, int p, double daudz, double cena, double piecenoj, double pvn) {
        ievietot("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, "
                 ":P, :D, :C, :PC, :N)",
                 {{"H", h}, {"P", p}, {"D", daudz}, {"C", cena}, {"PC", piecenoj}, {"N", pvn}});
    }
    // "code/unit" per row in list order
    QStringList saraksts(const BonusaFiltrs& f, BonusaKartiba k = BonusaKartiba::Klients) {
        QStringList r;
        for (const BonusaRinda& x : BonusaKlienti(c(), b, f, k))
            r << x.kods + QLatin1Char('/') + x.strukturv;
        return r;
    }
    // Ids of the ordinary goods and of the payout goods, set anew by SetUp for each test.
    int g = 0, b = 0;
};

TEST_F(BonusaAprekinsTests, SumsPerClientRepeatedForEachUnit) {
    const auto r = BonusaKlienti(c(), b, {});
    // Three rows for Alfa's units and one for Beta, which has no unit but is still listed.
    ASSERT_EQ(r.size(), 4u);
    QStringList vienibas;
    for (const BonusaRinda& x : r) {
        vienibas << x.kods + QLatin1Char('/') + x.strukturv + QLatin1Char('/') + x.vs;
        if (x.klients != 401) continue;
        // 121 + 90 from P-1. The 1.21 of P-3 is missing from the sum because that waybill has no
        // bonus, although its date still counts as the latest one.
        EXPECT_NEAR(x.realizacija, 211, 1e-9);
        EXPECT_NEAR(x.bonuss, 19, 1e-9);
        // the 2023 payout is older than the programme: only the 2024 one (-6.05 with VAT) counts
        EXPECT_NEAR(x.neiznemts, 12.95, 1e-9);
        EXPECT_EQ(x.pedejais, QDate(2024, 5, 10)); // a waybill of any kind
    }
    // a unit without gender is "V"
    EXPECT_EQ(vienibas, QStringList({"A1/Cēsis/V", "A1/Ogre/S", "A1/Rīga/V", "B2//V"}));
    // Beta comes last because the default order is by client. It has no payouts, so its whole
    // bonus is unclaimed.
    EXPECT_NEAR(r.back().realizacija, 242, 1e-9);
    EXPECT_NEAR(r.back().neiznemts, 10, 1e-9);
}

TEST_F(BonusaAprekinsTests, WithoutPaymentGoodsEveryLineIsASale) {
    // With 0 as the goods id no line is a payout, so nothing is deducted and the unclaimed bonus
    // equals the bonus. P-2 adds no sales either, as its bonus is 0.
    const auto r = BonusaKlienti(c(), 0, {});
    QStringList k;
    for (const BonusaRinda& x : r) {
        // Alfa comes once per unit; neighbouring rows with the same code are folded into one
        // entry.
        if (k.isEmpty() || k.last() != x.kods) k << x.kods;
        EXPECT_NEAR(x.neiznemts, x.bonuss, 1e-9) << x.kods.toStdString();
    }
    // Zeta's only line is a sale now
    EXPECT_EQ(k, QStringList({"A1", "B2", "Z6"}));
}

TEST_F(BonusaAprekinsTests, FiltersAndOrders) {
    // One filter or order with the rows it must leave. Texts match anywhere in the field and
    // regardless of case, Latvian letters included: "PĀRD" finds "Pārdevējs". Input that can't be
    // read as a date or number leaves the list unfiltered, and a quote in a text must simply match
    // nothing.
    struct Gadijums {
        const char* kas;
        std::function<void(BonusaFiltrs&)> filtrs;
        BonusaKartiba kartiba;
        QStringList rindas;
    };
    // The unfiltered list by client and unit, also expected where a filter value is ignored.
    const QStringList visas{"A1/Cēsis", "A1/Ogre", "A1/Rīga", "B2/"};
    const std::vector<Gadijums> gadijumi = {
        {"client, case alike", [](BonusaFiltrs& f) { f.klients = "bet"; }, BonusaKartiba::Klients, {"B2/"}},
        {"contact", [](BonusaFiltrs& f) { f.kontakts = "ozola"; }, BonusaKartiba::Klients, {"A1/Ogre"}},
        {"quote in a text", [](BonusaFiltrs& f) { f.kontakts = "O'Z"; }, BonusaKartiba::Klients, {}},
        {"birthday",
         [](BonusaFiltrs& f) { f.dzimsDiena = "05.05.1990"; },
         BonusaKartiba::Klients,
         {"A1/Ogre"}},
        {"birthday no date", [](BonusaFiltrs& f) { f.dzimsDiena = "maijs"; }, BonusaKartiba::Klients, visas},
        {"men: gender empty or 0",
         [](BonusaFiltrs& f) { f.dzimums = BonusaDzimums::Virietis; },
         BonusaKartiba::Klients,
         {"A1/Cēsis", "A1/Rīga", "B2/"}},
        {"women",
         [](BonusaFiltrs& f) { f.dzimums = BonusaDzimums::Sieviete; },
         BonusaKartiba::Klients,
         {"A1/Ogre"}},
        {"position", [](BonusaFiltrs& f) { f.amats = "PĀRD"; }, BonusaKartiba::Klients, {"A1/Rīga"}},
        {"subscribed",
         [](BonusaFiltrs& f) { f.papildinfo = true; },
         BonusaKartiba::Klients,
         {"A1/Cēsis", "A1/Ogre", "A1/Rīga"}},
        {"unit phone", [](BonusaFiltrs& f) { f.telefons = "2911"; }, BonusaKartiba::Klients, {"A1/Cēsis"}},
        {"client phone",
         [](BonusaFiltrs& f) { f.telefons = "67000"; },
         BonusaKartiba::Klients,
         {"A1/Cēsis", "A1/Ogre", "A1/Rīga"}},
        {"mobile phone", [](BonusaFiltrs& f) { f.telefons = "29000"; }, BonusaKartiba::Klients, {"B2/"}},
        {"last date",
         [](BonusaFiltrs& f) { f.pedejaisDatums = "01.03.2024"; },
         BonusaKartiba::Klients,
         {"A1/Cēsis", "A1/Ogre", "A1/Rīga"}},
        {"bonus as shown",
         [](BonusaFiltrs& f) { f.bonuss = "19,000"; },
         BonusaKartiba::Klients,
         {"A1/Cēsis", "A1/Ogre", "A1/Rīga"}},
        {"unclaimed",
         [](BonusaFiltrs& f) { f.neiznemtais = "12,95"; },
         BonusaKartiba::Klients,
         {"A1/Cēsis", "A1/Ogre", "A1/Rīga"}},
        {"number fields not numbers",
         [](BonusaFiltrs& f) {
             f.bonuss = "x";
             f.pedejaisDatums = "vakar";
         },
         BonusaKartiba::Klients, visas},
        {"by code", [](BonusaFiltrs&) {}, BonusaKartiba::KlientaKods, visas},
        {"by contact",
         [](BonusaFiltrs&) {},
         BonusaKartiba::Kontakts,
         {"B2/", "A1/Ogre", "A1/Rīga", "A1/Cēsis"}},
    };
    for (const Gadijums& x : gadijumi) {
        // A fresh filter for each case, so that no condition carries over from the one before.
        BonusaFiltrs f;
        x.filtrs(f);
        EXPECT_EQ(saraksts(f, x.kartiba), x.rindas) << x.kas;
    }
    BonusaKartiba k = BonusaKartiba::Klients;
    EXPECT_TRUE(BonusaKartibaPecLauka("IDKODS", k));
    EXPECT_EQ(k, BonusaKartiba::KlientaKods);
    // An unknown field returns false and leaves `k` alone. It still holds the order set by the
    // successful call, which a reset to the default would change.
    EXPECT_FALSE(BonusaKartibaPecLauka("REALIZ", k));
    EXPECT_EQ(k, BonusaKartiba::KlientaKods);
}

TEST_F(BonusaAprekinsTests, BreakdownByWaybillNewestFirst) {
    QStringList r;
    // Unlike the client list, the breakdown also shows the payout made before the programme start.
    // P-3 is absent, having neither a bonus nor a payout. Payout rows show no sales and a negative
    // bonus including VAT, as in -5 × 1.21 = -6.050.
    for (const BonusaDetala& d : BonusaDetalas(c(), 401, b))
        r << QStringLiteral("%1 %2 %3 %4")
                 .arg(d.datums.toString("dd.MM.yyyy"), d.numurs)
                 .arg(d.realizacija, 0, 'f', 2)
                 .arg(d.bonuss, 0, 'f', 3);
    EXPECT_EQ(r, QStringList({"01.04.2024 P-2 0.00 -6.050", "01.03.2024 P-1 211.00 19.000",
                              "01.06.2023 P-0 0.00 -10.000"}));
}

TEST_F(BonusaAprekinsTests, MailLinkEachAddressOnce) {
    struct Gadijums {
        std::vector<std::pair<QString, QString>> adreses;
        QString saite;
    };
    const std::vector<Gadijums> gadijumi = {
        {{}, {}},
        {{{" ", ""}}, {}},
        {{{"a@x.lv", "ba@x.lv"}, {"a@x.lv", "ba@x.lv"}, {"", "A@x.lv"}}, "mailto:?bcc=a@x.lv;ba@x.lv"},
        // one address inside another is still listed; specials are encoded
        {{{"ba@x.lv", ""}, {"a@x.lv", ""}}, "mailto:?bcc=ba@x.lv;a@x.lv"},
        {{{"a&b=c?d@x.lv", "Jānis <j@x.lv>"}}, "mailto:?bcc=a%26b%3Dc%3Fd@x.lv;J%C4%81nis%20%3Cj@x.lv%3E"},
    };
    for (const Gadijums& x : gadijumi)
        EXPECT_EQ(BonusaEpastaSaite(x.adreses), x.saite);
}

} // namespace
