/*
 * Builds the filter window of the transfer register and keeps its state between uses. The
 * constructor creates the widgets, sets defaults and then lays stored registry values over them;
 * the destructor writes the state back. Each department is held as an integer key, which goes to
 * the registry and the query, and as a read-only text that merely displays it. The "Visas" boxes
 * are tied to those keys: ticking one drops the key, and picking a department unticks it. Filtrs()
 * copies the widgets into a plain structure for the list query.
 */
#include "documents/parvietosana/ParvFiltrsForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/DayNumber.h"
#include "platform/registry/RegKey.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString pfDatums = QStringLiteral("dd.MM.yyyy");
QString pfAtslega() {
    return reg::root() + QStringLiteral("\\ParvFiltrs");
}
// Text that gives no valid date yields the caller's `kluda`, so a mistyped bound widens the period
// instead of raising an error.
QDate pfDatumsNo(const QLineEdit* e, const QDate& kluda) {
    const QDate d = core::parseDate(e->text());
    return d.isValid() ? d : kluda;
}
} // namespace

To_parpavFiltrs::To_parpavFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("To_parpavFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārvietošanas pavadzīmju atlase"));
    auto* g = new QGridLayout(this);
    const auto lauks = [&](const char* vards, int rinda, int kol) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(vards));
        g->addWidget(e, rinda, kol);
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Pārvietošanas dat."), this), 0, 0);
    DatumsNo = lauks("DatumsNo", 0, 1);
    DatumsLidz = lauks("DatumsLidz", 0, 2);
    VisiDatumi = new QCheckBox(QStringLiteral("Visi datumi"), this);
    VisiDatumi->setObjectName(QStringLiteral("VisiDatumi"));
    g->addWidget(VisiDatumi, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Pavadzīmes Nr."), this), 1, 0);
    NrPavadz = lauks("NrPavadz", 1, 1);
    NrPavadzLidz = lauks("NrPavadzLidz", 1, 2);
    // Both department rows come from one body: `no` true builds the source row 2, false the
    // destination row 3. The handlers capture `no` by value because they run long after the loop
    // variable is gone.
    for (const bool no : {true, false}) {
        const int r = no ? 2 : 3;
        auto* b = new QPushButton(no ? QStringLiteral("Nodaļa NO") : QStringLiteral("Nodaļa UZ"), this);
        b->setObjectName(no ? QStringLiteral("BtNodalaNO") : QStringLiteral("BtNodalaUZ"));
        g->addWidget(b, r, 0);
        QLineEdit* sh = lauks(no ? "shNodalaNO" : "shNodalaUZ", r, 1);
        sh->setReadOnly(true);
        auto* ch = new QCheckBox(QStringLiteral("Visas"), this);
        ch->setObjectName(no ? QStringLiteral("chkDepartNO") : QStringLiteral("chkDepartUZ"));
        g->addWidget(ch, r, 2);
        (no ? shNodalaNO : shNodalaUZ) = sh;
        (no ? chkDepartNO : chkDepartUZ) = ch;
        connect(b, &QPushButton::clicked, this, [this, no] { izveletiesNodalu(no); });
        // Ticking zeroes the key and empties its text. Unticking by hand changes nothing else, so
        // an unticked box with key 0 is a possible state.
        connect(ch, &QCheckBox::toggled, this, [this, no](bool on) {
            if (!on) return;
            (no ? NodalaNO : NodalaUZ) = 0;
            (no ? shNodalaNO : shNodalaUZ)->clear();
        });
    }
    g->addWidget(new QLabel(QStringLiteral("Aptiprināts/Neapstiprināts"), this), 4, 0);
    Apstipr = new QComboBox(this);
    Apstipr->setObjectName(QStringLiteral("Apstipr"));
    Apstipr->addItems({QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                       QStringLiteral("Tikai neapstiprinātās")});
    g->addWidget(Apstipr, 4, 1, 1, 2);
    auto* ok = new QPushButton(QStringLiteral("Atlasīt"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    g->addWidget(ok, 5, 2);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });

    DatumsNo->setText(QStringLiteral("01.01.1900"));
    DatumsLidz->setText(QStringLiteral("01.01.3000"));
    // Ticking a new box fires the handler above, which zeroes the department key. This has to come
    // before the keys are read from the registry, or it would wipe them.
    chkDepartNO->setChecked(true);
    chkDepartUZ->setChecked(true);
    reg::RegKey k;
    if (k.openKey(pfAtslega(), false)) {
        // each value on its own: a missing one keeps its default
        const auto teksts = [&](const char* v, QLineEdit* e) {
            if (k.valueExists(QLatin1String(v))) e->setText(k.readString(QLatin1String(v)));
        };
        if (k.valueExists(QStringLiteral("DatumsNo")))
            DatumsNo->setText(k.readDate(QStringLiteral("DatumsNo")).toString(pfDatums));
        if (k.valueExists(QStringLiteral("DatumsLidz")))
            DatumsLidz->setText(k.readDate(QStringLiteral("DatumsLidz")).toString(pfDatums));
        teksts("NrPavadz", NrPavadz);
        teksts("NrPavadzLidz", NrPavadzLidz);
        if (k.valueExists(QStringLiteral("NodalaNO"))) NodalaNO = k.readInteger(QStringLiteral("NodalaNO"));
        if (k.valueExists(QStringLiteral("NodalaUZ"))) NodalaUZ = k.readInteger(QStringLiteral("NodalaUZ"));
        // The box is already ticked, so a stored 1 fires no signal, and a stored 0 unticks it,
        // which the handler ignores. Either way the key read just above survives.
        if (k.valueExists(QStringLiteral("NodalaNOCh")))
            chkDepartNO->setChecked(k.readInteger(QStringLiteral("NodalaNOCh")) == 1);
        if (k.valueExists(QStringLiteral("NodalaUZCh")))
            chkDepartUZ->setChecked(k.readInteger(QStringLiteral("NodalaUZCh")) == 1);
        if (k.valueExists(QStringLiteral("VisiDatumi")))
            VisiDatumi->setChecked(k.readInteger(QStringLiteral("VisiDatumi")) == 1);
        // Clamped to the three rows of the list: a stored 7 becomes 2 and -1 becomes 0. Unclamped,
        // an index out of range would leave the list with nothing selected.
        if (k.valueExists(QStringLiteral("Apstipr")))
            Apstipr->setCurrentIndex(qBound(0, k.readInteger(QStringLiteral("Apstipr")), 2));
    }
    TranslateForm(this);
    UzstaditFontu(this);
}

