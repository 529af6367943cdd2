/*
 * Checks the life of a waybill goods line against a test database: reading the typed article,
 * finding the goods, setting VAT, price and certificate, checking the line, saving it and deleting
 * it. The tests share one client, department and open waybill, and add goods of their own. Stock
 * is rebuilt after goods are received, because the checks and saves read the current stock. After
 * changes, `parbauditVienotibu` compares the stored stock and totals with values worked out afresh
 * from the documents.
 */
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TempDir.h"

namespace {

// Client 401 (pays VAT) buys in department 101; goods A1 (VAT 21, 10 in stock) and more goods
// made by each test. Waybill `pav` of 02.05.2024 is open.
class IzrakstRindasTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Settings go to a file in the test's own temporary directory, so a test neither depends
        // on the settings of the machine nor leaves any behind.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
        // Takes no part in the sales. The delete test names it as the department that deleted
        // lines are moved to.
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (900, 'Dzēstās')");
        // An own VAT rate of -1 means the client has none, so the rate of the goods applies. A
        // rate such as 12 replaces it.
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, SPECPVNLIKME) VALUES (401, 'Alfa', -1)");
        // The tests change settings with UPDATE statements that have no WHERE. On an empty table
        // those would change nothing and raise no error, so the row must exist.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0) izpildit("INSERT INTO N_ISI2 (ISN) VALUES (1)");
        pav = ievietot(
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ, KOPSUMMA) VALUES "
            "(401, 101, '02.05.2024', 'L1', 'F', 0)");
        a1 = precesVieniba("A1", 21, 10);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    }
    // Sale price 1 includes VAT: 12.1 at 21% is 10 without it, and at 0% it stays 12.1. With a
    // stock of 0 no receipt is made at all. The caller must commit and rebuild the current stock
    // before relying on the quantity.
    int precesVieniba(const char* artikuls, double pvn, double atlikums) {
        const int p = prece(QString::fromLatin1(artikuls));
        izpildit("UPDATE N_KLPREC SET NODOKLIS=:N, PARDCENA1=12.1 WHERE ISN=:P", {{"N", pvn}, {"P", p}});
        if (atlikums != 0) sanemt(p, 101, atlikums, QDate(2024, 5, 1));
        return p;
    }
    // Repeats the values of the waybill inserted in `SetUp`. Change both together, or the saves
    // would work with a header that differs from the stored one.
    RindasGalva galva() const {
        RindasGalva g;
        g.Pavadzime = pav;
        g.Klients = 401;
        g.Nodala = 101;
        g.Datums = QDate(2024, 5, 2);
        g.Nelegaliz = QStringLiteral("F");
        g.Numurs = QStringLiteral("L1");
        return g;
    }
    // The price is without VAT, unlike the price text given to the line check. The keys are column
    // names of the line table.
    static RindasVertibas rinda(int prece, double daudz, double cena, double pvn = 21) {
        return {
            {"ISPRECE", prece}, {"DAUDZUMS", daudz}, {"CENA", cena}, {"NODOKLIS", pvn}, {"PIECENOJ", 0.0}};
    }
    // the current stock agrees with a rebuild from the documents, and the header with its lines
    void parbauditVienotibu() {
        // The order matters. The first snapshot holds the stock as the saves and deletes left it,
        // and the rebuild then overwrites it. A snapshot taken after the rebuild would agree with
        // itself and prove nothing.
        const QStringList tagad = IzrKrajums(c());
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(tagad, IzrKrajums(c()));
        // The net total must be the sum of price x quantity, with the discount as a signed
        // percentage, plus the two other costs. With a discount of -5, 2 pieces at 10 give 2 x 10
        // x 0.95 = 19. All waybills are checked, including the one that deleted lines are moved
        // to. The tolerance leaves room for rounding to a cent.
        db::Query q(c(), QStringLiteral(
                             "SELECT H.ISN, H.BEZPVNSUMMA, (SELECT COALESCE(SUM(L.CENA * L.DAUDZUMS * (1 + "
                             "COALESCE(L.PIECENOJ, 0) / 100)), 0) FROM O_PRCOUT L WHERE L.ISPAVOUT = H.ISN) "
                             "+ COALESCE(H.CITAS_IZM, 0) + COALESCE(H.CITAS2_IZM, 0) FROM O_PAVOUT H"));
        for (q.open(); !q.eof(); q.next())
            EXPECT_NEAR(q.field(1).asDouble(), q.field(2).asDouble(), 0.011) << q.field(0).asInt();
    }
    // One text per line in the order of entry, such as "12x2@10" for goods 12, or "12x2@10
    // Komplekts" when the line has a comment. Trimming removes the blank that an empty comment
    // leaves at the end.
    QStringList rindas(qint64 p) {
        QStringList r;
        db::Query q(
            c(), QStringLiteral("SELECT ISPRECE, DAUDZUMS, CENA, PRECKOMENT FROM O_PRCOUT WHERE ISPAVOUT=:P "
                                "ORDER BY ISN"));
        q.setParam(u"P", p);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1x%2@%3 %4")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asString())
                     .trimmed();
        return r;
    }
    testlib::TempDir dir;
    int pav = 0, a1 = 0;
};

// ---- article field

