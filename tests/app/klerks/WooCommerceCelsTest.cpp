// The clerk's walk of the WooCommerce connector window on the demonstration firm: opened from its menu
// entry with the defaults of a first start, the settings typed one by one through every parameter
// check, the jobs dispatched to the shops "Sūtīt uz :" names, the selections ticked and rebuilt, and
// what the window keeps in the settings row and its registry key.
#include "common/data/Epasts.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/output/Dizainers.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "exchange/woocommerce/WooAtlikumi.h"
#include "exchange/woocommerce/WooTarvik.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/exchange/woocommerce/WooVeikalaDb.h"
#include "tests/peers/FtpsServeris.h"
#include "tests/peers/PostServeris.h"
#include "tests/peers/WooServeris.h"
#include "tests/testlib/AizsargataVertiba.h"
#include "tests/testlib/AtceltDarbu.h"
#include "tests/testlib/Valoda.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimeZone>

namespace {

// A request's body, or a "<path> <body>" line, with its JSON in one member order: the shop reads a body
// by its members, not by their order, so bodies compare by members and values.
QString vienadots(const QString& s) {
    // The text is cut at the first brace, so a method or path in front of the JSON is kept as it
    // is and the body alone is brought into one order. Text without a brace goes back unchanged.
    const qsizetype i = s.indexOf(u'{');
    if (i < 0) return s;
    const QJsonDocument d = QJsonDocument::fromJson(s.mid(i).toUtf8());
    // QJsonObject keeps its members sorted by key, so writing the parsed body back gives one order
    // whatever the input had: x {"b":1,"a":2} becomes x {"a":2,"b":1}. Text that does not parse is
    // returned unchanged, so a failed comparison shows the body as it came.
    return d.isNull() ? s : s.left(i) + QString::fromUtf8(d.toJson(QJsonDocument::Compact));
}
// Takes the list by value and rewrites its copies, so that an expected list can be written in the
// order easiest to read and still match what the requests give.
QStringList vienadoti(QStringList l) {
    for (QString& s : l)
        s = vienadots(s);
    return l;
}

// Fixture of the connector window tests: it adds departments, goods groups and a supplier to the
// demonstration firm, opens the window with a fixed clock and offers a window already filled in
// for a shop. The clock matters because run marks, sale end dates and receipt dates are compared
// with it to the second or to the day.
class WooCommerceCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        // Gives the test a key file of its own in the temporary folder. TearDown clears the path
        // again, so the next test does not point into a folder that belonged to this one.
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
        // departments whose keys hold one another's digits: a stored list ticks whole keys only
        for (const auto& [isn, vards] : {std::pair{903, "Woo Rīga"}, std::pair{905, "Woo Cēsis"},
                                         std::pair{915, "Woo Talsi"}, std::pair{9, "Woo Bauska"}})
            db::Query(c(), QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, '%2')")
                               .arg(isn)
                               .arg(QString::fromUtf8(vards)))
                .exec();
        // Two goods groups for the check lists. RiepasUnDiski also puts its rim into 904, so the
        // name Woo Riepas turns up there as an attribute value.
        for (const auto& [isn, vards] : {std::pair{904, "Woo Riepas"}, std::pair{909, "Woo Diski"}})
            db::Query(c(), QStringLiteral("INSERT INTO N_PAPILDGRUP3 (ISN, GNOS) VALUES (%1, '%2')")
                               .arg(isn)
                               .arg(QString::fromUtf8(vards)))
                .exec();
        // one goods item with a supplier, for the suppliers' lists
        db::Query(c(), QStringLiteral(
                           "UPDATE N_KLPREC SET ISPRKLIENT = (SELECT MIN(ISN) FROM N_KLIENT WHERE ISN > 1) "
                           "WHERE ISN = (SELECT MIN(ISN) FROM N_KLPREC)"))
            .exec();
        // Everything above is committed before a window opens, so the lists that the window fills
        // can show the new rows whichever transaction reads them.
        c().shared().commitRetaining();
    }
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    // The window on the shop stand-in `srv`, its key pair typed and orders received into Woo Rīga.
    TWWWWooCommerce* AtvertVeikalam(const testlib::WooServeris& srv, const QString& atslega,
                                    const QString& noslepums) {
        // Fills in the settings that the window's checks ask for, so that a job can be started at
        // once, and passes on null when the window did not open, so a caller asserts once on the
        // result.
        TWWWWooCommerce* w = Atvert();
        if (!w) return nullptr;
        // The certificate file is set before a job uses the address, so that the HTTPS connection
        // to the local server can be verified.
        w->caFails = srv.sertifikats();
        testlib::Window l = klerks.on(w);
        l.type(QStringLiteral("edWebAdrese"), srv.adrese());
        l.type(QStringLiteral("edAPIUserName"), atslega);
        l.type(QStringLiteral("edAPIParole"), noslepums);
        l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga"));
        return w;
    }
    TWWWWooCommerce* Atvert() {
        // Calls the base class by its qualified name, since this Atvert hides the template of the
        // same name.
        TWWWWooCommerce* w = KlerkaDiena::Atvert<TWWWWooCommerce>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar WooCommerce WWW veikalu")});
        // When the window asks for the time it gets laiks, so marks and dates can be compared
        // exactly. A test can replace this function to move on by whole days, as the stock test
        // does.
        if (w) w->pulkstenis = [this] { return laiks; };
        return w;
    }
    // Reads one column of the settings row as text. The column name is put into the SQL text
    // because a name cannot be a parameter, so callers pass literals.
    QString kolonna(const char* k) {
        db::Query q(c(), QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(QLatin1String(k)));
        q.open();
        return q.field(0).asString();
    }
    // A tyre and a rim of a season's group, neither in the shop yet: the other goods kept from the web.
    void RiepasUnDiski() {
        // The receipt is dated one day before the clock and gives the rim a purchase price of 62.5
        // with 20 per cent VAT, that is 75, from which the second shop's margin class is worked
        // out.
        const QDate vakar = laiks.date().addDays(-1);
        // The order of the statements counts. Withholding the goods comes first, so that the two
        // inserted afterwards stay open for the web; the season group comes before the group below
        // it; and the receipt comes before its line, whose SELECT finds the receipt by its number.
        for (const QString& sql :
             {QStringLiteral("UPDATE N_KLPREC SET WEB_NESUTIT = 'T'"),
              QStringLiteral(
                  "INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD, KODS, ISPARENT) VALUES (9201, 'Vasaras', "
                  "'31', '41', 0)"),
              QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9202, 'Riepas', 9201)"),
              QStringLiteral("INSERT INTO N_PAPILDGRUP2 (ISN, GNOS) VALUES (9301, 'R')"),
              QStringLiteral("INSERT INTO N_PAPILDGRUP2 (ISN, GNOS) VALUES (9302, 'r')"),
              QStringLiteral(
                  "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, ISPAPILDGRUP2, "
                  "ISPAPILDGRUP3, FIELD1, "
                  "FIELD3, FIELD4, FIELD22) VALUES (99201, 'Disks 16', 'D16', 9202, 100, 9301, 904, "
                  "'205', '16', '5', 'OZ')"),
              QStringLiteral(
                  "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, ISPAPILDGRUP2, FIELD3) "
                  "VALUES (99202, 'Riepa ZR17', '', 9202, 100, 9302, 'ZR17')"),
              QStringLiteral(
                  "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NR_PAVADZ) VALUES (903, '%1', 'WOO-R1')")
                  .arg(vakar.toString(Qt::ISODate)),
              QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) "
                             "SELECT ISN, 99201, 1, 62.5, 0, 20 FROM O_PAVADZ WHERE NR_PAVADZ = 'WOO-R1'")})
            db::Query(c(), sql).exec();
        c().shared().commitRetaining();
    }
    const QDateTime laiks{QDate(2026, 12, 16), QTime(9, 5, 7)};
};

