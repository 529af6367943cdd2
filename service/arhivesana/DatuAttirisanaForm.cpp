/*
 * Lets a clerk set up and start the reduction of a firm's database, and keeps the file and command
 * settings in the registry between runs. created fills the window from the registry and from an
 * unfinished run's mark; IestatitSesiju brings it up to date when it is handed another session.
 * btProcessClick checks rights, day and copy, asks for confirmation, then makes or reuses the
 * archive copy, compares it with the working database and calls Attirit, all inside one job lock.
 * m_nepabeigtaDiena links these steps: while it holds a day, a run to another day is turned away.
 */
#include "service/arhivesana/DatuAttirisanaForm.h"

#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/NepabeigtaDarbaPiezime.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TextFit.h"
#include "service/arhivesana/DatuAttirisanaDati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TDatuAttirisana* DatuAttirisana = nullptr;

namespace {

// The key is shared by every firm opened by this user of the registry root, which is why the
// archive's name is stored with the database it belongs to (CopFails with CopFailsFirma).
QString AttirisanasAtslega() {
    return reg::root() + QStringLiteral("\\DatuAttirisana");
}

void AttirisanasZina(const QString& t) {
    ui::msg().show(t, QString(), ui::Icon::Warning);
}

// The tool's options for the copy and for the restore, the user named; the password is never among them.
QStringList KopijasOpcijas(const QString& lietotajs) {
    return NoklusetasGbakOpcijas(lietotajs);
}
// gbak's -c creates a new database and fails when the target already exists, so a restore with
// these options does not overwrite an earlier archive. An empty user name becomes SYSDBA.
QStringList AtjaunosanasOpcijas(const QString& lietotajs) {
    return {QStringLiteral("-c"), QStringLiteral("-v"), QStringLiteral("-USER"),
            lietotajs.isEmpty() ? QStringLiteral("SYSDBA") : lietotajs};
}

} // namespace

