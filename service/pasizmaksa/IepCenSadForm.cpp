/*
 * Runs the cost assignment window: it gathers a period, a mode per document kind, price options
 * and a selection, then starts a FIFO or an average cost run. Parametri turns the controls into
 * one parameter object, and btPieskirsClick checks it, picks the method from the database and runs
 * the job with progress. Settings are kept in one registry key, read by created and written after
 * a run, before a report and on closing. m_darbs marks a run in progress and holds off a second
 * run and closing. Atlase holds the selection in force for both runs and the report.
 */
#include "service/pasizmaksa/IepCenSadForm.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/NepabeigtaDarbaPiezime.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/AtskaitesForma.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/ramis/AtskHubs.h"
#include "service/pasizmaksa/IepCenSadDati.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// The single window instance; GetIepCenSad sets it, and it is null again once the window is
// destroyed.
TIepCenSad* IepCenSad = nullptr;

namespace {

// One key holds the saved controls as well as the two times NextLaiks and LastIepCenSadLaiks.
QString Atslega() {
    return reg::root() + QStringLiteral("\\IepCenSad");
}

// The position in this list is the mode number itself: Parametri passes it to the run and the
// registry stores it. Reordering the texts would change what a saved setting does, and
// btPieskirsClick relies on 2 being the mode that prices everything again.
const QStringList& Rezimi() {
    static const QStringList r{QStringLiteral("Nepiešķirt"), QStringLiteral("Piešķirt tikai ar 0 pašizmaksu"),
                               QStringLiteral("Piešķirt visiem no jauna")};
    return r;
}

QLabel* Panelis(QWidget* parent, const char* vards) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(vards));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(280);
    return l;
}

} // namespace

