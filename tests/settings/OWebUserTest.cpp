/*
 * Tests the accounts of web users: first the function that checks an entry and returns the message
 * of the first fault, then the window that edits the table. The fixture inserts clients and
 * accounts with plain SQL, and simulates typing into a field. In the window test a new or opened
 * row stays in edit until a save succeeds or the grid is entered, so its steps must run in the
 * order written.
 */
#include "settings/OWebUserDati.h"
#include "settings/OWebUserForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class WebLietotaji : public BibliotekasVide {
protected:
    int klients(const QString& nosaukums) {
        const int k = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES (:G)"), {{"G", nosaukums}});
        commit();
        return k;
    }
    int webLietotajs(const QString& vards, int k) {
        const int isn =
            ievietot(QStringLiteral("INSERT INTO O_WEBUSERS (USERNAME, PASWORD, ISKLIENT) VALUES (:U, "
                                    "'P', :K)"),
                     {{"U", vards}, {"K", k}});
        commit();
        return isn;
    }
    static void rakstit(QLineEdit* e, const QString& t) {
        // The insert call goes through the field's length limit, as typing does. Leaving the field
        // is what normally ends an entry, and no focus moves here, so editingFinished is emitted
        // by hand.
        e->clear();
        e->insert(t); // as typed
        emit e->editingFinished();
    }
};

TEST_F(WebLietotaji, ChecksComeInOrder) {
    const int k = klients("SIA A");
    const int anna = webLietotajs("ANNA", k);
    struct Gadijums {
        int isn;
        QString vards, parole, apst;
        int klients;
        QString zina;
    };
    // Each refused case mends the fault named by the case before it and keeps later ones, which
    // fixes the order of the checks. The fourth case has a taken name and no client, and the
    // missing client is reported, so the name is compared last.
    const Gadijums g[] = {
        {0, "", "", "x", 0, "Nav ievadīts klienta vārds !!!"},
        {0, "B", "", "x", 0, "Nav ievadīta parole !!!"},
        {0, "B", "P", "Q", 0, "Parolei un paroles apstiprinājumam jābūt vienādam !!!"},
        {0, "ANNA", "P", "P", 0, "Nav izvēlēts klients !!!"},
        {0, "ANNA", "P", "P", k, "Lietotāja vārdi nedrīkst atkārtoties !!!"},
        {anna, "ANNA", "P", "P", k, ""}, // its own name passes
        {0, "B", "P", "P", k, ""},
    };
    for (const Gadijums& x : g)
        EXPECT_EQ(WebLietotajaKluda(c(), x.isn, x.vards, x.parole, x.apst, x.klients), x.zina)
            << x.vards.toStdString();
}

TEST_F(WebLietotaji, WindowAddsEditsAndDeletes) {
    const int k = klients("SIA B");
    webLietotajs("ZANE", k);
    TOWebUser w(nullptr, d);
    ASSERT_EQ(w.O_WEBUSERS.count(), 1);
    EXPECT_EQ(w.O_WEBUSERS.field(u"KLIENTANOSAUKUMS").asString(), "SIA B");
    EXPECT_FALSE(w.btnSave->isEnabled());
    EXPECT_FALSE(w.edUserName->isEnabled()); // typing starts no edit

    // a new row starts on client 1; names and passwords turn upper case
    w.btnJaunsClick();
    EXPECT_EQ(w.O_WEBUSERS.field(u"ISKLIENT").asInt(), 1);
    EXPECT_TRUE(w.btnSave->isEnabled());
    rakstit(w.edUserName, "zane");
    rakstit(w.edPasword, "abc");
    rakstit(w.edParolesApst, "abc");
    EXPECT_EQ(w.edUserName->text(), "ZANE");
    // Replaces the preset client 1 with the one made above, so that the repeated name is the fault
    // left to report.
    w.O_WEBUSERS.field(u"ISKLIENT").setValue(k);
    EXPECT_FALSE(w.btnSaveClick());
    EXPECT_EQ(zinas.shown.last(), "Lietotāja vārdi nedrīkst atkārtoties !!!");
    EXPECT_TRUE(w.O_WEBUSERS.editing());
    rakstit(w.edUserName, "anna");
    ASSERT_TRUE(w.btnSaveClick());
    // Both values were typed in lower case, so this finds a row only if the upper-case forms were
    // stored.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_WEBUSERS WHERE USERNAME='ANNA' AND PASWORD='ABC'"), 1.0);
    ASSERT_EQ(w.O_WEBUSERS.count(), 2);

    // editing prefills the confirmation, so an unchanged password saves
    w.O_WEBUSERS.first();
    w.btnEditClick();
    EXPECT_EQ(w.edParolesApst->text(), "ABC");
    rakstit(w.edE_mail, "a@b.lv");
    ASSERT_TRUE(w.btnSaveClick());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_WEBUSERS WHERE E_MAIL='a@b.lv'"), 1.0);

    // a row the database refuses stays in edit, with the failure shown
    w.btnJaunsClick();
    rakstit(w.edUserName, QString(31, 'X'));
    EXPECT_EQ(w.edUserName->text().size(), 30);
    // The field cut the 31 typed letters to 30. Writing to the data set directly goes round that
    // limit, so the refusal comes from the database.
    w.O_WEBUSERS.field(u"USERNAME").setValue(QString(31, 'X'));
    rakstit(w.edPasword, "p");
    rakstit(w.edParolesApst, "p");
    zinas.clear();
    EXPECT_FALSE(w.btnSaveClick());
    EXPECT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(w.O_WEBUSERS.editing());
    w.grdWWWUserEnter();

    // entering the grid drops a new row
    w.btnJaunsClick();
    w.grdWWWUserEnter();
    EXPECT_FALSE(w.O_WEBUSERS.editing());
    EXPECT_EQ(w.O_WEBUSERS.count(), 2);

    // deleting asks; a new row has nothing to delete
    w.btnJaunsClick();
    zinas.clear();
    w.btnDzestClick();
    EXPECT_EQ(zinas.shown.value(0), "Nav datu, ko dzēst !!!");
    w.grdWWWUserEnter();
    w.O_WEBUSERS.first();
    zinas.answers = {ui::No};
    w.btnDzestClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_WEBUSERS"), 2.0);
    zinas.answers = {ui::Yes};
    w.btnDzestClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_WEBUSERS"), 1.0);
    // ANNA was the current row when the deletion was confirmed, so the older account is the one
    // left.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_WEBUSERS WHERE USERNAME='ZANE'"), 1.0);
}

} // namespace
