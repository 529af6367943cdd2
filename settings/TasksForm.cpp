/*
 * Edits user tasks in one window: a grid over O_TASKS, linked fields below it, and buttons that
 * move the dataset between browsing and editing. The constructor opens both datasets and builds
 * the controls; activation drops an unfinished edit and reads both again. The button handlers
 * change the state of O_TASKS, and IestatitPogas then works out from that state and the rights
 * flags what may be pressed or typed, so it has to run after a state change. Rights are tested
 * twice, through the flags and again just before a save or delete.
 */
#include "settings/TasksForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Kodesana.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shared pointer to the one window; GetTasks hands it to getOrCreate, so later calls get the same
// window while it exists.
TTasks* Tasks = nullptr;

TTasks* GetTasks(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(Tasks, owner, dati);
}

namespace {

QPushButton* tkPoga(QWidget* p, const char* name, const QString& t) {
    auto* b = new QPushButton(t, p);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TTasks::TTasks(QWidget* owner, TMainFormDati& dati) : ui::Form(owner, QStringLiteral("Tasks")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Lietotāju uzdevumi"));
    db::Connection& c = *Sesija.ZOVADE_DB;
    O_TASKS.setConnection(c);
    O_TASKS.setSelectSql(QStringLiteral(
        "SELECT ISN, USERNAME, DATUMS, TASK, ATZIME FROM O_TASKS ORDER BY DATUMS, USERNAME DESC"));
    // The insert leaves ISN out, so the window never sets a key itself; update and delete find
    // their row by it.
    O_TASKS.setUpdateSql(
        QStringLiteral(
            "INSERT INTO O_TASKS (USERNAME, DATUMS, TASK, ATZIME) VALUES (:USERNAME, :DATUMS, :TASK, "
            ":ATZIME)"),
        QStringLiteral(
            "UPDATE O_TASKS SET USERNAME=:USERNAME, DATUMS=:DATUMS, TASK=:TASK, ATZIME=:ATZIME WHERE "
            "ISN=:OLD_ISN"),
        QStringLiteral("DELETE FROM O_TASKS WHERE ISN=:OLD_ISN"), QString());
    O_TASKS.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    qLietotaji.setConnection(c);
    qLietotaji.setSelectSql(QStringLiteral("SELECT GNOS FROM O_USERS"));
    // GNOS holds the user name in encoded form. The readable name exists only in this calculated
    // field, which must be set up before the dataset is opened, and it is this readable form that
    // goes into O_TASKS.USERNAME.
    qLietotaji.addCalcField(QStringLiteral("SHUSERNAME"), db::FieldType::Text, 20);
    qLietotaji.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"SHUSERNAME").setValue(DekodetTekstu(ds.field(u"GNOS").asString()));
    };

