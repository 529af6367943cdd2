#include "app/EnterPaswordForm.h"
#include "app/MainForm.h"
#include "app/Sakums.h"
#include "app/StartForm.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/MainFormDati.h"
#include "common/data/Proceduras.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/helpers/Kodesana.h"
#include "common/helpers/Paroles.h"
#include "common/output/Excelexport.h"
#include "platform/db/DbError.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "schema/tool/Schema.h"
#include "schema/tool/Vardnica.h"
#include "tests/app/login/PieteiksanasVide.h"
#include "tests/testlib/IsaisIndekss.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/SavsServeris.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <utility>

// A registry with one database entry, the data module unconnected, as at program start.
class Login : public PieteiksanasVide {
protected:
    void SetUp() override {
        PieteiksanasVide::SetUp();
        reg::RegKey r;
        r.openKey(reg::root() + "\\Bazes", true);
        r.writeString("FIRMA", tdb.path());
        r.writeString("SALAUZTA", dir.file("nav.fdb"));
    }
    TEnterPasword& form(const QString& db = "FIRMA") {
        EnterPasword = new TEnterPasword(StartForm);
        EnterPasword->cmbDatuBaze->setCurrentIndex(EnterPasword->cmbDatuBaze->findText(db));
        return *EnterPasword;
    }
    int sessions() {
        auto c = tdb.connect();
        return db::scalar<int>(*c, "SELECT COUNT(*) FROM O_LOGON");
    }
    void addUser(const QString& name, const QString& storedPassword) {
        auto c = tdb.connect();
        db::Query q(*c, "INSERT INTO O_USERS (GNOS, PASWORD, FULLNAME, NODALAS, IESPEJAS, LAUTATBL) "
                        "VALUES (:G, :P, :F, '3,7,', '12_TFTF', 'T')");
        q.setParam(u"G", KodetTekstu(name)).setParam(u"P", storedPassword);
        q.setParam(u"F", KodetTekstu("Jānis Bērziņš")).exec();
        c->shared().commit();
    }
    // A login to the firm that goes through, and the boxes it showed.
    QStringList Pieteikties() {
        box.clear();
        TEnterPasword& f = form();
        f.btOKClick();
        EXPECT_TRUE(f.IrPieteicies) << f.StatusBar1->currentMessage().toStdString();
        delete EnterPasword;
        EnterPasword = nullptr;
        return box.shown;
    }
    ui::ScriptedMessages box;
};

TEST_F(Login, FirstAdminLoginCreatesTheUserAndASession) {
    TEnterPasword& f = form();
    EXPECT_EQ(f.shLietotajs->text(), "ADMIN");
    f.btOKClick();
    ASSERT_TRUE(f.IrPieteicies) << f.StatusBar1->currentMessage().toStdString();
    EXPECT_GT(f.SesijasISN, 0);
    EXPECT_EQ(sessions(), 1);
    auto c = tdb.connect();
    EXPECT_EQ(db::scalar<QString>(*c, "SELECT IEVKODS FROM O_LOGON"), KodetTekstu3("ADMIN"));
    EXPECT_EQ(
        db::scalar<int>(*c, "SELECT ISAGENTS FROM O_USERS WHERE GNOS = :G", {{"G", KodetTekstu("ADMIN")}}),
        1);
    EXPECT_TRUE(dati.LietotajaNodalas.isEmpty());
    BeigtSesiju(f.SesijasISN, "OK");
    EXPECT_EQ(db::scalar<QString>(*c, "SELECT LOGOFF FROM O_LOGON"), "OK");
    EXPECT_EQ(db::scalar<int>(*c, "SELECT COUNT(*) FROM O_LOGON WHERE END_TIME IS NOT NULL"), 1);
    // a start that ends in an exception leaves the exception's text instead
    BeigtSesiju(f.SesijasISN, "Kaut kas nav kārtība: galvenais logs netika izveidots");
    EXPECT_EQ(db::scalar<QString>(*c, "SELECT LOGOFF FROM O_LOGON"),
              "Kaut kas nav kārtība: galvenais logs netika izveidots");
    // the registry remembers the user and the database
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + "\\Password", false));
    EXPECT_EQ(r.readString("LastUser"), "ADMIN");
    EXPECT_EQ(r.readInteger("LastDBIndex"), 0);
}

