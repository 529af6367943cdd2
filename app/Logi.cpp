#include "app/Logi.h"
#include "Klasifikatori/agenti/AgentiSarForm.h"
#include "Klasifikatori/agenti/N_agentsEditForm.h"
#include "Klasifikatori/klasifikators/BankaEditForm.h"
#include "Klasifikatori/klasifikators/KlasifEditForm.h"
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "Klasifikatori/klasifikators/MasinaEditForm.h"
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "Klasifikatori/klasifikators/SanemNauduForm.h"
#include "Klasifikatori/klasifikators/ValutasForm.h"
#include "Klasifikatori/klienti/AtlaidesForm.h"
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientuFiltrsForm.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/klienti/NodalasCenasForm.h"
#include "Klasifikatori/klienti/PapildkontiForm.h"
#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "Klasifikatori/koki/N_TIKLSSarForm.h"
#include "Klasifikatori/nodalas/N_departEditForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "Klasifikatori/nodalas/NodaluAtlaseForm.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DForm.h"
#include "Klasifikatori/papildgrupas/PapildGrup1Form.h"
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "Klasifikatori/preces/Papildgrup3Form.h"
#include "Klasifikatori/preces/PardCenuAlgoritmi.h"
#include "Klasifikatori/preces/PiegadatajuIzveleForm.h"
#include "Klasifikatori/preces/PrGrupuSarForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/SertifEditForm.h"
#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "Klasifikatori/preces/SortimentaVide.h"
#include "Klasifikatori/preces/TekAtlikPaNodalam.h"
#include "Klasifikatori/preces/druka/PrKlasifAtskaites.h"
#include "Klasifikatori/preces/druka/PrPrecKartinaKlasifForm.h"
#include "app/AutomatiskieProcesi.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "common/logi/FindN_KLIENTForm.h"
#include "dialogs/AgentuAtlaseForm.h"
#include "dialogs/AtlaseAtskForm.h"
#include "dialogs/JautajumuLogi.h"
#include "dialogs/KolonnuLogi.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "dialogs/PrecuGrupuAtlaseForm.h"
#include "dialogs/ZovadeIzveleForm.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "documents/apmaksas/KasesIenOrderis.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "documents/atgriezsana/druka/PrAtgr9CenaForm.h"
#include "documents/atgriezsana/druka/PrAtgrAlkoholaPZForm.h"
#include "documents/atgriezsana/druka/PrKreditRekSandvorForm.h"
#include "documents/atlikumi/AtlikumiForm.h"
#include "documents/atlikumi/druka/PrAtlikumiForm.h"
#include "documents/atlikumi/druka/PrAtlikumiIMEIForm.h"
#include "documents/izrakstisana/ApmaksatPZForm.h"
#include "documents/izrakstisana/AtkartPZNumuriJautajumsForm.h"
#include "documents/izrakstisana/FimkorIzrakstisanaForm.h"
#include "documents/izrakstisana/IzrakstImportuLogi.h"
#include "documents/izrakstisana/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "documents/izrakstisana/KlientiAgentiForm.h"
#include "documents/izrakstisana/PZDialogi.h"
#include "documents/izrakstisana/ParvietotVisuIzrForm.h"
#include "documents/izrakstisana/PasutAtlaseIzrakstSummariForm.h"
#include "documents/izrakstisana/PavadzVeidsJautajumsForm.h"
#include "documents/izrakstisana/SanemtVisuIzrForm.h"
#include "documents/izrakstisana/TaraRegistracijaForm.h"
#include "documents/izrakstisana/UzDisketesForm.h"
#include "documents/izrakstisana/druka/PrAktsFimkorForm.h"
#include "documents/izrakstisana/druka/PrAlkoholaPZForm.h"
#include "documents/izrakstisana/druka/PrAtliktMaksForm.h"
#include "documents/izrakstisana/druka/PrBistamaKravaForm.h"
#include "documents/izrakstisana/druka/PrCMRBrizaneForm.h"
#include "documents/izrakstisana/druka/PrCMRHarnolForm.h"
#include "documents/izrakstisana/druka/PrInvAngliskiForm.h"
#include "documents/izrakstisana/druka/PrInvAngliskiGalvetraForm.h"
#include "documents/izrakstisana/druka/PrInvQuostelForm.h"
#include "documents/izrakstisana/druka/PrInvoice2Form.h"
#include "documents/izrakstisana/druka/PrInvoiceFendrikArRekvizitiemForm.h"
#include "documents/izrakstisana/druka/PrInvoiceFendrikForm.h"
#include "documents/izrakstisana/druka/PrInvoiceNVSForm.h"
#include "documents/izrakstisana/druka/PrIzrPav2ArtSumForm.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "documents/izrakstisana/druka/PrIzrPavGrupSumForm.h"
#include "documents/izrakstisana/druka/PrIzrSalidzinajumsForm.h"
#include "documents/izrakstisana/druka/PrIzrakstGarPlatForm.h"
#include "documents/izrakstisana/druka/PrKomplektLapaYfrelForm.h"
#include "documents/izrakstisana/druka/PrKreditForm.h"
#include "documents/izrakstisana/druka/PrNorakstAktsIzrakstForm.h"
#include "documents/izrakstisana/druka/PrOstrevForm.h"
#include "documents/izrakstisana/druka/PrPackListForm.h"
#include "documents/izrakstisana/druka/PrPackListLatviskiForm.h"
#include "documents/izrakstisana/druka/PrPackListMuitaskodsForm.h"
#include "documents/izrakstisana/druka/PrPasutRekLigumsForm.h"
#include "documents/izrakstisana/druka/PrPienNodAktsYfrelForm.h"
#include "documents/izrakstisana/druka/PrPienNodIzrKivmarForm.h"
#include "documents/izrakstisana/druka/PrPrecuSpecifikNVSForm.h"
#include "documents/izrakstisana/druka/PrProformaForm.h"
#include "documents/izrakstisana/druka/PrPumrikForm.h"
#include "documents/izrakstisana/druka/PrQelmoForm.h"
#include "documents/izrakstisana/druka/PrRekIepGrupaForm.h"
#include "documents/izrakstisana/druka/PrRekSandvorForm.h"
#include "documents/izrakstisana/druka/PrRekinsA5Form.h"
#include "documents/izrakstisana/druka/PrRekinsBezPVNForm.h"
#include "documents/izrakstisana/druka/PrRekinsForm.h"
#include "documents/izrakstisana/druka/PrTabakaForm.h"
#include "documents/izrakstisana/druka/PrTrelbonForm.h"
#include "documents/izrakstisana/druka/PrWembergForm.h"
#include "documents/izrakstisana/druka/PrZornet_LapinasForm.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "documents/izrakstisana/kase/NoKasesForm.h"
#include "documents/izrakstisana/piegade/OmnivaForm.h"
#include "documents/izrakstisana/piegade/ReisuPieskirsanaForm.h"
#include "documents/izvietojums/PrPZ3DForm.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/parcenosana/druka/NobidesNoCenamForm.h"
#include "documents/parcenosana/druka/PrParcen1RepForm.h"
#include "documents/parcenosana/druka/PrParcenAkcijaForm.h"
#include "documents/parcenosana/druka/PrPlanParcenForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "documents/parvietosana/druka/PrBistamaKravaParvForm.h"
#include "documents/parvietosana/druka/PrCenuParbaudeForm.h"
#include "documents/parvietosana/druka/PrNorakstAktsForm.h"
#include "documents/parvietosana/druka/PrPackListParvForm.h"
#include "documents/parvietosana/druka/PrParvAkcizesForm.h"
#include "documents/parvietosana/druka/PrParvSalidzinajumsForm.h"
#include "documents/parvietosana/druka/PrParvVIDForm.h"
#include "documents/parvietosana/druka/PrParvietPZForm.h"
#include "documents/parvietosana/druka/PrPienNodParvKivmarForm.h"
#include "documents/parvietosana/druka/PrQRDrelmarkForm.h"
#include "documents/pasutijumi/ParvVisuPasutForm.h"
#include "documents/pasutijumi/PasutijumaPietrukaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuStatussForm.h"
#include "documents/pasutijumi/ValutasIzveleForm.h"
#include "documents/pasutijumi/apstrade/GetNumursSerijaForm.h"
#include "documents/pasutijumi/apstrade/PZArAtlasiForm.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinPircForm.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselForm.h"
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaForm.h"
#include "documents/pasutijumi/apstrade/PasutPiegadatForm.h"
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemForm.h"
#include "documents/pasutijumi/druka/PasutijumuFormas.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaForm.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselForm.h"
#include "documents/pasutijumi/piegadatajiem/SummaraPasutAtsifrejumsForm.h"
#include "documents/sanemsana/KasesIzdOrderis.h"
#include "documents/sanemsana/MaksUzdevums.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/SadalPieskIzmForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "reports/atskzovade/AtskZovadeForm.h"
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
#include "reports/grossprofit/BrutoPaNodalamForm.h"
#include "reports/grossprofit/PrBruttoPelnaArPVNForm.h"
#include "reports/grossprofit/PrBruttoPelnaForm.h"
#include "reports/grossprofit/PrBruttoPelnaStrukturvForm.h"
#include "reports/grossprofit/PrGrupuSummasPaMenesiemForm.h"
#include "reports/grossprofit/PrGrupuSummasPaNodalamForm.h"
#include "reports/grossprofit/PrUzcenojumsForm.h"
#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "reports/stock/PrAtlikumiPaNodalamForm.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "reports/stock/PrInvAkts3DForm.h"
#include "reports/stock/PrInvAktsForm.h"
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "reports/stock/PrInvAktsSadalIepCenForm.h"
#include "reports/stock/PrInvAktsSkKasteForm.h"
#include "reports/stock/PrInvKopsavAktsForm.h"
#include "reports/stock/PrInvNeievaditsForm.h"
#include "reports/stock/PrInvSalidz3DForm.h"
#include "reports/stock/PrInvSalidzAktsForm.h"
#include "reports/stock/PrMinAtlForm.h"
#include "reports/stock/PrMinAtlOmberlinForm.h"
#include "reports/stock/PrMinAtlPaNodalamForm.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "reports/stock/PrPasivPrecForm.h"
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"
#include "reports/stock/PrPrecuGrupuLimitiForm.h"
#include "reports/turnover/AkcijuAtlaseApgrAtskForm.h"
#include "reports/turnover/KomentarsApgrInvAktsForm.h"
#include "reports/turnover/PrApgrArPapNodaluForm.h"
#include "reports/turnover/PrApgrAtlikZurn2Form.h"
#include "reports/turnover/PrApgrInvAktsForm.h"
#include "reports/turnover/PrApgrPaNodCrastelForm.h"
#include "reports/turnover/PrApgrSummaraForm.h"
#include "settings/AizliegtPardCenas.h"
#include "settings/E_MailSend.h"
#include "settings/LietotajaIzvelne.h"
#include "settings/LietotajuTiesibasForm.h"
#include "settings/OWebUserForm.h"
#include "settings/SysConForm.h"
#include "settings/TasksForm.h"
#include "settings/n_valodasForm.h"

