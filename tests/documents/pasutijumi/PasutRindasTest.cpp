/*
 * Exercises order lines against a test database: checking, saving, deleting, the commands over all
 * lines of an order, and automatic ordering. PasutRindasKontrole judges a line and also changes
 * it, filling in the price and raising a quantity to full boxes; after PasutSaglabatRindu the
 * line, its log row and the order total must agree. Refusals come back as a PasutKluda that tests
 * false when the work may go on, while a database error, a missing right or a cancel is thrown.
 * The fixture answers the questions asked along the way, Yes unless a test says No.
 */
#include "documents/pasutijumi/PasutRindas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"

#include <cmath>

namespace {

// An open buyer order of department A on an open day, goods with box, minimum and price rules, and
// the answers to the save's questions by number.
class PasutRindasTests : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        // With 'F' a day closed in O_DIENAS is closed for orders too; DeletingLines sets 'T' to
        // lift that. The statement works whether or not row 10 exists.
        izpildit("UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT) VALUES (10, 'F') MATCHING (ISN)");
        h = pasutijums(QStringLiteral("P-7"), QDate(2024, 3, 5), QStringLiteral("PIEGADPIRCEJS=2"));
        p = prece(QStringLiteral("A-1"));
        commit();
        vide.lietotajs = QStringLiteral("ADMIN");
        // 12.10 includes 21 % VAT, so the usual line price is 12.10 / 1.21 = 10; the part in angle
        // brackets does not count towards the number.
        vide.cenuTeksts = QStringLiteral("12.10<Pamatcena>");
        // Notes the number of each question and answers Yes unless atbildes says otherwise. The
        // lambda holds the fixture's this, so copies of vide still read the same atbildes, and a
        // case may change an answer after the copy is made.
        vide.jautat = [this](const PasutJautajums& j) {
            jautajumi << j.nr;
            return atbildes.value(j.nr, true);
        };
    }
    PasutRinda jauna(int prece, double daudz = 2) {
        PasutRinda r;
        r.isprece = prece;
        r.daudzums = daudz;
        r.nodoklis = 21;
        return r;
    }
    // Changes existing goods and commits at once. kol goes into the SQL text as it stands, and the
    // parameter name P belongs to the goods key.
    void precei(int prece, const QString& kol, const db::Params& par = {}) {
        db::Params visi = par;
        visi.set("P", prece);
        izpildit("UPDATE N_KLPREC SET " + kol + " WHERE ISN=:P", visi);
        commit();
    }
    int rindas(int pas) {
        return int(skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV=:H", {{"H", pas}}));
    }
    // Counts log rows for order lines across the whole database; entries logged against the order
    // header, with BAZE O_PASPAV, are left out.
    int zurnals(const QString& t) {
        return int(
            skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T AND BAZE='O_PASPRC'", {{"T", t}}));
    }
    // The order's stored total read by another workstation, against the lines' own sum.
    void summasAtbilst(int pas) {
        // A separate connection sees only committed rows, so both figures come from what was
        // really stored.
        auto otra = tdb.connect();
        const double kopa = db::scalar<double>(
            *otra, "SELECT COALESCE(KOPSUMMA, 0) FROM O_PASPAV WHERE ISN=:H", {{"H", pas}}, 0.0);
        // ATLAIDE is negative for a reduction, so -10 multiplies by 0.9; a NULL discount or VAT
        // rate counts as 0.
        const double rindu = db::scalar<double>(
            *otra,
            "SELECT COALESCE(SUM(CENA*DAUDZUMS*(1+COALESCE(ATLAIDE,0)/100)*(1+COALESCE(NODOKLIS,0)/100)), 0) "
            "FROM "
            "O_PASPRC WHERE ISPASPAV=:H",
            {{"H", pas}}, 0.0);
        EXPECT_LE(std::abs(kopa - rindu), 0.011) << kopa << " " << rindu;
    }

    int h = 0, p = 0;
    PasutRindasVide vide;
    QList<int> jautajumi;
    QHash<int, bool> atbildes;
};

// Each case starts from a line and an order that pass, and sagatavot then spoils something or sets
// a borderline value. Number 0 means that the line passes. For questions 10 and 11 the number
// comes back only when the answer is No.
TEST_F(PasutRindasTests, EverySaveCheckInOrder) {
    const int cits = ievietot("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS, "
                              "PZ_BLOK) VALUES ('B', '2024-03-05', :K, :N, 2, 'T')",
                              {{"K", k1}, {"N", nodA}});
    // With SORTIM_PIEGAD set, goods p are refused for this client as belonging to another
    // supplier.
    const int sort = ievietot("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS, "
                              "SORTIM_PIEGAD) VALUES ('S', '2024-03-05', :K, :N, 1, 'T')",
                              {{"K", k1}, {"N", nodA}});
    const int slegta = ievietot("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS) "
                                "VALUES ('L', '2024-03-12', :K, :N, 2)",
                                {{"K", k1}, {"N", nodA}});
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-03-12', 'T')");
    const int neaktiva = prece(QStringLiteral("N"));
    precei(neaktiva, "NEAKTIVA='T'");
    const int minmax = prece(QStringLiteral("M"));
    precei(minmax, "MIN_PASUT=5, MAX_PASUT=10");
    const int kaste = prece(QStringLiteral("K"));
    // These goods are in group 1 and come in boxes of 6; the client's group list '|1|' below makes
    // full boxes compulsory for that group.
    precei(kaste, "SKKASTE=6, ISPRGRUPA=1");
    izpildit("UPDATE N_KLIENT SET PRGRUPPILNKAST='|1|' WHERE ISN=:K", {{"K", k1}});
    const int minc = prece(QStringLiteral("MC"));
    // MINCENFLAG decides how MINCENA is read: with 0 it is a lowest price, here 1.00; with 1 it is
    // the largest discount in percent, here -10.
    precei(minc, "MINCENA=1.00, MINCENFLAG=0");
    const int mina = prece(QStringLiteral("MA"));
    precei(mina, "MINCENA=-10, MINCENFLAG=1");

    struct Gadijums {
        const char* nosaukums;
        std::function<void(PasutRinda&, int&, PasutRindasVide&)> sagatavot;
        int nr;
        QString atslega, fokuss;
    } gadijumi[] = {
        {"no goods", [](PasutRinda& r, int&, PasutRindasVide&) { r.isprece = 0; }, 2, "InsertInParcenosana1",
         "PrIzvele"},
        {"article number 17", [](PasutRinda& r, int&, PasutRindasVide&) { r.artikulaNr = 17; }, 3,
         "btSavePRClick1", "ARTIKULA_NR"},
        {"article number 0 passes",
         [](PasutRinda& r, int&, PasutRindasVide&) { r.artikulaNr = 0; },
         0,
         {},
         {}},
        {"no quantity", [](PasutRinda& r, int&, PasutRindasVide&) { r.daudzums = 0; }, 4,
         "InsertInParcenosana2", "cmbDaudzums"},
        {"locked order", [&](PasutRinda&, int& pas, PasutRindasVide&) { pas = cits; }, 5, "btSaveClick5", {}},
        {"other supplier", [&](PasutRinda&, int& pas, PasutRindasVide&) { pas = sort; }, 6, {}, {}},
        {"locked day", [&](PasutRinda&, int& pas, PasutRindasVide&) { pas = slegta; }, 8, "BtEditClick", {}},
        {"inactive goods",
         [&](PasutRinda& r, int&, PasutRindasVide&) { r.isprece = neaktiva; },
         9,
         "btSavePRClick3",
         {}},
        {"below minimum, No",
         [&](PasutRinda& r, int&, PasutRindasVide&) {
             r.isprece = minmax;
             r.daudzums = 4;
             atbildes[10] = false;
         },
         10,
         {},
         {}},
        {"above maximum, No",
         [&](PasutRinda& r, int&, PasutRindasVide&) {
             r.isprece = minmax;
             r.daudzums = 11;
             atbildes[11] = false;
         },
         11,
         {},
         {}},
        {"above maximum, Yes",
         [&](PasutRinda& r, int&, PasutRindasVide&) {
             r.isprece = minmax;
             r.daudzums = 11;
         },
         0,
         {},
         {}},
        {"not full boxes",
         [&](PasutRinda& r, int&, PasutRindasVide&) {
             // 7 is not a multiple of 6: the check refuses and raises the line's quantity to the
             // next full box, 12, which is tested after the call.
             r.isprece = kaste;
             r.daudzums = 7;
         },
         12, "btSavePRClick4", "cmbDaudzums"},
        {"full boxes within 0.001",
         [&](PasutRinda& r, int&, PasutRindasVide&) {
             // Off from two full boxes by 0.0005, which the tolerance of 0.001 lets through.
             r.isprece = kaste;
             r.daudzums = 12.0005;
         },
         0,
         {},
         {}},
        {"no header", [](PasutRinda&, int& pas, PasutRindasVide&) { pas = 0; }, 14, "InsertInParcenosana3",
         "cmbDaudzums"},
        {"minimum price met",
         [&](PasutRinda& r, int&, PasutRindasVide& v) {
             // The text's price with VAT is compared in whole cents: 0.996 counts as 1.00 and
             // passes, while 0.994 in the next case counts as 0.99 and fails. With VAT taken off,
             // both would lie well under 1.00.
             r.isprece = minc;
             v.cenuTeksts = QStringLiteral("0.996");
         },
         0,
         {},
         {}},
        {"below minimum price",
         [&](PasutRinda& r, int&, PasutRindasVide& v) {
             r.isprece = minc;
             v.cenuTeksts = QStringLiteral("0.994");
         },
         18,
         "btSavePRClick5",
         {}},
        {"below minimum price, user may",
         [&](PasutRinda& r, int&, PasutRindasVide& v) {
             r.isprece = minc;
             v.cenuTeksts = QStringLiteral("0.994");
             v.varZemMinCen = true;
         },
         0,
         {},
         {}},
        {"discount beyond the largest",
         [&](PasutRinda& r, int&, PasutRindasVide&) {
             r.isprece = mina;
             r.atlaide = -15;
         },
         18,
         "btSavePRClick5",
         {}},
        {"largest discount",
         [&](PasutRinda& r, int&, PasutRindasVide&) {
             r.isprece = mina;
             r.atlaide = -10;
         },
         0,
         {},
         {}},
    };
    commit();
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // A No set by one case must not reach the next; r, pas and v are made anew for the same
        // reason.
        atbildes.clear();
        PasutRinda r = jauna(p);
        int pas = h;
        PasutRindasVide v = vide;
        g.sagatavot(r, pas, v);
        const PasutKluda k = PasutRindasKontrole(c(), pas, r, v);
        EXPECT_EQ(k.nr, g.nr) << k.teksts.toStdString();
        EXPECT_EQ(k.atslega, g.atslega);
        EXPECT_EQ(k.fokuss, g.fokuss);
        if (g.nr == 12) {
            EXPECT_DOUBLE_EQ(r.daudzums, 12);
        }
        if (g.nr == 6) {
            EXPECT_EQ(k.teksts,
                      QStringLiteral("Precei ir cits piegādātājs !\n Pasūtīt no Alfa SIA nedrīkst !!!"));
        }
    }
    // the price comes from the list's text, with VAT unless "Cena ir bez PVN"; a text that is no number is 0
    PasutRinda r = jauna(p);
    EXPECT_FALSE(PasutRindasKontrole(c(), h, r, vide));
    EXPECT_NEAR(r.cena, 10.0, 1e-9);
    EXPECT_EQ(r.editKods, QStringLiteral("ADMIN"));
    vide.cenaBezPvn = true;
    EXPECT_FALSE(PasutRindasKontrole(c(), h, r, vide));
    EXPECT_NEAR(r.cena, 12.10, 1e-9);
    vide.cenuTeksts = QStringLiteral("nav");
    EXPECT_FALSE(PasutRindasKontrole(c(), h, r, vide));
    EXPECT_EQ(r.cena, 0);
}

