/*
 * Runs the price formulas stored with goods against a library database, first through the
 * functions and then through the window that edits the formulas. The first fixture lays down three
 * goods with purchase prices 10, 20 and 30 and a price 1 of 1, so an item that a run left out is
 * easy to tell from a recalculated one. The second builds on it: it opens the card of one item,
 * hands the window a pointer to that card and replaces the saving of the card with a counter.
 * Checks after a stopped or failed run look for traces left in the database.
 */
#include "Klasifikatori/preces/PardCenuAlgoritmi.h"
#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "platform/core/Cancelled.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

class PardCenuAlgoritmiTest : public BibliotekasVide {
protected:
    // The groups and the supplier come first because the goods rows store their keys. The commit
    // comes last, so a run that later rolls back its own work cannot take these rows with it.
    void SetUp() override {
        BibliotekasVide::SetUp();
        g1 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'A')");
        g2 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'B')");
        k1 = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs')");
        a = preceAr(g1, k1, 10);
        b = preceAr(g1, 0, 20);
        cc = preceAr(g2, k1, 30);
        commit();
    }
    // A supplier of 0 is written as NULL, so such an item belongs to no supplier's run. The
    // formulas give price 1 as twice the purchase price, the minimum as half of it and the net
    // price as one more: for 10 that is 20, 5 and 11.
    int preceAr(int grupa, int piegadatajs, double jic) {
        return ievietot(
            "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT, NEWIEPCENA, NODOKLIS, PARDCENA1, "
            "CENA1ALGORITM, CENA1ALGORAPAL, MINCENAALGORITM, NETCENAALGORITM) VALUES (:N, :G, :K, "
            ":J, 21, 1, '<JIC>*2', 2, '<JIC>/2', '<JIC>+1')",
            {{"N", QStringLiteral("P%1").arg(jic)},
             {"G", grupa},
             {"K", piegadatajs ? db::Value(piegadatajs) : db::Value()},
             {"J", jic}});
    }
    double kol(int p, const char* k) {
        // A column name cannot be bound as a parameter, so it is pasted into the statement; the
        // key is bound.
        return skaitlis(QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN=:P").arg(QLatin1String(k)),
                        {{"P", p}});
    }
    // The key is read as UTF-8 because one of the keys looked for holds a Latvian letter.
    int zurnals(const char* atslega) {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T",
                            {{"T", QString::fromUtf8(atslega)}}));
    }
    // Items a and b share group g1, cc stands alone in g2; a and cc share supplier k1, b has none.
    // Group and supplier runs therefore overlap only in a.
    int g1 = 0, g2 = 0, k1 = 0, a = 0, b = 0, cc = 0;
};

TEST_F(PardCenuAlgoritmiTest, AktivaLaukaKolonna) {
    // Codes 1 to 16 name the current prices and 31 to 46 the new ones, offset by 30: code 33 gives
    // NEWCENA3ALGORITM. 17 and 47 lie just past the two ranges and, like the empty code, give an
    // empty column name.
    const std::pair<const char*, const char*> g[] = {{"1", "CENA1ALGORITM"},
                                                     {"16", "CENA16ALGORITM"},
                                                     {"31", "NEWCENA1ALGORITM"},
                                                     {"33", "NEWCENA3ALGORITM"},
                                                     {"46", "NEWCENA16ALGORITM"},
                                                     {"MC", "MINCENAALGORITM"},
                                                     {"NETCENA", "NETCENAALGORITM"},
                                                     {"", ""},
                                                     {"17", ""},
                                                     {"47", ""}};
    for (const auto& [kods, kolonna] : g)
        EXPECT_EQ(AlgoritmaKolonna(QLatin1String(kods)), QLatin1String(kolonna)) << kods;
    EXPECT_EQ(CenuAlgoritmuKolonnas().size(), 50);
}

