/*
 * Builds the receiving window and runs its passes, by hand or on a timer. The controls themselves
 * hold the settings: they are filled from the registry at construction, written back on closing,
 * on destruction and before a manual pass, and gathered into one structure for the free function
 * that does the exchange. That function reports line by line into the list and the log file, and a
 * manual pass ends with one summary box. One window exists at a time, kept in a global pointer
 * that is cleared when the window is destroyed.
 */
#include "exchange/edisoft/EdisoftReceiveForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/TimeField.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

// Null while no window exists. GetEdisoftReceive sets it and the destroyed signal clears it; the
// window registration tests it to see whether there is a window to translate.
TEdisoftReceive* EdisoftReceive = nullptr;

namespace {

// Reading and saving both go through this key; a change on one side alone would lose the stored
// settings.
QString Atslega() {
    return reg::root() + QStringLiteral("\\Edisoft");
}

} // namespace

// The order of the steps matters: the change signals lead to atjaunotPogas, which reads nearly all
// the controls, so nothing may set a connected control before they all exist. The saved settings
// are therefore loaded near the end, after the department list they refer to.
TEdisoftReceive::TEdisoftReceive(QWidget* owner, SesijasVide vide)
    : ui::Form(owner, QStringLiteral("EdisoftReceive")), m_vide(std::move(vide)) {
    setWindowTitle(QStringLiteral("Pasūtījumu un saņemšanas pavadzīmju saņemšana  no Edisoft"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto* nodLabel = new QLabel(QStringLiteral("Nodaļa"), this);
    g->addWidget(nodLabel, 0, 0);
    cmbNodala = new QComboBox(this);
    cmbNodala->setObjectName(QStringLiteral("cmbNodala"));
    nodLabel->setBuddy(cmbNodala);
    g->addWidget(cmbNodala, 0, 1);
    // each folder field with its browse button, which names it
    const auto mapesRinda = [&](int rinda, QLineEdit*& lauks, const char* vards, QPushButton*& poga,
                                const char* pogasVards, const char* teksts, const QString& virsraksts) {
        poga = new QPushButton(QString::fromUtf8(teksts), this);
        poga->setObjectName(QLatin1String(pogasVards));
        g->addWidget(poga, rinda, 0);
        lauks = new QLineEdit(this);
        lauks->setObjectName(QLatin1String(vards));
        lauks->setMinimumWidth(360);
        ui::enterMovesOn(lauks);
        g->addWidget(lauks, rinda, 1);
        // The click handler outlives this call, so it holds its own copies of the field pointer
        // and the title.
        QLineEdit* l = lauks;
        connect(poga, &QPushButton::clicked, this, [l, virsraksts] {
            // The dialog starts from the folder as EdisoftMape gives it, the form the pass will
            // use. An empty answer leaves the field as it was.
            const QString m = ui::files().folder(virsraksts, EdisoftMape(l->text()));
            if (!m.isEmpty()) l->setText(m);
        });
        connect(lauks, &QLineEdit::textChanged, this, [this] { atjaunotPogas(); });
    };
    mapesRinda(1, edKatalogsPasut, "edKatalogsPasut", btPasutKatalogs, "btPasutKatalogs",
               "Ienākošo pasūtījumu katalogs",
               TranslateLine(QStringLiteral("EdisoftReceive"), QStringLiteral("btPasutKatalogs1"),
                             QStringLiteral("Kur atrodas Edisoft XML faili pasūtījumam ?")));
    mapesRinda(2, edKatalogsSanem, "edKatalogsSanem", btSanemKatalogs, "btSanemKatalogs",
               "Saņem.pavadzīmju katalogs",
               TranslateLine(QStringLiteral("EdisoftReceive"), QStringLiteral("btSanemKatalogs1"),
                             QStringLiteral("Kur atrodas Edisoft XML faili saņemšanai ?")));
    mapesRinda(3, edKatalogsPasutOut, "edKatalogsPasutOut", btPasutOutDir, "btPasutOutDir",
               "Izejošo pasūtījumu katalogs",
               TranslateLine(QStringLiteral("EdisoftReceive"), QStringLiteral("btPasutOutDir1"),
                             QStringLiteral("Kur atrodas Edisoft XML faili izejošajiem pasūtījumiem ?")));
    mapesRinda(4, edMessageDir, "edMessageDir", btMessageDir, "btMessageDir", "Pasūtījumu ziņojumu katalogs",
               TranslateLine(QStringLiteral("EdisoftReceive"), QStringLiteral("btMessageDir1"),
                             QStringLiteral("Kur atrodas Edisoft XML faili pasūtījumu ziņojumiem ?")));

    auto* izvele = new QHBoxLayout;
    v->addLayout(izvele);
    auto* pazimes = new QVBoxLayout;
    izvele->addLayout(pazimes);
    chkEdisoftAuto = new QCheckBox(QStringLiteral("Veikt automātisko datu apmaiņu"), this);
    chkEdisoftAuto->setObjectName(QStringLiteral("chkEdisoftAuto"));
    chkImports = new QCheckBox(QStringLiteral("Veikt importu"), this);
    chkImports->setObjectName(QStringLiteral("chkImports"));
    // Ticked before its signal is connected below, so the button check does not run while later
    // controls are still missing.
    chkImports->setChecked(true);
    chkSanNeapstiprin = new QCheckBox(QStringLiteral("Saņemšanas pavadzīmes kā neapstiprinātas"), this);
    chkSanNeapstiprin->setObjectName(QStringLiteral("chkSanNeapstiprin"));
    for (QCheckBox* c : {chkEdisoftAuto, chkImports, chkSanNeapstiprin})
        pazimes->addWidget(c);
    connect(chkImports, &QCheckBox::toggled, this, [this] { atjaunotPogas(); });
    auto* laiks = new QHBoxLayout;
    pazimes->addLayout(laiks);
    auto* laiksLabel = new QLabel(QStringLiteral("Apmaiņas laiks no"), this);
    laiks->addWidget(laiksLabel);
    shLaiksNo = new QLineEdit(this);
    shLaiksNo->setObjectName(QStringLiteral("shLaiksNo"));
    laiksLabel->setBuddy(shLaiksNo);
    auto* lidz = new QLabel(QStringLiteral("līdz"), this);
    shLaiksLidz = new QLineEdit(this);
    shLaiksLidz->setObjectName(QStringLiteral("shLaiksLidz"));
    lidz->setBuddy(shLaiksLidz);
    for (QLineEdit* l : {shLaiksNo, shLaiksLidz}) {
        ui::setTimeMask(l);
        // Room for a text one digit longer than a time, plus 16 pixels for the frame.
        l->setFixedWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 16);
        ui::enterMovesOn(l);
    }
    // Default hours, kept when the registry holds none. The leading blank fills the tens place of
    // the hour.
    ui::setTimeText(shLaiksNo, QStringLiteral(" 0:10"));
    ui::setTimeText(shLaiksLidz, QStringLiteral("23:59"));
    laiks->addWidget(shLaiksNo);
    laiks->addWidget(lidz);
    laiks->addWidget(shLaiksLidz);
    laiks->addStretch();
    pazimes->addStretch();
    rdKlientaAtpazisana = new ui::RadioGroup(
        this, QStringLiteral("rdKlientaAtpazisana"), QStringLiteral("Klientu atpazīšana"),
        {QStringLiteral("Pēc klienta koda"), QStringLiteral("Pēc struktūrvienības Dravex koda")});
    rdKlientaAtpazisana->setItemIndex(0);
    izvele->addWidget(rdKlientaAtpazisana);
    rdPasutDatums = new ui::RadioGroup(
        this, QStringLiteral("rdPasutDatums"), QStringLiteral("Pasūtījuma datums"),
        {QStringLiteral("Kā uzrādījis pasūtītājs"), QStringLiteral("Ņemt no Piegādes datuma")});
    rdPasutDatums->setItemIndex(0);
    izvele->addWidget(rdPasutDatums);

    ProcessList = new QListWidget(this);
    ProcessList->setObjectName(QStringLiteral("ProcessList"));
    ProcessList->setMinimumHeight(200);
    v->addWidget(ProcessList, 1);
    auto* pogas = new QHBoxLayout;
    v->addLayout(pogas);
    btImports = new QPushButton(QStringLiteral("Process"), this);
    btImports->setObjectName(QStringLiteral("btImports"));
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    pogas->addWidget(btImports);
    pogas->addStretch();
    pogas->addWidget(btClose);
    connect(btImports, &QPushButton::clicked, this, [this] { ProcessEdisoft(Manuali); });
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);

    // The name is shown and the ISN travels as the item's data, which is what the settings and the
    // pass use.
    db::Query q(*m_vide.c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"),
                &m_vide.c->shared());
    for (q.open(); !q.eof(); q.next())
        cmbNodala->addItem(q.field(1).asString(), q.field(0).asInt());
    // Department 1 is chosen when the list has it, otherwise the first: findData gives -1 for a
    // missing one and qMax turns that into 0. On an empty list nothing is selected and nodala()
    // answers 0.
    cmbNodala->setCurrentIndex(qMax(0, cmbNodala->findData(1)));
    // Connected only after the list is filled, since adding the first item already changes the
    // current index.
    connect(cmbNodala, &QComboBox::currentIndexChanged, this, [this] { atjaunotPogas(); });
    lasitIestatijumus();
    // Called outright, because loading settings that change no control sends no signal and the
    // button would keep its initial state.
    atjaunotPogas();
    TranslateForm(this);
    UzstaditFontu(this);
}