    // Read once, when the window is built, and used for the buttons and the early returns in their
    // handlers. A right changed later shows up only in the PrasitTiesibas calls.
    TiesibasLabot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Uzdevumi, Darbiba::Labot);
    TiesibasJauns = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Uzdevumi, Darbiba::Jauns);
    TiesibasDzest = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Uzdevumi, Darbiba::Dzest);

    O_TASKS.open();
    qLietotaji.open();
    grdO_TASKS = new ui::Grid(this, QStringLiteral("grdO_TASKS"));
    grdO_TASKS->bind(O_TASKS);
    grdO_TASKS->setColumns({{QStringLiteral("USERNAME"), QStringLiteral("Lietotājs"), 150},
                            {QStringLiteral("DATUMS"), QStringLiteral("Datums"), 90},
                            {QStringLiteral("ATZIME"), QStringLiteral("Vērtējums"), 80}});
    cmbLietotajs = new QComboBox(this);
    cmbLietotajs->setObjectName(QStringLiteral("cmbLietotajs"));
    edDatums = new QLineEdit(this);
    edDatums->setObjectName(QStringLiteral("edDatums"));
    // The mask has the same shape as the column's display format, so 5 March 2024 appears as
    // 05.03.2024 in both the grid and the field.
    edDatums->setInputMask(QStringLiteral("99.99.9999;_"));
    edAtzime = new QLineEdit(this);
    edAtzime->setObjectName(QStringLiteral("edAtzime"));
    mTask = new QPlainTextEdit(this);
    mTask->setObjectName(QStringLiteral("mTask"));
    // Needs qLietotaji open already, because the list is filled from its rows.
    ieladetLietotajus();
    ui::FieldLink::bind(edDatums, O_TASKS, QStringLiteral("DATUMS"));
    ui::FieldLink::bind(edAtzime, O_TASKS, QStringLiteral("ATZIME"));
    ui::FieldLink::bind(mTask, O_TASKS, QStringLiteral("TASK"));

    auto* f = new QFormLayout;
    auto lauks = [&](const char* name, const QString& t, QWidget* w) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        f->addRow(l, w);
        return l;
    };
    lauks("lblLietotajs", QStringLiteral("Lietotājs"), cmbLietotajs);
    lauks("lblDatums", QStringLiteral("Datums"), edDatums);
    lauks("lblAtzime", QStringLiteral("Vērtējums"), edAtzime);
    lauks("lblUzdevums", QStringLiteral("Uzdevums :"), mTask);

    btEdit = tkPoga(this, "btEdit", QStringLiteral("Labot"));
    btNew = tkPoga(this, "btNew", QStringLiteral("Jauns"));
    btSave = tkPoga(this, "btSave", QStringLiteral("Saglabāt"));
    btCancel = tkPoga(this, "btCancel", QStringLiteral("Atlikt izmaiņas"));
    btDzest = tkPoga(this, "btDzest", QStringLiteral("Dzēst"));
    btClose = tkPoga(this, "btClose", QStringLiteral("Aizvērt"));
    auto* pogas = new QHBoxLayout;
    for (QPushButton* b : {btEdit, btNew, btSave, btCancel, btDzest})
        pogas->addWidget(b);
    pogas->addStretch();
    pogas->addWidget(btClose);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grdO_TASKS, 1);
    v->addLayout(f);
    v->addLayout(pogas);
    resize(700, 550);

    connect(btEdit, &QPushButton::clicked, this, [this] { btEditClick(); });
    connect(btNew, &QPushButton::clicked, this, [this] { btNewClick(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });
    connect(btDzest, &QPushButton::clicked, this, [this] { btDzestClick(); });
    ui::needsRow(btEdit, grdO_TASKS);
    ui::needsRow(btDzest, grdO_TASKS);
    // Closing only hides the window. An edit left open stays in the dataset until the next
    // activation cancels it.
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    IestatitPogas();
    TranslateForm(this);
}

TTasks::~TTasks() = default;

void TTasks::created() {
    UzstaditFontu(this);
}

void TTasks::activated() {
    FormActivate();
}

void TTasks::ieladetLietotajus() {
    // the user column offers the users' readable names
    std::vector<std::pair<db::Value, QString>> vardi;
    for (int r = 0; r < qLietotaji.count(); ++r) {
        const QString v = qLietotaji.value(r, u"SHUSERNAME").toString();
        // Stored value and shown text are the same string, so the column keeps the name itself and
        // not a user key.
        vardi.emplace_back(v, v);
    }
    for (QObject* o : cmbLietotajs->children())
        if (auto* l = dynamic_cast<ui::FieldLink*>(o)) delete l;
    ui::FieldLink::bindLookup(cmbLietotajs, O_TASKS, QStringLiteral("USERNAME"), vardi);
}

// Brings the window up to date with the database. The pending edit is dropped first, so reopening
// never meets a row still in edit. The name list is rebuilt after its dataset, and the buttons are
// set even when the reload failed.
void TTasks::FormActivate() {
    O_TASKS.cancelPending();
    try {
        O_TASKS.close();
        O_TASKS.open();
        qLietotaji.close();
        qLietotaji.open();
        ieladetLietotajus();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TTasks::FormActivate"), e.message(), e.detail());
    }
    IestatitPogas();
}