TIepCenSad::TIepCenSad(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("IepCenSad")), m_s(s) {
    setWindowTitle(QStringLiteral("Pašizmaksas piešķiršana"));
    // The clock is a replaceable member. It supplies the times written to the registry, while the
    // default period in created comes from core::today.
    Pulkstenis = [] { return core::now(); };
    auto* v = new QVBoxLayout(this);

    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    periods->setObjectName(QStringLiteral("GroupBox1"));
    auto* ph = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    ph->addWidget(DatumsNo);
    auto* lidz = new QLabel(QStringLiteral("-"), periods);
    lidz->setObjectName(QStringLiteral("Label1"));
    ph->addWidget(lidz);
    ph->addWidget(DatumsLidz);
    ph->addStretch();
    v->addWidget(periods);

    auto* grupas = new QGridLayout;
    // Builds one mode group per document kind. Each starts at index 0, which leaves that kind
    // untouched until the user or a saved setting says otherwise.
    const auto rezims = [&](const char* vards, const char* teksts, int rinda, int kol) {
        auto* g = new ui::RadioGroup(this, QString::fromLatin1(vards), QString::fromUtf8(teksts), Rezimi());
        g->setItemIndex(0);
        grupas->addWidget(g, rinda, kol);
        return g;
    };
    shParveitosana = rezims("shParveitosana", "Pārvietošana :", 0, 0);
    shIzrakstisana = rezims("shIzrakstisana", "Izrakstīšana :", 0, 1);
    shAtgriezsana = rezims("shAtgriezsana", "Atgriezšana :", 1, 0);
    shAtlikumi = rezims("shAtlikumi", "Preču atlikumi :", 1, 1);
    v->addLayout(grupas);

    const auto izvele = [&](const char* vards, const char* teksts) {
        auto* c = new QCheckBox(QString::fromUtf8(teksts), this);
        c->setObjectName(QString::fromLatin1(vards));
        v->addWidget(c);
        return c;
    };
    chkPedejaCena = izvele("chkPedejaCena", "Lietot pēdējo iepirkuma cenu, kas  nav 0");
    chk1PardCena = izvele("chk1PardCena", "Pārvietošanā, izrakstīšanā, atlikumos iep.cena = 1. pārd.cena");
    chkPakalpojumusNe = izvele("chkPakalpojumusNe", "Neapstrādāt pakalpojumus");
    chkIMEI = izvele("chkIMEI", "Meklēt pēc IMEI, ja ir (FIFO)");

    auto* auto_ = new QHBoxLayout;
    rdAutoPieskir = new ui::RadioGroup(
        this, QStringLiteral("rdAutoPieskir"), QStringLiteral("Dati par automātisko piešķiršanu"),
        {QStringLiteral("Neveikt "), QStringLiteral("Veikt kartu dienu plkst")});
    rdAutoPieskir->setItemIndex(0);
    auto_->addWidget(rdAutoPieskir);
    edAutoLaiks = new QLineEdit(QStringLiteral("12:00"), this);
    edAutoLaiks->setObjectName(QStringLiteral("edAutoLaiks"));
    edAutoLaiks->setMaximumWidth(70);
    auto_->addWidget(edAutoLaiks, 0, Qt::AlignBottom);
    auto_->addStretch();
    v->addLayout(auto_);

    auto* pogas = new QHBoxLayout;
    const auto poga = [&](const char* vards, const char* teksts) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QString::fromLatin1(vards));
        pogas->addWidget(b);
        return b;
    };
    // Hidden until RaditNepabeigtu has something to show. It enters the layout before the button
    // row does, so the notice stands above the buttons.
    lbNepabeigts = new QLabel(this);
    lbNepabeigts->setObjectName(QStringLiteral("lbNepabeigts"));
    lbNepabeigts->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    lbNepabeigts->setWordWrap(true);
    lbNepabeigts->hide();
    v->addWidget(lbNepabeigts);
    btAtlase = poga("btAtlase", "Atlase");
    btPieskirs = poga("btPieskirs", "&Piešķirt");
    btAtskaite = poga("btAtskaite", "Bez iepirkuma cenas");
    pogas->addStretch();
    BtClose = poga("BtClose", "Aizvērt");
    v->addLayout(pogas);
    StatusBar1 = Panelis(this, "StatusBar1");
    StatusBar2 = Panelis(this, "StatusBar2");
    v->addWidget(StatusBar1);
    v->addWidget(StatusBar2);

    connect(btAtlase, &QPushButton::clicked, this, [this] { btAtlaseClick(); });
    connect(btPieskirs, &QPushButton::clicked, this, [this] { btPieskirsClick(); });
    connect(btAtskaite, &QPushButton::clicked, this, [this] { btAtskaiteClick(); });
    connect(BtClose, &QPushButton::clicked, this, [this] { close(); });
    // Comes last, when all the controls and their names exist for the translation to work on.
    TranslateForm(this);
}

TIepCenSad::~TIepCenSad() = default;

void TIepCenSad::activated() {
    // costing writes every line's cost: a user who may only look does not assign it
    btPieskirs->setEnabled(VarPieskirt());
}

// Asks for the same edit right that the costing steps demand. Both the button state and
// btPieskirsClick use it, because an automatic run does not go through the button.
bool TIepCenSad::VarPieskirt() const {
    return VarRakstit(m_s.lietotajs, RakstitajaVeids::Pasizmaksa, Darbiba::Labot);
}

// The current month is set first, then the saved settings replace it where they exist. Opened on
// 14 February 2023 with nothing saved, the period is 1 to 28 February.
void TIepCenSad::created() {
    DatumsNo->setDate(MenesaPirmaDiena(core::today()));
    DatumsLidz->setDate(MenesaPedejaDiena(core::today()));
    LasitIestatijumus();
}

