/*
 * Runs marked lines of an act through two writers, AtgrieztAktaRindas for a return to the supplier
 * and PardotAktaRindas for a sale to a client, on a test database. The fixture inserts a
 * department, a client and an act; helpers add goods, act lines and a filled-in document; the
 * tests then read back headers, lines, log rows and stock. Tests that depend on stock receive
 * goods, commit and recalculate the current stock before they write. The pause and the goods
 * source are shared by the whole process, so they are replaced for each test and put back
 * afterwards.
 */
#include "documents/atlikumi/AktaDokumenti.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/atlikumi/Izmesums.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"

using namespace atlikumi;

namespace {

// Several tests name their document d, which hides the inherited main form data of the same name;
// there it has to be reached as this->d.
class AktaDokumentiTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Pauze() and Preces() hand out references to shared objects, so the old values are copied
        // here for TearDown to restore. The empty function set next returns at once.
        pauze = rakstitaji::Pauze();
        rakstitaji::Pauze() = [](int) {};
        // the writers find goods through the goods object, as the program connects them
        avots = rakstitaji::Preces();
        // The lambda captures this and must not outlive the fixture. It passes on just the key and
        // the VAT rate of the goods, the fields these documents are checked for.
        rakstitaji::Preces().pecIsn = [this](db::Connection&, int isn) {
            TN_KlprecInfo p(c(), d, d, isn);
            rakstitaji::RindasPrece r;
            r.ISN = p.ISN;
            r.NODOKLIS = p.NODOKLIS;
            return r;
        };
        // No goods or act line here costs 99, so a result derived from it shows that the price
        // came from this call: 99 / 1.21 = 81.8182 net in the sale test.
        rakstitaji::Preces().klientaCena = [](db::Connection&, const Lietotajs&, int, int, int,
                                              const QDate&) { return 99.0; };
        nod = nodala(1);
        klients = ievietot(
            "INSERT INTO N_KLIENT (GNOS, PIEGADAT, PIRCEJS, NAVAPGRNOD) VALUES ('K', 'T', 'T', 'F')");
        // The act is dated tomorrow while dok() dates its documents today, so the two dates can be
        // told apart in the written rows.
        akts = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                        "(:N, :D, 'F', 'F', 'INV-1')",
                        {{"N", nod}, {"D", QDate::currentDate().addDays(1)}});
        commit();
    }
    // The shared objects are restored before the base class winds down, because pecIsn still
    // refers to this fixture and its connection.
    void TearDown() override {
        rakstitaji::Pauze() = pauze;
        rakstitaji::Preces() = avots;
        BibliotekasVide::TearDown();
    }
    // cena3 includes VAT: the sale test stores 12.10 at 21 % and expects 10 on the written line.
    // With pakalpojums 'T' the goods are a service, which can be sold without stock.
    int precePar(double cena3, double pvn, const QString& pakalpojums = "F") {
        return ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, PARDCENA3, NODOKLIS, PAKALPOJ) "
            "VALUES ('P', 'A', 1, 1, :C, :V, :S)",
            {{"C", cena3}, {"V", pvn}, {"S", pakalpojums}});
    }
    // Adds a line to the fixture's act. PARD_CENA is 5 on each line, while iep, the purchase
    // price, is what the tests vary.
    int rinda(int p, double daudz, double iep, int sert = 1) {
        return ievietot(
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA, IEP_CENA) "
            "VALUES (:A, :P, :D, :S, 5, :I)",
            {{"A", akts}, {"P", p}, {"D", daudz}, {"S", sert}, {"I", iep}});
    }
    // The order of rindas matters: the written lines follow it, not the order in which the act's
    // lines were entered. jautat answers the question about a number already taken, so no test
    // waits for a clerk.
    AktaDokuments dok(const QList<int>& rindas) {
        AktaDokuments d;
        d.akts = akts;
        d.rindas = rindas;
        d.klients = klients;
        d.numurs = QStringLiteral("77");
        d.datums = QDate::currentDate();
        d.jautat = [] { return PZNumuraIzvele::Paturet; };
        return d;
    }
    // The lines of a document as goods:certificate:price:quantity:VAT, in entry order.
    QString rindas(const char* tabula, const char* galva, int isn) {
        QStringList l;
        db::Query q(
            c(), QString("SELECT ISPRECE, ISSERTIF, CENA, DAUDZUMS, NODOKLIS FROM %1 WHERE %2 = :H ORDER BY "
                         "ISN")
                     .arg(tabula, galva));
        q.setParam(u"H", isn);
        for (q.open(); !q.eof(); q.next())
            l << QString("%1:%2:%3:%4:%5")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asDouble());
        return l.join(' ');
    }
    // Compares the stock the writers left with the stock after a full recalculation; a writer that
    // booked a wrong quantity makes the two texts differ. Quantities are summed per goods across
    // departments, and sums up to 0.0001 are dropped, so goods used up look the same with a zero
    // row or with none.
    void parbauditAtlikumus() {
        commit();
        const auto teksts = [&] {
            return db::scalar<QString>(
                c(), "SELECT LIST(K, ' ') FROM (SELECT ISPRECE || '=' || SUM(ATLIKUMS) K FROM "
                     "O_TEKATLIK GROUP BY ISPRECE HAVING ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1)");
        };
        const QString tek = teksts();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
        EXPECT_EQ(teksts(), tek);
    }
    int skaits(const QString& sql, const db::Params& p = {}) { return int(skaitlis(sql, p)); }
    // The written documents' header, lines, log rows and the current stock as CSV.
    QString dokumenti() {
        commit();
        // Each query has a fixed order, so the text can be compared with a stored file. Sales are
        // limited to numbers beginning with 1, which takes in the 100 and 103 of the sale test.
        // Log rows with TAUSTINS 'E' and those about O_TEKATLIK stay out.
        return Izmesums(
            c(),
            {{"O_ATGPAV",
              "SELECT ISN, ISNODALA, ISKLIENT, ISAGENTS, NR_PAVADZ, DATUMS, NELEGALIZ, FROM_WHAT FROM "
              "O_ATGPAV ORDER BY ISN"},
             {"O_ATGPRC",
              "SELECT ISN, ISATGPAV, ISPRECE, ISSERTIF, CENA, DAUDZUMS, NODOKLIS, PIECENOJ FROM O_ATGPRC "
              "ORDER BY ISN"},
             {"O_PAVOUT",
              "SELECT ISN, ISNODALA, ISKLIENT, NR_PAVADZ, DATUMS FROM O_PAVOUT WHERE NR_PAVADZ STARTING "
              "WITH '1' ORDER BY ISN"},
             {"O_PRCOUT",
              "SELECT L.ISN, L.ISPAVOUT, L.ISPRECE, L.ISSERTIF, L.CENA, L.IEP_CENA, L.DAUDZUMS FROM "
              "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.NR_PAVADZ STARTING WITH '1' ORDER "
              "BY L.ISN"},
             {"O_OPERACIJAS",
              "SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE, ISPRECE, PIEZIMES FROM O_OPERACIJAS WHERE "
              "TAUSTINS <> 'E' AND BAZE <> 'O_TEKATLIK' ORDER BY ISN"},
             {"O_TEKATLIK",
              "SELECT ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE ABS(ATLIKUMS) > "
              "0.0001 ORDER BY ISPRECE, ISNODALA, NELEGALIZ"}});
    }
    int nod = 0, klients = 0, akts = 0;
    std::function<void(int)> pauze;
    rakstitaji::PrecuAvots avots;
};

