/*
 * Ties the goods reports to the rest of the program by name. One function fills in the registries:
 * the window registry gets factories for three main-menu rows and for one selection window that
 * can be translated, and the registry of print forms gets a factory for each form under a text
 * key. No window or form is built at this point; a factory runs when its window or form is asked
 * for. The macro at the end names the function together with reports_goods.
 */
#include "reports/goods/PrecuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/output/DrukasFormas.h"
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

// The window factories capture r by reference and call r.Dati() when they run, so the registry
// must outlive them, and they use the session it gives at that moment. The same holds for the
// selection window registered last, which also takes its database connection from that session.
// Its first lambda only tests whether the window's global pointer is set, so asking does not
// create the window.
void RegistretPrecuAtskaisuLogus(LoguRegistrs& r) {
    // the main menu's rows
    r.izvelne("Preurealizcijadienugriezum1", "TRealizPaDienam",
              [&r](QWidget* o) -> QWidget* { return GetRealizPaDienam(o, r.Dati()); });
    // The first text is the key of the menu row and the second the class name of the window. Both
    // are plain strings, so the compiler does not notice when either goes out of step with the
    // menu or the class.
    r.izvelne("Realizcijaunatgrieztspaprecm1", "TRealizUnAtgrPaPrece",
              [&r](QWidget* o) -> QWidget* { return GetRealizUnAtgrPaPrece(o, r.Dati()); });
    r.izvelne("Preuaprite1", "TPrecuAprite",
              [&r](QWidget* o) -> QWidget* { return GetPrecuAprite(o, r.Dati()); });

    // print forms made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // These factories capture nothing: the connection comes in with each call, so a form works on
    // whichever connection its caller passes. The caller receives the form in a unique_ptr and
    // owns it. The key is the class name without its leading T, and a caller has to spell it
    // exactly so.
    d.registret(QStringLiteral("PrPrecuSaraksts"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuSaraksts>(c); });
    d.registret(QStringLiteral("PrRealizDaudzSvarsSum"),
                [](db::Connection& c) { return std::make_unique<TPrRealizDaudzSvarsSum>(c); });
    d.registret(QStringLiteral("PrAktivizetasZovade"),
                [](db::Connection& c) { return std::make_unique<TPrAktivizetasZovade>(c); });
    d.registret(QStringLiteral("PrPrecuKartina"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuKartina>(c); });
    d.registret(QStringLiteral("PrRealizPrecGrup"),
                [](db::Connection& c) { return std::make_unique<TPrRealizPrecGrup>(c); });
    d.registret(QStringLiteral("PrRealizPrecGrupIzrSanAtlik"),
                [](db::Connection& c) { return std::make_unique<TPrRealizPrecGrupIzrSanAtlik>(c); });
    d.registret(QStringLiteral("PrZovadeABC"),
                [](db::Connection& c) { return std::make_unique<TPrZovadeABC>(c); });
    d.registret(QStringLiteral("PrPrecuPietiekamiba"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuPietiekamiba>(c); });
    d.registret(QStringLiteral("PrRealizPaNodalamQuorvel"),
                [](db::Connection& c) { return std::make_unique<TPrRealizPaNodalamQuorvel>(c); });
    d.registret(QStringLiteral("PrPrecuKartina3Papildcena"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuKartina3Papildcena>(c); });
    d.registret(QStringLiteral("PrPrecuKartinaGimbrel"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuKartinaGimbrel>(c); });
    d.registret(QStringLiteral("PrPrecuKartinaAkcizeta"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuKartinaAkcizeta>(c); });
    d.registret(QStringLiteral("PrSertifKartina"),
                [](db::Connection& c) { return std::make_unique<TPrSertifKartina>(c); });
    d.registret(QStringLiteral("PrSertAtlikumi"),
                [](db::Connection& c) { return std::make_unique<TPrSertAtlikumi>(c); });
    d.registret(QStringLiteral("PrRealizAtskCrastel"),
                [](db::Connection& c) { return std::make_unique<TPrRealizAtskCrastel>(c); });
    d.registret(QStringLiteral("PrRealizPreceKlientsTab2"),
                [](db::Connection& c) { return std::make_unique<TPrRealizPreceKlientsTab2>(c); });
    d.registret(QStringLiteral("PrPriceListArKlientu"),
                [](db::Connection& c) { return std::make_unique<TPrPriceListArKlientu>(c); });
    d.registret(QStringLiteral("PrPriceListTilpIep"),
                [](db::Connection& c) { return std::make_unique<TPrPriceListTilpIep>(c); });
    d.registret(QStringLiteral("PrPriceList1_2Artikuls"),
                [](db::Connection& c) { return std::make_unique<TPrPriceList1_2Artikuls>(c); });
    d.registret(QStringLiteral("PrPriceListArBildi"),
                [](db::Connection& c) { return std::make_unique<TPrPriceListArBildi>(c); });
    d.registret(QStringLiteral("PrPriceZeltrik"),
                [](db::Connection& c) { return std::make_unique<TPrPriceZeltrik>(c); });
    d.registret(QStringLiteral("PrIepakojums"),
                [](db::Connection& c) { return std::make_unique<TPrIepakojums>(c); });
    d.registret(QStringLiteral("PrIepakojumsArDalijumu"),
                [](db::Connection& c) { return std::make_unique<TPrIepakojumsArDalijumu>(c); });
    // A further print form needs both its header at the top and an entry of its own here; without
    // the entry the program still compiles, but the form cannot be made by name.
    d.registret(QStringLiteral("PrAkcijas"),
                [](db::Connection& c) { return std::make_unique<TPrAkcijas>(c); });

    // collected by the localisation editor
    r.tulkojams(
        "KlientuStrukturvAtlase", [] { return KlientuStrukturvAtlase != nullptr; },
        [&r](QWidget* o) -> QWidget* { return GetKlientuStrukturvAtlase(o, *r.Dati().ZOVADE_DB); });
}

// Nothing above calls the function, so the entries depend on this line.
ZOVADE_LOGI(reports_goods, &RegistretPrecuAtskaisuLogus);
