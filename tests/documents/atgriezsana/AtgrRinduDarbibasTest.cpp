/*
 * Tests the actions that work on several return lines at once: spreading them over 3D places,
 * copying remembered lines into another return and listing the certificates of goods. Places are
 * rows of N_DEPART below a department, and the split picks them by distance. The tests put goods
 * and places in by SQL, commit, run the action and compare the lines as short texts. Refusals come
 * back as a message in AtgrKluda, after which the lines must be unchanged.
 */
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/atgriezsana/AtgrVide.h"

#include "documents/atgriezsana/AtgrRinduDarbibas.h"

namespace {

// The helpers build places and the stock in them, and rindas turns the lines of a return into one
// text for comparing.
class AtgrRinduDarbibas : public AtgrVide {
protected:
    // A 3D place of the department with its room and distance.
    int vieta(int nodala, const QString& gnos, int attalums, double vietas = 100) {
        // ISPARENT hangs the place under its department, ATTALUMS decides which place comes first
        // and VIETU_SKAITS limits how much goes in. The default of 100 is more than these tests
        // put into one place.
        return ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D, ISPARENT, ATTALUMS, VIETU_SKAITS) VALUES (:G, "
                        "'T', :N, :A, :V)",
                        {{"G", gnos}, {"N", nodala}, {"A", attalums}, {"V", vietas}});
    }
    // Goods received into a place before the returns.
    void novietots(int p, int vieta, double daudz) {
        // Goods are received in nodA, so the place passed in must belong to that department. The
        // place is written to the receipt's lines afterwards by SQL.
        const int h = sanemt(p, nodA, daudz, QDate(2026, 1, 10));
        izpildit("UPDATE O_PRECE SET IS3DVIETA = :V WHERE ISPAVADZ = :H", {{"V", vieta}, {"H", h}});
    }
    // "goods x quantity @ place" of the return's lines in entry order, places by name ("-" for none).
    QString rindas(int h) {
        // The limit on IS3DVIETA stands in the join and not in WHERE, so lines without a place
        // stay in the result and print "-". In WHERE they would drop out unnoticed.
        db::Query q(c(),
                    "SELECT L.ISPRECE, L.DAUDZUMS, COALESCE(D.GNOS, '-') FROM O_ATGPRC L LEFT JOIN N_DEPART "
                    "D ON D.ISN = L.IS3DVIETA AND L.IS3DVIETA >= 2 WHERE L.ISATGPAV = :H ORDER BY L.ISN");
        q.setParam(u"H", h);
        QStringList r;
        // Goods other than preceX print as Y, so tests using this text should stay with those two
        // goods. A quantity of 6.0 prints as 6.
        for (q.open(); !q.eof(); q.next())
            r << QString("%1x%2@%3")
                     .arg(q.field(0).asInt() == preceX ? "X" : "Y")
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asString());
        return r.join(' ');
    }
};

