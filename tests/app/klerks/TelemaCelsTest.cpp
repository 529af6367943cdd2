// The clerk's walk of the Telema exchange window on the demonstration firm, against the operator's
// stand-in on 127.0.0.1: the settings typed and kept (the secret protected), a run by "Process" that
// takes a buyer's order, a timer's run that shows no box, and the orders window's one-order export.
#include "app/AutomatiskieProcesi.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumuEksports.h"
#include "exchange/telema/TelemaRestForm.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Messages.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/common/output/ERekinaPiemeri.h"
#include "tests/peers/TelemaServeris.h"
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Every test gets its own fixture object and with it a new server, so the request lists checked
// below hold only that test's traffic. Data and stored settings are prepared before the window is
// opened.
class TelemaCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // Set after the base set-up; the exchange log is later read from this folder.
        DokumentuIzvade::AtskaisuKatalogs = tmp.path();
    }
    // Hides the base class's function of the same name, hence the qualified call inside. Returns
    // null when the window did not open, so callers assert on the result before using it.
    TTelemaRest* Atvert() {
        TTelemaRest* w = KlerkaDiena::Atvert<TTelemaRest>({QStringLiteral("Serviss"),
                                                           QStringLiteral("Datu eksports un imports"),
                                                           QStringLiteral("Datu apmaiņa ar Telema")});
        if (w) {
            // Lets this window's HTTPS client accept the test server's own certificate.
            w->Http.caFile = s.sertifikats();
            // Limits a whole request to five seconds, so an address that does not answer cannot
            // hold up the test.
            w->Http.totalTimeoutSeconds = 5;
        }
        return w;
    }
    // Returns the first field of the first row as a number, so the query has to yield a row, as
    // COUNT does.
    int skaits(const QString& sql) {
        db::Query q(c(), sql);
        q.open();
        return q.field(0).asInt();
    }
    // Copies the window's log list in order, so the first entry is the oldest and last() the
    // newest.
    QStringList saraksts(TTelemaRest* w) {
        QStringList r;
        for (int i = 0; i < w->lstLog->count(); ++i)
            r << w->lstLog->item(i)->text();
        return r;
    }
    // A buyer's order for the demo client that carries the code.
    QString pasutijums(const QString& numurs) {
        // The ILN matches the IDKODS that pircejs() gives a client. The order date (5 January) and
        // the requested delivery date (6 January) differ on purpose of comparison: the saved
        // DATUMS shows which of them was taken.
        return QStringLiteral(
                   "<E-Document><Document><DocumentType>order</DocumentType><DocumentParties>"
                   "<DeliveryParty><ILN>TELEMA-1</ILN></DeliveryParty></DocumentParties><DocumentInfo>"
                   "<DocumentNum>%1</DocumentNum><DateInfo><OrderDate>2026-01-05</OrderDate>"
                   "<DeliveryDateRequested>2026-01-06</DeliveryDateRequested></DateInfo></DocumentInfo>"
                   "<DocumentItem><ItemEntry><GTIN>TLM-1</GTIN><ItemDescription>Prece</ItemDescription>"
                   "<AmountOrdered>3</AmountOrdered></ItemEntry></DocumentItem></Document></E-Document>")
            .arg(numurs);
    }
    // Gives the first client with a key above 1 the buyer's code used in the order and returns
    // that key. It is committed so that the exchange can find the client.
    int pircejs() {
        const int k = skaits(QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN"));
        db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET IDKODS = 'TELEMA-1' WHERE ISN = %1").arg(k))
            .exec();
        c().shared().commitRetaining();
        return k;
    }
    testlib::TelemaServeris s;
};

