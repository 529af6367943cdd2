// The clerk sends the register's current invoice to its client's addresses from the sales register:
// the sender lists each address once, attaches the invoice's PDF named by its number, and the letter
// reaches a real SMTP server; the waybill is marked sent only when every address took it.
#include "KlerkaFixture.h"
#include "common/data/Accessors.h"
#include "common/data/Epasts.h"
#include "common/data/MainFormDati.h"
#include "common/epasts/RekinaNosutisana.h"
#include "common/epasts/RekinaSablons.h"
#include "common/output/Dizainers.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/pasutijumi/PasutijumuSutisana.h"
#include "exchange/rekini/RekiniE_MailForm.h"
#include "platform/db/MemTable.h"
#include "platform/db/Sql.h"
#include "platform/ui/RadioGroup.h"
#include "tests/peers/SmtpServeris.h"
#include "tests/testlib/AtceltDarbu.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/Valoda.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>

namespace {

// The firm's mail settings pointed at the test's SMTP server on 127.0.0.1, no password.
void LokalaisPasts(db::Connection& c, int port) {
    db::Query q(c, QStringLiteral("UPDATE N_ISI SET ISIHOST_MY='127.0.0.1', ISIUSER_MAIL='birojs', "
                                  "ISIFROM_ADRESS='birojs@zovade.lv', USER_MAIL_PASWORD=NULL, MAIL_PORT=:P"));
    q.setParam(u"P", port);
    q.exec();
}

// The order invoice's stored choice (the second form) and the letter's template in `mape`.
void PasutijumuVestules(const QString& mape) {
    reg::RegKey r;
    r.openKey(reg::root() + QStringLiteral("\\RekiniE_Mail"), true);
    r.writeInteger(QStringLiteral("RekinaForma"), 1);
    reg::RegKey e;
    e.openKey(reg::root() + QStringLiteral("\\Epasts"), true);
    e.writeString(QStringLiteral("SablonaMape"), mape);
    QFile t(QDir(mape).filePath(QStringLiteral("RekinsSablons.txt")));
    t.open(QIODevice::WriteOnly);
    t.write("Pasūtījums pielikumā.\n");
}

class RekiniEpastaCels : public KlerkaDiena {
protected:
    void Sagatavot(int port, const QString& mail1, const QString& mail2, const QString& eRekini,
                   int ftpTips) {
        LokalaisPasts(c(), port);
        r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
        ASSERT_TRUE(r);
        p = r->Dati->TekosaPavadzime();
        ASSERT_GT(p, 0);
        db::Query s(
            c(), QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL1, E_MAIL2) SELECT ISKLIENT, "
                                "'Noliktava', :A, :B FROM O_PAVOUT WHERE ISN = :P RETURNING ISN"));
        s.setParam(u"A", mail1).setParam(u"B", mail2).setParam(u"P", p);
        s.open();
        db::Query u(
            c(), QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = :S, FTP_STATUSS = NULL, NR_PAVADZ = '12/3' "
                                "WHERE ISN = :P"));
        u.setParam(u"S", s.field(0).asInt()).setParam(u"P", p);
        u.exec();
        db::Query k(
            c(), QStringLiteral("UPDATE N_KLIENT SET E_REKINI_MAIL = :E, SUBSCRIBE_MAIL = :A, FTP_TIPS = :F "
                                "WHERE ISN = (SELECT ISKLIENT FROM O_PAVOUT WHERE ISN = :P)"));
        k.setParam(u"E", eRekini).setParam(u"A", mail1).setParam(u"F", ftpTips).setParam(u"P", p);
        k.exec();
        c().shared().commitRetaining();
        reg::RegKey rk;
        rk.openKey(reg::root() + QStringLiteral("\\Epasts"), true);
        rk.writeString(QStringLiteral("SablonaMape"), tmp.path());
        QFile t(tmp.file(QStringLiteral("RekinsSablons.txt")));
        t.open(QIODevice::WriteOnly);
        t.write("Labdien!\nRēķins: [LINKS_UZ_REKINU]\n");
    }
    // the register's print-forms entry, by its caption
    QAction* Ieraksts() {
        for (QAction* x : r->findChildren<QAction*>())
            if (x->text() ==
                QStringLiteral("Rēķina ar el.dok. paziņojumu sūtīšana stuktūrvienībām pa e-mail"))
                return x;
        return nullptr;
    }
    int Atzime() {
        db::Query q(c(),
                    QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PAVOUT WHERE ISN = %1").arg(p));
        q.open();
        return q.field(0).asInt();
    }
    TIzrakstisana* r = nullptr;
    qint64 p = 0;
};

