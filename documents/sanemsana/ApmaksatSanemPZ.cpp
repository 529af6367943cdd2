/*
 * Takes one payment against a receiving waybill. The command checks that something is still owed
 * and runs the window, whose constructor fills the fields from the waybill. The button's click
 * gathers the fields, as typed, into a SanemApmaksa and leaves the checking and writing to
 * ApmaksatSanemPavadzimi. The answer decides whether the window stays open for a correction or
 * closes.
 */
#include "documents/sanemsana/ApmaksatSanemPZ.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Saraksti.h"
#include "documents/sanemsana/SanemApmaksa.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The order matters in the second half: the payment kinds are loaded before the waybill is read,
// because the waybill's own kind is then looked up among them.
TApmaksatSanemPZ::TApmaksatSanemPZ(QWidget* owner, TMainFormDati& dati, int pavadzime)
    : ui::Form(owner, QStringLiteral("TApmaksatSanemPZ")), Sesija(dati), m_pavadzime(pavadzime) {
    setWindowTitle(QStringLiteral("Pavadzīmes apmaksa"));
    auto* g = new QGridLayout(this);
    // The object name given here is more than a label: btApmaksatClick finds the field to focus by
    // this name, so renaming a field also affects where the cursor lands after a refusal.
    auto edit = [this](const char* n) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(n));
        return e;
    };
    shSumma = edit("shSumma");
    shApmaksDatums = new QDateEdit(core::today(), this);
    shApmaksDatums->setObjectName(QStringLiteral("shApmaksDatums"));
    shApmaksDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    shApmaksDatums->setCalendarPopup(true);
    shApmaksDok = edit("shApmaksDok");
    ISAPMAKSVEIDS = new QComboBox(this);
    ISAPMAKSVEIDS->setObjectName(QStringLiteral("ISAPMAKSVEIDS"));
    const struct {
        const char* teksts;
        QWidget* w;
    } rindas[] = {{"Summa :", shSumma},
                  {"Datums :", shApmaksDatums},
                  {"Numurs :", shApmaksDok},
                  {"Apmaksas veids", ISAPMAKSVEIDS}};
    int r = 0;
    for (const auto& x : rindas) {
        g->addWidget(new QLabel(QString::fromUtf8(x.teksts), this), r, 0);
        // r grows only with the second widget, so a label and its field share a row. The four
        // entries take rows 0 to 3, which leaves row 4 for the posting group, 5 for the check box
        // and 6 for the buttons.
        g->addWidget(x.w, r++, 1);
    }
    auto* kont = new QGroupBox(QStringLiteral("Apmaksas kontēšana         Debets       Kredīts"), this);
    auto* kl = new QHBoxLayout(kont);
    shDebets = edit("shDebets");
    shKredits = edit("shKredits");
    kl->addWidget(shDebets);
    kl->addWidget(shKredits);
    g->addWidget(kont, r++, 0, 1, 2);
    chkApmaksaNeapst = new QCheckBox(QStringLiteral("Apmaksa neapstiprināta"), this);
    chkApmaksaNeapst->setObjectName(QStringLiteral("chkApmaksaNeapst"));
    g->addWidget(chkApmaksaNeapst, r++, 0, 1, 2);
    btApmaksat = new QPushButton(QStringLiteral("A&pmaksāt"), this);
    btApmaksat->setObjectName(QStringLiteral("btApmaksat"));
    // Without the right to add payments the window still opens with its fields filled, but the
    // paying button is disabled.
    btApmaksat->setEnabled(VarRakstit(dati, RakstitajaVeids::Apmaksas, Darbiba::Jauns));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    g->addWidget(btApmaksat, r, 0);
    g->addWidget(BtClose, r, 1);
    connect(btApmaksat, &QPushButton::clicked, this, [this] { btApmaksatClick(); });
    connect(BtClose, &QPushButton::clicked, this, &QDialog::reject);
    TranslateForm(this);

    // every payment kind, whatever the department
    db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN FROM O_APMKONTI"));
    // The loop below starts reading without opening q and takes NOSAUKUMS, while the statement
    // above names only ISN. It therefore relies on this call to leave q open on its first row with
    // both columns.
    ApmKontiKombo(GalvenaisSavienojums(Sesija), 0, q);
    for (; !q.eof(); q.next())
        ISAPMAKSVEIDS->addItem(q.field(u"NOSAUKUMS").asString(), q.field(u"ISN").asInt());
    q.close();
    db::Query p(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT NR_PAVADZ, ISAPMAKSVEIDS, NELEGALIZ FROM O_PAVADZ WHERE ISN = :ISN"));
    p.setParam(u"ISN", pavadzime);
    p.open();
    // The proposed amount is the waybill's remaining debt, not its total, and the user can change
    // it to pay a part.
    shSumma->setText(core::shortestText(SanemPavadzParads(*Sesija.ZOVADE_DB, pavadzime)));
    if (!p.eof()) {
        shApmaksDok->setText(p.field(u"NR_PAVADZ").asString());
        // When the waybill's kind is not in the list, findData gives -1 and no kind is chosen; if
        // the user leaves it so, the click sends kind 0.
        ISAPMAKSVEIDS->setCurrentIndex(ISAPMAKSVEIDS->findData(p.field(u"ISAPMAKSVEIDS").asInt()));
        chkApmaksaNeapst->setChecked(p.field(u"NELEGALIZ").asString().trimmed() == QLatin1String("T"));
    }
}