// Covers a window destroyed without being closed, for instance along with its owner. The child
// controls are still alive in this body, so their values can be read. An exception leaving a
// destructor would end the program, which is why it is caught here.
TEdisoftReceive::~TEdisoftReceive() {
    try {
        SaglabatIestatijumus();
    } catch (const std::exception&) {
        // a settings file that cannot be written keeps the older values
    }
}

// Unlike in the destructor, a failed save is not swallowed here and goes on to the caller.
bool TEdisoftReceive::closing() {
    SaglabatIestatijumus();
    return true;
}

// The key is opened without being created: on a first run there is none and the defaults set by
// the constructor stand. Each value is read under its own try, so one bad value does not stop
// those after it.
void TEdisoftReceive::lasitIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(Atslega(), false)) return;
    // a value missing or of another kind leaves its control as it was
    const auto lasit = [&](const char* vards, const std::function<void(const QString&)>& likt) {
        const QString v = QString::fromLatin1(vards);
        try {
            if (r.valueExists(v)) likt(v);
        } catch (const reg::Error&) {
        }
    };
    lasit("Katalogs", [&](const QString& v) { edKatalogsPasut->setText(r.readString(v)); });
    lasit("KatalogsSanem", [&](const QString& v) { edKatalogsSanem->setText(r.readString(v)); });
    lasit("KatalogsPasutOut", [&](const QString& v) { edKatalogsPasutOut->setText(r.readString(v)); });
    lasit("KatalogsMessage", [&](const QString& v) { edMessageDir->setText(r.readString(v)); });
    lasit("Imports", [&](const QString& v) { chkImports->setChecked(r.readBool(v)); });
    lasit("AutoImport", [&](const QString& v) { chkEdisoftAuto->setChecked(r.readBool(v)); });
    lasit("SanNeapstiprin", [&](const QString& v) { chkSanNeapstiprin->setChecked(r.readBool(v)); });
    // A saved department that is no longer in the list leaves the constructor's choice in place.
    lasit("Isnodala", [&](const QString& v) {
        const int i = cmbNodala->findData(r.readInteger(v));
        if (i >= 0) cmbNodala->setCurrentIndex(i);
    });
    // Clamped to the two choices: a stored 5 becomes 1 and a stored -1 becomes 0.
    lasit("KlientaAtpazisana",
          [&](const QString& v) { rdKlientaAtpazisana->setItemIndex(qBound(0, r.readInteger(v), 1)); });
    lasit("PasutijumaDatumaFlag",
          [&](const QString& v) { rdPasutDatums->setItemIndex(qBound(0, r.readInteger(v), 1)); });
    lasit("LaiksNo", [&](const QString& v) { ui::setTimeText(shLaiksNo, r.readString(v)); });
    lasit("LaiksLidz", [&](const QString& v) { ui::setTimeText(shLaiksLidz, r.readString(v)); });
}

