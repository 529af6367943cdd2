/*
 * Tests the 3D places of a stock count act: rows in O_PRATL_3D that pair a place with an employee,
 * and the spreading of act lines in O_PRATL_PRC over places with limited room. The fixture makes
 * one department, one act and one employee, and each test adds its own tree of places and lines.
 * Besides the results, the tests check the log in O_OPERACIJAS, the refusals thrown as AktaKluda,
 * and that a cancelled run leaves nothing behind.
 */
#include "documents/atlikumi/Akta3DVietas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"

using namespace atlikumi;

namespace {

class Akta3DVietasTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala(1);
        // The locked day in the first test uses this same date, so the two have to change
        // together.
        akts = ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                        "(:N, '10.03.2026', 'F', 'F', 'V-1')",
                        {{"N", nod}});
        agents = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Skaitītājs')");
        commit();
    }
    // Adds a place under `vecaks`, with room for `skaits` pieces. The parent may itself be a
    // place, which is how the tests build deeper trees.
    int vieta(int vecaks, int skaits = 3, const QString& flag = "T") {
        return ievietot(
            "INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, VIETU_SKAITS) VALUES ('V', :P, :F, :S)",
            {{"P", vecaks}, {"F", flag}, {"S", skaits}});
    }
    // Place 0 means the line has none yet. The fixed prices, AUTO_FLAG and employee are there so a
    // test can see which of them the parts of a spread line keep.
    int rinda(int p, double d, int vieta = 0, int sert = 1) {
        return ievietot(
            "INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA, IEP_CENA, "
            "AUTO_FLAG, IS3DVIETA, ISAGENTS) VALUES (:A, :P, :D, :S, 2, 1, 3, :V, :AG)",
            {{"A", akts}, {"P", p}, {"D", d}, {"S", sert}, {"V", vieta}, {"AG", agents}});
    }
    // Gives the act's rows as "place:employee" pairs in the order they were added, so one
    // comparison checks content and order. An act without rows gives an empty string.
    QString vietas() {
        return db::scalar<QString>(c(),
                                   "SELECT LIST(IS3DVIETA || ':' || ISAGENTS, ' ') FROM (SELECT IS3DVIETA, "
                                   "ISAGENTS FROM O_PRATL_3D WHERE ISPRATLPAV = :A ORDER BY ISN)",
                                   {{"A", akts}});
    }
    int skaits(const QString& sql, const db::Params& p = {}) { return int(skaitlis(sql, p)); }
    int nod = 0, akts = 0, agents = 0;
};

TEST_F(Akta3DVietasTest, RindasJaunasLabotasDzestas) {
    const int v1 = vieta(nod), v2 = vieta(nod);
    // Row key 0 adds a row and returns its new key; the next call passes that key, changes the row
    // in place and gets the same key back.
    const int r = Saglabat3DVietu(d, c(), akts, 0, 1, 1); // nothing chosen: keys 1 and 1
    EXPECT_EQ(vietas(), "1:1");
    EXPECT_EQ(Saglabat3DVietu(d, c(), akts, r, v1, agents), r);
    const int r2 = Saglabat3DVietu(d, c(), akts, 0, v2, agents);
    EXPECT_EQ(vietas(), QString("%1:%2 %3:%2").arg(v1).arg(agents).arg(v2));
    // 'J' marks the two rows added and 'L' the one edit of `r`.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRATL_3D' AND TAUSTINS = 'J'"), 2);
    EXPECT_EQ(
        skaits(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRATL_3D' AND TAUSTINS = 'L' AND ISN_BAZE = "
            ":R",
            {{"R", r}}),
        1);
    struct Gadijums {
        int vieta, agents;
        const char* atslega;
    };
    // Key 0 is refused for either field, though key 1 was accepted above. The message key tells
    // which check refused: the place or the employee.
    for (const Gadijums& g : {Gadijums{0, agents, "spSave3DClick1"}, Gadijums{v1, 0, "spSave3DClick2"}}) {
        try {
            Saglabat3DVietu(d, c(), akts, 0, g.vieta, g.agents);
            ADD_FAILURE() << g.atslega;
        } catch (const AktaKluda& e) {
            EXPECT_EQ(e.atteikums.atslega, g.atslega);
        }
    }
    EXPECT_THROW(Saglabat3DVietu(d, c(), 0, 0, v1, agents), AktaKluda);
    // the employee of the first marked row to the others; one row alone changes nothing
    izpildit("UPDATE O_PRATL_3D SET ISAGENTS = 1 WHERE ISN = :R", {{"R", r2}});
    EXPECT_EQ(MainitDarbinieku(d, c(), akts, {r2}), 0);
    // Row `r` is the source and is not counted; only `r2` changes.
    EXPECT_EQ(MainitDarbinieku(d, c(), akts, {r, r2}), 1);
    EXPECT_EQ(vietas(), QString("%1:%2 %3:%2").arg(v1).arg(agents).arg(v2));
    // a locked day refuses every change
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('10.03.2026', 'T')");
    commit();
    EXPECT_THROW(Saglabat3DVietu(d, c(), akts, 0, v1, agents), AktaKluda);
    EXPECT_THROW(Dzest3DVietas(d, c(), akts, {r}), AktaKluda);
    EXPECT_THROW(Aizpildit3DVietas(d, c(), akts, nod, agents), AktaKluda);
    izpildit("DELETE FROM O_DIENAS");
    commit();
    // The day is open again, so this refusal comes from the empty selection alone.
    EXPECT_THROW(Dzest3DVietas(d, c(), akts, {}), AktaKluda);
    Dzest3DVietas(d, c(), akts, {r2});
    EXPECT_EQ(vietas(), QString("%1:%2").arg(v1).arg(agents));
    // The refused deletions left no entry in the log.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRATL_3D' AND TAUSTINS = 'D'"), 1);
}

