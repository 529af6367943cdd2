/*
 * Drives the client card through its menu actions, its orders tab and its automatic invoice tab,
 * and checks what reaches the database, the mail link and the message list. Each test inserts
 * rows, commits them, shows the card with paradit and then works its controls. Dialogs are
 * answered from queues filled before the click: zinas.answers for questions and
 * ScriptedModal::answers for modal windows. lauks reads the record being edited and kolonna the
 * stored row, so a check can tell an unsaved value from a saved one.
 */
#include "Klasifikatori/klienti/KlientaDarbibas.h"
#include "Klasifikatori/klienti/AutoRekiniForm.h"
#include "Klasifikatori/klienti/GrafiksForm.h"
#include "common/data/Accessors.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/Golden.h"
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QUrl>

namespace {

class KartesDarbibas : public KlientuVide {
protected:
    // The link handler outlives a test, and the one in the mail test captures locals by reference,
    // so it must go before a later test can open a link.
    void TearDown() override {
        proc::setOpenLink({});
        KlientuVide::TearDown();
    }
    // Zero opens a new client and a positive key an existing one. The key is set before show, and
    // hide comes first because showing a widget that is already visible sends no show event.
    Tn_klientEdit* paradit(int isn) {
        karte = CreateN_klientEdit(nullptr, d);
        karte->KlientaISN = isn;
        karte->hide();
        karte->show();
        return karte;
    }
    // ASSERT_NE returns from this helper only; the calling test continues with the failure
    // recorded.
    void izvele(const char* vards) {
        QAction* a = karte->findChild<QAction*>(QLatin1String(vards));
        ASSERT_NE(a, nullptr) << vards;
        a->trigger();
    }
    QString lauks(const char* k) {
        return n_klientDati->EditN_KLIENT.field(QString::fromLatin1(k)).asString();
    }
    // A column name cannot be a bound parameter, so k goes into the SQL text itself and must be a
    // plain column name; the key is bound.
    QString kolonna(int isn, const QString& k) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT %1 FROM N_KLIENT WHERE ISN=:I").arg(k),
                                   {{"I", isn}});
    }
    // Finds a list row by the key kept in Qt::UserRole. A missing key fails the test but still
    // yields an item, owned by the list, so the caller can dereference the result.
    static QListWidgetItem* punkts(QListWidget* l, int isn) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toInt() == isn) return l->item(i);
        ADD_FAILURE() << isn;
        return new QListWidgetItem(l);
    }
    int skaits(const QString& sql, const db::Params& p = {}) { return int(skaitlis(sql, p)); }

    // Null until paradit is called, so a test shows the card before it uses izvele.
    Tn_klientEdit* karte = nullptr;
};

// The link leaves the secrets out and escapes what the mail would break; the text the mail shows
// comes back into a new card whole.
TEST_F(KartesDarbibas, EpastaSaiteUnAtpakalNoClipboard) {
    // The name holds one character for each risk on the way: angle brackets and the ampersand for
    // the markup, the percent sign for the link encoding, a line break, quotes and a non-ASCII
    // letter.
    const QString nosaukums = QStringLiteral("SIA <Ābele> & Co\nfiliāle 2 % 'x'");
    const int k =
        ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PIRCEJS, FTP_USERPASW, PINKODS, "
                                "ISKLGRUPA, LIGNO, ATLAIDE, IEVKODS) VALUES (:G, '77', 'LV1', 'T', "
                                "'slepena', '4321', 1, '2026-03-05', 2.5, 'CITS')"),
                 {{"G", nosaukums}});
    commit();
    paradit(k);
    QStringList saites;
    // The handler takes the place of the mail program: it keeps the link and reports success, so
    // nothing opens outside the test.
    proc::setOpenLink([&](const QString& u) {
        saites << u;
        return true;
    });
    izvele("miDatiUzEpastu");
    ASSERT_EQ(saites.size(), 1);
    QString saite = saites.front();
    // The date and the key can differ from run to run, so both become fixed letters before the
    // comparison. saites.front() keeps the untouched link for the later checks.
    saite.replace(QRegularExpression(QStringLiteral("date='[^']*'")), QStringLiteral("date='D'"));
    saite.replace(QStringLiteral("<ISN>%1</ISN>").arg(k), QStringLiteral("<ISN>K</ISN>"));
    // Each encoded line break gets a real one after it, so the golden text splits into lines and a
    // difference is easy to find.
    EXPECT_TRUE(testlib::matchesGolden(saite.replace(QStringLiteral("%0A"), QStringLiteral("%0A\n")),
                                       "tests/Klasifikatori/klienti/klienta_epasts.golden"));
    EXPECT_FALSE(saites.front().contains(QStringLiteral("slepena")));
    EXPECT_FALSE(saites.front().contains(QStringLiteral("PINKODS")));

    // the mail program decodes the link's body; the user copies that text
    const QString teksts = QUrl::fromPercentEncoding(saites.front().toUtf8());
    // The whole link was decoded, not just its body, so the reader has to find the client's markup
    // behind the link's own beginning.
    QGuiApplication::clipboard()->setText(teksts);
    paradit(0);
    izvele("miDatiNoClipboard");
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_EQ(lauks("GNOS"), nosaukums);
    EXPECT_EQ(lauks("IDKODS"), "77");
    EXPECT_EQ(n_klientDati->EditN_KLIENT.field(u"LIGNO").asDate(), QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(n_klientDati->EditN_KLIENT.field(u"ATLAIDE").asDouble(), 2.5);
    // The source row's key and its IEVKODS value must not travel with the text; a null key keeps
    // this card a new client.
    EXPECT_TRUE(n_klientDati->EditN_KLIENT.field(u"ISN").isNull());
    EXPECT_EQ(lauks("IEVKODS"), "");
    EXPECT_EQ(karte->findChild<QLineEdit*>("edGNOS")->text(), nosaukums);
}

