#include "service/sinhronizacija/SinhronizacijasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/sinhronizacija/SinhronizacijaForm.h"

void RegistretSinhronizacijasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija,
                                   std::function<QString()> darbaBaze) {
    const auto logs = [sesija, darbaBaze](QWidget* o) -> QWidget* {
        TSinhronizacija* w = GetSinhronizacija(o, sesija());
        w->DarbaBaze = darbaBaze();
        return w;
    };
    r.izvelne("ONLINEdatusinhronizcija1", "TSinhronizacija", logs);
    r.tulkojams(
        "Sinhronizacija", [] { return Sinhronizacija != nullptr; }, logs);
}