// Only builds and connects the widgets. The stored settings, the proposed day and the unfinished
// run's line are filled in by created.
TDatuAttirisana::TDatuAttirisana(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("DatuAttirisana")), m_s(s) {
    setWindowTitle(QStringLiteral("Datu samazināšana"));
    if (m_s.c) DatuBazesFails = m_s.c->params().database;
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    const auto uzraksts = [&](const char* vards, const char* teksts, QWidget* buddy, int rinda) {
        auto* l = new QLabel(QString::fromUtf8(teksts), this);
        l->setObjectName(QString::fromLatin1(vards));
        l->setBuddy(buddy);
        g->addWidget(l, rinda, 0, Qt::AlignRight);
    };
    const auto lauks = [&](const char* vards) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(vards));
        e->setMinimumWidth(420);
        ui::enterMovesOn(e);
        return e;
    };
    dtDatums = ui::datePicker(this, QStringLiteral("dtDatums"));
    uzraksts("Label1", "Uz kuru datumu veidot atlikumus :", dtDatums, 0);
    g->addWidget(dtDatums, 0, 1, Qt::AlignLeft);
    btGetKopijasFails = new QPushButton(QStringLiteral("Datu kopijas fails"), this);
    btGetKopijasFails->setObjectName(QStringLiteral("btGetKopijasFails"));
    btGetKopijasFails->setAutoDefault(false);
    shFails = lauks("shFails");
    // the copy a run on another workstation made is proposed with its whole path, which the unfinished
    // run's line names too
    ui::keepTextWhole(shFails, 60, 800);
    g->addWidget(btGetKopijasFails, 1, 0);
    g->addWidget(shFails, 1, 1);
    shArhPrepare = lauks("shArhPrepare");
    uzraksts("Label2", "Kopijas sagatavošanas rinda :", shArhPrepare, 2);
    g->addWidget(shArhPrepare, 2, 1);
    shArhRestore = lauks("shArhRestore");
    uzraksts("Label3", "Atjaunošanas no kopijas rinda :", shArhRestore, 3);
    g->addWidget(shArhRestore, 3, 1);
    v->addLayout(g);

    auto* vidus = new QHBoxLayout;
    auto* ko = new QGroupBox(QStringLiteral("Ko pārnest :"), this);
    ko->setObjectName(QStringLiteral("GroupBox1"));
    auto* kol = new QVBoxLayout(ko);
    const auto izvele = [&](const char* vards, const char* teksts) {
        auto* c = new QCheckBox(QString::fromUtf8(teksts), ko);
        c->setObjectName(QString::fromLatin1(vards));
        c->setChecked(true);
        kol->addWidget(c);
        return c;
    };
    chkZovade = izvele("chkZovade", "Preču atlikumus");
    chkKlientus = izvele("chkKlientus", "Klientu atlikumus");
    chkDzestDatus = izvele("chkDzestDatus", "Pēc aprēķina dzēst datus");
    vidus->addWidget(ko);
    // The order of the two items is part of the contract with Attirit: the item index goes
    // unchanged into AttirisanasParametri::iepCena, where 0 is the last purchase price and 1 the
    // average.
    rdIepCena = new ui::RadioGroup(
        this, QStringLiteral("rdIepCena"), QStringLiteral("Iepirkuma cena :"),
        {QStringLiteral("Pēdējās iepirkuma cenās"), QStringLiteral("Vidējās iepirkuma cenās")});
    rdIepCena->setItemIndex(0);
    vidus->addWidget(rdIepCena);
    auto* cenas = new QGroupBox(QStringLiteral("Pārdošanas cenas numurs"), this);
    cenas->setObjectName(QStringLiteral("GroupBox2"));
    auto* cl = new QVBoxLayout(cenas);
    cmbPardCenasNr = new QComboBox(cenas);
    cmbPardCenasNr->setObjectName(QStringLiteral("cmbPardCenasNr"));
    // Index and price number differ by one: the first entry, index 0, stands for PARDCENA1 and
    // index 12 for PARDCENA13. btProcessClick adds the one back.
    for (int i = 1; i <= 13; ++i)
        cmbPardCenasNr->addItem(QString::number(i));
    cl->addWidget(cmbPardCenasNr);
    vidus->addWidget(cenas);
    v->addLayout(vidus);
    lbNepabeigts = new QLabel(this);
    lbNepabeigts->setObjectName(QStringLiteral("lbNepabeigts"));
    lbNepabeigts->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    lbNepabeigts->setWordWrap(true);
    lbNepabeigts->hide();
    v->addWidget(lbNepabeigts);
    StatusList = new QListWidget(this);
    StatusList->setObjectName(QStringLiteral("StatusList"));
    StatusList->setMinimumHeight(160);
    v->addWidget(StatusList, 1);
    auto* pogas = new QHBoxLayout;
    btProcess = new QPushButton(QStringLiteral("Veikt procesu"), this);
    btProcess->setObjectName(QStringLiteral("btProcess"));
    btProcess->setAutoDefault(false);
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAutoDefault(false);
    pogas->addWidget(btProcess);
    pogas->addStretch();
    pogas->addWidget(btClose);
    v->addLayout(pogas);

    // Connected only after all the boxes exist and are ticked. IestatitDzesanu uses chkDzestDatus,
    // which is created last, so connecting inside izvele would reach a null pointer on the first
    // setChecked.
    connect(chkZovade, &QCheckBox::toggled, this, [this] { IestatitDzesanu(); });
    connect(chkKlientus, &QCheckBox::toggled, this, [this] { IestatitDzesanu(); });
    connect(btGetKopijasFails, &QPushButton::clicked, this, [this] { btGetKopijasFailsClick(); });
    connect(btProcess, &QPushButton::clicked, this, [this] { btProcessClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
}

// The child widgets are still alive here, since QWidget deletes them after this body has run, so
// their texts can be read. This also keeps the settings when the window is destroyed without
// passing through closing.
TDatuAttirisana::~TDatuAttirisana() {
    SaglabatIestatijumus();
}

// Called when the existing window is handed out again. The rights come first because they depend
// on the new session's user, and the unfinished run is read last so that its day and copy win over
// what the registry proposes.
void TDatuAttirisana::IestatitSesiju(const SesijasVide& s) {
    m_s = s;
    KomanduStavoklis();
    const QString bija = DatuBazesFails;
    if (m_s.c) DatuBazesFails = m_s.c->params().database;
    // The proposal is renewed only when the database changed. For the same firm the path the clerk
    // has typed stays, unless an unfinished run names its own copy.
    if (DatuBazesFails != bija) PiedavatKopijasFailu();
    RaditNepabeigtu();
}

void TDatuAttirisana::PiedavatKopijasFailu() {
    // the last run's archive is proposed only to the firm it was made of: another firm's run would
    // write over it
    reg::RegKey r;
    // A path is proposed only when both values exist and the stored firm equals DatuBazesFails
    // exactly. In every other case the field is emptied, and btProcessClick then asks for a file
    // before it goes on.
    const bool savs = r.openKey(AttirisanasAtslega(), false) && r.valueExists(QStringLiteral("CopFails")) &&
                      r.valueExists(QStringLiteral("CopFailsFirma")) &&
                      r.readString(QStringLiteral("CopFailsFirma")) == DatuBazesFails;
    shFails->setText(savs ? r.readString(QStringLiteral("CopFails")) : QString());
}

// Shows or hides the warning line and puts the form into the state the mark asks for. Called on
// creation, on a new session and after each run, so the day is read again from the database each
// time and not remembered from before.
void TDatuAttirisana::RaditNepabeigtu() {
    const bool nepabeigts = RaditNepabeigtoDarbu(lbNepabeigts, m_s.c, DarbaVeidi::DatuAttirisana);
    // the unfinished run is finished at its own day: proposed, and no other taken meanwhile
    m_nepabeigtaDiena = QDate();
    QString kopija;
    try {
        // The day is read before the copy. If the second read fails, the day is kept and still
        // binds the run, while the file field stays as it was.
        if (m_s.c && nepabeigts) {
            m_nepabeigtaDiena = NepabeigtasAttirisanasDiena(*m_s.c);
            kopija = NepabeigtasAttirisanasKopija(*m_s.c);
        }
    } catch (const db::Error&) {
        // the run itself refuses another day
    }
    // An invalid date means that no unfinished day is known, and the day already in the field is
    // left alone.
    if (m_nepabeigtaDiena.isValid()) dtDatums->setDate(m_nepabeigtaDiena);
    // and with the copy its run made before its first write, whichever workstation ran it: the rerun
    // checks that copy, and the unfinished run's line names it as the way back
    if (!kopija.isEmpty()) shFails->setText(QDir::toNativeSeparators(kopija));
}

// The order matters: default day first, then the registry's proposal, then the unfinished run,
// each overwriting the one before. The rights are applied after that, and the search for the tool
// comes last because it may open a dialog.
void TDatuAttirisana::created() {
    dtDatums->setDate(MenesaPirmaDiena(core::today()));
    reg::RegKey r;
    if (r.openKey(AttirisanasAtslega(), false)) {
        // a password an earlier version stored in the commands is dropped here
        if (r.valueExists(QStringLiteral("ArhPrepare")))
            shArhPrepare->setText(
                GbakKomandasTeksts(LasitGbakKomandu(r.readString(QStringLiteral("ArhPrepare")))));
        if (r.valueExists(QStringLiteral("ArhRestore")))
            shArhRestore->setText(
                GbakKomandasTeksts(LasitGbakKomandu(r.readString(QStringLiteral("ArhRestore")))));
    }
    PiedavatKopijasFailu();
    RaditNepabeigtu();
    KomanduStavoklis();
    // The stored tool is tested by the copy command alone. When its file is missing on this
    // computer, both lines are rebuilt with the same tool and the default options, so options
    // typed into either of them are replaced.
    const GbakKomanda k = LasitGbakKomandu(shArhPrepare->text());
    if (k.riks.isEmpty() || !QFileInfo(k.riks).isFile()) {
        QString riks = StandartaGbak();
        if (riks.isEmpty())
            riks = ui::files().openFile(TranslateLine(QStringLiteral("DatuAttirisana"),
                                                      QStringLiteral("FormCreate1"),
                                                      QStringLiteral("Kur atrodas gbak.exe fails ?")),
                                        QStringLiteral("EXE faili|*.EXE|Visi faili|*"));
        // When the standard place yields nothing and the clerk cancels the dialog, the command
        // lines stay as the registry gave them.
        if (!riks.isEmpty()) {
            const QString lietotajs = m_s.c ? m_s.c->params().user : QString();
            shArhPrepare->setText(
                GbakKomandasTeksts({QDir::toNativeSeparators(riks), KopijasOpcijas(lietotajs)}));
            shArhRestore->setText(
                GbakKomandasTeksts({QDir::toNativeSeparators(riks), AtjaunosanasOpcijas(lietotajs)}));
        }
    }
}

void TDatuAttirisana::KomanduStavoklis() {
    // grey whatever the reduction's right refuses
    btProcess->setEnabled(VarRakstit(m_s.lietotajs, RakstitajaVeids::DatuAttirisana, Darbiba::Labot));
    IestatitDzesanu();
}

// Runs on each toggle of the two balance boxes and whenever the rights are applied. Unticking the
// goods box also unticks and greys the deletion; ticking it again only makes the deletion
// available, so the clerk has to choose it anew.
void TDatuAttirisana::IestatitDzesanu() {
    // deleting without carrying the goods balances forward would lose the stock; the deletion asks the
    // reduction's delete right beside the run's own
    const bool var = chkZovade->isChecked() &&
                     VarRakstit(m_s.lietotajs, RakstitajaVeids::DatuAttirisana, Darbiba::Labot) &&
                     VarRakstit(m_s.lietotajs, RakstitajaVeids::DatuAttirisana, Darbiba::Dzest);
    if (!var) chkDzestDatus->setChecked(false);
    chkDzestDatus->setEnabled(var);
}

// The commands are parsed and written out again rather than stored as typed, so what reaches the
// registry has been through the same reading as in created. The archive and its firm are written
// together, because PiedavatKopijasFailu trusts one only by the other.
void TDatuAttirisana::SaglabatIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(AttirisanasAtslega(), true)) return;
    r.writeString(QStringLiteral("ArhPrepare"), GbakKomandasTeksts(LasitGbakKomandu(shArhPrepare->text())));
    r.writeString(QStringLiteral("ArhRestore"), GbakKomandasTeksts(LasitGbakKomandu(shArhRestore->text())));
    r.writeString(QStringLiteral("CopFails"), shFails->text().trimmed());
    r.writeString(QStringLiteral("CopFailsFirma"), DatuBazesFails);
}

