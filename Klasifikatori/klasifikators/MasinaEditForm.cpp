/*
 * Edits one N_MASINA record, which may describe a vehicle, a driver or a parcel terminal. Most
 * inputs are linked straight to fields of the Dati.ds data set. The payer, the delivery weekday
 * and the terminal type are not, so pecAtversanas fills them from the record and pirmsSaglabasanas
 * writes the last two back. The payer is stored at once when btMaksatajsClick picks one.
 */
#include "Klasifikatori/klasifikators/MasinaEditForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The single card instance, reused for each record; whatever is not linked to a field must
// therefore be set anew on opening.
Tn_masinaEdit* n_masinaEdit = nullptr;
}

Tn_masinaEdit::Tn_masinaEdit(QWidget* owner, TMainFormDati& dati)
    : TIerakstaKarteForma(owner, dati, QStringLiteral("n_masinaEdit"),
                          QStringLiteral("Dati par autotransportu, šoferi vai pakomātu")) {
    edGNOS = lauks(QStringLiteral("GNOS"), QStringLiteral("Nosaukums"));
    lauks(QStringLiteral("VALSTS_NR"), QStringLiteral("Valsts Nr."));
    lauks(QStringLiteral("PIEKEBES_NR"), QStringLiteral("Piekabes Nr."));
    lauks(QStringLiteral("VADITAJS"), QStringLiteral("Vadītājs :"));
    auto* maks = new QHBoxLayout;
    shMaksatajs = new QLineEdit(this);
    shMaksatajs->setObjectName(QStringLiteral("shMaksatajs"));
    // Shows the name behind ISMAKSATAJS, so it changes only through the button that picks a client
    // key.
    shMaksatajs->setReadOnly(true);
    btMaksatajs = new QPushButton(QStringLiteral("Maksātājs"), this);
    btMaksatajs->setObjectName(QStringLiteral("btMaksatajs"));
    connect(btMaksatajs, &QPushButton::clicked, this, [this] { btMaksatajsClick(); });
    maks->addWidget(btMaksatajs);
    maks->addWidget(shMaksatajs, 1);
    m_forma->addRow(maks);
    auto* kompanija = new QLabel(QStringLiteral("Dati par transporta kompāniju"), this);
    kompanija->setObjectName(QStringLiteral("lblKompanija"));
    m_forma->addRow(kompanija);
    lauks(QStringLiteral("UZNEMUMA_GNOS"), QStringLiteral("Nosaukums"));
    lauks(QStringLiteral("REGNR"), QStringLiteral("PVN Nr"));
    lauks(QStringLiteral("UZNEMUMA_ADRESE"), QStringLiteral("Adrese"));
    lauks(QStringLiteral("UZNEMUMA_VALSTS"), QStringLiteral("Valsts"));
    auto* neakt = new QCheckBox(QStringLiteral("Neaktīvs"), this);
    neakt->setObjectName(QStringLiteral("NEAKTIVS"));
    ui::FieldLink::bind(neakt, Dati.ds, QStringLiteral("NEAKTIVS"));
    m_forma->addRow(neakt);
    auto* kom = new QPlainTextEdit(this);
    kom->setObjectName(QStringLiteral("KOMENTARS"));
    ui::FieldLink::bind(kom, Dati.ds, QStringLiteral("KOMENTARS"));
    m_forma->addRow(QStringLiteral("Komentārs"), kom);
    // Not linked to its field, because list positions run from 0 to 6 while PIEGADE holds 1 to 7.
    cmbPiegade = new QComboBox(this);
    cmbPiegade->setObjectName(QStringLiteral("cmbPiegade"));
    cmbPiegade->addItems(
        {"Pirmdiena", "Otrdiena", "Trešdiena", "Ceturtdiena", "Piektdiena", "Sestdiena", "Svētdiena"});
    cmbPiegade->setCurrentIndex(0);
    m_forma->addRow(QStringLiteral("Piegādes diena"), cmbPiegade);
    lauks(QStringLiteral("KODS"), QStringLiteral("Kods (pakomāta Nr)"));
    PAKOMATS = new ui::RadioGroup(this, QStringLiteral("PAKOMATS"), QStringLiteral("Pakomāts :"),
                                  {QStringLiteral("Nav"), QStringLiteral("Omniva")}, 2);
    m_forma->addRow(PAKOMATS);
    pogas("BtSave", "BtClose");
    TranslateForm(this);
    UzstaditFontu(this);
}