// One row per window; give a row its accessor when the window's subsystem lands, e.g.
//   {"Apmaksa1", "TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); }},
// Windows that need a field set before showing set it in the same lambda.
std::vector<LogaIeraksts>& LoguTabula() {
    static std::vector<LogaIeraksts> t = {
        // Dati
        {"Pavadzmjureistrcija1", "To_pavadz", [](QWidget* o) -> QWidget* { return Geto_pavadz(o); }},
        {"Apmaksa1", "TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); }},
        {"Prvietoana1", "To_parpav", [](QWidget* o) -> QWidget* { return GetParvietosana(o); }},
        {"Prcenoana1", "TParcenosana", [](QWidget* o) -> QWidget* { return GetParcenosana(o); }},
        {"Preuatlikumi1", "TAtlikumi", [](QWidget* o) -> QWidget* { return GetAtlikumi(o); }},
        {"MenuAtgriezana1", "TAtgriezsana", [](QWidget* o) -> QWidget* { return GetAtgriezsana(o); }},
        {"Pasutijumi1", "TPasutijumi", [](QWidget* o) -> QWidget* { return GetPasutijumi(o); }},
        {"Pavadzmjuizrakstana1", "TIzrakstisana", [](QWidget* o) -> QWidget* { return GetIzrakstisana(o); }},
        {"Projektufinansuvadba1", "TProjektuFinVadiba", {}, false},
        {"Infopanelis1", "TDashBoard", {}, false},
        // Saraksti
        {"Zovade1", "Tn_klprec", [](QWidget* o) -> QWidget* { return Getn_klprec(o); }},
        {"Klienti1", "Tn_klientSaraksts", [](QWidget* o) -> QWidget* { return Getn_klientSaraksts(o); }},
        {"Klientugrupas1", "TKlientuGrupSar", [](QWidget* o) { return GetKlientuGrupSar(o); }},
        // mode 0: the ordinary register, not a picker
        {"NodaasNoliktavas1", "TNodalasSar",
         [](QWidget* o) -> QWidget* {
             TNodalasSar* s = CreateNodalasSar(o);
             s->ParvietosanasRezims = false;
             return s;
         }},
        {"Valtas1", "TValutas", [](QWidget* o) -> QWidget* { return CreateValutas(o); }},
        {"Aenti1", "TAgentiSar", [](QWidget* o) -> QWidget* { return CreateAgentiSar(o); }},
        // rights code "7", as every opener passes
        {"Papildusgrupa11", "Tn_PapildGrup1",
         [](QWidget* o) -> QWidget* {
             QWidget* w = CreateN_PapildGrup1(o, QStringLiteral("7"));
             w->setProperty(PickedKeyProperty, 0); // no preselection, and a double click only closes
             return w;
         }},
        {"Veikalutkli1", "TN_TIKLSSar", [](QWidget* o) { return GetN_TIKLSSar(o); }},
        // Atskaites
        {"Atskaitesparprecm1", "TAtskZovade", [](QWidget* o) -> QWidget* { return GetAtskZovade(o); }},
        {"Atskaitesparklientiem1", "TAtskKlienti", {}},
        {"Atskaitesparpavadzmm1", "TAtskPavadzimes", {}},
        {"Apmaksuunprvietoanasatskaites1", "TAtskApmaksPav", {}},
        {"Specilsstatistikasatskaites1", "TAtskSpecStatistika", {}},
        {"Preurealizcijadienugriezum1", "TRealizPaDienam",
         [](QWidget* o) -> QWidget* { return GetRealizPaDienam(o); }},
        {"Realizcijaunatgrieztspaprecm1", "TRealizUnAtgrPaPrece",
         [](QWidget* o) -> QWidget* { return GetRealizUnAtgrPaPrece(o); }},
        {"Brutopeaprecmnodaugriezum1", "TBrutoPaNodalam",
         [](QWidget* o) -> QWidget* { return BrutoPaNodalamDll(o); }},
        {"Preuaprite1", "TPrecuAprite", [](QWidget* o) -> QWidget* { return GetPrecuAprite(o); }},
        // Serviss
        {"Sistmasiestdana1", "TSysCon", [](QWidget* o) { return GetSysCon(o); }},
        {"Paizmaksaspieirana1", "TIepCenSad", {}},
        {"Tekooatlikumuaprins1", "TTekAtlikApr", {}},
        {"Lietotjutiesbas1", "TLietotajuTiesibas",
         [](QWidget* o) -> QWidget* { return GetLietotajuTiesibas(o); }},
        {"WWWlietotjutiesbas1", "TOWebUser", [](QWidget* o) -> QWidget* { return GetOWebUser(o); }},
        {"Periodubloana1", "TAtlautasDienas", {}},
        // the three below get the main database's file name (GalvenasDatuBazesFails)
        {"ONLINEdatusinhronizcija1", "TSinhronizacija", {}},
        {"PreuKlientumaia1", "TPreceKlientMaina", {}},
        {"Preuatlikumuizldzinananoinventarizcijas1", "TInvIzlidz", {}},
        {"oferuReisupieirana1", "TReisuPieskirsana",
         [](QWidget* o) -> QWidget* { return GetReisuPieskirsana(o); }},
        {"Datuarhivana1", "TArhivesana", {}},
        {"Datukopanaarattranu1", "TDatuAttirisana", {}},
        {"Opercijuprotokoladzana1", "TDzestOperacijuProtokols", {}, false},
        {"emailizstanaklientiem1", "TE_MailSend", [](QWidget* o) { return GetE_MailSend(o); }},
        {"Akcijuautoprcenoana1", "TAkcijuAutoParcenosana",
         [](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o); }},
        {"Lietotjuuzdevumi1", "TTasks", [](QWidget* o) -> QWidget* { return GetTasks(o); }},
        {"Lokalizcija1", "Tn_valodas", [](QWidget* o) -> QWidget* { return Getn_valodas(o); }, false},
        // Datu eksports un imports
        {"Uzkasesunsvaruapartiem1", "TExpKaseSvari", {}},
        {"UzQUIVOfinansuuzskaitessistmu1", "TExpQuivo", {}},
        {"UzPASUTDBF1", "TBrenvoExp", {}},
        {"NoBRENVOpastjumuvaila1", "TBrenvoPasutImp", {}},
        {"UzNielsenFTP1", "TExpNielsen", {}},
        {"DatuapmaiaarWWW", "TWWWEksports", {}},
        {"WooCommerceWWWveikalus", "TWWWWooCommerce", {}, false},
        {"FacepalmWWW", "TWWWFacepalm", {}, false},
        {"ShopifyWWW", "TWWWShopify", {}, false},
        {"PrestashopWWW", "TWWWPrestaShop", {}, false},
        {"PastjumusaemananoEdisoft1", "TEdisoftReceive", {}},
        {"PastjumudatuapmaiaarTelemaa1", "TTelemaRest", {}},
        {"Equinoxdatuapmaia1", "TExpEquinox", {}},
        {"DatuapmaiaarETop1", "TWWWE_Top", {}, false},
        {"DatuapmaiaarD3651", "TExpD365", {}, false},
        {"DatuapmaiaarVIA3L1", "TExpVIA3L", {}, false},
        {"DatuapmaiaERiniXMLformt1", "TExpPEPPOL_E_Rekini", {}, false},
        {"DatueksportsTOPformt1", "TExpTop", {}, false},
        {"Rubexautomtiskieprocesi1", "TRubexAutoProcess", {}},
        // Palīgs
        {"InformcijauzTOLVERN1", "TErrorInfoMy", {}, false},
        // tool button only
        {"btMemoryZovade", "TMemoryZovade", [](QWidget* o) -> QWidget* { return GetMemoryZovade(o); }},
    };
    return t;
}

