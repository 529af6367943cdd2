/*
 * Checks stock-taking acts against a real database: how a count sets the balance, how headers and
 * lines are checked, saved and deleted, how a scanned article is found, and how the list of acts
 * is ordered. The fixture's helpers write rows by plain SQL, so a test can set up a state without
 * the functions it judges. The stock tests share one pattern: run an operation, take the current
 * stock as text, rebuild the stock and compare the two. The text must be taken first, because the
 * rebuild overwrites the table.
 */
#include "documents/atlikumi/AktaDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"

using namespace atlikumi;

namespace {

// Each test starts with two departments and two goods items. The balance helpers ask about the
// first department only; the second is where an act is moved to.
class AktaDatiTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala();
        nod2 = nodala();
        p1 = prece("A1");
        p2 = prece("B2");
        commit();
    }
    // An act header of the department with no lines.
    int galva(const QDate& dat, int n = 0, const QString& optim = "F", const QString& neapst = "F",
              const QString& nr = "1") {
        // A department of 0 stands for the fixture's first one. The approval mark F means approved
        // and T not approved; T in the complete mark says that the act counts the whole
        // department.
        return ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                        "(:N, :D, :F, :O, :NR)",
                        {{"N", n ? n : nod}, {"D", dat}, {"F", neapst}, {"O", optim}, {"NR", nr}});
    }
    // Certificate 1 is the default because it means "none", as the balance test below shows.
    int rinda(int akts, int p, double q, int sertif = 1) {
        return ievietot(
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF) VALUES (:A, :P, :Q, :S)",
            {{"A", akts}, {"P", p}, {"Q", q}, {"S", sertif}});
    }
    double precvalid(int p, const QDate& d) {
        return skaitlis("SELECT ATLIKUMS FROM PRECVALID(:P, :N, :D)", {{"P", p}, {"N", nod}, {"D", d}});
    }
    // Summed, so the comparison holds whether the list returns a goods item in one row or in
    // several.
    double sarakstā(int p, const QDate& d) {
        return skaitlis("SELECT SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTS(:D, :N) WHERE ISPRECE = :P",
                        {{"P", p}, {"N", nod}, {"D", d}});
    }
    double nodalai(int p, const QDate& d) {
        return skaitlis("SELECT SUM(DAUDZUMS) FROM ATLSARNODALA(:N, :D) WHERE ISPRECE = :P",
                        {{"P", p}, {"N", nod}, {"D", d}});
    }
    // Current stock per goods, department and part, as a sorted text (zero rows left out).
    QString tek() {
        // The fixed order makes two states comparable as plain text; an entry reads like 12/3/F=7.
        // Sums within 0.0001 of zero are dropped, so a balance that came back to zero equals one
        // that has no row.
        QStringList l;
        db::Query q(c(),
                    "SELECT ISPRECE, ISNODALA, NELEGALIZ, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2, 3 "
                    "HAVING ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1, 2, 3");
        for (q.open(); !q.eof(); q.next())
            l << QString("%1/%2/%3=%4")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asString())
                     .arg(q.field(3).asDouble());
        return l.join(' ');
    }
    // The current stock as the rebuild leaves it.
    QString parbuvets() {
        // Commits the test's pending work first, then replaces the stock table. After this call
        // the earlier stock is gone, so a caller that compares must hold the result of tek() in a
        // variable beforehand; inside one expression the order of the two calls would not be
        // certain.
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        return tek();
    }
    // A header that passes the checks as it is, so a test spoils or changes just the field it is
    // about. Its date of 1 March 2026 decides which receipts lie before the count and which after.
    AktaGalva jaunaGalva(const QString& nr = "41") {
        AktaGalva g;
        g.nodala = nod;
        g.datums = QDate(2026, 3, 1);
        g.nr = nr;
        return g;
    }
    int nod = 0, nod2 = 0, p1 = 0, p2 = 0;
};