// Goes through the window in one long session in which each part relies on what the part before it
// left typed: first the defaults, then the checks one by one, the second shop's checks, the
// dispatch to the shops, a second job pressed during a run, and last the stored settings. Moving a
// part changes what the later ones find.
TEST_F(WooCommerceCels, ChecksInTurnThenTheJobsGoToTheChosenShops) {
    testlib::PostServeris srv; // both shops: no orders
    ASSERT_TRUE(srv.tls());
    // An empty JSON list is a valid answer, so an order run against this server ends normally with
    // nothing written. Both shops are given its address and therefore share this one answer.
    srv.atbilde(QStringLiteral("GET /wp-json/wc/v3/orders"), 200, QStringLiteral("[]"),
                QStringLiteral("application/json"));
    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->caFails = srv.sertifikats();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datu apmaiņa ar WooCommerce"));
    // a first start: every default
    EXPECT_EQ(w->rd1_2_E_veikals->itemIndex(), 0);
    EXPECT_EQ(w->rdZovadeDati->itemIndex(), 0);
    EXPECT_EQ(w->rdType->itemIndex(), 0);
    for (QCheckBox* b : {w->chkSendRekins, w->chkXML_UTF8, w->chkAtlikIesutitDB, w->chkNewEdit})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(w->cmbWeb1PardCenasNr->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->cmbWeb2PardCenasNr->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->edUzcenLow->text(), QStringLiteral("30"));
    EXPECT_EQ(w->edUzcenHigh->text(), QStringLiteral("70"));
    EXPECT_EQ(w->PasutDatumsNo->date(), QDate(2020, 12, 1));
    for (const char* g : {"rdZovade", "rdAtlikumi", "rdSanemt"})
        EXPECT_EQ(w->findChild<ui::RadioGroup*>(QLatin1String(g))->itemIndex(), 0) << g;
    for (const char* m : {"edZovadeTime", "edAtlikumiTime", "edSanemtTime"})
        EXPECT_EQ(w->findChild<QLineEdit*>(QLatin1String(m))->text(), QStringLiteral("20"));
    for (const char* t : {"shZovadePlkst", "shAtlikPlkst", "shSanemPlkst"})
        EXPECT_EQ(w->findChild<QLineEdit*>(QLatin1String(t))->text(), QStringLiteral("10:00"));
    for (QListWidget* l : {w->chkNodalas1, w->chkPiegadataji1, w->chkPrecuPapildgrupa3_1})
        for (int i = 0; i < l->count(); ++i)
            EXPECT_EQ(l->item(i)->checkState(), Qt::Unchecked);
    // SetUp gave a supplier to one goods item, so the list holds one row. This has to be asserted,
    // since the loop above would also pass on a list that is empty.
    ASSERT_EQ(w->chkPiegadataji1->count(), 1);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // every job can be started: a missing setting is told when pressed
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    for (QLineEdit* e : {w->edAPIUserName, w->edAPIParole, w->edFTPParole, w->edMySQLParole,
                         w->edAPIUserName2, w->edAPIParole2, w->edFTPParole2, w->edMySQLParole2})
        EXPECT_EQ(e->echoMode(), QLineEdit::Password) << e->objectName().toStdString();

    testlib::Window l = klerks.on(w);
    // each check in turn: its message, no log line, no run mark
    const struct {
        std::function<void()> solis; // what the clerk does before pressing
        const char* zina;            // the message; none: the entry runs
    } soli[] = {
        {[] {}, "Nav ievadīta WEB adrese !!!"},
        {[&] { l.type(QStringLiteral("edWebAdrese"), QStringLiteral(" ")); }, "Nav ievadīta WEB atslēga !!!"},
        {[&] { l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_1234")); },
         "Nav ievadīts WEB slēptā atslēga !!!"},
        {[&] { l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_Sl3pens")); },
         "Nav ievadīta nodaļa/noliktava !!!"},
        {[&] { l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga")); }, nullptr},
        {[&] { l.tick(QStringLiteral("chkSendRekins"), true); }, "Nav izvēlēts šablona fails !!!"},
    };
    size_t zinas = klerks.shown().size();
    // Each step supplies what the message before it asked for, so the next press gets one check
    // further. The message count rises by one at a refusal and stays as it was on the step that
    // runs, and zinas follows it.
    for (const auto& s : soli) {
        s.solis();
        // Taken after the step and before the press, so that equality afterwards shows that a
        // refused job wrote nothing to the process list.
        const int pirms = w->lstProcess->count();
        l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
        if (s.zina) {
            ASSERT_EQ(klerks.shown().size(), zinas + 1) << s.zina;
            EXPECT_EQ(klerks.shown().last(), QString::fromUtf8(s.zina));
            EXPECT_EQ(w->lstProcess->count(), pirms);
            zinas = klerks.shown().size();
        } else {
            EXPECT_EQ(klerks.shown().size(), zinas);
            // the blank address passed its check; the run refuses it and says so, not that it went
            EXPECT_EQ(
                ProcesaRindas(w).last(),
                QStringLiteral("E-veikals : 1 WEB adresei jāsākas ar https:// - pasūtījumi netika saņemti"));
            EXPECT_EQ(w->StatusBar1->text(), ProcesaRindas(w).last());
        }
    }
    // the check stops the stock and goods jobs too
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    // chkSendRekins is still ticked with no template chosen, which is why the stock job meets the
    // same message as the order job.
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav izvēlēts šablona fails !!!"));
    // a template that is not there is told and not taken; one that is, is
    klerks.chooseFile(tmp.file(QStringLiteral("nav.QR2")));
    // chooseFile prepares the answer of the file dialog, so it has to come before the press that
    // opens the dialog.
    l.press(QStringLiteral("Šablona fails :"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Fails nav atrasts !!!"));
    EXPECT_TRUE(w->edSablonaFails->text().isEmpty());
    // An empty file is accepted as a template here, and this test goes on to send no invoice, so
    // its contents do not matter.
    const QString sablons = tmp.file(QStringLiteral("Rekins.QR2"));
    QFile f(sablons);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    klerks.chooseFile(sablons);
    l.press(QStringLiteral("Šablona fails :"));
    EXPECT_EQ(w->edSablonaFails->text(), sablons);

    // the second shop is checked once it is chosen
    l.press(QStringLiteral("Tikai 2. E-veikalu"));
    // A row names the field to fill before the press and the message expected after it. Null in
    // the first place means that nothing is typed yet, null in the second that the checks pass.
    const struct {
        const char* lauks;
        const char* zina;
    } otrais[] = {{nullptr, "Nav ievadīta 2. WEB adrese !!!"},
                  {"edWebAdrese2", "Nav ievadīta 2. WEB atslēga !!!"},
                  {"edAPIUserName2", "Nav ievadīts 2. WEB slēptā atslēga !!!"},
                  {"edAPIParole2", nullptr}};
    w->pgLappuses->setCurrentIndex(1);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    for (const auto& o : otrais) {
        // The server's address is typed into the key fields too, since a key is checked here for
        // being filled in and not for its form. The secret of the second shop is therefore this
        // address, which the check of the stored settings further down relies on.
        if (o.lauks) l.type(QLatin1String(o.lauks), srv.adrese());
        l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
        if (o.zina) EXPECT_EQ(klerks.shown().last(), QString::fromUtf8(o.zina));
    }
    // the first shop's fields are checked whichever shop is chosen
    w->pgLappuses->setCurrentIndex(0);
    // Emptied while the second shop alone is chosen, and put back afterwards, because the dispatch
    // below needs both shops complete.
    l.type(QStringLiteral("edWebAdrese"), QString());
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav ievadīta WEB adrese !!!"));
    l.type(QStringLiteral("edWebAdrese"), srv.adrese());

    // dispatch: the shops of "Sūtīt uz :", the first before the second, one mark and end after both
    const struct {
        // A row holds the choice of shops, a step to prepare, the button and the line expected
        // from each shop. The rows build on one another: the fast method ticked in the third stays
        // on in the fourth, and the goods withheld in the fifth stay withheld in the sixth.
        const char* uz;
        std::function<void()> iestatit;
        const char* poga;
        QStringList darbi;
    } dispecers[] = {
        {"Tikai 2. E-veikalu",
         [] {},
         "Pasūtījumu datu apmaiņa",
         {"E-veikals : 2 pasūtījumi ierakstīti 0, jau bija 0, ar kļūdu 0"}},
        {"1. un 2. E-veikalu",
         [] {},
         "Pasūtījumu datu apmaiņa",
         {"E-veikals : 1 pasūtījumi ierakstīti 0, jau bija 0, ar kļūdu 0",
          "E-veikals : 2 pasūtījumi ierakstīti 0, jau bija 0, ar kļūdu 0"}},
        // the fast method serves the first shop only
        {"1. un 2. E-veikalu",
         [&] {
             // The port x cannot be read as a number, so the first shop's database job fails
             // without a database server being needed, while the second shop still gets its stock
             // run over the web: 0 of 0 goods.
             l.tick(QStringLiteral("chkAtlikIesutitDB"), true);
             l.type(QStringLiteral("edMySQL_IP"), QStringLiteral("127.0.0.1:x"));
         },
         "Sūtīt atlikumus un cenas",
         {"Pieslēgties pie WooCommerce datu bāzes neizdevās !!! Nederīgs MySQL ports: x",
          "E-veikals : 2 atlikumi pieņemti 0 precēm no 0"}},
        {"Tikai 2. E-veikalu",
         [] {},
         "Sūtīt atlikumus un cenas",
         {"E-veikals : 2 atlikumi pieņemti 0 precēm no 0"}},
        // no goods or groups for the web here: each shop's line says there was nothing to send
        {"1. un 2. E-veikalu",
         [&] {
             // Goods and groups are both withheld, because the job sends the two kinds and the
             // expected line says that there was neither.
             db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET WEB_NESUTIT = 'T'")).exec();
             db::Query(c(), QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'")).exec();
             c().shared().commitRetaining();
         },
         "Sūtīt zovade un grupas",
         {"E-veikals : 1 nav preču un preču grupu, ko sūtīt",
          "E-veikals : 2 nav preču un preču grupu, ko sūtīt"}},
        // a firm without tyres: each shop's line and the end say that there was nothing to send
        {"1. un 2. E-veikalu",
         [&] { l.press(QStringLiteral("Tarvik Serviss")); },
         "Sūtīt zovade un grupas",
         {"E-veikals : 1 nav riepu un disku, ko sūtīt", "E-veikals : 2 nav riepu un disku, ko sūtīt"}},
    };
    for (const auto& d : dispecers) {
        l.press(QString::fromUtf8(d.uz));
        d.iestatit();
        // Cleared so that the list holds the lines of this run alone; the size and the positions
        // checked next depend on it.
        w->lstProcess->clear();
        l.press(QString::fromUtf8(d.poga));
        const QStringList r = ProcesaRindas(w);
        // One starting line and one closing line surround the shops' lines, hence the 2: for both
        // shops four lines are expected, and mid(1, 2) picks the middle pair. Asserting the size
        // stops the test before positions in a list of another length are compared.
        ASSERT_EQ(r.size(), d.darbi.size() + 2) << r.join('\n').toStdString();
        EXPECT_EQ(r.mid(1, d.darbi.size()), d.darbi) << d.poga;
    }
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Nav riepu un disku, ko sūtīt"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Nav riepu un disku, ko sūtīt"));
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\WWWWooCommerce"), false));
    // The clock stands still, so a mark can be compared with laiks itself and not with a range of
    // times.
    for (const char* z : {"LastReceive", "LastAtlikumi"})
        EXPECT_EQ(k.readDateTime(QLatin1String(z)), laiks) << z;
    // the goods runs here had nothing to send: none is a run of the goods
    EXPECT_FALSE(k.valueExists(QStringLiteral("LastZovade")));

    // a job pressed while another of the window runs: settings saved, the busy line, nothing else
    bool nospiests = false;
    // suknis is called while a job is running, which makes it the place to press a second button.
    // The flag is set before the nested press, so a further call made during that press returns at
    // once instead of pressing again.
    w->suknis = [&] {
        if (nospiests) return;
        nospiests = true;
        l.type(QStringLiteral("edFTPDir"), QStringLiteral("httpdocs"));
        l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    };
    w->lstProcess->clear();
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    // Taken off again, because the lambda refers to local variables and the later runs have to go
    // without a nested press.
    w->suknis = {};
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("Nepilda pasūtījumu saņmšanu - pildās cits process")));
    // No result line of an order run is in the list, so the refused press did not start the job
    // behind the busy line.
    EXPECT_EQ(ProcesaRindas(w).filter(QStringLiteral("pasūtījumi ierakstīti")), QStringList());
    // The folder typed just before the refused press is in the settings row, which shows that the
    // settings are stored although the job itself is turned away.
    EXPECT_EQ(kolonna("E_SHOP_FTP_DIR"), QStringLiteral("httpdocs"));

    // the settings row: the API secret and the shared FTP and MySQL passwords protected
    l.type(QStringLiteral("edFTPParole"), QStringLiteral("Ftp#Parole"));
    // Typing alone does not store a password; the press of a job that follows writes the settings
    // row, so it has to come before the columns are read back.
    l.type(QStringLiteral("edMySQLParole"), QStringLiteral("My#Parole"));
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_EQ(kolonna("ETOP_HTTP"), srv.adrese());
    EXPECT_EQ(kolonna("ETOP_CLIENTID"), QStringLiteral("ck_1234"));
    // The second shop's secret is compared with the server's address because that text was typed
    // into its key fields earlier.
    EXPECT_TRUE(IrAizsargata(kolonna("E_SHOP2_SECRETKEY"), srv.adrese()));
    EXPECT_TRUE(IrAizsargata(kolonna("ETOP_SECRETKEY"), QStringLiteral("cs_Sl3pens")));
    EXPECT_EQ(kolonna("E_SHOP_ISNODALA_IN"), QStringLiteral("903"));
    // Two things are checked for each password: that the stored text is recognised as protected,
    // and that opening it gives the typed one back. The first alone would accept the protected
    // form of some other text.
    for (const auto& [k2, v] :
         {std::pair{"E_SHOP_FTP_PASWORD", "Ftp#Parole"}, std::pair{"E_SHOP_MYSQL_PASWORD", "My#Parole"}}) {
        const QString glabata = kolonna(k2);
        EXPECT_TRUE(InstalacijasAizsardziba().IrAizsargata(glabata)) << k2;
        EXPECT_EQ(InstalacijasAizsardziba().Atklat(glabata), QLatin1String(v));
    }
    // Searches the lines of the process list for the secrets typed in this test, since a line may
    // carry text from an address or from an error.
    for (const QString& r : ProcesaRindas(w))
        for (const char* s : {"cs_Sl3pens", "ck_1234", "Ftp#Parole", "My#Parole"})
            EXPECT_FALSE(r.contains(QLatin1String(s))) << r.toStdString();
}

// The selections and options kept in the registry: a stored list ticks whole keys only, a sale-price
// number that is no number chooses "1", the ticks become the lists when the window closes, and the
// program's end writes every option and the settings row.
TEST_F(WooCommerceCels, SelectionsAndOptionsKeptAcrossAStart) {
    {
        // The key is written and closed at the end of this block, before the window opens and
        // reads it. Values such as 80 for UzcenHigh differ from the defaults of a first start, so
        // a window that ignored the key would be noticed.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\WWWWooCommerce"), true));
        k.writeString(QStringLiteral("Nodalu1Rinda"), QStringLiteral("915, 903"));
        k.writeString(QStringLiteral("Web1PardCenasNr"), QStringLiteral("3"));
        k.writeString(QStringLiteral("Web2PardCenasNr"), QStringLiteral("trīs"));
        k.writeInteger(QStringLiteral("Uz1_2_E_veikalu"), 2);
        k.writeBool(QStringLiteral("SendRekins"), true);
        k.writeDate(QStringLiteral("PasutDatumsNo"), QDate(2026, 3, 1));
        k.writeInteger(QStringLiteral("AutoSanemt"), 2);
        k.writeString(QStringLiteral("UzcenHigh"), QStringLiteral("80"));
    }
    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    // Gives the names in the order of the list, not of the stored keys: 915, 903 comes back as Woo
    // Rīga, Woo Talsi. Department 9 stays unticked although its digit occurs in both stored keys.
    const auto atzimetie = [](QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
        return r;
    };
    EXPECT_EQ(atzimetie(w->chkNodalas1), (QStringList{"Woo Rīga", "Woo Talsi"}));
    EXPECT_EQ(atzimetie(w->chkNodalas2), QStringList());
    EXPECT_EQ(w->cmbWeb1PardCenasNr->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w->cmbWeb2PardCenasNr->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->rd1_2_E_veikals->itemIndex(), 2);
    EXPECT_TRUE(w->chkSendRekins->isChecked());
    EXPECT_EQ(w->PasutDatumsNo->date(), QDate(2026, 3, 1));
    EXPECT_EQ(w->findChild<ui::RadioGroup*>(QStringLiteral("rdSanemt"))->itemIndex(), 2);
    // an existing key without a text value empties its field; the pair's second is read with it
    EXPECT_EQ(w->edUzcenLow->text(), QString());
    EXPECT_EQ(w->edUzcenHigh->text(), QStringLiteral("80"));
    // The registry key exists but has no time in it, so the field is empty here, where a first
    // start without the key shows 20.
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("edSanemtTime"))->text(), QString());

    testlib::Window l = klerks.on(w);
    // The second page is brought forward and laid out before its lists are ticked, so that the
    // items are on screen when the ticks are made. The same is done on the way back to the first
    // page.
    w->pgLappuses->setCurrentIndex(1);
    testlib::showAndSettle(w);
    l.tickItem(QStringLiteral("Woo Diski"), true, QStringLiteral("chkPrecuPapildgrupa3_2"));
    l.tickItem(QStringLiteral("Woo Riepas"), true, QStringLiteral("chkPrecuPapildgrupa3_2"));
    l.tickItem(QStringLiteral("Woo Cēsis"), true, QStringLiteral("chkNodalas2"));
    w->pgLappuses->setCurrentIndex(0);
    testlib::showAndSettle(w);
    l.tickItem(QStringLiteral("Woo Talsi"), false, QStringLiteral("chkNodalas1"));
    l.press(QStringLiteral("Aizvērt"));
    EXPECT_FALSE(w->isVisible());
    // Closing hides the window but does not destroy it, so its members can still be read. 915 was
    // unticked, which leaves 903, and 905 was ticked for the second shop. The goods group lists
    // begin with a blank even when nothing is ticked, a form that SarakstaAtslegas accepts.
    EXPECT_EQ(w->Nodalu1Rinda, QStringLiteral("903"));
    EXPECT_EQ(w->Nodalu2Rinda, QStringLiteral("905"));
    EXPECT_EQ(w->Piegadataju1Rinda, QString());
    EXPECT_EQ(w->PrecuPapildgrupa3_1Rinda, QStringLiteral(" "));
    EXPECT_EQ(w->PrecuPapildgrupa3_2Rinda, QStringLiteral(" 909, 904"));
    // the program ends: the window is destroyed and writes what it keeps
    delete w;
    // Opened after the window is destroyed, because the values are written at its end. Reading
    // earlier could find the ones that this test put there itself.
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\WWWWooCommerce"), false));
    EXPECT_EQ(k.readString(QStringLiteral("Nodalu1Rinda")), QStringLiteral("903"));
    EXPECT_EQ(k.readString(QStringLiteral("PrecuPapildgrupa3_2Rinda")), QStringLiteral(" 909, 904"));
    EXPECT_EQ(k.readString(QStringLiteral("PrecuPapildgrupa3_1Rinda")), QStringLiteral(" "));
    EXPECT_EQ(k.readString(QStringLiteral("Web1PardCenasNr")), QStringLiteral("3"));
    EXPECT_EQ(k.readString(QStringLiteral("Web2PardCenasNr")), QStringLiteral("1"));
    EXPECT_EQ(k.readInteger(QStringLiteral("Uz1_2_E_veikalu")), 2);
    EXPECT_EQ(k.readInteger(QStringLiteral("AutoSanemt")), 2);
    // AutoZovade was not among the values written at the start and is expected as 0, so the
    // options at their defaults are stored as well.
    EXPECT_EQ(k.readInteger(QStringLiteral("AutoZovade")), 0);
    EXPECT_EQ(k.readString(QStringLiteral("ZovadeTime")), QString()); // missing when the window read the key
    EXPECT_EQ(k.readDate(QStringLiteral("PasutDatumsNo")), QDate(2026, 3, 1));
    EXPECT_TRUE(k.readBool(QStringLiteral("SendRekins")));
    EXPECT_FALSE(k.readBool(QStringLiteral("CenasNewEdit")));
}

// The lists are split at commas and blanks are dropped within a part, so 1 5 gives 15. A part that
// holds something other than digits, such as x or 3;DROP, is left out whole instead of being cut
// down to its digits, and a repeated key comes once: 7, 7 gives a single 7. Empty and blank texts
// give an empty list.
TEST(WooCommerceSaraksti, StoredListsGiveWholeKeysOnly) {
    const struct {
        const char* teksts;
        QList<int> atslegas;
    } gadijumi[] = {{"15, 3", {15, 3}},       {" 4, 9", {4, 9}},        {" ", {}},    {"", {}},
                    {"3, 7, 12", {3, 7, 12}}, {"1 5, x, 3;DROP", {15}}, {"7, 7", {7}}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(SarakstaAtslegas(QString::fromUtf8(g.teksts)), g.atslegas) << g.teksts;
}

} // namespace

namespace {

// "Sūtīt atlikumus un cenas" against a shop stand-in over HTTPS: one PUT per goods item of the shop's
// departments, its product or variation path and its body; a reference that is no number skipped; a
// goods item kept from the web never sent; an answer other than 200 logged; the web sale ending with
// its last day; and with "only new or changed" on, only the lines written since the job last began.
TEST_F(WooCommerceCels, StockAndPricesReachTheShop) {
    // Five presses of the button follow one another on one window while the server keeps its
    // requests, so the expected totals are running ones: 2 after the first press, then 4, 4, 5 and
    // 5.
    testlib::PostServeris srv;
    ASSERT_TRUE(srv.tls());
    srv.atbilde(QStringLiteral("PUT /wp-json/wc/v3/products/101"), 200, QStringLiteral("{\"id\":101}"),
                QStringLiteral("application/json"));
    // The variation is answered with 201, although the job expects 200 for an update, so this item
    // counts as not taken in the first run.
    srv.atbilde(QStringLiteral("PUT /wp-json/wc/v3/products/102/variations/7"), 201,
                QStringLiteral("{\"id\":7}"), QStringLiteral("application/json"));
    // the department with the most goods on sales waybills, and four of its goods
    db::Query n(
        c(), QStringLiteral(
                 "SELECT FIRST 1 O_PAVOUT.ISNODALA, COUNT(DISTINCT O_PRCOUT.ISPRECE) FROM O_PAVOUT, O_PRCOUT "
                 "WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT GROUP BY 1 ORDER BY 2 DESC"));
    n.open();
    // The test builds on the firm's own sales, so it stops here if there are no sales waybills,
    // and two lines below if the department sold fewer than four different goods.
    ASSERT_FALSE(n.eof());
    const int nodala = n.field(0).asInt();
    ASSERT_GE(n.field(1).asInt(), 4);
    n.close();
    QList<int> preces;
    db::Query p(
        c(),
        QStringLiteral("SELECT DISTINCT O_PRCOUT.ISPRECE FROM O_PAVOUT, O_PRCOUT, N_KLPREC, N_PRGRUP "
                       "WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND O_PAVOUT.ISNODALA = %1 "
                       "AND N_KLPREC.ISN = O_PRCOUT.ISPRECE AND N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA ORDER BY 1")
            .arg(nodala));
    // The query is joined with the goods and their groups, so an item without a group row is not
    // picked. The loop stops at four, and the assertion after it covers a shorter result.
    for (p.open(); !p.eof() && preces.size() < 4; p.next())
        preces << p.field(0).asInt();
    ASSERT_EQ(preces.size(), 4);
    const QDate sodien = laiks.date();
    // Sets up four cases on the chosen goods: a product on web sale until today, a variation
    // without a sale, a reference that is no number and an item withheld from the web. The first
    // two get a stock of 7.4 and -2. The department's code contains a quotation mark, which the
    // body must escape. EDITDAT is set to 1 January so that no sales line counts as new later on.
    for (const QString& sql :
         {QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = NULL, ARTIKULS6 = NULL"),
          QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = NULL"),
          QStringLiteral("UPDATE N_DEPART SET DRAVEX_KODS = 'R\"1' WHERE ISN = %1").arg(nodala),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '101', WEB_SALE = 'T', WEB_SALE_DATLIDZ = '%2', "
                         "PARDCENA10 = 5, "
                         "PARDCENA3 = 7.5, WEB_NESUTIT = NULL WHERE ISN = %1")
              .arg(preces[0])
              .arg(sodien.toString(Qt::ISODate)),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '102:7', WEB_SALE = NULL, PARDCENA3 = 12.345, "
                         "WEB_NESUTIT = 'F' WHERE ISN = %1")
              .arg(preces[1]),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '1/../../users', WEB_NESUTIT = NULL WHERE ISN = %1")
              .arg(preces[2]),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '104', WEB_NESUTIT = 'T' WHERE ISN = %1")
              .arg(preces[3]),
          QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISPRECE IN (%1, %2)").arg(preces[0]).arg(preces[1]),
          QStringLiteral(
              "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 7.4)")
              .arg(preces[0])
              .arg(nodala),
          QStringLiteral(
              "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', -2)")
              .arg(preces[1])
              .arg(nodala),
          QStringLiteral("UPDATE O_PRCOUT SET EDITDAT = '2026-01-01 00:00:00'")})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    // The window lists departments by name, so the name that belongs to the key is needed both to
    // choose the department and to tick it.
    const QString nodalasVards =
        db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = %1").arg(nodala));

    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->caFails = srv.sertifikats();
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edWebAdrese"), srv.adrese());
    l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_Atslega1"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_Slepens&2"));
    l.select(QStringLiteral("cmbNodalaIn"), nodalasVards);
    // Price number 3 makes PARDCENA3 the shop's price: 7.5 for the first item and 12.345 for the
    // second.
    l.select(QStringLiteral("cmbWeb1PardCenasNr"), QStringLiteral("3"));
    l.tickItem(nodalasVards, true, QStringLiteral("chkNodalas1"));
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));

    const auto celi = [&] {
        QStringList r;
        for (const QJsonObject& o : srv.pieprasijumi())
            r << o.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                     o.value(QStringLiteral("path")).toString();
        return r;
    };
    // The ampersand in the secret has to arrive as %26, otherwise the server would read the rest
    // of the secret as a parameter of its own.
    const QString vaicajums = QStringLiteral("?consumer_key=ck_Atslega1&consumer_secret=cs_Slepens%262");
    // Of the four goods two reach the server: 101 as a product, and 102:7 as variation 7 under
    // product 102. The malformed reference and the withheld item leave no request.
    EXPECT_EQ(celi(),
              (QStringList{QStringLiteral("PUT /wp-json/wc/v3/products/101") + vaicajums,
                           QStringLiteral("PUT /wp-json/wc/v3/products/102/variations/7") + vaicajums}));
    const QList<QJsonObject> pirmie = srv.pieprasijumi();
    ASSERT_EQ(pirmie.size(), 2);
    // While the sale runs, PARDCENA10 goes as the regular price, 5.00, and the shop's price 7.5 as
    // the sale price. Stock 7.4 is sent as 7, and once more in the meta data under the
    // department's code.
    EXPECT_EQ(
        vienadots(pirmie[0].value(QStringLiteral("body")).toString()),
        vienadots(QStringLiteral(
            "{\"stock_quantity\":7,\"manage_stock\":true,\"regular_price\":\"5.00\",\"sale_price\":\"7.50\","
            "\"meta_data\":[{\"key\":\"R\\\"1\",\"value\":7}]}")));
    // No sale price member is sent without a sale. 12.345 goes as 12.34, and the stock below zero
    // is passed on as it is.
    EXPECT_EQ(
        vienadots(pirmie[1].value(QStringLiteral("body")).toString()),
        vienadots(QStringLiteral("{\"stock_quantity\":-2,\"manage_stock\":true,\"regular_price\":\"12.34\","
                                 "\"meta_data\":[{\"key\":\"R\\\"1\",\"value\":-2}]}")));
    EXPECT_EQ(testlib::PostServeris::galvene(pirmie[0], QStringLiteral("Content-Type")),
              QStringLiteral("application/json"));
    const QStringList r = ProcesaRindas(w);
    // The 201 is behind these lines: the status and the body are logged beneath the error, so the
    // clerk can see what the shop replied.
    EXPECT_TRUE(r.contains(QStringLiteral("Kļūda iesūtot atlikumu precei ar variāciju")))
        << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("    201 {\"id\":7}")));
    EXPECT_EQ(r.filter(QStringLiteral("Prece izlaista, WooCommerce ID nav skaitlis")).size(), 1);
    // Three goods were meant for the shop: the product, the variation and the one with the
    // malformed reference. The withheld one is not counted, and one was accepted, hence 1 of 3.
    EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 atlikumi pieņemti 1 precēm no 3")));
    // the variation the shop did not take is told as a failure, and no run mark is left
    EXPECT_EQ(r.last(), QStringLiteral("1. E-veikals: atlikumi netika pieņemti (1 no 3)"));
    EXPECT_EQ(w->StatusBar1->text(), r.last());
    // From here on the variation is answered with 200, so the next run can end without a failure.
    srv.atbilde(QStringLiteral("PUT /wp-json/wc/v3/products/102/variations/7"), 200,
                QStringLiteral("{\"id\":7}"), QStringLiteral("application/json"));
    for (const QString& t : r)
        EXPECT_FALSE(t.contains(QLatin1String("cs_Slepens")) || t.contains(QLatin1String("ck_Atslega1")))
            << t.toStdString();

    // the next day the web sale is over: only the shop's price
    w->pulkstenis = [this] { return laiks.addDays(1); };
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    // Two requests more than before. The sale's last day is the date of the first run, so a day
    // later the shop's own 7.50 is the regular price and the sale price is gone from the body.
    ASSERT_EQ(srv.pieprasijumi().size(), 4);
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Atlikumi aizsūtīti !!!"));
    EXPECT_EQ(
        vienadots(srv.pieprasijumi()[2].value(QStringLiteral("body")).toString()),
        vienadots(QStringLiteral("{\"stock_quantity\":7,\"manage_stock\":true,\"regular_price\":\"7.50\","
                                 "\"meta_data\":[{\"key\":\"R\\\"1\",\"value\":7}]}")));

    // only new or changed: nothing written since the last run began sends nothing; a line written
    // while a run went on (after its start) goes with the next
    l.tick(QStringLiteral("chkNewEdit"), true);
    w->pulkstenis = [this] { return laiks.addDays(2); };
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    EXPECT_EQ(srv.pieprasijumi().size(), 4);
    // Five seconds after the second day's run began and almost a day before the third, so the
    // third run finds a sales line newer than its mark and sends that item, 101, again.
    db::Query(c(), QStringLiteral("UPDATE O_PRCOUT SET EDITDAT = '%1' WHERE ISPRECE = %2")
                       .arg(laiks.addDays(2).addSecs(5).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                       .arg(preces[0]))
        .exec();
    c().shared().commitRetaining();
    w->pulkstenis = [this] { return laiks.addDays(3); };
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    EXPECT_EQ(celi().mid(4), QStringList{QStringLiteral("PUT /wp-json/wc/v3/products/101") + vaicajums});

    // an address of plain http to another host is refused before any request
    l.tick(QStringLiteral("chkNewEdit"), false);
    // chkNewEdit is off at this point, so the count staying at 5 is due to the refused address and
    // not to a lack of changed lines.
    l.type(QStringLiteral("edWebAdrese"), QStringLiteral("http://veikals.lv"));
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    EXPECT_EQ(srv.pieprasijumi().size(), 5);
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("E-veikals : 1 WEB adresei jāsākas ar https:// - atlikumi netika sūtīti")));

    // a large selection reads the stock in one grouped pass: the same bodies as the reads per goods item
    for (const QList<int>& saraksts : {QList<int>{nodala}, QList<int>{}}) {
        // The same selection is read twice, the second time with vienaLasisanaNo at 0, which makes
        // the grouped pass apply to this small selection too. A change to either way of reading
        // has to keep the bodies equal, item by item and in the same order.
        WooAtlikumuAtlase a;
        a.cenasNr = 3;
        a.nodalas = saraksts;
        a.sodien = sodien;
        const std::vector<WooAtlikumuPrece> pa = WooAtlikumuPreces(c(), z->dati.LietotajaDati(), a);
        a.vienaLasisanaNo = 0;
        const std::vector<WooAtlikumuPrece> kopa = WooAtlikumuPreces(c(), z->dati.LietotajaDati(), a);
        ASSERT_EQ(pa.size(), kopa.size());
        ASSERT_GE(pa.size(), 3u);
        for (size_t i = 0; i < pa.size(); ++i)
            EXPECT_EQ(pa[i].kermenis, kopa[i].kermenis) << pa[i].kermenis.toStdString();
    }
}

} // namespace

