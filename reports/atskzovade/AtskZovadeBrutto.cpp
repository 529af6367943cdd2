/*
 * Builds the gross-profit tab of the report hub and runs the kind of report picked on it. One
 * table of 16 rows drives everything: the row number is the radio index, and the row says whether
 * the run opens a preview form or writes a file. A change of kind only adjusts which controls are
 * usable. A run checks the user's rights first, then the cost prices where the row asks for it,
 * and then either hands over to the file export or fills a form with conditions, options, sort
 * order, period and title and previews it.
 */
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/ui/Messages.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"
#include "reports/ramis/HubaVadikli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// What follows " PRET " in a kind's title: nothing, the price base chosen, or always the purchase price.
enum class Pret { Nav, Izveleta, Iepirkuma };

// A kind of the tab: its caption, whether the cost-price check comes first, its form or its file export
// (neither: not in the program yet, the kind stays disabled), its title and whether returns count in it.
struct BruttoVeids {
    const char* teksts;
    bool parbaude;
    // Each row sets exactly one of this and the function pointer below. SpBruttoPelna relies on
    // that: it tries the function first and otherwise dereferences the form name without a further
    // test.
    std::optional<DrukasFormasVards> forma;
    void (*fails)(TAtskZovade&);
    // Both are null in the rows that set no title from here: the two group-sum forms (7 and 8) and
    // the three file exports.
    const char *atslega, *virsraksts;
    Pret pret;
    // True means the report cannot take returns into account. The run then tells the user, clears
    // the returns box and carries on.
    bool atgriesanaNeder;
};

// Shared titles: this one serves kinds 1 and 10, the next one kinds 5 and 9.
const char* const BpH2 = "BRUTTO PEĻŅAS ATSKAITE";
const char* const BpH6 = "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIEGĀDĀTĀJIEM - IZVĒRSTĀ)";

// The tab's files: the period, the approval, the returns, the cost basis and the tab's selection.
void BruttoFails(TAtskZovade& h, KlientuFailuVeids veids) {
    // The approval and the cost basis travel as plain control indexes, so the order of the items
    // in those controls is part of what the export receives.
    KlientuFailuPieprasijums p;
    p.no = h.PeriodaSakums();
    p.lidz = h.PeriodaBeigas();
    p.apstiprinasana = h.BruttoApstiprin->itemIndex();
    p.atgriesana = h.chkBruttoAtgreisana->isChecked();
    p.izmaksuPamats = h.cmbBrutoPret->currentIndex();
    // Slot 6 is this tab's place among the hub's selections; the same number picks its buttons in
    // veidotBrutto.
    RaditKlientuFailu(h.Sesija(), veids, std::move(p), *h.TabasAtlase(6), h.StatusBar1);
}
void KlientiMenesiFails(TAtskZovade& h) {
    BruttoFails(h, KlientuFailuVeids::BruttoKlientiMenesi);
}
void PrecesFails(TAtskZovade& h) {
    BruttoFails(h, KlientuFailuVeids::BrutoPreces);
}
void NodalasFails(TAtskZovade& h) {
    BruttoFails(h, KlientuFailuVeids::BrutoNodalas);
}