// In the third case the price 1.2345 * 1.12 = 1.38264 is 1.38 with VAT to the nearest cent. Seven
// pieces make 9.66, and -3.33 % of that is about -0.3217; a discount of -0.32 is whole cents and
// corresponds to about -3.31 %.
TEST_F(PasutRindasTests, CashRegisterRounding) {
    struct {
        double cena, daudz, nodoklis, atlaide;
    } gadijumi[] = {
        {8.2644, 3, 21, 0}, {8.2644, 3, 21, -7.5}, {1.2345, 7, 12, -3.33}, {0, 1, 21, -5}, {5, 2, 0, 0}};
    for (const auto& g : gadijumi) {
        const auto [cena, atlaide] = PasutKasesCena(g.cena, g.daudz, g.nodoklis, g.atlaide);
        const double k = 1 + g.nodoklis / 100;
        // the price with VAT and the discount amount are whole cents
        EXPECT_NEAR(cena * k * 100, std::round(cena * k * 100), 1e-6);
        const double atl = cena * g.daudz * k * atlaide / 100;
        EXPECT_NEAR(atl * 100, std::round(atl * 100), 1e-6) << g.cena << " " << g.atlaide;
        // The percentage may shift only slightly to reach whole cents. The case with price 0 has
        // no amount to divide by and must still return a percentage close to -5.
        EXPECT_NEAR(atlaide, g.atlaide, 0.5);
    }
}

