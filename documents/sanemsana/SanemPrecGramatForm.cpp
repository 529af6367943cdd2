/*
 * Builds a small modal window whose two account fields are bound to the caller's goods-line data
 * set. Typed values go into the current row through the bindings, and closing the window saves
 * nothing by itself. The data set is held by reference and must outlive the window.
 */
#include "documents/sanemsana/SanemPrecGramatForm.h"
#include "common/logi/Izskats.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldLink.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TSanemPrecGramat::TSanemPrecGramat(QWidget* owner, db::DataSet& rindas)
    : ui::Form(owner, QStringLiteral("SanemPrecGramat")), m_rindas(rindas) {
    setWindowTitle(QStringLiteral("Preču grāmatojums"));
    auto* l = new QFormLayout(this);
    DEBETS = new QLineEdit(this);
    DEBETS->setObjectName(QStringLiteral("DEBETS"));
    KREDITS = new QLineEdit(this);
    KREDITS->setObjectName(QStringLiteral("KREDITS"));
    for (QLineEdit* e : {DEBETS, KREDITS})
        e->setMaxLength(20);
    ui::FieldLink::bind(DEBETS, rindas, QStringLiteral("DEBETS"));
    ui::FieldLink::bind(KREDITS, rindas, QStringLiteral("KREDITS"));
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    l->addRow(QStringLiteral("Debets"), DEBETS);
    l->addRow(QStringLiteral("Kredīts"), KREDITS);
    l->addRow(btOK);
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
    UzstaditFontu(this);
}

// Edit state is looked up at each showing, because the same window may be shown first while
// browsing and later while editing.
int TSanemPrecGramat::Radit(QWidget* owner) {
    // browsing only shows the accounts
    for (QLineEdit* ed : {DEBETS, KREDITS})
        ed->setReadOnly(!m_rindas.editing());
    return showModal(owner);
}
