/*
 * Checks two operations on received waybills: merging marked waybills into a target, and splitting
 * a line of several pieces into single-piece lines with goods cards of their own. Successful runs
 * are judged by the headers, lines, journal entries and cards they leave, and by comparing the
 * running stock with a rebuild from the documents. Refused runs are judged by the message and by a
 * text dump taken before and after, which must be equal. The successful runs that compare stock
 * commit their rows and rebuild the stock first, so that a later difference comes from the
 * operation itself.
 */
#include "documents/sanemsana/ApvienotSadalit.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/ImportuParbaudes.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"

namespace {

class ApvienotSadalit : public SanemsanaVide {
protected:
    // Headers with their order numbers and lines, as one text.
    QString izraksts() {
        // Headers, lines and stock go in by content, goods cards and journal entries only as
        // counts. Sorting by ISN makes two dumps of unchanged data equal as text.
        QStringList l;
        db::Query g(c(), "SELECT ISN, NR_PAVADZ, COALESCE(PASUT_NR, '') FROM O_PAVADZ ORDER BY ISN");
        for (g.open(); !g.eof(); g.next())
            l << QString("G %1 %2 [%3]")
                     .arg(g.field(0).asInt())
                     .arg(g.field(1).asString(), g.field(2).asString());
        db::Query r(c(), "SELECT ISN, ISPAVADZ, ISPRECE, DAUDZUMS FROM O_PRECE ORDER BY ISN");
        for (r.open(); !r.eof(); r.next())
            l << QString("R %1 h%2 p%3 q%4")
                     .arg(r.field(0).asInt())
                     .arg(r.field(1).asInt())
                     .arg(r.field(2).asInt())
                     .arg(r.field(3).asDouble());
        l << QString("K %1").arg(skaitlis("SELECT COUNT(*) FROM N_KLPREC"));
        l << QString("O %1").arg(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"));
        l << "A " + tekAtlikumi();
        return l.join('\n');
    }
    // The header must exist, since the first row is read without asking for eof.
    QString pasutNr(int h) {
        db::Query q(c(), "SELECT PASUT_NR FROM O_PAVADZ WHERE ISN = :H");
        q.setParam(u"H", h);
        q.open();
        return q.field(0).asString();
    }
    // The check rebuilds the stock as it compares, so whatever follows in the test starts from the
    // rebuilt figures.
    void atlikumiSaskan() {
        ImportaAtlikumiSaskan(d, [this] { return tekAtlikumi(); });
    }
};

TEST_F(ApvienotSadalit, MergeMovesLinesStockAndGathersOrderNumbers) {
    const QDate dat(2026, 12, 1);
    const int t = galva("T1", dat, 0, 0, "PASUT_NR='P1'");
    const int a = galva("A1", dat, 0, 0, "PASUT_NR='P2'");
    // This waybill differs from the target in day, department and approval, so the merge has to
    // carry its line across all three.
    const int b = galva("B1", dat.addDays(-3), nodB, 0, "PASUT_NR='P1', NELEGALIZ='T'");
    rinda(t, preceX, 1);
    const int la = rinda(a, preceX, 2);
    const int lb = rinda(b, preceY, 5);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    int jautats = 0;
    // The target itself is among the marks and must be passed over: three marks give two merged
    // waybills. The function counts its calls and answers yes, which shows that the question is
    // put once for the whole merge.
    const PavadzApvienosanasRezultats r =
        ApvienotPavadzimes(d, c(), t, {a, t, b}, [&] { return ++jautats > 0; });
    EXPECT_EQ(r.kluda.nr, 0) << qPrintable(r.kluda.teksts);
    EXPECT_EQ(jautats, 1);
    EXPECT_EQ(r.apvienotas, 2);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE ISN IN (:A, :B)", {{"A", a}, {"B", b}}), 0);
    // One line of the target's own and one from each merged waybill.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :T", {{"T", t}}), 3);
    // The line keeps its ISN and only its header changes; it is moved, not copied.
    EXPECT_EQ(skaitlis("SELECT ISPAVADZ FROM O_PRECE WHERE ISN = :L", {{"L", lb}}), t);
    // The target has P1, A adds P2, and B's P1 is already there, so it is not repeated.
    EXPECT_EQ(pasutNr(t), "P1,P2");
    // The journal is asked by the keys of the merged waybills, although their headers are gone by
    // now.
    EXPECT_EQ(operacijas("APVIEN", a), 1);
    EXPECT_EQ(operacijas("D PIE APV", b), 1);
    // The total is worked out again over all lines: 1 + 2 + 5 = 8 pieces come to 80 before tax,
    // and 21 percent is added.
    EXPECT_EQ(skaitlis("SELECT KOPSUMMA FROM O_PAVADZ WHERE ISN = :T", {{"T", t}}), 80 * 1.21);
    // B's goods left department B's unapproved stock for the target's
    EXPECT_EQ(
        skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N",
                 {{"P", preceY}, {"N", nodB}}),
        0);
    atlikumiSaskan();
    (void)la;

