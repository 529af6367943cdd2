/*
 * Builds the ABC tab of the report window and runs the report chosen there. The index of the radio
 * button ties the parts together: it picks the print form in ABCVeidaForma, decides which controls
 * are enabled and selects the branch of the run. veidotABC() creates the controls and connects
 * them, rdABC_3DVeidsClick() follows a change of kind, and btPrecuABCClick() passes the tab's
 * selection, period and title to the form and shows it. The file for orders takes its own way and
 * needs no form.
 */
#include "dialogs/AtlaseAtskForm.h"
#include "platform/ui/DatePicker.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/ramis/HubaVadikli.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The kinds' forms when the program has them: the ABC analysis (kinds 0 and 2), the 3D balances; the
// sales report for orders (kind 3) is a file the hub writes itself.
const std::optional<DrukasFormasVards> ABCForma = DrukasFormasVards("PrZovadeABC");
// Indexed by the radio button's position, so a new or moved caption in veidotABC() needs the same
// change here. It copies ABCForma and therefore has to stand after it.
const std::optional<DrukasFormasVards> ABCVeidaForma[4] = {ABCForma, DrukasFormasVards("PrInvAkts3D"),
                                                           ABCForma, std::nullopt};
constexpr int PasutijumuFails = 3;

} // namespace

void TAtskZovade::veidotABC() {
    // The captions' order gives the kinds their numbers 0 to 3, which the click handlers test.
    rdABC_3DVeids = Radio(tabZovadeABC, "rdABC_3DVeids", "Atskaites veids",
                          {QStringLiteral("Preču ABC"), QStringLiteral("3 D atlikumi "),
                           QStringLiteral("Preču ABC ar nodaļu atlikumiem DBF failā"),
                           QStringLiteral("Pārdošanas atskaite pasūtījumiem CSV failā")});
    chkABCKlientsPiegadatajs = Karogs(tabZovadeABC, "chkABCKlientsPiegadatajs",
                                      "Preču ABC klientu atlase attiecas uz zovade piegādātāju");
    grpPardAtsakaite =
        new QGroupBox(QStringLiteral("Pārdošanas atsakaites pasūtījumiem parametri"), tabZovadeABC);
    grpPardAtsakaite->setObjectName(QStringLiteral("grpPardAtsakaite"));
    // These parameters belong to kind 3 alone; rdABC_3DVeidsClick() enables the group when that
    // kind is chosen.
    grpPardAtsakaite->setEnabled(false);
    dtPardAtskRealizNo = ui::datePicker(grpPardAtsakaite, "dtPardAtskRealizNo");
    dtPardAtskRealizLidz = ui::datePicker(grpPardAtsakaite, "dtPardAtskRealizLidz");
    dtPardAtskPasutNo = ui::datePicker(grpPardAtsakaite, "dtPardAtskPasutNo");
    dtPardAtskPasutLidz = ui::datePicker(grpPardAtsakaite, "dtPardAtskPasutLidz");
    chkPardNemtAtgriesanu = Karogs(grpPardAtsakaite, "chkPardNemtAtgriesanu", "Ņemt vērā atgriešanu");
    chkPardNeradNeaktivas = Karogs(grpPardAtsakaite, "chkPardNeradNeaktivas", "Nerādīt neaktīvās zovade");
    chkPardNemtAtgriesanu->setChecked(true);
    chkPardNeradNeaktivas->setChecked(true);
    auto* datumi = new QGridLayout(grpPardAtsakaite);
    datumi->addWidget(dtPardAtskRealizNo, 0, 0);
    datumi->addWidget(dtPardAtskRealizLidz, 0, 1);
    datumi->addWidget(dtPardAtskPasutNo, 1, 0);
    datumi->addWidget(dtPardAtskPasutLidz, 1, 1);
    datumi->addWidget(chkPardNemtAtgriesanu, 2, 0, 1, 2);
    datumi->addWidget(chkPardNeradNeaktivas, 3, 0, 1, 2);

    auto* kolonna = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{rdABC_3DVeids, chkABCKlientsPiegadatajs, grpPardAtsakaite})
        kolonna->addWidget(w);
    // The stretch takes the spare height, so the controls stay together at the top of the tab.
    kolonna->addStretch(1);
    opcijas(tabZovadeABC)->addLayout(kolonna, 0, 0);

    IespejotVeidus(rdABC_3DVeids, ABCVeidaForma,
                   [](const std::optional<DrukasFormasVards>& f) { return f.has_value(); });
    // Kind 3 has no form, so the has_value() test above is false for it. Its button is enabled by
    // hand, and after that call, so that the call cannot undo it.
    rdABC_3DVeids->findChildren<QRadioButton*>().at(PasutijumuFails)->setEnabled(true);
    rdABC_3DVeids->clicked = [this](int) { rdABC_3DVeidsClick(); };
    // The run button is the window's shared button number 12, not a new one, so AtskaisuPogas has
    // to be filled before this method runs. The same 12 fetches the tab's selection in
    // btPrecuABCClick().
    btPrecuABC = AtskaisuPogas[12];
    btPrecuABC->setObjectName(QStringLiteral("btPrecuABC"));
    btPrecuABC->setEnabled(ABCVeidaForma[0].has_value());
    connect(btPrecuABC, &QPushButton::clicked, this, [this] { btPrecuABCClick(); });
}

