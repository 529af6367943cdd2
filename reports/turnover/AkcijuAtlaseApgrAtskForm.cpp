/*
 * A small dialog holds a check box and two dates that a report can read at any time through the
 * getters. The widgets themselves are the only state, so closing the dialog loses nothing while
 * the object lives. The check box governs both whether the dates can be edited and whether
 * AtlasesTeksts gives any text.
 */
#include "reports/turnover/AkcijuAtlaseApgrAtskForm.h"
#include "platform/core/Clock.h"

#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAkcijuAtlaseApgrAtsk::TAkcijuAtlaseApgrAtsk(QWidget* owner)
    : ui::Form(owner, QStringLiteral("AkcijuAtlaseApgrAtsk")) {
    setWindowTitle(QStringLiteral("Akciju atlase"));
    chkNemtAkciju =
        new QCheckBox(QStringLiteral("Parādīt tikai akciju zovade, kam akciju periods ir :"), this);
    chkNemtAkciju->setObjectName(QStringLiteral("chkNemtAkciju"));
    dtAkcijaNo = new QDateEdit(core::today(), this);
    dtAkcijaNo->setObjectName(QStringLiteral("dtAkcijaNo"));
    Label1 = new QLabel(QStringLiteral("līdz"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    dtAkcijaLidz = new QDateEdit(core::today(), this);
    dtAkcijaLidz->setObjectName(QStringLiteral("dtAkcijaLidz"));
    for (QDateEdit* d : {dtAkcijaNo, dtAkcijaLidz}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(chkNemtAkciju);
    auto* datumi = new QHBoxLayout;
    datumi->addWidget(dtAkcijaNo);
    datumi->addWidget(Label1);
    datumi->addWidget(dtAkcijaLidz);
    datumi->addStretch();
    l->addLayout(datumi);
    auto* pogas = new QHBoxLayout;
    pogas->addStretch();
    pogas->addWidget(btClose);
    l->addLayout(pogas);

    // Connected to toggled rather than clicked, so a change made from code also updates the date
    // fields.
    connect(chkNemtAkciju, &QCheckBox::toggled, this, [this] { chkNemtAkcijuClick(); });
    // nothing is checked: the first day may lie after the last
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // A new check box starts unchecked and toggled fires only on a change, so without this call
    // the dates would be editable while the choice is off.
    chkNemtAkcijuClick();
    TranslateForm(this, false);
    UzstaditFontu(this);
}

void TAkcijuAtlaseApgrAtsk::chkNemtAkcijuClick() {
    dtAkcijaNo->setEnabled(chkNemtAkciju->isChecked());
    dtAkcijaLidz->setEnabled(chkNemtAkciju->isChecked());
}

bool TAkcijuAtlaseApgrAtsk::TikaiAkcijuZovade() const {
    return chkNemtAkciju->isChecked();
}
// The date comes back even while the choice is off, as disabling a field keeps its value; ask
// TikaiAkcijuZovade first.
QDate TAkcijuAtlaseApgrAtsk::AkcijaNo() const {
    return dtAkcijaNo->date();
}
QDate TAkcijuAtlaseApgrAtsk::AkcijaLidz() const {
    return dtAkcijaLidz->date();
}

QString TAkcijuAtlaseApgrAtsk::AtlasesTeksts() const {
    if (!TikaiAkcijuZovade()) return {};
    return QStringLiteral("Akciju atlase ") + AkcijaNo().toString(QStringLiteral("dd.MM.yyyy")) +
           QLatin1Char('-') + AkcijaLidz().toString(QStringLiteral("dd.MM.yyyy"));
}
