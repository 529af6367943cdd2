/*
 * Makes the goods window's printed reports by name, fills in their parameters and previews them. A
 * shared helper creates the form on the main connection and gives it the session's user and firm
 * data; when it comes back empty, the opener returns false and shows nothing. Parameters are set
 * before the preview call, and the form is destroyed when the opener returns.
 */
#include "Klasifikatori/preces/PrecesAtskaites.h"

#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/DrukasFormas.h"
#include "common/output/DrukasSesija.h"
#include "dialogs/DatumaIzveleForm.h"
#include "platform/ui/Tree.h"
#include "sesija/Vaicajumi.h"

#include <QDateEdit>

namespace {
std::unique_ptr<TDrukasForma> forma(TMainFormDati& dati, const DrukasFormasVards& f) {
    std::unique_ptr<TDrukasForma> r = RaditDrukasFormu(f, GalvenaisSavienojums(dati));
    if (r) UzstaditSesiju(*r, dati.LietotajaDati(), dati.FirmasDati());
    return r;
}

// Adds a node before its children; an entry is a list of key and name, such as [5, "Food"].
void mezgli(const QTreeWidgetItem* m, QVariantList& out) {
    out << QVariant(QVariantList{int(ui::Tree::key(m)), m->text(0)});
    for (int i = 0; i < m->childCount(); ++i)
        mezgli(m->child(i), out);
}
} // namespace

bool AtvertKlasifAtskaiti(QWidget* owner, TMainFormDati& dati, const DrukasFormasVards& nosaukums,
                          const char* rezims, const QVariant& vertiba) {
    const std::unique_ptr<TDrukasForma> f = forma(dati, nosaukums);
    if (!f) return false;
    if (rezims) f->UzstaditParametru(QString::fromLatin1(rezims), vertiba);
    f->QuickRep1.preview(owner);
    return true;
}

bool AtvertGrupasArPrecem(QWidget* owner, TMainFormDati& dati, const ui::Tree* koks) {
    // Without a tree the report still opens, with an empty group list.
    QVariantList grupas;
    if (koks)
        for (int i = 0; i < koks->topLevelItemCount(); ++i)
            mezgli(koks->topLevelItem(i), grupas);
    return AtvertKlasifAtskaiti(owner, dati, DrukasFormasVards("PrPrecuGruapsZovade"), "Grupas", grupas);
}

bool AtvertIzmainuAtskaiti(QWidget* owner, TMainFormDati& dati) {
    const std::unique_ptr<TDrukasForma> f = forma(dati, DrukasFormasVards("PrN_KLPRECIzmainas"));
    // Tested before the dialog, so no period is asked for a report that cannot be made.
    if (!f) return false;
    // the period dialog has no cancel: its dates are taken however it is closed
    TDatumaIzvele* d = GetDatumaIzvele(owner);
    d->showModal(owner);
    f->UzstaditParametru(QStringLiteral("DatumsNo"), d->DatumsNo->date());
    f->UzstaditParametru(QStringLiteral("DatumsLidz"), d->DatumsLidz->date());
    f->QuickRep1.preview(owner);
    return true;
}