// The row order is a contract. The index is compared with fixed numbers in IepirkumaVeids and
// BruttoAtskVeidsClick and is sent to PrBruttoPelna as its kind, so inserting or moving a row
// means changing those places too. The size 16 is repeated in the bounds checks of the click
// handler and the run.
const BruttoVeids BruttoVeidi[16] = {
    {"Iepirktās zovade uzcenojumi", false, DrukasFormasVards("PrUzcenojums"), nullptr, "BruttoPelnaH1",
     "IEPIRKTO PREČU TIRDZNIECĪBAS PIECENOJUMI", Pret::Nav, false},
    {"Brutto peļņa", true, DrukasFormasVards("PrBruttoPelna"), nullptr, "BruttoPelnaH2", BpH2, Pret::Izveleta,
     false},
    {"Brutto peļņa par preču grupām", true, DrukasFormasVards("PrBruttoPelna"), nullptr, "BruttoPelnaH3",
     "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PREČU GRUPĀM)", Pret::Izveleta, false},
    {"Brutto peļņa par piegādātājiem (summārā)", true, DrukasFormasVards("PrBruttoPelna"), nullptr,
     "BruttoPelnaH4", "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIEGĀDĀTĀJIEM - SUMMĀRĀ)", Pret::Izveleta, true},
    {"Brutto peļņa par pircējiem (summārā)", true, DrukasFormasVards("PrBruttoPelna"), nullptr,
     "BruttoPelnaH5", "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIRCĒJIEM - SUMMĀRĀ)", Pret::Izveleta, true},
    {"Brutto peļņa par piegādātājiem (izvērstā)", true, DrukasFormasVards("PrBruttoPelna"), nullptr,
     "BruttoPelnaH6", BpH6, Pret::Izveleta, true},
    {"Brut.peļņa par pircējiem preču grupām griez.", true, DrukasFormasVards("PrBruttoPelna"), nullptr,
     "BruttoPelnaH7", "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIRCĒJIEM UN PREČU GRUPĀM)", Pret::Izveleta,
     false},
    {"Brut.peļņa par preču grupām un nodaļām", true, DrukasFormasVards("PrGrupuSummasPaNodalam"), nullptr,
     nullptr, nullptr, Pret::Nav, true},
    {"Brut.peļņa par preču grupām un mēnešiem", true, DrukasFormasVards("PrGrupuSummasPaMenesiem"), nullptr,
     nullptr, nullptr, Pret::Nav, true},
    {"Brutto peļņa par piegād.(izvērstā)+Atlikumi.", true, DrukasFormasVards("PrBruttoPelna"), nullptr,
     "BruttoPelnaH6", BpH6, Pret::Izveleta, true},
    {"Brutto peļņa summās ar PVN", true, DrukasFormasVards("PrBruttoPelnaArPVN"), nullptr, "BruttoPelnaH2",
     BpH2, Pret::Izveleta, false},
    // the three file exports are the hub's own functions of the sales analytics
    {"Br.peļņa par pircējiem un mēnešiem->CSV", true, std::nullopt, KlientiMenesiFails, nullptr, nullptr,
     Pret::Nav, false},
    {"Brutto peļņa par pircējiem (izvērstā)", true, DrukasFormasVards("PrBruttoPelna"), nullptr,
     "BruttoPelnaH8", "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC PIRCĒJIEM - IZVĒRSTĀ)", Pret::Izveleta, false},
    {"Brut.peļņa pa precēm, grupām, piegādātājiem XLSX form.", false, std::nullopt, PrecesFails, nullptr,
     nullptr, Pret::Nav, false},
    {"Brutto peļņa par struktūrvienībām", true, DrukasFormasVards("PrBruttoPelnaStrukturv"), nullptr,
     "BruttoPelnaH22", "BRUTTO PEĻŅAS ATSKAITE (GRUPĒJOT PĒC STRUKTŪRVIENĪBĀM)", Pret::Iepirkuma, false},
    {"Brutto peļņa par struktūrvienībām ar atlikumiem XLSX", false, std::nullopt, NodalasFails, nullptr,
     nullptr, Pret::Nav, false},
};

// Serves both as the test that enables radio items and as the guard before a run.
bool IrBruttoVeids(const BruttoVeids& v) {
    return v.forma.has_value() || v.fails != nullptr;
}

// The kinds that show purchase prices or cost sums whatever the price base.
bool IepirkumaVeids(int k) {
    // Row numbers of BruttoVeidi: 0 markups, 7 and 8 the group sums, 14 and 15 the structural
    // units. Kind 14 stays barred even with sales price 3 chosen, while kind 1 with the same
    // choice is allowed.
    return k == 0 || k == 7 || k == 8 || k == 14 || k == 15;
}

} // namespace

