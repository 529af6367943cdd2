// The system settings, the payment kinds, the users' tasks and the web users: each save and delete asks
// its window's right before it writes, and the windows grey the commands whose write would be refused.
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "settings/ApmaksuKontesana.h"
#include "settings/ApmaksuVeidiDati.h"
#include "settings/OWebUserForm.h"
#include "settings/SysConDati.h"
#include "settings/SysConForm.h"
#include "settings/TasksForm.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Lets a test act as any named user without a row in the user table: lietotajs sets the name and
// the rights text on session d, and windows opened afterwards go by them.
class IestatijumuRakstisanasTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(regDir.filePath(QStringLiteral("reg.ini")));
    }
    void lietotajs(const char* vards, const QString& tiesibas) {
        d.LietotajaVards = QString::fromLatin1(vards);
        d.LietotajaTiesibas = tiesibas;
    }
    QTemporaryDir regDir;
    ui::ScriptedMessages zinas;
};

TEST_F(IestatijumuRakstisanasTiesibas, TheSavesAskTheSettingsRight) {
    IestatijumuRinda isi = LasitIestatijumuRindu(c(), QStringLiteral("N_ISI"));
    commit();
    // Marks the row as being edited, the state the window holds it in before a save.
    isi.labo = true;
    isi.iestatit(QStringLiteral("ISIORGNOS"), QStringLiteral("Jauna firma"));
    ApmaksasVeids v = JaunsApmaksasVeids();
    v.lauki[QStringLiteral("NOSAUKUMS")] = QStringLiteral("Karte");
    using V = RakstitajaVeids;
    // Each entry ties a write to the right and the action it must ask for; the helper hands the
    // write the user to act as.
    testlib::atteiktasRakstisanas(
        c(), d.LietotajaDati(),
        {{"the settings row", V::SistemasIestatisana, Darbiba::Labot,
          [&](const Lietotajs& l) {
              // A fresh copy for each call, so isi stays in edit and unsaved for the permitted
              // save after the table.
              IestatijumuRinda r = isi;
              SaglabatIestatijumuRindu(c(), l, r);
          }},
         {"a payment kind", V::SistemasIestatisana, Darbiba::Labot, [&](const Lietotajs& l) {
              ApmaksasVeids k = v;
              SaglabatApmaksasVeidu(c(), k, l);
          }}});
    // The session's own user has the right, so the same row now goes through: the refusals came
    // from the right and not from the data.
    SaglabatIestatijumuRindu(c(), d.LietotajaDati(), isi);
    EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT FIRST 1 ISIORGNOS FROM N_ISI ORDER BY ISN")),
              QStringLiteral("Jauna firma"));
}

