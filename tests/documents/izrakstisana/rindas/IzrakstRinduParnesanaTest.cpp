/*
 * Runs the split, copy and move of waybill lines against a seeded database and reads the outcome
 * back through SQL. The fixture adds three waybills to the one its base class prepares, so lines
 * can travel between different departments, dates and approval states. Splitting sends lines to
 * newly made waybills, while copying and moving bring chosen lines into the empty L2. Tests that
 * write rows by hand commit them and rebuild current stock before calling a function that checks
 * quantities, because the stock check reads the rebuilt figures. Question callbacks record what
 * was asked, which lets a test prove that a refusal came before the question.
 */
#include "documents/izrakstisana/rindas/IzrakstRinduParnesana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"

namespace {

// Besides `pav` (L1: GAB, KG, GAB1, the service PAK, MAZ): an empty L2, and L3 (unapproved, another
// date) and L4 (department 102) with lines to move.
class IzrakstRinduParnesanaTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Otra')");
        l2 = pavadzime("L2");
        l3 = pavadzime("L3", 401, QDate(2024, 5, 3));
        izpildit("UPDATE O_PAVOUT SET NELEGALIZ='T' WHERE ISN=:P", {{"P", l3}});
        x3 = rinda(l3, gab1, 4, 7);
        l4 = pavadzime("L4");
        izpildit("UPDATE O_PAVOUT SET ISNODALA=102 WHERE ISN=:P", {{"P", l4}});
        x4 = rinda(l4, kg, 2, 3);
        // The lines and flags above were set directly, so waybill totals are worked out here and
        // current stock is rebuilt after the commit. Without both steps the tests would start from
        // figures that don't match the lines.
        for (int p : {l2, l3, l4})
            PavadzimesSummuProc(c(), p);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        commit();
    }
    // Finds a line by waybill and goods. MIN(ISN) settles on the line with the lowest key if the
    // goods stand on several lines of that waybill.
    qint64 rindaPec(qint64 p, int prece) {
        return qint64(skaitlis("SELECT MIN(ISN) FROM O_PRCOUT WHERE ISPAVOUT=:P AND ISPRECE=:K",
                               {{"P", p}, {"K", prece}}));
    }
    int l2 = 0, l3 = 0, l4 = 0, x3 = 0, x4 = 0;
};

TEST_F(IzrakstRinduParnesanaTests, SplitByReverseChargeKinds) {
    // one kind (0 too): the clerk is told, nothing asked
    QStringList jautats;
    const auto ja = [&](const QString& q) {
        jautats << q;
        return true;
    };
    EXPECT_EQ(SadalitPavadzimiReversa(c(), d, d, pav, ja).Zina,
              QStringLiteral("Pavadzīmē ir viena PVN likme, dalīšana netiks veikta !!!"));
    EXPECT_EQ(jautats, QStringList());

    // GAB and GAB1 get kind 2 and KG gets kind 1, while PAK and MAZ keep kind 0. That makes three
    // kinds on L1, of which two are nonzero, hence the two new waybills expected below. The series
    // and approval flag are changed too, so that the copied headers can be told from defaults.
    izpildit("UPDATE N_KLPREC SET PVN_REVERSS = 2 WHERE ISN IN (:A, :B)", {{"A", gab}, {"B", gab1}});
    izpildit("UPDATE N_KLPREC SET PVN_REVERSS = 1 WHERE ISN = :A", {{"A", kg}});
    izpildit("UPDATE O_PAVOUT SET NELEGALIZ='T', PZ_SERIJA='S' WHERE ISN=:P", {{"P", pav}});
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    // No: nothing
    EXPECT_TRUE(
        SadalitPavadzimiReversa(c(), d, d, pav, [](const QString&) { return false; }).Pavadzimes.empty());
    // The refusal above used its own callback, so the question recorded in jautats can come only
    // from this call.
    const ReversaSadalijums r = SadalitPavadzimiReversa(c(), d, d, pav, ja);
    EXPECT_EQ(jautats.last(), QStringLiteral("Vai tiešām vēlaties sadalīt pa reversā PVN likmēm ?"));
    ASSERT_EQ(r.Pavadzimes.size(), 2u);
    EXPECT_EQ(rindas(r.Pavadzimes[0]), (QStringList{"GABx10", "GAB1x1"}));
    EXPECT_EQ(rindas(r.Pavadzimes[1]), QStringList{"KGx7"});
    // Lines of kind 0 are not split off; they stay on the source waybill.
    EXPECT_EQ(rindas(pav), (QStringList{"PAKx2", "MAZx5"}));
    db::Query q(c(),
                QStringLiteral("SELECT NR_PAVADZ, PVN_REVERSS, PZ_SERIJA, NELEGALIZ, ISKLIENT, ISNODALA, "
                               "KOMENTARS FROM O_PAVOUT WHERE ISN IN (:A, :B) ORDER BY ISN"));
    q.setParam(u"A", r.Pavadzimes[0]).setParam(u"B", r.Pavadzimes[1]);
    QStringList galvas;
    for (q.open(); !q.eof(); q.next()) {
        // The four strings go in through one arg() call, which fills %1 to %4 together, so a
        // percent sign inside a value can't be taken for a later placeholder. The two numbers then
        // fill %5 and %6.
        galvas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                           q.field(3).asString())
                      .arg(q.field(4).asInt())
                      .arg(q.field(5).asInt());
        EXPECT_TRUE(q.field(6).asString().startsWith(QStringLiteral("Dalīšana Reversās PVN likmēs ")));
    }
    EXPECT_EQ(galvas, (QStringList{"L1-R2 T S T 401 101", "L1-R1 T S T 401 101"}));
    // The operation log names the source number L1, not the new L1-R2, and holds one entry for the
    // GAB line.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='D' AND BAZE='O_PRCOUT' AND NUMURS='L1' "
                 "AND PIEZIMES='GAB Dalīšana Reversās PVN likmēs'"),
        1);
    vienotiba();
}

