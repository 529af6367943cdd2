/*
 * Takes up to three part payments for one sales waybill and hands them to ApmaksatIzrPavadzimi().
 * When the window is shown, aizpildit() reads the waybill named by the property "Pavadzime" and
 * puts the whole unpaid amount on the first row; btApmaksatClick() then gathers the fields into
 * one structure and sends it off. The window is made once and kept in the global ApmaksatPZ, so
 * what aizpildit() does not set, the date and the four account fields, carries over from the
 * previous payment.
 */
#include "documents/izrakstisana/ApmaksatPZForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "documents/izrakstisana/IzrakstApmaksa.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TApmaksatPZ* ApmaksatPZ = nullptr;

TApmaksatPZ* GetApmaksatPZ(QWidget* owner) {
    return ui::getOrCreate(ApmaksatPZ, owner);
}

TApmaksatPZ::TApmaksatPZ(QWidget* owner) : ui::Form(owner, QStringLiteral("ApmaksatPZ")) {
    setWindowTitle(QStringLiteral("Pavadzīmes apmaksa"));
    auto* g = new QGridLayout(this);
    const auto edit = [this](const QString& n) {
        auto* e = new QLineEdit(this);
        e->setObjectName(n);
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Apmaksas veids"), this), 0, 2);
    // Array index 0 goes with the object name ending in 1 and with grid row 1, as row 0 holds the
    // heading.
    for (int i = 0; i < 3; ++i) {
        shSumma[size_t(i)] = edit(QStringLiteral("shSumma%1").arg(i + 1));
        cmbApmaksVeids[size_t(i)] = new QComboBox(this);
        cmbApmaksVeids[size_t(i)]->setObjectName(QStringLiteral("cmbApmaksVeids%1").arg(i + 1));
        g->addWidget(new QLabel(QStringLiteral("Summa %1 :").arg(i + 1), this), i + 1, 0);
        g->addWidget(shSumma[size_t(i)], i + 1, 1);
        g->addWidget(cmbApmaksVeids[size_t(i)], i + 1, 2);
    }
    shApmaksDatums = new QDateEdit(QDate::currentDate(), this);
    shApmaksDatums->setObjectName(QStringLiteral("shApmaksDatums"));
    shApmaksDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    shApmaksDatums->setCalendarPopup(true);
    shApmaksDok = edit(QStringLiteral("shApmaksDok"));
    g->addWidget(new QLabel(QStringLiteral("Apmaksas datums :"), this), 4, 0);
    g->addWidget(shApmaksDatums, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Apmaksas Nr :"), this), 5, 0);
    g->addWidget(shApmaksDok, 5, 1);
    auto* kont = new QGroupBox(QStringLiteral("Apmaksas kontēšana        Debets        Kredīts"), this);
    // The title also serves as the heading of the two entry columns: debit in grid column 1,
    // credit in column 2.
    auto* kl = new QGridLayout(kont);
    shDebets = edit(QStringLiteral("shDebets"));
    shKredits = edit(QStringLiteral("shKredits"));
    shDebetsPVN = edit(QStringLiteral("shDebetsPVN"));
    shKreditsPVN = edit(QStringLiteral("shKreditsPVN"));
    kl->addWidget(new QLabel(QStringLiteral("Apmaksas summa"), kont), 0, 0);
    kl->addWidget(shDebets, 0, 1);
    kl->addWidget(shKredits, 0, 2);
    kl->addWidget(new QLabel(QStringLiteral("Apmaksas PVN"), kont), 1, 0);
    kl->addWidget(shDebetsPVN, 1, 1);
    kl->addWidget(shKreditsPVN, 1, 2);
    g->addWidget(kont, 6, 0, 1, 3);
    chkApmaksaNeapst = new QCheckBox(QStringLiteral("Apmaksa neapstiprināta"), this);
    chkApmaksaNeapst->setObjectName(QStringLiteral("chkApmaksaNeapst"));
    g->addWidget(chkApmaksaNeapst, 7, 0, 1, 3);
    btApmaksat = new QPushButton(QStringLiteral("A&pmaksāt"), this);
    btApmaksat->setObjectName(QStringLiteral("btApmaksat"));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    g->addWidget(btApmaksat, 8, 1);
    g->addWidget(BtClose, 8, 2);
    connect(btApmaksat, &QPushButton::clicked, this, [this] { btApmaksatClick(); });
    connect(BtClose, &QPushButton::clicked, this, &QDialog::reject);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Filled before the base class handles the event, so the window appears with the new waybill's
// values.
void TApmaksatPZ::showEvent(QShowEvent* e) {
    aizpildit();
    ui::Form::showEvent(e);
}

void TApmaksatPZ::aizpildit() {
    // Without session data, a database or a waybill key the fields are left as they were; the same
    // holds below when the key finds no row.
    if (!MainFormDati || !MainFormDati->ZOVADE_DB || !property("Pavadzime").isValid()) return;
    db::Connection& c = *MainFormDati->ZOVADE_DB;
    // COALESCE turns a missing sum into 0; without it one NULL would make the whole difference
    // NULL. KOPSUMMA 120, ATGPRECSUM 20 and APMAKS_SUM 30.50 leave 69.50 to pay.
    db::Query h(
        c, QStringLiteral("SELECT NR_PAVADZ, ISAPMAKSVEIDS, NELEGALIZ, ISNODALA, COALESCE(KOPSUMMA, 0) - "
                          "COALESCE(ATGPRECSUM, 0) - COALESCE(APMAKS_SUM, 0) FROM O_PAVOUT WHERE ISN=:ISN"));
    h.setParam(u"ISN", property("Pavadzime").toLongLong());
    h.open();
    if (h.eof()) return;
    // the kinds are read once, for the department of the first waybill paid here
    if (cmbApmaksVeids[0]->count() == 0) {
        // Only a starting statement: the loop reads NOSAUKUMS, which it does not select, and does
        // not open k, so ApmKontiKombo() has to put in the real query and open it.
        db::Query k(c, QStringLiteral("SELECT ISN FROM O_APMKONTI"));
        ApmKontiKombo(h.field(3).asInt(), k);
        for (; !k.eof(); k.next())
            for (QComboBox* b : cmbApmaksVeids)
                b->addItem(k.field(u"NOSAUKUMS").asString(), k.field(u"ISN").asInt());
    }
    shApmaksDok->setText(h.field(0).asString());
    // The caller's kind goes before the waybill's own. A kind that is not in the list gives index
    // -1, an empty box, which btApmaksatClick() later reads as 0.
    const QVariant veids = property("ApmaksasVeids");
    for (QComboBox* b : cmbApmaksVeids)
        b->setCurrentIndex(b->findData(veids.isValid() ? veids.toInt() : h.field(1).asInt()));
    chkApmaksaNeapst->setChecked(h.field(2).asString().trimmed() == QLatin1String("T"));
    shSumma[0]->setText(core::shortestText(core::roundMoney(h.field(4).asDouble())));
    shSumma[1]->setText(QStringLiteral("0"));
    shSumma[2]->setText(QStringLiteral("0"));
}

void TApmaksatPZ::btApmaksatClick() {
    // Takes the focus from the field being edited, so that a half-typed value is settled before it
    // is read.
    btApmaksat->setFocus();
    IzrPavadzimesApmaksa a;
    // The amounts go on as typed text; reading them as numbers is left to ApmaksatIzrPavadzimi().
    for (size_t i = 0; i < 3; ++i) {
        a.Summas[i] = shSumma[i]->text();
        a.Veidi[i] = cmbApmaksVeids[i]->currentData().toInt();
    }
    a.Datums = shApmaksDatums->date();
    a.Dokuments = shApmaksDok->text();
    a.Debets = shDebets->text();
    a.Kredits = shKredits->text();
    a.DebetsPVN = shDebetsPVN->text();
    a.KreditsPVN = shKreditsPVN->text();
    a.Neapstiprinata = chkApmaksaNeapst->isChecked();
    a.TikaiTekosaDiena = MainFormDati->APMIZRTEKDIENA;
    try {
        // A refusal comes back as text, empty when there is none, and sends the user back to the
        // date; a failure arrives as core::Error instead.
        const QString atteikums =
            ApmaksatIzrPavadzimi(*MainFormDati->ZOVADE_DB, property("Pavadzime").toLongLong(), a);
        if (!atteikums.isEmpty()) {
            ui::msg().show(atteikums);
            shApmaksDatums->setFocus();
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(QStringLiteral("TApmaksatPZ::btApmaksatClick"),
                      TranslateLine(QStringLiteral("TApmaksatPZ"), QStringLiteral("btApmaksatClickM1"),
                                    QStringLiteral("Apmaksu izdarīt neizdevās !!!")) +
                          QLatin1Char(' ') + e.message());
    }
    accept();
}
