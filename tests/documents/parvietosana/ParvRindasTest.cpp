/*
 * Covers the lines of a transfer from typed text to booked stock: price calculation, the checks
 * before saving, saving, editing, deleting, and the search for goods and certificates.
 * ParvPardCena turns price text into a price without VAT, ParbZovadeDatus accepts or refuses a
 * line, and ParvSaglabatRindu stores it and moves the stock. Saving does not stand in for the
 * check, so tests that need both call them in that order. An edited line must carry its former
 * goods and quantity, because stock is worked out from the difference.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/NumberFormat.h"
#include "tests/documents/parvietosana/ParvVide.h"

namespace {

// The typed price includes VAT: 12.10 / 1.21 = 10, and a discount of -10 percent gives 9. The
// discount text is remembered only when it was applied, so atc starts as "old" to show whether it
// was written.
TEST(ParvCena, PriceWithVatDiscountAndRounding) {
    struct Gadijums {
        QString cena, atlaide;
        bool jauna, apalot;
        double nodoklis, sagaidits;
        QString atcereta;
    };
    // Point and comma both work as decimal separator. 1.005 rounds to 1.00 and 1.015 to 1.02, as a
    // half goes to the even digit. Text that is no number gives 0, and a negative price passes
    // through here, to be refused later by the line check.
    const Gadijums g[] = {
        {"12.10", "-10", true, false, 21, 9.0, "-10"},
        {"12,10", "-10", true, false, 21, 9.0, "-10"},
        {"12.10", "x", true, false, 21, 10.0, "old"},
        {"12.10", "-10", false, false, 21, 10.0, "old"}, // an edited line takes no discount
        {"1.005", "", true, true, 0, 1.0, "old"},        // half to even
        {"1,015", "", true, true, 0, 1.02, "old"},
        {"1.005", "", false, true, 0, 1.005, "old"}, // rounding is a new line's only
        {"abc", "", true, false, 21, 0, "old"},
        {"-1", "", true, false, 0, -1, "old"},
    };
    for (const Gadijums& x : g) {
        QString atc = QStringLiteral("old");
        EXPECT_NEAR(ParvPardCena(x.cena, x.atlaide, x.jauna, x.apalot, x.nodoklis, &atc), x.sagaidits, 1e-9)
            << x.cena.toStdString() << " " << x.atlaide.toStdString();
        EXPECT_EQ(atc, x.atcereta) << x.cena.toStdString();
    }
}

class ParvRindasTest : public ParvVide {
protected:
    void SetUp() override {
        ParvVide::SetUp();
        // Set explicitly because the texts of prices and stock messages below are written with a
        // point.
        core::setDecimalSeparator(QLatin1Char('.'));
        H = galva();
        // Commits the empty header that the tests add their lines to.
        commit();
    }
    ParvKontrole parbaudit(ParvRinda& r, const QString& cena = "1.21", bool sertAtlikums = false,
                           QStringList* bridinajumi = nullptr) {
        ParvRindasIestatijumi s;
        s.CenasTeksts = cena;
        s.SertAtlikums = sertAtlikums;
        // The check reports warnings through the callback, apart from its result; a caller that
        // passes no list simply drops them.
        return ParbZovadeDatus(d, r, ParvRinduGalva(d, H), s, nullptr, [&](const QString& t) {
            if (bridinajumi) *bridinajumi << t;
        });
    }
    // With 21 percent VAT the usual price text "1.21" comes to exactly 1.
    ParvRinda jauna(int prece, double daudzums) {
        ParvRinda r;
        r.Prece = prece;
        r.Daudzums = daudzums;
        r.Nodoklis = 21;
        return r;
    }
    int H = 0;
};

TEST_F(ParvRindasTest, StockChecksAtTheirTolerances) {
    // the whole stock of 10 leaves in two lines; editing the second line to its own quantity passes
    rinda(H, P, 5);
    // Nothing of P is left in A after this line, so whatever the edit may use comes from the
    // line's own 5 pieces.
    const int l = rinda(H, P, 5);
    commit();
    ParvRinda r = jauna(P, 5);
    r.Isn = l;
    // The former goods and quantity tell the check what the edited line gives back: 0 in stock + 5
    // = 5 available.
    r.SakPrece = P;
    r.SakDaudzums = 5;
    EXPECT_EQ(parbaudit(r).Vertiba, 1);
    r.Daudzums = 5.1;
    const ParvKontrole k = parbaudit(r);
    EXPECT_EQ(k.Vertiba, -1);
    // The stock in the message is padded to a fixed width with three decimals, so the spaces are
    // part of the text.
    EXPECT_EQ(k.Zinojums, QStringLiteral("Atlikumā nav tik daudz preču !!! Esošais atlikums      5.000"));
    r.Daudzums = 5.00001; // within the tolerance
    EXPECT_EQ(parbaudit(r).Vertiba, 1);
    // another goods item on the edited line gets none of the old quantity back
    const int cita = prece(QStringLiteral("ART2"));
    r.Prece = cita;
    r.Daudzums = 1;
    // There is no stock of ART2, and the 5 pieces given back are of P, so even 1 piece is refused.
    EXPECT_EQ(parbaudit(r).Vertiba, -1);
    // a service is never stock-checked
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PAKALPOJ = 'T' WHERE ISN = :P"), {{"P", cita}});
    EXPECT_EQ(parbaudit(r).Vertiba, 1);
}

// Each row spoils a single thing in a line that would otherwise pass, and names the expected
// result, message and field to focus. A result of 1 means accepted and -1 refused.
TEST_F(ParvRindasTest, ChecksInOrder) {
    // The key is set to 50 because certificates with a key of 10 or less are not checked against
    // stock, as a row below shows.
    const int sert = ievietot(QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (50, 'S50')"));
    sanemt(P, A, 2, QDate(2026, 1, 6), "F", 1, 0, sert);
    parrekinat();
    // Locks 2 March, a day the header does not have, so only the row that moves the date there
    // meets the lock.
    izpildit(QStringLiteral("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2026-03-02', 'T')"));
    commit();
    struct Gadijums {
        const char* nosaukums;
        std::function<void(ParvRinda&, ParvRindasGalva&, QString&, bool&)> iestatit;
        int vertiba;
        QString zinojums, fokuss;
    };
    const Gadijums g[] = {
        {"no goods", [](ParvRinda& r, ParvRindasGalva&, QString&, bool&) { r.Prece = 0; }, -1,
         "Nav ievadīts zovade nosaukums !!!", "PrIzvele"},
        {"no quantity", [](ParvRinda& r, ParvRindasGalva&, QString&, bool&) { r.Daudzums = 0; }, -1,
         "Nav ievadīts daudzums !!!", "DAUDZUMS"},
        {"locked day", [](ParvRinda&, ParvRindasGalva& g, QString&, bool&) { g.Datums = QDate(2026, 3, 2); },
         -1, "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", ""},
        {"locked transfer", [](ParvRinda&, ParvRindasGalva& g, QString&, bool&) { g.Blokets = true; }, -1,
         "Pavadzīme ir bloķēta, datus ievadīt nedrīkst !!!", ""},
        {"negative price", [](ParvRinda&, ParvRindasGalva&, QString& c, bool&) { c = "-0.01"; }, -1,
         "Negatīva pārdošanas cena nedrīkst būt !!!", ""},
        {"certificate stock",
         [sert](ParvRinda& r, ParvRindasGalva&, QString&, bool& s) {
             // Only 2 pieces came in under this certificate, while the goods as a whole have 12,
             // so 3 pieces pass the goods check and fail the certificate's.
             r.Sertifikats = sert;
             r.Daudzums = 3;
             s = true;
         },
         -1, "Atlikumā nav tik daudz dotā sertifikāta. Esošais atlikums 2.00", ""},
        {"certificate stock off",
         [sert](ParvRinda& r, ParvRindasGalva&, QString&, bool&) {
             r.Sertifikats = sert;
             r.Daudzums = 3;
         },
         1, "", ""},
        {"key of 10 or less",
         [](ParvRinda& r, ParvRindasGalva&, QString&, bool& s) {
             r.Sertifikats = 10;
             r.Daudzums = 3;
             s = true;
         },
         1, "", ""},
        {"no header", [](ParvRinda&, ParvRindasGalva& g, QString&, bool&) { g.Isn = 0; }, -1,
         "Sākumā jāizveido dokumena galva !!!", "DAUDZUMS"},
    };
    for (const Gadijums& x : g) {
        ParvRinda r = jauna(P, 1);
        // A copy of the header's data, made anew for each row; the rows change it in memory and
        // leave the stored transfer alone.
        ParvRindasGalva gv = ParvRinduGalva(d, H);
        QString cena = QStringLiteral("1.21");
        bool sertAtl = false;
        x.iestatit(r, gv, cena, sertAtl);
        ParvRindasIestatijumi s;
        s.CenasTeksts = cena;
        s.SertAtlikums = sertAtl;
        const ParvKontrole k = ParbZovadeDatus(d, r, gv, s, nullptr, {});
        EXPECT_EQ(k.Vertiba, x.vertiba) << x.nosaukums;
        EXPECT_EQ(k.Zinojums, x.zinojums) << x.nosaukums;
        EXPECT_EQ(k.Fokuss, x.fokuss) << x.nosaukums;
    }
    // the goods' own certificate is not checked either
    izpildit(QStringLiteral("UPDATE N_KLPREC SET ISSERTIF1 = :S WHERE ISN = :P"), {{"S", sert}, {"P", P}});
    ParvRinda r = jauna(P, 3);
    r.Sertifikats = sert;
    EXPECT_EQ(parbaudit(r, "1.21", true).Vertiba, 1);
}

TEST_F(ParvRindasTest, LineCountWarningFromTheFirstLineBeyond) {
    // The limit is 3 lines, so the warning comes with the check of the fourth.
    izpildit(QStringLiteral("UPDATE N_ISI2 SET MAXPARVPZGAR = 3"));
    QStringList b;
    for (int i = 0; i < 4; ++i) {
        ParvRinda r = jauna(P, 1);
        ASSERT_EQ(parbaudit(r, "1.21", false, &b).Vertiba, 1);
        // The list collects over the whole loop, so a single entry at the end also means that no
        // earlier line gave a warning.
        EXPECT_EQ(b.size(), i < 3 ? 0 : 1) << i;
        // The warning does not refuse the line; saving goes on and the transfer ends with 4 lines.
        ParvSaglabatRindu(d, r, ParvRinduGalva(d, H), d.LietotajaVards);
    }
    EXPECT_EQ(b.value(0), QStringLiteral("Pavadzīmes garums pārsniedz maksimāli iestādīto !!!"));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H"), {{"H", H}}), 4);
}

// Saving goods that have deposit packaging adds a second line for the packaging.
TEST_F(ParvRindasTest, DepositLines) {
    const int tara = prece(QStringLiteral("TARA"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 0.10, NODOKLIS = 21 WHERE ISN = :T"),
             {{"T", tara}});
    // For 2 pieces of P a ratio of 6 gives 2 * 6 = 12 packages, while 0.5 gives 2 and not the
    // plain product 1.
    for (const auto& [daudz, sagaidits] : {std::pair{6.0, 12.0}, std::pair{0.5, 2.0}}) {
        izpildit(QStringLiteral(
                     "UPDATE N_KLPREC SET ISDEPOZITATARA = :T, DEPOZITATARADAUDZUMS = :D WHERE ISN = :P"),
                 {{"T", tara}, {"D", daudz}, {"P", P}});
        // The highest key so far separates the lines of this pass from those of the previous one,
        // which stay in the same transfer.
        const int pirms = int(skaitlis(QStringLiteral("SELECT COALESCE(MAX(ISN), 0) FROM O_PARPRC")));
        rinda(H, P, 2);
        commit();
        db::Query q(
            c(), QStringLiteral("SELECT ISPRECE, DAUDZUMS, PARD_CENA, IEVKODS FROM O_PARPRC WHERE ISN > :I "
                                "ORDER BY ISN"));
        q.setParam(u"I", pirms);
        q.open();
        ASSERT_EQ(q.fetchAll(), 2);
        q.first();
        // The goods line gets the lower key, so the packaging follows it in the document.
        EXPECT_EQ(q.field(0).asInt(), P);
        q.next();
        EXPECT_EQ(q.field(0).asInt(), tara);
        EXPECT_DOUBLE_EQ(q.field(1).asDouble(), sagaidits);
        EXPECT_NEAR(q.field(2).asDouble(), 0.10, 1e-9); // the price with VAT, taken as it is
        // The packaging line carries no entry code.
        EXPECT_TRUE(q.field(3).isNull());
    }
    EXPECT_EQ(skaitlis(QStringLiteral(
                           "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PARPRC' "
                           "AND ISPRECE = :T"),
                       {{"T", tara}}),
              2);
    // Each of the two passes logs one packaging line, and its stock is booked like that of any
    // other.
    saskanoti();
}

TEST_F(ParvRindasTest, StockAndTotalsAfterEverySaveEditAndDelete) {
    const int Q = prece(QStringLiteral("ART2"));
    sanemt(Q, A, 10, QDate(2026, 1, 5));
    parrekinat();
    const int l1 = rinda(H, P, 3, 2.5, 1.25);
    saskanoti();
    const int l2 = rinda(H, Q, 2, 1.1, 0.7);
    saskanoti();
    ParvRinda r = jauna(Q, 4); // the edit changes goods and quantity
    r.Isn = l1;
    // Needed to return the 3 pieces of P to A; the line itself now speaks only of Q.
    r.SakPrece = P;
    r.SakDaudzums = 3;
    r.PardCena = 3;
    r.Cena = 0.7;
    ParvSaglabatRindu(d, r, ParvRinduGalva(d, H), d.LietotajaVards);
    commit();
    saskanoti();
    // P is back to its full 10 in A, and B holds 2 + 4 = 6 of Q.
    EXPECT_DOUBLE_EQ(atlikums(P, A), 10);
    EXPECT_DOUBLE_EQ(atlikums(Q, B), 6);
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :L"),
                 {{"L", l1}}),
        1);
    int n = 0;
    {
        // one who may add and edit but not delete: refused, nothing deleted
        const Lietotajs bija = d.LietotajaDati();
        // The name and the rights are changed together and put back afterwards through the user
        // part of d only, so the rest of the session stays as it was.
        d.LietotajaVards = QStringLiteral("SKATITAJS");
        d.LietotajaTiesibas = QStringLiteral("13_TTTF");
        EXPECT_EQ(ParvDzestRindas(d, ParvRinduGalva(d, H), {l2}, &n),
                  AtteikumaZina(RakstitajaVeids::Parvietosana, Darbiba::Dzest));
        static_cast<Lietotajs&>(d) = bija;
        // The counter has to stay 0 on refusal, as callers read from it how many lines went.
        EXPECT_EQ(n, 0);
    }
    EXPECT_EQ(ParvDzestRindas(d, ParvRinduGalva(d, H), {l2}, &n), QString());
    commit();
    EXPECT_EQ(n, 1);
    saskanoti();
    EXPECT_DOUBLE_EQ(atlikums(Q, B), 4);
    const ParvSummas s = ParvLasitSummas(d, H);
    // The one line left is 4 pieces sold at 3 and bought at 0.7, so the totals are 12 and 2.8.
    EXPECT_DOUBLE_EQ(s.PardBez, 12);
    EXPECT_DOUBLE_EQ(s.IepBez, 2.8);
    // deleting nothing deletes nothing
    EXPECT_EQ(ParvDzestRindas(d, ParvRinduGalva(d, H), {}, &n), QString());
    EXPECT_EQ(n, 0);
}

TEST_F(ParvRindasTest, AFailedPostLeavesNeitherLineNorMovement) {
    izpildit(QStringLiteral("CREATE EXCEPTION E_PARV_TESTS 'test'"));
    commit();
    // The trigger fires after the insert, so the line is already written when the failure comes
    // and has to be rolled back, not merely left out.
    izpildit(QStringLiteral(
        "CREATE TRIGGER O_PARPRC_TESTS FOR O_PARPRC ACTIVE AFTER INSERT POSITION 99 AS BEGIN IF "
        "(NEW.DAUDZUMS = 7) THEN EXCEPTION E_PARV_TESTS; END"));
    commit();
    const QStringList pirms = krajums();
    ParvRinda r = jauna(P, 7);
    EXPECT_THROW(ParvSaglabatRindu(d, r, ParvRinduGalva(d, H), d.LietotajaVards), core::Error);
    // Commits whatever the failed save may have left open, so a leftover would be counted below.
    commit();
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H"), {{"H", H}}), 0);
    EXPECT_EQ(krajums(), pirms);
    saskanoti();
}

// The last argument chooses the way: false takes the newest certificate, true walks back from the
// newest receipt until the batches cover the stock.
TEST_F(ParvRindasTest, CertificateChoiceNewestOrFifo) {
    // the sending department got the goods under certificates 20 (2 pcs) and 30 (3 pcs), besides
    // the first receipt without one
    for (int s : {20, 30})
        izpildit(QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (:S, :G)"),
                 {{"S", s}, {"G", QString::number(s)}});
    sanemt(P, A, 2, QDate(2026, 1, 6), "F", 1, 0, 20);
    sanemt(P, A, 3, QDate(2026, 1, 7), "F", 1, 0, 30);
    parrekinat();
    EXPECT_EQ(PieskirtSertifikatu(d, P, A, "F", 0, false), 30);
    // 15 in stock: the newest batch (3) and the next (2) do not reach it, so the walk goes on down
    EXPECT_EQ(PieskirtSertifikatu(d, P, A, "F", 0, true), 1);
    // Department B holds none of the goods, so there is no certificate to give and the result is
    // 0.
    EXPECT_EQ(PieskirtSertifikatu(d, P, B, "F", 0, true), 0);
    // after 12 left, the 3 remaining are the newest batch's
    rinda(H, P, 12);
    commit();
    // 15 - 12 = 3, and the newest batch of 3 covers that by itself.
    EXPECT_EQ(PieskirtSertifikatu(d, P, A, "F", 0, true), 30);
}

} // namespace

namespace {

class ParvArtikulsTest : public ParvVide {};

// Searches goods by what was typed into the article field: an article, its beginning, a box
// barcode or a certificate's name. The result lists every match, and the caller decides what to do
// with none or several.
TEST_F(ParvArtikulsTest, ArticleEntry) {
    // ART1 (P) and two goods sharing the second article, a box barcode and a certificate
    const int X = prece(QStringLiteral("XY-1"));
    const int Y = prece(QStringLiteral("XY-2"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'KOP' WHERE ISN IN (:X, :Y)"),
             {{"X", X}, {"Y", Y}});
    izpildit(
        QStringLiteral("UPDATE N_KLPREC SET EAN_KASTE = '4000000000001', SKKASTE = 12, ARTIKULS3 = 'ab*cd' "
                       "WHERE ISN = :P"),
        {{"P", P}});
    izpildit(QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (77, 'IMEI77')"));
    // Receiving X under certificate 77 ties the two together, which lets the certificate's name
    // lead to the goods.
    sanemt(X, A, 1, QDate(2026, 1, 7), "F", 1, 0, 77);
    commit();
    struct Gadijums {
        QString teksts;
        bool tikai1;
        std::vector<int> preces;
        QString kaste;
        int sertifikats;
    };
    // The box code is returned only when the match came through it, and the certificate only when
    // its name was typed. With tikai1 set, "KOP" finds nothing, since it is stored as the second
    // article.
    const Gadijums g[] = {
        {"art1", false, {P}, {}, 0},   // case is ignored for a to z
        {"KOP", false, {X, Y}, {}, 0}, // two goods: the picker chooses
        {"KOP", true, {}, {}, 0},      // only the first article
        {"XY*", false, {X, Y}, {}, 0}, // a trailing "*" finds every beginning
        {"ab*cd", false, {P}, {}, 0},  // letters around "*": searched as typed
        {"4000000000001", false, {P}, "4000000000001", 0},
        {"IMEI77", false, {X}, {}, 77}, // a certificate name: its goods and certificate
        {"NAV", false, {}, {}, 0},
    };
    for (const Gadijums& x : g) {
        const ParvArtikulaAtrasts a = ParvMekletArtikulu(d, x.teksts, x.tikai1);
        EXPECT_EQ(a.Preces, x.preces) << x.teksts.toStdString();
        EXPECT_EQ(a.KastesKods, x.kaste) << x.teksts.toStdString();
        EXPECT_EQ(a.Sertifikats, x.sertifikats) << x.teksts.toStdString();
    }
    // the quantity prefix, and a prefix that is no number
    const ParvArtikulaTeksts t = ParvIzjauktArtikulu(QStringLiteral("3*4000000000001"));
    EXPECT_EQ(t.Teksts, QStringLiteral("4000000000001"));
    // A number before "*" is the quantity and the rest is searched; "ab*cd" has no number in
    // front, so it stays whole and the quantity stays empty.
    EXPECT_EQ(t.Daudzums, std::optional<double>(3));
    EXPECT_EQ(ParvIzjauktArtikulu(QStringLiteral("ab*cd")).Teksts, QStringLiteral("ab*cd"));
    EXPECT_FALSE(ParvIzjauktArtikulu(QStringLiteral("ab*cd")).Daudzums);
}

} // namespace

namespace {

class ParvSertifikatuRindasTest : public ParvVide {};

// Three certificates of goods with 2 in stock: two lines of 1 saved, the third refused with the stock
// message; with the certificate stock check on, a certificate nothing is held of is refused.
TEST_F(ParvSertifikatuRindasTest, OneLinePerCertificateUntilTheStockEnds) {
    const int Q = prece(QStringLiteral("TEL"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = 21 WHERE ISN = :P"), {{"P", Q}});
    sanemt(Q, A, 2, QDate(2026, 1, 5));
    parrekinat();
    std::vector<qint64> imei;
    for (const char* n : {"IMEI-1", "IMEI-2", "IMEI-3"})
        imei.push_back(ievietot(QStringLiteral("INSERT INTO N_SERTIF (GNOS) VALUES (:G)"),
                                {{"G", QString::fromLatin1(n)}}));
    const int t = galva();
    // A pattern for all lines: the quantity and the certificate are left out, as the routine sets
    // 1 piece and the next certificate for each line.
    ParvRinda paraugs;
    paraugs.Prece = Q;
    paraugs.Cena = 0.5;
    paraugs.Nodoklis = 21;
    ParvRindasIestatijumi s;
    s.CenasTeksts = QStringLiteral("1.21");
    QStringList zinas;
    const auto zinot = [&](const QString& z) { zinas << z; };
    // The return value counts the lines saved. The two saved lines remain when the third is
    // refused.
    EXPECT_EQ(ParvSertifikatuRindas(d, paraugs, ParvRinduGalva(d, t), d.LietotajaVards, s, imei, zinot), 2);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith(QStringLiteral("Atlikumā nav tik daudz preču !!! Esošais atlikums ")))
        << zinas[0].toStdString();
    EXPECT_TRUE(zinas[0].endsWith(QStringLiteral("0.000"))) << zinas[0].toStdString();
    EXPECT_EQ(
        skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :T AND DAUDZUMS = 1 AND "
                                "ISSERTIF IN (:A, :B)"),
                 {{"T", t}, {"A", imei[0]}, {"B", imei[1]}}),
        2);
    // The price comes from the text in the settings: 1.21 / 1.21 = 1.
    EXPECT_NEAR(
        skaitlis(QStringLiteral("SELECT MAX(PARD_CENA) FROM O_PARPRC WHERE ISPARVPAV = :T"), {{"T", t}}), 1.0,
        1e-9);
    EXPECT_DOUBLE_EQ(atlikums(Q, B), 2);
    saskanoti();

    zinas.clear();
    // Five more pieces without this certificate make sure that the goods check passes, so the
    // refusal below can only come from the certificate's own stock.
    sanemt(Q, A, 5, QDate(2026, 1, 6));
    parrekinat();
    s.SertAtlikums = true;
    EXPECT_EQ(ParvSertifikatuRindas(d, paraugs, ParvRinduGalva(d, t), d.LietotajaVards, s, {imei[2]}, zinot),
              0);
    EXPECT_EQ(zinas.size(), 1);
}

} // namespace