TEST_F(Login, RefusalsShowTheExactTextsAndWriteNoSession) {
    addUser("JANIS", LietotajaParolesHash("slepens"));
    struct Case {
        const char* db;
        const char* user;
        const char* password;
        const char* status;
    } cases[] = {
        {"FIRMA", "JANIS", "nepareizs", "Nav ievadīta pareiza parole !!!"},
        {"FIRMA", "PETERIS", "", "Šāds lietotājs nav reģistrēts sistēmā !!!"},
        {"FIRMA", "ADMIN", "",
         "Šāds lietotājs nav reģistrēts sistēmā !!!"}, // users exist: no automatic ADMIN
        {"FIRMA", "", "", "Ievadiet korektu lietotāja vārdu !!!"},
        {"", "JANIS", "slepens", "Nav izvēlēts datu bāzes vārds !!!"},
        // longer than the user column: refused before the database is asked, no SQL shown
        {"FIRMA",
         "ĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀĀ"
         "ĀĀĀĀĀĀĀĀĀĀĀĀĀ",
         "x", "Šāds lietotājs nav reģistrēts sistēmā !!!"},
    };
    for (const Case& c : cases) {
        TEnterPasword& f = form(c.db);
        if (QString(c.db).isEmpty()) f.cmbDatuBaze->setCurrentIndex(-1);
        f.shLietotajs->setText(c.user);
        f.Password->setText(c.password);
        f.btOKClick();
        EXPECT_FALSE(f.IrPieteicies) << c.status;
        EXPECT_EQ(f.StatusBar1->currentMessage(), QString(c.status));
        EXPECT_TRUE(box.shown.isEmpty()) << box.shown.join('\n').toStdString();
        delete EnterPasword;
        EnterPasword = nullptr;
    }
    EXPECT_EQ(sessions(), 0);

    box.clear();
    TEnterPasword& f = form("SALAUZTA");
    f.shLietotajs->setText("JANIS");
    f.btOKClick();
    EXPECT_FALSE(f.IrPieteicies);
    // one box, the refusal the status line keeps
    ASSERT_EQ(box.shown.size(), 1) << box.shown.join('\n').toStdString();
    EXPECT_TRUE(box.shown[0].startsWith("Nevaru atvērt datu bāzi !!! Datu bāzes fails nav atrasts"))
        << box.shown[0].toStdString();
}

TEST_F(Login, UserDataLoadedAndOldPasswordReplacedByHash) {
    addUser("JANIS", KodetTekstu("vecā"));
    TEnterPasword& f = form();
    f.shLietotajs->setText("JANIS");
    f.Password->setText("vecā");
    f.btOKClick();
    ASSERT_TRUE(f.IrPieteicies) << f.StatusBar1->currentMessage().toStdString();
    EXPECT_EQ(dati.LietotajaNodalas, "3,7");
    EXPECT_EQ(dati.LietotajaPilnaisVards, "Jānis Bērziņš");
    // without a report folder of the user's, reports go into the private working folder
    EXPECT_EQ(dati.AtskaisuKatalogs, DokumentuIzvade::DarbaKopijuMape() + "/");
    EXPECT_FALSE(dati.AtskaisuKatalogs.startsWith(QDir::tempPath() + "/"))
        << dati.AtskaisuKatalogs.toStdString();
    auto c = tdb.connect();
    const QString stored =
        db::scalar<QString>(*c, "SELECT PASWORD FROM O_USERS WHERE GNOS = :G", {{"G", KodetTekstu("JANIS")}});
    EXPECT_TRUE(IrParolesHash(stored));
    bool again = false;
    EXPECT_TRUE(ParoleDerigs(stored, "vecā", again));
    EXPECT_FALSE(again);
    EXPECT_FALSE(ParoleDerigs(stored, "vecā ", again));
}

TEST_F(Login, SplashLoadsTheRightsAndFlagsOfAnOrdinaryUser) {
    addUser("JANIS", LietotajaParolesHash("slepens"));
    StartForm->CmdLietotajs = "JANIS";
    StartForm->CmdParole = "slepens";
    StartForm->CmdDatuBaze = "FIRMA";
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog& dlg) {
        auto& f = static_cast<TEnterPasword&>(dlg);
        f.FormShow();
        QCoreApplication::processEvents(); // the login runs once the dialog's loop is going
        return f.IrPieteicies ? QDialog::Accepted : QDialog::Rejected;
    });
    StartForm->FormActivate();
    ASSERT_TRUE(EnterPasword->IrPieteicies) << EnterPasword->StatusBar1->currentMessage().toStdString();
    EXPECT_EQ(dati.LietotajaVards, "JANIS");
    EXPECT_EQ(dati.LietotajaTiesibas, "12_TFTF");
    EXPECT_TRUE(dati.LAUTATBL);
    EXPECT_FALSE(dati.LAUTFREECENA); // ADMIN's fixed flags are not given to others
}