void TAtskZovade::veidotBrutto() {
    QStringList veidi;
    for (const BruttoVeids& v : BruttoVeidi)
        veidi << QString::fromUtf8(v.teksts);
    // Captions are added in table order, which makes itemIndex() a direct index into BruttoVeidi.
    BruttoAtskVeids = Radio(tabPiecenBruto, "BruttoAtskVeids", "Atskaites veids :", veidi);
    BruttoApstiprin =
        Radio(tabPiecenBruto, "BruttoApstiprin", "Apstiprināšana :",
              {QStringLiteral("Visas"), QStringLiteral("Apstiprinātās"), QStringLiteral("Neapstiprinātās")});
    rdBrutoKartiba = Radio(
        tabPiecenBruto, "rdBrutoKartiba", "Kārtošana :",
        {QStringLiteral("Artikula"), QStringLiteral("Alfabēta kārtībā"),
         QStringLiteral("Apgrozījuma pieauguma kārtībā"), QStringLiteral("Peļņas pieauguma kārtībā"),
         QStringLiteral("Daudzuma pieauguma kārtībā"), QStringLiteral("Piecenojuma pieauguma kārtībā")});
    rdBrutoAgentaVeids = Radio(tabPiecenBruto, "rdBrutoAgentaVeids", "Aģentu atlase",
                               {QStringLiteral("No pavadzīmes"), QStringLiteral("No izrakstītās zovade"),
                                QStringLiteral("No klienta datiem")});
    chkBrutoKlientPiegad = Karogs(tabPiecenBruto, "chkBrutoKlientPiegad", "Klientu atlasē ņemt piegādātājus");
    chkBruttoAtgreisana = Karogs(tabPiecenBruto, "chkBruttoAtgreisana", "Brutto peļņā ņemt vērā atgriešanu");
    cmbBrutArtikulaNr = Saraksts(tabPiecenBruto, "cmbBrutArtikulaNr");
    for (int i = 1; i <= 7; ++i)
        cmbBrutArtikulaNr->addItem(QString::number(i));
    // Qt selects the first item when a combo box gets its first entry, so the selection is cleared
    // explicitly. An index of -1 means no article number chosen, and the run then sends "1".
    cmbBrutArtikulaNr->setCurrentIndex(-1);
    auto* lbArt = new QLabel(QStringLiteral("Artikula numurs atskaitē"), tabPiecenBruto);
    lbArt->setBuddy(cmbBrutArtikulaNr);
    cmbBrutoPret = Saraksts(tabPiecenBruto, "cmbBrutoPret");
    cmbBrutoPret->addItem(QStringLiteral("Iepirkuma cenu"));
    // The purchase price holds index 0, so sales price N sits at index N and the NET price ends up
    // at 17. The run tests for 0 and passes the index on to the forms, so new entries must not
    // shift these positions.
    for (int i = 1; i <= 16; ++i)
        cmbBrutoPret->addItem(QStringLiteral("%1. pārdošanas cenu").arg(i));
    cmbBrutoPret->addItem(QStringLiteral("NET cenu"));
    cmbBrutoPret->setCurrentIndex(0);
    auto* lbPret = new QLabel(QStringLiteral("Brutto peļņa pret :"), tabPiecenBruto);
    lbPret->setBuddy(cmbBrutoPret);
    // the sales file comes with the sales analytics files
    btSalesDBF = Poga(tabPiecenBruto, "btSalesDBF", "Fails SALES.XLS");
    connect(btSalesDBF, &QPushButton::clicked, this, [this] { btSalesDBFClick(); });

    auto* g = opcijas(tabPiecenBruto);
    g->addWidget(BruttoAtskVeids, 0, 0);
    auto* vidus = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BruttoApstiprin, rdBrutoKartiba, rdBrutoAgentaVeids})
        vidus->addWidget(w);
    vidus->addStretch(1);
    g->addLayout(vidus, 0, 1);
    auto* laba = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkBrutoKlientPiegad, chkBruttoAtgreisana, lbArt,
                                                      cmbBrutArtikulaNr, lbPret, cmbBrutoPret, btSalesDBF})
        laba->addWidget(w);
    laba->addStretch(1);
    g->addLayout(laba, 0, 2);

    // Must follow the creation of the radio group, as it works on its items with the same table
    // and predicate that the run uses.
    IespejotVeidus(BruttoAtskVeids, BruttoVeidi, IrBruttoVeids);
    BruttoAtskVeids->clicked = [this](int) { BruttoAtskVeidsClick(); };
    // The selection and report buttons already exist in the hub's arrays; here the tab only takes
    // its own pair from slot 6 under names of its own.
    btBruttoAtlase = AtlasesPogas[6];
    btAtskBrutto = AtskaisuPogas[6];
    btAtskBrutto->setObjectName(QStringLiteral("btAtskBrutto"));
    // The click handler runs only on a click, so the starting state of the button is set here from
    // the first row.
    btAtskBrutto->setEnabled(IrBruttoVeids(BruttoVeidi[0]));
    connect(btAtskBrutto, &QPushButton::clicked, this, [this] { SpBruttoPelna(); });
}

void TAtskZovade::BruttoAtskVeidsClick() {
    const int k = BruttoAtskVeids->itemIndex();
    // The group sums (7, 8) and the file exports 11 and 13 do not let the user change the price
    // base. Disabling the box keeps its index, and the run still reads it for the rights check.
    cmbBrutoPret->setEnabled(k != 7 && k != 8 && k != 11 && k != 13);
    // The range test comes first because the index can be -1 with nothing selected, and that must
    // not reach the table.
    btAtskBrutto->setEnabled(k >= 0 && k < 16 && IrBruttoVeids(BruttoVeidi[k]));
}