LogaIeraksts* AtrastLogu(const QString& izvelne) {
    for (LogaIeraksts& e : LoguTabula())
        if (e.izvelne == izvelne) return &e;
    return nullptr;
}

namespace {
// The classifier list with the cards of other kinds' libraries registered.
TKlasifikators* RaditKlasifikatoru(QWidget* owner, const QString& kods = {}) {
    // the discount scale's card lives with the clients
    RegistretKlasifikatoraKarti(KartesVeids::Atlaide, [](QWidget* o, int isn) {
        Tn_atlaides* k = CreateN_atlaides(o);
        k->AtlaidesISN = isn;
        k->showModal(o);
        return k->AtlaidesISN;
    });
    // the manufacturer's card lives with the goods
    RegistretKlasifikatoraKarti(KartesVeids::PapildGrupa3, [](QWidget* o, int isn) {
        Tn_papildgrup3* k = GetN_papildgrup3(o);
        k->IerakstaISN = isn;
        k->showModal(o);
        return int(k->IerakstaISN);
    });
    // and so does the certificate's
    RegistretKlasifikatoraKarti(KartesVeids::Sertifikats, [](QWidget* o, int isn) {
        Tn_sertifEdit* k = GetN_sertifEdit(o);
        k->SertifIsn = isn;
        k->showModal(o);
        return int(k->SertifIsn);
    });
    return CreateKlasifikators(owner, kods);
}
} // namespace

