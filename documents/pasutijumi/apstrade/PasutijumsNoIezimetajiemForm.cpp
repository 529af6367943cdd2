/*
 * Asks for the department, client and options of a merged order and starts the merge. One instance
 * is kept in the global pointer and handed out by GetPasutijumsNoIezimetajiem; when the program
 * shows it, showEvent reloads keys and rights from the window's properties, so these must be set
 * first. btVeidotClick turns the fields into an ApvienosanasUzdevums, calls VeidotNoIezimetajiem
 * and, on success, passes the new key to the register window and closes.
 */
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemForm.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/apstrade/PasutijumsNoIezimetajiemDati.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TPasutijumsNoIezimetajiem* PasutijumsNoIezimetajiem = nullptr;

namespace {

// The constructor reads from this path and the destructor writes to it; with two different paths
// the checkbox state would not carry over.
QString niAtslega() {
    return reg::root() + QStringLiteral("\\PasutijumiOrder");
}

} // namespace

QWidget* GetPasutijumsNoIezimetajiem(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PasutijumsNoIezimetajiem, owner, dati);
}

TPasutijumsNoIezimetajiem::TPasutijumsNoIezimetajiem(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutijumsNoIezimetajiem")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījums no iezīmētajiem pasūtījumie"));
    auto* lay = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    lay->addLayout(g);
    // Builds one row of the grid and stores the button and the name field in the members passed by
    // reference. The field is read-only, so nobody can type a name that differs from the chosen
    // key.
    const auto izvele = [&](QPushButton*& b, const char* bv, const char* bt, QLineEdit*& n, const char* nv,
                            int r) {
        b = new QPushButton(QString::fromUtf8(bt), this);
        b->setObjectName(QString::fromLatin1(bv));
        n = new QLineEdit(this);
        n->setObjectName(QString::fromLatin1(nv));
        n->setReadOnly(true);
        n->setMinimumWidth(n->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('W'))));
        g->addWidget(b, r, 0);
        g->addWidget(n, r, 1);
    };
    izvele(btNodala, "btNodala", "&Nodaļa", shNodala, "shNodala", 0);
    izvele(btKlients, "btKlients", "&Klients", shKlients, "shKlients", 1);
    chkKopetNodaluUz = new QCheckBox(QStringLiteral("Kopēt iezīmētajiem Nodaļu Uz"), this);
    chkKopetNodaluUz->setObjectName(QStringLiteral("chkKopetNodaluUz"));
    lay->addWidget(chkKopetNodaluUz);
    // The order of the captions is data: the index is sent as MainitVeidu and written to
    // PIEGADPIRCEJS, so "Piegādātājam" stores 1, "No pircēja" 2 and "Pārvietošanas" 3, while 0
    // changes nothing.
    rdMainitVeidu = new ui::RadioGroup(this, QStringLiteral("rdMainitVeidu"),
                                       QStringLiteral("Iezīmētajiem mainīt pasūtījuma veidu uz :"),
                                       {QStringLiteral("Nemainīt"), QStringLiteral("Piegādātājam"),
                                        QStringLiteral("No pircēja"), QStringLiteral("Pārvietošanas")});
    rdMainitVeidu->setItemIndex(0);
    lay->addWidget(rdMainitVeidu);
    auto* pogas = new QHBoxLayout;
    lay->addLayout(pogas);
    btVeidot = new QPushButton(QStringLiteral("Veidot"), this);
    btVeidot->setObjectName(QStringLiteral("btVeidot"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addStretch();
    pogas->addWidget(btVeidot);
    pogas->addWidget(btClose);

    connect(btNodala, &QPushButton::clicked, this, [this] {
        // A result of 0 or less leaves the former department, and the name is then looked up again
        // for that key.
        if (const int k = PickKey(Window("NodalasSar"), this, IsNodala); k > 0) IsNodala = k;
        shNodala->setText(
            GetNotUseString(Sesija, QStringLiteral("N_DEPART"), IsNodala, QStringLiteral("GNOS")));
    });
    connect(btKlients, &QPushButton::clicked, this, [this] {
        if (const int k = PickKey(Window("n_klientSaraksts"), this, IsKlients); k > 0) IsKlients = k;
        shKlients->setText(
            GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), IsKlients, QStringLiteral("GNOS")));
    });
    connect(btVeidot, &QPushButton::clicked, this, [this] { btVeidotClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });

    TranslateForm(this);
    try {
        reg::RegKey k;
        if (k.openKey(niAtslega(), false) && k.valueExists(QStringLiteral("KopetIezimNodaluUz")))
            chkKopetNodaluUz->setChecked(k.readBool(QStringLiteral("KopetIezimNodaluUz")));
    } catch (const core::Error&) {
        // the box stays unchecked
    }
    UzstaditFontu(this);
}