TEST_F(AktaDokumentiTest, AtgriesanaPiegadatajam) {
    const int p1 = precePar(1, 21), p2 = precePar(1, 12);
    const int s = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S-25')");
    // p2 is received at 3.3 under certificate s, while its act lines below carry purchase price 0,
    // so a 3.3 in the result can come only from this receipt.
    sanemt(p2, nod, 3, QDate(2026, 1, 5), "F", 3.3, 0, s);
    sanemt(p1, nod, 5, QDate(2026, 1, 5));
    const int r1 = rinda(p1, 2, 1.5), r2 = rinda(p2, 1, 0, s), r3 = rinda(p2, 2, 0, s), r4 = rinda(p1, 0, 9);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // The lines are passed as r2, r1, r3, r4, not in order of entry, and the expected text below
    // keeps that order.
    const int h = AtgrieztAktaRindas(d, c(), d.LietotajaDati(), dok({r2, r1, r3, r4}));
    ASSERT_GT(h, 0);
    EXPECT_EQ(
        db::scalar<QString>(c(),
                            "SELECT NR_PAVADZ || '/' || FROM_WHAT || '/' || ISKLIENT || '/' || ISNODALA || "
                            "'/' || NELEGALIZ FROM O_ATGPAV WHERE ISN = :H",
                            {{"H", h}}),
        QString("77/1/%1/%2/F").arg(klients).arg(nod));
    // the certified single unit at its receiving price, two of them keep 0; quantity 0 is left out
    EXPECT_EQ(rindas("O_ATGPRC", "ISATGPAV", h),
              QString("%1:%2:3.3:1:12 %3:1:1.5:2:21 %1:%2:0:2:12").arg(p2).arg(s).arg(p1));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_ATGPRC' AND PIEZIMES STARTING WITH "
                     "'ATGRIEZTS P/Z NO O_PRATL_PRC Isn='"),
              3);
    // The note text counted above does not show which line a log row belongs to; this join through
    // ISN_BAZE does.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS O JOIN O_ATGPRC L ON L.ISN = O.ISN_BAZE WHERE O.BAZE = "
               "'O_ATGPRC' AND L.ISATGPAV = :H",
               {{"H", h}}),
        3);
    // By now p1 stands at 5 - 2 = 3 and p2 at 3 - 1 - 2 = 0, so p2 drops out of the compared text.
    parbauditAtlikumus();
    // a supplier outside VAT: every line at rate 0
    izpildit("UPDATE N_KLIENT SET NAVAPGRNOD = 'T' WHERE ISN = :K", {{"K", klients}});
    commit();
    // Line r1 is returned a second time under a fresh number. Price 1.5 and quantity 2 stay as
    // before and the rate alone goes from 21 to 0; p1 is left with 3 - 2 = 1.
    AktaDokuments d = dok({r1});
    d.numurs = "78";
    const int h2 = AtgrieztAktaRindas(this->d, c(), this->d.LietotajaDati(), d);
    EXPECT_EQ(rindas("O_ATGPRC", "ISATGPAV", h2), QString("%1:1:1.5:2:0").arg(p1));
    parbauditAtlikumus();
    // dated today the returns take the quantities out of the current stock
    QString izmesums = dokumenti();
    // Today's date is replaced with a fixed word, otherwise the stored file would match on a
    // single day only.
    EXPECT_TRUE(
        testlib::matchesGolden(izmesums.replace(QDate::currentDate().toString("dd.MM.yyyy"), "SODIEN"),
                               "tests/documents/atlikumi/atgriesana_no_akta.csv"));
}

