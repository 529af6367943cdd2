/*
 * Drives the import entries of the sales register through its real menu actions, with scripted
 * answers in place of file dialogs, windows and messages. Each test triggers an action and then
 * compares the lines stored for the new waybill with the messages shown. The entries depend on the
 * register's state: some need a new line or a new waybill header started first, and the
 * spreadsheet ones also need their columns configured.
 */
#include "dialogs/JautajumuLogi.h"
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "documents/izrakstisana/importi/IzrakstImportuLogi.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/FileLimits.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/OuterFiles.h"
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The register on a new waybill J1 of client 401, its lines page shown.
class IzrakstisanaImportuLogs : public IzrakstOperacijuVide {
protected:
    // The order matters: the waybill is committed before the form opens it, and the scripted
    // messages are in place before the form can show any. The price 12.1 with 21 percent tax makes
    // a net price of exactly 10.
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("UPDATE N_KLPREC SET PARDCENA1 = 12.1, NODOKLIS = 21 WHERE ISN = " + QString::number(gab));
        jauna = pavadzime("J1");
        commit();
        ui::setMessages(&zinas);
        f = std::make_unique<TIzrakstisana>(nullptr, d);
        f->show();
        f->MakeO_PAVADZSQL(jauna, true);
        f->Lappuses->setCurrentWidget(f->Zovade);
        f->AtvertPavadzimesRindas();
    }
    // The form goes first, while the messages and the database it uses still exist. The message
    // pointer is then cleared because zinas dies with the fixture.
    void TearDown() override {
        f.reset();
        ui::setMessages(nullptr);
        IzrakstOperacijuVide::TearDown();
    }
    // Finds an action by its menu caption, so a reworded caption makes the lookup fail here.
    QAction* darbiba(const QString& teksts) { return f->Darbiba(IzvelnesVards(teksts)); }
    std::unique_ptr<TIzrakstisana> f;
    ui::ScriptedMessages zinas;
    int jauna = 0;
};

TEST_F(IzrakstisanaImportuLogs, MirdexEntryReadsTheChosenFileAndNothingWhenCancelled) {
    const QString cels = dir.file(QStringLiteral("MIRDEX.BAR"));
    {
        // The inner block closes the file, so its content is on disk before the import opens it.
        QFile x(cels);
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
        x.write("12,GAB,2\r\n12,NAV,1\r\n");
    }
    QAction* a = darbiba(QStringLiteral("No MIRDEX.BAR"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    ui::ScriptedFiles faili;
    // An empty path is how a cancelled file dialog answers.
    faili.answers = {QString()};
    a->trigger();
    EXPECT_TRUE(rindas(jauna).isEmpty());
    faili.answers = {cels};
    a->trigger();
    // The second field is the article and the third the quantity, so the first row gives GABx2.
    // The unknown article NAV adds no line; NEIEGAJA.BAR appears beside the chosen file, without a
    // message.
    EXPECT_EQ(rindas(jauna), QStringList{"GABx2"});
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("NEIEGAJA.BAR"))));
    // The grid has to show the imported line without the waybill being reopened.
    EXPECT_EQ(f->grdO_PRCOUT->dataSet()->count(), 1);
    // the file chosen is offered next time
    faili.answers = {QString()};
    a->trigger();
    EXPECT_EQ(faili.asked.back().dir, cels);
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join(u'|').toStdString();
}

TEST_F(IzrakstisanaImportuLogs, MirdexFileOverItsLimitIsRefusedUnread) {
    const QString cels = dir.file(QStringLiteral("MIRDEX.BAR"));
    // One byte over the limit, and it starts with a valid row: had the file been read, a GAB line
    // would appear. The sparse file avoids writing 32 MB of data.
    ASSERT_TRUE(testlib::sparseFile(cels, core::outerFileLimit(core::OuterFile::Mirdex).maxBytes + 1,
                                    "12,GAB,2\r\n"));
    ui::ScriptedFiles faili;
    faili.answers = {cels};
    darbiba(QStringLiteral("No MIRDEX.BAR"))->trigger();
    // The size is rounded for display, so a file just one byte too long is reported as 32.0 MB.
    EXPECT_EQ(zinas.shown,
              QStringList{QString::fromUtf8(
                  "Fails MIRDEX.BAR ir par lielu (32.0 MB): Mirdex fails nevar būt lielāks par 32 MB !!!")});
    EXPECT_TRUE(rindas(jauna).isEmpty());
}

