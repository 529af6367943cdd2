#include "service/aprekini/AprekinuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "service/aprekini/TekAtlikAprForm.h"

void RegistretAprekinuLogus(LoguRegistrs& r, std::function<SesijasVide()> sesija) {
    const auto logs = [sesija](QWidget* o) -> QWidget* { return GetTekAtlikApr(o, sesija()); };
    r.izvelne("Tekooatlikumuaprins1", "TTekAtlikApr", logs);
    r.tulkojams(
        "TekAtlikApr", [] { return TekAtlikApr != nullptr; }, logs);
}
