#include "service/arhivesana/ArhivesanasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/arhivesana/ArhivesanaForm.h"
#include "service/arhivesana/DatuAttirisanaForm.h"

void RegistretArhivesanasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    const auto logs = [sesija](QWidget* o) -> QWidget* { return GetArhivesana(o, sesija()); };
    r.izvelne("Datuarhivana1", "TArhivesana", logs);
    r.tulkojams(
        "Arhivesana", [] { return Arhivesana != nullptr; }, logs);
    const auto samazinasana = [sesija](QWidget* o) -> QWidget* { return GetDatuAttirisana(o, sesija()); };
    r.izvelne("Datukopanaarattranu1", "TDatuAttirisana", samazinasana);
    r.tulkojams(
        "DatuAttirisana", [] { return DatuAttirisana != nullptr; }, samazinasana);
    // the daily backup runs in its window without showing it; a failed one stays due
    r.darbsArRezultatu(QStringLiteral("AutoArhivet"), [sesija](const DarbaVide& v) {
        return ArhivesanaAutomatiski(v.owner, sesija(), v.tagad);
    });
}

bool ArhivesanaAutomatiski(QWidget* owner, const SesijasVide& s, std::function<QDateTime()> pulkstenis) {
    TArhivesana* w = GetArhivesana(owner, s);
    w->Pulkstenis = std::move(pulkstenis);
    return w->AutoArhivet();
}

ZOVADE_LOGI(service_arhivesana, [](LoguRegistrs& r) { RegistretArhivesanasLogus(r, r.Sesija()); });