void TIepCenSad::LasitIestatijumus() {
    reg::RegKey r;
    // The key is opened without being created, so before the first save the defaults from the
    // constructor and created stay.
    if (!r.openKey(Atslega(), false)) return;
    // each value on its own: one missing leaves its control as it is and the others are still read
    const auto ir = [&r](const char* v) { return r.valueExists(QString::fromLatin1(v)); };
    if (ir("DatumsNo")) DatumsNo->setDate(r.readDate(QStringLiteral("DatumsNo")));
    if (ir("DatumsLidz")) DatumsLidz->setDate(r.readDate(QStringLiteral("DatumsLidz")));
    const std::pair<const char*, QCheckBox*> izveles[] = {{"PedejaCena", chkPedejaCena},
                                                          {"ParvIzrakst1PardCena", chk1PardCena},
                                                          {"PakalpojumusNe", chkPakalpojumusNe},
                                                          {"IMEI", chkIMEI}};
    for (const auto& [v, c] : izveles)
        if (ir(v)) c->setChecked(r.readBool(QString::fromLatin1(v)));
    const std::pair<const char*, ui::RadioGroup*> grupas[] = {{"ParvietosanaChk", shParveitosana},
                                                              {"IzrakstisanaChk", shIzrakstisana},
                                                              {"AtgriesanaChk", shAtgriezsana},
                                                              {"AtlikumiChk", shAtlikumi},
                                                              {"AutoPieskir", rdAutoPieskir}};
    // A stored index is forced into the group's range, so a damaged value cannot select an item
    // that does not exist. With three modes a stored 7 becomes 2 and -1 becomes 0; the automatic
    // group has two items, so there 7 becomes 1.
    for (const auto& [v, g] : grupas)
        if (ir(v))
            g->setItemIndex(std::clamp(r.readInteger(QString::fromLatin1(v)), 0, int(g->items().size()) - 1));
    if (ir("AutoLaiks")) edAutoLaiks->setText(r.readString(QStringLiteral("AutoLaiks")));
}

// Tries hours and minutes first, then hours, minutes and seconds: "9:05" and "9:05:30" both pass,
// "25:00" fails both. The output is written even on failure, as an invalid time, so a caller must
// test the result before using it.
bool TIepCenSad::LaiksDerigs(QTime* laiks) const {
    const QString t = edAutoLaiks->text().trimmed();
    QTime l = QTime::fromString(t, QStringLiteral("H:mm"));
    if (!l.isValid()) l = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (laiks) *laiks = l;
    return l.isValid();
}

// Writes the controls to the registry, or nothing at all when the time is invalid, since the test
// comes before the key is opened. The false result also matters to the callers: it keeps the
// window open on closing and stops the report.
bool TIepCenSad::SaglabatIestatijumus(bool aizverot) {
    QTime laiks;
    if (!LaiksDerigs(&laiks)) {
        ui::msg().show(
            TranslateLine(objectName(), QStringLiteral("SaglabatIestatijumus1"),
                          QStringLiteral("Automātiskās piešķiršanas laiks nav pareizs (jābūt SS:MM) !!!")),
            QString(), ui::Icon::Warning);
        edAutoLaiks->setFocus();
        return false;
    }
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeDate(QStringLiteral("DatumsNo"), DatumsNo->date());
    r.writeDate(QStringLiteral("DatumsLidz"), DatumsLidz->date());
    r.writeBool(QStringLiteral("PedejaCena"), chkPedejaCena->isChecked());
    r.writeBool(QStringLiteral("ParvIzrakst1PardCena"), chk1PardCena->isChecked());
    r.writeInteger(QStringLiteral("ParvietosanaChk"), shParveitosana->itemIndex());
    r.writeInteger(QStringLiteral("IzrakstisanaChk"), shIzrakstisana->itemIndex());
    r.writeInteger(QStringLiteral("AtgriesanaChk"), shAtgriezsana->itemIndex());
    r.writeInteger(QStringLiteral("AtlikumiChk"), shAtlikumi->itemIndex());
    r.writeInteger(QStringLiteral("AutoPieskir"), rdAutoPieskir->itemIndex());
    r.writeString(QStringLiteral("AutoLaiks"), edAutoLaiks->text().trimmed());
    // The next automatic time is the day after today at the entered hour: saved on 3 May with
    // 12:00, it becomes 4 May 12:00. Closing the window skips this, so merely shutting it does not
    // push the time a day further.
    if (!aizverot)
        r.writeDateTime(QStringLiteral("NextLaiks"), QDateTime(Pulkstenis().date().addDays(1), laiks));
    r.writeBool(QStringLiteral("PakalpojumusNe"), chkPakalpojumusNe->isChecked());
    r.writeBool(QStringLiteral("IMEI"), chkIMEI->isChecked());
    return true;
}

