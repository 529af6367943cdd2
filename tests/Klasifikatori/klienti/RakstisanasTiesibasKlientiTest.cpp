/*
 * Checks that writes to clients and their units obey the user's rights. A table pairs each write
 * with the kind of data and the action whose right it needs, and a shared helper runs the table.
 * The other tests show that the administrator's writes reach the database and that the list's menu
 * command refuses before a file is chosen.
 */
#include "Klasifikatori/klienti/KlientaDarbibas.h"
#include "Klasifikatori/klienti/KlientuImports.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/klienti/StrukturvDati.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QAction>

// The clients' writes the card's tabs and the list's imports call: refused for whom the rights do not
// let write, before anything is written or a file is read.
class RakstisanasTiesibasKlienti : public KlientuVide {
protected:
    // Makes one client with one unit and commits them, so a rollback during a test cannot take
    // them away.
    void SetUp() override {
        KlientuVide::SetUp();
        k = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Klients', 'K1')"));
        s = ievietot(QStringLiteral("INSERT INTO N_KL_STRV (GNOS, ISKLIENT) VALUES ('Veikals', :K)"),
                     {{"K", k}});
        commit();
    }
    // Keys of the client and of its unit, used by the calls in the table.
    int k = 0, s = 0;
};

TEST_F(RakstisanasTiesibasKlienti, EachWriteRefusesWhomItsRightDoesNotLetWrite) {
    using V = RakstitajaVeids;
    using D = Darbiba;
    const ImportaRindasKluda kluda = [](const QString&) {};
    // No such file exists. An import that opened it before checking the rights would fail over the
    // file and not with the refusal.
    const QString nav = QStringLiteral("/nav/tada/faila.xlsx");
    // A case gives its name, the kind and action that must be refused, the call and, for some, a
    // rights text of its own. The action follows what is changed, not the function's name:
    // deleting an automatic invoice needs the right to edit clients. The special prices import is
    // listed twice because it needs both the right to add and the right to edit.
    const std::vector<testlib::RakstisanasGadijums> g = {
        {"unit added", V::Strukturvienibas, D::Jauns,
         [&](const Lietotajs& l) { JaunaStrukturvieniba(c(), l, k, 0, QStringLiteral("Jauna")); }},
        {"unit renamed", V::Strukturvienibas, D::Labot,
         [&](const Lietotajs& l) { PardevetStrukturvienibu(c(), l, s, QStringLiteral("Cits")); }},
        {"unit moved", V::Strukturvienibas, D::Labot,
         [&](const Lietotajs& l) { ParvietotStrukturvienibu(c(), l, s, 0); }},
        {"unit deleted", V::Strukturvienibas, D::Dzest,
         [&](const Lietotajs& l) { DzestStrukturvienibu(c(), l, s); }},
        {"zone's web-order department", V::Strukturvienibas, D::Labot,
         [&](const Lietotajs& l) { MainitZonasPasutNodalu(c(), l, 1, 1); }},
        {"units import", V::Strukturvienibas, D::Jauns,
         [&](const Lietotajs& l) { StrukturvienibasNoXLS(c(), l, nav, 1, kluda); }},
        {"automatic invoice deleted", V::Klienti, D::Labot,
         [&](const Lietotajs& l) { DzestAutoRekinu(c(), l, 1); }},
        {"clients import", V::Klienti, D::Jauns,
         [&](const Lietotajs& l) { KlientiNoXLS(c(), l, nav, 1, kluda); }},
        {"bank accounts import", V::Klienti, D::Labot,
         [&](const Lietotajs& l) { KlientuKontiNoXLS(c(), l, nav); }},
        {"parcel service's clients import", V::Klienti, D::Jauns,
         [&](const Lietotajs& l) { KlientiNoOmnivaCSV(c(), l, QStringLiteral("/nav/tada/faila.csv")); }},
        // the special prices' import adds new prices and changes the prices there are
        {"special prices import, new", V::Klienti, D::Jauns,
         [&](const Lietotajs& l) { AtlaidesNoXLS(c(), l, nav, kluda); }, "57_TTTT"},
        {"special prices import, changed", V::Klienti, D::Labot,
         [&](const Lietotajs& l) { AtlaidesNoXLS(c(), l, nav, kluda); }, "57_TTTT"},
    };
    // The cases hold references to k, s and the locals above, so they have to run inside this
    // test.
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(), g);
}

// ADMIN's writes go through: the unit is renamed, and deleted.
TEST_F(RakstisanasTiesibasKlienti, AdminWrites) {
    EXPECT_TRUE(PardevetStrukturvienibu(c(), d.LietotajaDati(), s, QStringLiteral("Cits")));
    // Reads the name back from the table, so the result does not rest on the function's return
    // value.
    EXPECT_EQ(
        db::scalar<QString>(c(), QStringLiteral("SELECT GNOS FROM N_KL_STRV WHERE ISN = :I"), {{"I", s}}),
        QStringLiteral("Cits"));
    // Comes after the rename, which needs the unit to exist.
    DzestStrukturvienibu(c(), d.LietotajaDati(), s);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_KL_STRV WHERE ISN = :I"), {{"I", s}}), 0);
}

// The list's bank accounts import writes onto clients there are: a clerk who may add clients but not
// edit them is refused before a file is asked for.
TEST_F(RakstisanasTiesibasKlienti, BankAccountsImportRefusesBeforeAskingForAFile) {
    // Hides the fixture's zinas; the refusal is expected in this one. The scripted file dialogs
    // record each request, so an empty list proves that no file was asked for.
    ui::ScriptedMessages zinas;
    ui::ScriptedFiles faili;
    // The getter is declared with a more general type than the list, so the cast is checked before
    // use.
    auto* saraksts = dynamic_cast<Tn_klientSaraksts*>(Getn_klientSaraksts(nullptr, d));
    ASSERT_NE(saraksts, nullptr);
    QAction* a = saraksts->findChild<QAction*>(QStringLiteral("miKlientuBankasNoXLS"));
    ASSERT_NE(a, nullptr);
    // The user and rights given hold for the function passed in, so the command is triggered
    // inside it. The message must name the edit right, not the add right.
    testlib::kaLietotajs(d, QStringLiteral("JANIS"), QStringLiteral("01_TFTF"), [&] {
        a->trigger();
        EXPECT_EQ(zinas.shown, QStringList({AtteikumaZina(RakstitajaVeids::Klienti, Darbiba::Labot)}));
        EXPECT_TRUE(faili.asked.empty());
    });
    // This fixture has no member for the window, so the test deletes it before TearDown drops the
    // database.
    delete saraksts;
}
