/*
 * One card serves the name-only tables: the opener sets TabulasNosaukums before each showing, and
 * the statements are rebuilt only when the table differs from the last one shown. GNOS is the only
 * column stored, without entry or change stamps.
 */
#include "Klasifikatori/klasifikators/KlasifEditForm.h"
#include "Klasifikatori/klasifikators/KlasifikatorsDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QLineEdit>

namespace {
Tn_klasifEdit* n_klasifEdit = nullptr;
}

Tn_klasifEdit::Tn_klasifEdit(QWidget* owner, TMainFormDati& dati)
    : TIerakstaKarteForma(owner, dati, QStringLiteral("n_klasifEdit"),
                          QStringLiteral("Jauns ieraksts / Ieraksta labošana")) {
    edGNOS = lauks(QStringLiteral("GNOS"), QStringLiteral("Nosaukums"), QStringLiteral("edGNOS"));
    edGNOS->setMaxLength(240);
    pogas("btSave", "btClose");
    btClose->setText(QStringLiteral("&Aizvērt"));
    TranslateForm(this);
    UzstaditFontu(this);
}

void Tn_klasifEdit::sagatavot() {
    // the name is put into the statements, so only a table of the list's kinds is taken
    const KlasifikatoraVeids& v = VeidsPecTabulas(TabulasNosaukums);
    if (Dati.tabula() != v.tabula)
        Dati.sagatavot(*Sesija.ZOVADE_DB, v.tabula, {QStringLiteral("GNOS")}, false, v.tiesibas);
}

QString Tn_klasifEdit::tuksaNosaukumaZina() const {
    return TranslateLine(QStringLiteral("n_projekts"), QStringLiteral("SaglabatN_PRGRUPClick1"),
                         QStringLiteral("Nav ievadīts nosaukums !!!"));
}

Tn_klasifEdit* Getn_klasifEdit(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_klasifEdit, owner, dati);
}
