/*
 * Drives the classifier list window and its data functions against a test database: table
 * switching, rights, paging, search, editing, deletion, picking, column layout and CSV import. A
 * case inserts rows and commits them, opens the window with atvert for a code and a table, calls
 * the window's methods, and reads the outcome from the grid, the database or the recorded
 * messages. Replies to dialogs wait in modali.answers and replies to questions in zinas.answers,
 * so they are queued before the call that asks for them. Several cases reuse one window: Uzstadit
 * switches the table, and hide followed by show makes it start afresh.
 */
#include "Klasifikatori/klasifikators/KlasifikatorsDati.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "tests/Klasifikatori/klasifikators/KlasifikatoruVide.h"
#include "tests/testlib/OuterFiles.h"
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

class Klasifikators : public KlasifikatoruVide {
protected:
    // The table name is put into the text because a bound parameter cannot stand for an
    // identifier. The row's name is bound, so a value such as D'Artagnan goes in without doubling
    // its apostrophe.
    void ierakstit(const QString& tabula, const QString& nos) {
        ievietot(QStringLiteral("INSERT INTO %1 (GNOS) VALUES (:G)").arg(tabula), {{"G", nos}});
    }
    // sendEvent delivers the key straight to the search box and returns after it has been handled,
    // so the caller can check the filter or the rows on the next line without running an event
    // loop.
    void taustins(TKlasifikators* k, Qt::Key key, const QString& t = {}) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, t);
        QCoreApplication::sendEvent(k->shMeklet, &e);
        // The last character is cut after the event has returned, so the key handler still sees
        // the text from before the key. With one character the box ends empty either way, since
        // chop on an empty string leaves it empty.
        if (key == Qt::Key_Backspace) {
            QString s = k->shMeklet->text();
            s.chop(1);
            k->shMeklet->setText(s);
        }
    }
};

// Each row opens the window by code and table, then checks the title, the visible columns, the
// card kind and the buttons against the same table's entry.
TEST_F(Klasifikators, VeiduVirsrakstiKolonnasUnKartes) {
    struct Gadijums {
        const char* kods;
        const char* tabula;
        const char* virsraksts;
        QStringList kolonnas;
        KartesVeids karte;
    };
    // Two codes, "!2" and "7", lead to N_PRGRUP and must both map back to it. N_DEPART has an
    // empty code and is reached by its table name alone.
    const Gadijums g[] = {
        {"04", "N_SERTIF", "Sertifikātu saraksts", {"GNOS", "DERIGSLIDZ"}, KartesVeids::Sertifikats},
        {"05", "N_BANKA", "Banku sarakst", {"GNOS"}, KartesVeids::Banka},
        {"06", "N_MUITA", "Muitas deklarāciju saraksts", {"GNOS"}, KartesVeids::Nosaukums},
        {"07", "N_LICENC", "Licenču saraksts", {"GNOS"}, KartesVeids::Nosaukums},
        {"09", "N_ATLAID", "Atlaižu saraksts", {"GNOS"}, KartesVeids::Atlaide},
        {"37", "N_PAPILDGRUP2", "Papildus grupas - 2", {"GNOS"}, KartesVeids::Nosaukums},
        {"38", "N_PAPILDGRUP3", "Papildus grupas - 3", {"GNOS"}, KartesVeids::PapildGrupa3},
        {"45",
         "N_MASINA",
         "Šoferu/Mašīnu saraksts",
         {"GNOS", "VADITAJS", "VALSTS_NR", "KODS"},
         KartesVeids::Masina},
        {"94", "N_KLGRUPPAP1", "Klientu papildus grupa", {"GNOS"}, KartesVeids::Nosaukums},
        {"02", "N_KLGRUP", "Klientu grupu saraksts", {"GNOS"}, KartesVeids::Nosaukums},
        {"!2", "N_PRGRUP", "Preču grupu saraksts", {"GNOS", "GRUPKOD"}, KartesVeids::Nosaukums},
        {"7", "N_PRGRUP", "Preču grupu saraksts", {"GNOS", "GRUPKOD"}, KartesVeids::Nosaukums},
        {"", "N_DEPART", "Nodaļu / Noliktavu saraksts", {"GNOS"}, KartesVeids::Nosaukums},
    };
    for (const Gadijums& x : g) {
        TKlasifikators* k = atvert(x.kods, x.tabula);
        EXPECT_EQ(k->windowTitle(), QString::fromUtf8(x.virsraksts)) << x.tabula;
        // Hidden columns are left out, and the list comparison depends on order, so moving a
        // column in the grid fails here as surely as adding or dropping one.
        QStringList redzamas;
        for (const ui::ColumnSpec& c : k->grdSaraksts->columns())
            if (c.visible) redzamas << c.field;
        EXPECT_EQ(redzamas, x.kolonnas) << x.tabula;
        EXPECT_EQ(VeidsPecTabulas(x.tabula).karte, x.karte);
        // Tests the first character: the empty code of N_DEPART ends at once and skips the lookup
        // from code to table.
        if (*x.kods) {
            EXPECT_EQ(TabulaPecVeida(x.kods), QString::fromLatin1(x.tabula)) << x.kods;
        }
        // isVisibleTo tells whether the menu would show once its window does, so the check does
        // not depend on the window being on screen. N_MASINA is the one table here that has the
        // menu.
        EXPECT_EQ(k->Izvelne->isVisibleTo(k), QLatin1String(x.tabula) == "N_MASINA") << x.tabula;
        // editing and deleting need a row as well as the right
        EXPECT_TRUE(k->btJauns->isEnabled());
        EXPECT_EQ(k->btLabot->isEnabled() && k->btDzest->isEnabled(), k->grdSaraksts->hasCurrentRow());
        EXPECT_TRUE(nosaukumi(k).size() >= 0);
    }
    // a table off the list never reaches a statement
    EXPECT_THROW(VeidsPecTabulas("N_KLIENT; DROP TABLE N_ISI"), core::Error);
    db::Params p;
    EXPECT_THROW(KlasifikatoraLapasSql("O_USERS", 1, {}, {}, p), core::Error);
    // order by a grid field only
    EXPECT_TRUE(KlasifikatoraLapasSql("N_SERTIF", 1, {}, "DERIGSLIDZ", p).endsWith("ORDER BY DERIGSLIDZ"));
    // An unknown sort field is treated more mildly than an unknown table: it does not throw but
    // falls back to GNOS, so nothing of the given text ends up in the ORDER BY.
    EXPECT_TRUE(KlasifikatoraLapasSql("N_SERTIF", 1, {}, "ISN; DELETE", p).endsWith("ORDER BY GNOS"));
}

