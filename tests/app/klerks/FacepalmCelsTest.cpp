// The clerk's walk of the Facepalm connector window on the demonstration firm against a local stand-in
// of the shop's order list: opened from its menu entry, the settings typed through every check and
// kept, orders written once each with their buyers, lines with a missing id or a bad price told and
// written with their replacements, and an answer that is no array refused.
#include "exchange/facepalm/WWWFacepalmForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/RunasZime.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/peers/FacepalmServeris.h"
#include "tests/testlib/AtceltDarbu.h"
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <tuple>

namespace {

// Drives the real connector window through the clerk's presses and checks every outcome from
// outside. The fixture seeds a department and one goods item, opens the window with a fixed clock
// and the local server's certificate, and offers small SQL readers and an order builder. A test
// loads the server's next answer, presses a job button, then compares the window's process list,
// the messages shown, the database rows and the run mark in the registry. The answer has to be
// loaded before the press, because the press runs the whole job. Rows and process lines pile up
// within a test, so later stages count from what earlier ones left.
class FacepalmCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // The number 941 comes back twice in the first test: as the saved department setting and
        // as the department on every imported order line.
        db::Query(c(), QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (941, 'Facepalm noliktava')"))
            .exec();
        // ARTIKULS is what an incoming line's id is matched against, so a line with id FP-77 lands
        // on this item. The rate of 21 is why stored prices are multiplied by 1.21 before they are
        // compared.
        db::Query(c(),
                  QStringLiteral("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS) VALUES "
                                 "(94101, 1, 'Zeķes', 'FP-77', 21)"))
            .exec();
        // Commits the two rows yet keeps the transaction going, so a later rollback can't take
        // them away.
        c().shared().commitRetaining();
    }
    // Gives null when the menu path opens no window, hence the ASSERT_NE after each call. Clock
    // and certificate are set before the caller gets the window, so no job can run without them.
    TWWWFacepalm* Atvert() {
        TWWWFacepalm* w = KlerkaDiena::Atvert<TWWWFacepalm>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar Facepalm WWW veikalu")});
        if (w) {
            // The lambda holds the fixture's pointer, so the window must not ask for the time
            // after the fixture is gone. A fixed time lets the run mark be compared exactly.
            w->pulkstenis = [this] { return laiks; };
            w->caFails = srv.sertifikats();
        }
        return w;
    }
    // Reads the first row without testing for the end, so the query must return one; a COUNT
    // without GROUP BY does, even over an empty table.
    int skaits(const QString& s) {
        db::Query q(c(), s);
        q.open();
        return q.field(0).asInt();
    }
    // A query without rows gives an empty string, so a comparison with a non-empty value fails
    // plainly instead of reading past the end.
    QString vertiba(const QString& s) {
        db::Query q(c(), s);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    // Values go in unchecked, so a test can pass a date such as "nav datums". The registration
    // number has 17 digits on purpose of the check in the first test, which expects 15 of them to
    // be stored.
    static QJsonObject pasutijums(const QString& nr, const QString& epasts, const QString& datums,
                                  const QJsonArray& rindas) {
        return QJsonObject{{QStringLiteral("name"), nr},
                           {QStringLiteral("updated_at"), datums},
                           {QStringLiteral("payment_type"), QStringLiteral("nav-tada")},
                           {QStringLiteral("user"),
                            QJsonObject{{QStringLiteral("name"), QStringLiteral("Ilze Ozola")},
                                        {QStringLiteral("email"), epasts},
                                        {QStringLiteral("phone"), QStringLiteral("29000000")},
                                        {QStringLiteral("regnr"), QStringLiteral("40000000000123456")},
                                        {QStringLiteral("taxnr"), QStringLiteral("LV40000000000")}}},
                           {QStringLiteral("delivery_address"), QStringLiteral("Ozolu iela 7")},
                           {QStringLiteral("delivery_city"), QStringLiteral("Valmiera")},
                           {QStringLiteral("data"), rindas}};
    }
    // The shop's address and key and the orders' department, as the clerk types and picks them.
    void iestatit(testlib::Window& l) {
        // Fills the three settings the window insists on before it will receive orders; it presses
        // no job, so the caller decides when the first request goes out.
        l.type(QStringLiteral("edFTPVieta"), srv.adrese());
        l.type(QStringLiteral("edFTPUserName"), QStringLiteral("fp_Sl3pens"));
        l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Facepalm noliktava"));
    }
    // Counts flagged orders of the whole firm, not just this test's. The first test compares with
    // plain numbers and so relies on a database that starts with none; the receipt test takes the
    // count beforehand and compares with that.
    int webPasutijumi() {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'"));
    }

    testlib::FacepalmServeris srv{QStringLiteral("fp_Sl3pens")};
    // Later than the mark planted in the receipt test (1 December), so a mark that moved can be
    // told from one that stayed.
    const QDateTime laiks{QDate(2026, 12, 16), QTime(9, 5, 7)};
};

// The stages share one window and one database: the order count goes to 2, then 3, and must stay
// at 3 through the bad answers. Moving a stage changes the numbers expected after it.
TEST_F(FacepalmCels, ChecksInTurnThenOrdersAreWrittenOnceEach) {
    TWWWFacepalm* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datu apmaiņa ar Facepalm"));
    EXPECT_EQ(w->edFTPUserName->echoMode(), QLineEdit::Password);
    for (const char* g : {"rdAtlikumi", "rdSanemt"})
        EXPECT_EQ(w->findChild<ui::RadioGroup*>(QLatin1String(g))->itemIndex(), 0) << g;
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window l = klerks.on(w);
    // Steps add up: each supplies one more setting and names the complaint expected with the
    // settings so far, which pins the order of the checks as address, key, department. The entry
    // with nullptr expects no complaint, as by then nothing is missing.
    ParbauditSolus(
        klerks, l, QStringLiteral("Pasūtījumu datu apmaiņa"),
        {{[] {}, "Nav ievadīta WEB adrese !!!"},
         {[&] { l.type(QStringLiteral("edFTPVieta"), srv.adrese()); }, "Nav ievadīta WEB atslēga !!!"},
         {[&] { l.type(QStringLiteral("edFTPUserName"), QStringLiteral("fp_Sl3pens")); },
          "Nav ievadīta nodaļa/noliktava !!!"},
         {[&] { l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Facepalm noliktava")); }, nullptr}},
        [&](bool skrien) {
            if (skrien) EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumu saņemti"));
        });
    // the stock job has nothing to send: it says so, never as sent, and marks no run
    klerks.clearShown();
    l.press(QStringLiteral("Sūtīt atlikumus"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Nav atlikumu, ko sūtīt"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Nav atlikumu, ko sūtīt"));
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();
    // An empty text here stands for no mark; a job with nothing to send must not look like one
    // that ran.
    EXPECT_EQ(Zime(reg::root() + QStringLiteral("\\WWWFacepalm"), QStringLiteral("LastAtlikumi")), QString());
    // Read while the window is still open, so the settings have to reach the database without
    // waiting for it to close.
    EXPECT_EQ(vertiba(QStringLiteral("SELECT E_SHOP_FTP_USERNAME FROM N_ISI2")),
              QStringLiteral("fp_Sl3pens"));
    // The department is kept by its number, not by the name picked in the list.
    EXPECT_EQ(vertiba(QStringLiteral("SELECT E_SHOP_ISNODALA_IN FROM N_ISI2")), QStringLiteral("941"));

    // orders: a known goods code, a line without id, a price given as text and one that is no number,
    // a buyer met twice, and an order without a date among good ones
    const QJsonObject labaRinda{{QStringLiteral("id"), 1},
                                {QStringLiteral("name"), QStringLiteral("Cepure")},
                                {QStringLiteral("price"), QStringLiteral("12.346")},
                                {QStringLiteral("quantity"), 2}};
    // FP-1001 mixes a known item, a quantity given as text and a line without id. FP-1002 fails on
    // its date alone, since its line is the same good one FP-1003 starts with. FP-1003 adds a
    // price with a decimal comma.
    srv.pasutijumi({
        pasutijums(QStringLiteral("FP-1001"), QStringLiteral("ilze@example.lv"),
                   QStringLiteral("2024-05-02 10:00:00"),
                   {QJsonObject{{QStringLiteral("id"), QStringLiteral("FP-77")},
                                {QStringLiteral("name"), QStringLiteral("Zeķes")},
                                {QStringLiteral("price"), 2.42},
                                {QStringLiteral("quantity"), QStringLiteral("3")}},
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("Bez koda")},
                                {QStringLiteral("price"), 1},
                                {QStringLiteral("quantity"), 1}}}),
        pasutijums(QStringLiteral("FP-1002"), QStringLiteral("ilze@example.lv"), QStringLiteral("nav datums"),
                   {labaRinda}),
        pasutijums(QStringLiteral("FP-1003"), QStringLiteral("ilze@example.lv"), QStringLiteral("2024-05-03"),
                   {labaRinda, QJsonObject{{QStringLiteral("id"), 2},
                                           {QStringLiteral("name"), QStringLiteral("Šalle")},
                                           {QStringLiteral("price"), QStringLiteral("12,5")},
                                           {QStringLiteral("quantity"), 1}}}),
    });
    // Taken before the import because the firm already has clients; the three orders share one
    // e-mail address, so exactly one client may be added.
    const int klienti = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    // Remembers how many messages were shown so far, so that the comparison below sees those of
    // this run alone.
    size_t zinas = klerks.shown().size();
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    // Only FP-1002 counts as an error. A bad line does not fail its order: FP-1001 and FP-1003 are
    // written despite theirs.
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumi ierakstīti 2, jau bija 0, ar kļūdu 1")))
        << ProcesaRindas(w).join(u'\n').toStdString();
    // the order it could not write is counted in the closing line
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumi saņemti, netika ierakstīti 1 no 3"));
    // The two faulty lines are told in the order they arrive. FP-1002 adds no message here; it
    // shows up in the process list's counts instead.
    EXPECT_EQ(klerks.shown().mid(qsizetype(zinas)),
              (QStringList{QStringLiteral("Kļūda ielasot precs ID pasūtījumā FP-1001"),
                           QStringLiteral("Kļūda ielasot cenu pasūtījumā FP-1003 Cena=\"12,5\"")}));
    EXPECT_EQ(webPasutijumi(), 2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti + 1);
    // The 17 digits sent come back as their first 15: 40000000000123456 is stored as
    // 400000000001234.
    EXPECT_EQ(vertiba(QStringLiteral("SELECT REGNR FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'ilze@example.lv'")),
              QStringLiteral("400000000001234"));
    // Inner joins drop a line whose goods row doesn't exist, so the four rows expected below also
    // prove that goods were created for the unknown ids. Sorting by line number within an order
    // makes the list comparable as a whole.
    db::Query q(
        c(), QStringLiteral(
                 "SELECT P.NR_PAVADZ, P.DATUMS, P.ISNODALA, N.ARTIKULS, R.CENA, R.DAUDZUMS FROM O_PASPAV P "
                 "JOIN O_PASPRC R ON R.ISPASPAV = P.ISN JOIN N_KLPREC N ON N.ISN = R.ISPRECE "
                 "WHERE P.WEB_PASUTIJUMS = 'T' ORDER BY P.NR_PAVADZ, R.ISN"));
    QStringList ir;
    // CENA holds the price without tax, so 1.21 brings back the shop's price: 2.42 is kept as 2.00
    // and gives 2.42 again, while 12.346 appears as 12.35 at two decimals.
    for (q.open(); !q.eof(); q.next())
        ir << QStringLiteral("%1|%2|%3|%4|%5|%6")
                  .arg(q.field(0).asString(), q.field(1).asDate().toString(Qt::ISODate),
                       q.field(2).asString(), q.field(3).asString())
                  .arg(q.field(4).asDouble() * 1.21, 0, 'f', 2)
                  .arg(q.field(5).asDouble());
    // Shows the replacements: the line without id gets an article made from the order number, and
    // the price "12,5" becomes 0.00 rather than 12.50. The numeric ids 1 and 2 serve as articles
    // in text form.
    EXPECT_EQ(ir, (QStringList{QStringLiteral("FP-1001|2024-05-02|941|FP-77|2.42|3"),
                               QStringLiteral("FP-1001|2024-05-02|941|Bez FP-1001-1|1.00|1"),
                               QStringLiteral("FP-1003|2024-05-03|941|1|12.35|2"),
                               QStringLiteral("FP-1003|2024-05-03|941|2|0.00|1")}));
    // a rerun writes nothing; the mended order comes in
    srv.pasutijumi({pasutijums(QStringLiteral("FP-1001"), QStringLiteral("ilze@example.lv"),
                               QStringLiteral("2024-05-02"), {labaRinda}),
                    pasutijums(QStringLiteral("FP-1002"), QStringLiteral("ilze@example.lv"),
                               QStringLiteral("2024-05-02"), {labaRinda})});
    // FP-1001 now carries another line and a date without time, yet still counts as already there,
    // so changed contents don't bring it in again. FP-1002 left nothing behind when it failed, so
    // with a proper date it is written as new.
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumi ierakstīti 1, jau bija 1, ar kļūdu 0")));
    EXPECT_EQ(webPasutijumi(), 3);

    // an answer that is no array: told, nothing written
    srv.atbildet(200, QStringLiteral(R"({"orders":[]})"));
    zinas = klerks.shown().size();
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Kļūda Facepalm pasūtījumu datu struktūrā")));
    // Exactly one message for the failed run; a second would mean the same fault is reported
    // twice.
    EXPECT_EQ(klerks.shown().size(), zinas + 1);
    // nor is an answer cut short, which is no JSON at all
    srv.atbildet(200, QStringLiteral(R"([{"name":"FP-1004","data":[)"));
    // The previous run left the same error text in the list, so the search has to begin after the
    // lines already there; otherwise it would pass on the old one.
    const int rindasPirms = w->lstProcess->count();
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w)
                    .mid(rindasPirms)
                    .contains(QStringLiteral("Kļūda Facepalm pasūtījumu datu struktūrā")));
    EXPECT_EQ(webPasutijumi(), 3);
    srv.atbildet(500, QStringLiteral("<html>oops</html>"));
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Kļūda 500 ielasot pasūtījumus")));
    EXPECT_EQ(webPasutijumi(), 3);
    // the key rides in the query as the shop asks, and is never shown
    for (const QJsonObject& p : srv.pieprasijumi())
        EXPECT_TRUE(p.value(QStringLiteral("path"))
                        .toString()
                        .startsWith(QStringLiteral("/api/tolvern/orders?apiKey=")));
    // Looks through the process lines and the messages for the key's tail, so a text that shows
    // just part of the key with that tail is caught too.
    for (const QString& t : ProcesaRindas(w) + klerks.shown())
        EXPECT_FALSE(t.contains(QStringLiteral("Sl3pens"))) << t.toStdString();
}