TEST_F(IzrakstRindasTests, ArticleFormsFindTheirGoods) {
    const int b = prece(QStringLiteral("ABC"));
    const int b2 = prece(QStringLiteral("ABD"));
    const int l = prece(QString(25, QLatin1Char('X')));
    // Each of these columns is another way to reach the goods: a second article shared by two
    // goods, a comma-separated list, and a further article of 26 characters on goods whose main
    // article is 25 long.
    izpildit("UPDATE N_KLPREC SET ARTIKULS2='DUB' WHERE ISN IN (:A, :B)", {{"A", b}, {"B", b2}});
    izpildit("UPDATE N_KLPREC SET ARTIKULI_N='Q1,Q2,' WHERE ISN=:A", {{"A", b2}});
    izpildit("UPDATE N_KLPREC SET ARTIKULS7='ABCDEFGHIJKLMNOPQRSTUVWXYZ' WHERE ISN=:A", {{"A", l}});
    const int kaste = prece(QStringLiteral("K1"));
    izpildit("UPDATE N_KLPREC SET EAN_KASTE=:E, EAN_PALETE='PAL1' WHERE ISN=:A",
             {{"E", QString(30, QLatin1Char('7'))}, {"A", kaste}});
    commit();
    // Case is ignored for articles but not for pallet codes: "abc" finds ABC, "pal1" finds
    // nothing. `*` stands for any run of characters and `_` for exactly one. "ab*" also finds the
    // goods with the long article, because its further article begins with ABC. "AB_" does not, as
    // that article is longer than three characters.
    struct {
        const char* teksts;
        // Limits the search to the main article. That is why "ABC*" then finds just one of the
        // goods, and "DUB", which is stored as a second article, finds none.
        bool tikai1;
        std::vector<int> preces;
        bool kaste;
    } const gadijumi[] = {
        {"abc", false, {b}, false},
        {"ab*", false, {b, b2, l}, false},
        {"*BD", false, {b2}, false},
        {"AB_", false, {b, b2}, false},
        {"ABC*", true, {b}, false},
        {"DUB", false, {b, b2}, false},
        {"DUB", true, {}, false},
        {"Q2", false, {b2}, false},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, {l}, false},
        {"XXXXXXXXXXXXXXXXXXXXXXXXXXX", false, {l}, false},        // 27 characters: the first 25 compared
        {"7777777777777777777777777777777", false, {kaste}, true}, // 31: the first 30
        {"pal1", false, {}, false},
        {"PAL1", false, {kaste}, true},
        {"NAV", false, {}, false},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        const ArtikulaAtrasts a = MekletArtikulu(c(), QString::fromLatin1(g.teksts), g.tikai1);
        EXPECT_EQ(a.Preces, g.preces);
        // A filled box code tells the caller that the goods were found by a box or pallet code and
        // not by an article.
        EXPECT_EQ(!a.KastesKods.isEmpty(), g.kaste);
    }
}

TEST_F(IzrakstRindasTests, QuantityPrefixAndWeighedCodes) {
    // Positions count from 1. In 2112345012349 the prefix is 21, characters 3 to 7 give the
    // article 12345, and characters 8 to 12 give 01234, which with three decimals is 1.234. The
    // last digit belongs to neither part.
    izpildit(
        "UPDATE N_ISI2 SET DEK_ART_SAK=3, DEK_ART_GAR=5, DEK_DAUDZ_SAK=8, DEK_DAUDZ_GAR=5, DEK_DECIMALZ=3");
    commit();
    // Text before `*` is a quantity only if it is a number, with a decimal comma allowed.
    // Otherwise the `*` stays in the text and can serve as a wildcard in the search. A weighed
    // code is split only when a prefix is given and the code begins with it, so with prefix 21 a
    // code starting with 22 stays whole.
    struct {
        const char *teksts, *prefikss, *artikuls;
        std::optional<double> daudzums;
    } const gadijumi[] = {
        {"3*ABC", "", "ABC", 3.0},
        {"2,5*ABC", "", "ABC", 2.5},
        {"*ABC", "", "*ABC", std::nullopt},
        {"ABC*", "", "ABC*", std::nullopt},
        {"X*ABC", "", "X*ABC", std::nullopt},
        {"2112345012349", "21", "12345", 1.234},
        {"2112345012349", "", "2112345012349", std::nullopt},
        {"2212345012349", "21", "2212345012349", std::nullopt},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        const ArtikulaTeksts a =
            IzjauktArtikulu(c(), QString::fromLatin1(g.teksts), QString::fromLatin1(g.prefikss));
        EXPECT_EQ(a.Artikuls, QString::fromLatin1(g.artikuls));
        EXPECT_EQ(a.Daudzums.has_value(), g.daudzums.has_value());
        if (a.Daudzums && g.daudzums) {
            EXPECT_NEAR(*a.Daudzums, *g.daudzums, 1e-9);
        }
    }
    // a quantity part that is no number is refused
    EXPECT_THROW(IzjauktArtikulu(c(), QStringLiteral("2112345A12349"), QStringLiteral("21")), core::Error);
    // a length of 0 leaves the prefixed code whole
    izpildit("UPDATE N_ISI2 SET DEK_DAUDZ_GAR=0");
    commit();
    EXPECT_EQ(IzjauktArtikulu(c(), QStringLiteral("2112345012349"), QStringLiteral("21")).Artikuls,
              QStringLiteral("2112345012349"));
}

TEST_F(IzrakstRindasTests, SerialNumberQuickSearchAndCopyText) {
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (55, 'SN-55')");
    // The receipt ties the goods to certificate 55. Its name can then be typed in the article
    // field, and the search returns both the goods and the certificate.
    sanemt(a1, 101, 1, QDate(2024, 5, 1), "F", 1, 0, 55);
    commit();
    const ArtikulaAtrasts a = MekletArtikulu(c(), QStringLiteral("SN-55"), false);
    EXPECT_EQ(a.Preces, std::vector<int>{a1});
    EXPECT_EQ(a.Sertifikats, 55);

    // The quick search compares the beginning of either article or of the name, ignoring case, and
    // returns the index of the row or -1. "ab" gives row 1 although row 2 has a second article
    // that also begins so. "ab7" gets past row 1 and finds row 2.
    const std::vector<RindasAtslegas> r = {{"X1", "", "Maize"}, {"AB", "", "Piens"}, {"Z", "AB7", "Abols"}};
    EXPECT_EQ(AtraRindasMeklesana(r, QStringLiteral("ab")), 1);
    EXPECT_EQ(AtraRindasMeklesana(r, QStringLiteral("ab7")), 2);
    EXPECT_EQ(AtraRindasMeklesana(r, QStringLiteral("mai")), 0);
    EXPECT_EQ(AtraRindasMeklesana(r, QStringLiteral("q")), -1);
    // The copied price includes VAT, 10 x 1.21 = 12.1, and is written with the decimal sign of the
    // current locale.
    EXPECT_EQ(KopijasCenasTeksts(10, 21), QLocale().toString(12.1, 'g', 15));
}