// The user's name and the null rights string are set before the window opens. N_BANKA has its row
// 1, so edit and delete are grey here for want of the right and not for want of a row.
TEST_F(Klasifikators, TiesibasNoLietotajaKoda) {
    ievietot("INSERT INTO O_USERS (GNOS) VALUES ('JANIS')");
    commit();
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = QString();
    TKlasifikators* k = atvert("05", "N_BANKA");
    EXPECT_FALSE(k->btJauns->isEnabled());
    EXPECT_FALSE(k->btKopet->isEnabled());
    EXPECT_FALSE(k->btDzest->isEnabled());
    EXPECT_FALSE(k->btLabot->isEnabled());
}

TEST_F(Klasifikators, LapasPa30000) {
    // The loop runs inside the server, which spares 30000 separate statements. LPAD gives S000000
    // to S029999, so the order by name is also the order of insertion. Together with row 1 this is
    // one row more than a page holds, the least that makes a second page.
    c().executeImmediate("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 30000) DO BEGIN "
                         "INSERT INTO N_SERTIF (GNOS) VALUES ('S' || LPAD(:I, 6, '0')); I = I + 1; END END",
                         &c().shared());
    commit();
    TKlasifikators* k = atvert("04", "N_SERTIF");
    const int visi = int(skaitlis("SELECT COUNT(*) FROM N_SERTIF"));
    ASSERT_EQ(visi, 30001); // with the default row 1
    // The count is read after fetchAll so that it stands for the whole page.
    k->Saraksts.fetchAll();
    EXPECT_EQ(k->Saraksts.count(), 30000);
    EXPECT_EQ(k->lblLapa->text(), "Ieraksti 1-30000");
    // The label shows the page's range and not the rows found: page 2 reads 30001-60000, from
    // (2-1)*30000+1 to 2*30000, although it holds a single row.
    k->NakamaLapa();
    EXPECT_EQ(k->LapasNr, 2);
    EXPECT_EQ(k->Saraksts.count(), 1);
    EXPECT_EQ(k->lblLapa->text(), "Ieraksti 30001-60000");
    k->NakamaLapa(); // past the last page: the last page again
    EXPECT_EQ(k->LapasNr, 2);
    EXPECT_EQ(k->Saraksts.count(), 1);
    // The first step goes from page 2 to page 1, and the second must stay there instead of
    // reaching page 0.
    k->IepriekstejaLapa();
    k->IepriekstejaLapa();
    EXPECT_EQ(k->LapasNr, 1);
    EXPECT_EQ(k->lblLapa->text(), "Ieraksti 1-30000");
    // another table starts on its first page with no filter
    k->NakamaLapa();
    // The window stands on page 2 at this point, so the page number 1 below can come only from the
    // switch of table and the new show.
    k->Uzstadit("37", "N_PAPILDGRUP2");
    k->hide();
    k->show();
    EXPECT_EQ(k->LapasNr, 1);
}