namespace {

// Builds an order in the form of the shop's answer. The shipping line is the same in each order,
// 2.48 with 0.52 of tax, so it is shipping_total, passed as piegade, that decides whether a
// delivery line is expected: with 3.00 there is one, with 0.00 there is none.
QJsonObject pasutijums(const char* nr, const QJsonObject& billing, const QJsonArray& rindas,
                       const char* piegade = "0.00", const QJsonArray& meta = {},
                       const QJsonObject& shipping = {}) {
    return QJsonObject{
        {"number", nr},
        {"date_created", "2026-12-10T14:03:00"},
        {"payment_method", "bacs"},
        {"customer_note", "Lūdzu zvanīt"},
        {"shipping_total", piegade},
        {"billing", billing},
        {"shipping", shipping},
        {"meta_data", meta},
        {"line_items", rindas},
        {"shipping_lines",
         QJsonArray{QJsonObject{{"method_id", "flat_rate"}, {"total", "2.48"}, {"total_tax", "0.52"}}}}};
}

// The quantity is a QJsonValue so that a test can pass a number or a text that is none. The sums
// are texts, for the whole line and without tax: 2 pieces at 20.00 with 4.20 of tax make 12.10 a
// piece.
QJsonObject rinda(int produkts, int variacija, const char* sku, const char* nosaukums,
                  const QJsonValue& daudz, const char* summa, const char* pvn) {
    return QJsonObject{{"product_id", produkts}, {"variation_id", variacija}, {"sku", sku},
                       {"name", nosaukums},      {"quantity", daudz},         {"total", summa},
                       {"total_tax", pvn}};
}

// "Pasūtījumu datu apmaiņa" against a shop stand-in of three pages: each new order once with its
// buyer, lines and shipping line; a failing order and a page that is no JSON reported while the
// others go in; a second run writing nothing.
TEST_F(WooCommerceCels, OrdersOfEveryPageComeInOnce) {
    testlib::WooServeris srv;
    db::Query p(c(), QStringLiteral("SELECT FIRST 2 ISN FROM N_KLPREC ORDER BY ISN"));
    QList<int> preces;
    for (p.open(); !p.eof(); p.next())
        preces << p.field(0).asInt();
    ASSERT_EQ(preces.size(), 2);
    // The references are cleared first, so that no other item of the firm can match the orders.
    // Then two goods get references of the two forms, 120:0 for a product without a variation and
    // 130:131 for one with it.
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = NULL")).exec();
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '120:0' WHERE ISN = %1").arg(preces[0]))
        .exec();
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '130:131' WHERE ISN = %1").arg(preces[1]))
        .exec();
    c().shared().commitRetaining();
    // The postcode without a country prefix is expected in the client's address as LV-1010, while
    // the company below already has the prefix and must not get a second one.
    const QJsonObject privats{{"first_name", "Anna"},
                              {"last_name", "Ozola"},
                              {"email", "anna@piemers.lv"},
                              {"address_1", "Brīvības iela 1"},
                              {"city", "Rīga"},
                              {"postcode", "1010"},
                              {"phone", "2000"}};
    // Carries a company name in the billing fields, yet the client is expected under the shipping
    // company's name and the payer under the name in the meta data, so Veikala lauks should turn
    // up in neither.
    const QJsonObject firma{{"first_name", "Jānis"},     {"last_name", "Bērziņš"},
                            {"email", "janis@firma.lv"}, {"company", "Veikala lauks"},
                            {"address_1", "Ielas 2"},    {"city", "Cēsis"},
                            {"postcode", "LV-4101"}};
    // The registration number comes twice: the later entry counts and is cut to 15 characters. The
    // name ends in a blank that has to be trimmed, and the shipping number is present but empty.
    const QJsonArray firmasMeta{
        QJsonObject{{"key", "_billing_company_reg_nr"}, {"value", "40001111111"}},
        QJsonObject{{"key", "_billing_company_reg_nr"}, {"value", "40003456789012345678"}},
        QJsonObject{{"key", "_billing_company_name"}, {"value", "SIA Maksātājs "}},
        QJsonObject{{"key", "_shipping_company_reg_nr"}, {"value", ""}}};
    // Page one is full at two orders. The second one buys an item that the firm has and one that
    // it has not, whose article and name contain backslashes. A new goods item is expected for it
    // without them, as ABC-1 and Jauna prece.
    srv.lapa(1,
             QJsonArray{pasutijums("W1001", privats,
                                   QJsonArray{rinda(120, 0, "X", "Zābaki", 2, "20.00", "4.20")}, "3.00"),
                        pasutijums("W1002", firma,
                                   QJsonArray{rinda(130, 131, "Y", "Zeķes", 1, "5.00", "1.05"),
                                              rinda(140, 0, "AB\\C-1", "Jauna\\ prece", 3, "10.00", "0.00")},
                                   "0.00", firmasMeta,
                                   QJsonObject{{"company", "SIA Saņēmējs"},
                                               {"address_1", "Noliktavas 5"},
                                               {"city", "Valmiera"},
                                               {"postcode", "4201"}})});
    // One order has a text for its quantity and has to fail by itself. The other has a quantity of
    // zero, where the sum cannot be divided by the quantity, and its price is expected as 0.
    srv.lapa(2,
             QJsonArray{
                 pasutijums("W1003", privats, QJsonArray{rinda(120, 0, "X", "Zābaki", "daudz", "1.00", "0")}),
                 pasutijums("W1004", privats, QJsonArray{rinda(120, 0, "X", "Zābaki", 0, "0.00", "0.00")})});
    // The last page is shorter than the page size, so no further one needs to be asked for: with
    // pages of 2, 2 and 1 orders, three requests are expected.
    srv.lapa(3, QJsonArray{
                    pasutijums("W1005", privats, QJsonArray{rinda(130, 131, "Y", "Zeķes", 1, "6.05", "0")})});

    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->caFails = srv.sertifikats();
    // Makes the page size 2, so that five orders are enough to need three pages.
    w->pasutijumuLapa = 2;
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edWebAdrese"), srv.adrese());
    l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_A"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_S&1"));
    l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga"));
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));

    const QList<QJsonObject> pr = srv.pieprasijumi();
    ASSERT_EQ(pr.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(testlib::WooServeris::parametrs(pr[i], QStringLiteral("page")), QString::number(i + 1));
        EXPECT_EQ(testlib::WooServeris::parametrs(pr[i], QStringLiteral("per_page")), QStringLiteral("2"));
        // The date is the default of the window's PasutDatumsNo field, 1 December 2020, as this
        // test has stored no other in the registry.
        EXPECT_EQ(testlib::WooServeris::parametrs(pr[i], QStringLiteral("after")),
                  QStringLiteral("2020-12-01T00:00:00"));
        // The parameter comes back whole, with its ampersand, which shows that the secret was
        // encoded when the address was built.
        EXPECT_EQ(testlib::WooServeris::parametrs(pr[i], QStringLiteral("consumer_secret")),
                  QStringLiteral("cs_S&1"));
    }
    const QStringList r = ProcesaRindas(w);
    // One line for the failed order, and a count of 4 written with 1 error, so a bad order costs
    // neither the one beside it on its page nor the page after it.
    EXPECT_EQ(r.filter(QStringLiteral("Pasūtījums W1003 netika ierakstīts")).size(), 1)
        << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 pasūtījumi ierakstīti 4, jau bija 0, ar kļūdu 1")));
    for (const QString& t : r)
        EXPECT_FALSE(t.contains(QLatin1String("cs_S"))) << t.toStdString();

    // Lists an order's lines as item, quantity and price with tax, in the order of their keys. The
    // two known goods appear as A and B, because their keys depend on the firm's data; others
    // appear by article. The last argument is an empty text, which leaves the blank at the end of
    // the expected strings.
    const auto rindasNo = [&](const char* nr) {
        QStringList out;
        db::Query q(
            c(),
            QStringLiteral(
                "SELECT R.ISPRECE, R.DAUDZUMS, R.CENA * (1 + R.NODOKLIS / 100), K.ARTIKULS FROM O_PASPRC R "
                "JOIN O_PASPAV P ON P.ISN = R.ISPASPAV JOIN N_KLPREC K ON K.ISN = R.ISPRECE "
                "WHERE P.NR_PAVADZ = '%1' ORDER BY R.ISN")
                .arg(QLatin1String(nr)));
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(q.field(0).asInt() == preces[0]   ? QStringLiteral("A")
                            : q.field(0).asInt() == preces[1] ? QStringLiteral("B")
                                                              : q.field(3).asString())
                       .arg(q.field(1).asDouble())
                       .arg(QString::number(q.field(2).asDouble(), 'f', 4))
                       .arg(QString());
        return out;
    };
    // 20.00 and 4.20 of tax over 2 pieces make 12.10. The delivery becomes a goods line of its own
    // under the article flat_rate, at the 3.00 of the order.
    EXPECT_EQ(rindasNo("W1001"), (QStringList{"A 2 12.1000 ", "flat_rate 1 3.0000 "}));
    // 5.00 and 1.05 of tax make 6.05 for the one piece. The new item has no tax: 10.00 over 3
    // pieces is 3.3333 at the four places printed here.
    EXPECT_EQ(rindasNo("W1002"), (QStringList{"B 1 6.0500 ", "ABC-1 3 3.3333 "})); // no shipping at 0.00
    EXPECT_EQ(rindasNo("W1003"), QStringList());
    EXPECT_EQ(rindasNo("W1004"), (QStringList{"A 0 0.0000 "}));
    EXPECT_EQ(rindasNo("W1005"), (QStringList{"B 1 6.0500 "}));
    EXPECT_TRUE(r.contains(QStringLiteral("Pasūtījuma W1004 rindai Zābaki daudzums 0: cena 0")));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ARTIKULS = 'ABC-1'")),
              QStringLiteral("Jauna prece"));

    // the buyers: one client for Anna's three orders, the company with its payer
    db::Query k(
        c(),
        QStringLiteral(
            "SELECT GNOS, ADRESE, REGNR, MAKSATAJS, MAKSAT_REGNR, MAKSAT_ADRESE, SANEMPERSONA FROM N_KLIENT "
            "WHERE SUBSCRIBE_MAIL = :E"));
    // One query serves both buyers, looked up by the mail address of the order. It is closed
    // before the parameter changes and opened again afterwards, so that the second result belongs
    // to the second buyer.
    k.setParam(u"E", QStringLiteral("anna@piemers.lv"));
    k.open();
    ASSERT_FALSE(k.eof());
    EXPECT_EQ(k.field(0).asString(), QStringLiteral("Anna Ozola"));
    EXPECT_EQ(k.field(1).asString(), QStringLiteral("Brīvības iela 1, Rīga, LV-1010"));
    // A private buyer has no payer, and the column is expected as NULL and not as an empty text.
    EXPECT_TRUE(k.field(3).isNull());
    k.next();
    EXPECT_TRUE(k.eof());
    k.close();
    k.setParam(u"E", QStringLiteral("janis@firma.lv"));
    k.open();
    ASSERT_FALSE(k.eof());
    // Name and address come from the shipping part of the order, the payer's address from the
    // billing part, the payer's name and number from the meta data, and the contact person from
    // the billing names.
    EXPECT_EQ(k.field(0).asString(), QStringLiteral("SIA Saņēmējs"));
    EXPECT_EQ(k.field(1).asString(), QStringLiteral("Noliktavas 5, Valmiera, LV-4201"));
    EXPECT_EQ(k.field(3).asString(), QStringLiteral("SIA Maksātājs"));
    EXPECT_EQ(k.field(4).asString(), QStringLiteral("400034567890123")); // the last, cut to 15
    EXPECT_EQ(k.field(5).asString(), QStringLiteral("Ielas 2, Cēsis, LV-4101"));
    EXPECT_EQ(k.field(6).asString(), QStringLiteral("Jānis Bērziņš"));
    k.close();
    // The prefix W10 covers W1001 to W1005, so 4 means the orders of this test without the failed
    // one.
    const auto pasutijumuSkaits = [&] {
        return db::scalar<int>(
            c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'W10'"));
    };
    EXPECT_EQ(pasutijumuSkaits(), 4);
    EXPECT_EQ(db::scalar<QString>(
                  c(), QStringLiteral("SELECT WEB_PASUTIJUMS FROM O_PASPAV WHERE NR_PAVADZ = 'W1001'")),
              QStringLiteral("T"));

    // again: nothing new; the failing order fails again and is told again
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_EQ(pasutijumuSkaits(), 4);
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("E-veikals : 1 pasūtījumi ierakstīti 0, jau bija 4, ar kļūdu 1")));

    // a page that is no JSON: told, the pages before it taken
    srv.ka(2, QStringLiteral("text"), QStringLiteral("<html>Kļūda</html>"));
    w->lstProcess->clear();
    // Page one brings its two known orders before page two breaks the run off, which gives 2
    // already there. Page three is not read, or its order W1005 would make that 3.
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("E-veikals : 1 pasūtījumu atbilde nav JSON saraksts - saņemšana pārtraukta")));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("E-veikals : 1 pasūtījumi ierakstīti 0, jau bija 2, ar kļūdu 0")));
    EXPECT_EQ(w->StatusBar1->text(),
              QStringLiteral("E-veikals : 1 saņemšana pārtraukta - ne visi pasūtījumi saņemti"));
    // a refusing shop: its status told, and the run not reported as received
    srv.ka(1, QStringLiteral("status"), 401);
    w->lstProcess->clear();
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    // The refusal comes with the first page, so there is nothing to count. The closing line is the
    // one of an interrupted run, and the line for orders received must be missing from the list.
    EXPECT_EQ(ProcesaRindas(w).filter(QStringLiteral("Kļūda 401 ielasot pasūtījumus")).size(), 1);
    EXPECT_EQ(ProcesaRindas(w).last(),
              QStringLiteral("E-veikals : 1 saņemšana pārtraukta - ne visi pasūtījumi saņemti"));
    EXPECT_FALSE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījumu saņemti")));
}

} // namespace

