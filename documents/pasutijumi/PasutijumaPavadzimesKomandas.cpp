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

QString pzTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Pasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

// Tells the clerk what a run made of the orders and what it left open. A run that made nothing and
// whose writer or check has already said why (`zinots`) adds nothing.
void pzIznakums(const PZVeidosanasIznakums& r, int veids, bool zinots) {
    static const char* const viena[] = {"saņemšanas pavadzīme", "izrakstīšanas pavadzīme",
                                        "pārvietošanas pavadzīme", "atgriešanas pavadzīme"};
    static const char* const vairakas[] = {"saņemšanas pavadzīmes", "izrakstīšanas pavadzīmes",
                                           "pārvietošanas pavadzīmes", "atgriešanas pavadzīmes"};
    if (veids < 1 || veids > 4) return;
    QString t;
    if (r.numuri.size() == 1)
        t = pzTeksts("VeidotPavadzimi3", "Izveidota %1 Nr %2, rindas: %3.")
                .arg(QString::fromUtf8(viena[veids - 1]), r.numuri.first())
                .arg(r.rindas);
    else if (r.numuri.size() > 1)
        t = pzTeksts("VeidotPavadzimi4", "Izveidotas %1 Nr %2, rindas: %3.")
                .arg(QString::fromUtf8(vairakas[veids - 1]), r.numuri.join(QStringLiteral(", ")))
                .arg(r.rindas);
    else if (zinots)
        return;
    else if (r.atvertasRindas == 0)
        t = pzTeksts("VeidotPavadzimi5", "Pavadzīme netika izveidota: pasūtījumā nav neatkrautu rindu !!!");
    else
        t = pzTeksts("VeidotPavadzimi6", "Pavadzīme netika izveidota: pasūtītajām precēm nav atlikuma !!!");
    // a supplier order without open lines still gets its waybill header
    if (!r.numuri.isEmpty() && r.rindas == 0)
        t += QLatin1Char('\n') + pzTeksts("VeidotPavadzimi8", "Pasūtījumā nav neatkrautu rindu.");
    if (!r.numuri.isEmpty() && r.atvertasRindas > 0)
        t += QLatin1Char('\n') +
             pzTeksts("VeidotPavadzimi7", "Neatkrautas palika pasūtījuma rindas: %1.").arg(r.atvertasRindas);
    pzZina(t);
}

} // namespace

PZNumeracija TPasutijumi::JautatPZNumuru() {
    PZNumeracija n;
    // the dialog belongs to the order processing above this library: reached by its name
    auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("GetNumursSerija"), this));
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
        std::vector<int> pavadzimes;
        std::vector<qint64> pasutijumi{isn};
        bool zinots = false;
        const auto taisits = [&pavadzimes](int pz) {
            if (pz > 0) pavadzimes.push_back(pz);
        };
        switch (veids) {
        case 1:
            // nothing made: the writer has told why
            taisits(MakeSanemPZ(c, Sesija.LietotajaDati(), Sesija.FirmasDati(), isn, rezims, pzZina));
            zinots = true;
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
                TPasutijumaPietruka* f = GetPasutijumaPietruka(this, Sesija);
                f->Ieladet(h);
                f->showModal(this);
            };
            if (Iestatijumi.DrukatParadaApstiprin)
                s.paradaApstiprinajums = [this](int h) {
                    if (const PasutijumaDrukasVienums* v =
                            AtrastDrukasVienumu(QStringLiteral("ParadaApstiprinajums")))
                        DrukatPasutijumu(LogaDrukasVide(PasutijumiDati->conn(), Sesija.LietotajaDati(),
                                                        Sesija.FirmasDati()),
                                         *v, h, KartibaO_PRECE, this, pzZina);
                };
            const IzrakstPZIznakums iz = MakeIzrakstPZ(c, Sesija.LietotajaDati(), p, s);
            pavadzimes = iz.pavadzimes;
            zinots = iz.atteikts;
            if (!p.pasutijumi.empty()) pasutijumi = p.pasutijumi;
            break;
        }
        case 3: {
            ParvPZParametri p;
            p.rezims = rezims;
            p.iepirkumaCena = Iestatijumi.PieskirtIepCenu;
            taisits(MakeParvPZ(c, Sesija.LietotajaDati(), Sesija.FirmasDati(), isn, p, pzZina));
            break;
        }
        case 4:
            // a return takes every line; nothing made: refused with its own message
            taisits(MakeAtgrPZ(c, Sesija.LietotajaDati(), isn, pzZina));
            pasutijumi.clear();
            zinots = true;
            break;
        default:
            break; // no waybill for another kind, and nothing to say
        }
        if (veids >= 1 && veids <= 4) {
            if (!pavadzimes.empty())
                AtzimetPasutijumuStatusu(c, veids == 4 ? std::vector<qint64>{isn} : pasutijumi);
            const PZVeidosanasIznakums r = PZVeidosanasIznakumsNo(c, veids, pavadzimes, pasutijumi);
            // a transfer that made nothing though lines are open: its writer has told why
            if (veids == 3 && pavadzimes.empty() && r.atvertasRindas > 0) zinots = true;
            busy.reset();
            pzIznakums(r, veids, zinots);
        }
    }
    MakeO_PAVADZSQL(isn, false);
}

void TPasutijumi::VeidotIzrGalvuClick() {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    IzrakstPZGalva(
        PasutijumiDati->conn(), Sesija.LietotajaDati(), g.field(u"ISN").asInt(), DarijumaVeids,
        [this] { return JautatPZNumuru(); }, pzZina);
}
