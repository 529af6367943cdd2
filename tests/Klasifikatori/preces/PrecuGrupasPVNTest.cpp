/*
 * Checks the VAT rate change for a goods group, the copying of one item's reverse VAT flag to its
 * group, and the window that picks extra web groups for goods. The fixture commits three groups
 * and four goods, keeps their keys, and the tests either call the functions directly or drive the
 * two windows through a scripted clerk. Results are read back as one comma-joined string per
 * column, in the order the goods were inserted, and through counts of log rows. The order U1, U2,
 * S1, M1 therefore gives every expected string its meaning: own goods first, then the subgroup's,
 * then the other group's.
 */
#include "Klasifikatori/preces/PrecuGrupasPVN.h"
#include "Klasifikatori/preces/PVNMainaForm.h"
#include "Klasifikatori/preces/VelN_PRGRUPForm.h"
#include "platform/core/Error.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QComboBox>
#include <QListWidget>

namespace {

// Group "Dzērieni" with two goods and a subgroup with one; group "Maize" with one.
class PrecuGrupasPVNTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        testlib::useTestFont();
        dzerieni = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni')");
        // Sulas hangs under Dzērieni, so S1 shows whether a change to the parent group leaks into
        // a subgroup.
        sulas = ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Sulas', :P)", {{"P", dzerieni}});
        maize = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Maize | rupja')"); // a bar in the name
        // Every item starts with rate 21 and web groups |7|, so an untouched item is recognised by
        // those values.
        for (auto [art, g] : {std::pair{"U1", dzerieni}, {"U2", dzerieni}, {"S1", sulas}, {"M1", maize}})
            preces << ievietot(
                "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, ISPRGRUPAVEL) VALUES "
                "(:A, :A, :G, 21, '|7|')",
                {{"A", QString::fromLatin1(art)}, {"G", g}});
        // Committed here so that the rollback in the reverse VAT test cannot take the fixture's
        // own rows away.
        commit();
    }
    void TearDown() override {
        // The windows are created without a parent, so nothing in Qt owns them and they are
        // deleted here, before the base fixture is torn down. Deleting a null pointer does
        // nothing.
        delete PVNMaina;
        delete VelN_PRGRUP;
        BibliotekasVide::TearDown();
    }
    // A column name cannot be a bound parameter, so k goes into the SQL text and must be a literal
    // column name. An unset value becomes an empty piece: "1,1,," means two ones and two unset
    // values.
    QString kolonna(const char* k) {
        QStringList r;
        db::Query q(c(), QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN IN (%2, %3, %4, %5) ORDER BY ISN")
                             .arg(QLatin1String(k))
                             .arg(preces[0])
                             .arg(preces[1])
                             .arg(preces[2])
                             .arg(preces[3]));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
        return r.join(u',');
    }
    // Counts over the whole log, not per group, so the expected number covers every call the test
    // has made so far.
    int logRindas(const char* t) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = :T",
                            {{"T", QString::fromLatin1(t)}}));
    }
    int dzerieni = 0, sulas = 0, maize = 0;
    QList<int> preces;
    testlib::WindowDriver klerks;
};

TEST_F(PrecuGrupasPVNTest, RateTextsAndTheGroupsOwnGoodsOnly) {
    // Blanks around the number are accepted and zero is a valid rate; an empty text or a trailing
    // percent sign is not.
    for (auto [t, v] : {std::pair{"12", 12.0}, {" 5.5 ", 5.5}, {"0", 0.0}})
        EXPECT_EQ(PVNLikme(QString::fromLatin1(t)), v) << t;
    for (const char* t : {"", "abc", "12%"})
        EXPECT_FALSE(PVNLikme(QString::fromLatin1(t))) << t;
    // The result is the number of goods changed: U1 and U2 count, S1 in the subgroup does not.
    EXPECT_EQ(MainitGrupasPVN(d, c(), dzerieni, 12, QStringLiteral("12")), 2);
    EXPECT_EQ(kolonna("NODOKLIS"), QStringLiteral("12,12,21,21")); // the subgroup keeps its rate
    // a group without goods changes nothing but still logs
    const int tuksa = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Tukša')");
    EXPECT_EQ(MainitGrupasPVN(d, c(), tuksa, 5, QStringLiteral("5")), 0);
    // The note carries the new rate and the group's key, so the row of the empty group does not
    // match and exactly one is found.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'PVN' AND PIEZIMES = :P",
                       {{"P", QStringLiteral("PVN maiņa uz 12 preču grupas ISN=%1").arg(dzerieni)}}),
              1);
    EXPECT_EQ(logRindas("PVN"), 2);
}

