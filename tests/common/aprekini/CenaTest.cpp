/*
 * Checks how the price, discount and price lines of goods are worked out for a client, department
 * and date, against rows the fixture writes to the database. Each check inserts its goods, client
 * and department, sets the counterparty fields on a TN_KlprecInfo, lets Cena() or AkcijasCena()
 * calculate, and then reads the results from that same object. The user, the forbidden prices and
 * the price-list mode come from the shared fixture object d or from settings passed in place of
 * it, so they have to be set before the calculation. The decimal separator and the registered
 * calculation functions outlive a single object, so the checks that change them put them back at
 * the end.
 */
#include "common/aprekini/KlprecInfo.h"
#include "common/aprekini/PrecuAprekini.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "tests/common/aprekini/CenuRindas.h"
#include <QScopeGuard>
#include <functional>

namespace {

// Goods whose price number n is 10·n (new prices 100 + n), VAT 21, in a group of its own;
// a client and a selling department with price number 2.
struct CenasVide {
    // Row identifiers; 0 until vide() has inserted the rows.
    int prece = 0, klients = 0, nodala = 0, grupa = 0;
};

// The date windows are laid around this day: 1 to 31 May covers it, January does not, and
// new-price dates of 10 and 11 May fall on either side of the limit.
const QDateTime kCenuDiena(QDate(2024, 5, 10), QTime(12, 0));

} // namespace

// Helpers that write straight to the tables. An object that has already read a row does not learn
// of a later change by itself, so cases that alter such data load the goods again.
class CenaTest : public CenuRindas {
protected:
    // Makes a new set at each call, so what one case changes on its goods, group or client does
    // not reach the next one. The group goes in first because the goods row refers to it.
    CenasVide vide() {
        CenasVide v;
        v.grupa = ievietot(QStringLiteral("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('G', 0)"));
        // Column names and values grow in step, two per turn, because the INSERT matches them by
        // position. For n = 2 they add PARDCENA2 = 20 and NEWCENA2 = 102.
        QStringList k, p;
        for (int n = 1; n <= 16; ++n) {
            k << QStringLiteral("PARDCENA%1").arg(n) << QStringLiteral("NEWCENA%1").arg(n);
            p << QString::number(10 * n) << QString::number(100 + n);
        }
        v.prece = ievietot(
            QStringLiteral("INSERT INTO N_KLPREC (GNOS, NODOKLIS, ISPRGRUPA, %1) VALUES ('P', 21, :G, %2)")
                .arg(k.join(QStringLiteral(", ")), p.join(QStringLiteral(", "))),
            {{"G", v.grupa}});
        v.klients = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('K')"));
        v.nodala = nodala(2);
        return v;
    }
    // dates as QVariant (null: empty), a kind of 0 left empty
    static db::Value dat(const QVariant& x) { return x.isNull() ? db::Value() : db::Value(x.toDate()); }
    // The flag decides how the row is read: 1 takes cena1 as a fixed price, 2 takes atlaide as a
    // discount, 3 takes cena1 as a price number. The kind kn tells whether kam is a client (1) or
    // a department (2). A nonzero cenasNr puts the price on that line of a department's price
    // list, counted from 1.
    void spec(int prece, int kam, int kn, int flag, double cena1, double atlaide, const QVariant& no,
              const QVariant& lidz, int cenasNr = 0) {
        specCena(prece, kam, kn == 0 ? db::Value() : db::Value(kn), flag, cena1, atlaide, dat(no), dat(lidz),
                 cenasNr);
    }
    // Same flags as spec(), but the row holds for a whole goods group: 1 with 9 gives price 9, 2
    // with -4 gives a discount of -4.
    void grupasCena(int grupa, int klients, int flag, double cena1, double atlaide, const QVariant& no,
                    const QVariant& lidz) {
        grupasCenaRinda(grupa, klients, flag, cena1, atlaide, dat(no), dat(lidz));
    }
    // One promotion with one goods line. The number kada says which of the prices it replaces, no
    // is the price before and uz the price during it; nedot "T" makes the promotion refuse
    // discounts.
    int akcija(int nodala, int prece, int kada, double no, double uz, const QDate& sak, const QDate& beig,
               const char* nedot = "F") {
        // The header row has to exist first, since its identifier links the goods line to it.
        const int a =
            ievietot(QStringLiteral("INSERT INTO O_PARCPV (PZ_VEIDS, ISNODALA, AKCIJA_NO, AKCIJA_LIDZ, "
                                    "AKCNEDOTATL) VALUES (1, :N, :S, :B, :T)"),
                     {{"N", nodala}, {"S", sak}, {"B", beig}, {"T", nedot}});
        ievietot(
            QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, CENA_NO, CENA_UZ) VALUES "
                           "(:A, :P, :K, :NO, :UZ)"),
            {{"A", a}, {"P", prece}, {"K", kada}, {"NO", no}, {"UZ", uz}});
        return a;
    }
    // Table and column names cannot be bound as parameters, so they are put into the statement
    // text; the value and the identifier are bound.
    void atjaunot(const char* tabula, int isn, const QString& kol, const db::Value& v) {
        izpildit(QStringLiteral("UPDATE %1 SET %2 = :V WHERE ISN = :I").arg(QLatin1String(tabula), kol),
                 {{"V", v}, {"I", isn}});
    }
};

