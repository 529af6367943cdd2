/*
 * Checks PavadzimesKontrole, which examines a waybill header, and the register's
 * MakePavadzKontrole, which shows its verdict to the user. Cases start from pamats(), a header
 * that passes, and change just what one rule looks at, so a failure points to that rule. The
 * verdict is 1 or a negative code, with a message and the name of the field to focus. A callback
 * answers the question about a number already in use. Changes made for a case are rolled back,
 * while the rows committed beforehand stay for the next one.
 */
#include "documents/izrakstisana/operacijas/IzrakstKontrole.h"
#include "documents/izrakstisana/logs/AtkartPZNumuriJautajumsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <functional>

namespace {

// Handed to the check as its current day, so the results do not depend on the clock. The contract
// end 05.05.2024 used below is thus yesterday.
const QDate izSodien(2024, 5, 6);

// A header that passes every check: client 401, department 101, agent 201, vehicle 301, a cash
// payment kind, dated today. Client 402 holds waybills numbered 000099 and 000050 in series S.
class IzrakstKontroleTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod 101')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (201, 'Ag 201')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (1, 'Kase', 1)");
        // BANKAKASECITS is 0 here and 1 for cash; the contract end stops a waybill of this kind
        // and lets a cash one pass.
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (2, 'Banka', 0)");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (402, 'Beta')");
        // The higher number decides which comes next, and the lower one is the number the tests
        // try to use again. Both belong to client 402, so they add nothing to the debts of client
        // 401.
        for (const char* nr : {"000099", "000050"})
            galva(402, nr, "S", 0, 0, {});
        // Committed, because each case ends in a rollback that would otherwise remove these rows
        // too.
        commit();
    }

public:
    // the table's set-up steps call these
    using BibliotekasVide::izpildit;
    // Adds a waybill with total kop, paid sum apm and last payment day apmLidz. An invalid date is
    // stored as null.
    void galva(int kl, const char* nr, const char* ser, double kop, double apm, const QDate& apmLidz) {
        izpildit(QStringLiteral(
                     "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, DATUMS, NR_PAVADZ, "
                     "PZ_SERIJA, NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, APM_LIDZ) VALUES (:K, 101, "
                     "201, 301, '01.05.2024', :NR, :S, 'F', :KOP, :APM, 0, :AL)"),
                 {{"K", kl},
                  {"NR", nr},
                  {"S", ser},
                  {"KOP", kop},
                  {"APM", apm},
                  {"AL", apmLidz.isValid() ? db::Value(apmLidz) : db::Value()}});
    }

protected:
    // The first date equals the current one, so the header does not count as redated, and number
    // 500 is not in use. Each call returns a fresh copy, which a case may change freely.
    static GalvasKontrolesDati pamats() {
        GalvasKontrolesDati g;
        g.Datums = g.SakumaDatums = g.Sodien = izSodien;
        g.Numurs = QStringLiteral("500");
        g.Klients = 401;
        g.Nodala = 101;
        g.Agents = 201;
        g.Masina = 301;
        g.ApmaksasVeids = 1;
        g.Jauna = true;
        return g;
    }
    testlib::TempDir dir;
};