TEST_F(IzrakstisanaImportuLogs, SpreadsheetEntriesNeedColumnsAndANewLine) {
    // The checks run in a fixed order, missing columns first and then the missing new line, so the
    // columns have to be saved before the second message can be reached.
    darbiba(QStringLiteral("Preču Imports no XLS faila vienā pavadzīmē"))->trigger();
    EXPECT_TRUE(zinas.shown.value(0).startsWith(QStringLiteral("Nav iestādīts artikula,daudzuma vai cenas")));
    // the configuration window offers 1 to 12 until saved, and refuses equal article and quantity columns
    TfrmExcelConfig* k = GetfrmExcelConfig(f.get());
    ui::ScriptedModal modal;
    // Runs while the window is open. The article column is 9, so quantity 9 is refused as a
    // duplicate and "x" as no number, and the window stays unsaved until 10 is entered.
    modal.answers.push_back([k](QDialog&) {
        EXPECT_EQ(k->edDatums->text(), "1");
        EXPECT_EQ(k->edZovadeKomentars->text(), "12");
        k->edDaudzums->setText(QStringLiteral("9"));
        EXPECT_FALSE(k->btSaveClick());
        k->edDaudzums->setText(QStringLiteral("x"));
        EXPECT_FALSE(k->btSaveClick());
        k->edDaudzums->setText(QStringLiteral("10"));
        k->edZovadeKomentars->setText(QStringLiteral("b"));
        EXPECT_TRUE(k->btSaveClick());
        return int(QDialog::Accepted);
    });
    k->Izvele(f.get());
    EXPECT_EQ(zinas.shown.mid(1), (QStringList{"Artikula kolonna nevar būt vienāda ar daudzuma kolonnu !!!",
                                               "Daudzuma kolonna nav korekta !!!"}));
    // The comment column is optional: the text "b" is accepted and stored as 0, while the same
    // kind of entry was refused for the quantity.
    EXPECT_EQ(LasitIzrXlsKolonnas().Komentars, 0);
    EXPECT_EQ(LasitIzrXlsKolonnas().Artikuls, 9);
    zinas.clear();
    darbiba(QStringLiteral("Preču Imports no XLS faila vienā pavadzīmē"))->trigger();
    EXPECT_EQ(zinas.shown, QStringList{"Jums jābūt jaunas zovade ievada režīmā ('Jauns') !!!"});
    zinas.clear();
    darbiba(QStringLiteral("Preču Imports no XLS faila ar dalījumu par klientiem un pavadzīmēm"))->trigger();
    EXPECT_EQ(zinas.shown, QStringList{"Pavadzīmes galvai jābūt režīmā 'Jauns' !!!"});
}

TEST_F(IzrakstisanaImportuLogs, CertificateListWritesOnlyAfterSave) {
    QAction* a = darbiba(QStringLiteral("Sertifikātu(IMEI) pievienošana saraksta veidā"));
    a->trigger();
    EXPECT_EQ(zinas.shown, QStringList{"Jābūt JAUNS režīmā !!!"});
    f->BtNewPRClick();
    f->EdArtikuls->setText(QStringLiteral("GAB"));
    f->EdArtikulsExit();
    // Text that is not in the list can be set on a combo box only while it is editable.
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText(QStringLiteral("12.1"));
    ui::ScriptedModal modal;
    // closed by the window's frame: nothing
    modal.answers.push_back([](QDialog& d) {
        // The cast relies on the action opening this very window; another dialog here would be
        // undefined behaviour.
        static_cast<TIMEIIevads&>(d).SarakstsMemo->setPlainText(QStringLiteral("I1\nI2"));
        return int(QDialog::Rejected);
    });
    zinas.clear();
    a->trigger();
    EXPECT_TRUE(rindas(jauna).isEmpty());
    modal.answers.push_back([](QDialog& d) {
        auto& l = static_cast<TIMEIIevads&>(d);
        l.SarakstsMemo->setPlainText(QStringLiteral("I1\nI2"));
        l.btSave->click();
        return l.result();
    });
    // The line is entered afresh, so the second try does not depend on what the rejected window
    // left in the form.
    f->BtNewPRClick();
    f->EdArtikuls->setText(QStringLiteral("GAB"));
    f->EdArtikulsExit();
    f->CenuIzvele->setEditable(true);
    f->CenuIzvele->setCurrentText(QStringLiteral("12.1"));
    a->trigger();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join(u'|').toStdString();
    // Each serial in the list becomes its own line of one piece.
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx1", "GABx1"}));
    // 12.1 / 1.21 = 10 without tax; the tolerance allows for floating-point rounding.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P AND ABS(CENA - 10) < 0.0001",
                       {{"P", jauna}}),
              2);
    vienotiba();
}

} // namespace