TEST_F(CenaTest, PriceAndDiscountForClientAndDepartment) {
    // A range this wide counts as permanent: a rule with these dates gives way to one dated within
    // May.
    const QVariant muz0 = QDate(1900, 1, 1), muz1 = QDate(3000, 12, 31);
    const QVariant d0 = QDate(2024, 5, 1), d1 = QDate(2024, 5, 31);
    using Sagatavot = std::function<void(CenasVide&, TN_KlprecInfo&)>;
    struct Gadijums {
        const char* nos;
        Sagatavot sag;
        double cena, atlaide;
        int rinda;
        bool spec;
    };
    const Gadijums gadijumi[] = {
        {"department price number", [](CenasVide&, TN_KlprecInfo&) {}, 20, 0, 1, false},
        {"client's department pairs",
         [&](CenasVide& v, TN_KlprecInfo&) {
             atjaunot("N_KLIENT", v.klients, "NODALAS_CENAS", QStringLiteral("9999|3|%1|5|").arg(v.nodala));
         },
         50, 0, 4, false},
        {"pairs of other departments, price group",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // No pair names the selling department, so the client's own price group 4 decides,
             // ahead of the department's number 2.
             atjaunot("N_KLIENT", v.klients, "NODALAS_CENAS", QStringLiteral("9999|3|"));
             atjaunot("N_KLIENT", v.klients, "CENUGRUPA", 4);
         },
         40, 0, 3, false},
        {"department as counterparty",
         [&](CenasVide&, TN_KlprecInfo& p) {
             // With flag 2 ISKLIENT is a department, and the number of the receiving department,
             // 6, is used instead of the seller's 2.
             p.KLIENTNODALAFLAG = 2;
             p.ISKLIENT = nodala(6);
         },
         60, 0, 5, false},
        {"new prices from their date",
         [&](CenasVide& v, TN_KlprecInfo& p) {
             // The first day counts: new prices dated 10 May already hold on 10 May. The object
             // was made before this update, so the goods are loaded again.
             atjaunot("N_KLPREC", v.prece, "NEWCENDAT", QDate(2024, 5, 10));
             p.IeladetPecISN();
         },
         102, 0, 1, false},
        {"new prices not yet",
         [&](CenasVide& v, TN_KlprecInfo& p) {
             atjaunot("N_KLPREC", v.prece, "NEWCENDAT", QDate(2024, 5, 11));
             p.IeladetPecISN();
         },
         20, 0, 1, false},
        {"dated fixed price",
         [&](CenasVide& v, TN_KlprecInfo&) { spec(v.prece, v.klients, 1, 1, 12.1, 0, d0, d1); }, 12.1, 0, 0,
         true},
        {"fixed price without VAT, local client",
         [&](CenasVide& v, TN_KlprecInfo& p) {
             // The fixed price includes VAT: 12.1 / 1.21 = 10.
             spec(v.prece, v.klients, 1, 1, 12.1, 0, d0, d1);
             p.BezPVN = true;
         },
         10, 0, 0, true},
        {"fixed price without VAT, foreign client",
         [&](CenasVide& v, TN_KlprecInfo& p) {
             spec(v.prece, v.klients, 1, 1, 12.1, 0, d0, d1);
             // For a client marked as foreign the fixed price is taken as it stands, so BezPVN
             // takes nothing off.
             atjaunot("N_KLIENT", v.klients, "ARZEMPIEG", "T");
             p.BezPVN = true;
         },
         12.1, 0, 0, true},
        {"expired dated price is ignored",
         [&](CenasVide& v, TN_KlprecInfo&) {
             spec(v.prece, v.klients, 1, 1, 12.1, 0, QDate(2024, 1, 1), QDate(2024, 1, 31));
         },
         20, 0, 1, false},
        {"two dated discounts: the higher one",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // Higher is meant by sign: -5 is greater than -10, so the smaller reduction wins.
             spec(v.prece, v.klients, 1, 2, 0, -10, d0, d1);
             spec(v.prece, v.klients, 1, 2, 0, -5, d0, d1);
         },
         20, -5, 1, false},
        {"dated before permanent",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // The dated discount is used on the ordinary price 20; the permanent fixed price of 5
             // is not taken even though it was added later.
             spec(v.prece, v.klients, 1, 2, 0, -9, d0, d1);
             spec(v.prece, v.klients, 1, 1, 5, 0, muz0, muz1);
         },
         20, -9, 1, false},
        {"permanent price number with empty dates",
         [&](CenasVide& v, TN_KlprecInfo&) { spec(v.prece, v.klients, 0, 3, 4, 0, QVariant(), QVariant()); },
         40, 0, 3, false},
        {"the selling department's permanent discount joins the client's",
         [&](CenasVide& v, TN_KlprecInfo&) { spec(v.prece, v.nodala, 2, 2, 0, -7, muz0, muz1); }, 20, -7, 1,
         false},
        {"dated group price",
         [&](CenasVide& v, TN_KlprecInfo&) { grupasCena(v.grupa, v.klients, 1, 9, 0, d0, d1); }, 9, 0, 0,
         true},
        {"permanent group discount ending 30.12.1899",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // An end date of 30.12.1899, day zero of the Delphi date count, means no end, so the
             // discount still holds in 2024.
             grupasCena(v.grupa, v.klients, 2, 0, -4, QVariant(), QDate(1899, 12, 30));
         },
         20, -4, 1, false},
        {"group discount by discount group 4",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // The client's discount group picks the column: 4 reads ATLAIDE4, so -7 and not -3.
             atjaunot("N_PRGRUP", v.grupa, "ATLAIDE1", -3.0);
             atjaunot("N_PRGRUP", v.grupa, "ATLAIDE4", -7.0);
             atjaunot("N_KLIENT", v.klients, "ATLGRUPA", 4);
         },
         20, -7, 1, false},
        {"discount group 9 takes the first",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // Group 9 selects no column of its own and falls back to ATLAIDE1, even though
             // ATLAIDE4 is filled.
             atjaunot("N_PRGRUP", v.grupa, "ATLAIDE1", -3.0);
             atjaunot("N_PRGRUP", v.grupa, "ATLAIDE4", -7.0);
             atjaunot("N_KLIENT", v.klients, "ATLGRUPA", 9);
         },
         20, -3, 1, false},
        {"a tiny group discount gives the caller's",
         [&](CenasVide& v, TN_KlprecInfo& p) {
             // A discount of 0.005 counts as none, which lets the caller's NoklAtlaide through.
             atjaunot("N_PRGRUP", v.grupa, "ATLAIDE4", 0.005);
             atjaunot("N_KLIENT", v.klients, "ATLGRUPA", 4);
             p.NoklAtlaide = -2;
         },
         20, -2, 1, false},
        {"permanent discount cut to the maximum",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // MINCENFLAG 1 makes MINCENA a limit on the discount, so -20 becomes -15. The user is
             // changed because ADMIN, set before each case, is not held to the limit.
             atjaunot("N_KLPREC", v.prece, "PASTAVIGATLAID", -20.0);
             atjaunot("N_KLPREC", v.prece, "MINCENFLAG", 1);
             atjaunot("N_KLPREC", v.prece, "MINCENA", -15.0);
             d.LietotajaVards = QStringLiteral("ANNA");
         },
         20, -15, 1, false},
        {"below the maximum for who may",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // Same goods as in the case above, but the user stays ADMIN and the full -20 remains.
             atjaunot("N_KLPREC", v.prece, "PASTAVIGATLAID", -20.0);
             atjaunot("N_KLPREC", v.prece, "MINCENFLAG", 1);
             atjaunot("N_KLPREC", v.prece, "MINCENA", -15.0);
         },
         20, -20, 1, false},
        {"promotion with discount",
         [&](CenasVide& v, TN_KlprecInfo&) {
             akcija(v.nodala, v.prece, 2, 20, 15, QDate(2024, 5, 1), QDate(2024, 5, 20));
             atjaunot("N_KLPREC", v.prece, "PASTAVIGATLAID", -20.0);
         },
         15, -20, 1, false},
        {"promotion that allows no discount",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // The "T" drops the permanent discount of -20 while the promotion price 15 stays.
             akcija(v.nodala, v.prece, 2, 20, 15, QDate(2024, 5, 1), QDate(2024, 5, 20), "T");
             atjaunot("N_KLPREC", v.prece, "PASTAVIGATLAID", -20.0);
         },
         15, 0, 1, false},
        {"no-discount promotion keeps a price number's group discount",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // The dated row gives price number 2 rather than a price, and the group discount that
             // comes with it survives the promotion's "T".
             akcija(v.nodala, v.prece, 2, 20, 15, QDate(2024, 5, 1), QDate(2024, 5, 20), "T");
             atjaunot("N_PRGRUP", v.grupa, "ATLAIDE1", -3.0);
             spec(v.prece, v.klients, 1, 3, 2, 0, d0, d1);
         },
         15, -3, 1, false},
        {"later ending promotion wins",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // Both promotions cover 10 May; the one ending on the 30th wins although it was
             // inserted first.
             akcija(v.nodala, v.prece, 2, 20, 14, QDate(2024, 5, 1), QDate(2024, 5, 30));
             akcija(v.nodala, v.prece, 2, 20, 13, QDate(2024, 5, 1), QDate(2024, 5, 20));
         },
         14, 0, 1, false},
        {"newest promotion for no number stops all",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // The line for number 0 ends later and was added last, so it is the one chosen. It
             // fits no price number, and the promotion at 14 is not used in its place: the
             // ordinary 20 stays.
             akcija(v.nodala, v.prece, 2, 20, 14, QDate(2024, 5, 1), QDate(2024, 5, 20));
             akcija(v.nodala, v.prece, 0, 20, 13, QDate(2024, 5, 1), QDate(2024, 5, 30));
         },
         20, 0, 1, false},
        {"forbidden number falls back to the department's",
         [&](CenasVide& v, TN_KlprecInfo&) {
             atjaunot("N_KLIENT", v.klients, "CENUGRUPA", 3);
             d.AizliegtasCenas = QStringLiteral("|3|");
         },
         20, 0, 1, false},
        {"forbidden number with department number 1",
         [&](CenasVide& v, TN_KlprecInfo&) {
             atjaunot("N_KLIENT", v.klients, "CENUGRUPA", 3);
             atjaunot("N_DEPART", v.nodala, "CENKODS", 1);
             d.AizliegtasCenas = QStringLiteral("|3|");
         },
         -1, 0, 2, false},
        {"price-list mode: the department's price list",
         [&](CenasVide& v, TN_KlprecInfo& p) {
             d.PARDCENASAR = true;
             spec(v.prece, v.nodala, 2, 1, 7.5, 0, QDate(2024, 1, 1), QDate(2024, 12, 31), 1);
             spec(v.prece, v.nodala, 2, 1, 8.5, 0, QDate(2024, 1, 1), QDate(2024, 12, 31), 2);
             p.KLIENTNODALAFLAG = 2;
             p.ISKLIENT = nodala(2);
         },
         8.5, 0, 1, false},
        {"price-list mode: index beyond the list takes line 0",
         [&](CenasVide& v, TN_KlprecInfo& p) {
             d.PARDCENASAR = true;
             spec(v.prece, v.nodala, 2, 1, 7.5, 0, QDate(2024, 1, 1), QDate(2024, 12, 31), 1);
             p.KLIENTNODALAFLAG = 2;
             p.ISKLIENT = nodala(5);
         },
         7.5, 0, 0, false},
        {"price-list mode: a client takes the department's price as a fixed one",
         [&](CenasVide& v, TN_KlprecInfo&) {
             // Here the counterparty is still a client, and the department's row then counts as a
             // fixed price, unlike in the two cases above.
             d.PARDCENASAR = true;
             spec(v.prece, v.nodala, 2, 1, 7.5, 0, QDate(2024, 1, 1), QDate(2024, 12, 31), 1);
         },
         7.5, 0, 0, true},
        {"price-list mode: a promotion",
         [&](CenasVide& v, TN_KlprecInfo&) {
             d.PARDCENASAR = true;
             akcija(v.nodala, v.prece, 1, 9, 6, QDate(2024, 5, 1), QDate(2024, 5, 20));
         },
         6, 0, 0, false},
    };
    for (const Gadijums& g : gadijumi) {
        // Cases change these three on the shared d, so each must be reset or ANNA, the forbidden 3
        // or the price-list mode would carry over into the next case.
        d.LietotajaVards = QStringLiteral("ADMIN");
        d.AizliegtasCenas.clear();
        d.PARDCENASAR = false;
        CenasVide v = vide();
        TN_KlprecInfo p(c(), d, d, v.prece);
        p.KLIENTNODALAFLAG = 1;
        p.ISKLIENT = v.klients;
        p.ISNODALA = v.nodala;
        p.DATUMS = kCenuDiena;
        // Runs after p was made, so a case may change either the rows or d; the expected results
        // hold only if p looks at d while calculating.
        g.sag(v, p);
        // Cena() also fills PardCena, Atlaide, CenasRinda and SpecCena, so it has to run before
        // they are read.
        const double cena = p.Cena();
        EXPECT_NEAR(cena, g.cena, 1e-9) << g.nos;
        EXPECT_DOUBLE_EQ(p.PardCena, cena) << g.nos;
        EXPECT_DOUBLE_EQ(p.Atlaide, g.atlaide) << g.nos;
        EXPECT_EQ(p.CenasRinda, g.rinda) << g.nos;
        EXPECT_EQ(p.SpecCena, g.spec) << g.nos;
    }
}

