/*
 * Three modal tick-list dialogs, for departments, agents and the users barred from a goods group,
 * built from the same small helpers. Each Izvele refills its list from the database before showing
 * it, so the connection and the other inputs must be in place before that call. Departments and
 * agents hand their choice back as comma-separated keys held in the form, which also supply the
 * ticks at the next opening. The users dialog instead reads its ticks from the database and writes
 * them back there.
 */
#include "common/atlase/IzvelesSaraksti.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AgentuAtlaseForm.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "dialogs/SavienojumaPieeja.h"
#include "platform/ui/Messages.h"
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QListWidget* izvelesSaraksts(ui::Form* f, const QString& nosaukums) {
    auto* l = new QListWidget(f);
    l->setObjectName(nosaukums);
    return l;
}

QPushButton* izvelesPoga(ui::Form* f, const QString& nosaukums, const QString& teksts) {
    auto* b = new QPushButton(teksts, f);
    b->setObjectName(nosaukums);
    return b;
}

void izvelesIzkartojums(ui::Form* f, QListWidget* l, std::initializer_list<QPushButton*> pogas) {
    // Constructing the layout with the form installs it, so this may be called only once per form,
    // after the list and buttons exist.
    auto* v = new QVBoxLayout(f);
    v->addWidget(l);
    // Created without a parent, because addLayout below hands it to the outer layout.
    auto* h = new QHBoxLayout;
    h->addStretch();
    for (QPushButton* p : pogas)
        h->addWidget(p);
    v->addLayout(h);
}

// The item carries its row's key, so the result never depends on names.
void izvelesRinda(QListWidget* l, qint64 isn, const QString& teksts, bool atzimeta) {
    // Passing the list to the constructor appends the item and gives the list ownership, so a
    // later clear() deletes it.
    auto* it = new QListWidgetItem(teksts, l);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only once a check state is set, so it is set for unticked rows too.
    it->setCheckState(atzimeta ? Qt::Checked : Qt::Unchecked);
    it->setData(Qt::UserRole, isn);
}

// One kept instance per dialog, filled by its accessor on first use; the choices held in the form
// survive between openings.
TNodaluAtlase* NodaluAtlase = nullptr;
TAgentuAtlase* AgentuAtlase = nullptr;
TLietotajuAtlase* LietotajuAtlase = nullptr;

} // namespace

// ---- departments

TNodaluAtlase::TNodaluAtlase(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs)
    : ui::Form(owner, QStringLiteral("NodaluAtlase")), Savienojums(&c),
      LietotajaNodalas(lietotajs.LietotajaNodalas), VisasNodalas(lietotajs.PECKLASIF_VISAS_NOD) {
    setWindowTitle(QStringLiteral("Nodaļu atlase"));
    chkAtlasNodalas = izvelesSaraksts(this, QStringLiteral("chkAtlasNodalas"));
    btClose = izvelesPoga(this, QStringLiteral("btClose"), QStringLiteral("Aizvērt"));
    izvelesIzkartojums(this, chkAtlasNodalas, {btClose});
    // There is no cancel button here: closing with the button accepts the ticks as they stand.
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

void TNodaluAtlase::IeladetSarakstu() {
    chkAtlasNodalas->clear();
    // The ticks come from the result of the previous closing. A key in it that no longer has a row
    // is simply not shown, and so drops out of the next result.
    const std::set<qint64> atzimetas = IzvelesAtslegas(NodaluSaraksts);
    for (const AtlasesRinda& r : NodaluIzvelesRindas(*Savienojums, LietotajaNodalas, VisasNodalas))
        izvelesRinda(chkAtlasNodalas, r.isn, r.gnos, atzimetas.count(r.isn) > 0);
}

int TNodaluAtlase::Izvele(QWidget* popupParent) {
    IeladetSarakstu();
    return showModal(popupParent);
}

// Collects the result as the form closes, so it needs no save button. Names and keys are gathered
// in the same pass and stay in the same order.
bool TNodaluAtlase::closing() {
    // Both texts are appended to below, so without clearing them the previous choice would be
    // repeated in front of the new one.
    NodaluSaraksts.clear();
    NodaluNosaukumi.clear();
    for (int i = 0; i < chkAtlasNodalas->count(); ++i) {
        const QListWidgetItem* it = chkAtlasNodalas->item(i);
        if (it->checkState() != Qt::Checked) continue;
        NodaluNosaukumi += it->text() + QLatin1Char(',');
        // Every key is followed by a comma, the last one too: ticking 3 and 7 gives "3,7,". With
        // nothing ticked the text is empty.
        NodaluSaraksts += QString::number(it->data(Qt::UserRole).toLongLong()) + QLatin1Char(',');
    }
    return true;
}

TNodaluAtlase* RaditNodaluAtlase(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs) {
    // The connection and user passed here reach the constructor only when the instance is created,
    // so the three fields are set again below for an instance that already exists.
    TNodaluAtlase* n = ui::getOrCreate(NodaluAtlase, owner, c, lietotajs);
    n->Savienojums = &c;
    n->LietotajaNodalas = lietotajs.LietotajaNodalas;
    n->VisasNodalas = lietotajs.PECKLASIF_VISAS_NOD;
    return n;
}

// ---- agents

TAgentuAtlase::TAgentuAtlase(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("AgentuAtlase")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Aģentu atlase"));
    chkAtlasaAgenti = izvelesSaraksts(this, QStringLiteral("chkAtlasaAgenti"));
    btSave = izvelesPoga(this, QStringLiteral("btSave"), QStringLiteral("&Atlasīt"));
    btClose = izvelesPoga(this, QStringLiteral("btClose"), QStringLiteral("Aizvērt"));
    izvelesIzkartojums(this, chkAtlasaAgenti, {btSave, btClose});
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] {
        // Giving up leaves an empty list, not the earlier choice, so the ticks are gone at the
        // next opening as well.
        AgentuSaraksts.clear();
        done(QDialog::Rejected);
    });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

