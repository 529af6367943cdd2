/*
 * Exercises the management of users, their rights and user groups, first through the data
 * functions and then through the window built on them. The tests write with those functions and
 * read the tables back, checking the row, the text of a refusal and the number of log rows
 * together. The fixture supplies direct row insertion, column reads and the capture of thrown
 * messages. Log rows add up within a test, so the expected counts are running totals and depend on
 * the order of the calls. The window test likewise carries its state from one step to the next.
 */
#include "common/data/MainFormDati.h"
#include "common/helpers/Kodesana.h"
#include "common/helpers/Paroles.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "settings/Iespejas.h"
#include "settings/LietotajuTiesibasDati.h"
#include "settings/LietotajuTiesibasForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

class Lietotaji : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(tmp.file(QStringLiteral("reg.ini"))); // the window keeps its size there
    }
    testlib::TempDir tmp;
    // Inserts the row with plain SQL, past the checks and the log of the functions under test, so
    // a test's log counts do not include it. The name has to go through KodetTekstu, because the
    // names are stored scrambled and the tests look users up by the readable one.
    int lietotajs(const QString& vards, const QString& iespejas = {}, int grupa = 1) {
        const int isn = ievietot(QStringLiteral("INSERT INTO O_USERS (GNOS, IESPEJAS, ISUSERGROUP, PASWORD) "
                                                "VALUES (:G, :I, :U, :P)"),
                                 {{"G", KodetTekstu(vards)},
                                  {"I", iespejas},
                                  {"U", grupa},
                                  {"P", LietotajaParolesHash(QStringLiteral("VECA"))}});
        commit();
        return isn;
    }
    // The column name is joined into the statement because SQL cannot bind an identifier as a
    // parameter; the key is bound as usual. Pass column names written in the test itself.
    QString lauks(const QString& kolonna, int isn) {
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT ") + kolonna + QStringLiteral(" FROM O_USERS WHERE ISN=:I"),
            {{"I", isn}});
    }
    // Counts by the log's action letter and table name. In these tests "J" goes with adding, "L"
    // with changing and "D" with deleting.
    int zurnalaRindas(const QString& taustins, const QString& tabula) {
        return int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS=:T AND BAZE=:B"),
                            {{"T", taustins}, {"B", tabula}}));
    }
    // Gives a row ready for adding, with one flag switched on. The key is not filled in, so a test
    // that saves an existing user must set isn itself.
    static LietotajaRinda rinda(const QString& vards) {
        LietotajaRinda r;
        r.vards = vards;
        r.pilnsVards = QStringLiteral("Anna Bērziņa");
        r.karodzini[QStringLiteral("LAUTATBL")] = true;
        return r;
    }
    // The message a refused call throws.
    template <class F> QString atteikums(F f) {
        // An empty result means that nothing was thrown, so comparing it with the expected message
        // also fails when the call wrongly goes through. An exception that is not a core::Error
        // passes out of here and fails the test.
        try {
            f();
        } catch (const core::Error& e) {
            return e.message();
        }
        return {};
    }
};

// Sits exactly on the length limit: these 20 letters are accepted, and the tests append one more
// to get the refused 21.
const QString garsVards = QStringLiteral("ABCDEFGHIJKLMNOPQRST"); // 20