// The balance rule through every reader: the per-goods procedures, the department's list with and
// without a complete act, and the list over all documents agree.
TEST_F(AktaDatiTest, AtlikumaLikumsVisiemLasitajiem) {
    const QDate d1(2026, 1, 10), d2(2026, 1, 20);
    sanemt(p1, nod, 10, QDate(2026, 1, 5));
    sanemt(p1, nod, 3, d1);            // on the act's day: already in the count
    sanemt(p1, nod, 4, d1.addDays(1)); // the next day: added
    const int a = galva(d1);
    rinda(a, p1, 5);
    rinda(a, p1, 2);      // two lines of one goods item: their sum
    galva(d1.addDays(2)); // an act without lines changes nothing
    sanemt(p2, nod, 6, QDate(2026, 1, 5));
    const int z = galva(d2, 0, "F", ""); // empty approval counts as approved
    rinda(z, p2, 0);                     // a zero count zeroes the balance
    pardot(p2, nod, 1, d2.addDays(1));
    commit();

    struct Gadijums {
        int prece;
        QDate datums;
        double atlikums;
    };
    const Gadijums gadijumi[] = {
        {p1, QDate(2026, 1, 9), 10}, {p1, d1, 7}, {p1, d1.addDays(1), 11},
        {p2, d2.addDays(-1), 6},     {p2, d2, 0}, {p2, d2.addDays(1), -1},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(QString("%1 %2").arg(g.prece).arg(g.datums.toString()).toStdString());
        EXPECT_DOUBLE_EQ(precvalid(g.prece, g.datums), g.atlikums);
        EXPECT_DOUBLE_EQ(sarakstā(g.prece, g.datums), g.atlikums);
        EXPECT_DOUBLE_EQ(nodalai(g.prece, g.datums), g.atlikums);
    }
    // certificates: 0, 1 and NULL are "none"; a real one counts alone
    const int s = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S-1')");
    // Two lines of one goods item in one act, 4 with a real certificate and 1 without, to show
    // that each is read apart from the other.
    const int b = galva(QDate(2026, 2, 1));
    rinda(b, p1, 4, s);
    rinda(b, p1, 1, 0);
    commit();
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ATLIKUMS FROM PRECVALIDSERT(:P, :N, :S, :D)",
                              {{"P", p1}, {"N", nod}, {"S", s}, {"D", QDate(2026, 2, 1)}}),
                     4);
    // The line was stored with certificate 0 and is asked for with 1, and still gives its 1.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT ATLIKUMS FROM PRECVALIDSERT(:P, :N, 1, :D)",
                              {{"P", p1}, {"N", nod}, {"D", QDate(2026, 2, 1)}}),
                     1);

    // a complete act: the department's list reads from it and agrees with the slow list
    const QDate d3(2026, 2, 10);
    // Marked complete and listing both goods, so the department's list can start from this act and
    // leave older documents unread.
    const int pilns = galva(d3, 0, "T");
    rinda(pilns, p1, 8);
    rinda(pilns, p2, 2);
    sanemt(p1, nod, 1, d3); // in the count
    sanemt(p2, nod, 5, d3.addDays(3));
    const int velak = galva(d3.addDays(5));
    rinda(velak, p1, 20);
    commit();
    // The days are the complete act itself, the receipt of p2, the later act and a day after
    // everything, so each change is read on the day it takes effect.
    for (const QDate& d : {d3, d3.addDays(3), d3.addDays(5), d3.addDays(9)})
        for (const int p : {p1, p2}) {
            SCOPED_TRACE(d.toString().toStdString());
            EXPECT_DOUBLE_EQ(nodalai(p, d), precvalid(p, d));
            EXPECT_DOUBLE_EQ(nodalai(p, d), sarakstā(p, d));
        }
    // The later act counts only p1, so its 20 replaces the 8, while p2 keeps 2 from the complete
    // act plus the 5 received after it.
    EXPECT_DOUBLE_EQ(nodalai(p1, d3.addDays(9)), 20);
    EXPECT_DOUBLE_EQ(nodalai(p2, d3.addDays(9)), 7);
    // documents before the complete act are not read: a receipt slipped in before it stays out
    sanemt(p2, nod, 100, QDate(2026, 2, 5));
    commit();
    EXPECT_DOUBLE_EQ(nodalai(p2, d3.addDays(9)), 7);
}

TEST_F(AktaDatiTest, GalvasParbaudes) {
    // The flag T locks this day; the case with the date of 15 March depends on it.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('15.03.2026', 'T')");
    commit();
    struct Gadijums {
        const char* nosaukums;
        std::function<void(AktaGalva&)> mainit;
        QString nodalas;
        const char* forma;
        const char* atslega;
        const char* teksts;
        AktaLauks fokuss;
    };
    // Each case spoils one field of a valid header. The form and the key together name the
    // message, and the messages belong to two forms, so both are compared along with the text and
    // the field to focus. The last two cases show that a department is matched as a whole number:
    // 4 does not pass because it lies between 3 and 5, and 3 does not pass because its digit
    // occurs in 13.
    const Gadijums gadijumi[] = {
        {"bez datuma", [](AktaGalva& g) { g.datums = {}; }, "", "Atlikumi", "BtSaveClick1",
         "Nav ievadīts inventarizācijas akta datums !!!", AktaLauks::Datums},
        {"1900", [](AktaGalva& g) { g.datums = QDate(1900, 1, 1); }, "", "Parcenosana", "BtSaveClick1",
         "Datums nevar būt mazāks par 01.01.1900 !!!", AktaLauks::Nekas},
        {"bez numura", [](AktaGalva& g) { g.nr = " "; }, "", "Atlikumi", "BtSaveClick2",
         "Nav ievadīts inventarizācijas akta Nr !!!", AktaLauks::Numurs},
        {"bez nodaļas", [](AktaGalva& g) { g.nodala = 0; }, "", "Parcenosana", "BtSaveClick3",
         "Nav ievadīta nodaļa/noliktava !!!", AktaLauks::Nodala},
        {"bloķēts", [](AktaGalva& g) { g.datums = QDate(2026, 3, 15); }, "", "Parcenosana", "BtEditClick",
         "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", AktaLauks::Nekas},
        {"3 un 5, ne 4", [](AktaGalva& g) { g.nodala = 4; }, "3,5", "Parcenosana", "BtSaveClick6",
         "Jums ir aizliegts strādāt ar šo nodaļu !!!", AktaLauks::Nodala},
        {"13 un 15, ne 3", [](AktaGalva& g) { g.nodala = 3; }, "13,15", "Parcenosana", "BtSaveClick6",
         "Jums ir aizliegts strādāt ar šo nodaļu !!!", AktaLauks::Nodala},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        AktaGalva a = jaunaGalva();
        g.mainit(a);
        const auto r = ParbauditGalvu(c(), a, g.nodalas);
        // Stops here when no refusal came back, as the lines below read through the result.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->forma, g.forma);
        EXPECT_EQ(r->atslega, g.atslega);
        EXPECT_EQ(r->teksts, QString::fromUtf8(g.teksts));
        EXPECT_EQ(r->fokuss, g.fokuss);
    }
    AktaGalva a = jaunaGalva();
    a.nodala = 5;
    // A result without a value means that the header may be saved.
    EXPECT_FALSE(ParbauditGalvu(c(), a, "3,5"));
    EXPECT_FALSE(ParbauditGalvu(c(), a, "5")); // one character: no restriction
    EXPECT_FALSE(ParbauditGalvu(c(), jaunaGalva(), ""));
}

} // namespace