// A receipt whose list the shop answers with its error status, a page of HTML or bytes that are no JSON
// with 200, or whose connection closes before its answer or half-way through it: told as orders not
// received and the run mark left where it was; the run after it takes the order in once and marks.
TEST_F(FacepalmCels, AReceiptTheShopDidNotAnswerLeavesTheMark) {
    const QDateTime agrak(QDate(2026, 12, 1), QTime(7, 0));
    const auto teksts = &ZimesTeksts;
    // Planted before the window opens, at a path written out in full. It has to be the path
    // registraCels() gives, since the mark is read back from there.
    IestatitZimi(QStringLiteral("Software\\Tolvern\\Kalnavo\\WWWFacepalm"), QStringLiteral("LastReceive"),
                 agrak);
    TWWWFacepalm* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    iestatit(l);
    // Reads the registry anew at each call, so it shows the mark as the latest run left it.
    const auto zime = [&] { return Zime(w->registraCels(), QStringLiteral("LastReceive")); };
    const QJsonObject rinda{{QStringLiteral("id"), QStringLiteral("FP-77")},
                            {QStringLiteral("name"), QStringLiteral("Zeķes")},
                            {QStringLiteral("price"), 2.42},
                            {QStringLiteral("quantity"), 1}};
    // Kept as text because the server is given a raw body; the same list is first cut off half-way
    // and later sent whole, so the difference lies in the transfer and not in the contents.
    const QString saraksts = QString::fromUtf8(
        QJsonDocument(QJsonArray{pasutijums(QStringLiteral("FP-2001"), QStringLiteral("ilze@example.lv"),
                                            QStringLiteral("2024-05-02 10:00:00"), {rinda})})
            .toJson(QJsonDocument::Compact));
    const int pirms = webPasutijumi();
    // One row per way of failing, with the reason the clerk should read. Both broken connections
    // share one reason, and so do HTML and broken JSON under status 200: a good status alone
    // doesn't make a receipt.
    const struct {
        int statuss;
        QString teksts;
        const char* kapec;
    } atteikumi[] = {
        {500, QStringLiteral("<html>oops</html>"), "veikals atbildēja ar kļūdu 500"},
        {200, QStringLiteral("<html><body>Apkope</body></html>"), "veikala atbilde nav pasūtījumu saraksts"},
        {200, QStringLiteral("\x01 nav JSON {"), "veikala atbilde nav pasūtījumu saraksts"},
        {-2, QString(), "savienojums ar veikalu neizdevās"}, // closed before any answer
        {-3, saraksts, "savienojums ar veikalu neizdevās"},  // cut half-way through the list
    };
    for (const auto& a : atteikumi) {
        srv.atbildet(a.statuss, a.teksts);
        // Emptied before each press, so the checks below can't be met or spoiled by lines from the
        // case before.
        w->lstProcess->clear();
        l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
        const QStringList r = ProcesaRindas(w);
        const QString beigas = QStringLiteral("Pasūtījumi netika saņemti: ") + QString::fromUtf8(a.kapec);
        EXPECT_EQ(r.last(), beigas) << a.statuss << '\n' << r.join(u'\n').toStdString();
        EXPECT_EQ(w->StatusBar1->text(), beigas);
        EXPECT_FALSE(r.contains(QStringLiteral("Pasūtījumu saņemti"))) << a.statuss;
        // Still the planted time: had a failed run moved the mark to laiks, the texts would
        // differ.
        EXPECT_EQ(zime(), teksts(agrak)) << a.statuss;
        EXPECT_EQ(webPasutijumi(), pirms) << a.statuss;
    }
    srv.atbildet(200, saraksts);
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    // Pressed twice in a row: the second run gets the same order again, must still end as
    // received, and must not add a second copy, hence pirms + 1 below.
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumu saņemti"));
    EXPECT_EQ(zime(), teksts(laiks));
    EXPECT_EQ(webPasutijumi(), pirms + 1);
}