void TAgentuAtlase::IeladetSarakstu() {
    chkAtlasaAgenti->clear();
    // The keys must be read before the list is cleared at the end of this method; the other order
    // would lose every tick.
    const std::set<qint64> atzimeti = IzvelesAtslegas(AgentuSaraksts);
    for (const AtlasesRinda& r : AgentuIzvelesRindas(*Savienojums))
        izvelesRinda(chkAtlasaAgenti, r.isn, r.gnos, atzimeti.count(r.isn) > 0);
    // From here on the result is empty until btSaveClick fills it, so leaving the dialog in some
    // other way yields no agents.
    AgentuSaraksts.clear();
}

int TAgentuAtlase::Izvele(QWidget* popupParent) {
    IeladetSarakstu();
    return showModal(popupParent);
}

// Joins the ticked keys without a trailing comma, unlike the departments: 3 and 7 give "3,7".
// Accepting with nothing ticked gives an empty text, the same as closing, and only the dialog
// result tells the two apart.
void TAgentuAtlase::btSaveClick() {
    QStringList atslegas;
    for (int i = 0; i < chkAtlasaAgenti->count(); ++i)
        if (chkAtlasaAgenti->item(i)->checkState() == Qt::Checked)
            atslegas << QString::number(chkAtlasaAgenti->item(i)->data(Qt::UserRole).toLongLong());
    AgentuSaraksts = atslegas.join(QLatin1Char(','));
    done(QDialog::Accepted);
}

TAgentuAtlase* RaditAgentuAtlase(QWidget* owner, db::Connection& c) {
    return ArSavienojumu(AgentuAtlase, owner, c);
}

// ---- users barred from a goods group

TLietotajuAtlase::TLietotajuAtlase(QWidget* owner, db::Connection& c)
    : ui::Form(owner, QStringLiteral("LietotajuAtlase")), Savienojums(&c) {
    setWindowTitle(QStringLiteral("Lietotāju atlase"));
    chkAtlasUsers = izvelesSaraksts(this, QStringLiteral("chkAtlasUsers"));
    btSave = izvelesPoga(this, QStringLiteral("btSave"), QStringLiteral("&Saglabāt"));
    btClose = izvelesPoga(this, QStringLiteral("btClose"), QStringLiteral("Aizvērt"));
    izvelesIzkartojums(this, chkAtlasUsers, {btSave, btClose});
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

// A tick means the user is barred from the group in IsPrGrupa. The accessor takes neither that
// group nor LietotajaDati, so both have to be set on the form before Izvele is called.
void TLietotajuAtlase::IeladetSarakstu() {
    chkAtlasUsers->clear();
    for (const LietotajaAizliegums& l : GrupasLietotaji(*Savienojums, IsPrGrupa))
        izvelesRinda(chkAtlasUsers, l.isn, l.vards, l.aizliegta);
    // Decided anew at each opening, since the kept instance may be shown for another user. Without
    // the right to edit users the list can still be viewed.
    btSave->setEnabled(VarRakstit(LietotajaDati, RakstitajaVeids::Lietotaji, Darbiba::Labot));
}

int TLietotajuAtlase::Izvele(QWidget* popupParent) {
    IeladetSarakstu();
    return showModal(popupParent);
}

void TLietotajuAtlase::btSaveClick() {
    // Holds the complete set of barred users, not just the changes; it is empty when no one is
    // ticked.
    std::set<qint64> aizliegtiem;
    for (int i = 0; i < chkAtlasUsers->count(); ++i)
        if (chkAtlasUsers->item(i)->checkState() == Qt::Checked)
            aizliegtiem.insert(chkAtlasUsers->item(i)->data(Qt::UserRole).toLongLong());
    try {
        SaglabatGrupasLietotajus(*Savienojums, LietotajaDati, IsPrGrupa, aizliegtiem);
    } catch (const core::Error& e) {
        // After a failed save the message is shown and the dialog stays open with its ticks, so
        // the user can try again or close. Only core::Error is handled here; other exceptions pass
        // on.
        ui::msg().show(e.message());
        return;
    }
    done(QDialog::Accepted);
}

TLietotajuAtlase* GetLietotajuAtlase(QWidget* owner, db::Connection& c) {
    return ArSavienojumu(LietotajuAtlase, owner, c);
}