TEST_F(AtgrRinduDarbibas, Split3DForBothDirections) {
    const int p1 = vieta(nodA, "P1", 1), p2 = vieta(nodA, "P2", 2);
    novietots(preceX, p1, 6);
    novietots(preceX, p2, 8);
    novietots(preceY, p1, 7);
    // Room for 5 and 3 makes 8 places for the 10 pieces brought in below, so 2 must remain without
    // one.
    const int q1 = vieta(nodB, "Q1", 1, 5), q2 = vieta(nodB, "Q2", 2, 3);
    (void)q1;
    (void)q2;
    commit();
    // The places were written straight into O_PRECE, so the current stock is worked out again
    // before the split relies on it. The commits around it let other transactions see the rows.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    const struct {
        const char* nosaukums;
        int virziens, nodala;
        // For the supplier, 10 of X take the 6 in P1 and 4 of the 8 in P2, while Y finds 7 in P1
        // and leaves 3. Quantity 0, and a negative quantity in a return from a buyer, are not
        // split.
        std::vector<std::pair<int, double>> rindas; // goods, quantity; a third line already placed
        QString pec;
    } gadijumi[] = {
        // taken from the places holding the goods, nearest first; too little there: the rest on none
        {"to the supplier",
         1,
         nodA,
         {{preceX, 10}, {preceY, 10}, {preceX, 0}},
         "X6@P1 X4@P2 Y7@P1 Y3@- X0@-"},
        // put into free room, nearest first; what finds none stays on no place
        {"from a buyer", 2, nodB, {{preceX, 10}, {preceY, -2}}, "X5@Q1 X3@Q2 X2@- Y-2@-"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const int h = atgr(g.nosaukums, QDate(2026, 3, 1), g.virziens, g.nodala,
                           g.virziens == 1 ? piegadatajs : pircejs);
        std::vector<int> visas;
        for (const auto& [p, d] : g.rindas)
            visas.push_back(rinda(h, p, d));
        // a placed line is left alone
        const int novietota = rinda(h, preceY, 1);
        izpildit("UPDATE O_ATGPRC SET IS3DVIETA = :V WHERE ISN = :L",
                 {{"V", vieta(nodA, "Z", 9)}, {"L", novietota}});
        visas.push_back(novietota);
        commit();
        // Starts at -1 so that a split which never writes the counter cannot pass for one that
        // placed nothing.
        int sadalitas = -1;
        const AtgrKluda k = AtgrSadalit3D(d, c(), AtgrRindasGalvaNo(c(), h), visas, &sadalitas);
        EXPECT_EQ(k.nr, 0) << k.teksts.toStdString();
        QStringList sagaidits;
        for (const QString& s : g.pec.split(' ')) {
            // Expands the short form of the table to that of rindas: in "X6@P1" the sign @ is at
            // index 2, which gives "Xx6@P1".
            const qsizetype at = s.indexOf('@');
            sagaidits << s.left(1) + "x" + s.mid(1, at - 1) + s.mid(at);
        }
        sagaidits << "Yx1@Z";
        // the placed line and the lines that were not split keep their keys, so they come first
        QStringList ir = rindas(h).split(' ');
        // Sorting both sides compares which lines exist, whatever order the split inserted them
        // in.
        std::sort(ir.begin(), ir.end());
        std::sort(sagaidits.begin(), sagaidits.end());
        EXPECT_EQ(ir, sagaidits);
        // Counts the source lines that were split, not the pieces made from them: X and Y in the
        // first case, just X in the second.
        EXPECT_EQ(sadalitas, g.virziens == 1 ? 2 : 1);
        // One log entry per split line, found by the number of the return, which is the name of
        // the case here.
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = '3D PIEŠĶIR' AND NUMURS = :N",
                           {{"N", QString(g.nosaukums)}}),
                  sadalitas);
        saskan(h);
        // the report still waits for the lines without a place
        EXPECT_GT(AtgrRindasBez3DVietas(c(), h), 0);
    }
}

