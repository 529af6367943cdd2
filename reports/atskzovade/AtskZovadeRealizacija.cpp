/*
 * Builds the sales tab with its seventeen kinds of report and runs the chosen one. The table
 * RealizVeidi ties each radio item to a form or a file export, and its row number is the kind that
 * the rest of the code tests. A click on the button is checked first, then goes one of three ways:
 * a CSV export, the goods × clients tables, shown part by part, or a single form filled by
 * RealizNodot. All three read the same selection dialog, that of tab 4, and the hub's period at
 * the moment of the click.
 */
#include "common/data/Valodas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/ui/Messages.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/atskzovade/KlientuTabulas.h"
#include "reports/ramis/HubaVadikli.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <optional>

namespace {

// What a kind runs: the sums by months, receipts-sales-balances, quantity and weight, a goods × clients
// table, a file, or the sales by departments.
enum class Realiz { Grupas, IzrSanAtlik, DaudzSvars, Tabula, Fails, PaNodalam };

// A kind of the tab: its caption, what it runs, the number the form takes (sum kind or form kind), its
// form or file export (neither: not in the program yet, the kind stays disabled) and its title.
struct RealizVeids {
    const char* teksts;
    Realiz kas;
    // Reaches the form as AtskaitesVeids from RealizNodot. The table, file and department rows
    // leave it 0, as their runs do not read it.
    int numurs;
    std::optional<DrukasFormasVards> forma;
    // Takes over the whole run when set: the click handler calls it and returns before a form is
    // looked up, so such a row needs no form.
    void (*fails)(TAtskZovade&);
    // Both may be null: RealizNodot then sets no title.
    const char *atslega, *virsraksts;
};

// The forms of the sales by goods and groups and of the goods × clients table; what each run hands
// them follows the names those forms take.
const std::optional<DrukasFormasVards> RealizPrecGrupForma = DrukasFormasVards("PrRealizPrecGrup"),
                                       IzrSanAtlikForma = DrukasFormasVards("PrRealizPrecGrupIzrSanAtlik"),
                                       DaudzSvarsForma = DrukasFormasVards("PrRealizDaudzSvarsSum"),
                                       PaNodalamForma = DrukasFormasVards("PrRealizPaNodalamQuorvel"),
                                       KlientuTabulasForma = DrukasFormasVards("PrRealizPreceKlientsTab2");

// The tab's two CSV files of sales by goods and clients: the period, the approval and the tab's selection.
void RealizFails(TAtskZovade& h, KlientuFailuVeids veids) {
    KlientuFailuPieprasijums p;
    p.no = h.PeriodaSakums();
    p.lidz = h.PeriodaBeigas();
    p.apstiprinasana = h.RealizPrecGrupApstiprin->itemIndex();
    // The dialog goes along as it is, so its conditions are not copied into the request here.
    RaditKlientuFailu(h.Sesija(), veids, std::move(p), *h.TabasAtlase(4), h.StatusBar1);
}
void RealizPreceKlientiFails(TAtskZovade& h) {
    RealizFails(h, KlientuFailuVeids::RealizPreceKlients);
}
void RealizAgentuFails(TAtskZovade& h) {
    RealizFails(h, KlientuFailuVeids::RealizPreceKlientsAgenti);
}

// Other code addresses the rows by number. Rows 0 to 4 are the sums by groups, 5 and 6
// receipts-sales-balances, 7, 8, 10, 12 and 15 the client tables, 9 and 14 quantity and weight, 11
// and 13 the files, 16 the departments. A row put in the middle would shift the meaning of the
// tests on k and veids, so a new kind belongs at the end, with the size 17 and the bounds in the
// two handlers raised. The form constants must stay defined above, since this table copies them
// while it is initialised.
const RealizVeids RealizVeidi[17] = {
    {"Daudzuma izteiksmē", Realiz::Grupas, 0, RealizPrecGrupForma, nullptr, "InvAktsH30",
     "Daudzuma izteiksmē"},
    {"Iepirkuma cenās bez PVN", Realiz::Grupas, 1, RealizPrecGrupForma, nullptr, "InvAktsH31",
     "Iepirkuma cenās bez PVN"},
    {"Pārdošanas cenās ar PVN", Realiz::Grupas, 2, RealizPrecGrupForma, nullptr, "InvAktsH32",
     "Pārdošanas cenās ar PVN"},
    {"Litrāžas summa", Realiz::Grupas, 3, RealizPrecGrupForma, nullptr, "InvAktsH33", "Litrāžas summā"},
    {"Pārdošanas cenās bez PVN", Realiz::Grupas, 4, RealizPrecGrupForma, nullptr, "InvAktsH34",
     "Pārdošanas cenās bez PVN"},
    {"Saņemts, realizēts un atlik. daudzumā", Realiz::IzrSanAtlik, 1, IzrSanAtlikForma, nullptr,
     "InvAktsH28_1", "SAŅEMTS, REALIZĀCIJA UN ATLIKUMI DAUDZUMA IZTEIKSMĒ"},
    {"Saņemts, realizēts un atlik. daudz.pa grupām", Realiz::IzrSanAtlik, 2, IzrSanAtlikForma, nullptr,
     "InvAktsH28", "SAŅEMTS, REALIZĀCIJA UN ATLIKUMI PA PREČU GRUPĀM DAUDZUMA IZTEIKSMĒ"},
    {"Realiz. par precēm klientu griezumā tabula", Realiz::Tabula, 0, KlientuTabulasForma, nullptr, nullptr,
     nullptr},
    {"Realiz.par prec.klientu griezumā tab.ar adr.dal.", Realiz::Tabula, 0, KlientuTabulasForma, nullptr,
     nullptr, nullptr},
    {"Realiz.par prec.ar daudz. brutto, summu pa kl.", Realiz::DaudzSvars, 1, DaudzSvarsForma, nullptr,
     nullptr, nullptr},
    {"Realiz. par precēm,klientu gr. bez aģenta", Realiz::Tabula, 0, KlientuTabulasForma, nullptr, nullptr,
     nullptr},
    // the two files are the hub's own functions of the sales analytics
    {"Realiz. par precēm,klientu gr. uz CSV", Realiz::Fails, 0, std::nullopt, RealizPreceKlientiFails,
     nullptr, nullptr},
    {"Realiz. par pr.klientu gr. bez virsr.", Realiz::Tabula, 0, KlientuTabulasForma, nullptr, nullptr,
     nullptr},
    {"Realiz. par pr.klientu griez. ar aģentiem uz CSV", Realiz::Fails, 0, std::nullopt, RealizAgentuFails,
     nullptr, nullptr},
    {"Realiz. par precēm,bruto, vid.pārd.cena bez kl.", Realiz::DaudzSvars, 2, DaudzSvarsForma, nullptr,
     nullptr, nullptr},
    {"Realiz.par prec.klientu griezumā tab.ar struktūrv.dal.", Realiz::Tabula, 0, KlientuTabulasForma,
     nullptr, nullptr, nullptr},
    {"Realiz.par nodaļām", Realiz::PaNodalam, 0, PaNodalamForma, nullptr, "InvAktsH27",
     "REALIZĀCIJA PAR NODAĻĀM DAUDZUMA IZTEIKSMĒ"},
};

// One test serves three places: which radio items are open, whether the print button is enabled,
// and whether a click may go on.
bool IrRealizVeids(const RealizVeids& v) {
    return v.forma.has_value() || v.fails != nullptr;
}

} // namespace