TEST_F(Lietotaji, AddSaveAndDeleteWithNamesPasswordsAndLog) {
    // adding: the row, scrambled names, flags, no rights, a password hash; a "J" row
    const int isn =
        PievienotLietotaju(c(), d.LietotajaDati(), rinda(QStringLiteral("ANNA")), "slepens", "slepens");
    // Stops the test here on failure, since the lines below read the row by this key.
    ASSERT_GT(isn, 0);
    EXPECT_EQ(lauks("GNOS", isn), KodetTekstu("ANNA"));
    EXPECT_EQ(lauks("FULLNAME", isn), KodetTekstu("Anna Bērziņa"));
    EXPECT_EQ(lauks("LAUTATBL", isn), "T");
    // This flag was not in the row that was passed in, so a flag left out is stored as "F" and not
    // as an empty value.
    EXPECT_EQ(lauks("DRIKST_BLACK", isn), "F");
    EXPECT_EQ(lauks("ISAGENTS", isn), "1");
    EXPECT_EQ(lauks("ISUSERGROUP", isn), "1");
    EXPECT_TRUE(lauks("IESPEJAS", isn).isEmpty());
    bool jaParveido = false;
    EXPECT_TRUE(ParoleDerigs(lauks("PASWORD", isn), "slepens", jaParveido));
    EXPECT_EQ(zurnalaRindas("J", "O_USERS"), 1);

    // an empty pair on adding: no password; a differing pair refused, nothing written
    const int bez = PievienotLietotaju(c(), d.LietotajaDati(), rinda(QStringLiteral("BEZ")), {}, {});
    EXPECT_TRUE(lauks("PASWORD", bez).isEmpty());
    EXPECT_EQ(atteikums([&] { PievienotLietotaju(c(), d.LietotajaDati(), rinda("CITS"), "a", "b"); }),
              "Parolei un paroles apstiprinājumam jābūt vienādam !!!");
    // The key 0 means that no such user exists, which shows that the password pair was checked
    // before anything was inserted.
    EXPECT_EQ(LietotajaIsn(c(), "CITS"), 0);

    // the name: taken, exactly 20, 21 characters; an empty one does nothing
    EXPECT_EQ(atteikums([&] { PievienotLietotaju(c(), d.LietotajaDati(), rinda("ANNA"), {}, {}); }),
              "Šāds lietotājs jau ir reģistrēts sistēmā !!!");
    EXPECT_GT(PievienotLietotaju(c(), d.LietotajaDati(), rinda(garsVards), {}, {}), 0);
    EXPECT_EQ(atteikums([&] { PievienotLietotaju(c(), d.LietotajaDati(), rinda(garsVards + "U"), {}, {}); }),
              "Lietotāja vārds nedrīkst būt garāks par 20 simboliem !!!");
    EXPECT_EQ(PievienotLietotaju(c(), d.LietotajaDati(), rinda({}), {}, {}), 0);
    // ANNA, BEZ and the 20-letter name make three. The refused calls and the empty name added
    // nothing.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_USERS"), 3.0);

    // saving: an empty pair keeps the hash, departments and groups are written, a "L" row
    LietotajaRinda r = rinda("ANNA");
    r.isn = isn;
    r.nodalas = "3,12,";
    r.prgrupas = "|15|";
    // An empty flag map does not mean "leave as it was": LAUTATBL, stored as "T" by the adding
    // above, is expected as "F" after the save. The agent differs, as -1 there keeps the stored
    // value.
    r.karodzini.clear();
    r.agents = -1; // none chosen: the stored agent stays
    // Kept for comparing text with text: the same hash afterwards proves that the password column
    // was not rewritten, which checking the password alone would not show.
    const QString hash = lauks("PASWORD", isn);
    ASSERT_TRUE(SaglabatLietotaju(c(), d.LietotajaDati(), r, {}, {}));
    EXPECT_EQ(lauks("PASWORD", isn), hash);
    EXPECT_EQ(lauks("NODALAS", isn), "3,12,");
    EXPECT_EQ(lauks("PRGRUPAS", isn), "|15|");
    EXPECT_EQ(lauks("LAUTATBL", isn), "F");
    EXPECT_EQ(lauks("ISAGENTS", isn), "1");
    EXPECT_EQ(zurnalaRindas("L", "O_USERS"), 1);
    EXPECT_EQ(atteikums([&] { SaglabatLietotaju(c(), d.LietotajaDati(), r, "x", "y"); }),
              "Parolei un paroles apstiprinājumam jābūt vienādam !!!");
    EXPECT_EQ(lauks("PASWORD", isn), hash);
    ASSERT_TRUE(SaglabatLietotaju(c(), d.LietotajaDati(), r, "jauna", "jauna"));
    EXPECT_TRUE(ParoleDerigs(lauks("PASWORD", isn), "jauna", jaParveido));

    // renaming onto another user's name is refused; 21 characters too; a rename of its own is kept
    r.vards = "BEZ";
    EXPECT_EQ(atteikums([&] { SaglabatLietotaju(c(), d.LietotajaDati(), r, {}, {}); }),
              "Šāds lietotājs jau ir reģistrēts sistēmā !!!");
    r.vards = garsVards + "U";
    EXPECT_EQ(atteikums([&] { SaglabatLietotaju(c(), d.LietotajaDati(), r, {}, {}); }),
              "Lietotāja vārds nedrīkst būt garāks par 20 simboliem !!!");
    r.vards = "ANNA2";
    ASSERT_TRUE(SaglabatLietotaju(c(), d.LietotajaDati(), r, {}, {}));
    EXPECT_EQ(LietotajaIsn(c(), "ANNA2"), isn);
    // Three saves went through: the one with the empty password pair, the one with the new
    // password and the rename. The three refused saves in between logged nothing.
    EXPECT_EQ(zurnalaRindas("L", "O_USERS"), 3);

    DzestLietotaju(c(), d.LietotajaDati(), isn, "ANNA2");
    EXPECT_EQ(LietotajaIsn(c(), "ANNA2"), 0);
    EXPECT_EQ(zurnalaRindas("D", "O_USERS"), 1);
    // ADMIN's row is deleted like any other
    const int admin = lietotajs("ADMIN");
    DzestLietotaju(c(), d.LietotajaDati(), admin, "ADMIN");
    EXPECT_EQ(LietotajaIsn(c(), "ADMIN"), 0);
}