TEST_F(AktaDokumentiTest, PardosanaPircejam) {
    const int prece = precePar(12.10, 21), pakalpojums = precePar(5, 21, "T"), bez = precePar(2, 21);
    // One received and one sold leaves bez at 0, so its line r3 has to be missing from both
    // expected results.
    sanemt(bez, nod, 1, QDate(2026, 1, 5));
    pardot(bez, nod, 1, QDate(2026, 1, 6));
    const int r1 = rinda(prece, 10, 1.25), r2 = rinda(pakalpojums, 7, 0), r3 = rinda(bez, 3, 1),
              r4 = rinda(prece, -2, 1.25);
    commit();
    struct Gadijums {
        int cenasNr;
        const char* rezultats;
    };
    // cenasNr 3 takes PARDCENA3 less VAT: 12.10 / 1.21 = 10 and 5 / 1.21 = 4.13223. cenasNr 0
    // takes the act line's purchase price as it stands, 1.25. The service keeps its full 7 in both
    // cases although none was ever received.
    const Gadijums gadijumi[] = {
        {3, "P:1:10:-2 P:1:10:6 S:1:4.13223:7"},
        // a service at price 0 is priced by the writer (99 with VAT here)
        {0, "P:1:1.25:-2 P:1:1.25:6 S:1:81.8182:7"},
    };
    // The first round ends with 4 + 2 - 6 = 0 in stock, so receiving 4 again gives the second
    // round the same start and both expect quantities -2 and 6.
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.cenasNr);
        // 4 in stock today: the negative line adds 2, the counted 10 is capped at the 6 then left
        sanemt(prece, nod, 4, QDate(2026, 1, 5), "F", 1.5);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        // r4 stands before r1, so its -2 has already raised the stock when the 10 of r1 is capped.
        AktaDokuments d = dok({r4, r1, r2, r3});
        d.cenasNr = g.cenasNr;
        d.numurs = QString::number(100 + g.cenasNr);
        const int h = PardotAktaRindas(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), d);
        ASSERT_GT(h, 0);
        QStringList l;
        // Goods keys are turned into letters to match the expected text. Goods other than the two
        // expected print as "?", so a line written for bez would fail the comparison.
        db::Query q(
            c(), "SELECT ISPRECE, ISSERTIF, CENA, DAUDZUMS FROM O_PRCOUT WHERE ISPAVOUT = :H ORDER BY ISN");
        q.setParam(u"H", h);
        for (q.open(); !q.eof(); q.next())
            l << QString("%1:%2:%3:%4")
                     .arg(q.field(0).asInt() == prece         ? "P"
                          : q.field(0).asInt() == pakalpojums ? "S"
                                                              : "?")
                     .arg(q.field(1).asInt())
                     .arg(QString::number(q.field(2).asDouble(), 'g', 6))
                     .arg(q.field(3).asDouble());
        EXPECT_EQ(l.join(' '), QString::fromLatin1(g.rezultats));
        EXPECT_EQ(db::scalar<QString>(c(), "SELECT NR_PAVADZ || '/' || ISKLIENT FROM O_PAVOUT WHERE ISN = :H",
                                      {{"H", h}}),
                  QString("%1/%2").arg(d.numurs).arg(klients));
        parbauditAtlikumus();
    }
    QString izmesums = dokumenti();
    EXPECT_TRUE(
        testlib::matchesGolden(izmesums.replace(QDate::currentDate().toString("dd.MM.yyyy"), "SODIEN"),
                               "tests/documents/atlikumi/pardosana_no_akta.csv"));
}

