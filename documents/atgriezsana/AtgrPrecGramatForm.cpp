/*
 * Builds the small dialog for a return line's debit and credit accounts; it stores nothing itself
 * and leaves both values in its public fields.
 */
#include "documents/atgriezsana/AtgrPrecGramatForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TAtgrPrecGramat::TAtgrPrecGramat(QWidget* owner) : ui::Form(owner, QStringLiteral("AtgrPrecGramat")) {
    setWindowTitle(QStringLiteral("Preču grāmatojums"));
    auto* l = new QFormLayout(this);
    DEBETS = new QLineEdit(this);
    DEBETS->setObjectName(QStringLiteral("DEBETS"));
    KREDITS = new QLineEdit(this);
    KREDITS->setObjectName(QStringLiteral("KREDITS"));
    for (QLineEdit* e : {DEBETS, KREDITS}) {
        e->setMaxLength(20);
        e->setMinimumWidth(160);
    }
    l->addRow(QStringLiteral("Debets"), DEBETS);
    l->addRow(QStringLiteral("Kredīts"), KREDITS);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    l->addRow(btOK);
    // OK ends the dialog with result 1, also when a field is empty.
    connect(btOK, &QPushButton::clicked, this, [this] { done(1); });
    UzstaditFontu(this);
    // Runs last, when the controls and their captions already exist.
    TranslateForm(this, false);
}
