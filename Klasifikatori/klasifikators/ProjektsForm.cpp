/*
 * Builds the card of one N_PROJEKTS row on top of the shared record card. The name edit and the
 * other text edits work on fields of the dataset, while the two dates and two check boxes are
 * plain widgets. pecAtversanas therefore copies those four from the dataset to the screen, and
 * pirmsSaglabasanas copies them back. A new widget of this sort needs a line in both methods.
 */
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/data/Zimogi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/ui/FieldLink.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {
Tn_projekts* n_projekts = nullptr;
}

Tn_projekts::Tn_projekts(QWidget* owner, TMainFormDati& dati)
    : TIerakstaKarteForma(owner, dati, QStringLiteral("n_projekts"), QStringLiteral("Dati par projektu")) {
    edGNOS = lauks(QStringLiteral("GNOS"), QStringLiteral("Nosaukums"));
    auto* periods = new QHBoxLayout;
    // The loop goes through the addresses of the members, so both edits are set up alike and the
    // start stands left of the end.
    for (QDateEdit** d : {&dtDatNo, &dtDatLidz}) {
        *d = new QDateEdit(this);
        (*d)->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        (*d)->setCalendarPopup(true);
        periods->addWidget(*d);
    }
    dtDatNo->setObjectName(QStringLiteral("dtDatNo"));
    dtDatLidz->setObjectName(QStringLiteral("dtDatLidz"));
    m_forma->addRow(QStringLiteral("Projekta periods"), periods);
    lauks(QStringLiteral("UZCENOJUMS"), QStringLiteral("Uzcenojums"));
    PABEIGTS = new QCheckBox(QStringLiteral("Projekts pabeigts"), this);
    PABEIGTS->setObjectName(QStringLiteral("PABEIGTS"));
    m_forma->addRow(PABEIGTS);
    PIESK_IZMAKSA = new QCheckBox(QStringLiteral("Pieskaitāmo izmaksu postenis, nosaukums :"), this);
    PIESK_IZMAKSA->setObjectName(QStringLiteral("PIESK_IZMAKSA"));
    auto* iz = new QLineEdit(this);
    iz->setObjectName(QStringLiteral("PIESK_IZM_NAME"));
    // This edit shares its row with the check box, so it is created and linked to its field here
    // instead of through lauks().
    ui::FieldLink::bind(iz, Dati.ds, QStringLiteral("PIESK_IZM_NAME"));
    m_forma->addRow(PIESK_IZMAKSA, iz);
    lauks(QStringLiteral("KOMENTARS"), QStringLiteral("Klients/komentārs"));
    Dati.ds.setDisplayFormat(u"UZCENOJUMS", QStringLiteral("0.0"));
    pogas("BtSave", "BtClose");
    TranslateForm(this);
    UzstaditFontu(this);
}

void Tn_projekts::sagatavot() {
    // The table and its columns are set up only while the dataset has no table name, so later
    // openings skip this.
    if (Dati.tabula().isEmpty())
        Dati.sagatavot(*Sesija.ZOVADE_DB, QStringLiteral("N_PROJEKTS"),
                       {"ISPARENT", "ISAGENTS", "GNOS", "PABEIGTS", "UZCENOJUMS", "PIESK_IZMAKSA",
                        "PIESK_IZM_NAME", "START_DATE", "END_DATE", "KOMENTARS", "IEVDAT", "IEVKODS",
                        "EDITDAT", "EDITKODS"},
                       true, RakstitajaVeids::Projekti);
}

QString Tn_projekts::tuksaNosaukumaZina() const {
    return TranslateLine(QStringLiteral("n_projekts"), QStringLiteral("SaglabatN_PRGRUPClick1"),
                         QStringLiteral("Nav ievadīts nosaukums !!!"));
}

void Tn_projekts::pecAtversanas() {
    // a project the tree made with only its name has no period yet: it gets the new project's one
    const QDateTime no = Dati.ds.field(u"START_DATE").asDateTime(),
                    lidz = Dati.ds.field(u"END_DATE").asDateTime();
    // Each missing date falls back separately, and the end counts from today, not from the stored
    // start. With both missing on 1 March, the card proposes 1 March to 30 May.
    const QDate sodien = core::today();
    dtDatNo->setDate(IrBezDatuma(no) ? sodien : no.date());
    dtDatLidz->setDate(IrBezDatuma(lidz) ? sodien.addDays(90) : lidz.date());
    // Only the value 1 ticks a box; saving writes 1 or 0.
    PABEIGTS->setChecked(Dati.ds.field(u"PABEIGTS").asInt() == 1);
    PIESK_IZMAKSA->setChecked(Dati.ds.field(u"PIESK_IZMAKSA").asInt() == 1);
}

void Tn_projekts::pirmsSaglabasanas() {
    // A QDateEdit holds a date at all times, so a period that was only proposed is stored too.
    Dati.ds.field(u"START_DATE").setValue(dtDatNo->date());
    Dati.ds.field(u"END_DATE").setValue(dtDatLidz->date());
    Dati.ds.field(u"PABEIGTS").setValue(PABEIGTS->isChecked() ? 1 : 0);
    Dati.ds.field(u"PIESK_IZMAKSA").setValue(PIESK_IZMAKSA->isChecked() ? 1 : 0);
}

void Tn_projekts::pecSaglabasanas() {
    // The pointer belongs to the caller, whose string must still exist when the save ends.
    if (NosaukumaTeksts) *NosaukumaTeksts = edGNOS->text();
}

Tn_projekts* Getn_projekts(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_projekts, owner, dati);
}