// Order matters here: rights, cost-price check, file export, then the form. The corrections to the
// returns box must be finished before the options are handed to the form, because those read the
// box again.
void TAtskZovade::SpBruttoPelna() {
    const int k = BruttoAtskVeids->itemIndex();
    if (k < 0 || k >= 16 || !IrBruttoVeids(BruttoVeidi[k])) return;
    const BruttoVeids& veids = BruttoVeidi[k];
    // No selection (-1) is treated as 0, the purchase price, so a user without the right to see
    // purchase prices is barred in that case as well.
    const int pret = std::max(0, cmbBrutoPret->currentIndex());
    // the kinds that show purchase prices or cost sums are barred whatever the price base
    if (Sesija().lietotajs.NERADITIEPCENU && (pret == 0 || IepirkumaVeids(k))) {
        ui::msg().show(
            TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("btParvPzAtsakitesClick1"),
                          QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!")));
        return;
    }
    // Runs ahead of the split below, so the export of kind 11 gets the check just like the forms
    // do.
    if (veids.parbaude) ParbaudaIepirkumaCenas();
    if (veids.fails) {
        veids.fails(*this);
        return;
    }

    // The guard at the top and the return above leave only rows with a form here. The copy is
    // declared before the cleanup object that refers to it, so it outlives that object.
    const DrukasFormasVards w = *veids.forma;
    TAtskaitesForma* f = Forma(w);
    // these forms live for one run: freed after the preview, whatever it ended with
    struct Atbrivot {
        TAtskHubs& hubs;
        const DrukasFormasVards& vards;
        // Runs on every way out of the function, including an exception that passes through, so no
        // branch below has to release the form itself.
        ~Atbrivot() { hubs.AtbrivotFormu(vards); }
    } atbrivot{*this, w};

    // Done before the agent rule is read, so a kind such as 3 combined with agents of the issued
    // line shows only this message: the box is already clear when the second test comes.
    if (veids.atgriesanaNeder && chkBruttoAtgreisana->isChecked()) {
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("SpBruttoPelna1"),
                                     QStringLiteral("Šajā atskaitē atgriešanu nevar ņemt vērā !!!")));
        chkBruttoAtgreisana->setChecked(false);
    }

    // These flags tell the five forms apart. Each form is sent only its own set of conditions and
    // options, so a new form in the table needs its place in the tests below.
    const bool uzcenojums = w == DrukasFormasVards("PrUzcenojums");
    const bool grupuSummas =
        w == DrukasFormasVards("PrGrupuSummasPaNodalam") || w == DrukasFormasVards("PrGrupuSummasPaMenesiem");
    const bool strukturv = w == DrukasFormasVards("PrBruttoPelnaStrukturv");
    const bool arPvn = w == DrukasFormasVards("PrBruttoPelnaArPVN");
    const bool bruttoPelna = w == DrukasFormasVards("PrBruttoPelna");
    TAtlaseAtsk* a = TabasAtlase(6);

    // the agent rule: the waybill's agent, the issued line's or the client's
    db::Condition dokumentaAgenti, klientaAgenti;
    if (!uzcenojums) {
        switch (rdBrutoAgentaVeids->itemIndex()) {
        case 1:
            // Agents taken from the issued line cannot be combined with returns; the returns box
            // gives way and the report still runs.
            dokumentaAgenti = a->AgentsPrcoutWhere;
            if (chkBruttoAtgreisana->isChecked()) {
                ui::msg().show(TranslateLine(
                    QStringLiteral("AtskZovade"), QStringLiteral("SpBruttoPelna3"),
                    QStringLiteral(
                        "Aģentu atlasi ņemt no zovade aģenta [X] - nevar ņemt vērā arī atgriešanu !!!")));
                chkBruttoAtgreisana->setChecked(false);
            }
            break;
        case 2:
            klientaAgenti = a->AgentsKlientsWhere;
            break;
        // Covers the first item as well as no selection: the waybill's agent is the fallback.
        default:
            dokumentaAgenti = a->AgentsPavoutWhere;
            break;
        }
    }

    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    // The markup report ignores this box and always filters by the ordinary client condition.
    const bool piegadataji = !uzcenojums && chkBrutoKlientPiegad->isChecked();
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), piegadataji ? a->KlientsPrWhere : a->KlientsWhere);
    NodotAtlasesTekstus(*f, *a);
    if (!grupuSummas) f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), BruttoApstiprin->itemIndex());
    if (!uzcenojums) {
        f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
        f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
        // Both agent conditions are always sent, but the switch fills only one. With the client's
        // agent chosen, for example, AgentuWhere goes out default-constructed and KlAgentuWhere
        // carries the selection.
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), dokumentaAgenti);
        f->UzstaditNosacijumu(QStringLiteral("KlAgentuWhere"), klientaAgenti);
        f->UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a->AgentuTeksts);
    }
    if (!uzcenojums && !grupuSummas) {
        f->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), a->NodalaIsnWhere);
        f->UzstaditNosacijumu(QStringLiteral("AtgrAgentuWhere"), a->AgentsAtgpavWhere);
        // with no article chosen the report shows the first
        const QString artikuls =
            cmbBrutArtikulaNr->currentIndex() < 0 ? QStringLiteral("1") : cmbBrutArtikulaNr->currentText();
        f->UzstaditOpciju(QStringLiteral("ArtikulaNr"), artikuls);
        f->UzstaditAtlasesTekstu(
            QStringLiteral("shIepCenaTXT"),
            BruttoIzmaksuVirsraksts(strukturv ? 0 : pret, cmbBrutoPret->currentText(), arPvn));
    }
    if (bruttoPelna || strukturv)
        f->UzstaditNosacijumu(QStringLiteral("PrecAgentuWhere"), a->AgentsPrcoutWhere);
    if (strukturv) {
        f->UzstaditNosacijumu(QStringLiteral("StrukturvWhere"), a->KlStrvWhere);
        f->UzstaditAtlasesTekstu(QStringLiteral("KlStrukturvAtlase"), a->KlStrvTeksts);
    }
    if (bruttoPelna || arPvn) {
        f->UzstaditOpciju(QStringLiteral("KlientiPiegadataji"), piegadataji);
        // Read only now, after both places that may have cleared the box, so the form never gets a
        // returns setting that was refused above.
        f->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), chkBruttoAtgreisana->isChecked());
        f->UzstaditOpciju(QStringLiteral("BrutoPret"), pret);
    }
    // Eight kinds share this form (1 to 6, 9 and 12), and the row number is what distinguishes
    // them. Kinds 5 and 9 even have the same title.
    if (bruttoPelna) f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), k);
    // The group sums and the structural-unit report get no sort order from the tab.
    if (uzcenojums || bruttoPelna || arPvn) f->UzstaditKartosanu(rdBrutoKartiba->itemIndex());
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());

    if (veids.atslega) {
        // The base title is extended by the price base. With the Latvian texts, kind 1 and the
        // first price entry give "BRUTTO PEĻŅAS ATSKAITE PRET Iepirkuma cenu"; kind 14 gets its
        // fixed purchase-price ending; kind 0 gets nothing added.
        QString v = Virsraksts(veids.atslega, veids.virsraksts);
        if (veids.pret == Pret::Izveleta)
            v += QLatin1Char(' ') + Tulkot("BruttoPelnaH2_1", "PRET") + QLatin1Char(' ') +
                 cmbBrutoPret->currentText();
        else if (veids.pret == Pret::Iepirkuma)
            v += QLatin1Char(' ') + Tulkot("BruttoPelnaH11", "PRET iepirkuma cenu");
        f->UzstaditVirsrakstu(v);
    }

    // For the markup, group-sum and VAT forms an exception from the preview goes on to the caller,
    // with the form still released on the way.
    if (!bruttoPelna && !strukturv) {
        f->Skatit(this);
        return;
    }
    // an error of these reports is shown and the hub stays usable
    try {
        f->Skatit(this);
    } catch (const std::exception& e) {
        // The first text names the failing report in the error record, so the two forms are told
        // apart there; the second is the message with the exception's own text appended.
        MyErrorHandle(
            Savienojums(), Sesija().lietotajs.LietotajaVards,
            strukturv
                ? QStringLiteral("TAtskZovade::SpBruttoPelna PrBruttoPelnaStrukturv->QuickRep1->Preview")
                : QStringLiteral("TAtskZovade::SpBruttoPelna PrBruttoPelna->QuickRep1->Preview"),
            TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                          QStringLiteral("Kļūda:\n")) +
                QString::fromUtf8(e.what()));
    }
}