// Sets the controls from two inputs: whether a row is in edit, and the rights flags. With a row in
// edit, btSave and the four fields are on while btEdit and btNew are off; when browsing it is the
// reverse, as far as the rights allow. btDzest depends on the right alone, so btDzestClick has to
// deal with an open edit itself.
void TTasks::IestatitPogas() {
    const bool labo = O_TASKS.editing();
    btDzest->setEnabled(TiesibasDzest);
    btEdit->setEnabled(!labo && TiesibasLabot);
    btNew->setEnabled(!labo && TiesibasJauns);
    btSave->setEnabled(labo);
    btCancel->setEnabled(true);
    btClose->setEnabled(true);
    // typing changes a task only after "Labot" or "Jauns"
    for (QWidget* w : {static_cast<QWidget*>(cmbLietotajs), static_cast<QWidget*>(edDatums),
                       static_cast<QWidget*>(edAtzime), static_cast<QWidget*>(mTask)})
        w->setEnabled(labo);
}

void TTasks::btEditClick() {
    if (!TiesibasLabot || O_TASKS.isEmpty() || O_TASKS.editing()) return;
    // DienaNavBloketa answers true for a day that is still open, hence the negation. The date
    // tested is the one stored in the row, as editing has not begun yet.
    if (!DienaNavBloketa(Sesija, O_TASKS.field(u"DATUMS").asDate())) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                                     QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")));
        return;
    }
    O_TASKS.edit();
    IestatitPogas();
}

void TTasks::btNewClick() {
    if (!TiesibasJauns || O_TASKS.editing()) return;
    O_TASKS.append();
    O_TASKS.field(u"DATUMS").setValue(core::today());
    // A new task starts with today's date and the name at the current row of qLietotaji; with no
    // users the name stays unset, and btSaveClick then refuses the row until one is chosen.
    if (!qLietotaji.isEmpty())
        O_TASKS.field(u"USERNAME").setValue(qLietotaji.field(u"SHUSERNAME").asString());
    IestatitPogas();
    grdO_TASKS->setFocus();
}

// Returns true only after the commit. False covers nothing in edit, no user chosen, a refused
// right and a database error; in the last three the typed values are still there to correct or
// cancel.
bool TTasks::btSaveClick() {
    if (!O_TASKS.editing()) return false;
    if (O_TASKS.field(u"USERNAME").asString().isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Tasks"), QStringLiteral("btSaveClick1"),
                                     QStringLiteral("Nav izvēlēts lietotājs !!!")));
        grdO_TASKS->setFocus();
        return false;
    }
    try {
        // Which right is needed depends on whether the row is new or changed, so the state has to
        // be read before post ends the edit.
        PrasitTiesibas(Sesija.LietotajaDati(), RakstitajaVeids::Uzdevumi,
                       O_TASKS.state() == db::DataSet::State::Insert ? Darbiba::Jauns : Darbiba::Labot);
        db::SaveScope save(*Sesija.ZOVADE_DB);
        O_TASKS.post();
        save.commit();
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
        return false;
    } catch (const core::Error& e) {
        // the task stays in edit
        MyErrorHandle(Sesija, QStringLiteral("TTasks::btSaveClick"), e.message(), e.detail());
        return false;
    }
    IestatitPogas();
    return true;
}

void TTasks::btCancelClick() {
    // May be called with nothing in edit, which is why btCancel can stay enabled all the time.
    O_TASKS.cancelPending();
    IestatitPogas();
}

void TTasks::btDzestClick() {
    // A row still being inserted is not in the table yet, so there is nothing to delete; btCancel
    // is the way to discard it.
    if (!TiesibasDzest || O_TASKS.isEmpty() || O_TASKS.state() == db::DataSet::State::Insert) return;
    if (!DienaNavBloketa(Sesija, O_TASKS.field(u"DATUMS").asDate())) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                                     QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      QString(), ui::Yes | ui::No, ui::Yes) != ui::Yes)
        return;
    // Comes after the question, so answering No leaves an open edit untouched. After Yes the
    // unsaved changes are dropped, and the delete works on a row that is no longer in edit.
    O_TASKS.cancelPending();
    // deleting commits at once, like saving
    try {
        PrasitTiesibas(Sesija.LietotajaDati(), RakstitajaVeids::Uzdevumi, Darbiba::Dzest);
        db::SaveScope save(*Sesija.ZOVADE_DB);
        O_TASKS.remove();
        save.commit();
    } catch (const TiesibuAtteikums& e) {
        ui::msg().show(e.message());
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TTasks::btDzestClick"), e.message(), e.detail());
    }
    // Runs after a refusal or an error too, because the edit may already have been cancelled above
    // and the buttons must show that.
    IestatitPogas();
}
