/*
 * Lets the user check client groups and accept them as a filter, and keeps named sets of checks as
 * templates in the database. The constructor fills the group list; the templates are read again
 * when the window is shown or activated and after one is saved or deleted. The template box and
 * SablonuGrupas are filled together and share one index. The caller reads the outcome through
 * AtzimetasGrupas once the form has been accepted, and an empty result means that no group is
 * checked.
 */
#include "Klasifikatori/klienti/KlientuFiltrsForm.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The instance that ui::getOrCreate works with, so a later call can get the same window with its
// check marks.
Tn_klientFiltrs* n_klientFiltrs = nullptr;

QPushButton* kfPoga(QWidget* w, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    return b;
}

} // namespace

Tn_klientFiltrs::Tn_klientFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klientFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Klientu atlase"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Klientu grupas :"), this), 0, 0);
    chkKlientuGrupas = new QListWidget(this);
    chkKlientuGrupas->setObjectName(QStringLiteral("chkKlientuGrupas"));
    SlepjSarakstaAtslegas(chkKlientuGrupas);
    g->addWidget(chkKlientuGrupas, 1, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Šabloni"), this), 2, 0);
    cmbKlGrupuSabloni = new QComboBox(this);
    cmbKlGrupuSabloni->setObjectName(QStringLiteral("cmbKlGrupuSabloni"));
    cmbKlGrupuSabloni->setEditable(true);
    g->addWidget(cmbKlGrupuSabloni, 2, 1, 1, 2);
    auto* atlasit = kfPoga(this, "btAtlasit", QStringLiteral("Atlasīt"));
    auto* atcelt = kfPoga(this, "btDzest", QStringLiteral("Atcelt filtrus"));
    auto* iezimet = kfPoga(this, "btIezimetNoSablona", QStringLiteral("Iezīmēt no šablona"));
    auto* saglabat = kfPoga(this, "btSaglabatSablona", QStringLiteral("Saglabāt"));
    auto* dzest = kfPoga(this, "btDzestSablonu", QStringLiteral("Dzēst"));
    g->addWidget(iezimet, 3, 0);
    g->addWidget(saglabat, 3, 1);
    g->addWidget(dzest, 3, 2);
    g->addWidget(atlasit, 4, 0);
    g->addWidget(atcelt, 4, 1);
    connect(atlasit, &QPushButton::clicked, this, [this] { accept(); });
    // Clearing the filter also closes the form as accepted, so the caller applies an empty
    // selection. It does not act as a cancel that keeps the former filter.
    connect(atcelt, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < chkKlientuGrupas->count(); ++i)
            chkKlientuGrupas->item(i)->setCheckState(Qt::Unchecked);
        accept();
    });
    connect(iezimet, &QPushButton::clicked, this, [this] { btIezimetNoSablonaClick(); });
    connect(saglabat, &QPushButton::clicked, this, [this] { btSaglabatSablonaClick(); });
    connect(dzest, &QPushButton::clicked, this, [this] { btDzestSablonuClick(); });

    db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT GNOS, ISN FROM N_KLGRUP ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        // Giving the list as the item's parent adds the item to it and makes the list its owner,
        // so nothing here deletes it.
        auto* it = new QListWidgetItem(SablonaSarakstaTeksts(q.field(0).asString(), q.field(1).asInt64()),
                                       chkKlientuGrupas);
        // AtzimetasGrupas reads the key from here, so it does not depend on how the visible text
        // is composed.
        it->setData(Qt::UserRole, q.field(1).asInt64());
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // An item shows no check box until it has a check state, so the flag above is not enough
        // by itself.
        it->setCheckState(Qt::Unchecked);
    }
    // These two calls come after the widgets and items are created, so they work on the complete
    // form.
    TranslateForm(this);
    UzstaditFontu(this);
}

void Tn_klientFiltrs::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    lasitSablonus();
}

void Tn_klientFiltrs::activated() {
    lasitSablonus();
}

// Refills the box and SablonuGrupas in one call, which keeps entry i of one matching entry i of
// the other. Filling just one of them would make btIezimetNoSablonaClick mark another template's
// groups.
void Tn_klientFiltrs::lasitSablonus() {
    KlGrupuSabloni(*Sesija.ZOVADE_DB, cmbKlGrupuSabloni, SablonuGrupas);
    if (cmbKlGrupuSabloni->count() > 0) cmbKlGrupuSabloni->setCurrentIndex(0);
}

// Keys come in the order of the list, which the constructor's query sorts by group name.
std::vector<qint64> Tn_klientFiltrs::AtzimetasGrupas() const {
    std::vector<qint64> v;
    for (int i = 0; i < chkKlientuGrupas->count(); ++i)
        if (chkKlientuGrupas->item(i)->checkState() == Qt::Checked)
            v.push_back(chkKlientuGrupas->item(i)->data(Qt::UserRole).toLongLong());
    return v;
}

void Tn_klientFiltrs::btIezimetNoSablonaClick() {
    const int i = cmbKlGrupuSabloni->currentIndex();
    // The current index is -1 when nothing is selected, and it must also fit SablonuGrupas before
    // it is used there.
    if (i < 0 || i >= SablonuGrupas.size()) return;
    IezimetNoSablona(chkKlientuGrupas, SablonuGrupas[i]);
}

// The name is the box's text, not its selected entry, so a new template gets its name by typing.
// What is saved is the present state of the group list.
void Tn_klientFiltrs::btSaglabatSablonaClick() {
    const QString nos = cmbKlGrupuSabloni->currentText();
    if (nos.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("NodaluSarCheck"), QStringLiteral("btIezimSaglabatClick"),
                                     QStringLiteral("Nav ievadīts šablona nosaukums !!!")));
        cmbKlGrupuSabloni->setFocus();
        return;
    }
    // A scope that ends without commit undoes its writes, so an exception from the saving leaves
    // the templates as they were. The commit comes before lasitSablonus so that the list is read
    // after the change is final.
    db::SaveScope save(*Sesija.ZOVADE_DB);
    KlGrupuSablonsSaglabat(*Sesija.ZOVADE_DB, nos, chkKlientuGrupas);
    save.commit();
    lasitSablonus();
}

// Deletes by the name shown in the box. An empty name is answered with a message and changes
// nothing.
void Tn_klientFiltrs::btDzestSablonuClick() {
    const QString nos = cmbKlGrupuSabloni->currentText();
    if (nos.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("NodaluSarCheck"), QStringLiteral("btDzestSablonuClick"),
                                     QStringLiteral("Nav šablona, ko dzēst !!!")));
        return;
    }
    db::SaveScope save(*Sesija.ZOVADE_DB);
    KlGrupuSablonsDzest(*Sesija.ZOVADE_DB, nos);
    save.commit();
    lasitSablonus();
}

Tn_klientFiltrs* CreateN_klientFiltrs(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_klientFiltrs, owner, dati);
}