void TAtskZovade::veidotRealizaciju() {
    QStringList veidi;
    for (const RealizVeids& v : RealizVeidi)
        veidi << QString::fromUtf8(v.teksts);
    RealizPrecGrupAtskVeids = new ui::RadioGroup(RealizPrecgrup, QStringLiteral("RealizPrecGrupAtskVeids"),
                                                 QStringLiteral("Atskaites veids :"), veidi, 2);
    // No clicked handler is attached yet at this point; the options get their first state from the
    // call to IestatitRealizOpcijas that ends this function.
    RealizPrecGrupAtskVeids->setItemIndex(0);
    RealizPrecGrupApstiprin =
        Radio(RealizPrecgrup, "RealizPrecGrupApstiprin", "Apstiprināšana :", Apstiprinasana());
    rdRealizPrGrupForma =
        Radio(RealizPrecgrup, "rdRealizPrGrupForma",
              "Grupēšana :", {QStringLiteral("Pēc atsevišķām precēm"), QStringLiteral("Pēc preču grupām")});
    chkRelizPrAtgriesana = Karogs(RealizPrecgrup, "chkRelizPrAtgriesana", "Ņemt vērā atgriešanu no pircēja");
    chkAriBezRealizacijas =
        Karogs(RealizPrecgrup, "chkAriBezRealizacijas", "Rādīt visas zovade - arī bez realizācijas");
    chkRealizPrecAgenti =
        Karogs(RealizPrecgrup, "chkRealizPrecAgenti", "Aģentu atlase attiecas uz klinetu sarakstu");
    chkRealizPrGrupKartotSum = Karogs(RealizPrecgrup, "chkRealizPrGrupKartotSum", "Kārtot pēc gala summas");
    chkRealizKlientPiegad =
        Karogs(RealizPrecgrup, "chkRealizKlientPiegad", "Klientu atlase attiecas uz precei piesaistīto");

    auto* g = opcijas(RealizPrecgrup);
    g->addWidget(RealizPrecGrupAtskVeids, 0, 0, 1, 2);
    auto* apaksa = new QHBoxLayout;
    apaksa->addWidget(RealizPrecGrupApstiprin);
    apaksa->addWidget(rdRealizPrGrupForma);
    auto* karogi = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkRelizPrAtgriesana, chkAriBezRealizacijas, chkRealizPrecAgenti,
                                         chkRealizPrGrupKartotSum, chkRealizKlientPiegad})
        karogi->addWidget(w);
    karogi->addStretch(1);
    apaksa->addLayout(karogi);
    apaksa->addStretch(1);
    g->addLayout(apaksa, 2, 0, 1, 4);

    IespejotVeidus(RealizPrecGrupAtskVeids, RealizVeidi, IrRealizVeids);
    RealizPrecGrupAtskVeids->clicked = [this](int) { IestatitRealizOpcijas(); };
    connect(chkRealizPrGrupKartotSum, &QCheckBox::toggled, this, [this](bool ieslegts) {
        // the order by the final sum cannot take the returns
        if (ieslegts) chkRelizPrAtgriesana->setChecked(false);
    });
    // Slot 4 is this tab's place in the shared button arrays, the number that also goes to
    // TabasAtlase.
    BitBtn19 = AtlasesPogas[4];
    btAtskRealizParPrecem = AtskaisuPogas[4];
    btAtskRealizParPrecem->setObjectName(QStringLiteral("btAtskRealizParPrecem"));
    connect(btAtskRealizParPrecem, &QPushButton::clicked, this, [this] { btAtskRealizParPrecemClick(); });
    IestatitRealizOpcijas();
}

