/*
 * Builds the window for the PEPPOL e-invoice exchange, keeps its settings in the registry and
 * starts its two runs. The constructor creates the controls with defaults, fills the departments
 * and then lays the stored settings over them; the destructor writes them back. Both runs pass
 * through palaist, which lets one run go at a time and decides how progress and errors are shown.
 * The reading, writing and mailing is done by the free functions of the same names, which report
 * line by line through ProcesaZinojums.
 */
#include "exchange/peppol/ExpPEPPOL_E_RekiniForm.h"
#include "common/data/Epasts.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/epasts/RekinaNosutisana.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "exchange/peppol/PeppolDati.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TExpPEPPOL_E_Rekini* ExpPEPPOL_E_Rekini = nullptr;

namespace {

// Loading and saving share this key, so a change here makes both lose sight of settings stored
// earlier.
QString Atslega() {
    return reg::root() + QStringLiteral("\\PEPPOL_E_Rekini");
}

} // namespace

TExpPEPPOL_E_Rekini::TExpPEPPOL_E_Rekini(QWidget* owner, SesijasVide vide)
    : ui::Form(owner, QStringLiteral("ExpPEPPOL_E_Rekini")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("PEPPOL E-Rēķinu datu apmaiņa"));
    auto* v = new QVBoxLayout(this);
    pgLappuses = new QTabWidget(this);
    pgLappuses->setObjectName(QStringLiteral("pgLappuses"));
    v->addWidget(pgLappuses);
    auto* lapa = new QWidget;
    lapa->setObjectName(QStringLiteral("pgDatuApmaina"));
    auto* g = new QGridLayout(lapa);
    g->addWidget(new QLabel(QStringLiteral("Nodaļa :"), lapa), 0, 0);
    cmbNodala = new QComboBox(lapa);
    cmbNodala->setObjectName(QStringLiteral("cmbNodala"));
    g->addWidget(cmbNodala, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Saņemto failu katalogs :"), lapa), 1, 0);
    edSanemtDir = new QLineEdit(lapa);
    edSanemtDir->setObjectName(QStringLiteral("edSanemtDir"));
    edSanemtDir->setMinimumWidth(320);
    g->addWidget(edSanemtDir, 1, 1);
    btDir = new QPushButton(QStringLiteral("Katalogs"), lapa);
    btDir->setObjectName(QStringLiteral("btDir"));
    g->addWidget(btDir, 1, 2);
    chkSanemsanasImports = new QCheckBox(QStringLiteral("Saņemšanas pavadzīmju imports."), lapa);
    chkSanemsanasImports->setObjectName(QStringLiteral("chkSanemsanasImports"));
    g->addWidget(chkSanemsanasImports, 2, 0, 1, 3);
    chkIzrakstisanasEksports =
        new QCheckBox(QStringLiteral("Izrakstīšanas pavadzīmju sūtīšana klientiem uz e-mail"), lapa);
    chkIzrakstisanasEksports->setObjectName(QStringLiteral("chkIzrakstisanasEksports"));
    g->addWidget(chkIzrakstisanasEksports, 3, 0, 1, 3);
    rdAutoApmaina = new ui::RadioGroup(
        lapa, QStringLiteral("rdAutoApmaina"), QStringLiteral("Datu apmaiņas regularitāte"),
        {QStringLiteral("Nesūtīt automātiski"), QStringLiteral("Vienu reizi dienā :"),
         QStringLiteral("Ik pēc (min) :")});
    // This index and the texts 10:00 and 20 below are the starting values. They stay in force for
    // each setting that the registry does not hold.
    rdAutoApmaina->setItemIndex(0);
    // The group spans rows 4 to 6, so the two edits in column 2 of rows 5 and 6 stand beside its
    // second and third choice.
    g->addWidget(rdAutoApmaina, 4, 0, 3, 2);
    shApmainaPlkst = new QLineEdit(QStringLiteral("10:00"), lapa);
    shApmainaPlkst->setObjectName(QStringLiteral("shApmainaPlkst"));
    g->addWidget(shApmainaPlkst, 5, 2);
    edApmainaTime = new QLineEdit(QStringLiteral("20"), lapa);
    edApmainaTime->setObjectName(QStringLiteral("edApmainaTime"));
    g->addWidget(edApmainaTime, 6, 2);
    auto* pogas = new QHBoxLayout;
    btSanemt = new QPushButton(QStringLiteral("Saņemšanas imports"), lapa);
    btSanemt->setObjectName(QStringLiteral("btSanemt"));
    btExportZovade = new QPushButton(QStringLiteral("Izrakstīšanas eksports"), lapa);
    btExportZovade->setObjectName(QStringLiteral("btExportZovade"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), lapa);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btSanemt);
    pogas->addWidget(btExportZovade);
    pogas->addStretch();
    pogas->addWidget(btClose);
    g->addLayout(pogas, 7, 0, 1, 3);
    pgLappuses->addTab(lapa, QStringLiteral("Datu apmaiņa"));
    lstProcess = new QListWidget;
    lstProcess->setObjectName(QStringLiteral("lstProcess"));
    pgLappuses->addTab(lstProcess, QStringLiteral("Procesa dati"));

    // The NULL test is needed beside the comparison, because in SQL a NULL flag is not equal to
    // 'F' and such departments would drop out. The name is the visible text and the ISN travels as
    // the item's data, which nodala() and the settings work with.
    db::Query q(
        *m_vide.c,
        QStringLiteral("SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART WHERE N_DEPART.FLAG_3D IS NULL OR "
                       "N_DEPART.FLAG_3D='F' ORDER BY N_DEPART.GNOS"),
        &m_vide.c->shared());
    for (q.open(); !q.eof(); q.next())
        cmbNodala->addItem(q.field(1).asString(), q.field(0).asInt());
    // Department 1 is preselected. If it is not in the list, findData gives -1 and qMax turns that
    // into the first entry.
    cmbNodala->setCurrentIndex(qMax(0, cmbNodala->findData(1)));

    connect(btSanemt, &QPushButton::clicked, this, [this] { SanemsanasImports(Manuali); });
    connect(btExportZovade, &QPushButton::clicked, this, [this] { SutitERekinus(Manuali); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
    // The folder is chosen by picking a file in it: the file's name is dropped and its absolute
    // folder kept. A cancelled dialog returns an empty name and leaves the edit as it was.
    connect(btDir, &QPushButton::clicked, this, [this] {
        const QString f = ui::files().openFile(QStringLiteral("Kur novietoti XML faili ?"),
                                               QStringLiteral("XML Faili (*.XML *.xml)"),
                                               QFileInfo(edSanemtDir->text()).path());
        if (!f.isEmpty()) edSanemtDir->setText(QFileInfo(f).absolutePath());
    });
    for (QWidget* l : {static_cast<QWidget*>(edSanemtDir), static_cast<QWidget*>(shApmainaPlkst),
                       static_cast<QWidget*>(edApmainaTime)})
        ui::enterMovesOn(l);
    // Must come after the department query, since the stored department is looked up in the filled
    // list, and after the defaults, which it would otherwise lose to.
    lasitIestatijumus();
    pgLappuses->setCurrentIndex(0);
    // the import writes receiving waybills: grey exactly when the writer would refuse them
    btSanemt->setEnabled(VarRakstit(m_vide.lietotajs, RakstitajaVeids::Sanemsana, Darbiba::Jauns));
    // the run marks the waybills it mails as sent: the sales' edit right
    btExportZovade->setEnabled(VarAtzimetNosutitu(m_vide.lietotajs, DokPavadzime));
    TranslateForm(this);
    UzstaditFontu(this);
}

// An exception that leaves a destructor ends the program, so a failed save is caught here. The
// controls can still be read at this point: Qt deletes child widgets later, in the base class's
// destructor.
TExpPEPPOL_E_Rekini::~TExpPEPPOL_E_Rekini() {
    try {
        SaglabatIestatijumus();
    } catch (const std::exception&) {
        // a settings file that cannot be written keeps the older values
    }
}

// When the key does not open, the constructor's defaults stay untouched.
void TExpPEPPOL_E_Rekini::lasitIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(Atslega(), false)) return;
    // Each value has its own try block, so one of the wrong type does not keep the values after it
    // from being read. A missing value is passed over in the same way.
    const auto lasit = [&](const char* vards, const std::function<void(const QString&)>& likt) {
        const QString v = QString::fromLatin1(vards);
        try {
            if (r.valueExists(v)) likt(v);
        } catch (const reg::Error&) {
            // an unreadable value leaves its control as it was
        }
    };
    lasit("SanemDir", [&](const QString& v) { edSanemtDir->setText(r.readString(v)); });
    lasit("SanemsanasImports", [&](const QString& v) { chkSanemsanasImports->setChecked(r.readBool(v)); });
    lasit("IzrakstisanasEksports",
          [&](const QString& v) { chkIzrakstisanasEksports->setChecked(r.readBool(v)); });
    // The stored number is forced into the three choices: 7 becomes 2 and -4 becomes 0.
    lasit("AutoApmaina",
          [&](const QString& v) { rdAutoApmaina->setItemIndex(qBound(0, r.readInteger(v), 2)); });
    lasit("ApmainaTime", [&](const QString& v) { edApmainaTime->setText(r.readString(v)); });
    lasit("ApmainaPlkst", [&](const QString& v) { shApmainaPlkst->setText(r.readString(v)); });
    // A stored department that is no longer listed gives -1, and the one preselected by the
    // constructor remains.
    lasit("Isnodala", [&](const QString& v) {
        const int i = cmbNodala->findData(r.readInteger(v));
        if (i >= 0) cmbNodala->setCurrentIndex(i);
    });
}

