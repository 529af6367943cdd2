/*
 * Registers three windows, each as a menu row and as a translatable window, with one opening
 * function serving both.
 */
#include "service/riki/RikuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/riki/ApkalpesProcentiForm.h"
#include "service/riki/DzestOperacijuProtokolsForm.h"
#include "service/riki/ErrorInfoMyForm.h"

void RegistretRikuLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    // The session function is captured by value, because the registry calls these functions after
    // RegistretRikuLogus has returned.
    const auto protokols = [sesija](QWidget* o) -> QWidget* {
        return GetDzestOperacijuProtokols(o, sesija());
    };
    r.izvelne("Opercijuprotokoladzana1", "TDzestOperacijuProtokols", protokols, false);
    // The first function only tells whether the window exists, by its global pointer, without
    // creating it.
    r.tulkojams(
        "DzestOperacijuProtokols", [] { return DzestOperacijuProtokols != nullptr; }, protokols);
    const auto pieteikumi = [sesija](QWidget* o) -> QWidget* { return GetErrorInfoMy(o, sesija()); };
    r.izvelne("InformcijauzTOLVERN1", "TErrorInfoMy", pieteikumi, false);
    r.tulkojams(
        "ErrorInfoMy", [] { return ErrorInfoMy != nullptr; }, pieteikumi);
    const auto procenti = [sesija](QWidget* o) -> QWidget* { return GetApkalpesProcenti(o, sesija()); };
    r.izvelne("ApkelpesUzturanasprocenti1", "TApkalpesProcenti", procenti);
    r.tulkojams(
        "ApkalpesProcenti", [] { return ApkalpesProcenti != nullptr; }, procenti);
}

ZOVADE_LOGI(service_riki, [](LoguRegistrs& r) { RegistretRikuLogus(r, r.Sesija()); });
