/*
 * Collects the settings for repricing by selection and starts the run on act Akts. btAtlasseClick
 * lets the user choose goods in the selection window; btParcenotClick later takes the clauses from
 * the window RaditAtlaseAtsk returns, joins them into one condition and passes them with the
 * settings to ParcenotArAtlasi under a progress job. The caller must set Akts before showing the
 * dialog, since 0 is refused. The whole euro choice outlives the dialog in the registry: the
 * constructor reads it and the destructor writes it.
 */
#include "documents/parcenosana/ParcenosanaArAtlasiForm.h"
#include "common/data/Atlase.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/parcenosana/ParcenosanaArAtlasi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The one kept dialog, created through GetParcenosanaArAtlasi and cleared by the destructor.
TParcenosanaArAtlasi* paRegistrs = nullptr;

QString paAtslega() {
    return reg::root() + QStringLiteral("\\ParcenosanaArAtlasi");
}

} // namespace

TParcenosanaArAtlasi::TParcenosanaArAtlasi(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ParcenosanaArAtlasi")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārcenošana ar atlasi"));
    auto* g = new QGridLayout(this);
    auto* lbCena = new QLabel(QStringLiteral("Pārdošanas cenas Nr, ko pārcenot"), this);
    lbCena->setObjectName(QStringLiteral("lbCenasNr"));
    cmbCenasNr = new QComboBox(this);
    cmbCenasNr->setObjectName(QStringLiteral("cmbCenasNr"));
    // The items run from 1 to ParcenAtlasesCenuSkaits without gaps, and btParcenotClick turns the
    // item's text back into the price number.
    for (int i = 1; i <= ParcenAtlasesCenuSkaits; ++i)
        cmbCenasNr->addItem(QString::number(i));
    auto* lbIzmaina = new QLabel(QStringLiteral("Izmaiņa"), this);
    lbIzmaina->setObjectName(QStringLiteral("lbNocenojums"));
    edNocenojums = new QLineEdit(QStringLiteral("0"), this);
    // ParcenotArAtlasi names this control and cmbCenasNr in its refusals, so these object names
    // must stay equal to the names used there.
    edNocenojums->setObjectName(QStringLiteral("edNocenojums"));
    rdNocVeids = new ui::RadioGroup(this, QStringLiteral("rdNocVeids"), QStringLiteral("Pārcenošanas veids"),
                                    {QStringLiteral("Procents %"), QStringLiteral("Summa")});
    // Item 0 is the percent and item 1 the amount; btParcenotClick tests for 1.
    rdNocVeids->setItemIndex(0);
    chkCenuApalot = new QCheckBox(QStringLiteral("Cenu apaļot uz veseliem EUR"), this);
    chkCenuApalot->setObjectName(QStringLiteral("chkCenuApalot"));
    auto poga = [this](const char* vards, const QString& teksts) {
        auto* b = new QPushButton(teksts, this);
        b->setObjectName(QLatin1String(vards));
        return b;
    };
    btAtlasse = poga("btAtlasse", QStringLiteral("Atlase"));
    btParcenot = poga("btParcenot", QStringLiteral("Pārcenot"));
    btClose = poga("btClose", QStringLiteral("Aizvērt"));
    g->addWidget(lbCena, 0, 0);
    g->addWidget(cmbCenasNr, 0, 1);
    g->addWidget(lbIzmaina, 1, 0);
    g->addWidget(edNocenojums, 1, 1);
    g->addWidget(rdNocVeids, 2, 0, 1, 2);
    g->addWidget(chkCenuApalot, 3, 0, 1, 2);
    g->addWidget(btAtlasse, 4, 0);
    auto* pogas = new QHBoxLayout;
    pogas->addWidget(btParcenot);
    pogas->addWidget(btClose);
    g->addLayout(pogas, 4, 1);
    connect(btAtlasse, &QPushButton::clicked, this, [this] { btAtlasseClick(); });
    connect(btParcenot, &QPushButton::clicked, this, [this] { btParcenotClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
    reg::RegKey r;
    // The key is opened without creating it, and a missing or unreadable value leaves the box
    // unchecked instead of stopping the dialog from opening.
    if (r.openKey(paAtslega(), false) && r.valueExists(QStringLiteral("CenuApalot"))) {
        try {
            chkCenuApalot->setChecked(r.readBool(QStringLiteral("CenuApalot")));
        } catch (const core::Error&) {
        }
    }
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    UzstaditFontu(this);
}

TParcenosanaArAtlasi::~TParcenosanaArAtlasi() {
    reg::RegKey r;
    // Here the key may be created, so the first use of the dialog can store its choice too.
    if (r.openKey(paAtslega(), true)) r.writeBool(QStringLiteral("CenuApalot"), chkCenuApalot->isChecked());
    // Clearing the pointer keeps GetParcenosanaArAtlasi from being left with the address of a
    // destroyed window.
    if (paRegistrs == this) paRegistrs = nullptr;
}

void TParcenosanaArAtlasi::btAtlasseClick() {
    TAtlaseAtsk* d = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // All pages are hidden first, so the window shows just the three pages turned on below,
    // whatever pages were visible in it before.
    d->PaslepptVisasLapas();
    d->RaditLapu(d->PrecuGrupas);
    d->RaditLapu(d->Zovade);
    d->RaditLapu(d->Klienti);
    d->showModal(this);
}

bool TParcenosanaArAtlasi::btParcenotClick() {
    ParcenAtlasesIestatijumi i;
    i.cenasNr = cmbCenasNr->currentText().toInt();
    // Text that is not a number becomes 0, which ParcenotArAtlasi refuses with its message about
    // the missing change and the focus on this field.
    i.izmaina = core::parseNumber(edNocenojums->text().trimmed()).value_or(0);
    i.summa = rdNocVeids->itemIndex() == 1;
    i.apalot = chkCenuApalot->isChecked();
    TAtlaseAtsk* d = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // These six clauses cover goods group, goods, three extra groups and supplier, the columns
    // that ParcenotArAtlasi accepts in a condition. If all are empty, the run is refused there,
    // not here.
    const db::Condition atlase =
        VeidotAtlasesWhere({d->PrGrupaWhere, d->PreceIsnWhere, d->PapGrupa1Where, d->PapGrupa2Where,
                            d->PapGrupa3Where, d->KlientsPrWhere});
    // Declared outside the job because the lambda fills it by reference and the refusal is read
    // after the job has ended.
    ParcenAtlasesRezultats r;
    try {
        if (!ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
                r = ParcenotArAtlasi(Sesija, *Sesija.ZOVADE_DB, Sesija.FirmasDati(), Akts, i, atlase, p);
            }))
            return false; // stopped: undone whole
    } catch (const core::Error& e) {
        // the run was undone whole
        MyErrorHandle(Sesija, QStringLiteral("TParcenosanaArAtlasi::btParcenotClick"),
                      QString::fromUtf8(e.what()));
        return false;
    }
    // A refused check is an ordinary result, not an exception: the job ends normally, so runJob's
    // answer alone does not tell that lines were written.
    if (r.kluda) {
        ui::msg().show(r.kluda->zina);
        // The name is tested as well, because a search with an empty name could match some unnamed
        // child and move the focus there.
        if (QWidget* w = findChild<QWidget*>(r.kluda->fokuss); w && !r.kluda->fokuss.isEmpty()) w->setFocus();
        return false;
    }
    close();
    return true;
}

TParcenosanaArAtlasi* GetParcenosanaArAtlasi(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(paRegistrs, owner, dati);
}
