/*
 * Shows a non-modal entry window for packaging and passes the typed fields to RegistretTaru. After
 * a successful save the text fields are emptied and the focus returns to the number, ready for the
 * next waybill. The two packaging choices stay, and are also kept in the registry: the constructor
 * reads them and the destructor writes them. An event filter on the five text fields gives Enter
 * its meaning.
 */
#include "documents/izrakstisana/riki/TaraRegistracijaForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/riki/TaraRegistracija.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TTaraRegistracija* TaraRegistracija = nullptr;

TTaraRegistracija* GetTaraRegistracija(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(TaraRegistracija, owner, dati);
}

namespace {

const QString trAtslega = QStringLiteral("\\TarasRegistracija");

QLineEdit* trLauks(QWidget* w, const char* vards) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    e->setMinimumWidth(90);
    return e;
}

// The first entry is blank with key 0, the value RegistretTaru refuses as not chosen. Goods are
// read once, when the window is made, so goods added later show up only in a newly made window.
QComboBox* trTara(db::Connection& db, QWidget* w, const char* vards) {
    auto* c = new QComboBox(w);
    c->setObjectName(QLatin1String(vards));
    c->setMinimumWidth(260);
    c->setMaxVisibleItems(20);
    c->addItem(QString(), 0);
    db::Query q(db, QStringLiteral("SELECT GNOS AS PRECE, ISN FROM N_KLPREC ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        c->addItem(q.field(0).asString(), q.field(1).asInt());
    return c;
}

} // namespace

TTaraRegistracija::TTaraRegistracija(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("TaraRegistracija")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Taras reģistrācija"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Pavadzīmes Nr."), this), 0, 0);
    g->addWidget(edPavadzNr = trLauks(this, "edPavadzNr"), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nosūtīts"), this), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Atgriezts"), this), 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tara 1"), this), 2, 0);
    g->addWidget(cmbTara1 = trTara(*Sesija.ZOVADE_DB, this, "cmbTara1"), 2, 1);
    g->addWidget(edNosutits1 = trLauks(this, "edNosutits1"), 2, 2);
    g->addWidget(edAtgriezts1 = trLauks(this, "edAtgriezts1"), 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Tara 2"), this), 3, 0);
    g->addWidget(cmbTara2 = trTara(*Sesija.ZOVADE_DB, this, "cmbTara2"), 3, 1);
    g->addWidget(edNosutits2 = trLauks(this, "edNosutits2"), 3, 2);
    g->addWidget(edAtgriezts2 = trLauks(this, "edAtgriezts2"), 3, 3);
    btSave = new QPushButton(QStringLiteral("Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btSave, 4, 2);
    g->addWidget(btClose, 4, 3);
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // The filter sees a key before the field does, so Enter can be taken here without a subclass
    // of QLineEdit.
    for (QLineEdit* e : {edPavadzNr, edNosutits1, edAtgriezts1, edNosutits2, edAtgriezts2})
        e->installEventFilter(this);
    reg::RegKey k;
    // Opened without creating the key, so on a first run nothing is restored and both boxes stay
    // blank. If the stored goods no longer exist, findData gives -1 and max turns it into 0, the
    // blank entry.
    if (k.openKey(reg::root() + trAtslega, false))
        for (const auto& [kaste, vards] : {std::pair{cmbTara1, "Istara1"}, std::pair{cmbTara2, "Istara2"}})
            if (k.valueExists(QLatin1String(vards)))
                kaste->setCurrentIndex(std::max(0, kaste->findData(k.readInteger(QLatin1String(vards)))));
    TranslateForm(this);
    UzstaditFontu(this);
}

// The choices are stored when the window is destroyed, not at each save. The boxes can still be
// read here, since Qt deletes child widgets in the base destructor, after this body.
TTaraRegistracija::~TTaraRegistracija() {
    reg::RegKey k;
    if (!k.openKey(reg::root() + trAtslega, true)) return;
    k.writeInteger(QStringLiteral("Istara1"), cmbTara1->currentData().toInt());
    k.writeInteger(QStringLiteral("Istara2"), cmbTara2->currentData().toInt());
}

// Enter goes from the number through sent 1, returned 1 and sent 2 to returned 2, where it saves;
// the packaging boxes are not part of the walk. Returning true uses up the key, while other keys
// and events go on to the base class.
bool TTaraRegistracija::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == edPavadzNr)
                edNosutits1->setFocus();
            else if (o == edNosutits1)
                edAtgriezts1->setFocus();
            else if (o == edAtgriezts1)
                edNosutits2->setFocus();
            else if (o == edNosutits2)
                edAtgriezts2->setFocus();
            else if (o == edAtgriezts2)
                btSaveClick();
            else
                return ui::Form::eventFilter(o, e);
            return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}

void TTaraRegistracija::btSaveClick() {
    TarasIevade i;
    i.Tara1 = cmbTara1->currentData().toInt();
    i.Tara2 = cmbTara2->currentData().toInt();
    i.Numurs = edPavadzNr->text();
    i.Nosutits1 = edNosutits1->text();
    i.Atgriezts1 = edAtgriezts1->text();
    i.Nosutits2 = edNosutits2->text();
    i.Atgriezts2 = edAtgriezts2->text();
    TarasRezultats r;
    // A thrown write error is turned into the same form as a refusal, so the code below needs one
    // path for both. The focus then goes to the number.
    try {
        r = RegistretTaru(*Sesija.ZOVADE_DB, Sesija, i);
    } catch (const core::Error& e) {
        r.Zina = e.message();
        r.Labot = TarasRezultats::Numurs;
    }
    // An empty Zina is the sign of success. On a refusal the method leaves before the clearing, so
    // the typed values stay for correction.
    if (!r.Zina.isEmpty()) {
        ui::msg().show(r.Zina);
        if (r.Labot == TarasRezultats::Tara1)
            cmbTara1->setFocus();
        else if (r.Labot == TarasRezultats::Tara2)
            cmbTara2->setFocus();
        else
            edPavadzNr->setFocus();
        return;
    }
    // The packaging boxes are left alone on purpose of repeated entry: the next waybill usually
    // needs just a number and quantities.
    for (QLineEdit* e : {edPavadzNr, edNosutits1, edAtgriezts1, edNosutits2, edAtgriezts2})
        e->clear();
    edPavadzNr->setFocus();
}

void PieslegtTaraRegistraciju(TIzrakstisana& f) {
    QAction* x = f.Darbiba(IzvelnesVards(QStringLiteral("Taras reģistrācija")));
    // Without this menu entry there is nothing to attach to, and the register stays unchanged.
    if (!x) return;
    x->setProperty("gatavs", true);
    x->setEnabled(f.Tiesibas.VarJaunu);
    // The same window is used at each click; raise brings it to the front when it is already open
    // behind another. With &f as context the connection ends with the register.
    QObject::connect(x, &QAction::triggered, &f, [&f] {
        TTaraRegistracija* w = GetTaraRegistracija(&f, f.Sesija);
        w->show();
        w->raise();
    });
}