namespace {

// Keeps each mail with its attachment's path and whether that file was there when it was sent.
struct PastaIeraksts : IServisaEpasts {
    struct Vestule {
        QString pielikums, adresati, tema;
        bool failsIr;
    };
    QList<Vestule> vestules;
    // Records the mail and answers 1. Whether the attachment exists is looked up at this moment,
    // since the file may be replaced or removed by the time the test reads the list.
    int SendEMail(const QString& pielikums1, const QString&, const QString& adresati, const QString&,
                  const QString& tema) override {
        vestules.push_back({pielikums1, adresati, tema, QFile::exists(pielikums1)});
        return 1;
    }
};

// "Jauniem pasūtījumiem sūtīt rēķinu": a designer that writes on time gives one mail per new order,
// each with the PDF of its own order; one that never writes, or writes late, gives the message naming
// the order and no mail, and its late file never goes with another order; an old order gets none.
// A shop reached over plain http: nothing is sent until this workstation allows it, and then the key
// pair goes in the Authorization header, never in an address a proxy or a server log keeps.
// A stop pressed while the orders come in ends the job at once between two orders: those written stand
// whole with their lines, the run leaves no mark, and the next run writes the rest, none twice.
TEST_F(WooCommerceCels, AStopEndsTheOrderImportBetweenWholeOrders) {
    testlib::WooServeris srv;
    const QJsonObject pircejs{
        {"first_name", "Anna"},           {"last_name", "Ozola"}, {"email", "anna@piemers.lv"},
        {"address_1", "Brīvības iela 1"}, {"city", "Rīga"},       {"postcode", "1010"}};
    // Large enough for a stop to fall in the middle of the import, with some orders written and
    // some not; the checks below demand both.
    const int kSkaits = 12;
    QJsonArray visi;
    // An order here has two lines and no delivery charge, so a whole order is one with a line
    // count of exactly 2.
    for (int n = 1; n <= kSkaits; ++n)
        visi << pasutijums(QStringLiteral("WS%1").arg(n).toUtf8().constData(), pircejs,
                           QJsonArray{rinda(120, 0, "X", "Zābaki", 2, "20.00", "4.20"),
                                      rinda(130, 0, "Y", "Zeķes", 1, "5.00", "1.05")});
    srv.lapa(1, visi);
    TWWWWooCommerce* w = AtvertVeikalam(srv, QStringLiteral("ck_A"), QStringLiteral("cs_S&1"));
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    // Gives one number for each order, the count of its lines. The join leaves out an order
    // without lines, which then shows as a missing entry when the twelve are compared at the end.
    const auto rindas = [&] {
        db::Query q(
            c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE "
                                "P.NR_PAVADZ STARTING WITH 'WS' GROUP BY P.ISN"));
        QList<int> r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asInt();
        return r;
    };
    {
        // The helper is local to this block, so it covers the first press and is gone before the
        // second run, which has to go through to the end.
        testlib::CancelLateJob stop(4);
        l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
        // If the job ended before the stop was pressed, the rest would prove nothing, so the test
        // ends here in that case. The time since the press, under two seconds, then shows that the
        // job did not run on.
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    const QList<int> pirmaReize = rindas();
    EXPECT_GT(pirmaReize.size(), 0);
    EXPECT_LT(pirmaReize.size(), kSkaits);
    // The expected list has the same length and is filled with 2: an order cut off after its first
    // line would show as 1.
    EXPECT_EQ(pirmaReize, QList<int>(pirmaReize.size(), 2));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pārtraukts"));
    {
        reg::RegKey r;
        // The key may not exist yet, in which case openKey is false and the value is not asked
        // for. Both cases mean that no mark was left.
        EXPECT_FALSE(r.openKey(w->registraCels(), false) && r.valueExists(QStringLiteral("LastReceive")));
    }
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    // Twelve entries of 2, so the second run has neither repeated the earlier orders under a new
    // key nor added lines to them.
    EXPECT_EQ(rindas(), QList<int>(kSkaits, 2));
}

// Runs the same job twice against a server without TLS. The first press has to stop before a
// request is made. The second, with chkAtlautHTTP ticked, may go but has to keep the keys out of
// the address, where the runs over HTTPS do carry them.
TEST_F(WooCommerceCels, PlainHttpSendsNoSecretWithoutTheSettingAndThenOnlyInAHeader) {
    testlib::WooServeris srv(false);
    ASSERT_TRUE(srv.adrese().startsWith(QLatin1String("http://")));
    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edWebAdrese"), srv.adrese());
    l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_A"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_S&1"));
    l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga"));
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    // Counts requests and not messages, since a request already sent would have given the secret
    // away whatever the window says afterwards.
    EXPECT_EQ(srv.pieprasijumi().size(), 0);
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("E-veikals : 1 WEB adresei jāsākas ar https:// - pasūtījumi netika saņemti")));

    l.tick(QStringLiteral("chkAtlautHTTP"), true);
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    const QList<QJsonObject> pr = srv.pieprasijumi();
    ASSERT_EQ(pr.size(), 1);
    const QString cels = pr[0].value(QStringLiteral("path")).toString();
    EXPECT_TRUE(cels.startsWith(QLatin1String("/wp-json/wc/v3/orders?"))) << cels.toStdString();
    // Short pieces are searched for, so a secret that stands in the address in encoded form is
    // caught too: the part before its ampersand is the same either way.
    for (const char* x : {"consumer", "ck_A", "cs_S"})
        EXPECT_FALSE(cels.contains(QLatin1String(x))) << cels.toStdString();
    // HTTP Basic authentication: the key and the secret are joined by a colon and encoded in
    // Base64. The secret goes in as typed, with its ampersand, since address encoding does not
    // apply in a header.
    EXPECT_EQ(pr[0].value(QStringLiteral("auth")).toString(),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("ck_A:cs_S&1").toBase64()));
    for (const QString& r : ProcesaRindas(w))
        EXPECT_FALSE(r.contains(QLatin1String("cs_S&1"))) << r.toStdString();
}

// Puts different programs in the designer's place in turn: one that writes the PDF, one that exits
// without writing and one that writes too late. Since an order's file lies in a folder named by
// the order's key, a mail with another order's PDF can be recognised by its path.
TEST_F(WooCommerceCels, InvoicesGoWithTheirOwnOrdersPdf) {
    const QString iepriekseja = QDir::currentPath();
    const QString darbs = tmp.file(QStringLiteral("darbs"));
    QDir().mkpath(darbs);
    QDir().mkpath(tmp.file(QStringLiteral("out")));
    DokumentuIzvade::AtskaisuKatalogs = tmp.file(QStringLiteral("out"));
    // The current directory is changed for the whole process and not just for this test, so it has
    // to be put back at the end, which atpakal does.
    QDir::setCurrent(darbs);
    // Its destructor runs on each way out, also when an ASSERT leaves the test early. It puts the
    // directory back and takes the mail service off, which would otherwise go on pointing at a
    // local object of this test.
    struct Atpakal {
        QString mape;
        ~Atpakal() {
            QDir::setCurrent(mape);
            IestatitServisaEpastu(nullptr);
        }
    } atpakal{iepriekseja};
    // Installs the designer to use next: an empty script means a copy of the test program, other
    // text is written as a script and made executable. The old file is removed first because
    // QFile::copy does not overwrite. An ASSERT in here leaves the lambda, not the test.
    const auto dizainers = [](const QByteArray& skripts) {
        QFile::remove(KorvelaFails());
        if (skripts.isEmpty()) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KORVELA_STANDIN), KorvelaFails()));
            return;
        }
        QFile f(KorvelaFails());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(skripts);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    dizainers({});
    testlib::WooServeris srv;
    const QJsonObject anna{{"first_name", "Anna"}, {"last_name", "Ozola"}, {"email", "anna@piemers.lv"}};
    const QJsonObject janis{{"first_name", "Jānis"}, {"last_name", "Kalns"}, {"email", "janis@piemers.lv"}};
    // Replaces page one with the orders given, so a run sees its own orders and not those of the
    // runs before.
    const auto lapa = [&](std::initializer_list<std::pair<const char*, QJsonObject>> p) {
        QJsonArray a;
        for (const auto& [nr, kas] : p)
            a << pasutijums(nr, kas, QJsonArray{rinda(1, 0, "SKU-1", "Prece", 1, "10.00", "2.10")});
        srv.lapa(1, a);
    };
    lapa({{"W2001", anna}, {"W2002", janis}});

    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    PastaIeraksts pasts;
    IestatitServisaEpastu(&pasts);
    w->caFails = srv.sertifikats();
    // The wait for the PDF is set to 3, against the 5 seconds that the slow script sleeps, so in
    // the late case the file comes after the wait is over.
    w->rekinaGaidisana = 3;
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edWebAdrese"), srv.adrese());
    l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_A"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_B"));
    l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga"));
    l.tick(QStringLiteral("chkSendRekins"), true);
    const QString sablons = tmp.file(QStringLiteral("Rekins.QR2"));
    QFile(sablons).open(QIODevice::WriteOnly);
    klerks.chooseFile(sablons);
    l.press(QStringLiteral("Šablona fails :"));
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));

    // Returns the key of the order with this number; the folder of its PDF is named after that
    // key.
    const auto numurs = [&](const char* nr) {
        return db::scalar<int>(
            c(), QStringLiteral("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ = '%1'").arg(QLatin1String(nr)));
    };
    ASSERT_EQ(pasts.vestules.size(), 2);
    const struct {
        const char* nr;
        const char* kam;
    } gaiditie[] = {{"W2001", "anna@piemers.lv"}, {"W2002", "janis@piemers.lv"}};
    for (int i = 0; i < 2; ++i) {
        const auto& v = pasts.vestules[i];
        EXPECT_EQ(v.adresati, QLatin1String(gaiditie[i].kam));
        EXPECT_TRUE(v.tema.startsWith(QStringLiteral("Rēķins no ")));
        EXPECT_TRUE(v.failsIr);
        EXPECT_EQ(QFileInfo(v.pielikums).fileName(), QStringLiteral("RekinsPasut.pdf"));
        // The folder name ties the attachment to its order. The file name alone would not do, as
        // it is RekinsPasut.pdf in both mails.
        EXPECT_EQ(QFileInfo(v.pielikums).dir().dirName(), QString::number(numurs(gaiditie[i].nr)));
    }
    // the same orders again: no mail
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    // Both orders were written by the first run and a mail goes with a new order, so the count
    // stays at 2.
    EXPECT_EQ(pasts.vestules.size(), 2);

    // a designer that never writes: the message names the order, no mail
    dizainers("#!/bin/sh\nexit 0\n");
    // A new number is needed, since an order already received would give no mail in any case and
    // prove nothing about the designer.
    lapa({{"W2003", anna}});
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_EQ(pasts.vestules.size(), 2);
    ASSERT_FALSE(klerks.shown().isEmpty());
    EXPECT_TRUE(klerks.shown().last().contains(QStringLiteral("W2003 izsūtīt manuāli")))
        << klerks.shown().last().toStdString();
    EXPECT_EQ(numurs("W2003") > 0, true); // the order itself is kept

    // one that writes after the wait: no mail for its order, and its file stays beside that order
    dizainers(QByteArray("#!/bin/sh\nsleep 5\nexec '") + KORVELA_STANDIN + "' \"$@\"\n");
    lapa({{"W2004", janis}});
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    EXPECT_EQ(pasts.vestules.size(), 2);
    dizainers({});
    // The working designer is back for this order. Its mail must carry the PDF of its own folder,
    // even if the late file of W2004 has been written in the meantime.
    lapa({{"W2005", anna}});
    l.press(QStringLiteral("Pasūtījumu datu apmaiņa"));
    ASSERT_EQ(pasts.vestules.size(), 3);
    EXPECT_EQ(QFileInfo(pasts.vestules[2].pielikums).dir().dirName(), QString::number(numurs("W2005")));
}

} // namespace