TEST_F(Akta3DVietasTest, AutomatiskaAizpildeApakšvietasUnCikls) {
    // The tree is v1 over v11 over v111, with v2 beside v1. v2 is not flagged as a 3D place, yet
    // it gets a row too.
    const int v1 = vieta(nod), v2 = vieta(nod, 3, "F");
    const int v11 = vieta(v1), v111 = vieta(v11);
    commit();
    // stopped at the third place, the fill leaves none of the rows it had added
    ui::RecordingProgress stop;
    stop.cancelAfter = 3;
    EXPECT_THROW(Aizpildit3DVietas(d, c(), akts, nod, agents, stop), core::Cancelled);
    EXPECT_EQ(vietas(), QString());
    EXPECT_EQ(Aizpildit3DVietas(d, c(), akts, nod, agents), 4);
    // Each place is followed by everything below it before its neighbour: v111 comes before v2
    // although v2 has the lower key. The starting department gets no row.
    EXPECT_EQ(vietas(), QString("%1:%5 %2:%5 %3:%5 %4:%5").arg(v1).arg(v11).arg(v111).arg(v2).arg(agents));
    EXPECT_EQ(Aizpildit3DVietas(d, c(), akts, nod, agents), 0); // the second run adds nothing
    // a cycle in the tree: the fill ends
    izpildit("UPDATE N_DEPART SET ISPARENT = :C WHERE ISN = :V", {{"C", v111}, {"V", v1}});
    commit();
    // The walk from v11 goes through v111 and v1 back to v11. All three have rows from the earlier
    // fill, hence 0.
    EXPECT_EQ(Aizpildit3DVietas(d, c(), akts, v11, agents), 0);
}

TEST_F(Akta3DVietasTest, IzvietosanaUnApstradatasVietas) {
    // The places hold 3 each and line r3 already takes 1 in v2, so 5 are free: exactly the
    // quantity of r1.
    const int v1 = vieta(nod, 3), v2 = vieta(nod, 3);
    const int p = prece("A"), p2 = prece("B");
    const int s = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S-1')");
    const int r1 = rinda(p, 5, 0, s), r2 = rinda(p2, 0), r3 = rinda(p2, 1, v2), r4 = rinda(p, 10);
    commit();
    // Sets the counted stock before anything is spread, as the base for the comparison at the end.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    // r1, r2 and r4 have no place; the line with quantity 0 counts as well.
    EXPECT_EQ(RindasBezVietas(c(), akts), 3);
    EXPECT_EQ(ApstradatasVietas(c(), akts), std::set<int>{v2});
    // stopped after the line it spread, the spread is undone
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(Izvietot3D(d, c(), akts, {r1, r2}, stop), core::Cancelled);
    EXPECT_EQ(RindasBezVietas(c(), akts), 3);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISN = :R", {{"R", r1}}), 1);
    // a line with a place and a line of 0 stay; the spread one is replaced by its parts
    EXPECT_EQ(Izvietot3D(d, c(), akts, {r2, r3, r1}), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISN IN (:A, :B, :C)",
                     {{"A", r1}, {"B", r2}, {"C", r3}}),
              2);
    // Place keys from 2 up are real places, which keeps the unplaced r4 of the same product out of
    // the sum.
    EXPECT_EQ(
        skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRECE = :P AND IS3DVIETA >= 2", {{"P", p}}),
        5);
    // The 5 pieces need two lines, since no place holds more than 3. The parts keep the
    // certificate, AUTO_FLAG and both prices, but not the employee.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_PRATL_PRC WHERE ISPRECE = :P AND IS3DVIETA >= 2 AND ISSERTIF = :S AND "
               "AUTO_FLAG = 3 AND PARD_CENA = 2 AND IEP_CENA = 1 AND ISAGENTS IS NULL",
               {{"P", p}, {"S", s}}),
        2);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = '3D PIEŠĶIR' AND ISN_BAZE = :R",
                     {{"R", r1}}),
              1);
    // too little room: what finds no place stays without one, the quantity whole
    EXPECT_EQ(Izvietot3D(d, c(), akts, {r4}), 1);
    // 5 pieces from r1 and 10 from r4: spreading must neither lose nor add any.
    EXPECT_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRATL_PRC WHERE ISPRECE = :P", {{"P", p}}), 15);
    EXPECT_GT(RindasBezVietas(c(), akts), 1);
    EXPECT_EQ(ApstradatasVietas(c(), akts).count(v1), 1u);
    // the act's counted stock is what it was
    commit();
    // Takes the stock as the spreading left it; counting it afresh from the lines has to give the
    // same.
    const QString tek = db::scalar<QString>(c(), "SELECT LIST(ISPRECE || '=' || ATLIKUMS) FROM O_TEKATLIK");
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT LIST(ISPRECE || '=' || ATLIKUMS) FROM O_TEKATLIK"), tek);
    EXPECT_THROW(Izvietot3D(d, c(), akts, {}), AktaKluda);
}

} // namespace