TEST_F(Login, CommandLineLogsInByItself) {
    QString u, p, d;
    DalitKomandrindu("ADMIN,,FIRMA,lieks", u, p, d);
    EXPECT_EQ(u, "ADMIN");
    EXPECT_EQ(p, "");
    EXPECT_EQ(d, "FIRMA");
    StartForm->CmdLietotajs = u;
    StartForm->CmdDatuBaze = d;
    ui::ScriptedModal modal; // the login runs without a real dialog loop
    modal.answers.push_back([](QDialog& dlg) {
        auto& f = static_cast<TEnterPasword&>(dlg);
        f.FormShow();
        QCoreApplication::processEvents(); // the login runs once the dialog's loop is going
        return f.IrPieteicies ? QDialog::Accepted : QDialog::Rejected;
    });
    StartForm->FormActivate();
    ASSERT_TRUE(EnterPasword && EnterPasword->IrPieteicies);
    EXPECT_EQ(dati.LietotajaVards, "ADMIN");
    EXPECT_TRUE(dati.LAUTATBL);
    EXPECT_FALSE(dati.DRIKST_BLACK);
    EXPECT_TRUE(dati.LietotajaTiesibas.isEmpty());
    EXPECT_EQ(sessions(), 1);
}

TEST_F(Login, CommandLineRefusalsAreShownAndEndTheProgram) {
    addUser("JANIS", LietotajaParolesHash("slepens"));
    struct Case {
        const char* args;
        const char* shown;
    } cases[] = {
        {"JANIS,nepareizs,FIRMA", "Nav ievadīta pareiza parole !!!"},
        {"PETERIS,x,FIRMA", "Šāds lietotājs nav reģistrēts sistēmā !!!"},
        // a database that is not in the list is never swapped for another
        {"JANIS,slepens,CITA", "Datu bāze \"CITA\" nav datu bāzu sarakstā !!!"},
    };
    for (const Case& c : cases) {
        box.clear();
        ui::ScriptedModal modal;
        modal.answers.push_back([](QDialog& dlg) {
            auto& f = static_cast<TEnterPasword&>(dlg);
            f.FormShow();
            QCoreApplication::processEvents();
            return f.IrPieteicies ? QDialog::Accepted : QDialog::Rejected;
        });
        delete StartForm;
        StartForm = nullptr;
        EXPECT_EQ(Palaist({QString::fromUtf8(c.args)}), 1) << c.args;
        EXPECT_EQ(box.shown, QStringList{QString::fromUtf8(c.shown)}) << c.args;
        delete EnterPasword;
        EnterPasword = nullptr;
    }
    EXPECT_EQ(sessions(), 0);
}

// Closing the dialog is the clerk's choice, not a failure: the program ends with code 0, no session.
TEST_F(Login, ClosingTheDialogEndsTheProgramWithoutAnError) {
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog& dlg) {
        auto& f = static_cast<TEnterPasword&>(dlg);
        f.btAtlikt->click();
        return QDialog::Rejected;
    });
    delete StartForm;
    StartForm = nullptr;
    EXPECT_EQ(Palaist({}), 0) << box.shown.join('\n').toStdString();
    EXPECT_EQ(box.shown, QStringList());
    EXPECT_EQ(sessions(), 0);
    delete EnterPasword;
    EnterPasword = nullptr;
}

TEST_F(Login, DialogWideEnoughForItsMessages) {
    TEnterPasword& f = form();
    f.show();
    QCoreApplication::processEvents();
    for (const char* t : {"Šāds lietotājs nav reģistrēts sistēmā !!!", "Ievadiet korektu lietotāja vārdu !!!",
                          "Nav ievadīta pareiza parole !!!", "Nav izvēlēts datu bāzes vārds !!!"})
        EXPECT_GE(f.StatusBar1->contentsRect().width() - 12,
                  f.StatusBar1->fontMetrics().horizontalAdvance(QString::fromUtf8(t)))
            << t;
}

