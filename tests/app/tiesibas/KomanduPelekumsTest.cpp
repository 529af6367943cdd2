// The windows' writing commands are offered exactly to whom their writes let through: each window
// opened through its own opener as a viewer of its right, a user with no rights, ADMIN, and users
// lacking one letter, and every command's enabled state read where the clerk would press it.
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "Klasifikatori/preces/MinimumaAprekins.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "service/apvienosana/PreceKlientMainaForm.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "service/riki/DzestOperacijuProtokolsForm.h"
#include "settings/AizliegtPardCenas.h"
#include "settings/LietotajuTiesibasForm.h"
#include "settings/n_valodasForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/KomanduLietotaji.h"
#include "tests/testlib/WindowDriver.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <functional>
#include <set>
#include <string>

namespace {

// A window opened for one user; the commands named are read from it, and it is closed after.
struct Logs {
    const char* nosaukums;
    std::function<QWidget*(const SesijasVide&)> atvert;
    const char* skatitajs; // the window's own right with only its view letter
    std::vector<const char*> komandas;
    // users that lack one letter, and which of the commands each is offered
    struct Daleji {
        const char* tiesibas;
        std::set<std::string> iesletas;
    };
    std::vector<Daleji> daleji;
    // the window's own refresh of its commands, read again after it
    std::function<void(QWidget*)> atjaunot;
    // the commands offered to whoever opens the window, as they write nothing the rights guard
    std::set<std::string> visiem;
};

bool ieslegta(QWidget* w, const char* vards) {
    for (QObject* o : w->findChildren<QObject*>(QLatin1String(vards))) {
        if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
        if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->isEnabled();
    }
    ADD_FAILURE() << "the window has no command " << vards;
    return false;
}

class KomanduPelekums : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(QDir(mape.path()).filePath(QStringLiteral("reg.ini")));
        klients = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('K', 'T')"));
        commit();
    }
    void TearDown() override {
        if (n_klientDati) {
            delete n_klientDati;
            n_klientDati = nullptr;
        }
        BibliotekasVide::TearDown();
    }
    // The client card of a client whose special prices it shows, for the session's user.
    QWidget* karte(const SesijasVide& v) {
        d.LietotajaVards = v.lietotajs.LietotajaVards;
        d.LietotajaTiesibas = v.lietotajs.LietotajaTiesibas;
        Tn_klientEdit* k = CreateN_klientEdit(nullptr, d);
        k->KlientaISN = klients;
        testlib::showAndSettle(k);
        return k;
    }
    // Reads each command as the window opened, and again after the refresh its own code runs.
    void lasit(const Logs& l, const SesijasVide& v, const std::set<std::string>& iesletas) {
        QWidget* w = l.atvert(v);
        ASSERT_TRUE(w);
        for (int reize = 0; reize < 2; ++reize) {
            SCOPED_TRACE(reize ? "after the window's refresh" : "as the window opened");
            for (const char* k : l.komandas)
                EXPECT_EQ(ieslegta(w, k), iesletas.count(k) > 0 || l.visiem.count(k) > 0)
                    << l.nosaukums << ": " << k;
            if (l.atjaunot) l.atjaunot(w);
        }
        delete w;
    }
    // The session of the test's current user, as a window that takes one is handed it again.
    SesijasVide sesija() {
        SesijasVide v;
        v.c = &c();
        v.lietotajs = d.LietotajaDati();
        return v;
    }
    // A window's refresh that shows it again.
    static void atkalRadit(QWidget* w) {
        w->hide();
        testlib::showAndSettle(w);
    }

    QTemporaryDir mape;
    ui::ScriptedFiles faili; // a window asking for a program's file is answered "cancelled"
    int klients = 0;
};

