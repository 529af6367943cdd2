#include "app/Logi.h"
#include "Klasifikatori/agenti/AgentiSarForm.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "Klasifikatori/koki/KlientuGrupSarForm.h"
#include "Klasifikatori/koki/N_TIKLSSarForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "app/AutomatiskieProcesi.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "documents/atlase/AtlaseAtskForm.h"
#include "documents/izrakstisana/AtkartPZNumuriJautajumsForm.h"
#include "documents/izrakstisana/UzDisketesForm.h"

// One row per window; give a row its accessor when the window's subsystem lands, e.g.
//   {"Apmaksa1", "TApmaksas", [](QWidget* o) -> QWidget* { return GetApmaksas(o); }},
// Windows that need a field set before showing set it in the same lambda.
std::vector<LogaIeraksts>& LoguTabula() {
    static std::vector<LogaIeraksts> t = {
        // Dati
        {"Pavadzmjureistrcija1", "To_pavadz", {}},
        {"Apmaksa1", "TApmaksas", {}},
        {"Prvietoana1", "To_parpav", {}},
        {"Prcenoana1", "TParcenosana", {}},
        {"Preuatlikumi1", "TAtlikumi", {}},
        {"MenuAtgriezana1", "TAtgriezsana", {}},
        {"Pasutijumi1", "TPasutijumi", {}},
        {"Pavadzmjuizrakstana1", "TIzrakstisana", {}},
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
        {"Valtas1", "TValutas", {}},
        {"Aenti1", "TAgentiSar", [](QWidget* o) -> QWidget* { return CreateAgentiSar(o); }},
        // rights code "7", as every opener passes
        {"Papildusgrupa11", "Tn_PapildGrup1", {}},
        {"Veikalutkli1", "TN_TIKLSSar", [](QWidget* o) { return GetN_TIKLSSar(o); }},
        // Atskaites
        {"Atskaitesparprecm1", "TAtskZovade", {}},
        {"Atskaitesparklientiem1", "TAtskKlienti", {}},
        {"Atskaitesparpavadzmm1", "TAtskPavadzimes", {}},
        {"Apmaksuunprvietoanasatskaites1", "TAtskApmaksPav", {}},
        {"Specilsstatistikasatskaites1", "TAtskSpecStatistika", {}},
        {"Preurealizcijadienugriezum1", "TRealizPaDienam", {}},
        {"Realizcijaunatgrieztspaprecm1", "TRealizUnAtgrPaPrece", {}},
        {"Brutopeaprecmnodaugriezum1", "TBrutoPaNodalam", {}},
        {"Preuaprite1", "TPrecuAprite", {}},
        // Serviss
        {"Sistmasiestdana1", "TSysCon", {}},
        {"Paizmaksaspieirana1", "TIepCenSad", {}},
        {"Tekooatlikumuaprins1", "TTekAtlikApr", {}},
        {"Lietotjutiesbas1", "TLietotajuTiesibas", {}},
        {"WWWlietotjutiesbas1", "TOWebUser", {}},
        {"Periodubloana1", "TAtlautasDienas", {}},
        // the three below get the main database's file name (GalvenasDatuBazesFails)
        {"ONLINEdatusinhronizcija1", "TSinhronizacija", {}},
        {"PreuKlientumaia1", "TPreceKlientMaina", {}},
        {"Preuatlikumuizldzinananoinventarizcijas1", "TInvIzlidz", {}},
        {"oferuReisupieirana1", "TReisuPieskirsana", {}},
        {"Datuarhivana1", "TArhivesana", {}},
        {"Datukopanaarattranu1", "TDatuAttirisana", {}},
        {"Opercijuprotokoladzana1", "TDzestOperacijuProtokols", {}, false},
        {"emailizstanaklientiem1", "TE_MailSend", {}},
        {"Akcijuautoprcenoana1", "TAkcijuAutoParcenosana", {}},
        {"Lietotjuuzdevumi1", "TTasks", {}},
        {"Lokalizcija1", "Tn_valodas", {}, false},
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
        {"btMemoryZovade", "TMemoryZovade", {}},
    };
    return t;
}

LogaIeraksts* AtrastLogu(const QString& izvelne) {
    for (LogaIeraksts& e : LoguTabula())
        if (e.izvelne == izvelne) return &e;
    return nullptr;
}

KlasifikatoraPieeja& KlasifikatoraLogs() {
    static KlasifikatoraPieeja f; // CreateKlasifikators, then its rights code and table
    return f;
}

BrivasFormasPieeja& BrivasFormasLogs() {
    static BrivasFormasPieeja f; // new TBrevnikMain(...)
    return f;
}

void RegistretAutomatiskosDarbus(TAutomatiskieProcesi& procesi, QWidget* owner) {
    // One line per worker when its window lands, e.g.
    //   procesi.RegistretDarbu("RunParbAkcPardCenas", [owner] { ... GetAkcijuAutoParcenosana(owner) ... });
    (void)procesi;
    (void)owner;
}

QWidget* AtvertLoguZemakajiem(Window w, QWidget* owner) {
    // no default: the compiler names a window of the list that has no case here
    switch (w) {
    case Window::AtkartPZNumuriJautajums:
        return GetAtkartPZNumuriJautajums(owner);
    case Window::AtlaseAtsk:
        return GetAtlaseAtsk(owner);
    case Window::n_klientSaraksts:
        return Getn_klientSaraksts(owner);
    case Window::NodalasSar:
        return CreateNodalasSar(owner);
    case Window::AgentiSar:
        return CreateAgentiSar(owner);
    case Window::n_klprec:
        return Getn_klprec(owner);
    // their windows are not built yet: the commands that open them stay disabled
    case Window::Klasifikators:
        return nullptr;
    }
    return nullptr;
}

db::Condition UzDisketesAtlase(QWidget* owner, int dokumentuVeids) {
    TAtlaseAtsk* a = RaditAtlaseAtsk(owner);
    a->PaslepptVisasLapas();
    a->RaditLapu(a->Nodalas);
    a->RaditLapu(a->Klienti);
    a->showModal(owner);
    // transfers have no client column: a client chosen for sales must not break their export
    if (dokumentuVeids == 1) return VeidotAtlasesWhere({a->NodalaWhere, a->KlientsWhere});
    return VeidotAtlasesWhere({a->NodalaUzWhere});
}

void RegistretLogusZemakajiem() {
    SetWindowOpener(&AtvertLoguZemakajiem);
    TUzDisketes::Atlase = &UzDisketesAtlase;
}
