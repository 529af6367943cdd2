/*
 * Works the special-price tab of the client card from the outside: a test seeds clients, goods and
 * prices, opens the card, presses buttons and actions found by object name, then counts rows in
 * O_SPECCENAS (prices per goods item), O_CENASPRGRUPAS (prices per goods group) and the log
 * O_OPERACIJAS. Replies are queued before the click that uses them: dialogs take theirs from
 * modals, questions from zinas.answers. Seeded rows are committed before a command runs, so a
 * command that rolls back undoes its own work and not the seed.
 */
#include "Klasifikatori/klienti/SpecCenasDati.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Ignores both arguments, so the same form comes back whichever window is asked for. The QPointer
// turns null when that form is deleted, and the next call then builds a new one.
QWidget* scPrecesLogs(Window, QWidget*) {
    static QPointer<ui::Form> f;
    if (!f) f = new ui::Form(nullptr, QStringLiteral("n_klprec"));
    return f;
}

class SpecCenuLapa : public KlientuVide {
protected:
    void SetUp() override {
        // the tab's dates start from today: a fixed day, so the prices stand inside their default end
        core::setNowForTests(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        KlientuVide::SetUp();
        SetWindowOpener(&scPrecesLogs);
        gr1 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'Piens')");
        gr2 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'Maize')");
        grupa = ievietot("INSERT INTO N_KLGRUP (GNOS, ISPARENT) VALUES ('G', 0)");
        k = klients("K", grupa, "LV5");
        // p1 and p2 share goods group gr1 and extra group 7; p3 is alone in gr2 with no extra
        // group. The row counts expected in the tests rest on this.
        p1 = preceGrupa("A1", gr1, 7);
        p2 = preceGrupa("A2", gr1, 7);
        p3 = preceGrupa("A3", gr2, 0);
        commit();
    }
    // The opener and the fixed time are set through global functions, not held by the fixture, so
    // they are put back here; otherwise the next test would inherit them.
    void TearDown() override {
        SetWindowOpener(nullptr);
        KlientuVide::TearDown();
        core::setNowForTests({});
    }
    int klients(const QString& n, int g, const QString& regnr) {
        return ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, ISKLGRUPA, REGNR) VALUES (:N, 'T', :G, :R)",
                        {{"N", n}, {"G", g}, {"R", regnr}});
    }
    // A papild of 0 is stored as NULL, so the item belongs to no extra group rather than to one
    // numbered 0. The one value :A fills both the name and the article.
    int preceGrupa(const QString& art, int g, int papild) {
        return ievietot(
            "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, ISPAPILDGRUP1) VALUES (:A, :A, :G, :P)",
            {{"A", art}, {"G", g}, {"P", papild ? db::Value(papild) : db::Value()}});
    }
    // The client's key is set before the card is shown. show() does nothing on a widget that is
    // already visible, so the hide() before it makes the showing happen in either case, with the
    // new key in place.
    void paradit() {
        karte = CreateN_klientEdit(nullptr, d);
        karte->KlientaISN = k;
        karte->hide();
        karte->show();
        karte->pcKlients->setCurrentWidget(karte->findChild<QWidget*>("tsSpecCenas"));
    }
    // Picks the goods item through the goods window and fills the inputs.
    void ievade(int prece, int veids, const QString& summa, const QString& valuta = {}) {
        // With prece 0 the goods window is not opened, so an item chosen earlier stays chosen.
        // Otherwise the answer is queued before the click, because the click itself runs the
        // dialog; the picked key travels back as a dialog property.
        if (prece) {
            modals.answers.push_back([prece](QDialog& dlg) {
                dlg.setProperty(PickedKeyProperty, prece);
                return int(QDialog::Accepted);
            });
            karte->findChild<QPushButton*>("btPrIzvele")->click();
        }
        karte->findChild<ui::RadioGroup*>("rdCenaAtlaide")->setItemIndex(veids);
        karte->findChild<QLineEdit*>("shCenaAtlaide")->setText(summa);
        ievadit(karte->findChild<QLineEdit*>("edValuta"), valuta);
    }
    void poga(const char* v) { karte->findChild<QPushButton*>(v)->click(); }
    void izvele(const char* v) { karte->findChild<QAction*>(v)->trigger(); }
    int skaits(const QString& sql, const db::Params& p = {}) { return int(skaitlis(sql, p)); }
    // A row without KLIENTNODALAFLAG counts as a client's, the same as 1. A row flagged 2 belongs
    // to a department whose number may equal this client's, so it is left out.
    int specCenas(int kl) {
        return skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND COALESCE(KLIENTNODALAFLAG,1)=1",
                      {{"K", kl}});
    }
    // A trigger that fails the statement for one client, to see multi-row actions undone whole.
    void kluduTrigeris(const char* tabula, int kl) {
        // The exception is committed before the trigger whose body names it, and the trigger
        // before the command under test. Table and number are put into the text because CREATE
        // TRIGGER takes no parameters.
        izpildit("CREATE EXCEPTION TEST_KLUDA 'test'");
        commit();
        izpildit(
            QStringLiteral("CREATE TRIGGER TEST_KLUDA_TR FOR %1 BEFORE INSERT AS BEGIN IF (NEW.ISKLIENT=%2) "
                           "THEN EXCEPTION TEST_KLUDA; END")
                .arg(QLatin1String(tabula))
                .arg(kl));
        commit();
    }

    ui::ScriptedModal modals;
    Tn_klientEdit* karte = nullptr;
    int gr1 = 0, gr2 = 0, grupa = 0, k = 0, p1 = 0, p2 = 0, p3 = 0;
};