TEST_F(IzrakstKontroleTests, ChecksInOrderWithTextsFocusAndResults) {
    using G = GalvasKontrolesDati;
    // sagatavot may change the header, the database or both, and is empty when nothing is to be
    // prepared. The number at the start of kas is that of the check, and an empty fokuss means
    // that no field is named.
    struct Gadijums {
        const char* kas;
        std::function<void(IzrakstKontroleTests&, G&)> sagatavot;
        int rezultats;
        const char* teksts;
        const char* fokuss;
    };
    // Wraps a single statement for cases that change only the database. Just the pointer is
    // captured, which is enough for string literals.
    const auto sql = [](const char* s) {
        return [s](IzrakstKontroleTests& t, G&) { t.izpildit(QString::fromUtf8(s)); };
    };
    // A code alone does not name the rule: -4, -14 and -15 each belong to several, so the text is
    // compared as well. In the allowed agents an item counts only when a comma follows it:
    // '12,201,' holds agent 201 and '12,201' does not. The user's departments are matched as whole
    // items, so "1010,102," does not admit department 101.
    const Gadijums tabula[] = {
        {"all pass", {}, 1, "", ""},
        {"1 no date", [](auto&, G& g) { g.Datums = QDate(); }, -1, "Nav ievadīts pavadzīmes datums !!!",
         "edDatums"},
        {"2 01.01.1900", [](auto&, G& g) { g.Datums = QDate(1900, 1, 1); }, -1,
         "Datums nevar būt mazāks par 01.01.1900 !!!", ""},
        {"2 02.01.1900 passes", [](auto&, G& g) { g.Datums = QDate(1900, 1, 2); }, 1, "", ""},
        {"3 only today",
         [](auto&, G& g) {
             g.TikaiTekosaDiena = true;
             g.Datums = izSodien.addDays(-1);
         },
         -1, "Jums atļauts ievadīt tikai ar tekošās dienas datumu !!!", ""},
        {"4 paid and redated",
         [](auto&, G& g) {
             // Both conditions are needed: something paid and a date that differs from the first
             // one. The next case redates an unpaid waybill and passes.
             g.ApmaksSum = 5;
             g.SakumaDatums = izSodien.addDays(-1);
         },
         -1, "Apmaksātai pavadzīmei nedrīkst mainīt datumu !!!", ""},
        {"4 unpaid may be redated", [](auto&, G& g) { g.SakumaDatums = izSodien.addDays(-1); }, 1, "", ""},
        {"5 no number", [](auto&, G& g) { g.Numurs.clear(); }, -2, "Nav ievadīts pavadzīmes numurs !!!",
         "NR_PAVADZ"},
        {"6 no client", [](auto&, G& g) { g.Klients = 0; }, -3, "Nav ievadīts PIRCĒJS !!!", "shPircejs"},
        {"7 no department", [](auto&, G& g) { g.Nodala = 0; }, -4, "Nav ievadīta nodaļa/noliktava !!!",
         "shNodala"},
        {"8 no agent", [](auto&, G& g) { g.Agents = 0; }, -4, "Nav ievadīts aģents !!!", "shAgents"},
        {"9 supplier", sql("UPDATE N_KLIENT SET PIEGADAT='T' WHERE ISN=401"), -5,
         "Dotais klients ir atzīmēts kā piegādātājs !!!", "shPircejs"},
        {"11 contract ended, bank",
         [](auto& t, G& g) {
             t.izpildit("UPDATE N_KLIENT SET LIGLIDZ='05.05.2024' WHERE ISN=401");
             g.ApmaksasVeids = 2;
         },
         -14, "Klientam beidzies līguma termiņš (pie apmaksas veida 'Banka' !!!", ""},
        {"11 contract ended, missing payment kind",
         [](auto& t, G& g) {
             // Kind 9 has no row in O_APMKONTI and is treated like the bank kind, not like cash.
             t.izpildit("UPDATE N_KLIENT SET LIGLIDZ='05.05.2024' WHERE ISN=401");
             g.ApmaksasVeids = 9;
         },
         -14, "Klientam beidzies līguma termiņš (pie apmaksas veida 'Banka' !!!", ""},
        {"11 contract ended, cash passes", sql("UPDATE N_KLIENT SET LIGLIDZ='05.05.2024' WHERE ISN=401"), 1,
         "", ""},
        {"12 agent listed", sql("UPDATE N_KLIENT SET ATLAUTIEAGENTI='12,201,' WHERE ISN=401"), 1, "", ""},
        {"12 last without comma", sql("UPDATE N_KLIENT SET ATLAUTIEAGENTI='12,201' WHERE ISN=401"), -15,
         "Šim klientam nevar izrakstīt pavadzīmi uz šo aģentu !!!", ""},
        {"12 not a number", sql("UPDATE N_KLIENT SET ATLAUTIEAGENTI='12,,201,' WHERE ISN=401"), -15,
         "Klienta atļauto aģentu sarakstā \"\" nav vesels skaitlis: pavadzīmi nevar saglabāt !!!", ""},
        {"13 three unpaid",
         [](auto& t, G&) {
             // The limit is refused when reached, not only when passed: three unpaid waybills with
             // a limit of 3 are already too many.
             t.izpildit("UPDATE N_KLIENT SET NEAPMPAVSK=3 WHERE ISN=401");
             for (const char* nr : {"1", "2", "3"})
                 t.galva(401, nr, "", 10, 0, {});
         },
         -8, "Klients pārsniedz pieļaujamo neapmaksāto pavadzīmju skaitu   3 !!!", ""},
        {"13 a cent left counts as paid",
         [](auto& t, G&) {
             t.izpildit("UPDATE N_KLIENT SET NEAPMPAVSK=3 WHERE ISN=401");
             t.galva(401, "1", "", 10, 0, {});
             t.galva(401, "2", "", 10, 0, {});
             // 10.07 less 10.06 leaves a cent, which does not count as unpaid. Two unpaid waybills
             // remain, below the limit of 3.
             t.galva(401, "3", "", 10.07, 10.06, {});
         },
         1, "", ""},
        {"14 days overdue",
         [](auto& t, G&) {
             t.izpildit("UPDATE N_KLIENT SET MAXKAVETDIENAS=5 WHERE ISN=401");
             // Five days late with a limit of 5 is refused already, and the case below shows that
             // four days pass.
             t.galva(401, "1", "", 10, 0, izSodien.addDays(-5));
             // Paid in full, so its 30 days do not count; otherwise the message would say 30 and
             // not 5.
             t.galva(401, "2", "", 10, 10, izSodien.addDays(-30));
         },
         -13, "Klients pārsniedz pieļaujamās kavējuma dienas   5 (ir   5) !!!", ""},
        {"14 within the days",
         [](auto& t, G&) {
             t.izpildit("UPDATE N_KLIENT SET MAXKAVETDIENAS=5 WHERE ISN=401");
             t.galva(401, "1", "", 10, 0, izSodien.addDays(-4));
         },
         1, "", ""},
        {"15 locked day", sql("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('06.05.2024', 'T')"), -9,
         "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", ""},
        {"16 blocked agent", sql("UPDATE N_AGENTS SET BLOKETS='T' WHERE ISN=201"), -15,
         "Aģents ir bloķēts !!!", ""},
        {"18 department not the user's",
         [](auto&, G& g) { g.LietotajaNodalas = QStringLiteral("1010,102,"); }, -11,
         "Jums ir aizliegts strādāt ar šo nodaļu !!!", "shNodala"},
        {"18 the user's department", [](auto&, G& g) { g.LietotajaNodalas = QStringLiteral("102,101,"); }, 1,
         "", ""},
        {"19 locked waybill", [](auto&, G& g) { g.Blokets = true; }, -12,
         "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!", ""},
        {"20 blocked client, new", sql("UPDATE N_KLIENT SET NELAUT_IZRAKSTIT='T' WHERE ISN=401"), -14,
         "Šim klientam pavadzīmi izrakstīt nedrīkst (klients bloķēts) !!!", ""},
        {"20 blocked client, edit",
         [](auto& t, G& g) {
             // The same block that refuses a new waybill does not stop the editing of an existing
             // one.
             t.izpildit("UPDATE N_KLIENT SET NELAUT_IZRAKSTIT='T' WHERE ISN=401");
             g.Jauna = false;
             g.Isn = 999;
         },
         1, "", ""},
        {"21 no vehicle", [](auto&, G& g) { g.Masina = 0; }, -15, "Nav aizpildīts šoferis !!!", ""},
    };
    for (const Gadijums& k : tabula) {
        SCOPED_TRACE(k.kas);
        G g = pamats();
        // The first case has no preparation, and calling an empty std::function would throw.
        if (k.sagatavot) k.sagatavot(*this, g);
        // Counts the questions about a taken number; none of these cases may ask.
        int jautats = 0;
        const KontrolesRezultats r = PavadzimesKontrole(c(), d, g, [&] {
            ++jautats;
            return PZNumuraIzvele::NeSaglabat;
        });
        EXPECT_EQ(r.Rezultats, k.rezultats);
        EXPECT_EQ(r.Teksts, QString::fromUtf8(k.teksts));
        EXPECT_EQ(r.Fokuss, QLatin1String(k.fokuss));
        EXPECT_EQ(jautats, 0);
        // Undoes the statements of this case, as a client blocked here would otherwise fail the
        // cases that follow.
        c().shared().rollbackRetaining();
    }
}