TEST_F(RekiniEpastaCels, InvoiceToEveryAddressOnce) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    ASSERT_GT(s.port(), 0);
    // the first address repeats as the subscription address; a shorter one lies inside the second
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QStringLiteral("gramatvediba@klients.lv"),
              QStringLiteral("vediba@klients.lv"), 0);
    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        auto* saraksts = d.widget()->findChild<QListWidget*>(QStringLiteral("chkSaraksts"));
        ASSERT_TRUE(saraksts);
        ASSERT_EQ(saraksts->count(), 2);
        EXPECT_EQ(saraksts->item(0)->text(), "anna@klients.lv");
        EXPECT_EQ(saraksts->item(1)->text(), "gramatvediba@klients.lv");
        // with no address ticked and none typed there is no one to send to
        d.tickItem(QStringLiteral("anna@klients.lv"), false);
        d.tickItem(QStringLiteral("gramatvediba@klients.lv"), false);
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList{QStringLiteral("Sūtīt")});
        d.type(QStringLiteral("edFreeMail"), QStringLiteral("direktors@klients.lv"));
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.tickItem(QStringLiteral("anna@klients.lv"), true);
        d.tickItem(QStringLiteral("gramatvediba@klients.lv"), true);
        d.tick(QStringLiteral("Arī XLS failu"), true);
        d.press(QStringLiteral("1. rēķins"));
        d.press(QStringLiteral("Sūtīt"));
    });
    a->trigger();
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    ASSERT_EQ(s.skaits(), 3);
    QStringList kam;
    for (int n = 1; n <= 3; ++n) {
        const QJsonObject v = s.lasitaVestule(n);
        kam << v.value("to").toString();
        EXPECT_TRUE(v.value("subject").toString().startsWith(QStringLiteral("Rēķins no ")));
        EXPECT_TRUE(v.value("body").toString().startsWith(QStringLiteral("Labdien!\nRēķins: ")));
        // the letter names the file it carries
        EXPECT_EQ(v.value("body").toString(), QStringLiteral("Labdien!\nRēķins: Rekins_12_3.pdf\n"));
        const QJsonArray p = v.value("attachments").toArray();
        ASSERT_EQ(p.size(), 2);
        EXPECT_EQ(p[0].toObject().value("name").toString(), "Rekins_12_3.pdf");
        EXPECT_EQ(p[0].toObject().value("type").toString(), "application/pdf");
        EXPECT_TRUE(
            QByteArray::fromBase64(p[0].toObject().value("data").toString().toLatin1()).startsWith("%PDF"));
        EXPECT_EQ(p[1].toObject().value("name").toString(), "Rekins_12_3.xlsx");
    }
    EXPECT_EQ(kam, (QStringList{"anna@klients.lv", "gramatvediba@klients.lv", "direktors@klients.lv"}));
    EXPECT_EQ(Atzime(), 1);
}

