/*
 * Drives the client list window against a real test database and checks what it shows, finds,
 * deletes, picks and stores. A test inserts rows through klients(), then paradit() commits them
 * and shows the window, and the visible names come back through vardi() or tekosais(). Dialogs and
 * message boxes are scripted: answers are queued before the click that uses them, and what was
 * shown is compared afterwards. Later steps build on the tab, text and cursor left by earlier
 * ones, so the order inside a test matters.
 */
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/KlientuSarakstsDati.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/klienti/PrKlientiForm.h"
#include "common/data/Accessors.h"
#include "common/data/LoguRegistrs.h"
#include "dialogs/KolonnuLogi.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/FormasSesija.h"
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

// The list window works on the fixture's connection, so it has to live strictly inside the time
// between SetUp and the base TearDown.
class KlientuSaraksts : public KlientuVide {
protected:
    // Keeps the row with key 1, which the list treats as a system row, and clears the rest, so
    // expected name lists hold just what the test adds.
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit("DELETE FROM N_KLIENT WHERE ISN>1");
        commit();
    }
    // The window goes before the base class drops the client data module and the database. A test
    // that has already deleted it sets the pointer to null, which makes this delete harmless.
    void TearDown() override {
        delete saraksts;
        KlientuVide::TearDown();
    }
    // Inserts a client that is a buyer and not a supplier, then applies sql as the SET part of an
    // update. The name is bound, so O'Brien needs no escaping, while sql is pasted in as text. K
    // is taken for the new key, so p must not use that name. Nothing is committed here.
    int klients(const QString& gnos, const QString& sql = {}, const db::Params& p = {}) {
        const int k =
            ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, PIEGADAT) VALUES (:G, 'T', 'F')", {{"G", gnos}});
        if (!sql.isEmpty()) {
            db::Params visi = p;
            visi.set("K", k);
            izpildit("UPDATE N_KLIENT SET " + sql + " WHERE ISN=:K", visi);
        }
        return k;
    }
    // show() does nothing on a window already visible, so hide() comes first to make sure the
    // window really goes through being shown with the committed rows.
    void paradit() {
        commit();
        saraksts = CreateN_klientSaraksts(nullptr, d);
        saraksts->hide();
        saraksts->show();
    }
    // Walks the whole filtered dataset and sorts the result, so the expectations don't depend on
    // the list's own order. The sort is by character code: the quote mark first, capitals before
    // small letters, and Ā after plain z.
    QStringList vardi() {
        QStringList v;
        for (int r = 0; r < saraksts->MainSql.count(); ++r)
            v << saraksts->MainSql.value(r, u"GNOS").toString();
        v.removeAll("Nav noteikts"); // the default row, key 1
        v.removeAll("");
        v.sort();
        return v;
    }
    // setText() does not send textEdited, the signal for typing by a user, so it is sent by hand.
    void rakstit(const QString& t) {
        saraksts->shKlientiFind->setText(t);
        emit saraksts->shKlientiFind->textEdited(t);
    }
    // The name in the row the dataset's cursor stands on, which is how the tests see where a
    // search or a pick ended.
    QString tekosais() { return saraksts->MainSql.field(u"GNOS").asString(); }
    QPushButton* poga(const char* v) { return saraksts->findChild<QPushButton*>(QLatin1String(v)); }

    Tn_klientSaraksts* saraksts = nullptr;
};

// The letter tabs, the search text and the buyer or supplier choice each narrow the same list.
// Each is put back before the next is tried, except for the last choice, which has to survive
// hiding the window.
TEST_F(KlientuSaraksts, BurtiTekstsUnLomas) {
    klients("Ābele");
    klients("Avots", "PIRCEJS='F', PIEGADAT='T'");
    klients("apinis");
    klients("\"Citi\"");
    klients("Bērzs", "REGNR='40ab1'");
    klients("O'Brien");
    paradit();
    EXPECT_EQ(vardi(), QStringList({"\"Citi\"", "Avots", "Bērzs", "O'Brien", "apinis", "Ābele"}));
    saraksts->Burti->setCurrentIndex(1); // A
    // The A tab takes Ā together with A, but the name written with a small letter, apinis, is not
    // under it.
    EXPECT_EQ(vardi(), QStringList({"Avots", "Ābele"}));
    saraksts->Burti->setCurrentIndex(2); // B
    EXPECT_EQ(vardi(), QStringList({"Bērzs"}));
    saraksts->Burti->setCurrentIndex(0);

    // "ab": Ābele through its transliterated name, Bērzs through its registration number
    rakstit("ab");
    EXPECT_EQ(vardi(), QStringList({"Bērzs", "Ābele"}));
    rakstit("O'B");
    EXPECT_EQ(vardi(), QStringList({"O'Brien"}));
    rakstit("");

    // The index sets the choice and clicked() sends the signal a user's press would send. Avots is
    // the one row with PIEGADAT='T', so it alone remains; index 1 then drops it because its
    // PIRCEJS is 'F'.
    saraksts->rdPircPiegAtlase->setItemIndex(2);
    saraksts->rdPircPiegAtlase->clicked(2);
    EXPECT_EQ(vardi(), QStringList({"Avots"}));
    // the choice stays for the next picker use, while the tab and the text are reset
    saraksts->hide();
    saraksts->show();
    EXPECT_EQ(vardi(), QStringList({"Avots"}));
    saraksts->rdPircPiegAtlase->setItemIndex(1);
    saraksts->rdPircPiegAtlase->clicked(1);
    EXPECT_FALSE(vardi().contains("Avots"));
}