// The program itself, logged in from its command line, ended by a signal as by "Beigt darbu".
TEST_F(Login, SignalsEndTheProgramAsExitDoes) {
    // Held while the program runs: the polls below attach and detach, and an embedded engine whose
    // last attachment in this process goes away may drop the shared lock file while the program is
    // attaching, leaving both spinning on two lock tables.
    auto pidurs = tdb.connect();
    {
        // the login dialog in English has attached already; a signal then ends the program too
        reg::RegKey r;
        r.openKey(reg::root() + "\\Password", true);
        r.writeInteger("Language", 1);
    }
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZOVADE_REGISTRY_FILE", dir.file("Kalnavo.ini"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZOVADE_APP), QStringList{});
        ASSERT_TRUE(p.waitForStarted());
        bool attached = false;
        for (int i = 0; i < 600 && !attached && p.state() == QProcess::Running; ++i) {
            QThread::msleep(100);
            auto c = tdb.connect();
            // the program's attachment beside the one held above
            attached = db::scalar<int>(*c, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                           "CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0") >= 2;
        }
        ASSERT_TRUE(attached);
        QThread::msleep(500);
        ::kill(pid_t(p.processId()), SIGTERM);
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(sessions(), 0);
    }
    for (int sig : {SIGTERM, SIGINT}) {
        {
            auto c = tdb.connect();
            c->executeImmediate("DELETE FROM O_LOGON");
            c->shared().commit();
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZOVADE_REGISTRY_FILE", dir.file("Kalnavo.ini"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZOVADE_APP), {QStringLiteral("ADMIN,,FIRMA")});
        ASSERT_TRUE(p.waitForStarted());
        // the main window has made its "not defined" rows once its start-up is done
        bool up = false;
        for (int i = 0; i < 300 && !up && p.state() == QProcess::Running; ++i) {
            QThread::msleep(100);
            auto c = tdb.connect();
            up = db::scalar<int>(*c, "SELECT COUNT(*) FROM N_TIKLS WHERE ISN = 1") > 0 &&
                 db::scalar<int>(*c, "SELECT COUNT(*) FROM O_LOGON") > 0;
        }
        ASSERT_TRUE(up) << p.readAll().toStdString();
        QThread::msleep(1000);
        ::kill(pid_t(p.processId()), sig);
        ASSERT_TRUE(p.waitForFinished(30000)) << sig;
        const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << sig;
        EXPECT_EQ(p.exitCode(), 0) << sig << out.toStdString();
        auto c = tdb.connect();
        EXPECT_EQ(db::scalar<QString>(*c, "SELECT LOGOFF FROM O_LOGON"), "OK") << sig;
        EXPECT_EQ(db::scalar<int>(*c, "SELECT COUNT(*) FROM O_LOGON WHERE END_TIME IS NOT NULL"), 1) << sig;
    }
}

// A workstation whose server is gone, ended by a signal (a logout, a shutdown): it ends within seconds,
// waiting on no box about the session it can no longer close.
TEST_F(Login, ASignalEndsTheProgramWhoseServerIsGone) {
    testlib::SavsServeris s;
    ASSERT_TRUE(s.gatavs) << s.kludas.toStdString();
    const db::ConnectParams cp = s.datuBaze("FIRMA.FDB");
    ASSERT_FALSE(cp.database.isEmpty());
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\Bazes", true);
        r.writeString("SERVERIS", cp.database);
        r.openKey(reg::root() + "\\Bazes_Psw", true);
        r.writeString("SERVERIS", s.parole);
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZOVADE_REGISTRY_FILE", dir.file("Kalnavo.ini"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(ZOVADE_APP), {QStringLiteral("ADMIN,,SERVERIS")});
    ASSERT_TRUE(p.waitForStarted());
    bool up = false;
    {
        auto c = db::Connection::attach(cp);
        for (int i = 0; i < 300 && !up && p.state() == QProcess::Running; ++i) {
            QThread::msleep(100);
            up = db::scalar<int>(*c, "SELECT COUNT(*) FROM N_TIKLS WHERE ISN = 1") > 0 &&
                 db::scalar<int>(*c, "SELECT COUNT(*) FROM O_LOGON") > 0;
            c->shared().commit();
        }
    }
    ASSERT_TRUE(up) << p.readAll().toStdString();
    s.apturet();
    QElapsedTimer t;
    t.start();
    ::kill(pid_t(p.processId()), SIGTERM);
    EXPECT_TRUE(p.waitForFinished(20000)) << p.readAll().toStdString();
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
}

TEST_F(Login, CommandLineStartClosesTheSplashAndDetachesAtTheEnd) {
    ui::ScriptedModal modal;
    modal.answers.push_back([](QDialog& dlg) {
        auto& f = static_cast<TEnterPasword&>(dlg);
        f.FormShow();
        QCoreApplication::processEvents();
        return f.IrPieteicies ? QDialog::Accepted : QDialog::Rejected;
    });
    delete StartForm;
    StartForm = nullptr;
    // once the main window is up: is the splash still there? then "Beigt darbu"
    bool galvenais = false, splash = true;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!MainForm || !MainForm->isVisible()) return;
        galvenais = true;
        splash = StartForm && StartForm->isVisible();
        MainForm->Beigtdarbu1Click();
    });
    t.start(50);
    EXPECT_EQ(Palaist({"ADMIN,,FIRMA"}), 0) << box.shown.join('\n').toStdString();
    EXPECT_TRUE(galvenais);
    EXPECT_FALSE(splash);
    EXPECT_EQ(dati.ZOVADE_DB, nullptr); // detached
    auto c = tdb.connect();
    EXPECT_EQ(db::scalar<QString>(*c, "SELECT LOGOFF FROM O_LOGON"), "OK");
    delete MainForm;
}