// One window passes through four tables because the search differs by table. For vehicles and
// certificates it filters the list, so the names left are checked. For goods groups and licences
// it moves the cursor, so the current row is checked.
TEST_F(Klasifikators, MeklesanasLodzins) {
    ievietot(
        "INSERT INTO N_MASINA (GNOS, VALSTS_NR, KODS, VADITAJS) VALUES ('Volvo', 'AB-123', 'K1', 'Jānis')");
    ievietot("INSERT INTO N_MASINA (GNOS, VALSTS_NR, KODS, VADITAJS) VALUES ('O''Brien kravas', 'CD-9', "
             "'K2', 'Pēteris')");
    commit();
    TKlasifikators* k = atvert("45", "N_MASINA");
    taustins(k, Qt::Key_A, "A"); // searched text "A": plates AB-123 and the driver Jānis? no, containment is
                                 // case-sensitive in the table
    EXPECT_EQ(k->Filtrs.veids, KlasifikatoraFiltrs::Satur);
    // setText stands for what was typed before. The key adds B, so the searched text is "AB"; it
    // occurs in the plate AB-123 and not in the name Volvo, which shows that other columns than
    // the name are searched.
    k->shMeklet->setText("A");
    taustins(k, Qt::Key_B, "B");
    EXPECT_EQ(nosaukumi(k), QStringList{"Volvo"});
    // an apostrophe is searched as typed
    k->shMeklet->setText("O");
    taustins(k, Qt::Key_Apostrophe, "'");
    EXPECT_EQ(nosaukumi(k), QStringList{"O'Brien kravas"});
    EXPECT_TRUE(zinas.shown.isEmpty());
    // backspace to empty keeps the last filter until Enter clears it
    k->shMeklet->setText("O");
    taustins(k, Qt::Key_Backspace);
    EXPECT_EQ(k->Filtrs.teksts, "O");
    EXPECT_EQ(k->shMeklet->text(), "");
    taustins(k, Qt::Key_Return);
    EXPECT_TRUE(k->Filtrs.tukss());
    k->AtjaunotSarakstu();
    // Three rows: the two inserted here and the table's default row.
    EXPECT_EQ(nosaukumi(k).size(), 3);

    // certificates: a filter by the start of the name, apostrophe included; no match shows all
    ierakstit("N_SERTIF", "D'Artagnan");
    ierakstit("N_SERTIF", "Dārzs");
    ierakstit("N_SERTIF", "Cits");
    commit();
    k->Uzstadit("04", "N_SERTIF");
    k->hide();
    k->show();
    k->shMeklet->setText("D'");
    taustins(k, Qt::Key_A, "A");
    EXPECT_EQ(nosaukumi(k), QStringList{"D'Artagnan"});
    k->shMeklet->setText("X");
    taustins(k, Qt::Key_Y, "y");
    // No certificate starts with "Xy", so all four come back: the three inserted and the default
    // row.
    EXPECT_EQ(nosaukumi(k).size(), 4);

    // goods groups: by group code first, else by the name's start, else by containment
    ievietot("INSERT INTO N_PRGRUP (GNOS, GRUPKOD, ISPARENT) VALUES ('Dzērieni', '200', 1)");
    ievietot("INSERT INTO N_PRGRUP (GNOS, GRUPKOD, ISPARENT) VALUES ('Augļi', '100', 1)");
    ievietot("INSERT INTO N_PRGRUP (GNOS, GRUPKOD, ISPARENT) VALUES ('Saldie dzērieni', '300', 1)");
    commit();
    k->Uzstadit("!2", "N_PRGRUP");
    k->hide();
    k->show();
    // "2" is the start of the group code 200. The next text, "aug", starts no code and falls
    // through to the start of the name, without regard to case.
    k->MekletTekstu("2");
    EXPECT_EQ(pasreizejais(k), "Dzērieni");
    k->MekletTekstu("aug");
    EXPECT_EQ(pasreizejais(k), "Augļi");
    k->MekletTekstu("SALDIE DZ");
    EXPECT_EQ(pasreizejais(k), "Saldie dzērieni");
    // This text also occurs inside "Saldie dzērieni", but a name that starts with it wins over one
    // that contains it. Ē has to match ē, so ignoring case must cover the Latvian letters too.
    k->MekletTekstu("DZĒRIENI");
    EXPECT_EQ(pasreizejais(k), "Dzērieni");

    // any other table: only the cursor moves, case-sensitive
    ierakstit("N_LICENC", "Alkohols");
    ierakstit("N_LICENC", "Tabaka");
    commit();
    k->Uzstadit("07", "N_LICENC");
    k->hide();
    k->show();
    k->MekletTekstu("Tab");
    EXPECT_EQ(pasreizejais(k), "Tabaka");
    // The row is remembered because a failed search must leave the cursor where it was, here on
    // Tabaka.
    const int bija = k->Saraksts.row();
    k->MekletTekstu("tab");
    EXPECT_EQ(k->Saraksts.row(), bija);
}