// ---- price, VAT, certificate

TEST_F(IzrakstRindasTests, VatFollowsClientFlagsAndOwnRate) {
    // Either flag sets the rate to 0 and outweighs the client's own rate of 12, but only the first
    // also marks the line as without VAT. NULL flags count as not set. Each case writes all three
    // columns, so nothing carries over from the case before.
    struct {
        const char* klients;
        double nodoklis;
        bool bezPVN;
    } const gadijumi[] = {
        {"NAVAPGRNOD='F', NAVAPGRNOD2='F', SPECPVNLIKME=-1", 21, false},
        {"NAVAPGRNOD=NULL, NAVAPGRNOD2=NULL, SPECPVNLIKME=12", 12, false},
        {"NAVAPGRNOD='T', NAVAPGRNOD2='F', SPECPVNLIKME=12", 0, true},
        {"NAVAPGRNOD='F', NAVAPGRNOD2='T', SPECPVNLIKME=-1", 0, false},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.klients);
        izpildit(QStringLiteral("UPDATE N_KLIENT SET %1 WHERE ISN=401").arg(QLatin1String(g.klients)));
        RindasPrecesKonteksts k;
        k.Klients = 401;
        k.Nodala = 101;
        k.Datums = QDate(2024, 5, 2);
        const RindasPrece r = IestatitRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), a1, k);
        EXPECT_DOUBLE_EQ(r.Nodoklis, g.nodoklis);
        EXPECT_EQ(r.BezPVN, g.bezPVN);
        EXPECT_EQ(r.Artikuls, QStringLiteral("A1"));
    }
}

TEST_F(IzrakstRindasTests, FixedSpecialPriceIsTheOnlyEntry) {
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, FLAG, CENA_1) VALUES (:P, 401, 1, 7.5)",
             {{"P", a1}});
    commit();
    RindasPrecesKonteksts k;
    k.Klients = 401;
    k.Nodala = 101;
    k.Datums = QDate(2024, 5, 2);
    // A discount is passed in on purpose. The fixed special price must replace it, so the result
    // has a discount of 0 and no other price to choose from.
    k.Atlaide = -5;
    const RindasPrece r = IestatitRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), a1, k);
    EXPECT_TRUE(r.SpecCena);
    EXPECT_EQ(r.Cenas.size(), 1);
    EXPECT_DOUBLE_EQ(r.Atlaide, 0);
}

// With FIFO the older certificate wins as long as it has stock. Without it the newer one wins, and
// the older is taken only if stock is asked for and the newer has none. When neither has stock, or
// stock is not asked for, the newer one is the answer.
TEST_F(IzrakstRindasTests, CertificateWalkWithAndWithoutFifo) {
    // newest certificate first: 30 holds `jauna`, 20 holds `veca`
    struct {
        double jauna, veca;
        bool fifo, arAtlikumu;
        int sagaida;
    } const gadijumi[] = {
        {20, 10, true, true, 20}, {5, 25, true, true, 20},   {30, 0, true, true, 30},
        {0, 10, false, true, 20}, {10, 10, false, true, 30}, {0, 10, false, false, 30},
        {0, 0, false, true, 30},
    };
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (20, 'Vecais')");
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (30, 'Jaunais')");
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(QStringLiteral("%1/%2 fifo %3").arg(g.jauna).arg(g.veca).arg(g.fifo).toStdString());
        // New goods for each case, so that receipts of earlier cases do not add to the stock.
        const int p = prece();
        if (g.veca > 0)
            sanemt(p, 101, g.veca, QDate(2024, 4, 1), "F", 1, 0, 20);
        else
            akts(p, 101, 0, QDate(2024, 3, 1));
        // Goods without an old receipt still need certificate 20 in their history, otherwise the
        // case would test goods with one certificate instead of one that has run out. The
        // zero-quantity act provides the row to put it on.
        if (g.veca == 0) izpildit("UPDATE O_PRATL_PRC SET ISSERTIF=20 WHERE ISPRECE=:P", {{"P", p}});
        sanemt(p, 101, g.jauna, QDate(2024, 4, 2), "F", 1, 0, 30);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(PiesaistitSertifikatu(c(), p, 101, QDate(2024, 5, 2), "F", 0, g.arAtlikumu, g.fifo),
                  g.sagaida);
    }
    // Goods received without a certificate give 0, not an error.
    EXPECT_EQ(PiesaistitSertifikatu(c(), a1, 101, QDate(2024, 5, 2), "F", 0, true, true), 0);
    // the goods' own certificate above 10 wins
    izpildit("UPDATE N_KLPREC SET ISSERTIF1=11 WHERE ISN=:P", {{"P", a1}});
    RindasPrecesKonteksts k;
    k.Klients = 401;
    k.Nodala = 101;
    k.Datums = QDate(2024, 5, 2);
    EXPECT_EQ(IestatitRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), a1, k).Sertifikats, 11);
}

TEST_F(IzrakstRindasTests, OtherCostsVat) {
    izpildit("UPDATE N_KLIENT SET SPECPVNLIKME=12 WHERE ISN=401");
    EXPECT_DOUBLE_EQ(CitoIzmaksuPVNLikme(c(), pav, 401, false, 21), 12);
    izpildit("UPDATE N_KLIENT SET SPECPVNLIKME=-1 WHERE ISN=401");
    EXPECT_DOUBLE_EQ(CitoIzmaksuPVNLikme(c(), pav, 401, false, 21), 21);
    // Once the client has no own rate, the rate comes from the waybill's lines, here 5, and the
    // default of 21 serves only while there are none. The line is worth 20 x 10 = 200, so other
    // costs of 10 percent come to 20 below.
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES (:P, :A, 20, 10, 5)",
             {{"P", pav}, {"A", a1}});
    EXPECT_DOUBLE_EQ(CitoIzmaksuPVNLikme(c(), pav, 401, false, 21), 5);
    EXPECT_DOUBLE_EQ(CitoIzmaksuPVNLikme(c(), pav, 401, true, 21), 0);
    EXPECT_DOUBLE_EQ(CitasIzmaksasNoProcenta(c(), pav, 10), 20.0);
}