// Each scope with its log rows: the group includes the item itself, the supplier reaches other groups.
TEST_F(PardCenuAlgoritmiTest, ApjomiUnZurnals) {
    // The result is the number of goods recalculated. Only a is in scope: its price 1 goes from 1
    // to 10 * 2 = 20 while b stays at 1.
    EXPECT_EQ(
        ParrekinatPecAlgoritmiem(c(), d.LietotajaDati(), AlgoritmuApjoms::Prece, a, AlgoritmuCena::Cenas), 1);
    EXPECT_DOUBLE_EQ(kol(a, "PARDCENA1"), 20);
    EXPECT_DOUBLE_EQ(kol(b, "PARDCENA1"), 1);
    EXPECT_EQ(zurnals("CENU ALG."), 1);

    ui::RecordingProgress gaita;
    // Item a is counted again although its price is already 20, hence 2. For b the formula gives
    // 20 * 2 = 40, and cc in the other group keeps its 1.
    EXPECT_EQ(ParrekinatPecAlgoritmiem(c(), d.LietotajaDati(), AlgoritmuApjoms::Grupa, g1,
                                       AlgoritmuCena::Cenas, gaita),
              2);
    EXPECT_DOUBLE_EQ(kol(b, "PARDCENA1"), 40);
    EXPECT_DOUBLE_EQ(kol(cc, "PARDCENA1"), 1);
    // The maximum is the number of goods in scope, and a run that ends normally brings the
    // position up to it.
    EXPECT_EQ(gaita.maximum, 2);
    EXPECT_EQ(gaita.position, 2);

    // The same call with another price kind fills MINCENA from its own formula: 10 / 2 = 5 and 30
    // / 2 = 15. Item b has no supplier and is passed over.
    EXPECT_EQ(ParrekinatPecAlgoritmiem(c(), d.LietotajaDati(), AlgoritmuApjoms::Piegadatajs, k1,
                                       AlgoritmuCena::MinCena),
              2);
    EXPECT_DOUBLE_EQ(kol(a, "MINCENA"), 5);
    EXPECT_DOUBLE_EQ(kol(cc, "MINCENA"), 15);
    EXPECT_DOUBLE_EQ(kol(b, "MINCENA"), 0);
    EXPECT_EQ(zurnals("MIN.CENA A"), 2);

    // This scope takes 0 as its key. The expected count is read from the table, so goods that the
    // library may hold besides these three do not upset the check.
    EXPECT_EQ(
        ParrekinatPecAlgoritmiem(c(), d.LietotajaDati(), AlgoritmuApjoms::Visas, 0, AlgoritmuCena::NetCena),
        int(skaitlis("SELECT COUNT(*) FROM N_KLPREC")));
    EXPECT_DOUBLE_EQ(kol(cc, "NET_CENA"), 31);
    EXPECT_EQ(zurnals("NET CENA A"), int(skaitlis("SELECT COUNT(*) FROM N_KLPREC")));
}

// A failure in a group run leaves no price changed and no log row.
TEST_F(PardCenuAlgoritmiTest, KludaGrupaAtceluVisu) {
    // The exception is committed before the trigger that names it is created, and the trigger
    // before the run that has to meet it.
    izpildit("CREATE EXCEPTION TEST_ALG 'test'");
    commit();
    // The trigger stops only the update that changes price 1 of b, here from 1 to 40. Other rows
    // can still be written, so the run may already have changed a when it fails.
    izpildit(
        QStringLiteral("CREATE TRIGGER TEST_ALG_TR FOR N_KLPREC BEFORE UPDATE AS BEGIN IF (NEW.ISN=%1 AND "
                       "NEW.PARDCENA1<>OLD.PARDCENA1) THEN EXCEPTION TEST_ALG; END")
            .arg(b));
    commit();
    EXPECT_ANY_THROW(
        ParrekinatPecAlgoritmiem(c(), d.LietotajaDati(), AlgoritmuApjoms::Grupa, g1, AlgoritmuCena::Cenas));
    // A run that kept its finished part would show 20 here.
    EXPECT_DOUBLE_EQ(kol(a, "PARDCENA1"), 1);
    EXPECT_EQ(zurnals("CENU ALG."), 0);
    // The run over all goods meets the same trigger, so cc must be back at 1 as well and not at
    // 60.
    EXPECT_ANY_THROW(
        ParrekinatPecAlgoritmiem(c(), d.LietotajaDati(), AlgoritmuApjoms::Visas, 0, AlgoritmuCena::Cenas));
    EXPECT_DOUBLE_EQ(kol(a, "PARDCENA1"), 1);
    EXPECT_DOUBLE_EQ(kol(cc, "PARDCENA1"), 1);
}

