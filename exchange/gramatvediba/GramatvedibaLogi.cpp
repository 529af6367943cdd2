#include "exchange/gramatvediba/GramatvedibaLogi.h"
#include "common/data/LoguRegistrs.h"

void RegistretGramatvedibasLogus(LoguRegistrs& r, QuivoSesijasAvots sesija) {
    IestatitQuivoSesiju(std::move(sesija));
    r.izvelne("UzQUIVOfinansuuzskaitessistmu1", "TExpQuivo",
              [](QWidget* o) -> QWidget* { return GetExpQuivo(o); });
    r.tulkojams("ExpQuivo", ExpQuivo, &GetExpQuivo);
}
