/*
 * Two windows in which the user ticks grid columns, both built on a checkable list and both
 * holding the choice as names between bars. The list is filled from the columns of Rezgis, and
 * closing() turns the ticks back into text. TBrowFieldSel works with field names and keeps them in
 * the registry, while TAtverumsIzvele goes by title and leaves the result in Atverums.
 */
#include "dialogs/KolonnuLogi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TBrowFieldSel* BrowFieldSel = nullptr;
TAtverumsIzvele* AtverumsIzvele = nullptr;

QListWidget* kolonnuSaraksts(ui::Form* f, const QString& nosaukums, QPushButton* poga) {
    auto* l = new QListWidget(f);
    l->setObjectName(nosaukums);
    auto* v = new QVBoxLayout(f);
    v->addWidget(l);
    v->addWidget(poga);
    return l;
}

// The field name travels in UserRole, so a row can show the title and still be stored by field.
void kolonnasRinda(QListWidget* l, const QString& teksts, const QString& lauks, bool atzimeta) {
    auto* it = new QListWidgetItem(teksts, l);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(atzimeta ? Qt::Checked : Qt::Unchecked);
    it->setData(Qt::UserRole, lauks);
}

// Bars on both sides make contains() match whole names: "|NOS|" is not found in "|GNOS|", though
// plain "NOS" would be.
QString kolonnasElements(const QString& s) {
    return QLatin1Char('|') + s + QLatin1Char('|');
}

} // namespace

TBrowFieldSel::TBrowFieldSel(QWidget* owner) : ui::Form(owner, QStringLiteral("BrowFieldSel")) {
    setWindowTitle(QStringLiteral("Kolonnnu saraksts"));
    btOK = new QPushButton(QStringLiteral("Aizvērt"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    lstCenas = kolonnuSaraksts(this, QStringLiteral("lstCenas"), btOK);
    connect(btOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

void TBrowFieldSel::IeladetSarakstu() {
    lstCenas->clear();
    if (!Rezgis) return;
    const std::vector<ui::ColumnSpec> kolonnas = Rezgis->columns();
    bool glabats = false;
    try {
        reg::RegKey k;
        // A stored but empty value still counts as a choice and leaves every column unticked.
        // glabats is set only after the read, so a registry error falls back to the visible
        // columns.
        if (k.openKey(reg::root() + Atslega, false) && k.valueExists(Vertiba)) {
            Lauki = k.readString(Vertiba);
            glabats = true;
        }
    } catch (const reg::Error&) {
    }
    // never another grid's list: without a stored one, the columns shown now
    if (!glabats) {
        Lauki.clear();
        for (const ui::ColumnSpec& c : kolonnas)
            if (c.visible) Lauki += kolonnasElements(c.field);
    }
    for (const ui::ColumnSpec& c : kolonnas)
        kolonnasRinda(lstCenas, c.title.isEmpty() ? c.field : c.title, c.field,
                      Lauki.contains(kolonnasElements(c.field)));
}

int TBrowFieldSel::Izvele(QWidget* popupParent) {
    IeladetSarakstu();
    return showModal(popupParent);
}

void TBrowFieldSel::showEvent(QShowEvent* e) {
    // A showing through Izvele without these properties gives a null cast and keeps the list
    // already filled. Clearing "Rezgis" after use stops the next showing from returning to this
    // grid.
    if (auto* g = dynamic_cast<ui::Grid*>(property("Rezgis").value<QObject*>())) {
        Rezgis = g;
        Atslega = property("Atslega").toString();
        Vertiba = property("Vertiba").toString();
        setProperty("Rezgis", QVariant());
        IeladetSarakstu();
    }
    ui::Form::showEvent(e);
}

bool TBrowFieldSel::closing() {
    QString lauki;
    for (int i = 0; i < lstCenas->count(); ++i)
        if (lstCenas->item(i)->checkState() == Qt::Checked)
            lauki += kolonnasElements(lstCenas->item(i)->data(Qt::UserRole).toString());
    // Built from the rows alone, so stored fields that the grid no longer has drop out. Set before
    // the write, so the caller gets the new choice even when the registry refuses it.
    Lauki = lauki;
    try {
        reg::RegKey k;
        if (k.openKey(reg::root() + Atslega, true)) k.writeString(Vertiba, Lauki);
    } catch (const reg::Error&) {
        // a settings file that cannot be written keeps the previous choice
    }
    return true;
}

TAtverumsIzvele::TAtverumsIzvele(QWidget* owner) : ui::Form(owner, QStringLiteral("AtverumsIzvele")) {
    setWindowTitle(QStringLiteral("Atvēruma definēšana"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    lstSaraksts = kolonnuSaraksts(this, QStringLiteral("lstSaraksts"), btClose);
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

void TAtverumsIzvele::IeladetSarakstu() {
    lstSaraksts->clear();
    if (!Rezgis) return;
    for (const ui::ColumnSpec& c : Rezgis->columns()) {
        const QString virsraksts = c.title.isEmpty() ? c.field : c.title;
        // Matched by title, so two columns with the same title are ticked together.
        kolonnasRinda(lstSaraksts, virsraksts, c.field,
                      Atverums.isEmpty() || Atverums.contains(kolonnasElements(virsraksts)));
    }
}

int TAtverumsIzvele::Izvele(QWidget* popupParent) {
    IeladetSarakstu();
    return showModal(popupParent);
}

bool TAtverumsIzvele::closing() {
    // The loop appends, so the old choice must go first. With no row ticked the text stays empty,
    // which the next filling reads as every column.
    Atverums.clear();
    for (int i = 0; i < lstSaraksts->count(); ++i) {
        const QListWidgetItem* it = lstSaraksts->item(i);
        if (it->checkState() != Qt::Checked) continue;
        const QString t = it->text();
        const qsizetype bars = t.indexOf(QLatin1Char('|'));
        Atverums += bars >= 0 ? t.mid(bars) + QLatin1Char('|') : kolonnasElements(t);
    }
    return true;
}

TBrowFieldSel* RaditBrowFieldSel(QWidget* owner) {
    return ui::getOrCreate(BrowFieldSel, owner);
}

QWidget* GetBrowFieldSel(QWidget* owner) {
    return RaditBrowFieldSel(owner);
}

TAtverumsIzvele* GetAtverumsIzvele(QWidget* owner) {
    return ui::getOrCreate(AtverumsIzvele, owner);
}
