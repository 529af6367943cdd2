/*
 * Shows the certificates on offer for one good and keeps the chosen key in Sertifikats, from where
 * the owner takes it. Prece, Sertifikats and Labo have to be set before the window is activated,
 * because the list is filled from them at that moment. Nothing is written to the database here.
 */
#include "documents/atgriezsana/AtgriesanaSertifForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/atgriezsana/AtgrRinduDarbibas.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAtgriesanaSertif::TAtgriesanaSertif(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtgriesanaSertif")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Zovade sertifikāti un citas ziņas"));
    ISSERTIF = new QComboBox(this);
    ISSERTIF->setObjectName(QStringLiteral("ISSERTIF"));
    ISSERTIF->setMinimumWidth(360);
    btSertifikats = new QPushButton(QStringLiteral("Se&rtifikāts"), this);
    btSertifikats->setObjectName(QStringLiteral("btSertifikats"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    auto* l = new QVBoxLayout(this);
    auto* virsraksts = new QLabel(QStringLiteral("Sertifikāts"), this);
    virsraksts->setBuddy(ISSERTIF);
    l->addWidget(virsraksts);
    l->addWidget(ISSERTIF);
    auto* pogas = new QHBoxLayout;
    pogas->addWidget(btSertifikats);
    pogas->addStretch(1);
    pogas->addWidget(btClose);
    l->addLayout(pogas);
    // The signal comes only from a choice by the user, not from clear or setCurrentIndex, so
    // refilling the list cannot overwrite Sertifikats.
    connect(ISSERTIF, &QComboBox::activated, this, [this](int i) {
        if (Labo) Sertifikats = ISSERTIF->itemData(i).toInt();
    });
    connect(btSertifikats, &QPushButton::clicked, this, [this] { BtSertifikatsClick(); });
    // The result code is the same whatever was chosen; the outcome is read from Sertifikats.
    connect(btClose, &QPushButton::clicked, this, [this] { done(0); });
    UzstaditFontu(this);
    TranslateForm(this, false);
}

void TAtgriesanaSertif::activated() {
    atvert();
}

void TAtgriesanaSertif::atvert() {
    ISSERTIF->clear();
    for (const AtgrSertifikats& s : AtgrSertifikatiPrecei(*Sesija.ZOVADE_DB, Prece, Sertifikats))
        ISSERTIF->addItem(s.teksts, s.isn);
    // A key that is not in the list gives index -1: the box then shows no choice, but Sertifikats
    // keeps its value.
    ISSERTIF->setCurrentIndex(ISSERTIF->findData(Sertifikats));
    ISSERTIF->setEnabled(Labo);
    btSertifikats->setEnabled(Labo);
}

void TAtgriesanaSertif::BtSertifikatsClick() {
    if (!Labo) return;
    // any certificate of the full list; choosing nothing keeps the line's own
    const int k = PickKey(Window("Klasifikators"), this, Sertifikats, QStringLiteral("04"));
    if (k != 0) Sertifikats = k;
    // Filled anew with the picked key, so the box is brought in line with Sertifikats.
    atvert();
}