// Runs on each click on a kind and once when the tab is built. It locks controls without resetting
// them, so a locked approval choice keeps its index, and that index still goes to the runs that
// read it, such as kind 9 and the client tables.
void TAtskZovade::IestatitRealizOpcijas() {
    const int k = RealizPrecGrupAtskVeids->itemIndex();
    // a user restricted to approved documents keeps the choice locked
    RealizPrecGrupApstiprin->setEnabled(!Sesija().lietotajs.DRIKST_BLACK && (k == 5 || k == 6 || k == 14));
    // Kinds 0 to 6 are the group sums and receipts-sales-balances, the ones for which RealizNodot
    // passes these two flags to the form.
    chkAriBezRealizacijas->setEnabled(k >= 0 && k <= 6);
    chkRelizPrAtgriesana->setEnabled(k >= 0 && k <= 6);
    btAtskRealizParPrecem->setEnabled(k >= 0 && k < 17 && IrRealizVeids(RealizVeidi[k]));
}

// The order of the steps matters. The range is tested before the table is indexed, the checks on
// the request come before anything is opened, and the file and table kinds leave early, so a row
// that reaches Forma is sure to have a form to dereference.
void TAtskZovade::btAtskRealizParPrecemClick() {
    const int k = RealizPrecGrupAtskVeids->itemIndex();
    if (k < 0 || k >= 17 || !IrRealizVeids(RealizVeidi[k])) return;
    const RealizVeids& veids = RealizVeidi[k];
    TAtlaseAtsk* a = TabasAtlase(4);
    // Departments count as chosen when either their condition or their text is filled. A returned
    // message is translated, shown and ends the run.
    if (const std::optional<HubaZinojums> z = RealizacijasParbaude(
            k, Sesija().lietotajs.NERADITIEPCENU, !a->NodalaWhere.isEmpty() || !a->NodaluTeksts.isEmpty(),
            a->NodaluSkaits, PeriodaSakums(), PeriodaBeigas())) {
        ui::msg().show(TranslateLine(QString::fromLatin1(z->logs), QString::fromLatin1(z->atslega),
                                     QString::fromUtf8(z->teksts)));
        return;
    }
    if (veids.fails) {
        veids.fails(*this);
        return;
    }
    if (veids.kas == Realiz::Tabula) {
        klientuTabulas(k);
        return;
    }

    TAtskaitesForma* f = Forma(*veids.forma);
    RealizNodot(*f, k);
    f->Skatit(this);
}

