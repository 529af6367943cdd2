/*
 * Runs the import commands of the receiving form through its menu actions, while file dialogs,
 * messages and the opening of files are replaced by recorders. A test writes a small file, queues
 * its path in faili, triggers the action, then checks the messages in zinas, the paths in atvertie
 * and the rows in the database. State builds up inside a test: messages are cleared between steps,
 * while row counts still include what earlier steps wrote.
 */
#include "documents/sanemsana/PavadzDrukas.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileLimits.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/OuterFiles.h"
#include <QAction>
#include <QFile>
#include <QTabWidget>

class SanemImportuKomandas : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        aktuRakstitajs();
        // Records the path instead of opening anything; returning true tells the caller that the
        // opening succeeded.
        proc::setOpenFile([this](const QString& p) {
            atvertie << p;
            return true;
        });
    }
    void TearDown() override {
        // The installed handler captures this fixture, so it must be removed before the fixture
        // goes away.
        proc::setOpenFile({});
        SanemsanaVide::TearDown();
    }
    // The bytes are written as given, so the caller chooses the encoding. QFile closes on return,
    // which puts the content on disk before an import opens the path.
    QString fails(const QString& vards, const QByteArray& saturs) {
        const QString p = mape.filePath(vards);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(saturs);
        return p;
    }
    QStringList atvertie;
};

TEST_F(SanemImportuKomandas, MirdexFromTheMenuOpensTheNotFoundLogOnce) {
    To_pavadz* l = logs();
    l->PedejaNodala = nodA;
    l->PedejaisAgents = agents;
    ui::ScriptedFiles faili;
    // The X line starts waybill PZ-9 and the A lines carry its goods. NAV1 and NAV2 are both
    // unknown, yet only one log may be opened for the whole file.
    faili.answers.push_back(
        fails("M.BAR", core::toCp1257(u"00001,X,PZ-9,PIEGĀ\n00001,A,X1,2,1\n00001,A,NAV1,1\n"
                                      u"00001,A,NAV2,1\n")));
    QAction* a = l->Komandas->action("ImportsMirdexVairakas");
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_TRUE(zinas.shown.isEmpty()) << qPrintable(zinas.shown.join('|'));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'PZ-9'"), 1);
    ASSERT_EQ(atvertie.size(), 1);
    EXPECT_TRUE(atvertie[0].contains("NEIEGAJA_"));
    reg::RegKey r;
    ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\Mirdex", false));
    EXPECT_TRUE(r.readString("Katalogs").endsWith("M.BAR"));

    // cancelled dialog
    a->trigger();
    // The first trigger used up the only queued answer, so this time the dialog yields no file.
    EXPECT_EQ(zinas.shown.value(0), "Fails nav atrasts !!!");

    // a file over its limit is refused by its size, unread, and writes nothing
    zinas.shown.clear();
    const QString liels = mape.filePath("LIELS.BAR");
    // One byte over the limit. The text at the start is a readable waybill PZ-10, so even a
    // partial import would show in the count below.
    ASSERT_TRUE(testlib::sparseFile(liels, core::outerFileLimit(core::OuterFile::Mirdex).maxBytes + 1,
                                    "00001,X,PZ-10,PIEGA\n00001,A,X1,2,1\n"));
    faili.answers.push_back(liels);
    a->trigger();
    EXPECT_EQ(zinas.shown,
              QStringList{QString::fromUtf8(
                  "Fails LIELS.BAR ir par lielu (32.0 MB): Mirdex fails nevar būt lielāks par 32 MB !!!")});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ WHERE NR_PAVADZ = 'PZ-10'"), 0);
}

TEST_F(SanemImportuKomandas, LineImportsAskForTheGoodsPageAndShowBadFiles) {
    galva("L1", QDate(2026, 12, 10));
    To_pavadz* l = logs();
    ui::ScriptedFiles faili;
    l->Lapas->setCurrentWidget(l->tabPavadzimes);
    l->Komandas->action("ImportsXLSXViena")->trigger();
    EXPECT_EQ(zinas.shown.value(0), QString::fromUtf8("Jābūt preču ievada daļā !!!"));
    // The refused command switches to the goods page itself, and the imports below depend on that
    // page and on the waybill in RinduPavadzISN.
    EXPECT_EQ(l->Lapas->currentWidget(), l->tabPreces);
    ASSERT_NE(l->RinduPavadzISN, 0);

    zinas.shown.clear();
    // The fourth field is "divi" where the good file further down has 2; the message must name the
    // file and no line may be stored.
    faili.answers.push_back(fails("I.TXT", "a\tb\tX1\tdivi\t5\n"));
    QAction* imei = l->Komandas->action("NoTXTIMEI");
    ASSERT_TRUE(imei->isEnabled());
    imei->trigger();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains("I.TXT")) << qPrintable(zinas.shown[0]);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE"), 0);

    zinas.shown.clear();
    faili.answers.push_back(fails("I2.TXT", "a\tb\tX1\t2\t5\tIM-1\n"));
    imei->trigger();
    EXPECT_TRUE(zinas.shown.isEmpty()) << qPrintable(zinas.shown.join('|'));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE"), 1);
    // The grid must show the imported line without the test reloading it.
    EXPECT_EQ(l->grdO_PRECE->dataSet()->count(), 1);

    zinas.shown.clear();
    const QString liels = mape.filePath("LIELS.TXT");
    ASSERT_TRUE(testlib::sparseFile(liels, core::outerFileLimit(core::OuterFile::ReceivingText).maxBytes + 1,
                                    "a\tb\tX1\t2\t5\tIM-2\n"));
    faili.answers.push_back(liels);
    imei->trigger();
    EXPECT_EQ(zinas.shown,
              QStringList{QString::fromUtf8(
                  "Fails LIELS.TXT ir par lielu (32.0 MB): importa fails nevar būt lielāks par 32 MB !!!")});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE"), 1);
}
