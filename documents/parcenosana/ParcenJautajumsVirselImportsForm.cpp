/*
 * Asks one question with four buttons and hands the answer back through fields. Jautat resets
 * Atcelts and Izvele, shows the window modally and reads Atcelts when showModal returns; in
 * between, a button click goes through atbildet, which fills both fields and closes the window.
 * Izvele counts only when Jautat answered true.
 */
#include "documents/parcenosana/ParcenJautajumsVirselImportsForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace {
TParcenJautajumsVirselImports* pjvJautajums = nullptr;
}

TParcenJautajumsVirselImports::TParcenJautajumsVirselImports(QWidget* owner)
    : ui::Form(owner, QStringLiteral("ParcenJautajumsVirselImports")) {
    setWindowTitle(QStringLiteral("Pārcenošanas jautājums"));
    auto* l = new QVBoxLayout(this);
    // The three flags are captured by value, as poga's own arguments are gone by the time a click
    // comes.
    auto poga = [&](QPushButton*& b, const char* nos, const char* teksts, bool atcelts, bool parcenot,
                    bool formulas) {
        b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(nos));
        l->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, atcelts, parcenot, formulas] { atbildet(atcelts, parcenot, formulas); });
    };
    poga(btParcenot, "btParcenot", "Pārcenot", false, true, false);
    poga(btNeparcenot, "btNeparcenot", "Nepārcenot", false, false, false);
    poga(brParrekKlasif, "brParrekKlasif", "Pārcenot un pārrēķināt preču saraksta cenu pēc algoritma", false,
         true, true);
    poga(btAtcelt, "btAtcelt", "Atcelt", true, false, false);
    TranslateForm(this);
    UzstaditFontu(this);
}

void TParcenJautajumsVirselImports::atbildet(bool atcelts, bool parcenot, bool formulas) {
    Atcelts = atcelts;
    Izvele = {parcenot, formulas};
    if (atcelts)
        reject();
    else
        accept();
}

bool TParcenJautajumsVirselImports::Jautat() {
    // Atcelts starts as true, so a window closed without a button leaves the question cancelled.
    Atcelts = true;
    Izvele = {};
    showModal(parentWidget());
    return !Atcelts;
}

TParcenJautajumsVirselImports* RaditParcenJautajumsVirselImports(QWidget* owner) {
    return ui::getOrCreate(pjvJautajums, owner);
}