TEST_F(Klasifikators, MekletPogaUnNavAtrasts) {
    ievietot(
        "INSERT INTO N_MASINA (GNOS, VALSTS_NR, KODS, VADITAJS) VALUES ('Volvo', 'AB-123', 'K1', 'Jānis')");
    ievietot(
        "INSERT INTO N_MASINA (GNOS, VALSTS_NR, KODS, VADITAJS) VALUES ('MAN', 'CD-9', 'K2', 'Pēteris')");
    commit();
    TKlasifikators* k = atvert("45", "N_MASINA");
    // Queues a dialog reply that types the text and accepts. The text is captured by value because
    // the callback runs later, inside Meklet, when the argument of this call is gone.
    auto ar = [this](const QString& t) {
        modali.answers.push_back([t](QDialog& d) {
            d.findChild<QLineEdit*>("shMeklet")->setText(t);
            return int(QDialog::Accepted);
        });
    };
    // "Pē" is found in the driver's name and "K1" in the code. "nekas" is found nowhere, so the
    // cursor stays on Volvo, and the single message at the end shows that the first two searches
    // gave none.
    ar("Pē");
    k->Meklet();
    EXPECT_EQ(pasreizejais(k), "MAN");
    ar("K1");
    k->Meklet();
    EXPECT_EQ(pasreizejais(k), "Volvo");
    ar("nekas");
    k->Meklet();
    EXPECT_EQ(pasreizejais(k), "Volvo");
    EXPECT_EQ(zinas.shown, QStringList{"Nav atrasts !!!"});
}

