/*
 * Drives the department card against a database: each test inserts rows, opens the card on a key,
 * fills in fields, saves and reads the row back. The fixture holds one card at a time, and opening
 * another replaces it. Reading after rollbackRetaining shows only what the save itself has
 * committed, so a write left in the open transaction would fail the test.
 */
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "common/numbering/Saraksti.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

class N_departEditTest : public BibliotekasVide {
protected:
    // Returns the new row's key. GRUPA holds the group names, each between its own bars, such as
    // |A||B|.
    int dep(const QString& nos, int vecaks, const QString& grupa = {}) {
        return ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT, GRUPA) VALUES (:G, :P, :R)",
                        {{"G", nos}, {"P", vecaks}, {"R", grupa}});
    }
    // The key has to be set before FormShow, which is called directly here; 0 opens the card for a
    // new row.
    void atvert(qint64 isn) {
        karte = std::make_unique<Tn_departEdit>(nullptr, d);
        karte->NodalasISN = isn;
        karte->FormShow();
    }
    // The cast is unchecked, so kolonna must name a column whose editor is a QLineEdit.
    void teksts(const char* kolonna, const QString& t) {
        static_cast<QLineEdit*>(karte->Lauki.value(kolonna))->setText(t);
    }
    QStringList grupas(bool tikaiAtzimetas) const {
        QStringList r;
        for (int i = 0; i < karte->NodaluGrupas->count(); ++i)
            if (!tikaiAtzimetas || karte->NodaluGrupas->item(i)->checkState() == Qt::Checked)
                r << karte->NodaluGrupas->item(i)->text();
        return r;
    }
    // The card was built on d, so it goes before the base class tears down.
    void TearDown() override {
        karte.reset();
        BibliotekasVide::TearDown();
    }
    std::unique_ptr<Tn_departEdit> karte;
};

TEST_F(N_departEditTest, SaveChecksInOrder) {
    const int a = dep("Noliktava", 0), b = dep("Cita", 0);
    // Two places share section 1 and floor 2: row A under Noliktava and row B under Cita. The
    // edited row lies under Noliktava, so only row A can clash with it.
    izpildit("INSERT INTO N_DEPART (GNOS, ISPARENT, RINDA, SEKCIJA, STAVS) VALUES ('V', :P, 'A', '1', '2')",
             {{"P", a}});
    izpildit("INSERT INTO N_DEPART (GNOS, ISPARENT, RINDA, SEKCIJA, STAVS) VALUES ('V', :P, 'B', '1', '2')",
             {{"P", b}});
    const int vieta = dep("Vieta", a);
    commit();
    // Each refused case passes the checks that stopped the ones before it: 1 fails on the purchase
    // price, 17 on the limit of 16, and 16 is within the limit but meets the taken place.
    struct {
        QString nos, iep, rinda, stavs;
        QString zina; // empty: saved
    } gadijumi[] = {
        {"", "", "", "", "Nav ievadīts nodaļas nosaukums !!!"},
        {"X", "1", "A", "2", "Iepirkuma cena nevar būt par pārdošanas cenu !!!"},
        {"X", "17", "A", "2", "Zovade cena nevar būt lielāka par 16 !!!"},
        {"X", "16", "A", "2", "Atkārtojas 3 D Rinda, Sekcija un stāvs !!!"},
        {"X", "2", "A", "", ""},  // no floor: not checked
        {"X", "0", "B", "2", ""}, // the same place under another parent
        {" ", "", "", "", ""},    // blanks are a name
    };
    for (const auto& g : gadijumi) {
        zinas.shown.clear();
        atvert(vieta);
        teksts("GNOS", g.nos);
        teksts("IEPCENANRPRECKLAS", g.iep);
        teksts("RINDA", g.rinda);
        teksts("SEKCIJA", "1");
        teksts("STAVS", g.stavs);
        karte->SaglabatN_PRGRUPClick();
        EXPECT_EQ(zinas.shown.join('|'), g.zina) << g.iep.toStdString();
        c().shared().rollbackRetaining();
        // The refused cases stand first in the table: once a save has renamed the row, Vieta could
        // no longer be read back.
        EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_DEPART WHERE ISN = :I", {{"I", vieta}}),
                  g.zina.isEmpty() ? g.nos : QString("Vieta"));
    }
}