TEST_F(SpecCenuLapa, PievienotParbaudesVeidiUnDzest) {
    paradit();
    EXPECT_EQ(karte->findChild<QDateEdit*>("dtSpecCenaLIDZ")->date(), QDate(2030, 12, 31));
    // Here prece is a yes/no mark: 1 becomes the key p1 in the loop, 0 picks nothing. The case
    // with 0 comes first, since ievade does not clear a choice made by an earlier case.
    struct Gadijums {
        int prece;
        const char* summa;
        const char* zina;
    };
    const Gadijums parbaudes[] = {{0, "5", "Nav izvēlēta prece !!!"},
                                  {1, "0", "Nav ievadīta cena/atlaide !!!"},
                                  {1, "", "Nav korekta cena/atlaide !!!"},
                                  {1, "abc", "Nav korekta cena/atlaide !!!"}};
    for (const Gadijums& g : parbaudes) {
        zinas.clear();
        ievade(g.prece ? p1 : 0, 0, QString::fromLatin1(g.summa));
        poga("btPievienot");
        EXPECT_EQ(zinas.shown, QStringList({QString::fromUtf8(g.zina)})) << g.summa;
    }
    EXPECT_EQ(specCenas(k), 0);

    // a sale-price number; the currency is typed upper case; the same item twice gives two rows
    zinas.clear();
    // The radio index is stored plus one as FLAG: 2 gives FLAG 3, 1 gives 2 and 0 gives 1. At
    // index 2 the amount 5 lands in CENA_1 with ATLAIDE 0; at index 1 the amount -3 lands in
    // ATLAIDE with CENA_1 0.
    ievade(p1, 2, "5", "eur");
    EXPECT_EQ(karte->findChild<QLineEdit*>("edValuta")->text(), "EUR");
    poga("btPievienot");
    EXPECT_EQ(zinas.shown, QStringList());
    // A successful add forgets the chosen item, so the next add has to pick one again; that is why
    // each ievade below names its item.
    EXPECT_EQ(karte->SpecCenuPrece, 0);
    db::DataSet& saraksts = n_klientDati->SpecCenas;
    ASSERT_EQ(saraksts.count(), 1);
    EXPECT_EQ(saraksts.field(u"FlagText").asString(), "Cenas Nr");
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND ISPRECE=:P AND CENA_1=5 AND ATLAIDE=0 "
               "AND FLAG=3 AND VALUTA='EUR' AND DAT_LIDZ='2030-12-31'",
               {{"K", k}, {"P", p1}}),
        1);
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='O_SPECCENAS' AND ISPRECE=:P",
               {{"P", p1}}),
        1);
    ievade(p1, 1, "-3");
    poga("btPievienot");
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND FLAG=2 AND ATLAIDE=-3 AND CENA_1=0",
               {{"K", k}}),
        1);

    // every goods item of the chosen item's extra group
    ievade(p2, 0, "1.25");
    poga("btPievienotGrupaiArPapildgrupu");
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND FLAG=1 AND CENA_1=1.25", {{"K", k}}),
        2);
    EXPECT_EQ(specCenas(k), 4);

    // marking all keeps the current row and deletes every row with its log row
    saraksts.locate(u"ISN", saraksts.field(u"ISN").value());
    izvele("miIezimetVisas");
    poga("btDzestSpecCenu");
    EXPECT_EQ(specCenas(k), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='D' AND BAZE='O_SPECCENAS'"), 4);
    EXPECT_TRUE(saraksts.isEmpty());
}

