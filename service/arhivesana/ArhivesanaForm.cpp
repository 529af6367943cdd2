/*
 * Runs the window that backs up the working database by hand or unattended. Its fields are loaded
 * from the registry when the window is created and written back before a run, after a successful
 * one and on closing. A run checks the fields, gathers them with the session's user and password
 * into one job, and hands that to Arhivet inside ui::runJob, which does the copying and packing.
 * The m_darbs flag ties these together: while it is set, neither a second run nor closing is let
 * through. A run that makes its archive closes the window.
 */
#include "service/arhivesana/ArhivesanaForm.h"

#include "common/output/Excelexport.h"
#include "common/data/Epasts.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/db/Connection.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "service/arhivesana/ArhivesanaDati.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Null until GetArhivesana makes the window, and null again once that window is destroyed.
TArhivesana* Arhivesana = nullptr;

namespace {

QString Atslega() {
    return reg::root() + QStringLiteral("\\Arhivs");
}

} // namespace

// Builds the widgets with their starting values only; the stored settings are read later, in
// created().
TArhivesana::TArhivesana(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("Arhivesana")), m_s(s) {
    setWindowTitle(QStringLiteral("Datu rezerves kopijas veidošana"));
    // The day in the archive's name and the date of the next automatic run both come from this
    // callable, so replacing it moves both together.
    Pulkstenis = [] { return core::now(); };
    if (m_s.c) DatuBazesVards = m_s.c->params().database;
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const auto lauks = [&](const char* vards) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(vards));
        e->setMinimumWidth(420);
        ui::enterMovesOn(e);
        return e;
    };
    const auto uzraksts = [&](const char* vards, const char* teksts, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setObjectName(QString::fromLatin1(vards));
        l->setBuddy(buddy);
        return l;
    };
    BitBtn3 = new QPushButton(QStringLiteral("Arhīva novietošanas katalogs un faila vārds :"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setAutoDefault(false);
    shArhivaKatalogs = lauks("shArhivaKatalogs");
    g->addWidget(BitBtn3, 0, 0);
    g->addWidget(shArhivaKatalogs, 0, 1, 1, 2);
    shArhivaVards = lauks("shArhivaVards");
    shArhivaVards->setMinimumWidth(160);
    // The same limit at which DrossArhivaVards cuts a name, so a name typed here does not lose its
    // end there.
    shArhivaVards->setMaxLength(120);
    g->addWidget(uzraksts("Label1", "Arhīva vārds :", shArhivaVards), 1, 0, Qt::AlignRight);
    g->addWidget(shArhivaVards, 1, 1);
    chkVeidotNoDat = new QCheckBox(QStringLiteral("Arhīva vārdu veidot no datuma"), this);
    chkVeidotNoDat->setObjectName(QStringLiteral("chkVeidotNoDat"));
    g->addWidget(chkVeidotNoDat, 1, 2);
    shArhPrepare = lauks("shArhPrepare");
    g->addWidget(uzraksts("Label2", "Arhīva sagatavošanas rinda :", shArhPrepare), 2, 0, Qt::AlignRight);
    g->addWidget(shArhPrepare, 2, 1, 1, 2);
    v->addLayout(g);
    chkEMail = new QCheckBox(QStringLiteral("Datus nosūtīt uz e-mail"), this);
    chkEMail->setObjectName(QStringLiteral("chkEMail"));
    v->addWidget(chkEMail);

    auto* auto_ = new QHBoxLayout;
    // The order of the choices is part of the stored settings: the index is saved as AutoArhivs, 0
    // for no automatic backup and 1 for daily.
    rdAutoArhivs = new ui::RadioGroup(
        this, QStringLiteral("rdAutoArhivs"), QStringLiteral("Dati par automātisko arhivēšanu"),
        {QStringLiteral("Neveikt "), QStringLiteral("Veikt kartu dienu plkst")});
    rdAutoArhivs->setItemIndex(0);
    auto_->addWidget(rdAutoArhivs);
    edAutoLaiks = new QLineEdit(QStringLiteral("12:00"), this);
    edAutoLaiks->setObjectName(QStringLiteral("edAutoLaiks"));
    edAutoLaiks->setMaximumWidth(70);
    // Eight characters hold the longest form LaiksDerigs accepts, such as 12:30:00.
    edAutoLaiks->setMaxLength(8);
    ui::enterMovesOn(edAutoLaiks);
    auto_->addWidget(edAutoLaiks, 0, Qt::AlignBottom);
    auto_->addStretch();
    v->addLayout(auto_);

    auto* pogas = new QHBoxLayout;
    btArhivet = new QPushButton(QStringLiteral("Arhivēt"), this);
    btArhivet->setObjectName(QStringLiteral("btArhivet"));
    btArhivet->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("Aizvērt"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    pogas->addWidget(btArhivet);
    pogas->addStretch();
    pogas->addWidget(BitBtn2);
    v->addLayout(pogas);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    v->addWidget(StatusBar1);

    // Ticking the box overwrites the typed name at once; clearing it leaves the name there to be
    // edited. LasitIestatijumus sets the box too, so a stored tick also ends up here.
    connect(chkVeidotNoDat, &QCheckBox::toggled, this, [this](bool on) {
        if (on) VardsIzDatuma();
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(btArhivet, &QPushButton::clicked, this, [this] { btArhivetClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    // Comes last, when all the widgets above exist.
    TranslateForm(this);
}

// A window already open takes over the new session while its fields keep what was typed.
void TArhivesana::IestatitSesiju(const SesijasVide& s) {
    m_s = s;
    if (m_s.c) DatuBazesVards = m_s.c->params().database;
}

// The order matters: the date name depends on the stored tick box, and the search for the tool on
// the stored command, so the settings are read first.
void TArhivesana::created() {
    LasitIestatijumus();
    // A stored empty time would have replaced the 12:00 set by the constructor, and
    // SaglabatIestatijumus refuses an empty time, which would block both the backup and closing.
    if (edAutoLaiks->text().trimmed().isEmpty()) edAutoLaiks->setText(QStringLiteral("12:00"));
    VardsIzDatuma();
    AtrastRiku();
}

void TArhivesana::LasitIestatijumus() {
    reg::RegKey r;
    // The key is not created just for reading; without it the constructor's values stand.
    if (!r.openKey(Atslega(), false)) return;
    // Each value is tested by itself, so one missing from the key leaves its field as it was
    // instead of emptying it.
    const auto ir = [&r](const char* v) { return r.valueExists(QString::fromLatin1(v)); };
    if (ir("Katalogs")) shArhivaKatalogs->setText(r.readString(QStringLiteral("Katalogs")));
    if (ir("FailaVards")) shArhivaVards->setText(r.readString(QStringLiteral("FailaVards")));
    if (ir("VeidotNoDat")) chkVeidotNoDat->setChecked(r.readBool(QStringLiteral("VeidotNoDat")));
    // a password an earlier version stored in the command is dropped here, and with the next save
    // from the settings too
    if (ir("ArhPrepare"))
        shArhPrepare->setText(
            GbakKomandasTeksts(LasitGbakKomandu(r.readString(QStringLiteral("ArhPrepare")))));
    // Forces a stored number onto one of the two choices: 5 becomes 1 and -1 becomes 0.
    if (ir("AutoArhivs"))
        rdAutoArhivs->setItemIndex(std::clamp(r.readInteger(QStringLiteral("AutoArhivs")), 0, 1));
    if (ir("AutoArhLaiks")) edAutoLaiks->setText(r.readString(QStringLiteral("AutoArhLaiks")));
}

// Leaves the command alone when its tool exists. Otherwise tries the standard installation paths,
// and asks the clerk only if they hold none. A tool found this way replaces the whole command,
// options included, with the default ones.
void TArhivesana::AtrastRiku() {
    const GbakKomanda k = LasitGbakKomandu(shArhPrepare->text());
    if (!k.riks.isEmpty() && QFileInfo(k.riks).isFile()) return;
    const QString lietotajs = m_s.c ? m_s.c->params().user : QString();
    QString riks = StandartaGbak();
    if (riks.isEmpty())
        riks = ui::files().openFile(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("FormCreate1"),
                                                  QStringLiteral("Kur atrodas gbak.exe fails ?")),
                                    QStringLiteral("EXE faili|*.EXE|Visi faili|*"));
    // The clerk cancelled the dialog: the field stays as it was, and Arhivet reports the absent
    // tool when a backup is run.
    if (riks.isEmpty()) return;
    shArhPrepare->setText(
        GbakKomandasTeksts({QDir::toNativeSeparators(riks), NoklusetasGbakOpcijas(lietotajs)}));
}

// Does nothing when the box is off, so a typed name survives. Veikt calls it again before each
// run, so a window left open past midnight names the archive by the new day: on 5 March 2025 it
// gives 05032025.
void TArhivesana::VardsIzDatuma() {
    if (chkVeidotNoDat->isChecked()) shArhivaVards->setText(ArhivaVardsNoDatuma(Pulkstenis().date()));
}

namespace {

// The field holds the archive file its dialog chose, or a folder the clerk typed (one that exists, or
// a name with no extension): that folder itself, never its parent.
QString ArhivaMapeNoLauka(const QString& teksts) {
    // "D:\Arh\aa.zip" gives D:/Arh, while "D:\Arh" gives itself even before it exists. A folder
    // with a point in its name, such as "D:\Arh.old", counts as a folder only if it exists;
    // otherwise "old" is taken for an extension and the result is D:/. Both callers test for an
    // empty field first.
    const QFileInfo f(teksts);
    return f.isDir() || f.suffix().isEmpty() ? f.absoluteFilePath() : f.absolutePath();
}

} // namespace

void TArhivesana::BitBtn3Click() {
    QString fails = shArhivaKatalogs->text().trimmed();
    const QString mape = fails.isEmpty() ? QString() : ArhivaMapeNoLauka(fails);
    // The dialog needs some file name to open on when the field holds a folder. Only the folder of
    // the choice is used in a run: with "D:\Arh\aa.zip" here and 05032025 as the name, the archive
    // is D:/Arh/05032025.zip.
    if (!fails.isEmpty() && !QFileInfo(fails).isFile()) fails = QDir(mape).filePath(QStringLiteral("aa.zip"));
    const QString izvele =
        ui::files().saveFile(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("BitBtn3Click1"),
                                           QStringLiteral("Kur novietot arhīvu ?")),
                             QStringLiteral("ZIP faili|*.ZIP"), mape, QFileInfo(fails).fileName());
    if (!izvele.isEmpty()) shArhivaKatalogs->setText(QDir::toNativeSeparators(izvele));
}

// Accepts hours with one or two digits, with or without seconds: 9:05, 09:05 and 09:05:30 pass,
// 24:00 does not. The result is written out even when invalid, so callers go by the return value;
// the pointer may be null.
bool TArhivesana::LaiksDerigs(QTime* laiks) const {
    const QString t = edAutoLaiks->text().trimmed();
    QTime l = QTime::fromString(t, QStringLiteral("H:mm"));
    if (!l.isValid()) l = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (laiks) *laiks = l;
    return l.isValid();
}

// Returns false with nothing written when the time is wrong, even if the automatic backup is
// switched off. Veikt then does not start and closing() keeps the window open.
bool TArhivesana::SaglabatIestatijumus(bool arNakamoLaiku) {
    QTime laiks;
    if (!LaiksDerigs(&laiks)) {
        Zinot(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("SaglabatIestatijumus1"),
                            QStringLiteral("Automātiskās arhivēšanas laiks nav pareizs (jābūt SS:MM) !!!")));
        edAutoLaiks->setFocus();
        return false;
    }
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeString(QStringLiteral("Katalogs"), shArhivaKatalogs->text().trimmed());
    r.writeString(QStringLiteral("FailaVards"), shArhivaVards->text().trimmed());
    r.writeBool(QStringLiteral("VeidotNoDat"), chkVeidotNoDat->isChecked());
    r.writeInteger(QStringLiteral("AutoArhivs"), rdAutoArhivs->itemIndex());
    r.writeString(QStringLiteral("AutoArhLaiks"), edAutoLaiks->text().trimmed());
    // Reading the command and writing it out again drops a typed password and evens out the
    // quotes: C:\fb\gbak.exe -g -pas x is stored as "C:\fb\gbak.exe" -g.
    r.writeString(QStringLiteral("ArhPrepare"), GbakKomandasTeksts(LasitGbakKomandu(shArhPrepare->text())));
    // The next run is set for tomorrow at the chosen time, whatever the hour of this one: a backup
    // made on 5 March at 17:40 with 12:00 in the field gives 6 March 12:00.
    if (arNakamoLaiku)
        r.writeDateTime(QStringLiteral("NextLaiks"), QDateTime(Pulkstenis().date().addDays(1), laiks));
    return true;
}

void TArhivesana::Zinot(const QString& teksts) {
    ui::msg().show(teksts, QString(), ui::Icon::Warning);
}

// True only when the archive was made; after a refusal, a failure or a stop the window stays open.
// The work sits in Veikt so that its guard is gone before close(), since closing() refuses while
// m_darbs is set.
bool TArhivesana::btArhivetClick(bool automatiski) {
    if (m_darbs) return false;
    const bool izdevas = Veikt(automatiski);
    // closed once the backup no longer holds the window
    if (izdevas) close();
    return izdevas;
}

bool TArhivesana::Veikt(bool automatiski) {
    // Arhivet lets window events through while the tool runs, so another click can arrive in the
    // middle of a backup; the guard turns it away.
    ui::JobGuard sargs(m_darbs);
    if (!sargs.acquired()) return false;
    // An automatic run may come before the window was ever shown; the settings have to be in the
    // fields before they are used below.
    ensureCreated();
    VardsIzDatuma();
    if (!SaglabatIestatijumus(false)) return false;
    if (shArhivaKatalogs->text().trimmed().isEmpty()) {
        Zinot(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClick1"),
                            QStringLiteral("Nav izvēlēts arhīva katalogs !!!")));
        if (!automatiski) shArhivaKatalogs->setFocus();
        return false;
    }
    // The cleaned name goes to the job only, the field keeps what was typed: "arh/Mana kopija"
    // becomes Manakopija. A name made up wholly of dropped characters is refused like an empty
    // one.
    const QString vards = DrossArhivaVards(shArhivaVards->text());
    if (vards.isEmpty()) {
        Zinot(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClick2"),
                            QStringLiteral("Nav ievadīts arhīva faila vārds !!!")));
        if (!automatiski) shArhivaVards->setFocus();
        return false;
    }
    ArhivesanasDarbs d;
    d.datuBaze = DatuBazesVards;
    // Without a connection both stay empty; Arhivet then runs the tool as SYSDBA and passes no
    // password.
    if (m_s.c) {
        d.lietotajs = m_s.c->params().user;
        d.parole = m_s.c->params().password;
    }
    d.arhivaMape = ArhivaMapeNoLauka(shArhivaKatalogs->text().trimmed());
    d.vards = vards;
    // Read from the field again so that a password typed into the command does not reach the
    // tool's arguments; the session's password travels separately, in d.parole.
    d.komanda = LasitGbakKomandu(shArhPrepare->text());

    ArhivesanasRezultats r;
    StatusBar1->setText(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClickM1"),
                                      QStringLiteral("Sagatavoju datu bāzes kopiju ...")));
    const bool beidzas = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) { r = Arhivet(d, p); });
    // Must be tested before r: a stop by the user throws out of Arhivet, so r keeps its starting
    // value, which izdevies() would take for success.
    if (!beidzas) {
        StatusBar1->clear();
        return false;
    }
    if (!r.izdevies()) {
        StatusBar1->clear();
        // Written to the log connection when the session has one, otherwise to the main one. The
        // tool's own words go there, while the clerk sees only the general reason below.
        if (m_s.c && !r.zinojums.isEmpty())
            InsertErrorDB(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards,
                          QStringLiteral("TArhivesana.btArhivetClick"), r.zinojums);
        QString iemesls;
        switch (r.kluda) {
        case ArhivesanasKluda::NavRika:
            iemesls = TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClick4"),
                                    QStringLiteral("Datu bāzes kopēšanas rīks gbak nav atrasts."));
            break;
        case ArhivesanasKluda::NavMapes:
            iemesls = TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClick5"),
                                    QStringLiteral("Arhīva katalogs neeksistē."));
            break;
        case ArhivesanasKluda::RiksNeizdevas:
        case ArhivesanasKluda::TuksaKopija:
            iemesls =
                TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClick6"),
                              QStringLiteral("Datu bāzes kopiju neizdevās izveidot (sk. kļūdu žurnālu)."));
            break;
        case ArhivesanasKluda::ArhivsNeder:
        // Nav cannot get here, as izdevies() has already ruled it out; it is listed so that the
        // switch names each value.
        case ArhivesanasKluda::Nav:
            iemesls = TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClick7"),
                                    QStringLiteral("Arhīvu neizdevās ierakstīt vai nolasīt."));
            break;
        }
        ui::msg().show(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClick3"),
                                     QStringLiteral("Arhīva fails nav izveidots !!!")) +
                           QLatin1Char('\n') + iemesls,
                       QString(), ui::Icon::Warning);
        return false;
    }
    StatusBar1->setText(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClickM3"),
                                      QStringLiteral("Arhivēšana pabeigta.")));
    // Sent only now, when the archive has been read back and carries its final name. The session's
    // own mail service is preferred to the common one.
    if (chkEMail->isChecked()) {
        IServisaEpasts& pasts = m_s.pasts ? *m_s.pasts : ServisaEpasts();
        pasts.SendEMail(r.arhivs, QStringLiteral("GDB KOPIJA"), QString(), QString(), QString());
    }
    // The next automatic time moves only here, so a failed or stopped run leaves it where it was.
    // The save on closing does not touch it either.
    SaglabatIestatijumus(true);
    // the window closes after this: the clerk hears where the archive went
    if (!automatiski)
        ui::msg().show(TranslateLine(QStringLiteral("Arhivesana"), QStringLiteral("btArhivetClickM4"),
                                     QStringLiteral("Arhivēšana pabeigta. Arhīvs: %1"))
                           .arg(QDir::toNativeSeparators(r.arhivs)));
    return true;
}

bool TArhivesana::AutoArhivet() {
    if (m_darbs) return false;
    return btArhivetClick(true);
}

// Refuses while a backup runs, since the job still uses this window and its status line. Otherwise
// the settings are saved, and a wrong time keeps the window open until it is corrected.
bool TArhivesana::closing() {
    if (m_darbs) return false;
    return SaglabatIestatijumus(false);
}

// One window serves all callers: a later call hands it the new session, and the owner given then
// has no effect.
TArhivesana* GetArhivesana(QWidget* owner, const SesijasVide& s) {
    if (!Arhivesana) {
        Arhivesana = new TArhivesana(owner, s);
        // Clears the pointer however the window is destroyed, also together with its owner, so the
        // next call makes a new one instead of using a dead object.
        QObject::connect(Arhivesana, &QObject::destroyed, [] { Arhivesana = nullptr; });
    } else {
        Arhivesana->IestatitSesiju(s);
    }
    return Arhivesana;
}