TEST_F(Lietotaji, RightsAreGivenWithdrawnAndPastedWhole) {
    // A rights string is a run of entries, each a two-character code, an underscore and four T or
    // F letters. This entry's code is unknown to the catalogue, and the steps below expect it to
    // survive giving and withdrawing unchanged.
    const QString sveshs = QStringLiteral("!M_TTTT"); // outside the catalogue
    const int isn = lietotajs("ANNA", sveshs + "00_TFFF");
    // several rights at once, one in place and one appended; a log row each
    EXPECT_EQ(DotLietotajamTiesibas(c(), d.LietotajaDati(), isn, "ANNA", {"00", "34", "!2"}, "TTFF"),
              sveshs + "00_TTFF34_TTFF!2_TTFF");
    EXPECT_EQ(zurnalaRindas("L", "O_USERS"), 3);
    // Four F letters do not remove the entry: 34 stays in its place with nothing allowed. Taking a
    // code out is the work of AtnemtLietotajamTiesibas.
    EXPECT_EQ(DotLietotajamTiesibas(c(), d.LietotajaDati(), isn, "ANNA", {"34"}, "FFFF"),
              sveshs + "00_TTFF34_FFFF!2_TTFF");
    // several withdrawn, one not held; the foreign code stays
    EXPECT_EQ(AtnemtLietotajamTiesibas(c(), d.LietotajaDati(), isn, "ANNA", {"00", "!2", "99", "!M"}),
              sveshs + "34_FFFF");
    EXPECT_EQ(lauks("IESPEJAS", isn), sveshs + "34_FFFF");
    // Giving logs a row per code and withdrawing logs one per call: 3 for the first giving, 1 for
    // the second and 1 for this withdrawal of several codes make 5.
    EXPECT_EQ(zurnalaRindas("L", "O_USERS"), 5);

    const int cits = lietotajs("JANIS", "01_TTTT");
    EXPECT_EQ(atteikums([&] { IeliktTiesibasNoAtminas(c(), d.LietotajaDati(), cits, "JANIS", {}); }),
              "Sākumā jāieliek kāda lietotāja tiesības atminā !!!");
    EXPECT_EQ(lauks("IESPEJAS", cits), "01_TTTT");
    // Pasting replaces the whole string instead of merging: JANIS loses 01_TTTT and receives the
    // foreign code together with 34.
    EXPECT_EQ(IeliktTiesibasNoAtminas(c(), d.LietotajaDati(), cits, "JANIS", lauks("IESPEJAS", isn)),
              sveshs + "34_FFFF");
    EXPECT_EQ(lauks("IESPEJAS", cits), sveshs + "34_FFFF");
    EXPECT_EQ(zurnalaRindas("L", "O_USERS"), 6);
}