// With TIKAILIETOTAJAKL on, a client is listed when its user list is null or blank, or when it
// names the current user. Names are compared whole: 'JOANNA,' contains the text 'ANNA,' and still
// stays hidden from ANNA.
TEST_F(KlientuSaraksts, AtlautieLietotajiUnGrupas) {
    const int g = ievietot("INSERT INTO N_KLGRUP (GNOS) VALUES ('Veikali')");
    klients("Visiem");
    klients("Tukšs", "ATLAUTIELIETOTAJI=' '");
    klients("Annai", "ATLAUTIELIETOTAJI='PETERIS,ANNA,'");
    klients("Joannai", "ATLAUTIELIETOTAJI='JOANNA,'");
    klients("Grupā", "ISKLGRUPA=:G", {{"G", g}});
    d.LietotajaVards = "ANNA";
    d.TIKAILIETOTAJAKL = true;
    paradit();
    EXPECT_EQ(vardi(), QStringList({"Annai", "Grupā", "Tukšs", "Visiem"}));
    // The group choice is applied at the next rebuild and narrows what the user filter has left.
    saraksts->AtlasitasGrupas = {g};
    saraksts->AtjaunotKlientuSarakstu();
    EXPECT_EQ(vardi(), QStringList({"Grupā"}));
}

// The order text is read from the registry, so it is checked before use and anything not accepted
// becomes " GNOS ". PASWORD ASCENDING has the right shape and is still refused, so the column name
// is checked as well.
TEST_F(KlientuSaraksts, KartibaPaarmainasUnNedrosaNetiekLietota) {
    EXPECT_EQ(KlientuKartiba("IDKODS DESCENDING"), "IDKODS DESCENDING");
    EXPECT_EQ(KlientuKartiba("GNOS; DELETE FROM N_KLIENT ASCENDING"), " GNOS ");
    EXPECT_EQ(KlientuKartiba("PASWORD ASCENDING"), " GNOS ");
    EXPECT_EQ(KlientuKartiba(""), " GNOS ");
    EXPECT_EQ(NakamaKlientuKartiba("GNOS", " GNOS "), "GNOS ASCENDING");
    // The direction turns on the previous order's direction, not on its column: after GNOS
    // ASCENDING a click on IDKODS gives DESCENDING, and anything that does not stand at ascending
    // gives ASCENDING.
    EXPECT_EQ(NakamaKlientuKartiba("IDKODS", "GNOS ASCENDING"), "IDKODS DESCENDING");
    EXPECT_EQ(NakamaKlientuKartiba("IDKODS", "IDKODS DESCENDING"), "IDKODS ASCENDING");

    klients("B", "IDKODS='1'");
    klients("A", "IDKODS='2'");
    {
        // Written before the window is made, so the list meets the bad order while opening. Both
        // rows must still be there afterwards.
        reg::RegKey r;
        ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\Klienti", true));
        r.writeString("Kartiba", "1; DELETE FROM N_KLIENT");
    }
    paradit();
    EXPECT_GE(saraksts->MainSql.count(), 2);
    // The refused text left the default order, so the first click gives ascending and the second
    // descending. Descending by IDKODS puts '2' before '1', which is why A ends on top.
    saraksts->grdKlienti->titleClicked("IDKODS");
    saraksts->MainSql.first();
    EXPECT_EQ(saraksts->Kartiba, "IDKODS ASCENDING");
    saraksts->grdKlienti->titleClicked("IDKODS");
    saraksts->MainSql.first();
    EXPECT_EQ(tekosais(), "A");
}

