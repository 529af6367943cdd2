/*
 * Drives the TExpEquinox window through the clerk's menus against an FTP peer run by the test, and
 * compares what arrives there with the status list, the messages shown and the database. The
 * window's settings live under one registry key: they are written when the window is destroyed and
 * read when it is next opened, so a test either seeds that key before the window exists or deletes
 * the window before reading it. Test rows are committed before the export that needs them.
 * Failures are provoked on the peer's side, by removing its folders or pointing the window at a
 * port without a listener.
 */
#include "common/data/LietotajaAizsardziba.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuEquinox.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpServeris.h"
#include "tests/testlib/AtceltDarbu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QStringList kIzvelne = {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                              QStringLiteral("Datu apmaiņa ar Equinox")};

QString Atslega() {
    return reg::root() + QStringLiteral("\\EquinoxExp");
}

// Gives the rows as they stand in the list, so one long message can appear as two entries; callers
// match the end of a row because a time stamp comes first.
QStringList Rindas(const TExpEquinox* h) {
    QStringList r;
    for (int i = 0; i < h->lstProcess->count(); ++i)
        r << h->lstProcess->item(i)->text();
    return r;
}

// The result of open is not checked: a file that is not there reads as empty bytes, and the checks
// that expect content fail on it.
QByteArray Saturs(const QString& cels) {
    QFile f(cels);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// From the menu: the settings check, then the partners export to the FTP peer: stores and warehouses
// apart, storage places and e-shop or bankless clients out, each file a VISION message (the mark, CR LF,
// the namespace set). An unreachable server leaves two lines and the file in the output folder.
TEST_F(KlerkaDiena, EquinoxPartnersExportFromItsMenuEntry) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("eq"),
                                  QStringLiteral("p1"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("VISION/DATA/IN"));
    // The lowest and the highest ISN give two different rows, one to flag as the warehouse and one
    // as the storage place. With a single department both flags would land on the same row, hence
    // the assertion that follows.
    const int noliktava = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART"));
    const int vieta = db::scalar<int>(c(), QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
    ASSERT_NE(noliktava, vieta);
    // The inner join picks a client who has a bank, so once he is flagged his absence from
    // partners.XML can come from E_KLIENTS alone and not from a missing bank.
    const int eklients =
        db::scalar<int>(c(), QStringLiteral("SELECT MIN(K.ISN) FROM N_KLIENT K JOIN N_BANKA B ON "
                                            "B.ISN = K.ISBANKA"));
    ASSERT_GT(eklients, 0);
    for (const QString& sql :
         {QStringLiteral("UPDATE N_DEPART SET BAZE_FLAG = 'T' WHERE ISN = %1").arg(noliktava),
          QStringLiteral("UPDATE N_DEPART SET FLAG_3D = 'T' WHERE ISN = %1").arg(vieta),
          QStringLiteral("UPDATE N_KLIENT SET E_KLIENTS = 'T' WHERE ISN = %1").arg(eklients)})
        db::Query(c(), sql).exec();
    c().shared().commitRetaining();
    // Counted after the update, so the client just flagged is already out. COALESCE treats a NULL
    // flag as 'F', and the inner join drops clients without a bank.
    const int klienti =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT K JOIN N_BANKA B ON B.ISN "
                                            "= K.ISBANKA WHERE COALESCE(K.E_KLIENTS, 'F') = 'F'"));
    auto* h = Atvert<TExpEquinox>(kIzvelne);
    ASSERT_TRUE(h);
    EXPECT_EQ(testlib::clippedTexts(h), QStringList());
    EXPECT_EQ(testlib::disabledCommands(h), QStringList());
    testlib::Window w = klerks.on(h);
    // Pressed with the settings still empty. Messages pile up in shown(), so the first refusal is
    // entry 0 and the refusal over the namespace, after the address and login are filled in, is
    // entry 1.
    w.press(QStringLiteral("btKlienti"));
    EXPECT_EQ(klerks.shown().value(0), QStringLiteral("Nav ievadīta FTP adrese !!!"));
    w.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
    w.type(QStringLiteral("edUserName"), QStringLiteral("eq"));
    w.type(QStringLiteral("edParole"), QStringLiteral("p1"));
    w.press(QStringLiteral("btKlienti"));
    EXPECT_EQ(klerks.shown().value(1), QStringLiteral("Nav ievadīta VISION nosaukumvieta !!!"));
    // Neither refused press may have put anything on the peer.
    EXPECT_TRUE(QDir(serveris.sakne() + QStringLiteral("/VISION/DATA/IN")).isEmpty());
    // The ampersand is there on purpose: it has to reach the file as &amp; or the XML would not be
    // well formed.
    w.type(QStringLiteral("edVisionXmlns"), QStringLiteral("urn:vision&x"));
    w.press(QStringLiteral("btKlienti"));

    const QString in = serveris.sakne() + QStringLiteral("/VISION/DATA/IN/");
    const QByteArray stores = Saturs(in + QStringLiteral("stores.XML"));
    const QByteArray erp = Saturs(in + QStringLiteral("ERP.XML"));
    const QByteArray partneri = Saturs(in + QStringLiteral("partners.XML"));
    ASSERT_TRUE(erp.startsWith("\xEF\xBB\xBF<vision xmlns=\"urn:vision&amp;x\">\r\n\t<partners>\r\n"))
        << erp.constData();
    EXPECT_TRUE(erp.endsWith("\t</partners>\r\n</vision>\r\n"));
    // Exactly one partner also shows that the department flagged FLAG_3D stayed out of the
    // warehouse file; the next check shows that the one present is the BAZE_FLAG department.
    EXPECT_EQ(erp.count("<partner>"), 1);
    EXPECT_TRUE(erp.contains("<partner_code>ERP_" + QByteArray::number(noliktava) + "</partner_code>"));
    EXPECT_TRUE(erp.contains("<type>ERP</type>"));
    // The trailing "<" closes the number, so a search for ERP_1 does not match ERP_12.
    EXPECT_FALSE(stores.contains("ERP_" + QByteArray::number(noliktava) + "<"));
    EXPECT_FALSE(stores.contains("ERP_" + QByteArray::number(vieta) + "<"));
    EXPECT_FALSE(stores.contains("<type>ERP</type>"));
    EXPECT_EQ(partneri.count("<partner>"), klienti);
    EXPECT_FALSE(partneri.contains("<partner_code>" + QByteArray::number(eklients) + "</partner_code>"));
    // the local copies stay in the output folder, byte for byte what arrived
    EXPECT_EQ(Saturs(QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("ERP.XML"))), erp);
    // The two closing rows also fix the order of the work: departments first, clients last.
    const QStringList r = Rindas(h);
    EXPECT_TRUE(r.value(r.size() - 2).endsWith(QStringLiteral(" Nodaļu saraksta sagatavošana OK")))
        << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.last().endsWith(QStringLiteral(" Klientu saraksta sagatavošana OK")));

    // a stop pressed after the first file ends the export at once: that file arrived whole, the next
    // two not at all
    for (const char* f : {"stores.XML", "ERP.XML", "partners.XML"})
        QFile::remove(in + QLatin1String(f));
    {
        // the job's window shows at the first file and counts it twice
        testlib::CancelLateJob stop(3);
        w.press(QStringLiteral("btKlienti"));
        // Without a real press the time measured next would mean nothing, so the test ends here if
        // the job finished before the stop.
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    // The three files of the first run were removed beforehand, so whatever lies here came from
    // the stopped run.
    EXPECT_EQ(QDir(in).entryList(QDir::Files), QStringList{QStringLiteral("stores.XML")});
    EXPECT_EQ(Saturs(in + QStringLiteral("stores.XML")), stores);
    EXPECT_TRUE(Rindas(h).last().endsWith(QStringLiteral(" Pārtraukts")))
        << Rindas(h).join(u'\n').toStdString();

    // the upload refused (its folder gone) and then the server unreachable: the caller is told, the
    // file stays here
    QDir(in).removeRecursively();
    // A non-empty return is how SendVisionFile reports failure to its caller; the same failure
    // must also be readable in the status list.
    EXPECT_FALSE(h->SendVisionFile({QStringLiteral("<a/>")}, QStringLiteral("x.XML")).isEmpty());
    EXPECT_TRUE(
        Rindas(h).join(u'|').contains(QStringLiteral("Neizdevās uzkopēt failu uz VISION/DATA/IN/x.XML !!!")))
        << Rindas(h).join(u'\n').toStdString();
    // nothing listens on port 1
    h->edFTPVieta->setText(QStringLiteral("127.0.0.1:1"));
    // Each of the two messages splits into a row of 100 characters and a row with the rest, so 2 x
    // 2 = 4 rows are added.
    const int pirms = h->lstProcess->count();
    EXPECT_EQ(h->SendVisionFile({QStringLiteral("<a/>")}, QStringLiteral("y.XML")),
              QStringLiteral("Pievienoties pie Equinox FTP neizdevās !!!"));
    // two lines, the connection's and the upload's, each wrapped at 100 characters
    EXPECT_EQ(h->lstProcess->count(), pirms + 4) << Rindas(h).join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("y.XML"))));
}

