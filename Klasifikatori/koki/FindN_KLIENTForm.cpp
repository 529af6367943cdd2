/*
 * Asks for a search text in a dialog of one line edit and one button, where Enter and the button
 * both accept. The text is emptied when the dialog is shown, not when it closes, so a caller can
 * read teksts() until the next showing.
 */
#include "Klasifikatori/koki/FindN_KLIENTForm.h"
#include "common/logi/Izskats.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
TFindN_KLIENT* FindN_KLIENT = nullptr;
}

TFindN_KLIENT::TFindN_KLIENT(QWidget* owner) : ui::Form(owner, QStringLiteral("FindN_KLIENT")) {
    setWindowTitle(QStringLiteral("Meklēšana"));
    auto* l = new QHBoxLayout(this);
    shMeklet = new QLineEdit(this);
    shMeklet->setObjectName(QStringLiteral("shMeklet"));
    l->addWidget(shMeklet, 1);
    auto* b = new QPushButton(QStringLiteral("&Meklēt"), this);
    b->setObjectName(QStringLiteral("btMeklet"));
    // Enter already accepts through returnPressed; an auto-default button could be clicked by the
    // same key press.
    b->setAutoDefault(false);
    l->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this] { accept(); });
    connect(shMeklet, &QLineEdit::returnPressed, this, [this] { accept(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

QString TFindN_KLIENT::teksts() const {
    return shMeklet->text();
}

void TFindN_KLIENT::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    shMeklet->clear();
    shMeklet->setFocus();
}

TFindN_KLIENT* CreateFindN_KLIENT(QWidget* owner) {
    return ui::getOrCreate(FindN_KLIENT, owner);
}
