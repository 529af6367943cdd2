// The clerk sends an order to its client's phones through the messaging tool: the numbers listed
// without their blanks, the note and then the PDF handed to the tool as single arguments, the order
// marked sent. A stand-in records each run's arguments.
#include "KlerkaFixture.h"
#include "common/output/Excelexport.h"
#include "documents/pasutijumi/PasutijumuSutisana.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Replaces the messaging tool with a script that logs its arguments, so a test can check exactly
// what the tool would have been given. SetUp writes the script and names it in the registry as the
// command to run. The tests then prepare an order in the database, send it, and compare the logged
// runs and the order's FTP_STATUSS with what they expect.
class RekiniWhatsappCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        const QString skripts = tmp.file(QStringLiteral("zinas.py"));
        QFile f(skripts);
        f.open(QIODevice::WriteOnly);
        // Append mode keeps the earlier runs, one JSON line for each. json.dumps escapes line
        // breaks inside an argument, so a note of several lines still takes one line of the log.
        f.write("import sys, json\nopen(sys.argv[0] + '.log', 'a', "
                "encoding='utf-8').write(json.dumps(sys.argv[1:]) "
                "+ '\\n')\n");
        f.close();
        reg::RegKey r;
        r.openKey(reg::root() + QStringLiteral("\\Whatsapp"), true);
        r.writeString(QStringLiteral("Komanda"), QStringLiteral("python3 ") + skripts);
        // Must match the name the script builds from its own path, sys.argv[0] plus ".log".
        zurnals = skripts + QStringLiteral(".log");
    }
    // One inner list per run, in the order the runs happened. No log file gives an empty list,
    // which means the tool was never started.
    QList<QStringList> izsaukumi() const {
        QFile f(zurnals);
        QList<QStringList> r;
        if (!f.open(QIODevice::ReadOnly)) return r;
        // The line break ending the last record leaves an empty piece after the split, which is
        // skipped so that it does not count as a run.
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) {
                QStringList a;
                for (const QJsonValue& v : QJsonDocument::fromJson(l).array())
                    a << v.toString();
                r << a;
            }
        return r;
    }
    QString zurnals;
};

TEST_F(RekiniWhatsappCels, NoteAndPdfReachTheToolWhole) {
    Galvenais();
    db::Query p(c(),
                QStringLiteral("SELECT FIRST 1 ISN, ISKLIENT FROM O_PASPAV WHERE ISKLIENT > 1 ORDER BY ISN"));
    p.open();
    ASSERT_FALSE(p.eof());
    const int pasutijums = p.field(0).asInt();
    // The blanks and the real line break at the end are deliberate: the dialog has to list this
    // value as 20000001.
    db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS = '20 000 001\n' WHERE ISN = %1")
                       .arg(p.field(1).asInt()))
        .exec();
    // With ISKLSTRV empty the order has no unit whose phones could join the list, so one number is
    // expected. The slash in P/7 cannot stand in a file name, hence Rekins_P_7.pdf below.
    db::Query(c(),
              QStringLiteral("UPDATE O_PASPAV SET FTP_STATUSS = NULL, NR_PAVADZ = 'P/7', ISKLSTRV = NULL "
                             "WHERE ISN = %1")
                  .arg(pasutijums))
        .exec();
    c().shared().commitRetaining();
    IPasutijumuDokumentuSutitaji* s = DokumentuSutitaji();
    ASSERT_TRUE(s);
    const QString piezime = QStringLiteral("Sveiki! \"Rēķins\" & pavadzīme\nlīdz piektdienai");
    // Registered before Radit, whose dialog it works. A failed ASSERT in here leaves only this
    // lambda, and the test body goes on.
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        auto* saraksts = d.widget()->findChild<QListWidget*>(QStringLiteral("chkSaraksts"));
        ASSERT_TRUE(saraksts);
        ASSERT_EQ(saraksts->count(), 1);
        EXPECT_EQ(saraksts->item(0)->text(), "20000001");
        d.press(QStringLiteral("Rēķins ar 'elektroniskā dokumenta paziņojumu'"));
        // no number ticked and none typed: nothing to send to
        d.tickItem(QStringLiteral("20000001"), false);
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList{QStringLiteral("Sūtīt")});
        // A typed number is enough to enable sending. Ticking the listed one again then gives two
        // recipients, each getting a note and a file: four runs, the ticked number first.
        d.type(QStringLiteral("edFreeMobTel"), QStringLiteral("29999999"));
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        d.tickItem(QStringLiteral("20000001"), true);
        d.widget()->findChild<QPlainTextEdit*>(QStringLiteral("memBrivaisTeksts"))->setPlainText(piezime);
        d.press(QStringLiteral("Sūtīt"));
    });
    s->Radit(IPasutijumuDokumentuSutitaji::Whatsapp, pasutijums, {});
    const QList<QStringList> r = izsaukumi();
    // Stops here on a wrong count, since the lines below index into the list; the messages shown
    // to the clerk are printed to explain it.
    ASSERT_EQ(r.size(), 4) << klerks.shown().join(u'|').toStdString();
    EXPECT_EQ(r[0], (QStringList{"send", "20000001", piezime}));
    EXPECT_EQ(r[1].mid(0, 2), (QStringList{"send-file", "20000001"}));
    EXPECT_TRUE(r[1].value(2).endsWith(QStringLiteral("Rekins_P_7.pdf")));
    // without a report folder the fixed name lives in this run's own folder, so a second run of the
    // user (another window, another test program) never sends this file or removes it first
    if (DokumentuIzvade::LietotajaKatalogs().isEmpty())
        EXPECT_EQ(QFileInfo(r[1].value(2)).absolutePath(), DokumentuIzvade::SavaNodosanasMape());
    EXPECT_TRUE(QFile::exists(r[1].value(2)));
    EXPECT_EQ(r[2], (QStringList{"send", "29999999", piezime}));
    db::Query a(c(), QStringLiteral("SELECT FTP_STATUSS FROM O_PASPAV WHERE ISN = %1").arg(pasutijums));
    a.open();
    EXPECT_EQ(a.field(0).asInt(), 1);
}