// A card asks the user and the firm it was made with, never the session: a till user's forbidden
// number and the firm's price-list mode hold with no data module at all, and the goods it inserts
// carry that user.
TEST_F(CenaTest, CardTakesTheUserAndFirmItIsGiven) {
    CenasVide v = vide();
    atjaunot("N_KLIENT", v.klients, "CENUGRUPA", 3);
    d.LietotajaVards = QStringLiteral("ADMIN");
    d.AizliegtasCenas.clear();
    d.PARDCENASAR = false;
    Lietotajs kase;
    kase.LietotajaVards = QStringLiteral("KASE");
    kase.LietotajaTiesibas = QStringLiteral("00_TTTT");
    kase.AizliegtasCenas = QStringLiteral("|3|");
    FirmasIestatijumi firma;
    // A new card for each user, so nothing worked out for one is left for the other.
    auto cena = [&](const Lietotajs& l) {
        TN_KlprecInfo p(c(), l, firma, v.prece);
        p.KLIENTNODALAFLAG = 1;
        p.ISKLIENT = v.klients;
        p.ISNODALA = v.nodala;
        p.DATUMS = kCenuDiena;
        return p.Cena();
    };
    EXPECT_DOUBLE_EQ(cena(d), 30);    // the client's number 3
    EXPECT_DOUBLE_EQ(cena(kase), 20); // forbidden to the till: the department's number

    // the firm's price-list mode: the department's price list instead of the sixteen prices
    spec(v.prece, v.nodala, 2, 1, 7.5, 0, QDate(2024, 1, 1), QDate(2024, 12, 31), 1);
    // AkcijasCena() fills the list without a client being set. The list is returned by value
    // because the card ends with the call.
    auto saraksts = [&](const FirmasIestatijumi& f) {
        TN_KlprecInfo p(c(), kase, f, v.prece);
        p.ISNODALA = v.nodala;
        p.DATUMS = kCenuDiena;
        p.AkcijasCena();
        return *p.CenuSaraksts;
    };
    EXPECT_EQ(saraksts(firma).size(), 16);
    // A forbidden price keeps its place in the list as -1, so the other lines still match their
    // numbers: index 2 is number 3.
    EXPECT_EQ(saraksts(firma).at(2), QStringLiteral("-1"));
    firma.PARDCENASAR = true;
    EXPECT_EQ(saraksts(firma), QStringList{QStringLiteral("7.5")});

    // Identifier 0 makes an empty card; IevietotPreci() then inserts the goods and sets ISN.
    TN_KlprecInfo jauna(c(), kase, firma, 0);
    jauna.GNOS = QStringLiteral("Kases prece");
    ASSERT_TRUE(jauna.IevietotPreci());
    EXPECT_GT(jauna.ISN, 1);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT IEVKODS FROM N_KLPREC WHERE ISN = :I"),
                                  {{"I", jauna.ISN}}),
              QStringLiteral("KASE"));
    kase.LietotajaTiesibas.clear(); // the right to add goods is the given user's too
    TN_KlprecInfo bez(c(), kase, firma, 0);
    bez.GNOS = QStringLiteral("Nav atļauta");
    // Without the right the call still returns true but leaves ISN at 1, so the identifier and not
    // the result tells whether new goods were added.
    EXPECT_TRUE(bez.IevietotPreci());
    EXPECT_EQ(bez.ISN, 1);
}

