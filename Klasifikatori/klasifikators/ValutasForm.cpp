/*
 * Shows the currency rates by day and edits them, with a list window and a card for one rate.
 * Selecting a day runs raditKursus, which fills m_kursi and the visible list in the same order, so
 * a row number finds its record. New, edit, delete and import all end by reloading through
 * AtjaunotDatumus. activated() has to run before any of this, because it creates ValutasDati. The
 * database work itself is done by TValutasDati and ImporteKursus.
 */
#include "Klasifikatori/klasifikators/ValutasForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TValutas* Valutas = nullptr;
Tn_valutaForm* n_valutaForm = nullptr;

QString vlTeksts(const char* forma, const char* atslega, const char* teksts) {
    // The text is UTF-8 because of its Latvian letters; the form name and key are plain ASCII.
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

QPushButton* vlPoga(QWidget* w, QLayout* l, const char* vards, const QString& teksts,
                    const QString& padoms = {}) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    b->setToolTip(padoms);
    l->addWidget(b);
    return b;
}

void vlLielieBurti(QLineEdit* e) {
    // textEdited is sent for the user's typing but not for setText, so the correction below does
    // not call this again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) {
            // setText moves the cursor to the end, so its place is put back. Typing "s" inside
            // "UD" gives "UsD" with the cursor at 2, then "USD" with the cursor still at 2.
            const int p = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(p);
        }
    });
}

} // namespace