TEST_F(KomanduPelekums, EachWritingCommandIsGreyExactlyForWhomItsWriteRefuses) {
    const std::vector<const char*> specCenas{"btPievienot",
                                             "btPievienotGrupaiArPapildgrupu",
                                             "btPievienotGrupai",
                                             "btDzestSpecCenu",
                                             "btDzestSpecCenuNoGrupas",
                                             "miKopetSpecGrupai",
                                             "miKopetSpecRegNr",
                                             "miKopetGrupasGrupai",
                                             "miKopetGrupasRegNr",
                                             "miParvietotUzGrupam"};
    const std::vector<const char*> apvienosana{"btMainitZovade",
                                               "btMainitKlientus",
                                               "btNodalasMaina",
                                               "btBankaMaina",
                                               "Apvienotaarviendiem2artikuliem1",
                                               "chkDzesPreci",
                                               "chkDzesKlientu",
                                               "chkDzesNodalu",
                                               "chkDzesBanka",
                                               "btDzestKlientus",
                                               "btDzestZovade",
                                               "btDzestNeaktivasZovade",
                                               "btDzestPasutijumus"};
    const std::set<std::string> visasSpec(specCenas.begin(), specCenas.end());
    const std::vector<Logs> logi{
        {"client card: special prices",
         [this](const SesijasVide& v) { return karte(v); },
         "01_TFFF57_TFFF",
         specCenas,
         {// the special prices' edit letter alone, the clients only to view: every command
          {"01_TFFF57_TTFF", visasSpec},
          // its new and delete letters without the edit letter: none
          {"01_TFFF57_TFTT", {}},
          // the clients' right whole, but the tab's own right only to view
          {"01_TTTT57_TFFF", {}}},
         [](QWidget* w) { static_cast<Tn_klientEdit*>(w)->tabSpecCenasShow(); }},
        {"merging window",
         [](const SesijasVide& v) {
             auto* w = new TPreceKlientMaina(nullptr, v);
             testlib::showAndSettle(w);
             return w;
         },
         "52_TFFF",
         apvienosana,
         {// merges that keep what they merged, no deletion
          {"52_TTTF",
           {"btMainitZovade", "btMainitKlientus", "btNodalasMaina", "btBankaMaina",
            "Apvienotaarviendiem2artikuliem1"}}},
         [this](QWidget* w) { static_cast<TPreceKlientMaina*>(w)->IestatitSesiju(sesija()); }},
        {"Equinox window",
         [](const SesijasVide& v) {
             auto* w = new TExpEquinox(nullptr, [v] { return v; });
             testlib::showAndSettle(w);
             return w;
         },
         "!=_TFFF",
         {"btImports", "btSanemsana", "btKlienti", "btZovade"},
         {// the exchange's right gives the orders' sent marks, but no document a result changes
          {"!=_TTTT", {"btSanemsana", "btKlienti", "btZovade"}},
          // a result changes receiving waybills or transfers: either right takes some results in
          {"!=_TFFF11_TTFF", {"btImports", "btKlienti", "btZovade"}},
          {"!=_TFFF13_TTFF", {"btImports", "btKlienti", "btZovade"}}},
         [](QWidget* w) { static_cast<TExpEquinox*>(w)->activated(); },
         // the Equinox exports read the firm and send files
         {"btKlienti", "btZovade"}},
        {"clients list: imports",
         [this](const SesijasVide&) {
             QWidget* w = Getn_klientSaraksts(nullptr, d);
             testlib::showAndSettle(w);
             return w;
         },
         "01_TFFF57_TFFF",
         {"miKlientiNoXLSRegNr", "miKlientiNoXLSIsn", "miKlientiNoOmnivaCSV", "miKlientuBankasNoXLS",
          "miAtlaidesNoXLS"},
         {// new clients, but no change of the ones there are
          {"01_TFTF57_TTTT", {"miKlientiNoXLSRegNr", "miKlientiNoXLSIsn", "miKlientiNoOmnivaCSV"}},
          // every clients' letter, but the special prices only to view
          {"01_TTTT57_TFFF",
           {"miKlientiNoXLSRegNr", "miKlientiNoXLSIsn", "miKlientiNoOmnivaCSV", "miKlientuBankasNoXLS"}}},
         // the list reads its commands again each time it is shown
         atkalRadit},
        {"minimum recount",
         [this](const SesijasVide&) {
             auto* w = new TMinimumaAprekins(nullptr, d);
             testlib::showAndSettle(w);
             return w;
         },
         "00_TFFF",
         {"btRekinat1Precei", "btRekinatGrupai"},
         {{"00_TFTF", {}}, {"00_TTFF", {"btRekinat1Precei", "btRekinatGrupai"}}}},
        {"reduction of the data",
         [](const SesijasVide& v) {
             auto* w = new TDatuAttirisana(nullptr, v);
             testlib::showAndSettle(w);
             // the deletion is offered only with the goods balances carried forward
             w->chkZovade->setChecked(true);
             return w;
         },
         "69_TFFF",
         {"btProcess", "chkDzestDatus"},
         {{"69_TTFF", {"btProcess"}}, {"69_TFFT", {}}},
         [this](QWidget* w) { static_cast<TDatuAttirisana*>(w)->IestatitSesiju(sesija()); }},
        {"users and rights",
         [this](const SesijasVide&) {
             auto* w = new TLietotajuTiesibas(nullptr, d);
             testlib::showAndSettle(w);
             return w;
         },
         "34_TFFF",
         {"btAddUser", "btNewGrupa", "btSaveUser", "btSaveGroup", "btParvietotUz", "btParvietotNo",
          "btSaveIespejas", "btDeleteUser", "btDeleteGroup"},
         {{"34_TFTF", {"btAddUser", "btNewGrupa"}},
          {"34_TTFT",
           {"btSaveUser", "btSaveGroup", "btParvietotUz", "btParvietotNo", "btSaveIespejas", "btDeleteUser",
            "btDeleteGroup"}}}},
        {"users and rights: forbidden sale prices",
         [this](const SesijasVide&) {
             auto* w = new TAizliegtPardCenas(nullptr, d);
             w->LietotajaVards = QStringLiteral("ADMIN");
             testlib::showAndSettle(w);
             return w;
         },
         "34_TFFF",
         {"btSave"},
         {{"34_TTFF", {"btSave"}}, {"34_TFTT", {}}},
         atkalRadit},
        {"goods window: the group tree's and the group's commands",
         [this](const SesijasVide&) {
             auto* w = new Tn_klprec(nullptr, d);
             testlib::showAndSettle(w);
             return w;
         },
         "00_TFFF!2_TFFF",
         {"Prvietotdotogrupuuzpirmolmeni1", "MainitAtminasPrecuGrupu",
          "Koptpiecenojumavismprecemaipreugrupai1", "Koptprdoanascenasprecmarviendu1papildusgrupas1",
          "Kopt13papilduspreugrupuvisaipreugrupai1", "Koptievadtosminimumusvisaipreugrupai1"},
         {// the goods' edit letter: their group changes and copies, but no move of a group
          {"00_TTFF!2_TTFT",
           {"MainitAtminasPrecuGrupu", "Koptpiecenojumavismprecemaipreugrupai1",
            "Koptprdoanascenasprecmarviendu1papildusgrupas1", "Kopt13papilduspreugrupuvisaipreugrupai1",
            "Koptievadtosminimumusvisaipreugrupai1"}},
          // the groups' new letter moves a group, the goods only to view
          {"00_TFFF!2_TFTF", {"Prvietotdotogrupuuzpirmolmeni1"}}},
         atkalRadit},
        {"languages",
         [this](const SesijasVide&) {
             auto* w = new Tn_valodas(nullptr, d);
             testlib::showAndSettle(w);
             return w;
         },
         "61_TFFF",
         {"ImportsnoXLSX1", "ImportsnoXLSXARpievienoanu1"},
         {{"61_TTFF", {"ImportsnoXLSX1", "ImportsnoXLSXARpievienoanu1"}}},
         [](QWidget* w) { static_cast<Tn_valodas*>(w)->IestatitPogas(); }},
        {"operations protocol's deletion",
         [](const SesijasVide& v) {
             auto* w = new TDzestOperacijuProtokols(nullptr, v);
             testlib::showAndSettle(w);
             return w;
         },
         "60_TFFF",
         {"btDzest"},
         {{"60_TTTF", {}}, {"60_TFFT", {"btDzest"}}},
         [this](QWidget* w) { static_cast<TDzestOperacijuProtokols*>(w)->IestatitSesiju(sesija()); }},
        {"department's 3D places",
         [this](const SesijasVide&) {
             auto* w = new TNodaluIzveide3D(nullptr, d);
             testlib::showAndSettle(w);
             return w;
         },
         "03_TFFF",
         {"btVeidot"},
         {{"03_TTFT", {}}, {"03_TFTF", {"btVeidot"}}},
         // the dialog reads its command again each time it is shown
         atkalRadit},
    };
    for (const Logs& l : logi) {
        SCOPED_TRACE(l.nosaukums);
        std::set<std::string> visas(l.komandas.begin(), l.komandas.end());
        testlib::katramLietotajam(d, c(), mape.path(), l.skatitajs, [&](const SesijasVide& v, bool var) {
            lasit(l, v, var ? visas : std::set<std::string>{});
        });
        for (const Logs::Daleji& g : l.daleji) {
            SCOPED_TRACE(g.tiesibas);
            const SesijasVide v = testlib::sesijaLietotajam(c(), QStringLiteral("DALEJS"),
                                                            QString::fromLatin1(g.tiesibas), mape.path());
            testlib::kaLietotajs(d, v.lietotajs.LietotajaVards, v.lietotajs.LietotajaTiesibas,
                                 [&] { lasit(l, v, g.iesletas); });
        }
    }
}