// ---- line check

TEST_F(IzrakstRindasTests, CheckRejectsInOrderWithItsTexts) {
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (40, 'S40')");
    // Raises the stock of A1 to 12, of which 2 are under certificate 40. The stock cases below
    // rest on these two numbers.
    sanemt(a1, 101, 2, QDate(2024, 5, 1), "F", 1, 0, 40);
    const int bloketa = precesVieniba("B1", 21, 5);
    izpildit("UPDATE N_KLPREC SET NEAKTIVA_PARD='T' WHERE ISN=:P", {{"P", bloketa}});
    const int min0 = precesVieniba("M0", 0, 5), min1 = precesVieniba("M1", 0, 5);
    // The flag decides how the limit is read. With 0 it is the lowest price, 10. With 1 it is the
    // largest discount, -10 percent, so -11 is refused.
    izpildit("UPDATE N_KLPREC SET MINCENA=10, MINCENFLAG=0 WHERE ISN=:P", {{"P", min0}});
    izpildit("UPDATE N_KLPREC SET MINCENA=-10, MINCENFLAG=1 WHERE ISN=:P", {{"P", min1}});
    const int kaste = precesVieniba("K6", 21, 20);
    // Boxes hold 6, and the client's list below names group 7 as sold in full boxes only. A
    // quantity of 7 therefore has to become 12.
    izpildit("UPDATE N_KLPREC SET SKKASTE=6, ISPRGRUPA=7 WHERE ISN=:P", {{"P", kaste}});
    izpildit("UPDATE N_KLIENT SET PRGRUPPILNKAST='|3|7|' WHERE ISN=401");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('03.05.2024', 'T')");
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    struct Gadijums {
        const char* nos;
        std::function<void(RindasKontrolesDati&)> mainit;
        int rezultats;
        QString teksts, fokuss;
    };
    // Each case changes a line that would otherwise pass, so the refusal comes from that change.
    // New lines are compared with the stock itself: 12 passes and 12.001 does not. An edit may
    // also use what it already holds, 12 + 3 = 15. The price is the text before " <- ". It is
    // rounded to cents before the lowest price is compared, so 9.994 becomes 9.99 and fails while
    // 9.996 becomes 10.00 and passes.
    const Gadijums gadijumi[] = {
        {"no goods", [](auto& r) { r.Prece = 0; }, -1, "Nav ievadīts zovade nosaukums !!!", "PrIzvele"},
        {"no quantity", [](auto& r) { r.Daudzums = 0; }, -1, "Nav ievadīts daudzums !!!", "DAUDZUMS"},
        {"locked day", [](auto& r) { r.Datums = QDate(2024, 5, 3); }, -1,
         "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", ""},
        {"locked", [](auto& r) { r.Blokets = true; }, -1,
         "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!", ""},
        {"no header", [](auto& r) { r.Pavadzime = 0; }, -1, "Nav izveidota pavadzīmes galva !!!", "DAUDZUMS"},
        {"blocked goods", [&](auto& r) { r.Prece = bloketa; }, -1, "Prece ir bloķēta pārdošanai !!!", ""},
        {"over stock", [](auto& r) { r.Daudzums = 12.001; }, -1,
         "Atlikumā nav tik daudz preču !!! Esošais atlikums      12.00", ""},
        {"equal stock", [](auto& r) { r.Daudzums = 12; }, 1, "", ""},
        {"edit adds its start", [](auto& r) { r.Daudzums = 15, r.SakDaudzums = 3, r.Jauna = false; }, 1, "",
         ""},
        {"certificate stock", [](auto& r) { r.Sertifikats = 40, r.Daudzums = 3; }, -1,
         "Atlikumā nav tik daudz dotā sertifikāta. Esošais atlikums 2.00", ""},
        {"certificate of an edit", [](auto& r) { r.Sertifikats = 40, r.Daudzums = 3, r.Jauna = false; }, 1,
         "", ""},
        {"price text", [](auto& r) { r.CenasTeksts = "1O,5"; }, -1, "Laukā \"Cena\" nav skaitlis: 1O,5",
         "CenuIzvele"},
        {"negative price", [](auto& r) { r.CenasTeksts = "-1,19 <- 1. cena"; }, -1,
         "Laukā \"Cena\" nedrīkst būt negatīvs skaitlis: -1,19", "CenuIzvele"},
        {"price beyond range", [](auto& r) { r.CenasTeksts = "1e99"; }, -1,
         "Laukā \"Cena\" skaitlis ir ārpus pieļaujamām robežām: 1e99", "CenuIzvele"},
        {"goods taken back", [](auto& r) { r.Daudzums = -2; }, 1, "", ""},
        {"min price", [&](auto& r) { r.Prece = min0, r.Nodoklis = 0, r.CenasTeksts = "9.994"; }, -1,
         "Preci nedrīks tirgot zemāk par minimālo pārdošanas cenu / maksimālo atlaidi !!!", ""},
        {"min price half cent", [&](auto& r) { r.Prece = min0, r.Nodoklis = 0, r.CenasTeksts = "9.996"; }, 1,
         "", ""},
        {"max discount", [&](auto& r) { r.Prece = min1, r.Atlaide = -11; }, -1,
         "Preci nedrīks tirgot zemāk par minimālo pārdošanas cenu / maksimālo atlaidi !!!", ""},
        {"max discount user", [&](auto& r) { r.Prece = min1, r.Atlaide = -11, r.VarZemMinCen = true; }, 1, "",
         ""},
        {"full boxes", [&](auto& r) { r.Prece = kaste, r.Daudzums = 7; }, -1,
         "Šo preci atļauts tirgot šim klientam tikai pilnās kastēs, daudzums tiks mainīts, lūdzu to "
         "apstiprinat !!!",
         "DAUDZUMS"},
    };
    izpildit("UPDATE N_ISI2 SET ISISERTARATLIK='T'");
    commit();
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nos);
        // Built anew for each case because the check writes into it: the price without VAT, and
        // sometimes a changed quantity.
        RindasKontrolesDati r;
        r.Pavadzime = pav;
        r.Klients = 401;
        r.Nodala = 101;
        r.Datums = QDate(2024, 5, 2);
        r.Nelegaliz = "F";
        r.Prece = a1;
        r.Daudzums = 1;
        r.Nodoklis = 21;
        r.CenasTeksts = "12,1 <- 1. cena";
        g.mainit(r);
        ParadaStavoklis p;
        const KontrolesRezultats k = ParbauditRindu(c(), r, p, {});
        EXPECT_EQ(k.Rezultats, g.rezultats);
        EXPECT_EQ(k.Teksts, g.teksts);
        EXPECT_EQ(k.Fokuss, g.fokuss);
        // The price text includes VAT, so a passed line holds 12.1 / 1.21 = 10. Cases with other
        // goods use other rates and prices and are left out.
        if (g.rezultats > 0 && r.Prece == a1) {
            EXPECT_NEAR(r.Cena, 10, 1e-9);
        }
        if (QString::fromLatin1(g.nos) == QLatin1String("full boxes")) {
            // The check refuses the line but has already rounded its quantity up from 7 to 12, so
            // the user only has to confirm it.
            EXPECT_DOUBLE_EQ(r.Daudzums, 12);
            // saving again with the rounded quantity passes
            EXPECT_EQ(ParbauditRindu(c(), r, p, {}).Rezultats, 1);
        }
    }
}