TEST_F(AktaDokumentiTest, Atteikumi) {
    const int p = precePar(1, 21);
    // No stock of p is received. A return goes through without it, as the end of this test shows,
    // but a sale does not.
    const int r0 = rinda(p, 0, 1), r1 = rinda(p, 2, 1);
    commit();
    struct Gadijums {
        const char* nosaukums;
        // Spoils one thing in a document that is otherwise filled in.
        std::function<void(AktaDokuments&)> mainit;
        const char* zina; // "" for a declined number: no message, no document
    };
    const Gadijums gadijumi[] = {
        {"no client", [](AktaDokuments& d) { d.klients = 0; }, "Jāizvēlas klients !!!"},
        {"locked date", [](AktaDokuments& d) { d.datums = QDate(2026, 3, 10); }, "Datums ir bloķēts"},
        {"department not the user's", [](AktaDokuments& d) { d.atlautasNodalas = "999999,999998"; },
         "Jums ir aizliegts strādāt ar šo nodaļu !!!"},
        {"nothing marked", [](AktaDokuments& d) { d.rindas.clear(); }, "Nav iezīmēta neviena rinda !!!"},
        {"only a zero line", [&](AktaDokuments& d) { d.rindas = {r0}; },
         "Iezīmētajās rindās nav ko rakstīt !!!"},
        {"a line of another act", [&](AktaDokuments& d) { d.akts = 0; },
         "Sākumā jāizveido dokumena galva !!!"},
    };
    // Locks the day that the "locked date" case puts on its document.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('10.03.2026', 'T')");
    commit();
    for (const bool pardot : {false, true}) {
        for (const Gadijums& g : gadijumi) {
            SCOPED_TRACE(std::string(g.nosaukums) + (pardot ? " sale" : " return"));
            // Each case starts from a fresh document, so the changes do not add up. For a sale
            // even the unspoiled lines give nothing to write, so a message such as the one about
            // the locked date also shows that its check comes before the look at the lines.
            AktaDokuments d = dok({r0, r1});
            g.mainit(d);
            // The check is asked on its own first, then the writer is called with the same
            // document; the writer must refuse too, by throwing core::Error.
            const auto at = AktaDokumentaAtteikums(this->d, c(), d, pardot);
            ASSERT_TRUE(at);
            EXPECT_TRUE(at->teksts.startsWith(QString::fromUtf8(g.zina))) << at->teksts.toStdString();
            EXPECT_THROW(
                pardot ? PardotAktaRindas(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), d)
                       : AtgrieztAktaRindas(this->d, c(), this->d.LietotajaDati(), d),
                core::Error);
        }
        // the sale also finds nothing to write where no stock is left
        if (pardot) {
            EXPECT_TRUE(AktaDokumentaAtteikums(d, c(), dok({r1}), true));
        }
    }
    // a number taken already and the clerk declines: nothing written
    AktaDokuments d = dok({r1});
    // The first call takes number 77. The second finds it taken, gets NeSaglabat from jautat and
    // returns 0 instead of throwing. The count of 1 below also shows that none of the refused
    // calls above left a header.
    EXPECT_GT(AtgrieztAktaRindas(this->d, c(), this->d.LietotajaDati(), d), 0);
    d.jautat = [] { return PZNumuraIzvele::NeSaglabat; };
    EXPECT_EQ(AtgrieztAktaRindas(this->d, c(), this->d.LietotajaDati(), d), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_ATGPAV"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVOUT"), 0);
}

