/*
 * Lets several values of a caller's combo box be ticked, with the marks kept in the combo box's
 * own item texts. The caller sets Atlasitajs and AtlasitajaVeids before showing; showEvent then
 * lists the values, and btCloseClick writes the marks back. Each list entry carries the index of
 * its combo box item, which ties the two together. As one dialog is shared, both fields hold the
 * last caller's values until they are set again.
 */
#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "Klasifikatori/preces/PecuGrupuAtlaseSortim.h"
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "common/logi/TulkotLogu.h"
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSortimComboAtlase::TSortimComboAtlase(QWidget* owner)
    : ui::Form(owner, QStringLiteral("SortimComboAtlase")) {
    setWindowTitle(QStringLiteral("Sortimenta atlase"));
    auto* v = new QVBoxLayout(this);
    lstVertibas = new QListWidget(this);
    lstVertibas->setObjectName(QStringLiteral("lstVertibas"));
    v->addWidget(lstVertibas);
    auto* b = new QPushButton(QStringLiteral("OK"), this);
    b->setObjectName(QStringLiteral("btClose"));
    connect(b, &QPushButton::clicked, this, [this] { btCloseClick(); });
    v->addWidget(b);
    TranslateForm(this);
}

void TSortimComboAtlase::Aizpildit() {
    lstVertibas->clear();
    // Atlasitajs is a QPointer, so a selector destroyed in the meantime reads as null and the list
    // stays empty.
    if (!Atlasitajs) return;
    const int veids = AtlasitajaVeids == 1 ? 1 : 2;
    // each entry carries its item's index in the selector
    for (int i = 2; i < Atlasitajs->count(); ++i) {
        const QString v = Atlasitajs->itemText(i);
        // For kind 1 the item "Piens |7|X" is listed as "Piens |7" and ticked.
        const bool atzimets = SortimAtzimets(v, veids);
        PievienotAtzimejamu(lstVertibas, atzimets ? SortimRadamais(v, veids) : v, i, atzimets);
    }
}

void TSortimComboAtlase::btCloseClick() {
    if (Atlasitajs) {
        const int veids = AtlasitajaVeids == 1 ? 1 : 2;
        bool kads = false;
        for (int j = 0; j < lstVertibas->count(); ++j) {
            const QListWidgetItem* e = lstVertibas->item(j);
            const int i = e->data(Qt::UserRole).toInt();
            // The index was taken when the list was filled; one past the end of a selector that
            // has since become shorter is skipped.
            if (i >= Atlasitajs->count()) continue;
            const QString v = Atlasitajs->itemText(i);
            const bool atzimet = e->checkState() == Qt::Checked;
            kads = kads || atzimet;
            // Marking an item that already has its mark changes nothing, so repeated confirmations
            // do not pile up marks.
            Atlasitajs->setItemText(i, atzimet ? SortimAtzimet(v, veids) : SortimNonemtAtzimi(v, veids));
        }
        // the marked-values entry, so every ticked value counts, not the last one alone
        if (kads) Atlasitajs->setCurrentIndex(1);
    }
    accept();
}

void TSortimComboAtlase::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Aizpildit();
}

TSortimComboAtlase* CreateSortimComboAtlase(QWidget* owner) {
    static QPointer<TSortimComboAtlase> dialogs;
    if (!dialogs) dialogs = new TSortimComboAtlase(owner);
    return dialogs;
}