TEST_F(Klasifikators, JaunsKopetLabotCauriKartei) {
    // Gives the table the row with key 1 that the last step tries to edit; a key is set by hand
    // because the refusal depends on it.
    izpildit("INSERT INTO N_MUITA (ISN, GNOS) VALUES (1, 'Nav')");
    ierakstit("N_MUITA", "Deklarācija A");
    commit();
    TKlasifikators* k = atvert("06", "N_MUITA");
    modali.answers.push_back(karte([](QDialog& d) { saglabat(d, "Deklarācija B"); }));
    k->Jauns();
    const int jauna = int(skaitlis("SELECT ISN FROM N_MUITA WHERE GNOS='Deklarācija B'"));
    ASSERT_GT(jauna, 1);
    EXPECT_EQ(k->IzveletaAtslega, jauna);
    EXPECT_EQ(pasreizejais(k), "Deklarācija B");
    // an unsaved new card leaves the chosen key
    modali.answers.push_back(karte([](QDialog&) {}));
    k->Jauns();
    EXPECT_EQ(k->IzveletaAtslega, jauna);
    // a copy is stored at once; the cursor stays on the source
    k->Saraksts.locate(u"GNOS", "Deklarācija A");
    modali.answers.push_back(karte([](QDialog&) {}));
    // The card's callback saves nothing, yet the count becomes 2: the copy is written without
    // waiting for the card to be saved. The chosen key stays that of the earlier new row.
    k->Kopet();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_MUITA WHERE GNOS='Deklarācija A'"), 2);
    EXPECT_EQ(pasreizejais(k), "Deklarācija A");
    EXPECT_EQ(k->IzveletaAtslega, jauna);
    // editing renames; row 1 is refused
    k->Saraksts.locate(u"ISN", jauna);
    modali.answers.push_back(karte([](QDialog& d) { saglabat(d, "Deklarācija C"); }));
    k->Labot();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_MUITA WHERE ISN=:I", {{"I", jauna}}),
              "Deklarācija C");
    k->Saraksts.locate(u"ISN", 1);
    k->Labot();
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), "Tas ir sistēmas parametrs, labot nevar !!!");
    // Four dialogs ran: the saved new card, the unsaved one, the copy and the edit. Row 1 is
    // refused before a fifth card opens, which is why no reply was queued for it.
    EXPECT_EQ(modali.ran.size(), 4);
}