TPasutijumsNoIezimetajiem::~TPasutijumsNoIezimetajiem() {
    // An exception leaving a destructor would end the program, so a registry error stops here. The
    // checkbox can still be read, since Qt deletes child widgets later, in the QWidget base
    // destructor.
    try {
        reg::RegKey k;
        if (k.openKey(niAtslega(), true))
            k.writeBool(QStringLiteral("KopetIezimNodaluUz"), chkKopetNodaluUz->isChecked());
    } catch (const core::Error&) {
        // only a convenience for the next run
    }
    // Lets the next GetPasutijumsNoIezimetajiem call build a new window instead of meeting a
    // pointer to a destroyed one.
    if (PasutijumsNoIezimetajiem == this) PasutijumsNoIezimetajiem = nullptr;
}

void TPasutijumsNoIezimetajiem::showEvent(QShowEvent* e) {
    // Spontaneous shows come from the window system, for example on restoring a minimised window;
    // reloading then would overwrite what the user has picked.
    if (!e->spontaneous()) {
        // A property that was not set reads as 0, which btVeidotClick later reports as a missing
        // client or department.
        IsKlients = property("KlientaISN").toInt();
        IsNodala = property("NodalasISN").toInt();
        shNodala->setText(
            GetNotUseString(Sesija, QStringLiteral("N_DEPART"), IsNodala, QStringLiteral("GNOS")));
        shKlients->setText(
            GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), IsKlients, QStringLiteral("GNOS")));
        rdMainitVeidu->setEnabled(property("DrikstMainitVeidu").toBool());
        btVeidot->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Jauns));
    }
    ui::Form::showEvent(e);
}

void TPasutijumsNoIezimetajiem::btVeidotClick() {
    if (IsNodala == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick3"),
                                     QStringLiteral("Nav ievadīta nodaļa/noliktava !!!")));
        btNodala->setFocus();
        return;
    }
    if (IsKlients == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("IzrakstitVisu"), QStringLiteral("btIzrakstitClick1"),
                                     QStringLiteral("Nav izvēlēts klients !!!")));
        btKlients->setFocus();
        return;
    }
    // Sodien keeps its default, the day on which the button is pressed. An empty list of marked
    // orders is not tested here but comes back as a core::Error from VeidotNoIezimetajiem.
    ApvienosanasUzdevums u;
    u.IezimetieISN = property("IezimetieISN").toString();
    u.IsKlients = IsKlients;
    u.IsNodala = IsNodala;
    u.TekosaisPasutijums = property("TekosaisPasutijums").toInt();
    u.KopetNodaluUz = chkKopetNodaluUz->isChecked();
    // A disabled group counts as no change, whatever index it still shows, and qMax turns a
    // negative index into 0 as well.
    u.MainitVeidu = rdMainitVeidu->isEnabled() ? qMax(0, rdMainitVeidu->itemIndex()) : 0;
    // These calls precede the merge and are not undone here when it then fails.
    if (PasutijumiDati) {
        PasutijumiDati->O_PAVADZ.cancelPending();
        PasutijumiDati->O_PRECE.cancelPending();
    }
    ApvienosanasRezultats r;
    try {
        r = VeidotNoIezimetajiem(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), u,
                                 [](const QString& z) { ui::msg().show(z); });
    } catch (const core::Error& e) {
        // nothing of the run was kept: the clerk may try again
        ui::msg().show(TranslateLine(QStringLiteral("PasutijumsNoIezimetajiem"),
                                     QStringLiteral("btVeidotClick1"),
                                     QStringLiteral("Pasūtījums netika izveidots:")) +
                       QLatin1Char('\n') + e.message());
        // The window stays open with its fields as they were, and the empty r is not passed on to
        // the register.
        return;
    }
    if (Pasutijumi) Pasutijumi->MakeO_PAVADZSQL(r.ISN, true);
    close();
}