// Stopped after its first goods item, a run over every item leaves no price and no log row.
TEST_F(PardCenuAlgoritmiTest, ApturetsNeko) {
    // The state of the tables is taken before the run and compared after it, which also catches
    // changes in columns that no single check would name.
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    ui::RecordingProgress gaita;
    gaita.cancelAfter = 1;
    EXPECT_THROW(ParrekinatPecAlgoritmiem(c(), d.LietotajaDati(), AlgoritmuApjoms::Visas, 0,
                                          AlgoritmuCena::Cenas, gaita),
                 core::Cancelled);
    EXPECT_EQ(gaita.steps, 1);
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
}

// Copies leave the item itself out; the formulas as on screen, an empty one stays empty.
TEST_F(PardCenuAlgoritmiTest, KopetAlgoritmus) {
    // Only three fields are given. The copy writes the other formula fields too, as empty, so a
    // missing key clears what the target had.
    QHash<QString, QString> f;
    f["CENA1ALGORITM"] = "<JIC>*3";
    f["CENA1ALGORAPAL"] = "11";
    f["NEWCENA3ALGORITM"] = "<PCENA1>+1";
    // Reads the formula as text, where kol would read a number.
    auto teksts = [this](int p, const char* k) {
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN=:P").arg(QLatin1String(k)), {{"P", p}});
    };
    // Mode 1 copies to group g1. It holds a and b, and a is the source, so one item is written.
    EXPECT_EQ(KopetAlgoritmus(c(), d.LietotajaDati(), a, 1, g1, k1, f), 1);
    EXPECT_EQ(teksts(b, "CENA1ALGORITM"), "<JIC>*3");
    EXPECT_EQ(teksts(b, "CENA1ALGORAPAL"), "11");
    EXPECT_EQ(teksts(b, "NEWCENA3ALGORITM"), "<PCENA1>+1");
    // Item b had its own minimum price formula, but the map holds none, so it is emptied.
    EXPECT_EQ(teksts(b, "MINCENAALGORITM"), "");
    EXPECT_EQ(teksts(a, "CENA1ALGORITM"), "<JIC>*2");
    EXPECT_EQ(teksts(cc, "CENA1ALGORITM"), "<JIC>*2");
    // copying does not recalculate
    EXPECT_DOUBLE_EQ(kol(b, "PARDCENA1"), 1);
    EXPECT_EQ(zurnals("KOPĒ CENU "), 1);
    // Mode 3 copies to the goods of supplier k1. Without the source a that leaves cc alone.
    EXPECT_EQ(KopetAlgoritmus(c(), d.LietotajaDati(), a, 3, g1, k1, f), 1);
    EXPECT_EQ(teksts(cc, "CENA1ALGORITM"), "<JIC>*3");
    // Mode 2 reaches all goods but the source. With an empty map it clears their formulas, while a
    // keeps its own.
    EXPECT_EQ(KopetAlgoritmus(c(), d.LietotajaDati(), a, 2, g1, k1, {}),
              int(skaitlis("SELECT COUNT(*) FROM N_KLPREC")) - 1);
    EXPECT_EQ(teksts(cc, "CENA1ALGORITM"), "");
    EXPECT_EQ(teksts(a, "CENA1ALGORITM"), "<JIC>*2");

    // whole or not at all
    izpildit("CREATE EXCEPTION TEST_KOP 'test'");
    commit();
    // This trigger stops any update of cc, whichever column is written, so a copy to all goods
    // cannot finish.
    izpildit(
        QStringLiteral("CREATE TRIGGER TEST_KOP_TR FOR N_KLPREC BEFORE UPDATE AS BEGIN IF (NEW.ISN=%1) THEN "
                       "EXCEPTION TEST_KOP; END")
            .arg(cc));
    commit();
    EXPECT_ANY_THROW(KopetAlgoritmus(c(), d.LietotajaDati(), a, 2, g1, k1, f));
    // The formula of b was cleared by the copy before. Had the failed one kept its finished part,
    // "<JIC>*3" could stand here.
    EXPECT_EQ(teksts(b, "CENA1ALGORITM"), "");
}

} // namespace

