#include "service/sinhronizacija/SinhronizacijasLogi.h"
#include "common/data/LoguRegistrs.h"
#include "platform/db/Connection.h"
#include "service/sinhronizacija/SinhronizacijaForm.h"

void RegistretSinhronizacijasLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija,
                                   std::function<QString()> darbaBaze) {
    const auto logs = [sesija, darbaBaze](QWidget* o) -> QWidget* {
        TSinhronizacija* w = GetSinhronizacija(o, sesija());
        w->IestatitDarbaBazi(darbaBaze());
        return w;
    };
    r.izvelne("ONLINEdatusinhronizcija1", "TSinhronizacija", logs);
    r.tulkojams(
        "Sinhronizacija", [] { return Sinhronizacija != nullptr; }, logs);
}

// the synchronisation gets the main database's name each time it is opened
ZOVADE_LOGI(service_sinhronizacija, [](LoguRegistrs& r) {
    const SesijasVidesAvots sesija = r.Sesija();
    RegistretSinhronizacijasLogus(r, sesija, [sesija] {
        const SesijasVide v = sesija();
        return v.c ? v.c->params().database : QString();
    });
});