namespace {

// "Sūtīt zovade un grupas" with "Visi dati" against the shop stand-in: each group that may go to the
// web is created or updated as a category, the ids of the answers kept in the shop's column of the
// group; the tree (slugs and parents) complete on the second run; for the second shop in KODS.
TEST_F(WooCommerceCels, CategoriesOfTheGroupsReachTheShopAndKeepTheirIds) {
    // Two runs are needed for the full tree, because a category's id is known only once the shop
    // has answered. The first run creates, and the second adds slug and parent by means of the ids
    // that the first one kept.
    testlib::WooServeris srv;
    const QString cels = QStringLiteral("POST /wp-json/wc/v3/products/categories");
    // The answers cover four outcomes: a new id, a refusal that names the existing category's id
    // 58, an id that is a text and no number, and a category that the shop does not have. The name
    // after the path tells apart requests that share one path.
    srv.atbilde(cels + QStringLiteral(" Sieri un piens"), 201,
                QStringLiteral("{\"id\":57,\"name\":\"Sieri un piens\"}"));
    srv.atbilde(cels + QStringLiteral(" Dārzeņi \"Bio\""), 400,
                QStringLiteral("{\"code\":\"term_exists\",\"message\":\"Jau "
                               "ir\",\"data\":{\"status\":400,\"resource_id\":58}}"));
    srv.atbilde(cels + QStringLiteral(" Maize"), 201, QStringLiteral("{\"id\":\"m7\",\"name\":\"Maize\"}"));
    srv.atbilde(cels + QStringLiteral("/77"), 404,
                QStringLiteral("{\"code\":\"woocommerce_rest_term_invalid\"}"));
    // Withholds the firm's own groups except ISN 1 and clears their codes, then adds a small tree,
    // 9001 with a code for each shop and 9002 and 9003 below it, and single groups for the other
    // cases. ISN 1 is left open, yet no request is expected for it.
    for (const QString& sql :
         {QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = CASE WHEN ISN = 1 THEN 'F' ELSE 'T' END, GRUPKOD "
                         "= NULL, KODS = NULL"),
          QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD, KODS, ISPARENT) VALUES (9001, 'Pārtika', "
                         "'12', '22', 0)"),
          QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9002, 'Sieri un piens', 9001)"),
          QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, WWW_SEO, ISPARENT) VALUES (9003, 'Dārzeņi "
                         "\"Bio\"', 'akcijas prece', 9001)"),
          QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9004, 'Maize', 0)"),
          QStringLiteral(
              "INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD, ISPARENT) VALUES (9005, 'Dzēsta', '77', 0)"),
          QStringLiteral(
              "INSERT INTO N_PRGRUP (ISN, GNOS, WEB_NESUTIT, ISPARENT) VALUES (9006, 'Nesūtāmā', 'T', 0)"),
          QStringLiteral(
              "INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD, ISPARENT) VALUES (9007, 'Slikta', '5/../x', 0)")})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();

    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->caFails = srv.sertifikats();
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edWebAdrese"), srv.adrese());
    l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_Grupas"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_Slepens&3"));
    l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga"));
    // Lists the requests from position no on, so that a run can be looked at without those before
    // it. The query part is the same for each and is checked here, then cut off, which leaves
    // method, path and body to compare.
    const auto pieprasijumi = [&](qsizetype no) {
        QStringList r;
        const QList<QJsonObject> visi = srv.pieprasijumi();
        for (qsizetype i = no; i < visi.size(); ++i) {
            const QString p = visi[i].value(QStringLiteral("path")).toString();
            EXPECT_EQ(p.mid(p.indexOf(QLatin1Char('?'))),
                      QStringLiteral(
                          "?consumer_key=ck_Grupas&consumer_secret=cs_Slepens%263&lang=lv&name=Kategorija"));
            r << visi[i].value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                     p.left(p.indexOf(QLatin1Char('?'))) + QLatin1Char(' ') +
                     vienadots(visi[i].value(QStringLiteral("body")).toString());
        }
        return r;
    };
    const auto kods = [&](int isn, const char* kolonna) {
        return db::scalar<QString>(
            c(),
            QStringLiteral("SELECT %1 FROM N_PRGRUP WHERE ISN = %2").arg(QLatin1String(kolonna)).arg(isn));
    };
    const QString p = QStringLiteral("POST /wp-json/wc/v3/products/categories");

    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    // Top groups go before the ones below them. A group with a code is updated under its id and
    // sent with its slug; one without a code is created by name alone. The slug is the name
    // without Latvian marks: Pārtika gives Partika. The withheld group and the one with a
    // malformed code are absent.
    EXPECT_EQ(pieprasijumi(0),
              vienadoti(QStringList{p + QStringLiteral("/12 {\"name\":\"Pārtika\",\"slug\":\"Partika\"}"),
                                    p + QStringLiteral(" {\"name\":\"Maize\"}"),
                                    p + QStringLiteral("/77 {\"name\":\"Dzēsta\",\"slug\":\"Dzesta\"}"),
                                    p + QStringLiteral(" {\"name\":\"Sieri un piens\"}"),
                                    p + QStringLiteral(" {\"name\":\"Dārzeņi \\\"Bio\\\"\"}")}));
    QStringList r = ProcesaRindas(w);
    EXPECT_TRUE(
        r.contains(QStringLiteral("Preču grupa Dārzeņi \"Bio\" jau bija iesūtīta, iegūstu grupas kodu")))
        << r.join('\n').toStdString();
    // The id came as the text m7, which is told once with the text itself, and the group stays
    // without a code.
    EXPECT_EQ(
        r.filter(QStringLiteral("Kļūda piešķirot jaunai preču grupa ID no WooCommerce. Rinda=\"m7\"")).size(),
        1);
    EXPECT_TRUE(r.contains(QStringLiteral(
        "Kļūda 404 preču grupai Dzēsta Paziņojums :{\"code\":\"woocommerce_rest_term_invalid\"}")));
    EXPECT_EQ(r.filter(QStringLiteral("Preču grupa izlaista, WooCommerce ID nav skaitlis : Slikta")).size(),
              1);
    // The 2 new ones are the groups that got 57 and 58, so one that the shop already had counts as
    // new; the 1 updated is 9001; the 3 errors are the text id, the 404 and the malformed code.
    EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 preču grupas jaunas 2, labotas 1, ar kļūdu 3")));
    // the two groups the shop did not take (no whole id, 404) are told as not taken, not as sent
    EXPECT_TRUE(r.contains(QStringLiteral("1. E-veikals: preču grupas netika pieņemtas (2 no 6)")))
        << r.join('\n').toStdString();
    // Six groups were due for the shop. The one with the malformed code is counted among the six
    // but not among the two that the shop did not take, since it was not sent.
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("1. E-veikals: preču grupas netika pieņemtas (2 no 6)"));
    EXPECT_FALSE(r.contains(QStringLiteral("Zovade un grupas aizsūtītas")));
    EXPECT_EQ(kods(9002, "GRUPKOD"), QStringLiteral("57"));
    EXPECT_EQ(kods(9003, "GRUPKOD"), QStringLiteral("58"));
    // No code is kept from an unusable answer, which is why the second run below creates this
    // category by its name once more.
    EXPECT_EQ(kods(9004, "GRUPKOD"), QString());
    EXPECT_EQ(kods(9005, "GRUPKOD"), QStringLiteral("77")); // kept: the same error comes next time
    EXPECT_EQ(kods(9002, "KODS"), QString());
    for (const QString& t : r)
        EXPECT_FALSE(t.contains(QLatin1String("cs_Slepens")) || t.contains(QLatin1String("ck_Grupas")))
            << t.toStdString();

    // the second run: the new categories get their slugs and parents
    qsizetype no = srv.pieprasijumi().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    // 9002 and 9003 have ids by now and are updated under them, with parent 12 taken from the code
    // of 9001. A text in WWW_SEO takes the place of the name in the slug: akcijas prece gives
    // akcijas-prece.
    EXPECT_EQ(
        pieprasijumi(no),
        vienadoti(QStringList{
            p + QStringLiteral("/12 {\"name\":\"Pārtika\",\"slug\":\"Partika\"}"),
            p + QStringLiteral(" {\"name\":\"Maize\"}"),
            p + QStringLiteral("/77 {\"name\":\"Dzēsta\",\"slug\":\"Dzesta\"}"),
            p + QStringLiteral("/57 {\"name\":\"Sieri un piens\",\"slug\":\"Sieri-un-piens\",\"parent\":12}"),
            p + QStringLiteral(
                    "/58 {\"name\":\"Dārzeņi \\\"Bio\\\"\",\"slug\":\"akcijas-prece\",\"parent\":12}")}));

    // "Tikai cena un atlikums>0": no category at all
    no = srv.pieprasijumi().size();
    l.tick(QStringLiteral("Tikai cena un atlikums>0"), true);
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_EQ(pieprasijumi(no), QStringList());

    // the second shop on a server of its own: its ids in KODS (past four digits), its parents looked
    // up there, GRUPKOD left alone
    testlib::WooServeris srv2;
    srv2.atbilde(cels + QStringLiteral(" Sieri un piens"), 201,
                 QStringLiteral("{\"id\":12345,\"name\":\"Sieri un piens\"}"));
    // The second server has a certificate of its own, so the file is exchanged before the next run
    // connects.
    w->caFails = srv2.sertifikats();
    l.tick(QStringLiteral("Visi dati"), true);
    l.tick(QStringLiteral("Tikai 2. E-veikalu"), true);
    l.type(QStringLiteral("edWebAdrese2"), srv2.adrese());
    l.type(QStringLiteral("edAPIUserName2"), QStringLiteral("ck_Grupas"));
    l.type(QStringLiteral("edAPIParole2"), QStringLiteral("cs_Slepens&3"));
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    ASSERT_FALSE(srv2.pieprasijumi().isEmpty());
    // The first server's count has not moved, so choosing the second shop alone sends nothing to
    // the first.
    EXPECT_EQ(srv.pieprasijumi().size(), no);
    const auto otrie = [&] {
        QStringList r;
        for (const QJsonObject& o : srv2.pieprasijumi()) {
            const QString c = o.value(QStringLiteral("path")).toString();
            r << c.left(c.indexOf(QLatin1Char('?'))) + QLatin1Char(' ') +
                     vienadots(o.value(QStringLiteral("body")).toString());
        }
        return r;
    };
    // Category 22 is the KODS of 9001; the first shop was sent 12 for the same group.
    EXPECT_EQ(otrie().first(),
              vienadots(QStringLiteral(
                  "/wp-json/wc/v3/products/categories/22 {\"name\":\"Pārtika\",\"slug\":\"Partika\"}")));
    EXPECT_EQ(kods(9002, "KODS"), QStringLiteral("12345"));
    EXPECT_EQ(kods(9005, "KODS"), QString());
    EXPECT_EQ(kods(9002, "GRUPKOD"), QStringLiteral("57"));
    // As with the first shop, the parent comes with the second run. It is 22, from KODS, and not
    // the 12 in GRUPKOD.
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    EXPECT_TRUE(otrie().contains(
        vienadots(QStringLiteral("/wp-json/wc/v3/products/categories/12345 {\"name\":\"Sieri un "
                                 "piens\",\"slug\":\"Sieri-un-piens\",\"parent\":22}"))));
}

// The demonstration firm's own groups as they are: every group but the "not defined" row goes, and
// its goods after them.
TEST_F(WooCommerceCels, TheDemonstrationFirmsGroupsReachTheShop) {
    testlib::WooServeris srv;
    TWWWWooCommerce* w = AtvertVeikalam(srv, QStringLiteral("ck_Demo"), QStringLiteral("cs_Demo"));
    ASSERT_NE(w, nullptr);
    klerks.on(w).press(QStringLiteral("Sūtīt zovade un grupas"));
    // Keeps the paths without their query, so they can be compared and counted as whole strings.
    QStringList celi;
    for (const QJsonObject& o : srv.pieprasijumi()) {
        const QString p = o.value(QStringLiteral("path")).toString();
        celi << p.left(p.indexOf(QLatin1Char('?')));
    }
    const QString k = QStringLiteral("/wp-json/wc/v3/products/categories/");
    // The codes are the firm's own and go into the path as they are kept, leading zero included.
    // 01 and 02 are expected before 0101 and 0102.
    EXPECT_EQ(celi.mid(0, 4), (QStringList{k + QStringLiteral("01"), k + QStringLiteral("02"),
                                           k + QStringLiteral("0101"), k + QStringLiteral("0102")}));
    // and then the goods of those groups, every one of the firm's ten
    EXPECT_EQ(celi.count(QStringLiteral("/wp-json/wc/v3/products")), 10);
    const QStringList r = ProcesaRindas(w);
    EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 preču grupas jaunas 0, labotas 4, ar kļūdu 0")))
        << r.join('\n').toStdString();
}

} // namespace

namespace {

// A file that cannot be opened gives the text (nav), which differs from the contents of an empty
// file, so a comparison tells a missing upload from an empty one.
QByteArray lasitFailu(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nav)");
}

