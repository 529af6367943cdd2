#include "documents/pasutijumi/druka/PasutijumuFormas.h"

#include "common/data/Accessors.h"
#include "documents/pasutijumi/druka/PrPasutijumiRekinsForm.h"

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
}