// Takes a snapshot by value, so the period that is checked is also the period that is run,
// whatever happens to the controls later. The group indexes become the modes 0 to 2 directly.
IepCenSadParametri TIepCenSad::Parametri() const {
    IepCenSadParametri p;
    p.no = DatumsNo->date();
    p.lidz = DatumsLidz->date();
    p.parvietosana = shParveitosana->itemIndex();
    p.izrakstisana = shIzrakstisana->itemIndex();
    p.atgriesana = shAtgriezsana->itemIndex();
    p.atlikumi = shAtlikumi->itemIndex();
    p.pedejaCena = chkPedejaCena->isChecked();
    p.pardCena1 = chk1PardCena->isChecked();
    p.bezPakalpojumiem = chkPakalpojumusNe->isChecked();
    p.imei = chkIMEI->isChecked();
    p.atlase = Atlase;
    p.lietotajs = m_s.lietotajs.LietotajaVards;
    return p;
}

// The fresh object replaces the one that held the user's departments, so they must be set again
// straight away. The dialog is reset too if it was already created; otherwise its old choices
// would come back the next time it is opened.
void TIepCenSad::NotiritAtlasi() {
    Atlase = TAtlasesRezultati();
    Atlase.IestatitLietotajaNodalas(m_s.lietotajs.LietotajaNodalas);
    if (m_atlase) m_atlase->AtcelVisasAtlasesClick();
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. They must not wipe a selection the user is still working with.
void TIepCenSad::showEvent(QShowEvent* e) {
    // a window shown again starts with no selection, in the dialog and in force alike
    if (!e->spontaneous()) {
        NotiritAtlasi();
        RaditNepabeigtu();
    }
    ui::Form::showEvent(e);
}

// Called on showing and after a run that finished, stopped or failed, because each of these can
// change whether an unfinished run has to be named.
void TIepCenSad::RaditNepabeigtu() {
    RaditNepabeigtoDarbu(lbNepabeigts, m_s.c, DarbaVeidi::Pasizmaksa);
}

// The dialog is created on first use and kept, so it remembers its choices between openings. All
// pages are hidden first, so that just the four pages that apply here are shown.
void TIepCenSad::btAtlaseClick() {
    if (!m_atlase) {
        m_atlase = new TAtlaseAtsk(this, *m_s.c, m_s.lietotajs);
        m_atlase->setObjectName(QStringLiteral("IepCenSadAtlase"));
        m_atlase->IestatitLietotajaNodalas();
    }
    m_atlase->PaslepptVisasLapas();
    for (QWidget* l : {m_atlase->Nodalas, m_atlase->Zovade, m_atlase->Klienti, m_atlase->PrecuGrupas})
        m_atlase->RaditLapu(l);
    m_atlase->showModal(this);
    // Copies only the results part of the dialog into Atlase. This happens however the dialog was
    // closed, so Atlase and the dialog agree afterwards.
    Atlase = static_cast<const TAtlasesRezultati&>(*m_atlase);
}

// Prefers the separate log connection when the session has one, otherwise uses the working
// connection. Without any connection the error is only displayed.
void TIepCenSad::Kluda(const QString& tag, const std::exception& e) {
    if (m_s.c)
        MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards, tag, e);
    else
        RaditKludu(tag, QString::fromUtf8(e.what()));
}