TEST_F(IzrakstRindasTests, DebtLimitNewAndEditedLinesAndLengthWarning) {
    izpildit("UPDATE N_KLIENT SET MAXPARADS=100 WHERE ISN=401");
    izpildit("UPDATE N_ISI2 SET ISISERTARATLIK='F'");
    commit();
    // The limit is 100 and a piece costs 12.10 with VAT. A new line counts in full. An edited line
    // counts only by its rise over the old sum, added to what the client already owes: 7 pieces
    // give 84.70 - 72.60 = 12.10, and 80 + 12.10 stays below 100. With 9 pieces the rise is 96.80
    // on top of 96.80.
    struct {
        bool jauna;
        double daudzums, sakSumma, kopa;
        int rezultats;
    } const gadijumi[] = {
        {true, 8, 0, 0, 1},         // 96.80
        {true, 9, 0, 0, -1},        // 108.90
        {false, 7, 72.6, 80, 1},    // the rise of 12.10 stays within
        {false, 9, 12.1, 96.8, -1}, // the rise of 96.80 does not
    };
    for (const auto& g : gadijumi) {
        RindasKontrolesDati r;
        r.Jauna = g.jauna;
        r.Pavadzime = pav;
        r.Klients = 401;
        r.Nodala = 101;
        r.Datums = QDate(2024, 5, 2);
        r.Prece = a1;
        r.Daudzums = g.daudzums;
        r.SakDaudzums = g.jauna ? 0 : 1;
        r.SakSumma = g.sakSumma;
        r.Kopa = g.kopa;
        // the client's balance holds this waybill's total
        izpildit("UPDATE O_PAVOUT SET KOPSUMMA=:K WHERE ISN=:P", {{"K", g.kopa}, {"P", pav}});
        r.Nodoklis = 21;
        r.CenasTeksts = "12.1";
        ParadaStavoklis p;
        const KontrolesRezultats k = ParbauditRindu(c(), r, p, {});
        EXPECT_EQ(k.Rezultats, g.rezultats) << g.daudzums << " " << g.jauna;
        if (k.Rezultats < 0) {
            EXPECT_TRUE(k.Teksts.startsWith("Klients pārsniedzis maksimālo parāda summu.     100.00"))
                << k.Teksts.toStdString();
        }
    }
    // the length warning goes on
    izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:P, :A, 0, 0)",
             {{"P", pav}, {"A", a1}});
    RindasKontrolesDati r;
    r.Pavadzime = pav;
    r.Klients = 401;
    r.Nodala = 101;
    r.Datums = QDate(2024, 5, 2);
    r.Prece = a1;
    r.Daudzums = 1;
    r.CenasTeksts = "1";
    // The waybill already has one line, so another exceeds a maximum length of 1. This is reported
    // through the first callback and does not refuse the line: the result is still 1.
    r.MaxGarums = 1;
    QStringList bridinajumi;
    ParadaStavoklis p;
    EXPECT_EQ(ParbauditRindu(c(), r, p, {[&](const QString& t) { bridinajumi << t; }, {}, nullptr}).Rezultats,
              1);
    EXPECT_EQ(bridinajumi, QStringList{"Pavadzīmes garums pārsniedz maksimāli iestādīto !!!"});
}

TEST_F(IzrakstRindasTests, NetworkDiscountQuestion) {
    // The two rows of columns interleave into one ladder: -5, -7, -10, -12, -15, -17, -20, -22.
    izpildit("UPDATE N_KLPREC SET ATLAID_11=-5, ATLAID_12=-10, ATLAID_13=-15, ATLAID_14=-20, ATLAID_21=-7, "
             "ATLAID_22=-12, ATLAID_23=-17, ATLAID_24=-22 WHERE ISN=:P",
             {{"P", a1}});
    // A discount between two steps is offered the next larger one, so -11 leads to -12, and
    // answering no keeps -11. A discount exactly on a step, or smaller than the first, stays
    // without a question. One beyond the ladder, such as -25, is offered the last step, -22.
    struct {
        double x;
        bool atbilde;
        double sagaida;
        bool jautats;
    } const gadijumi[] = {
        {0, true, 0, false},   {-12, true, -12, false}, {-11, true, -12, true}, {-11, false, -11, true},
        {-3, true, -3, false}, {-6, true, -7, true},    {-25, true, -22, true}, {-16, true, -17, true},
    };
    for (const auto& g : gadijumi) {
        QStringList jautajumi;
        const double r = TiklaAtlaide(c(), a1, g.x, [&](const QString& t) {
            jautajumi << t;
            return g.atbilde;
        });
        EXPECT_DOUBLE_EQ(r, g.sagaida) << g.x;
        EXPECT_EQ(!jautajumi.isEmpty(), g.jautats) << g.x;
    }
    QString j;
    TiklaAtlaide(c(), a1, -11, [&](const QString& t) {
        j = t;
        return true;
    });
    EXPECT_EQ(
        j, QStringLiteral("Vai pielietot tīkla atlaidi ? \nTekošā atlaide :-11.00 \nTīkla atlaide :-12.00"));
}

