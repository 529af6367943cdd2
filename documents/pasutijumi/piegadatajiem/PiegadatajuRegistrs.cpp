#include "documents/pasutijumi/piegadatajiem/PiegadatajuRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuIzskats.h"
#include "platform/ui/Messages.h"
#include <QComboBox>

PiegJaunsRezultats PiegJaunsNoRegistra(db::Connection& c, int klients, bool noMinimuma) {
    PiegJaunsPasutijums j;
    j.klients = klients;
    j.parbauditPirceju = noMinimuma;
    j.arRakstitaju = !noMinimuma;
    j.piezimes = noMinimuma ? QString() : QStringLiteral("Pasūtījums piegādātājam ar statistiku");
    PasutijumiIestatijumi ie;
    int tek = 0;
    if (Pasutijumi) {
        j.nodala = Pasutijumi->LastIsNodala;
        j.agents = Pasutijumi->LastIsAgents;
        j.lietotajaNodalas = Pasutijumi->LietotajaNodalas;
        tek = Pasutijumi->TekPZNr;
    } else {
        ie = LasitPasutijumiIestatijumus();
        j.nodala = ie.LastIsNodala;
        j.agents = ie.LastIsAgents;
        j.lietotajaNodalas = MainFormDati ? MainFormDati->LietotajaNodalas : QString();
        tek = ie.TekPZNr;
    }
    const PiegJaunsRezultats r = PiegIzveidotPasutijumu(c, j, tek);
    if (r.isn == 0) return r;
    if (Pasutijumi) {
        Pasutijumi->TekPZNr = tek;
    } else {
        ie.TekPZNr = tek;
        SaglabatPasutijumiIestatijumus(ie);
    }
    return r;
}

GrafikaRezultats GrafikaPasutijumsNoRegistra(db::Connection& c, const GrafikaRinda& r, const QDate& no,
                                             const QDate& lidz) {
    PasutijumiIestatijumi ie;
    int tek = 0;
    if (Pasutijumi) {
        tek = Pasutijumi->TekPZNr;
    } else {
        ie = LasitPasutijumiIestatijumus();
        tek = ie.TekPZNr;
    }
    const GrafikaRezultats g = GrafikaPiegadatajaPasutijums(c, r, no, lidz, tek);
    if (!g.kluda.isEmpty() || g.isn == 0) return g;
    if (Pasutijumi) {
        Pasutijumi->TekPZNr = tek;
        Pasutijumi->MakeO_PAVADZSQL(g.isn, true);
    } else {
        ie.TekPZNr = tek;
        SaglabatPasutijumiIestatijumus(ie);
    }
    return g;
}

void PiegRaditKludu(const PiegKluda& k) {
    ui::msg().show(TranslateLine(k.forma, k.atslega, k.teksts));
}

int PiegIzveletaisPasutijums(const QComboBox* c) {
    const int i = c->findText(c->currentText());
    return i >= 0 ? c->itemData(i).toInt() : 0;
}
