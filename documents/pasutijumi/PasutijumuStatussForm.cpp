/*
 * Shows one goods item's stock figures above the buyers' orders waiting for it, and lets the
 * confirmed quantity of the selected order be changed. Loading starts either by a direct call of
 * Ieladet or through the Ieladet property, which event() turns into that call. Ieladet keeps the
 * rows in m_rindas in the same order as the table, and the button handler relies on this to find
 * the line behind the current row. After a successful change the handler loads again, so the
 * figures and the list follow the database.
 */
#include "documents/pasutijumi/PasutijumuStatussForm.h"
#include "platform/core/Clock.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"

#include <QDynamicPropertyChangeEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TPasutijumuStatus* PasutijumuStatus = nullptr;

namespace {

QString statusaAtslega() {
    return reg::root() + QStringLiteral("\\PasutijumiStatus");
}

// Three decimals, padded on the left to ten characters.
QString statusaSkaitlis(double v) {
    return core::format(u"%10.3f", {v});
}

// `logs` is the window name under which the translation is looked up; one message of the button
// handler is kept under the class name instead.
QString statusaZina(const char* key, const char* teksts, const char* logs = "PasutijumuStatus") {
    return TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(key), QString::fromUtf8(teksts));
}

} // namespace

TPasutijumuStatus* RaditPasutijumuStatus(QWidget* owner, TMainFormDati& dati) {
    // Has to be read before getOrCreate fills the pointer; afterwards a new window could not be
    // told from an old one, and the translation would run on each call.
    const bool jauns = !PasutijumuStatus;
    ui::getOrCreate(PasutijumuStatus, owner, dati);
    if (jauns) TranslateForm(PasutijumuStatus);
    return PasutijumuStatus;
}

// The same window as a plain QWidget, for callers that do not know its class.
QWidget* GetPasutijumuStatus(QWidget* owner, TMainFormDati& dati) {
    return RaditPasutijumuStatus(owner, dati);
}

TPasutijumuStatus::TPasutijumuStatus(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutijumuStatus")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Statusa logs - Precei izdarītie pasūtījumi"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* lay = new QVBoxLayout(this);
    auto* skaitli = new QFormLayout;
    // Takes the member pointer by reference and sets it, so each call both creates the value label
    // and fills the field. The caption is named after the value: shSvars gets shSvarsLabel.
    auto vertiba = [&](QLabel*& l, const char* name, const char* caption) {
        l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c = new QLabel(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        skaitli->addRow(c, l);
    };
    vertiba(shTekosaisAtlik, "shTekosaisAtlik", "Tekošais atlikums");
    vertiba(shBrivAtlikums, "shBrivAtlikums", "Brīvais atlikums");
    vertiba(shRezervets, "shRezervets", "Rezervēts");
    vertiba(shNakPiegDat, "shNakPiegDat", "Nākošas pieg. dat.");
    vertiba(shSkMazajaKaste, "shSkMazajaKaste", "Skaits mazajā kastē");
    vertiba(shSkLielajaKaste, "shSkLielajaKaste", "Skaits lielajā kastē");
    vertiba(shSvars, "shSvars", "Svars 1. vienībai");
    vertiba(shApjoms, "shApjoms", "Apjoms 1. vienībai");
    lay->addLayout(skaitli);

    grdStatusaLogs = new QTableWidget(0, 5, this);
    grdStatusaLogs->setObjectName(QStringLiteral("grdStatusaLogs"));
    grdStatusaLogs->setHorizontalHeaderLabels({QStringLiteral("Klients"), QStringLiteral("Numurs"),
                                               QStringLiteral("Datums"), QStringLiteral("Pieg. datums"),
                                               QStringLiteral("Daudzums")});
    grdStatusaLogs->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, because the button changes exactly one order line, the current one.
    grdStatusaLogs->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells stay read-only; a quantity changes only through the field below, where the rights and
    // locks are checked.
    grdStatusaLogs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(grdStatusaLogs);

    auto* maina = new QFormLayout;
    shJaunaisDaudzums = new QLineEdit(this);
    shJaunaisDaudzums->setObjectName(QStringLiteral("shJaunaisDaudzums"));
    ui::setFieldKind(shJaunaisDaudzums, ui::FieldKind::Number, QStringLiteral("Jaunais apstipr. daudzums"));
    ui::enterMovesOn(shJaunaisDaudzums);
    auto* c = new QLabel(QStringLiteral("Jaunais apstipr. daudzums :"), this);
    c->setObjectName(QStringLiteral("shJaunaisDaudzumsLabel"));
    maina->addRow(c, shJaunaisDaudzums);
    lay->addLayout(maina);
    btMainit = new QPushButton(QStringLiteral("Mainīt"), this);
    btMainit->setObjectName(QStringLiteral("btMainit"));
    lay->addWidget(btMainit);
    connect(btMainit, &QPushButton::clicked, this, [this] { btMainitClick(); });

    // The saved position is used only when both coordinates exist; otherwise the window opens
    // where the system places it.
    reg::RegKey k;
    if (k.openKey(statusaAtslega(), false) && k.valueExists(QStringLiteral("PosX")) &&
        k.valueExists(QStringLiteral("PosY")))
        move(k.readInteger(QStringLiteral("PosX")), k.readInteger(QStringLiteral("PosY")));
    UzstaditFontu(this);
}

// The position is saved when the window is destroyed, not when it is closed. The catch is needed
// because an exception leaving a destructor would end the program.
TPasutijumuStatus::~TPasutijumuStatus() {
    try {
        reg::RegKey k;
        k.openKey(statusaAtslega(), true);
        k.writeInteger(QStringLiteral("PosX"), x());
        k.writeInteger(QStringLiteral("PosY"), y());
    } catch (const core::Error&) {
        // an unwritable settings file only loses the position
    }
}

bool TPasutijumuStatus::event(QEvent* e) {
    // changing a confirmed quantity edits the buyer's order: the orders' edit right, read on each
    // showing since the window outlives a change of user
    if (e->type() == QEvent::Show) btMainit->setEnabled(IrTiesibas(Sesija, QStringLiteral("17"), 1));
    // Only a change to true starts a load. Other properties, and the change back to false made
    // below, fall through to the base class.
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "Ieladet" &&
        property("Ieladet").toBool()) {
        // Qt sends no change event when a dynamic property is set to the value it already has, so
        // without this reset a second request would go unnoticed. Done before the load, it also
        // holds when the load fails.
        setProperty("Ieladet", false);
        try {
            // A property the caller never set reads as 0 or as an invalid date, so the three
            // values have to be set before Ieladet.
            Ieladet(property("PrecesISN").toInt(), property("NodalasISN").toInt(),
                    property("Datums").toDate());
        } catch (const core::Error& k) {
            // a failure must not leave the event loop through the caller's setProperty
            MyErrorHandle(Sesija, QStringLiteral("TPasutijumuStatus::Ieladet"), k.message(), k.detail());
        }
        return true;
    }
    return ui::Form::event(e);
}