// Covers the text of the price lines: number, name and promotion mark, under both decimal
// separators, and the extra line for the current price.
TEST_F(CenaTest, PriceLinesSuffixesCurrentPriceAndSeparators) {
    izpildit(QStringLiteral("UPDATE N_ISI SET ISICENA1NOS = 'Mazumtirdzniecība', CENA1_ID = 'MT', "
                            "ISICENA2NOS = '2. cena', ISICENA3NOS = 'Vairum'"));
    // The UPDATE above changes nothing in an empty table, so the row is inserted in that case.
    if (skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_ISI")) == 0)
        izpildit(QStringLiteral("INSERT INTO N_ISI (ISICENA1NOS, CENA1_ID, ISICENA2NOS, ISICENA3NOS) VALUES "
                                "('Mazumtirdzniecība', 'MT', '2. cena', 'Vairum')"));
    CenasVide v = vide();
    akcija(v.nodala, v.prece, 4, 40, 33, QDate(2024, 5, 1), QDate(2024, 5, 20));
    for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        core::setDecimalSeparator(sep);
        TN_KlprecInfo p(c(), d, d, v.prece);
        p.ISNODALA = v.nodala;
        p.DATUMS = kCenuDiena;
        p.ArPaskaidrojumu = true;
        p.BezPVN = true;
        p.PasreizejaCena = 7.77;
        p.AkcijasCena();
        // A reference into the card's own list, so the lines are checked before AkcijasCena() is
        // called again below.
        const QStringList& l = *p.CenuSaraksts;
        // Sixteen prices and the current price as the last line; the checks below index up to 16,
        // so a shorter list must stop the test here.
        ASSERT_EQ(l.size(), 17);
        EXPECT_EQ(
            l[0],
            QStringLiteral("8.2644628 <- Mazumtirdzniecība|MT>").replace(QLatin1Char('.'), sep)); // 10 / 1.21
        EXPECT_EQ(l[1], QStringLiteral("16.5289256").replace(QLatin1Char('.'), sep)); // "2. cena" is no name
        EXPECT_EQ(l[2], QStringLiteral("24.7933884 <- Vairum>").replace(QLatin1Char('.'), sep));
        EXPECT_EQ(l[3], QStringLiteral("27.2727273 <AKCIJA !>").replace(QLatin1Char('.'), sep));
        // BezPVN takes no VAT off the current price: 7.77 stays 7.77.
        EXPECT_EQ(l[16], QStringLiteral("7.7700000").replace(QLatin1Char('.'), sep));
        EXPECT_DOUBLE_EQ(p.CENA_UZ[3], 33); // as stored
        // Unlike the promotion price, the price before it is held without VAT: 40 / 1.21 is about
        // 33.06.
        EXPECT_NEAR(p.CENA_NO[3], 40 / 1.21, 1e-9);
        EXPECT_EQ(p.AKCIJA_LIDZ[3].date(), QDate(2024, 5, 20));
        // Reads the number back from a line with a name after it, whichever separator is set.
        EXPECT_NEAR(*TN_KlprecInfo::RindasVertiba(l[2]), 24.7933884, 1e-9);

        // a current price equal to a line adds none
        p.PasreizejaCena = 30 / 1.21;
        p.AkcijasCena();
        EXPECT_EQ(p.CenuSaraksts->size(), 16);
    }
    // The expected texts below are written with a point, and later tests must not inherit the
    // comma.
    core::setDecimalSeparator(QLatin1Char('.'));

    // goods not loaded: only the current price
    TN_KlprecInfo tuks(c(), d, d, 0);
    tuks.PasreizejaCena = 2;
    EXPECT_DOUBLE_EQ(tuks.Cena(), 2);
    EXPECT_EQ(*tuks.CenuSaraksts, QStringList{QStringLiteral("2.0000000")});

    // a department pair whose number is not a whole number is refused
    TN_KlprecInfo p(c(), d, d, v.prece);
    p.KLIENTNODALAFLAG = 1;
    p.ISKLIENT = v.klients;
    p.ISNODALA = v.nodala;
    izpildit(QStringLiteral("UPDATE N_KLIENT SET NODALAS_CENAS = :T WHERE ISN = :I"),
             {{"T", QStringLiteral("%1|x|").arg(v.nodala)}, {"I", v.klients}});
    // The pair has to name the selling department, otherwise its number might never be needed.
    EXPECT_THROW(p.Cena(), core::Error);
}