// Runs whenever the window is destroyed, whether or not the filter was accepted. The child widgets
// can still be read here, since QWidget deletes them after this body. An exception escaping a
// destructor would end the program, hence the catch.
To_parpavFiltrs::~To_parpavFiltrs() {
    try {
        reg::RegKey k;
        k.openKey(pfAtslega(), true);
        k.writeDate(QStringLiteral("DatumsNo"), pfDatumsNo(DatumsNo, QDate(1900, 1, 1)));
        k.writeDate(QStringLiteral("DatumsLidz"), pfDatumsNo(DatumsLidz, QDate(3000, 1, 1)));
        k.writeString(QStringLiteral("NrPavadz"), NrPavadz->text());
        k.writeString(QStringLiteral("NrPavadzLidz"), NrPavadzLidz->text());
        k.writeInteger(QStringLiteral("NodalaNO"), NodalaNO);
        k.writeInteger(QStringLiteral("NodalaUZ"), NodalaUZ);
        k.writeInteger(QStringLiteral("NodalaNOCh"), chkDepartNO->isChecked() ? 1 : 0);
        k.writeInteger(QStringLiteral("NodalaUZCh"), chkDepartUZ->isChecked() ? 1 : 0);
        k.writeInteger(QStringLiteral("VisiDatumi"), VisiDatumi->isChecked() ? 1 : 0);
        k.writeInteger(QStringLiteral("Apstipr"), Apstipr->currentIndex());
    } catch (const core::Error&) {
        // an unwritable settings file only loses the filter
    }
}

void To_parpavFiltrs::activated() {
    // The constructor restores just the keys; their display texts are looked up here, so a renamed
    // department shows its current name.
    shNodalaNO->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), NodalaNO, QStringLiteral("GNOS")));
    shNodalaUZ->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), NodalaUZ, QStringLiteral("GNOS")));
    const bool melni = Sesija.DRIKST_BLACK;
    // With DRIKST_BLACK set, row 1 (approved ones) replaces whatever was stored and the list is
    // locked. The destructor later saves that forced row like any other choice.
    if (melni) Apstipr->setCurrentIndex(1);
    Apstipr->setEnabled(!melni);
}

void To_parpavFiltrs::izveletiesNodalu(bool no) {
    TNodalasSar* s = CreateNodalasSar(this, Sesija);
    s->ParvietosanasRezims = false;
    const int k = PickKey(Window("NodalasSar"), this, no ? NodalaNO : NodalaUZ);
    // Without a positive key nothing has been chosen, and the key, text and box stay as they were.
    if (k <= 0) return;
    (no ? NodalaNO : NodalaUZ) = k;
    (no ? shNodalaNO : shNodalaUZ)
        ->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
    (no ? chkDepartNO : chkDepartUZ)->setChecked(false);
}

// The flags travel beside the dates and keys, which are filled in either way, so a reader has to
// test VisiDatumi, VisasNo and VisasUz before applying the values they override.
ParvFiltrs To_parpavFiltrs::Filtrs() const {
    ParvFiltrs f;
    f.DatumsNo = pfDatumsNo(DatumsNo, QDate(1900, 1, 1));
    f.DatumsLidz = pfDatumsNo(DatumsLidz, QDate(3000, 1, 1));
    f.VisiDatumi = VisiDatumi->isChecked();
    f.NrNo = NrPavadz->text();
    f.NrLidz = NrPavadzLidz->text();
    f.NodalaNo = NodalaNO;
    f.NodalaUz = NodalaUZ;
    f.VisasNo = chkDepartNO->isChecked();
    f.VisasUz = chkDepartUZ->isChecked();
    f.Apstipr = Apstipr->currentIndex();
    return f;
}

void To_parpavFiltrs::UzDatumu(const QDate& d) {
    DatumsNo->setText(d.toString(pfDatums));
    DatumsLidz->setText(d.toString(pfDatums));
    NrPavadz->clear();
    NrPavadzLidz->clear();
    // Ticking a box that was unticked also zeroes its department key through the toggle handler,
    // so the keys need no reset here.
    chkDepartNO->setChecked(true);
    chkDepartUZ->setChecked(true);
    VisiDatumi->setChecked(false);
    Apstipr->setCurrentIndex(0);
}
