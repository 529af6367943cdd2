/*
 * Provides two windows for ticking departments, one for the assortment and one general with stored
 * templates. Both keep the department key in each list row and turn the ticks back into keys when
 * the window closes. Data passes either through a public member or through a dynamic property, the
 * latter for callers that know the window only as a QWidget. Incoming properties are read on
 * showing and removed; results are written in done before the base class closes the window. The
 * windows are reused, so members keep their values between runs.
 */
#include "Klasifikatori/nodalas/NodaluAtlaseForm.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Giving the list to the constructor already appends the row, so callers need not add it. The key
// goes into UserRole, where atzimetasAtslegas reads it back whatever the visible text is.
QListWidgetItem* atlasesRinda(QListWidget* l, const QString& teksts, qint64 isn, bool atzimets) {
    auto* i = new QListWidgetItem(teksts, l);
    i->setData(Qt::UserRole, isn);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(atzimets ? Qt::Checked : Qt::Unchecked);
    return i;
}

// The keys the ticked rows carry, in list order.
QList<qint64> atzimetasAtslegas(const QListWidget* l) {
    QList<qint64> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->data(Qt::UserRole).toLongLong();
    return r;
}

QPushButton* atlasesPoga(QWidget* vecaks, const char* nosaukums, const QString& teksts) {
    auto* b = new QPushButton(teksts, vecaks);
    b->setObjectName(QLatin1String(nosaukums));
    return b;
}

} // namespace

TNodaluAtlaseSortim::TNodaluAtlaseSortim(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NodaluAtlaseSortim")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Nodaļu atlase sortimentam"));
    auto* l = new QVBoxLayout(this);
    chkAtlasNodalas = new QListWidget(this);
    chkAtlasNodalas->setObjectName(QStringLiteral("chkAtlasNodalas"));
    l->addWidget(chkAtlasNodalas);
    btClose = atlasesPoga(this, "btClose", QStringLiteral("Aizvērt"));
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    l->addWidget(btClose);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

// Rebuilds the list from AtlasitasNodalas, so that member has to be set first. Ticks made since
// the last fill are lost, because only done copies them back to the member.
void TNodaluAtlaseSortim::Aizpildit() {
    chkAtlasNodalas->clear();
    const auto atlasitas = db::parseKeyList(AtlasitasNodalas);
    const auto savas = db::parseKeyList(Sesija.LietotajaNodalas);
    // An empty list of the user's departments means no restriction, not that nothing is allowed.
    // PECKLASIF_VISAS_NOD lifts the restriction even when the list is filled.
    const bool ierobezots = !Sesija.LietotajaNodalas.trimmed().isEmpty() && !Sesija.PECKLASIF_VISAS_NOD;
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS = 'T' AND ISN <> 1 ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        const qint64 isn = q.field(0).asInt64();
        // A department outside the user's list is left out altogether. With "4,9" picked and only
        // 4 permitted, 9 gets no row and so is missing from the result as well.
        if (ierobezots && std::find(savas.begin(), savas.end(), isn) == savas.end()) continue;
        atlasesRinda(chkAtlasNodalas, q.field(1).asString(), isn,
                     std::find(atlasitas.begin(), atlasitas.end(), isn) != atlasitas.end());
    }
}

void TNodaluAtlaseSortim::showEvent(QShowEvent* e) {
    // cleared once read, so a later caller through the member never gets an earlier run's text
    if (const QVariant k = property(PickedKeysProperty); k.isValid()) AtlasitasNodalas = k.toString();
    // Setting an invalid QVariant removes a dynamic property, so the next showing finds none
    // unless a caller sets it again.
    setProperty(PickedKeysProperty, QVariant());
    ui::Form::showEvent(e);
}

// The result goes to both the member and the property before the base call, so it is ready once
// the window has closed. Ticked rows 4 and 9 give "4,9"; with no ticks the text is empty. Unlike
// in TNodaluSarCheck, no closing 0 is added.
void TNodaluAtlaseSortim::done(int r) {
    QStringList atslegas;
    for (qint64 k : atzimetasAtslegas(chkAtlasNodalas))
        if (k > 0) atslegas << QString::number(k);
    AtlasitasNodalas = atslegas.join(QLatin1Char(','));
    setProperty(PickedKeysProperty, AtlasitasNodalas);
    UzstaditFontu(this);
    ui::Form::done(r);
}

TNodaluSarCheck::TNodaluSarCheck(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("NodaluSarCheck")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Nodaļu atlase"));
    auto* l = new QVBoxLayout(this);
    chkNodaluSaraksts = new QListWidget(this);
    chkNodaluSaraksts->setObjectName(QStringLiteral("chkNodaluSaraksts"));
    SlepjSarakstaAtslegas(chkNodaluSaraksts);
    l->addWidget(chkNodaluSaraksts);
    auto* grupa = new QGroupBox(QStringLiteral("Nodaļu šabloni :"), this);
    auto* g = new QHBoxLayout(grupa);
    cmbNodaluSabloni = new QComboBox(grupa);
    cmbNodaluSabloni->setObjectName(QStringLiteral("cmbNodaluSabloni"));
    cmbNodaluSabloni->setEditable(true);
    g->addWidget(cmbNodaluSabloni);
    btIezimetNoSablona = atlasesPoga(grupa, "btIezimetNoSablona", QStringLiteral("Iezīmēt no šablona"));
    btIezimSaglabat = atlasesPoga(grupa, "btIezimSaglabat", QStringLiteral("Iezīmētos saglabāt šablonā"));
    btDzestSablonu = atlasesPoga(grupa, "btDzestSablonu", QStringLiteral("Dzēst šablonu"));
    connect(btIezimetNoSablona, &QPushButton::clicked, this, [this] { btIezimetNoSablonaClick(); });
    connect(btIezimSaglabat, &QPushButton::clicked, this, [this] { btIezimSaglabatClick(); });
    connect(btDzestSablonu, &QPushButton::clicked, this, [this] { btDzestSablonuClick(); });
    g->addWidget(btIezimetNoSablona);
    g->addWidget(btIezimSaglabat);
    g->addWidget(btDzestSablonu);
    l->addWidget(grupa);
    btClose = atlasesPoga(this, "btClose", QStringLiteral("Aizvērt"));
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    l->addWidget(btClose);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TNodaluSarCheck::created() {
    UzstaditFontu(this);
}

// The preset must be taken over before Aizpildit, which reads its first key to set the tick. A
// property of 12 becomes the list 12, 0; without a property the list of the previous run still
// applies.
void TNodaluSarCheck::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // a caller through the window list hands its preset as the picked key
    if (const QVariant k = property(PickedKeyProperty); k.isValid()) IzveletasNodalas = {k.toLongLong(), 0};
    setProperty(PickedKeyProperty, QVariant());
    Aizpildit();
}

