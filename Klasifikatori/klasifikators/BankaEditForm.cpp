/*
 * The bank card adds only two bound fields, the name and the bank code, to the shared record card
 * and leaves opening, saving and closing to the base class, which calls back here for the table's
 * setup and for the message shown on an empty name.
 */
#include "Klasifikatori/klasifikators/BankaEditForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QLineEdit>

namespace {
Tn_bankaEdit* n_bankaEdit = nullptr;
}

Tn_bankaEdit::Tn_bankaEdit(QWidget* owner, TMainFormDati& dati)
    : TIerakstaKarteForma(owner, dati, QStringLiteral("n_bankaEdit"), QStringLiteral("Dati par banku")) {
    edGNOS = lauks(QStringLiteral("GNOS"), QStringLiteral("Nosaukums"), QStringLiteral("edGNOS"));
    lauks(QStringLiteral("KODS"), QStringLiteral("Kods"));
    pogas("btSave", "btClose");
    TranslateForm(this);
    UzstaditFontu(this);
}

void Tn_bankaEdit::sagatavot() {
    // The card serves a single table, so its statements are built at the first showing and later
    // showings reuse them.
    if (Dati.tabula().isEmpty())
        Dati.sagatavot(*Sesija.ZOVADE_DB, QStringLiteral("N_BANKA"),
                       {"GNOS", "KODS", "IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"}, true,
                       RakstitajaVeids::Bankas);
}

QString Tn_bankaEdit::tuksaNosaukumaZina() const {
    return TranslateLine(QStringLiteral("n_bankaEdit"), QStringLiteral("SaglabatN_PRGRUPClick"),
                         QStringLiteral("Nav ievadīts bankas nosaukums !!!"));
}

Tn_bankaEdit* Getn_bankaEdit(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_bankaEdit, owner, dati);
}
