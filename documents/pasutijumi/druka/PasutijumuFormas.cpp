#include "documents/pasutijumi/druka/PasutijumuFormas.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/druka/PrAngliskiForm.h"
#include "documents/pasutijumi/druka/PrAngliskiTezvorForm.h"
#include "documents/pasutijumi/druka/PrAutoPasutForm.h"
#include "documents/pasutijumi/druka/PrCenuPiedavajumsYfrelForm.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselNodalaForm.h"
#include "documents/pasutijumi/druka/PrLigumaPielikumsForm.h"
#include "documents/pasutijumi/druka/PrNepasutitsVirselForm.h"
#include "documents/pasutijumi/druka/PrParadaApstiptinForm.h"
#include "documents/pasutijumi/druka/PrPasRavendoForm.h"
#include "documents/pasutijumi/druka/PrPasutBildeForm.h"
#include "documents/pasutijumi/druka/PrPasutCenuLapaForm.h"
#include "documents/pasutijumi/druka/PrPasutDromlinForm.h"
#include "documents/pasutijumi/druka/PrPasutGrafiksForm.h"
#include "documents/pasutijumi/druka/PrPasutHelvornForm.h"
#include "documents/pasutijumi/druka/PrPasutJorvastForm.h"
#include "documents/pasutijumi/druka/PrPasutNobideNoDefCenamForm.h"
#include "documents/pasutijumi/druka/PrPasutNorbekForm.h"
#include "documents/pasutijumi/druka/PrPasutPalodzesForm.h"
#include "documents/pasutijumi/druka/PrPasutPasizmDRNAkcizeForm.h"
#include "documents/pasutijumi/druka/PrPasutPelvinForm.h"
#include "documents/pasutijumi/druka/PrPasutPiegadForm.h"
#include "documents/pasutijumi/druka/PrPasutPzSalidzinForm.h"
#include "documents/pasutijumi/druka/PrPasutRekLigumsnoPasutForm.h"
#include "documents/pasutijumi/druka/PrPasutRekNoPasutForm.h"
#include "documents/pasutijumi/druka/PrPasutSarQuostelForm.h"
#include "documents/pasutijumi/druka/PrPasutSarakstsForm.h"
#include "documents/pasutijumi/druka/PrPasutVirselSortimForm.h"
#include "documents/pasutijumi/druka/PrPasutWombarForm.h"
#include "documents/pasutijumi/druka/PrPasutZukorForm.h"
#include "documents/pasutijumi/druka/PrPasut_1_2ArtikForm.h"
#include "documents/pasutijumi/druka/PrPasut_1_7ArtikForm.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"
#include "documents/pasutijumi/druka/PrPasutijumiVirselForm.h"
#include "documents/pasutijumi/druka/PrRekEurYfrelForm.h"
#include "documents/pasutijumi/druka/PrRekinsBezAtlaidesForm.h"
#include "documents/pasutijumi/druka/PrRekinsDerigTerm2Form.h"
#include "documents/pasutijumi/druka/PrRekinsWombarForm.h"
#include "documents/pasutijumi/druka/PrSudzibasForm.h"
#include "platform/ui/Messages.h"

namespace {

// Shows the form's report, or prints it at once in the copies asked.
void izvadit(TDrukasForma& f, QWidget* owner, const PasutijumaDruka& d) {
    if (d.uzPrinteri) {
        f.QuickRep1.printer.copies = qMax(1, d.kopijas);
        f.QuickRep1.print();
    } else {
        f.QuickRep1.preview(owner);
    }
}

// The invoices from an order: the order and, for the contract form, all goods groups.
template <class F> void rekinsNoPasutijuma(F* (*get)(QWidget*), QWidget* owner, const PasutijumaDruka& d) {
    F* f = get(owner);
    f->PasutijumaIsn = d.pasutijums;
    f->ZovadeGrupa = d.grupa;
    izvadit(*f, owner, d);
}

// A form that takes the order alone.
template <class F> void tikaiPasutijums(F* (*get)(QWidget*), QWidget* owner, const PasutijumaDruka& d) {
    F* f = get(owner);
    f->PasutijumaIsn = d.pasutijums;
    izvadit(*f, owner, d);
}

// An invoice item that the register lets through without lines refuses the order here, as the other
// invoice items do.
bool irRindas(int pasutijums) {
    if (PasutijumaRindaDrukai(GalvenaisSavienojums(), pasutijums)) return true;
    ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("BtPrintClick1"),
                                 QStringLiteral("Pasūtījumā nav datu, drukāt nevar !!!")));
    return false;
}

} // namespace