// ---- save and delete

TEST_F(IzrakstRindasTests, CashRegisterRounding) {
    // The price is adjusted so that the amount with VAT is a whole number of cents: 0.8264 x 1.21
    // = 0.999944 becomes 1.00, and the price without VAT becomes 1 / 1.21.
    double cena = 0.8264, atlaide = 0;
    KasesCenasParrekins(21, cena, 1, atlaide);
    EXPECT_NEAR(cena * 1.21, 1.00, 1e-9);
    cena = 10 / 1.21;
    // The discount is rounded too, to one decimal.
    atlaide = -3.333;
    KasesCenasParrekins(21, cena, 1, atlaide);
    EXPECT_NEAR(atlaide, -3.3, 1e-9);
}

TEST_F(IzrakstRindasTests, SavesPlainSetsAndTareKeepingStockAndTotals) {
    const int k1 = precesVieniba("C1", 21, 10), k2 = precesVieniba("C2", 21, 10);
    const int komplekts = precesVieniba("SET", 21, 0), nelikts = precesVieniba("SETN", 21, 0);
    // A row of the set is goods, quantity per set and price with VAT. 2.42 gives 2 without VAT. A
    // price that is no number, like "x", counts as 0 and does not drop the component.
    const QString sastavs = QStringLiteral("|%1|2|2.42|\n|%2|1|x|\n").arg(k1).arg(k2);
    izpildit("UPDATE N_KLPREC SET KOMPLEKTI=:K WHERE ISN=:P", {{"K", sastavs}, {"P", komplekts}});
    izpildit("UPDATE N_KLPREC SET KOMPLEKTI=:K, KOMPLNELIKT='T', GNOS='Komplekts' WHERE ISN=:P",
             {{"K", sastavs}, {"P", nelikts}});
    const int tara = precesVieniba("TARA", 0, 50);
    const int arTaru = precesVieniba("DZER", 21, 10);
    // A packaging quantity of 0 still means one piece of packaging for each piece of goods, so 3
    // pieces of DZER bring 3 of TARA.
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA=:T, DEPOZITATARADAUDZUMS=0 WHERE ISN=:P",
             {{"T", tara}, {"P", arTaru}});
    izpildit("UPDATE N_KLPREC SET PARDCENA1=0.1 WHERE ISN=:P", {{"P", tara}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());

    RindasSaglabasana s;
    s.Lietotajs = "ADMIN";
    RindasVertibas r = rinda(a1, 2, 10);
    const qint64 vienkarsa = SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    EXPECT_GT(vienkarsa, 0);
    r = rinda(komplekts, 2, 5);
    SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    // The name becomes the comment on the components of a set whose own line is not written. It is
    // still filled when DZER is saved, but that line and its packaging must stay without it.
    s.PrecesNosaukums = "Komplekts";
    r = rinda(nelikts, 1, 5);
    SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    r = rinda(arTaru, 3, 1);
    SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    // Two sets of SET give their own line plus 2 x 2 of C1 and 2 x 1 of C2. SETN has no line of
    // its own, just its components. The packaging follows its goods as a separate line at its own
    // price.
    EXPECT_EQ(
        rindas(pav),
        (QStringList{QStringLiteral("%1x2@10").arg(a1), QStringLiteral("%1x2@5").arg(komplekts),
                     QStringLiteral("%1x4@2").arg(k1), QStringLiteral("%1x2@0").arg(k2),
                     QStringLiteral("%1x2@2 Komplekts").arg(k1), QStringLiteral("%1x1@0 Komplekts").arg(k2),
                     QStringLiteral("%1x3@1").arg(arTaru), QStringLiteral("%1x3@0.1").arg(tara)}));
    // components move their stock; a written set line its own as well
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, k1, 101, "F"), 4);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, komplekts, 101, "F"), -2);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, nelikts, 101, "F"), 0);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, tara, 101, "F"), 47);
    // Four saves and one more row for the packaging. Components of a set are not logged one by
    // one.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='O_PRCOUT'"), 5);
    {
        // each log row names the goods of the line it records: a set's last component, the tare
        QStringList piezimes;
        db::Query q(c(), QStringLiteral("SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS='J' AND "
                                        "BAZE='O_PRCOUT' ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            piezimes << q.field(0).asString().section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(piezimes, (QStringList{"Artikuls=A1", "Artikuls=C2", "Artikuls=C2", "Artikuls=DZER",
                                         "Artikuls=TARA"}));
    }
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND ISN_BAZE=:K", {{"K", vienkarsa}}),
        1);
    parbauditVienotibu();

    // an edit that changes the goods gives the old quantity back and takes the new
    const int b = precesVieniba("B", 21, 10);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // Clearing the options first keeps the set name of the earlier saves out of this one. An edit
    // then needs the key of the stored line and its old goods and quantity: A1 goes from 8 back to
    // 10, and B from 10 to 6.
    s = {};
    s.Jauna = false;
    s.Isn = vienkarsa;
    s.SakPrece = a1;
    s.SakDaudzums = 2;
    s.Lietotajs = "ADMIN";
    r = rinda(b, 4, 10);
    SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, a1, 101, "F"), 10);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, b, 101, "F"), 6);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND ISN_BAZE=:K", {{"K", vienkarsa}}),
        1);
    parbauditVienotibu();

    // options: cash-register rounding and purchase price = sale price 1
    s = {};
    s.KasesParrekins = true;
    s.IepCenaPardCena1 = true;
    // 0.8264 is again rounded to 1.00 with VAT. The purchase price is sale price 1 without VAT,
    // 12.1 / 1.21 = 10.
    r = rinda(a1, 1, 0.8264);
    const qint64 k = SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    EXPECT_NEAR(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISN=:K", {{"K", k}}), 1 / 1.21, 1e-9);
    EXPECT_NEAR(skaitlis("SELECT IEP_CENA FROM O_PRCOUT WHERE ISN=:K", {{"K", k}}), 10, 1e-9);
}