// Sets up the record access once; a filled table name shows that an earlier opening has done it.
// Fields that the other methods read by name, such as PIEGADE and ISMAKSATAJS, must stay in this
// list.
void Tn_masinaEdit::sagatavot() {
    if (Dati.tabula().isEmpty())
        Dati.sagatavot(*Sesija.ZOVADE_DB, QStringLiteral("N_MASINA"),
                       {"GNOS", "VALSTS_NR", "PIEKEBES_NR", "VADITAJS", "ISMAKSATAJS", "UZNEMUMA_GNOS",
                        "REGNR", "UZNEMUMA_ADRESE", "UZNEMUMA_VALSTS", "NEAKTIVS", "KOMENTARS", "PIEGADE",
                        "KODS", "PAKOMATS", "IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS"},
                       true, RakstitajaVeids::Masinas);
}

QString Tn_masinaEdit::tuksaNosaukumaZina() const {
    return TranslateLine(QStringLiteral("n_masinaEdit"), QStringLiteral("SaglabatN_PRGRUPClick"),
                         QStringLiteral("Nav ievadīts pārvadātāja nosaukums !!!"));
}

// Shows the payer's name from N_KLIENT, or clears the box when the key is 0 or empty, so that the
// previous record's payer does not remain.
void Tn_masinaEdit::raditMaksataju() {
    const int k = Dati.ds.field(u"ISMAKSATAJS").asInt();
    shMaksatajs->setText(
        k > 0 ? GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("GNOS")) : QString());
}

void Tn_masinaEdit::pecAtversanas() {
    raditMaksataju();
    // a row without a weekday shows the first one, never the weekday of the row shown before
    const int diena = Dati.ds.field(u"PIEGADE").asInt();
    // PIEGADE 3 gives position 2, Trešdiena; 0 or 9 falls outside the range and gives Pirmdiena.
    cmbPiegade->setCurrentIndex(diena >= 1 && diena <= 7 ? diena - 1 : 0);
    PAKOMATS->setItemIndex(Dati.ds.field(u"PAKOMATS").asInt() == 1 ? 1 : 0);
}

// Copies the weekday and terminal choice into the record before it is saved. If no field has
// changed and both controls still show what pecAtversanas would set, it writes nothing. For
// example, an empty PIEGADE shows position 0 and stays empty on an untouched save, but becomes 1
// once another field was edited.
void Tn_masinaEdit::pirmsSaglabasanas() {
    // the weekday and parcel flag the card shows for an empty column are written with the clerk's
    // changes, never by a save of the card as it was read
    if (!Dati.ds.pendingChanges()) {
        const int diena = Dati.ds.field(u"PIEGADE").asInt();
        if (cmbPiegade->currentIndex() == (diena >= 1 && diena <= 7 ? diena - 1 : 0) &&
            qMax(0, PAKOMATS->itemIndex()) == (Dati.ds.field(u"PAKOMATS").asInt() == 1 ? 1 : 0))
            return;
    }
    Dati.ds.field(u"PIEGADE").setValue(cmbPiegade->currentIndex() + 1);
    // A group with no selection reports a negative index, which is stored as 0, the value for
    // "Nav".
    Dati.ds.field(u"PAKOMATS").setValue(qMax(0, PAKOMATS->itemIndex()));
}

// Lets the clerk pick the payer from the client list, starting at the current one. The list window
// is opened first so that its radio group can be set before PickKey shows it for choosing.
void Tn_masinaEdit::btMaksatajsClick() {
    if (!Dati.ds.active()) return;
    if (QWidget* saraksts = OpenWindow(Window("n_klientSaraksts"), this))
        if (auto* r = saraksts->findChild<ui::RadioGroup*>(QStringLiteral("rdPircPiegAtlase")))
            r->setItemIndex(1);
    const int k = PickKey(Window("n_klientSaraksts"), this, Dati.ds.field(u"ISMAKSATAJS").asInt());
    // Without a pick the payer stays as it was. With one, the data set must be in edit state
    // before the field can take the new key.
    if (k > 0) {
        if (!Dati.ds.editing()) Dati.ds.edit();
        Dati.ds.field(u"ISMAKSATAJS").setValue(k);
    }
    raditMaksataju();
}

Tn_masinaEdit* Getn_masinaEdit(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_masinaEdit, owner, dati);
}