// Takes the reader through its refusals, for the wrong mode, an empty clipboard and missing client
// markup, and then through input it accepts with parts left out.
TEST_F(KartesDarbibas, ClipboardLasitajaAtteikumi) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('K', 'T')");
    commit();
    // Each call shows the card afresh and clears the messages, so the result holds just those of
    // one import.
    auto lasit = [&](int isn, const QString& teksts) {
        paradit(isn);
        zinas.clear();
        QGuiApplication::clipboard()->setText(teksts);
        izvele("miDatiNoClipboard");
        return zinas.shown;
    };
    // The text does hold client markup, but the card shows an existing client, so the mode refusal
    // comes and the name stays K.
    EXPECT_EQ(lasit(k, "<N_KLIENT date='1'><GNOS>X</GNOS>"),
              QStringList({"Lai ielasītu klientu kartiņu, jābūt režīmā JAUNS !!!"}));
    EXPECT_EQ(lauks("GNOS"), "K");
    EXPECT_EQ(lasit(0, ""), QStringList({"Clipboard nesatur informāciju !!!"}));
    EXPECT_EQ(lasit(0, "<GNOS>X</GNOS>"), QStringList({"Clipboard nesatur klienta informāciju !!!"}));
    EXPECT_EQ(lauks("GNOS"), "");
    // An opening tag alone counts as client text: there is no message, and with no fields in it
    // the card stays empty.
    EXPECT_EQ(lasit(0, "<N_KLIENT date='17.12.2026 10:00:00'>"), QStringList());
    EXPECT_EQ(lauks("GNOS"), "");
    // secrets, the key and the stamps stay out; unknown names and values a column cannot take are skipped
    EXPECT_EQ(lasit(0, "<N_KLIENT date='1'>\n<ISN>77</ISN><PINKODS>9</PINKODS><FTP_USERPASW>p</FTP_USERPASW>"
                       "<IEVKODS>X</IEVKODS><NAV>1</NAV><ISKLGRUPA>abc</ISKLGRUPA><ISBANKA>5</ISBANKA>"
                       "<GNOS>A &amp;lt; B</GNOS>\n</N_KLIENT>"),
              QStringList());
    db::DataSet& ds = n_klientDati->EditN_KLIENT;
    EXPECT_TRUE(ds.field(u"ISN").isNull());
    EXPECT_EQ(lauks("PINKODS"), "");
    EXPECT_EQ(lauks("FTP_USERPASW"), "");
    EXPECT_EQ(lauks("IEVKODS"), "");
    // The text abc does not fit the integer column, so the new card keeps group 1, while the 5 for
    // ISBANKA beside it is taken.
    EXPECT_EQ(ds.field(u"ISKLGRUPA").asInt(), 1);
    EXPECT_EQ(ds.field(u"ISBANKA").asInt(), 5);
    // Escapes are undone in a single pass: the doubly escaped less-than sign loses one level and
    // stays escaped. Undoing the ampersand first and the rest after it would lose both levels and
    // change the name.
    EXPECT_EQ(lauks("GNOS"), "A &lt; B");
}