TEST_F(SpecCenuLapa, GrupuCenasAtvertasRobezasUnParvietosana) {
    paradit();
    ievade(p1, 1, "10");
    // These two days mean no limit. The table must get NULL for both, while the log text keeps the
    // days as typed, at the very end of PIEZIMES: the LIKE pattern has no closing percent sign.
    karte->findChild<QDateEdit*>("dtSpecCenaNO")->setDate(QDate(1900, 1, 1));
    karte->findChild<QDateEdit*>("dtSpecCenaLIDZ")->setDate(QDate(3000, 12, 31));
    poga("btPievienotGrupai");
    const int g = db::scalar<int>(c(), "SELECT MAX(ISN) FROM O_CENASPRGRUPAS");
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISN=:I AND ISPRGRUPA=:G AND FLAG=2 AND ATLAIDE=10 "
               "AND DAT_NO IS NULL AND DAT_LIDZ IS NULL AND EDITKODS='ADMIN'",
               {{"I", g}, {"G", gr1}}),
        1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE='O_CENASPRGRUPAS' AND PIEZIMES LIKE "
                     "'%DAT_NO=01.01.1900|DAT_LIDZ=31.12.3000'"),
              1);
    EXPECT_EQ(n_klientDati->O_CENASPRGRUPAS.count(), 1);
    poga("btDzestSpecCenuNoGrupas");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS"), 0);

    // gr2 already has a price: its special price only goes; in gr1 the first in list order wins
    const auto cena = [&](int prece, int flag, double c1, double atl) {
        ievietot(
            "INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, CENA_1, ATLAIDE) VALUES (:K, :P, :F, :C, :A)",
            {{"K", k}, {"P", prece}, {"F", flag}, {"C", c1}, {"A", atl}});
    };
    // gr1 gets a price of 2.5 through p1 and a discount of 10 through p2; gr2 gets 9 through p3
    // beside its group price of 7. After the move 2.5 must stand for gr1 and 7 for gr2.
    cena(p1, 1, 2.5, 0);
    cena(p2, 2, 0, 10);
    cena(p3, 1, 9, 0);
    ievietot("INSERT INTO O_CENASPRGRUPAS (ISKLIENT, ISPRGRUPA, FLAG, CENA_1) VALUES (:K, :G, 1, 7)",
             {{"K", k}, {"G", gr2}});
    commit();

    // a failure in the middle leaves everything as it was
    kluduTrigeris("O_CENASPRGRUPAS", k);
    zinas.answers = {ui::Yes};
    izvele("miParvietotUzGrupam");
    EXPECT_EQ(specCenas(k), 3);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS"), 1);
    izpildit("DROP TRIGGER TEST_KLUDA_TR");
    commit();

    zinas.answers = {ui::Yes};
    izvele("miParvietotUzGrupam");
    EXPECT_EQ(specCenas(k), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K", {{"K", k}}), 2);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISPRGRUPA=:G AND FLAG=1 AND CENA_1=2.5",
                     {{"G", gr1}}),
              1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISPRGRUPA=:G AND CENA_1=7", {{"G", gr2}}),
              1);
}

