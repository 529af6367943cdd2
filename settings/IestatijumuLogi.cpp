#include "settings/IestatijumuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "settings/AizliegtPardCenas.h"
#include "settings/AtributiOpcijasForm.h"
#include "settings/E_MailSend.h"
#include "settings/LietotajaIzvelne.h"
#include "settings/LietotajuTiesibasForm.h"
#include "settings/OWebUserForm.h"
#include "settings/SysConForm.h"
#include "settings/TasksForm.h"
#include "settings/n_valodasForm.h"

void RegistretIestatijumuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Sistmasiestdana1", "TSysCon", [](QWidget* o) { return GetSysCon(o); });
    r.izvelne("Lietotjutiesbas1", "TLietotajuTiesibas",
              [](QWidget* o) -> QWidget* { return GetLietotajuTiesibas(o); });
    r.izvelne("WWWlietotjutiesbas1", "TOWebUser", [](QWidget* o) -> QWidget* { return GetOWebUser(o); });
    r.izvelne("emailizstanaklientiem1", "TE_MailSend", [](QWidget* o) { return GetE_MailSend(o); });
    r.izvelne("Lietotjuuzdevumi1", "TTasks", [](QWidget* o) -> QWidget* { return GetTasks(o); });
    r.izvelne(
        "Lokalizcija1", "Tn_valodas", [](QWidget* o) -> QWidget* { return Getn_valodas(o); }, false);

    // collected by the localisation editor
    r.tulkojams("E_MailSend", [](QWidget* o) -> QWidget* { return GetE_MailSend(o); });
    r.tulkojams("SysCon", [](QWidget* o) -> QWidget* { return GetSysCon(o); });
    r.tulkojams("AtributiOpcijas", [](QWidget* o) -> QWidget* { return new TAtributiOpcijas(o); });
    r.tulkojams("IzvelnesKonfig", [](QWidget* o) -> QWidget* { return RaditIzvelnesKonfig(o); });
    r.tulkojams("LietotajuTiesibas", LietotajuTiesibas, &GetLietotajuTiesibas);
    r.tulkojams("AizliegtPardCenas", AizliegtPardCenas, &GetAizliegtPardCenas);
    r.tulkojams("OWebUser", OWebUser, &GetOWebUser);
    r.tulkojams("Tasks", Tasks, &GetTasks);
}

ZOVADE_LOGI(settings, &RegistretIestatijumuLogus);
