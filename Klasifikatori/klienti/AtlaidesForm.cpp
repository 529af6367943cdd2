/*
 * Shows the card for one discount step and ties its four line edits to the fields of the N_ATLAID
 * data set. The caller sets AtlaidesISN and shows the card; each showing opens the row again by
 * that key. Saving passes the set to SaglabatAtlaidi, and the card closes as accepted only when no
 * message comes back.
 */
#include "Klasifikatori/klienti/AtlaidesForm.h"
#include "Klasifikatori/klienti/AtlaidesDati.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Messages.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The one card that CreateN_atlaides hands out. As it is reused, AtlaidesISN keeps its last value
// until the caller sets it again.
Tn_atlaides* n_atlaides = nullptr;
}

Tn_atlaides::Tn_atlaides(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_atlaides")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Dati par atlaidi"));
    // The set gets its columns before the line edits are bound to them below.
    SagatavotAtlaidesDatus(N_ATLAID, *Sesija.ZOVADE_DB);
    auto* fl = new QFormLayout(this);
    const std::pair<const char*, const char*> lauki[] = {{"GNOS", "Nosaukums"},
                                                         {"ATLLIELUMS", "Atlaide :"},
                                                         {"PRECSUMMA", "Atlaides no summas"},
                                                         {"PRECSKAIT", "vai skaita"}};
    for (const auto& [k, v] : lauki) {
        auto* e = new QLineEdit(this);
        // The name is "ed" plus the column; showEvent finds the name field as edGNOS.
        e->setObjectName(QStringLiteral("ed") + QLatin1String(k));
        ui::FieldLink::bind(e, N_ATLAID, QString::fromLatin1(k));
        fl->addRow(QString::fromUtf8(v), e);
    }
    auto* s = new QPushButton(QStringLiteral("&Saglabāt"), this);
    s->setObjectName(QStringLiteral("btSave"));
    connect(s, &QPushButton::clicked, this, [this] { btSaveClick(); });
    auto* a = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    a->setObjectName(QStringLiteral("btClose"));
    connect(a, &QPushButton::clicked, this, [this] { reject(); });
    fl->addRow(s, a);
    TranslateForm(this);
    UzstaditFontu(this);
}

void Tn_atlaides::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    try {
        AtvertAtlaidi(N_ATLAID, Sesija.LietotajaDati(), AtlaidesISN);
    } catch (const TiesibuAtteikums& x) {
        // a copy the user may not add: said, and the card closes with nothing written
        ui::msg().show(x.message());
        // The card is still inside its show event here, so the reject is queued and runs once
        // control is back in the event loop.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    auto* gnos = findChild<QLineEdit*>(QStringLiteral("edGNOS"));
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {gnos});
    gnos->setFocus();
}

void Tn_atlaides::btSaveClick() {
    QString zina;
    try {
        // SaglabatAtlaidi stamps the row and tells a new one from an old one by the state of the
        // set, so the set must be editing before the call.
        if (!N_ATLAID.editing()) N_ATLAID.edit();
        // A failed check comes back as text, a refused right or a database error as an exception;
        // both end in the same message, and the card stays open with what was typed.
        zina = SaglabatAtlaidi(N_ATLAID, Sesija.LietotajaDati(), AtlaidesISN);
    } catch (const std::exception& e) {
        zina = QString::fromUtf8(e.what());
    }
    if (!zina.isEmpty()) {
        ui::msg().show(zina);
        return;
    }
    accept();
}

Tn_atlaides* CreateN_atlaides(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_atlaides, owner, dati);
}