// The status list: a stamped line of 250 characters gives lines of 100 and 150; replacing keeps the
// first 100. Settings: a first start keeps the design values, the program's end writes them with the
// password protected, a key without the minutes empties that field.
TEST_F(KlerkaDiena, EquinoxStatusListAndSettings) {
    auto* h = Atvert<TExpEquinox>(kIzvelne);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->edAutoApmainaTime->text(), QStringLiteral("20"));
    EXPECT_EQ(h->rdAutoApmaina->itemIndex(), 0);
    EXPECT_FALSE(h->chkFTPS->isChecked());
    EXPECT_EQ(h->edParole->echoMode(), QLineEdit::Password);
    // The stamp counts towards the 250: 15 + 235 = 250. The first row takes the stamp and 85 of
    // the x characters, which leaves 235 - 85 = 150 for the second, and that rest is not split
    // again.
    const int zimogs = 15; // "dd.MM-hh:mm:ss "
    h->AddStatus(QString(250 - zimogs, u'x'));
    ASSERT_EQ(h->lstProcess->count(), 2);
    EXPECT_EQ(h->lstProcess->item(0)->text().size(), 100);
    EXPECT_EQ(h->lstProcess->item(1)->text(), QString(150, u'x'));
    // Replacing overwrites the last row only and adds none, so the 150 characters past the first
    // 100 are dropped.
    h->AddStatus(QString(250 - zimogs, u'y'), true);
    ASSERT_EQ(h->lstProcess->count(), 2);
    EXPECT_EQ(h->lstProcess->item(1)->text().size(), 100);
    // Fills the list to its ceiling: a line added at 3001 rows leaves the count at 3001, so there
    // a growing count is no sign of a new line.
    while (h->lstProcess->count() < 3001)
        h->lstProcess->addItem(QStringLiteral("r"));
    h->AddStatus(QStringLiteral("jauna"));
    EXPECT_EQ(h->lstProcess->count(), 3001);

    testlib::Window w = klerks.on(h);
    w.type(QStringLiteral("edFTPVieta"), QStringLiteral("ftp.vision.lv"));
    w.type(QStringLiteral("edParole"), QStringLiteral("slepens"));
    h->rdAutoApmaina->setItemIndex(1);
    w.type(QStringLiteral("edAutoApmainaTime"), QStringLiteral("5"));
    h->chkAutoKlienti->setChecked(true);
    // Destroying the window is what stores the settings; the key must not be read before this.
    delete h;
    {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(Atslega(), false));
        EXPECT_EQ(k.readString(QStringLiteral("FTPVieta")), QStringLiteral("ftp.vision.lv"));
        EXPECT_TRUE(LietotajaAizsardziba().IrAizsargata(k.readString(QStringLiteral("Parole"))));
        EXPECT_EQ(k.readInteger(QStringLiteral("AutoApmaina")), 1);
        EXPECT_EQ(k.readString(QStringLiteral("AutoApmainaTime")), QStringLiteral("5"));
        EXPECT_TRUE(k.readBool(QStringLiteral("AutoKlienti")));
        EXPECT_FALSE(k.readBool(QStringLiteral("AutoImports")));
        EXPECT_EQ(k.readInteger(QStringLiteral("InventarizPircejs")), 0);
        // Prepares the second opening: one value missing and a password in plain text, which the
        // window must take as it stands.
        k.deleteValue(QStringLiteral("AutoApmainaTime"));
        k.writeString(QStringLiteral("Parole"), QStringLiteral("vecs"));
    }
    auto* h2 = Atvert<TExpEquinox>(kIzvelne);
    ASSERT_TRUE(h2);
    EXPECT_EQ(h2->edParole->text(), QStringLiteral("vecs"));
    // A missing value in an existing key gives an empty field, not the 20 that a first start
    // shows.
    EXPECT_EQ(h2->edAutoApmainaTime->text(), QString());
    EXPECT_TRUE(h2->chkAutoKlienti->isChecked());
    EXPECT_EQ(h2->rdAutoApmaina->itemIndex(), 1);
    // Loading the stored mode 1 does not by itself make Strada() true.
    EXPECT_FALSE(h2->Strada());
    delete h2;
}

