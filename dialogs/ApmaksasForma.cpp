/*
 * Builds the payment window's fields, fills them, copies them into an ApmaksasIevade and runs the
 * payment given by the caller. A payment can be split into three parts, and one index ties each
 * sum to its payment kind through all the methods. The kinds and sums are to be filled before
 * Nolasit can read anything useful. Apmaksat knows nothing of how a payment is stored: it only
 * turns the callback's outcome into a closed window or one left open for another try.
 */
#include "dialogs/ApmaksasForma.h"
#include "common/data/Kludas.h"
#include "common/data/Lietotajs.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/Apmaksa.h"
#include "common/numbering/Saraksti.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

TApmaksasForma::TApmaksasForma(QWidget* owner, const QString& name) : ui::Form(owner, name) {
    const auto edit = [this](const QString& n) {
        auto* e = new QLineEdit(this);
        e->setObjectName(n);
        return e;
    };
    // Array indexes start at 0 but object names at 1: shSumma[0] is "shSumma1".
    for (size_t i = 0; i < 3; ++i) {
        shSumma[i] = edit(QStringLiteral("shSumma%1").arg(i + 1));
        cmbApmaksVeids[i] = new QComboBox(this);
        cmbApmaksVeids[i]->setObjectName(QStringLiteral("cmbApmaksVeids%1").arg(i + 1));
    }
    shApmaksDatums = new QDateEdit(core::today(), this);
    shApmaksDatums->setObjectName(QStringLiteral("shApmaksDatums"));
    shApmaksDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    shApmaksDatums->setCalendarPopup(true);
    shApmaksDok = edit(QStringLiteral("shApmaksDok"));
    shDebets = edit(QStringLiteral("shDebets"));
    shKredits = edit(QStringLiteral("shKredits"));
    shDebetsPVN = edit(QStringLiteral("shDebetsPVN"));
    shKreditsPVN = edit(QStringLiteral("shKreditsPVN"));
    chkApmaksaNeapst = new QCheckBox(QStringLiteral("Apmaksa neapstiprināta"), this);
    chkApmaksaNeapst->setObjectName(QStringLiteral("chkApmaksaNeapst"));
    btApmaksat = new QPushButton(QStringLiteral("A&pmaksāt"), this);
    btApmaksat->setObjectName(QStringLiteral("btApmaksat"));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    // Closing ends the dialog as rejected, so a caller can tell it from the accept() of a
    // completed payment. This is the only button connected here.
    connect(BtClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TApmaksasForma::AizpilditVeidus(db::Connection& c, int nodala, int veids) {
    db::Query k(c, QStringLiteral("SELECT ISN FROM O_APMKONTI"));
    // Has to run before the rows are read: the loop below needs NOSAUKUMS, which the starting
    // query text does not select.
    ApmKontiKombo(c, nodala, k);
    // Emptied first so that filling the window again does not double the entries.
    for (QComboBox* b : cmbApmaksVeids)
        b->clear();
    // The result is walked once, so each row goes into all three boxes on the same pass. The ISN
    // is kept as item data, which Nolasit later returns as the kind.
    for (; !k.eof(); k.next())
        for (QComboBox* b : cmbApmaksVeids)
            b->addItem(k.field(u"NOSAUKUMS").asString(), k.field(u"ISN").asInt());
    // If `veids` is not among the rows, findData gives -1 and the box is left without a choice;
    // Nolasit then reads its kind as 0.
    for (QComboBox* b : cmbApmaksVeids)
        b->setCurrentIndex(b->findData(veids));
}

void TApmaksasForma::AizpilditSummas(const QString& numurs, bool neapstiprinats, double atlikums) {
    shApmaksDok->setText(numurs);
    chkApmaksaNeapst->setChecked(neapstiprinats);
    // The whole remainder is offered as the first part and the other two start at zero, so the
    // parts add up to it until the user splits them.
    shSumma[0]->setText(core::shortestText(core::roundMoney(atlikums)));
    shSumma[1]->setText(QStringLiteral("0"));
    shSumma[2]->setText(QStringLiteral("0"));
}

void TApmaksasForma::Nolasit(ApmaksasIevade& a, const Lietotajs& lietotajs) const {
    for (size_t i = 0; i < 3; ++i) {
        // Sums go out as typed, neither parsed nor checked here; whoever receives them must deal
        // with text that is no number.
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
    a.Lietotajs = lietotajs.LietotajaVards;
    a.TikaiTekosaDiena = lietotajs.APMIZRTEKDIENA;
}

// `apmaksat` returns an empty string when the payment was made, or the message to show when it was
// refused; failures arrive as core::Error. Any other exception passes through to the caller.
void TApmaksasForma::Apmaksat(TMainFormDati& sesija, const QString& kur,
                              const std::function<QString()>& apmaksat) {
    // Taking the focus ends editing in the field last typed in before the payment runs.
    btApmaksat->setFocus();
    try {
        const QString atteikums = apmaksat();
        if (!atteikums.isEmpty()) {
            ui::msg().show(atteikums);
            // A refusal leaves the window open with its entries intact and the cursor on the date.
            shApmaksDatums->setFocus();
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(sesija, kur,
                      TranslateLine(QStringLiteral("TApmaksatPZ"), QStringLiteral("btApmaksatClickM1"),
                                    QStringLiteral("Apmaksu izdarīt neizdevās !!!")) +
                          QLatin1Char(' ') + e.message());
        return;
    }
    // Reached only after an empty answer; both other outcomes return earlier, so an accepted
    // dialog means the payment went through.
    accept();
}