// Here the key is created when missing. The folders are stored as typed; EdisoftMape is applied
// only when they are used.
void TEdisoftReceive::SaglabatIestatijumus() const {
    reg::RegKey r;
    r.openKey(Atslega(), true);
    r.writeString(QStringLiteral("Katalogs"), edKatalogsPasut->text());
    r.writeString(QStringLiteral("KatalogsSanem"), edKatalogsSanem->text());
    r.writeString(QStringLiteral("KatalogsPasutOut"), edKatalogsPasutOut->text());
    r.writeString(QStringLiteral("KatalogsMessage"), edMessageDir->text());
    r.writeBool(QStringLiteral("Imports"), chkImports->isChecked());
    r.writeBool(QStringLiteral("AutoImport"), chkEdisoftAuto->isChecked());
    // Stored by ISN and not by position, as the list is sorted by name and positions shift when
    // departments are added.
    r.writeInteger(QStringLiteral("Isnodala"), nodala());
    r.writeBool(QStringLiteral("SanNeapstiprin"), chkSanNeapstiprin->isChecked());
    // No choice is -1 in the group and is stored as 0, the first choice.
    r.writeInteger(QStringLiteral("KlientaAtpazisana"), qMax(0, rdKlientaAtpazisana->itemIndex()));
    r.writeInteger(QStringLiteral("PasutijumaDatumaFlag"), qMax(0, rdPasutDatums->itemIndex()));
    r.writeString(QStringLiteral("LaiksNo"), ui::timeText(shLaiksNo));
    r.writeString(QStringLiteral("LaiksLidz"), ui::timeText(shLaiksLidz));
}