// The goods pictures on the shops' FTP servers (pyftpdlib, as hosted shops run it): the address
// forms, PNG and JPEG names, one reconnect after a refused connection, a server without TLS refused
// unless the shop allows plain FTP, a certificate of another authority refused even then, two shops
// on two servers, and no password in the log. (The stand-in takes no TLS transfers, so the TLS
// server is asked for its connection only.)
TEST_F(WooCommerceCels, PicturesReachEachShopsFtpServer) {
    const QString parole = QStringLiteral("Bilzu#Parole1");
    testlib::FtpsServeris p1(tmp.file(QStringLiteral("ftp1")), QStringLiteral("veikals"), parole,
                             testlib::FtpsServeris::TikaiVienkarss);
    testlib::FtpsServeris p2(tmp.file(QStringLiteral("ftp2")), QStringLiteral("veikals"), parole,
                             testlib::FtpsServeris::TikaiVienkarss);
    testlib::FtpsServeris tls(tmp.file(QStringLiteral("ftp3")), QStringLiteral("veikals"), parole);
    // Both servers without TLS get both folders, so a picture sent to the wrong one would be
    // stored there and could be found, not merely refused for want of a folder.
    for (const testlib::FtpsServeris* s : {&p1, &p2})
        for (const char* m : {"bildes", "foto"})
            QDir(s->sakne()).mkpath(QLatin1String(m));
    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->ftpCaFails = tls.ca();
    testlib::Window l = klerks.on(w);
    // The blanks on both sides of the port must not prevent the connection.
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1: %1 ").arg(p1.port()));
    l.type(QStringLiteral("edFTPUserName"), QStringLiteral("veikals"));
    l.type(QStringLiteral("edFTPParole"), parole);
    l.type(QStringLiteral("edFTPDir"), QStringLiteral("/bildes/"));
    // The leading bytes set the two kinds apart; the rest is filler, with a different letter so
    // that the contents cannot be mistaken for each other. Names ending in .PNG and .JPG are
    // expected from these bytes, as no file ending is passed in.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(300, 'p');
    const QByteArray jpg = QByteArray("\xff\xd8\xff\xe0") + QByteArray(300, 'j');
    // A login begins with USER, so the count of these commands is the number of logins that the
    // server saw.
    const auto pieslegsanas = [](const testlib::FtpsServeris& s) {
        return s.komandas().count(QStringLiteral("USER "));
    };
    const auto rindasAr = [&](const char* t) { return ProcesaRindas(w).filter(QString::fromUtf8(t)).size(); };
    // Calls the window's upload directly, with std::nullopt for a picture that is not there at
    // all. The result is the file name, or an empty text when nothing was sent for want of a
    // picture or a connection.
    const auto uzlikt = [&](const char* prefikss, const std::optional<QByteArray>& dati, int veikals,
                            const char* vards) {
        return w->UzliktAttelaFailu(QString::fromUtf8(prefikss), dati, veikals, QString::fromUtf8(vards));
    };

    // a server without TLS: refused until the shop allows plain FTP
    qsizetype zinas = klerks.shown().size();
    // Without a connection there is no name to give, so the result is empty and a single message
    // is shown.
    EXPECT_EQ(uzlikt("BILDE", png, 1, "A/B/C"), QString());
    ASSERT_EQ(klerks.shown().size(), zinas + 1);
    EXPECT_TRUE(klerks.shown().last().contains(QStringLiteral("Pievienoties pie FTP neizdevās !!!")))
        << klerks.shown().last().toStdString();
    EXPECT_TRUE(p1.komandas().contains(QStringLiteral("AUTH "))); // TLS asked first
    l.tick(QStringLiteral("chkAtlautFTP"), true);

    // the names by the picture's kind, "/" of the article as "-", one connection for them all
    EXPECT_EQ(uzlikt("BILDE", png, 1, "A/B/C"), QStringLiteral("BILDE_A-B-C.PNG"));
    EXPECT_EQ(uzlikt("BILDE2", jpg, 1, "AB12"), QStringLiteral("BILDE2_AB12.JPG"));
    EXPECT_EQ(uzlikt("", png, 1, "AB12"), QStringLiteral("AB12.PNG"));
    EXPECT_EQ(lasitFailu(p1.sakne() + QStringLiteral("/bildes/BILDE_A-B-C.PNG")), png);
    EXPECT_EQ(lasitFailu(p1.sakne() + QStringLiteral("/bildes/BILDE2_AB12.JPG")), jpg);
    EXPECT_EQ(lasitFailu(p1.sakne() + QStringLiteral("/bildes/AB12.PNG")), png);
    // Two attempts: the refused one and the one that served the three pictures. A third would mean
    // that the connection had been opened anew for one of them.
    EXPECT_EQ(rindasAr("Mēģinu pieslēgties pie FTP..."), 2);
    // no picture, or an empty one: nothing asked of the server
    const int pirms = pieslegsanas(p1);
    // Neither case may reach the server, not even as a login, which the count taken beforehand
    // shows.
    EXPECT_EQ(uzlikt("BILDE3", std::nullopt, 1, "X"), QString());
    EXPECT_EQ(uzlikt("BILDE3", QByteArray(), 1, "X"), QString());
    EXPECT_EQ(pieslegsanas(p1), pirms);

    // a refused connection: connected again and sent once more, nothing told
    p1.atteiktDatus(1);
    EXPECT_EQ(uzlikt("BILDE4", jpg, 1, "R1"), QStringLiteral("BILDE4_R1.JPG"));
    EXPECT_EQ(lasitFailu(p1.sakne() + QStringLiteral("/bildes/BILDE4_R1.JPG")), jpg);
    EXPECT_EQ(rindasAr("Nevarēju uzlikt"), 0) << ProcesaRindas(w).join('\n').toStdString();
    // One more than before: the upload connected again once and then succeeded, so the picture is
    // on the server and the log has no failure line.
    EXPECT_EQ(rindasAr("Mēģinu pieslēgties pie FTP..."), 3);
    // another refusal: told, and the name still given
    p1.atteiktAugsupielades(1);
    // The name comes back although the upload failed and the file is not on the server. A caller
    // therefore cannot take a name as proof that the picture arrived.
    EXPECT_EQ(uzlikt("BILDE5", jpg, 1, "R2"), QStringLiteral("BILDE5_R2.JPG"));
    EXPECT_EQ(rindasAr("Nevarēju uzlikt attēla failu uz FTP (1) "), 1);
    EXPECT_FALSE(QFile::exists(p1.sakne() + QStringLiteral("/bildes/BILDE5_R2.JPG")));

    // the second shop on a server of its own
    w->pgLappuses->setCurrentIndex(1);
    l.type(QStringLiteral("edFTPVieta2"), QStringLiteral("127.0.0.1:%1").arg(p2.port()));
    l.type(QStringLiteral("edFTPUserName2"), QStringLiteral("veikals"));
    l.type(QStringLiteral("edFTPParole2"), parole);
    l.type(QStringLiteral("edFTPDir2"), QStringLiteral("/foto/"));
    l.tick(QStringLiteral("chkAtlautFTP2"), true);
    // The second shop has its own address, folder and permission for plain FTP. The picture must
    // be on p2 and must not be in the folder of the same name on p1.
    EXPECT_EQ(uzlikt("BILDE", png, 2, "Z1"), QStringLiteral("BILDE_Z1.PNG"));
    EXPECT_EQ(lasitFailu(p2.sakne() + QStringLiteral("/foto/BILDE_Z1.PNG")), png);
    EXPECT_FALSE(QFile::exists(p1.sakne() + QStringLiteral("/foto/BILDE_Z1.PNG")));

    // the first shop as "ftps://host": the port of the last connection stays
    w->pgLappuses->setCurrentIndex(0);
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("ftps://127.0.0.1"));
    // Without a port in the address the connection uses the port of p2, the last one connected to,
    // together with the folder of the first shop. The picture is therefore looked for in bildes on
    // p2 and not on p1.
    EXPECT_EQ(uzlikt("BILDE", png, 1, "F1"), QStringLiteral("BILDE_F1.PNG"));
    EXPECT_EQ(lasitFailu(p2.sakne() + QStringLiteral("/bildes/BILDE_F1.PNG")), png);

    // a server that speaks TLS gets a TLS session after the plain ones (a plain session is never
    // kept), and one whose certificate another authority signed is refused although plain FTP is
    // allowed and the server would take it
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(tls.port()));
    w->ftpCaFails = tls.citsCa();
    zinas = klerks.shown().size();
    // The second shop still works under the other authority, as its server offers no TLS and there
    // is no certificate to judge. The refusal that follows concerns the first shop, whose server
    // shows a certificate that citsCa did not sign.
    EXPECT_EQ(uzlikt("BILDE", png, 2, "Z2"), QStringLiteral("BILDE_Z2.PNG"));
    EXPECT_EQ(uzlikt("BILDE", png, 1, "T1"), QString());
    EXPECT_EQ(klerks.shown().size(), zinas + 1);
    // No login arrived, so neither the user name nor the password was sent to the server whose
    // certificate was refused.
    EXPECT_EQ(pieslegsanas(tls), 0);
    w->ftpCaFails = tls.ca();
    // 0 comes back from a connection that succeeded, as the one login counted after it shows.
    EXPECT_EQ(w->ConnectToFTP(1), 0);
    EXPECT_EQ(pieslegsanas(tls), 1);
    // PROT P asks for encrypted data connections; a login over TLS protects the commands alone.
    EXPECT_TRUE(tls.komandas().contains(QStringLiteral("PROT P")));

    // The host is expected without scheme, blanks and port, whichever of these the address
    // contains.
    for (const auto& [adrese, hosts] :
         {std::pair{"shophost: 2121", "shophost"}, std::pair{"ftps://shophost", "shophost"},
          std::pair{"shophost", "shophost"}, std::pair{"ftps://shophost:990", "shophost"}})
        EXPECT_EQ(TWWWWooCommerce::HostBezPorta(QString::fromUtf8(adrese)), QString::fromUtf8(hosts))
            << adrese;
    // Both the process list and the messages are searched, because the failures above were told in
    // the one place or the other.
    for (const QString& t : ProcesaRindas(w) + klerks.shown())
        EXPECT_FALSE(t.contains(parole)) << t.toStdString();
}

} // namespace

namespace {

// "Sūtīt zovade un grupas", the goods: with "Visi dati" new goods as draft products (simple, then
// variable with its variation) with their pictures on the FTP server, the web sale prices, an SKU the
// shop has already, goods of a group without a category held back and told in the log, updates
// one by one; with "Tikai cena un atlikums>0" the prices of the shop's goods in batches of 21, with
// the marketplace's meta data where the firm is that marketplace.
TEST_F(WooCommerceCels, GoodsReachTheShopAsDraftsAndPriceBatches) {
    // Three runs follow: drafts of simple products, then a product with a variation, then prices
    // in batches. Before the second and the third the goods of the run before are withheld, so
    // that the requests of a run are about its own goods.
    testlib::WooServeris srv;
    testlib::FtpsServeris ftp(tmp.file(QStringLiteral("ftp")), QStringLiteral("veikals"),
                              QStringLiteral("Ftp#1"), testlib::FtpsServeris::TikaiVienkarss);
    QDir(ftp.sakne()).mkpath(QStringLiteral("bildes"));
    const QString produkti = QStringLiteral("POST /wp-json/wc/v3/products");
    srv.atbilde(produkti + QStringLiteral(" Siers"), 201, QStringLiteral("{\"id\":345,\"name\":\"Siers\"}"));
    // The refusal names the product that already has this SKU, 77, and the job has to keep that id
    // and not count the item as an error.
    srv.atbilde(produkti + QStringLiteral(" Piens"), 400,
                QStringLiteral("{\"code\":\"product_invalid_sku\",\"message\":\"Invalid or duplicated SKU.\","
                               "\"data\":{\"status\":400,\"resource_id\":77,\"unique_sku\":\"A2\"}}"));
    srv.atbilde(produkti + QStringLiteral(" Zeķes"), 201, QStringLiteral("{\"id\":600,\"name\":\"Zeķes\"}"));
    srv.atbilde(QStringLiteral("POST /wp-json/wc/v3/products/600/variations"), 201,
                QStringLiteral("{\"id\":601,\"sku\":\"A5\"}"));
    const QDate sodien = laiks.date();
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(100, 'p');
    const QByteArray jpg = QByteArray("\xff\xd8\xff\xe0") + QByteArray(100, 'j');
    for (const QString& sql :
         {QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'"),
          QStringLiteral("UPDATE N_KLPREC SET WEB_NESUTIT = 'T'"),
          QStringLiteral(
              "INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD, ISPARENT) VALUES (9101, 'Pārtika', '12', 0)"),
          QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9102, 'Bez koda', 0)")})
        db::Query(c(), sql).exec();
    // Adds one goods item. cits is a piece of an UPDATE's SET part, for columns that few of the
    // items need, and is put into the SQL as it stands.
    const auto prece = [&](int isn, const char* gnos, const char* art, int grupa, double cena1,
                           const QString& cits = {}) {
        db::Query(c(), QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1) "
                                      "VALUES (%1, '%2', '%3', %4, %5)")
                           .arg(isn)
                           .arg(QString::fromUtf8(gnos), QLatin1String(art))
                           .arg(grupa)
                           .arg(cena1))
            .exec();
        if (!cits.isEmpty())
            db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN = %2").arg(cits).arg(isn)).exec();
    };
    prece(99001, "Siers", "A1", 9101, 3.5);
    // A running sale makes PARDCENA10, 5, the regular price and PARDCENA1, 4, the sale price. The
    // comment holds a line break and quotation marks, which are expected to be gone from the
    // description: Svaigspiens no fermas.
    prece(99002, "Piens", "A2", 9101, 4,
          QStringLiteral("WEB_SALE = 'T', WEB_SALE_DATLIDZ = '%1', PARDCENA10 = 5, WWW_COMENT = 'Svaigs' || "
                         "ASCII_CHAR(13) || "
                         "ASCII_CHAR(10) || '\"piens\" no fermas'")
              .arg(sodien.toString(Qt::ISODate)));
    // Its group 9102 has no code, so there is no category to put the item in.
    prece(99003, "Maize", "A3", 9102, 1);
    // The reference names a product and a variation, and the sale ended the day before, so the
    // expected update goes to id 500 with the price 2.00 and without a sale price.
    prece(99004, "Vecs", "A4", 9101, 2,
          QStringLiteral("ARTIKULS7 = '500:501', WEB_SALE = 'T', WEB_SALE_DATLIDZ = '%1', PARDCENA10 = 9")
              .arg(sodien.addDays(-1).toString(Qt::ISODate)));
    db::Query b(c(), QStringLiteral("UPDATE N_KLPREC SET BILDE = :B1, BILDE3 = :B3 WHERE ISN = 99001"));
    // The pictures are bound as parameters, since raw binary data does not go into the SQL text.
    // BILDE2 is not filled, so the two images expected are named BILDE and BILDE3.
    b.setParam(u"B1", png).setParam(u"B3", jpg);
    b.exec();
    c().shared().commitRetaining();

    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->caFails = srv.sertifikats();
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edWebAdrese"), srv.adrese());
    l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_Preces"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_Preces&4"));
    l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga"));
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(ftp.port()));
    l.type(QStringLiteral("edFTPUserName"), QStringLiteral("veikals"));
    l.type(QStringLiteral("edFTPParole"), QStringLiteral("Ftp#1"));
    l.type(QStringLiteral("edFTPDir"), QStringLiteral("/bildes/"));
    l.tick(QStringLiteral("chkAtlautFTP"), true);
    // Leaves out the category requests and checks the query part of the others. The 15 characters
    // cut off are the common start of the paths, up to and including v3/, so that products/batch
    // remains, for example.
    const auto preces = [&](qsizetype no) {
        QStringList r;
        const QList<QJsonObject> visi = srv.pieprasijumi();
        for (qsizetype i = no; i < visi.size(); ++i) {
            const QString p = visi[i].value(QStringLiteral("path")).toString();
            if (p.contains(QLatin1String("categories"))) continue;
            EXPECT_EQ(p.mid(p.indexOf(QLatin1Char('?'))),
                      QStringLiteral("?consumer_key=ck_Preces&consumer_secret=cs_Preces%264"));
            r << p.left(p.indexOf(QLatin1Char('?'))).mid(15) + QLatin1Char(' ') +
                     vienadots(visi[i].value(QStringLiteral("body")).toString());
        }
        return r;
    };
    const auto atsauce = [&](int isn) {
        return db::scalar<QString>(c(),
                                   QStringLiteral("SELECT ARTIKULS7 FROM N_KLPREC WHERE ISN = %1").arg(isn));
    };

    const qsizetype zinas = klerks.shown().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    // The pictures' address is formed from the FTP host without its port, with https in front and
    // the typed folder after it.
    const QString bildes = QStringLiteral("https://127.0.0.1/bildes/");
    EXPECT_EQ(
        preces(0),
        vienadoti(QStringList{
            QStringLiteral(
                "products "
                "{\"name\":\"Siers\",\"regular_price\":\"3.50\",\"price\":\"3.50\",\"type\":\"simple\","
                "\"sku\":\"A1\",\"categories\":[{\"id\":12}],\"images\":[{\"src\":\"%1BILDE_A1.PNG\"},"
                "{\"src\":\"%1BILDE3_A1.JPG\"}],\"status\":\"draft\"}")
                .arg(bildes),
            QStringLiteral("products {\"name\":\"Piens\",\"regular_price\":\"5.00\",\"sale_price\":\"4.00\","
                           "\"description\":\"Svaigspiens no fermas\",\"type\":\"simple\",\"sku\":\"A2\","
                           "\"categories\":[{\"id\":12}],\"status\":\"draft\"}"),
            QStringLiteral(
                "products/batch {\"update\":[{\"id\":500,\"regular_price\":\"2.00\",\"sku\":\"A4\"}]}")}));
    EXPECT_EQ(lasitFailu(ftp.sakne() + QStringLiteral("/bildes/BILDE_A1.PNG")), png);
    EXPECT_EQ(lasitFailu(ftp.sakne() + QStringLiteral("/bildes/BILDE3_A1.JPG")), jpg);
    EXPECT_EQ(atsauce(99001), QStringLiteral("345"));
    // Holds the 77 from the refusal, so the item has its reference although this run did not
    // create the product.
    EXPECT_EQ(atsauce(99002), QStringLiteral("77"));
    EXPECT_EQ(atsauce(99003), QString());
    QStringList r = ProcesaRindas(w);
    EXPECT_TRUE(r.contains(QStringLiteral("Prece A2 Piens jau bija iesūtīta, iegūstu zovade kodu")))
        << r.join('\n').toStdString();
    // Two count as new: the one created and the one whose id was taken from the refusal. The one
    // update is the item that had a reference before.
    EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 preces jaunas 2, labotas 1, ar kļūdu 0")));
    // the goods item held back is told in the log, never in a box that would hold the run up
    EXPECT_EQ(klerks.shown().size(), zinas) << klerks.shown().join('|').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Zovade bez grupas koda : A3 Maize")))
        << r.join('\n').toStdString();
    // the goods item held back is one not sent: counted in the closing line, no run mark, so the next
    // run tries it again
    EXPECT_EQ(r.last(), QStringLiteral("1. E-veikals: preces netika sūtītas (1), tām nav preču grupas koda"))
        << r.join('\n').toStdString();
    EXPECT_EQ(w->StatusBar1->text(), r.last());
    EXPECT_FALSE(r.contains(QStringLiteral("Zovade un grupas aizsūtītas")));
    {
        reg::RegKey k;
        // No mark is left, because an item was held back. The key may also be missing altogether,
        // which comes to the same.
        EXPECT_FALSE(k.openKey(w->registraCels(), false) && k.valueExists(QStringLiteral("LastZovade")));
    }

    // the product type "Ar variācijām": a variable product and its one variation
    db::Query(c(), QStringLiteral(
                       "UPDATE N_KLPREC SET WEB_NESUTIT = 'T' WHERE ISN IN (99001, 99002, 99003, 99004)"))
        .exec();
    prece(99005, "Zeķes", "A5", 9101, 1);
    c().shared().commitRetaining();
    l.tick(QStringLiteral("Ar variācijām"), true);
    qsizetype no = srv.pieprasijumi().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    // The product goes first and without an SKU. Its variation follows under the id 600 that the
    // answer gave, and carries the SKU and a price of its own. The attribute Dummy has the same
    // option in both, which is how the variation is matched to the product.
    EXPECT_EQ(
        preces(no),
        vienadoti(QStringList{
            QStringLiteral("products {\"name\":\"Zeķes\",\"regular_price\":\"1.00\",\"price\":\"1.00\","
                           "\"type\":\"variable\",\"attributes\":[{\"name\":\"Dummy\",\"visible\":false,"
                           "\"variation\":true,\"options\":[\"Dummy\"]}],\"categories\":[{\"id\":12}],"
                           "\"status\":\"draft\"}"),
            QStringLiteral(
                "products/600/variations {\"stock_quantity\":\"0\",\"sku\":\"A5\","
                "\"regular_price\":\"1.00\",\"attributes\":[{\"name\":\"Dummy\",\"option\":\"Dummy\"}]}")}));
    // Product and variation are kept in one reference, separated by a colon.
    EXPECT_EQ(atsauce(99005), QStringLiteral("600:601"));

    // "Tikai cena un atlikums>0": 50 goods of the shop in batches of 21, 21 and 8, with the
    // marketplace's meta data
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET WEB_NESUTIT = 'T'")).exec();
    // The shop's id is the item's key plus 1000, 100101 for 99101, which lets the check below work
    // back from an id to its item.
    for (int i = 0; i < 50; ++i)
        prece(99101 + i, "Prece", "", 9101, 1,
              QStringLiteral("ARTIKULS7 = '%1', FIELD19 = 'B%2', FIELD23 = 'Info \"%2\"'")
                  .arg(100101 + i)
                  .arg(99101 + i));
    c().shared().commitRetaining();
    // The firm's own registration number, typed into edTarvikRegNr further down, makes the firm
    // count as the marketplace, and that is what brings the two meta data members into the batch.
    const QString regNr =
        db::scalar<QString>(c(), QStringLiteral("SELECT FIRST 1 ISIREGNR FROM N_ISI")).trimmed();
    ASSERT_FALSE(regNr.isEmpty());
    l.tick(QStringLiteral("Tikai cena un atlikums>0"), true);
    w->pgLappuses->setCurrentIndex(1);
    l.type(QStringLiteral("edTarvikRegNr"), regNr);
    no = srv.pieprasijumi().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    const QList<QJsonObject> visi = srv.pieprasijumi().mid(no);
    // Holds the number of goods in each batch body, so that the split itself is compared: 21, 21
    // and 8 make the 50.
    QList<qsizetype> pakas;
    for (const QJsonObject& o : visi) {
        EXPECT_TRUE(o.value(QStringLiteral("path"))
                        .toString()
                        .startsWith(QStringLiteral("/wp-json/wc/v3/products/batch?")));
        pakas << QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8())
                     .object()
                     .value(QStringLiteral("update"))
                     .toArray()
                     .size();
    }
    EXPECT_EQ(pakas, (QList<qsizetype>{21, 21, 8})) << ProcesaRindas(w).join('\n').toStdString();
    ASSERT_FALSE(visi.isEmpty());
    const QJsonObject pirma =
        QJsonDocument::fromJson(visi[0].value(QStringLiteral("body")).toString().toUtf8())
            .object()
            .value(QStringLiteral("update"))
            .toArray()
            .first()
            .toObject();
    // Works back to the item's key: id 100101 gives 99101, and the badge expected is then B99101.
    // Which item comes first in the batch is thus left open.
    const int isn = pirma.value(QStringLiteral("id")).toInt() - 1000;
    EXPECT_FALSE(pirma.contains(QStringLiteral("sku"))); // no article, no sku
    EXPECT_EQ(
        pirma.value(QStringLiteral("meta_data")).toArray(),
        (QJsonArray{
            QJsonObject{{"key", "tarvik_seller_product_badge_id"}, {"value", QStringLiteral("B%1").arg(isn)}},
            QJsonObject{{"key", "tarvik_seller_info"}, {"value", QStringLiteral("Info \"%1\"").arg(isn)}}}));
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("E-veikals : 1 preces jaunas 0, labotas 50, ar kļūdu 0")));
    // The process list and the messages must be free of both the web secret and the FTP password,
    // as either could have come in with an error text.
    for (const QString& t : ProcesaRindas(w) + klerks.shown())
        EXPECT_FALSE(t.contains(QLatin1String("cs_Preces")) || t.contains(QLatin1String("Ftp#1")))
            << t.toStdString();
}

} // namespace

