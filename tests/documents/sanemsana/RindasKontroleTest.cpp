/*
 * Runs the check of a received goods line against a table of cases and compares the error number
 * and the name of the field to focus. The goods cards, the closed day and the supplier lists are
 * written to the database first, because the check reads them through the connection, while the
 * line itself is passed in as plain data with no window open. Number 0 means the line may be
 * saved.
 */
#include "documents/sanemsana/RindasKontrole.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"

class RindasKontroles : public SanemsanaVide {};

TEST_F(RindasKontroles, PecKartas) {
    const QDate sodien = QDate::currentDate(), slegta(2020, 3, 4);
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", slegta}});
    const int neaktiva = prece("NA");
    izpildit("UPDATE N_KLPREC SET NEAKTIVA='T' WHERE ISN=:P", {{"P", neaktiva}});
    const int sortiments = prece("S");
    // department 4 inside "|14|" must not count as 4
    izpildit("UPDATE N_KLPREC SET PRATLAUT_NOD=:L WHERE ISN=:P",
             {{"P", sortiments}, {"L", QString("|%1|1%2|").arg(nodA).arg(nodB)}});
    // Goods bound to supplier 5000, which is not the test supplier. The binding counts only when
    // the last argument of a case is true: the same line gives 7 with it and 0 without it.
    const int akceptets = prece("A");
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT=:K WHERE ISN=:P", {{"P", akceptets}, {"K", 5000}});
    // With ISPRKLIENT=1 the suppliers come from the key list, so the listed one passes and another
    // client gets 7. The goods below have 1 with no list set, and there any client passes.
    const int saraksta = prece("L");
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT=1, ISPRKLIENTLIST=:L WHERE ISN=:P",
             {{"P", saraksta}, {"L", QString("|%1|").arg(piegadatajs)}});
    const int bezPiegadataja = prece("B");
    izpildit("UPDATE N_KLPREC SET ISPRKLIENT=1 WHERE ISN=:P", {{"P", bezPiegadataja}});
    commit();

    auto d = [&](int p, double q, int h, const QDate& dat, int nod, int kl, bool akc) {
        PavadzRindasKontrolesDati r;
        r.prece = p;
        r.daudzums = q;
        r.rinduPavadzISN = h;
        r.sanemDatums = dat;
        r.nodala = nod;
        r.klients = kl;
        r.tikaiAkceptetie = akc;
        return r;
    };
    // The first row lacks goods, quantity and waybill at once and must give 1, which fixes that
    // the goods are checked before the other two. A quantity of 0 is refused but -3 passes, since
    // returns are entered as negative lines.
    const struct {
        const char* kas;
        PavadzRindasKontrolesDati dati;
        int nr;
        const char* fokuss;
    } gadijumi[] = {
        {"bez preces un daudzuma", d(0, 0, 0, sodien, nodA, piegadatajs, false), 1, "PrIzvele"},
        {"bez daudzuma", d(preceX, 0, 1, sodien, nodA, piegadatajs, false), 2, "DAUDZUMS"},
        {"atgriešana -3", d(preceX, -3, 1, sodien, nodA, piegadatajs, false), 0, ""},
        {"bez galvas", d(preceX, 1, 0, sodien, nodA, piegadatajs, false), 3, "DAUDZUMS"},
        {"slēgta diena", d(preceX, 1, 1, slegta, nodA, piegadatajs, false), 4, ""},
        {"neaktīva", d(neaktiva, 1, 1, sodien, nodA, piegadatajs, false), 5, ""},
        {"sortimentā", d(sortiments, 1, 1, sodien, nodA, piegadatajs, false), 0, ""},
        {"ne sortimentā", d(sortiments, 1, 1, sodien, nodB, piegadatajs, false), 6, ""},
        {"cits akceptētais", d(akceptets, 1, 1, sodien, nodA, piegadatajs, true), 7, ""},
        {"bez pazīmes jebkurš", d(akceptets, 1, 1, sodien, nodA, piegadatajs, false), 0, ""},
        {"sarakstā", d(saraksta, 1, 1, sodien, nodA, piegadatajs, true), 0, ""},
        {"nav sarakstā", d(saraksta, 1, 1, sodien, nodA, pircejs, true), 7, ""},
        {"piegādātājs 1 nav īsts", d(bezPiegadataja, 1, 1, sodien, nodA, pircejs, true), 0, ""},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        // The lambda above hides the fixture's member of the same name, so the member needs
        // this->.
        const PavadzKluda k = RindasKontrole(this->d, c(), g.dati);
        EXPECT_EQ(k.nr, g.nr);
        EXPECT_EQ(k.fokuss, QString::fromUtf8(g.fokuss));
    }
    EXPECT_FALSE(SarakstaIrAtslega("|14|", 4));
    EXPECT_TRUE(SarakstaIrAtslega("|14|4|", 4));
}