// Hands the form what all single-form kinds share, then what the chosen kind adds. The same name
// can carry a different condition from kind to kind: KlientuWhere and AgentuWhere depend on the
// kind and on the ticks, so a change in one case must not be assumed to hold for the others.
void TAtskZovade::RealizNodot(TAtskaitesForma& f, int k) {
    const RealizVeids& veids = RealizVeidi[k];
    TAtlaseAtsk* a = TabasAtlase(4);
    f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(f, *a, a->PreceWhere);
    NodotAtlasesTekstus(f, *a);
    f.UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // The form by departments gets neither client groups nor agents, neither as conditions nor as
    // texts.
    if (veids.kas != Realiz::PaNodalam) {
        f.UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
        f.UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
        f.UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a->AgentuTeksts);
    }
    // Counts in the first two cases alone; quantity and weight takes AgentsPavoutWhere whatever
    // the box says.
    const bool klientaAgenti = chkRealizPrecAgenti->isChecked();
    switch (veids.kas) {
    case Realiz::Grupas:
    case Realiz::IzrSanAtlik: {
        // The tick swaps which client condition fills the same name, so the form itself does not
        // learn which one it got.
        f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                             chkRealizKlientPiegad->isChecked() ? a->KlientsPrWhere : a->KlientsWhere);
        f.UzstaditOpciju(QStringLiteral("Grupesana"), rdRealizPrGrupForma->itemIndex());
        f.UzstaditOpciju(QStringLiteral("AtskaitesVeids"), veids.numurs);
        f.UzstaditOpciju(QStringLiteral("NemtAtgriesanu"), chkRelizPrAtgriesana->isChecked());
        f.UzstaditOpciju(QStringLiteral("AriBezRealizacijas"), chkAriBezRealizacijas->isChecked());
        f.UzstaditKartosanu(a->KartosanasIndekss());
        // the departments as keys the form binds, in the dialog tree's order
        f.UzstaditOpciju(QStringLiteral("IezimetasNodalas"),
                         TiktasNodalas(a->NodalaWhere, a->NodaluIsn, a->NodaluSkaits));
        if (veids.kas == Realiz::Grupas) {
            f.UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                                 klientaAgenti ? a->AgentsKlientsWhere : a->AgentsProcWhere);
            f.UzstaditOpciju(QStringLiteral("KartotPecGalaSummas"), chkRealizPrGrupKartotSum->isChecked());
            // An empty tree is loaded first; otherwise the walk below would hand the form an empty
            // list of departments.
            if (a->treeNodalas->topLevelItemCount() == 0) a->IeladetNodaluKoku();
            QVariantList koks;
            // Without flags the iterator visits each item, a parent before its children, ticked or
            // not, so the list holds the keys of the whole tree and not just the chosen
            // departments.
            for (QTreeWidgetItemIterator i(a->treeNodalas); *i; ++i)
                koks << (*i)->data(0, Qt::UserRole).toLongLong();
            f.UzstaditOpciju(QStringLiteral("NodaluKoks"), koks);
        } else {
            f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), RealizPrecGrupApstiprin->itemIndex());
            // Unticked, the three names take three different agent conditions, one for each sort
            // of document; ticked, the one condition on the client's agents goes into all three.
            f.UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                                 klientaAgenti ? a->AgentsKlientsWhere : a->AgentsPavoutWhere);
            f.UzstaditNosacijumu(QStringLiteral("AgentuAtgrWhere"),
                                 klientaAgenti ? a->AgentsKlientsWhere : a->AgentsAtgpavWhere);
            f.UzstaditNosacijumu(QStringLiteral("AgentuSanemWhere"),
                                 klientaAgenti ? a->AgentsKlientsWhere : a->AgentsPavadzWhere);
        }
        break;
    }
    case Realiz::DaudzSvars:
        f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), RealizPrecGrupApstiprin->itemIndex());
        f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
        f.UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsPavoutWhere);
        f.UzstaditOpciju(QStringLiteral("AtskaitesVeids"), veids.numurs);
        break;
    case Realiz::PaNodalam:
        f.UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), a->NodalaIsnWhere);
        f.UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
        f.UzstaditKartosanu(a->KartosanasIndekss());
        break;
    // The click handler sends the file and table kinds elsewhere, so they have nothing to add
    // here.
    default:
        break;
    }
    // The group sums share one leading title and add their own: kind 0, untranslated, joins
    // "REALIZĀCIJA PAR PREČU GRUPĀM" and "Daudzuma izteiksmē", with a space left at the end. Kinds
    // 5, 6 and 16 use their row's title alone; 9 and 14 have no key and skip this.
    if (veids.kas == Realiz::Grupas)
        f.UzstaditVirsrakstu(Virsraksts("InvAktsH29", "REALIZĀCIJA PAR PREČU GRUPĀM") + QLatin1Char(' ') +
                             Tulkot(veids.atslega, veids.virsraksts) + QLatin1Char(' '));
    else if (veids.atslega)
        f.UzstaditVirsrakstu(Virsraksts(veids.atslega, veids.virsraksts));
}

