/*
 * Builds a small modal-style window with one combo box, left empty here, and an OK button that
 * accepts it; one instance is kept in ValutasIzvele.
 */
#include "documents/pasutijumi/ValutasIzveleForm.h"

#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

TValutasIzvele* ValutasIzvele = nullptr;

TValutasIzvele* GetValutasIzvele(QWidget* owner) {
    const bool jauns = !ValutasIzvele;
    ui::getOrCreate(ValutasIzvele, owner);
    // Translated at creation only. The instance is reused, so entries and selection from an
    // earlier use remain until the caller refills the box.
    if (jauns) TranslateForm(ValutasIzvele);
    return ValutasIzvele;
}

TValutasIzvele::TValutasIzvele(QWidget* owner) : ui::Form(owner, QStringLiteral("ValutasIzvele")) {
    setWindowTitle(QStringLiteral("Valūtas izvēle"));
    auto* f = new QFormLayout(this);
    cmbValutas = new QComboBox(this);
    cmbValutas->setObjectName(QStringLiteral("cmbValutas"));
    f->addRow(QStringLiteral("Valūta"), cmbValutas);
    btOK = new QPushButton(QStringLiteral("&OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    f->addRow(btOK);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    UzstaditFontu(this);
}