TEST_F(PasutRindasTests, NewLineWithLogRowAndEditedLineWithItsChanges) {
    PasutRinda r = jauna(p, 3);
    r.apstiprinDaudz = 3;
    // The check also fills r.cena from the price text, and that is the 10.000 expected in the log
    // row below.
    ASSERT_FALSE(PasutRindasKontrole(c(), h, r, vide));
    const PasutRindasSaglabasana s =
        PasutSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, r, vide);
    ASSERT_FALSE(s.kluda);
    EXPECT_GT(s.isn, 0);
    EXPECT_EQ(s.jaunas, QList<int>{s.isn});
    // The full note has 109 characters, so the cut leaves only the first letter of Issertif.
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS='J' AND ISN_BAZE=:I",
                            {{"I", s.isn}}),
        // the log keeps a note of 100 characters
        QStringLiteral("Artikuls=A-1 Daudzums=3.000 Apstiprin.Daudzums=3.000 Atkr.Daudzums=0.000 Cena=10.000 "
                       "Atlaide=0.000 Issertif=0")
            .left(100));
    summasAtbilst(h);

    // the same goods again asks; No writes nothing
    PasutRinda otra = jauna(p, 1);
    atbildes[19] = false;
    EXPECT_EQ(PasutSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, otra, vide).kluda.nr, 19);
    EXPECT_EQ(rindas(h), 1);

    // The first save put the new key into r, so saving the same object again edits that row
    // instead of adding one. The log entry is then L rather than J, and PIEZIMES2 names the
    // changed column.
    r.daudzums = 5;
    ASSERT_FALSE(PasutSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, r, vide).kluda);
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISN=:I", {{"I", s.isn}}), 5);
    EXPECT_TRUE(db::scalar<QString>(c(),
                                    "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS='L' AND ISN_BAZE=:I",
                                    {{"I", s.isn}})
                    .contains("DAUDZUMS"));
    summasAtbilst(h);
}

