/*
 * Exercises the tree of a client's structural units in the client card and the unit card opened
 * from it. Units are seeded into N_KL_STRV and committed, paradit loads the card for one client,
 * and the tests then click, rename, drop and search, comparing both the tree as text (koks) and
 * the stored row (kolonna). Answers for the unit card are queued in modals and answers to
 * questions in zinas.answers, each before the action that asks.
 */
#include "Klasifikatori/klienti/StrukturvKarte.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tree.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

class StrukturvLapa : public KlientuVide {
protected:
    void SetUp() override {
        KlientuVide::SetUp();
        k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, IDKODS) VALUES ('SIA K', 'T', 'K1')");
        citsKlients = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Cits', 'T')");
        commit();
    }
    // A kl of 0 means the client k, a vecaks of 0 the top level. Nothing is committed here; the
    // caller does it after the last unit.
    int vieniba(const QString& nos, int vecaks, int kl = 0, const QString& adrese = {}) {
        return ievietot("INSERT INTO N_KL_STRV (ISKLIENT, ISPARENT, GNOS, ADRESE) VALUES (:K, :P, :G, :A)",
                        {{"K", kl ? kl : k}, {"P", vecaks}, {"G", nos}, {"A", adrese}});
    }
    void paradit(int isn) {
        karte = CreateN_klientEdit(nullptr, d);
        karte->KlientaISN = isn;
        karte->hide();
        karte->show();
        karte->pcKlients->setCurrentWidget(karte->findChild<QWidget*>("tsStrukturv"));
    }
    QPushButton* poga(const char* v) { return karte->findChild<QPushButton*>(v); }
    // Names depth first, children indented by "-".
    QStringList koks() {
        // The depth becomes the number of hyphens: B under A2 under A reads "A", "-A2", "--B", so
        // one list comparison checks names, nesting and order together.
        QStringList r;
        std::function<void(QTreeWidgetItem*, int)> iet = [&](QTreeWidgetItem* it, int d) {
            r << QString(d, QLatin1Char('-')) + it->text(0);
            for (int i = 0; i < it->childCount(); ++i)
                iet(it->child(i), d + 1);
        };
        for (int i = 0; i < karte->TreeView1->topLevelItemCount(); ++i)
            iet(karte->TreeView1->topLevelItem(i), 0);
        return r;
    }
    // The column name goes into the text, as SQL takes parameters for values only. A row that does
    // not exist reads as an empty string, which is how a deletion is checked below.
    QString kolonna(int isn, const char* kol) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT %1 FROM N_KL_STRV WHERE ISN=:I").arg(kol),
                                   {{"I", isn}});
    }
    // The unit card answers by saving with a name.
    void kartePiekrit(const QString& nosaukums) {
        // The name is captured by value because the lambda runs later, when the button opens the
        // dialog. The cast holds only if that dialog is the unit card.
        modals.answers.push_back([nosaukums](QDialog& dlg) {
            auto& s = static_cast<TN_kl_strvEdit&>(dlg);
            ievadit(s.findChild<QLineEdit*>("edGNOS"), nosaukums);
            s.SaglabatClick();
            return s.result();
        });
    }

    ui::ScriptedModal modals;
    Tn_klientEdit* karte = nullptr;
    int k = 0, citsKlients = 0;
};

TEST_F(StrukturvLapa, KoksPogasUnJaunas) {
    // a new client shows no units, not even those of others
    vieniba("Svešā", 0, citsKlients);
    commit();
    paradit(0);
    EXPECT_EQ(koks(), QStringList());
    for (const char* b : {"btJaunsStrukt", "btJaunsZemTekStrukt", "btStrvDzest", "btStrvLabot"})
        EXPECT_FALSE(poga(b)->isEnabled()) << b;

    paradit(k);
    EXPECT_TRUE(poga("btJaunsStrukt")->isEnabled());
    EXPECT_FALSE(poga("btStrvLabot")->isEnabled());
    kartePiekrit("Rīgas veikals");
    poga("btJaunsStrukt")->click();
    EXPECT_EQ(koks(), QStringList({"Rīgas veikals"}));
    const int r = int(ui::Tree::key(karte->TreeView1->currentItem()));
    EXPECT_EQ(kolonna(r, "GNOS"), "Rīgas veikals");
    EXPECT_EQ(kolonna(r, "ISPARENT"), "0");
    for (const char* b : {"btJaunsZemTekStrukt", "btStrvDzest", "btStrvLabot"})
        EXPECT_TRUE(poga(b)->isEnabled()) << b;

    // under a unit whose key is large, the parent is still that unit
    izpildit("UPDATE N_KL_STRV SET ISN=100005 WHERE ISN=:I", {{"I", r}});
    commit();
    paradit(k);
    // The card is closed here without saving, and yet the unit is stored with its ready-made name:
    // the row is written before the card opens.
    modals.answers.push_back([](QDialog& dlg) { return static_cast<TN_kl_strvEdit&>(dlg).result(); });
    poga("btJaunsZemTekStrukt")->click();
    const int zem = int(ui::Tree::key(karte->TreeView1->currentItem()));
    EXPECT_EQ(kolonna(zem, "ISPARENT"), "100005");
    EXPECT_EQ(koks(), QStringList({"Rīgas veikals", "-Jauna struktūrvienība (Zem esošās)"}));

    // rights of code 72 steer the buttons; renaming needs the edit right
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "01_TTFF72_TFTF";
    paradit(k);
    EXPECT_TRUE(poga("btJaunsStrukt")->isEnabled());
    EXPECT_TRUE(poga("btJaunsZemTekStrukt")->isEnabled());
    EXPECT_FALSE(poga("btStrvLabot")->isEnabled());
    EXPECT_FALSE(poga("btStrvDzest")->isEnabled());
    EXPECT_FALSE(karte->TreeView1->mayRename(karte->TreeView1->currentItem()));
}