void TAtskZovade::rdABC_3DVeidsClick() {
    const int k = rdABC_3DVeids->itemIndex();
    // For kind 1 this leaves both the order parameters and the supplier box disabled, as neither
    // is read for that kind.
    grpPardAtsakaite->setEnabled(k == 3);
    chkABCKlientsPiegadatajs->setEnabled(k == 0 || k == 2);
    // Kind 3 is let through without a form. The range test stands before the array access because
    // the index may lie outside 0 to 3 when no kind is chosen.
    btPrecuABC->setEnabled(k == PasutijumuFails || (k >= 0 && k <= 3 && ABCVeidaForma[k].has_value()));
}

void TAtskZovade::btPrecuABCClick() {
    const int k = rdABC_3DVeids->itemIndex();
    // Handled before the form lookup, since this kind has none and would be turned away by the
    // next test.
    if (k == PasutijumuFails) {
        PardAtskaitePasutijumiem();
        return;
    }
    // Repeats the button's condition, so a call from elsewhere with no kind chosen or no form ends
    // quietly instead of dereferencing an empty optional.
    if (k < 0 || k > 2 || !ABCVeidaForma[k]) return;
    TAtlaseAtsk* a = TabasAtlase(12);
    TAtskaitesForma* f = Forma(*ABCVeidaForma[k]);
    if (k == 1) {
        NodotAtlasesTekstus(*f, *a, false);
        // the departments on the balance rows' column; with none chosen the user's own departments, as
        // the other kinds have them, so a restricted user's 3D list is limited too
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
        NodotPrecuNosacijumus(*f, *a, a->PreceIsnWhere);
        // The start is left empty: balances are taken at one day, the period's end, and the title
        // is made from that end as well.
        f->UzstaditPeriodu({}, PeriodaBeigas());
        f->UzstaditVirsrakstu(VirsrakstsUz("PrecuABC_H2", "Preču atlikumi 3 D novietojumā uz"));
        f->Skatit(this);
        return;
    }
    // the ABC analysis, plain or with the departments' balances; the client choice means the goods'
    // supplier when the box says so, and the client extra groups are not passed
    const bool piegadataji = chkABCKlientsPiegadatajs->isChecked();
    NodotAtlasesTekstus(*f, *a);
    f->UzstaditAtlasesTekstu(QStringLiteral("lbKlients"), piegadataji ? QStringLiteral("Piegādātājs(-i):")
                                                                      : QStringLiteral("Klients(-i):"));
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a->AgentuTeksts);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), piegadataji ? a->KlientsPrWhere : a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsWhere);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // Kinds 0 and 2 share one form, and this option tells them apart: 1 for the plain analysis, 2
    // for the one with departments' balances.
    f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), k == 0 ? 1 : 2);
    f->UzstaditVirsrakstu(Virsraksts("PrecuABC_H1", "Preču ABC atskaite"));
    f->Skatit(this);
}