namespace {

// The index counts from 0 and the text from 1: i = 1 with skaits = 3 gives "tabula 2 no 3". An
// agent key other than 0 adds the agent's name; with 0 the shorter text has no place for it and
// the third value goes unused.
QString KlientuTabulasDalasTeksts(int i, int skaits, const KlientuTabulasDala& d) {
    const QStringList v{QString::number(i + 1), QString::number(skaits), d.agentaVards};
    if (d.agents != 0)
        return TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("KlientuTabulasDalaAgents"),
                             QStringLiteral("tabula %1 no %2, aģents %3"), v);
    return TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("KlientuTabulasDala"),
                         QStringLiteral("tabula %1 no %2"), v);
}

} // namespace

void TAtskZovade::klientuTabulas(int veids) {
    if (KlientuTabulasForma) KlientuTabulasRadit(*Forma(*KlientuTabulasForma), veids);
}

// Gathers the selection once, has KlientuTabulasDalas cut the clients into parts, and shows the
// same form once for each part. The selection must be complete before the units' dialog opens,
// because the dialog's query is made from it. Leaving that dialog without accepting ends the run
// before any part is worked out.
void TAtskZovade::KlientuTabulasRadit(TAtskaitesForma& f, int veids) {
    TAtlaseAtsk* a = TabasAtlase(4);
    KlientuTabulasAtlase atlase;
    atlase.nodalas = a->NodalaPavoutWhere;
    atlase.grupas = a->PrGrupaWhere;
    atlase.preces = a->PreceWhere;
    atlase.klGrupas = a->KlGrupaWhere;
    atlase.papild1 = a->PapGrupa1Where;
    atlase.papild2 = a->PapGrupa2Where;
    atlase.papild3 = a->PapGrupa3Where;
    atlase.klienti = a->KlientsWhere;
    atlase.agenti = a->AgentsPavoutWhere;
    atlase.apstiprinasana = RealizPrecGrupApstiprin->itemIndex();
    atlase.no = PeriodaSakums();
    atlase.lidz = PeriodaBeigas();
    // the structural units come from their dialog, by the keys in its items; nothing ticked: all units
    std::vector<qint64> strukturvienibas;
    if (veids == 15 &&
        !AtvertKlientuStrukturvAtlase(this, KlientuTabulasStrukturvAtlase(atlase), strukturvienibas))
        return;
    // a refused address is told as it stands, and the part goes on without it
    const std::vector<KlientuTabulasDala> dalas = KlientuTabulasDalas(
        *Sesija().c, veids, atlase, strukturvienibas, [](const QString& zina) { ui::msg().show(zina); });
    // The form gets the conditions that the parts were worked out from, so the clients across the
    // table and the figures under them rest on one selection.
    f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaPavoutWhere);
    NodotPrecuNosacijumus(f, *a, a->PreceWhere);
    f.UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    // the agents' line of the selection only: the run's agent is the form's own condition
    f.UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsPavoutWhere);
    NodotAtlasesTekstus(f, *a);
    f.UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    f.UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a->AgentuTeksts);
    f.UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), atlase.apstiprinasana);
    f.UzstaditOpciju(QStringLiteral("StrukturvDalijums"), veids == 15);
    // Kind 15 splits clients by structural unit, kinds 8 and 12 by address, and 7 and 10 not at
    // all. Kind 12 is the address table without headings.
    if (veids != 15) f.UzstaditOpciju(QStringLiteral("AdresuDalijums"), veids == 8 || veids == 12);
    f.UzstaditOpciju(QStringLiteral("BezVirsrakstiem"), veids == 12);
    // one preview per part, each closed before the next: each says which part it is of how many, so
    // the first is never taken for the whole report
    const int skaits = int(dalas.size());
    // All parts share one form object, so each pass sets all four options again; one left out
    // would keep the value of the part before. A single part sends an empty TabulasDala instead of
    // "1 no 1". When the selection finds no clients there are no parts, and no preview opens.
    for (int i = 0; i < skaits; ++i) {
        const KlientuTabulasDala& d = dalas[size_t(i)];
        f.UzstaditOpciju(QStringLiteral("KlientuSaraksts"), d.klienti);
        f.UzstaditOpciju(QStringLiteral("DalijumaSaraksts"), d.adreses);
        f.UzstaditOpciju(QStringLiteral("AgentaISN"), d.agents);
        f.UzstaditOpciju(QStringLiteral("TabulasDala"),
                         skaits < 2 ? QString() : KlientuTabulasDalasTeksts(i, skaits, d));
        f.Skatit(this);
    }
}
