/*
 * Opens the dialogs of the settings window through their buttons and follows the values from
 * dialog to window to the N_ISI2 table. The dialogs change the row that TSysCon holds in memory,
 * and the table gets it when Saglabat runs. For the colours the row must be in edit: after Aizvert
 * they are ignored until a change such as a ticked flag starts the edit again.
 */
#include "settings/IestatijumuDialogi.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "settings/SysConForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class IestatijumuDialogiTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Registry settings go to a file in the fixture's own temporary directory, so a test
        // doesn't depend on what another one left there.
        reg::setFile(regDir.filePath(QStringLiteral("reg.ini")));
    }
    QString teksts(const QString& sql) { return db::scalar<db::Value>(c(), sql).toString(); }
    // Runs the dialog the button opens: `darbs` works in it, then it closes.
    template <class T> void atvert(QPushButton* poga, std::function<void(T&)> darbs) {
        // Queued before the click, because the click runs the dialog and takes this answer. The
        // cast to a reference throws if the button opens some other dialog. Rejected is returned,
        // yet the edits reach the window, so the dialogs don't depend on being accepted.
        modal.answers.push_back([darbs](QDialog& d) {
            auto& t = dynamic_cast<T&>(d);
            t.show();
            darbs(t);
            t.close();
            return int(QDialog::Rejected);
        });
        poga->click();
    }
    QTemporaryDir regDir;
    ui::ScriptedMessages zinas;
    ui::ScriptedModal modal;
};

TEST_F(IestatijumuDialogiTest, ColoursResetAndSaveStoreDefaultsAndKeepFlags) {
    // One flag is T and the other F, so a reset that touched the flags would show whichever way it
    // set them.
    izpildit(QStringLiteral("UPDATE N_ISI2 SET SANEMCOLOR1 = 0, SANEMCOLOR1FLAG = 'T', PASUTCOLOR2 = 255, "
                            "PASUTCOLOR2FLAG = 'F'"));
    commit();
    TSysCon w(nullptr, d);
    atvert<TSetColorGrid>(w.btKrasas, [](TSetColorGrid& g) {
        // a stored 0 is black
        EXPECT_EQ(g.krasas.value("SANEMCOLOR1")->currentData().toInt(), 0);
        EXPECT_TRUE(g.karogi.value("SANEMCOLOR1")->isChecked());
        g.btDefault->click();
    });
    ASSERT_TRUE(w.Saglabat());
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT SANEMCOLOR1 FROM N_ISI2")), 0x0000FF);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT PASUTCOLOR2 FROM N_ISI2")), 0xF0CAA6);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT IZRCOLOR2 FROM N_ISI2")), 0x800080);
    EXPECT_EQ(teksts(QStringLiteral("SELECT SANEMCOLOR1FLAG FROM N_ISI2")), QStringLiteral("T"));
    EXPECT_EQ(teksts(QStringLiteral("SELECT PASUTCOLOR2FLAG FROM N_ISI2")), QStringLiteral("F"));
    // The save also updates the colour held by the running session.
    EXPECT_EQ(d.SANEMCOLOR1, 0x0000FF);
}

TEST_F(IestatijumuDialogiTest, ColoursAfterTheWindowsCloseWriteNothing) {
    izpildit(QStringLiteral("UPDATE N_ISI2 SET SANEMCOLOR1 = 77"));
    commit();
    TSysCon w(nullptr, d);
    w.Aizvert();
    atvert<TSetColorGrid>(w.btKrasas, [](TSetColorGrid& g) { g.btDefault->click(); });
    // The defaults were clicked, but the row is out of edit and keeps its 77.
    EXPECT_FALSE(w.N_ISI2.labo);
    EXPECT_EQ(w.N_ISI2.lauks("SANEMCOLOR1").toInt(), 77);
    // a flag ticked in the dialog starts the edit again; the colours then go with it
    atvert<TSetColorGrid>(w.btKrasas, [](TSetColorGrid& g) {
        // Has to come before the default button: the tick puts the row back in edit, and without
        // that the colours would be ignored as above.
        g.karogi.value("IZRCOLOR1")->click();
        g.btDefault->click();
    });
    EXPECT_EQ(w.N_ISI2.lauks("SANEMCOLOR1").toInt(), 0x0000FF);
    EXPECT_EQ(w.N_ISI2.lauks("IZRCOLOR1FLAG").toString(), QStringLiteral("T"));
}

TEST_F(IestatijumuDialogiTest, CustomsExtraFieldsAndTemplatesGoInOnlyWithTheWindowsSave) {
    TSysCon w(nullptr, d);
    atvert<TMuitasApliecDati>(w.btMuitasDati, [](TMuitasApliecDati& m) {
        m.edBrokNr->insert(QStringLiteral("BR-1"));
        m.edDatNo->setDate(QDate(2025, 1, 2));
        // Typed with a decimal comma, stored as the number 1500.5.
        m.edGalvojums->insert(QStringLiteral("1500,5"));
    });
    atvert<TPrecuSarakstaPapildlauki>(w.btPapildlauki, [](TPrecuSarakstaPapildlauki& p) {
        ASSERT_EQ(p.lauki.size(), 25);
        // The list counts from 0, so index 24 is the field with 25 in its column name.
        p.lauki[24]->insert(QStringLiteral("Krāsa"));
    });
    atvert<TE_mailSabloni>(w.btE_mailSabloni, [](TE_mailSabloni& s) {
        s.teksti.value("MAIL_IZR_EE")->setPlainText(QStringLiteral("Tere <KLIENTS>"));
    });
    // teksts turns NULL into an empty string, so this shows the column is still unfilled before
    // the save.
    EXPECT_EQ(teksts(QStringLiteral("SELECT MUITA_BROK_NR FROM N_ISI2")), QString());
    // a second opening shows what the window holds, saved or not
    atvert<TMuitasApliecDati>(w.btMuitasDati, [](TMuitasApliecDati& m) {
        EXPECT_EQ(m.edBrokNr->text(), QStringLiteral("BR-1"));
        // The minimum date stands for no date, and the save stores it as NULL.
        EXPECT_EQ(m.edDatLidz->date(), m.edDatLidz->minimumDate());
    });
    ASSERT_TRUE(w.Saglabat());
    EXPECT_EQ(teksts(QStringLiteral("SELECT MUITA_BROK_NR FROM N_ISI2")), QStringLiteral("BR-1"));
    EXPECT_EQ(
        db::scalar<db::Value>(c(), QStringLiteral("SELECT MUITA_APL_DATNO FROM N_ISI2")).toDateTime().date(),
        QDate(2025, 1, 2));
    EXPECT_TRUE(db::scalar<db::Value>(c(), QStringLiteral("SELECT MUITA_APL_DATLIDZ FROM N_ISI2")).isNull());
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT MUITA_GALVOJUMS FROM N_ISI2")), 1500.5);
    EXPECT_EQ(teksts(QStringLiteral("SELECT N_KLPREC_FIELD25_NAME FROM N_ISI2")), QStringLiteral("Krāsa"));
    EXPECT_EQ(teksts(QStringLiteral("SELECT MAIL_IZR_EE FROM N_ISI2")), QStringLiteral("Tere <KLIENTS>"));
    EXPECT_EQ(modal.ran.size(), 4);
}

} // namespace