// There are three ways out. Refusals 1 and 2 show their message and keep the window open, a higher
// refusal shows its message and closes it, and a core::Error is reported through MyErrorHandle and
// also closes it.
void TApmaksatSanemPZ::btApmaksatClick() {
    SanemApmaksa a;
    a.summa = shSumma->text();
    a.datums = shApmaksDatums->date();
    a.dokuments = shApmaksDok->text();
    a.veids = ISAPMAKSVEIDS->currentData().toInt();
    a.debets = shDebets->text();
    a.kredits = shKredits->text();
    a.neapstiprinata = chkApmaksaNeapst->isChecked();
    try {
        const PavadzKluda k = ApmaksatSanemPavadzimi(Sesija, *Sesija.ZOVADE_DB, m_pavadzime, a);
        if (k.nr != 0) {
            ui::msg().show(k.forma.isEmpty() ? k.teksts : TranslateLine(k.forma, k.atslega, k.teksts));
            // The refusal carries the object name of the field at fault in `fokuss`; when no
            // widget has that name the focus stays where it was.
            if (k.nr <= 2) {
                // the amount or the date can be put right here
                if (QWidget* w = findChild<QWidget*>(k.fokuss)) w->setFocus();
                return;
            }
        }
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TApmaksatSanemPZ::btApmaksatClick"),
                      TranslateLine(QStringLiteral("TApmaksatSanemPZ"), QStringLiteral("BtSaveClickM2"),
                                    QStringLiteral("Apmaksu izdarīt neizdevās !!! \n\n")) +
                          e.message());
    }
    // Accepting does not prove that a payment was written: this line is also reached after a
    // refusal above 2 and after a reported error.
    accept();
}

// The result tells the caller whether the window was shown, not whether the user paid: it is true
// even when the window was closed without paying. A waybill key of 0 gives false without a
// message.
bool ApmaksatSanemPavadzimiKomanda(QWidget* owner, TMainFormDati& dati, int pavadzime) {
    if (pavadzime == 0) return false;
    // The debt is compared in whole cents, so a tiny remainder of floating-point arithmetic does
    // not count as owed. A debt of 0.01 gives 1 and opens the window; 0 or an overpaid waybill
    // gives less than 1 and gets the message.
    if (core::moneyCents(SanemPavadzParads(*dati.ZOVADE_DB, pavadzime)) < 1) {
        ui::msg().show(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("Apmakstpabvadzmi1Click"),
                                     QStringLiteral("Pavadzīme jau ir apmaksāta !!!")));
        return false;
    }
    TApmaksatSanemPZ w(owner, dati, pavadzime);
    ui::modal().run(w);
    return true;
}