namespace {

// "Sūtīt atlikumus un cenas" with "Atlikumus sūtīt ar ātro metodi": the first shop's stock written
// straight into its database over TLS, a goods item whose reference is no product id told and left
// out, and a shop database that refuses the login told with nothing written.
TEST_F(WooCommerceCels, FastStockGoesStraightIntoTheShopsDatabase) {
    // The seed gives product 15 an old stock row and product 99 a row that the job must leave
    // alone. The lookup table has 15 and 16, so an update that reached too far would be seen in
    // the row of 16. The tables are written with P_ here and read as wp_ below.
    wootest::jaunsVeikals(
        QStringLiteral("wp_"),
        QStringLiteral(
            "INSERT INTO P_postmeta (post_id, meta_key, meta_value) VALUES (15, '_stock', '1'), "
            "(99, '_stock', '7');\n"
            "INSERT INTO P_wc_product_meta_lookup (product_id, stock_quantity) VALUES (15, 1), (16, 1);\n"
            "INSERT INTO P_options (option_name, option_value) VALUES "
            "('_tarvik_erp_updated_stock_timestamp', '0');\n"));
    db::Query p(c(), QStringLiteral("SELECT FIRST 2 ISN FROM N_KLPREC ORDER BY ISN"));
    QList<int> preces;
    for (p.open(); !p.eof(); p.next())
        preces << p.field(0).asInt();
    ASSERT_EQ(preces.size(), 2);
    // One reference is a plain product id; the other, 16:2, names a variation, which the fast
    // method does not take. Department codes are cleared before 903 gets R1, so a single
    // department row is expected in the meta data.
    for (const QString& sql :
         {QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = NULL"),
          QStringLiteral("UPDATE N_DEPART SET DRAVEX_KODS = NULL"),
          QStringLiteral("UPDATE N_DEPART SET DRAVEX_KODS = 'R1' WHERE ISN = 903"),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '15' WHERE ISN = %1").arg(preces[0]),
          QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '16:2' WHERE ISN = %1").arg(preces[1]),
          QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISPRECE = %1").arg(preces[0]),
          QStringLiteral(
              "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, 903, 'F', 4)")
              .arg(preces[0]),
          QStringLiteral(
              "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, 903, 'F', 1)")
              .arg(preces[1])})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    // Put together as the message has it, article and name with a blank between them, since both
    // depend on the firm's data.
    const QString nosaukums = db::scalar<QString>(
        c(), QStringLiteral("SELECT ARTIKULS || ' ' || GNOS FROM N_KLPREC WHERE ISN = %1").arg(preces[1]));

    TWWWWooCommerce* w = Atvert();
    ASSERT_NE(w, nullptr);
    w->mysqlCaFails = wootest::serveris().ca();
    testlib::Window l = klerks.on(w);
    // The stock goes to the database, but the window's checks still ask for web address, keys and
    // department before the job starts, so they are filled in.
    l.type(QStringLiteral("edWebAdrese"), QStringLiteral("https://veikals.piemers.lv"));
    l.type(QStringLiteral("edAPIUserName"), QStringLiteral("ck_1"));
    l.type(QStringLiteral("edAPIParole"), QStringLiteral("cs_1"));
    l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Woo Rīga"));
    l.type(QStringLiteral("edMySQL_IP"), QStringLiteral("127.0.0.1:%1").arg(wootest::serveris().port()));
    l.type(QStringLiteral("edMySQLUserName"), wootest::kLietotajs);
    // A wrong password first; the right one is typed after the refusal has been checked.
    l.type(QStringLiteral("edMySQLParole"), QStringLiteral("nepareiza"));
    l.type(QStringLiteral("edMySQL_DB"), wootest::kDb);
    l.type(QStringLiteral("edMySQL_Prefix"), QStringLiteral("wp_"));
    l.tick(QStringLiteral("chkAtlikIesutitDB"), true);
    // Sorted by meta_id, so the rows appear in the order in which they were inserted, and a row
    // that is deleted and written again moves to the end.
    const auto postmeta = [] {
        return wootest::serveris().sql(
            QStringLiteral("SELECT post_id, meta_key, meta_value FROM wp_postmeta ORDER BY meta_id"));
    };
    const QString pirms = postmeta();

    // a refused login: told, nothing written
    qsizetype zinas = klerks.shown().size();
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    ASSERT_EQ(klerks.shown().size(), zinas + 1);
    EXPECT_TRUE(klerks.shown().last().contains(
        QStringLiteral("Pieslēgties pie WooCommerce datu bāzes neizdevās !!!")));
    EXPECT_EQ(postmeta(), pirms);

    l.type(QStringLiteral("edMySQLParole"), wootest::kParole);
    l.tickItem(QStringLiteral("Woo Rīga"), true, QStringLiteral("chkNodalas1"));
    zinas = klerks.shown().size();
    l.press(QStringLiteral("Sūtīt atlikumus un cenas"));
    ASSERT_EQ(klerks.shown().size(), zinas + 1);
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Precei ") + nosaukums +
                                         QStringLiteral(" nav korekts 6 vai 7 artikuls! Preci izlaižam"));
    // The row of product 99 stays first. The old _stock row of 15 was deleted, so four new rows
    // follow: the stock of department R1, the status, the managing of stock and the total of 4.
    // That matches the 4 rows and 1 old one deleted in the log.
    EXPECT_EQ(
        postmeta(),
        QStringLiteral(
            "99\t_stock\t7\n15\tR1\t4\n15\t_stock_status\tinstock\n15\t_manage_stock\tyes\n15\t_stock\t4\n"));
    // Product 16 keeps its stock of 1, as its goods item was left out of the run.
    EXPECT_EQ(wootest::serveris().sql(QStringLiteral(
                  "SELECT product_id, stock_quantity, stock_status FROM wp_wc_product_meta_lookup")),
              QStringLiteral("15\t4\tinstock\n16\t1\tinstock\n"));
    // The reading of the clock is counted as if it were UTC: 09:05:07 gives the seconds of
    // 09:05:07 UTC, whatever time zone the computer is in.
    EXPECT_EQ(wootest::serveris().sql(QStringLiteral("SELECT option_value FROM wp_options")).trimmed(),
              QString::number(QDateTime(laiks.date(), laiks.time(), QTimeZone::utc()).toSecsSinceEpoch()));
    const QStringList r = ProcesaRindas(w);
    EXPECT_TRUE(
        r.contains(QStringLiteral("E-veikals : 1 atlikumi ierakstīti 1 precēm, rindas 4, vecās dzēstas 1")))
        << r.join('\n').toStdString();
    EXPECT_EQ(r.last(), QStringLiteral("Atlikumi aizsūtīti"));
    for (const QString& t : r + klerks.shown())
        EXPECT_FALSE(t.contains(wootest::kParole)) << t.toStdString();
}

} // namespace

namespace {

// Tyres and rims to a shop that answers its error status, a page of HTML or bytes that are no JSON with
// 200, or is gone: told as not taken with how many, no id kept and no run mark.
TEST_F(WooCommerceCels, TyresAndRimsTheShopDidNotTakeAreToldAsNotTaken) {
    testlib::WooServeris srv;
    // Leaves one tyre and one rim as the goods for the web, which is where the 2 of 2 in the
    // messages below comes from.
    RiepasUnDiski();
    TWWWWooCommerce* w = AtvertVeikalam(srv, QStringLiteral("ck_T"), QStringLiteral("cs_T"));
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.tick(QStringLiteral("Tarvik Serviss"), true);
    // The server lives inside the lambda and is gone when it returns, so its address is well
    // formed but nobody listens there any more.
    const QString prom = [] {
        testlib::WooServeris beigts;
        return beigts.adrese();
    }();
    // A null body means the shop that is gone: no answer is registered for it, and the address of
    // the closed server is typed in place of the running one.
    const struct {
        int statuss;
        const char* saturs;
    } atbildes[] = {{500, "{\"code\":\"internal_server_error\"}"},
                    {200, "<html><body>Apkope</body></html>"},
                    {201, "\x01 nav JSON {"},
                    {0, nullptr}};
    for (const auto& a : atbildes) {
        if (a.saturs)
            for (const char* nosaukums : {" Disks 16", " Riepa ZR17"})
                srv.atbilde(QStringLiteral("POST /wp-json/wc/v3/products") + QString::fromUtf8(nosaukums),
                            a.statuss, QString::fromUtf8(a.saturs));
        l.type(QStringLiteral("edWebAdrese"), a.saturs ? srv.adrese() : prom);
        // The list is emptied for each case, or the lines of the case before would satisfy the
        // checks.
        w->lstProcess->clear();
        l.press(QStringLiteral("Sūtīt zovade un grupas"));
        const QStringList r = ProcesaRindas(w);
        const std::string kas = a.saturs ? a.saturs : "(prom)";
        // The result is the same in the four cases: a good status with a body from which no id can
        // be read counts as not taken, just like an error status or a connection that fails.
        EXPECT_EQ(w->StatusBar1->text(),
                  QStringLiteral("1. E-veikals: riepas un diski netika pieņemti (2 no 2)"))
            << kas << '\n'
            << r.join('\n').toStdString();
        EXPECT_EQ(r.last(), w->StatusBar1->text()) << kas;
        EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 riepas un diski jauni 0, ar kļūdu 2"))) << kas;
        EXPECT_EQ(
            db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN IN (99201, 99202) "
                                                "AND ARTIKULS7 IS NOT NULL")),
            0)
            << kas;
        reg::RegKey k;
        // openKey may be false if nothing has been written yet. Both that and a key without the
        // value mean that no mark was left.
        EXPECT_FALSE(k.openKey(reg::root() + QStringLiteral("\\WWWWooCommerce"), false) &&
                     k.valueExists(QStringLiteral("LastZovade")))
            << kas;
    }
}