// A line the database refuses in the middle leaves no document, no stock change and no log row.
TEST_F(AktaDokumentiTest, KludaVidūNekoNeatstaj) {
    const int p = precePar(1, 21), p2 = precePar(1, 21);
    // With 5 of each in stock the sale is not capped, so quantity 3 reaches the trigger unchanged.
    sanemt(p, nod, 5, QDate(2026, 1, 5));
    sanemt(p2, nod, 5, QDate(2026, 1, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const int r1 = rinda(p, 2, 1), r2 = rinda(p2, 3, 1);
    commit();
    // The exception is committed before the triggers are created, because their bodies refer to it
    // by name.
    izpildit("CREATE EXCEPTION TEST_KLUDA 'neizdevās'");
    commit();
    // Quantity 2 is accepted and quantity 3 refused, so the failure comes when the first line is
    // already inserted and there is something to undo.
    izpildit("CREATE TRIGGER TEST_KLUDA_A FOR O_ATGPRC BEFORE INSERT AS BEGIN IF (NEW.DAUDZUMS = 3) THEN "
             "EXCEPTION "
             "TEST_KLUDA; END");
    izpildit("CREATE TRIGGER TEST_KLUDA_P FOR O_PRCOUT BEFORE INSERT AS BEGIN IF (NEW.DAUDZUMS = 3) THEN "
             "EXCEPTION "
             "TEST_KLUDA; END");
    commit();
    const int o0 = skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS <> 'E'");
    const QString tek0 = db::scalar<QString>(c(), "SELECT LIST(ISPRECE || '=' || ATLIKUMS) FROM O_TEKATLIK");
    EXPECT_THROW(AtgrieztAktaRindas(d, c(), d.LietotajaDati(), dok({r1, r2})), core::Error);
    EXPECT_THROW(PardotAktaRindas(d, c(), d.LietotajaDati(), d.FirmasDati(), dok({r1, r2})), core::Error);
    // Anything the failed calls had left in the open transaction would become permanent here and
    // show up in the counts below.
    commit();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_ATGPAV"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVOUT WHERE NR_PAVADZ = '77'"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS <> 'E'"), o0);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT LIST(ISPRECE || '=' || ATLIKUMS) FROM O_TEKATLIK"), tek0);
}

} // namespace

namespace {

// Another workstation inserts lines while the document is written (an autonomous transaction in a
// trigger stands in for it): every log row still names a line of the written document.
TEST_F(AktaDokumentiTest, AtslegasPiederRakstitajamDokumentam) {
    const int p = precePar(1, 21);
    // 50 covers the 5 returned and the 5 sold, so no quantity is capped and both lines are written
    // each time.
    sanemt(p, nod, 50, QDate(2026, 1, 5));
    const int r1 = rinda(p, 2, 1), r2 = rinda(p, 3, 1);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // The extra row has quantity 99 and therefore does not set off the trigger again. It is
    // committed apart from the writer's transaction and takes a key of its own between the two
    // lines, so a key guessed from the newest row or by counting on would point to the wrong line.
    for (const char* tabula : {"O_ATGPRC", "O_PRCOUT"})
        izpildit(
            QString(
                "CREATE TRIGGER TEST_CITS_%1 FOR %1 AFTER INSERT AS BEGIN IF (NEW.DAUDZUMS <> 99) THEN IN "
                "AUTONOMOUS TRANSACTION DO INSERT INTO %1 (ISPRECE, DAUDZUMS) VALUES (NEW.ISPRECE, 99); END")
                .arg(tabula));
    commit();
    const int atg = AtgrieztAktaRindas(d, c(), d.LietotajaDati(), dok({r1, r2}));
    AktaDokuments d = dok({r1, r2});
    d.numurs = "79";
    const int pz = PardotAktaRindas(this->d, c(), this->d.LietotajaDati(), this->d.FirmasDati(), d);
    commit();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_ATGPRC WHERE DAUDZUMS = 99"), 2); // the other workstation's
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS O JOIN O_ATGPRC L ON L.ISN = O.ISN_BAZE WHERE O.BAZE = "
               "'O_ATGPRC' AND L.ISATGPAV = :H AND L.DAUDZUMS <> 99",
               {{"H", atg}}),
        2);
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS O JOIN O_PRCOUT L ON L.ISN = O.ISN_BAZE WHERE O.BAZE = "
               "'O_PRCOUT' AND L.ISPAVOUT = :H AND L.DAUDZUMS <> 99",
               {{"H", pz}}),
        2);
    // Two returned and two sold lines make 4. Counted without a join, this also catches a surplus
    // log row that names one of the 99 rows.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE IN ('O_ATGPRC', 'O_PRCOUT')"), 4);
}

} // namespace