// The invoice with the VAT rate goes out in its electronic-signature variant: the statement that it
// is valid without signature and the postal address, no signature lines.
TEST_F(RekiniEpastaCels, VatRateInvoiceCarriesTheElectronicStatement) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QString(), QString(), 0);
    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        d.press(QStringLiteral("Rēķins ar PVN likmi"));
        d.press(QStringLiteral("Sūtīt"));
    });
    a->trigger();
    ASSERT_EQ(s.skaits(), 1) << klerks.shown().join(u'|').toStdString();
    const QJsonArray p1 = s.lasitaVestule(1).value("attachments").toArray();
    ASSERT_EQ(p1.size(), 1);
    const QString pdf = tmp.file(QStringLiteral("sanemts.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromBase64(p1[0].toObject().value("data").toString().toLatin1()));
    f.close();
    QProcess t;
    t.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(t.waitForFinished(60000));
    const QString teksts = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(teksts.contains(QStringLiteral("Rēķins sagatavots elektroniski"))) << teksts.toStdString();
    EXPECT_TRUE(teksts.contains(QStringLiteral("Pasta adrese"))) << teksts.toStdString();
    EXPECT_FALSE(teksts.contains(QStringLiteral("Izpildītājs"))) << teksts.toStdString();
    EXPECT_EQ(Atzime(), 1);
}

// A demo client that takes e-invoices gets the e-invoice chosen, its card as the demo firm has it;
// its last address refused leaves the waybill unmarked though the first letter went out.
TEST_F(RekiniEpastaCels, EInvoiceClientAndAFailingLastAddress) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss, {}, {}, {QStringLiteral("nav@klients.lv")});
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QStringLiteral("nav@klients.lv"), QString(), 6);
    // the demo buyer's card has its country, bank and account: nothing to fill in before the e-invoice
    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        auto* xls = d.widget()->findChild<QCheckBox*>(QStringLiteral("chkAriXLS"));
        ASSERT_TRUE(xls);
        EXPECT_FALSE(xls->isEnabled());
        d.press(QStringLiteral("Sūtīt"));
    });
    a->trigger();
    ASSERT_EQ(s.skaits(), 1) << klerks.shown().join(u'|').toStdString();
    const QJsonArray p1 = s.lasitaVestule(1).value("attachments").toArray();
    ASSERT_EQ(p1.size(), 1);
    // named after the series, number and client, every letter outside the Latin alphabet an "_"
    EXPECT_EQ(p1[0].toObject().value("name").toString(), QStringLiteral("PEPPOL_VC-12_3_Kafejn_ca R_ts.XML"));
    EXPECT_EQ(Atzime(), 0);
}

// The server refuses the first address (550) and takes the second: the clerk is told the address
// refused and who got the letter, in his words with the server's in the error log, and the window
// stays for another try.
TEST_F(RekiniEpastaCels, ARefusedAddressIsNamedBesideTheOneThatGotTheLetter) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss, {}, {}, {QStringLiteral("nav@klients.lv")});
    Sagatavot(s.port(), QStringLiteral("nav@klients.lv"), QStringLiteral("anna@klients.lv"), QString(), 0);
    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    bool atverts = false;
    klerks.inDialog([&](testlib::Window& d) {
        d.press(QStringLiteral("1. rēķins"));
        d.press(QStringLiteral("Sūtīt"));
        atverts = d.widget()->isVisible();
    });
    a->trigger();
    EXPECT_TRUE(atverts);
    // one message, naming both addresses and why the refused one failed
    EXPECT_EQ(klerks.shown(),
              QStringList{
                  QStringLiteral("Vēstule nosūtīta uz anna@klients.lv; nav nosūtīta uz nav@klients.lv\n"
                                 "Neizdevās nosūtīt uz nav@klients.lv: serveris šo adresi nepieņēma (550)")});
    ASSERT_EQ(s.skaits(), 1);
    EXPECT_EQ(s.lasitaVestule(1).value("to").toString(), "anna@klients.lv");
    // one address did not take it: the waybill is not marked sent, though the last address got it
    EXPECT_EQ(Atzime(), 0);
    const QString zurnals = db::scalar<QString>(
        c(), QStringLiteral(
                 "SELECT FIRST 1 PIEZIMES FROM O_ERRORINFO WHERE LOGA_NOS = 'SendEMail' ORDER BY ISN DESC"));
    EXPECT_TRUE(zurnals.contains(QLatin1String("550"))) << zurnals.toStdString();
}

// Without the letter template the clerk is told which file is missing; no letter goes out and the
// waybill stays unsent.
TEST_F(RekiniEpastaCels, MissingTemplateSendsNothing) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QString(), QString(), 0);
    const QString sablons = tmp.file(QStringLiteral("RekinsSablons.txt"));
    ASSERT_TRUE(QFile::remove(sablons));
    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        d.press(QStringLiteral("1. rēķins"));
        d.press(QStringLiteral("Sūtīt"));
        d.press(QStringLiteral("Aizvērt"));
    });
    a->trigger();
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Nav atrodams fails ")));
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("RekinsSablons.txt")));
    EXPECT_EQ(s.skaits(), 0);
    EXPECT_EQ(Atzime(), 0);
}