TEST_F(TelemaCels, SettingsTypedAndProcessTakesAnOrder) {
    const int k = pircejs();
    // Waits on the server under the numeric id 41 until a run fetches it.
    s.pievienot(QJsonValue(41), pasutijums(QStringLiteral("TLM-41")));
    TTelemaRest* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window l = klerks.on(w);
    // a fresh installation: the production address, nothing else
    EXPECT_TRUE(l.text(QStringLiteral("edRESTHttps")).endsWith(QStringLiteral("/edi/api/v1/")));
    EXPECT_TRUE(l.text(QStringLiteral("edClientID")).isEmpty());
    // the clerk reads the hours as they are kept, a one-digit hour with its blank
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("edLaiksNo"))->displayText(), QStringLiteral(" 0:10"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("edLaiksLidz"))->displayText(),
              QStringLiteral("23:59"));
    // each missing value is named before anything is sent
    l.type(QStringLiteral("edRESTHttps"), QString());
    // With the prefilled address cleared, the first check stops the run. Each press after that
    // supplies one value and is stopped by the next check.
    l.press(QStringLiteral("Process"));
    l.type(QStringLiteral("edRESTHttps"), s.adrese());
    l.press(QStringLiteral("Process"));
    l.type(QStringLiteral("edClientID"), QStringLiteral("zovade"));
    l.press(QStringLiteral("Process"));
    // Three presses give three messages in this order, one for each press. The list was not
    // cleared after opening, so the window itself raised no box either.
    EXPECT_EQ(klerks.shown(), (QStringList{QStringLiteral("Nav REST Https adrese!!!"),
                                           QStringLiteral("Nav ievadīts klienta ID!!!"),
                                           QStringLiteral("Nav ievadīta slēptā atslēga!!!")}));
    EXPECT_TRUE(s.pieprasijumi().isEmpty());
    // The quote and the ampersand would be altered by a request that failed to escape them.
    l.type(QStringLiteral("edSecretKey"), QStringLiteral("s3cr\"et&1"));
    l.tick(QStringLiteral("chkPasutImports"), true);
    // Makes the delivery date the order's date; it is stored below as PasutijumaDatumaFlag 1.
    l.press(QStringLiteral("Ņemt no Piegādes datuma"));
    // Only digits are typed; the field's format turns 2230 into 22:30, as the stored value shows.
    l.type(QStringLiteral("edLaiksLidz"), QStringLiteral("2230"));
    klerks.clearShown();
    l.press(QStringLiteral("Process"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Datu apmaiņa pabeigta !!!")})
        << saraksts(w).join(u'\n').toStdString();
    // 06.01.2026 is the delivery date of the XML; 05.01.2026 would mean the order date had been
    // taken.
    EXPECT_EQ(skaits(QStringLiteral(
                         "SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ = 'TLM-41' AND ISKLIENT = %1 AND "
                         "DATUMS = '06.01.2026'")
                         .arg(k)),
              1);
    // The order no longer waits on the server, so another run would not receive it again.
    EXPECT_TRUE(s.gaida().isEmpty());
    const QStringList rindas = saraksts(w);
    ASSERT_FALSE(rindas.isEmpty());
    EXPECT_EQ(rindas[0], QStringLiteral("LOG fails:") + tmp.path() + QStringLiteral("/TelemaaReceive.log"));
    QFile logs(tmp.file(QStringLiteral("TelemaaReceive.log")));
    ASSERT_TRUE(logs.open(QIODevice::ReadOnly));
    // The log is written in code page 1257 and must be decoded before its Latvian letters can be
    // compared.
    const QString teksts = core::fromCp1257(logs.readAll());
    EXPECT_TRUE(teksts.contains(QStringLiteral(" Pasūtījums Nr  TLM-41 datums 06.01.2026\r\n")))
        << teksts.toStdString();
    // Only the start of the secret is searched for, so a copy with the quote escaped would be
    // found too.
    EXPECT_FALSE(teksts.contains(QStringLiteral("s3cr")));

    // what was typed is kept, the secret protected
    reg::RegKey r;
    // Read from the settings store while the window is still open, so pressing "Process" has
    // already saved the values.
    ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\Telema"), false));
    EXPECT_EQ(r.readString(QStringLiteral("RESTHttps")), s.adrese());
    EXPECT_EQ(r.readInteger(QStringLiteral("PasutImports")), 1);
    EXPECT_EQ(r.readInteger(QStringLiteral("PasutijumaDatumaFlag")), 1);
    EXPECT_EQ(r.readString(QStringLiteral("LaiksNo")), QStringLiteral(" 0:10"));
    EXPECT_EQ(r.readString(QStringLiteral("LaiksLidz")), QStringLiteral("22:30"));
    // Never typed in this test: the department's initial value is stored along with the rest.
    EXPECT_EQ(r.readInteger(QStringLiteral("Isnodala")), 1);
    const QString glabata = r.readString(QStringLiteral("SecretKey"));
    // Both halves matter: the stored text is in protected form, and revealing it gives back
    // exactly what was typed.
    EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(glabata));
    EXPECT_EQ(LietotajaAizsardziba().Atklat(glabata), QStringLiteral("s3cr\"et&1"));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    // closing keeps what was typed since
    l.type(QStringLiteral("edClientID"), QStringLiteral("cits"));
    // The client ID was changed after the last run, so only closing the window can have stored the
    // new value.
    l.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    reg::RegKey pec;
    ASSERT_TRUE(pec.openKey(reg::root() + QStringLiteral("\\Telema"), false));
    EXPECT_EQ(pec.readString(QStringLiteral("ClientID")), QStringLiteral("cits"));
}