// K1 and K2 share group g and K3 sits in group 1, so the copy must reach K2 and leave K3 alone.
TEST_F(KartesDarbibas, LietotajiVisaiGrupai) {
    const int g = ievietot("INSERT INTO N_KLGRUP (GNOS, ISPARENT) VALUES ('G', 0)");
    const int k1 =
        ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, ISKLGRUPA) VALUES ('K1', 'T', :G)", {{"G", g}});
    const int k2 =
        ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, ISKLGRUPA, ATLAUTIELIETOTAJI) VALUES ('K2', 'T', :G, "
                 "'|VECS|')",
                 {{"G", g}});
    const int k3 = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, ISKLGRUPA) VALUES ('K3', 'T', 1)");
    commit();
    // The answer is queued before the action is triggered, because the question comes up inside
    // the trigger.
    auto kopet = [&](ui::Btn atbilde) {
        paradit(k1);
        // as it stands on the card, not yet saved
        n_klientDati->EditN_KLIENT.field(u"ATLAUTIELIETOTAJI").setValue(QStringLiteral("|JANIS|"));
        zinas.clear();
        zinas.answers.push_back(atbilde);
        izvele("miKopetLietotajus");
    };
    // One row is expected for the whole copy: NUMURS and ISN_BAZE both carry the group's key, not
    // a client's, and PIEZIMES the copied list.
    const QString logs =
        "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='N_KLIENT LIET.KOP' AND "
        "NUMURS=:N AND ISN_BAZE=:G AND PIEZIMES='|JANIS|'";
    kopet(ui::No);
    EXPECT_EQ(kolonna(k2, "ATLAUTIELIETOTAJI"), "|VECS|");

    // without the clients' edit right the copy is grey, and its handler reached anyway refuses
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "01_TFTF";
    paradit(k1);
    EXPECT_FALSE(karte->findChild<QAction*>(QStringLiteral("miKopetLietotajus"))->isEnabled());
    zinas.clear();
    // A waiting Yes would let a handler that asks go on and copy. The refusal as the only message
    // and K2's old list prove that it stopped before the question.
    zinas.answers.push_back(ui::Yes);
    karte->KopetLietotajusVisaiGrupai();
    EXPECT_EQ(zinas.shown, QStringList({"Nav tiesību labot klientus !!!"}));
    EXPECT_EQ(kolonna(k2, "ATLAUTIELIETOTAJI"), "|VECS|");

    // The rights text is left as it was; under the name ADMIN the same action goes through.
    d.LietotajaVards = "ADMIN";
    kopet(ui::Yes);
    EXPECT_EQ(zinas.shown,
              QStringList({"Vai tiešām vēlaties kopēt lietotājus no tekošā klienta pārējiem ?"}));
    // K1 is checked too: its list was set only on the card, so the copy also stores the source
    // client's own value.
    for (int k : {k1, k2})
        EXPECT_EQ(kolonna(k, "ATLAUTIELIETOTAJI"), "|JANIS|");
    EXPECT_EQ(kolonna(k3, "ATLAUTIELIETOTAJI"), "");
    EXPECT_EQ(skaits(logs, {{"N", QString::number(g)}, {"G", g}}), 1);
}

