/*
 * Keeps the filter of the list of acts in a dialog whose values outlast the program run: the
 * constructor fills the fields from the registry, the destructor writes them back, and Vertibas
 * hands them over as a plain structure. The department is held as a key in FiltraNodala, with its
 * name in a read-only field beside it. Picking a department unticks the box for all departments,
 * and ticking the box clears the department.
 */
#include "documents/atlikumi/AtlikumiFiltrsForm.h"
#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/registry/RegKey.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kFiltraAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtlikumiFiltrs");
}

TAtlikumiFiltrs::TAtlikumiFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtlikumiFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Preču atlikumu aktu atlase"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Atlikuma datums"), this), 0, 0);
    DatumsNo = new QDateEdit(this);
    DatumsNo->setObjectName(QStringLiteral("DatumsNo"));
    DatumsLidz = new QDateEdit(this);
    DatumsLidz->setObjectName(QStringLiteral("DatumsLidz"));
    for (QDateEdit* d : {DatumsNo, DatumsLidz}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setMaximumDate(QDate(3000, 12, 31));
    }
    l->addWidget(DatumsNo, 0, 1);
    l->addWidget(DatumsLidz, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Atlikuma Nr."), this), 1, 0);
    NrPavadz = new QLineEdit(this);
    NrPavadz->setObjectName(QStringLiteral("NrPavadz"));
    l->addWidget(NrPavadz, 1, 1, 1, 2);
    BtNodala = new QPushButton(QStringLiteral("Nodaļa"), this);
    BtNodala->setObjectName(QStringLiteral("BtNodala"));
    l->addWidget(BtNodala, 2, 0);
    shNodala = new QLineEdit(this);
    shNodala->setObjectName(QStringLiteral("shNodala"));
    shNodala->setReadOnly(true);
    l->addWidget(shNodala, 2, 1);
    chkVisas = new QCheckBox(QStringLiteral("Visas"), this);
    chkVisas->setObjectName(QStringLiteral("chkVisas"));
    l->addWidget(chkVisas, 2, 2);
    btApstiprinat = new QPushButton(QStringLiteral("Apstiprināt atlasi"), this);
    btApstiprinat->setObjectName(QStringLiteral("btApstiprinat"));
    l->addWidget(btApstiprinat, 3, 1, 1, 2);
    TranslateForm(this);

    DatumsNo->setDate(QDate(1900, 1, 1));
    DatumsLidz->setDate(QDate(3000, 1, 1));
    reg::RegKey k;
    if (k.keyExists(kFiltraAtslega) && k.openKey(kFiltraAtslega, false)) {
        try {
            // Both dates are read before either is set, so one missing or unreadable date leaves
            // the wide default period whole, and the number empty.
            const QDate no = k.readDate(QStringLiteral("DatumsNo"));
            const QDate lidz = k.readDate(QStringLiteral("DatumsLidz"));
            DatumsNo->setDate(no);
            DatumsLidz->setDate(lidz);
            NrPavadz->setText(k.readString(QStringLiteral("NrPavadz")));
        } catch (const reg::Error&) {
        }
        // Read in its own block, as is the tick below, so a failure among the dates does not cost
        // the stored department.
        try {
            FiltraNodala = k.readInteger(QStringLiteral("Nodala"));
        } catch (const reg::Error&) {
        }
        try {
            chkVisas->setChecked(k.readInteger(QStringLiteral("NodalaCh")) != 0);
        } catch (const reg::Error&) {
        }
    }
    connect(BtNodala, &QPushButton::clicked, this, [this] { BtNodalaClick(); });
    // Connected after the stored values are set, so loading a ticked box does not run this
    // handler.
    connect(chkVisas, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) return;
        FiltraNodala = 0;
        shNodala->clear();
    });
    connect(btApstiprinat, &QPushButton::clicked, this, [this] { accept(); });
    UzstaditFontu(this);
}

// Runs when the dialog is destroyed, however it was last closed, so values typed but not confirmed
// are stored as well.
TAtlikumiFiltrs::~TAtlikumiFiltrs() {
    reg::RegKey k;
    if (!k.openKey(kFiltraAtslega, true)) return;
    k.writeDate(QStringLiteral("DatumsNo"), DatumsNo->date());
    k.writeDate(QStringLiteral("DatumsLidz"), DatumsLidz->date());
    k.writeString(QStringLiteral("NrPavadz"), NrPavadz->text());
    k.writeInteger(QStringLiteral("Nodala"), FiltraNodala);
    k.writeInteger(QStringLiteral("NodalaCh"), chkVisas->isChecked() ? 1 : 0);
}

AtlikumiFiltrs TAtlikumiFiltrs::Vertibas() const {
    AtlikumiFiltrs f;
    f.no = DatumsNo->date();
    f.lidz = DatumsLidz->date();
    f.nr = NrPavadz->text();
    f.nodala = FiltraNodala;
    f.visas = chkVisas->isChecked();
    return f;
}

// The Visas tick is left as it is: with department 0, AtvertAktus adds no condition for a chosen
// department either way.
void TAtlikumiFiltrs::UzDatumu(const QDate& d) {
    DatumsNo->setDate(d);
    DatumsLidz->setDate(d);
    NrPavadz->clear();
    FiltraNodala = 0;
    shNodala->clear();
}

void TAtlikumiFiltrs::BtNodalaClick() {
    const int k = PickKey(Window("NodalasSar"), this, FiltraNodala);
    // 0 means nothing was picked, and the earlier department stays.
    if (k == 0) return;
    FiltraNodala = k;
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
    // Unticking runs the toggled handler with false, which returns at once, so the key just set
    // survives.
    chkVisas->setChecked(false);
}

void TAtlikumiFiltrs::activated() {
    // The registry holds the key without the name, so the name is looked up whenever the dialog is
    // activated.
    shNodala->setText(FiltraNodala ? GetNotUseString(Sesija, QStringLiteral("N_DEPART"), FiltraNodala,
                                                     QStringLiteral("GNOS"))
                                   : QString());
}