TEST_F(Login, DatabaseUserIsASettingBesideItsPassword) {
    EXPECT_EQ(AdministratoraLietotajs("FIRMA"), "SYSDBA");
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\Bazes_User", true);
        r.writeString("FIRMA", "IPASNIEKS");
        r.writeInteger("SALAUZTA", 5); // a value of another type falls back to the default
    }
    EXPECT_EQ(AdministratoraLietotajs("FIRMA"), "IPASNIEKS");
    EXPECT_EQ(AdministratoraLietotajs("SALAUZTA"), "SYSDBA");
    {
        // that user works in the firm's database as its owner does on a server
        auto c = tdb.connect();
        QStringList sql;
        for (const char* vaicajums :
             {"SELECT 'GRANT ALL ON ' || TRIM(RDB$RELATION_NAME) || ' TO USER IPASNIEKS' FROM "
              "RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0",
              "SELECT 'GRANT USAGE ON GENERATOR ' || TRIM(RDB$GENERATOR_NAME) || ' TO USER "
              "IPASNIEKS' FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0",
              "SELECT 'GRANT EXECUTE ON PROCEDURE ' || TRIM(RDB$PROCEDURE_NAME) || ' TO USER "
              "IPASNIEKS' FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"}) {
            db::Query q(*c, QString::fromLatin1(vaicajums));
            for (q.open(); !q.eof(); q.next())
                sql << q.field(0).asString();
        }
        for (const QString& s : sql)
            c->executeImmediate(s);
        c->shared().commit();
    }
    // the login connects as that user
    TEnterPasword& f = form();
    f.PieslegtDatuBazi();
    ASSERT_TRUE(dati.ZOVADE_DB);
    EXPECT_EQ(dati.ZOVADE_DB->params().user, "IPASNIEKS");
}

// A database user without rights hears which right is missing, not the statement that needed it.
TEST_F(Login, DatabaseUserWithoutRightsHearsTheMissingRight) {
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\Bazes_User", true);
        r.writeString("FIRMA", "BEZTIESIBU");
    }
    ui::ScriptedMessages box;
    TEnterPasword& f = form();
    f.PieslegtDatuBazi();
    ASSERT_FALSE(box.shown.isEmpty());
    const QString& zina = box.shown[0];
    EXPECT_TRUE(zina.startsWith(
        "Nevaru atvērt datu bāzi !!! Datu bāzes lietotājam nav tiesību lasīt (SELECT) tabulu "))
        << zina.toStdString();
    EXPECT_FALSE(zina.contains("FROM")) << zina.toStdString();
}

// Qt's own texts (question buttons, file dialogs) follow the language chosen at login, back and forth.
TEST_F(Login, QtTextsFollowTheChosenLanguage) {
    TEnterPasword& f = form();
    const auto ja = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    const auto atcelt = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(ja(), QString::fromUtf8("&Jā"));
    f.cmbLanguage->setCurrentIndex(1);
    EXPECT_EQ(ja(), "&Yes");
    EXPECT_EQ(atcelt(), "Cancel");
    f.cmbLanguage->setCurrentIndex(2);
    EXPECT_EQ(atcelt(), QString::fromUtf8("Отмена"));
    f.cmbLanguage->setCurrentIndex(0);
    EXPECT_EQ(atcelt(), "Atcelt");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QString::fromUtf8("Datnes &nosaukums:"));
}

TEST(Sakums, DateFormatSettingRefusesOtherPatterns) {
    testlib::TempDir dir;
    reg::setFile(dir.file("reg.ini"));
    ui::ScriptedMessages box;
    EXPECT_TRUE(PareizsDatumaFormats()); // no setting: no check
    reg::RegKey r;
    r.openKey("Control Panel\\International", true);
    r.writeString("sShortDate", "dd.MM.yyyy");
    EXPECT_TRUE(PareizsDatumaFormats());
    r.writeString("sShortDate", "d.M.yy");
    EXPECT_FALSE(PareizsDatumaFormats());
    EXPECT_EQ(box.shown,
              QStringList{
                  "Datuma jābūt formātā dd.MM.yyyy\nTo iestāda Control panel -> Regional settings -> Date"});
    reg::setFile({});
}

// The free report builder's dictionary kept inside the firm's database is the one the login gives the
// builder, read on the main connection's terms; without it the dictionary database beside it.
TEST_F(Login, ReportBuilderReadsTheDictionaryInsideTheFirmsDatabase) {
    TEnterPasword& f = form();
    f.btOKClick();
    ASSERT_TRUE(f.IrPieteicies);
    EXPECT_NE(dati.BrevnikDatuBaze, tdb.path());
    EXPECT_TRUE(dati.BrevnikDatuBaze.endsWith("/DBF_D/VIDEVUDODU.GDB")) << dati.BrevnikDatuBaze.toStdString();
    dati.Atvienot();
    {
        auto c = tdb.connect();
        schema::writeDictionary(*c);
    }
    delete EnterPasword;
    TEnterPasword& g = form();
    g.btOKClick();
    ASSERT_TRUE(g.IrPieteicies);
    EXPECT_EQ(dati.BrevnikDatuBaze, tdb.path());
    EXPECT_EQ(db::scalar<int>(dati.dbVidevuDodu(), "SELECT COUNT(*) FROM D_PAVOUT"),
              int(schema::dictionaryRows("D_PAVOUT").size()));
}