// New, edited, copied and deleted schedules from the orders tab, each with its log row.
TEST_F(KartesDarbibas, GrafikiNoPasutijumuLapas) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('K', 'T')");
    const int n1 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('A nodaļa')");
    // The second key starts with the digits of the first, 4 and 41 for instance, so a search for
    // the bare digits would match both. Only the bars around a key tell them apart.
    const int n11 =
        ievietot("INSERT INTO N_DEPART (ISN, GNOS) VALUES (:I, 'B nodaļa')", {{"I", n1 * 10 + 1}});
    ievietot("INSERT INTO N_DEPART (GNOS, FLAG_3D) VALUES ('Plaukts', 'T')");
    const int s1 =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (:K, 'Veikals', 'V1')", {{"K", k}});
    commit();
    paradit(k);
    karte->pcKlients->setCurrentWidget(karte->findChild<QWidget*>("tsPasutijumi"));
    db::DataSet& saraksts = n_klientDati->N_KLPASGRAF;
    ASSERT_TRUE(saraksts.active());
    EXPECT_TRUE(saraksts.isEmpty());

    ui::ScriptedModal modals;
    Tn_klpasgrafEdit* e = nullptr;
    // Queues an answer that fills the dialog, saves it and returns its result. mainit is captured
    // by value because the handler runs after saglabat has returned; e is captured by reference,
    // so the test can read the dialog's key after the click.
    auto saglabat = [&](std::function<void(Tn_klpasgrafEdit&)> mainit) {
        modals.answers.push_back([&e, mainit](QDialog& dlg) {
            e = static_cast<Tn_klpasgrafEdit*>(&dlg);
            mainit(*e);
            e->btSaveClick();
            return e->result();
        });
    };
    auto grafiks = [&](int isn, const char* kol) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT %1 FROM N_KLPASGRAF WHERE ISN=:I").arg(kol),
                                   {{"I", isn}});
    };
    // Counts one schedule's log rows by action letter: J for new, L for edited, D for deleted.
    auto logs = [&](const char* t, int isn) {
        return skaits(
            "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T AND BAZE='N_KLPASGRAF' AND ISN_BAZE=:I",
            {{"T", QString::fromLatin1(t)}, {"I", isn}});
    };

    // untouched new schedule: the defaults
    saglabat([](Tn_klpasgrafEdit& x) {
        EXPECT_FALSE(x.cmbDienas->isVisibleTo(&x));
        EXPECT_TRUE(x.cmbDatums->isVisibleTo(&x));
        // 3D places are no departments of a schedule
        EXPECT_EQ(x.chkNodalas->findItems("Plaukts", Qt::MatchStartsWith).size(), 0);
    });
    karte->findChild<QPushButton*>("btGrafJauns")->click();
    const int g1 = e->GrafikaISN;
    ASSERT_GT(g1, 0);
    EXPECT_EQ(saraksts.field(u"ISN").asInt(), g1);
    EXPECT_EQ(grafiks(g1, "ISKLIENT"), QString::number(k));
    for (const auto& [kol, v] :
         {std::pair{"TERMINS_FLAG", "0"}, std::pair{"DIENA_DATUMS", "1"}, std::pair{"PASUT_LAIKS", "9:00"},
          std::pair{"PIEG_TERMINS_FLAG", "0"}, std::pair{"PIEGADE", "1"}, std::pair{"NODALAS", ""}})
        EXPECT_EQ(grafiks(g1, kol), QString::fromLatin1(v)) << kol;
    EXPECT_EQ(logs("J", g1), 1);

    // every day: no picker shows, the weekday picker's day is stored; the chosen lists by framed keys
    saglabat([&](Tn_klpasgrafEdit& x) {
        // The index is set and clicked raised after it, as a user's choice would do, so the
        // pickers' visibility can follow before it is checked.
        x.TERMINS_FLAG->setItemIndex(1);
        x.TERMINS_FLAG->clicked(1);
        EXPECT_FALSE(x.cmbDienas->isVisibleTo(&x));
        EXPECT_FALSE(x.cmbDatums->isVisibleTo(&x));
        // Picker positions count from 0 and stored values from 1: index 2 is stored as 3, and
        // index 4 of cmbPiegade as 5. The weekday picker supplies DIENA_DATUMS although it is
        // hidden.
        x.cmbDienas->setCurrentIndex(2);
        x.PIEG_TERMINS_FLAG->setItemIndex(7);
        x.PIEG_TERMINS_FLAG->clicked(7);
        EXPECT_TRUE(x.cmbPiegade->isVisibleTo(&x));
        x.cmbPiegade->setCurrentIndex(4);
        punkts(x.chkNodalas, n1)->setCheckState(Qt::Checked);
        x.chkStrukturvienibas->item(0)->setCheckState(Qt::Checked);
        x.KOMENTARS->setPlainText("Pirms 10");
    });
    karte->findChild<QPushButton*>("btGrafLabot")->click();
    EXPECT_EQ(grafiks(g1, "TERMINS_FLAG"), "1");
    EXPECT_EQ(grafiks(g1, "DIENA_DATUMS"), "3");
    EXPECT_EQ(grafiks(g1, "PIEGADE"), "5");
    // A chosen key is stored between bars after a leading space, so key 4 reads as " |4|".
    EXPECT_EQ(grafiks(g1, "NODALAS"), QStringLiteral(" |%1|").arg(n1));
    EXPECT_EQ(grafiks(g1, "STRUKTURVIEN"), QStringLiteral(" |%1|").arg(s1));
    EXPECT_EQ(logs("L", g1), 1);
    EXPECT_EQ(karte->findChild<QListWidget*>("lbGrafNodalas")->count(), 1);

    // key 1 is not taken as chosen by a stored key 11; day 12 is no weekday
    izpildit("UPDATE N_KLPASGRAF SET NODALAS=:N, TERMINS_FLAG=0, DIENA_DATUMS=12 WHERE ISN=:I",
             {{"N", QStringLiteral(" |%1|").arg(n11)}, {"I", g1}});
    commit();
    modals.answers.push_back([&](QDialog& dlg) {
        auto& x = static_cast<Tn_klpasgrafEdit&>(dlg);
        // The stored 12 is date index 11. The weekday picker has no such day and stands at 2, the
        // index the previous edit chose.
        EXPECT_EQ(x.cmbDatums->currentIndex(), 11);
        EXPECT_EQ(x.cmbDienas->currentIndex(), 2);
        EXPECT_EQ(punkts(x.chkNodalas, n1)->checkState(), Qt::Unchecked);
        EXPECT_EQ(punkts(x.chkNodalas, n11)->checkState(), Qt::Checked);
        // Closing without a save leaves the row as the update made it, and the copy below starts
        // from that row.
        x.btCloseClick();
        return x.result();
    });
    karte->findChild<QPushButton*>("btGrafLabot")->click();

    // a copy is stored at once, stays after closing, and the list stands on it
    modals.answers.push_back([&](QDialog& dlg) {
        auto& x = static_cast<Tn_klpasgrafEdit&>(dlg);
        x.btCloseClick();
        return x.result();
    });
    karte->findChild<QPushButton*>("btGrafKopet")->click();
    // The copy's handler does not set e, which still points to the dialog of the earlier edit.
    // Reading the new key here relies on the same dialog object serving the copy.
    const int g2 = e->GrafikaISN;
    EXPECT_NE(g2, g1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLPASGRAF WHERE ISKLIENT=:K", {{"K", k}}), 2);
    EXPECT_EQ(saraksts.field(u"ISN").asInt(), g2);
    EXPECT_EQ(grafiks(g2, "KOMENTARS"), "Pirms 10");

    // The first click uses up the No and must leave both rows; the second uses the Yes and removes
    // one.
    zinas.answers = {ui::No, ui::Yes};
    karte->findChild<QPushButton*>("btGrafDzest")->click();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLPASGRAF WHERE ISKLIENT=:K", {{"K", k}}), 2);
    karte->findChild<QPushButton*>("btGrafDzest")->click();
    EXPECT_EQ(zinas.shown.last(), "Vai tiešām vēlaties dzēst ierakstu ?");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLPASGRAF WHERE ISKLIENT=:K", {{"K", k}}), 1);
    // The check does not assume which schedule was deleted. The list now stands on the survivor,
    // so the D row must belong to the other key.
    EXPECT_EQ(logs("D", saraksts.field(u"ISN").asInt() == g1 ? g2 : g1), 1);
}