// Registers the goods calculations for use by AtrastArtikulu() and UzlimesCenasNoPreces(), then
// checks their results in the database and in the returned prices.
TEST_F(CenaTest, LowerLibrariesUseTheGoodsObject) {
    RegistretPrecuAprekinus(d, d);
    d.LietotajaVards = QStringLiteral("ADMIN");
    // No goods carry the article EDI-1 at first, so the call adds them, and the query below reads
    // what was written.
    EXPECT_EQ(AtrastArtikulu(c(), d.LietotajaDati(), d.DEF_PVN, QStringLiteral("EDI-1"),
                             QStringLiteral("PIRC"), QStringLiteral("PIEG"), QStringLiteral("Jauna"),
                             QStringLiteral("kg"), QStringLiteral("12"), {}, {}),
              QStringLiteral("PIEG"));
    db::Query q(
        c(), QStringLiteral("SELECT ARTIKULS, ARTIKULS2, ARTIKULS6, GNOS, MERVIENIBA, NODOKLIS, ISSERTIF1, "
                            "ISPRKLIENT, IEVKODS FROM N_KLPREC WHERE ARTIKULS = 'EDI-1'"));
    q.open();
    // Stops before the fields of a missing row would be read.
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(u"ARTIKULS2").asString(), QStringLiteral("PIRC"));
    EXPECT_EQ(q.field(u"ARTIKULS6").asString(), QStringLiteral("PIEG"));
    EXPECT_EQ(q.field(u"MERVIENIBA").asString(), QStringLiteral("kg"));
    EXPECT_DOUBLE_EQ(q.field(u"NODOKLIS").asDouble(), 12);
    EXPECT_EQ(q.field(u"ISSERTIF1").asInt(), 1); // written by the object, not by the bare insert
    EXPECT_EQ(q.field(u"IEVKODS").asString(), QStringLiteral("ADMIN"));

    CenasVide v = vide();
    akcija(v.nodala, v.prece, 2, 20, 15, QDate(2024, 5, 1), QDate(2024, 5, 20));
    UzlimesCenuJautajums j;
    j.prece = v.prece;
    j.cenuVeids = 2;
    // One department serves as both the key and the selling department, matching the one the
    // promotion was entered for.
    j.atslega = j.nodala = v.nodala;
    j.datums = QDate(2024, 5, 10);
    const UzlimesCenas r = UzlimesCenasNoPreces(c(), d, d, j);
    EXPECT_DOUBLE_EQ(r.cena, 15);
    // The arrays are indexed by price number less one: number 2 is at index 1, and index 0 has no
    // promotion, so its date is invalid.
    EXPECT_DOUBLE_EQ(r.akcijasCena[1], 15);
    EXPECT_DOUBLE_EQ(r.pirmsAkcijas[1], 20);
    EXPECT_EQ(r.akcijaLidz[1], QDate(2024, 5, 20));
    EXPECT_FALSE(r.akcijaNo[0].isValid());
    // Empty functions take the registrations away again, so later tests do not run with those made
    // here.
    IestatitUzlimesCenuAprekinu({});
    IestatitPrecesIevietosanu({});
}
