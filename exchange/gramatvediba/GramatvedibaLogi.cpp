#include "exchange/gramatvediba/GramatvedibaLogi.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/LoguRegistrs.h"
#include "exchange/gramatvediba/AtgriesanasKontesanaForm.h"
#include "exchange/gramatvediba/ExpQuivoForm.h"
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
            return s.c ? GetAtgriesanasKontesana(o, *s.c, s.lietotajs) : nullptr;
        });
    SetAtgriesanasKontuAtvertajs(&RaditAtgriesanasKontesanu);

    // the Horizon export after the bank's payment files: the window made hidden when it is not there
    // yet; no sender marks the timer's run, which shows no box; a failure waits in the error log and
    // the timer goes on
    r.darbsArRezultatu("TExpQuivo::btHorizonExportsClick", [sesija](const DarbaVide& v) {
        const auto kluda = [&sesija](const QString& teksts) {
            const SesijasVide s = sesija ? sesija() : SesijasVide{};
            if (s.zurnals)
                InsertErrorDB(*s.zurnals, s.lietotajs.LietotajaVards,
                              QStringLiteral("TExpQuivo::btHorizonExportsClick"), teksts);
        };
        try {
            return GetExpQuivo(v.owner)->btHorizonExportsClick(nullptr);
        } catch (const core::Error& e) {
            kluda(e.message());
        } catch (const std::exception& e) {
            kluda(QString::fromLocal8Bit(e.what()));
        }
        return true;
    });
}

ZOVADE_LOGI(exchange_gramatvediba, [](LoguRegistrs& r) { RegistretGramatvedibasLogus(r, r.Sesija()); });