// A stop pressed while the orders come in ends the job at once between two orders: those written stand
// whole with all their lines and records, the run leaves no mark, and the next run writes the rest, none
// twice.
TEST_F(FacepalmCels, AStopEndsTheImportBetweenWholeOrders) {
    TWWWFacepalm* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    iestatit(l);
    // Enough orders for the stop to land inside the run; the checks after it demand that some but
    // not all 40 were written.
    const int kSkaits = 40;
    QJsonArray visi;
    for (int n = 1; n <= kSkaits; ++n) {
        QJsonArray rindas;
        for (int r = 1; r <= 3; ++r)
            rindas << QJsonObject{{QStringLiteral("id"), QStringLiteral("FP-77")},
                                  {QStringLiteral("name"), QStringLiteral("Zeķes")},
                                  {QStringLiteral("price"), r},
                                  {QStringLiteral("quantity"), n}};
        visi << pasutijums(QStringLiteral("FS-%1").arg(n), QStringLiteral("ilze@example.lv"),
                           QStringLiteral("2024-05-02"), rindas);
    }
    srv.pasutijumi(visi);
    // Gives one number per order that has lines. An order without lines is missing from the join,
    // so comparing with a list of threes as long as the order count catches both missing and
    // surplus lines.
    const auto rindasPaPasutijumiem = [&] {
        db::Query q(
            c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                                "P.NR_PAVADZ STARTING WITH 'FS-' GROUP BY P.ISN"));
        QList<int> r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asInt();
        return r;
    };
    const auto ierakstiti = [&] {
        return skaits(QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'FS-'"));
    };
    {
        // Has to exist before the press, since the press comes back only when the job has ended.
        // The block ends its life before the second run, which must go through undisturbed.
        testlib::CancelLateJob stop(5);
        l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
        // Without a stop that was really pressed, the checks on a partial import would mean
        // nothing, so the test ends here.
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    const int pirmaReize = ierakstiti();
    EXPECT_GT(pirmaReize, 0);
    EXPECT_LT(pirmaReize, kSkaits);
    EXPECT_EQ(rindasPaPasutijumiem(), QList<int>(pirmaReize, 3));
    // One import record for each order written, so a stop can't fall between an order and its
    // record.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_WEB_IMPORTI WHERE PARTNERIS = 'FACEPALM'")),
              pirmaReize);
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pārtraukts"));
    {
        reg::RegKey r;
        // Holds both when the key isn't there and when it exists without the value; either way the
        // stopped run left no mark.
        EXPECT_FALSE(r.openKey(w->registraCels(), false) && r.valueExists(QStringLiteral("LastReceive")));
    }
    // The same 40 orders are offered again. Had the first run written 7, this one must report 33
    // written and 7 already there.
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumi ierakstīti %1, jau bija %2, ar kļūdu 0")
                                              .arg(kSkaits - pirmaReize)
                                              .arg(pirmaReize)))
        << ProcesaRindas(w).join(u'\n').toStdString();
    EXPECT_EQ(ierakstiti(), kSkaits);
    EXPECT_EQ(rindasPaPasutijumiem(), QList<int>(kSkaits, 3));
}