TEST_F(StrukturvLapa, PardevesanaParvietosanaDzesanaMeklesana) {
    const int a = vieniba("A", 0);
    const int a1 = vieniba("A1", a);
    const int b = vieniba("B", 0, 0, "Brīvības iela 5");
    commit();
    paradit(k);
    EXPECT_EQ(koks(), QStringList({"A", "-A1", "B"}));
    // The pointer is used after each later paradit, so the test counts on the card keeping the
    // same tree widget when it is shown again.
    ui::Tree* t = karte->TreeView1;

    t->renamed(t->findKey(a1), "A1 jauns");
    EXPECT_EQ(kolonna(a1, "GNOS"), "A1 jauns");
    // The row goes while the tree still shows its item, so the rename meets an existing item with
    // no row behind it and must report that.
    izpildit("DELETE FROM N_KL_STRV WHERE ISN=:I", {{"I", a1}});
    commit();
    t->renamed(t->findKey(a1), "X");
    EXPECT_EQ(zinas.shown.last(), "Ieraksts nav atrasts !!!");
    const int a2 = vieniba("A2", a);
    commit();
    paradit(k);
    EXPECT_EQ(koks(), QStringList({"A", "-A2", "B"}));

    // onto itself or its own child: refused
    zinas.clear();
    // The last argument tells where the drop landed: false on the target's label, true on its
    // indentation. The refusal comes without a question.
    karte->nomestStrukturv(t->findKey(a), t->findKey(a2), false);
    EXPECT_EQ(zinas.shown, QStringList({"Pašu zem sevis pārvietot nedrīkst !!!"}));
    // onto a label: under it; answered No: nothing
    zinas.answers = {ui::No};
    karte->nomestStrukturv(t->findKey(b), t->findKey(a), false);
    EXPECT_EQ(kolonna(b, "ISPARENT"), "0");
    zinas.answers = {ui::Yes};
    karte->nomestStrukturv(t->findKey(b), t->findKey(a), false);
    EXPECT_EQ(zinas.shown.last(), "Vai tiešām vēlaties pārvietot B zem A ?");
    EXPECT_EQ(kolonna(b, "ISPARENT"), QString::number(a));
    EXPECT_EQ(koks(), QStringList({"A", "-A2", "-B"}));
    // onto the indentation of A2: beside it, so under A2's parent, as the tree shows
    izpildit("UPDATE N_KL_STRV SET ISPARENT=:P WHERE ISN=:I", {{"P", a2}, {"I", b}});
    commit();
    paradit(k);
    EXPECT_EQ(koks(), QStringList({"A", "-A2", "--B"}));
    zinas.answers = {ui::Yes};
    karte->nomestStrukturv(t->findKey(b), t->findKey(a2), true);
    EXPECT_EQ(kolonna(b, "ISPARENT"), QString::number(a));
    // The dropped unit stands before A2 in the open tree; only after the card is shown again does
    // A2 come first.
    EXPECT_EQ(koks(), QStringList({"A", "-B", "-A2"}));
    paradit(k);
    EXPECT_EQ(koks(), QStringList({"A", "-A2", "-B"}));

    // search by address, then no match
    auto* mekle = karte->findChild<QLineEdit*>("shFindStrukturv");
    // Lower-case text with only part of the address finds B, so the search ignores case and needs
    // no full match.
    mekle->setText("brīvības");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(mekle, &enter);
    EXPECT_EQ(ui::Tree::key(t->currentItem()), b);
    zinas.clear();
    mekle->setText("nav tāda");
    QCoreApplication::sendEvent(mekle, &enter);
    EXPECT_EQ(zinas.shown, QStringList({"Nav atrasts !!!"}));

    // a unit with children stays; a leaf goes after the question
    t->setCurrentItem(t->findKey(a));
    zinas.clear();
    poga("btStrvDzest")->click();
    EXPECT_EQ(zinas.shown,
              QStringList({"Dzēst nedrīkst, dotajai struktūrvienībai ir pakārtotās struktūrvienības !!!"}));
    t->setCurrentItem(t->findKey(b));
    zinas.clear();
    zinas.answers = {ui::Yes};
    poga("btStrvDzest")->click();
    EXPECT_EQ(zinas.shown, QStringList({"Vai tiešām vēlaties dzēst šo ierakstu ? B"}));
    EXPECT_EQ(zinas.titles, QStringList({"DZĒŠANAS PAZIŅOJUMS"}));
    EXPECT_EQ(kolonna(b, "GNOS"), "");
    EXPECT_EQ(koks(), QStringList({"A", "-A2"}));
}