TEST_F(N_departEditTest, GroupsRoundTripAndSavesAreLogged) {
    dep("A1", 0, "|A|");
    dep("B1", 0, "|B||A|");
    const int x = dep("X", 0, "|A||B|");
    izpildit("UPDATE N_DEPART SET KASESAPAR = 3 WHERE ISN = :I", {{"I", x}});
    commit();
    atvert(x);
    // The offered list gathers the names from all rows, each once: |A|, |B||A| and |A||B| give A
    // and B.
    EXPECT_EQ(grupas(false), QStringList({"A", "B"}));
    EXPECT_EQ(grupas(true), QStringList({"A", "B"}));
    EXPECT_EQ(karte->KASESAPAR->currentIndex(), 3);
    karte->btNewNodaluGrupaClick();
    EXPECT_EQ(zinas.shown, QStringList{"Nav ievadīts nodaļu grupas nosaukums !!!"});
    // C loses its blanks and is added already ticked; with A unticked next, the row is stored as
    // |B||C|.
    karte->edJaunaGrupa->setText(" C ");
    karte->btNewNodaluGrupaClick();
    karte->NodaluGrupas->item(0)->setCheckState(Qt::Unchecked);
    // unticking the place flag keeps the place fields' values
    karte->FLAG_3D->setChecked(true);
    teksts("RINDA", "R9");
    karte->FLAG_3D->setChecked(false);
    EXPECT_FALSE(karte->Lauki.value("RINDA")->isEnabled());
    teksts("GNOS", "X2");
    karte->SaglabatN_PRGRUPClick();
    c().shared().rollbackRetaining();
    EXPECT_EQ(db::scalar<QString>(c(),
                                  "SELECT GRUPA || '/' || RINDA || '/' || KASESAPAR || '/' || EDITKODS FROM "
                                  "N_DEPART WHERE ISN = :I",
                                  {{"I", x}}),
              "|B||C|/R9/3/ADMIN");
    // The save is logged under L, with the changed column named in the notes.
    EXPECT_TRUE(
        db::scalar<QString>(c(), "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND ISN_BAZE = :I",
                            {{"I", x}})
            .contains("GNOS"));

    // nothing ticked stores an empty text; a new row leaves its key in the card
    atvert(0);
    for (int i = 0; i < karte->NodaluGrupas->count(); ++i)
        karte->NodaluGrupas->item(i)->setCheckState(Qt::Unchecked);
    teksts("GNOS", "Jauna");
    karte->SaglabatN_PRGRUPClick();
    const qint64 jauna = karte->NodalasISN;
    EXPECT_GT(jauna, x);
    c().shared().rollbackRetaining();
    // COALESCE would put a dash before ADMIN if GRUPA were null, so ADMIN alone shows that a text
    // was stored.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT COALESCE(GRUPA, '-') || IEVKODS FROM N_DEPART WHERE ISN = :I",
                                  {{"I", jauna}}),
              "ADMIN");
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND ISN_BAZE = :I", {{"I", jauna}}),
        1);
}

// The clerk sets the cloud register's address beside the register kind; it is the workstation's,
// so another department's card shows it too, and an emptied field stores an empty address.
TEST_F(N_departEditTest, CloudRegisterAddressIsTypedOnTheCardAndKeptForTheWorkstation) {
    testlib::useTestFont();
    const int a = dep("Kase A", 0), b = dep("Kase B", 0);
    commit();
    // Gives a dash when the key cannot be opened, so a missing key cannot pass for an emptied
    // address.
    const auto adrese = [] {
        reg::RegKey k;
        return k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), false)
                   ? k.readString(QStringLiteral("TikiTakaAdrese"))
                   : QStringLiteral("-");
    };
    atvert(a);
    testlib::showAndSettle(karte.get());
    testlib::Window w = testlib::WindowDriver().on(karte.get());
    EXPECT_EQ(testlib::clippedTexts(karte.get()), QStringList());
    EXPECT_EQ(w.text(QStringLiteral("Tiki-Taka PAY adrese")), QString());
    // Chosen by the text at index 28 of the list; the save stores that index in KASESAPAR.
    w.select(QStringLiteral("KASESAPAR"), KasesAparatuSaraksts().value(28));
    w.type(QStringLiteral("Tiki-Taka PAY adrese"), QStringLiteral(" https://kase.example.lv/api "));
    w.press(QStringLiteral("SaglabatN_PRGRUP"));
    EXPECT_EQ(adrese(), QStringLiteral("https://kase.example.lv/api"));
    EXPECT_EQ(skaitlis("SELECT KASESAPAR FROM N_DEPART WHERE ISN = :I", {{"I", a}}), 28);

    atvert(b);
    EXPECT_EQ(karte->edTikiTakaAdrese->text(), QStringLiteral("https://kase.example.lv/api"));
    // closing without saving keeps the stored address
    karte->edTikiTakaAdrese->setText(QStringLiteral("x"));
    karte->reject();
    EXPECT_EQ(adrese(), QStringLiteral("https://kase.example.lv/api"));
    atvert(b);
    testlib::showAndSettle(karte.get());
    testlib::Window w2 = testlib::WindowDriver().on(karte.get());
    w2.type(QStringLiteral("edTikiTakaAdrese"), QString());
    w2.press(QStringLiteral("SaglabatN_PRGRUP"));
    // Empty and not a dash: the key is still there.
    EXPECT_EQ(adrese(), QString());
}
