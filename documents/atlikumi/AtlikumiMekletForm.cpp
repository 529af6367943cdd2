/*
 * Lets the user pick one of three search keys and moves the cursor of the caller's act list to a
 * matching row. The radio buttons run izvele(), which enables the one input that belongs to the
 * choice; btMekletClick() reads the same buttons again to decide how to search. The result goes
 * back only through the position of m_akti, the data set shared with the caller. A text that is
 * not a valid date is the one search outcome that keeps the window open.
 */
#include "documents/atlikumi/AtlikumiMekletForm.h"
#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/DayNumber.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TAtlikumiMeklet::TAtlikumiMeklet(QWidget* owner, TMainFormDati& dati, db::DataSet& akti)
    : ui::Form(owner, QStringLiteral("AtlikumiMeklet")), Sesija(dati), m_akti(akti) {
    setWindowTitle(QStringLiteral("Inventarizācijas aktu meklēšana"));
    auto* l = new QGridLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Meklēt pēc :"), this);
    grupa->setObjectName(QStringLiteral("rgMeklet"));
    auto* gl = new QVBoxLayout(grupa);
    rbDatums = new QRadioButton(QStringLiteral("Atlikuma datuma"), grupa);
    rbDatums->setObjectName(QStringLiteral("rbDatums"));
    rbNumurs = new QRadioButton(QStringLiteral("Numura"), grupa);
    rbNumurs->setObjectName(QStringLiteral("rbNumurs"));
    rbNodala = new QRadioButton(QStringLiteral("Nodaļas"), grupa);
    rbNodala->setObjectName(QStringLiteral("rbNodala"));
    for (QRadioButton* r : {rbDatums, rbNumurs, rbNodala}) {
        gl->addWidget(r);
        // toggled fires for the button that goes off as well as for the one that comes on, so
        // acting on `on` alone runs izvele() once per change.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) izvele();
        });
    }
    l->addWidget(grupa, 0, 0, 3, 1);
    edDatums = new QLineEdit(this);
    edDatums->setObjectName(QStringLiteral("edDatums"));
    // Because of the mask an emptied field still reads as "..", the dots being part of the text,
    // so isEmpty() cannot tell a missing date.
    edDatums->setInputMask(QStringLiteral("99.99.9999;_"));
    edNumurs = new QLineEdit(this);
    edNumurs->setObjectName(QStringLiteral("edNumurs"));
    BtNodala = new QPushButton(QStringLiteral("&Nodaļa"), this);
    BtNodala->setObjectName(QStringLiteral("BtNodala"));
    shNodala = new QLineEdit(this);
    shNodala->setObjectName(QStringLiteral("shNodala"));
    shNodala->setReadOnly(true);
    l->addWidget(edDatums, 0, 1, 1, 2);
    l->addWidget(edNumurs, 1, 1, 1, 2);
    l->addWidget(BtNodala, 2, 1);
    l->addWidget(shNodala, 2, 2);
    btMeklet = new QPushButton(QStringLiteral("&Meklēt"), this);
    btMeklet->setObjectName(QStringLiteral("btMeklet"));
    btAizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    l->addWidget(btMeklet, 3, 1);
    l->addWidget(btAizvert, 3, 2);
    TranslateForm(this);
    edDatums->clear();
    edNumurs->clear();
    rbDatums->setChecked(true);
    izvele();
    for (QLineEdit* e : {edDatums, edNumurs})
        e->installEventFilter(this);
    connect(BtNodala, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("NodalasSar"), this, MekletNodala);
        // 0 means nothing was chosen: the earlier department and its name stay.
        if (k == 0) return;
        MekletNodala = k;
        shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
    });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { reject(); });
}

// Takes the whole state from the radio buttons. Enabling comes before setFocus() because a
// disabled widget does not take the focus.
void TAtlikumiMeklet::izvele() {
    edDatums->setEnabled(rbDatums->isChecked());
    edNumurs->setEnabled(rbNumurs->isChecked());
    BtNodala->setEnabled(rbNodala->isChecked());
    if (rbDatums->isChecked()) edDatums->setFocus();
    if (rbNumurs->isChecked()) edNumurs->setFocus();
    if (rbNodala->isChecked()) BtNodala->setFocus();
}

bool TAtlikumiMeklet::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && (o == edDatums || o == edNumurs)) {
            btMeklet->setFocus();
            // Swallowed here, since a dialog would otherwise answer Enter by clicking its default
            // button.
            return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}

void TAtlikumiMeklet::btMekletClick() {
    if (!m_akti.active()) m_akti.open();
    bool atrasts = false;
    if (rbDatums->isChecked()) {
        const QDate d = core::parseDate(edDatums->text());
        if (!d.isValid()) {
            ui::msg().show(TranslateLine(QStringLiteral("AtlikumiMekletForm"),
                                         QStringLiteral("navpareizsdatums1"),
                                         QStringLiteral("'%1' nav pareizs datums"))
                               .arg(edDatums->text()));
            return;
        }
        // by the day: a date column may carry a time of day
        const int bija = m_akti.row();
        // Bound controls stay still during the scan. Nothing between this call and
        // enableControls() may return, or they would stay frozen.
        m_akti.disableControls();
        // The loop stops at the first match, so of several acts on one day the one nearest the top
        // of the list is found.
        for (m_akti.first(); !m_akti.eof(); m_akti.next())
            if (m_akti.field(u"DATUMS").asDate() == d) {
                atrasts = true;
                break;
            }
        if (!atrasts && bija >= 0) m_akti.setRow(bija);
        m_akti.enableControls();
    } else if (rbNumurs->isChecked()) {
        atrasts = m_akti.locate(u"NR_PAVADZ", edNumurs->text(), db::DataSet::PartialKey);
    } else {
        atrasts = m_akti.locate(u"ISNODALA", MekletNodala);
    }
    if (!atrasts)
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                                     QStringLiteral("Nav atrasts !!!")));
    accept();
}
