/*
 * Collects a search text and a search mode and hands both to the `meklet` callback; no searching
 * happens here. The button and Enter in the text box both lead to btMekletClick, which runs the
 * callback first and then closes the window unless the check box is ticked. That tick is read from
 * the registry in the constructor and written back in the destructor, so it outlives the window.
 */
#include "Klasifikatori/preces/FindN_KLPRECForm.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString findPrecAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\FindZovadeKlasif");
}

TFindN_KLPREC::TFindN_KLPREC(QWidget* owner) : ui::Form(owner, QStringLiteral("FindN_KLPREC")) {
    setWindowTitle(QStringLiteral("Meklēšana"));
    auto* l = new QVBoxLayout(this);
    shMeklet = new QLineEdit(this);
    shMeklet->setObjectName(QStringLiteral("shMeklet"));
    shMeklet->setToolTip(
        QStringLiteral("Pievienojot * pirms artikula - meklēt pēc artikula pēdējām zīmēm, -- - "
                       "Pēc 2. artikula pirmajām zīmēm"));
    l->addWidget(shMeklet);
    rdMeklVeids =
        new ui::RadioGroup(this, QStringLiteral("rdMeklVeids"), QStringLiteral("Meklēšanas veids :"),
                           {QStringLiteral("Meklēt pēc artikula"), QStringLiteral("Meklēt pēc nosaukuma"),
                            QStringLiteral("Meklēt pēc artikula + nosaukuma"),
                            QStringLiteral("Meklēt pēc artikula + nosaukuma + KN koda"),
                            QStringLiteral("Meklēt pēc artikula + nosaukuma + KN koda + iepakojuma koda")});
    l->addWidget(rdMeklVeids);
    chkNotClose = new QCheckBox(QStringLiteral("Meklēšanas logu nevērt ciet"), this);
    chkNotClose->setObjectName(QStringLiteral("chkNotClose"));
    l->addWidget(chkNotClose);
    auto* pogas = new QHBoxLayout;
    l->addLayout(pogas);
    auto* bt = new QPushButton(QStringLiteral("&Meklēt"), this);
    bt->setObjectName(QStringLiteral("btMeklet"));
    auto* aizv = new QPushButton(QStringLiteral("&Aizvērt"), this);
    aizv->setObjectName(QStringLiteral("btAizvert"));
    // Without this, the Enter that fires returnPressed could also press an auto-default button of
    // the dialog and run the search a second time.
    for (QPushButton* b : {bt, aizv}) {
        b->setAutoDefault(false);
        pogas->addWidget(b);
    }
    connect(bt, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(shMeklet, &QLineEdit::returnPressed, this, [this] { btMekletClick(); });
    connect(aizv, &QPushButton::clicked, this, [this] { close(); });
    reg::RegKey r;
    if (r.openKey(findPrecAtslega, false) && r.valueExists(QStringLiteral("NotClose")))
        chkNotClose->setChecked(r.readBool(QStringLiteral("NotClose")));
    TranslateForm(this);
    UzstaditFontu(this);
}

TFindN_KLPREC::~TFindN_KLPREC() {
    // An exception leaving a destructor ends the program, so a failed registry write costs only
    // the remembered tick.
    try {
        reg::RegKey r;
        if (r.openKey(findPrecAtslega, true))
            r.writeBool(QStringLiteral("NotClose"), chkNotClose->isChecked());
    } catch (const std::exception&) {
    }
}

void TFindN_KLPREC::btMekletClick() {
    // An unset callback is skipped, since calling an empty std::function throws.
    if (meklet) meklet(rdMeklVeids->itemIndex(), shMeklet->text());
    if (!chkNotClose->isChecked()) close();
}

void TFindN_KLPREC::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // Only the text starts afresh on each show; the chosen mode stays as it was.
    shMeklet->clear();
    shMeklet->setFocus();
}