// A search looks beyond the name: K1 is a client code, 29111 a phone number, and S9 the code of a
// unit belonging to Delta. Letter case does not matter, as k1 and gamma show.
TEST_F(KlientuSaraksts, MeklesanaUnTurpinasana) {
    klients("Alfa", "IDKODS='K1'");
    klients("Beta", "TELEFONS='29111'");
    klients("Tirgus Gamma");
    klients("Otrs Gamma");
    const int strv = klients("Delta");
    izpildit("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (:K, 'Filiāle Rīgā', 'S9')", {{"K", strv}});
    paradit();
    ui::ScriptedModal modals;
    // An answer is a function run in place of the dialog's own loop. It must be queued before the
    // click that opens the dialog, and its return value becomes the dialog's result.
    modals.answers.push_back([](QDialog& dlg) {
        dlg.show();
        dlg.findChild<QLineEdit*>("shMeklet")->setText("k1");
        return int(QDialog::Rejected); // closed by its box: the text still counts
    });
    poga("spMekletKlientu")->click();
    EXPECT_EQ(modals.ran, QStringList({"FindN_KLIENT"}));
    EXPECT_EQ(tekosais(), "Alfa");
    EXPECT_FALSE(poga("spTurpinMekl")->isEnabled());
    saraksts->Meklet("29111");
    EXPECT_EQ(tekosais(), "Beta");
    EXPECT_TRUE(poga("spTurpinMekl")->isEnabled());
    saraksts->Meklet("S9");
    EXPECT_EQ(tekosais(), "Delta");

    saraksts->Meklet("gamma");
    // Which of the two Gamma clients comes first is not assumed. The first hit is remembered, the
    // next has to differ from it, and one more step has to come round to it again.
    const QString pirmais = tekosais();
    EXPECT_TRUE(pirmais.endsWith("Gamma"));
    saraksts->TurpinatMeklet();
    EXPECT_NE(tekosais(), pirmais);
    saraksts->TurpinatMeklet(); // after the last hit, the first again
    EXPECT_EQ(tekosais(), pirmais);

    // a hit under another letter
    saraksts->Burti->setCurrentIndex(1); // A
    // Delta exists but is not under A, so the cursor stays on Alfa and the message names the
    // letter. Back on the first tab, a text found nowhere gives the other message.
    saraksts->Meklet("Delta");
    EXPECT_EQ(tekosais(), "Alfa");
    EXPECT_EQ(zinas.shown, QStringList({"Nav atrasts tekošajā burtā !!!"}));
    EXPECT_FALSE(poga("spTurpinMekl")->isEnabled());
    saraksts->Burti->setCurrentIndex(0);
    zinas.clear();
    saraksts->Meklet("neesošs");
    EXPECT_EQ(zinas.shown, QStringList({"Nav atrasts !!!"}));

    zinas.clear();
    rakstit("");
    // With the search box empty this gives the message and searches nothing. The second call adds
    // no message and lands on Delta, whose unit 'Filiāle Rīgā' holds the text although the
    // client's name does not.
    saraksts->MekletStrukturvienibaa();
    rakstit("Rīgā");
    saraksts->MekletStrukturvienibaa();
    EXPECT_EQ(zinas.shown, QStringList({"Nav ievadīts, ko meklēt !!!"}));
    EXPECT_EQ(tekosais(), "Delta");
}

// Four outcomes of the delete button: key 1 is refused without a question, a client with documents
// is refused after a Yes, a No leaves the row, and a Yes on a free client deletes it and logs it.
TEST_F(KlientuSaraksts, DzesanaAtteiktaVaiVesela) {
    const int ar = klients("Ar dokumentu");
    ievietot("INSERT INTO O_PAVOUT (ISKLIENT) VALUES (:K)", {{"K", ar}});
    const int bez = klients("Bez dokumentiem");
    paradit();
    saraksts->MainSql.locate(u"ISN", 1);
    poga("btDelete")->click();
    saraksts->MainSql.locate(u"ISN", ar);
    zinas.answers.push_back(ui::Yes);
    poga("btDelete")->click();
    saraksts->MainSql.locate(u"ISN", bez);
    zinas.answers.push_back(ui::No);
    poga("btDelete")->click();
    // Three clicks give four messages: the refusal for key 1, the question and the refusal for the
    // client with a document, and the question answered with No. The indexing below needs the
    // exact size, hence the assert.
    ASSERT_EQ(zinas.shown.size(), 4);
    EXPECT_EQ(zinas.shown[0], "Sistēmas parametrs !!!");
    EXPECT_EQ(zinas.shown[1], "Vai tiešām vēlaties dzēst šo ierakstu ? Ar dokumentu");
    EXPECT_EQ(zinas.shown[2],
              "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\nO_PAVOUT");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT WHERE ISN IN (:A, :B, 1)", {{"A", ar}, {"B", bez}}), 3);

    // The cursor still stands on the client that was declined, so no new locate is needed.
    zinas.answers.push_back(ui::Yes);
    poga("btDelete")->click();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLIENT WHERE ISN=:B", {{"B", bez}}), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='D' AND ISN_BAZE=:B", {{"B", bez}}),
              1);
    EXPECT_FALSE(vardi().contains("Bez dokumentiem"));
}