Tn_valutaForm::Tn_valutaForm(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_valutaForm")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Valūtas kursa ievads"));
    auto* f = new QFormLayout(this);
    Inos = new QLineEdit(this);
    Inos->setObjectName(QStringLiteral("Inos"));
    Inos->setMaxLength(3);
    edKurss = new QLineEdit(this);
    edKurss->setObjectName(QStringLiteral("edKurss"));
    KONV_UZ = new QLineEdit(this);
    KONV_UZ->setObjectName(QStringLiteral("KONV_UZ"));
    KONV_UZ->setMaxLength(3);
    // Enter moves on through the fields as Tab does; only "Saglabāt" saves
    for (QLineEdit* e : {Inos, edKurss, KONV_UZ}) {
        vlLielieBurti(e);
        ui::enterMovesOn(e);
    }
    ui::setFieldKind(edKurss, ui::FieldKind::Number, QStringLiteral("Kurss"));
    // a date typed over it after a click is taken as typed
    dtDatums = ui::datePicker(this, QStringLiteral("dtDatums"));
    f->addRow(QStringLiteral("Valūta :"), Inos);
    f->addRow(QStringLiteral("Kurss :"), edKurss);
    f->addRow(QStringLiteral("Konvertēt uz :"), KONV_UZ);
    f->addRow(QStringLiteral("Datums"), dtDatums);
    btSave = new QPushButton(QStringLiteral("&Saglabāt"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    f->addRow(btSave, btClose);
    connect(btSave, &QPushButton::clicked, this, [this] { SpSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

void Tn_valutaForm::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // The caller sets Kurss before showing. Every field is refilled from it, so nothing typed in a
    // cancelled showing stays.
    Inos->setText(Kurss.inos);
    // A new rate of 0 shows as an empty field to type into, while a stored zero shows as 0.00000.
    edKurss->setText(Kurss.isn || Kurss.kurss != 0 ? QString::number(Kurss.kurss, 'f', 5) : QString());
    KONV_UZ->setText(Kurss.konvUz);
    dtDatums->setDate(Kurss.datums.isValid() ? Kurss.datums : core::today());
    Inos->setFocus();
}

void Tn_valutaForm::SpSaveClick() {
    // Works on a copy, so a refused save leaves Kurss as the caller gave it. The copy also keeps
    // the isn, by which Saglabat tells a new rate from an edited one.
    ValutasKurss k = Kurss;
    k.inos = Inos->text().trimmed().toUpper();
    k.konvUz = KONV_UZ->text().trimmed().toUpper();
    k.datums = dtDatums->date();
    bool ok = false;
    // Accepts a comma or a point: "1,25" becomes 1.25. Empty text is no number either, so ok stays
    // false and the rate is refused below.
    k.kurss = edKurss->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (k.inos.isEmpty()) {
        ui::msg().show(vlTeksts("n_valutaForm", "SpSaveClick1", "Nav ievadīta valūta !!!"));
        Inos->setFocus();
        return;
    }
    if (!ok) {
        ui::msg().show(vlTeksts("n_valutaForm", "SpSaveClick2", "Kurss nav skaitlis !!!"));
        edKurss->setFocus();
        return;
    }
    try {
        k.isn = TValutasDati(*Sesija.ZOVADE_DB).Saglabat(k, Sesija.LietotajaDati());
    } catch (const std::exception& e) {
        // Returning without accept() keeps the card open with what was typed, so the save can be
        // tried again.
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(e.what()));
        return;
    }
    // Hands back the stored record with its key and date; labot() uses the date to choose the day
    // to show.
    Kurss = k;
    accept();
}

TValutas::TValutas(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Valutas")), Sesija(dati), Http(std::make_unique<net::HttpClient>()) {
    setWindowTitle(QStringLiteral("Valūtas"));
    auto* vl = new QVBoxLayout(this);
    auto* rinda = new QHBoxLayout;
    vl->addLayout(rinda);
    Jauns = vlPoga(this, rinda, "Jauns", QStringLiteral("Jauns"), QStringLiteral("Jauns valūtas kurss"));
    Edit = vlPoga(this, rinda, "Edit", QStringLiteral("Labot"), QStringLiteral("labot valūtas kursu"));
    Delete = vlPoga(this, rinda, "Delete", QStringLiteral("Dzēst"), QStringLiteral("Dzēst valūtas kursu"));
    btImports =
        vlPoga(this, rinda, "btImports", QStringLiteral("Imports"), QStringLiteral("Importēt valūtas no LB"));
    rinda->addWidget(new QLabel(QStringLiteral("Importēt no :"), this));
    dtDatNo = new QDateEdit(core::today().addDays(-10), this);
    dtDatNo->setObjectName(QStringLiteral("dtDatNo"));
    dtDatNo->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtDatNo->setCalendarPopup(true);
    rinda->addWidget(dtDatNo);
    Atlikt = vlPoga(this, rinda, "Atlikt", QStringLiteral("Aizvērt"));
    auto* saraksti = new QHBoxLayout;
    vl->addLayout(saraksti, 1);
    DatumiSar = new QListWidget(this);
    DatumiSar->setObjectName(QStringLiteral("DatumiSar"));
    ValutaSar = new QListWidget(this);
    ValutaSar->setObjectName(QStringLiteral("ValutaSar"));
    auto* kursi = new QVBoxLayout;
    kursi->addWidget(new QLabel(QStringLiteral("Valūta             Kurss"), this));
    kursi->addWidget(ValutaSar, 1);
    saraksti->addWidget(DatumiSar);
    saraksti->addLayout(kursi, 1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    vl->addWidget(StatusBar1);
    // Moving to another day by mouse or keyboard reloads the rates; AtjaunotDatumus blocks this
    // signal while it rebuilds the list.
    connect(DatumiSar, &QListWidget::currentRowChanged, this, [this](int) { raditKursus(); });
    // A double click opens the card without going through the Edit button; the right to change the
    // rate is then asked for in Saglabat.
    connect(ValutaSar, &QListWidget::itemDoubleClicked, this, [this] { EditClick(); });
    connect(Jauns, &QPushButton::clicked, this, [this] { JaunsClick(); });
    connect(Edit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(Delete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(btImports, &QPushButton::clicked, this, [this] { btImportsClick(); });
    connect(Atlikt, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
    UzstaditFontu(this);
}

// Defined here, where net::HttpClient is a complete type, as destroying the object held by Http
// requires.
TValutas::~TValutas() = default;

void TValutas::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    activated();
}

void TValutas::activated() {
    // Without a connection nothing is loaded and ValutasDati stays null.
    if (!Sesija.ZOVADE_DB) return;
    if (!ValutasDati) ValutasDati = std::make_unique<TValutasDati>(*Sesija.ZOVADE_DB);
    // The rights are read again at each showing: 1 allows editing, 2 a new rate and 3 deleting.
    Edit->setEnabled(IrTiesibas(Sesija, QStringLiteral("08"), 1));
    Jauns->setEnabled(IrTiesibas(Sesija, QStringLiteral("08"), 2));
    Delete->setEnabled(IrTiesibas(Sesija, QStringLiteral("08"), 3));
    // the import writes new rates: the same right as a new one
    btImports->setEnabled(IrTiesibas(Sesija, QStringLiteral("08"), 2));
    // Passing the current selection keeps the user on the same day when the window is shown again.
    AtjaunotDatumus(IzveletaDiena());
}

QDate TValutas::IzveletaDiena() const {
    const QListWidgetItem* i = DatumiSar->currentItem();
    // With no row selected the result is an invalid date, which the callers test for or pass on as
    // "no day".
    return i ? i->data(Qt::UserRole).toDate() : QDate();
}

void TValutas::AtjaunotDatumus(const QDate& diena) {
    QList<QDate> dienas;
    try {
        // The days are read before the list is cleared, so a failed query leaves the old list on
        // screen.
        dienas = ValutasDati->Dienas();
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(e.what()));
        return;
    }
    {
        // Clearing, filling and selecting would each be able to signal a row change and start a
        // query for the rates. With the signals blocked, the single call after this block loads
        // them once, even when the row number is the same as before.
        const QSignalBlocker b(DatumiSar);
        DatumiSar->clear();
        for (const QDate& d : dienas) {
            auto* i = new QListWidgetItem(d.toString(QStringLiteral("dd.MM.yyyy")), DatumiSar);
            i->setData(Qt::UserRole, d);
        }
        // indexOf gives -1 for a day that is gone, and qMax turns that into row 0, the newest day.
        // An empty list gets -1, no selection.
        const qsizetype r = diena.isValid() ? dienas.indexOf(diena) : -1;
        DatumiSar->setCurrentRow(dienas.isEmpty() ? -1 : int(qMax<qsizetype>(0, r)));
    }
    raditKursus();
}

void TValutas::raditKursus() {
    // Both are emptied first, so with no day or a failed query no rates of another day remain to
    // be edited or deleted.
    ValutaSar->clear();
    m_kursi.clear();
    const QDate d = IzveletaDiena();
    if (!d.isValid()) return;
    try {
        m_kursi = ValutasDati->Kursi(d);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(e.what()));
        return;
    }
    // Rows are added in the order of m_kursi, which EditClick and DeleteClick index by row;
    // sorting the list alone would make them pick the wrong record. The code is padded to 18
    // characters to form a column.
    for (const ValutasKurss& k : m_kursi)
        ValutaSar->addItem(QStringLiteral("%1 %2").arg(k.inos, -18).arg(QString::number(k.kurss, 'f', 5)));
    if (!m_kursi.empty()) ValutaSar->setCurrentRow(0);
}

void TValutas::labot(const ValutasKurss& k) {
    Tn_valutaForm* f = ui::getOrCreate(n_valutaForm, this, Sesija);
    // The copy matters: k may refer to an element of m_kursi, which the reload at the end clears.
    f->Kurss = k;
    f->showModal(this);
    // After a save the list moves to the day of the saved rate, which the user may have changed;
    // after a cancel it stays on the current day.
    AtjaunotDatumus(f->result() == QDialog::Accepted ? f->Kurss.datums : IzveletaDiena());
}

void TValutas::JaunsClick() {
    // The isn stays 0, so saving inserts a row.
    ValutasKurss k;
    k.datums = IzveletaDiena(); // an empty table proposes today
    labot(k);
}

void TValutas::EditClick() {
    const int r = ValutaSar->currentRow();
    // With nothing selected currentRow is -1 and there is nothing to open.
    if (r < 0 || r >= int(m_kursi.size())) return;
    labot(m_kursi[size_t(r)]);
}

void TValutas::DeleteClick() {
    const int r = ValutaSar->currentRow();
    if (r < 0 || r >= int(m_kursi.size()) || m_kursi[size_t(r)].isn == 0) {
        ui::msg().show(vlTeksts("Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!"));
        return;
    }
    if (ui::msg().ask(vlTeksts("Parcenosana", "BtDeleteClick4", "Vai tiešām vēlaties dzēst šo ierakstu ?"),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        // The delete runs on fdcZOVADE, while the lists are read through ZOVADE_DB; Dzest commits
        // the latter before the reload below.
        TValutasDati::Dzest(*Sesija.fdcZOVADE, *Sesija.ZOVADE_DB, Sesija.LietotajaDati(),
                            m_kursi[size_t(r)].isn);
    } catch (const std::exception& e) {
        ui::msg().show(vlTeksts("Parcenosana", "BtDeleteClick3", "Dzēšana netiks izdarīta !!!") +
                       QString::fromUtf8(e.what()));
        return;
    }
    // If the deleted rate was the last of its day, the day disappears and the newest one is
    // selected.
    AtjaunotDatumus(IzveletaDiena());
}

void TValutas::btImportsClick() {
    if (!IrTiesibas(Sesija, QStringLiteral("08"), 2)) return;
    db::Connection& c = *Sesija.ZOVADE_DB;
    // The import asks only for currencies already in the table, so an empty table would give it
    // nothing to write.
    if (db::scalar<qint64>(c, QStringLiteral("SELECT COUNT(*) FROM N_VALUTA"), {}, 0) == 0) {
        ui::msg().show(
            vlTeksts("Valutas", "btImportsClick1",
                     "Nav ievadīta valūta, kam importēt kursus (jābūt vismaz vienam valūtas kursam) !!!"));
        return;
    }
    // Declared outside the job so that its count and stop flag can still be read afterwards.
    KursuImportaRezultats r;
    try {
        // refused while another job runs: nothing was fetched
        if (!ui::runJob(this, QStringLiteral("Valūtu kursu imports"), [&](ui::IProgress& p) {
                r = ImporteKursus(c, Sesija.LietotajaDati(), *Http, KursuServisaAdrese(), dtDatNo->date(),
                                  core::today(), p);
            }))
            return;
    } catch (const std::exception& e) {
        // Reloaded after a failure too, because the days before the failing one are already
        // stored.
        AtjaunotDatumus();
        StatusBar1->setText(QString::fromUtf8(e.what()));
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(e.what()));
        return;
    }
    AtjaunotDatumus();
    if (r.partraukts) {
        // The message is built from the number of rates written before the stop, which remain in
        // the table.
        const QString zina = PartrauktsSaglabatas(r.rakstiti);
        ui::msg().show(zina);
        StatusBar1->setText(zina);
        return;
    }
    const QString beigas = vlTeksts("Parcenosana", "Imports1", "Imports pabeigts !!!");
    ui::msg().show(beigas);
    StatusBar1->setText(beigas);
}

TValutas* CreateValutas(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(Valutas, owner, dati);
}
