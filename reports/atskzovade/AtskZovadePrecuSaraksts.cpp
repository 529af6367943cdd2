/*
 * Builds and runs the goods list tab, where one radio index picks among four printouts. That index
 * selects the row of SarakstaVeidi, decides which options are open and which conditions the print
 * form receives. veidotPrecuSarakstu creates the controls and wires the signals, the click handler
 * keeps them in step with the chosen kind, and SpPrecuSaraksts reads them together with the tab's
 * selection dialog and fills the form. Kinds 0 to 2 open one preview; kind 3 goes through
 * SkatitPaNodalam instead.
 */
#include "dialogs/AtlaseAtskForm.h"
#include "platform/ui/DatePicker.h"
#include "reports/atskzovade/AtskZovadeForm.h"
#include "reports/ramis/HubaVadikli.h"
#include "reports/ramis/PaNodalam.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

namespace {

// The goods list's kinds: the form when the program has it, the title.
struct SarakstaVeids {
    std::optional<DrukasFormasVards> forma;
    const char *atslega, *virsraksts;
};
// The row number is the radio's item index, so the order must match the captions in
// veidotPrecuSarakstu. The tests on k rely on it too: row 1 has the activation period, row 3 is
// split by departments.
const SarakstaVeids SarakstaVeidi[4] = {
    {DrukasFormasVards("PrPrecuSaraksts"), "SpPrecuSarakstsH1", "PREČU SARAKSTS"},
    {DrukasFormasVards("PrAktivizetasZovade"), "SpPrecuSarakstsH2", "AKTIVIZĒTO PREČU SARAKSTS"},
    {DrukasFormasVards("PrRealizAtskCrastel"), "SpPrecuSarakstsH3",
     "REALIZĀCIJA PAR KLIENTU GRUPĀM AR BRUTTO PEĻŅU"},
    {DrukasFormasVards("PrApgrPaNodCrastel"), "SpPrecuSarakstsH4", "APGROZĪJUMA ATSKAITE PAR NODAĻĀM"},
};

QString Datums(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void TAtskZovade::veidotPrecuSarakstu() {
    rdPrecuSarakstsVeids = Radio(
        PrecuSaraksts, "rdPrecuSarakstsVeids", "Atskaites veids",
        {QStringLiteral("Peču saraksts"), QStringLiteral("Preču aktivizācija"),
         QStringLiteral("Realizētās zovade ar klientiem"),
         QStringLiteral("Saraksts par nodaļām ar saņemto, vidējo atlikumu, realizēto un brutto peļņu")});
    chkPrecSarNeradAtlik = Karogs(PrecuSaraksts, "chkPrecSarNeradAtlik", "Nerādīt preču atlikuma aili");
    auto* lbAktiviz = new QLabel(QStringLiteral("Aktivizācijas periods"), PrecuSaraksts);
    dtAkticizNo = ui::datePicker(PrecuSaraksts, "dtAkticizNo");
    dtAkticizLidz = ui::datePicker(PrecuSaraksts, "dtAkticizLidz");
    lbAktiviz->setBuddy(dtAkticizNo);
    // the activated goods' period, for that kind of the list only
    dtAkticizNo->setEnabled(false);
    dtAkticizLidz->setEnabled(false);

    auto* kolonna = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{rdPrecuSarakstsVeids, chkPrecSarNeradAtlik, lbAktiviz,
                                                      dtAkticizNo, dtAkticizLidz})
        kolonna->addWidget(w);
    kolonna->addStretch(1);
    opcijas(PrecuSaraksts)->addLayout(kolonna, 0, 0);

    IespejotVeidus(rdPrecuSarakstsVeids, SarakstaVeidi,
                   [](const SarakstaVeids& v) { return v.forma.has_value(); });
    rdPrecuSarakstsVeids->clicked = [this](int) { rdPrecuSarakstsVeidsClick(); };

    // Slot 2 of the shared button arrays belongs to this tab, the same number TabasAtlase takes
    // when the selection is read.
    btAtlasePrecuSaraksts = AtlasesPogas[2];
    btPrintPrecuSaraksts = AtskaisuPogas[2];
    btPrintPrecuSaraksts->setObjectName(QStringLiteral("btPrintPrecuSaraksts"));
    btPrintPrecuSaraksts->setEnabled(SarakstaVeidi[0].forma.has_value());
    connect(btPrintPrecuSaraksts, &QPushButton::clicked, this, [this] { SpPrecuSaraksts(); });
}

// Kind 3 keeps the three options as the kind before it left them. Its printout does not depend on
// them, because SpPrecuSaraksts returns for it before reading them.
void TAtskZovade::rdPrecuSarakstsVeidsClick() {
    const int k = rdPrecuSarakstsVeids->itemIndex();
    if (k >= 0 && k <= 2) {
        chkPrecSarNeradAtlik->setEnabled(k == 0);
        dtAkticizNo->setEnabled(k == 1);
        dtAkticizLidz->setEnabled(k == 1);
    }
    btPrintPrecuSaraksts->setEnabled(k >= 0 && k <= 3 && SarakstaVeidi[k].forma.has_value());
}

void TAtskZovade::SpPrecuSaraksts() {
    const int k = rdPrecuSarakstsVeids->itemIndex();
    // Guards the table lookup: an index outside 0 to 3 would read past the array, and a row
    // without a form would be dereferenced when the form is fetched.
    if (k < 0 || k > 3 || !SarakstaVeidi[k].forma) return;
    const SarakstaVeids& veids = SarakstaVeidi[k];
    TAtlaseAtsk* a = TabasAtlase(2);
    TAtskaitesForma* f = Forma(*veids.forma);
    f->UzstaditKartosanu(a->KartosanasIndekss());
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    QString virsraksts = Virsraksts(veids.atslega, veids.virsraksts);

    // The departments are not among these conditions: SkatitPaNodalam takes them in both shapes,
    // with their text, and applies them run by run. The title must be set before that call, since
    // it does the showing.
    if (k == 3) {
        const std::pair<const char*, const db::Condition*> nosacijumi[] = {
            {"PrecuGrupasWhere", &a->PrGrupaWhere}, {"Papild1Where", &a->PapGrupa1Where},
            {"Papild2Where", &a->PapGrupa2Where},   {"Papild3Where", &a->PapGrupa3Where},
            {"ZovadeIsnWhere", &a->PreceIsnWhere},  {"PiegadatajiKlientuWhere", &a->KlientsIsnWhere}};
        for (const auto& [n, c] : nosacijumi)
            f->UzstaditNosacijumu(QString::fromLatin1(n), *c);
        NodotAtlasesTekstus(*f, *a, true, false);
        f->UzstaditVirsrakstu(virsraksts);
        // one run for all chosen departments, then one per department, each with its own file
        SkatitPaNodalam(*f, this, *Sesija().c, a->NodalaWhere, a->NodalaIsnWhere, a->NodaluTeksts);
        return;
    }

    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    NodotAtlasesTekstus(*f, *a);
    if (k == 0) f->UzstaditOpciju(QStringLiteral("NeraditAtlikumu"), chkPrecSarNeradAtlik->isChecked());
    if (k == 1) {
        f->UzstaditOpciju(QStringLiteral("AktivizNo"), dtAkticizNo->date());
        f->UzstaditOpciju(QStringLiteral("AktivizLidz"), dtAkticizLidz->date());
        // The period becomes part of the title, the two dates joined by a hyphen, so the paper
        // shows which activation days it covers.
        virsraksts += QLatin1Char(' ') + Tulkot("SpPrecuSarakstsH2_1", "ativiz.periods") + QLatin1Char(' ') +
                      Datums(dtAkticizNo->date()) + QLatin1Char('-') + Datums(dtAkticizLidz->date());
    }
    f->UzstaditVirsrakstu(virsraksts);
    f->Skatit(this);
}