namespace {

// Adds the window on the card of item a to the goods of the base fixture. Messages are answered
// and recorded by zinas, so no message box waits for a user.
class PardCenuAlgoritmiLogs : public PardCenuAlgoritmiTest {
protected:
    void SetUp() override {
        PardCenuAlgoritmiTest::SetUp();
        karte = AtvertPrecesKarti(c(), a);
        f = new TPardCenuAlgoritmi(nullptr, d);
        // The window works on this very card through the pointer, so what it changes can be read
        // from karte at once. The card must outlive the window.
        f->Karte = &karte;
        f->LabotAtlauts = true;
        // Stands in for the saving of the card: it writes nothing, counts the call and reports
        // success, so the window goes on with its job.
        f->SaglabatKarti = [this] {
            ++saglabasanas;
            return true;
        };
    }
    void TearDown() override {
        // The window goes first, as it still refers to the card and to the data of the library
        // that the base closes.
        delete f;
        PardCenuAlgoritmiTest::TearDown();
    }
    void fokuss(const char* lauks) {
        // The event is sent straight to the field, so the result does not depend on whether the
        // window is active on the desktop.
        QFocusEvent e(QEvent::FocusIn);
        QCoreApplication::sendEvent(f->findChild<QLineEdit*>(lauks), &e);
    }
    void izvele(const QString& teksts) {
        // Searches nested menus too and compares the whole text of the action. A text that is not
        // found fails the test instead of passing without a click.
        for (QAction* x : f->Izvelne->findChildren<QAction*>())
            if (x->text() == teksts) {
                x->trigger();
                return;
            }
        ADD_FAILURE() << teksts.toStdString();
    }
    void poga(const char* v) { f->findChild<QPushButton*>(v)->click(); }

