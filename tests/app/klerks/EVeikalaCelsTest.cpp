// The clerk's walk of the e-shop exchange window on the demonstration firm: opened from its menu
// entry, the settings typed and the stock departments ticked in the picker, "Sūtīt atlikumus"
// reaching a real FTP server, the fourteen lists sent with their check file, kept when the server is
// down and stopped by a failing list, the passwords kept protected, and a job started by the timer.
#include "app/AutomatiskieProcesi.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/output/Excelexport.h"
#include "exchange/eshop/WWWEksportsForm.h"
#include "platform/ui/Busy.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/peers/FtpsServeris.h"
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

namespace {

const char* const kSaraksti[] = {"WWW_Masina.XML",      "WWW_Papildgrup1.XML",   "WWW_Papildgrup2.XML",
                                 "WWW_Papildgrup3.XML", "WWW_Agents.XML",        "WWW_PrGrupas.XML",
                                 "WWW_Zovade.XML",      "WWW_Klienti.XML",       "WWW_KlGrupas.XML",
                                 "WWW_KlStrukturv.XML", "WWW_CenasPrGrupas.XML", "WWW_SpecCenas.XML",
                                 "WWW_Akcijas.XML",     "WWW_InvHistory.XML"};

class EVeikalaCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        IestatitInstalacijasAtslegasFailu(tmp.file(QStringLiteral("instalacija.atslega")));
        QDir().mkpath(tmp.file(QStringLiteral("out")));
        DokumentuIzvade::AtskaisuKatalogs = tmp.file(QStringLiteral("out"));
    }
    void TearDown() override {
        KlerkaDiena::TearDown();
        IestatitInstalacijasAtslegasFailu({});
    }
    QStringList procesaRindas(TWWWEksports* w) {
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text().mid(15); // without the day and time
        return r;
    }
    TWWWEksports* Atvert() {
        return KlerkaDiena::Atvert<TWWWEksports>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar Opencart un XML WWW veikalu          ")});
    }
    // The end of the last lists run that reached its end; invalid when none did.
    QDateTime pedejieSaraksti() {
        reg::RegKey r;
        if (!r.openKey(reg::root() + QStringLiteral("\\WWWExp"), false) ||
            !r.valueExists(QStringLiteral("LastZovadeFTP")))
            return {};
        return r.readDateTime(QStringLiteral("LastZovadeFTP"));
    }
    void iestatit(testlib::Window& l, int port) {
        l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:") + QString::number(port));
        l.type(QStringLiteral("edFTPDir"), QStringLiteral("xml"));
        l.type(QStringLiteral("edFTPUserName"), QStringLiteral("veikals"));
        l.type(QStringLiteral("edFTPParole"), QStringLiteral("Sl3pena#Parole"));
        l.tick(QStringLiteral("chkAtlautFTP"), true);
    }
    // The window set to send the lists of the first department to the shop's FTP server, which is not
    // there: its port is free again.
    TWWWEksports* SarakstiBezServera() {
        int port = 0;
        {
            testlib::FtpsServeris srv(tmp.file(QStringLiteral("srv")), QStringLiteral("veikals"),
                                      QStringLiteral("Sl3pena#Parole"),
                                      testlib::FtpsServeris::TikaiVienkarss);
            port = srv.port();
            srv.stop();
        }
        TWWWEksports* w = Atvert();
        if (!w) return nullptr;
        testlib::Window l = klerks.on(w);
        iestatit(l, port);
        w->AtlikumuNodalas = QStringLiteral("1,");
        w->AkcijuNodalas = QStringLiteral("1,");
        w->cmbNodalaIn->setCurrentIndex(0);
        return w;
    }
    // A job's stamp of its end; invalid when none is stored.
    QDateTime darbaZimogs(const char* vards) {
        reg::RegKey r;
        if (!r.openKey(reg::root() + QStringLiteral("\\WWWExp"), false) ||
            !r.valueExists(QLatin1String(vards)))
            return {};
        return r.readDateTime(QLatin1String(vards));
    }
    QByteArray lasit(const QString& cels) {
        QFile f(cels);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QString kolonna(const char* k) {
        db::Query q(c(), QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(QLatin1String(k)));
        q.open();
        return q.field(0).asString();
    }
};