// A tool that cannot be started for the last number leaves the order unmarked.
TEST_F(RekiniWhatsappCels, ToolThatDoesNotStartMarksNothing) {
    Galvenais();
    reg::RegKey r;
    r.openKey(reg::root() + QStringLiteral("\\Whatsapp"), true);
    // Overwrites the command from SetUp with a path where no file was made, so starting it fails.
    r.writeString(QStringLiteral("Komanda"), tmp.file(QStringLiteral("nav-tada-rika")));
    reg::RegKey forma;
    forma.openKey(reg::root() + QStringLiteral("\\RekiniWhatsapp"), true);
    forma.writeInteger(QStringLiteral("RekinaForma"), 1);
    db::Query p(c(),
                QStringLiteral("SELECT FIRST 1 ISN, ISKLIENT FROM O_PASPAV WHERE ISKLIENT > 1 ORDER BY ISN"));
    p.open();
    const int pasutijums = p.field(0).asInt();
    db::Query(
        c(),
        QStringLiteral("UPDATE N_KLIENT SET MOBTELEFONS = '20000001' WHERE ISN = %1").arg(p.field(1).asInt()))
        .exec();
    db::Query(c(), QStringLiteral("UPDATE O_PASPAV SET FTP_STATUSS = NULL WHERE ISN = %1").arg(pasutijums))
        .exec();
    c().shared().commitRetaining();
    // The refusal comes back as the return value and names the command that would not start,
    // unlike a tool that ran and ended with an error code.
    EXPECT_EQ(DokumentuSutitaji()->Sutit(IPasutijumuDokumentuSutitaji::Whatsapp, pasutijums, {}),
              QStringLiteral("Nav nosūtīts uz 20000001 (ziņu rīku %1 nevarēja palaist)")
                  .arg(tmp.file(QStringLiteral("nav-tada-rika"))));
    // The mark was set to NULL above, so COALESCE reads an untouched order as 0.
    db::Query a(
        c(), QStringLiteral("SELECT COALESCE(FTP_STATUSS, 0) FROM O_PASPAV WHERE ISN = %1").arg(pasutijums));
    a.open();
    EXPECT_EQ(a.field(0).asInt(), 0);
}

} // namespace