namespace {

TEST_F(AktaDatiTest, GalvasSaglabasanaUnDzesana) {
    GalvasJautajumi j;
    int jautats = 0;
    j.dublikats = [&] { return ++jautats > 1; }; // No, then Yes
    // No old header is given, so this is a new act. Its number is still free, so the question
    // about a duplicate is not asked.
    const int a = SaglabatGalvu(c(), d.LietotajaDati(), jaunaGalva("41"), std::nullopt, j, false);
    ASSERT_GT(a, 0);
    EXPECT_EQ(jautats, 0);
    // The operations log marks a new row with J, an edit with L and a delete with D; the tests
    // here count these entries by table and row.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PRATL_PAV' AND "
                       "ISN_BAZE = :A",
                       {{"A", a}}),
              1);
    // the same number: No writes nothing, Yes writes a second act
    EXPECT_EQ(SaglabatGalvu(c(), d.LietotajaDati(), jaunaGalva("41"), std::nullopt, j, false), 0);
    // The refused save returned 0 in place of a new number, and the table still holds one act.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PAV"), 1);
    const int b = SaglabatGalvu(c(), d.LietotajaDati(), jaunaGalva("41"), std::nullopt, j, false);
    EXPECT_GT(b, a);
    EXPECT_EQ(jautats, 2);

    // a clerk may clear the complete mark but never set it
    AktaGalva vecais = jaunaGalva("41");
    // An edit is told from a new act by the old header, which must carry the row's number and the
    // values as stored, since the log entry is made from the differences.
    vecais.isn = a;
    AktaGalva g = vecais;
    g.optimizets = "T";
    g.nr = "42";
    SaglabatGalvu(c(), d.LietotajaDati(), g, vecais, j, false);
    // Both columns in one text: the complete mark stays F although T was sent, while the new
    // number is written.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS || NR_PAVADZ FROM O_PRATL_PAV WHERE ISN = :A",
                                  {{"A", a}}),
              "F42");
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :A",
                            {{"A", a}})
            .contains("41->42"));

    // delete: refused while lines remain or the day is locked; takes the place rows along
    rinda(a, p1, 1);
    izpildit("INSERT INTO O_PRATL_3D (ISPRATLPAV, IS3DVIETA, ISAGENTS) VALUES (:A, 5, 1)", {{"A", a}});
    commit();
    // The refusals come in an order: with lines present the first key is returned, and act number
    // 0 is refused under the other form. Only once the lines are gone does the locked day show,
    // with its own key.
    EXPECT_EQ(GalvuNevarDzest(c(), a)->atslega, "BtDeleteClick1");
    EXPECT_EQ(GalvuNevarDzest(c(), a)->forma, "Atlikumi");
    EXPECT_EQ(GalvuNevarDzest(c(), 0)->forma, "Parcenosana");
    izpildit("DELETE FROM O_PRATL_PRC");
    // 1 March is the act's own date, as jaunaGalva sets it.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('01.03.2026', 'T')");
    commit();
    EXPECT_EQ(GalvuNevarDzest(c(), a)->atslega, "BtDeleteClick12");
    izpildit("DELETE FROM O_DIENAS");
    commit();
    // The deletion below runs only after the check has no objection left.
    ASSERT_FALSE(GalvuNevarDzest(c(), a));
    DzestGalvu(c(), d.LietotajaDati(), a);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PAV WHERE ISN = :A", {{"A", a}}), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_3D"), 0);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND ISN_BAZE = :A", {{"A", a}}), 1);
}