// A workstation killed in a whole-firm job that can be run again: the second process of the test below,
// holding the reduction's lock with its start marked until it is killed.
TEST(NepabeigtsBerns, HoldsTheJobUntilKilled) {
    if (qEnvironmentVariable("ZOVADE_NEPABEIGTS_DB").isEmpty())
        GTEST_SKIP() << "run by the unfinished-job test as its second workstation";
    db::ConnectParams p;
    p.database = qEnvironmentVariable("ZOVADE_NEPABEIGTS_DB");
    p.charset = QStringLiteral("UTF8");
    auto c = db::Connection::attach(p);
    DarbaSledzene slegs(*c, QStringLiteral("BERNS"), DarbaVeidi::DatuAttirisana,
                        QStringLiteral("Datu attīrīšana"), true);
    slegs.atzimetSakumu();
    for (;;)
        QThread::msleep(100);
}

// The login says which whole-firm job a dead workstation left half-done, while its lock is free, until a
// run of it reaches its end; a run stopped on the way does not clear it, and a job running elsewhere is
// not named.
TEST_F(Login, AJobLeftByAKilledWorkstationIsNamedAtLoginUntilRunToItsEnd) {
    const QString zina = QStringLiteral("Datu attīrīšana netika pabeigta: palaidiet to vēlreiz");
    const auto pieteikties = [&] { return Pieteikties(); };
    const auto nepabeigts = [&] {
        auto c = tdb.connect();
        return db::scalar<int>(*c, "SELECT COUNT(*) FROM O_DARBU_TURETAJI WHERE NEPABEIGTS = 1");
    };
    {
        testlib::NogalinamsBerns berns(QStringLiteral("NepabeigtsBerns.*"),
                                       {{QStringLiteral("ZOVADE_NEPABEIGTS_DB"), tdb.path()}});
        // while it runs it is no unfinished job
        ASSERT_TRUE(berns.nogalinatKad([&] {
            if (nepabeigts() == 0) return false;
            EXPECT_EQ(pieteikties(), QStringList());
            return true;
        })) << berns.izvade();
    }
    EXPECT_EQ(pieteikties(), QStringList{zina});
    auto c = tdb.connect();
    {
        // run again and stopped before its end
        DarbaSledzene s(*c, QStringLiteral("ADMIN"), DarbaVeidi::DatuAttirisana,
                        QStringLiteral("Datu attīrīšana"), true);
        s.atzimetSakumu();
    }
    EXPECT_EQ(pieteikties(), QStringList{zina});
    {
        DarbaSledzene s(*c, QStringLiteral("ADMIN"), DarbaVeidi::DatuAttirisana,
                        QStringLiteral("Datu attīrīšana"), true);
        s.atzimetSakumu();
        s.atzimetBeigas();
    }
    EXPECT_EQ(pieteikties(), QStringList());
}

// A data reduction's workstation killed in its middle: the second process of the test below, holding the
// reduction's lock with its start marked as the reduction marks it, until it is killed.
TEST(AizturetasFirmasBerns, HoldsTheReductionUntilKilled) {
    if (qEnvironmentVariable("ZOVADE_AIZTURETA_DB").isEmpty())
        GTEST_SKIP() << "run by the held-firm login test as its second workstation";
    auto c = db::Connection::attach(testlib::FailaParametri(qEnvironmentVariable("ZOVADE_AIZTURETA_DB")));
    DarbaSledzene slegs(*c, QStringLiteral("BERNS"), DarbaVeidi::DatuAttirisana,
                        QStringLiteral("Datu attīrīšana"), true);
    slegs.aizturetNogalinot();
    slegs.atzimetSakumu({}, QStringLiteral("Datu attīrīšana uz 01.12.2026"));
    for (;;)
        QThread::msleep(100);
}

