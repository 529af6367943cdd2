/*
 * Asks for one search criterion and looks for a matching waybill in the register's list. The radio
 * index from 0 to 3 (date, client, waybill number, order number) drives everything: it decides
 * which input is open, which text is read and what MekletSaraksta is told to search by. The client
 * is held as a key in MekletKlients, with the read-only field showing only its text. A hit closes
 * the window with accept, while a miss or an error leaves it open for another try.
 */
#include "documents/izrakstisana/logs/IzrakstisanaMekletForm.h"
#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TIzrakstisanaMeklet::TIzrakstisanaMeklet(QWidget* owner, TMainFormDati& sesija, TIzrakstisanaDati* dati)
    : ui::Form(owner, QStringLiteral("IzrakstisanaMeklet")), Sesija(sesija), m_dati(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmes meklēšana"));
    auto* g = new QGridLayout(this);
    rdMeklet = new ui::RadioGroup(this, QStringLiteral("rdMeklet"), QStringLiteral("Meklēt pēc :"),
                                  {QStringLiteral("Izrakstīšanas datuma"), QStringLiteral("Klienta"),
                                   QStringLiteral("Pavadzīmes Nr"), QStringLiteral("Pasūtījuma Nr.")});
    // Chosen before the clicked handler is assigned, so rdMekletClick does not run during
    // construction and the buttons' starting state is set by hand further down.
    rdMeklet->setItemIndex(0);
    g->addWidget(rdMeklet, 0, 0, 4, 1);
    MeklDatums = new QLineEdit(this);
    MeklDatums->setObjectName(QStringLiteral("MeklDatums"));
    // With a mask the dots are part of text(), so an emptied date reads as ".." and not as an
    // empty string.
    MeklDatums->setInputMask(QStringLiteral("99.99.9999;_"));
    // Two-digit day and month fill the mask exactly: 5 March 2024 becomes 05.03.2024.
    MeklDatums->setText(core::today().toString(QStringLiteral("dd.MM.yyyy")));
    g->addWidget(MeklDatums, 0, 1);
    btKlients = new QPushButton(QStringLiteral("&Klients"), this);
    btKlients->setObjectName(QStringLiteral("BtKlients"));
    shKlients = new QLineEdit(this);
    shKlients->setObjectName(QStringLiteral("shKlients"));
    shKlients->setReadOnly(true);
    g->addWidget(btKlients, 1, 1);
    g->addWidget(shKlients, 1, 2);
    MeklNrPavadz = new QLineEdit(this);
    MeklNrPavadz->setObjectName(QStringLiteral("MeklNrPavadz"));
    g->addWidget(MeklNrPavadz, 2, 1);
    shPasutNr = new QLineEdit(this);
    shPasutNr->setObjectName(QStringLiteral("shPasutNr"));
    g->addWidget(shPasutNr, 3, 1);
    lbStatuss = new QLabel(QStringLiteral("Nav atrasts"), this);
    lbStatuss->setObjectName(QStringLiteral("lbStatuss"));
    lbStatuss->hide();
    g->addWidget(lbStatuss, 4, 0);
    btMeklet = new QPushButton(QStringLiteral("&Meklēt"), this);
    btMeklet->setObjectName(QStringLiteral("btMeklet"));
    auto* btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btMeklet, 4, 1);
    g->addWidget(btClose, 4, 2);
    // at creation the date and the order number are open, the rest closed
    btKlients->setEnabled(false);
    MeklNrPavadz->setEnabled(false);
    rdMeklet->clicked = [this](int) { rdMekletClick(); };
    connect(btKlients, &QPushButton::clicked, this, [this] { BtKlientsClick(); });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    // Enter only moves the focus to the search button; it does not call btMekletClick from here.
    // For the masked date Qt emits returnPressed only once the mask is completely filled.
    for (QLineEdit* e : {MeklDatums, MeklNrPavadz, shPasutNr})
        connect(e, &QLineEdit::returnPressed, this, [this] { btMeklet->setFocus(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

// Removes a "Nav atrasts" left over from an earlier search.
void TIzrakstisanaMeklet::activated() {
    lbStatuss->hide();
}

// Opens the input that belongs to the chosen index and closes the other three. With no choice (-1)
// all four are closed and the focus stays where it was.
void TIzrakstisanaMeklet::rdMekletClick() {
    const int v = rdMeklet->itemIndex();
    MeklDatums->setEnabled(v == 0);
    btKlients->setEnabled(v == 1);
    MeklNrPavadz->setEnabled(v == 2);
    shPasutNr->setEnabled(v == 3);
    // The order must follow the captions given to rdMeklet, because the index is used directly as
    // the subscript.
    QWidget* fokuss[] = {MeklDatums, btKlients, MeklNrPavadz, shPasutNr};
    if (v >= 0 && v < 4) fokuss[v]->setFocus();
    // Choosing the client opens the picker at once, saving a press of the button.
    if (v == 1) BtKlientsClick();
}

void TIzrakstisanaMeklet::BtKlientsClick() {
    // A result of 0 counts as nothing picked: the earlier client and its shown text both stay, so
    // the key and the text keep matching.
    const int k = PickKey(Window("n_klientSaraksts"), this, MekletKlients);
    if (k == 0) return;
    MekletKlients = k;
    shKlients->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("GNOS")));
}

void TIzrakstisanaMeklet::RaditNavAtrasts() {
    lbStatuss->show();
}

bool TIzrakstisanaMeklet::btMekletClick() {
    lbStatuss->hide();
    if (!m_dati) return false;
    // No choice (-1) is treated as a search by date.
    const int v = qMax(0, rdMeklet->itemIndex());
    // Index 1 has no text of its own and falls to the last branch; the client's key travels
    // separately in MekletKlients.
    const QString teksts = v == 0 ? MeklDatums->text() : v == 2 ? MeklNrPavadz->text() : shPasutNr->text();
    bool atrasts = false;
    try {
        atrasts = MekletSaraksta(m_dati->O_PAVADZ, v, teksts, MekletKlients);
    } catch (const core::Error& e) {
        // An error is told in its own message, and "Nav atrasts" stays hidden, so a failed search
        // is not mistaken for an empty one.
        ui::msg().show(QString::fromUtf8(e.what()), {}, ui::Icon::Error);
        return false;
    }
    if (!atrasts) {
        RaditNavAtrasts();
        return false;
    }
    accept();
    return true;
}