// The same window serves as a picker and as a browsing list. A picker takes its starting client
// from IzveletaisKlients and leaves the chosen key there.
TEST_F(KlientuSaraksts, IzveleUnKartite) {
    const int a = klients("Alfa");
    const int b = klients("Beta");
    commit();
    ui::ScriptedModal modals;
    // picker: closed otherwise keeps the caller's key; a double click hands back the row
    saraksts = CreateN_klientSaraksts(nullptr, d);
    saraksts->IzveletaisKlients = a;
    modals.answers.push_back([](QDialog& dlg) {
        dlg.show();
        return int(QDialog::Rejected);
    });
    saraksts->showModal();
    EXPECT_EQ(saraksts->IzveletaisKlients, a);
    modals.answers.push_back([&](QDialog& dlg) {
        // exec() would make the dialog modal by itself; the script shows it by hand, so it sets
        // this too.
        dlg.setModal(true);
        dlg.show();
        EXPECT_EQ(tekosais(), "Alfa"); // stands on the preset client
        saraksts->MainSql.locate(u"ISN", b);
        saraksts->izveleties();
        return dlg.result();
    });
    saraksts->showModal();
    EXPECT_EQ(saraksts->IzveletaisKlients, b);
    EXPECT_EQ(saraksts->result(), QDialog::Accepted);

    // through the opener, as another kind's window picks a client: preset, chosen, closed
    SetWindowOpener([](Window w, QWidget* owner) -> QWidget* {
        return w == Window("n_klientSaraksts") ? Getn_klientSaraksts(owner, ProgrammasLogi().Dati())
                                               : nullptr;
    });
    modals.answers.push_back([&](QDialog& dlg) {
        dlg.setModal(true);
        dlg.show();
        EXPECT_EQ(tekosais(), "Beta");
        saraksts->MainSql.locate(u"ISN", a);
        saraksts->izveleties();
        return dlg.result();
    });
    EXPECT_EQ(PickKey(Window("n_klientSaraksts"), nullptr, b), a);
    modals.answers.push_back([](QDialog& dlg) {
        dlg.show();
        return int(QDialog::Rejected);
    });
    // A cancelled pick gives 0, not the preset key b, unlike showModal() above, which leaves
    // IzveletaisKlients as it was. A kind the opener does not know also gives 0 and uses up no
    // scripted answer.
    EXPECT_EQ(PickKey(Window("n_klientSaraksts"), nullptr, b), 0);
    EXPECT_EQ(PickKey(Window("Klasifikators"), nullptr, b), 0);
    SetWindowOpener(nullptr);

    // editing key 1 is refused; a new client from the card: the list stands on it
    saraksts->show();
    saraksts->MainSql.locate(u"ISN", 1);
    poga("EditN_KLIENT")->click();
    EXPECT_EQ(zinas.shown, QStringList({"Tas ir sistēmas parametrs, labot nevar !!!"}));
    modals.answers.push_back([](QDialog& dlg) {
        dlg.show();
        ievadit(dlg.findChild<QLineEdit*>("edGNOS"), "Gamma");
        dlg.findChild<QCheckBox*>("chkPIRCEJS")->setChecked(true);
        dlg.findChild<QPushButton*>("btSave")->click();
        return dlg.result();
    });
    poga("NewKlients")->click();
    EXPECT_EQ(tekosais(), "Gamma");
    EXPECT_EQ(modals.ran.back(), "n_klientEdit");
}

} // namespace

