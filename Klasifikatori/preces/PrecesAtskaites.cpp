#include "Klasifikatori/preces/PrecesAtskaites.h"

#include "common/atlase/DatumaIzveleForm.h"
#include "common/output/DrukasForma.h"
#include "platform/ui/Tree.h"

#include <QDateEdit>

namespace {
TDrukasForma* forma(QWidget* owner, Window w) {
    return dynamic_cast<TDrukasForma*>(OpenWindow(w, owner));
}

void mezgli(const QTreeWidgetItem* m, QVariantList& out) {
    out << QVariant(QVariantList{int(ui::Tree::key(m)), m->text(0)});
    for (int i = 0; i < m->childCount(); ++i)
        mezgli(m->child(i), out);
}
} // namespace

bool AtvertKlasifAtskaiti(QWidget* owner, Window w, const char* rezims, const QVariant& vertiba) {
    TDrukasForma* f = forma(owner, w);
    if (!f) return false;
    if (rezims) f->setProperty(rezims, vertiba);
    f->QuickRep1.preview(owner);
    return true;
}

bool AtvertGrupasArPrecem(QWidget* owner, const ui::Tree* koks) {
    QVariantList grupas;
    if (koks)
        for (int i = 0; i < koks->topLevelItemCount(); ++i)
            mezgli(koks->topLevelItem(i), grupas);
    return AtvertKlasifAtskaiti(owner, Window("PrPrecuGruapsZovade"), "Grupas", grupas);
}

bool AtvertIzmainuAtskaiti(QWidget* owner) {
    TDrukasForma* f = forma(owner, Window("PrN_KLPRECIzmainas"));
    if (!f) return false;
    // the period dialog has no cancel: its dates are taken however it is closed
    TDatumaIzvele* d = GetDatumaIzvele(owner);
    d->showModal(owner);
    f->setProperty("DatumsNo", d->DatumsNo->date());
    f->setProperty("DatumsLidz", d->DatumsLidz->date());
    f->QuickRep1.preview(owner);
    return true;
}