TEST_F(PasutRindasTests, BoxesConvertOnceAndStarArticles) {
    const int k = prece(QStringLiteral("KST"));
    precei(k, "SKKASTE=12");
    vide.visasKastes = true;
    // The quantity is given in boxes, 2 * 12 = 24 pieces, and the save writes the result back into
    // r.
    PasutRinda r = jauna(k, 2);
    ASSERT_FALSE(PasutSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, r, vide).kluda);
    EXPECT_EQ(r.daudzums, 24);
    // converted by hand already: the save leaves it
    PasutRinda rokas = jauna(p, 36);
    rokas.kastesKonvertetas = true;
    ASSERT_FALSE(PasutSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, rokas, vide).kluda);
    EXPECT_EQ(rokas.daudzums, 36);
    EXPECT_EQ(PasutDaudzumsNoKastem(c(), k, 3), 36);
    EXPECT_EQ(PasutDaudzumsNoKastem(c(), p, 3), 3);

    vide.visasKastes = false;
    // With this setting an article text ending in a star overrides the goods in the line: the
    // article before the star is looked up, and no match refuses the save. A match replaces p by
    // k, and the stored row gets NELEGALIZ 'T'.
    vide.zornetAtsifr = true;
    vide.artikulaTeksts = QStringLiteral("NAV*");
    PasutRinda nav = jauna(p, 1);
    EXPECT_EQ(PasutSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, nav, vide).kluda.teksts,
              QStringLiteral("Šāds artikuls nav atrasts !!!"));
    EXPECT_EQ(rindas(h), 2);
    vide.artikulaTeksts = QStringLiteral("KST*");
    PasutRinda ir = jauna(p, 1);
    const PasutRindasSaglabasana s =
        PasutSaglabatRindu(d, c(), d.LietotajaDati(), d.FirmasDati(), h, ir, vide);
    ASSERT_FALSE(s.kluda);
    EXPECT_EQ(skaitlis("SELECT ISPRECE FROM O_PASPRC WHERE ISN=:I", {{"I", s.isn}}), k);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NELEGALIZ FROM O_PASPRC WHERE ISN=:I", {{"I", s.isn}}), "T");
}