TEST_F(FacepalmCels, SettingsAndSchedulesAreKeptAcrossAStart) {
    TWWWFacepalm* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    iestatit(l);
    w->findChild<ui::RadioGroup*>(QStringLiteral("rdAtlikumi"))->setItemIndex(2);
    l.type(QStringLiteral("edAtlikumiTime"), QStringLiteral("40"));
    w->findChild<ui::RadioGroup*>(QStringLiteral("rdSanemt"))->setItemIndex(2);
    l.type(QStringLiteral("edSanemtTime"), QStringLiteral("15"));
    // Fetched now because the path is needed after the window is deleted.
    const QString atslega = w->registraCels();
    // No job is pressed in this test, so the settings must be kept by the editing or the closing
    // itself, not by a run.
    delete w;
    // In SQL, joining with a NULL gives NULL, so a single setting left unsaved spoils the whole
    // text.
    EXPECT_EQ(
        vertiba(QStringLiteral(
            "SELECT E_SHOP_FTP || '|' || E_SHOP_FTP_USERNAME || '|' || E_SHOP_ISNODALA_IN FROM N_ISI2")),
        srv.adrese() + QStringLiteral("|fp_Sl3pens|941"));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(atslega, false));
        // The choices are kept as whole numbers and the times as text. The times differ, 40 and
        // 15, so values swapped between the two schedules would show.
        EXPECT_EQ(r.readInteger(QStringLiteral("AutoPrecuAtlikumi")), 2);
        EXPECT_EQ(r.readString(QStringLiteral("AtlikumiTime")), QStringLiteral("40"));
        EXPECT_EQ(r.readInteger(QStringLiteral("AutoSanemt")), 2);
        EXPECT_EQ(r.readString(QStringLiteral("SanemtTime")), QStringLiteral("15"));
    }
    // From here the checks go through w directly, because l was made for the window just deleted.
    w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edFTPVieta->text(), srv.adrese());
    EXPECT_EQ(w->edFTPUserName->text(), QStringLiteral("fp_Sl3pens"));
    EXPECT_EQ(w->edFTPUserName->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->cmbNodalaIn->currentText(), QStringLiteral("Facepalm noliktava"));
    // Inside this loop vertiba is the expected text from the tuple and hides the fixture's method
    // of that name.
    for (const auto& [grupa, lauks, vertiba] :
         {std::tuple{"rdAtlikumi", "edAtlikumiTime", "40"}, std::tuple{"rdSanemt", "edSanemtTime", "15"}}) {
        EXPECT_EQ(w->findChild<ui::RadioGroup*>(QLatin1String(grupa))->itemIndex(), 2) << grupa;
        EXPECT_EQ(w->findChild<QLineEdit*>(QLatin1String(lauks))->text(), QLatin1String(vertiba)) << lauks;
    }
}

} // namespace
