/*
 * Tests turning goods returns into outgoing documents: AtgrPardotVisu sells one whole return to a
 * buyer, and AtgrParvietotVisas moves several marked returns into another department. The returns
 * are written by plain inserts that leave the running stock alone, so atlikumi() has to record the
 * sales and rebuild the stock before the call under test. The written lines are read back as text,
 * and the running stock is compared with a rebuild. The last test goes through refusals and checks
 * that no document is left behind.
 */
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/atgriezsana/AtgrVide.h"

#include "common/data/MainFormDati.h"
#include "documents/atgriezsana/AtgrPardotParvietot.h"

namespace {

class AtgrPardotParvietot : public AtgrVide {
protected:
    void SetUp() override {
        AtgrVide::SetUp();
        if (skaitlis("SELECT COUNT(*) FROM N_ISI") == 0) izpildit("INSERT INTO N_ISI (ISN) VALUES (1)");
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 12, PARDCENA3 = 11.20");
        // Created after the update above, so the service gets no third price from it and is later
        // moved at 0.00. Created earlier it would carry 11.20 and show 9.26, which is 11.20
        // without 21 % VAT.
        pakalpojums = prece("S1");
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, PAKALPOJ = 'T' WHERE ISN = :P", {{"P", pakalpojums}});
    }
    // A return from a buyer: its lines bring the goods back into the department.
    int atgriezsana(const QString& nr, int nodala = 0) {
        // Department 0 stands for nodA. The fixed date of 1 March lets a test tell the return's
        // date from that of the new document.
        return ievietot("INSERT INTO O_ATGPAV (NR_PAVADZ, DATUMS, FROM_WHAT, ISNODALA, ISKLIENT, ISAGENTS) "
                        "VALUES (:NR, '01.03.2026', 2, :N, :K, :A)",
                        {{"NR", nr}, {"N", nodala ? nodala : nodA}, {"K", pircejs}, {"A", agents}});
    }
    // The stock of the fixture's documents, with what was sold of the goods since.
    void atlikumi(std::initializer_list<std::pair<int, double>> pardots) {
        for (const auto& [p, d] : pardots)
            pardot(p, nodA, d, QDate(2026, 3, 2));
        // The return lines were inserted without moving stock, so it is the rebuild that brings
        // them in. The commit comes first so that the rebuild, which is handed TRAN_APREKINS(),
        // works from stored documents.
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    // VAT is fixed at 21 here while the cards of X and Y say 12, so a 12 in the result proves that
    // the rate comes from the card and not from the return line.
    void rindaBezKustibas(int h, int p, double d, double cena, double piecenoj = 0, int sertif = 0) {
        ievietot(
            "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, ISSERTIF) VALUES "
            "(:H, :P, :D, :C, :A, 21, :S)",
            {{"H", h}, {"P", p}, {"D", d}, {"C", cena}, {"A", piecenoj}, {"S", sertif}});
    }
    // "goods quantity price markup VAT certificate" of the written lines, goods by name
    QString rindas(const char* tabula, const char* saite, int dok, const char* cena2) {
        // Table and column names can't be bound as query parameters, so they are put into the text
        // and only the document is bound. cena2 names the column that differs: markup for a sale,
        // selling price for a move. Sorting by ISN keeps the lines in the order they were written.
        db::Query q(
            c(), QString("SELECT P.ARTIKULS, L.DAUDZUMS, L.CENA, %1, L.NODOKLIS, L.ISSERTIF FROM %2 L JOIN "
                         "N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.%3 = :D ORDER BY L.ISN")
                     .arg(cena2, tabula, saite));
        q.setParam(u"D", dok);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QString("%1 %2 %3 %4 %5 %6")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(QString::number(q.field(3).asDouble(), 'f', 2))
                     .arg(q.field(4).asDouble())
                     .arg(q.field(5).asInt());
        return r.join(" | ");
    }
    void saskan() {
        const auto [kept, rebuilt] = atlikumiUnParrekins();
        EXPECT_EQ(kept, rebuilt);
    }
    int pakalpojums = 0;
};

TEST_F(AtgrPardotParvietot, SellingAWholeReturnTakesWhatTheDepartmentHolds) {
    const int s = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('P7')");
    const int h = atgriezsana("ATG-7");
    rindaBezKustibas(h, preceX, 10, 5, -10, s);
    rindaBezKustibas(h, preceY, 3, 2);
    rindaBezKustibas(h, pakalpojums, 5, 7);
    rindaBezKustibas(h, preceX, 2, 5);    // the first line took all of X
    atlikumi({{preceX, 8}, {preceY, 3}}); // 4 of X left, nothing of Y
    const AtgrDokumentaRezultats r = AtgrPardotVisu(c(), d.LietotajaDati(), h, pircejs, {});
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    // X has 12 returned less 8 sold, so the line of 10 is cut to 4 and the later line of 2 is
    // dropped. Y has 3 - 3 = 0 and is left out. S1 is a service, needs no stock and goes over with
    // its full 5. A line without a certificate gets 1.
    EXPECT_EQ(r.rindas, 2);
    // the return's prices and markup, the goods cards' VAT rates
    EXPECT_EQ(rindas("O_PRCOUT", "ISPAVOUT", r.dokuments, "L.PIECENOJ"),
              QString("X1 4 5 -10.00 12 %1 | S1 5 7 0.00 21 1").arg(s));
    db::Query g(c(), "SELECT NR_PAVADZ, ISKLIENT, ISNODALA, ISAGENTS, DATUMS FROM O_PAVOUT WHERE ISN = :D");
    g.setParam(u"D", r.dokuments);
    g.open();
    EXPECT_EQ(g.field(0).asString(), "ATG-7");
    EXPECT_EQ(g.field(1).asInt(), pircejs);
    EXPECT_EQ(g.field(2).asInt(), nodA);
    EXPECT_EQ(g.field(3).asInt(), agents);
    // The sale is dated today, although the return is from 1 March; number, department and agent
    // are carried over from the return.
    EXPECT_EQ(g.field(4).asDate(), QDate::currentDate());
    g.close();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'O_ATGPRC('"), 2);
    EXPECT_EQ(
        skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", preceX}}), 0);
    saskan();
}

TEST_F(AtgrPardotParvietot, MovingMarkedReturnsIntoAnotherDepartment) {
    // price number 3 with VAT 11.20 at 12 %: 10.00 without
    const int a = atgriezsana("A-1"), b = atgriezsana("B-2");
    rindaBezKustibas(a, preceX, 3, 5);
    rindaBezKustibas(b, preceX, 3, 6); // only 1 left for it
    rindaBezKustibas(b, pakalpojums, 2, 9);
    rindaBezKustibas(b, preceY, 1, 1);
    atlikumi({{preceX, 2}, {preceY, 1}}); // 4 of X left, nothing of Y
    const AtgrDokumentaRezultats r =
        AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), {a, b}, nodB, 3);
    ASSERT_EQ(r.kluda.nr, 0) << r.kluda.teksts.toStdString();
    // Both returns draw on the same 4 of X in the order given: A-1 gets its 3 and B-2 the
    // remaining 1. The lines are not merged, because each keeps its own price of 5 or 6.
    EXPECT_EQ(rindas("O_PARPRC", "ISPARVPAV", r.dokuments, "L.PARD_CENA"),
              "X1 3 5 10.00 12 1 | X1 1 6 10.00 12 1 | S1 2 9 0.00 21 1");
    db::Query g(c(), "SELECT NR_PAVADZ, ISNODALANO, ISNODALAUZ FROM O_PARPAV WHERE ISN = :D");
    g.setParam(u"D", r.dokuments);
    g.open();
    // One document serves all the marked returns and takes its number from the first of them.
    EXPECT_EQ(g.field(0).asString(), "A-1");
    EXPECT_EQ(g.field(1).asInt(), nodA);
    EXPECT_EQ(g.field(2).asInt(), nodB);
    g.close();
    EXPECT_EQ(
        skaitlis(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'PARV.VISU P/Z NO O_ATGPRC'"),
        3);
    EXPECT_EQ(
        skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N",
                 {{"P", preceX}, {"N", nodB}}),
        4);
    saskan();
}

TEST_F(AtgrPardotParvietot, RefusalsWriteNothing) {
    const int a = atgriezsana("A-1"), b = atgriezsana("B-2", nodB), tuksa = atgriezsana("T-0");
    const int bezAtlikuma = atgriezsana("Y-0");
    rindaBezKustibas(a, preceX, 1, 5);
    rindaBezKustibas(b, preceX, 1, 5);
    rindaBezKustibas(bezAtlikuma, preceY, 1, 5);
    atlikumi({{preceY, 1}});
    // The same return 1501 times: the limit counts entries, not different returns.
    const std::vector<int> parak(AtgrParvietotLimits + 1, a);
    const struct {
        const char* kas;
        std::function<AtgrDokumentaRezultats()> darbs;
        QString teksts;
    } gadijumi[] = {
        {"no buyer", [&] { return AtgrPardotVisu(c(), d.LietotajaDati(), a, 0, {}); },
         "Jāizvēlas klients !!!"},
        {"blocked buyer", [&] { return AtgrPardotVisu(c(), d.LietotajaDati(), a, bloketais, {}); },
         "Uz doto klientu nav tiesības izrakstīt pavadzīmes (klients bloķēts) !!!"},
        {"another department",
         [&] { return AtgrPardotVisu(c(), d.LietotajaDati(), b, pircejs, QString::number(nodA)); },
         "Jums ir aizliegts strādāt ar šo nodaļu !!!"},
        {"no lines", [&] { return AtgrPardotVisu(c(), d.LietotajaDati(), tuksa, pircejs, {}); },
         "Nevienai pavadzīmes precei nav atlikuma, pavadzīme netika izrakstīta !!!"},
        {"nothing in stock", [&] { return AtgrPardotVisu(c(), d.LietotajaDati(), bezAtlikuma, pircejs, {}); },
         "Nevienai pavadzīmes precei nav atlikuma, pavadzīme netika izrakstīta !!!"},
        {"too many",
         [&] { return AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), parak, nodB, 1); },
         "Iezīmētas vairāk par 1500 pavadzīmēm !!!\n Lūdzu samazinat iezīmēto pavadzīmju skaitu !!! 1501"},
        {"none marked",
         [&] { return AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), {}, nodB, 1); },
         "Lūdzu iezīmējat pavadzīmes, lai veiktu saņemšanu !!!"},
        {"no department",
         [&] { return AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), {a}, 0, 1); },
         "Jāizvēlas nodaļa !!!"},
        {"two departments",
         [&] {
             // The target is a third department, so the refusal can't come from the target
             // matching one of the sources.
             return AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), {a, b}, vieta3D, 1);
         },
         "Iezīmētās pavadzīmes ir no vairākām nodaļām, pārvietot var tikai vienas nodaļas pavadzīmes !!!"},
        // the second return's department is the target: the first row alone would not show it
        {"target is theirs",
         [&] { return AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), {b}, nodB, 1); },
         "Nodala uz kuru tiks pārvietots nedrīkst sakrist ar saņemšanas nodaļu !!!"},
        {"nothing to move",
         [&] {
             return AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), {bezAtlikuma, tuksa}, nodB, 1);
         },
         "Nevienu preci nevar pārvietot, pavadzīmes netika pārvietotas !!!"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        // The cases share the same few returns, which works only as long as a refusal changes
        // nothing for the next case.
        const AtgrDokumentaRezultats r = g.darbs();
        EXPECT_EQ(r.kluda.teksts, g.teksts);
        EXPECT_EQ(r.dokuments, 0);
    }
    // the fixture's one sale only
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT"), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPAV") + skaitlis("SELECT COUNT(*) FROM O_PARPRC"), 0);
    // a locked day refuses both
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate::currentDate()}});
    // The lock is on today because the new documents get today's date. Return a still has 1 of X
    // in stock, so an empty stock can't be what stops these calls.
    commit();
    EXPECT_EQ(AtgrPardotVisu(c(), d.LietotajaDati(), a, pircejs, {}).kluda.teksts,
              "Datums ir bloķēts, izrakstīšanu izdarīt nedrīkst !!!");
    EXPECT_EQ(AtgrParvietotVisas(c(), d.LietotajaDati(), d.FirmasDati(), {a}, nodB, 1).kluda.teksts,
              "Datums ir bloķēts, pārvietošanu izdarīt nedrīkst !!!");
    saskan();
}

} // namespace