// A mail setting left empty (the settings' "e-mail lietotājam" among them): the clerk is told which,
// once for all the ticked addresses, no letter goes out and the waybill stays unsent.
TEST_F(RekiniEpastaCels, AnEmptyMailSettingIsToldAndSendsNothing) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    const struct {
        const char* kolonna;
        const char* zina;
    } gadijumi[] = {
        {"ISIUSER_MAIL", "Nav ievadīts e-mail lietotāja vārds !!!\n(Sistēmas iestādīšanā)"},
        {"ISIHOST_MY", "Nav ievadīts HOST vārds !!!\n(Sistēmas iestādīšanā)"},
        {"ISIFROM_ADRESS", "Nav ievadīts nosūtītāja e-mail !!!\n(Sistēmas iestādīšanā)"},
    };
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QStringLiteral("gramatvediba@klients.lv"),
              QString(), 0);
    for (const auto& g : gadijumi) {
        LokalaisPasts(c(), s.port());
        db::Query q(c(), QStringLiteral("UPDATE N_ISI SET %1 = NULL").arg(QLatin1String(g.kolonna)));
        q.exec();
        c().shared().commitRetaining();
        klerks.clearShown();
        QAction* a = Ieraksts();
        ASSERT_TRUE(a && a->isEnabled());
        klerks.inDialog([&](testlib::Window& d) {
            d.press(QStringLiteral("1. rēķins"));
            d.press(QStringLiteral("Sūtīt"));
        });
        a->trigger();
        EXPECT_EQ(klerks.shown(), QStringList{QString::fromUtf8(g.zina)}) << g.kolonna;
        EXPECT_EQ(s.skaits(), 0) << g.kolonna;
        EXPECT_EQ(Atzime(), 0) << g.kolonna;
    }
}

// The demo firm as scripts/run starts it: its letter put into the start folder by scripts/demo-files,
// no folder set, the invoice sent as the clerk sends it. The letter goes out as the firm ships it,
// with the file it carries named in it; a letter the user changed is kept by the next start.
TEST_F(RekiniEpastaCels, DemoLetterFromTheStartFolder) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QString(), QString(), 0);
    ASSERT_TRUE(QFile::remove(tmp.file(QStringLiteral("RekinsSablons.txt"))));
    reg::RegKey rk;
    ASSERT_TRUE(rk.openKey(reg::root() + QStringLiteral("\\Epasts"), true));
    rk.deleteValue(QStringLiteral("SablonaMape"));
    const QString sakums = tmp.file(QStringLiteral("demo"));
    const auto demoFaili = [&] {
        QProcess p;
        p.start(QStringLiteral("bash"),
                {testlib::sourceDir() + QStringLiteral("/scripts/demo-files"), sakums});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    ASSERT_TRUE(demoFaili());
    QFile piegadats(testlib::sourceDir() + QStringLiteral("/schema/demo/sakums/RekinsSablons.txt"));
    ASSERT_TRUE(piegadats.open(QIODevice::ReadOnly));
    const QString sablons = QString::fromUtf8(piegadats.readAll());
    ASSERT_TRUE(sablons.contains(QStringLiteral("[LINKS_UZ_REKINU]")));
    const QString iepriekseja = QDir::currentPath();
    QDir::setCurrent(sakums);
    const auto atpakal = qScopeGuard([&] { QDir::setCurrent(iepriekseja); });

    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        d.press(QStringLiteral("1. rēķins"));
        d.press(QStringLiteral("Sūtīt"));
    });
    a->trigger();
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    ASSERT_EQ(s.skaits(), 1);
    const QString vestule = s.lasitaVestule(1).value("body").toString();
    EXPECT_EQ(vestule, QString(sablons).replace(QStringLiteral("[LINKS_UZ_REKINU]"), "Rekins_12_3.pdf"));
    EXPECT_TRUE(vestule.startsWith(QStringLiteral("Labdien!\n"))) << vestule.toStdString();
    EXPECT_TRUE(vestule.contains(QStringLiteral("rēķinu Rekins_12_3.pdf."))) << vestule.toStdString();
    EXPECT_EQ(Atzime(), 1);

    // the next start keeps the letter as the user left it
    QFile savs(QDir(sakums).filePath(QStringLiteral("RekinsSablons.txt")));
    ASSERT_TRUE(savs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    savs.write("Sveiki!\n");
    savs.close();
    ASSERT_TRUE(demoFaili());
    EXPECT_EQ(RekinaSablonaTeksts(), QStringLiteral("Sveiki!\n"));
}