TEST_F(IzrakstKontroleTests, DebtLimitComparesTheBalanceWithTheLimit) {
    // the balance the check compares with, whatever it is made of
    galva(401, "1", "", 500, 0, {});
    // The debt of 500 has to survive the rollback at the end of each round.
    commit();
    // A limit equal to the balance passes, and one cent less is refused with -7. The limit 0.001
    // passes although 500 is owed, so so small a value does not act as a limit.
    for (const auto& [limits, rezultats] :
         std::initializer_list<std::pair<double, int>>{{0.001, 1}, {500, 1}, {499.99, -7}}) {
        GalvasKontrolesDati g = pamats();
        izpildit(QStringLiteral("UPDATE N_KLIENT SET MAXPARADS=%1 WHERE ISN=401").arg(limits));
        // No callback is needed, since number 500 is free and nothing is asked.
        const KontrolesRezultats r = PavadzimesKontrole(c(), d, g, {});
        EXPECT_EQ(r.Rezultats, rezultats) << limits;
        if (rezultats < 0) {
            // The sum quoted is the client's limit, padded on the left to a fixed width, and not
            // the balance.
            EXPECT_EQ(r.Teksts, QStringLiteral("Klients pārsniedzis maksimālo parāda summu.     499.99 "
                                               "Pavadzīmi nedrīkst izrakstīt !!!"));
        }
        c().shared().rollbackRetaining();
    }
}