TEST_F(PasutRindasTests, KitsAndDepositLinesAreOneUnit) {
    // The local d hides the fixture's d, which is why the calls below write this->d.
    const int a = prece(QStringLiteral("KA")), b = prece(QStringLiteral("KB")),
              d = prece(QStringLiteral("KD"));
    const int kits = prece(QStringLiteral("KIT"));
    // Each part is a text line of goods key, quantity per kit and price with VAT; blank lines are
    // skipped. For 3 kits part a gives 2 * 3 = 6 pieces at 12.10 / 1.21 = 10, and the price 'nav'
    // becomes 0. The kit goods get no line of their own here, so three rows are expected, not
    // four.
    precei(kits, "KOMPLEKTI=:T, KOMPLNELIKT='T'",
           {{"T", QStringLiteral("|%1|2|12.10|\n|%2|1|0|\n\n|%3|0.5|nav|\n").arg(a).arg(b).arg(d)}});
    vide.precesNosaukums = QStringLiteral("Komplekts");
    PasutRinda r = jauna(kits, 3);
    const PasutRindasSaglabasana s =
        PasutSaglabatRindu(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), h, r, vide);
    ASSERT_FALSE(s.kluda);
    EXPECT_EQ(rindas(h), 3);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV=:H AND PIEZIMES='Komplekts'", {{"H", h}}), 3);
    EXPECT_EQ(
        skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=:P", {{"H", h}, {"P", a}}), 6);
    EXPECT_NEAR(skaitlis("SELECT CENA FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=:P", {{"H", h}, {"P", a}}),
                10, 1e-9);
    EXPECT_EQ(skaitlis("SELECT CENA FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=:P", {{"H", h}, {"P", d}}),
              0);
    summasAtbilst(h);

    // a kit whose text holds no number refuses before anything is written
    const int slikts = prece(QStringLiteral("KX"));
    // The first part is valid and only the second is broken, so a save that wrote part by part
    // would leave a row behind.
    precei(slikts, "KOMPLEKTI=:T", {{"T", QStringLiteral("|%1|2|1|\n|x|1|1|").arg(a)}});
    PasutRinda sr = jauna(slikts, 1);
    EXPECT_EQ(PasutSaglabatRindu(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), h, sr, vide)
                  .kluda.atslega,
              QStringLiteral("btSavePRClick7"));
    EXPECT_EQ(rindas(h), 3);

    // deposit packaging with 0 units per piece takes the line's quantity
    const int tara = prece(QStringLiteral("TARA"));
    const int ar = prece(QStringLiteral("AR"));
    precei(ar, "ISDEPOZITATARA=:T, DEPOZITATARADAUDZUMS=0", {{"T", tara}});
    PasutRinda t = jauna(ar, 4);
    const PasutRindasSaglabasana ts =
        PasutSaglabatRindu(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), h, t, vide);
    ASSERT_FALSE(ts.kluda);
    // The goods line comes first and its packaging second, so jaunas[1] below is the packaging.
    ASSERT_EQ(ts.jaunas.size(), 2);
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISN=:I", {{"I", ts.jaunas[1]}}), 4);
    EXPECT_EQ(skaitlis("SELECT ISPRECE FROM O_PASPRC WHERE ISN=:I", {{"I", ts.jaunas[1]}}), tara);
    const int jRindas = zurnals("J");

    // the packaging line refused by the database: no goods line and no log row either
    izpildit("CREATE EXCEPTION PASPRC_TESTS 'atteikts'");
    commit();
    // The trigger rejects only the packaging goods, so the failure comes after the goods line has
    // gone in, and that line has to be undone together with its log row.
    izpildit(
        QStringLiteral("CREATE TRIGGER PASPRC_TESTS_BI FOR O_PASPRC BEFORE INSERT AS BEGIN IF (NEW.ISPRECE = "
                       "%1) THEN EXCEPTION PASPRC_TESTS; END")
            .arg(tara));
    commit();
    const int pirms = rindas(h);
    PasutRinda t2 = jauna(ar, 1);
    EXPECT_THROW(PasutSaglabatRindu(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), h, t2, vide),
                 db::Error);
    EXPECT_EQ(rindas(h), pirms);
    EXPECT_EQ(zurnals("J"), jRindas);
    summasAtbilst(h);
}