void RegistretPasutijumuFormas() {
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutijumiRekins,
                            [](QWidget* owner, const PasutijumaDruka& d) {
                                TPrPasutijumiRekins* f = GetPrPasutijumiRekins(owner);
                                f->PasutijumaIsn = d.pasutijums;
                                f->DrukasVeids = d.veids;
                                f->RekvizitiNo = d.rekviziti;
                                f->CenaArAtlaidi = d.arAtlaidi;
                                f->ApstiprinatieDaudzumi = d.apstiprinatie;
                                f->Elektroniski = d.eDokuments;
                                f->BezIzsniedzeja = d.bezIzsniedzeja;
                                f->RinduKartiba = d.rinduKartiba;
                                izvadit(*f, owner, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutijumiVirsel,
                            [](QWidget* owner, const PasutijumaDruka& d) {
                                TPrPasutijumiVirsel* f = GetPrPasutijumiVirsel(owner);
                                f->PasutijumaIsn = d.pasutijums;
                                f->RinduKartiba = d.rinduKartiba;
                                izvadit(*f, owner, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutJorvast, [](QWidget* owner, const PasutijumaDruka& d) {
        tikaiPasutijums(&GetPrPasutJorvast, owner, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutRekNoPasut, [](QWidget* o, const PasutijumaDruka& d) {
        rekinsNoPasutijuma(&GetPrPasutRekNoPasut, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutRekLigumsnoPasutForm,
                            [](QWidget* o, const PasutijumaDruka& d) {
                                rekinsNoPasutijuma(&GetPrPasutRekLigumsnoPasutForm, o, d);
                            });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutHelvorn, [](QWidget* o, const PasutijumaDruka& d) {
        rekinsNoPasutijuma(&GetPrPasutHelvorn, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekinsBezAtlaides, [](QWidget* o, const PasutijumaDruka& d) {
        tikaiPasutijums(&GetPrRekinsBezAtlaides, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekinsDerigTerm2, [](QWidget* o, const PasutijumaDruka& d) {
        tikaiPasutijums(&GetPrRekinsDerigTerm2, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekinsWombar, [](QWidget* o, const PasutijumaDruka& d) {
        if (!irRindas(d.pasutijums)) return;
        TPrRekinsWombar* f = GetPrRekinsWombar(o);
        f->PasutijumaIsn = d.pasutijums;
        f->RekinaVeids = d.veids == 2 ? 2 : 1;
        izvadit(*f, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrRekEurYfrel, [](QWidget* o, const PasutijumaDruka& d) {
        if (irRindas(d.pasutijums)) tikaiPasutijums(&GetPrRekEurYfrel, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrSudzibas, [](QWidget* o, const PasutijumaDruka& d) {
        TPrSudzibas* f = GetPrSudzibas(o);
        f->PasutijumuFiltrs = d.nosacijumi;
        izvadit(*f, o, d);
    });
    // the fixed-layout order forms: the order alone, the 1st/7th-article form also its article switch
    const std::pair<PasutijumaForma, void (*)(QWidget*, const PasutijumaDruka&)> fiksetas[] = {
        {PasutijumaForma::PrAutoPasut,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrAutoPasut, o, d); }},
        {PasutijumaForma::PrPasutZukor,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasutZukor, o, d); }},
        {PasutijumaForma::PrPasutDromlin,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasutDromlin, o, d); }},
        {PasutijumaForma::PrPasutWombar,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasutWombar, o, d); }},
        {PasutijumaForma::PrPasutNorbek,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasutNorbek, o, d); }},
        {PasutijumaForma::PrPasut_1_2Artik,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasut_1_2Artik, o, d); }},
        {PasutijumaForma::PrPasut_1_7Artik,
         [](QWidget* o, const PasutijumaDruka& d) {
             GetPrPasut_1_7Artik(o)->Artikuli3un4 = d.artikuli34;
             tikaiPasutijums(&GetPrPasut_1_7Artik, o, d);
         }},
        // the English, picture and packing forms: the order alone
        {PasutijumaForma::PrAngliski,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrAngliski, o, d); }},
        {PasutijumaForma::PrAngliskiTezvor,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrAngliskiTezvor, o, d); }},
        {PasutijumaForma::PrPasutBilde,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasutBilde, o, d); }},
        {PasutijumaForma::PrPasutPelvin,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasutPelvin, o, d); }},
        // the price offer, price sheet, contract annex and the undelivered-goods notice: the order alone
        {PasutijumaForma::PrCenuPiedavajumsYfrel,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrCenuPiedavajumsYfrel, o, d); }},
        {PasutijumaForma::PrPasutCenuLapa,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrPasutCenuLapa, o, d); }},
        {PasutijumaForma::PrLigumaPielikums,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrLigumaPielikums, o, d); }},
        {PasutijumaForma::PrParadaApstiptin,
         [](QWidget* o, const PasutijumaDruka& d) { tikaiPasutijums(&GetPrParadaApstiptin, o, d); }},
        {PasutijumaForma::PrPasutPalodzes,
         [](QWidget* o, const PasutijumaDruka& d) {
             TPrPasutPalodzes* f = GetPrPasutPalodzes(o);
             f->Pasutijumi = d.pasutijumi;
             izvadit(*f, o, d);
         }},
    };
    for (const auto& [forma, atvert] : fiksetas)
        IestatitPasutijumaFormu(forma, atvert);

    // the lists: every member each time, so the day list never marks what an earlier list asked
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutSaraksts, [](QWidget* o, const PasutijumaDruka& d) {
        TPrPasutSaraksts* f = GetPrPasutSaraksts(o);
        f->Pasutijumi = d.pasutijumi;
        f->Nosacijumi = d.nosacijumi;
        f->AtzimetAtkrautus = d.mainitStatusu;
        izvadit(*f, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutSarQuostel, [](QWidget* o, const PasutijumaDruka& d) {
        TPrPasutSarQuostel* f = GetPrPasutSarQuostel(o);
        f->Datums = d.diena;
        izvadit(*f, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasRavendo, [](QWidget* o, const PasutijumaDruka& d) {
        TPrPasRavendo* f = GetPrPasRavendo(o);
        f->DatumsNo = d.datumsNo;
        f->DatumsLidz = d.datumsLidz;
        f->TerminsNo = d.terminsNo;
        f->TerminsLidz = d.terminsLidz;
        // the filter offers no shipping state (its order kind is another thing): all orders
        f->IzpildesStatuss = -1;
        f->AgentaIsn = d.agents;
        f->KlientaIsn = d.klients;
        izvadit(*f, o, d);
    });
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutNobideNoDefCenam,
                            [](QWidget* o, const PasutijumaDruka& d) {
                                TPrPasutNobideNoDefCenam* f = GetPrPasutNobideNoDefCenam(o);
                                f->Nosacijumi = d.nosacijumi;
                                f->Virsraksts = d.virsraksts;
                                izvadit(*f, o, d);
                            });
    // the cost calculation: mode 1 from the line prices, 2 from the third sale price with the rewrite
    IestatitPasutijumaFormu(PasutijumaForma::PrPasutPasizmDRNAkcize,
                            [](QWidget* o, const PasutijumaDruka& d) {
                                TPrPasutPasizmDRNAkcize* f = GetPrPasutPasizmDRNAkcize(o);
                                f->PasutijumaIsn = d.pasutijums;
                                f->Rezims = d.veids == 2 ? 2 : 1;
                                izvadit(*f, o, d);
                            });
    // the comparison window's report
    IevadesFormasSlot<PrPasutPzSalidzinIevade>() = [](QWidget* o, const PrPasutPzSalidzinIevade& i) {
        TPrPasutPzSalidzin* f = GetPrPasutPzSalidzin(o);
        f->PasutijumuSaraksts = i.PasutijumuISN;
        f->PavadzimjuSaraksts = i.PavadzimjuISN;
        f->NodalaIsn = i.NodalasISN;
        f->IrPircejs = i.Pircejs;
        f->QuickRep1.preview(o);
    };
    // the order schedule window's print
    IevadesFormasSlot<PrPasutGrafiksIevade>() = [](QWidget* o, const PrPasutGrafiksIevade& i) {
        TPrPasutGrafiks* f = GetPrPasutGrafiks(o);
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
    // the supplier-ordering windows' reports
    IevadesFormasSlot<PrNepasutitsVirselIevade>() = [](QWidget* o, const PrNepasutitsVirselIevade& i) {
        TPrNepasutitsVirsel* f = GetPrNepasutitsVirsel(o);
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrIzdarPasutVirselIevade>() = [](QWidget* o, const PrIzdarPasutVirselIevade& i) {
        TPrIzdarPasutVirsel* f = GetPrIzdarPasutVirsel(o);
        f->ZovadeIsn = i.Prece;
        f->KlientaIsn = i.Piegadatajs;
        f->KlientuAtlase = i.PiegadatajuRezims;
        f->NodaluGrupa = i.Grupa;
        f->DatumsNo = i.No;
        f->DatumsLidz = i.Lidz;
        f->ArAtlikumiem = i.Atlikumi;
        f->Nodala1 = i.Nodala1;
        f->Nodala2 = i.Nodala2;
        f->NodaluGrupa2 = i.NodaluGrupa2;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrIzdarPasutVirselNodalaIevade>() = [](QWidget* o,
                                                             const PrIzdarPasutVirselNodalaIevade& i) {
        TPrIzdarPasutVirselNodala* f = GetPrIzdarPasutVirselNodala(o);
        f->NodalaIsn = i.Nodala;
        f->KlientaIsn = i.Piegadatajs;
        f->KlientuAtlase = i.PiegadatajuRezims;
        f->DatumsNo = i.No;
        f->DatumsLidz = i.Lidz;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrPasutVirselSortimIevade>() = [](QWidget* o, const PrPasutVirselSortimIevade& i) {
        TPrPasutVirselSortim* f = GetPrPasutVirselSortim(o);
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
    IevadesFormasSlot<PrPasutPiegadIevade>() = [](QWidget* o, const PrPasutPiegadIevade& i) {
        TPrPasutPiegad* f = GetPrPasutPiegad(o);
        f->Ievade = i;
        f->QuickRep1.preview(o);
    };
}
