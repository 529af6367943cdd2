#include "app/Logi.h"
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "Klasifikatori/klienti/AtlaidesForm.h"
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "Klasifikatori/preces/Papildgrup3Form.h"
#include "Klasifikatori/preces/SertifEditForm.h"
#include "app/AutomatiskieProcesi.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/output/Excelexport.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "documents/izrakstisana/UzDisketesForm.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "documents/parcenosana/AkcijuAutoParcenosanaForm.h"
#include "documents/pasutijumi/PasutijumuSanemsana.h"
#include "documents/pasutijumi/druka/PasutijumuFormas.h"
#include "exchange/brenvo/BrenvoExpForm.h"
#include "exchange/brenvo/BrenvoPasutImpForm.h"
#include "exchange/d365/ExpD365Form.h"
#include "exchange/devices/ExpKaseSvariForm.h"
#include "exchange/dravex/DravexApmaina.h"
#include "exchange/dravex/DravexParametriForm.h"
#include "exchange/dravex/FromDravexForm.h"
#include "exchange/edisoft/EdisoftInvoice.h"
#include "exchange/edisoft/EdisoftOrder.h"
#include "exchange/edisoft/EdisoftReceiveForm.h"
#include "exchange/eshop/WWWEksportsForm.h"
#include "exchange/etop/WWWE_TopForm.h"
#include "exchange/facepalm/WWWFacepalmForm.h"
#include "exchange/feeds/LatakkoImportsForm.h"
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "exchange/nielsen/ExpNielsenForm.h"
#include "exchange/peppol/ExpPEPPOL_E_RekiniForm.h"
#include "exchange/prestashop/WWWPrestaShopForm.h"
#include "exchange/rekini/RekiniE_MailForm.h"
#include "exchange/rekini/RekiniWhatsappForm.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "exchange/rekini/RekinuSutitaji.h"
#include "exchange/shopify/WWWShopifyForm.h"
#include "exchange/telema/TelemaRestForm.h"
#include "exchange/top/ExpTopForm.h"
#include "exchange/via3l/ExpVIA3LForm.h"
#include "exchange/warehouse/EquinoxSaskarne.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "exchange/warehouse/RubexAutoProcessForm.h"
#include "exchange/woocommerce/WWWWooCommerceForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Form.h"
#include "reports/brevnik/BrevnikMainForm.h"
#include "reports/goods/KlientuStrukturvAtlaseForm.h"
#include "reports/ramis/AtskHubs.h"
#include "reports/turnover/AkcijuAtlaseApgrAtskForm.h"
#include "service/aprekini/TekAtlikAprForm.h"
#include "service/arhivesana/ArhivesanasLogi.h"
#include "service/pasizmaksa/PasizmaksasLogi.h"
#include "sesija/Kludas.h"
#include <QDir>