TEST_F(EVeikalaCels, StockReachesTheShopServer) {
    testlib::FtpsServeris srv(tmp.file(QStringLiteral("srv")), QStringLiteral("veikals"),
                              QStringLiteral("Sl3pena#Parole"), testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(srv.port(), 0);
    QDir(srv.sakne()).mkpath(QStringLiteral("xml"));
    TWWWEksports* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // every job can be started (a missing setting is told when pressed); only "Pārtraukt" waits for one
    EXPECT_EQ(testlib::disabledCommands(w), QStringList{QStringLiteral("Pārtraukt")});
    testlib::Window l = klerks.on(w);
    // the FTP address missing: the message, nothing in the process list
    l.press(QStringLiteral("Sūtīt atlikumus"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav ievadīta FTP adrese !!!")});
    EXPECT_TRUE(procesaRindas(w).isEmpty());
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:") + QString::number(srv.port()));
    l.type(QStringLiteral("edFTPDir"), QStringLiteral("xml"));
    l.type(QStringLiteral("edFTPUserName"), QStringLiteral("veikals"));
    l.type(QStringLiteral("edFTPParole"), QStringLiteral("Sl3pena#Parole"));
    l.press(QStringLiteral("Sūtīt atlikumus"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav izvēlēta atlikumu nodaļa !!!"));
    klerks.inDialog([](testlib::Window& d) {
        auto* saraksts = d.widget()->findChild<QListWidget*>(QStringLiteral("chkAtlasNodalas"));
        ASSERT_GT(saraksts->count(), 0);
        for (int i = 0; i < saraksts->count(); ++i)
            saraksts->item(i)->setCheckState(Qt::Checked);
        d.press(QStringLiteral("Aizvērt"));
    });
    l.press(QStringLiteral("Atlikuma nodaļas"));
    EXPECT_FALSE(w->AtlikumuNodalas.isEmpty());
    klerks.inDialog([](testlib::Window& d) {
        auto* saraksts = d.widget()->findChild<QListWidget*>(QStringLiteral("chkAtlasNodalas"));
        saraksts->item(0)->setCheckState(Qt::Checked);
        d.press(QStringLiteral("Aizvērt"));
    });
    l.press(QStringLiteral("Akciju nodaļas"));
    EXPECT_FALSE(w->AkcijuNodalas.isEmpty());
    ASSERT_GT(w->cmbNodalaIn->count(), 0);
    w->cmbNodalaIn->setCurrentIndex(0);
    // the server speaks no TLS: nothing is sent until plain FTP is allowed, and the stock job says so
    // once and keeps its moment
    klerks.clearShown();
    l.press(QStringLiteral("Sūtīt atlikumus"));
    EXPECT_FALSE(QFile::exists(srv.sakne() + QStringLiteral("/xml/WWW_Atlikumi.XML")));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral(
                                  "FTP serveris nepieņēma failus (2 no 2): WWW_Atlikumi.XML, CRC.XML")});
    EXPECT_FALSE(darbaZimogs("LastAtlikumi").isValid());
    l.tick(QStringLiteral("chkAtlautFTP"), true);
    l.press(QStringLiteral("Sūtīt atlikumus"));
    const QStringList rindas = procesaRindas(w);
    ASSERT_GE(rindas.size(), 3);
    EXPECT_TRUE(rindas.contains(QStringLiteral("Sāk atlikumu sūtīšanu ...")));
    EXPECT_EQ(rindas.last(), QStringLiteral("Atlikumi aizsūtīti"));
    EXPECT_TRUE(rindas.contains(QStringLiteral("Atlikumu sagatavošana OK")))
        << rindas.join('\n').toStdString() << klerks.shown().join('\n').toStdString();
    EXPECT_EQ(w->StatusBar1->text(), QStringLiteral("Atlikumi aizsūtīti !!!"));
    QFile f(srv.sakne() + QStringLiteral("/xml/WWW_Atlikumi.XML"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<node id='"));
    EXPECT_TRUE(QFile::exists(srv.sakne() + QStringLiteral("/xml/CRC.XML")));
    // the password is kept protected in the settings row and never written in the process list
    const QString glabata = kolonna("E_SHOP_FTP_PASWORD");
    EXPECT_TRUE(InstalacijasAizsardziba().IrAizsargata(glabata));
    EXPECT_EQ(InstalacijasAizsardziba().Atklat(glabata), QStringLiteral("Sl3pena#Parole"));
    for (const QString& r : procesaRindas(w))
        EXPECT_FALSE(r.contains(QLatin1String("Sl3pena")));
    EXPECT_FALSE(srv.komandas().contains(QLatin1String("Sl3pena")));
    // the lists job: each list file uploaded, and the check file naming every one of them
    l.press(QStringLiteral("Sūtīt sarakstus"));
    QFile crc(srv.sakne() + QStringLiteral("/xml/CRC.XML"));
    ASSERT_TRUE(crc.open(QIODevice::ReadOnly));
    const QByteArray crcTeksts = crc.readAll();
    for (const char* v : kSaraksti) {
        EXPECT_TRUE(QFile::exists(srv.sakne() + QStringLiteral("/xml/") + QLatin1String(v))) << v;
        EXPECT_TRUE(crcTeksts.contains(QByteArray("<") + v + ">")) << v;
    }
    QFile preces(srv.sakne() + QStringLiteral("/xml/WWW_Zovade.XML"));
    ASSERT_TRUE(preces.open(QIODevice::ReadOnly));
    EXPECT_TRUE(preces.readAll().contains("<item id='")); // the demo firm's goods
    EXPECT_TRUE(pedejieSaraksti().isValid());
    EXPECT_FALSE(crcTeksts.contains("WWW_Atlikumi.XML")); // each job's check file lists its own files
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Saraksti aizsūtīti"));
    // a kind of exchange switches its controls
    EXPECT_FALSE(w->chk("chkKlienti")->isEnabled());
    l.press(QStringLiteral("OpenCart 3.0"));
    EXPECT_TRUE(w->chk("chkPrInos")->isEnabled());
    EXPECT_TRUE(w->rdVestureTips->isEnabled());
    l.press(QStringLiteral("XML uz FTP"));
    EXPECT_FALSE(w->chk("chkPrInos")->isEnabled());
    EXPECT_FALSE(w->rdVestureTips->isEnabled());
}

// "Saņemt": the shop's file with the upper-case name is read and then archived on the server, the
// lower-case one waits for the next run, whose orders are the same ones and are not written again.
TEST_F(EVeikalaCels, OrdersAreReceivedAndTheFileArchived) {
    testlib::FtpsServeris srv(tmp.file(QStringLiteral("srv")), QStringLiteral("veikals"),
                              QStringLiteral("parole"), testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(srv.port(), 0);
    QDir(srv.sakne()).mkpath(QStringLiteral("xml"));
    const QString paraugs = testlib::sourceDir() + QStringLiteral("/tests/fixtures/eshop/WWW_Pasutijumi.XML");
    ASSERT_TRUE(QFile::copy(paraugs, srv.sakne() + QStringLiteral("/xml/WWW_Pasutijumi.XML")));
    ASSERT_TRUE(QFile::copy(paraugs, srv.sakne() + QStringLiteral("/xml/WWW_Pasutijumi.xml")));
    TWWWEksports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edFTPVieta"), QStringLiteral("127.0.0.1:") + QString::number(srv.port()));
    l.type(QStringLiteral("edFTPDir"), QStringLiteral("xml"));
    l.type(QStringLiteral("edFTPUserName"), QStringLiteral("veikals"));
    l.type(QStringLiteral("edFTPParole"), QStringLiteral("parole"));
    l.tick(QStringLiteral("chkAtlautFTP"), true);
    w->AtlikumuNodalas = QStringLiteral("1,");
    w->cmbNodalaIn->setCurrentIndex(0);
    const auto pasutijumi = [this] {
        db::Query q(c(), QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T'"));
        q.open();
        return q.field(0).asInt();
    };
    const int pirms = pasutijumi();
    l.press(QStringLiteral("Saņemt"));
    EXPECT_EQ(pasutijumi(), pirms + 2) << procesaRindas(w).join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(srv.sakne() + QStringLiteral("/xml/WWW_Pasutijumi.XML")));
    EXPECT_TRUE(QFile::exists(srv.sakne() + QStringLiteral("/xml/WWW_Pasutijumi.xml")));
    EXPECT_EQ(
        QDir(srv.sakne() + QStringLiteral("/xml")).entryList({QStringLiteral("WWW_Pasutijumi_*.XML")}).size(),
        1);
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Dati saņemti"));
    // the second file holds the same orders: read and archived, nothing written twice
    QTest::qWait(1100); // its archive name carries the second
    l.press(QStringLiteral("Saņemt"));
    EXPECT_EQ(pasutijumi(), pirms + 2);
    EXPECT_FALSE(QFile::exists(srv.sakne() + QStringLiteral("/xml/WWW_Pasutijumi.xml")));
    EXPECT_EQ(
        QDir(srv.sakne() + QStringLiteral("/xml")).entryList({QStringLiteral("WWW_Pasutijumi_*.XML")}).size(),
        2);
    // nothing left: said so
    l.press(QStringLiteral("Saņemt"));
    EXPECT_TRUE(procesaRindas(w).contains(QStringLiteral("Fails WWW_Pasutijumi.XML nav atrasts")));
    // a file that is not an order file is refused with its name and stays on the server, not archived
    {
        QFile viens(srv.sakne() + QStringLiteral("/xml/WWW_Pasutijumi.XML"));
        ASSERT_TRUE(viens.open(QIODevice::WriteOnly));
        viens.write("<");
    }
    QTest::qWait(1100);
    const QDateTime sanemts = darbaZimogs("LastReceive");
    ASSERT_TRUE(sanemts.isValid());
    klerks.clearShown();
    l.press(QStringLiteral("Saņemt"));
    // not received: told once, and the receipt's moment stays
    EXPECT_EQ(
        klerks.shown(),
        QStringList{QStringLiteral(
            "Pasūtījumi netika saņemti: fails WWW_Pasutijumi.XML nav pasūtījumu fails, tas paliek serverī")});
    EXPECT_EQ(darbaZimogs("LastReceive"), sanemts);
    EXPECT_NE(procesaRindas(w).last(), QStringLiteral("Dati saņemti"));
    EXPECT_EQ(pasutijumi(), pirms + 2);
    EXPECT_TRUE(QFile::exists(srv.sakne() + QStringLiteral("/xml/WWW_Pasutijumi.XML")));
    EXPECT_EQ(
        QDir(srv.sakne() + QStringLiteral("/xml")).entryList({QStringLiteral("WWW_Pasutijumi_*.XML")}).size(),
        2);
    EXPECT_FALSE(procesaRindas(w).filter(QStringLiteral("Failā WWW_Pasutijumi.XML")).isEmpty())
        << procesaRindas(w).join(u'\n').toStdString();
    // the server down: the same
    srv.stop();
    klerks.clearShown();
    l.press(QStringLiteral("Saņemt"));
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Pasūtījumi netika saņemti: nav savienojuma ar FTP serveri")});
    EXPECT_EQ(darbaZimogs("LastReceive"), sanemts);
}

// The shop's server down: every list is still written to the output folder and the check file names
// each of them, but the shop got none, so the run says so once and neither moment moves.
TEST_F(EVeikalaCels, ListsAreKeptWhenTheServerIsDown) {
    TWWWEksports* w = SarakstiBezServera();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.press(QStringLiteral("Sūtīt sarakstus"));
    const QStringList kastes = klerks.shown();
    ASSERT_EQ(kastes.size(), 1) << kastes.join('\n').toStdString();
    EXPECT_TRUE(
        kastes[0].startsWith(QStringLiteral("FTP serveris nepieņēma failus (15 no 15): WWW_Masina.XML, ")))
        << kastes[0].toStdString();
    EXPECT_FALSE(kastes[0].contains(QLatin1String("Sl3pena")));
    const QString out = tmp.file(QStringLiteral("out")) + QLatin1Char('/');
    const QByteArray crc = lasit(out + QStringLiteral("CRC.XML"));
    for (const char* v : kSaraksti) {
        EXPECT_TRUE(QFile::exists(out + QLatin1String(v))) << v;
        EXPECT_TRUE(crc.contains(QByteArray("<") + v + ">")) << v;
    }
    EXPECT_TRUE(crc.endsWith("</CRC>\r\n"));
    EXPECT_FALSE(pedejieSaraksti().isValid());
    EXPECT_FALSE(darbaZimogs("LastKlasif").isValid()) << "the job's stamp moved over files not taken";
    EXPECT_EQ(w->StatusBar1->text(), kastes[0]);
    EXPECT_FALSE(procesaRindas(w).contains(QStringLiteral("Saraksti aizsūtīti")));
}

// The shop's server not there: each list's try is shown as it starts, and "Pārtraukt" pressed at the
// first one stops the job before the next file, with no word of files not taken.
TEST_F(EVeikalaCels, TheListsJobOnAServerDownShowsEachFileAndStops) {
    TWWWEksports* w = SarakstiBezServera();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    QStringList faili;
    ui::setPumpHook([&] {
        const QString t = w->StatusBar1->text();
        if (t.startsWith(QStringLiteral("Sūtu failu ")) && !faili.contains(t)) {
            faili << t;
            if (faili.size() == 1) l.press(QStringLiteral("Pārtraukt"));
        }
    });
    l.press(QStringLiteral("Sūtīt sarakstus"));
    ui::setPumpHook({});
    EXPECT_EQ(faili, QStringList{QStringLiteral("Sūtu failu WWW_Masina.XML uz FTP serveri...")});
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'\n').toStdString();
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Darbs pārtraukts"));
    EXPECT_FALSE(pedejieSaraksti().isValid());
}

// The shop's server refusing every upload (550): one message at the end names the files it did not
// take, both moments stay, and the next run of the changed goods, a day later on a server that takes
// them, sends the item edited before the refused run, which a moved moment would have left out.
TEST_F(EVeikalaCels, RefusedListsKeepTheirMomentsAndGoWithTheNextRun) {
    testlib::FtpsServeris srv(tmp.file(QStringLiteral("srv")), QStringLiteral("veikals"),
                              QStringLiteral("Sl3pena#Parole"), testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(srv.port(), 0);
    QDir(srv.sakne()).mkpath(QStringLiteral("xml"));
    const QDateTime agrak(QDate(2027, 3, 1), QTime(8, 0));
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\WWWExp"), true);
        r.writeDateTime(QStringLiteral("LastZovadeFTP"), agrak);
    }
    // every item edited long ago but one, edited the day before the refused run
    int prece = 0;
    {
        db::Query q(
            c(), QStringLiteral("SELECT FIRST 1 P.ISN FROM N_KLPREC P JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA "
                                "WHERE P.WEB_NESUTIT IS DISTINCT FROM 'T' AND G.WEB_NESUTIT IS DISTINCT FROM "
                                "'T' ORDER BY P.ISN DESC"));
        q.open();
        prece = q.field(0).asInt();
    }
    ASSERT_GT(prece, 0);
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET EDITDAT = '01.01.2020'")).exec();
    db::Query(c(),
              QStringLiteral("UPDATE N_KLPREC SET EDITDAT = '09.03.2027 12:00' WHERE ISN = %1").arg(prece))
        .exec();
    c().shared().commitRetaining();
    const QString vienums = QStringLiteral("<item id='%1'").arg(prece);

    core::setNowForTests(QDateTime(QDate(2027, 3, 10), QTime(10, 0)));
    TWWWEksports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    iestatit(l, srv.port());
    w->AtlikumuNodalas = QStringLiteral("1,");
    w->AkcijuNodalas = QStringLiteral("1,");
    w->cmbNodalaIn->setCurrentIndex(0);
    l.press(QStringLiteral("Jaunās vai labot."));
    srv.atteiktAugsupielades(1000, 550);
    l.press(QStringLiteral("Sūtīt sarakstus"));
    const QStringList kastes = klerks.shown();
    ASSERT_EQ(kastes.size(), 1) << kastes.join('\n').toStdString();
    QStringList visi;
    for (const char* v : kSaraksti)
        visi << QLatin1String(v);
    EXPECT_EQ(kastes[0], QStringLiteral("FTP serveris nepieņēma failus (15 no 15): ") +
                             visi.join(QStringLiteral(", ")) + QStringLiteral(", CRC.XML"));
    EXPECT_EQ(w->StatusBar1->text(), kastes[0]);
    EXPECT_EQ(procesaRindas(w)
                  .filter(QStringLiteral("FTP serveris nepieņēma failus (15 no 15): WWW_Masina.XML"))
                  .size(),
              1);
    EXPECT_FALSE(procesaRindas(w).contains(QStringLiteral("Saraksti aizsūtīti")));
    EXPECT_TRUE(lasit(tmp.file(QStringLiteral("out/WWW_Zovade.XML"))).contains(vienums.toUtf8()));
    EXPECT_FALSE(QFile::exists(srv.sakne() + QStringLiteral("/xml/WWW_Zovade.XML")));
    EXPECT_EQ(pedejieSaraksti(), agrak) << pedejieSaraksti().toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(darbaZimogs("LastKlasif").isValid()) << "the job's stamp moved over files not taken";
    // each refusal is in the error log with the server's answer
    {
        db::Query q(
            c(),
            QStringLiteral("SELECT PIEZIMES FROM O_ERRORINFO WHERE LOGA_NOS = 'TWWWEksports::FailaUpload'"));
        QStringList rindas;
        for (q.open(); !q.eof(); q.next())
            rindas << q.field(0).asString();
        ASSERT_EQ(rindas.size(), 15);
        EXPECT_TRUE(rindas[0].contains(QLatin1String("550"))) << rindas[0].toStdString();
    }

    srv.atteiktAugsupielades(0);
    klerks.clearShown();
    const QDateTime nakamaDiena(QDate(2027, 3, 11), QTime(10, 0));
    core::setNowForTests(nakamaDiena);
    l.press(QStringLiteral("Sūtīt sarakstus"));
    core::setNowForTests({});
    EXPECT_TRUE(klerks.shown().isEmpty());
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Saraksti aizsūtīti"));
    EXPECT_TRUE(lasit(srv.sakne() + QStringLiteral("/xml/WWW_Zovade.XML")).contains(vienums.toUtf8()))
        << "the item edited before the refused run is missing from the next run's goods list";
    EXPECT_EQ(pedejieSaraksti().date(), nakamaDiena.date());
    EXPECT_EQ(darbaZimogs("LastKlasif").date(), nakamaDiena.date());
}

// A list whose statement fails ends the run there: the two lists before it are sent, nothing after
// it (the check file neither), the error is reported and the moment of the last run stays.
TEST_F(EVeikalaCels, AFailingThirdListEndsTheRunAndKeepsTheLastRun) {
    testlib::FtpsServeris srv(tmp.file(QStringLiteral("srv")), QStringLiteral("veikals"),
                              QStringLiteral("Sl3pena#Parole"), testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(srv.port(), 0);
    QDir(srv.sakne()).mkpath(QStringLiteral("xml"));
    const QDateTime agrak(QDate(2026, 12, 1), QTime(8, 0));
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\WWWExp"), true);
        r.writeDateTime(QStringLiteral("LastZovadeFTP"), agrak);
    }
    // the third list's statement names a column that is gone (the goods list's procedure, which
    // names it too, goes first)
    for (const char* ddl : {"DROP PROCEDURE PR_NKLPREC1", "ALTER TABLE N_PAPILDGRUP2 DROP GNOS"}) {
        db::Query(c(), QString::fromLatin1(ddl)).exec();
        c().shared().commitRetaining();
    }
    TWWWEksports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    iestatit(l, srv.port());
    w->AtlikumuNodalas = QStringLiteral("1,");
    w->cmbNodalaIn->setCurrentIndex(0);
    l.press(QStringLiteral("Sūtīt sarakstus"));
    const QStringList kastes = klerks.shown();
    ASSERT_EQ(kastes.size(), 1);
    EXPECT_TRUE(kastes[0].contains(QLatin1String("TWWWEksports::SendKlasifikatori")))
        << kastes[0].toStdString();
    const QString xml = srv.sakne() + QStringLiteral("/xml/");
    EXPECT_TRUE(QFile::exists(xml + QStringLiteral("WWW_Masina.XML")));
    EXPECT_TRUE(QFile::exists(xml + QStringLiteral("WWW_Papildgrup1.XML")));
    for (const char* v : {"WWW_Papildgrup2.XML", "WWW_Agents.XML", "WWW_Zovade.XML", "CRC.XML"})
        EXPECT_FALSE(QFile::exists(xml + QLatin1String(v))) << v;
    EXPECT_EQ(pedejieSaraksti(), agrak);
    EXPECT_NE(procesaRindas(w).last(), QStringLiteral("Saraksti aizsūtīti"));
    // the next job starts: the busy flag went with the error
    l.press(QStringLiteral("Sūtīt atlikumus"));
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Atlikumi aizsūtīti"));
}

// "Sūtīt arī attēlus uz FTP": a goods item's pictures go to the shop's picture folder under their
// prefixes, PNG data as .PNG; and the since-date of "Jaunās vai labot." by what the registry holds.
TEST_F(EVeikalaCels, PicturesReachTheShopAndTheSinceDate) {
    EXPECT_EQ(TWWWEksports::PedejieSaraksti(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    {
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\WWWExp"), true);
        r.writeString(QStringLiteral("Cits"), QStringLiteral("x"));
    }
    EXPECT_EQ(TWWWEksports::PedejieSaraksti(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    testlib::FtpsServeris srv(tmp.file(QStringLiteral("srv")), QStringLiteral("veikals"),
                              QStringLiteral("Sl3pena#Parole"), testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(srv.port(), 0);
    QDir(srv.sakne()).mkpath(QStringLiteral("xml/image"));
    int prece = 0;
    {
        db::Query q(
            c(), QStringLiteral("SELECT FIRST 1 P.ISN FROM N_KLPREC P JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA "
                                "WHERE P.WEB_NESUTIT IS DISTINCT FROM 'T' AND G.WEB_NESUTIT IS DISTINCT FROM "
                                "'T' ORDER BY P.ISN"));
        q.open();
        prece = q.field(0).asInt();
    }
    ASSERT_GT(prece, 0);
    {
        db::Query q(c(), QStringLiteral("UPDATE N_KLPREC SET BILDE = :A, BILDE3 = :B WHERE ISN = :ISN"));
        q.setParam(u"A", QByteArray("\xFF\xD8jpeg"))
            .setParam(u"B", QByteArray("\x89PNGdati"))
            .setParam(u"ISN", prece);
        q.exec();
        c().shared().commitRetaining();
    }
    TWWWEksports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    iestatit(l, srv.port());
    w->AtlikumuNodalas = QStringLiteral("1,");
    w->AkcijuNodalas = QStringLiteral("1,");
    w->cmbNodalaIn->setCurrentIndex(0);
    l.tick(QStringLiteral("chkVisusAttelus"), true);
    l.press(QStringLiteral("Sūtīt sarakstus"));
    EXPECT_TRUE(klerks.shown().isEmpty());
    const QString attels = srv.sakne() + QStringLiteral("/xml/image/");
    EXPECT_EQ(lasit(attels + QStringLiteral("BILDE_%1.JPG").arg(prece)), QByteArray("\xFF\xD8jpeg"));
    EXPECT_EQ(lasit(attels + QStringLiteral("BILDE_3_%1.PNG").arg(prece)), QByteArray("\x89PNGdati"));
    EXPECT_EQ(QDir(attels).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(lasit(srv.sakne() + QStringLiteral("/xml/WWW_Zovade.XML"))
                    .contains("<picturecount>2</picturecount>"));
    const QDateTime beigas = pedejieSaraksti();
    EXPECT_TRUE(beigas.isValid());
    EXPECT_EQ(TWWWEksports::PedejieSaraksti(), beigas);
}

// "Pārtraukt" pressed while the lists run: the job stops at its next row, quietly, sends no check
// file and keeps the moment of the last run; the button can act only while a job runs.
TEST_F(EVeikalaCels, TheListsJobIsStoppedByTheClerk) {
    testlib::FtpsServeris srv(tmp.file(QStringLiteral("srv")), QStringLiteral("veikals"),
                              QStringLiteral("Sl3pena#Parole"), testlib::FtpsServeris::TikaiVienkarss);
    ASSERT_GT(srv.port(), 0);
    QDir(srv.sakne()).mkpath(QStringLiteral("xml"));
    TWWWEksports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    iestatit(l, srv.port());
    w->AtlikumuNodalas = QStringLiteral("1,");
    w->AkcijuNodalas = QStringLiteral("1,");
    w->cmbNodalaIn->setCurrentIndex(0);
    EXPECT_FALSE(w->btPartraukt->isEnabled());
    bool nospiests = false;
    ui::setPumpHook([&] {
        if (!nospiests && w->btPartraukt->isEnabled() &&
            w->StatusBar1->text().startsWith(QLatin1String("Zovade"))) {
            nospiests = true;
            l.press(QStringLiteral("Pārtraukt"));
        }
    });
    l.press(QStringLiteral("Sūtīt sarakstus"));
    ui::setPumpHook({});
    EXPECT_TRUE(nospiests);
    EXPECT_TRUE(klerks.shown().isEmpty());
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Darbs pārtraukts"));
    const QString xml = srv.sakne() + QStringLiteral("/xml/");
    EXPECT_TRUE(QFile::exists(xml + QStringLiteral("WWW_PrGrupas.XML")));
    for (const char* v : {"WWW_Zovade.XML", "WWW_Klienti.XML", "CRC.XML"})
        EXPECT_FALSE(QFile::exists(xml + QLatin1String(v))) << v;
    EXPECT_FALSE(pedejieSaraksti().isValid());
    EXPECT_FALSE(w->btPartraukt->isEnabled());
    // the next run goes to its end
    l.press(QStringLiteral("Sūtīt sarakstus"));
    EXPECT_TRUE(QFile::exists(xml + QStringLiteral("CRC.XML")));
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Saraksti aizsūtīti"));
}

// A plain password of an older settings row still reads, and the next save protects it.
TEST_F(EVeikalaCels, PlainStoredPasswordIsProtectedAtTheNextSave) {
    db::Query(c(),
              QStringLiteral("UPDATE N_ISI2 SET E_SHOP_FTP_PASWORD = 'veca', E_SHOP_ATLIK_ATRIBUTS = -3"))
        .exec();
    c().shared().commitRetaining();
    TWWWEksports* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edFTPParole->text(), QStringLiteral("veca"));
    EXPECT_EQ(w->edFTPParole->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->edAtlikAtrib->text(), QString());
    w->edAtlikAtrib->setText(QStringLiteral("abc"));
    w->SaglabatIestatijumus();
    EXPECT_TRUE(InstalacijasAizsardziba().IrAizsargata(kolonna("E_SHOP_FTP_PASWORD")));
    EXPECT_EQ(kolonna("E_SHOP_ATLIK_ATRIBUTS"), QStringLiteral("0"));
}

} // namespace
