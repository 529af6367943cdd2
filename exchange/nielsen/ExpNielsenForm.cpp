/*
 * Lets the user set the upload place, account and period, then writes the week's files and sends
 * them off in one job that can be stopped. The constructor fills the controls with defaults and
 * lays the stored settings over them, and closing the window writes them back. The button checks
 * the account first and then calls MakeNielsenFiles, which reports its outcome as a text, empty
 * meaning success. Database connections and user come from the m_vide callback, asked at the time
 * of use, so nothing of the session is kept in the window.
 */
#include "exchange/nielsen/ExpNielsenForm.h"

#include "common/data/Kludas.h"
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/Valodas.h"
#include "common/logi/IestatijumuLauks.h"
#include "common/logi/Izskats.h"
#include "common/logi/StatusaSaraksts.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "exchange/nielsen/NielsenFaili.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TExpNielsen* ExpNielsen = nullptr;

namespace {

// One name serves as the form's name, the key its texts are translated under and the label given
// to the time log, so changing it touches all three.
const QString kForma = QStringLiteral("ExpNielsen");

// Both the loading in the constructor and saglabat build the key here, so they cannot drift apart.
QString Atslega() {
    return reg::root() + QStringLiteral("\\NielsenExp");
}

// The lookup key is plain ASCII, while the text carries Latvian letters and has to be read as
// UTF-8.
QString Teksts(const char* atslega, const char* teksts) {
    return TranslateLine(kForma, QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

} // namespace

// The order matters: controls are created first, then given defaults, and only then overwritten
// from the stored settings; translation and font come last, when all the controls exist.
TExpNielsen::TExpNielsen(QWidget* owner, std::function<SesijasVide()> vide)
    : ui::Form(owner, kForma), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Eksports uz Nielsen"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    const auto lauks = [&](int rinda, const char* vards, const char* etikete) {
        QLineEdit* e = IestatijumuLauks(g, rinda, 0, vards, QString::fromUtf8(etikete), true);
        e->setMinimumWidth(320);
        return e;
    };
    edFTPVieta = lauks(0, "edFTPVieta", "FTP atrašanās vieta :");
    edFTPVieta->setPlaceholderText(QStringLiteral("sftp.example.com/in/weekly"));
    edUserName = lauks(1, "edUserName", "Lietotāja vārds :");
    edParole = lauks(2, "edParole", "Parole :");
    edParole->setEchoMode(QLineEdit::Password);
    // the server's key as ssh tools print it: a session to any other server is refused
    edServeraAtslega = lauks(3, "edServeraAtslega", "Servera atslēga (SHA256) :");
    edServeraAtslega->setPlaceholderText(QStringLiteral("SHA256:..."));

    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), this);
    periods->setObjectName(QStringLiteral("grpPeriods"));
    auto* ph = new QHBoxLayout(periods);
    dtDatumsNo = ui::datePicker(periods, QStringLiteral("dtDatumsNo"));
    dtDatumsLidz = ui::datePicker(periods, QStringLiteral("dtDatumsLidz"));
    ph->addWidget(dtDatumsNo);
    ph->addWidget(dtDatumsLidz);
    ph->addStretch();
    v->addWidget(periods);

    auto* auto_ = new QHBoxLayout;
    chkAutoSagatavosana =
        new QCheckBox(QStringLiteral("Eksportēt automātiski par iepriekšējo nedēļu  :"), this);
    chkAutoSagatavosana->setObjectName(QStringLiteral("chkAutoSagatavosana"));
    cmbNedelasDiena = new QComboBox(this);
    cmbNedelasDiena->setObjectName(QStringLiteral("cmbNedelasDiena"));
    cmbNedelasDiena->addItems({QStringLiteral("Pirmdiena"), QStringLiteral("Otrdiena"),
                               QStringLiteral("Trešdiena"), QStringLiteral("Ceturtdiena"),
                               QStringLiteral("Piektdiena"), QStringLiteral("Sestdiena"),
                               QStringLiteral("Svētdiena")});
    // The items run from Monday at index 0 to Sunday at 6, so the default here is Wednesday. The
    // index itself is what gets stored, so reordering the items would change the meaning of saved
    // settings.
    cmbNedelasDiena->setCurrentIndex(2);
    auto_->addWidget(chkAutoSagatavosana);
    auto_->addWidget(cmbNedelasDiena);
    auto_->addStretch();
    v->addLayout(auto_);

    auto* pogas = new QHBoxLayout;
    btAtlase = new QPushButton(QStringLiteral("&Atlase "), this);
    btAtlase->setObjectName(QStringLiteral("btAtlase"));
    btExport = new QPushButton(QStringLiteral("Eksportēt"), this);
    btExport->setObjectName(QStringLiteral("btExport"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btAtlase);
    pogas->addStretch();
    pogas->addWidget(btExport);
    pogas->addWidget(btClose);
    v->addLayout(pogas);

    for (QWidget* l : {edFTPVieta, edUserName, edParole, edServeraAtslega})
        ui::enterMovesOn(l);
    // The selection form comes from the same call that MakeNielsenFiles reads NodalaWhere from.
    // All its pages are hidden and only Nodalas is shown again, as departments are the one thing
    // this export selects by.
    connect(btAtlase, &QPushButton::clicked, this, [this] {
        TAtlaseAtsk* a = RaditAtlaseAtskNielsen(this, *m_vide().c, m_vide().lietotajs);
        a->PaslepptVisasLapas();
        a->RaditLapu(a->Nodalas);
        a->showModal(this);
    });
    connect(btExport, &QPushButton::clicked, this, [this] { btExportClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { Aizvert(); });

    // The default period is the last full week, Monday to Sunday. On Wednesday 15.05.2024
    // dayOfWeek is 3, so the start goes back 9 days to 06.05. and the end 3 days to 12.05. On a
    // Sunday dayOfWeek is 7, which gives the week before, not the one ending that day. Stored
    // dates, when there are any, replace both.
    const QDate sodien = core::today();
    dtDatumsNo->setDate(sodien.addDays(-sodien.dayOfWeek() - 6));
    dtDatumsLidz->setDate(sodien.addDays(-sodien.dayOfWeek()));
    reg::RegKey r;
    // The key is opened without creating it, so a first run simply keeps the defaults. Each value
    // is tested for before it is read; a read that throws ends the loading, with the values
    // already read staying in the controls.
    if (r.openKey(Atslega(), false)) {
        try {
            if (r.valueExists(QStringLiteral("FTPVieta")))
                edFTPVieta->setText(r.readString(QStringLiteral("FTPVieta")));
            if (r.valueExists(QStringLiteral("UserName")))
                edUserName->setText(r.readString(QStringLiteral("UserName")));
            // The stored text is the protected form written by saglabat, so it has to pass through
            // Atklat before it is shown or used.
            if (r.valueExists(QStringLiteral("Parole")))
                edParole->setText(LietotajaAizsardziba().Atklat(r.readString(QStringLiteral("Parole"))));
            if (r.valueExists(QStringLiteral("ServeraAtslega")))
                edServeraAtslega->setText(r.readString(QStringLiteral("ServeraAtslega")));
            if (r.valueExists(QStringLiteral("AutoSagatavosana")))
                chkAutoSagatavosana->setChecked(r.readBool(QStringLiteral("AutoSagatavosana")));
            if (r.valueExists(QStringLiteral("DatumsNo")))
                dtDatumsNo->setDate(r.readDate(QStringLiteral("DatumsNo")));
            if (r.valueExists(QStringLiteral("DatumsLidz")))
                dtDatumsLidz->setDate(r.readDate(QStringLiteral("DatumsLidz")));
            // A stored number outside the list is pulled to its nearest end, 9 to 6 and -1 to 0,
            // because an index of -1 would leave the box with no day chosen.
            if (r.valueExists(QStringLiteral("NedelasDiena")))
                cmbNedelasDiena->setCurrentIndex(qBound(0, r.readInteger(QStringLiteral("NedelasDiena")), 6));
        } catch (const reg::Error&) {
            // an unreadable value keeps its default
        }
    }
    RaditAtlaseAtskNielsen(this, *m_vide().c, m_vide().lietotajs);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Values are written one after another, so a failure halfway keeps the new ones before it and the
// older ones after it. Nothing is thrown on, as this runs while the window is closing.
void TExpNielsen::saglabat() {
    try {
        reg::RegKey r;
        r.openKey(Atslega(), true);
        r.writeString(QStringLiteral("FTPVieta"), edFTPVieta->text());
        r.writeString(QStringLiteral("UserName"), edUserName->text());
        // The password is stored exactly as typed, without trimming, since a space may belong to
        // it.
        r.writeString(QStringLiteral("Parole"), LietotajaAizsardziba().Aizsargat(edParole->text()));
        r.writeString(QStringLiteral("ServeraAtslega"), edServeraAtslega->text().trimmed());
        r.writeBool(QStringLiteral("AutoSagatavosana"), chkAutoSagatavosana->isChecked());
        r.writeDate(QStringLiteral("DatumsNo"), dtDatumsNo->date());
        r.writeDate(QStringLiteral("DatumsLidz"), dtDatumsLidz->date());
        r.writeInteger(QStringLiteral("NedelasDiena"), cmbNedelasDiena->currentIndex());
    } catch (const std::exception&) {
        // a settings store that cannot be written keeps the older values
    }
}

// The only place the settings are saved, reached by the button through Aizvert as well as by the
// window's own close. Dates moved on by MakeNielsenFiles therefore reach the registry here.
void TExpNielsen::closeEvent(QCloseEvent* e) {
    saglabat();
    ui::Form::closeEvent(e);
}

void TExpNielsen::Aizvert() {
    close();
}

void TExpNielsen::btExportClick() {
    // A negative result ends the press before any file is written.
    if (ParbauditFtpKontu(edFTPVieta->text().trimmed(), edUserName->text().trimmed(), edParole->text()) < 0)
        return;
    const QString kluda = MakeNielsenFiles();
    // A stopped run also returns a text, so it is shown in the second box, with the dates
    // unchanged.
    if (kluda.isEmpty())
        ui::msg().show(Teksts("btExportClick4", "Eksporta faili izveidoti !!!"));
    else
        ui::msg().show(Teksts("btExportClick5", "Eksports neizdevās, datumi netika mainīti:") +
                       QLatin1Char('\n') + kluda);
}

QString TExpNielsen::MakeNielsenFiles() {
    const SesijasVide v = m_vide();
    if (!v.c) return Teksts("MakeNielsenFiles1", "Nav savienojuma ar datu bāzi");
    // Time is logged over the log connection when the session has one, otherwise over the data
    // connection.
    m_laiks.Sakt(v.zurnals ? *v.zurnals : *v.c, v.lietotajs.LietotajaVards, kForma);
    QString kluda;
    // Starts as true because a failure leaves runJob by exception and never assigns it; that way a
    // failure falls through to the kluda branch below and is not taken for a stop.
    bool beigts = true;
    try {
        NielsenDarbs d;
        d.no = dtDatumsNo->date();
        d.lidz = dtDatumsLidz->date();
        d.nodalas = RaditAtlaseAtskNielsen(this, *m_vide().c, m_vide().lietotajs)->NodalaWhere;
        d.mape = v.izvadesMape;
        // a long job that can be stopped; the automatic run gets no window unless it runs long
        beigts = ui::runJob(
            this, windowTitle(),
            [&](ui::IProgress& gaita) {
                // All the files are written before the first is sent, so a failure while writing
                // uploads nothing.
                const QStringList faili = RakstitNielsenFailus(*v.c, d, gaita);
                SutitNielsenFailus(edFTPVieta->text(), edUserName->text().trimmed(), edParole->text(),
                                   edServeraAtslega->text(), faili, gaita);
            },
            ui::ShowJob::WhenLong);
    } catch (const core::Error& e) {
        kluda = e.message();
    }
    // Placed before the returns below, so that the timing ends alike for a finished, a stopped and
    // a failed run.
    m_laiks.Beigt();
    // stopped: no failure to log, and the dates stay, so the next run makes the same week again
    if (!beigts) return Teksts("MakeNielsenFiles2", "Pārtraukts");
    if (!kluda.isEmpty()) {
        if (v.zurnals)
            InsertErrorDB(*v.zurnals, v.lietotajs.LietotajaVards, QStringLiteral("MakeNielsenFiles"), kluda);
        return kluda;
    }
    // Moves the period to the next week, 06.05.–12.05. becoming 13.05.–19.05. Both ends shift by
    // the same 7 days, so a period of another length keeps its length.
    if (chkAutoSagatavosana->isChecked()) {
        dtDatumsNo->setDate(dtDatumsNo->date().addDays(7));
        dtDatumsLidz->setDate(dtDatumsLidz->date().addDays(7));
    }
    return {};
}

TExpNielsen* GetExpNielsen(QWidget* owner, std::function<SesijasVide()> vide) {
    // The arguments count only when the window is created; later calls return the existing one and
    // ignore them.
    if (!ExpNielsen) {
        ExpNielsen = new TExpNielsen(owner, std::move(vide));
        // If the owner deletes the window, the pointer goes back to null, so the next call builds
        // a new one instead of returning a dangling pointer.
        QObject::connect(ExpNielsen, &QObject::destroyed, [] { ExpNielsen = nullptr; });
    }
    return ExpNielsen;
}