TEST_F(KartesDarbibas, GrafikaNodaluSabloni) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('K', 'T')");
    ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('A')");
    ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('B')");
    commit();
    paradit(k);
    // The dialog lives on the stack with karte as its Qt parent, so karte must outlive it: a
    // parent deletes its remaining children, and this one was not made with new.
    Tn_klpasgrafEdit e(karte, d);
    e.KlientaISN = k;
    e.Atvert();
    e.cmbNodaluSabloni->setEditText("");
    e.btSaglabatSablonaClick();
    e.btDzestSablonuClick();
    EXPECT_EQ(zinas.shown, QStringList({"Nav ievadīts šablona nosaukums !!!", "Nav šablona, ko dzēst !!!"}));

    // The first save keeps item 1, the second under the same name keeps item 0. Applying the
    // template must then tick 0 and leave 1 clear; an ignored second save would give the reverse.
    e.chkNodalas->item(1)->setCheckState(Qt::Checked);
    e.cmbNodaluSabloni->setEditText("Rīga");
    e.btSaglabatSablonaClick();
    e.chkNodalas->item(0)->setCheckState(Qt::Checked);
    e.chkNodalas->item(1)->setCheckState(Qt::Unchecked);
    // the same name replaces the template's list
    e.cmbNodaluSabloni->setEditText("Rīga");
    e.btSaglabatSablonaClick();
    EXPECT_EQ(e.cmbNodaluSabloni->count(), 1);
    e.chkNodalas->item(0)->setCheckState(Qt::Unchecked);
    e.cmbNodaluSabloni->setCurrentIndex(0);
    e.btIezimetNoSablonaClick();
    EXPECT_EQ(e.chkNodalas->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(e.chkNodalas->item(1)->checkState(), Qt::Unchecked);
    e.btDzestSablonuClick();
    EXPECT_EQ(e.cmbNodaluSabloni->count(), 0);
    e.btCloseClick();
}

} // namespace