    // an order number found inside the gathered text is not added again; no marks keep the target's own
    const int t2 = galva("T2", dat, 0, 0, "PASUT_NR='P12'");
    const int c2 = galva("C2", dat, 0, 0, "PASUT_NR='P1'");
    commit();
    // P1 is found inside P12, so the text stays as it was. An empty question function counts as
    // consent: the waybill is merged without asking.
    EXPECT_EQ(ApvienotPavadzimes(d, c(), t2, {c2}, {}).apvienotas, 1);
    EXPECT_EQ(pasutNr(t2), "P12");
    EXPECT_EQ(ApvienotPavadzimes(d, c(), t2, {}, {}).apvienotas, 0);
    EXPECT_EQ(pasutNr(t2), "P12");
}

TEST_F(ApvienotSadalit, MergeRefusalsChangeNothing) {
    const QDate dat(2026, 12, 1), slegta(2026, 11, 2);
    // A row in O_DIENAS with FLAG 'T' locks that day for the waybills dated on it.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", slegta}});
    const int t = galva("T1", dat);
    // This waybill has no obstacle of its own, so it serves as the mark that could be merged in
    // each case.
    const int tukss = galva("A0", dat);
    rinda(tukss, preceX, 1);
    // A waybill counts as paid in two ways, by its own APMAKS_SUM or by a row in O_APMPAV as for
    // A2; both must give the same refusal.
    const int apmaksata = galva("A1", dat, 0, 0, "APMAKS_SUM=5");
    const int saistita = galva("A2", dat);
    ievietot("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA) VALUES (1, :H, 5)", {{"H", saistita}});
    const int izrakstita = galva("A3", dat, 0, 0, "ISPAVOUT=7");
    const int parvietota = galva("A4", dat, 0, 0, "ISPARVPAV=7");
    const int bloketa = galva("A5", dat, 0, 0, "PZ_BLOK='T'");
    const int slegtaDiena = galva("A6", slegta);
    const int bloketsMerkis = galva("T2", dat, 0, 0, "PZ_BLOK='T'");
    const int merkisSlegts = galva("T3", slegta);
    commit();
    struct Gadijums {
        // Empty rights mean the case runs as ADMIN; otherwise it runs as an ordinary user with
        // exactly these rights. A merkis of 0 means that no target is chosen.
        QString tiesibas;
        int merkis;
        int atzimeta;
        QString teksts;
    };
    // The two rights texts each hold a single F, in different places, and either one alone is
    // enough to refuse. The remaining cases each have one obstacle, in the target or in the marked
    // waybill.
    const Gadijums gadijumi[] = {
        {"11_TTTF", t, tukss, "Jums nav tiesību labot un dzēst"},
        {"11_TFTT", t, tukss, "Jums nav tiesību labot un dzēst"},
        {"", 0, tukss, "Nav izvēlēta pavadzīme"},
        {"", merkisSlegts, tukss, "Datums ir bloķēts, apvienošanu izdarīt nedrīkst"},
        {"", bloketsMerkis, tukss, "Pavadzīme ir bloķēta"},
        {"", t, apmaksata, "Pavadzīmi A1 apvienot nedrīkst: tā ir apmaksāta"},
        {"", t, saistita, "Pavadzīmi A2 apvienot nedrīkst: tā ir apmaksāta"},
        {"", t, izrakstita, "Pavadzīmi A3 apvienot nedrīkst: tā ir izrakstīta vai pārvietota"},
        {"", t, parvietota, "Pavadzīmi A4 apvienot nedrīkst: tā ir izrakstīta vai pārvietota"},
        {"", t, bloketa, "Pavadzīmi A5 apvienot nedrīkst: tā ir bloķēta"},
        {"", t, slegtaDiena, "Pavadzīmi A6 apvienot nedrīkst: tās datums ir bloķēts"},
    };
    const QString pirms = izraksts();
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.teksts.toStdString());
        d.LietotajaVards = g.tiesibas.isEmpty() ? QStringLiteral("ADMIN") : QStringLiteral("LIETOTAJS");
        d.LietotajaTiesibas = g.tiesibas;
        bool jautats = false;
        // the waybill that may merge comes first: a later refusal stops the whole merge
        const PavadzApvienosanasRezultats r = ApvienotPavadzimes(d, c(), g.merkis, {tukss, g.atzimeta}, [&] {
            jautats = true;
            return true;
        });
        EXPECT_TRUE(r.kluda.teksts.contains(g.teksts)) << qPrintable(r.kluda.teksts);
        // The question comes after the checks, so a refused merge never troubles the user with it.
        EXPECT_FALSE(jautats);
        EXPECT_EQ(izraksts(), pirms);
    }
    d.LietotajaVards = QStringLiteral("ADMIN");
    // Target and mark are both in order here, so only the answer No stops the merge.
    EXPECT_EQ(ApvienotPavadzimes(d, c(), t, {tukss}, [] { return false; }).apvienotas, 0);
    EXPECT_EQ(izraksts(), pirms);
}