// Value names must match those in lasitIestatijumus. Exceptions are not caught here: the
// destructor catches them for itself, and another caller has to do the same.
void TExpPEPPOL_E_Rekini::SaglabatIestatijumus() const {
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeString(QStringLiteral("SanemDir"), edSanemtDir->text());
    r.writeBool(QStringLiteral("SanemsanasImports"), chkSanemsanasImports->isChecked());
    r.writeBool(QStringLiteral("IzrakstisanasEksports"), chkIzrakstisanasEksports->isChecked());
    // With no choice selected the index is negative and is stored as 0, the choice of not sending
    // automatically.
    r.writeInteger(QStringLiteral("AutoApmaina"), qMax(0, rdAutoApmaina->itemIndex()));
    r.writeString(QStringLiteral("ApmainaTime"), edApmainaTime->text());
    r.writeString(QStringLiteral("ApmainaPlkst"), shApmainaPlkst->text());
    r.writeInteger(QStringLiteral("Isnodala"), nodala());
}

// An empty list has no current entry; department 1 is then used, the same one the constructor
// prefers.
int TExpPEPPOL_E_Rekini::nodala() const {
    return cmbNodala->currentIndex() < 0 ? 1 : cmbNodala->currentData().toInt();
}

void TExpPEPPOL_E_Rekini::ProcesaZinojums(const QString& teksts) {
    // takeItem gives up ownership of the row, so it has to be deleted here or it would leak.
    if (lstProcess->count() > 3000) delete lstProcess->takeItem(0);
    const QDateTime t = core::now();
    const QString rinda = t.toString(QStringLiteral("dd.MM")) + QLatin1Char('-') +
                          t.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + teksts;
    // The time stamp takes 15 characters, which leaves 135 for the text on the first row. A
    // message of 200 characters makes a line of 215, shown as rows of 150 and 65, the second
    // without a stamp.
    lstProcess->addItem(rinda.left(150));
    if (rinda.size() > 150) lstProcess->addItem(rinda.mid(150));
    lstProcess->setCurrentRow(lstProcess->count() - 1);
    // Paints at once instead of waiting for the event loop, which may not turn while a run is
    // working.
    lstProcess->repaint();
}

