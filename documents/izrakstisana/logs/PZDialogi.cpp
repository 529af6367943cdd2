/*
 * Two dialogs used around waybills: one offers a list to be paid, the other takes a new number.
 * Each has a global pointer that its getter fills through ui::getOrCreate, so an earlier list or
 * text can still be there at the next use. For the payment list the caller empties it with
 * Notirit, adds the waybills with Pievienot and shows the window. Payment then goes waybill by
 * waybill through ApmaksaPavadzimi, and the pay button follows the ticks and the user's rights.
 */
#include "documents/izrakstisana/logs/PZDialogi.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Apmaksa.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Both pointers are visible outside, and the window registration reads them to tell whether the
// dialogs exist.
TPZIzveleApmaksai* PZIzveleApmaksai = nullptr;
TGetPZNumurs* GetPZNumurs = nullptr;

TPZIzveleApmaksai* GetPZIzveleApmaksai(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(PZIzveleApmaksai, owner, dati);
}

TGetPZNumurs* GetGetPZNumurs(QWidget* owner) {
    return ui::getOrCreate(GetPZNumurs, owner);
}

TPZIzveleApmaksai::TPZIzveleApmaksai(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PZIzveleApmaksai")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Izvēlaties apmaksājamās pavadzīmes"));
    auto* l = new QVBoxLayout(this);
    Saraksts = new QListWidget(this);
    Saraksts->setObjectName(QStringLiteral("Saraksts"));
    Saraksts->setMinimumSize(460, 240);
    l->addWidget(Saraksts);
    auto* p = new QHBoxLayout;
    btApmaksat = new QPushButton(QStringLiteral("Apmaksāt izvēlētos"), this);
    btApmaksat->setObjectName(QStringLiteral("btApmaksat"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    p->addStretch();
    p->addWidget(btApmaksat);
    p->addWidget(btClose);
    l->addLayout(p);
    // The window closes with accept even when some payments failed; those have been told by then,
    // and the count is not used here.
    connect(btApmaksat, &QPushButton::clicked, this, [this] {
        btApmaksatClick();
        accept();
    });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    // Fires for a tick by the user and also for the changes Pievienot makes to an item already in
    // the list.
    connect(Saraksts, &QListWidget::itemChanged, this, [this] { pogas(); });
    TranslateForm(this);
    UzstaditFontu(this);
    // the lines are columns padded with blanks
    QFont f = Saraksts->font();
    // Set after UzstaditFontu, so that call cannot replace the fixed-width font the columns depend
    // on.
    f.setFamily(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    Saraksts->setFont(f);
    pogas();
}

void TPZIzveleApmaksai::Notirit() {
    Saraksts->clear();
    // Clearing the list emits no itemChanged, so the button has to be refreshed by hand.
    pogas();
}

void TPZIzveleApmaksai::pogas() {
    bool ir = false;
    // One ticked item is enough, so the loop stops at the first.
    for (int r = 0; r < Saraksts->count() && !ir; ++r)
        ir = Saraksts->item(r)->checkState() == Qt::Checked;
    // grey for whom the payment it writes would refuse
    btApmaksat->setEnabled(ir &&
                           VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns));
}

void TPZIzveleApmaksai::Pievienot(const QString& klients, qint64 pavadzime, bool atzimet) {
    // The widths are minimums: key 12345 gets five blanks in front, while a name longer than 40
    // characters is not cut and pushes the key to the right.
    auto* i = new QListWidgetItem(QStringLiteral("%1  %2").arg(klients, 40).arg(pavadzime, 10), Saraksts);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(atzimet ? Qt::Checked : Qt::Unchecked);
    i->setData(Qt::UserRole, pavadzime);
    pogas();
}

// With three ticked waybills of which the second throws core::Error, its message is shown, the
// third is still paid and the result is 2.
int TPZIzveleApmaksai::btApmaksatClick() {
    int n = 0;
    for (int r = 0; r < Saraksts->count(); ++r) {
        const QListWidgetItem* i = Saraksts->item(r);
        if (i->checkState() != Qt::Checked) continue;
        const qint64 k = i->data(Qt::UserRole).toLongLong();
        // An item without a stored key reads as 0 and is passed over silently.
        if (k <= 0) continue;
        try {
            ApmaksaPavadzimi(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), int(k));
            // Reached only when the payment did not throw, so failures are not counted.
            ++n;
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
    }
    return n;
}

TGetPZNumurs::TGetPZNumurs(QWidget* owner) : ui::Form(owner, QStringLiteral("GetPZNumurs")) {
    setWindowTitle(QStringLiteral("Pavadzīmes numura ievads"));
    auto* l = new QVBoxLayout(this);
    shTekPZ = new QLabel(QStringLiteral("Pavadzīme 1 no 10"), this);
    shTekPZ->setObjectName(QStringLiteral("shTekPZ"));
    l->addWidget(shTekPZ);
    auto* k = new QHBoxLayout;
    auto* t = new QLabel(QStringLiteral("Jaunais pavadzīmes numurs"), this);
    t->setObjectName(QStringLiteral("Label1"));
    k->addWidget(t);
    shNumurs = new QLineEdit(this);
    shNumurs->setObjectName(QStringLiteral("shNumurs"));
    shNumurs->setMinimumWidth(160);
    k->addWidget(shNumurs, 1);
    l->addLayout(k);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    l->addWidget(btOK, 0, Qt::AlignRight);
    // An empty number gives the message and leaves the window open, so accept means shNumurs holds
    // some text for the caller to read.
    connect(btOK, &QPushButton::clicked, this, [this] {
        if (shNumurs->text().isEmpty()) {
            ui::msg().show(TranslateLine(QStringLiteral("GetPZNumurs"), QStringLiteral("btOKClick"),
                                         QStringLiteral("Pavadzīmes numurs nedrīkst būt tukšs !!!")));
            return;
        }
        accept();
    });
    TranslateForm(this);
    UzstaditFontu(this);
}