TEST_F(AktaDatiTest, ArtikulaMeklesana) {
    // The weighed goods item: its five digits are what the scale codes below carry inside them.
    const int svara = prece("12345");
    const int otrais =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS4, ISPRGRUPA) VALUES ('P', 'Z', "
                 "'abc-4', 1)");
    const int septitais =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULS7, ISPRGRUPA) VALUES ('P', 'Y', :A, 1)",
                 {{"A", QString(40, 'q')}});
    const int saraksta = ievietot(
        "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ARTIKULI_N, ISPRGRUPA) VALUES ('P', 'W', '|777|888|', 1)");
    const int kaste =
        ievietot("INSERT INTO N_KLPREC (GNOS, ARTIKULS, EAN_KASTE, EAN_PALETE, SKKASTE, SKPALETE, "
                 "ISPRGRUPA) VALUES ('P', 'K', '4750000000011', '4750000000028', 24, 80, 1)");
    const int s = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('IMEI-1')");
    // The certificate reaches p2 through this receipt, which is how a scanned certificate name can
    // lead to a goods item.
    sanemt(p2, nod, 1, QDate(2026, 1, 1), "F", 1, 0, s);
    commit();

    const ArtikulaDekodesana p2on{"2", true}, p22on{"22", true}, izsl{"22", false}, tukss{"", true};
    struct Gadijums {
        const char* teksts;
        ArtikulaDekodesana d;
        int prece;
        std::optional<double> daudzums;
        int sertifikats;
        bool kaste;
    };
    // A scale code has 13 characters. In 2212345006505 the prefix 22 is followed by the article
    // 12345, then 00650 in thousandths, so 0.65, and the last digit is not part of the quantity.
    // With the one-character prefix 2 the layout stays the same, so in 2912345012349 the 9 is
    // passed over and 01234 gives 1.234. When the quantity digits are no number the goods item is
    // still found, but without a quantity.
    const Gadijums gadijumi[] = {
        {"2912345012349", p2on, svara, 1.234, 0, false},
        {"2212345006505", p22on, svara, 0.65, 0, false},
        {"221234500650", p22on, 0, std::nullopt, 0, false},      // 12 characters: not decoded
        {"3912345012349", p2on, 0, std::nullopt, 0, false},      // another first character
        {"2212345006505", izsl, 0, std::nullopt, 0, false},      // switched off
        {"2212345006505", tukss, 0, std::nullopt, 0, false},     // no prefix
        {"22123450065X5", p22on, svara, std::nullopt, 0, false}, // quantity digits no number
        {"IMEI-1", p22on, p2, std::nullopt, s, false},
        {"ABC-4", p22on, otrais, std::nullopt, 0, false}, // any article column, any case
        {"a1", p22on, p1, std::nullopt, 0, false},
        {"888", p22on, saraksta, std::nullopt, 0, false},
        {"4750000000028", p22on, kaste, std::nullopt, 0, true},
        {"nav-tada", p22on, 0, std::nullopt, 0, false},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        const ArtikulaAtradums r = MekletArtikulu(c(), g.teksts, g.d);
        EXPECT_EQ(r.prece, g.prece);
        EXPECT_EQ(r.svaraDaudzums.has_value(), g.daudzums.has_value());
        // The expectation above does not stop the test, so both values are checked before they are
        // read.
        if (g.daudzums && r.svaraDaudzums) {
            EXPECT_DOUBLE_EQ(*r.svaraDaudzums, *g.daudzums);
        }
        EXPECT_EQ(r.sertifikats, g.sertifikats);
        EXPECT_EQ(r.kastesEAN.isEmpty(), !g.kaste);
    }
    // the seventh article is compared on its first 50 characters, the others on 25
    EXPECT_EQ(MekletArtikulu(c(), QString(40, 'Q') + "tail-over-fifty-chars", p22on).prece, 0);
    // The stored text is 40 letters long. With the tail added, the first 50 characters still hold
    // ten of the tail and do not match; a cut at 25 or 40 would have hidden that.
    EXPECT_EQ(MekletArtikulu(c(), QString(40, 'Q'), p22on).prece, septitais);
    // Exactly 25 characters, so the searched text loses its whole ending in the cut and matches,
    // in lower case too.
    const int gars = prece(QString(25, 'R'));
    EXPECT_EQ(MekletArtikulu(c(), QString(25, 'r') + "-beigas", p22on).prece, gars);

    // boxes: by the code found, the box size only for the box code or no code
    struct Kastes {
        QString kods;
        double daudzums, rezultats;
    };
    // The goods item has 24 in a box and 80 on a pallet. The box size gives 3 * 24 = 72 and 2 * 24
    // = 48, the pallet's code gives 2 * 80 = 160.
    for (const Kastes& k :
         {Kastes{"", 3, 72}, Kastes{"4750000000028", 2, 160}, Kastes{"4750000000011", 2, 48}}) {
        SCOPED_TRACE(k.kods.toStdString());
        EXPECT_DOUBLE_EQ(SkaitsKastes(c(), kaste, k.kods, k.daudzums), k.rezultats);
    }
    EXPECT_DOUBLE_EQ(SkaitsKastes(c(), kaste, "", SkaitsKastes(c(), kaste, "", 1)),
                     576); // twice: multiplied twice
    // Goods with no box size set keep the quantity as entered.
    EXPECT_DOUBLE_EQ(SkaitsKastes(c(), p1, "", 3), 3);
}

