/*
 * Asks for a goods selection and then either zeroes or fills the balances an act left out. One
 * window serves both jobs: Rezims picks the texts on activation and the job when the process
 * button is pressed. Each job asks for confirmation, turns the selection into a condition and runs
 * the matching function of the atlikumi namespace under a progress window. The act is read again
 * by its key inside the run, so the window holds just AktaIsn and not the act's data.
 */
#include "documents/atlikumi/AtlikNonullForm.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/atlikumi/AktaAizpilde.h"
#include "platform/core/Error.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace {
TAtlikNonull* g_nonull = nullptr;

// No is the preset answer, so pressing Enter without reading does not start a run. Anything but
// Yes counts as a refusal.
bool anJautat(const QString& atslega, const QString& teksts) {
    return ui::msg().ask(TranslateLine(QStringLiteral("TAtlikNonull"), atslega, teksts), QString(),
                         ui::Yes | ui::No, ui::No) == ui::Yes;
}
} // namespace

TAtlikNonull::TAtlikNonull(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtlikNonull")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Atlikumu nonullēšana"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
    auto* l = new QVBoxLayout(this);
    btAtlasit = new QPushButton(QStringLiteral("Atlase"), this);
    btAtlasit->setObjectName(QStringLiteral("btAtlasit"));
    l->addWidget(btAtlasit);
    auto* pogas = new QHBoxLayout;
    btProcess = new QPushButton(QStringLiteral("Nonullēt"), this);
    btProcess->setObjectName(QStringLiteral("btProcess"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btProcess);
    pogas->addWidget(btClose);
    l->addLayout(pogas);
    connect(btAtlasit, &QPushButton::clicked, this, [this] { btAtlasitClick(); });
    connect(btProcess, &QPushButton::clicked, this, [this] { btProcessClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    UzstaditFontu(this);
    // At least 320 wide; the 0 leaves the height to the layout's own hint.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

// The selection button and both runs get the selection window here, which is how the choices made
// in it reach the condition.
TAtlaseAtsk* TAtlikNonull::atlase() {
    return RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
}

// Done at each activation because the window is kept and may come back in the other mode. Any
// Rezims other than 1 is treated as the fill, here and in btProcessClick.
void TAtlikNonull::activated() {
    // set as they stand, as the dialog always showed them
    if (Rezims == 1) {
        setWindowTitle(QStringLiteral("Atlikumu nonullēšana"));
        btProcess->setText(QStringLiteral("Nonullēt"));
    } else {
        setWindowTitle(QStringLiteral("Aizpildīt ar esošajiem atlikumiem"));
        btProcess->setText(QStringLiteral("Aizpildīt"));
    }
}

// Offers two pages of the selection window, the ones for goods groups and goods, since anAtlase
// takes its condition from those parts alone.
void TAtlikNonull::btAtlasitClick() {
    TAtlaseAtsk* a = atlase();
    a->RaditLapu(a->PrecuGrupas);
    a->RaditLapu(a->Zovade);
    a->showModal(this);
}

// The dialog is accepted after a No or a refused run too, so its result does not tell the caller
// whether balances were changed.
void TAtlikNonull::btProcessClick() {
    if (Rezims == 1)
        FillNulle();
    else
        FillAtlikumi();
    accept();
}

namespace {

// Joins the three kinds of goods choice, main group, additional groups and single goods, into one
// condition. A choice made elsewhere in the selection window has no effect on the run.
db::Condition anAtlase(TAtlaseAtsk* a) {
    return VeidotAtlasesWhere(
        {a->PrGrupaWhere, a->PapGrupa1Where, a->PapGrupa2Where, a->PapGrupa3Where, a->PreceWhere});
}

// The run in the progress window; a refusal is shown, a stopped run leaves the act as it was.
void anIzpildit(QWidget* owner, const std::function<void(ui::IProgress&)>& darbs) {
    try {
        // The run takes over the dialog's title, so the text that activated set for the mode names
        // the job too.
        ui::runJob(owner, owner->windowTitle(), darbs);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

} // namespace

void TAtlikNonull::FillAtlikumi() {
    if (!anJautat(QStringLiteral("FillAtlikumiQ1"),
                  QStringLiteral("Vai tiešām vēlaties aizpildīt neievadīto ar aprēķinātajiem atlikumiem ?")))
        return;
    // Built before the run starts and captured by reference, as is everything else in the lambda,
    // so this relies on runJob returning only when the work is over.
    const db::Condition nosacijums = anAtlase(atlase());
    anIzpildit(this, [&](ui::IProgress& p) {
        db::Connection& c = *Sesija.ZOVADE_DB;
        atlikumi::AizpilditAtlikumus(
            Sesija, c, Sesija.LietotajaDati(), Sesija.FirmasDati(), atlikumi::LasitAktu(c, AktaIsn),
            nosacijums, Parrekinat,
            [] {
                // Handed over as a callback, so the fill itself decides whether the notice
                // appears. It returns nothing and therefore informs the user without offering a
                // choice.
                ui::msg().show(TranslateLine(
                    QStringLiteral("AtlikNonull"), QStringLiteral("FillAtlikumi"),
                    QStringLiteral(
                        "Pēdējais Inv. akts nav optimizēts.\nAtlikumu aizpildīšana notiks ar lēno metodi")));
            },
            p);
    });
}

// Same course as FillAtlikumi, but without a callback for a slow method.
void TAtlikNonull::FillNulle() {
    if (!anJautat(QStringLiteral("FillNulleQ1"), QStringLiteral("Vai veikt atlikumu nonullēšanu ?"))) return;
    const db::Condition nosacijums = anAtlase(atlase());
    anIzpildit(this, [&](ui::IProgress& p) {
        db::Connection& c = *Sesija.ZOVADE_DB;
        atlikumi::NonulletAtlikumus(Sesija, c, Sesija.LietotajaDati(), Sesija.FirmasDati(),
                                    atlikumi::LasitAktu(c, AktaIsn), nosacijums, Parrekinat, p);
    });
}

// As the window is kept, Rezims, AktaIsn and Parrekinat still hold the values of its last use; set
// all three before showing it.
TAtlikNonull* GetAtlikNonull(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(g_nonull, owner, dati);
}