// A timer's run shows no box: its failure goes to the list, the log and the error rows, never the
// secret; the main window's worker closes the window it opened.
TEST_F(TelemaCels, TimerRunShowsNoBox) {
    {
        // Written before the window opens, because it takes its fields from the store. The secret
        // is deliberately not the one the successful runs use.
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Telema"), true);
        r.writeString(QStringLiteral("RESTHttps"), s.adrese());
        r.writeString(QStringLiteral("ClientID"), QStringLiteral("zovade"));
        r.writeString(QStringLiteral("SecretKey"), QStringLiteral("nepareizs-1"));
        // One import is switched on so the run has something to do; the error row searched for
        // below carries that import's name.
        r.writeInteger(QStringLiteral("SanPZImports"), 1);
    }
    TTelemaRest* w = Atvert();
    ASSERT_NE(w, nullptr);
    klerks.clearShown();
    // True although the login fails: the result tells that a run took place, not that it
    // succeeded. A refused start gives false, as the next test shows.
    EXPECT_TRUE(w->RunTelemaExchange(TTelemaRest::Automatiski));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    EXPECT_TRUE(saraksts(w).join(u'\n').contains(QStringLiteral("Kļūda iegūstot piekļuves kodu 401")))
        << saraksts(w).join(u'\n').toStdString();
    // At least one row, since the number of rows a failure leaves is not what is tested.
    EXPECT_GE(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS CONTAINING 'TelemaImportInvoices'")),
              1);
    // CONTAINING ignores case, so the secret would be found in any spelling of its letters.
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING 'nepareizs'")), 0);
}

// A timer's tick that comes while a run waits in a message box starts no second run.
TEST_F(TelemaCels, NoSecondRunWhileOneWaitsInABox) {
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Telema"), true);
        r.writeString(QStringLiteral("RESTHttps"), s.adrese());
        r.writeString(QStringLiteral("ClientID"), QStringLiteral("zovade"));
        r.writeString(QStringLiteral("SecretKey"), QStringLiteral("nepareizs-1"));
        r.writeInteger(QStringLiteral("PasutImports"), 1);
    }
    TTelemaRest* w = Atvert();
    ASSERT_NE(w, nullptr);
    // the box of the failed token is where the timer ticks
    struct Taimeris : ui::IMessages {
        TTelemaRest* w;
        // Initialised before the constructor's body installs this object, so it holds the previous
        // handler, which the destructor puts back.
        ui::IMessages* ieprieks = &ui::msg();
        QList<bool> otrie;
        QStringList raditi;
        explicit Taimeris(TTelemaRest* l) : w(l) { ui::setMessages(this); }
        ~Taimeris() override { ui::setMessages(ieprieks); }
        void show(const QString& t, const QString&, ui::Icon) override {
            // Every text is recorded, but only the failed login's box starts a run; reacting to
            // every box would also start one from the closing message.
            raditi << t;
            // Called from inside the box, with the first run still on the stack, just as a timer
            // would fire while the box waits.
            if (t.contains(QStringLiteral("Neizdevās inicializēt")))
                otrie << w->RunTelemaExchange(TTelemaRest::Automatiski);
        }
        // Questions are recorded the same way and answered with their default button, so nothing
        // blocks.
        ui::Btn ask(const QString& t, const QString& v, int, ui::Btn d, ui::Icon i) override {
            show(t, v, i);
            return d;
        }
    } taimeris(w);
    // Returns only when the whole run, nested attempt included, is over, so the lists can be
    // checked at once.
    klerks.on(w).press(QStringLiteral("Process"));
    // One attempt was made from the box, and it was refused.
    EXPECT_EQ(taimeris.otrie, QList<bool>{false}) << taimeris.raditi.join(u'|').toStdString();
    // A second run would have asked for a token of its own, so one request shows that the refusal
    // came before any traffic.
    EXPECT_EQ(s.pieprasijumi(QStringLiteral("POST auth/accessToken")).size(), 1);
    EXPECT_TRUE(taimeris.raditi.contains(QStringLiteral("Datu apmaiņa pabeigta !!!")));
}

// The orders window's export of one order to a Telema supplier goes through this window and hands
// back the status text.
TEST_F(TelemaCels, OrdersWindowSendsOneOrder) {
    Galvenais();
    const int k = skaits(QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN"));
    // FTP_TIPS 4 makes the client a supplier reached through this exchange. Without a bank the
    // export has a reason to stop early.
    db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS = 4, ISBANKA = NULL WHERE ISN = %1").arg(k))
        .exec();
    db::Query q(c(),
                QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS) "
                               "VALUES ('TLM-9', '05.01.2026', %1, 1, 1) RETURNING ISN")
                    .arg(k));
    q.open();
    const int p = q.field(0).asInt();
    c().shared().commitRetaining();
    // The status text names the bank, so the refusal is handed back to the caller as text.
    EXPECT_TRUE(PasutijumuSutitaji().Telema(p).contains(QStringLiteral("banka")));
    EXPECT_TRUE(s.pieprasijumi().isEmpty());
    // This test never opens the window through the menu, yet it must exist after the export and
    // stay hidden.
    ASSERT_NE(TelemaRest, nullptr);
    EXPECT_FALSE(TelemaRest->isVisible());
}