// The item and department are remembered for the reload after a quantity change.
void TPasutijumuStatus::Ieladet(int prece, int nodala, const QDate& datums) {
    m_prece = prece;
    m_nodala = nodala;
    db::Connection& c = *Sesija.ZOVADE_DB;
    // Table row i always shows m_rindas[i]. Turning on sorting in the table would break this and
    // make the button edit another order's line.
    m_rindas = PasutijumuStatusaSaraksts(c, prece);
    // Shrinking the count removes rows left from the previous item; for the rows that remain,
    // setItem replaces and deletes the old cells.
    grdStatusaLogs->setRowCount(int(m_rindas.size()));
    for (int i = 0; i < int(m_rindas.size()); ++i) {
        const PasutijumaStatusaRinda& r = m_rindas[size_t(i)];
        const QString dat = QStringLiteral("dd.MM.yyyy");
        const QStringList t{r.klients, r.numurs, r.datums.toString(dat), r.piegade.toString(dat),
                            core::formatFloat(u"0.000", r.daudzums)};
        for (int k = 0; k < t.size(); ++k) {
            auto* it = new QTableWidgetItem(t[k]);
            if (k == 4) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdStatusaLogs->setItem(i, k, it);
        }
    }
    // Preselects the first order, so the button has a line to work on without a click in the
    // table.
    if (!m_rindas.empty()) grdStatusaLogs->selectRow(0);
    // `datums` applies to the current stock, while today's date decides which deliveries are still
    // ahead.
    const PasutijumuStatusaSkaitli s =
        PasutijumuStatusaSkaitliNolasit(c, prece, nodala, datums, core::today());
    shTekosaisAtlik->setText(statusaSkaitlis(s.tekosais));
    shBrivAtlikums->setText(statusaSkaitlis(s.brivais));
    shRezervets->setText(statusaSkaitlis(s.rezervets));
    shNakPiegDat->setText(s.nakPiegade);
    shSkMazajaKaste->setText(statusaSkaitlis(s.skKaste));
    shSkLielajaKaste->setText(statusaSkaitlis(s.skLielaKaste));
    shSvars->setText(statusaSkaitlis(s.svars));
    shApjoms->setText(statusaSkaitlis(s.apjoms));
}

// Parses the text, compares it with the old quantity, checks that a line is known, asks for a
// refusal, then writes and reloads. Each early return leaves the order untouched.
void TPasutijumuStatus::btMainitClick() {
    try {
        const int i = grdStatusaLogs->currentRow();
        // With no current row this gives an empty row with key 0, and the checks below then stop
        // before anything is written.
        const PasutijumaStatusaRinda r =
            i >= 0 && i < int(m_rindas.size()) ? m_rindas[size_t(i)] : PasutijumaStatusaRinda{};
        const std::optional<double> jaunais = core::parseNumber(shJaunaisDaudzums->text());
        if (!jaunais) throw core::Error(QStringLiteral("'%1' nav skaitlis").arg(shJaunaisDaudzums->text()));
        // Compared as numbers, not as text, so another spelling of the same quantity causes no
        // write and no journal row.
        if (*jaunais == r.daudzums) {
            ui::msg().show(statusaZina("btMainitClick1", "Esošais daudzums ir vienāds ar jauno !!!"));
            return;
        }
        if (r.isn == 0) {
            ui::msg().show(statusaZina("btMainitClick2", "Nav zināms pasūtījums, kuram mainīt daudzumu !!!"));
            return;
        }
        // Asked from the database at each click, since the order may have been locked or handed
        // over after the list was loaded.
        if (const QString a = MainitApstiprinatoAtteikums(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r.isn);
            !a.isEmpty()) {
            ui::msg().show(a);
            return;
        }
        // Receives the typed text rather than the parsed number, because the journal row keeps
        // what was typed.
        MainitApstiprinatoDaudzumu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r, shJaunaisDaudzums->text());
        // The changed line may leave the list: lowering 10 confirmed to 4 when 4 are shipped
        // removes it, as the confirmed quantity is no longer above the shipped one.
        Ieladet(m_prece, m_nodala, core::today());
    } catch (const core::Error& e) {
        // Covers the whole click, so a failed save or reload is reported here too, with its own
        // message after the general text.
        MyErrorHandle(
            Sesija, QStringLiteral("TPasutijumuStatus::btMainitClick"),
            statusaZina("btMainitClickM1", "Nav pareizi ievadīts daudzums ???", "TPasutijumuStatus") +
                QLatin1Char(' ') + e.message());
    }
}