TEST_F(IzrakstRindasTests, AFailingTareOrAWrongTotalLeavesNothing) {
    const int tara = precesVieniba("TARA", 0, 50);
    const int arTaru = precesVieniba("DZER", 21, 10);
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA=:T WHERE ISN=:P", {{"T", tara}, {"P", arTaru}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const QStringList sakums = IzrKrajums(c());
    // The trigger rejects the packaging line, which is written after the line of the goods. The
    // save has then already done part of its work, and all of it has to be undone: the goods line,
    // the stock and the log row. The commit makes the exception and trigger take effect before the
    // save.
    izpildit(QStringLiteral("CREATE EXCEPTION TESTA_KLUDA 'tara atteikta'"));
    izpildit(
        QStringLiteral("CREATE TRIGGER TESTA_TARA FOR O_PRCOUT BEFORE INSERT AS BEGIN IF (NEW.ISPRECE = %1) "
                       "THEN EXCEPTION TESTA_KLUDA; END")
            .arg(tara));
    commit();
    RindasSaglabasana s;
    RindasVertibas r = rinda(arTaru, 3, 1);
    EXPECT_THROW(SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s), core::Error);
    EXPECT_TRUE(rindas(pav).isEmpty());
    EXPECT_EQ(IzrKrajums(c()), sakums);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE='O_PRCOUT'"), 0);
    izpildit("DROP TRIGGER TESTA_TARA");
    // a total that disagrees with the lines is refused
    izpildit("CREATE TRIGGER TESTA_SUMMA FOR O_PRCOUT AFTER INSERT POSITION 20 AS BEGIN UPDATE O_PAVOUT SET "
             "BEZPVNSUMMA = BEZPVNSUMMA + 1 WHERE ISN = NEW.ISPAVOUT; END");
    commit();
    r = rinda(a1, 1, 10);
    EXPECT_THROW(SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s), core::Error);
    EXPECT_TRUE(rindas(pav).isEmpty());
    EXPECT_EQ(IzrKrajums(c()), sakums);
    izpildit("DROP TRIGGER TESTA_SUMMA");
    commit();
    // The same line is accepted once the trigger is gone, so the refusal came from the wrong total
    // and not from the line. It also shows that saving still works after two failed attempts.
    r = rinda(a1, 1, 10);
    EXPECT_GT(SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s), 0);
    parbauditVienotibu();
}

TEST_F(IzrakstRindasTests, DeleteAndMoveLines) {
    RindasSaglabasana s;
    std::vector<qint64> k;
    // Lines of 1, 2 and 3 pieces leave 10 - 6 = 4 in stock. Deleting the first gives 5.
    for (int i = 0; i < 3; ++i) {
        RindasVertibas r = rinda(a1, 1 + i, 10);
        k.push_back(SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s));
    }
    std::vector<QString> zinas;
    const auto zin = [&](const QString& t) { zinas.push_back(t); };
    // a viewer and one who may add and edit but not delete: refused, the line and its stock stay
    for (const char* tiesibas : {"18_TFFF", "18_TTTF"}) {
        Lietotajs l = testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("SKATITAJS"),
                                             QString::fromLatin1(tiesibas));
        EXPECT_THROW(DzestRindas(c(), d, l, pav, {k[0]}, zin), TiesibuAtteikums) << tiesibas;
    }
    EXPECT_EQ(rindas(pav).size(), 3);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, a1, 101, "F"), 4);
    EXPECT_EQ(DzestRindas(c(), d, d.LietotajaDati(), pav, {k[0]}, zin), 1);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, a1, 101, "F"), 5);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='D' AND ISN_BAZE=:K", {{"K", k[0]}}),
              1);
    parbauditVienotibu();
    // move mode: both lines reach one waybill of the deletion department
    izpildit("UPDATE N_ISI2 SET ISDELNODALA=900, DELNODMAINA='T'");
    commit();
    EXPECT_EQ(DzestRindas(c(), d, d.LietotajaDati(), pav, {k[1]}, zin), 1);
    EXPECT_EQ(DzestRindas(c(), d, d.LietotajaDati(), pav, {k[2]}, zin), 1);
    EXPECT_TRUE(zinas.empty());
    EXPECT_TRUE(rindas(pav).isEmpty());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT WHERE ISNODALA=900 AND NR_PAVADZ='L1'"), 1);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, a1, 101, "F"), 10);
    EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, a1, 900, "F"), -5);
    parbauditVienotibu();
    // a locked waybill or day deletes nothing
    RindasVertibas r = rinda(a1, 1, 10);
    izpildit("UPDATE N_ISI2 SET DELNODMAINA='F'");
    const qint64 v = SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    // Unlike missing rights, which throw, a lock returns 0 and passes its text to the callback.
    // The waybill lock is removed before the day is locked, so each text has a single cause.
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE ISN=:P", {{"P", pav}});
    commit();
    EXPECT_EQ(DzestRindas(c(), d, d.LietotajaDati(), pav, {v}, zin), 0);
    EXPECT_EQ(zinas.back(), QStringLiteral("Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!"));
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='F' WHERE ISN=:P", {{"P", pav}});
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('02.05.2024', 'T')");
    commit();
    EXPECT_EQ(DzestRindas(c(), d, d.LietotajaDati(), pav, {v}, zin), 0);
    EXPECT_EQ(zinas.back(), QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
}

// ---- certificates window's list