TEST_F(SpecCenuLapa, KopijasCitiemKlientiem) {
    // The targets differ in how they can be reached from k: the first shares its group but has no
    // registration number, the second shares LV5 but is in group 1, the third is in group 1 with
    // no number.
    const int citsGrupa = klients("Grupā", grupa, "");
    const int citsRegNr = klients("Reģ", 1, "LV5");
    const int bezRegNr = klients("Bez", 1, "");
    ievietot("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, CENA_1, VALUTA, CENA_2) VALUES (:K, :P, 1, "
             "3, 'USD', "
             "4)",
             {{"K", k}, {"P", p1}});
    ievietot("INSERT INTO O_CENASPRGRUPAS (ISKLIENT, ISPRGRUPA, FLAG, ATLAIDE) VALUES (:K, :G, 2, 5)",
             {{"K", k}, {"G", gr1}});
    // The price of 99 marks what each target had before. It is for p2 while the copied price is
    // for p1, so old and copied rows can be told apart.
    for (int kl : {citsGrupa, citsRegNr, bezRegNr})
        ievietot("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, CENA_1) VALUES (:K, :P, 1, 99)",
                 {{"K", kl}, {"P", p2}});
    // a department's row that happens to carry the same number as a client
    ievietot("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, CENA_1, KLIENTNODALAFLAG) VALUES (:K, :P, 1, "
             "8, 2)",
             {{"K", citsGrupa}, {"P", p3}});
    commit();
    paradit();

    // without deleting: added beside theirs, without the currency, further prices carried
    zinas.answers = {ui::Yes, ui::No};
    izvele("miKopetSpecGrupai");
    EXPECT_EQ(specCenas(citsGrupa), 2);
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND ISPRECE=:P AND VALUTA IS NULL AND "
               "CENA_2=4 AND IEVKODS='ADMIN'",
               {{"K", citsGrupa}, {"P", p1}}),
        1);
    EXPECT_EQ(specCenas(citsRegNr), 1);

    // with deleting: their client rows go, the department row stays
    zinas.answers = {ui::Yes, ui::Yes};
    izvele("miKopetSpecGrupai");
    EXPECT_EQ(specCenas(citsGrupa), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE KLIENTNODALAFLAG=2"), 1);

    // by registration number; group prices likewise
    zinas.answers = {ui::Yes, ui::Yes};
    izvele("miKopetGrupasRegNr");
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K AND ATLAIDE=5", {{"K", citsRegNr}}),
        1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K", {{"K", citsGrupa}}), 0);

    // an empty registration number reaches nobody (not every client without one)
    n_klientDati->EditN_KLIENT.field(u"REGNR").setValue(QString());
    zinas.answers = {ui::Yes, ui::Yes};
    izvele("miKopetSpecRegNr");
    EXPECT_EQ(specCenas(bezRegNr), 1);
    EXPECT_EQ(specCenas(citsGrupa), 1);
    // The call passes grupa as well, which citsGrupa belongs to, and still returns 0: with an
    // empty number there is no falling back to the group.
    EXPECT_EQ(KopetCenasCitiemKlientiem(c(), d.LietotajaDati(), 2, k, grupa, QString(), true), 0);

    // stopped at its second client, the copy leaves the first one's prices as they were
    const int regNrBija = specCenas(citsRegNr), bezBija = specCenas(bezRegNr);
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    // The literal 1 is the group of citsRegNr and bezRegNr, so there are at least two clients to
    // work through, and cancelling at the second comes after work on the first.
    EXPECT_THROW(KopetCenasCitiemKlientiem(c(), d.LietotajaDati(), 1, k, 1, QString(), true, stop),
                 core::Cancelled);
    EXPECT_EQ(specCenas(citsRegNr), regNrBija);
    EXPECT_EQ(specCenas(bezRegNr), bezBija);

    // a failure at one client undoes the copies and deletions of all
    n_klientDati->EditN_KLIENT.field(u"ISKLGRUPA").setValue(1);
    kluduTrigeris("O_SPECCENAS", bezRegNr);
    zinas.clear();
    zinas.answers = {ui::Yes, ui::Yes};
    izvele("miKopetSpecGrupai");
    EXPECT_EQ(zinas.shown.size(), 3); // the two questions and the error
    // The count looks for 99 rather than for any row, since the copy replaces one row with another
    // and a plain count would be 1 either way.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE ISKLIENT=:K AND CENA_1=99", {{"K", citsRegNr}}),
              1);
    EXPECT_EQ(specCenas(bezRegNr), 1);
}