TEST_F(PasutRindasTests, DeletingLines) {
    const int r1 = rinda(h, p, 2), r2 = rinda(h, p, 3);
    commit();
    // Line key 0 stands for no line chosen; a key such as 1 gets as far as the checks on the order
    // itself.
    EXPECT_EQ(PasutRinduDzesanasKontrole(c(), h, 0).atslega, QStringLiteral("BtDeleteClick1"));
    const int bloketa = pasutijums(QStringLiteral("B"), QDate(2024, 3, 5), QStringLiteral("PZ_BLOK='T'"));
    EXPECT_EQ(PasutRinduDzesanasKontrole(c(), bloketa, 1).atslega, QStringLiteral("btDeletePRClick1"));
    const int slegta = pasutijums(QStringLiteral("L"), QDate(2024, 3, 12));
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-03-12', 'T')");
    commit();
    EXPECT_EQ(PasutRinduDzesanasKontrole(c(), slegta, 1).atslega, QStringLiteral("BtDeleteClick12"));
    izpildit("UPDATE N_ISI2 SET LAUTPASUTBLOKDAT='T'");
    commit();
    EXPECT_FALSE(PasutRinduDzesanasKontrole(c(), slegta, 1));
    EXPECT_FALSE(PasutRinduDzesanasKontrole(c(), h, r1));

    {
        // one who may add and edit but not delete: refused, nothing deleted
        testlib::kaLietotajs(d, QStringLiteral("SKATITAJS"), QStringLiteral("17_TTTF"),
                             [&] { EXPECT_THROW(PasutDzestRindu(d, c(), r2), TiesibuAtteikums); });
        EXPECT_EQ(rindas(h), 2);
    }
    PasutDzestRindu(d, c(), r2);
    EXPECT_EQ(rindas(h), 1);
    EXPECT_EQ(zurnals("D"), 1);
    summasAtbilst(h);
    PasutDzestRindu(d, c(), r1);
    // With the last line gone the total must be 0, not the sum from before.
    EXPECT_EQ(PasutijumaSummas(c(), h).kopa, 0);
    EXPECT_EQ(PasutSummasTeksts(0), QStringLiteral("      0.00"));
    summasAtbilst(h);
}

TEST_F(PasutRindasTests, AllLinesCommands) {
    const int r1 = rinda(h, p, 5, 10, 0, 21, 0, 2);
    const int q = prece(QStringLiteral("Q"));
    const int r2 = rinda(h, q, 8, 10, 0, 21, 8);
    izpildit("UPDATE N_KLPREC SET SKPALETE=4 WHERE ISN=:P", {{"P", q}});
    commit();
    EXPECT_FALSE(PasutVisamRindam(d, c(), h, PasutVisuRinduDarbiba::Apstiprinat));
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r1}}), 5);
    // The command logs one row against the order header, not one for each line.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='O_PASPAV'"), 1);
    // Goods q count in pallets, 8 / 4 = 2; p has no pallet size, so its 5 pieces count as 5.
    EXPECT_DOUBLE_EQ(PasutijumaSummas(c(), h).paletes, 5 + 2);
    EXPECT_FALSE(PasutVisamRindam(d, c(), h, PasutVisuRinduDarbiba::AtceltAtkrauto));
    EXPECT_EQ(skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r1}}), 0);
    // a locked order is refused, with no row
    izpildit("UPDATE O_PASPAV SET PZ_BLOK='T' WHERE ISN=:H", {{"H", h}});
    commit();
    EXPECT_EQ(PasutVisamRindam(d, c(), h, PasutVisuRinduDarbiba::AtceltApstiprinajumu).atslega,
              "btSaveClick5");
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r1}}), 5);
    // Passing no question callback works here because the lock is checked before anything is
    // asked.
    EXPECT_EQ(PasutKorigetApstiprinato(d, c(), h, {}).atslega, "btSaveClick5");
    izpildit("UPDATE O_PASPAV SET PZ_BLOK='F' WHERE ISN=:H", {{"H", h}});
    commit();

    // correction: stock 5 of 8 confirmed leaves 3; stock 0 deletes
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 5)",
             {{"P", q}, {"N", nodA}});
    commit();
    // Goods p have no stock row and count as stock 0, so r1 is the line up for deletion. Answering
    // No to question 3 leaves both lines in place.
    atbildes[3] = false;
    EXPECT_EQ(PasutKorigetApstiprinato(d, c(), h, vide.jautat).nr, 3);
    EXPECT_EQ(rindas(h), 2);
    atbildes[3] = true;
    EXPECT_FALSE(PasutKorigetApstiprinato(d, c(), h, vide.jautat));
    EXPECT_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", r2}}), 3);
    EXPECT_EQ(rindas(h), 1);
    // Lines removed by the correction are logged with a small d, unlike the capital D of a single
    // delete, and the reduced line adds one L row.
    EXPECT_EQ(zurnals("d"), 1);
    EXPECT_EQ(zurnals("L"), 1);
    summasAtbilst(h);

    // the lines whose goods are in stock go
    EXPECT_EQ(PasutDzestJaAtlikums(d, c(), h), 1);
    // Goods q still had 5 in stock, so r2, the one line left, was deleted and counted.
    EXPECT_EQ(rindas(h), 0);
    summasAtbilst(h);
}