TEST_F(IzrakstRinduParnesanaTests, SplitAndMoveRefuseALockedWaybill) {
    // One changed goods item gives L1 two kinds, 2 and 0. With a single kind the split would have
    // nothing to do, and the lock would not be what is tested.
    izpildit("UPDATE N_KLPREC SET PVN_REVERSS = 2 WHERE ISN = :A", {{"A", gab}});
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE ISN=:P", {{"P", l4}});
    commit();
    // Taken after L4 is locked but before L1 is, so the comparison at the end covers both the
    // refused split and the refused move. L1 is unlocked again in between to match it.
    const QStringList bija = stavoklis();
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='T' WHERE ISN=:P", {{"P", pav}});
    commit();
    EXPECT_THROW(SadalitPavadzimiReversa(c(), d, d, pav), core::Error);
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK=NULL WHERE ISN=:P", {{"P", pav}});
    commit();
    // a locked source stops the move before any line goes
    bool jautats = false;
    // x3 comes from the unlocked L3 and stands first in the list, so an unchanged state shows that
    // the sources are checked before the first line is moved, not one by one on the way.
    EXPECT_THROW(ParvietotIezimetasRindas(c(), d, l2, {x3, x4},
                                          [&](const QString&) {
                                              jautats = true;
                                              return true;
                                          }),
                 core::Error);
    EXPECT_FALSE(jautats);
    EXPECT_EQ(stavoklis(), bija);
}

TEST_F(IzrakstRinduParnesanaTests, CopyChecksStockButNotOfServices) {
    testlib::PrecuAizstajejs preces; // the writer's goods lookup
    // approved GAB1 holds exactly 4 (5 received, 1 sold; L3's 4 are unapproved): a line of 4 needs more
    RinduKopesana k = KopetIezimetasRindas(c(), d, l2, {qint64(x3), rindaPec(pav, pak), rindaPec(pav, gab)});
    EXPECT_EQ(k.Kopetas, 2);
    EXPECT_EQ(k.Zinas, QStringList{"Precei P nav pietiekošā atlikumā !!!"});
    EXPECT_EQ(rindas(l2), (QStringList{"PAKx2", "GABx10"}));
    // The log entry of a copy refers to the key of the source line, not to the key of the new one.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'KOPĒT NO O_PRCOUT Isn=' || :R",
                       {{"R", rindaPec(pav, gab)}}),
              1);
    // a line without quantity is never copied, and says nothing
    izpildit("UPDATE O_PRCOUT SET DAUDZUMS = 0 WHERE ISN = :R", {{"R", rindaPec(pav, kg)}});
    // Raises approved GAB1 from 4 to 4.01, just above the 4 wanted, so the line refused before now
    // passes.
    sanemt(gab1, 101, 0.01, QDate(2024, 5, 1));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    k = KopetIezimetasRindas(c(), d, l2, {qint64(x3), rindaPec(pav, kg)});
    EXPECT_EQ(k.Kopetas, 1);
    EXPECT_EQ(k.Zinas, QStringList());
    EXPECT_EQ(rindas(l2), (QStringList{"PAKx2", "GABx10", "GAB1x4"}));
    vienotiba();
}

// Goods on two copied lines: the second is checked against what the first left of the stock.
TEST_F(IzrakstRinduParnesanaTests, CopyChecksTheSameGoodsAgainstWhatItsFirstLineLeft) {
    testlib::PrecuAizstajejs preces;
    // GAB holds 15 in department 101; both lines come from L4 of department 102
    const int a = rinda(l4, gab, 10, 2), b = rinda(l4, gab, 10, 2);
    PavadzimesSummuProc(c(), l4);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    // Copying the first line takes 10 of the 15 and leaves 5, too little for the second 10. A
    // check against the starting stock would have let both through.
    const RinduKopesana k = KopetIezimetasRindas(c(), d, l2, {qint64(a), qint64(b)});
    EXPECT_EQ(k.Kopetas, 1);
    EXPECT_EQ(k.Zinas, QStringList{"Precei P nav pietiekošā atlikumā !!!"});
    EXPECT_EQ(rindas(l2), QStringList{"GABx10"});
    vienotiba();
}

TEST_F(IzrakstRinduParnesanaTests, MoveFromTwoWaybillsMovesStockAndTotals) {
    // An empty selection is answered with a message; a completed move returns an empty string.
    EXPECT_EQ(ParvietotIezimetasRindas(c(), d, l2, {}),
              QStringLiteral("Nav iezīmētas zovade, kuras pārvieto !!!"));
    QStringList jautats;
    EXPECT_EQ(ParvietotIezimetasRindas(c(), d, l2, {x3, x4},
                                       [&](const QString& q) {
                                           jautats << q;
                                           return true;
                                       }),
              QString());
    // One question covers the whole move, although the lines come from two waybills.
    EXPECT_EQ(jautats, QStringList{"Vai tiešām vēlaties pārvietot iezīmētās zovade uz šo pavadzīmi ?"});
    EXPECT_EQ(rindas(l2), (QStringList{"GAB1x4", "KGx2"}));
    EXPECT_EQ(rindas(l3), QStringList());
    // L4 has lost its one line, so its total must have been worked out again for the source as
    // well as for the target.
    EXPECT_EQ(skaitlis("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN=:P", {{"P", l4}}), 0);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND PIEZIMES='Pārvieto uz ISPAVOUT=' "
                 "|| :P",
                 {{"P", l2}}),
        2);
    vienotiba();
}

} // namespace