// The special prices' edit right alone, with the clients only to view, adds, copies, deletes and moves
// them through the tab's commands.
TEST_F(SpecCenuLapa, SpecCenuTiesibaBezKlientuLabosanas) {
    const int cits = klients("Cits", grupa, "");
    commit();
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "01_TFFF57_TTFF";
    paradit();
    const auto grupuCenas = [&](int kl) {
        return skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K", {{"K", kl}});
    };
    ievade(p1, 0, "4");
    poga("btPievienot");
    // The first add gave one row for p1; this one goes to extra group 7 and gives rows for p1 and
    // p2, hence 3.
    ievade(p1, 0, "2");
    poga("btPievienotGrupaiArPapildgrupu");
    EXPECT_EQ(specCenas(k), 3);
    ievade(p3, 1, "5");
    poga("btPievienotGrupai");
    EXPECT_EQ(grupuCenas(k), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_SPECCENAS WHERE IEVKODS='JANIS'"), 3);

    // the copies, the other client's old prices deleted first
    zinas.answers = {ui::Yes, ui::Yes};
    izvele("miKopetSpecGrupai");
    EXPECT_EQ(specCenas(cits), 3);
    zinas.answers = {ui::Yes, ui::Yes};
    izvele("miKopetGrupasGrupai");
    EXPECT_EQ(grupuCenas(cits), 1);
    zinas.answers = {ui::Yes, ui::Yes};
    izvele("miKopetSpecGrupai");
    EXPECT_EQ(specCenas(cits), 3);

    // the current rows deleted
    poga("btDzestSpecCenu");
    EXPECT_EQ(specCenas(k), 2);
    poga("btDzestSpecCenuNoGrupas");
    EXPECT_EQ(grupuCenas(k), 0);

    // the two left (both of group gr1) become one group price
    zinas.answers = {ui::Yes};
    izvele("miParvietotUzGrupam");
    EXPECT_EQ(specCenas(k), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_CENASPRGRUPAS WHERE ISKLIENT=:K AND ISPRGRUPA=:G",
                     {{"K", k}, {"G", gr1}}),
              1);
    EXPECT_EQ(zinas.shown.filter(QStringLiteral("Jums nav tiesību")), QStringList());
}

