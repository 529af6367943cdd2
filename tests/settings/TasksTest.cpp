/*
 * Drives the task window through its own click handlers and checks the result in its dataset, in
 * the recorded messages and in the table. The fixture seeds two users and commits each task it
 * inserts, so a window opened afterwards and a second connection see the same rows. The tests
 * cover list order, saving, dropped edits, rights and locked days.
 */
#include "settings/TasksForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class Uzdevumi : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // The user list is expected to hold exactly these two names, so another user added here
        // changes the count of 2 checked below.
        for (const char* v : {"ANNA", "ZANE"})
            testlib::lietotajaRinda(c(), QString::fromLatin1(v));
        commit();
    }
    int uzdevums(const QString& lietotajs, const QDate& datums, const QString& teksts = "t") {
        // Insert and commit belong together: without the commit the second connection would not
        // count the row. The ISN returned lets a test locate the row later.
        const int isn = ievietot("INSERT INTO O_TASKS (USERNAME, DATUMS, TASK) VALUES (:U, :D, :T)",
                                 {{"U", lietotajs}, {"D", datums}, {"T", teksts}});
        commit();
        return isn;
    }
    // Rows another workstation sees: only what was committed.
    double redzamas(const QString& sql) { return db::scalar<double>(d.AutoSavienojums(), sql); }
};

TEST_F(Uzdevumi, OrderNewTasksSavingAndRights) {
    const QDate sodien = QDate::currentDate();
    uzdevums("ANNA", sodien.addDays(-1));
    uzdevums("ZANE", sodien.addDays(-1));
    uzdevums("ANNA", sodien.addDays(-5));
    TTasks w(nullptr, d);
    // Dates ascend: the task from five days ago is row 0, then come the two from yesterday, ZANE
    // before ANNA.
    ASSERT_EQ(w.O_TASKS.count(), 3);
    // the same date: users from Z to A
    EXPECT_EQ(w.O_TASKS.value(1, u"USERNAME").toString(), "ZANE");
    EXPECT_EQ(w.O_TASKS.value(2, u"USERNAME").toString(), "ANNA");
    EXPECT_TRUE(w.btNew->isEnabled());
    EXPECT_TRUE(w.btDzest->isEnabled());
    EXPECT_EQ(w.cmbLietotajs->count(), 2);

    w.btNewClick();
    EXPECT_EQ(w.O_TASKS.field(u"DATUMS").asDate(), sodien);
    EXPECT_FALSE(w.O_TASKS.field(u"USERNAME").asString().isEmpty());
    EXPECT_FALSE(w.btNew->isEnabled());
    w.O_TASKS.field(u"USERNAME").setValue(QString());
    // A refused save returns false and leaves the row in edit, so the same entry is completed and
    // saved below without a new click.
    EXPECT_FALSE(w.btSaveClick());
    EXPECT_EQ(zinas.shown.last(), "Nav izvēlēts lietotājs !!!");
    EXPECT_TRUE(w.O_TASKS.editing());
    w.O_TASKS.field(u"USERNAME").setValue("ZANE");
    w.O_TASKS.field(u"TASK").setValue("Piezvanīt");
    ASSERT_TRUE(w.btSaveClick());
    EXPECT_EQ(redzamas("SELECT COUNT(*) FROM O_TASKS WHERE TASK='Piezvanīt'"), 1.0);

    // re-activating drops a change not saved
    w.O_TASKS.first();
    w.btEditClick();
    w.O_TASKS.field(u"TASK").setValue("nesaglabāts");
    w.FormActivate();
    EXPECT_FALSE(w.O_TASKS.editing());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_TASKS WHERE TASK='nesaglabāts'"), 0.0);

    // a user with only the view letter adds, changes and deletes nothing
    d.LietotajaVards = "ANNA";
    d.LietotajaTiesibas = "99_TFFF";
    TTasks v(nullptr, d);
    EXPECT_FALSE(v.btNew->isEnabled());
    EXPECT_FALSE(v.btEdit->isEnabled());
    EXPECT_FALSE(v.btDzest->isEnabled());
    // Calling the handlers directly bypasses the disabled buttons, so this proves that the
    // handlers themselves refuse.
    v.btNewClick();
    v.btEditClick();
    EXPECT_FALSE(v.O_TASKS.editing());
}

TEST_F(Uzdevumi, LockedDaysAndDeletingCommits) {
    const QDate bloketa(2026, 3, 2);
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", bloketa}});
    commit();
    uzdevums("ANNA", bloketa, "vecs");
    const int brivs = uzdevums("ANNA", bloketa.addDays(1), "brīvs");
    TTasks w(nullptr, d);
    ASSERT_TRUE(w.O_TASKS.locate(u"DATUMS", QDateTime(bloketa, QTime())));
    w.btEditClick();
    EXPECT_FALSE(w.O_TASKS.editing());
    EXPECT_EQ(zinas.shown.last(), "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!");
    // With Yes as the scripted answer, the refusal must come from the locked day and not from a
    // declined question.
    zinas.answers = {ui::Yes};
    w.btDzestClick();
    EXPECT_EQ(zinas.shown.last(), "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_TASKS"), 2.0);

    ASSERT_TRUE(w.O_TASKS.locate(u"ISN", brivs));
    zinas.answers = {ui::No};
    w.btDzestClick();
    EXPECT_EQ(redzamas("SELECT COUNT(*) FROM O_TASKS"), 2.0);
    zinas.answers = {ui::Yes};
    w.btDzestClick();
    EXPECT_EQ(redzamas("SELECT COUNT(*) FROM O_TASKS"), 1.0); // committed at once
}

} // namespace