// True means that the run was started, even if it was then stopped or ended in an error; how it
// went is told in the process list.
bool TExpPEPPOL_E_Rekini::palaist(Veids v, const QString& nosaukums,
                                  const std::function<void(ui::IProgress&)>& darbs) {
    // a run's message box lets the timer tick again: the second start waits for the next tick
    if (m_strada) return false;
    m_strada = true;
    // Clears the flag on each way out, including an exception other than core::Error that passes
    // through. Otherwise the window would refuse all later runs.
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_strada};
    // a timer's run shows no box: what would have been one goes to the process list
    std::optional<ui::MessagesToLine> kluss;
    // Held in an optional outside the if block, so that the redirection lasts until the function
    // returns and covers the whole run.
    if (v == Automatiski)
        kluss.emplace([this](const QString& t) { ProcesaZinojums(QStringLiteral("    ") + t); });
    try {
        if (v == Manuali) {
            if (!ui::runJob(this, nosaukums, darbs)) ProcesaZinojums(QStringLiteral("Pārtraukts"));
        } else {
            darbs(ui::noProgress());
        }
    } catch (const core::Error& e) {
        // The list gets the error in both modes; a box is added when a person started the run.
        ProcesaZinojums(e.message());
        if (v == Manuali) ui::msg().show(e.message());
    }
    return true;
}