// The special prices only to view, the clients' right whole: every command of the tab is grey, and
// the tab's writes refuse with nothing written.
TEST_F(SpecCenuLapa, BezTiesibamPogasIzslegtas) {
    const int s = ievietot("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, FLAG, CENA_1) VALUES (:K, :P, 1, 3)",
                           {{"K", k}, {"P", p1}});
    const int g =
        ievietot("INSERT INTO O_CENASPRGRUPAS (ISKLIENT, ISPRGRUPA, FLAG, CENA_1) VALUES (:K, :G, 1, 7)",
                 {{"K", k}, {"G", gr1}});
    const int cits = klients("Cits", grupa, "");
    commit();
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "01_TTTT57_TFFF";
    paradit();
    for (const char* b : {"btPievienot", "btPievienotGrupaiArPapildgrupu", "btPievienotGrupai",
                          "btDzestSpecCenu", "btDzestSpecCenuNoGrupas"})
        EXPECT_FALSE(karte->findChild<QPushButton*>(b)->isEnabled()) << b;
    for (const char* a : {"miKopetSpecGrupai", "miKopetSpecRegNr", "miKopetGrupasGrupai",
                          "miKopetGrupasRegNr", "miParvietotUzGrupam"})
        EXPECT_FALSE(karte->findChild<QAction*>(a)->isEnabled()) << a;
    EXPECT_TRUE(karte->findChild<QAction*>("miIezimetVisas")->isEnabled());

    using V = RakstitajaVeids;
    using D = Darbiba;
    // The input has an item, a client and an amount other than 0, so that a refusal comes from the
    // rights and not from the checks on the input.
    CenasIevade iev;
    iev.prece = p1;
    iev.klients = k;
    iev.summa = 2;
    // Each entry pairs a writer with the kind and action whose right it needs and takes the user
    // as an argument, so one list serves both checks below. The lambdas refer to locals and must
    // not outlive this test.
    const std::vector<testlib::RakstisanasGadijums> rakstisanas = {
        {"special price added", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { PievienotSpecCenu(c(), l, iev); }},
        {"special prices added for the extra group", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { PievienotSpecCenuPapildgrupai(c(), l, iev); }},
        {"special prices deleted", V::SpecCenas, D::Dzest,
         [&](const Lietotajs& l) { DzestSpecCenas(c(), l, {s}); }},
        {"group price added", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { PievienotGrupasCenu(c(), l, iev); }},
        {"group prices deleted", V::SpecCenas, D::Dzest,
         [&](const Lietotajs& l) { DzestGrupasCenas(c(), l, {g}); }},
        {"special prices moved to groups", V::SpecCenas, D::Labot,
         [&](const Lietotajs& l) { ParvietotSpecCenasUzGrupam(c(), l, k); }},
        {"special prices copied", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { KopetCenasCitiemKlientiem(c(), l, 1, k, grupa, QString(), false); }},
        {"group prices copied over the old ones", V::SpecCenas, D::Jauns,
         [&](const Lietotajs& l) { KopetCenasCitiemKlientiem(c(), l, 3, k, grupa, QString(), true); }},
    };
    const Lietotajs skatitajs = d.LietotajaDati();
    // A fingerprint of the tables is taken before the refused calls and compared after them; an
    // exception alone would not show that a writer had changed something before it refused.
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    for (const testlib::RakstisanasGadijums& r : rakstisanas)
        EXPECT_THROW(r.raksta(skatitajs), TiesibuAtteikums) << r.kas;
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    EXPECT_EQ(specCenas(cits), 0);
    // and by every other kind's letters: only the special prices' own right lets them write
    testlib::atteiktasRakstisanas(c(), skatitajs, rakstisanas);
}

// While a period day is being typed the three adds wait; leaving the day gives them back only
// with the edit right.
TEST_F(SpecCenuLapa, DatumaIevadeIzslezPievienosanu) {
    const char* pogas[] = {"btPievienot", "btPievienotGrupaiArPapildgrupu", "btPievienotGrupai"};
    // The events are sent straight to the date field, so no window has to hold the real keyboard
    // focus. The default reason ends the editing; the popup reason does not.
    auto fokuss = [this](const char* datums, QEvent::Type t, Qt::FocusReason r = Qt::OtherFocusReason) {
        QFocusEvent e(t, r);
        QCoreApplication::sendEvent(karte->findChild<QDateEdit*>(datums), &e);
    };
    auto iesl = [&](const char* b) { return karte->findChild<QPushButton*>(b)->isEnabled(); };
    paradit();
    for (const char* datums : {"dtSpecCenaNO", "dtSpecCenaLIDZ"}) {
        fokuss(datums, QEvent::FocusIn);
        for (const char* b : pogas)
            EXPECT_FALSE(iesl(b)) << datums << b;
        EXPECT_TRUE(iesl("btDzestSpecCenu"));
        // the calendar popup is still the same editing
        fokuss(datums, QEvent::FocusOut, Qt::PopupFocusReason);
        EXPECT_FALSE(iesl("btPievienot"));
        fokuss(datums, QEvent::FocusOut);
        for (const char* b : pogas)
            EXPECT_TRUE(iesl(b)) << datums << b;
    }
    // The first card is deleted so that the second half works on one created under the viewing
    // user's rights. There, leaving the date must not switch the buttons on, as it did above.
    delete karte;
    d.LietotajaVards = "JANIS";
    d.LietotajaTiesibas = "01_TTFF57_TFFF";
    paradit();
    fokuss("dtSpecCenaNO", QEvent::FocusIn);
    fokuss("dtSpecCenaNO", QEvent::FocusOut);
    for (const char* b : pogas)
        EXPECT_FALSE(iesl(b)) << b;
}

} // namespace