TEST_F(IzrakstRindasTests, CertificateListAgreesWithStockProcedure) {
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS, DERIGSLIDZ) VALUES (20, 'Vecais', '31.12.2024')");
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (30, 'Jaunais')");
    izpildit("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (35, 'Cits')");
    const int p = prece();
    sanemt(p, 101, 4, QDate(2024, 4, 1), "F", 1, 0, 20);
    sanemt(p, 101, 6, QDate(2024, 4, 2), "F", 1, 0, 30);
    pardot(p, 101, 6, QDate(2024, 4, 3));
    // The sale is put on certificate 30, so its 6 received pieces are used up while certificate 20
    // keeps its 4.
    izpildit("UPDATE O_PRCOUT SET ISSERTIF=30 WHERE ISPRECE=:P", {{"P", p}});
    commit();
    // Certificate 35 was never received with these goods. It is listed, and comes first, because
    // it is passed in as the line's current one. The others follow with the newer certificate
    // first.
    const std::vector<SertifikataRinda> s = SertifikatuSaraksts(c(), p, 101, 35, true, QDate(2024, 5, 2));
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Sertifikats, 35);
    EXPECT_EQ(s[1].Sertifikats, 30);
    for (const SertifikataRinda& r : s)
        EXPECT_DOUBLE_EQ(r.Atlikums, skaitlis("SELECT ATLIKUMS FROM PRECVALIDSERT(:P, 101, :S, '02.05.2024')",
                                              {{"P", p}, {"S", r.Sertifikats}}));
    EXPECT_DOUBLE_EQ(s[2].Atlikums, 4);
    EXPECT_DOUBLE_EQ(s[1].Atlikums, 0);
    EXPECT_DOUBLE_EQ(SertifikatuSaraksts(c(), p, 101, 0, false, QDate(2024, 5, 2))[1].Atlikums, 0);
    // texts and the zero-stock filter
    EXPECT_EQ(SertifikataTeksts(s[1]),
              QStringLiteral("Jaunais") + QString(44, QLatin1Char(' ')) + "    0.00");
    EXPECT_EQ(SertifikataTeksts(s[2]),
              QStringLiteral("Vecais Derīgs līdz 31.12.2024").leftJustified(51) + "    4.00");
    // With the filter on, a certificate without stock is hidden unless it is the line's current
    // one. With the filter off it is shown.
    EXPECT_FALSE(RaditSertifikatu(s[1], 35, true));
    EXPECT_TRUE(RaditSertifikatu(s[0], 35, true));
    EXPECT_TRUE(RaditSertifikatu(s[1], 35, false));
}

// The header totals of `pav` as its lines left them equal a fresh run of the totals procedure.
QString izrSummas(db::Connection& c, int pav) {
    db::Query q(c, QStringLiteral("SELECT SKONTO_SUM, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, IEPBEZPVNSUMMA, "
                                  "IEPPVNSUMMA FROM O_PAVOUT WHERE ISN = :H"));
    q.setParam(u"H", pav);
    q.open();
    QStringList v;
    for (int i = 0; i < q.fieldCount(); ++i)
        v << q.field(i).asString();
    return v.join(u'|');
}

// Lines written by the writer (totals once at its save), then a line saved, edited and deleted
// through the register's line save: each time the header holds the totals the triggers give.
TEST_F(IzrakstRindasTests, TotalsAfterTheWriterAndTheLineSavesAreTheTriggersTotals) {
    testlib::PrecuAizstajejs preces;
    const int b = precesVieniba("B", 12, 10);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // Reads the totals as the last step left them, then runs the procedure and reads them again.
    // The order matters, because the procedure overwrites the header. The fourth value, the total
    // with VAT, must not be 0, otherwise an empty header would pass by agreeing with itself.
    auto saskan = [&](const char* kur) {
        SCOPED_TRACE(kur);
        const QString bija = izrSummas(c(), pav);
        db::Query p(c(), QStringLiteral("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM(:H)"));
        p.setParam(u"H", pav);
        p.exec();
        EXPECT_EQ(bija, izrSummas(c(), pav));
        EXPECT_NE(bija.section(u'|', 3, 3).toDouble(), 0.0) << qPrintable(bija);
    };
    {
        TO_prcoutTable w(c(), d.LietotajaDati());
        w.ISPAVOUT = pav;
        // The writer has to move the stock as well, because the test ends by comparing it with a
        // rebuild.
        w.KustetAtlikumu = true;
        // The amounts end in half a cent: 3 x 2.675 = 8.025, 7 x 0.125 = 0.875 and 13 x 1.005 =
        // 13.065. Rounding line by line and rounding the sum can then differ, so a total worked
        // out in another way than by the triggers would show up. Two VAT rates are mixed for the
        // same purpose.
        for (const auto& [p, cena, daudz] :
             {std::tuple{a1, 2.675, 3.0}, {b, 0.125, 7.0}, {a1, 1.005, 13.0}}) {
            w.ISPRECE = p;
            w.CENA = cena;
            w.DAUDZUMS = daudz;
            w.O_PRCOUTInsert();
        }
        w.Saglabat();
    }
    saskan("rakstitajs");
    RindasSaglabasana s;
    s.Lietotajs = "ADMIN";
    RindasVertibas r = rinda(b, 2, 4.445);
    const qint64 jauna = SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    saskan("jauna");
    // The edit changes the goods from B to A1, and with them the VAT rate, so the old amounts must
    // leave the totals completely. The old goods and quantity are given so that the stock of B is
    // returned.
    s.Jauna = false;
    s.Isn = jauna;
    s.SakPrece = b;
    s.SakDaudzums = 2;
    r = rinda(a1, 3, 1.115);
    SaglabatRindu(c(), d, d.LietotajaDati(), d.FirmasDati(), r, galva(), s);
    saskan("labota");
    // No message is expected here, so the callback itself fails the test and prints the text it
    // was given.
    EXPECT_EQ(DzestRindas(c(), d, d.LietotajaDati(), pav, {jauna},
                          [](const QString& z) { ADD_FAILURE() << qPrintable(z); }),
              1);
    saskan("dzesta");
    parbauditVienotibu();
}

} // namespace