bool TExpPEPPOL_E_Rekini::SanemsanasImports(Veids v) {
    // Checked before palaist, so a missing folder never counts as a run and the result is false.
    if (edSanemtDir->text().isEmpty()) {
        const QString t =
            TranslateLine(QStringLiteral("ExpPEPPOL_E_Rekini"), QStringLiteral("SanemsanasImports1"),
                          QStringLiteral("Nav izvēlēts XML failu katalogs !!!"));
        if (v == Manuali) {
            ui::msg().show(t);
            edSanemtDir->setFocus();
        } else {
            ProcesaZinojums(t);
        }
        return false;
    }
    // Folder and department are taken before the start, so changing the controls during a run does
    // not affect it.
    const QString mape = edSanemtDir->text();
    const int nod = nodala();
    // The leading :: is required: without it the name would find this method, which hides the free
    // function.
    return palaist(v, btSanemt->text(), [&](ui::IProgress& gaita) {
        ::SanemsanasImports(
            *m_vide.c, m_vide.lietotajs, m_vide.firma, mape, nod,
            [this](const QString& t) { ProcesaZinojums(t); }, gaita);
    });
}

// A mail service supplied with the session takes precedence over the general one. The result of
// the free function is not passed on, so true tells that the run was started and not that mail
// went out.
bool TExpPEPPOL_E_Rekini::SutitERekinus(Veids v) {
    IServisaEpasts& pasts = m_vide.pasts ? *m_vide.pasts : ServisaEpasts();
    return palaist(v, btExportZovade->text(), [&](ui::IProgress& gaita) {
        ::SutitERekinus(
            *m_vide.c, m_vide.lietotajs, m_vide.firma, m_vide.izvadesMape, pasts,
            [this](const QString& t) { ProcesaZinojums(t); }, gaita);
    });
}

// While the window exists, owner and vide of later calls are ignored and the first session stays
// in use. The destroyed signal clears the pointer, so a call after the window is gone builds a new
// one.
TExpPEPPOL_E_Rekini* GetExpPEPPOL_E_Rekini(QWidget* owner, const SesijasVide& vide) {
    if (!ExpPEPPOL_E_Rekini) {
        ExpPEPPOL_E_Rekini = new TExpPEPPOL_E_Rekini(owner, vide);
        QObject::connect(ExpPEPPOL_E_Rekini, &QObject::destroyed, [] { ExpPEPPOL_E_Rekini = nullptr; });
    }
    return ExpPEPPOL_E_Rekini;
}