TEST_F(PrecuGrupasPVNTest, ReverseVatOfOneItemForItsGroupOnly) {
    // U1 is the pattern item with the flag set; the other three start unset.
    izpildit("UPDATE N_KLPREC SET PVN_REVERSS = 1 WHERE ISN = :P", {{"P", preces[0]}});
    commit();
    // Both goods of the group are counted, the pattern item included.
    EXPECT_EQ(PieskirtGrupaiReversoPVN(d, c(), dzerieni, preces[0], "U1"), 2);
    c().shared().rollback();                                    // what was committed stays
    EXPECT_EQ(kolonna("PVN_REVERSS"), QStringLiteral("1,1,,")); // the subgroup's goods keep theirs
    EXPECT_EQ(
        skaitlis(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND PIEZIMES = 'Maina PVN_REVERSS=1' "
            "AND ISN_BAZE = :G",
            {{"G", dzerieni}}),
        1);
    d.LietotajaVards = "ZANE";
    d.LietotajaTiesibas = "00_TFFF";
    // M1 is the item this call would have changed; its piece staying empty below shows that the
    // refusal came before the write.
    EXPECT_THROW(PieskirtGrupaiReversoPVN(d, c(), maize, preces[0], "U1"), core::Error);
    EXPECT_EQ(kolonna("PVN_REVERSS"), QStringLiteral("1,1,,"));
}

TEST_F(PrecuGrupasPVNTest, WindowAsksChecksTheRateAndNeedsTheEditRight) {
    TPVNMaina* w = GetPVNMaina(nullptr, d);
    testlib::showAndSettle(w);
    testlib::Window l = klerks.on(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(w->cbGrupa->currentData().toInt(), 1); // the system group first
    l.select("cbGrupa", QStringLiteral("Dzērieni"));
    // a rate that is no number: said, nothing asked, written or logged
    w->cbPVN->setCurrentText(QStringLiteral("x1"));
    l.press("Mainīt");
    EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("PVN likme \"x1\" nav skaitlis !!!")}));
    EXPECT_EQ(logRindas("PVN"), 0);
    // answered No: nothing changes
    w->cbPVN->setCurrentText(QStringLiteral("9"));
    // The answer is queued before the press, because the question comes up while the press is
    // being handled.
    klerks.answer(ui::No);
    l.press("Mainīt");
    EXPECT_EQ(kolonna("NODOKLIS"), QStringLiteral("21,21,21,21"));
    klerks.answer(ui::Yes);
    l.press("Mainīt");
    EXPECT_EQ(kolonna("NODOKLIS"), QStringLiteral("9,9,21,21"));
    // The clerk's list keeps growing through the test, so the question is looked for at its end.
    EXPECT_EQ(klerks.shown().last(),
              QStringLiteral("Vai tiešām vēlaties mainīt visai preču grupai PVN nodokli ?"));
    w->close();

    // a user without the goods edit right sees the command grey
    d.LietotajaVards = QStringLiteral("SKATITAJS");
    d.LietotajaTiesibas = QStringLiteral("00_TFFF");
    // The window is shown again after the user changes, and it is this showing that must find the
    // command grey.
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::disabledCommands(w), QStringList({QStringLiteral("Mainīt")}));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

TEST_F(PrecuGrupasPVNTest, WebGroupsTickListRoundTripAndCopyToTheOwnGroup) {
    TVelN_PRGRUP* w = GetVelN_PRGRUP(nullptr, d);
    w->Prece = preces[0];
    // |1| and |11| kept apart; a bar in a name changes nothing
    const int g11 = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Vienpadsmit')");
    // Each key stands between its own two bars, so keys 3 and 11 would give |3||11|.
    w->VelGrupas = QStringLiteral("|%1||%2|").arg(maize).arg(g11);
    testlib::showAndSettle(w);
    QStringList atzimetas;
    for (int i = 0; i < w->clbGrupas->count(); ++i)
        if (w->clbGrupas->item(i)->checkState() == Qt::Checked) atzimetas << w->clbGrupas->item(i)->text();
    EXPECT_EQ(atzimetas, QStringList({QStringLiteral("Maize | rupja"), QStringLiteral("Vienpadsmit")}));
    w->close();
    // Closing writes the ticks back, and the text must come out exactly as it went in.
    EXPECT_EQ(w->VelGrupas, QStringLiteral("|%1||%2|").arg(maize).arg(g11));

    // nothing ticked: said, nothing copied
    w->VelGrupas.clear();
    testlib::showAndSettle(w);
    testlib::Window l = klerks.on(w);
    l.press("Kopēt visām precēm šajā grupā");
    EXPECT_EQ(klerks.shown(), QStringList({QStringLiteral("Nav iezīmētas papildgrupas, ko kopēt !!!")}));
    // The row is found by the key in its user data, not by its text or position.
    for (int i = 0; i < w->clbGrupas->count(); ++i)
        if (w->clbGrupas->item(i)->data(Qt::UserRole).toInt() == sulas)
            w->clbGrupas->item(i)->setCheckState(Qt::Checked);
    klerks.answer(ui::Yes);
    l.press("Kopēt visām precēm šajā grupā");
    // The copy replaces the old |7| of U1 and U2 instead of adding to it; S1 and M1 keep theirs.
    EXPECT_EQ(kolonna("ISPRGRUPAVEL"), QStringLiteral("|%1|,|%1|,|7|,|7|").arg(sulas));
    EXPECT_EQ(logRindas("L"), 1);
    w->close();
    EXPECT_EQ(w->VelGrupas, QStringLiteral("|%1|").arg(sulas));
}

} // namespace
