/*
 * Two windows serve the returns list. The filter window restores its values from the registry when
 * built, hands them to the list through Filtrs() and writes them back when destroyed; departments,
 * clients and agents are chosen in the shared selection dialog, whose conditions the list reads
 * from there. The search window keeps no result of its own: it moves the current row of
 * AtgriezsanaDati->O_PAVADZ, so the list it was opened from stands on the found return afterwards.
 */
#include "documents/atgriezsana/AtgriezsanaFiltrsForm.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/DayNumber.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The constructor reads and the destructor writes under this key, so a value name changed on one
// side must change on the other.
const QString afAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtgriezsanaFiltrs");

template <class T> T* afVards(T* w, const char* vards) {
    w->setObjectName(QString::fromLatin1(vards));
    return w;
}

// The allowed range covers both defaults the constructor passes in, 01.01.1900 and 01.01.3000.
QDateEdit* afDatums(QWidget* p, const char* vards, const QDate& d) {
    auto* e = afVards(new QDateEdit(p), vards);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setMinimumDate(QDate(1899, 12, 30));
    e->setMaximumDate(QDate(9999, 12, 31));
    e->setDate(d);
    return e;
}

} // namespace

// The controls get their defaults first and the registry values are laid over them, so a
// workstation without the key starts with the widest filter: 1900 to 3000, empty texts, all
// returns.
TAtgriezsanaFiltrs::TAtgriezsanaFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtgriezsanaFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmju atlase"));
    auto* l = new QGridLayout(this);
    DatumsNo = afDatums(this, "DatumsNo", QDate(1900, 1, 1));
    DatumsLidz = afDatums(this, "DatumsLidz", QDate(3000, 1, 1));
    NrPavadz = afVards(new QLineEdit(this), "NrPavadz");
    UzNoNumurs = afVards(new QLineEdit(this), "UzNoNumurs");
    ApstVisas = new ui::RadioGroup(this, QStringLiteral("ApstVisas"),
                                   QStringLiteral("Apstiprinātās /Neapstiprinātās"),
                                   {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                                    QStringLiteral("Tikai neapstiprinātās")});
    btAtlasit = afVards(new QPushButton(QStringLiteral("Nodaļas/Klienti/Aģenti"), this), "btAtlasit");
    btOK = afVards(new QPushButton(QStringLiteral("Apstiprināt atlasi"), this), "btOK");
    l->addWidget(new QLabel(QStringLiteral("Atgriezšanas dat."), this), 0, 0);
    l->addWidget(DatumsNo, 0, 1);
    l->addWidget(DatumsLidz, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Pavadzīmes Nr."), this), 1, 0);
    l->addWidget(NrPavadz, 1, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Atgriezts uz/no Nr."), this), 2, 0);
    l->addWidget(UzNoNumurs, 2, 1, 1, 2);
    l->addWidget(ApstVisas, 3, 0, 1, 3);
    l->addWidget(btAtlasit, 4, 0);
    l->addWidget(btOK, 4, 2);
    ApstVisas->setItemIndex(0);

    reg::RegKey k;
    if (k.keyExists(afAtslega) && k.openKey(afAtslega, false)) {
        // the three are read together: the first one that fails leaves the rest as they are
        try {
            for (const auto& [v, e] : {std::pair{"DatumsNo", DatumsNo}, std::pair{"DatumsLidz", DatumsLidz}})
                if (k.valueExists(QString::fromLatin1(v))) {
                    const QDate d = k.readDate(QString::fromLatin1(v));
                    // An invalid stored date is passed over and the default stays in the box.
                    if (d.isValid()) e->setDate(d);
                }
            if (k.valueExists(QStringLiteral("NrPavadz")))
                NrPavadz->setText(k.readString(QStringLiteral("NrPavadz")));
        } catch (const core::Error&) {
        }
        // Read in its own try, so a failure among the three values above does not cost this one.
        // The bound keeps the index on an existing choice: a stored 7 becomes 2, a stored -1
        // becomes 0.
        try {
            if (k.valueExists(QStringLiteral("Apstipr")))
                ApstVisas->setItemIndex(qBound(0, k.readInteger(QStringLiteral("Apstipr")), 2));
        } catch (const core::Error&) {
            ApstVisas->setItemIndex(0);
        }
        try {
            if (k.valueExists(QStringLiteral("UzNoNumurs")))
                UzNoNumurs->setText(k.readString(QStringLiteral("UzNoNumurs")));
        } catch (const core::Error&) {
        }
    }
    connect(btAtlasit, &QPushButton::clicked, this, [this] { btAtlasitClick(); });
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
    // The same call as in btAtlasitClick, but the window it returns is neither used nor shown
    // here.
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    TranslateForm(this);
    UzstaditFontu(this);
}

// Values are saved on destruction rather than on OK, so they are kept however the window was last
// closed. The child controls still exist in this body; the base class deletes them later.
TAtgriezsanaFiltrs::~TAtgriezsanaFiltrs() {
    reg::RegKey k;
    if (!k.openKey(afAtslega, true)) return;
    k.writeDate(QStringLiteral("DatumsNo"), DatumsNo->date());
    k.writeDate(QStringLiteral("DatumsLidz"), DatumsLidz->date());
    k.writeString(QStringLiteral("NrPavadz"), NrPavadz->text());
    k.writeString(QStringLiteral("UzNoNumurs"), UzNoNumurs->text());
    k.writeInteger(QStringLiteral("Apstipr"), ApstVisas->itemIndex());
}

// A user limited to approved returns gets choice 1 whatever the registry restored, and the group
// is locked. The list applies the same limit again through AtgrLietotajs, so it does not depend on
// this control.
void TAtgriezsanaFiltrs::activated() {
    const bool tikaiApst = Sesija.DRIKST_BLACK;
    if (tikaiApst) ApstVisas->setItemIndex(1);
    ApstVisas->setEnabled(!tikaiApst);
}

// A group with nothing chosen has index -1, which is passed on as 0, all returns.
AtgrFiltrs TAtgriezsanaFiltrs::Filtrs() const {
    AtgrFiltrs f;
    f.no = DatumsNo->date();
    f.lidz = DatumsLidz->date();
    f.nrPavadz = NrPavadz->text();
    f.uzNoNumurs = UzNoNumurs->text();
    f.apstiprinats = qMax(0, ApstVisas->itemIndex());
    return f;
}

// The selection dialog is shared with other windows, so its pages are all hidden first and only
// the three that concern returns are shown. Nothing is returned from here: MakeO_PAVADZSQL reads
// the conditions from the dialog when it reloads.
void TAtgriezsanaFiltrs::btAtlasitClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    a->PaslepptVisasLapas();
    for (QWidget* lapa : {a->Nodalas, a->Klienti, a->Agenti})
        a->RaditLapu(lapa);
    a->showModal(this);
}