// 0 stands for no department; atjaunotPogas does not count the orders' folder when it gets it.
int TEdisoftReceive::nodala() const {
    return cmbNodala->currentIndex() < 0 ? 0 : cmbNodala->currentData().toInt();
}

// A copy of the controls at the moment of the call. A pass takes it once at its start, so edits
// made while it runs wait for the next one.
EdisoftIestatijumi TEdisoftReceive::Iestatijumi() const {
    EdisoftIestatijumi i;
    i.pasutijumuMape = EdisoftMape(edKatalogsPasut->text());
    i.sanemsanasMape = EdisoftMape(edKatalogsSanem->text());
    i.zinojumuMape = EdisoftMape(edMessageDir->text());
    i.nodala = nodala();
    i.klientaAtpazisana = qMax(0, rdKlientaAtpazisana->itemIndex());
    i.pasutijumaDatums = qMax(0, rdPasutDatums->itemIndex());
    i.neapstiprinatas = chkSanNeapstiprin->isChecked();
    return i;
}

// "Process" acts when the import is wanted and some folder it reads is given (the orders' with a
// department).
void TEdisoftReceive::atjaunotPogas() {
    // Tests the same folder values a pass would receive, not the raw text of the fields.
    const EdisoftIestatijumi i = Iestatijumi();
    // a pass writes orders and receiving waybills: grey for one whose writes would all be refused
    const Lietotajs& l = m_vide.lietotajs;
    const bool drikst = VarRakstit(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns) ||
                        VarRakstit(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    // The right to write either kind of document is enough. An orders' folder with department 0
    // does not enable the button by itself, while a receiving or message folder does so without a
    // department.
    btImports->setEnabled(drikst && chkImports->isChecked() &&
                          ((!i.pasutijumuMape.isEmpty() && i.nodala != 0) || !i.sanemsanasMape.isEmpty() ||
                           !i.zinojumuMape.isEmpty()));
}

void TEdisoftReceive::RakstitProtokola(const QString& teksts) {
    // One line leaves before one comes in, so the list settles at 3001 lines. takeItem hands the
    // item over to the caller, hence the delete.
    if (ProcessList->count() > 3000) delete ProcessList->takeItem(0);
    ProcessList->addItem(teksts);
    // Selecting the new line scrolls it into view, and repaint draws it at once, since the pass
    // may not return to the event loop for a while.
    ProcessList->setCurrentRow(ProcessList->count() - 1);
    ProcessList->repaint();
    // The path is empty until the first pass sets it; until then lines go to the list only.
    if (m_protokols.isEmpty()) return;
    const QDateTime t = core::now();
    QFile f(m_protokols);
    // a log that cannot be opened leaves the line on the list alone
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // The file is opened and closed again for each line, so what was logged before a crash is
    // already written. Text goes out in code page 1257 with a bare line feed.
    f.write(core::toCp1257(t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss ")) + teksts + QLatin1Char('\n')));
}

// False means only that another pass was already running and nothing was started; a cancelled,
// refused or partly failed pass still answers true.
bool TEdisoftReceive::ProcessEdisoft(Veids v) {
    // a box of a manual pass lets the timer tick: the second start waits for the next tick
    if (m_strada) return false;
    m_strada = true;
    // Clears the flag on each way out, exceptions included. A flag left standing would block all
    // later passes of this window.
    struct Beigas {
        bool& s;
        ~Beigas() { s = false; }
    } beigas{m_strada};
    // Only a manual pass saves first; a timer's pass uses the controls without writing them to the
    // registry.
    if (v == Manuali) SaglabatIestatijumus();
    const EdisoftIestatijumi iest = Iestatijumi();
    // Set before the first line is logged, or that line would miss the file. The folder is joined
    // as plain text, so it has to end with a separator.
    m_protokols = m_vide.izvadesMape + QStringLiteral("EdisoftReceive.log");
    RakstitProtokola(QStringLiteral("LOG fails:") + m_protokols);
    // Filled for a timer's pass only, and it lives until the function ends: messages raised
    // meanwhile become log lines indented by four blanks, as nobody may be there to answer a box.
    std::optional<ui::MessagesToLine> kluss;
    if (v == Automatiski)
        kluss.emplace([this](const QString& t) { RakstitProtokola(QStringLiteral("    ") + t); });
    // Declared outside the job because runJob only tells whether it ran to its end; the counts and
    // texts come back through this variable.
    EdisoftRezultats rez;
    const auto darbs = [&](ui::IProgress& gaita) {
        // The leading colons pick the free function; the plain name would find this member
        // instead.
        rez = ::ProcessEdisoft(
            *m_vide.c, m_vide.lietotajs, m_vide.firma, iest,
            [this](const QString& t) { RakstitProtokola(t); }, gaita);
    };
    try {
        // An automatic pass ends here without a summary, so its outcome is found in the log alone.
        if (v == Automatiski) {
            darbs(ui::noProgress());
            return true;
        }
        // An interrupted job is logged and its partial result is not summed up in a box.
        if (!ui::runJob(this, btImports->text(), darbs)) {
            RakstitProtokola(QStringLiteral("Pārtraukts"));
            return true;
        }
    } catch (const TiesibuAtteikums& e) {
        // refused before any folder was read: the clerk is told, a timer's pass only logs it
        RakstitProtokola(e.message());
        if (v == Manuali) ui::msg().show(e.message(), {}, ui::Icon::Warning);
        return true;
    }
    // One box at most, the gravest reason first: the busy text, then missing folders, then failed
    // files, and success only when none of these holds. With 2 failures out of 10 files the text
    // reads 2 no 10; a missing folder hides that count, which is then left to the log.
    if (!rez.aiznemts.isEmpty())
        ui::msg().show(rez.aiznemts, {}, ui::Icon::Warning);
    else if (!rez.bezMapes.isEmpty())
        ui::msg().show(TranslateLine(QStringLiteral("EdisoftReceive"), QStringLiteral("ProcessEdisoft2"),
                                     QStringLiteral("Nav atrodams katalogs %1 !!!"),
                                     {rez.bezMapes.join(QStringLiteral(", "))}),
                       {}, ui::Icon::Warning);
    else if (rez.kludas > 0)
        ui::msg().show(
            TranslateLine(QStringLiteral("EdisoftReceive"), QStringLiteral("ProcessEdisoft1"),
                          QStringLiteral("Process veikts, bet %1 no %2 failiem netika apstrādāti: tie palika "
                                         "katalogā, iemesli protokolā %3 !!!"),
                          {QString::number(rez.kludas), QString::number(rez.faili), m_protokols}),
            {}, ui::Icon::Warning);
    else
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("PrecuGrupaPieUzlimes1"),
                                     QStringLiteral("Process veikts !!!")));
    return true;
}

// The owner and session count only for the call that creates the window; later calls return the
// existing one unchanged. The pointer is set after the constructor returns, so a constructor that
// throws leaves it null and the next call tries again.
TEdisoftReceive* GetEdisoftReceive(QWidget* owner, const SesijasVide& vide) {
    if (!EdisoftReceive) {
        EdisoftReceive = new TEdisoftReceive(owner, vide);
        // Without this the pointer would outlive the window and the next call would return a
        // destroyed object. The handler touches only the global, so it needs nothing of the dying
        // window.
        QObject::connect(EdisoftReceive, &QObject::destroyed, [] { EdisoftReceive = nullptr; });
    }
    return EdisoftReceive;
}