TEST_F(AktaDatiTest, CenaUnDaudzumaPiedavajums) {
    izpildit("UPDATE N_KLPREC SET PARDCENA1 = 1.21, PARDCENA3 = 3.63 WHERE ISN = :P", {{"P", p1}});
    // The number given to the department picks the goods' price column: 3 takes PARDCENA3, and 0
    // falls back to PARDCENA1.
    const int n3 = nodala(3);
    const int n0 = nodala(0);
    commit();
    EXPECT_DOUBLE_EQ(PiedavatPardCenu(c(), d, d.FirmasDati(), p1, n3, QDate(2026, 1, 1)), 3.63);
    EXPECT_DOUBLE_EQ(PiedavatPardCenu(c(), d, d.FirmasDati(), p1, n0, QDate(2026, 1, 1)), 1.21);
    // the price list of the department, first entry, whatever its number
    izpildit("UPDATE N_KLPREC SET DEPOZITATARA = 'F' WHERE ISN = :P", {{"P", p1}});
    // The customer column holds a department here. The entry carries price number 5 while the
    // department has 3, and it is offered all the same.
    izpildit("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENAS_NR, CENA_1, DAT_NO, "
             "DAT_LIDZ) VALUES (:P, :N, 2, 1, 5, 2.42, '01.01.2020', '01.01.2030')",
             {{"P", p1}, {"N", n3}});
    commit();
    // The price list is consulted with this option on: 2.42 then takes the place of the goods' own
    // 3.63.
    d.PARDCENASAR = true;
    EXPECT_DOUBLE_EQ(PiedavatPardCenu(c(), d, d.FirmasDati(), p1, n3, QDate(2026, 1, 1)), 2.42);
    d.PARDCENASAR = false;
    // No goods item chosen means no price to offer, so the result is 0.
    EXPECT_DOUBLE_EQ(PiedavatPardCenu(c(), d, d.FirmasDati(), 0, n3, QDate(2026, 1, 1)), 0);

    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', 7)",
             {{"P", p1}, {"N", nod}});
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'T', 2)",
             {{"P", p1}, {"N", nod}});
    commit();
    // The approved and the unapproved part are offered separately, 7 or 2, not their sum of 9.
    EXPECT_DOUBLE_EQ(PiedavatDaudzumu(c(), p1, nod, ""), 7);
    EXPECT_DOUBLE_EQ(PiedavatDaudzumu(c(), p1, nod, "T"), 2);
}