KlasifikatoraPieeja& KlasifikatoraLogs() {
    static KlasifikatoraPieeja f = [](QWidget* o, const QString& kods, const QString& tabula) -> QWidget* {
        TKlasifikators* k = RaditKlasifikatoru(o, kods);
        k->Uzstadit(kods, tabula);
        return k;
    };
    return f;
}

BrivasFormasPieeja& BrivasFormasLogs() {
    static BrivasFormasPieeja f; // new TBrevnikMain(...)
    return f;
}

void RegistretAutomatiskosDarbus(TAutomatiskieProcesi& procesi, QWidget* owner) {
    // One line per worker when its window lands. The promotion runs at start-up show their window,
    // run its check on the day of the jobs' clock and close it.
    auto akcijuDarbs = [&procesi, owner](void (TAkcijuAutoParcenosana::*parbaude)()) {
        return [&procesi, owner, parbaude] {
            TAkcijuAutoParcenosana* w = GetAkcijuAutoParcenosana(owner);
            w->Pulkstenis = [&procesi] { return procesi.Tagad().date(); };
            w->show();
            (w->*parbaude)();
            w->close();
        };
    };
    procesi.RegistretDarbu("RunParbAkcPardCenas",
                           akcijuDarbs(&TAkcijuAutoParcenosana::btParbAkcPardCenasClick));
    procesi.RegistretDarbu("RunParbSpecCenas", akcijuDarbs(&TAkcijuAutoParcenosana::btParbSpecCenasClick));
    procesi.RegistretDarbuArRezultatu("TApmaksHorizonRest::ProcessImports", [owner] {
        return GetApmaksHorizonRest(owner)->ProcessImports(TApmaksHorizonRest::Automatiski);
    });
}