TEST_F(Lietotaji, GroupRules) {
    const int g = JaunaLietotajuGrupa(c(), d.LietotajaDati(), "GRUPA");
    // Group 1 is there from the start, so a new group must get a higher key.
    ASSERT_GT(g, 1);
    EXPECT_GT(JaunaLietotajuGrupa(c(), d.LietotajaDati(), "LIELA GRUPA"),
              0); // ends with an existing name
    // The whole name is compared. "LIELA GRUPA" was accepted above although it contains this name,
    // while an exact repeat is refused.
    EXPECT_EQ(atteikums([&] { JaunaLietotajuGrupa(c(), d.LietotajaDati(), "GRUPA"); }),
              "Šāda grupa jau ir reģistrēts sistēmā !!!");
    EXPECT_EQ(JaunaLietotajuGrupa(c(), d.LietotajaDati(), {}), 0);
    EXPECT_EQ(zurnalaRindas("J", "N_USERGROUPS"), 2);

    // Group 1 is protected from renaming, yet the deletion further down is allowed once it has no
    // users.
    EXPECT_EQ(atteikums([&] { SaglabatLietotajuGrupu(c(), d.LietotajaDati(), 1, "CITA"); }),
              "Šo grupu nedrīkst labot !!!");
    EXPECT_TRUE(SaglabatLietotajuGrupu(c(), d.LietotajaDati(), g,
                                       "LIELA GRUPA")); // another group's name is accepted
    EXPECT_FALSE(SaglabatLietotajuGrupu(c(), d.LietotajaDati(), g, {}));
    // The log note keeps the name from before the change, padded with spaces to 100 characters:
    // "GRUPA" and 95 spaces. The refused and the empty save logged nothing, so there is a single
    // "L" row to read.
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT PIEZIMES FROM O_OPERACIJAS WHERE TAUSTINS='L'"),
              QStringLiteral("GRUPA").leftJustified(100));

    // Puts a user into the new group, which blocks its deletion. Group 1 stays without users, so
    // the same call works there.
    lietotajs("ANNA", {}, g);
    EXPECT_EQ(atteikums([&] { DzestLietotajuGrupu(c(), d.LietotajaDati(), g); }),
              "Sākumā jādzēš lietotāji no šīs grupas !!!");
    DzestLietotajuGrupu(c(), d.LietotajaDati(), 1); // empty group 1 may go
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_USERGROUPS WHERE ISN=1"), 0.0);
    EXPECT_EQ(skaitlis("SELECT ISN_BAZE FROM O_OPERACIJAS WHERE TAUSTINS='D'"), 1.0);
}