// With the option on, every line save, edit, delete and header change leaves the current stock equal
// to its rebuild; with it off the lines are written and the stock is left, and a rebuild restores it.
TEST_F(AktaDatiTest, TekosieAtlikumiSekoRindam) {
    // Each unit of p1 brings 6 of p2 as its deposit container, so saving a line of p1 writes a
    // second line.
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = :T, DEPOZITATARADAUDZUMS = 6 WHERE ISN = :P",
             {{"T", p2}, {"P", p1}});
    // The receipts lie on both sides of the act's date of 1 March. The 10 is covered by the count
    // and the 4 is added to it; when the act later moves to the second department and to 10 March,
    // the receipt of 5 March there becomes covered instead.
    sanemt(p1, nod, 10, QDate(2026, 1, 5));
    sanemt(p1, nod, 4, QDate(2026, 3, 5));
    sanemt(p1, nod2, 1, QDate(2026, 3, 5));
    sanemt(p2, nod, 3, QDate(2026, 1, 5), "T");
    // Both passes start without acts and with a freshly rebuilt stock, so a difference found later
    // comes from the step just made.
    for (const bool parrekinat : {true, false}) {
        SCOPED_TRACE(parrekinat ? "ieslēgts" : "izslēgts");
        izpildit("DELETE FROM O_PRATL_PRC");
        izpildit("DELETE FROM O_PRATL_PAV");
        izpildit("DELETE FROM O_TEKATLIK");
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        const int a = SaglabatGalvu(c(), d.LietotajaDati(), jaunaGalva(), std::nullopt, {}, parrekinat);
        AktaInfo info = LasitAktu(c(), a);
        // Takes the stock before the rebuild replaces it. With the option off nothing is compared,
        // but the rebuild still runs and brings the stock up to date for the next step.
        const auto sakrit = [&](const char* solis) {
            SCOPED_TRACE(solis);
            const QString tagad = tek();
            const QString parb = parbuvets();
            if (parrekinat) {
                EXPECT_EQ(tagad, parb);
            }
        };

        AktaRinda r;
        r.prece = p1;
        r.daudzums = 2;
        r.agents = 1;
        const RindasRezultats j = SaglabatRindu(c(), d.LietotajaDati(), d.FirmasDati(), info, r, parrekinat);
        // The deposit line must exist and have the higher number, which shows that it was written
        // after the counted line.
        ASSERT_GT(j.depozitaIsn, j.isn);
        // 2 units with 6 containers each.
        EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PRATL_PRC WHERE ISN = :I", {{"I", j.depozitaIsn}}), 12);
        EXPECT_EQ(skaitlis("SELECT ISSERTIF FROM O_PRATL_PRC WHERE ISN = :I", {{"I", j.depozitaIsn}}), 0);
        // The counted line and its deposit line are logged one by one.
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PRATL_PRC'"),
                  2);
        if (!parrekinat) {
            // The stock still shows the receipts, 10 + 4, with the count of 2 left out. This has
            // to be read before the next step, whose rebuild takes the count in.
            EXPECT_DOUBLE_EQ(TekosaisAtlikums(d, p1, nod, "F"), 14);
        }
        sakrit("jauna rinda");

        // With the row's number set, the same call edits the line and adds none.
        r.isn = j.isn;
        r.daudzums = 5;
        SaglabatRindu(c(), d.LietotajaDati(), d.FirmasDati(), info, r, parrekinat);
        EXPECT_TRUE(db::scalar<QString>(
                        c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :I",
                        {{"I", j.isn}})
                        .contains("DAUDZUMS"));
        sakrit("labota rinda");

        // the approval switched, then the department and the date
        AktaGalva vecais = jaunaGalva();
        vecais.isn = a;
        AktaGalva g = vecais;
        g.neapstipr = "T";
        int jautats = 0;
        GalvasJautajumi jaut;
        // Counts the questions and answers Yes; the number shows which header changes ask at all.
        jaut.parrekinat = [&] {
            ++jautats;
            return true;
        };
        SaglabatGalvu(c(), d.LietotajaDati(), g, vecais, jaut, parrekinat);
        // Asked once in both passes, so the question depends on the approval change and not on the
        // option.
        EXPECT_EQ(jautats, 1);
        sakrit("apstiprinājums");
        AktaGalva g2 = g;
        g2.nodala = nod2;
        g2.datums = QDate(2026, 3, 10);
        g2.nr = "77";
        // The header just saved is now the old one. Passing the first header again would show an
        // approval change that has already been made.
        SaglabatGalvu(c(), d.LietotajaDati(), g2, g, jaut, parrekinat);
        EXPECT_EQ(jautats, 1); // no approval change, no question
        sakrit("nodaļa un datums");

        // Read again because the department, the date and the approval have changed since; the
        // earlier copy describes a place where the lines no longer count.
        info = LasitAktu(c(), a);
        DzestRindas(c(), d.LietotajaDati(), info, {j.isn, j.depozitaIsn}, parrekinat);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC"), 0);
        EXPECT_EQ(db::scalar<QString>(c(), "SELECT OPTIMIZETS FROM O_PRATL_PAV WHERE ISN = :A", {{"A", a}}),
                  "F");
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND BAZE = 'O_PRATL_PRC'"),
                  2);
        sakrit("dzēstas rindas");
        // The log counts above are exact, so the second pass must start with an empty log.
        izpildit("DELETE FROM O_OPERACIJAS");
        commit();
    }
}