// SablonuNodalas runs parallel to the entries of the combo box, and btIezimetNoSablonaClick uses
// the combo's index to look in it. Both are therefore refreshed together after each save or
// deletion of a template.
void TNodaluSarCheck::sablonuSaraksts() {
    SablonuNodalas.clear();
    NodaluSabloni(*Sesija.ZOVADE_DB, cmbNodaluSabloni, SablonuNodalas);
}

void TNodaluSarCheck::Aizpildit() {
    // the window list opens it without a database too
    if (!Sesija.ZOVADE_DB) return;
    sablonuSaraksts();
    chkNodaluSaraksts->clear();
    // Only the first key is ticked again: after a run that stored 4, 9, 0 just department 4 comes
    // back ticked. value(0) yields 0 for an empty list instead of failing.
    const qint64 pirma = IzveletasNodalas.value(0);
    // The null test is needed because in SQL a comparison of null with 'T' is not true, and
    // departments with no flag would vanish from the list.
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral(
                    "SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        const qint64 isn = q.field(0).asInt64();
        atlasesRinda(chkNodaluSaraksts, SablonaSarakstaTeksts(q.field(1).asString(), isn), isn, isn == pirma);
    }
}

void TNodaluSarCheck::btIezimetNoSablonaClick() {
    const int i = cmbNodaluSabloni->currentIndex();
    // The index is -1 when the combo box has no current entry; the upper bound keeps the lookup
    // inside SablonuNodalas.
    if (i < 0 || i >= SablonuNodalas.size()) return;
    IezimetNoSablona(chkNodaluSaraksts, SablonuNodalas.at(i));
}

void TNodaluSarCheck::btIezimSaglabatClick() {
    // Takes the text, not the index, since the combo box is editable and a new template is named
    // by typing.
    const QString nosaukums = cmbNodaluSabloni->currentText();
    if (nosaukums.isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btIezimSaglabatClick"),
                                     QStringLiteral("Nav ievadīts šablona nosaukums !!!")));
        cmbNodaluSabloni->setFocus();
        return;
    }
    db::SaveScope save(*Sesija.ZOVADE_DB);
    NodaluSabloniSaglabat(*Sesija.ZOVADE_DB, nosaukums, chkNodaluSaraksts);
    // Committed before the templates are read again, so the refreshed list reflects the finished
    // save.
    save.commit();
    sablonuSaraksts();
}

void TNodaluSarCheck::btDzestSablonuClick() {
    // The template is found by the text in the box, so a typed name works as well as a chosen one.
    const QString nosaukums = cmbNodaluSabloni->currentText();
    if (nosaukums.isEmpty()) {
        ui::msg().show(TranslateLine(objectName(), QStringLiteral("btDzestSablonuClick"),
                                     QStringLiteral("Nav šablona, ko dzēst !!!")));
        return;
    }
    db::SaveScope save(*Sesija.ZOVADE_DB);
    NodaluSablonsDzest(*Sesija.ZOVADE_DB, nosaukums);
    save.commit();
    sablonuSaraksts();
}

void TNodaluSarCheck::done(int r) {
    // stored on every close, so a caller never reads an earlier run's keys
    IzveletasNodalas = atzimetasAtslegas(chkNodaluSaraksts);
    // The list ends with a 0 even when nothing is ticked: ticks on 4 and 9 give "4,9,0" and no
    // ticks give "0". Callers must treat the 0 as an end mark, not as a department.
    IzveletasNodalas << 0;
    QStringList atslegas;
    for (qint64 k : IzveletasNodalas)
        atslegas << QString::number(k);
    setProperty(PickedKeysProperty, atslegas.join(QLatin1Char(',')));
    ui::Form::done(r);
}

// The static pointer lets later calls return the same window with its members as the last run left
// them.
TNodaluAtlaseSortim* CreateNodaluAtlaseSortim(QWidget* owner, TMainFormDati& dati) {
    static TNodaluAtlaseSortim* NodaluAtlaseSortim = nullptr;
    return ui::getOrCreate(NodaluAtlaseSortim, owner, dati);
}

// Keeps its own static pointer, so the two pickers exist side by side and do not share their
// picks.
TNodaluSarCheck* CreateNodaluSarCheck(QWidget* owner, TMainFormDati& dati) {
    static TNodaluSarCheck* NodaluSarCheck = nullptr;
    return ui::getOrCreate(NodaluSarCheck, owner, dati);
}
