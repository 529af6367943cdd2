/*
 * Builds the small search window over the order list and does the search itself. The button click
 * takes the chosen kind and the typed text to a free function that scans the loaded rows and
 * returns a row number or -1. A hit moves the shared data set to that row and closes the window as
 * accepted; a miss shows a message and leaves it open. The caller must set the list before the
 * search, as the window does not own or load it.
 */
#include "documents/pasutijumi/PasutijumiMekletForm.h"

#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPasutijumiMeklet* PasutijumiMeklet = nullptr;

TPasutijumiMeklet::TPasutijumiMeklet(QWidget* owner) : ui::Form(owner, QStringLiteral("PasutijumiMeklet")) {
    setWindowTitle(QStringLiteral("Pasūtījumu meklēšana"));
    auto* vis = new QVBoxLayout(this);
    rgKads = new QButtonGroup(this);
    auto* kads = new QHBoxLayout;
    vis->addLayout(kads);
    kads->addWidget(new QLabel(QStringLiteral("Meklēt pēc"), this));
    const std::pair<const char*, const char*> veidi[] = {
        {"rbDatums", "Datuma"}, {"rbKlients", "Klienta"}, {"rbNumurs", "Numura"}};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(veidi[i].second), this);
        r->setObjectName(QString::fromLatin1(veidi[i].first));
        // The button's id is the search kind that MekletPasutijumu expects, so the order of the
        // entries in veidi must stay 0 date, 1 client, 2 number.
        rgKads->addButton(r, i);
        kads->addWidget(r);
    }
    kads->addStretch();
    rgKads->button(1)->setChecked(true);
    edMeklet = new QLineEdit(this);
    edMeklet->setObjectName(QStringLiteral("edMeklet"));
    vis->addWidget(edMeklet);
    auto* pogas = new QHBoxLayout;
    vis->addLayout(pogas);
    btMeklet = new QPushButton(QStringLiteral("&Meklēt"), this);
    btMeklet->setObjectName(QStringLiteral("btMeklet"));
    btMeklet->setDefault(true);
    btAizvert = new QPushButton(QStringLiteral("A&izvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    pogas->addWidget(btMeklet);
    pogas->addWidget(btAizvert);
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    PasutijumiMeklet = this;
}

TPasutijumiMeklet::~TPasutijumiMeklet() {
    // Cleared only while it still points here, so destroying an older window does not lose a newer
    // one.
    if (PasutijumiMeklet == this) PasutijumiMeklet = nullptr;
}

int MekletPasutijumu(db::DataSet& saraksts, int kads, const QString& teksts, int no) {
    if (!saraksts.active()) return -1;
    const QString t = teksts.trimmed();
    const int n = saraksts.count();
    // A negative start counts as 0; a start past the last row skips the loop and gives -1.
    for (int r = qMax(0, no); r < n; ++r) {
        bool der = false;
        if (kads == 0) {
            const QDateTime d = saraksts.value(r, u"DATUMS").toDateTime();
            // Dates are compared as whole text, so 5 March 2024 is found by "05.03.2024" but not
            // by "5.3.2024" or "05.03".
            der = d.isValid() && d.date().toString(QStringLiteral("dd.MM.yyyy")) == t;
        } else if (kads == 1) {
            der = saraksts.value(r, u"KLIENTS").toString().trimmed().startsWith(t, Qt::CaseInsensitive);
        } else {
            der = saraksts.value(r, u"NR_PAVADZ").toString().trimmed().startsWith(t, Qt::CaseInsensitive);
        }
        if (der) return r;
    }
    return -1;
}

void TPasutijumiMeklet::btMekletClick() {
    // Each click searches from the first row again, so repeating it with the same text finds the
    // same order. An unset list ends in the same message as a miss.
    const int r = Saraksts ? MekletPasutijumu(*Saraksts, rgKads->checkedId(), edMeklet->text()) : -1;
    if (r < 0) {
        ui::msg().show(TranslateLine(QStringLiteral("PasutijumiMeklet"), QStringLiteral("btMekletClick1"),
                                     QStringLiteral("Nav atrasts !!!")));
        return;
    }
    Saraksts->setRow(r);
    accept();
}