// A post refused by the database three times: nothing of the unit stays, not even the stock.
TEST_F(AktaDatiTest, NeizdevusiesRindaNekoNemaina) {
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = :T, DEPOZITATARADAUDZUMS = 1 WHERE ISN = :P",
             {{"T", p2}, {"P", p1}});
    sanemt(p1, nod, 10, QDate(2026, 1, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const int a = SaglabatGalvu(c(), d.LietotajaDati(), jaunaGalva(), std::nullopt, {}, true);
    const AktaInfo info = LasitAktu(c(), a);
    {
        // The exception is created and committed on its own, because the trigger made next refers
        // to it by name.
        db::Transaction t(c());
        t.start();
        c().executeImmediate("CREATE EXCEPTION E_ATL_TESTS 'tests'", &t);
        t.commit();
    }
    {
        // The trigger refuses only p2, so the line of p1 goes in and the failure comes at the
        // second step of the unit, where a partial save could remain.
        db::Transaction t(c());
        t.start();
        // the deposit line fails: the counted line and its stock go with it
        c().executeImmediate(QString("CREATE TRIGGER ATL_TESTS FOR O_PRATL_PRC BEFORE INSERT AS BEGIN IF "
                                     "(NEW.ISPRECE = %1) THEN EXCEPTION E_ATL_TESTS; END")
                                 .arg(p2),
                             &t);
        t.commit();
    }
    // Taken after the act exists and before the line is tried, so it is exactly the state that the
    // failed save must leave.
    const QString pirms = tek();
    AktaRinda r;
    r.prece = p1;
    r.daudzums = 3;
    try {
        SaglabatRindu(c(), d.LietotajaDati(), d.FirmasDati(), info, r, true);
        // Reached only when the save did not throw; without it the test would pass with no error
        // raised.
        FAIL() << "saglabāja";
    } catch (const RindaNeizdevas& e) {
        EXPECT_TRUE(e.message().startsWith("Depozīta taru saglabāt neizdevās, mēģinat vēlreiz !!!\n"));
    }
    // The counted line had already been inserted when the deposit line failed, so zero rows show
    // that it was undone as well, together with its log entry.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC"), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRATL_PRC'"), 0);
    EXPECT_EQ(tek(), pirms);
}

TEST_F(AktaDatiTest, AutomatiskasPazimesNonemsana) {
    const int a = galva(QDate(2026, 3, 1));
    rinda(a, p1, 1);
    rinda(a, p2, 1);
    // Only the line of p1 gets a mark; the line of p2 keeps what its insert left there.
    izpildit("UPDATE O_PRATL_PRC SET AUTO_FLAG = 2 WHERE ISPRECE = :P", {{"P", p1}});
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('01.03.2026', 'T')");
    commit();
    // A locked day refuses the change before anything is written; once the day is open the same
    // call goes through.
    EXPECT_EQ(NonemtAutoPazimi(c(), d.LietotajaDati(), a)->atslega, "BtEditClick");
    izpildit("DELETE FROM O_DIENAS");
    commit();
    EXPECT_FALSE(NonemtAutoPazimi(c(), d.LietotajaDati(), a));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRATL_PRC WHERE AUTO_FLAG = 0"), 2); // NULL too
    // One log entry covers the act, although it has two lines, and the refused attempt added none.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L'"), 1);
}

} // namespace

namespace {

// A long act is set from the department's balances at once: the same stock as the rebuild, in
// both departments when the act moves, and in both approval parts.
TEST_F(AktaDatiTest, GaraAktaApstiprinasanaKopa) {
    const int a = galva(QDate(2026, 3, 1));
    // Every third goods item is received in the unapproved part, and those with an odd number are
    // counted, so the goods mix both parts with counted and uncounted ones. A count is one less
    // than its receipt, i against i + 1, so a line left out shows in the stock.
    for (int i = 0; i < 210; ++i) {
        const int p = prece(QString("G%1").arg(i));
        sanemt(p, nod, i + 1, QDate(2026, 2, 1), i % 3 ? "F" : "T");
        if (i % 2) rinda(a, p, i);
    }
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // The act was inserted by plain SQL, so the old header is filled in by hand and must repeat
    // the values stored there.
    AktaGalva vecais;
    vecais.isn = a;
    vecais.nodala = nod;
    vecais.datums = QDate(2026, 3, 1);
    vecais.nr = "1";
    AktaGalva g = vecais;
    g.neapstipr = "T";
    // The approval and the department change in one save, so both departments have to be set in
    // the same step.
    g.nodala = nod2;
    GalvasJautajumi j;
    j.parrekinat = [] { return true; };
    SaglabatGalvu(c(), d.LietotajaDati(), g, vecais, j, true);
    // Held in a variable because the rebuild in the next line replaces the stock.
    const QString tagad = tek();
    EXPECT_EQ(tagad, parbuvets());
    // The comparison alone would also hold if the act had moved nowhere; this shows that stock
    // really arrived in the second department's unapproved part.
    EXPECT_TRUE(tagad.contains(QString("/%1/T=").arg(nod2)));
}

} // namespace

#include "documents/atlikumi/AtlikumiDati.h"
#include "tests/testlib/KartibasPlans.h"

