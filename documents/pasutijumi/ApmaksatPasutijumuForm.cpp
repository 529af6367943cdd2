/*
 * Lays out the window that pays an order, fills it for one order and passes the entered payments
 * on to be written. The sum, kind, date and account controls come from the base form, so the
 * constructor just places them and connects the pay button. Ieladet must run before each showing:
 * it keeps the order's key and direction, which btApmaksatClick later puts with the values read
 * from the controls. The window is held in one global pointer and reused, so whatever depends on
 * the order or the user's rights is set at loading, not at construction.
 */
#include "documents/pasutijumi/ApmaksatPasutijumuForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/PasutApmaksa.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TApmaksatPasutijumu* ApmaksatPasutijumu = nullptr;

TApmaksatPasutijumu* GetApmaksatPasutijumu(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ApmaksatPasutijumu, owner, dati);
}

TApmaksatPasutijumu::TApmaksatPasutijumu(QWidget* owner, TMainFormDati& dati)
    : TApmaksasForma(owner, QStringLiteral("ApmaksatPasutijumu")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījumu apmaksa"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas veids"), this), 0, 2);
    // Row 0 holds the column heading, so the array index is moved by one: payment 0 is labelled
    // "Summa 1" and stands in grid row 1, payment 2 in row 3, and the date follows in row 4.
    for (int i = 0; i < 3; ++i) {
        cmbApmaksVeids[size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        g->addWidget(new QLabel(QStringLiteral("Summa %1 :").arg(i + 1), this), i + 1, 0);
        g->addWidget(shSumma[size_t(i)], i + 1, 1);
        g->addWidget(cmbApmaksVeids[size_t(i)], i + 1, 2);
    }
    g->addWidget(new QLabel(QStringLiteral("Apmaksas datums :"), this), 4, 0);
    g->addWidget(shApmaksDatums, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas Nr."), this), 5, 0);
    g->addWidget(shApmaksDok, 5, 1, 1, 2);
    g->addWidget(chkApmaksaNeapst, 6, 1, 1, 2);
    auto* kontesana = new QGroupBox(QStringLiteral("Apmaksas kontēšana"), this);
    auto* k = new QGridLayout(kontesana);
    k->addWidget(new QLabel(QStringLiteral("Debets"), kontesana), 0, 1);
    k->addWidget(new QLabel(QStringLiteral("Kredīts"), kontesana), 0, 2);
    k->addWidget(new QLabel(QStringLiteral("Apmaksas summa"), kontesana), 1, 0);
    k->addWidget(shDebets, 1, 1);
    k->addWidget(shKredits, 1, 2);
    k->addWidget(new QLabel(QStringLiteral("Apmaksas PVN"), kontesana), 2, 0);
    k->addWidget(shDebetsPVN, 2, 1);
    k->addWidget(shKreditsPVN, 2, 2);
    g->addWidget(kontesana, 7, 0, 1, 3);
    g->addWidget(btApmaksat, 8, 1);
    g->addWidget(BtClose, 8, 2);
    connect(btApmaksat, &QPushButton::clicked, this, [this] { btApmaksatClick(); });
    TranslateForm(this);
}

void TApmaksatPasutijumu::Ieladet(int pasutijums, int apmaksasVeids, int virziens) {
    m_pasutijums = pasutijums;
    m_virziens = virziens;
    // the orders window pays under the orders' edit right
    btApmaksat->setEnabled(VarRakstit(Sesija, RakstitajaVeids::Pasutijumi, Darbiba::Labot));
    db::Connection& c = *Sesija.ZOVADE_DB;
    const PasutApmaksasSakums s = PasutApmaksasStavoklis(c, pasutijums);
    if (!s.ir) return;
    AizpilditVeidus(c,
                    db::scalar<int>(c, QStringLiteral("SELECT ISNODALA FROM O_PASPAV WHERE ISN = :ISN"),
                                    {{"ISN", pasutijums}}, 0),
                    apmaksasVeids);
    shApmaksDatums->setDate(core::today());
    AizpilditSummas(s.numurs, s.neapstiprinats, s.atlikums());
}

// The controls are read inside the function handed to Apmaksat, so reading and writing run under
// its handling. The direction has no control of its own and is added from what Ieladet kept.
void TApmaksatPasutijumu::btApmaksatClick() {
    Apmaksat(Sesija, QStringLiteral("TApmaksatPasutijumu::btApmaksatClick"), [this] {
        PasutApmaksa a;
        Nolasit(a, Sesija.LietotajaDati());
        a.Virziens = m_virziens;
        return PasutApmaksat(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_pasutijums, a);
    });
}
