#include "exchange/gramatvediba/GramatvedibaLogi.h"
#include "common/data/Accessors.h"
#include "common/data/LoguRegistrs.h"
#include "exchange/gramatvediba/AtgriesanasKontesanaForm.h"

void RegistretGramatvedibasLogus(LoguRegistrs& r, QuivoSesijasAvots sesija) {
    IestatitQuivoSesiju(std::move(sesija));
    r.izvelne("UzQUIVOfinansuuzskaitessistmu1", "TExpQuivo",
              [](QWidget* o) -> QWidget* { return GetExpQuivo(o); });
    r.tulkojams("ExpQuivo", ExpQuivo, &GetExpQuivo);
    SetAtgriesanasKontuAtvertajs(&RaditAtgriesanasKontesanu);
}