namespace {

// Stored sort texts reach SQL only as a column of the grid; the default and the title clicks of
// the acts are served by an index, never by sorting every act.
TEST_F(AktaDatiTest, KartibaUnTasIndekss) {
    struct Gadijums {
        const char* kartiba;
        const char* sql;
    };
    // A known column is accepted in any letter case and is replaced by its full name from the
    // grid. Whatever else the text holds, such as a second statement or a subquery after a valid
    // column, sends the whole text to the default order. NEAPSTIPR is a column of the table, but
    // it is turned down in the same way.
    const Gadijums gadijumi[] = {
        {"", "O_PRATL_PAV.DATUMS DESCENDING"},
        {"DATUMS", "O_PRATL_PAV.DATUMS DESCENDING"},
        {"DATUMS ASCENDING", "O_PRATL_PAV.DATUMS ASCENDING"},
        {"nr_pavadz descending", "O_PRATL_PAV.NR_PAVADZ DESCENDING"},
        {"N_DEPART.GNOS", "N_DEPART.GNOS"},
        {"NODALA ASCENDING", "N_DEPART.GNOS ASCENDING"},
        {"1; DELETE FROM O_PRATL_PAV", "O_PRATL_PAV.DATUMS DESCENDING"},
        {"ISN ASCENDING, (SELECT 1 FROM RDB$DATABASE)", "O_PRATL_PAV.DATUMS DESCENDING"},
        {"NEAPSTIPR ASCENDING", "O_PRATL_PAV.DATUMS DESCENDING"},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(KartibasSql(g.kartiba, AktuKolonnas(), "O_PRATL_PAV.DATUMS DESCENDING"), g.sql)
            << g.kartiba;
    EXPECT_EQ(NakamaKartiba("", "DATUMS"), "DATUMS ASCENDING");
    EXPECT_EQ(NakamaKartiba("DATUMS ASCENDING", "DATUMS"), "DATUMS DESCENDING");
    // The direction turns over even when another column is clicked: after an ascending date the
    // number starts descending.
    EXPECT_EQ(NakamaKartiba("DATUMS ASCENDING", "ISN"), "ISN DESCENDING");

    // Enough rows that an index is worth using; with a handful the database might choose to sort
    // whatever indexes exist.
    for (int i = 0; i < 300; ++i)
        galva(QDate(2025, 1, 1).addDays(i), 0, "F", "F", QString::number(i));
    commit();
    // The database picks its plan by the stored index statistics, which do not follow new rows by
    // themselves. The rows are committed before the refresh, and the refresh before the plans are
    // read.
    AtjaunotIndeksuStatistiku(c(), "O_PRATL_PAV");
    commit();
    TAtlikumiDati dati(c());
    for (const char* k : {"", "DATUMS ASCENDING", "NR_PAVADZ ASCENDING", "NR_PAVADZ DESCENDING",
                          "ISN ASCENDING", "ISN DESCENDING"}) {
        dati.AtvertAktus(AtlikumiFiltrs{}, "", k);
        // The plan is taken from the statement the grid really opened, so the filter and joins it
        // adds are judged too.
        EXPECT_NE(KartibasIndekss(c(), dati.O_PRATL_PAV.selectSql()), "SORT") << k;
    }
    dati.AtvertAktus(AtlikumiFiltrs{}, "3,x", "");
    EXPECT_EQ(dati.O_PRATL_PAV.count(), 0); // a damaged list of departments permits nothing
}

} // namespace

namespace {

// No to the recompute question: the header is written, the current stock left as it was.
TEST_F(AktaDatiTest, ApstiprinasanaBezParrekina) {
    sanemt(p1, nod, 10, QDate(2026, 1, 5));
    const int a = galva(QDate(2026, 3, 1));
    rinda(a, p1, 4);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // At this point the count of 4 stands in the approved part in place of the 10 received.
    const QString pirms = tek();
    // Same department, date and number as the row inserted above, so the approval is the only
    // difference the save can see.
    AktaGalva vecais = jaunaGalva("1");
    vecais.isn = a;
    AktaGalva g = vecais;
    g.neapstipr = "T";
    int jautats = 0;
    GalvasJautajumi j;
    j.parrekinat = [&] {
        ++jautats;
        return false;
    };
    // The header is saved and its number returned even though the answer was No: the answer
    // decides about the stock, not about the save.
    EXPECT_EQ(SaglabatGalvu(c(), d.LietotajaDati(), g, vecais, j, false), a);
    EXPECT_EQ(jautats, 1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT NEAPSTIPR FROM O_PRATL_PAV WHERE ISN = :A", {{"A", a}}), "T");
    EXPECT_EQ(tek(), pirms);
    EXPECT_NE(parbuvets(), pirms); // the rebuild moves the count into the unapproved part
}

} // namespace

namespace {

// A scanned article is found by the articles' indexes, never by reading every goods item.
TEST_F(AktaDatiTest, ArtikulsPecIndeksa) {
    // As with the acts, the table needs some size and fresh statistics before its plan says
    // anything about the indexes.
    for (int i = 0; i < 300; ++i)
        prece(QString("X%1").arg(i));
    commit();
    AtjaunotIndeksuStatistiku(c(), "N_KLPREC");
    commit();
    // With conditions joined by OR, Firebird can use indexes only if each of them has one. A
    // single article column without an index would make the whole table be read.
    db::Query q(
        c(), "SELECT MIN(ISN) FROM N_KLPREC WHERE (ARTIKULS) = :A25 OR (ARTIKULS2) = :A25 OR (ARTIKULS3) = "
             ":A25 OR (ARTIKULS4) = :A25 OR (ARTIKULS5) = :A25 OR (ARTIKULS6) = :A25 OR (ARTIKULS7) = :A50");
    const QString plans = q.plan();
    EXPECT_TRUE(plans.contains("INDEX (N_KLPREC_ARTIKULS")) << plans.toStdString();
    // NATURAL is the plan's word for reading a table row by row.
    EXPECT_FALSE(plans.contains("NATURAL")) << plans.toStdString();
    // Upper and lower case lead to the same goods item.
    EXPECT_EQ(MekletArtikulu(c(), "X7", {}).prece, MekletArtikulu(c(), "x7", {}).prece);
}

} // namespace