// A reduction whose workstation died holds the firm's stock, and every login is told so first, naming the
// run and its day, until a run of it reaches its end; a run stopped on the way does not lift it, and one
// running elsewhere holds nothing. While the monitoring tables leave out the live run's connection, a save
// then says what the login said: the run goes on, wait; and a rerun is refused as the job another
// workstation runs.
TEST_F(Login, AReductionLeftByAKilledWorkstationIsToldAtLoginAsHoldingTheStock) {
    const QString vards = QStringLiteral("Datu attīrīšana uz 01.12.2026");
    // one box: the hold, which names the run and who runs it again, and no second line to run it again
    const QStringList zinas{AizturetaFirmaTeksts(vards)};
    const auto pieteikties = [&] { return Pieteikties(); };
    const auto aizture = [&] {
        auto c = tdb.connect();
        return db::scalar<int>(*c, "SELECT COUNT(*) FROM O_DARBU_TURETAJI WHERE AIZTURE = 1");
    };
    {
        testlib::NogalinamsBerns berns(QStringLiteral("AizturetasFirmasBerns.*"),
                                       {{QStringLiteral("ZOVADE_AIZTURETA_DB"), tdb.path()}});
        ASSERT_TRUE(berns.nogalinatKad([&] {
            if (aizture() == 0) return false;
            // the embedded engine's monitoring tables can leave out another program's idle attachment:
            // the database then holds this workstation's stock as it would after a kill, and the login
            // says the run still goes on
            const QStringList dziva{AizturetaDzivaTeksts(vards)};
            const QStringList zina = pieteikties();
            EXPECT_TRUE(zina.isEmpty() || zina == dziva) << zina.join(QLatin1Char('\n')).toStdString();
            auto c = tdb.connect();
            c->executeImmediate(QStringLiteral("UPDATE O_DARBU_TURETAJI SET SAV_KOPS = DATEADD(-1 SECOND TO "
                                               "SAV_KOPS) WHERE VEIDS = 'DATU_ATTIRISANA'"));
            c->shared().commit();
            EXPECT_EQ(db::scalar<QString>(*c, "SELECT DARBS FROM ZV_AIZTURETA_FIRMA"), vards);
            // the holder lives: its lock tells so after the engine's shortest wait
            const int gaida = std::exchange(DarbaSledzene::gaidaGonesTuretajuS(), 1);
            const auto atjaunot = qScopeGuard([gaida] { DarbaSledzene::gaidaGonesTuretajuS() = gaida; });
            EXPECT_EQ(pieteikties(), dziva);
            // a line's stock through the writers, and a row a window's save wrote, refused by the database
            try {
                UpdateTekAtlik(*c, 2, 2, 1, QStringLiteral("F"), 1);
                ADD_FAILURE() << "the stock moved over the held firm";
            } catch (const DarbsAiznemts& e) {
                EXPECT_EQ(e.message(), dziva.first());
            }
            c->shared().rollbackRetaining();
            try {
                c->executeImmediate(QStringLiteral("INSERT INTO O_PAVOUT DEFAULT VALUES"));
                ADD_FAILURE() << "a sale was written over the held firm";
            } catch (const db::Error& e) {
                EXPECT_EQ(KlerkaKludasTeksts(*c, QStringLiteral("ADMIN"), QStringLiteral("Tests"), e, {}),
                          dziva.first());
            }
            c->shared().rollbackRetaining();
            // and the run the clerk was told to wait for is the job another workstation runs
            try {
                DarbaSledzene s(*c, QStringLiteral("ADMIN"), DarbaVeidi::DatuAttirisana,
                                QStringLiteral("Datu attīrīšana"), true);
                ADD_FAILURE() << "a rerun took the live run's lock";
            } catch (const DarbsAiznemts& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Šo darbu pašlaik veic cita darba vieta")))
                    << e.message().toStdString();
            }
            return true;
        })) << berns.izvade();
    }
    EXPECT_EQ(pieteikties(), zinas);
    auto c = tdb.connect();
    {
        DarbaSledzene s(*c, QStringLiteral("ADMIN"), DarbaVeidi::DatuAttirisana,
                        QStringLiteral("Datu attīrīšana"), true);
        s.aizturetNogalinot();
        s.atzimetSakumu({}, vards);
    }
    EXPECT_EQ(pieteikties(), zinas);
    {
        DarbaSledzene s(*c, QStringLiteral("ADMIN"), DarbaVeidi::DatuAttirisana,
                        QStringLiteral("Datu attīrīšana"), true);
        s.aizturetNogalinot();
        s.atzimetSakumu({}, vards);
        s.atzimetBeigas();
    }
    EXPECT_EQ(pieteikties(), QStringList());
}