// Each window as a viewer of its right, as a user lacking exactly the letter, and as ADMIN.
TEST_F(IestatijumuRakstisanasTiesibas, TheCommandsAreGreyWhereTheWriteWouldBeRefused) {
    // Tasks and web users get a row each, since on an empty list a grey edit or delete could come
    // from having nothing to act on.
    ievietot(
        QStringLiteral("INSERT INTO O_TASKS (USERNAME, DATUMS, TASK) VALUES ('ANNA', '01.03.2026', 't')"));
    ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA A')"));
    ievietot(QStringLiteral("INSERT INTO O_WEBUSERS (USERNAME, PASWORD, ISKLIENT) VALUES ('ANNA', 'P', 1)"));
    commit();
    struct Gadijums {
        const char* vards;
        QString tiesibas;
        bool jauns, labot, dzest;
    };
    const auto visas = [](const char* kods, const char* burti) {
        return QString::fromLatin1(kods) + QLatin1Char('_') + QLatin1String(burti);
    };
    for (const auto& [kods, forma] : {std::pair{"99", "Tasks"}, {"65", "OWebUser"}, {"30", "SysCon"}}) {
        // The letters mean view, edit, new and delete, in that order. TTFT therefore greys new
        // alone, TTTF greys delete alone, and TFFF leaves just viewing. ADMIN has an empty text
        // and still gets everything.
        for (const Gadijums& g : {Gadijums{"SKATITAJS", visas(kods, "TFFF"), false, false, false},
                                  Gadijums{"BEZ_JAUNA", visas(kods, "TTFT"), false, true, true},
                                  Gadijums{"BEZ_DZESANAS", visas(kods, "TTTF"), true, true, false},
                                  Gadijums{"ADMIN", QString(), true, true, true}}) {
            SCOPED_TRACE(std::string(forma) + " " + g.vards);
            lietotajs(g.vards, g.tiesibas);
            // Compared as strings, because == on two const char pointers would compare addresses.
            if (QLatin1String(forma) == QLatin1String("Tasks")) {
                TTasks w(nullptr, d);
                EXPECT_EQ(w.btNew->isEnabled(), g.jauns);
                EXPECT_EQ(w.btEdit->isEnabled(), g.labot);
                EXPECT_EQ(w.btDzest->isEnabled(), g.dzest);
            } else if (QLatin1String(forma) == QLatin1String("OWebUser")) {
                TOWebUser w(nullptr, d);
                w.FormActivate();
                EXPECT_EQ(w.btnJauns->isEnabled(), g.jauns);
                EXPECT_EQ(w.btnEdit->isEnabled(), g.labot);
                EXPECT_EQ(w.btnDzest->isEnabled(), g.dzest);
            } else {
                // the settings and their payment kinds: one edit letter
                TSysCon w(nullptr, d);
                EXPECT_EQ(w.btSaglabat->isEnabled(), g.labot);
                TApmaksuKontesana k(c(), d.LietotajaDati());
                // Adding a payment kind asks for the edit letter, so the button follows labot and
                // not jauns: with 30_TTFT it stays enabled.
                EXPECT_EQ(k.btJauns->isEnabled(), g.labot);
            }
        }
    }
}

// A row put in edit past a grey command is refused at its save and delete, with the words, and stays
// unwritten; the clerk with the letter saves.
TEST_F(IestatijumuRakstisanasTiesibas, TheTasksAndWebUsersRefuseAtTheirSaveAndDelete) {
    ievietot(
        QStringLiteral("INSERT INTO O_TASKS (USERNAME, DATUMS, TASK) VALUES ('ANNA', '01.03.2026', 't')"));
    ievietot(QStringLiteral("INSERT INTO O_WEBUSERS (USERNAME, PASWORD, ISKLIENT) VALUES ('ANNA', 'P', 1)"));
    commit();
    const auto skaits = [&](const char* tabula) {
        return skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabula)));
    };
    // The new letter is missing for the tasks (99); for the web users (65) both new and delete are
    // missing.
    lietotajs("BEZ_JAUNA", QStringLiteral("99_TTFT65_TTFF"));
    {
        TTasks w(nullptr, d);
        // Goes straight to the dataset, past the grey button, so that the check in the save itself
        // has to refuse the row.
        w.O_TASKS.append();
        w.O_TASKS.field(u"USERNAME").setValue(QStringLiteral("ANNA"));
        w.O_TASKS.field(u"DATUMS").setValue(QDate(2026, 3, 2));
        EXPECT_FALSE(w.btSaveClick());
        EXPECT_EQ(zinas.shown.last(), AtteikumaZina(RakstitajaVeids::Uzdevumi, Darbiba::Jauns));
        // The refused row is still in edit and must be dropped before moving to the stored one.
        w.btCancelClick();
        // the edit letter changes the task
        w.O_TASKS.first();
        w.btEditClick();
        w.O_TASKS.field(u"TASK").setValue(QStringLiteral("mainīts"));
        EXPECT_TRUE(w.btSaveClick());
    }
    EXPECT_EQ(skaits("O_TASKS"), 1.0);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_TASKS WHERE TASK = 'mainīts'")), 1.0);
    {
        TOWebUser w(nullptr, d);
        w.FormActivate();
        // The refused task save has already left a message, so the count starts from here. Exactly
        // one more may follow; a question would make it two.
        const int bija = int(zinas.shown.size());
        // The handler is called directly, because click() does nothing on a disabled button.
        w.btnDzestClick();
        // refused before the question
        ASSERT_EQ(int(zinas.shown.size()), bija + 1);
        EXPECT_EQ(zinas.shown.last(), AtteikumaZina(RakstitajaVeids::WebLietotaji, Darbiba::Dzest));
    }
    EXPECT_EQ(skaits("O_WEBUSERS"), 1.0);
}

} // namespace