// Whom the special prices' right refuses their changes (the clients' right whole): as he goes about
// the card's tab (a period typed, a row of each list current) its deletes stay grey, and the move of the
// special prices, reached in a state left stale (a shortcut), is refused at once with the right's
// words, before its question, and moves nothing.
TEST_F(KomanduPelekums, TheSpecialPricesChangesAreRefusedBeforeAnyQuestion) {
    ievietot(QStringLiteral("INSERT INTO O_SPECCENAS (ISKLIENT, ISPRECE, CENA_1) SELECT :K, MIN(ISN), 1 FROM "
                            "N_KLPREC"),
             {{"K", klients}});
    commit();
    const auto specCenas = [this] {
        return db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS"));
    };
    const int bija = specCenas();
    const SesijasVide v = testlib::sesijaLietotajam(c(), QStringLiteral("DALEJS"),
                                                    QStringLiteral("01_TTTT57_TFTT"), mape.path());
    testlib::kaLietotajs(d, v.lietotajs.LietotajaVards, v.lietotajs.LietotajaTiesibas, [&] {
        d.LietotajaVards = v.lietotajs.LietotajaVards;
        d.LietotajaTiesibas = v.lietotajs.LietotajaTiesibas;
        auto* k = new Tn_klientEdit(nullptr, d);
        k->KlientaISN = klients;
        testlib::showAndSettle(k);
        k->tabSpecCenasShow();
        QWidget* no = k->findChild<QWidget*>(QStringLiteral("dtSpecCenaNO"));
        ASSERT_TRUE(no);
        for (QEvent::Type t : {QEvent::FocusIn, QEvent::FocusOut}) {
            QFocusEvent e(t, Qt::TabFocusReason);
            QApplication::sendEvent(no, &e);
        }
        for (QAbstractItemView* g : k->findChildren<QAbstractItemView*>())
            if (g->model() && g->model()->rowCount() > 0) g->setCurrentIndex(g->model()->index(0, 0));
        QApplication::processEvents();
        for (const char* b : {"btDzestSpecCenu", "btDzestSpecCenuNoGrupas", "miParvietotUzGrupam"})
            EXPECT_FALSE(ieslegta(k, b)) << b;
        zinas.clear();
        zinas.answers = {ui::Yes};
        k->ParvietotSpecCenasUzGrupamClick();
        EXPECT_EQ(zinas.shown, QStringList{AtteikumaZina(RakstitajaVeids::SpecCenas, Darbiba::Labot)});
        EXPECT_EQ(zinas.answers.size(), 1u) << "a question was asked before the refusal";
        delete k;
    });
    EXPECT_EQ(specCenas(), bija);
}

} // namespace
