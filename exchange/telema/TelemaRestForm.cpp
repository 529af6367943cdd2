/*
 * Lets the user set up and run the Telema exchange from one window, whose fields double as the
 * working settings. The constructor builds the fields and fills them from the stored settings;
 * closing, destruction and the Process button write them back. A run, started by the button or by
 * the timer, takes a copy of the field values, hands it with the session and the log callbacks to
 * the free exchange function, and keeps the text that function returns. Progress lines go to the
 * list on the window and, once a run has set a log path, to a file as well.
 */
#include "exchange/telema/TelemaRestForm.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TimeField.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

// The one open window or null. GetTelemaRest sets it and the destroyed signal clears it, so a test
// against null tells whether the window exists.
TTelemaRest* TelemaRest = nullptr;

namespace {

// The object name and the text go through fromLatin1, so both must stay plain ASCII; captions with
// Latvian letters use fromUtf8 or QStringLiteral instead.
QLineEdit* laiks(QWidget* p, const char* vards, const char* teksts) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(vards));
    ui::setTimeMask(e);
    ui::setTimeText(e, QString::fromLatin1(teksts));
    e->setMaximumWidth(70);
    ui::enterMovesOn(e);
    return e;
}

} // namespace

// The order matters: the fields come first, then the department list, then the stored settings,
// because lasitIestatijumus looks the stored department up among the rows already loaded.
TTelemaRest::TTelemaRest(QWidget* owner, SesijasVide vide, net::HttpClient http)
    : ui::Form(owner, QStringLiteral("TelemaRest")), Http(std::move(http)), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Datu apmaiņa ar Telemaa REST"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    const TelemaIestatijumi noklusejums;
    const auto rinda = [&](int r, const char* vards, const char* etikete, bool slepens = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(vards));
        e->setMinimumWidth(360);
        if (slepens) e->setEchoMode(QLineEdit::Password);
        auto* l = new QLabel(QString::fromUtf8(etikete), this);
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        g->addWidget(e, r, 1, 1, 3);
        ui::enterMovesOn(e);
        return e;
    };
    edRESTHttps = rinda(0, "edRESTHttps", "REST Https:");
    edRESTHttps->setText(noklusejums.RESTHttps);
    edClientID = rinda(1, "edClientID", "Klienta ID:");
    edSecretKey = rinda(2, "edSecretKey", "Slēptā atslēga:", true);
    auto* ln = new QLabel(QStringLiteral("Pasūtījumu nodaļa"), this);
    cmbNodala = new QComboBox(this);
    cmbNodala->setObjectName(QStringLiteral("cmbNodala"));
    ln->setBuddy(cmbNodala);
    g->addWidget(ln, 3, 0);
    g->addWidget(cmbNodala, 3, 1, 1, 3);
    const auto kaste = [&](const char* vards, const char* teksts) {
        auto* k = new QCheckBox(QString::fromUtf8(teksts), this);
        k->setObjectName(QString::fromLatin1(vards));
        return k;
    };
    chkSanPZImports = kaste("chkSanPZImports", "Saņemšanas pavadzīmju imports");
    chkPasutImports = kaste("chkPasutImports", "Pasūtījumu imports");
    chkPasutExports = kaste("chkPasutExports", "Pasūtījumu eksports");
    chkIzrPZExports = kaste("chkIzrPZExports", "Izrakstīšanas pavadzīmju eksports");
    chkSanNeapstiprin = kaste("chkSanNeapstiprin", "Saņemšanas pavadzīmes kā neapstiprinātas");
    chkAutoImports = kaste("chkAutoImports", "Veikt automātisko datu apmaiņu");
    g->addWidget(chkSanPZImports, 4, 0, 1, 2);
    g->addWidget(chkSanNeapstiprin, 4, 2, 1, 2);
    g->addWidget(chkPasutImports, 5, 0, 1, 2);
    g->addWidget(chkPasutExports, 6, 0, 1, 2);
    g->addWidget(chkIzrPZExports, 7, 0, 1, 2);
    auto* auto_ = new QHBoxLayout;
    auto_->addWidget(chkAutoImports);
    edLaiksNo = laiks(this, "edLaiksNo", " 0:10");
    edLaiksLidz = laiks(this, "edLaiksLidz", "23:59");
    auto_->addWidget(edLaiksNo);
    auto* lidz = new QLabel(QStringLiteral("līdz"), this);
    lidz->setBuddy(edLaiksLidz);
    auto_->addWidget(lidz);
    auto_->addWidget(edLaiksLidz);
    auto_->addStretch();
    g->addLayout(auto_, 8, 0, 1, 4);
    // The position of a caption is the stored value (0 or 1), in this group and the next, so
    // reordering the captions would change the meaning of settings already saved.
    rgPasutijumaDatums = new ui::RadioGroup(
        this, QStringLiteral("rgPasutijumaDatums"), QStringLiteral("Pasūtījuma datums"),
        {QStringLiteral("Kā uzrādījis pasūtītājs"), QStringLiteral("Ņemt no Piegādes datuma")});
    rgPasutijumaDatums->setItemIndex(0);
    rgKlientaAtpazisana = new ui::RadioGroup(
        this, QStringLiteral("rgKlientaAtpazisana"), QStringLiteral("Klintu atpazīšana"),
        {QStringLiteral("Pēc klienta koda"), QStringLiteral("Pēc struktūrvienības Dravex koda")});
    rgKlientaAtpazisana->setItemIndex(0);
    g->addWidget(rgPasutijumaDatums, 9, 0, 1, 2);
    g->addWidget(rgKlientaAtpazisana, 9, 2, 1, 2);
    lstLog = new QListWidget(this);
    lstLog->setObjectName(QStringLiteral("lstLog"));
    lstLog->setMinimumHeight(160);
    v->addWidget(lstLog);
    auto* pogas = new QHBoxLayout;
    btProcess = new QPushButton(QStringLiteral("Process"), this);
    btProcess->setObjectName(QStringLiteral("btProcess"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btProcess);
    pogas->addStretch();
    pogas->addWidget(btClose);
    v->addLayout(pogas);

    db::Query q(*m_vide.c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"),
                &m_vide.c->shared());
    // The row shows GNOS and carries ISN as its data; the settings store the ISN, not the row
    // number.
    for (q.open(); !q.eof(); q.next())
        cmbNodala->addItem(q.field(1).asString(), q.field(0).asInt());
    // Preselects the department with ISN 1. When there is none, findData gives -1 and qMax turns
    // it into row 0.
    cmbNodala->setCurrentIndex(qMax(0, cmbNodala->findData(1)));

    connect(btProcess, &QPushButton::clicked, this, [this] { btProcessClick(); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    for (QCheckBox* k : {chkSanPZImports, chkPasutImports, chkPasutExports, chkIzrPZExports})
        connect(k, &QCheckBox::toggled, this, [this] { atjaunotProcess(); });
    lasitIestatijumus();
    // toggled is emitted just when a box changes state, so settings that leave the four boxes as
    // they were would not refresh the button without this call.
    atjaunotProcess();
    TranslateForm(this);
    UzstaditFontu(this);
}

// The child fields still exist here, since QWidget deletes them later in its own destructor, so
// their values can be read. An exception must not leave a destructor, as that would end the
// program.
TTelemaRest::~TTelemaRest() {
    try {
        SaglabatIestatijumus();
    } catch (const std::exception&) {
        // a settings file that cannot be written keeps the older values
    }
}

// A failed save is shown to the user, but the result is true on both paths, so it does not hold
// the window open.
bool TTelemaRest::closing() {
    try {
        SaglabatIestatijumus();
    } catch (const std::exception& e) {
        ui::msg().show(e.what());
    }
    return true;
}

void TTelemaRest::lasitIestatijumus() {
    const TelemaIestatijumi i = LasitTelemasIestatijumus();
    edRESTHttps->setText(i.RESTHttps);
    edClientID->setText(i.ClientID);
    edSecretKey->setText(i.SecretKey);
    chkSanPZImports->setChecked(i.SanPZImports);
    chkPasutImports->setChecked(i.PasutImports);
    chkPasutExports->setChecked(i.PasutExports);
    chkIzrPZExports->setChecked(i.IzrPZExports);
    chkSanNeapstiprin->setChecked(i.SanNeapstiprin);
    chkAutoImports->setChecked(i.AutoImports);
    // A stored department that is no longer in the list gives -1 and leaves the constructor's
    // choice standing.
    if (const int n = cmbNodala->findData(i.Isnodala); n >= 0) cmbNodala->setCurrentIndex(n);
    ui::setTimeText(edLaiksNo, i.LaiksNo);
    ui::setTimeText(edLaiksLidz, i.LaiksLidz);
    // A stored value outside the two choices is pulled to the nearer one: 5 becomes 1 and -1
    // becomes 0.
    rgPasutijumaDatums->setItemIndex(qBound(0, i.PasutijumaDatumaFlag, 1));
    rgKlientaAtpazisana->setItemIndex(qBound(0, i.KlientaAtpazisana, 1));
}

// Reads the window and not the stored settings, so edits not yet saved already count for a run and
// for the state of the Process button.
TelemaIestatijumi TTelemaRest::Iestatijumi() const {
    TelemaIestatijumi i;
    i.RESTHttps = edRESTHttps->text().trimmed();
    i.ClientID = edClientID->text().trimmed();
    // Unlike the address and the client ID, the key is taken untrimmed: spaces around it are part
    // of it.
    i.SecretKey = edSecretKey->text();
    // With no row selected, as when the department table is empty, the department falls back to 1.
    i.Isnodala = cmbNodala->currentIndex() < 0 ? 1 : cmbNodala->currentData().toInt();
    i.SanPZImports = chkSanPZImports->isChecked();
    i.PasutImports = chkPasutImports->isChecked();
    i.PasutExports = chkPasutExports->isChecked();
    i.IzrPZExports = chkIzrPZExports->isChecked();
    i.SanNeapstiprin = chkSanNeapstiprin->isChecked();
    i.AutoImports = chkAutoImports->isChecked();
    i.LaiksNo = ui::timeText(edLaiksNo);
    i.LaiksLidz = ui::timeText(edLaiksLidz);
    i.PasutijumaDatumaFlag = qMax(0, rgPasutijumaDatums->itemIndex());
    i.KlientaAtpazisana = qMax(0, rgKlientaAtpazisana->itemIndex());
    return i;
}

void TTelemaRest::SaglabatIestatijumus() const {
    SaglabatTelemasIestatijumus(Iestatijumi());
}

void TTelemaRest::RakstitLogu(const QString& teksts) {
    // takeItem hands the row over to the caller, hence the delete. At 3001 rows the oldest goes
    // before the new one is added, so the list stops growing at 3001.
    if (lstLog->count() > 3000) delete lstLog->takeItem(0);
    lstLog->addItem(teksts);
    lstLog->setCurrentRow(lstLog->count() - 1);
    // repaint draws at once instead of waiting for the event loop, which a timer's run does not
    // return to between lines.
    lstLog->repaint();
    if (!LogFails.isEmpty()) TelemaLogRinda(LogFails, core::now(), teksts);
}

// Both callbacks capture this window, so the result must not outlive it. The date is taken once
// here: a run that passes midnight keeps the day it started on.
TelemaVide TTelemaRest::vide() {
    TelemaVide v;
    v.c = m_vide.c;
    v.lietotajs = m_vide.lietotajs;
    v.firma = m_vide.firma;
    v.http = Http;
    v.sodiena = core::today();
    v.rakstitLogu = [this](const QString& t) { RakstitLogu(t); };
    v.kluda = [this](const QString& tags, const QString& t) {
        MyErrorHandle(*m_vide.c, m_vide.lietotajs.LietotajaVards, tags, t);
    };
    return v;
}

void TTelemaRest::atjaunotProcess() {
    btProcess->setEnabled(TelemaVarVeikt(Iestatijumi(), m_vide.lietotajs));
}

void TTelemaRest::btProcessClick() {
    // Gives true when the field is blank, after showing the message and moving the focus there.
    // The || chain below stops at the first such field, so the user gets one message at a time.
    const auto trukst = [](QLineEdit* lauks, const QString& teksts) {
        if (!lauks->text().trimmed().isEmpty()) return false;
        ui::msg().show(teksts);
        lauks->setFocus();
        return true;
    };
    if (trukst(edRESTHttps, TranslateLine(QStringLiteral("TelemaRest"), QStringLiteral("btProcessClick1"),
                                          QStringLiteral("Nav REST Https adrese!!!"))) ||
        trukst(edClientID, TranslateLine(QStringLiteral("TelemaRest"), QStringLiteral("btProcessClick2"),
                                         QStringLiteral("Nav ievadīts klienta ID!!!"))) ||
        trukst(edSecretKey, TranslateLine(QStringLiteral("TelemaRest"), QStringLiteral("btProcessClick3"),
                                          QStringLiteral("Nav ievadīta slēptā atslēga!!!"))))
        return;
    SaglabatIestatijumus();
    // False means that a run was already going or that this one was interrupted; neither gets the
    // completion message.
    if (!RunTelemaExchange(Manuali)) return;
    if (!Nepienemti.isEmpty()) {
        ui::msg().show(Nepienemti);
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("DatusaemananoFTP1Click1"),
                                 QStringLiteral("Datu apmaiņa pabeigta !!!")));
}

// True when the exchange ran to its end, false when it was refused or interrupted. Texts about
// documents not accepted do not make it false; they are left in Nepienemti.
bool TTelemaRest::RunTelemaExchange(Veids veids) {
    // a box of a run lets the timer tick again: the second start waits for the next tick
    if (m_strada) return false;
    m_strada = true;
    // Clears the flag on every way out, exceptions included; otherwise one failed run would block
    // all later ones. Being declared before kluss, it is destroyed after it, so the flag drops
    // once the message redirection has ended.
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_strada};
    // a timer's run shows no box: what would have been one goes to the progress list and the log
    std::optional<ui::MessagesToLine> kluss;
    if (veids == Automatiski) kluss.emplace([this](const QString& t) { RakstitLogu(t); });
    // The name is joined straight onto the folder, so izvadesMape has to end with its own
    // separator.
    LogFails = m_vide.izvadesMape + QStringLiteral("TelemaaReceive.log");
    // The settings are copied before the job starts, so changes made in the window during the run
    // do not reach it.
    const TelemaIestatijumi i = Iestatijumi();
    TelemaVide v = vide();
    // Emptied first so that an interrupted run does not leave the text of the run before it.
    Nepienemti.clear();
    // The leading :: picks the free function; without it the name would find this method.
    const auto darbs = [&](ui::IProgress& gaita) { Nepienemti = ::RunTelemaExchange(i, v, LogFails, gaita); };
    if (veids == Manuali) {
        if (!ui::runJob(this, windowTitle(), darbs)) {
            RakstitLogu(QStringLiteral("Pārtraukts"));
            return false;
        }
    } else {
        darbs(ui::noProgress());
    }
    return true;
}

// Exports one order with the values now in the window, outside the full exchange. The connection s
// is declared after i and v and is therefore destroyed before them. The resulting text is both
// kept in KludasTeksts and returned.
QString TTelemaRest::TelemaExpOrdersProcess(int pasutijums) {
    LogFails = m_vide.izvadesMape + QStringLiteral("TelemaaReceive.log");
    const TelemaIestatijumi i = Iestatijumi();
    TelemaVide v = vide();
    TTelemaSavienojums s(i, v);
    KludasTeksts = ::TelemaExpOrdersProcess(s, v, pasutijums);
    return KludasTeksts;
}

// While the window exists, owner and vide are ignored and the same window comes back with the
// session it was created with.
TTelemaRest* GetTelemaRest(QWidget* owner, const SesijasVide& vide) {
    if (!TelemaRest) {
        TelemaRest = new TTelemaRest(owner, vide);
        QObject::connect(TelemaRest, &QObject::destroyed, [] { TelemaRest = nullptr; });
    }
    return TelemaRest;
}