namespace {

// The report runs its own query on the connection, so neither the list's tab nor a client's role
// limits it: Ābele is printed while B is chosen, and Bērzs although it is just a supplier.
TEST_F(KlientuSaraksts, AtskaitesPdfVisiKlienti) {
    klients("Ābele", "IDKODS='A-1', REGNR='40001'");
    klients("Bērzs", "IDKODS='B-2', PIRCEJS='F', PIEGADAT='T'");
    paradit();
    saraksts->Burti->setCurrentIndex(2); // B: the report still lists every client
    TPrKlienti forma(c());
    QTemporaryDir dir;
    const QString pdf = dir.filePath("klienti.pdf");
    testlib::arSesiju(forma).exportFile(pdf);
    QProcess p;
    // Needs the pdftotext program on the path. If it cannot start, waitForFinished() returns false
    // and the test stops here.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* t : {"KLIENTU SARAKSTS", "Lappuse : 1", "ID Kods", "Klienta nosaukums", "Reģ. Nr", "A-1",
                          "Ābele", "40001", "Bērzs"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='ATSKAITE' AND PIEZIMES='PrKlienti "
                       "KLIENTU SARAKSTS'"),
              1);
}

// Checks that the column choice, the shortcuts, an added command and the grid's layout each reach
// the window and, where they are kept, the registry.
TEST_F(KlientuSaraksts, KolonnuIzveleTaustiniUnKomandas) {
    // the column chooser lives in a higher library: the list reaches it through the window list
    SetWindowOpener([](Window w, QWidget* o) -> QWidget* {
        return w == Window("BrowFieldSel") ? GetBrowFieldSel(o) : nullptr;
    });
    klients("Alfa", "TELEFONS='29111'");
    paradit();
    ui::ScriptedModal modals;
    modals.answers.push_back([](QDialog& d) {
        d.show();
        auto* l = d.findChild<QListWidget*>("lstCenas");
        // The field name sits in the item's user data. Unticking all but TELEFONS shows that
        // IDKODS and GNOS are added by the list: they are visible, yet the stored choice is
        // "|TELEFONS|" alone.
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(
                l->item(i)->data(Qt::UserRole).toString() == "TELEFONS" ? Qt::Checked : Qt::Unchecked);
        d.findChild<QPushButton*>("btOK")->click();
        return d.result();
    });
    poga("btCenasRadit")->click();
    EXPECT_EQ(modals.ran, QStringList({"BrowFieldSel"}));
    QStringList redzamas;
    for (const ui::ColumnSpec& k : saraksts->grdKlienti->columns())
        if (k.visible) redzamas << k.field;
    // the code and the name stay even when not ticked
    EXPECT_EQ(redzamas, QStringList({"IDKODS", "GNOS", "TELEFONS"}));
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + "\\Klienti", false));
    EXPECT_EQ(r.readString("SelLaukuRinda"), "|TELEFONS|");

    // "Taustiņi": F7 searches, Shift+F7 continues and follows the continue button
    auto* meklet = saraksts->findChild<QAction*>("Mekletklientu1");
    auto* turpinat = saraksts->findChild<QAction*>("Turpinatmekletklientu1");
    ASSERT_TRUE(meklet && turpinat);
    EXPECT_EQ(meklet->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(turpinat->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F7));
    EXPECT_FALSE(turpinat->isEnabled());
    // The menu action and the button have to change together, so both are checked after a search
    // from the dialog turns them off.
    saraksts->Meklet("29111");
    EXPECT_TRUE(turpinat->isEnabled());
    modals.answers.push_back([](QDialog& d) {
        d.show();
        d.findChild<QLineEdit*>("shMeklet")->setText("alfa");
        return int(QDialog::Accepted);
    });
    meklet->trigger();
    EXPECT_EQ(modals.ran.last(), "FindN_KLIENT");
    EXPECT_EQ(tekosais(), "Alfa");
    EXPECT_FALSE(turpinat->isEnabled());
    EXPECT_FALSE(poga("spTurpinMekl")->isEnabled());

    // a command ends by rebuilding the list
    QAction* imports = saraksts->PievienotKomandu(saraksts->mnDatuImportsEksports, "Imports", [this] {
        klients("Importēts");
        commit();
    });
    EXPECT_TRUE(saraksts->mnDatuImportsEksports->menuAction()->isVisible());
    imports->trigger();
    EXPECT_TRUE(vardi().contains("Importēts"));
    SetWindowOpener(nullptr);

    // the grid's layout is kept when the window goes
    delete saraksts;
    // Keeps TearDown from deleting the window a second time.
    saraksts = nullptr;
    reg::RegKey izkartojums;
    ASSERT_TRUE(izkartojums.openKey(reg::root() + "\\GridSetup", false));
    EXPECT_TRUE(izkartojums.valueExists("grdKlienti"));
}

} // namespace