// Both ends get the same day, so a return of 05.03.2024 leaves the filter at 05.03.2024 to
// 05.03.2024. The approval choice is not touched, so a return can still be outside afterwards; the
// caller therefore reloads with widening off, or the move could repeat without end.
void TAtgriezsanaFiltrs::PariestUzDatumu(const QDate& d) {
    DatumsNo->setDate(d);
    DatumsLidz->setDate(d);
    NrPavadz->clear();
    UzNoNumurs->clear();
    if (AtlaseAtsk1) {
        AtlaseAtsk1->KlientuNosacijumi(AtlasesIzvele{});
        AtlaseAtsk1->KlGrupuNosacijumi(AtlasesIzvele{});
        AtlaseAtsk1->AgentuNosacijumi(AtlasesIzvele{});
    }
}

// ---- search

TAtgriezsanaMeklet::TAtgriezsanaMeklet(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtgriezsanaMeklet")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmes meklēšana"));
    auto* l = new QGridLayout(this);
    PecSanDat = afVards(new QRadioButton(QStringLiteral("Atgriezšanas datuma"), this), "PecSanDat");
    PecPiegadat = afVards(new QRadioButton(QStringLiteral("Klienta"), this), "PecPiegadat");
    PecPavNr = afVards(new QRadioButton(QStringLiteral("Pavadzīmes Nr"), this), "PecPavNr");
    MeklDatums = afVards(new QLineEdit(this), "MeklDatums");
    // Day and month need digits, the year's places may stay blank. The mask checks only the shape,
    // so 99.99.2024 fits it and btMekletClick still has to parse the text.
    MeklDatums->setInputMask(QStringLiteral("99.99.0000;_"));
    BtKlients = afVards(new QPushButton(QStringLiteral("&Klients"), this), "BtKlients");
    shKlients = afVards(new QLineEdit(this), "shKlients");
    shKlients->setReadOnly(true);
    MeklNrPavadz = afVards(new QLineEdit(this), "MeklNrPavadz");
    btMeklet = afVards(new QPushButton(QStringLiteral("&Meklēt"), this), "btMeklet");
    btClose = afVards(new QPushButton(QStringLiteral("Aizvērt"), this), "btClose");
    l->addWidget(PecSanDat, 0, 0);
    l->addWidget(MeklDatums, 0, 1, 1, 2);
    l->addWidget(PecPiegadat, 1, 0);
    l->addWidget(BtKlients, 1, 1);
    l->addWidget(shKlients, 1, 2);
    l->addWidget(PecPavNr, 2, 0);
    l->addWidget(MeklNrPavadz, 2, 1, 1, 2);
    l->addWidget(btMeklet, 3, 1);
    l->addWidget(btClose, 3, 2);
    PecSanDat->setChecked(true);
    // The signal is clicked, which setChecked does not raise, so the constructor calls
    // VeidsMainits itself for the initial choice.
    for (QRadioButton* r : {PecSanDat, PecPiegadat, PecPavNr})
        connect(r, &QRadioButton::clicked, this, [this] { VeidsMainits(); });
    connect(BtKlients, &QPushButton::clicked, this, [this] { BtKlientsClick(); });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    for (QLineEdit* e : {MeklDatums, MeklNrPavadz})
        connect(e, &QLineEdit::returnPressed, btMeklet, [this] { btMeklet->setFocus(); });
    VeidsMainits();
    TranslateForm(this);
    UzstaditFontu(this);
}