// The choice of a layout file: asked for when none is set, handed to the designer program, whose PDF
// comes a second later; each letter waits for it. The lines reach the designer in the order the
// register prints them: here by the goods' print mark, which runs against the entry order.
TEST_F(RekiniEpastaCels, LayoutFileThroughTheDesigner) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    const QString iepriekseja = QDir::currentPath();
    const QString mape = tmp.file(QStringLiteral("darbs"));
    QDir().mkpath(mape);
    QDir::setCurrent(mape);
    ASSERT_TRUE(QFile::copy(KORVELA_STANDIN, KorvelaFails()));
    const QString izkartojums = tmp.file(QStringLiteral("Rekins.qr2"));
    QFile l(izkartojums);
    l.open(QIODevice::WriteOnly);
    l.write("{}");
    l.close();
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QString(), QString(), 0);
    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    // the print mark descends as the lines were entered
    std::vector<qint64> rindas;
    {
        db::Query q(c(),
                    QStringLiteral("SELECT ISN, ISPRECE FROM O_PRCOUT WHERE ISPAVOUT = :P ORDER BY ISN"));
        q.setParam(u"P", p);
        for (q.open(); !q.eof(); q.next()) {
            rindas.push_back(q.field(0).asInt64());
            db::Query u(c(), QStringLiteral("UPDATE N_KLPREC SET KART_IZR_PZ = :K WHERE ISN = :G"));
            u.setParam(u"K", 1000 - int(rindas.size())).setParam(u"G", q.field(1).asInt64());
            u.exec();
        }
        c().shared().commitRetaining();
    }
    ASSERT_GE(rindas.size(), 2u);
    QAction* pecPazimes = r->Darbiba(QStringLiteral("KartotPecPazimes"));
    ASSERT_TRUE(pecPazimes && pecPazimes->isCheckable());
    pecPazimes->setChecked(false);
    pecPazimes->trigger();
    ASSERT_TRUE(pecPazimes->isChecked());
    klerks.chooseFile(izkartojums);
    klerks.inDialog([&](testlib::Window& d) {
        d.press(QStringLiteral("Rēķins no šablona faila :"));
        auto* xls = d.widget()->findChild<QCheckBox*>(QStringLiteral("chkAriXLS"));
        EXPECT_FALSE(xls->isEnabled());
        d.press(QStringLiteral("Sūtīt"));
    });
    a->trigger();
    QDir::setCurrent(iepriekseja);
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    ASSERT_EQ(s.skaits(), 1);
    const QJsonArray p1 = s.lasitaVestule(1).value("attachments").toArray();
    ASSERT_EQ(p1.size(), 1);
    EXPECT_EQ(p1[0].toObject().value("name").toString(), "Rekins_12_3.pdf");
    EXPECT_TRUE(
        QByteArray::fromBase64(p1[0].toObject().value("data").toString().toLatin1()).startsWith("%PDF"));
    EXPECT_EQ(Atzime(), 1);
    // the designer's data file, its third argument: one row per line, the last entered first
    QFile args(QDir(mape).filePath(QStringLiteral("args.txt")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList argumenti = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(argumenti.size(), 3);
    db::MemTable t;
    t.loadFromFile(argumenti[2].mid(1).remove(QLatin1Char('"')));
    t.open();
    std::vector<qint64> seciba;
    for (int i = 0; i < t.count(); ++i)
        seciba.push_back(t.value(i, u"ISIERAKSTS").toInt64());
    EXPECT_EQ(seciba, std::vector<qint64>(rindas.rbegin(), rindas.rend()));
}

// After an English login the sender's choices, set when it shows a document, speak English too.
TEST_F(KlerkaDiena, SenderChoicesInTheLoginsLanguage) {
    testlib::IzveletiesValodu(z->dati, QStringLiteral("EN"));
    TMainForm& f = Galvenais();
    auto* w = dynamic_cast<TRekiniE_Mail*>(RegisteredWindows().at(QStringLiteral("RekiniE_Mail")).create(&f));
    ASSERT_TRUE(w);
    w->DokumentaVeids = DokPavadzime;
    w->DokumentaIsn = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT ORDER BY ISN"));
    w->FormShow();
    EXPECT_EQ(w->rdRekinaForma->items(),
              (QStringList{"1. invoice", "Invoice with VAT rate",
                           "Invoice from a layout file:", "PEPPOL e-invoice XML"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Invoices as PDF to the client's e-mail"));
    w->DokumentaVeids = DokPasutijums;
    w->DokumentaIsn = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV ORDER BY ISN"));
    w->FormShow();
    EXPECT_EQ(w->rdRekinaForma->items(),
              (QStringList{"Order print with the 1st, 3rd and 4th article, no sums",
                           "Invoice with the 'electronic document notice'"}));
    w->close();
}

// The order register's e-mail sender without its window: the stored choice, the order invoice as
// PDF to the client's address, the order marked sent.
TEST_F(KlerkaDiena, OrderInvoiceByMailWithoutTheWindow) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    LokalaisPasts(c(), s.port());
    PasutijumuVestules(tmp.path());
    Galvenais();
    db::Query p(c(),
                QStringLiteral("SELECT FIRST 1 ISN, ISKLIENT FROM O_PASPAV WHERE ISKLIENT > 1 ORDER BY ISN"));
    p.open();
    ASSERT_FALSE(p.eof());
    const int pasutijums = p.field(0).asInt();
    db::Query(c(),
              QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'pasutijumi@klients.lv' WHERE ISN = %1")
                  .arg(p.field(1).asInt()))
        .exec();
    db::Query(c(), QStringLiteral(
                       "UPDATE O_PASPAV SET FTP_STATUSS = NULL, NR_PAVADZ = 'P/9', ISKLSTRV = NULL WHERE "
                       "ISN = %1")
                       .arg(pasutijums))
        .exec();
    c().shared().commitRetaining();
    ASSERT_TRUE(DokumentuSutitaji());
    EXPECT_EQ(DokumentuSutitaji()->Sutit(IPasutijumuDokumentuSutitaji::Epasts, pasutijums, {}), QString())
        << klerks.shown().join(u'|').toStdString();
    ASSERT_EQ(s.skaits(), 1);
    const QJsonObject v = s.lasitaVestule(1);
    EXPECT_EQ(v.value("to").toString(), "pasutijumi@klients.lv");
    const QJsonArray a = v.value("attachments").toArray();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].toObject().value("name").toString(), "Rekins_P_9.pdf");
    db::Query m(c(), QStringLiteral("SELECT FTP_STATUSS FROM O_PASPAV WHERE ISN = %1").arg(pasutijums));
    m.open();
    EXPECT_EQ(m.field(0).asInt(), 1);
}

// An order whose first address is refused and whose last one takes the letter: the sender names the
// address that did not get it and why, and the order stays unsent as a waybill would.
TEST_F(KlerkaDiena, ARefusedFirstAddressIsNamedAndTheOrderStaysUnsent) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss, {}, {}, {QStringLiteral("nav@klients.lv")});
    LokalaisPasts(c(), s.port());
    PasutijumuVestules(tmp.path());
    Galvenais();
    const int pasutijums = db::scalar<int>(
        c(), QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE ISKLIENT > 1 ORDER BY ISN"));
    db::Query v(c(),
                QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL1) SELECT ISKLIENT, "
                               "'Noliktava', 'nav@klients.lv' FROM O_PASPAV WHERE ISN = :P RETURNING ISN"));
    v.setParam(u"P", pasutijums);
    v.open();
    db::Query u(c(),
                QStringLiteral("UPDATE O_PASPAV SET FTP_STATUSS = NULL, NR_PAVADZ = 'P/8', ISKLSTRV = :S "
                               "WHERE ISN = :P"));
    u.setParam(u"S", v.field(0).asInt()).setParam(u"P", pasutijums);
    u.exec();
    db::Query(
        c(), QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'pasutijumi@klients.lv', "
                            "E_REKINI_MAIL = NULL WHERE ISN = (SELECT ISKLIENT FROM O_PASPAV WHERE ISN = %1)")
                 .arg(pasutijums))
        .exec();
    c().shared().commitRetaining();
    // without the window the reason comes back with the refusal, for the run's one message, and no
    // box of its own is shown
    EXPECT_EQ(DokumentuSutitaji()->Sutit(IPasutijumuDokumentuSutitaji::Epasts, pasutijums, {}),
              QStringLiteral("Nav nosūtīts uz nav@klients.lv\n"
                             "Neizdevās nosūtīt uz nav@klients.lv: serveris šo adresi nepieņēma (550)"));
    EXPECT_EQ(klerks.shown(), QStringList());
    ASSERT_EQ(s.skaits(), 1);
    EXPECT_EQ(s.lasitaVestule(1).value("to").toString(), "pasutijumi@klients.lv");
    EXPECT_EQ(
        db::scalar<int>(
            c(),
            QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = %1").arg(pasutijums)),
        0);
}

