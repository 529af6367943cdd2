/*
 * Builds the modal period dialog with its two date fields and hands out one kept instance. The
 * dates are set only in the constructor, so later openings show whatever the fields last held.
 */
#include "dialogs/DatumaIzveleForm.h"
#include "platform/core/Clock.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
TDatumaIzvele* DatumaIzvele = nullptr;
}

// Returns a reference to the stored day, so assigning to it changes the offer. It must be assigned
// before the dialog is first created.
QDate& TDatumaIzvele::Sodiena() {
    static QDate d;
    return d;
}

TDatumaIzvele::TDatumaIzvele(QWidget* owner) : ui::Form(owner, QStringLiteral("DatumaIzvele")) {
    setWindowTitle(QStringLiteral("Laika periods"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* vl = new QVBoxLayout(this);
    auto* l = new QLabel(QStringLiteral("Laika periods"), this);
    l->setObjectName(QStringLiteral("Label1"));
    vl->addWidget(l);
    // The stored QDate starts out null and so not valid, which selects the real current day.
    const QDate sodien = Sodiena().isValid() ? Sodiena() : core::today();
    const QDate no = MenesaPirmaDiena(sodien);
    for (QDateEdit** d : {&DatumsNo, &DatumsLidz}) {
        *d = new QDateEdit(this);
        (*d)->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        (*d)->setCalendarPopup(true);
        vl->addWidget(*d);
    }
    DatumsNo->setObjectName(QStringLiteral("DatumsNo"));
    DatumsLidz->setObjectName(QStringLiteral("DatumsLidz"));
    DatumsNo->setDate(no);
    // With 17.03.2024 as the day, the fields show 01.03.2024 and 01.04.2024.
    DatumsLidz->setDate(no.addMonths(1));
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
    vl->addWidget(btOK);
    TranslateForm(this);
    UzstaditFontu(this);
}

TDatumaIzvele* GetDatumaIzvele(QWidget* owner) {
    return ui::getOrCreate(DatumaIzvele, owner);
}