namespace {

// Answers any window request with the same parentless form. The QPointer turns null if the form is
// destroyed, so the next request builds a new one instead of returning a dangling pointer.
QWidget* arPrecesLogs(Window, QWidget*) {
    static QPointer<ui::Form> f;
    if (!f) f = new ui::Form(nullptr, QStringLiteral("n_klprec"));
    return f;
}

// Template lines through the tab and the editor: checks, months, units, counts per contract, deletes.
TEST_F(KartesDarbibas, AutomatiskieRekini) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, LIGNR) VALUES ('K', 'T', 'L-1')");
    // The units differ in LIGNR: the first has none and falls back to the client's L-1, the second
    // has its own L-2.
    const int sBez = ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS) VALUES (:K, 'A veikals')", {{"K", k}});
    const int sAr =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, LIGNR) VALUES (:K, 'B veikals', 'L-2')", {{"K", k}});
    const int p = prece();
    commit();
    SetWindowOpener(&arPrecesLogs);
    paradit(k);
    karte->pcKlients->setCurrentWidget(karte->findChild<QWidget*>("tsAutoRekini"));
    ui::ScriptedModal modals;
    TO_AUTOREKINI_Edit* e = nullptr;
    auto rinda = [&](int isn, const char* kol) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT %1 FROM O_AUTOREKINI WHERE ISN=:I").arg(kol),
                                   {{"I", isn}});
    };

    // The editor's handler is still running when btPrece opens the goods window, which takes the
    // second answer. The two pushes must therefore stay in this order.
    modals.answers.push_back([&](QDialog& dlg) {
        e = static_cast<TO_AUTOREKINI_Edit*>(&dlg);
        // The saves meet the checks in turn: the first stops on missing goods, the second on
        // missing quantity, and the last goes through.
        e->btSaglabatClick();
        e->findChild<QPushButton*>("btPrece")->click(); // the goods window answers below
        e->btSaglabatClick();
        auto* daudz = e->findChild<QLineEdit*>("edDAUDZUMS");
        ievadit(daudz, "2");
        ievadit(e->findChild<QLineEdit*>("edCENA"), "10.5");
        ievadit(e->findChild<QLineEdit*>("edDAT_NO"), "01.01.2026");
        e->chkMenesis[0]->setChecked(true);
        e->chkMenesis[6]->setChecked(true);
        e->btReverssClick();
        e->cbISKLSTRV->setCurrentIndex(e->cbISKLSTRV->findData(sBez));
        e->rgPERIODS_FLAG->setItemIndex(4);
        e->btSaglabatClick();
        return e->result();
    });
    modals.answers.push_back([&](QDialog& dlg) {
        // The picked key is 0 when the window opens; the editor gets the choice back through the
        // same property.
        EXPECT_EQ(dlg.property(PickedKeyProperty).toInt(), 0);
        dlg.setProperty(PickedKeyProperty, p);
        return int(QDialog::Accepted);
    });
    karte->findChild<QPushButton*>("btAutoJauns")->click();
    EXPECT_EQ(zinas.shown, QStringList({"Nav izvēlēta prece !!!", "Nav ievadīts daudzums !!!"}));
    const int r1 = e->IerakstaISN;
    ASSERT_GT(r1, 0);
    EXPECT_EQ(e->lbPrece->text(), "P");
    // chkMenesis counts from 0 and the columns from 1. Boxes 0 and 6 were ticked before the
    // reversal, so MENESIS_1 and MENESIS_7 are off and the other ten on.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(rinda(r1, QStringLiteral("MENESIS_%1").arg(m).toLatin1()), (m == 1 || m == 7) ? "0" : "1")
            << m;
    EXPECT_EQ(rinda(r1, "ISKLSTRV"), QString::number(sBez));
    EXPECT_EQ(rinda(r1, "PERIODS_FLAG"), "4");
    // Quantity 2 at 10.5 gives 21, which also appears in the list under February, a month that is
    // on.
    EXPECT_EQ(rinda(r1, "SUMMA"), "21");
    EXPECT_EQ(rinda(r1, "ISKLIENT"), QString::number(k));
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='O_AUTOREKINI' AND ISN_BAZE=:I "
               "AND NUMURS=:P",
               {{"I", r1}, {"P", QString::number(p)}}),
        1);
    db::DataSet& saraksts = n_klientDati->O_AUTOREKINI;
    ASSERT_EQ(saraksts.count(), 1);
    EXPECT_DOUBLE_EQ(saraksts.field(u"Summa_2").asDouble(), 21);
    EXPECT_EQ(saraksts.field(u"LIGNR").asString(), "L-1");

    // reversing twice gives back the months; edit writes an "L" row; a copy is a new line of its own
    modals.answers.push_back([&](QDialog& dlg) {
        auto& x = static_cast<TO_AUTOREKINI_Edit&>(dlg);
        EXPECT_FALSE(x.chkMenesis[0]->isChecked());
        x.btReverssClick();
        x.btReverssClick();
        ievadit(x.findChild<QLineEdit*>("edDAUDZUMS"), "3");
        x.cbISKLSTRV->setCurrentIndex(x.cbISKLSTRV->findData(sAr));
        x.btSaglabatClick();
        return x.result();
    });
    karte->findChild<QPushButton*>("btAutoLabot")->click();
    EXPECT_EQ(rinda(r1, "DAUDZUMS"), "3");
    EXPECT_EQ(rinda(r1, "MENESIS_2"), "1");
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='O_AUTOREKINI' AND ISN_BAZE=:I",
               {{"I", r1}}),
        1);
    // A negative key asks the dialog for a copy of that line; after the save IerakstaISN holds the
    // copy's own key.
    e->IerakstaISN = -r1;
    e->Atvert();
    e->cbISKLSTRV->setCurrentIndex(e->cbISKLSTRV->findData(sBez));
    e->btSaglabatClick();
    const int r2 = e->IerakstaISN;
    EXPECT_NE(r2, r1);
    EXPECT_EQ(rinda(r2, "DAUDZUMS"), "3");
    EXPECT_EQ(rinda(r2, "PERIODS_FLAG"), "4");

    // a unit without a contract number counts under the client's
    karte->findChild<QPushButton*>("btSaskaitit")->click();
    // The edited line moved to the second unit and its copy went to the first, so each contract
    // number counts one line.
    EXPECT_EQ(karte->findChild<QPushButton*>("btSaskaitit")->text(), "Skaits=2");
    EXPECT_EQ(karte->findChild<QPlainTextEdit*>("mmAutoSkaits")->toPlainText(), "L-1 = 1\nL-2 = 1");

    // delete marks the line; it stays in the table and is no longer counted
    karte->pcKlients->setCurrentIndex(0);
    // Coming back to the tab resets the count button and rereads the list. The copy was made
    // outside the tab's own buttons, and locate below needs it there.
    karte->pcKlients->setCurrentWidget(karte->findChild<QWidget*>("tsAutoRekini"));
    EXPECT_EQ(karte->findChild<QPushButton*>("btSaskaitit")->text(), "Saskaitīt");
    ASSERT_TRUE(saraksts.locate(u"ISN", r2));
    zinas.answers.push_back(ui::Yes);
    karte->findChild<QPushButton*>("btAutoDzest")->click();
    EXPECT_EQ(rinda(r2, "DEL_FLAG"), "1");
    EXPECT_EQ(saraksts.count(), 1);
    karte->findChild<QPushButton*>("btSaskaitit")->click();
    EXPECT_EQ(karte->findChild<QPushButton*>("btSaskaitit")->text(), "Skaits=1");
    // The opener outlives the test, so it is cleared for those that follow.
    SetWindowOpener(nullptr);
}

} // namespace