// Several waybills marked in the sales register go out as one job with the stored form, through the
// real sender: each one's letter reaches the server with its own invoice and each is marked; one with
// no address to send to is named to the clerk and stays unmarked.
TEST_F(RekiniEpastaCels, SeveralMarkedWaybillsEachReachTheServer) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    Sagatavot(s.port(), QStringLiteral("anna@klients.lv"), QString(), QString(), 0);
    reg::RegKey rk;
    rk.openKey(reg::root() + QStringLiteral("\\RekiniE_Mail"), true);
    rk.writeInteger(QStringLiteral("RekinaForma"), 0);
    testlib::Window w = klerks.on(r);
    ASSERT_GE(w.rows(QStringLiteral("grdO_PAVOUT")), 4);
    for (int i = 0; i < 4; ++i)
        w.markRow(i, QStringLiteral("grdO_PAVOUT"));
    const std::vector<qint64> pavadzimes = r->grdO_PAVOUT->markedKeys();
    ASSERT_EQ(pavadzimes.size(), 4u);
    // each waybill its own unit, address and number; the last one's unit has no address
    for (std::size_t i = 0; i < pavadzimes.size(); ++i) {
        db::Query v(c(), QStringLiteral("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL1) SELECT ISKLIENT, "
                                        "'Noliktava', :A FROM O_PAVOUT WHERE ISN = :P RETURNING ISN"));
        v.setParam(u"A", i < 3 ? QStringLiteral("noliktava%1@klients.lv").arg(i + 1) : QString())
            .setParam(u"P", pavadzimes[i]);
        v.open();
        db::Query u(c(),
                    QStringLiteral("UPDATE O_PAVOUT SET ISKLSTRV = :S, FTP_STATUSS = NULL, NR_PAVADZ = :N "
                                   "WHERE ISN = :P"));
        u.setParam(u"S", v.field(0).asInt())
            .setParam(u"N", QStringLiteral("20/%1").arg(i + 1))
            .setParam(u"P", pavadzimes[i]);
        u.exec();
        db::Query(c(),
                  QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = NULL, E_REKINI_MAIL = NULL, "
                                 "FTP_TIPS = 0 WHERE ISN = (SELECT ISKLIENT FROM O_PAVOUT WHERE ISN = %1)")
                      .arg(pavadzimes[i]))
            .exec();
    }
    c().shared().commitRetaining();
    QAction* a = Ieraksts();
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    EXPECT_EQ(klerks.shown(),
              QStringList{QStringLiteral("Nav nosūtīti:\n20/4: Nav atzīmēta neviena adrese")});
    ASSERT_EQ(s.skaits(), 3) << klerks.shown().join(u'|').toStdString();
    QStringList kam, faili;
    for (int n = 1; n <= 3; ++n) {
        const QJsonObject v = s.lasitaVestule(n);
        kam << v.value("to").toString();
        const QJsonArray p = v.value("attachments").toArray();
        ASSERT_EQ(p.size(), 1);
        faili << p[0].toObject().value("name").toString();
        EXPECT_TRUE(
            QByteArray::fromBase64(p[0].toObject().value("data").toString().toLatin1()).startsWith("%PDF"));
    }
    kam.sort();
    faili.sort();
    EXPECT_EQ(kam, (QStringList{"noliktava1@klients.lv", "noliktava2@klients.lv", "noliktava3@klients.lv"}));
    EXPECT_EQ(faili, (QStringList{"Rekins_20_1.pdf", "Rekins_20_2.pdf", "Rekins_20_3.pdf"}));
    for (std::size_t i = 0; i < pavadzimes.size(); ++i)
        EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PAVOUT "
                                                      "WHERE ISN = %1")
                                           .arg(pavadzimes[i])),
                  i < 3 ? 1 : 0)
            << i;
}