TEST_F(PasutRindasTests, AutomaticOrderInWholeBoxes) {
    struct {
        double atlikums, minimums, maksimums, kaste;
        // Stock under the minimum is filled up to the maximum: 20 - 3 = 17, which boxes of 6 cut
        // down to 2 * 6 = 12. A box of 12 for a need of 7 gives 0, and that line is still written.
        // Stock equal to the minimum needs no line, shown as nullopt.
        std::optional<double> daudzums;
    } gadijumi[] = {{3, 5, 20, 6, 12.0},
                    {3, 5, 20, 0, 17.0},
                    {3, 5, 4, 0, 1.0},
                    {3, 5, 10, 12, 0.0},
                    {5, 5, 20, 0, std::nullopt}};
    QList<int> preces;
    for (const auto& g : gadijumi) {
        const int pr = prece(QStringLiteral("AU%1").arg(preces.size()));
        preces << pr;
        izpildit("UPDATE N_KLPREC SET SKKASTE=:K WHERE ISN=:P", {{"K", g.kaste}, {"P", pr}});
        izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', :A)",
                 {{"P", pr}, {"N", nodA}, {"A", g.atlikums}});
        izpildit("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) VALUES (:P, :N, :MI, :MA)",
                 {{"P", pr}, {"N", nodA}, {"MI", g.minimums}, {"MA", g.maksimums}});
    }
    commit();
    PasutAutoVide v;
    v.jautat = vide.jautat;
    {
        // stopped after three goods rows, two lines already written: nothing stays
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        ui::RecordingProgress stop;
        stop.cancelAfter = 3;
        EXPECT_THROW(PasutAutoPasutijums(d, c(), d.LietotajaDati(), d.FirmasDati(), h, v, nullptr, stop),
                     core::Cancelled);
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    }
    int rakstitas = 0;
    ui::RecordingProgress soli;
    EXPECT_FALSE(PasutAutoPasutijums(d, c(), d.LietotajaDati(), d.FirmasDati(), h, v, &rakstitas, soli));
    // A step is counted for each goods row looked at, five here, while only four of them lead to a
    // line.
    EXPECT_EQ(soli.steps, 5);
    EXPECT_EQ(rakstitas, 4);
    for (size_t i = 0; i < std::size(gadijumi); ++i) {
        SCOPED_TRACE(i);
        const double n = skaitlis("SELECT COUNT(*) FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=:P",
                                  {{"H", h}, {"P", preces[int(i)]}});
        // The fourth case expects a row holding 0, so whether a row exists is checked apart from
        // its quantity.
        EXPECT_EQ(n, gadijumi[i].daudzums ? 1 : 0);
        if (gadijumi[i].daudzums) {
            EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PASPRC WHERE ISPASPAV=:H AND ISPRECE=:P",
                               {{"H", h}, {"P", preces[int(i)]}}),
                      *gadijumi[i].daudzums);
        }
    }
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='AUTO.PAS.2'"), 4);
    EXPECT_EQ(PasutAutoPasutijums(d, c(), d.LietotajaDati(), d.FirmasDati(), 0, v).atslega,
              "InsertInParcenosana3");
    summasAtbilst(h);
}

} // namespace
