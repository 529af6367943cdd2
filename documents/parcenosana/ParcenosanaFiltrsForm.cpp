/*
 * Two dialogs over the act list: one edits the filter that the list is built from, the other looks
 * for an act among the rows already listed. The filter dialog keeps its state in Filtrs, which is
 * read from the registry on construction, copied to and from the controls, and written back on
 * destruction. The chosen department bypasses that copying and lives in Filtrs.Nodala alone. The
 * search dialog holds no result of its own: it shares the data module's O_PARCPV and reports a hit
 * by moving that list's current row.
 */
#include "documents/parcenosana/ParcenosanaFiltrsForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/DayNumber.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {} // namespace

TParcenosanaFiltrs::TParcenosanaFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("ParcenosanaFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārcenošanas aktu atlase"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Datums no"), this), 0, 0);
    DatumsNo = ui::datePicker(this, "DatumsNo");
    g->addWidget(DatumsNo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("līdz"), this), 0, 2);
    DatumsLidz = ui::datePicker(this, "DatumsLidz");
    g->addWidget(DatumsLidz, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Numurs"), this), 1, 0);
    NrPavadz = new QLineEdit(this);
    NrPavadz->setObjectName(QStringLiteral("NrPavadz"));
    g->addWidget(NrPavadz, 1, 1);
    btNodala = new QPushButton(QStringLiteral("Nodaļa"), this);
    btNodala->setObjectName(QStringLiteral("btNodala"));
    g->addWidget(btNodala, 2, 0);
    shNodala = new QLineEdit(this);
    shNodala->setObjectName(QStringLiteral("shNodala"));
    shNodala->setReadOnly(true);
    g->addWidget(shNodala, 2, 1, 1, 2);
    CheckDepart = new QCheckBox(QStringLiteral("Visas"), this);
    CheckDepart->setObjectName(QStringLiteral("CheckDepart"));
    g->addWidget(CheckDepart, 2, 3);
    // The position of a caption is the value stored in PzVeids (0 all, 1 repricing acts, 2
    // promotions), so reordering the captions changes the meaning of saved filters.
    rdPzVeids = new ui::RadioGroup(
        this, QStringLiteral("rdPzVeids"), QStringLiteral("Pārcenošana / Akcija"),
        {QStringLiteral("Visas"), QStringLiteral("Pārcenošanas akti"), QStringLiteral("Akcijas")});
    rdPzVeids->setColumns(3);
    // at its own width: a radio stretched past its caption takes no click on the blank part
    g->addWidget(rdPzVeids, 3, 0, 1, 4, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Akcijas aktīvas uz"), this), 4, 0);
    dtAkcijaAktivaUz = ui::datePicker(this, "dtAkcijaAktivaUz");
    g->addWidget(dtAkcijaAktivaUz, 4, 1);
    chkAktivasAkcijas = new QCheckBox(QStringLiteral("Neatlasīt pēc akciju datuma"), this);
    chkAktivasAkcijas->setObjectName(QStringLiteral("chkAktivasAkcijas"));
    g->addWidget(chkAktivasAkcijas, 4, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Akcijas veids :"), this), 5, 0);
    cmbAkcijasVeids = new QComboBox(this);
    cmbAkcijasVeids->setObjectName(QStringLiteral("cmbAkcijasVeids"));
    g->addWidget(cmbAkcijasVeids, 5, 1, 1, 3);
    btAtlasit = new QPushButton(QStringLiteral("Apstiprināt atlasi"), this);
    btAtlasit->setObjectName(QStringLiteral("btAtlasit"));
    g->addWidget(btAtlasit, 6, 0, 1, 4);
    // The signal is clicked, not toggled, so setChecked calls from uzKontrolem or btNodalaClick do
    // not run the handler; only the user's own click can clear the department.
    connect(CheckDepart, &QCheckBox::clicked, this, [this] { CheckDepartClick(); });
    connect(chkAktivasAkcijas, &QCheckBox::clicked, this, [this] { CheckDepartClick(); });
    connect(btNodala, &QPushButton::clicked, this, [this] { btNodalaClick(); });
    connect(btAtlasit, &QPushButton::clicked, this, [this] { btAtlasitClick(); });
    TranslateForm(this);
    // The stored filter has to reach the controls here, even if the window is never shown: the
    // destructor reads the controls back and would otherwise save their initial values over it.
    IeladetParcenFiltru(Filtrs);
    uzKontrolem();
    UzstaditFontu(this);
}

// The child controls are still alive in this body, as Qt deletes them later in the base
// destructor, so they can be read one last time. What they show is saved whether or not btAtlasit
// was pressed.
TParcenosanaFiltrs::~TParcenosanaFiltrs() {
    noKontrolem();
    SaglabatParcenFiltru(Filtrs);
}

// Leaves out the department and the promotion kind, which need the database to be displayed;
// showEvent fills those two.
void TParcenosanaFiltrs::uzKontrolem() {
    DatumsNo->setDate(Filtrs.DatumsNo);
    DatumsLidz->setDate(Filtrs.DatumsLidz);
    NrPavadz->setText(Filtrs.NrPavadz);
    CheckDepart->setChecked(Filtrs.NodalaVisas);
    rdPzVeids->setItemIndex(Filtrs.PzVeids);
    dtAkcijaAktivaUz->setDate(Filtrs.AktivaAkcijaDat);
    chkAktivasAkcijas->setChecked(Filtrs.NeatlasitPecAkcijas);
}

void TParcenosanaFiltrs::noKontrolem() {
    Filtrs.DatumsNo = DatumsNo->date();
    Filtrs.DatumsLidz = DatumsLidz->date();
    Filtrs.NrPavadz = NrPavadz->text();
    Filtrs.NodalaVisas = CheckDepart->isChecked();
    // A negative index becomes 0, so a group with no button chosen means all acts.
    Filtrs.PzVeids = qMax(0, rdPzVeids->itemIndex());
    Filtrs.AktivaAkcijaDat = dtAkcijaAktivaUz->date();
    Filtrs.NeatlasitPecAkcijas = chkAktivasAkcijas->isChecked();
    Filtrs.AkcijasVeids = cmbAkcijasVeids->currentText();
}

// Reloads the controls from Filtrs, so edits left unconfirmed at the last closing are dropped when
// the window is shown again. The kinds are read anew too, which brings in those stored since the
// last showing.
void TParcenosanaFiltrs::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    uzKontrolem();
    shNodala->setText(Filtrs.Nodala ? GetNotUseString(Sesija, QStringLiteral("N_DEPART"), Filtrs.Nodala,
                                                      QStringLiteral("GNOS"))
                                    : QString());
    const QString bija = Filtrs.AkcijasVeids;
    cmbAkcijasVeids->clear();
    cmbAkcijasVeids->addItem(QString()); // acts without a kind
    if (Sesija.ZOVADE_DB) cmbAkcijasVeids->addItems(AkcijuVeidi(*Sesija.ZOVADE_DB));
    // The earlier kind is found again by its text, since its position may have shifted. With kinds
    // A and B, an earlier B lands on index 2 after the blank item; a kind no longer stored gives
    // -1, raised to 0, the blank.
    cmbAkcijasVeids->setCurrentIndex(qMax(0, cmbAkcijasVeids->findText(bija)));
}

// Ticking "all" and holding a department exclude each other: this clears the department, and
// btNodalaClick removes the tick. Unticking brings no department back; Nodala stays 0 until one is
// picked.
void TParcenosanaFiltrs::CheckDepartClick() {
    if (!CheckDepart->isChecked()) return;
    Filtrs.Nodala = 0;
    shNodala->clear();
}

void TParcenosanaFiltrs::btNodalaClick() {
    // A key of 0 leaves the present department and tick as they were. A picked key goes straight
    // into Filtrs, without waiting for btAtlasit.
    const int k = PickKey(Window("NodalasSar"), this, Filtrs.Nodala);
    if (k == 0) return;
    Filtrs.Nodala = k;
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
    CheckDepart->setChecked(false);
}

void TParcenosanaFiltrs::btAtlasitClick() {
    // Filtrs must be filled before accept() ends the dialog, so that it is current once acceptance
    // is reported.
    noKontrolem();
    accept();
}

// The data module is kept as a bare pointer and used by btMekletClick without a null check, so it
// must be non-null and outlive the window.
TParcenosanaMeklet::TParcenosanaMeklet(QWidget* owner, TMainFormDati& sesija, TParcenosanaDati* dati)
    : ui::Form(owner, QStringLiteral("ParcenosanaMeklet")), Sesija(sesija), m_dati(dati) {
    setWindowTitle(QStringLiteral("Pārcenošaans akta meklēšana"));
    auto* g = new QGridLayout(this);
    PecSanDat = new QRadioButton(QStringLiteral("Pārcenošanas datuma"), this);
    PecSanDat->setObjectName(QStringLiteral("PecSanDat"));
    PecPavNr = new QRadioButton(QStringLiteral("Pārcenošanas Nr"), this);
    PecPavNr->setObjectName(QStringLiteral("PecPavNr"));
    PecNodalas = new QRadioButton(QStringLiteral("Nodaļas"), this);
    PecNodalas->setObjectName(QStringLiteral("PecNodalas"));
    MeklDatSanem = new QLineEdit(this);
    MeklDatSanem->setObjectName(QStringLiteral("MeklDatSanem"));
    MeklDatSanem->setInputMask(QStringLiteral("99.99.9999;_"));
    MeklNrPavadz = new QLineEdit(this);
    MeklNrPavadz->setObjectName(QStringLiteral("MeklNrPavadz"));
    BtNodalaNO = new QPushButton(QStringLiteral("&Nodaļa"), this);
    BtNodalaNO->setObjectName(QStringLiteral("BtNodalaNO"));
    shNodala = new QLineEdit(this);
    shNodala->setObjectName(QStringLiteral("shNodala"));
    shNodala->setReadOnly(true);
    g->addWidget(PecSanDat, 0, 0, Qt::AlignLeft);
    g->addWidget(MeklDatSanem, 0, 1, 1, 2);
    g->addWidget(PecPavNr, 1, 0, Qt::AlignLeft);
    g->addWidget(MeklNrPavadz, 1, 1, 1, 2);
    g->addWidget(PecNodalas, 2, 0, Qt::AlignLeft);
    g->addWidget(BtNodalaNO, 2, 1);
    g->addWidget(shNodala, 2, 2);
    btMeklet = new QPushButton(QStringLiteral("&Meklēt"), this);
    btMeklet->setObjectName(QStringLiteral("btMeklet"));
    auto* btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btMeklet, 3, 1);
    g->addWidget(btClose, 3, 2);
    PecSanDat->setChecked(true);
    // Needed once by hand: setChecked does not emit clicked, so the initial choice would otherwise
    // leave all three inputs enabled.
    izvele();
    for (QRadioButton* r : {PecSanDat, PecPavNr, PecNodalas})
        connect(r, &QRadioButton::clicked, this, [this] { izvele(); });
    connect(BtNodalaNO, &QPushButton::clicked, this, [this] { BtNodalaNOClick(); });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    // Enter only moves the focus to the search button. In the masked date field Qt holds the
    // signal back until all eight digits are typed.
    for (QLineEdit* e : {MeklDatSanem, MeklNrPavadz})
        connect(e, &QLineEdit::returnPressed, this, [this] { btMeklet->setFocus(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

// Enables just the input of the chosen criterion, and does so before setFocus, because a disabled
// widget cannot take the focus. The casts give the conditional a common type.
void TParcenosanaMeklet::izvele() {
    MeklDatSanem->setEnabled(PecSanDat->isChecked());
    MeklNrPavadz->setEnabled(PecPavNr->isChecked());
    BtNodalaNO->setEnabled(PecNodalas->isChecked());
    QWidget* f = PecSanDat->isChecked()  ? static_cast<QWidget*>(MeklDatSanem)
                 : PecPavNr->isChecked() ? static_cast<QWidget*>(MeklNrPavadz)
                                         : static_cast<QWidget*>(BtNodalaNO);
    f->setFocus();
}

void TParcenosanaMeklet::BtNodalaNOClick() {
    const int k = PickKey(Window("NodalasSar"), this, MekletNodala);
    if (k == 0) return;
    MekletNodala = k;
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}

// Scans the rows O_PARCPV holds, so an act hidden by the current filter is not found. The dialog
// is accepted on each path; only the return value tells whether a row matched.
bool TParcenosanaMeklet::btMekletClick() {
    db::DataSet& ds = m_dati->O_PARCPV;
    if (!ds.active()) ds.open();
    std::function<bool(int)> atbilst;
    if (PecSanDat->isChecked()) {
        const QDate d = core::parseDate(MeklDatSanem->text());
        if (!d.isValid()) {
            accept(); // a text that is not a date ends the search silently
            return false;
        }
        atbilst = [&](int r) { return ds.value(r, u"DATUMS").toDateTime().date() == d; };
    } else if (PecPavNr->isChecked()) {
        const QString t = MeklNrPavadz->text();
        atbilst = [&](int r) {
            QString nr = ds.value(r, u"NR_PAVADZ").toString();
            // AktaNumurs right-aligns stored numbers to 15 characters, so "A12" sits behind twelve
            // spaces, which would spoil a comparison from the first character.
            while (nr.startsWith(QLatin1Char(' ')))
                nr.remove(0, 1);
            return nr.startsWith(t, Qt::CaseInsensitive);
        };
    } else {
        atbilst = [&](int r) { return ds.value(r, u"ISNODALA").toInt() == MekletNodala; };
    }
    const int n = ds.count();
    // The scan starts at the top, not after the current row: with matches in rows 4 and 9, a
    // repeated search stops at 4 again.
    for (int r = 0; r < n; ++r)
        if (atbilst(r)) {
            ds.setRow(r);
            accept();
            return true;
        }
    // No setRow has run by now, so the list still stands on the act it was on before the search.
    ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                                 QStringLiteral("Nav atrasts !!!")));
    accept();
    return false;
}