QWidget* AtvertLoguZemakajiem(Window w, QWidget* owner) {
    // no default: the compiler names a window of the list that has no case here
    switch (w) {
    case Window::AtkartPZNumuriJautajums:
        return GetAtkartPZNumuriJautajums(owner);
    case Window::n_klientSaraksts:
        return Getn_klientSaraksts(owner);
    case Window::NodalasSar:
        return CreateNodalasSar(owner);
    case Window::AgentiSar:
        return CreateAgentiSar(owner);
    case Window::BrowFieldSel:
        return GetBrowFieldSel(owner);
    case Window::n_klprec:
        return Getn_klprec(owner);
    case Window::Klasifikators:
        return RaditKlasifikatoru(owner);
    case Window::PrIzrPav:
        return GetPrIzrPav(owner);
    case Window::PrRekinsForm:
        return GetPrRekinsForm(owner);
    case Window::Valutas:
        return CreateValutas(owner);
    case Window::NodaluSarCheck:
        return CreateNodaluSarCheck(owner);
    case Window::PrIzrPav2ArtSum:
        return GetPrIzrPav2ArtSum(owner);
    case Window::PrIzrPavGrupSum:
        return GetPrIzrPavGrupSum(owner);
    case Window::PrRekinsA5Form:
        return GetPrRekinsA5Form(owner);
    case Window::PrRekinsBezPVN:
        return GetPrRekinsBezPVN(owner);
    case Window::PrAlkoholaPZ:
        return GetPrAlkoholaPZ(owner);
    case Window::PrTabaka:
        return GetPrTabaka(owner);
    case Window::PrRekSandvor:
        return GetPrRekSandvor(owner);
    case Window::PrOstrev:
        return GetPrOstrev(owner);
    case Window::PrWemberg:
        return GetPrWemberg(owner);
    case Window::KasesIenOrderis:
        return GetKasesIenOrderisForm(owner);
    case Window::n_PapildGrup1:
        return Getn_PapildGrup1(owner);
    case Window::PrPackList:
        return GetPrPackList(owner);
    case Window::PrPackListMuitaskods:
        return GetPrPackListMuitaskods(owner);
    case Window::PrPackListLatviski:
        return GetPrPackListLatviski(owner);
    case Window::PrInvAngliski:
        return GetPrInvAngliski(owner);
    case Window::PrInvoice2:
        return GetPrInvoice2(owner);
    case Window::PrInvoiceNVS:
        return GetPrInvoiceNVS(owner);
    case Window::PrPrecuSpecifikNVS:
        return GetPrPrecuSpecifikNVS(owner);
    case Window::NodaluAtlaseSortim:
        return CreateNodaluAtlaseSortim(owner);
    case Window::n_klientEdit:
        return CreateN_klientEdit(owner);
    case Window::PrZornet_Lapinas:
        return GetPrZornet_Lapinas(owner);
    case Window::PrIzrSalidzinajums:
        return GetPrIzrSalidzinajums(owner);
    case Window::PrNorakstAktsIzrakst:
        return GetPrNorakstAktsIzrakst(owner);
    case Window::PrPienNodAktsYfrel:
        return GetPrPienNodAktsYfrel(owner);
    case Window::PrKredit:
        return GetPrKredit(owner);
    case Window::PrPienNodIzrKivmar:
        return GetPrPienNodIzrKivmar(owner);
    case Window::PrKomplektLapaYfrel:
        return GetPrKomplektLapaYfrel(owner);
    case Window::PrTrelbon:
        return GetPrTrelbon(owner);
    case Window::PrQelmo:
        return GetPrQelmo(owner);
    case Window::PrProforma:
        return GetPrProforma(owner);
    case Window::PrPumrik:
        return GetPrPumrik(owner);
    case Window::PrAtliktMaks:
        return GetPrAtliktMaks(owner);
    case Window::PrIzrakstGarPlat:
        return GetPrIzrakstGarPlat(owner);
    case Window::PrBistamaKrava:
        return GetPrBistamaKrava(owner);
    case Window::PrPasutRekLigumsForm:
        return GetPrPasutRekLigumsForm(owner);
    case Window::PrRekIepGrupa:
        return GetPrRekIepGrupa(owner);
    case Window::PrAktsFimkor:
        return GetPrAktsFimkor(owner);
    case Window::ApmaksatPZ:
        return GetApmaksatPZ(owner);
    case Window::PrCMRHarnol:
        return GetPrCMRHarnol(owner);
    case Window::PrCMRBrizane:
        return GetPrCMRBrizane(owner);
    case Window::PrInvQuostel:
        return GetPrInvQuostel(owner);
    case Window::PrInvAngliskiGalvetra:
        return GetPrInvAngliskiGalvetra(owner);
    case Window::PrInvoiceFendrik:
        return GetPrInvoiceFendrik(owner);
    case Window::PrInvoiceFendrikArRekvizitiem:
        return GetPrInvoiceFendrikArRekvizitiem(owner);
    case Window::PrPZ3D:
        return RaditPrPZ3D(owner);
    case Window::PrAtgr9Cena:
        return GetPrAtgr9Cena(owner);
    case Window::PrKreditRekSandvor:
        return GetPrKreditRekSandvor(owner);
    case Window::PrAtgrAlkoholaPZ:
        return GetPrAtgrAlkoholaPZ(owner);
    case Window::PrAtgrTabaka:
        return GetPrAtgrTabaka(owner);
    case Window::PrInvAkts:
        return GetPrInvAkts(owner);
    case Window::PrInvAktsIepPard:
        return GetPrInvAktsIepPard(owner);
    case Window::PrInvAktsSkKaste:
        return GetPrInvAktsSkKaste(owner);
    case Window::PrInvAkts3D:
        return GetPrInvAkts3D(owner);
    case Window::PrAtlikumiPaNodalam:
        return GetPrAtlikumiPaNodalam(owner);
    case Window::PrInvSalidzAkts:
        return GetPrInvSalidzAkts(owner);
    case Window::PrInvSalidz3D:
        return GetPrInvSalidz3D(owner);
    case Window::PrInvNeievadits:
        return GetPrInvNeievadits(owner);
    case Window::PrInvAktsSadalIepCen:
        return GetPrInvAktsSadalIepCen(owner);
    case Window::PrInvKopsavAkts:
        return GetPrInvKopsavAkts(owner);
    case Window::PrAtlikumiPrGrupasTek:
        return GetPrAtlikumiPrGrupasTek(owner);
    case Window::PrPasivPrec:
        return GetPrPasivPrec(owner);
    case Window::PrMinAtlOmberlin:
        return GetPrMinAtlOmberlin(owner);
    case Window::PrAtlikUnRezervets:
        return GetPrAtlikUnRezervets(owner);
    case Window::PrMinAtlPaNodalam:
        return GetPrMinAtlPaNodalam(owner);
    case Window::PrMinAtl:
        return GetPrMinAtl(owner);
    case Window::PrAtlikumiUnRealizPaNodalam:
        return GetPrAtlikumiUnRealizPaNodalam(owner);
    case Window::PrNelikvidiCrastel:
        return GetPrNelikvidiCrastel(owner);
    case Window::PrPrecuGrupuLimiti:
        return GetPrPrecuGrupuLimiti(owner);
    case Window::PrPrecuGrLimitiNodalas:
        return GetPrPrecuGrLimitiNodalas(owner);
    case Window::PasutijumuStatus:
        return GetPasutijumuStatus(owner);
    case Window::PasutApstiprinPirc:
        return GetPasutApstiprinPirc(owner);
    case Window::PasutPZSalidzinasana:
        return GetPasutPZSalidzinasana(owner);
    case Window::PasutijumsNoIezimetajiem:
        return GetPasutijumsNoIezimetajiem(owner);
    case Window::PasutPiegadat:
        return GetPasutPiegadat(owner);
    case Window::PasutEditVirsel:
        return GetPasutEditVirsel(owner);
    case Window::PZArAtlasi:
        return GetPZArAtlasi(owner);
    case Window::GetNumursSerija:
        return RaditGetNumursSerija(owner);
    case Window::PrPlanParcen:
        return RaditPrPlanParcen(owner);
    case Window::PrParcen_1Rep:
        return RaditPrParcen_1Rep(owner);
    case Window::PrParcenAkcija:
        return RaditPrParcenAkcija(owner);
    case Window::PrParvietPZ:
        return GetPrParvietPZ(owner);
    case Window::PrCenuParbaude:
        return GetPrCenuParbaude(owner);
    case Window::PrParvSalidzinajums:
        return GetPrParvSalidzinajums(owner);
    case Window::PrNorakstAkts:
        return GetPrNorakstAkts(owner);
    case Window::PrPienNodParvKivmar:
        return GetPrPienNodParvKivmar(owner);
    case Window::PrPackListParv:
        return GetPrPackListParv(owner);
    case Window::PrBistamaKravaParv:
        return GetPrBistamaKravaParv(owner);
    case Window::PrQRDrelmark:
        return GetPrQRDrelmark(owner);
    case Window::PrParvAlkoholaPZ:
        return GetPrParvAlkoholaPZ(owner);
    case Window::PrParvTabaka:
        return GetPrParvTabaka(owner);
    case Window::PrParvVID:
        return GetPrParvVID(owner);
    case Window::PrParvVostrel:
        return GetPrParvVostrel(owner);
    case Window::Omniva:
        return GetOmniva(owner);
    case Window::NobidesNoCenam:
        return RaditNobidesNoCenam(owner);
    case Window::PrAtlikumi:
        return RaditPrAtlikumi(owner);
    case Window::PrAtlikumiIMEI:
        return RaditPrAtlikumiIMEI(owner);
    case Window::PasutPiegArStatistiku:
        return GetPasutPiegArStatistiku(owner);
    case Window::PasutPiegNoMinimuma:
        return GetPasutPiegNoMinimuma(owner);
    case Window::SummaraPasutAtsifrejums:
        return GetSummaraPasutAtsifrejums(owner);
    case Window::PasutGrafiks:
        return GetPasutGrafiks(owner);
    case Window::NoKases:
        return GetNoKases(owner);
    case Window::PrPrecKartinaKlasif:
        return CreatePrPrecKartinaKlasif(owner);
    case Window::PrKlasifZovadeBezKN:
        return CreatePrKlasifZovadeBezKN(owner);
    case Window::PrKlasifPrecuSaraksts:
        return CreatePrKlasifPrecuSaraksts(owner);
    case Window::PrKlasifTara:
        return CreatePrKlasifTara(owner);
    case Window::PrN_KLPRECIzmainas:
        return CreatePrN_KLPRECIzmainas(owner);
    case Window::PrPrecuGruapsZovade:
        return CreatePrPrecuGruapsZovade(owner);
    case Window::n_prgrupSar:
        return Getn_prgrupSar(owner);
    case Window::PiegadatajuIzvele:
        return GetPiegadatajuIzvele(owner);
    case Window::PecuGrupuAtlaseKlients:
        return GetPecuGrupuAtlaseKlients(owner);
    case Window::PrApgrIzversta:
        return GetPrApgrIzversta(owner);
    case Window::PrApgrArPapNodalu:
        return GetPrApgrArPapNodalu(owner);
    case Window::PrApgrAtlikZurn:
        return GetPrApgrAtlikZurn(owner);
    case Window::PrApgrAtlikZurn2:
        return GetPrApgrAtlikZurn2(owner);
    case Window::PrApgrInvAkts:
        return GetPrApgrInvAkts(owner);
    case Window::KomentarsApgrInvAkts:
        return GetKomentarsApgrInvAkts(owner);
    case Window::PrApgrSummara:
        return GetPrApgrSummara(owner);
    case Window::PrApgrPaNodCrastel:
        return GetPrApgrPaNodCrastel(owner);
    case Window::PrPrecuSaraksts:
        return GetPrPrecuSaraksts(owner);
    case Window::PrRealizDaudzSvarsSum:
        return GetPrRealizDaudzSvarsSum(owner);
    case Window::PrAktivizetasZovade:
        return GetPrAktivizetasZovade(owner);
    case Window::PrBruttoPelna:
        return GetPrBruttoPelna(owner);
    case Window::PrBruttoPelnaArPVN:
        return GetPrBruttoPelnaArPVN(owner);
    case Window::PrBruttoPelnaStrukturv:
        return GetPrBruttoPelnaStrukturv(owner);
    case Window::PrUzcenojums:
        return GetPrUzcenojums(owner);
    case Window::PrGrupuSummasPaMenesiem:
        return GetPrGrupuSummasPaMenesiem(owner);
    case Window::PrGrupuSummasPaNodalam:
        return GetPrGrupuSummasPaNodalam(owner);
    case Window::PrPrecuKartina:
        return GetPrPrecuKartina(owner);
    case Window::PrRealizPrecGrup:
        return GetPrRealizPrecGrup(owner);
    case Window::PrRealizPrecGrupIzrSanAtlik:
        return GetPrRealizPrecGrupIzrSanAtlik(owner);
    case Window::PrZovadeABC:
        return GetPrZovadeABC(owner);
    case Window::PrPrecuPietiekamiba:
        return GetPrPrecuPietiekamiba(owner);
    case Window::PrRealizPaNodalamQuorvel:
        return GetPrRealizPaNodalamQuorvel(owner);
    case Window::PrPrecuKartina3Papildcena:
        return GetPrPrecuKartina3Papildcena(owner);
    case Window::PrPrecuKartinaGimbrel:
        return GetPrPrecuKartinaGimbrel(owner);
    case Window::PrPrecuKartinaAkcizeta:
        return GetPrPrecuKartinaAkcizeta(owner);
    case Window::PrSertifKartina:
        return GetPrSertifKartina(owner);
    case Window::PrSertAtlikumi:
        return GetPrSertAtlikumi(owner);
    case Window::PrRealizAtskCrastel:
        return GetPrRealizAtskCrastel(owner);
    case Window::PrRealizPreceKlientsTab2:
        return GetPrRealizPreceKlientsTab2(owner);
    case Window::PrPriceListArKlientu:
        return GetPrPriceListArKlientu(owner);
    case Window::PrPriceListTilpIep:
        return GetPrPriceListTilpIep(owner);
    case Window::PrPriceList1_2Artikuls:
        return GetPrPriceList1_2Artikuls(owner);
    case Window::PrPriceListArBildi:
        return GetPrPriceListArBildi(owner);
    case Window::PrPriceZeltrik:
        return GetPrPriceZeltrik(owner);
    case Window::PrIepakojums:
        return GetPrIepakojums(owner);
    case Window::PrIepakojumsArDalijumu:
        return GetPrIepakojumsArDalijumu(owner);
    case Window::PrAkcijas:
        return GetPrAkcijas(owner);
    }
    return nullptr;
}