// Several orders sent without the window as one long job through the real sender: a stop pressed at
// the second ends it at once, the first order's letter sent with its invoice and the order marked, the
// others neither.
TEST_F(KlerkaDiena, AStopEndsTheInvoiceMailingBetweenWholeDocuments) {
    testlib::SmtpServeris s(testlib::SmtpServeris::Vienkarss);
    LokalaisPasts(c(), s.port());
    PasutijumuVestules(tmp.path());
    // one main window: a second one would be made before the first goes, and the first one's end takes
    // the session's mail sender with it
    TMainForm& f = Galvenais();
    std::vector<qint64> pasutijumi;
    db::Query p(c(),
                QStringLiteral("SELECT FIRST 3 ISN, ISKLIENT FROM O_PASPAV WHERE ISKLIENT > 1 ORDER BY ISN"));
    for (p.open(); !p.eof(); p.next()) {
        pasutijumi.push_back(p.field(0).asInt());
        db::Query(
            c(), QStringLiteral("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'pasutijumi@klients.lv' WHERE ISN = %1")
                     .arg(p.field(1).asInt()))
            .exec();
    }
    p.close();
    ASSERT_EQ(pasutijumi.size(), 3u);
    for (qint64 isn : pasutijumi)
        db::Query(
            c(), QStringLiteral("UPDATE O_PASPAV SET FTP_STATUSS = NULL, NR_PAVADZ = 'P/%1', ISKLSTRV = NULL "
                                "WHERE ISN = %1")
                     .arg(isn))
            .exec();
    c().shared().commitRetaining();
    // the session as the shell hands it to the exchange windows
    SesijasVide v = sesija()();
    v.izvadesMape = QDir(DokumentuIzvade::Katalogs()).path() + QLatin1Char('/');
    v.nodosanasMape = QDir(DokumentuIzvade::NodosanasKatalogs()).path() + QLatin1Char('/');
    QStringList kludas;
    {
        testlib::CancelLateJob stop(2);
        kludas = SutitRekinusEpasta(&f, v, DokPasutijums, pasutijumi, false);
        ASSERT_TRUE(stop.pressed);
        EXPECT_LT(stop.pressedAt.elapsed(), 2000);
    }
    EXPECT_EQ(kludas, QStringList{QStringLiteral("Pārtraukts")});
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join(u'|').toStdString();
    ASSERT_EQ(s.skaits(), 1);
    const QJsonArray p1 = s.lasitaVestule(1).value("attachments").toArray();
    ASSERT_EQ(p1.size(), 1);
    EXPECT_EQ(p1[0].toObject().value("name").toString(),
              QStringLiteral("Rekins_P_%1.pdf").arg(pasutijumi[0]));
    const auto atzimets = [&](qint64 isn) {
        return db::scalar<int>(
            c(), QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = %1").arg(isn));
    };
    EXPECT_EQ(atzimets(pasutijumi[0]), 1);
    EXPECT_EQ(atzimets(pasutijumi[1]), 0);
    EXPECT_EQ(atzimets(pasutijumi[2]), 0);
}

} // namespace