TEST_F(Lietotaji, AViewOnlyUserChangesNothing) {
    // The user and the group are made before the rights are taken away, because a viewer could not
    // create the group.
    const int anna = lietotajs("ANNA", "00_TFFF");
    const int g = JaunaLietotajuGrupa(c(), d.LietotajaDati(), "G");
    d.LietotajaVards = QStringLiteral("VIEW");
    // Code 34 is the entry for user rights, and here just its first letter, viewing, is on. The
    // name is changed as well, so that the test runs as an ordinary user.
    d.LietotajaTiesibas = QStringLiteral("34_TFFF");
    const QString nav = QStringLiteral("Jums nav tiesību mainīt datus !!!");
    LietotajaRinda r = rinda("ANNA");
    r.isn = anna;
    // Lists the writing calls over users, rights, forbidden prices and groups, wrapped in
    // std::function so that lambdas of different types fit one array. A new writing call belongs
    // here too, or nothing checks that a viewer is refused.
    const std::function<void()> darbi[] = {
        [&] { PievienotLietotaju(c(), d.LietotajaDati(), rinda("JAUNS"), {}, {}); },
        [&] { SaglabatLietotaju(c(), d.LietotajaDati(), r, {}, {}); },
        [&] { DzestLietotaju(c(), d.LietotajaDati(), anna, "ANNA"); },
        [&] { DotLietotajamTiesibas(c(), d.LietotajaDati(), anna, "ANNA", {"01"}, "TTTT"); },
        [&] { AtnemtLietotajamTiesibas(c(), d.LietotajaDati(), anna, "ANNA", {"00"}); },
        [&] { IeliktTiesibasNoAtminas(c(), d.LietotajaDati(), anna, "ANNA", "01_TTTT"); },
        [&] { SaglabatAizliegtasCenas(c(), d.LietotajaDati(), "ANNA", "|1|"); },
        [&] { JaunaLietotajuGrupa(c(), d.LietotajaDati(), "H"); },
        [&] { SaglabatLietotajuGrupu(c(), d.LietotajaDati(), g, "H"); },
        [&] { DzestLietotajuGrupu(c(), d.LietotajaDati(), g); },
    };
    // Taken after the setup, which logs a row of its own when the group is made. An equal count
    // later shows that the refusals leave no trace in the log.
    const double operacijas = skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS");
    for (const auto& f : darbi)
        EXPECT_EQ(atteikums(f), nav);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_USERS"), 1.0);
    EXPECT_EQ(lauks("IESPEJAS", anna), "00_TFFF");
    EXPECT_TRUE(lauks("AIZLIEGTCENAS", anna).isEmpty());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_USERGROUPS WHERE GNOS='G'"), 1.0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), operacijas);

    // each letter opens its own actions
    d.LietotajaTiesibas = QStringLiteral("34_FFTF");
    EXPECT_GT(JaunaLietotajuGrupa(c(), d.LietotajaDati(), "H"), 0);
    EXPECT_EQ(atteikums([&] { DzestLietotajuGrupu(c(), d.LietotajaDati(), g); }), nav);
}

// The window over the same data, as a user clicks it.
QListWidgetItem* ltRinda(QListWidget* l, const QString& teksts) {
    // Returns null when no row has exactly this caption. The callers use the result at once, so a
    // caption changed in the catalogue shows up here as a crash and not as a failed check.
    const auto r = l->findItems(teksts, Qt::MatchExactly);
    return r.isEmpty() ? nullptr : r.first();
}

// A modal answer that ticks exactly the rows with these keys in the picker's list and closes it.
std::function<int(QDialog&)> ltAtzimet(const QString& saraksts, std::set<qint64> atslegas) {
    // The captures are copies because the answer runs later, when the dialog opens, and the
    // arguments of the outer call are gone by then.
    return [saraksts, atslegas](QDialog& d) {
        auto* l = d.findChild<QListWidget*>(saraksts);
        EXPECT_NE(l, nullptr);
        // A fatal gtest assertion cannot be used in a function that returns a value, so the
        // missing list is reported above and the dialog is rejected here.
        if (!l) return int(QDialog::Rejected);
        // Sets both states, ticked and unticked, so the result does not depend on what the picker
        // had ticked when it opened.
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(
                atslegas.count(l->item(i)->data(Qt::UserRole).toLongLong()) ? Qt::Checked : Qt::Unchecked);
        d.done(QDialog::Accepted);
        return d.result();
    };
}