TEST_F(ApvienotSadalit, SplitMakesCardsLinesAndStockPieceByPiece) {
    // The numbering of new cards starts here: the two cards made below are expected to get 5000
    // and 5001.
    izpildit("UPDATE N_ISI SET ISIARTIKUL_SAKUM = '5000'");
    // These values are set apart from the defaults so that their reappearance on the new cards
    // proves they were copied from the card being split.
    izpildit("UPDATE N_KLPREC SET GNOS = 'Telefons', NODOKLIS = 21, ARTIKULI_N = '|T|', PARDCENA1 = 9 WHERE "
             "ISN = :X",
             {{"X", preceX}});
    const QDate dat(2026, 12, 1);
    const int h = galva("S1", dat);
    const int l = rinda(h, preceX, 3, 4);
    const int l2 = rinda(h, preceY, 2.4, 1);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const SadalisanasRezultats r = SadalitPaGabaliem(d, c(), d.LietotajaVards, l);
    ASSERT_EQ(r.kluda.nr, 0) << qPrintable(r.kluda.teksts);
    // Of three pieces one stays on the original line, and each of the other two gets a card and a
    // line.
    ASSERT_EQ(r.preces.size(), 2u);
    db::Query k(c(),
                "SELECT ARTIKULS, GNOS, NODOKLIS, ARTIKULI_N, PARDCENA1, IEVKODS FROM N_KLPREC WHERE ISN IN "
                "(:A, :B) ORDER BY ISN");
    k.setParam(u"A", r.preces[0]);
    k.setParam(u"B", r.preces[1]);
    QStringList kartites;
    for (k.open(); !k.eof(); k.next())
        kartites << QString("%1 %2 %3 %4 %5 %6")
                        .arg(k.field(0).asString(), k.field(1).asString())
                        .arg(k.field(2).asDouble())
                        .arg(k.field(3).asString())
                        .arg(k.field(4).asDouble())
                        .arg(k.field(5).asString());
    // The article numbers run on, the other values repeat the source card, and IEVKODS holds the
    // user passed to the call.
    EXPECT_EQ(kartites.join("; "), "5000 Telefons 21 |T| 9 ADMIN; 5001 Telefons 21 |T| 9 ADMIN");
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PRECE WHERE ISN = :L", {{"L", l}}), 1);
    // Each new line stands on the same waybill with one piece at the source line's price of 4, so
    // the three lines together still make three pieces.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND ISPRECE IN (:A, :B) AND DAUDZUMS = 1 "
                 "AND CENA = 4 AND ISSERTIF = 1",
                 {{"H", h}, {"A", r.preces[0]}, {"B", r.preces[1]}}),
        2);
    // One entry for each new card, and below one for the line whose quantity was lowered.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'N_KLPREC'"), 2);
    EXPECT_EQ(operacijas("L", l), 1);
    atlikumiSaskan();

    // 2.4 pieces: one new card, the line keeps one piece, stock still equal to its lines
    const SadalisanasRezultats r2 = SadalitPaGabaliem(d, c(), d.LietotajaVards, l2);
    // 2.4 holds two whole pieces; one stays on the line, which leaves one new card.
    EXPECT_EQ(r2.preces.size(), 1u);
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PRECE WHERE ISN = :L", {{"L", l2}}), 1);
    atlikumiSaskan();
}

TEST_F(ApvienotSadalit, SplitRefusalsChangeNothing) {
    const QDate dat(2026, 12, 1);
    const int h = galva("S1", dat);
    // 0.4 holds no whole piece and is refused like a line without a quantity.
    const int nulle = rinda(h, preceX, 0.4);
    const int bloketa = rinda(galva("S2", dat, 0, 0, "PZ_BLOK='T'"), preceX, 3);
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 11, 2)}});
    const int slegta = rinda(galva("S3", QDate(2026, 11, 2)), preceX, 3);
    // Nothing is wrong with this line, so its refusal further down can come only from the user's
    // rights.
    const int laba = rinda(h, preceY, 3);
    commit();
    const QString pirms = izraksts();
    const std::pair<int, QString> gadijumi[] = {
        {nulle, "Nav ievadīts zovade daudzums"},
        {bloketa, "Pavadzīme ir bloķēta"},
        {slegta, "Datums ir bloķēts"},
    };
    // Inside the loop the name rinda is the line's key and hides the fixture method of the same
    // name.
    for (const auto& [rinda, teksts] : gadijumi)
        EXPECT_TRUE(SadalitPaGabaliem(d, c(), d.LietotajaVards, rinda).kluda.teksts.contains(teksts))
            << qPrintable(teksts);
    d.LietotajaVards = QStringLiteral("LIETOTAJS");
    // The only F stands in the group after 00_; having every right in the 11 group does not make
    // up for it.
    d.LietotajaTiesibas = QStringLiteral("11_TTTT00_TTFT");
    EXPECT_TRUE(SadalitPaGabaliem(d, c(), d.LietotajaVards, laba).kluda.teksts.contains("nav tiesību"));
    EXPECT_EQ(izraksts(), pirms);
}

} // namespace
