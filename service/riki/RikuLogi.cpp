#include "service/riki/RikuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/riki/DzestOperacijuProtokolsForm.h"
#include "service/riki/ErrorInfoMyForm.h"

void RegistretRikuLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    const auto protokols = [sesija](QWidget* o) -> QWidget* {
        return GetDzestOperacijuProtokols(o, sesija());
    };
    r.izvelne("Opercijuprotokoladzana1", "TDzestOperacijuProtokols", protokols, false);
    r.tulkojams(
        "DzestOperacijuProtokols", [] { return DzestOperacijuProtokols != nullptr; }, protokols);
    const auto pieteikumi = [sesija](QWidget* o) -> QWidget* { return GetErrorInfoMy(o, sesija()); };
    r.izvelne("InformcijauzTOLVERN1", "TErrorInfoMy", pieteikumi, false);
    r.tulkojams(
        "ErrorInfoMy", [] { return ErrorInfoMy != nullptr; }, pieteikumi);
}