// The order register sends an order through this window once the program set the road at start-up: the
// files on the peer, the order marked; with the server refusing, told and left unmarked.
TEST_F(KlerkaDiena, OrderRegisterSendsThroughTheExchangeWindow) {
    testlib::FtpServeris serveris(tmp.file(QStringLiteral("ftp")), QStringLiteral("eq"),
                                  QStringLiteral("p1"));
    QDir(serveris.sakne()).mkpath(QStringLiteral("VISION/DATA/IN"));
    {
        // Seeded before the exchange window exists, because nobody types settings into it in this
        // test. The inner block closes the key before the export needs it.
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(Atslega(), true));
        k.writeString(QStringLiteral("FTPVieta"), QStringLiteral("127.0.0.1:%1").arg(serveris.port()));
        k.writeString(QStringLiteral("UserName"), QStringLiteral("eq"));
        k.writeString(QStringLiteral("Parole"), LietotajaAizsardziba().Aizsargat(QStringLiteral("p1")));
        k.writeString(QStringLiteral("VisionXmlns"), QStringLiteral("urn:vision"));
    }
    // Inserts an order header and one line tied to it through ISPASPAV, and returns the header's
    // ISN, by which the mark is looked up later.
    const auto pasutijums = [&](const char* nr) {
        const int h = int(db::insertReturning(
            c(),
            QStringLiteral(
                "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, "
                "ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG) VALUES (:N, :D, :D, 2, 2, 2, 1, 2, "
                "'F', 0) RETURNING ISN"),
            {{QStringLiteral("N"), QString::fromLatin1(nr)}, {QStringLiteral("D"), QDate::currentDate()}}));
        db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                           "ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS) VALUES (:H, 2, 3, 3, 0, 1.5, 0, 21) "
                           "RETURNING ISN"),
            {{QStringLiteral("H"), h}});
        return h;
    };
    const int h1 = pasutijums("EQ-1"), h2 = pasutijums("EQ-2");
    c().shared().commitRetaining();
    // An order never sent may hold NULL, which is read as 0 here; a sent one holds 1.
    const auto statuss = [&](int h) {
        return db::scalar<int>(c(),
                               QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = :H"),
                               {{QStringLiteral("H"), h}});
    };
    auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    QAction* eksports = r->Komanda(QStringLiteral("EksportsEquinox"));
    // The command works on the selected row, so the click decides which order goes out.
    w.clickRow(w.findRow(QStringLiteral("EQ-1"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    ASSERT_TRUE(IestatitaEquinoxSaskarne());
    ASSERT_TRUE(eksports && eksports->isEnabled());
    // Remembers how many messages came before, so that only new ones are judged. The successful
    // export must add none, which lets the refusal below be read at this same index.
    const int pirms = klerks.shown().size();
    eksports->trigger();
    QApplication::processEvents();
    EXPECT_EQ(klerks.shown().mid(pirms), QStringList());
    EXPECT_EQ(statuss(h1), 1);
    const QStringList faili =
        QDir(serveris.sakne() + QStringLiteral("/VISION/DATA/IN")).entryList(QDir::Files);
    EXPECT_TRUE(faili.contains(QStringLiteral("partners.XML"))) << faili.join(u' ').toStdString();
    EXPECT_TRUE(faili.contains(QStringLiteral("articles.XML")));
    // The exchange window was created for the sending but must stay hidden from the clerk.
    ASSERT_TRUE(ExpEquinox);
    EXPECT_FALSE(ExpEquinox->isVisible());

    // The peer still accepts the login, but the target folder is gone, so it is the upload that
    // fails and not the connection.
    QDir(serveris.sakne() + QStringLiteral("/VISION")).removeRecursively();
    w.clickRow(w.findRow(QStringLiteral("EQ-2"), QStringLiteral("grdO_PASPAV")),
               QStringLiteral("grdO_PASPAV"));
    eksports->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(
        klerks.shown().value(pirms).startsWith(QStringLiteral("Neizdevās uzkopēt failu uz VISION/DATA/IN/")))
        << klerks.shown().join(u'\n').toStdString();
    // The mark follows a successful upload only, so the refused order still counts as unsent.
    EXPECT_EQ(statuss(h2), 0);
}