TEST_F(AtgrRinduDarbibas, Split3DRefusalsAndTheReportCheck) {
    const int p1 = vieta(nodA, "P1", 1);
    const int h = atgr("R", QDate(2026, 3, 1));
    const int l = rinda(h, preceX, 2);
    commit();
    const AtgrRindasGalva g = AtgrRindasGalvaNo(c(), h);
    // The day is still open at this point, so the refusal comes from the empty list alone.
    EXPECT_EQ(AtgrSadalit3D(d, c(), g, {}).teksts, "Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!");
    EXPECT_EQ(AtgrRindasBez3DVietas(c(), h), 1);
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('01.03.2026', 'T')");
    commit();
    // The header was read before the day was locked, so the lock has to be looked up when the
    // split is called.
    EXPECT_EQ(AtgrSadalit3D(d, c(), g, {l}).teksts, "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    EXPECT_EQ(rindas(h), "Xx2@-");
    izpildit("UPDATE O_ATGPRC SET IS3DVIETA = :V WHERE ISN = :L", {{"V", p1}, {"L", l}});
    EXPECT_EQ(AtgrRindasBez3DVietas(c(), h), 0);
}

TEST_F(AtgrRinduDarbibas, CopiesOfRememberedLinesMoveStock) {
    const int s = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('PARTIJA 7')");
    const int a = atgr("A", QDate(2026, 3, 1));
    const int l1 = rinda(a, preceX, 2, 10);
    const int l2 = rinda(a, preceY, 3, 4, 12, "USD");
    // The second line gets values in the optional fields while the first keeps its defaults, so
    // the copies show how both filled and empty fields are carried over.
    izpildit("UPDATE O_ATGPRC SET ISSERTIF = :S, IEP_CENA = 5, PIECENOJ = -10, VAL_KURSS = 0.9, "
             "PVN_REVERSS = 1, DEBETS = '2310', IS3DVIETA = :V WHERE ISN = :L",
             {{"S", s}, {"V", vieta3D}, {"L", l2}});
    const QString atmina = AtgrAtminasTeksts({l1, l2});
    // Each key is written with a space before it and commas go between keys. The text has to read
    // back into the same keys in the same order.
    EXPECT_EQ(atmina, QString(" %1, %2").arg(l1).arg(l2));
    EXPECT_EQ(AtgrAtminasAtslegas(atmina), (std::vector<int>{l1, l2}));
    EXPECT_TRUE(AtgrAtminasAtslegas(QString()).empty());

    // into a return from a buyer of another department: the goods come back there
    const int b = atgr("B", QDate(2026, 3, 2), 2, nodB, pircejs);
    commit();
    const AtgrRindasGalva g = AtgrRindasGalvaNo(c(), b);
    EXPECT_EQ(AtgrKopetRindas(d, c(), g, {}).teksts, "Atmiņā nav ielikta neviena rinda kopēšanai !!!");
    int skaits = 0;
    ASSERT_EQ(AtgrKopetRindas(d, c(), g, AtgrAtminasAtslegas(atmina), &skaits).nr, 0);
    EXPECT_EQ(skaits, 2);
    // and again: the memory stays
    ASSERT_EQ(AtgrKopetRindas(d, c(), g, AtgrAtminasAtslegas(atmina), &skaits).nr, 0);
    db::Query q(c(),
                "SELECT ISPRECE, DAUDZUMS, CENA, IEP_CENA, PIECENOJ, NODOKLIS, ISSERTIF, VALUTA, VAL_KURSS, "
                "PVN_REVERSS, COALESCE(DEBETS, '-'), COALESCE(IS3DVIETA, 0), COALESCE(IEVKODS, '-') FROM "
                "O_ATGPRC WHERE ISATGPAV = :H ORDER BY ISN");
    q.setParam(u"H", b);
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        QStringList f;
        // The 13 must match the number of columns in the SELECT above.
        for (int i = 0; i < 13; ++i)
            f << q.field(i).asString();
        // Keys differ from run to run, so goods and certificate are replaced by letters before
        // comparing.
        f[0] = q.field(0).asInt() == preceX ? "X" : "Y";
        f[6] = q.field(6).asInt() == s ? "S" : f[6];
        r << f.join('/');
    }
    // Price, purchase price, percentage, rate and certificate are copied. The debit account 2310
    // and the 3D place of the source line are not, hence "-" and 0 near the end of y.
    const QString x = "X/2/10//0/21/1/EUR///-/0/-", y = "Y/3/4/5/-10/12/S/USD/0.9/1/-/0/-";
    EXPECT_EQ(r, QStringList({x, y, x, y}));
    // The note names the source line. It is found twice because the same memory was pasted twice.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND PIEZIMES = :P",
                       {{"P", QString("Kopēts no ISN=%1").arg(l1)}}),
              2);
    // Two copies of 2 pieces come back from the buyer, so nodB gains 4.
    EXPECT_EQ(
        skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = :N",
                 {{"P", preceX}, {"N", nodB}}),
        4);
    saskan(b);
    // a copy deleted later undoes the movement its copying made
    const int kopija = int(skaitlis("SELECT MIN(ISN) FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", b}}));
    AtgrDzestRindas(d, c(), g, {kopija});
    saskan(b);

    // Locks the day of the receiving return. The source return is dated 1 March, so it is the date
    // of the target that stops the copying.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('02.03.2026', 'T')");
    commit();
    EXPECT_EQ(AtgrKopetRindas(d, c(), g, {l1}).teksts, "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    // Four copies less the deleted one make 3, so the refused call added nothing.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ATGPRC WHERE ISATGPAV = :H", {{"H", b}}), 3);
}

TEST_F(AtgrRinduDarbibas, CertificatesOfTheGoodsWithTheirValidity) {
    const int a = ievietot("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('ABC', '31.12.2025')");
    // Certificates with this date are listed without any validity text, unlike ABC.
    const int b = ievietot("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('BEZ', '05.01.1900')");
    // Stands on no document and appears just because it is passed in as the line's own
    // certificate, at the end of the list.
    const int pasa = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('PAŠA')");
    // Received with preceY alone, so it must stay out of the list for preceX. It would show up as
    // "?" below.
    const int cita = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('CITA')");
    sanemt(preceX, nodA, 1, QDate(2026, 1, 1), "F", 1, 0, a);
    sanemt(preceY, nodA, 1, QDate(2026, 1, 1), "F", 1, 0, cita);
    const int pp = parvietot(preceX, nodB, nodA, 1, QDate(2026, 1, 2));
    // This certificate reaches preceX through a transfer and not a receipt, so both kinds of
    // document have to be searched.
    izpildit("UPDATE O_PARPRC SET ISSERTIF = :S WHERE ISPARVPAV = :H", {{"S", b}, {"H", pp}});
    QStringList t;
    for (const AtgrSertifikats& s : AtgrSertifikatiPrecei(c(), preceX, pasa))
        t << QString("%1 %2").arg(s.isn == a ? "a" : s.isn == b ? "b" : s.isn == pasa ? "p" : "?", s.teksts);
    EXPECT_EQ(t, QStringList({"a ABC Derīgs līdz 31.12.2025", "b BEZ", "p PAŠA"}));
}

} // namespace
