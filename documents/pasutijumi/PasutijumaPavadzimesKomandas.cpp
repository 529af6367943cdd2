// The orders register's commands that turn orders into waybills.
#include "common/data/Accessors.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/PasutijumaPietrukaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QLineEdit>
#include <optional>

namespace {

void pzZina(const QString& teksts) {
    ui::msg().show(teksts);
}

} // namespace

PZNumeracija TPasutijumi::JautatPZNumuru() {
    PZNumeracija n;
    // the dialog belongs to the order processing above this library: reached by its name
    auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window::GetNumursSerija, this));
    if (!f) return n;
    f->showModal(this);
    if (auto* r = f->findChild<ui::RadioGroup*>(QStringLiteral("rdPZNumursNo")))
        n.izvele = qMax(0, r->itemIndex());
    const auto teksts = [f](const char* vards) {
        auto* e = f->findChild<QLineEdit*>(QString::fromLatin1(vards));
        return e ? e->text() : QString();
    };
    n.sakums = teksts(n.izvele == 2 ? "edNumurs2" : "edNumurs1");
    n.serija = teksts("edSerija");
    return n;
}

void TPasutijumi::VeidotPavadzimi(int rezims) {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (g.editing())
        return pzZina(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("VeidotPavadzimi1"),
                                    QStringLiteral("Pasūtījums nedrīkst atrasties labošanas režīmā !!!")));
    if (!g.active() || g.isEmpty() || g.field(u"ISN").asInt() == 0)
        return pzZina(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("VeidotPavadzimi2"),
                                    QStringLiteral("Nav pasūtījuma, no kura veidot pavadzīmi !!!")));
    const int veids = g.field(u"PIEGADPIRCEJS").asInt();
    int isn = g.field(u"ISN").asInt();
    db::Connection& c = PasutijumiDati->conn();
    {
        // the sales run asks for numbers first; the others work at once
        std::optional<ui::Busy> busy;
        if (veids != 2) busy.emplace();
        switch (veids) {
        case 1:
            MakeSanemPZ(c, isn, rezims, pzZina);
            break;
        case 2: {
            // the marked orders, all as buyers' orders; the list then stands on the last of them
            IzrakstPZParametri p;
            p.rezims = rezims;
            p.pasutijumi = grdO_PASPAV->markedKeys();
            if (!p.pasutijumi.empty()) isn = int(p.pasutijumi.back());
            p.pasutijums = isn;
            p.darijumaVeids = DarijumaVeids;
            IzrakstPZSaskarne s;
            s.zinot = pzZina;
            s.numuri = [this] { return JautatPZNumuru(); };
            s.pietruka = [this](int h) {
                TPasutijumaPietruka* f = GetPasutijumaPietruka(this);
                f->Ieladet(h);
                f->showModal(this);
            };
            if (Iestatijumi.DrukatParadaApstiprin)
                s.paradaApstiprinajums = [this](int h) {
                    if (const PasutijumaDrukasVienums* v =
                            AtrastDrukasVienumu(QStringLiteral("ParadaApstiprinajums")))
                        DrukatPasutijumu(PasutijumiDati->conn(), *v, h, KartibaO_PRECE, this, pzZina);
                };
            MakeIzrakstPZ(c, p, s);
            break;
        }
        case 3: {
            ParvPZParametri p;
            p.rezims = rezims;
            p.iepirkumaCena = Iestatijumi.PieskirtIepCenu;
            MakeParvPZ(c, isn, p, pzZina);
            break;
        }
        case 4:
            MakeAtgrPZ(c, isn, pzZina);
            break;
        default:
            break; // no waybill for another kind, and nothing to say
        }
    }
    MakeO_PAVADZSQL(isn, false);
}

void TPasutijumi::VeidotIzrGalvuClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    IzrakstPZGalva(
        PasutijumiDati->conn(), g.field(u"ISN").asInt(), DarijumaVeids, [this] { return JautatPZNumuru(); },
        pzZina);
}
