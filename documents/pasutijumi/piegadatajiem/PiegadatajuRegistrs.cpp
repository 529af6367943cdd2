#include "documents/pasutijumi/piegadatajiem/PiegadatajuRegistrs.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuIzskats.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <functional>

PiegJaunsRezultats PiegJaunsNoRegistra(db::Connection& c, const Lietotajs& l, int klients, bool noMinimuma) {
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
        j.lietotajaNodalas = l.LietotajaNodalas;
        tek = ie.TekPZNr;
    }
    const PiegJaunsRezultats r = PiegIzveidotPasutijumu(c, l, j, tek);
    if (r.isn == 0) return r;
    if (Pasutijumi) {
        Pasutijumi->TekPZNr = tek;
    } else {
        ie.TekPZNr = tek;
        SaglabatPasutijumiIestatijumus(ie);
    }
    return r;
}

namespace {

// The register's running number (the stored one while it is closed), moved on and the register
// stood on the new order only when `rakstit` wrote one.
template <class R> R arRegistraNumuru(const std::function<R(int&, const QString&)>& rakstit) {
    PasutijumiIestatijumi ie;
    int tek = 0;
    QString serija;
    if (Pasutijumi) {
        tek = Pasutijumi->TekPZNr;
        serija = Pasutijumi->Serija;
    } else {
        ie = LasitPasutijumiIestatijumus();
        tek = ie.TekPZNr;
        serija = ie.Serija;
    }
    const R g = rakstit(tek, serija);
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

} // namespace

GrafikaRezultats GrafikaPasutijumsNoRegistra(db::Connection& c, const Lietotajs& l, const GrafikaRinda& r,
                                             const QDate& no, const QDate& lidz) {
    return arRegistraNumuru<GrafikaRezultats>(
        [&](int& tek, const QString&) { return GrafikaPiegadatajaPasutijums(c, l, r, no, lidz, tek); });
}

VirselRezultats VirselPasutijumsNoRegistra(db::Connection& c, const Lietotajs& l, const VirselPasutijums& p,
                                           const std::vector<SortimVirselRinda>& rindas, int tekosa,
                                           VirselDaudzumi& daudzumi) {
    return arRegistraNumuru<VirselRezultats>([&](int& tek, const QString& serija) {
        VirselPasutijums s = p;
        s.Serija = serija;
        return VirselVeidotPasutijumu(c, l, s, rindas, tekosa, daudzumi, tek);
    });
}

bool PiegDaudzumsArSoli() {
    return Pasutijumi ? Pasutijumi->Iestatijumi.DaudzumsMinPasutSolis
                      : LasitPasutijumiIestatijumus().DaudzumsMinPasutSolis;
}

void PiegRaditKludu(const PiegKluda& k) {
    ui::msg().show(TranslateLine(k.forma, k.atslega, k.teksts));
}

int PiegIzveletaisPasutijums(const QComboBox* c) {
    const int i = c->findText(c->currentText());
    return i >= 0 ? c->itemData(i).toInt() : 0;
}