TEST_F(IzrakstKontroleTests, TakenNumberIsKeptReplacedOrRefused) {
    // Keeping the number passes with 000050 unchanged. Taking the next one gives 000100, one past
    // the highest of series S (000099), not 000051. Declining gives -10 and leaves the number
    // alone.
    struct {
        PZNumuraIzvele atbilde;
        int rezultats;
        const char* numurs;
    } const gadijumi[] = {{PZNumuraIzvele::Paturet, 1, "000050"},
                          {PZNumuraIzvele::Nakamais, 1, "000100"},
                          {PZNumuraIzvele::NeSaglabat, -10, "000050"}};
    for (const auto& k : gadijumi) {
        GalvasKontrolesDati g = pamats();
        g.Numurs = QStringLiteral("000050");
        g.Serija = QStringLiteral("S");
        int jautats = 0;
        const KontrolesRezultats r = PavadzimesKontrole(c(), d, g, [&] {
            ++jautats;
            return k.atbilde;
        });
        EXPECT_EQ(jautats, 1);
        EXPECT_EQ(r.Rezultats, k.rezultats);
        // The check writes the new number into the header it was given, so the caller reads it
        // from there.
        EXPECT_EQ(g.Numurs, QLatin1String(k.numurs));
        if (k.rezultats < 0) {
            EXPECT_EQ(r.Teksts, QStringLiteral("Neizdevās iegūt korektu numuru !!!"));
        }
        c().shared().rollbackRetaining();
    }
    // its own number is not taken when the waybill is edited
    GalvasKontrolesDati g = pamats();
    g.Numurs = QStringLiteral("000050");
    g.Serija = QStringLiteral("S");
    g.Jauna = false;
    // The waybill's own key lets the check tell it from other holders of the number. The callback
    // is empty because no question may arise.
    g.Isn = db::scalar<int>(c(), QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ='000050'"));
    EXPECT_EQ(PavadzimesKontrole(c(), d, g, {}).Rezultats, 1);
}

// The form must turn a verdict into a message and a focused field, and ask about a taken number in
// its own dialog.
TEST_F(IzrakstKontroleTests, RegisterShowsTheMessageFocusesAndAsksThroughItsWindow) {
    ui::ScriptedMessages zinas;
    ui::setMessages(&zinas);
    TIzrakstisana f(nullptr, d);
    f.show();
    // focusWidget() reports a widget only while a window of the application is active.
    QApplication::setActiveWindow(&f);
    db::DataSet& ds = f.Dati->O_PAVADZ;
    f.Iestatijumi.LastIsNodala = 101;
    f.Iestatijumi.LastIsAgents = 201;
    f.Iestatijumi.LastIsMasina = 301;
    // The stored number is 50, but the series already reaches 000099, so the new waybill must
    // start at 000100.
    f.Iestatijumi.TekPZNr = 50;
    f.Iestatijumi.Serija = QStringLiteral("S");
    f.JaunaPavadzime(1);
    ASSERT_EQ(ds.state(), db::DataSet::State::Insert);
    // Everything but the client is filled in from the settings, which makes the missing client the
    // first check to fail.
    EXPECT_EQ(f.MakePavadzKontrole(), -3);
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Nav ievadīts PIRCĒJS !!!")});
    EXPECT_EQ(QApplication::focusWidget(), f.shPircejs);

    ds.field(u"ISKLIENT").setValue(401);
    EXPECT_EQ(ds.field(u"NR_PAVADZ").asString(), QStringLiteral("000100")); // past the series' highest
    ds.field(u"NR_PAVADZ").setValue(QStringLiteral("000050"));              // typed over: a number in use
    ui::ScriptedModal m;
    m.answers.push_back([](QDialog& d) {
        // Answers with the choice that takes the next number. The cast to a reference throws if a
        // different dialog is opened.
        dynamic_cast<TAtkartPZNumuriJautajums&>(d).Izvele = 2;
        return 2;
    });
    // Leaves only messages of the second check for the failure output below.
    zinas.clear();
    EXPECT_EQ(f.MakePavadzKontrole(), 1) << zinas.shown.join(u'|').toStdString();
    EXPECT_EQ(m.ran, QStringList{QStringLiteral("AtkartPZNumuriJautajums")});
    EXPECT_EQ(ds.field(u"NR_PAVADZ").asString(), QStringLiteral("000100"));
    // The replaced number must reach the field on screen as well as the data set.
    EXPECT_EQ(f.NR_PAVADZ->text(), QStringLiteral("000100"));
    // Discards the unsaved waybill; the handler is then detached because zinas is local to this
    // test.
    ds.cancelPending();
    ui::setMessages(nullptr);
}

} // namespace