    PrecesKarte karte;
    TPardCenuAlgoritmi* f = nullptr;
    int saglabasanas = 0;
    ui::ScriptedMessages zinas;
};

// Tokens go at the end of the field last focused; before any focus nothing happens.
TEST_F(PardCenuAlgoritmiLogs, ZetoniPedejamLaukam) {
    f->show();
    EXPECT_EQ(f->findChild<QLineEdit*>("CENA1ALGORITM")->text(), "<JIC>*2");
    izvele("Jaunā iepirkuma cena <JIC>");
    // No field has had the focus yet, so the choice above had nowhere to go.
    EXPECT_TRUE(karte.t("NEWCENA3ALGORITM").isEmpty());
    fokuss("NEWCENA3ALGORITM");
    EXPECT_EQ(f->AktivaisLauks, "33");
    izvele("Jaunā iepirkuma cena <JIC>");
    // The multiplication sign in the result below is not picked from the menu; it comes with this
    // choice, since a value already stands before it.
    izvele("Loģistikas % <LOGISTIKA>");
    izvele("Saskaitīšana \"+\"");
    izvele("3. pārdošanas cena <PCENA3>");
    EXPECT_EQ(karte.t("NEWCENA3ALGORITM"), "<JIC>*<LOGISTIKA>+<PCENA3>");
    EXPECT_EQ(f->findChild<QLineEdit*>("NEWCENA3ALGORITM")->text(), "<JIC>*<LOGISTIKA>+<PCENA3>");
    // a rounding field points at price 1's formula; the tenth one keeps its odd name
    fokuss("CENA1ALGORAPAL10");
    izvele("Dalīšana \"/\"");
    // The sign goes to the end of the formula of price 1, "<JIC>*2", and not into the rounding
    // field that has the focus.
    EXPECT_EQ(karte.t("CENA1ALGORITM"), "<JIC>*2/");
    fokuss("MINCENAALGORITM");
    izvele("Dzēst cenu <NULL>");
    EXPECT_EQ(karte.t("MINCENAALGORITM"), "<JIC>/2<NULL>");
    // closing without a save gives the card its formulas back
    f->reject();
    // The tokens were written to the card as they were chosen, so closing has to undo them there
    // too, not just in the fields.
    EXPECT_EQ(karte.t("NEWCENA3ALGORITM"), "");
    EXPECT_EQ(karte.t("CENA1ALGORITM"), "<JIC>*2");
    EXPECT_EQ(saglabasanas, 0);
}

TEST_F(PardCenuAlgoritmiLogs, ParbaudesTiesibasUnParrekins) {
    f->show();
    karte.set("GNOS", db::Value());
    for (const char* b : {"btParrekinatGrupai", "btParrekMinCenu", "btParrekNETCenuGrupai", "btSaglabat"}) {
        zinas.clear();
        // A button that asks before it checks the name gets its Yes and still has to end in the
        // refusal. That is why only the last message is compared.
        zinas.answers = {ui::Yes};
        poga(b);
        EXPECT_EQ(zinas.shown.last(), "Obligāti jāievada zovade nosaukums !!!") << b;
    }
    karte.set("GNOS", "P10");
    karte.set("ISPRKLIENT", db::Value());
    zinas.clear();
    poga("btParrekinatPiegadatajam");
    // The whole list is compared: the supplier is checked before any question is put.
    EXPECT_EQ(zinas.shown, QStringList({"Obligāti jāievada zovade piegādātajs !!!"}));
    // A refused press must not save the card either.
    EXPECT_EQ(saglabasanas, 0);
    EXPECT_DOUBLE_EQ(kol(a, "PARDCENA1"), 1);
    EXPECT_EQ(zurnals("KOPĒ CENU "), 0);

    // all goods answered No changes nothing
    zinas.clear();
    zinas.answers = {ui::No};
    poga("btParrekinatVisam");
    EXPECT_EQ(zinas.shown, QStringList({"Vai tiešām vēlaties pārrēķināt cenas visām precēm ?"}));
    EXPECT_EQ(saglabasanas, 0);

    // stopped in its progress window after the first item, the group run keeps nothing
    {
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        // The driver lives only in this block; the steps after it read their messages from zinas
        // again.
        testlib::WindowDriver klerks;
        klerks.cancelJobAfter(1);
        poga("btParrekinatGrupai");
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(klerks.dialogsRun(), QStringList{ui::kJobWindow});
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        // Drops whatever the stopped run counted, so that the 1 expected below belongs to the next
        // press alone.
        saglabasanas = 0;
    }

    zinas.clear();
    poga("btParrekinatGrupai");
    EXPECT_EQ(zinas.shown, QStringList({"Cenas grupai pārrēķinātas !!!"}));
    // The card is saved once, and b gets 20 * 2 = 40 while cc in the other group keeps its 1.
    EXPECT_EQ(saglabasanas, 1);
    EXPECT_DOUBLE_EQ(kol(b, "PARDCENA1"), 40);
    EXPECT_DOUBLE_EQ(kol(cc, "PARDCENA1"), 1);

    // the copy takes what is on screen
    fokuss("CENA2ALGORITM");
    // The goods were created without a formula for price 2, so this token becomes the whole text,
    // and it reaches b though only the card of a is open.
    izvele("Jaunā iepirkuma cena <JIC_2>");
    zinas.clear();
    zinas.answers = {ui::Yes};
    poga("btKopetVisaiGrupai");
    EXPECT_EQ(zinas.shown.last(), "Cenu algoritmi grupai nokopēti !!!");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT CENA2ALGORITM FROM N_KLPREC WHERE ISN=:P", {{"P", b}}),
              "<JIC_2>");

    // the one-item button closes the window
    poga("btParekinSaiPrecei");
    EXPECT_FALSE(f->isVisible());
    // Accepted tells this way of closing from reject, which puts the formulas back.
    EXPECT_EQ(f->result(), int(QDialog::Accepted));

    // without the edit right only closing is left
    f->LabotAtlauts = false;
    // The right is read when the window is shown, so it is set while the window is hidden.
    f->show();
    for (QPushButton* x : f->findChildren<QPushButton*>())
        EXPECT_EQ(x->isEnabled(), x->objectName() == "btClose") << x->objectName().toStdString();
    // the formulas can be read, not typed into, nor filled from the menus
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    // These are the top-level entries only; izvele above searches the nested actions.
    for (QAction* a : f->Izvelne->actions())
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    const QString bija = f->findChild<QLineEdit*>(QStringLiteral("CENA1ALGORITM"))->text();
    // Sets the target field by hand and calls the insertion directly, past the greyed menus. The
    // method itself has to refuse without the right.
    f->AktivaisLauks = QStringLiteral("1");
    f->IevietotVertibu(QStringLiteral("<PVN>"));
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("CENA1ALGORITM"))->text(), bija);
}

} // namespace
