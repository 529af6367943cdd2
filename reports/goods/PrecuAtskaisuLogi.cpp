#include "reports/goods/PrecuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "reports/goods/KlientuStrukturvAtlaseForm.h"
#include "reports/goods/PrAkcijasForm.h"
#include "reports/goods/PrAktivizetasZovadeForm.h"
#include "reports/goods/PrIepakojumsArDalijumuForm.h"
#include "reports/goods/PrIepakojumsForm.h"
#include "reports/goods/PrPrecuKartina3PapildcenaForm.h"
#include "reports/goods/PrPrecuKartinaAkcizetaForm.h"
#include "reports/goods/PrPrecuKartinaForm.h"
#include "reports/goods/PrPrecuKartinaGimbrelForm.h"
#include "reports/goods/PrPrecuPietiekamibaForm.h"
#include "reports/goods/PrPrecuSarakstsForm.h"
#include "reports/goods/PrPriceList1_2ArtikulsForm.h"
#include "reports/goods/PrPriceListArBildiForm.h"
#include "reports/goods/PrPriceListArKlientuForm.h"
#include "reports/goods/PrPriceListTilpIepForm.h"
#include "reports/goods/PrPriceZeltrikForm.h"
#include "reports/goods/PrRealizAtskCrastelForm.h"
#include "reports/goods/PrRealizDaudzSvarsSumForm.h"
#include "reports/goods/PrRealizPaNodalamQuorvelForm.h"
#include "reports/goods/PrRealizPrecGrupForm.h"
#include "reports/goods/PrRealizPrecGrupIzrSanAtlikForm.h"
#include "reports/goods/PrRealizPreceKlientsTab2Form.h"
#include "reports/goods/PrSertAtlikumiForm.h"
#include "reports/goods/PrSertifKartinaForm.h"
#include "reports/goods/PrZovadeABCForm.h"
#include "reports/goods/PrecuApriteForm.h"
#include "reports/goods/RealizPaDienamForm.h"
#include "reports/goods/RealizUnAtgrPaPreceForm.h"

void RegistretPrecuAtskaisuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Preurealizcijadienugriezum1", "TRealizPaDienam",
              [](QWidget* o) -> QWidget* { return GetRealizPaDienam(o); });
    r.izvelne("Realizcijaunatgrieztspaprecm1", "TRealizUnAtgrPaPrece",
              [](QWidget* o) -> QWidget* { return GetRealizUnAtgrPaPrece(o); });
    r.izvelne("Preuaprite1", "TPrecuAprite", [](QWidget* o) -> QWidget* { return GetPrecuAprite(o); });

    // opened by name from lower libraries
    r.logs("PrPrecuSaraksts", [](QWidget* o) -> QWidget* { return GetPrPrecuSaraksts(o); });
    r.logs("PrRealizDaudzSvarsSum", [](QWidget* o) -> QWidget* { return GetPrRealizDaudzSvarsSum(o); });
    r.logs("PrAktivizetasZovade", [](QWidget* o) -> QWidget* { return GetPrAktivizetasZovade(o); });
    r.logs("PrPrecuKartina", [](QWidget* o) -> QWidget* { return GetPrPrecuKartina(o); });
    r.logs("PrRealizPrecGrup", [](QWidget* o) -> QWidget* { return GetPrRealizPrecGrup(o); });
    r.logs("PrRealizPrecGrupIzrSanAtlik",
           [](QWidget* o) -> QWidget* { return GetPrRealizPrecGrupIzrSanAtlik(o); });
    r.logs("PrZovadeABC", [](QWidget* o) -> QWidget* { return GetPrZovadeABC(o); });
    r.logs("PrPrecuPietiekamiba", [](QWidget* o) -> QWidget* { return GetPrPrecuPietiekamiba(o); });
    r.logs("PrRealizPaNodalamQuorvel", [](QWidget* o) -> QWidget* { return GetPrRealizPaNodalamQuorvel(o); });
    r.logs("PrPrecuKartina3Papildcena",
           [](QWidget* o) -> QWidget* { return GetPrPrecuKartina3Papildcena(o); });
    r.logs("PrPrecuKartinaGimbrel", [](QWidget* o) -> QWidget* { return GetPrPrecuKartinaGimbrel(o); });
    r.logs("PrPrecuKartinaAkcizeta", [](QWidget* o) -> QWidget* { return GetPrPrecuKartinaAkcizeta(o); });
    r.logs("PrSertifKartina", [](QWidget* o) -> QWidget* { return GetPrSertifKartina(o); });
    r.logs("PrSertAtlikumi", [](QWidget* o) -> QWidget* { return GetPrSertAtlikumi(o); });
    r.logs("PrRealizAtskCrastel", [](QWidget* o) -> QWidget* { return GetPrRealizAtskCrastel(o); });
    r.logs("PrRealizPreceKlientsTab2", [](QWidget* o) -> QWidget* { return GetPrRealizPreceKlientsTab2(o); });
    r.logs("PrPriceListArKlientu", [](QWidget* o) -> QWidget* { return GetPrPriceListArKlientu(o); });
    r.logs("PrPriceListTilpIep", [](QWidget* o) -> QWidget* { return GetPrPriceListTilpIep(o); });
    r.logs("PrPriceList1_2Artikuls", [](QWidget* o) -> QWidget* { return GetPrPriceList1_2Artikuls(o); });
    r.logs("PrPriceListArBildi", [](QWidget* o) -> QWidget* { return GetPrPriceListArBildi(o); });
    r.logs("PrPriceZeltrik", [](QWidget* o) -> QWidget* { return GetPrPriceZeltrik(o); });
    r.logs("PrIepakojums", [](QWidget* o) -> QWidget* { return GetPrIepakojums(o); });
    r.logs("PrIepakojumsArDalijumu", [](QWidget* o) -> QWidget* { return GetPrIepakojumsArDalijumu(o); });
    r.logs("PrAkcijas", [](QWidget* o) -> QWidget* { return GetPrAkcijas(o); });

    // collected by the localisation editor
    r.tulkojams("KlientuStrukturvAtlase", KlientuStrukturvAtlase, &GetKlientuStrukturvAtlase);
}