// The window refuses to close while a run is going on, as the run's code still uses its widgets
// and its connection.
bool TDatuAttirisana::closing() {
    if (m_darbs) return false;
    SaglabatIestatijumus();
    return true;
}

void TDatuAttirisana::btGetKopijasFailsClick() {
    const QString f = ui::files().saveFile(
        TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btGetKopijasFailsClick1"),
                      QStringLiteral("Kur novietot arhīva failu ?")),
        QStringLiteral("zovade.gdb|*.gdb"), QFileInfo(shFails->text()).absolutePath(),
        QFileInfo(shFails->text()).fileName());
    if (!f.isEmpty()) shFails->setText(QDir::toNativeSeparators(f));
}

// The checks go from cheap to costly: rights, empty fields, day, the copy's presence, then the
// questions. Up to the job itself nothing is written but the registry settings, so a refusal or a
// No leaves the database as it was.
void TDatuAttirisana::btProcessClick() {
    if (!m_s.c || m_darbs) return;
    // refused before anything is asked: the run's data code refuses the same
    const bool dzest = chkDzestDatus->isChecked();
    // The right to run is asked every time, the delete right only when deletion is ticked. A run
    // that just carries balances therefore passes without the delete right.
    for (Darbiba d : {Darbiba::Labot, Darbiba::Dzest})
        if ((d == Darbiba::Labot || dzest) &&
            !VarRakstit(m_s.lietotajs, RakstitajaVeids::DatuAttirisana, d)) {
            AttirisanasZina(AtteikumaZina(RakstitajaVeids::DatuAttirisana, d));
            return;
        }
    const QString arhivs = shFails->text().trimmed();
    if (arhivs.isEmpty()) {
        AttirisanasZina(TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btProcessClick1"),
                                      QStringLiteral("Nav izvēlēts datu kopijas fails !!!")));
        shFails->setFocus();
        return;
    }
    if (cmbPardCenasNr->currentIndex() < 0) {
        AttirisanasZina(TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btProcessClick2"),
                                      QStringLiteral("Nav izvēlēts pārdošanas cenas Nr !!!")));
        cmbPardCenasNr->setFocus();
        return;
    }
    SaglabatIestatijumus();
    const QDate d = dtDatums->date();
    // Finishing an interrupted run to another day would mix two sets of opening balances, so the
    // clerk is sent back to the date. The same refusal stands in Attirit, for a mark set after
    // this window read it.
    if (m_nepabeigtaDiena.isValid() && d != m_nepabeigtaDiena) {
        AttirisanasZina(CitaAttirisanasDiena(m_nepabeigtaDiena));
        dtDatums->setFocus();
        return;
    }
    // of a server's database the copy is the server's, at the path typed on that server
    const QString vieta = AttirisanasKopijasVieta(DatuBazesFails, arhivs);
    // Decided once and used to the end: it selects the question about an existing copy, whether a
    // copy is made, and how strictly ParbauditArhivu compares.
    const bool ir = AttirisanasKopijaIr(m_s.c->params(), vieta);
    // Only a missing copy matters here; one that is present is checked later like any other. When
    // the mark names no copy, or it can't be read, the run goes on to the ordinary questions.
    if (!ir && m_nepabeigtaDiena.isValid()) {
        // the unfinished run's copy is the way back: never made again of the half-reduced firm
        QString kopija, dators;
        try {
            kopija = NepabeigtasAttirisanasKopija(*m_s.c);
            dators = NepabeigtasAttirisanasDators(*m_s.c);
        } catch (const db::Error&) {
        }
        if (!kopija.isEmpty()) {
            // The computer is named only when the database is on a server and the copy has a local
            // path, since then the file has to be looked for on that one workstation. With a
            // remote copy, or a local database, the path alone says where it is.
            AttirisanasZina(NepabeigtasKopijasNav(
                kopija, db::isRemotePath(kopija) || !db::isRemotePath(DatuBazesFails) ? QString() : dators));
            shFails->setFocus();
            return;
        }
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btProcessClickQ2"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst datus, kas vecāki par ")) +
                          d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" ?"),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    // Attachments are counted only for a run that deletes, because carrying balances alone takes
    // no document from a project. A failed count ends the attempt, so the clerk never goes on
    // without knowing the number.
    if (chkDzestDatus->isChecked()) {
        int saites = 0;
        try {
            saites = ProjektuSaitesPirms(*m_s.c, d);
        } catch (const std::exception& e) {
            MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards,
                          QStringLiteral("TDatuAttirisana.btProcessClick"), e);
            return;
        }
        if (saites > 0 &&
            ui::msg().ask(
                TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btProcessClickQ3"),
                              QStringLiteral("Projektiem piesaistīti %1 dokumenti, kas vecāki par %2: "
                                             "tie tiks dzēsti, un projekti tos vairs nerādīs.\n\n"
                                             "Vai turpināt procesu ?"),
                              {QString::number(saites), d.toString(QStringLiteral("dd.MM.yyyy"))}),
                QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
            return;
    }
    // An existing file is reused and not overwritten, so the clerk has to agree to that. No is the
    // default button, and declining leads back to the file field to pick another name.
    if (ir &&
        ui::msg().ask(TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btProcessClickQ1"),
                                    QStringLiteral("Šāds datu kopijas fails jau eksistē.\n Kopija netiks "
                                                   "izveidota.\n\n Vai turpināt procesu ?")),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes) {
        shFails->setFocus();
        return;
    }
    // Marks the form busy until this method returns, which blocks a second click on the process
    // button and keeps closing from letting the window go.
    ui::JobGuard sargs(m_darbs);
    // a run to its end takes the unfinished one's line away, before the clerk is told how it ended
    auto pec = qScopeGuard([this] { RaditNepabeigtu(); });
    // Refreshes the warning line early, before a message box is shown, and dismisses the guard so
    // that the refresh doesn't run twice. The guard itself remains for an exit that reaches
    // neither call.
    const auto beidzies = [&] {
        pec.dismiss();
        RaditNepabeigtu();
    };
    const db::ConnectParams galvenie = m_s.c->params();
    QString kluda;
    // the log is a working file: the user's report folder, else the private one
    const QString izvade = m_s.izvadesMape.isEmpty() ? DokumentuIzvade::DarbaKopijuMape() : m_s.izvadesMape;
    bool kope = false; // the stop came while the archive copy was made
    try {
        // The lambda reports an expected failure through kluda and returns normally; a stop is
        // seen in the result of runJob, and other failures arrive as exceptions. The three are
        // handled separately below.
        const bool pabeigts = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            // held from before the archive copy, so a second workstation is told before it copies
            DarbaSledzene slegs(*m_s.c, m_s.lietotajs.LietotajaVards, DarbaVeidi::DatuAttirisana,
                                QStringLiteral("Datu attīrīšana"), true);
            if (!ir) {
                AttirisanasKopija k{DatuBazesFails,
                                    galvenie.user,
                                    galvenie.password,
                                    vieta,
                                    LasitGbakKomandu(shArhPrepare->text()),
                                    LasitGbakKomandu(shArhRestore->text())};
                // The flag is cleared only when the call returns, with or without an error text.
                // If a stop unwinds out of the copying, it stays true and the clerk is told that
                // no copy was made.
                kope = true;
                kluda = VeidotAttirisanasKopiju(k, p);
                kope = false;
                if (!kluda.isEmpty()) return;
            }
            // The archive is opened with the user and password of the working connection; only the
            // database path differs.
            db::ConnectParams a = galvenie;
            a.database = vieta;
            // With a copy just made the last argument is true and the numbers of documents must be
            // equal. With a reused one it is false, and more documents in the archive than in the
            // working database are accepted.
            kluda = ParbauditArhivu(*m_s.c, a, d, !ir);
            if (!kluda.isEmpty()) return;
            AttirisanasParametri ap;
            ap.datums = d;
            ap.preces = chkZovade->isChecked();
            ap.klienti = chkKlientus->isChecked();
            ap.dzest = chkDzestDatus->isChecked();
            ap.iepCena = rdIepCena->itemIndex();
            ap.pardCenasNr = cmbPardCenasNr->currentIndex() + 1;
            ap.kopija = vieta;
            ui::WidgetProgress saraksts(nullptr, StatusList);
            // Sends each log line both to the job's progress and to the list in the window. Range
            // and steps go to the first only, and cancelling is asked of it alone, so the list
            // can't stop the run.
            struct Abi : ui::IProgress {
                ui::IProgress &a, &b;
                Abi(ui::IProgress& x, ui::IProgress& y) : a(x), b(y) {}
                void setRange(int m) override { a.setRange(m); }
                void step(int by) override { a.step(by); }
                void line(const QString& t, bool r) override {
                    a.line(t, true);
                    b.line(t, r);
                }
                bool cancelled() const override { return a.cancelled(); }
            } abi(p, saraksts);
            // Reached only with a copy that passed the check, so nothing is carried or deleted
            // before there is a way back.
            Attirit(*m_s.c, m_s.lietotajs, ap, QDir(izvade).filePath(QStringLiteral("ATTIRISANA.LOG")), abi);
        });
        beidzies();
        if (!pabeigts) {
            // the copy leaves nothing behind and the firm untouched: the clerk hears both
            if (kope)
                AttirisanasZina(TranslateLine(
                    QStringLiteral("DatuAttirisana"), QStringLiteral("btProcessClick4"),
                    QStringLiteral("Datu kopijas veidošana pārtraukta: kopija netika izveidota, "
                                   "datu attīrīšana netika veikta.")));
            return;
        }
    } catch (const std::exception& e) {
        beidzies();
        // db::Error is told apart from other core::Error objects: the latter carry a message
        // written for the clerk and are shown as they are, while database and remaining errors go
        // through MyErrorHandle.
        const auto* de = dynamic_cast<const db::Error*>(&e);
        // a refusal of our own (another workstation runs a whole-firm job) says what to do
        if (const auto* k = dynamic_cast<const core::Error*>(&e); k && !de) {
            AttirisanasZina(k->message());
            return;
        }
        MyErrorHandle(m_s.zurnals ? *m_s.zurnals : *m_s.c, m_s.lietotajs.LietotajaVards,
                      QStringLiteral("TDatuAttirisana.btProcessClick"), e);
        return;
    }
    // Filled either by the copying or by the check of the archive. In both cases Attirit was not
    // called, and the reason is added below the general message.
    if (!kluda.isEmpty()) {
        AttirisanasZina(
            TranslateLine(QStringLiteral("DatuAttirisana"), QStringLiteral("btProcessClick3"),
                          QStringLiteral("Datu kopiju neizdevās veikt, darbs tiek pārtraukts !!!")) +
            QLatin1Char('\n') + kluda);
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("TekAtlikApr"), QStringLiteral("ApmaksuParliksana1"),
                                 QStringLiteral("Process pabeigts")),
                   QString(), ui::Icon::Info);
}

// Creates the window at the first call and afterwards returns the same one with the new session.
// The destroyed handler empties the global pointer, so a call after the window is gone builds a
// new one and doesn't touch a dead object.
TDatuAttirisana* GetDatuAttirisana(QWidget* owner, const SesijasVide& s) {
    if (!DatuAttirisana) {
        DatuAttirisana = new TDatuAttirisana(owner, s);
        QObject::connect(DatuAttirisana, &QObject::destroyed, [] { DatuAttirisana = nullptr; });
    } else {
        DatuAttirisana->IestatitSesiju(s);
    }
    return DatuAttirisana;
}
