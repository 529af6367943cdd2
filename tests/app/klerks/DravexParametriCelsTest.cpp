// The clerk opens the exchange service's parameters from the settings window, runs the client check
// against a real FTP server on 127.0.0.1 and keeps the codes the service offers.
#include "KlerkaFixture.h"
#include "exchange/dravex/DravexParametriForm.h"
#include "platform/db/Sql.h"
#include "settings/SysConForm.h"
#include "tests/peers/PyFtpServeris.h"
#include "tests/testlib/AizsargataVertiba.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The test follows the edits through three places in turn: client codes are expected in N_KLIENT
// once the dialog is done, the service's settings first in the window's N_ISI2 data, and the new
// password in the table only after Saglabat.
TEST_F(KlerkaDiena, DravexParametersAndTheClientCheck) {
    testlib::PyFtpServeris ftp(tmp.file(QStringLiteral("ftp")), QStringLiteral("firma"),
                               QStringLiteral("p&w=1"));
    ASSERT_GT(ftp.port(), 0);
    QDir(ftp.sakne()).mkpath(QStringLiteral("Request"));
    {
        // The inner block closes the file at its brace, so the whole answer is on disk before the
        // server is asked for it. Its second, empty Code must add no row to the list.
        QFile f(QDir(ftp.sakne()).filePath(QStringLiteral("Request/n_klient.answ")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Partners>\r\n<Code>DX-2</Code>\r\n<RegNo>40003000001</RegNo>\r\n<CodeInClient></"
                "CodeInClient>\r\n"
                "<Code></Code>\r\n</Partners>\r\n");
    }
    // The port is known only at run time, so the host is written here. DRAVEX_PASUTDIR is NULL so
    // that the "Order" expected in the dialog can only be its default.
    db::Query(c(),
              QStringLiteral("UPDATE N_ISI2 SET DRAVEX_HOST = '127.0.0.1:%1', DRAVEX_USERNAME = 'firma', "
                             "DRAVEX_USERPASW = 'p&w=1', DRAVEX_REQUEST = 'Request', DRAVEX_PASUTDIR = NULL")
                  .arg(ftp.port()))
        .exec();
    // REGNR carries the LV prefix while the answer has bare digits, so the match must bridge the
    // two. Type 0 and a NULL code make a later "1|DX-2" proof of the save.
    db::Query(c(),
              QStringLiteral("UPDATE N_KLIENT SET REGNR = 'LV40003000001', FTP_TIPS = 0, FTP_KLKODS = NULL "
                             "WHERE ISN = 2"))
        .exec();
    c().shared().commitRetaining();
    auto* s = Atvert<TSysCon>({QStringLiteral("Serviss"), QStringLiteral("Sistēmas iestatīšana")});
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->btDravex->isEnabled());
    // Without this flag a dialog that never opened would skip the expectations in the callback
    // unnoticed.
    bool atverts = false;
    klerks.inDialog([&](testlib::Window& d) {
        atverts = true;
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        auto* p = static_cast<TDravexParametri*>(d.widget());
        EXPECT_EQ(p->edPasutDir->text(), QStringLiteral("Order"));
        EXPECT_EQ(p->edParole->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(p->edRequest->isReadOnly());
        const QStringList pelekas = testlib::disabledCommands(d.widget());
        EXPECT_TRUE(pelekas.contains(QStringLiteral("Sagl.klientu kodus")))
            << pelekas.join(u'|').toStdString();
        EXPECT_TRUE(pelekas.contains(QStringLiteral("Reverss")));
        d.type(QStringLiteral("EDISOFT_KL_KODS"), QStringLiteral("4750000000001"));
        d.press(QStringLiteral("Klientu pārbaude"));
        // A failed ASSERT here leaves only the lambda, which still keeps item(0) below from being
        // read on an empty list.
        ASSERT_EQ(p->chkKlienti->count(), 1);
        EXPECT_TRUE(p->chkKlienti->item(0)->text().endsWith(QStringLiteral("| 2        | DX-2      ")))
            << p->chkKlienti->item(0)->text().toStdString();
        // The found client starts ticked: the first press unticks it and disables saving, the
        // second ticks it again so its code can be saved.
        d.press(QStringLiteral("Reverss"));
        EXPECT_EQ(p->chkKlienti->item(0)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(testlib::disabledCommands(d.widget()).contains(QStringLiteral("Sagl.klientu kodus")));
        d.press(QStringLiteral("Reverss"));
        d.press(QStringLiteral("Sagl.klientu kodus"));
        // the password (read above from an older row's clear value) changed: kept protected
        d.type(QStringLiteral("DRAVEX_USERPASW"), QStringLiteral("Jaun@1"));
    });
    s->btDravex->click();
    EXPECT_TRUE(atverts);
    EXPECT_EQ(klerks.shown(), QStringList()) << klerks.shown().join(u'|').toStdString();
    EXPECT_EQ(
        db::scalar<QString>(
            c(), QStringLiteral("SELECT FTP_TIPS || '|' || FTP_KLKODS FROM N_KLIENT WHERE ISN = 2"), {}),
        QStringLiteral("1|DX-2"));
    // the settings window holds the edits until its own save
    EXPECT_EQ(s->N_ISI2.lauks(QStringLiteral("EDISOFT_KL_KODS")).toString(), QStringLiteral("4750000000001"));
    EXPECT_EQ(s->N_ISI2.lauks(QStringLiteral("DRAVEX_PASUTDIR")).toString(), QStringLiteral("Order"));
    EXPECT_TRUE(s->N_ISI2.labo);
    // the changed password goes under the installation key with the window's save
    ASSERT_TRUE(s->Saglabat());
    EXPECT_TRUE(
        IrAizsargata(db::scalar<QString>(c(), QStringLiteral("SELECT DRAVEX_USERPASW FROM N_ISI2"), {}),
                     QStringLiteral("Jaun@1")));
    // The test itself put only n_klient.answ in this folder, so Request.xml must have come from
    // the program.
    EXPECT_TRUE(QFile::exists(QDir(ftp.sakne()).filePath(QStringLiteral("Request/Request.xml"))));
}

} // namespace