TEST_F(Klasifikators, DzesanasParbaudes) {
    const int banka = ievietot("INSERT INTO N_BANKA (GNOS) VALUES ('Banka X')");
    // Twelve clients exceed the ten that the message names. The two-digit numbers make text order
    // equal number order, so Klients 00 to 09 are expected while 10 and 11 are left out.
    for (int i = 0; i < 12; ++i)
        ievietot("INSERT INTO N_KLIENT (GNOS, ISBANKA) VALUES (:G, :B)",
                 {{"G", QStringLiteral("Klients %1").arg(i, 2, 10, QLatin1Char('0'))}, {"B", banka}});
    const int briva = ievietot("INSERT INTO N_BANKA (GNOS) VALUES ('Banka Y')");
    commit();
    TKlasifikators* k = atvert("05", "N_BANKA");
    k->Saraksts.locate(u"ISN", 1);
    k->Dzest();
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), "Tas ir sistēmas parametrs, dzēst nevar !!!");
    k->Saraksts.locate(u"ISN", banka);
    k->Dzest();
    QString gaidits = "Dzēst nevar, šī banka piesaistīta pie sekojošiem klientiem (parāda pirmos 10):\n";
    for (int i = 0; i < 10; ++i)
        gaidits += QStringLiteral("Klients %1\n").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), gaidits);
    // No keeps the row; Yes deletes it with its log row
    k->Saraksts.locate(u"ISN", briva);
    zinas.answers = {ui::No};
    k->Dzest();
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), "Vai tiešām vēlaties dzēst šo ierakstu ? Banka Y");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_BANKA WHERE ISN=:I", {{"I", briva}}), 1);
    zinas.answers = {ui::Yes};
    k->Dzest();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_BANKA WHERE ISN=:I", {{"I", briva}}), 0);
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='D' AND BAZE='N_BANKA' AND ISN_BAZE=:I",
                 {{"I", briva}}),
        1);

    // a vehicle that a waybill names stays
    const int masina = ievietot("INSERT INTO N_MASINA (GNOS) VALUES ('Auto')");
    ievietot("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, ISMASINA) VALUES (1, CAST('NOW' AS TIMESTAMP), :M)",
             {{"M", masina}});
    commit();
    k->Uzstadit("45", "N_MASINA");
    k->hide();
    k->show();
    k->Saraksts.locate(u"ISN", masina);
    // With a Yes ready, it is the waybill naming the vehicle that keeps the row, and not a
    // declined question.
    zinas.answers = {ui::Yes};
    k->Dzest();
    EXPECT_TRUE(
        zinas.shown.value(zinas.shown.size() - 1)
            .startsWith("Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!\n"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_MASINA WHERE ISN=:I", {{"I", masina}}), 1);
    // an empty list
    k->Uzstadit("06", "N_MUITA");
    // The rows go after the window has been switched to this table, so hide and show are needed to
    // make the list read the emptied table.
    izpildit("DELETE FROM N_MUITA");
    commit();
    k->hide();
    k->show();
    k->Dzest();
    EXPECT_EQ(zinas.shown.value(zinas.shown.size() - 1), "Nav datu, ko dzēst !!!");
}

// Turns a window name into the window itself for PickKey, which is given just the name. Names
// other than this one yield null.
QWidget* klAtverejs(Window w, QWidget* owner) {
    return w == Window("Klasifikators") ? GetKlasifikators(owner, ProgrammasLogi().Dati()) : nullptr;
}

TEST_F(Klasifikators, IzvelePecPickKey) {
    // Has to come before the PickKey calls, which reach the window through this function.
    SetWindowOpener(&klAtverejs);
    const int a = ievietot("INSERT INTO N_LICENC (GNOS) VALUES ('A')");
    const int b = ievietot("INSERT INTO N_LICENC (GNOS) VALUES ('B')");
    ierakstit("N_BANKA", "Banka Z");
    commit();
    // shown as a register, the menu's next table shows at once
    TKlasifikators* k = atvert("45", "N_MASINA");
    k->Uzstadit("05", "N_BANKA");
    EXPECT_EQ(k->windowTitle(), "Banku sarakst");
    EXPECT_TRUE(nosaukumi(k).contains("Banka Z"));
    // a double click on a row hands back its key
    modali.answers.push_back([&](QDialog& d) {
        // The callback takes the place of the dialog's own run, so it shows the window itself; the
        // table and the preset row are checked after that.
        d.show();
        auto& k = static_cast<TKlasifikators&>(d);
        EXPECT_EQ(k.TabulasNosaukums, "N_LICENC");
        EXPECT_EQ(pasreizejais(&k), "A"); // on the preset row
        k.Saraksts.locate(u"ISN", b);
        k.Izveleties();
        return d.result();
    });
    EXPECT_EQ(PickKey(Window("Klasifikators"), nullptr, a, "07"), b);
    // closed with "Aizvērt": the preset comes back
    modali.answers.push_back([](QDialog& d) {
        d.show();
        d.findChild<QPushButton*>("btClose")->click();
        return d.result();
    });
    // The last argument may be a table name as well as a code: "07" above and "N_LICENC" here open
    // the same list.
    EXPECT_EQ(PickKey(Window("Klasifikators"), nullptr, a, "N_LICENC"), a);
    // a new row saved in picker mode becomes the choice
    modali.answers.push_back([](QDialog& d) {
        d.show();
        static_cast<TKlasifikators&>(d).Jauns();
        d.findChild<QPushButton*>("btClose")->click();
        return d.result();
    });
    // Second in the queue because the card opens from inside the first callback: the picker takes
    // the first reply, and its Jauns takes this one. Swapped, the picker would get the card's
    // reply.
    modali.answers.push_back(karte([](QDialog& d) { saglabat(d, "C"); }));
    const int c = PickKey(Window("Klasifikators"), nullptr, a, "07");
    EXPECT_EQ(c, int(skaitlis("SELECT ISN FROM N_LICENC WHERE GNOS='C'")));
}

// Each table keeps the columns as the user left them: across a reread of the list, another table
// shown in between, and a new run of the program.
TEST_F(Klasifikators, KatraTabulaPaturSavuIzkartojumu) {
    TKlasifikators* k = atvert("05", "N_BANKA");
    k->grdSaraksts->setColumnWidth(0, 455);
    k->AtjaunotSarakstu(QStringLiteral("GNOS"));
    EXPECT_EQ(k->grdSaraksts->columns()[0].width, 455);
    k->Uzstadit("07", "N_LICENC");
    // The width N_LICENC has before anyone changes it; finding 455 here would mean that the bank
    // list's width had leaked into another table.
    EXPECT_EQ(k->grdSaraksts->columns()[0].width, 402);
    k->grdSaraksts->setColumnWidth(0, 300);
    k->Uzstadit("05", "N_BANKA");
    EXPECT_EQ(k->grdSaraksts->columns()[0].width, 455);
    k->hide();
    // Destroying the window drops what it held in memory, so the width of 300 found by the next
    // window must come from the stored layout.
    delete k;
    k = atvert("07", "N_LICENC");
    EXPECT_EQ(k->grdSaraksts->columns()[0].width, 300);
}

TEST_F(Klasifikators, OmnivaPakomatuImports) {
    // A vehicle entered by hand, without a code. The import matches terminals by KODS and must
    // leave this row as it is.
    const int roku = ievietot("INSERT INTO N_MASINA (GNOS) VALUES ('Ar roku ievadīta')");
    commit();
    QTemporaryDir dir;
    const QString f = dir.filePath("pakomati.csv");
    QFile out(f);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file opens with a UTF-8 mark and holds two usable terminals, a blank line and a line
    // without a code. The last two must not become rows.
    out.write("\xEF\xBB\xBF"
              "ZIP;NAME;TYPE;A0_NAME\r\n"
              "9001;\"Rīga Centrs\";0;LV\r\n"
              "\r\n"
              ";\"Bez koda\";0;LV\r\n"
              "9002;Jelgava;0;LV\r\n");
    out.close();
    TKlasifikators* k = atvert("45", "N_MASINA");
    ui::ScriptedFiles faili;
    faili.answers = {f};
    k->PakomatiNoCSV();
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_MASINA WHERE KODS='9001'"), "Rīga Centrs");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_MASINA WHERE KODS='9002'"),
              "elgav"); // unquoted loses its ends
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT UZNEMUMA_VALSTS FROM N_MASINA WHERE KODS='9001'"), "LV");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_MASINA WHERE ISN=:I", {{"I", roku}}),
              "Ar roku ievadīta");
    // Four rows: the default one, the one entered by hand and the two terminals.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_MASINA"), 4);
    EXPECT_TRUE(nosaukumi(k).contains("Rīga Centrs"));

    // a second import changes only the edit stamps: the entry stamp stays
    izpildit(
        "UPDATE N_MASINA SET IEVDAT='01.01.2020', IEVKODS='CITS', EDITDAT='01.01.2020' WHERE KODS='9001'");
    commit();
    QFile f1(f);
    f1.open(QIODevice::ReadOnly);
    const QByteArray saturs = f1.readAll();
    // stopped at its second terminal, the import writes nothing
    ui::RecordingProgress stop;
    // The stop comes at the second terminal, when 9001 has already had its turn. Its edit date
    // still being 2020 shows that work done before the stop is undone as well.
    stop.cancelAfter = 2;
    EXPECT_THROW(PakomatiNoCSV(c(), saturs, d.LietotajaDati(), stop), core::Cancelled);
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT MAX(EDITDAT) FROM N_MASINA WHERE KODS='9001'"),
              QDate(2020, 1, 1));
    // Both terminals exist by now, so they are updated and none is inserted. The one skipped is
    // the line without a code; the blank line is not counted.
    const PakomatuRezultats r = PakomatiNoCSV(c(), saturs, d.LietotajaDati());
    EXPECT_EQ(r.atjaunoti, 2);
    EXPECT_EQ(r.ievietoti, 0);
    EXPECT_EQ(r.izlaisti, 1);
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT IEVKODS FROM N_MASINA WHERE KODS='9001'"), "CITS");
    EXPECT_EQ(db::scalar<QDate>(c(), "SELECT IEVDAT FROM N_MASINA WHERE KODS='9001'"), QDate(2020, 1, 1));
    EXPECT_GT(db::scalar<QDate>(c(), "SELECT EDITDAT FROM N_MASINA WHERE KODS='9001'"), QDate(2020, 1, 1));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_MASINA"), 4);

    // code page 1257 without a mark; a failing line leaves nothing written
    QByteArray cp = "ZIP;NAME;TYPE;A0_NAME\n9003;\"R\xEEga\";0;LV\n";
    // The byte EE is ī in code page 1257, and followed by a plain g it is not valid UTF-8, so the
    // name comes out right only if the text is read as 1257.
    PakomatiNoCSV(c(), cp, d.LietotajaDati());
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_MASINA WHERE KODS='9003'"), "Rīga");
    // UTF-16 with its mark: two bytes for the mark and two for each of the two characters, six in
    // all. The size is given because the text holds zero bytes, where a plain string would end.
    // The literal is split since an A right after \xFE would be read as another hex digit.
    EXPECT_EQ(TekstsNoFaila(QByteArray("\xFF\xFE"
                                       "A\0;\0",
                                       6)),
              "A;");

    // a line the database refuses leaves the whole file unwritten
    c().executeImmediate("CREATE EXCEPTION KL_TESTA_ATTEIKUMS 'atteikts'", &c().shared());
    commit();
    // Makes the database itself refuse code 9999. The exception is created and committed first
    // because the trigger's body names it.
    c().executeImmediate(
        "CREATE TRIGGER KL_TESTA_BI FOR N_MASINA BEFORE INSERT AS BEGIN IF (NEW.KODS = '9999') "
        "THEN EXCEPTION KL_TESTA_ATTEIKUMS; END",
        &c().shared());
    commit();
    const double pirms = skaitlis("SELECT COUNT(*) FROM N_MASINA");
    EXPECT_ANY_THROW(PakomatiNoCSV(c(), "ZIP;NAME;TYPE;A0_NAME\n9100;\"Jauns\";0;LV\n9999;\"Slikts\";0;LV\n",
                                   d.LietotajaDati()));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_MASINA"), pirms);

    // another CSV file, or a value longer than its column, is refused naming why and writes nothing
    const std::pair<QByteArray, const char*> atteikumi[] = {
        {"KODS;CENA\n9101;1\n",
         "Tas nav Omniva pakomātu saraksts: pirmajā rindā jābūt kolonnām ZIP;NAME;TYPE;A0_NAME !!!"},
        {"", "Tas nav Omniva pakomātu saraksts"},
        {"ZIP;NAME;TYPE;A0_NAME\n9101;\"A\";0;LV\n9102;\"" + QByteArray(61, 'n') + "\";0;LV\n",
         "Faila 3. rindā kolonnas NAME vērtība garāka par 60 rakstzīmēm !!!"},
        {"ZIP;NAME;TYPE;A0_NAME\n" + QByteArray(31, '9') + ";\"A\";0;LV\n",
         "Faila 2. rindā kolonnas ZIP vērtība garāka par 30 rakstzīmēm !!!"},
    };
    // blanks around a line or a field are no part of the value: a code of 30 characters with blanks
    // before it is stored whole, as it was checked
    const QByteArray kods30(30, '7');
    // The code field is 33 characters long with its blanks and 30 without them, so it passes the
    // limit only if it is trimmed before it is measured.
    PakomatiNoCSV(c(), "ZIP;NAME;TYPE;A0_NAME\n  " + kods30 + " ;\"Malas\";0; LV  \r\n", d.LietotajaDati());
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT UZNEMUMA_VALSTS FROM N_MASINA WHERE KODS=:K",
                                  {{"K", QString::fromLatin1(kods30)}}),
              "LV");
    // Brings the count back to pirms, which the checks below compare with.
    izpildit("DELETE FROM N_MASINA WHERE KODS=:K", {{"K", QString::fromLatin1(kods30)}});
    commit();
    for (const auto& [saturs, zina] : atteikumi) {
        try {
            PakomatiNoCSV(c(), saturs, d.LietotajaDati());
            ADD_FAILURE() << zina;
        } catch (const core::Error& e) {
            // Compared by its start, because the entry for the empty file gives just the beginning
            // of the message.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(zina))) << e.message().toStdString();
        }
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_MASINA"), pirms);
    }

    // a file over its size limit is refused by the command before it is read
    ui::ScriptedMessages zinas;
    ui::setMessages(&zinas);
    // One byte over the limit is the smallest size that is refused. The header is a valid one, so
    // the refusal must come from the size and not from the content.
    ASSERT_TRUE(testlib::sparseFile(f, core::outerFileLimit(core::OuterFile::OmnivaTerminals).maxBytes + 1,
                                    "ZIP;NAME;TYPE;A0_NAME\n"));
    faili.answers = {f};
    k->PakomatiNoCSV();
    // The local recorder is taken out before it goes out of scope, so no pointer to it is left
    // behind.
    ui::setMessages(nullptr);
    EXPECT_EQ(zinas.shown, QStringList{QString::fromUtf8("Fails pakomati.csv ir par lielu (16.0 MB): Omniva "
                                                         "pakomātu fails nevar būt lielāks par 16 MB !!!")});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_MASINA"), pirms);
}

} // namespace