// The radio buttons exclude each other, so one of the three inputs is enabled and the loop moves
// the focus to it.
void TAtgriezsanaMeklet::VeidsMainits() {
    MeklDatums->setEnabled(PecSanDat->isChecked());
    BtKlients->setEnabled(PecPiegadat->isChecked());
    MeklNrPavadz->setEnabled(PecPavNr->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(MeklDatums), static_cast<QWidget*>(BtKlients),
                       static_cast<QWidget*>(MeklNrPavadz)})
        if (w->isEnabled()) w->setFocus();
}

// A zero key means nothing was picked, and the earlier client stays both in the box and in the
// search.
void TAtgriezsanaMeklet::BtKlientsClick() {
    const int k = PickKey(Window("n_klientSaraksts"), this, MekletKlients);
    if (k == 0) return;
    MekletKlients = k;
    shKlients->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("GNOS")));
}

void TAtgriezsanaMeklet::btMekletClick() {
    if (!AtgriezsanaDati) return;
    db::DataSet& ds = AtgriezsanaDati->O_PAVADZ;
    if (!ds.active()) ds.open();
    bool atrasts = false;
    if (PecSanDat->isChecked()) {
        const QDate d = core::parseDate(MeklDatums->text());
        if (!d.isValid()) {
            ui::msg().show(TranslateLine(QStringLiteral("o_pavadzMeklet"), QStringLiteral("btMekletClick2"),
                                         QStringLiteral("Nepareizs datums !!!")) +
                           QLatin1Char(' ') + MeklDatums->text());
            return; // the window stays open
        }
        // The date is compared as midnight, the same form BtNewClick gives DATUMS in a new return.
        atrasts = ds.locate(u"DATUMS", QDateTime(d, QTime(0, 0)));
    } else if (PecPiegadat->isChecked()) {
        atrasts = ds.locate(u"ISKLIENT", MekletKlients);
    } else {
        // The typed text may be just the start of the number, in either case: "ab1" finds "AB123".
        atrasts = ds.locate(u"NR_PAVADZ", MeklNrPavadz->text(),
                            db::DataSet::CaseInsensitive | db::DataSet::PartialKey);
    }
    if (!atrasts)
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                                     QStringLiteral("Nav atrasts !!!")));
    // The window closes whether or not a return was found; only an invalid date keeps it open.
    accept();
}
