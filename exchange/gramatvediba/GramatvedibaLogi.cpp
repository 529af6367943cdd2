#include "exchange/gramatvediba/GramatvedibaLogi.h"
#include "common/data/Accessors.h"
#include "common/data/LoguRegistrs.h"
#include "exchange/gramatvediba/AtgriesanasKontesanaForm.h"
#include "exchange/gramatvediba/QuivoParbaudeForm.h"

void RegistretGramatvedibasLogus(LoguRegistrs& r, QuivoSesijasAvots sesija) {
    IestatitQuivoSesiju(sesija);
    r.izvelne("UzQUIVOfinansuuzskaitessistmu1", "TExpQuivo",
              [](QWidget* o) -> QWidget* { return GetExpQuivo(o); });
    r.tulkojams("ExpQuivo", ExpQuivo, &GetExpQuivo);
    r.tulkojams(
        "QuivoParbaude", [] { return QuivoParbaude != nullptr; },
        [sesija](QWidget* o) -> QWidget* { return GetQuivoParbaude(o, sesija); });
    // the posting map edits over the session's connection; without one there is nothing to show
    r.tulkojams(
        "AtgriesanasKontesana", [] { return AtgriesanasKontesana != nullptr; },
        [sesija](QWidget* o) -> QWidget* {
            const SesijasVide s = sesija ? sesija() : SesijasVide{};
            return s.c ? GetAtgriesanasKontesana(o, *s.c) : nullptr;
        });
    SetAtgriesanasKontuAtvertajs(&RaditAtgriesanasKontesanu);
}

ZOVADE_LOGI(exchange_gramatvediba, [](LoguRegistrs& r) { RegistretGramatvedibasLogus(r, r.Sesija()); });