// The windows whose texts the localisation editor collects: every window built so far, by form name
// (the object name the window gives itself).
static void RegistretVisusLogus() {
    auto logs = [](const QString& forma, LogaPieeja pieeja) {
        RegisterWindow(
            forma,
            [forma] {
                for (QWidget* w : ui::openForms())
                    if (w->objectName() == forma) return true;
                return false;
            },
            std::move(pieeja));
    };
    logs("n_klientSaraksts", [](QWidget* o) { return Getn_klientSaraksts(o); });
    logs("KlientuGrupSar", [](QWidget* o) { return GetKlientuGrupSar(o); });
    logs("N_TIKLSSar", [](QWidget* o) { return GetN_TIKLSSar(o); });
    logs("NodalasSar", [](QWidget* o) -> QWidget* { return CreateNodalasSar(o); });
    logs("AgentiSar", [](QWidget* o) -> QWidget* { return CreateAgentiSar(o); });
    logs("AtkartPZNumuriJautajums", [](QWidget* o) -> QWidget* { return GetAtkartPZNumuriJautajums(o); });
    logs("AtlaseAtsk", [](QWidget* o) -> QWidget* { return GetAtlaseAtsk(o); });
    logs("PasutijumuStatus", [](QWidget* o) -> QWidget* { return GetPasutijumuStatus(o); });
    logs("PasutApstiprinPirc", [](QWidget* o) -> QWidget* { return GetPasutApstiprinPirc(o); });
    logs("PZArAtlasi", [](QWidget* o) -> QWidget* { return GetPZArAtlasi(o); });
    logs("PasutPiegArStatistiku", [](QWidget* o) -> QWidget* { return GetPasutPiegArStatistiku(o); });
    logs("PasutPiegNoMinimuma", [](QWidget* o) -> QWidget* { return GetPasutPiegNoMinimuma(o); });
    logs("SummaraPasutAtsifrejums", [](QWidget* o) -> QWidget* { return GetSummaraPasutAtsifrejums(o); });
    logs("PasutGrafiks", [](QWidget* o) -> QWidget* { return GetPasutGrafiks(o); });
    logs("PasutVirsel", [](QWidget* o) -> QWidget* { return GetPasutVirsel(o); });
    logs("PasutPZSalidzinasana", [](QWidget* o) -> QWidget* { return GetPasutPZSalidzinasana(o); });
    logs("PasutijumsNoIezimetajiem", [](QWidget* o) -> QWidget* { return GetPasutijumsNoIezimetajiem(o); });
    logs("PasutPiegadat", [](QWidget* o) -> QWidget* { return GetPasutPiegadat(o); });
    logs("PasutEditVirsel", [](QWidget* o) -> QWidget* { return GetPasutEditVirsel(o); });
    logs("GetNumursSerija", [](QWidget* o) -> QWidget* { return RaditGetNumursSerija(o); });
    logs("PasutijumaPietruka", [](QWidget* o) -> QWidget* { return GetPasutijumaPietruka(o); });
    logs("ParvVisuPasut", [](QWidget* o) -> QWidget* { return GetParvVisuPasut(o); });
    logs("ValutasIzvele", [](QWidget* o) -> QWidget* { return GetValutasIzvele(o); });
    logs("AgentuAtlase", [](QWidget* o) -> QWidget* { return RaditAgentuAtlase(o); });
    logs("ArtikulaIzvele", [](QWidget* o) -> QWidget* { return RaditArtikulaIzvele(o); });
    logs("AtverumsIzvele", [](QWidget* o) -> QWidget* { return GetAtverumsIzvele(o); });
    logs("BrowFieldSel", [](QWidget* o) -> QWidget* { return RaditBrowFieldSel(o); });
    logs("FindN_KLIENT", [](QWidget* o) -> QWidget* { return CreateFindN_KLIENT(o); });
    logs("GetDatNoLidz", [](QWidget* o) -> QWidget* { return RaditGetDatNoLidz(o); });
    logs("GetPZSkaits", [](QWidget* o) -> QWidget* { return RaditGetPZSkaits(o); });
    logs("IMEIIevads", [](QWidget* o) -> QWidget* { return RaditIMEIIevads(o); });
    logs("LietotajuAtlase", [](QWidget* o) -> QWidget* { return GetLietotajuAtlase(o); });
    logs("NodaluAtlase", [](QWidget* o) -> QWidget* { return RaditNodaluAtlase(o); });
    logs("NodaluAtlasePieAgenta", [](QWidget* o) -> QWidget* { return CreateNodaluAtlasePieAgenta(o); });
    logs("NodaluAtlaseSortim", [](QWidget* o) -> QWidget* { return CreateNodaluAtlaseSortim(o); });
    logs("NodaluIzveide3D", [](QWidget* o) -> QWidget* { return CreateNodaluIzveide3D(o); });
    logs("NodaluSarCheck", [](QWidget* o) -> QWidget* { return CreateNodaluSarCheck(o); });
    logs("ParcenJautajums", [](QWidget* o) -> QWidget* { return RaditParcenJautajums(o); });
    logs("PrecuGrupuAtlase", [](QWidget* o) -> QWidget* { return GetPrecuGrupuAtlase(o); });
    logs("PzAtlase", [](QWidget* o) -> QWidget* { return RaditPzAtlase(o); });
    logs("UzDisketes", [](QWidget* o) -> QWidget* { return RaditUzDisketes(o); });
    logs("ZovadeIzvele", [](QWidget* o) -> QWidget* { return RaditZovadeIzvele(o); });
    logs("n_agentsEdit", [](QWidget* o) -> QWidget* { return CreateN_agentsEdit(o); });
    logs("n_atlaides", [](QWidget* o) -> QWidget* { return CreateN_atlaides(o); });
    logs("n_departEdit", [](QWidget* o) -> QWidget* { return CreateN_departEdit(o); });
    logs("n_klientEdit", [](QWidget* o) -> QWidget* { return CreateN_klientEdit(o); });
    logs("n_klientFiltrs", [](QWidget* o) -> QWidget* { return CreateN_klientFiltrs(o); });
    logs("n_klprec", [](QWidget* o) -> QWidget* { return Getn_klprec(o); });
    logs("Valutas", [](QWidget* o) -> QWidget* { return CreateValutas(o); });
    logs("SortimComboAtlase", [](QWidget* o) -> QWidget* { return CreateSortimComboAtlase(o); });
    logs("TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); });
    logs("E_MailSend", [](QWidget* o) -> QWidget* { return GetE_MailSend(o); });
    logs("Izrakstisana", [](QWidget* o) -> QWidget* { return GetIzrakstisana(o); });
    logs("IzrakstisanaFiltrs", [](QWidget* o) -> QWidget* { return GetIzrakstisanaFiltrs(o); });
    logs("frmExcelConfig", [](QWidget* o) -> QWidget* { return GetfrmExcelConfig(o); });
    logs("KasesIenOrderis", [](QWidget* o) -> QWidget* { return GetKasesIenOrderisForm(o); });
    logs("KasesIzdOrderis", [](QWidget* o) -> QWidget* { return GetKasesIzdOrderis(o); });
    logs("Klasifikators", [](QWidget* o) -> QWidget* { return GetKlasifikators(o); });
    logs("KlientiAgenti", [](QWidget* o) -> QWidget* { return GetKlientiAgenti(o); });
    logs("TMaksUzd", [](QWidget* o) -> QWidget* { return GetMaksUzd(o); });
    logs("NodalasCenas", [](QWidget* o) -> QWidget* { return GetNodalasCenas(o); });
    logs("Papildkonti", [](QWidget* o) -> QWidget* { return GetPapildkonti(o); });
    logs("PardCenuAlgoritmi", [](QWidget* o) -> QWidget* { return GetPardCenuAlgoritmi(o); });
    logs("o_pavadzSadalPieskIzm", [](QWidget* o) -> QWidget* { return GetSadalPieskIzm(o); });
    logs("SanemNaudu", [](QWidget* o) -> QWidget* { return GetSanemNaudu(o); });
    logs("SortimentaRezgis", [](QWidget* o) -> QWidget* { return GetSortimentaRezgis(o); });
    logs("SortimentaVide", [](QWidget* o) -> QWidget* { return GetSortimentaVide(o); });
    logs("TekAtlikPaNodalam", [](QWidget* o) -> QWidget* { return CreateTekAtlikPaNodalam(o); });
    logs("IzrakstSaraksts", [](QWidget* o) -> QWidget* { return CreateIzrakstSaraksts(o); });
    logs("SysCon", [](QWidget* o) -> QWidget* { return GetSysCon(o); });
    logs("n_bankaEdit", [](QWidget* o) -> QWidget* { return Getn_bankaEdit(o); });
    logs("n_klasifEdit", [](QWidget* o) -> QWidget* { return Getn_klasifEdit(o); });
    logs("n_masinaEdit", [](QWidget* o) -> QWidget* { return Getn_masinaEdit(o); });
    logs("n_projekts", [](QWidget* o) -> QWidget* { return Getn_projekts(o); });
    logs("o_pavadz", [](QWidget* o) -> QWidget* { return Geto_pavadz(o); });
    logs("IzvelnesKonfig", [](QWidget* o) -> QWidget* { return RaditIzvelnesKonfig(o); });
    logs("n_PapildGrup1", [](QWidget* o) { return Getn_PapildGrup1(o); });
    logs("ApmaksatPZ", [](QWidget* o) -> QWidget* { return GetApmaksatPZ(o); });
    logs("NoKases", [](QWidget* o) -> QWidget* { return GetNoKases(o); });
    logs("SanemtVisuIzr", [](QWidget* o) -> QWidget* { return GetSanemtVisuIzr(o); });
    logs("PasutAtlaseIzrakstSummari", [](QWidget* o) -> QWidget* { return GetPasutAtlaseIzrakstSummari(o); });
    logs("FimkorIzrakstisana", [](QWidget* o) -> QWidget* { return GetFimkorIzrakstisana(o); });
    logs("PavadzVeidsJautajums", [](QWidget* o) -> QWidget* { return GetPavadzVeidsJautajums(o); });
    logs("Parcenosana", [](QWidget* o) -> QWidget* { return GetParcenosana(o); });
    logs("AkcijuAutoParcenosana", [](QWidget* o) -> QWidget* { return GetAkcijuAutoParcenosana(o); });
    logs("KomentarsApgrInvAkts", [](QWidget* o) -> QWidget* { return GetKomentarsApgrInvAkts(o); });
    RegisterWindow("LietotajuTiesibas", LietotajuTiesibas, &GetLietotajuTiesibas);
    RegisterWindow("AizliegtPardCenas", AizliegtPardCenas, &GetAizliegtPardCenas);
    RegisterWindow("OWebUser", OWebUser, &GetOWebUser);
    RegisterWindow("Tasks", Tasks, &GetTasks);
    RegisterWindow("KasesIenOrderis", KasesIenOrderis, &GetKasesIenOrderisForm);
    RegisterWindow("ParvietotVisuIzr", ParvietotVisuIzr, &GetParvietotVisuIzr);
    RegisterWindow("PZIzveleApmaksai", PZIzveleApmaksai, &GetPZIzveleApmaksai);
    RegisterWindow("GetPZNumurs", GetPZNumurs, &GetGetPZNumurs);
    RegisterWindow("TaraRegistracija", TaraRegistracija, &GetTaraRegistracija);
    RegisterWindow("Omniva", Omniva, &GetOmniva);
    RegisterWindow("AtskZovade", AtskZovade, &GetAtskZovade);
    RegisterWindow("KlientuStrukturvAtlase", KlientuStrukturvAtlase, &GetKlientuStrukturvAtlase);
}

void RegistretLogusZemakajiem() {
    RegistretVisusLogus();
    SetWindowOpener(&AtvertLoguZemakajiem);
    // the same rule that greys a menu item: no accessor, no window
    SetIzvelnesPunktaParbaude([](const QString& izvelne) {
        const LogaIeraksts* e = AtrastLogu(izvelne);
        return e && e->pieeja;
    });
    KlientuStrukturvAtlasesSlot() = &KlientuStrukturvAtlasit;
    SetUzDisketesAtvertajs([](QWidget* owner, const UzDisketesIevade& ievade) {
        TUzDisketes* u = RaditUzDisketes(owner);
        u->IezimetasPavadzimes = ievade.IezimetasPavadzimes;
        u->DokumentuVeids = ievade.DokumentuVeids;
        u->showModal(owner);
    });
    SetMemoryZovadeAdder([](QWidget* owner, int nodala, const std::vector<std::pair<int, double>>& preces) {
        TMemoryZovade* m = MemoryZovade ? MemoryZovade : GetMemoryZovade(owner);
        for (const auto& [prece, daudzums] : preces) {
            m->IsPrece = prece;
            m->IsNodala = nodala;
            m->Daudzums = daudzums;
            m->AddPreceToMemory();
        }
    });
    // the hub keeps the turnover tab's promotion choice for the life of the program
    static TAkcijuAtlaseApgrAtsk* akcijas = nullptr;
    AkcijuAtlaseApgrAtskPieeja() = {
        [](QWidget* o) { ui::getOrCreate(akcijas, o)->showModal(o); },
        [](QWidget* o) {
            TAkcijuAtlaseApgrAtsk* a = ui::getOrCreate(akcijas, o);
            return AkcijuIzvele{a->TikaiAkcijuZovade(), a->AkcijaNo(), a->AkcijaLidz()};
        }};
    RegistretKasesCekus();
    RegistretPasutijumuFormas();
}