// The unit card: code check, log rows, zone change, giving the unit to another client.
TEST_F(StrukturvLapa, VienibasKarte) {
    const int a = vieniba("A", 0);
    const int citaV = vieniba("Cita", 0, citsKlients);
    // This unit of the other client supplies what the steps below run into: a taken code, a zone
    // shared across clients, and a parish known for the municipality.
    izpildit(
        "UPDATE N_KL_STRV SET KODS='C1', WEB_ZONE_ID=7, NOVADS='Ādažu', PAGASTS='Carnikavas' WHERE ISN=:I",
        {{"I", citaV}});
    const int nod = nodala();
    commit();
    paradit(k);
    TN_kl_strvEdit* s = nullptr;
    auto darit = [&](std::function<void(TN_kl_strvEdit&)> f) {
        // s is captured by reference and f by value. The click runs the queued lambda before darit
        // returns, so the reference is still good, and the pointer s is used only while the dialog
        // is up.
        modals.answers.push_back([&s, f](QDialog& dlg) {
            s = static_cast<TN_kl_strvEdit*>(&dlg);
            f(*s);
            return s->result();
        });
        poga("btStrvLabot")->click();
    };
    // A refused save leaves the card open, so four attempts fit into one showing: no name, the
    // code K1 of client k, the code C1 of unit Cita, then a valid one. Only the last is stored, so
    // three messages and a single L row in the log are expected.
    darit([&](TN_kl_strvEdit& x) {
        ievadit(x.findChild<QLineEdit*>("edGNOS"), "");
        x.SaglabatClick();
        // the client's own code and another unit's code are taken
        ievadit(x.findChild<QLineEdit*>("edGNOS"), "A jauns");
        ievadit(x.findChild<QLineEdit*>("edKODS"), "K1");
        x.SaglabatClick();
        ievadit(x.findChild<QLineEdit*>("edKODS"), "C1");
        x.SaglabatClick();
        ievadit(x.findChild<QLineEdit*>("edKODS"), "A-1");
        x.findChild<QComboBox*>("cbNOVADS")->setEditText("Ādažu");
        x.SaglabatClick();
    });
    EXPECT_EQ(
        zinas.shown,
        QStringList({"Nav ievadīts struktūrvienības nosaukums !!!",
                     "Klienta kods nedrīkst atkārtoties (klienta kodā vai klientu struktūrvienību kodā) "
                     "!!!\nSIA K- \n",
                     "Klienta kods nedrīkst atkārtoties (klienta kodā vai klientu struktūrvienību kodā) "
                     "!!!\nCits-Cita\n"}));
    EXPECT_EQ(kolonna(a, "GNOS"), "A jauns");
    EXPECT_EQ(kolonna(a, "KODS"), "A-1");
    // an empty parish takes the first known in the municipality
    EXPECT_EQ(kolonna(a, "PAGASTS"), "Carnikavas");
    EXPECT_EQ(karte->TreeView1->currentItem()->text(0), "A jauns");
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='N_KL_STRV' AND ISN_BAZE=:I",
                 {{"I", a}}),
        1);

    // the unchanged own code saves; the zone change reaches other clients' units
    zinas.clear();
    // Three attempts again: no department, then a department without a zone, then both. Only the
    // third runs, and it goes by zone 7, which is why the other client's unit gets the department
    // too.
    darit([&](TN_kl_strvEdit& x) {
        x.btMainitPasutNodaluClick();
        auto* n = x.findChild<QComboBox*>("cbISNODALA_WWW");
        n->setCurrentIndex(n->findData(nod));
        x.btMainitPasutNodaluClick();
        ievadit(x.findChild<QLineEdit*>("edWEB_ZONE_ID"), "7");
        x.btMainitPasutNodaluClick();
        x.SaglabatClick();
    });
    EXPECT_EQ(zinas.shown, QStringList({"Nav ievadīta nodaļa/noliktava !!!", "Nav ievadīta zona !!!"}));
    EXPECT_EQ(kolonna(citaV, "ISNODALA_WWW"), QString::number(nod));
    EXPECT_EQ(kolonna(a, "ISNODALA_WWW"), QString::number(nod));

    // given to another client, the unit leaves this client's tree
    darit([&](TN_kl_strvEdit& x) {
        auto* kl = x.findChild<QComboBox*>("cbISKLIENT");
        kl->setCurrentIndex(kl->findData(citsKlients));
        x.SaglabatClick();
    });
    EXPECT_EQ(kolonna(a, "ISKLIENT"), QString::number(citsKlients));
    EXPECT_EQ(koks(), QStringList());
    EXPECT_FALSE(poga("btStrvLabot")->isEnabled());
}

} // namespace