TEST_F(Lietotaji, WindowOpensWithDataAndEditsRights) {
    lietotajs("ANNA", "00_TFFF!M_TTTT");
    lietotajs("BERTA", "01_TTTT");
    const int n1 = nodala(), n2 = nodala();
    // A third department, and below a third group, are never ticked, so a picker that stored its
    // whole list would be caught.
    nodala();
    const auto grupa = [&](const char* nos) {
        return ievietot(QStringLiteral("INSERT INTO N_PRGRUP (GNOS) VALUES (:G)"), {{"G", nos}});
    };
    const int g1 = grupa("A"), g2 = grupa("B");
    grupa("C");
    commit();
    // The two columns use different formats. Departments are joined with a comma after each key,
    // and groups have a bar on both sides of each key: keys 1 and 2 would give "1,2," and
    // "|1||2|".
    const QString nodalas = QStringLiteral("%1,%2,").arg(n1).arg(n2);
    const QString grupas = QStringLiteral("|%1||%2|").arg(g1).arg(g2);
    ui::ScriptedModal modal;
    TLietotajuTiesibas w(nullptr, d);
    ASSERT_EQ(w.lstUserGroup->count(), 1);
    EXPECT_EQ(TLietotajuTiesibas::GrupasAtslega(w.lstUserGroup->item(0)->text()), 1);
    ASSERT_EQ(w.LietotajiList->count(), 2);
    EXPECT_EQ(w.edVards->text(), "ANNA");
    EXPECT_TRUE(w.edParole->text().isEmpty()); // a stored password is never shown
    // the foreign code shows in neither list
    EXPECT_EQ(w.IzveletsList->count(), 1);
    // ANNA holds one code of the catalogue, 00, so the rest of the catalogue is on offer. Her !M
    // entry must not be subtracted as well.
    EXPECT_EQ(w.NeizveletsList->count(), IespejuKatalogs().size() - 1);
    EXPECT_TRUE(w.chkIzv[0]->isChecked());
    EXPECT_FALSE(w.chkIzv[1]->isChecked());

    // give two rights at once with view+delete
    ltRinda(w.NeizveletsList, "Kl.-Klienti")->setSelected(true);
    ltRinda(w.NeizveletsList, "Serviss-Lietotāju tiesības")->setSelected(true);
    w.chkNeizv[0]->setChecked(true);
    w.chkNeizv[3]->setChecked(true);
    w.btParvietotUzClick();
    EXPECT_EQ(w.IzveletsList->count(), 3);
    const int anna = LietotajaIsn(c(), "ANNA");
    EXPECT_EQ(lauks("IESPEJAS", anna), "00_TFFF!M_TTTT01_TFFT34_TFFT");

    // withdraw two selected at once
    w.IzveletsList->clearSelection();
    ltRinda(w.IzveletsList, "Kl.-Zovade")->setSelected(true);
    ltRinda(w.IzveletsList, "Kl.-Klienti")->setSelected(true);
    w.btParvietotNoClick();
    EXPECT_EQ(lauks("IESPEJAS", anna), "!M_TTTT34_TFFT");
    EXPECT_EQ(w.IzveletsList->count(), 1);

    // departments and hidden groups reach the row only through "Saglabāt"; another click drops them
    modal.answers = {ltAtzimet("chkAtlasNodalas", {n1, n2}), ltAtzimet("chkAtlasPrGrupas", {g1, g2})};
    w.btPieejamasNodalasClick();
    w.btAizlPrecGrupasClick();
    EXPECT_EQ(modal.ran, QStringList({"NodaluAtlase", "PrecuGrupuAtlase"}));
    EXPECT_EQ(w.NodalasTeksts, nodalas);
    EXPECT_EQ(w.PrGrupasTeksts, grupas);
    // Changing the current row from code is not a click, so the handler is called by hand after
    // each change of user.
    w.LietotajiList->setCurrentItem(ltRinda(w.LietotajiList, "BERTA"));
    w.LietotajiListClick();
    w.LietotajiList->setCurrentItem(ltRinda(w.LietotajiList, "ANNA"));
    w.LietotajiListClick();
    // The picks made for ANNA lived in the window's two text fields alone, and loading another
    // user replaced them without saving.
    EXPECT_TRUE(lauks("NODALAS", anna).isEmpty());
    EXPECT_TRUE(lauks("PRGRUPAS", anna).isEmpty());
    EXPECT_TRUE(w.NodalasTeksts.isEmpty());
    EXPECT_TRUE(w.PrGrupasTeksts.isEmpty());
    modal.answers = {ltAtzimet("chkAtlasNodalas", {n1, n2}), ltAtzimet("chkAtlasPrGrupas", {g1, g2})};
    w.btPieejamasNodalasClick();
    w.btAizlPrecGrupasClick();
    w.btSaveUserClick();
    EXPECT_EQ(lauks("NODALAS", anna), nodalas);
    EXPECT_EQ(lauks("PRGRUPAS", anna), grupas);
    // the pickers open on what the user has: accepted untouched, the texts stay
    modal.answers = {[&](QDialog& d) {
        // The picker must open with the two stored departments ticked and the third not. Accepting
        // it unchanged then has to give back the same text, including its order and final comma.
        const auto* l = d.findChild<QListWidget*>("chkAtlasNodalas");
        int atzimetas = 0;
        for (int i = 0; i < l->count(); ++i)
            atzimetas += l->item(i)->checkState() == Qt::Checked;
        EXPECT_EQ(atzimetas, 2);
        d.done(QDialog::Accepted);
        return d.result();
    }};
    w.btPieejamasNodalasClick();
    EXPECT_EQ(w.NodalasTeksts, nodalas);

    // remember ANNA's rights, paste them onto BERTA
    w.Ieliktlietotjutiesbasatmi1Click();
    w.LietotajiList->setCurrentItem(ltRinda(w.LietotajiList, "BERTA"));
    w.LietotajiListClick();
    // The remembered rights were taken from ANNA before the row changed, and they replace BERTA's
    // 01_TTTT entirely.
    w.Pievienotlietotjutiesbasnoatmias1Click();
    EXPECT_EQ(lauks("IESPEJAS", LietotajaIsn(c(), "BERTA")), "!M_TTTT34_TFFT");

    // a differing password pair shows the message and keeps the stored hash
    const QString hash = lauks("PASWORD", anna);
    w.LietotajiList->setCurrentItem(ltRinda(w.LietotajiList, "ANNA"));
    w.LietotajiListClick();
    w.edParole->setText("a");
    w.edParoleApst->setText("b");
    // Drops earlier messages so that the count below covers this one save.
    zinas.clear();
    w.btSaveUserClick();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_EQ(zinas.shown[0], "Parolei un paroles apstiprinājumam jābūt vienādam !!!");
    EXPECT_EQ(lauks("PASWORD", anna), hash);

    // a new user from the fields; deleting asks first
    w.edVards->setText("  CEZARS ");
    w.edParole->clear();
    w.edParoleApst->clear();
    w.btAddUserClick();
    EXPECT_EQ(w.edVards->text(), "CEZARS");
    EXPECT_EQ(w.LietotajiList->count(), 3);
    zinas.answers = {ui::No};
    // The user just added has become the current one, so both delete clicks concern CEZARS. The
    // first is answered with No and must leave the row.
    w.btDeleteUserClick();
    EXPECT_GT(LietotajaIsn(c(), "CEZARS"), 0);
    zinas.answers = {ui::Yes};
    w.btDeleteUserClick();
    EXPECT_EQ(LietotajaIsn(c(), "CEZARS"), 0);
    EXPECT_EQ(w.LietotajiList->count(), 2);

    // a new group gets selected with no users
    w.edGrupa->setText(" JAUNA ");
    w.btNewGrupaClick();
    EXPECT_EQ(w.lstUserGroup->count(), 2);
    EXPECT_EQ(w.edGrupa->text(), "JAUNA");
    EXPECT_EQ(w.LietotajiList->count(), 0);
}

} // namespace