TEST_F(Login, ClearSecretsOfAnUpgradedFirmAreProtectedAtTheFirstLoginWithTheKey) {
    // a firm of the version before the client's FTP password was protected, its secrets in the clear
    const std::vector<schema::FileInfo> faili = schema::knownFiles();
    const auto solis = std::find_if(faili.begin(), faili.end(), [](const schema::FileInfo& f) {
        return f.name.contains(QLatin1String("client_ftp_password_protected"));
    });
    ASSERT_TRUE(solis != faili.end() && solis != faili.begin());
    db::ConnectParams p;
    p.database = dir.file("veca.fdb");
    p.charset = "UTF8";
    const std::map<QString, QString> parole = {
        {"SELECT FTP_USERPASW FROM N_KLIENT WHERE ISN = 1", "ftp-parole"},
        {"SELECT FTP_USERPASW FROM N_KLIENT WHERE ISN = 2", "otra parole"},
        {"SELECT SMSAPIKEY FROM N_ISI2", "sms-atslega"}};
    {
        auto c = db::Connection::create(p, "UTF8");
        c->executeImmediate("CREATE TABLE SCHEMA_VERSION (FILE_NAME VARCHAR(100) NOT NULL PRIMARY KEY, "
                            "APPLIED TIMESTAMP)");
        c->shared().commit();
        schema::upgrade(*c, std::prev(solis)->number);
        for (const char* s : {"INSERT INTO N_ISI2 (ISN, SMSAPIKEY) VALUES (1, 'sms-atslega')",
                              "INSERT INTO N_KLIENT (ISN, FTP_USERPASW) VALUES (1, 'ftp-parole')",
                              "INSERT INTO N_KLIENT (ISN, FTP_USERPASW) VALUES (2, 'otra parole')",
                              "INSERT INTO N_KLIENT (ISN, FTP_USERPASW) VALUES (3, '')"})
            c->executeImmediate(s);
        c->shared().commit();
    }
    // upgraded as the administrator upgrades it: the clear values stay until a workstation with the key
    QProcess riks;
    riks.start(ZOVADE_DB_TOOL, {"upgrade", p.database});
    ASSERT_TRUE(riks.waitForFinished(60000));
    const QString izvade = QString::fromUtf8(riks.readAllStandardOutput());
    ASSERT_EQ(riks.exitCode(), 0) << izvade.toStdString() << riks.readAllStandardError().toStdString();
    EXPECT_EQ(KlajasSlepenas(*db::Connection::attach(p)), 3);

    const QString bijaFails = InstalacijasAtslegasFails();
    const auto atjaunot = qScopeGuard([&] { IestatitInstalacijasAtslegasFailu(bijaFails); });
    reg::RegKey r;
    r.openKey(reg::root() + "\\Bazes", true);
    r.writeString("VECA", p.database);
    auto lasit = [&] {
        auto c = db::Connection::attach(p);
        std::map<QString, QString> v;
        for (const auto& [sql, _] : parole)
            v[sql] = db::scalar<QString>(*c, sql);
        v["tukša"] = db::scalar<QString>(*c, "SELECT COALESCE(FTP_USERPASW, '') FROM N_KLIENT WHERE ISN = 3");
        return v;
    };
    auto pieteikties = [&] {
        delete EnterPasword;
        dati.Atvienot();
        TEnterPasword& f = form("VECA");
        f.btOKClick();
        ASSERT_TRUE(f.IrPieteicies) << f.StatusBar1->currentMessage().toStdString();
        dati.Atvienot();
    };
    // a workstation without the key makes none and leaves them as they are
    IestatitInstalacijasAtslegasFailu(dir.file("nav.atslega"));
    pieteikties();
    EXPECT_FALSE(QFile::exists(dir.file("nav.atslega")));
    for (const auto& [sql, v] : lasit())
        if (sql != "tukša") EXPECT_EQ(v, parole.at(sql)) << sql.toStdString();

    IestatitInstalacijasAtslegasFailu(dir.file("instalacija.atslega"));
    ASSERT_TRUE(IzveidotInstalacijasAtslegu());
    pieteikties();
    const auto pec = lasit();
    for (const auto& [sql, v] : pec) {
        if (sql == "tukša") {
            EXPECT_EQ(v, "") << "an empty secret is left empty";
            continue;
        }
        // SQL reads no clear value; what the card reads through the key is the password as typed
        EXPECT_NE(v, parole.at(sql)) << sql.toStdString();
        EXPECT_TRUE(v.startsWith(InstalacijasAizsardzibasSakums()))
            << sql.toStdString() << ": " << v.toStdString();
        EXPECT_EQ(AtklatSlepenu(v), parole.at(sql)) << sql.toStdString();
    }
    {
        auto c = db::Connection::attach(p);
        EXPECT_EQ(KlajasSlepenas(*c), 0);
        EXPECT_EQ(db::scalar<QString>(*c, "SELECT NOSPIEDUMS FROM O_INSTALACIJAS_ATSLEGA"),
                  InstalacijasAtslegasNospiedums());
    }
    // a second sign-in protects nothing twice
    pieteikties();
    EXPECT_EQ(lasit(), pec);
}