// Returns true only when the run reached its end and the settings were saved. Every check comes
// before the job starts, so a refusal leaves the costs untouched.
bool TIepCenSad::btPieskirsClick(bool automatiski) {
    if (!VarPieskirt()) return false;
    if (!m_s.c) return false;
    // The guard holds m_darbs until this method returns. A second click, AutoPieskirt or an
    // attempt to close the window is turned away meanwhile.
    ui::JobGuard guard(m_darbs);
    if (!guard.acquired()) return false;
    db::Connection& c = *m_s.c;
    const IepCenSadParametri p = Parametri();
    bool fifo = false;
    try {
        // SaglabatIestatijumus repeats the test, shows the warning and returns false. Checking
        // here keeps a long run from finishing only to fail on saving its settings.
        if (!LaiksDerigs()) return SaglabatIestatijumus(false);
        if (p.no > p.lidz) {
            ui::msg().show(TranslateLine(objectName(), QStringLiteral("btPieskirsClick4"),
                                         QStringLiteral("Perioda sākums ir pēc tā beigām !!!")),
                           QString(), ui::Icon::Warning);
            return false;
        }
        // Blocked days in the period stop the run unless the user holds the right to cost blocked
        // periods.
        if (!m_s.lietotajs.LAUTPASIZMBLOKPER && IrPeriodaBloketaDiena(c, p.no, p.lidz)) {
            ui::msg().show(
                TranslateLine(objectName(), QStringLiteral("btPieskirsClick1"),
                              QStringLiteral("Šajā periodā ir bloķētās dienas, sadalīt nedrīkst !!! \n "
                                             "(Sākumā jāatbloķē periods)")),
                QString(), ui::Icon::Warning);
            return false;
        }
        // The value 1 selects FIFO and any other the average method. It is read before the length
        // check, which depends on it.
        fifo = db::scalar<int>(c, QStringLiteral("SELECT ISIFIFO FROM N_ISI")) == 1;
        // refused before any question while an unfinished data reduction holds the recounts
        AtteiktPirmsNepabeigtasAttirisanas(c, DarbaVeidi::Pasizmaksa);
    } catch (const std::exception& e) {
        Kluda(QStringLiteral("TIepCenSad.btPieskirsClick"), e);
        return false;
    }
    // The limit applies to the average method alone and counts the days between the two dates.
    // From 1 January to 11 April 2023 is exactly 100 and passes; 12 April is refused.
    if (!fifo && p.no.daysTo(p.lidz) > 100) {
        ui::msg().show(
            TranslateLine(objectName(), QStringLiteral("btPieskirsClick2"),
                          QStringLiteral("Vidējai svērtai cenai periods nedrīkst pārsniegt 100 dienas !!!")),
            QString(), ui::Icon::Warning);
        return false;
    }
    // A single kind in mode 2 is enough to ask, as that mode also replaces costs that lines
    // already have. An automatic run skips the question, which would otherwise hold it up until
    // somebody answered.
    const bool visiNoJauna =
        p.parvietosana == 2 || p.izrakstisana == 2 || p.atgriesana == 2 || p.atlikumi == 2;
    if (visiNoJauna && !automatiski &&
        ui::msg().ask(
            TranslateLine(objectName(), QStringLiteral("btPieskirsClick3"),
                          QStringLiteral("Vai tiešām vēlaties piešķirt pašizmaksu visiem no jauna ?")),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return false;

    TMylaiks laiks;
    laiks.AtzimetSakumu();
    StatusBar1->clear();
    bool izdevas = false;
    IepCenSadSkaits skaits;
    try {
        // The job reports in two ways: an exception is an error to show, while false means it did
        // not complete. Both refresh the unfinished-run notice and leave before the last-run time
        // and the settings are written.
        izdevas = ui::runJob(this, windowTitle(), [&](ui::IProgress& progress) {
            skaits = fifo ? PieskirtFIFO(c, m_s.lietotajs, p, progress)
                          : PieskirtVidejo(c, m_s.lietotajs, p, progress);
        });
    } catch (const std::exception& e) {
        RaditNepabeigtu();
        Kluda(QStringLiteral("TIepCenSad.btPieskirsClick"), e);
        return false;
    }
    if (!izdevas) {
        RaditNepabeigtu();
        return false;
    }
    {
        // Reached only after a complete run, so this time does not move for a stopped or failed
        // one.
        reg::RegKey r;
        r.openKey(Atslega(), true);
        r.writeDateTime(QStringLiteral("LastIepCenSadLaiks"), Pulkstenis());
    }
    // The second number is part of the first: 120 and 5 mean that 115 lines got a price that was
    // found and 5 kept the cost they had.
    StatusBar1->setText(
        TranslateLine(objectName(), QStringLiteral("btPieskirsClick5"),
                      QStringLiteral("Pašizmaksa piešķirta %1 rindām, %2 bez cenas (paliek iepriekšējā)"),
                      {QString::number(skaits.rindas), QString::number(skaits.bezCenas)}));
    // Has its own error handling because the costs are already written by now. If the names cannot
    // be read, the error is reported and the run still counts as done.
    if (!skaits.nenoturetas.isEmpty()) {
        QString atstatas;
        try {
            atstatas = NenoturetoPrecuTeksts(c, skaits.nenoturetas);
        } catch (const std::exception& e) {
            Kluda(QStringLiteral("TIepCenSad.btPieskirsClick"), e);
        }
        StatusBar1->setWordWrap(true);
        StatusBar1->setText(StatusBar1->text() + QLatin1Char('\n') + atstatas);
    }
    RaditNepabeigtu();
    StatusBar2->setText(laiks.KopejaisLaiks());
    // Saving here also moves the next automatic time to tomorrow.
    return SaglabatIestatijumus(false);
}

// The running check comes before show, because showing a hidden window clears the selection. A run
// started from a hidden window therefore uses only the user's departments, while one started with
// the window open uses the selection in force.
bool TIepCenSad::AutoPieskirt() {
    if (m_darbs) return false;
    if (!isVisible()) show();
    return btPieskirsClick(true);
}

void TIepCenSad::btAtskaiteClick() {
    if (!SaglabatIestatijumus(false)) return;
    // The opener may be unset or may return no form; in both cases nothing is opened, though the
    // settings have been saved.
    const AtskaitesFormasAtvertajs& a = PrBeziepCenasAtvertajs();
    TAtskaitesForma* f = a ? a(this) : nullptr;
    if (!f) return;
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), Atlase.NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), Atlase.NodalaNoWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"), Atlase.NodalaUzWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), Atlase.PreceWhere);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), Atlase.NodaluTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("PrecuAtlase"), Atlase.PrecuTeksts);
    f->UzstaditPeriodu(DatumsNo->date(), DatumsLidz->date());
    const QString df = QStringLiteral("dd.MM.yyyy");
    f->UzstaditVirsrakstu(TranslateLine(QStringLiteral("TIepCenSad"), QStringLiteral("btAtskaiteClick"),
                                        QStringLiteral("ZOVADE BEZ IEPIRKUMA CENAS")) +
                          QLatin1Char(' ') + DatumsNo->date().toString(df) + QLatin1Char('-') +
                          DatumsLidz->date().toString(df));
    f->Skatit(this);
}

// Closing is refused during a run, whose job still uses this window, and also when the automatic
// time is invalid, so that the user can correct it.
bool TIepCenSad::closing() {
    if (m_darbs) return false;
    return SaglabatIestatijumus(true);
}

// There is one window at a time: a later call ignores its owner argument and only hands over the
// new session. The destroyed signal clears the pointer, so the next call builds a new window
// instead of using a deleted one.
TIepCenSad* GetIepCenSad(QWidget* owner, const SesijasVide& s) {
    if (!IepCenSad) {
        IepCenSad = new TIepCenSad(owner, s);
        QObject::connect(IepCenSad, &QObject::destroyed, [] { IepCenSad = nullptr; });
    } else {
        IepCenSad->IestatitSesiju(s);
    }
    return IepCenSad;
}
