/*
 * A small entry window with one text field, which both Enter and the button close with accept. The
 * text is not checked here.
 */
#include "documents/izrakstisana/logs/KlientiAgentiForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The one instance, kept between calls and handed to ui::getOrCreate.
TKlientiAgenti* kaLogs = nullptr;
}

TKlientiAgenti::TKlientiAgenti(QWidget* owner) : ui::Form(owner, QStringLiteral("KlientiAgenti")) {
    setWindowTitle(QStringLiteral("Klienta-Aģenta koda ievads"));
    auto* v = new QVBoxLayout(this);
    shKlientsAgents = new QLineEdit(this);
    shKlientsAgents->setObjectName(QStringLiteral("shKlientsAgents"));
    shKlientsAgents->setToolTip(QStringLiteral("Klienta kods, domu zīme (-) un aģenta kods"));
    v->addWidget(shKlientsAgents);
    auto* b = new QPushButton(QStringLiteral("Aizvērt"), this);
    b->setObjectName(QStringLiteral("BitBtn2"));
    // Enter in the field already accepts through returnPressed, so the button must not react to it
    // as well.
    b->setAutoDefault(false);
    v->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this] { accept(); });
    connect(shKlientsAgents, &QLineEdit::returnPressed, this, [this] { accept(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TKlientiAgenti::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // Cleared on showing and not on closing, so the caller can still read the text after the
    // window has closed.
    shKlientsAgents->clear();
    shKlientsAgents->setFocus();
}

TKlientiAgenti* GetKlientiAgenti(QWidget* owner) {
    return ui::getOrCreate(kaLogs, owner);
}