namespace {
// The classifier list with the cards of other kinds' libraries registered.
TKlasifikators* RaditKlasifikatoru(QWidget* owner, const QString& kods = {}) {
    // the discount scale's card lives with the clients
    RegistretKlasifikatoraKarti(KartesVeids::Atlaide, [](QWidget* o, int isn) {
        Tn_atlaides* k = CreateN_atlaides(o, *MainFormDati);
        k->AtlaidesISN = isn;
        k->showModal(o);
        return k->AtlaidesISN;
    });
    // the manufacturer's card lives with the goods
    RegistretKlasifikatoraKarti(KartesVeids::PapildGrupa3, [](QWidget* o, int isn) {
        Tn_papildgrup3* k = GetN_papildgrup3(o, *MainFormDati);
        k->IerakstaISN = isn;
        k->showModal(o);
        return int(k->IerakstaISN);
    });
    // and so does the certificate's
    RegistretKlasifikatoraKarti(KartesVeids::Sertifikats, [](QWidget* o, int isn) {
        Tn_sertifEdit* k = GetN_sertifEdit(o, *MainFormDati);
        k->SertifIsn = isn;
        k->showModal(o);
        return int(k->SertifIsn);
    });
    return CreateKlasifikators(owner, *MainFormDati, kods);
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
    static BrivasFormasPieeja f = [](QWidget* o, const QString& vardnica, const QString& datuBaze,
                                     const QString& vardnicasBaze, const QString& virsraksts,
                                     bool utf8) -> QWidget* {
        return JaunsBrevnikMain(o, vardnica, datuBaze, vardnicasBaze, virsraksts, utf8);
    };
    return f;
}

namespace {
// What the exchange windows work with, from the signed-in session (empty before the sign-in).
SesijasVide GalvenaSesija() {
    SesijasVide v;
    if (!MainFormDati) return v;
    v.c = MainFormDati->ZOVADE_DB;
    v.zurnals = MainFormDati->ZOVADE_DB ? &MainFormDati->AutoSavienojums() : nullptr;
    v.lietotajs = MainFormDati->LietotajaDati();
    v.firma = MainFormDati->FirmasDati();
    v.izvadesMape = QDir(DokumentuIzvade::Katalogs()).path() + QLatin1Char('/');
    v.nodosanasMape = QDir(DokumentuIzvade::NodosanasKatalogs()).path() + QLatin1Char('/');
    return v;
}
} // namespace

LoguRegistrs& VisiLogi() {
    static LoguRegistrs& r = []() -> LoguRegistrs& {
        LoguRegistrs& r = ProgrammasLogi();
        // the windows the libraries make work on the signed-in session
        r.UzstaditSesiju(&GalvenaSesija);
        r.UzstaditDatus([] { return MainFormDati; });
        // every linked library registers its own windows from its own folder; the shell names none
        RegistretVisasBibliotekas(r);
        // the classifier list gets the cards of the other kinds' libraries when it opens
        r.logs(QStringLiteral("Klasifikators"), [](QWidget* o) -> QWidget* { return RaditKlasifikatoru(o); });
        return r;
    }();
    return r;
}

std::vector<LogaIeraksts>& LoguTabula() {
    return VisiLogi().rindas();
}

LogaIeraksts* AtrastLogu(const QString& izvelne) {
    return VisiLogi().rinda(izvelne);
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
    procesi.RegistretDarbuArRezultatu("TIepCenSad::AutoPieskirt", [&procesi, owner] {
        return PasizmaksasAutomatiskiPieskirt(owner, GalvenaSesija(), [&procesi] { return procesi.Tagad(); });
    });
    // the timer shows the Telema window for its run and closes it afterwards; a window the user had
    // open stays open
    procesi.RegistretDarbu("RunTelemaExchange", [owner] {
        TTelemaRest* w = GetTelemaRest(owner, GalvenaSesija());
        const bool redzams = w->isVisible();
        w->show();
        w->RunTelemaExchange(TTelemaRest::Automatiski);
        if (!redzams) w->close();
    });
    // the daily backup runs in its window without showing it; a failed one stays due
    procesi.RegistretDarbuArRezultatu("AutoArhivet", [&procesi, owner] {
        return ArhivesanaAutomatiski(owner, GalvenaSesija(), [&procesi] { return procesi.Tagad(); });
    });
    procesi.RegistretDarbu("TExpPEPPOL_E_Rekini::SanemsanasImports", [owner] {
        GetExpPEPPOL_E_Rekini(owner, GalvenaSesija())->SanemsanasImports(TExpPEPPOL_E_Rekini::Automatiski);
    });
    procesi.RegistretDarbu("TExpPEPPOL_E_Rekini::SutitERekinus", [owner] {
        GetExpPEPPOL_E_Rekini(owner, GalvenaSesija())->SutitERekinus(TExpPEPPOL_E_Rekini::Automatiski);
    });
    // the daily point-of-sale export shows the data export window while it runs; a window the user
    // had open stays open
    procesi.RegistretDarbu("AutoExportPOS", [owner] {
        TExpKaseSvari* w = GetExpKaseSvari(owner, GalvenaSesija());
        const bool redzams = w->isVisible();
        w->show();
        w->AutoExportPOS();
        if (!redzams) w->hide();
    });
    // the logistics operator's exports: the window made hidden on the first tick, its status list kept
    procesi.RegistretDarbu("TExpVIA3L::ParvietosanasEksports",
                           [owner] { GetExpVIA3L(owner, &GalvenaSesija)->ParvietosanasEksports(); });
    procesi.RegistretDarbu("TExpVIA3L::IzrakstisanasEksports",
                           [owner] { GetExpVIA3L(owner, &GalvenaSesija)->IzrakstisanasEksports(); });
    procesi.RegistretDarbu("TExpVIA3L::FaktiskoPavadzimjuImports",
                           [owner] { GetExpVIA3L(owner, &GalvenaSesija)->FaktiskoPavadzimjuImports(); });
    // the order register sends its orders to the warehouse system through the exchange window; one
    // road for the program's life, its window made when first needed
    static EquinoxLogaSaskarne equinox(nullptr, &GalvenaSesija);
    equinox = EquinoxLogaSaskarne(owner, &GalvenaSesija);
    IestatitEquinoxSaskarni(&equinox);
    // the warehouse's reports from the VISION folder, from the customer's process window made hidden on
    // first use; a file that fails stays and its error goes to the timer's error report
    procesi.RegistretDarbu("TRubexAutoProcess::ReceiveVision",
                           [owner] { GetRubexAutoProcess(owner, &GalvenaSesija)->ReceiveVision(); });
    procesi.RegistretDarbu("TRubexAutoProcess::SendLTXml", [owner] {
        GetRubexAutoProcess(owner, &GalvenaSesija)->SendLTXml(TRubexAutoProcess::Automatiski);
    });
    // the marketplace's daily stock file, from the customer's process window made hidden on first use
    procesi.RegistretDarbu("TRubexAutoProcess::SendTirgavaXml", [owner] {
        GetRubexAutoProcess(owner, &GalvenaSesija)->SendTirgavaXml(TRubexAutoProcess::Automatiski);
    });
    // the warehouse system's partners, goods and orders: the window made hidden on the first tick, its status
    // list kept
    procesi.RegistretDarbu("TExpEquinox::ExportPartners",
                           [owner] { GetExpEquinox(owner, &GalvenaSesija)->ExportPartners(); });
    procesi.RegistretDarbu("TExpEquinox::ExportArticles",
                           [owner] { GetExpEquinox(owner, &GalvenaSesija)->ExportArticles(); });
    procesi.RegistretDarbu("TExpEquinox::ExportOrders",
                           [owner] { GetExpEquinox(owner, &GalvenaSesija)->ExportOrders(); });
    procesi.RegistretDarbu("TExpEquinox::ImportResults",
                           [owner] { GetExpEquinox(owner, &GalvenaSesija)->ImportResults(); });
    // the weekly sales files: the window opens, exports and closes again, saving the dates it moved on
    procesi.RegistretDarbu("MakeNielsenFiles", [owner] {
        TExpNielsen* w = GetExpNielsen(owner, &GalvenaSesija);
        w->show();
        w->MakeNielsenFiles();
        w->Aizvert();
    });
    // the daily stock rebuild runs in the calculation window, showing its progress in its status bar
    procesi.RegistretDarbu("TekAtlikAprekins", [&procesi, owner] {
        TTekAtlikApr* w = GetTekAtlikApr(owner, GalvenaSesija());
        w->show();
        w->AutoAprekins(procesi.TekAtlikVeids);
    });
    // the EDI operator's pass shows its window while it runs; a window the user had open stays open
    procesi.RegistretDarbu("ProcessEdisoft", [owner] {
        TEdisoftReceive* w = GetEdisoftReceive(owner, GalvenaSesija());
        const bool redzams = w->isVisible();
        w->show();
        w->ProcessEdisoft(TEdisoftReceive::Automatiski);
        if (!redzams) w->hide();
    });
    // the e-shop's four jobs; a job declined because another runs stays due for the next tick
    const auto eshop = [owner] { return GetWWWEksports(owner, GalvenaSesija()); };
    procesi.RegistretLogu("WWWDatuApmaina", [eshop]() -> QWidget* { return eshop(); });
    procesi.RegistretDarbuArRezultatu("TWWWEksports::SendAtlikumi",
                                      [eshop] { return eshop()->SendAtlikumi(); });
    procesi.RegistretDarbuArRezultatu("TWWWEksports::ReceivePasutijumi",
                                      [eshop] { return eshop()->ReceivePasutijumi(); });
    procesi.RegistretDarbuArRezultatu("TWWWEksports::SendKlasifikatori",
                                      [eshop] { return eshop()->SendKlasifikatori(); });
    procesi.RegistretDarbuArRezultatu("TWWWEksports::SendPZVesture",
                                      [eshop] { return eshop()->SendPZVesture(); });
    // the WooCommerce shops' three jobs, in the order the timer runs them
    const auto woo = [owner] { return GetWWWWooCommerce(owner, GalvenaSesija()); };
    procesi.RegistretLogu("WWWWooDatuApmaina", [woo]() -> QWidget* { return woo(); });
    procesi.RegistretDarbuArRezultatu("TWWWWooCommerce::SendZovade", [woo] { return woo()->SendZovade(); });
    procesi.RegistretDarbuArRezultatu("TWWWWooCommerce::SendAtlikumi",
                                      [woo] { return woo()->SendAtlikumi(); });
    procesi.RegistretDarbuArRezultatu("TWWWWooCommerce::ReceivePasutijumi",
                                      [woo] { return woo()->ReceivePasutijumi(); });
    // the Facepalm shop's two jobs
    const auto facepalm = [owner] { return GetWWWFacepalm(owner, GalvenaSesija()); };
    procesi.RegistretLogu("WWWFacepalmDatuApmaina", [facepalm]() -> QWidget* { return facepalm(); });
    procesi.RegistretDarbuArRezultatu("TWWWFacepalm::SendAtlikumi",
                                      [facepalm] { return facepalm()->SendAtlikumi(); });
    procesi.RegistretDarbuArRezultatu("TWWWFacepalm::ReceivePasutijumi",
                                      [facepalm] { return facepalm()->ReceivePasutijumi(); });
    // the E-Top platform's one exchange
    const auto etop = [owner] { return GetWWWE_Top(owner, GalvenaSesija()); };
    procesi.RegistretLogu("tmrWWWE_Top", [etop]() -> QWidget* { return etop(); });
    procesi.RegistretDarbuArRezultatu("TWWWE_Top::ReceivePasutijumi",
                                      [etop] { return etop()->ReceivePasutijumi(); });
    // the Shopify shop's three jobs
    const auto shopify = [owner] { return GetWWWShopify(owner, GalvenaSesija()); };
    procesi.RegistretLogu("tmrWWWShopify", [shopify]() -> QWidget* { return shopify(); });
    procesi.RegistretDarbuArRezultatu("TWWWShopify::SendZovade",
                                      [shopify] { return shopify()->SendZovade(); });
    procesi.RegistretDarbuArRezultatu("TWWWShopify::SendAtlikumi",
                                      [shopify] { return shopify()->SendAtlikumi(); });
    procesi.RegistretDarbuArRezultatu("TWWWShopify::ReceivePasutijumi",
                                      [shopify] { return shopify()->ReceivePasutijumi(); });
    procesi.RegistretLogu("tmrLatakko", [owner] { return GetLatakkoImports(owner, GalvenaSesija()); });
    procesi.RegistretDarbuArRezultatu(
        "TLatakkoImports", [owner] { return GetLatakkoImports(owner, GalvenaSesija())->DienasApmaina(); });
    procesi.RegistretDarbuArRezultatu("TApmaksHorizonRest::ProcessImports", [owner] {
        return GetApmaksHorizonRest(owner)->ProcessImports(TApmaksHorizonRest::Automatiski);
    });
    // the Horizon export after that import: the accounting export window made hidden when it is not
    // there yet; no sender marks the timer's run, which shows no box; a failure waits in the error log
    // and the timer goes on, as after the import
    procesi.RegistretDarbuArRezultatu("TExpQuivo::btHorizonExportsClick", [owner] {
        try {
            VisiLogi();
            return GetExpQuivo(owner)->btHorizonExportsClick(nullptr);
        } catch (const core::Error& e) {
            InsertErrorDB(QStringLiteral("TExpQuivo::btHorizonExportsClick"), e.message());
        } catch (const std::exception& e) {
            InsertErrorDB(QStringLiteral("TExpQuivo::btHorizonExportsClick"),
                          QString::fromLocal8Bit(e.what()));
        }
        return true;
    });
}

namespace {

// The two exchanges a printed waybill may go to: the exchange service (kind 1) and the EDI
// operator's invoice file into the client's folder (kind 3).
struct TKlientuApmaina : IKlientaApmaina {
    TDravexApmaina dravex{&GalvenaSesija};
    void Nodot(int pavadzime, int veids, const QString& mape) override {
        if (veids == 1) dravex.Nodot(pavadzime, veids, mape);
        if (veids != 3) return;
        const SesijasVide v = GalvenaSesija();
        if (v.c) ExpEdisoftInvoice(*v.c, pavadzime, mape, v.izvadesMape);
    }
};

// An exported order to its supplier's exchange: the exchange service, or the EDI operator's order
// file into the order folder (and the supplier's FTP server when its card gives one).
struct TPasutijumuSutitaji : IPasutijumuSutitaji {
    TDravexSutitaji dravex{&GalvenaSesija};
    void Dravex(int pasutijums) override { dravex.Dravex(pasutijums); }
    void Edisoft(int pasutijums, const QString& katalogs, int) override {
        const SesijasVide v = GalvenaSesija();
        // the folder as the receiving window keeps it (older settings hold a file of the folder)
        if (v.c) ExpEdisoftOrder(*v.c, pasutijums, EdisoftMape(katalogs), v.izvadesMape);
    }
    // the Telema window stays hidden when it was not open: the orders window shows the status text
    QString Telema(int pasutijums) override {
        const SesijasVide v = GalvenaSesija();
        if (!v.c) return {};
        return GetTelemaRest(nullptr, v)->TelemaExpOrdersProcess(pasutijums);
    }
};

// The order register's entry that takes orders from the exchange service.
struct TDravexSanemsana : IDravexSanemsana {
    void SanemtPasutijumus(QWidget* owner, int nodala, int agents, int masina) override {
        TFromDravex* w = RaditFromDravex(owner, &GalvenaSesija);
        w->nodala = nodala;
        w->agents = agents;
        w->masina = masina;
        w->veids = 1;
        w->showModal();
    }
};

} // namespace

void RegistretLogusZemakajiem() {
    VisiLogi();
    // the invoice senders: the sales register's two entries and the order register's senders
    RekinuEpastsVieta() = [](QWidget* o, const std::vector<qint64>& pavadzimes, bool eRekins,
                             const QStringList& rinduKartiba) {
        SutitRekinusEpasta(o, GalvenaSesija(), DokPavadzime, pavadzimes, eRekins, {}, rinduKartiba);
    };
    static TRekinuSutitaji sutitaji(nullptr, &GalvenaSesija);
    IestatitDokumentuSutitajus(&sutitaji);
    // a printed waybill goes to its buyer's exchange, an exported order to its supplier's
    static TKlientuApmaina apmaina;
    IestatitKlientaApmainu(&apmaina);
    static TDravexSanemsana dravexSanemsana;
    IestatitDravexSanemsanu(&dravexSanemsana);
    DravexParametruSlot() = [](QWidget* owner, DravexIestatijumi& i) {
        RaditDravexParametri(owner, &GalvenaSesija)->Redigt(i);
    };
    static TPasutijumuSutitaji pasutijumuSutitaji;
    IestatitPasutijumuSutitajus(&pasutijumuSutitaji);
    SetWindowOpener(&AtvertRegistretuLogu);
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
        TMemoryZovade* m = MemoryZovade ? MemoryZovade : GetMemoryZovade(owner, *MainFormDati);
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
