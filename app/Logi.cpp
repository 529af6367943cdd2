#include "app/Logi.h"
#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "Klasifikatori/klienti/AtlaidesForm.h"
#include "Klasifikatori/preces/MemoryZovadeForm.h"
#include "Klasifikatori/preces/Papildgrup3Form.h"
#include "Klasifikatori/preces/SertifEditForm.h"
#include "app/AutomatiskieProcesi.h"
#include "app/DatuModulis.h"
#include "common/data/Accessors.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/importi/UzDisketesForm.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "documents/pasutijumi/PasutijumuSanemsana.h"
#include "documents/pasutijumi/druka/PasutijumuFormas.h"
#include "exchange/brenvo/BrenvoExpForm.h"
#include "exchange/brenvo/BrenvoPasutImpForm.h"
#include "exchange/d365/ExpD365Form.h"
#include "exchange/dravex/DravexApmaina.h"
#include "exchange/dravex/DravexParametriForm.h"
#include "exchange/dravex/FromDravexForm.h"
#include "exchange/edisoft/EdisoftInvoice.h"
#include "exchange/edisoft/EdisoftOrder.h"
#include "exchange/edisoft/EdisoftReceiveForm.h"
#include "exchange/prestashop/WWWPrestaShopForm.h"
#include "exchange/rekini/RekiniE_MailForm.h"
#include "exchange/rekini/RekiniWhatsappForm.h"
#include "exchange/rekini/RekinuSutisanaDati.h"
#include "exchange/rekini/RekinuSutitaji.h"
#include "exchange/telema/TelemaRestForm.h"
#include "exchange/warehouse/EquinoxSaskarne.h"
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Form.h"
#include "reports/brevnik/BrevnikMainForm.h"
#include "reports/goods/KlientuStrukturvAtlaseForm.h"
#include "reports/ramis/AtskHubs.h"
#include "reports/turnover/AkcijuAtlaseApgrAtskForm.h"
#include "sesija/Kludas.h"
#include <QDir>

namespace {
// The classifier list with the cards of other kinds' libraries registered.
TKlasifikators* RaditKlasifikatoru(QWidget* owner, const QString& kods = {}) {
    // the discount scale's card lives with the clients
    RegistretKlasifikatoraKarti(KartesVeids::Atlaide, [](QWidget* o, int isn) {
        Tn_atlaides* k = CreateN_atlaides(o, ProgrammasLogi().Dati());
        k->AtlaidesISN = isn;
        k->showModal(o);
        return k->AtlaidesISN;
    });
    // the manufacturer's card lives with the goods
    RegistretKlasifikatoraKarti(KartesVeids::PapildGrupa3, [](QWidget* o, int isn) {
        Tn_papildgrup3* k = GetN_papildgrup3(o, ProgrammasLogi().Dati());
        k->IerakstaISN = isn;
        k->showModal(o);
        return int(k->IerakstaISN);
    });
    // and so does the certificate's
    RegistretKlasifikatoraKarti(KartesVeids::Sertifikats, [](QWidget* o, int isn) {
        Tn_sertifEdit* k = GetN_sertifEdit(o, ProgrammasLogi().Dati());
        k->SertifIsn = isn;
        k->showModal(o);
        return int(k->SertifIsn);
    });
    return CreateKlasifikators(owner, ProgrammasLogi().Dati(), kods);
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
        return JaunsBrevnikMain(o, ProgrammasLogi().Dati(), vardnica, datuBaze, vardnicasBaze, virsraksts,
                                utf8);
    };
    return f;
}

namespace {
// What the exchange windows work with, from the session the registry hands the windows (the shell's;
// a test's own): empty before the sign-in.
SesijasVide GalvenaSesija() {
    SesijasVide v;
    TMainFormDati* d = ProgrammasLogi().DatiJaIr();
    if (!d) return v;
    v.c = d->ZOVADE_DB;
    v.zurnals = d->ZOVADE_DB ? &d->AutoSavienojums() : nullptr;
    v.lietotajs = d->LietotajaDati();
    v.firma = d->FirmasDati();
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
        // a program whose own session is handed in before (a tool, a test) keeps it
        if (auto bija = r.UzstaditDatus([] { return MainFormDati; })) r.UzstaditDatus(std::move(bija));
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
    // every library registers its own jobs with its windows; here they get the main window to open
    // under and the timers' clock and settings
    const DarbaVide v{owner, [&procesi] { return procesi.Tagad(); },
                      [&procesi] { return procesi.TekAtlikVeids; }};
    for (const auto& d : VisiLogi().darbi())
        procesi.RegistretDarbuArRezultatu(d.first, [darbs = d.second, v] { return darbs(v); });
    for (const auto& l : VisiLogi().darbaLogi())
        procesi.RegistretLogu(l.first, [logs = l.second, v] { return logs(v); });
    // the order register sends its orders to the warehouse system through the exchange window; one
    // road for the program's life, its window made when first needed
    static EquinoxLogaSaskarne equinox(nullptr, &GalvenaSesija);
    equinox = EquinoxLogaSaskarne(owner, &GalvenaSesija);
    IestatitEquinoxSaskarni(&equinox);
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
        if (v.c) ExpEdisoftOrder(*v.c, v.lietotajs, pasutijums, EdisoftMape(katalogs), v.izvadesMape);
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
        TUzDisketes* u = RaditUzDisketes(owner, ProgrammasLogi().Dati());
        u->IezimetasPavadzimes = ievade.IezimetasPavadzimes;
        u->DokumentuVeids = ievade.DokumentuVeids;
        u->showModal(owner);
    });
    SetMemoryZovadeAdder([](QWidget* owner, int nodala, const std::vector<std::pair<int, double>>& preces) {
        TMemoryZovade* m = MemoryZovade ? MemoryZovade : GetMemoryZovade(owner, ProgrammasLogi().Dati());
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