// An order to a Telema supplier that the operator does not take (its error status, a page of HTML or
// bytes that are no JSON with 200, no operator at all): "Process" says how many it did not take instead
// of the run's "pabeigta", and the order stays unsent for the next run.
TEST_F(TelemaCels, AnOrderTheOperatorDidNotTakeIsToldAsNotTaken) {
    const int k = testlib::ERekinaDati(c()).klients(testlib::EKlients{
        .nosaukums = QStringLiteral("Piegādātājs Telema"), .regNr = QStringLiteral("40003000777")});
    db::Query(c(), QStringLiteral(
                       "UPDATE N_KLIENT SET FTP_KLKODS = 'SUP1', FTP_TIPS = 4, VALSTS = 'LV' WHERE ISN = %1")
                       .arg(k))
        .exec();
    // Department 1 is the one the order below is written for.
    db::Query(c(), QStringLiteral("UPDATE N_DEPART SET TELEMAA_KODS = '4750000000024' WHERE ISN = 1")).exec();
    db::Query q(c(),
                QStringLiteral("INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, PIEGADPIRCEJS) "
                               "VALUES ('TLM-7', '05.01.2026', %1, 1, 1) RETURNING ISN")
                    .arg(k));
    q.open();
    const int p = q.field(0).asInt();
    // The key is read before the query is closed, since the order's line needs it.
    q.close();
    // The goods are the lowest key above 1, so no particular article is assumed.
    db::Query(c(), QStringLiteral(
                       "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, CENA, NODOKLIS) "
                       "VALUES (%1, (SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1), 5, 5, 10, 21)")
                       .arg(p))
        .exec();
    c().shared().commitRetaining();
    // Gives the order's stored send status, with null counted as 0: 0 while it is unsent, 1 once
    // it was taken.
    const auto nosutits = [&] {
        return skaits(QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = %1").arg(p));
    };
    TTelemaRest* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edClientID"), QStringLiteral("zovade"));
    l.type(QStringLiteral("edSecretKey"), QStringLiteral("s3cr\"et&1"));
    l.tick(QStringLiteral("chkPasutExports"), true);
    // The server lives only inside the lambda, so its address is well formed but nobody answers
    // there afterwards.
    const QString prom = [] {
        testlib::TelemaServeris beigts;
        return beigts.adrese();
    }();
    // The first body carries the same statusCode 1 as the success further down, so the HTTP status
    // 500 has to decide. The two answers with 200 test the opposite: there the body has to decide.
    // A null body stands for the address without a server.
    const struct {
        int statuss;
        const char* saturs;
    } atbildes[] = {
        {500, "{\"statusCode\":1}"},
        {200, "<html><body>Apkope</body></html>"},
        {200, "\x01 nav JSON {"},
        {0, nullptr}, // nothing listens
    };
    for (const auto& a : atbildes) {
        if (a.saturs) s.sutisanasAtbilde(a.statuss, QString::fromUtf8(a.saturs));
        // Typed anew on every round, because the last one uses the dead address.
        l.type(QStringLiteral("edRESTHttps"), a.saturs ? s.adrese() : prom);
        klerks.clearShown();
        l.press(QStringLiteral("Process"));
        const std::string kas = a.saturs ? a.saturs : "(prom)";
        // Stops here on an empty list, since last() below needs an entry.
        ASSERT_FALSE(klerks.shown().isEmpty()) << kas;
        // Still "1 of 1" on every round: the same order is offered again because the round before
        // left it unsent. Had it been marked as sent, the next round would have nothing to send.
        EXPECT_EQ(klerks.shown().last(), QStringLiteral("Telema nepieņēma 1 no 1 nosūtītajiem dokumentiem"))
            << kas << '\n'
            << saraksts(w).join(u'\n').toStdString();
        EXPECT_EQ(saraksts(w).last(), QStringLiteral("Telema nepieņēma 1 no 1 nosūtītajiem dokumentiem"))
            << kas;
        EXPECT_FALSE(klerks.shown().contains(QStringLiteral("Datu apmaiņa pabeigta !!!"))) << kas;
        EXPECT_EQ(nosutits(), 0) << kas;
    }
    // the operator's own success: sent and marked
    s.sutisanasAtbilde(200, QStringLiteral("{\"statusCode\":1,\"message\":\"OK\"}"));
    // The last round left the dead address in the field.
    l.type(QStringLiteral("edRESTHttps"), s.adrese());
    klerks.clearShown();
    l.press(QStringLiteral("Process"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Datu apmaiņa pabeigta !!!")})
        << saraksts(w).join(u'\n').toStdString();
    // The same order that stayed at 0 through four refusals is now marked, so the status changes
    // only with an accepted answer.
    EXPECT_EQ(nosutits(), 1);
}

} // namespace