// "Sūtīt zovade un grupas" with "Tarvik Serviss": each tyre and rim the shop does not know yet as a
// draft product with the shop's attributes (twenty for the first shop, thirteen for the second), "R"
// before a bare diameter, the rim flag, the season's category, the second shop's margin class, and
// the new product's id kept.
TEST_F(WooCommerceCels, TyresAndRimsGoAsDraftsWithTheShopsAttributes) {
    testlib::WooServeris srv;
    const QString produkti = QStringLiteral("POST /wp-json/wc/v3/products");
    srv.atbilde(produkti + QStringLiteral(" Disks 16"), 201,
                QStringLiteral("{\"id\":701,\"name\":\"Disks 16\"}"));
    srv.atbilde(produkti + QStringLiteral(" Riepa ZR17"), 201,
                QStringLiteral("{\"id\":702,\"name\":\"Riepa ZR17\"}"));
    RiepasUnDiski();

    TWWWWooCommerce* w = AtvertVeikalam(srv, QStringLiteral("ck_T"), QStringLiteral("cs_T"));
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.tick(QStringLiteral("Tarvik Serviss"), true);
    // Gives the parsed bodies of the requests from position no on, so that a later run can be read
    // without the earlier one.
    const auto kermeni = [&](qsizetype no) {
        QList<QJsonObject> r;
        for (const QJsonObject& o : srv.pieprasijumi().mid(no))
            r << QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8()).object();
        return r;
    };
    // Looks an attribute up by the shop's id and gives its first option. A missing attribute gives
    // (nav), which none of the expected values equals, so it fails the comparison and cannot pass
    // as an empty text.
    const auto atributs = [](const QJsonObject& b, int id) {
        for (const QJsonValue& v : b.value(QStringLiteral("attributes")).toArray())
            if (v.toObject().value(QStringLiteral("id")).toInt() == id)
                return v.toObject().value(QStringLiteral("options")).toArray().first().toString();
        return QStringLiteral("(nav)");
    };

    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    const QList<QJsonObject> pirmie = srv.pieprasijumi();
    ASSERT_EQ(pirmie.size(), 2) << ProcesaRindas(w).join('\n').toStdString();
    {
        // the body's members as the library wrote them: texts, a price as text, ids and truth values bare
        const QJsonObject b =
            QJsonDocument::fromJson(pirmie[0].value(QStringLiteral("body")).toString().toUtf8()).object();
        EXPECT_EQ(b.value(QStringLiteral("name")).toString(), QStringLiteral("Disks 16"));
        EXPECT_EQ(b.value(QStringLiteral("sku")).toString(), QStringLiteral("D16"));
        EXPECT_EQ(b.value(QStringLiteral("regular_price")).toString(), QStringLiteral("100.00"));
        // 31 is the GRUPKOD of the season group 9201. The goods lie in 9202, which has no code of
        // its own, so the category comes from the group above it.
        EXPECT_EQ(b.value(QStringLiteral("categories")).toArray(),
                  (QJsonArray{QJsonObject{{QStringLiteral("id"), 31}}}));
        EXPECT_EQ(b.value(QStringLiteral("product_is_rim")), QJsonValue(true));
        const QJsonObject a = b.value(QStringLiteral("attributes")).toArray().first().toObject();
        EXPECT_EQ(a.value(QStringLiteral("id")), QJsonValue(21));
        EXPECT_EQ(a.value(QStringLiteral("visible")), QJsonValue(false));
        EXPECT_EQ(a.value(QStringLiteral("variations")), QJsonValue(true));
    }
    const QList<QJsonObject> b1 = kermeni(0);
    EXPECT_EQ(b1[0].value(QStringLiteral("attributes")).toArray().size(), 20);
    // The values come from the goods item: FIELD1 gives 205, FIELD3 the 16 behind R16, FIELD4 the
    // 5, FIELD22 the OZ, and the group 904 its name Woo Riepas. Vasaras is the name of the season
    // group.
    EXPECT_EQ(atributs(b1[0], 32), QStringLiteral("Disks"));
    EXPECT_EQ(atributs(b1[0], 6), QStringLiteral("Vasaras"));
    EXPECT_EQ(atributs(b1[0], 4), QStringLiteral("R16"));
    EXPECT_EQ(atributs(b1[0], 2), QStringLiteral("205"));
    EXPECT_EQ(atributs(b1[0], 7), QStringLiteral("Woo Riepas"));
    EXPECT_EQ(atributs(b1[0], 28), QStringLiteral("5"));
    EXPECT_EQ(atributs(b1[0], 39), QStringLiteral("OZ"));
    EXPECT_EQ(b1[0].value(QStringLiteral("status")).toString(), QStringLiteral("draft"));
    EXPECT_FALSE(b1[0].contains(QStringLiteral("meta_data")));
    // The tyre was stored with an empty article, so the member is left out and not sent as an
    // empty text.
    EXPECT_FALSE(b1[1].contains(QStringLiteral("sku")));
    EXPECT_FALSE(b1[1].contains(QStringLiteral("product_is_rim"))); // a lower-case "r" is no rim
    EXPECT_EQ(atributs(b1[1], 32), QStringLiteral("Riepa"));
    EXPECT_EQ(atributs(b1[1], 4), QStringLiteral("ZR17"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS7 FROM N_KLPREC WHERE ISN = 99201")),
              QStringLiteral("701"));
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS7 FROM N_KLPREC WHERE ISN = 99202")),
              QStringLiteral("702"));
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("E-veikals : 1 riepas un diski jauni 2, ar kļūdu 0")));
    // known now: not sent again
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    // ARTIKULS7 holds both ids by now, and an item with a reference there counts as known to this
    // shop.
    EXPECT_EQ(srv.pieprasijumi().size(), 2);
    // a tyre whose season has no category id is held back: told, counted among the goods not sent, no mark
    for (const char* sql : {"INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9203, 'Ziemas', 0)",
                            "INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (9204, 'Ziemas riepas', 9203)",
                            "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1) VALUES (99203, "
                            "'Riepa W15', 'W15', "
                            "9204, 80)"})
        db::Query(c(), QString::fromUtf8(sql)).exec();
    c().shared().commitRetaining();
    // An earlier mark is written first, so that the check can tell a mark left alone from one that
    // was overwritten or removed.
    const QDateTime agrak(QDate(2026, 12, 1), QTime(7, 0));
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(w->registraCels(), true));
        k.writeDateTime(QStringLiteral("LastZovade"), agrak);
    }
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    // Still two requests: the new tyre was held back before anything was sent for it.
    EXPECT_EQ(srv.pieprasijumi().size(), 2);
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Zovade bez grupas koda : W15 Riepa W15")))
        << ProcesaRindas(w).join('\n').toStdString();
    EXPECT_EQ(w->StatusBar1->text(),
              QStringLiteral("1. E-veikals: preces netika sūtītas (1), tām nav preču grupas koda"));
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(w->registraCels(), false));
        // Compared as ISO text, which goes down to the second, so a fraction of a second lost in
        // storing would not matter.
        EXPECT_EQ(k.readDateTime(QStringLiteral("LastZovade")).toString(Qt::ISODate),
                  agrak.toString(Qt::ISODate));
    }
    // Takes the held-back tyre out of the test, or it would be among the goods of the second
    // shop's run as well.
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET WEB_NESUTIT = 'T' WHERE ISN = 99203")).exec();
    c().shared().commitRetaining();

    // the second shop: thirteen attributes by its own ids, its category, the margin class
    l.tick(QStringLiteral("Tikai 2. E-veikalu"), true);
    l.type(QStringLiteral("edWebAdrese2"), srv.adrese());
    l.type(QStringLiteral("edAPIUserName2"), QStringLiteral("ck_T"));
    l.type(QStringLiteral("edAPIParole2"), QStringLiteral("cs_T"));
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    // Skips the two requests of the first shop, as the same server also plays the second one.
    const QList<QJsonObject> b2 = kermeni(2);
    // Both goods are sent again although ARTIKULS7 is filled, because the second shop's ids are
    // kept in ARTIKULS6, which is still empty for them.
    ASSERT_EQ(b2.size(), 2);
    EXPECT_EQ(b2[0].value(QStringLiteral("attributes")).toArray().size(), 13);
    EXPECT_EQ(atributs(b2[0], 19), QStringLiteral("Disks"));
    EXPECT_EQ(atributs(b2[0], 10), QStringLiteral("R16"));
    // 41 is the KODS of the season group 9201, the column that serves the second shop.
    EXPECT_EQ(b2[0]
                  .value(QStringLiteral("categories"))
                  .toArray()
                  .first()
                  .toObject()
                  .value(QStringLiteral("id"))
                  .toInt(),
              41);
    // Reads the value of the first meta data entry, the one that carries the margin class. A body
    // without meta data gives an empty text and fails the comparison.
    const auto klase = [](const QJsonObject& b) {
        return b.value(QStringLiteral("meta_data"))
            .toArray()
            .first()
            .toObject()
            .value(QStringLiteral("value"))
            .toString();
    };
    // 62.5 with 20 per cent VAT makes the 75. A margin of 25 lies below the lower limit of 30 that
    // the window starts with, and one of 100 above the upper limit of 70.
    EXPECT_EQ(klase(b2[0]), QStringLiteral("Low"));  // 100 less the receipt's 75 with VAT: 25
    EXPECT_EQ(klase(b2[1]), QStringLiteral("High")); // no receipt: 100
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS6 FROM N_KLPREC WHERE ISN = 99201")),
              QStringLiteral("701"));
}

// A margin equal to a limit still belongs to the class below it: 30 is Low and 30.01 is Mid, 70 is
// Mid and 70.01 is High. A loss, such as -5, is Low as well.
TEST(WooMarzasKlase, TheLimitsBelongToTheLowerClass) {
    for (const auto& [marza, klase] :
         {std::pair{25.0, "Low"}, std::pair{30.0, "Low"}, std::pair{30.01, "Mid"}, std::pair{70.0, "Mid"},
          std::pair{70.01, "High"}, std::pair{-5.0, "Low"}})
        EXPECT_EQ(WooMarzasKlase(marza, 30, 70), QString::fromUtf8(klase)) << marza;
}

} // namespace

namespace {

// A group code kept with a leading zero reaches the shop as a valid JSON number, a new product's id is
// read from an answer spaced as the shop likes, and goods the shop refuses are told in the process list,
// not in a box of their own each.
TEST_F(WooCommerceCels, GoodsFailuresAreLoggedAndIdsReadAsJson) {
    testlib::WooServeris srv;
    const QString produkti = QStringLiteral("POST /wp-json/wc/v3/products");
    // The answer is spread over lines with a blank after each colon, so an id searched for as
    // fixed text could be missed; it has to be read as JSON.
    srv.atbilde(produkti + QStringLiteral(" Siers"), 201,
                QStringLiteral("{\n  \"id\": 345,\n  \"name\": \"Siers\"\n}"));
    srv.atbilde(produkti + QStringLiteral(" Piens"), 500,
                QStringLiteral("{\"code\":\"internal_server_error\"}"));
    srv.atbilde(produkti + QStringLiteral(" Maize"), 500,
                QStringLiteral("{\"code\":\"internal_server_error\"}"));
    // The firm's own goods and groups are withheld first, and the new group is marked F, so the
    // three new goods are the ones to be sent.
    for (const QString& sql : {QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'"),
                               QStringLiteral("UPDATE N_KLPREC SET WEB_NESUTIT = 'T'"),
                               QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS, GRUPKOD, ISPARENT, "
                                              "WEB_NESUTIT) VALUES (9101, 'Pārtika', '0101', 0, 'F')"),
                               QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, "
                                              "PARDCENA1) VALUES (99001, 'Siers', 'A1', 9101, 3)"),
                               QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, "
                                              "PARDCENA1) VALUES (99002, 'Piens', 'A2', 9101, 4)"),
                               QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, "
                                              "PARDCENA1) VALUES (99003, 'Maize', 'A3', 9101, 1)")})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    TWWWWooCommerce* w = AtvertVeikalam(srv, QStringLiteral("ck_Preces"), QStringLiteral("cs_Preces&4"));
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    // The number of messages before the run; it has to be the same afterwards, although two goods
    // fail.
    const qsizetype kastes = klerks.shown().size();
    l.press(QStringLiteral("Sūtīt zovade un grupas"));
    int produktuPieprasijumi = 0;
    for (const QJsonObject& o : srv.pieprasijumi()) {
        // The question mark ends the path, so requests for categories are passed over and those
        // that create a product remain.
        if (!o.value(QStringLiteral("path"))
                 .toString()
                 .startsWith(QStringLiteral("/wp-json/wc/v3/products?")))
            continue;
        ++produktuPieprasijumi;
        QJsonParseError k;
        const QJsonObject b =
            QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8(), &k).object();
        // JSON allows no number with a leading zero, so the code 0101 written bare would be
        // reported here as a parse error. Sent as a number it has to be 101.
        EXPECT_EQ(k.error, QJsonParseError::NoError)
            << o.value(QStringLiteral("body")).toString().toStdString();
        EXPECT_EQ(b.value(QStringLiteral("categories"))
                      .toArray()
                      .first()
                      .toObject()
                      .value(QStringLiteral("id"))
                      .toInt(),
                  101);
    }
    EXPECT_EQ(produktuPieprasijumi, 3);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS7 FROM N_KLPREC WHERE ISN = 99001")),
              QStringLiteral("345"));
    EXPECT_EQ(klerks.shown().size(), kastes) << klerks.shown().join(u'\n').toStdString();
    const QStringList r = ProcesaRindas(w);
    // Two of the three goods were answered with 500, and there is one line for each. The third got
    // its id all the same, so a refusal does not end the run.
    EXPECT_EQ(r.filter(QStringLiteral("Kļūda 500 precei")).size(), 2) << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("E-veikals : 1 preces jaunas 1, labotas 0, ar kļūdu 2")))
        << r.join(u'\n').toStdString();
}

} // namespace

namespace {

// Latvian wording left in a line once the firm's own names are taken out of it.
bool arLatviskiem(QString t, const QStringList& dati) {
    // The names are removed first because goods and department names stay Latvian in a Russian log
    // too and would be taken for wording that was not translated.
    for (const QString& d : dati)
        t.remove(d);
    // A Latvian letter in what is left is enough. The list adds words without such a letter, Prece
    // for instance, and matches them as whole words. The object is static, so the pattern is built
    // once for the many lines checked.
    static const QRegularExpression lv(
        QStringLiteral("[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]|\\b(?:Sāk|E-veikals|Prece|Precei|Kļūda|atlikumi|pasūtījumi|"
                       "rindai|daudzums)\\b"));
    return lv.match(t).hasMatch();
}

} // namespace

// A clerk signed in in Russian receives the orders and sends the stock: the window's status bar and its
// process log, from the start line through each order's and goods item's line to the closing ones, are
// Russian, only the firm's and the shop's names as they were written.
TEST_F(WooCommerceCels, InARussianSessionTheStatusAndTheLogAreRussian) {
    testlib::WooServeris srv;
    db::Query p(c(), QStringLiteral("SELECT FIRST 2 ISN, GNOS FROM N_KLPREC ORDER BY ISN"));
    QList<int> preces;
    // The positions count: 0 is the goods name in the shop's orders, 1 the department, and 2 and 3
    // are the names of the two goods read below. The checks further down use dati[0] and dati[3].
    QStringList dati{QStringLiteral("Zābaki"), QStringLiteral("Woo Rīga")};
    for (p.open(); !p.eof(); p.next()) {
        preces << p.field(0).asInt();
        dati << p.field(1).asString().trimmed();
    }
    ASSERT_EQ(preces.size(), 2);
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = NULL")).exec();
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '120:0' WHERE ISN = %1").arg(preces[0]))
        .exec();
    c().shared().commitRetaining();
    const QJsonObject privats{
        {"first_name", "Anna"},           {"last_name", "Ozola"}, {"email", "anna@piemers.lv"},
        {"address_1", "Brīvības iela 1"}, {"city", "Rīga"},       {"postcode", "1010"}};
    // One ordinary order and one with a quantity of zero, which makes the job write a line about a
    // single goods line and so brings that wording into the log.
    srv.lapa(1, QJsonArray{pasutijums("W2001", privats,
                                      QJsonArray{rinda(120, 0, "X", "Zābaki", 2, "20.00", "4.20")}, "3.00"),
                           pasutijums("W2002", privats,
                                      QJsonArray{rinda(120, 0, "X", "Zābaki", 0, "0.00", "0.00")})});
    TWWWWooCommerce* w = AtvertVeikalam(srv, QStringLiteral("ck_A"), QStringLiteral("cs_S&1"));
    ASSERT_NE(w, nullptr);
    // The language changes after the window is open, because AtvertVeikalam goes through the menu
    // by its Latvian captions.
    testlib::IzveletiesValodu(z->dati, QStringLiteral("RU"));
    // Puts Latvian back on each way out, also when an ASSERT ends the test early, so the session
    // is not left in Russian.
    const auto lv = qScopeGuard([this] { testlib::IzveletiesValodu(z->dati, QStringLiteral("LV")); });
    // The button is addressed by its object name, which does not change with the language as a
    // caption does.
    klerks.on(w).press(QStringLiteral("btSanemt"));
    QStringList r = ProcesaRindas(w);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first(), QStringLiteral("Начинается получение заказов ..."));
    EXPECT_TRUE(r.contains(QStringLiteral("Заказ W2002, строка ") + dati[0] +
                           QStringLiteral(": количество 0, цена 0")))
        << r.join(u'\n').toStdString();
    EXPECT_TRUE(
        r.contains(QStringLiteral("Интернет-магазин 1 : заказов записано 2, уже было 0, с ошибкой 0")))
        << r.join(u'\n').toStdString();
    EXPECT_EQ(r.last(), QStringLiteral("Заказы получены"));
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Заказы получены!"));
    // Goes through the whole list, so wording that was not translated is found even in lines that
    // no check above names.
    for (const QString& t : r)
        EXPECT_FALSE(arLatviskiem(t, dati)) << t.toStdString();

    // the stock of a goods item the shop has, and of one whose id is no number: skipped, and said so
    db::Query(c(),
              QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = '1/../../users' WHERE ISN = %1").arg(preces[1]))
        .exec();
    c().shared().commitRetaining();
    // Without this the lines of the order run would remain, and the first line would not be that
    // of the stock run.
    w->lstProcess->clear();
    klerks.on(w).press(QStringLiteral("btExportAtlikumi"));
    r = ProcesaRindas(w);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first(), QStringLiteral("Начинается отправка остатков ..."));
    // dati[3] is the name of the second item, whose reference was replaced by a text that is no
    // number just before.
    EXPECT_TRUE(r.contains(QStringLiteral("Товар пропущен, WooCommerce ID не число : ") + dati[3]))
        << r.join(u'\n').toStdString();
    // The two numbers depend on the firm's data, so the pattern fixes the wording and leaves the
    // digits open.
    EXPECT_FALSE(r.filter(QRegularExpression(QStringLiteral(
                              "^Интернет-магазин 1 : остатки приняты для \\d+ товаров из \\d+$")))
                     .isEmpty())
        << r.join(u'\n').toStdString();
    EXPECT_FALSE(w->StatusBar1->text().isEmpty());
    // The status bar is added to the lines because its text need not equal a line of the log, as
    // the closing text of the order run shows.
    for (const QString& t : r + QStringList{w->StatusBar1->text()})
        EXPECT_FALSE(arLatviskiem(t, dati)) << t.toStdString();
}
