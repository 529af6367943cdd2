/*
 * Registers the settings windows with the program's window registry, as main menu rows and as
 * windows open to translation. Nothing is opened here: the registry gets factories that build or
 * fetch a window for an owner when they are called. Most of them read r.Dati() at that moment, so
 * the data need not be ready at registration.
 */
#include "settings/IestatijumuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "settings/AizliegtPardCenas.h"
#include "settings/AtributiOpcijasForm.h"
#include "settings/E_MailSend.h"
#include "settings/LietotajaIzvelne.h"
#include "settings/LietotajuTiesibasForm.h"
#include "settings/OWebUserForm.h"
#include "settings/SysConForm.h"
#include "settings/TasksForm.h"
#include "settings/n_valodasForm.h"

// The lambdas hold r by reference, so the registry must outlive the factories it is given.
void RegistretIestatijumuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Sistmasiestdana1", "TSysCon", [&r](QWidget* o) { return GetSysCon(o, r.Dati()); });
    r.izvelne("Lietotjutiesbas1", "TLietotajuTiesibas",
              [&r](QWidget* o) -> QWidget* { return GetLietotajuTiesibas(o, r.Dati()); });
    r.izvelne("WWWlietotjutiesbas1", "TOWebUser",
              [&r](QWidget* o) -> QWidget* { return GetOWebUser(o, r.Dati()); });
    r.izvelne("emailizstanaklientiem1", "TE_MailSend",
              [&r](QWidget* o) { return GetE_MailSend(o, r.Dati()); });
    r.izvelne("Lietotjuuzdevumi1", "TTasks", [&r](QWidget* o) -> QWidget* { return GetTasks(o, r.Dati()); });
    r.izvelne(
        "Lokalizcija1", "Tn_valodas", [&r](QWidget* o) -> QWidget* { return Getn_valodas(o, r.Dati()); },
        false);

    // collected by the localisation editor
    r.tulkojams("E_MailSend", [&r](QWidget* o) -> QWidget* { return GetE_MailSend(o, r.Dati()); });
    r.tulkojams("SysCon", [&r](QWidget* o) -> QWidget* { return GetSysCon(o, r.Dati()); });
    r.tulkojams("AtributiOpcijas", [](QWidget* o) -> QWidget* { return new TAtributiOpcijas(o); });
    r.tulkojams("IzvelnesKonfig", [&r](QWidget* o) -> QWidget* {
        return RaditIzvelnesKonfig(o, *r.Dati().ZOVADE_DB, r.Dati().LietotajaVards);
    });
    // This form takes a test as well: it looks at the global window pointer when it is called, so
    // the answer follows the window's state then, not at registration.
    r.tulkojams(
        "LietotajuTiesibas", [] { return LietotajuTiesibas != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetLietotajuTiesibas(o, r.Dati()); });
    r.tulkojams(
        "AizliegtPardCenas", [] { return AizliegtPardCenas != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetAizliegtPardCenas(o, r.Dati()); });
    r.tulkojams(
        "OWebUser", [] { return OWebUser != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetOWebUser(o, r.Dati()); });
    r.tulkojams(
        "Tasks", [] { return Tasks != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetTasks(o, r.Dati()); });
}

// Hands over the function's address; the registration runs when that is called with a registry.
ZOVADE_LOGI(settings, &RegistretIestatijumuLogus);
