/*
 * Checks the right to bar users from a goods group in two places: the state of the dialog's save
 * button, and SaglabatGrupasLietotajus called directly. The fixture leaves a single user, ANNA,
 * already barred from group 12, and prGrupas reads her stored list back after each attempt.
 * Refused attempts must leave that list as it was, which lets the final permitted save start from
 * the same value.
 */
#include "common/atlase/IzvelesSaraksti.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Kodesana.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <gtest/gtest.h>

// The users barred from a goods group are the users' rights: a user whose users' right lacks the edit
// letter sees "&Saglabāt" grey and the save refuses him with nothing written; one who has it saves.
class LietotajuAtlaseTiesibas : public ::testing::Test {
protected:
    void SetUp() override {
        db::SaveScope save(db.conn());
        // The old users are removed and ANNA added in one save scope, so the tests see a table
        // with just her row.
        db::Query(db.conn(), QStringLiteral("DELETE FROM O_USERS")).exec();
        testlib::lietotajaRinda(db.conn(), QStringLiteral("ANNA"), {{"PRGRUPAS", "|12|"}});
        save.commit();
    }
    // GNOS holds the name in encoded form, so the lookup has to pass the name through KodetTekstu;
    // the plain text would find no row.
    QString prGrupas() {
        return db::scalar<QString>(db.conn(), QStringLiteral("SELECT PRGRUPAS FROM O_USERS WHERE GNOS = :G"),
                                   {{"G", KodetTekstu(QStringLiteral("ANNA"))}});
    }
    qint64 anna() {
        return db::scalar<qint64>(db.conn(), QStringLiteral("SELECT ISN FROM O_USERS WHERE GNOS = :G"),
                                  {{"G", KodetTekstu(QStringLiteral("ANNA"))}});
    }
    static Lietotajs lietotajs(const char* tiesibas) {
        return Lietotajs{.LietotajaVards = QStringLiteral("LIETOTAJS"),
                         .LietotajaTiesibas = QString::fromLatin1(tiesibas)};
    }
    testlib::ZovadeDb db;
    QWidget ipasnieks;
    ui::ScriptedModal modal;
};

TEST_F(LietotajuAtlaseTiesibas, OnlyWhoMayEditTheUsersBarsThemFromAGroup) {
    // Both strings have F as the second letter, the one that is T in the permitted 34_TTFF below.
    // The T letters later in 34_TFTT must not make up for it.
    for (const char* burti : {"34_TFFF", "34_TFTT"}) {
        SCOPED_TRACE(burti);
        TLietotajuAtlase* l = GetLietotajuAtlase(&ipasnieks, db.conn());
        l->IsPrGrupa = 2;
        l->LietotajaDati = lietotajs(burti);
        bool peleka = false;
        // The button is read while the dialog is open, and returning 0 ends the showing without a
        // save.
        modal.answers.push_back([&](QDialog& d) {
            peleka = !static_cast<TLietotajuAtlase&>(d).btSave->isEnabled();
            return 0;
        });
        l->Izvele();
        EXPECT_TRUE(peleka);
        try {
            // This call does not go through the dialog, so the grey button cannot be what stops
            // it; the function has to check the rights itself and throw.
            SaglabatGrupasLietotajus(db.conn(), lietotajs(burti), 2, {anna()});
            ADD_FAILURE() << "the write was let through";
        } catch (const TiesibuAtteikums& e) {
            EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Lietotaji, Darbiba::Labot));
        }
        EXPECT_EQ(prGrupas(), QStringLiteral("|12|"));
    }
    // Group 2 is new to the list even though 12 contains the digit 2, because entries are compared
    // with their bars: |12| becomes |12||2|. One user is passed and 1 is returned.
    EXPECT_EQ(SaglabatGrupasLietotajus(db.conn(), lietotajs("34_TTFF"), 2, {anna()}), 1);
    EXPECT_EQ(prGrupas(), QStringLiteral("|12||2|"));
}
