/*
 * Lets the user select goods groups in a tree and turns the selection into a list of keys for
 * filtering. showEvent() loads the tree while it is empty, and hideEvent() rebuilds Grupas from
 * the selected items. A changed selection therefore reaches Grupas when the window is hidden, not
 * while it is being made.
 */
#include "Klasifikatori/preces/PrecuGrupasAtlaseSarakstsForm.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TreeN_PRGRUP.h"
#include "platform/ui/Tree.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TPrecuGrupasAtlaseSaraksts::TPrecuGrupasAtlaseSaraksts(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PrecuGrupasAtlaseSaraksts")), Sesija(dati) {
    // not translated: its captions stay as designed
    UzstaditFontu(this);
    setWindowTitle(QStringLiteral("Preču grupu atlases"));
    auto* l = new QVBoxLayout(this);
    treePrecuGrupas = new ui::Tree(this, QStringLiteral("treePrecuGrupas"));
    treePrecuGrupas->setHeaderHidden(true);
    treePrecuGrupas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treePrecuGrupas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(treePrecuGrupas, 1);
    auto* pogas = new QHBoxLayout;
    l->addLayout(pogas);
    auto* atcelt = new QPushButton(QStringLiteral("Atcelt atlasi"), this);
    atcelt->setObjectName(QStringLiteral("AtcelVisasAtlases"));
    auto* aizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    aizvert->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(atcelt);
    pogas->addStretch();
    pogas->addWidget(aizvert);
    connect(atcelt, &QPushButton::clicked, this, [this] { AtcelVisasAtlasesClick(); });
    connect(aizvert, &QPushButton::clicked, this, [this] { close(); });
    resize(360, 480);
}

void TPrecuGrupasAtlaseSaraksts::showEvent(QShowEvent* e) {
    // Loading just an empty tree keeps the user's selection when the window is shown again. If the
    // load brought no groups, the next showing tries once more.
    if (treePrecuGrupas->topLevelItemCount() == 0) {
        TTreeN_PRGRUP(*Sesija.ZOVADE_DB, Sesija.LietotajaVards, treePrecuGrupas, {}, false, false, false, 0,
                      {});
        if (treePrecuGrupas->topLevelItemCount() > 0)
            treePrecuGrupas->setCurrentItem(treePrecuGrupas->topLevelItem(0));
    }
    ui::Form::showEvent(e);
}

// Grupas keeps its old keys until the window is hidden.
void TPrecuGrupasAtlaseSaraksts::AtcelVisasAtlasesClick() {
    treePrecuGrupas->clearSelection();
}

void TPrecuGrupasAtlaseSaraksts::hideEvent(QHideEvent* e) {
    // Done before the base class handles the event, so Grupas is already up to date by then.
    VeidotGrupuFiltru();
    ui::Form::hideEvent(e);
}

void TPrecuGrupasAtlaseSaraksts::VeidotGrupuFiltru() {
    // every selected key is kept, however many (no cut of the key text)
    Grupas.clear();
    for (const QTreeWidgetItem* i : treePrecuGrupas->selectedItems())
        Grupas << ui::Tree::key(i);
}
