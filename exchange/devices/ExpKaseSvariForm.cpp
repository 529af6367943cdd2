/*
 * Runs the export window that sends goods and prices to cash registers, scales and points of sale.
 * The builders create the tabs and register each edit and check box in maps by name; created()
 * then fills them from the database row and the registry. An export click checks the input, takes
 * a snapshot of the choices, reads the goods inside a progress job, lets a builder make the files
 * and hands these to the device folder or database. Register, scale and point-of-sale kinds are
 * plain indexes shared by the controls, the stored settings and the switches, so their order must
 * not change.
 */
#include "exchange/devices/ExpKaseSvariForm.h"

#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/kase/KasesFirebirdPos.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "exchange/devices/IericuFaili.h"
#include "exchange/devices/KasuEksporti.h"
#include "exchange/devices/PosEksporti.h"
#include "exchange/devices/SvaruEksporti.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The one open window. GetExpKaseSvari sets it, and the destroyed signal clears it again.
TExpKaseSvari* ExpKaseSvari = nullptr;

namespace {

const QString kEkAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp");
const QString kEkForma = QStringLiteral("TExpKaseSvari");

// A device or point-of-sale path: its registry value, edit, folder button with the dialog's title,
// filter (empty: the one last set) and whether the button makes it the chosen folder + "PLU.CSV".
struct EkCels {
    const char* vertiba;
    const char* lauks;
    const char* poga;
    const char* virsraksts;
    const char* filtrs;
    bool plu;
};
// Each row needs an edit made by celaLauks under the same name: loading and saving look it up in
// Celi and use it without a check. A row added here without a field on some tab would be a null
// pointer there.
const EkCels kEkCeli[] = {
    {"DIGIDir", "shDIGIDir", "BtDigiDir", "Kur atrodas DIGI 80 katalogs ?", "", false},
    {"CASDir", "shCASDir", "btCasDir", "Kur atrodas CAS katalogs ?", "", false},
    {"SAMS4Dir", "shSAMS4Dir", "btSAMS4Dir", "Kur ievietot fails *.IMP ? priekš FP 600", "", false},
    {"QURION5000Dir", "shQurionDir", "btQurion", "Kur ievietot TXT failu  ?", "", false},
    {"BRIOPOSDir", "shBRIOPosDir", "btBRIOPosDir", "Kur ievietot fails *.DBF ? priekš BRIO POS", "", false},
    {"TECSvari", "shTECSvariDir", "btTecSvari", "Kur atrodas TEC svaru katalogs ?", "", false},
    {"Optima6Dir", "shOptima6", "btOptima6", "Kur atrodas fails PLU.DBF ?", "", false},
    {"CHD5010Dir", "shCHD5010Dir", "btCHD5010Dir", "Kur novietot PLU.CSV failu ?", "", true},
    {"BiZebraSvariDir", "shBiZebraSvariDir", "btBiZebraSvari", "Kur atrodas BIZEBRA svaru katalogs ?",
     "TXT faili (*.TXT)", false},
    {"CHD_ECRODir", "shCHD_ECRODir", "btCHD_ECRO", "Kur novietot PLU.CSV failu ?", "CSV FAILI (*.CSV)", true},
    {"CHDPOSDir", "shCHDPosDir", "btCHDPOSDir", "Kur ievietot failu *.TXT priekš CHD POS",
     "TXT FAILI (*.TXT)", false},
    {"CHDPOS_NewDir", "shCHDPos_NewDir", "btCHDPOS_NewDir", "Kur ievietot failu *.TXT priekš CHD POS",
     "TXT FAILI (*.TXT)", false},
    {"RikarPOSDir", "shRikarPosDir", "btRikarPOSDir", "Kur atrodas Rikar POS datu bāze(*.GDB) ?",
     "GDB FAILI (*.GDB)", false},
    {"StrongPointDir", "shStrongPointDir", "btStrongPointDir",
     "Kur ievietot failu *.XML priekš Strong Point POS ?", "XML FAILI (*.XML)", false},
    {"AlPosPLUDir", "shAlPosPLUDir", "btAlPOSPLUDir", "Kur atrodas AlPOS PLU datu bāze(*.FDB) ?",
     "FDB FAILI (*.FDB)", false},
    {"AlPosLoyaltyDir", "shAlPOSLoyaltyDir", "btAlPOSLoyaltyDir",
     "Kur atrodas AlPOS AL_LOYALTY datu bāze(*.FDB) ?", "FDB FAILI (*.FDB)", false},
    {"AlPosReportDir", "shAlPosReportDir", "btAlPOSReportDir", "Kur atrodas AlPOS Report datu bāze(*.FDB) ?",
     "FDB FAILI (*.FDB)", false},
    {"AlPosBootDir", "shAlPosBootDir", "btAlPOSBootDir", "Kur atrodas AlPOS BOOT datu bāze(*.FDB) ?",
     "FDB FAILI (*.FDB)", false},
    {"RongtaSvariDir", "shRongtaSvariDir", "btRongtaSvari", "Kur atrodas RONGTA svaru katalogs ?",
     "TXP faili (*.TXP)", false},
};
// The edits that ask before a changed path is kept.
const char* const kEkJautajosie[] = {"shCHD5010Dir",  "shDIGIDir",        "shCHDPosDir",
                                     "shRikarPosDir", "shStrongPointDir", "shCHDPos_NewDir"};

// Yes/no options: registry value, check box, caption.
struct EkIzvele {
    const char* vertiba;
    const char* lauks;
    const char* teksts;
};
// buvetPos picks entries 2, 7, 8 and 9 by position, so new options belong at the end. Loading and
// saving walk the whole table and skip an option that has no check box.
const EkIzvele kEkIzveles[] = {
    {"SvariPlus1Diena", "chkSvariPlus1Diena", "Derīguma termiņa dienām +1 diena"},
    {"PedPieg", "chkPedPieg", "Saņem.P/Z no pēdējā piegādātāja"},
    {"BrioBezBarcode", "chkBrioBezBarcode", "Bez svītru kodiem"},
    {"DIGIRim", "chkDIGIRim", "RIM"},
    {"DIGILaiksStundas", "chkLaiksStundas", "Laiks=st."},
    {"PosAutoExport", "chkPosAutoExport", "Eksportēt automātiski plkst.:"},
    {"NodalaKopejaAtlase", "chkNodalaKopejaAtlase", "Ņemt no kopējās atlases"},
    {"CHDPosKlienti", "chkCHDPosKlienti", "Sūtīt arī klientus"},
    {"CHDPOS_NewKlienti", "chkCHDPos_NewKlienti", "Sūtīt arī klientus"},
    {"UVSPOS_NewKlienti", "chkUVSPos_NewKlienti", "Sūtīt arī klientus"},
    {"RongtaAttirit", "chkRongtaAttirit", "Ar attīrīšanu"},
};
// Kept as the integer 1 or 0.
const EkIzvele kEkIzvelesSkaitli[] = {
    {"CHDPOSPakalp", "chkCHDPOSPakalp", "Ignorēt pakalpojuma pazīmi (visām precēm būs cenas)"},
    {"CHDPOS_NewPakalp", "chkCHDPOS_NewPakalp", "Ignorēt pakalpojuma pazīmi (visām precēm būs cenas)"},
};

// The position is the kind's number: it is stored as POSTips, indexes PosVeidi and is what the
// switches in the export methods compare. Numbers 0 to 4 stand on the first tab and 5 to 9 on the
// second. The captions below follow the same order.
const char* const kEkPosVeidi[] = {"rdBrioPOS",    "rdCHDPos",      "rdDatexPos", "rdUVSPos",
                                   "rdRikarPos",   "rdStrongPoint", "rdAlPos",    "rdUVS_New",
                                   "rdCHDPos_New", "rdTikiTakaPay"};
const char* const kEkPosTeksti[] = {"BRIO Pos",        "CHD POS",      "Datex POS", "UVS POS",
                                    "Rikar POS",       "StrongPoint ", "AL Pos",    "UVS POS Jaunais",
                                    "CHD POS Jaunais", "Tiki-Taka PAY"};

// The kinds each point-of-sale tab's button sends: CHD POS, UVS POS, Rikar POS, StrongPoint, AL Pos;
// StrongPoint and AL Pos also from the second tab, with the new UVS POS, the new CHD POS and Tiki-Taka PAY.
const QList<int> kEkPosTabai{1, 3, 4, 5, 6};
const QList<int> kEkPos95_96{5, 6, 7, 8, 9};

// The AL POS databases in the order they are checked, with the message of an empty one.
const std::pair<const char*, const char*> kEkAlPosBazes[] = {
    {"shAlPosPLUDir", "Nav izvēlēts Al POS PLU fails !!!"},
    {"shAlPosBootDir", "Nav izvēlēts Al POS Boot fails !!!"},
    {"shAlPOSLoyaltyDir", "Nav izvēlēts Al POS Loyalty fails !!!"}};

// The settings row's point-of-sale columns: column, caption, whole number.
struct EkIestatijums {
    const char* kolonna;
    const char* teksts;
    bool skaitlis;
};
// This table drives the settings tab, the SELECT and the UPDATE alike. The column name is also the
// edit's name, its key in Iestatijumi and the query parameter, so it must match the database
// exactly.
const EkIestatijums kEkN_ISI2[] = {
    {"POSNOD_0", "PVN 0% uz nodaļu :", true},
    {"POSNOD_5", "PVN 5% uz nodaļu :", true},
    {"POSNOD_10", "PVN 10% uz nodaļu :", true},
    {"POSNOD_12", "PVN 12% uz nodaļu :", true},
    {"POSNOD_18", "PVN 18% uz nodaļu :", true},
    {"POSNOD_21", "PVN 21% uz nodaļu :", true},
    {"POSNOD_22", "PVN 22% uz nodaļu :", true},
    {"POSNOD_VIRTPRN", "Virtuves prineris uz nod. :", true},
    {"POSNOD_ALKOHOLS", "Alkohols uz nodaļu :", true},
    {"POSNOD_DEPOZITATARA", "Depozīta tara:", false},
    {"POSCHDNOD_0", "CHD POS 0% :", false},
    {"POSCHDNOD_5", "CHD POS 5% :", false},
    {"POSCHDNOD_10", "CHD POS 10% :", false},
    {"POSCHDNOD_12", "CHD POS 12% :", false},
    {"POSCHDNOD_21", "CHD POS 21% :", false},
    {"POSCHDNOD_22", "CHD POS 22% :", false},
    {"POSCHD_DEPOZITATARA", "CHD POS depozīta tara:", false},
    {"TIKITAKAUSERNAME", "Lietotājvārds:", false},
    {"TIKITAKAPASSWORD", "Parole:", false},
};

// Reads one value of its own; a missing value or one of another type leaves the control as it is.
template <class F> void ekLasit(const reg::RegKey& k, const QString& vards, F f) {
    if (!k.valueExists(vards)) return;
    // Each value has its own try block, so one stored with the wrong type does not stop the values
    // after it from loading.
    try {
        f();
    } catch (const std::exception&) {
    }
}

QString ekT(const char* atslega, const char* teksts) {
    return TranslateLine(kEkForma, QLatin1String(atslega), QString::fromUtf8(teksts));
}

} // namespace

// Builds the controls with their defaults; stored values arrive later in created(). The filters,
// the Enter handling and the translation come last because they look for controls that the build
// methods have to make first.
TExpKaseSvari::TExpKaseSvari(QWidget* owner, const SesijasVide& s)
    : ui::Form(owner, QStringLiteral("ExpKaseSvari")), m_s(s) {
    setWindowTitle(QStringLiteral("Datu eksports"));
    auto* v = new QVBoxLayout(this);
    auto* augsa = new QWidget(this);
    v->addWidget(augsa);
    buvetKopejos(augsa);
    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("Lappuses"));
    v->addWidget(Lappuses, 1);
    buvetKases();
    buvetSvarus();
    buvetPos();
    buvetIestatijumus();
    auto* apaksa = new QHBoxLayout;
    v->addLayout(apaksa);
    apaksa->addStretch();
    shClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    shClose->setObjectName(QStringLiteral("shClose"));
    apaksa->addWidget(shClose);
    connect(shClose, &QPushButton::clicked, this, [this] { shCloseClick(); });
    // celaLauks has put these edits into Celi by now; before the tabs are built the lookup would
    // return null.
    for (const char* n : kEkJautajosie)
        Celi.value(QLatin1String(n))->installEventFilter(this);
    // Enter moves on in every field, as in the other windows
    for (QLineEdit* e : findChildren<QLineEdit*>())
        ui::enterMovesOn(e);
    TranslateForm(this);
}

// Saving depends on isCreated(), so a window torn down before its settings were loaded does not
// replace the stored ones with the builders' defaults.
TExpKaseSvari::~TExpKaseSvari() {
    if (isCreated()) SaglabatIestatijumus();
}

void TExpKaseSvari::buvetKopejos(QWidget* augsa) {
    auto* g = new QGridLayout(augsa);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), augsa);
    periods->setObjectName(QStringLiteral("grpPeriods"));
    auto* pg = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    pg->addWidget(DatumsNo);
    pg->addWidget(DatumsLidz);
    auto* lp = new QLabel(QStringLiteral("Pēdējās"), periods);
    lp->setObjectName(QStringLiteral("lbPedejas"));
    pg->addWidget(lp);
    edPedDienas = new QLineEdit(periods);
    edPedDienas->setObjectName(QStringLiteral("edPedDienas"));
    edPedDienas->setToolTip(QStringLiteral("Dienu skaits"));
    edPedDienas->setMaximumWidth(60);
    pg->addWidget(edPedDienas);
    auto* ld = new QLabel(QStringLiteral("dienas"), periods);
    ld->setObjectName(QStringLiteral("lbDienas"));
    pg->addWidget(ld);
    g->addWidget(periods, 0, 0, 1, 4);
    // The dates follow the day count as soon as the field is left or Enter is pressed, so an
    // export started afterwards uses the new period.
    connect(edPedDienas, &QLineEdit::editingFinished, this, [this] { PeriodsPecDienam(); });

    // Makes a labelled edit in two neighbouring grid columns. The label is named "lb" plus the
    // edit's name.
    const auto lauks = [&](int rinda, int kol, const char* vards, const QString& etikete,
                           const QString& padoms) {
        auto* l = new QLabel(etikete, augsa);
        l->setObjectName(QStringLiteral("lb") + QLatin1String(vards));
        auto* e = new QLineEdit(augsa);
        e->setObjectName(QLatin1String(vards));
        e->setToolTip(padoms);
        l->setBuddy(e);
        g->addWidget(l, rinda, kol);
        g->addWidget(e, rinda, kol + 1);
        return e;
    };
    auto* ln = new QLabel(QStringLiteral("Nodaļa :"), augsa);
    ln->setObjectName(QStringLiteral("lbNodala"));
    cmbNodala = new QComboBox(augsa);
    cmbNodala->setObjectName(QStringLiteral("cmbNodala"));
    cmbNodala->setMaxVisibleItems(20);
    cmbNodala->setMinimumContentsLength(24);
    ln->setBuddy(cmbNodala);
    g->addWidget(ln, 1, 0);
    g->addWidget(cmbNodala, 1, 1);
    chkNodalaKopejaAtlase = new QCheckBox(QStringLiteral("Ņemt no kopējās atlases"), augsa);
    chkNodalaKopejaAtlase->setObjectName(QStringLiteral("chkNodalaKopejaAtlase"));
    g->addWidget(chkNodalaKopejaAtlase, 1, 2, 1, 2);
    // The key is the registry value's name, not the control's name, because loading and saving
    // find the box by it.
    Izveles.insert(QStringLiteral("NodalaKopejaAtlase"), chkNodalaKopejaAtlase);
    chkPedPieg = new QCheckBox(QStringLiteral("Saņem.P/Z no pēdējā piegādātāja"), augsa);
    chkPedPieg->setObjectName(QStringLiteral("chkPedPieg"));
    g->addWidget(chkPedPieg, 2, 2, 1, 2);
    Izveles.insert(QStringLiteral("PedPieg"), chkPedPieg);
    shCenasNr = lauks(2, 0, "shCenasNr", QStringLiteral("Cenas # (1-n,1-n,...)"),
                      QStringLiteral("Otro cenu atdala ar komatu"));
    // The defaults for price number, article number and prefix hold until a stored value replaces
    // them.
    shCenasNr->setText(QStringLiteral("1"));
    shArtikuls = lauks(3, 0, "shArtikuls", QStringLiteral("Artikula #, kurus eksportēt :"),
                       QStringLiteral("Artikula Nr 1-7"));
    shArtikuls->setText(QStringLiteral("1"));
    shSvaruPrefix = lauks(3, 2, "shSvaruPrefix", QStringLiteral("Svaru prefiks :"), {});
    shSvaruPrefix->setText(QStringLiteral("23"));
}

// Adds one path row: label, edit and folder button. The name must occur in kEkCeli, since the
// button's name, title and filter are taken from the entry found there without a null check. The
// edit and the button are registered under the same name, which lets shSvaruTipsClick switch them
// together.
QLineEdit* TExpKaseSvari::celaLauks(QWidget* lapa, QGridLayout* g, int rinda, const char* vards,
                                    const QString& teksts) {
    const EkCels* c = nullptr;
    for (const EkCels& x : kEkCeli)
        if (qstrcmp(x.lauks, vards) == 0) c = &x;
    auto* l = new QLabel(teksts, lapa);
    l->setObjectName(QStringLiteral("lb") + QLatin1String(vards));
    auto* e = new QLineEdit(lapa);
    e->setObjectName(QLatin1String(vards));
    e->setMinimumWidth(320);
    l->setBuddy(e);
    auto* b = new QPushButton(QStringLiteral("Katalogs"), lapa);
    b->setObjectName(QLatin1String(c->poga));
    g->addWidget(l, rinda, 0);
    g->addWidget(e, rinda, 1);
    g->addWidget(b, rinda, 2);
    Celi.insert(QLatin1String(vards), e);
    CeluPogas.insert(QLatin1String(vards), b);
    // The pointers are captured by value: the entry lies in a constant table that outlives the
    // window, and the edit is a local pointer that would be gone if captured by reference. The
    // dialog opens in the folder of the path now in the edit.
    connect(b, &QPushButton::clicked, this, [c, e] {
        const QString izvele =
            ui::files().openFile(TranslateLine(kEkForma, QLatin1String(c->poga) + QStringLiteral("T"),
                                               QString::fromUtf8(c->virsraksts)),
                                 QString::fromUtf8(c->filtrs), QFileInfo(e->text()).path());
        // a cancelled dialog leaves the edit as it was
        if (izvele.isEmpty()) return;
        // For the entries marked plu the chosen file just points out the folder: picking
        // C:/kase/old.csv puts C:/kase/PLU.CSV into the edit.
        e->setText(c->plu ? QDir(QFileInfo(izvele).path()).filePath(QStringLiteral("PLU.CSV")) : izvele);
    });
    return e;
}

// Builds the cash register tab. The kind chosen here decides which of the five paths the export
// uses; all five edits stay enabled whatever is chosen.
void TExpKaseSvari::buvetKases() {
    KaseExport = new QWidget(Lappuses);
    KaseExport->setObjectName(QStringLiteral("KaseExport"));
    Lappuses->addTab(KaseExport, QStringLiteral("Kases aprāti"));
    auto* v = new QVBoxLayout(KaseExport);
    // The order of these captions is the index that BtExpKaseClick uses for its folder, tag and
    // file arrays, and the number saved as KasesTips.
    shKasesTips = new ui::RadioGroup(
        KaseExport, QStringLiteral("shKasesTips"), QStringLiteral("Kases aparāts :"),
        {QStringLiteral("SAMS 4"), QStringLiteral("OPTIMA bez 6. artik."), QStringLiteral("CHD 5. sērija"),
         QStringLiteral("Quorion"), QStringLiteral("CHD ECRO")},
        3);
    shKasesTips->setItemIndex(0);
    shKasesTips->clicked = [this](int) { iespejotKomandas(); };
    v->addWidget(shKasesTips);
    auto* g = new QGridLayout;
    v->addLayout(g);
    celaLauks(KaseExport, g, 0, "shSAMS4Dir", QStringLiteral("SAMS 4 :"));
    celaLauks(KaseExport, g, 1, "shOptima6", QStringLiteral("OPTIMA :"));
    celaLauks(KaseExport, g, 2, "shCHD5010Dir", QStringLiteral("CHD 5. sērija :"));
    celaLauks(KaseExport, g, 3, "shQurionDir", QStringLiteral("Quorion :"));
    celaLauks(KaseExport, g, 4, "shCHD_ECRODir", QStringLiteral("CHD ECRO :"));
    chkAttiritCHD5010 = new QCheckBox(QStringLiteral("Attīrīt kasi"), KaseExport);
    chkAttiritCHD5010->setObjectName(QStringLiteral("chkAttiritCHD5010"));
    v->addWidget(chkAttiritCHD5010);
    auto* p = new QHBoxLayout;
    v->addLayout(p);
    btAtkaseKase = new QPushButton(QStringLiteral("Atlase"), KaseExport);
    btAtkaseKase->setObjectName(QStringLiteral("btAtkaseKase"));
    BtExpKase = new QPushButton(QStringLiteral("Eksportēt"), KaseExport);
    BtExpKase->setObjectName(QStringLiteral("BtExpKase"));
    p->addWidget(btAtkaseKase);
    p->addStretch();
    p->addWidget(BtExpKase);
    v->addStretch();
    connect(BtExpKase, &QPushButton::clicked, this, [this] { BtExpKaseClick(); });
    // Asking for the selection window with the same owner, connection and user here and in the
    // export makes the filter the clerk sets the one the goods are read with.
    connect(btAtkaseKase, &QPushButton::clicked, this,
            [this] { raditAtlasi(RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs)); });
}

// Shared by the register and scale selections. All pages are hidden first and four are shown
// again, so the clerk sees those filters alone. The window is modal, so no export can be started
// from this form while it is open.
void TExpKaseSvari::raditAtlasi(TAtlaseAtsk* a) {
    a->PaslepptVisasLapas();
    for (QWidget* l : {a->Nodalas, a->PrecuGrupas, a->Klienti, a->Zovade})
        a->RaditLapu(l);
    a->showModal(this);
}

// Builds the scales tab: kind, paths, twelve scale boxes, options and the goods statistics. Some
// of the options concern one kind of scale, yet all are collected for every export by Opcijas().
void TExpKaseSvari::buvetSvarus() {
    SvariExport = new QWidget(Lappuses);
    SvariExport->setObjectName(QStringLiteral("SvariExport"));
    Lappuses->addTab(SvariExport, QStringLiteral("Svari"));
    auto* v = new QVBoxLayout(SvariExport);
    // The order of the kinds is the index used by the path list in shSvaruTipsClick, by the arrays
    // and switch in btSvariExportClick, and by the stored SvaruTips.
    shSvaruTips =
        new ui::RadioGroup(SvariExport, QStringLiteral("shSvaruTips"), QStringLiteral("Svaru tips :"),
                           {QStringLiteral("DIGI 300"), QStringLiteral("CAS"), QStringLiteral("TEC"),
                            QStringLiteral("BIZERBA"), QStringLiteral("RONGTA")},
                           5);
    shSvaruTips->setItemIndex(0);
    shSvaruTips->clicked = [this](int) { shSvaruTipsClick(); };
    v->addWidget(shSvaruTips);
    auto* g = new QGridLayout;
    v->addLayout(g);
    celaLauks(SvariExport, g, 0, "shDIGIDir", QStringLiteral("DIGI :"));
    celaLauks(SvariExport, g, 1, "shCASDir", QStringLiteral("CAS :"));
    celaLauks(SvariExport, g, 2, "shTECSvariDir", QStringLiteral("TEC :"));
    celaLauks(SvariExport, g, 3, "shBiZebraSvariDir", QStringLiteral("BIZERBA :"));
    celaLauks(SvariExport, g, 4, "shRongtaSvariDir", QStringLiteral("RONGTA :"));
    auto* sv = new QGridLayout;
    v->addLayout(sv);
    // The boxes stand in two rows of six. Index 0 is scale 1, and the same shift by one appears in
    // the registry names DIGISVARI_1 to DIGISVARI_12.
    for (int i = 0; i < 12; ++i) {
        ChSvari[size_t(i)] = new QCheckBox(QStringLiteral("%1. sv.").arg(i + 1), SvariExport);
        ChSvari[size_t(i)]->setObjectName(QStringLiteral("Ch%1svari").arg(i + 1));
        sv->addWidget(ChSvari[size_t(i)], i / 6, i % 6);
    }
    auto* o = new QGridLayout;
    v->addLayout(o);
    // Creates an option box and registers it under its registry name, so loading and saving pick
    // it up without code of their own.
    const auto izvele = [&](const char* vertiba, const char* vards, const QString& teksts, int r, int k) {
        auto* c = new QCheckBox(teksts, SvariExport);
        c->setObjectName(QLatin1String(vards));
        o->addWidget(c, r, k);
        Izveles.insert(QLatin1String(vertiba), c);
        return c;
    };
    chkDIGIRim = izvele("DIGIRim", "chkDIGIRim", QStringLiteral("RIM"), 0, 0);
    chkLaiksStundas = izvele("DIGILaiksStundas", "chkLaiksStundas", QStringLiteral("Laiks=st."), 0, 1);
    chkSvariPlus1Diena = izvele("SvariPlus1Diena", "chkSvariPlus1Diena",
                                QStringLiteral("Derīguma termiņa dienām +1 diena"), 1, 0);
    chkRongtaAttirit = izvele("RongtaAttirit", "chkRongtaAttirit", QStringLiteral("Ar attīrīšanu"), 1, 1);
    rdBizebraKodejums =
        new ui::RadioGroup(SvariExport, QStringLiteral("rdBizebraKodejums"), QStringLiteral("Kodējums"),
                           {QStringLiteral("UTF-8"), QStringLiteral("Bizebra")}, 2);
    rdBizebraKodejums->setItemIndex(0);
    o->addWidget(rdBizebraKodejums, 0, 2, 2, 1);
    auto* st = new QGroupBox(QStringLiteral("Statistiskā informācija par sveramām precēm"), SvariExport);
    st->setObjectName(QStringLiteral("grpSvaruStatistika"));
    auto* sg = new QGridLayout(st);
    auto* lk = new QLabel(QStringLiteral("Sveramās preces kopā :"), st);
    lk->setObjectName(QStringLiteral("lbSveramKopa"));
    sg->addWidget(lk, 0, 0);
    // Both counts stay unknown until the statistics button is pressed, because counting means
    // reading the goods from the database.
    shSveramKopa = new QLabel(QStringLiteral("Nav zināms"), st);
    shSveramKopa->setObjectName(QStringLiteral("shSveramKopa"));
    sg->addWidget(shSveramKopa, 0, 1);
    auto* la = new QLabel(QStringLiteral("Ar atlasi :"), st);
    la->setObjectName(QStringLiteral("lbSveramaArAtlasi"));
    sg->addWidget(la, 1, 0);
    shSveramaArAtlasi = new QLabel(QStringLiteral("Nav zināms"), st);
    shSveramaArAtlasi->setObjectName(QStringLiteral("shSveramaArAtlasi"));
    sg->addWidget(shSveramaArAtlasi, 1, 1);
    btSvaruStatistika = new QPushButton(QStringLiteral("Parādīt statistiku"), st);
    btSvaruStatistika->setObjectName(QStringLiteral("btSvaruStatistika"));
    sg->addWidget(btSvaruStatistika, 0, 2, 2, 1);
    v->addWidget(st);
    auto* p = new QHBoxLayout;
    v->addLayout(p);
    btAtlaseSvari = new QPushButton(QStringLiteral("Atlase"), SvariExport);
    btAtlaseSvari->setObjectName(QStringLiteral("btAtlaseSvari"));
    btSvariExport = new QPushButton(QStringLiteral("Eksportēt"), SvariExport);
    btSvariExport->setObjectName(QStringLiteral("btSvariExport"));
    p->addWidget(btAtlaseSvari);
    p->addStretch();
    p->addWidget(btSvariExport);
    v->addStretch();
    connect(btSvariExport, &QPushButton::clicked, this, [this] { btSvariExportClick(); });
    connect(btSvaruStatistika, &QPushButton::clicked, this, [this] { btSvaruStatistikaClick(); });
    connect(btAtlaseSvari, &QPushButton::clicked, this,
            [this] { raditAtlasi(RaditAtlaseAtsk12(this, *m_s.c, m_s.lietotajs)); });
}

// Builds both point-of-sale tabs in one loop. They share the layout and the single choice of ten
// kinds, and differ in their paths, options and export button.
void TExpKaseSvari::buvetPos() {
    TabPOS = new QWidget(Lappuses);
    TabPOS->setObjectName(QStringLiteral("TabPOS"));
    Lappuses->addTab(TabPOS, QStringLiteral("POS"));
    tabPOS_95_96 = new QWidget(Lappuses);
    tabPOS_95_96->setObjectName(QStringLiteral("tabPOS_95_96"));
    Lappuses->addTab(tabPOS_95_96, QStringLiteral("POS MK 95,96"));
    for (QWidget* lapa : {TabPOS, tabPOS_95_96}) {
        const bool pirma = lapa == TabPOS;
        auto* v = new QVBoxLayout(lapa);
        auto* veidi = new QGroupBox(QStringLiteral("POS veids :"), lapa);
        veidi->setObjectName(pirma ? QStringLiteral("grpPosVeids") : QStringLiteral("grpPosVeids95_96"));
        auto* vg = new QHBoxLayout(veidi);
        // The first tab takes kinds 0 to 4 and the second 5 to 9; the radio buttons land in
        // PosVeidi under their global number, not under their place on the tab.
        for (int i = pirma ? 0 : 5, beigas = pirma ? 5 : 10; i < beigas; ++i) {
            auto* r = new QRadioButton(QString::fromUtf8(kEkPosTeksti[i]), veidi);
            r->setObjectName(QLatin1String(kEkPosVeidi[i]));
            // the ten choices of both tabs are one choice: a click clears every other one
            r->setAutoExclusive(false);
            vg->addWidget(r);
            PosVeidi[size_t(i)] = r;
            // The number is captured by value because the loop variable is gone by the time of a
            // click. A click on the button already chosen would switch it off, since it is not
            // exclusive; posIzvele switches it on again.
            connect(r, &QRadioButton::clicked, this, [this, i] { posIzvele(i); });
        }
        v->addWidget(veidi);
        auto* g = new QGridLayout;
        v->addLayout(g);
        // Paths and options share this row counter, so the check boxes continue below the last
        // path.
        int rinda = 0;
        const auto cels = [&](const char* vards, const QString& teksts) {
            celaLauks(lapa, g, rinda++, vards, teksts);
        };
        const auto izvele = [&](const EkIzvele& x) {
            auto* c = new QCheckBox(QString::fromUtf8(x.teksts), lapa);
            c->setObjectName(QLatin1String(x.lauks));
            g->addWidget(c, rinda++, 1);
            Izveles.insert(QLatin1String(x.vertiba), c);
        };
        if (pirma) {
            cels("shBRIOPosDir", QStringLiteral("BRIO POS :"));
            cels("shCHDPosDir", QStringLiteral("CHD POS :"));
            cels("shRikarPosDir", QStringLiteral("Rikar POS :"));
            // The entries are taken by their position in the option tables: 2 and 7 here, 8 and 9
            // on the other tab.
            izvele(kEkIzveles[2]);
            izvele(kEkIzveles[7]);
            izvele(kEkIzvelesSkaitli[0]);
            auto* a = new QHBoxLayout;
            v->addLayout(a);
            chkPosAutoExport = new QCheckBox(QStringLiteral("Eksportēt automātiski plkst.:"), lapa);
            chkPosAutoExport->setObjectName(QStringLiteral("chkPosAutoExport"));
            Izveles.insert(QStringLiteral("PosAutoExport"), chkPosAutoExport);
            shPosAutpPlkst = new QLineEdit(QStringLiteral("10:00"), lapa);
            shPosAutpPlkst->setObjectName(QStringLiteral("shPosAutpPlkst"));
            shPosAutpPlkst->setMaximumWidth(80);
            a->addWidget(chkPosAutoExport);
            a->addWidget(shPosAutpPlkst);
            a->addStretch();
        } else {
            cels("shStrongPointDir", QStringLiteral("StrongPoint :"));
            cels("shAlPosPLUDir", QStringLiteral("AL Pos PLU :"));
            cels("shAlPOSLoyaltyDir", QStringLiteral("AL Pos AL_LOYALTY :"));
            cels("shAlPosReportDir", QStringLiteral("AL Pos Report :"));
            cels("shAlPosBootDir", QStringLiteral("AL Pos BOOT :"));
            cels("shCHDPos_NewDir", QStringLiteral("CHD POS Jaunais :"));
            izvele(kEkIzveles[8]);
            izvele(kEkIzveles[9]);
            izvele(kEkIzvelesSkaitli[1]);
        }
        auto* p = new QHBoxLayout;
        v->addLayout(p);
        auto* b = new QPushButton(QStringLiteral("Eksportēt"), lapa);
        b->setObjectName(pirma ? QStringLiteral("btPOSExport") : QStringLiteral("btPosMK95_96"));
        p->addStretch();
        p->addWidget(b);
        (pirma ? btPOSExport : btPosMK95_96) = b;
        // The flag is copied into the handler, so each button remembers its own tab after the loop
        // has ended.
        connect(b, &QPushButton::clicked, this, [this, pirma] {
            if (pirma)
                AutoExportPOS();
            else
                btPosMK95_96Click();
        });
        v->addStretch();
    }
}

// Builds the settings tab from the column table, ten rows to a column pair, followed by the two
// choices that live in the registry. The button below saves the database columns; the two choices
// are saved together with the window's other settings.
void TExpKaseSvari::buvetIestatijumus() {
    tabConfig = new QWidget(Lappuses);
    tabConfig->setObjectName(QStringLiteral("tabConfig"));
    Lappuses->addTab(tabConfig, QStringLiteral("Iestatīšana"));
    auto* v = new QVBoxLayout(tabConfig);
    auto* g = new QGridLayout;
    v->addLayout(g);
    int i = 0;
    for (const EkIestatijums& x : kEkN_ISI2) {
        auto* l = new QLabel(QString::fromUtf8(x.teksts), tabConfig);
        l->setObjectName(QStringLiteral("lb") + QLatin1String(x.kolonna));
        auto* e = new QLineEdit(tabConfig);
        e->setObjectName(QLatin1String(x.kolonna));
        l->setBuddy(e);
        // Department numbers marked as whole accept 0 to 999999; the remaining columns take free
        // text.
        if (x.skaitlis) e->setValidator(new QIntValidator(0, 999999, e));
        const QString k = QLatin1String(x.kolonna);
        // The tests run in order, so the tax department columns are settled before the deposit
        // test is reached. POSCHDNOD_5 may hold 8 characters and its siblings 2, the account
        // fields 400, both deposit columns 40 and the plain department numbers 9.
        e->setMaxLength(k.startsWith(QLatin1String("POSCHDNOD_"))
                            ? (k == QLatin1String("POSCHDNOD_5") ? 8 : 2)
                        : k.startsWith(QLatin1String("TIKITAKA"))   ? 400
                        : k.endsWith(QLatin1String("DEPOZITATARA")) ? 40
                                                                    : 9);
        if (k == QLatin1String("TIKITAKAPASSWORD")) e->setEchoMode(QLineEdit::Password);
        // The entry with index 12 lands in row 2, its label in grid column 2 and its edit in
        // column 3.
        g->addWidget(l, i % 10, (i / 10) * 2);
        g->addWidget(e, i % 10, (i / 10) * 2 + 1);
        Iestatijumi.insert(k, e);
        ++i;
    }
    rdCHDPOSAtlaideCekam = new ui::RadioGroup(
        tabConfig, QStringLiteral("rdCHDPOSAtlaideCekam"), QStringLiteral("CHD POS atlaide čekā :"),
        {QStringLiteral("Jaunā cena uzreiz"), QStringLiteral("Korekcija klienta atlaidei par katru pozīciju"),
         QStringLiteral("Kopējā atlaide pirkumam")});
    rdCHDPOSAtlaideCekam->setItemIndex(0);
    v->addWidget(rdCHDPOSAtlaideCekam);
    rdDecimalzimes = new ui::RadioGroup(
        tabConfig, QStringLiteral("rdDecimalzimes"), QStringLiteral("Zīmes aiz komata cenai :"),
        {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, 4);
    rdDecimalzimes->setItemIndex(0);
    v->addWidget(rdDecimalzimes);
    btSave = new QPushButton(QStringLiteral("Saglabāt"), tabConfig);
    btSave->setObjectName(QStringLiteral("btSave"));
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btSave);
    v->addLayout(p);
    v->addStretch();
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
}

// Loads everything the window shows, and the order matters. The departments come first because the
// stored one is looked up in the list, and the period is computed after the stored day count has
// been read. The buttons are refreshed last, when the kinds, the settings row and the rights are
// known.
void TExpKaseSvari::created() {
    // departments that are not storage places
    cmbNodala->clear();
    if (m_s.c) {
        db::Query q(*m_s.c,
                    QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D = '' "
                                   "OR FLAG_3D = 'F' ORDER BY GNOS"));
        // Each entry carries the department's ISN as its data; the exports read that and not the
        // position in the list.
        for (q.open(); !q.eof(); q.next())
            cmbNodala->addItem(q.field(1).asString(), q.field(0).asInt());
    }
    // Department 1 is the starting choice. If it is not in the list, findData returns -1 and
    // nothing is selected until a stored department is found.
    cmbNodala->setCurrentIndex(cmbNodala->findData(1));
    ieladetN_ISI2();
    IeladetIestatijumus();
    PeriodsPecDienam();
    RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs);
    RaditAtlaseAtsk12(this, *m_s.c, m_s.lietotajs);
    // A user without the right sees the price and article numbers but cannot change them, so the
    // stored or default numbers are used.
    shCenasNr->setEnabled(IrTiesibas(m_s.lietotajs, QStringLiteral("!:"), 1));
    shArtikuls->setEnabled(IrTiesibas(m_s.lietotajs, QStringLiteral("!["), 1));
    Lappuses->setCurrentWidget(KaseExport);
    shSvaruTipsClick();
    iespejotKomandas();
}

// Shows the first settings row in the edits. When the table is empty the method returns early,
// m_n_isi2 is not set and the usual departments are not offered.
void TExpKaseSvari::ieladetN_ISI2() {
    if (!m_s.c) return;
    QStringList k;
    for (const EkIestatijums& x : kEkN_ISI2)
        k << QLatin1String(x.kolonna);
    db::Query q(*m_s.c, QStringLiteral("SELECT FIRST 1 ISN, ") + k.join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM N_ISI2 ORDER BY ISN"));
    q.open();
    if (q.eof()) return;
    // This key is what the UPDATE addresses, and a value above zero is also the condition for
    // saving.
    m_n_isi2 = q.field(0).asInt();
    // Emptied before reading, so that a password which can be opened now is no longer treated as
    // closed by the save.
    m_aizvertas.clear();
    for (const EkIestatijums& x : kEkN_ISI2) {
        const QString kol = QString::fromLatin1(x.kolonna);
        const db::Field f = q.field(kol);
        const QString t = f.isNull() ? QString() : f.asString();
        QLineEdit* e = Iestatijumi.value(kol);
        // Ordinary columns are shown as stored. Secret ones go through AtklatSlepenu and can fail
        // one by one without stopping the rest.
        if (!IrSlepenaIestatijumuKolonna(kol, QStringLiteral("N_ISI2"))) {
            e->setText(t);
            continue;
        }
        // a key that cannot read the password leaves its field empty and closed, and the save keeps
        // the password as stored; the clerk is told which file is wrong and what to do
        try {
            e->setText(AtklatSlepenu(t));
            e->setEnabled(true);
        } catch (const core::Error& k) {
            e->clear();
            e->setEnabled(false);
            m_aizvertas.insert(kol, t);
            ui::msg().show(k.message(), QString(), ui::Icon::Error);
        }
    }
    // a firm that never set them gets the usual departments, kept only when saved
    const auto tukss = [this](const char* k) {
        // Blank and "0" both count as never set.
        const QString t = Iestatijumi.value(QLatin1String(k))->text().trimmed();
        return t.isEmpty() || t == QLatin1String("0");
    };
    // Both the 0% and the 22% department have to be unset. A firm that filled in either one keeps
    // its other blanks as they are.
    if (tukss("POSNOD_0") && tukss("POSNOD_22")) {
        const std::pair<const char*, int> noklusetie[] = {
            {"POSNOD_0", 9},   {"POSNOD_5", 4},        {"POSNOD_10", 14},
            {"POSNOD_12", 15}, {"POSNOD_18", 1},       {"POSNOD_21", 11},
            {"POSNOD_22", 16}, {"POSNOD_VIRTPRN", 12}, {"POSNOD_ALKOHOLS", 13}};
        for (const auto& [kol, n] : noklusetie)
            Iestatijumi.value(QLatin1String(kol))->setText(QString::number(n));
    }
}

// Copies the registry values into the controls. A value that is missing or cannot be read leaves
// the builder's default, so a first start works without any stored settings.
void TExpKaseSvari::IeladetIestatijumus() {
    reg::RegKey k;
    // The key is opened without creating it. If it does not exist, everything below is skipped,
    // including the default of "3" for the decimals.
    if (!k.openKey(kEkAtslega, false)) return;
    for (const EkCels& c : kEkCeli) {
        const QString v = QLatin1String(c.vertiba);
        ekLasit(k, v, [&] { Celi.value(QLatin1String(c.lauks))->setText(k.readString(v)); });
    }
    ekLasit(k, QStringLiteral("KASES_ARTIK"),
            [&] { shArtikuls->setText(k.readString(QStringLiteral("KASES_ARTIK"))); });
    ekLasit(k, QStringLiteral("CenasNumurs"),
            [&] { shCenasNr->setText(k.readString(QStringLiteral("CenasNumurs"))); });
    ekLasit(k, QStringLiteral("PedDienas"),
            [&] { edPedDienas->setText(k.readString(QStringLiteral("PedDienas"))); });
    ekLasit(k, QStringLiteral("PosAutpPlkst"),
            [&] { shPosAutpPlkst->setText(k.readString(QStringLiteral("PosAutpPlkst"))); });
    ekLasit(k, QStringLiteral("SvaruPrefix"),
            [&] { shSvaruPrefix->setText(k.readString(QStringLiteral("SvaruPrefix"))); });
    for (int i = 0; i < 12; ++i) {
        const QString v = QStringLiteral("DIGISVARI_%1").arg(i + 1);
        ekLasit(k, v, [&] { ChSvari[size_t(i)]->setChecked(k.readInteger(v) != 0); });
    }
    for (const EkIzvele& x : kEkIzveles) {
        const QString v = QLatin1String(x.vertiba);
        // An option without a check box is skipped rather than dereferenced.
        if (QCheckBox* c = Izveles.value(v)) ekLasit(k, v, [&] { c->setChecked(k.readBool(v)); });
    }
    for (const EkIzvele& x : kEkIzvelesSkaitli) {
        const QString v = QLatin1String(x.vertiba);
        // Just the integer 1 ticks the box; any other number clears it.
        if (QCheckBox* c = Izveles.value(v)) ekLasit(k, v, [&] { c->setChecked(k.readInteger(v) == 1); });
    }
    // A stored index outside the present list becomes -1, meaning nothing chosen. For the register
    // and scale kinds that also greys the export button.
    const auto vienums = [&](const char* v, ui::RadioGroup* g) {
        ekLasit(k, QLatin1String(v), [&] {
            const int n = k.readInteger(QLatin1String(v));
            g->setItemIndex(n >= 0 && n < g->items().size() ? n : -1);
        });
    };
    vienums("KasesTips", shKasesTips);
    vienums("SvaruTips", shSvaruTips);
    vienums("BizebraKodejums", rdBizebraKodejums);
    vienums("CHDPOSAtlaideCekam", rdCHDPOSAtlaideCekam);
    // a negative, missing or unreadable number of decimals in an existing key gives "3"
    int decimales = -1;
    ekLasit(k, QStringLiteral("CenasZimesAizKomata"),
            [&] { decimales = k.readInteger(QStringLiteral("CenasZimesAizKomata")); });
    // The stored value is the position in the list and not the number of decimals: 0 stands for
    // "2" and 3 for "5".
    rdDecimalzimes->setItemIndex(decimales >= 0 && decimales < 4 ? decimales : 1);
    // A number outside 0 to 9 clears all ten choices, because no button matches it.
    ekLasit(k, QStringLiteral("POSTips"), [&] { posIzvele(k.readInteger(QStringLiteral("POSTips"))); });
    // A stored department that is no longer in the list leaves the present selection alone.
    ekLasit(k, QStringLiteral("Isnodala"), [&] {
        const int i = cmbNodala->findData(k.readInteger(QStringLiteral("Isnodala")));
        if (i >= 0) cmbNodala->setCurrentIndex(i);
    });
    // An empty text can come from the registry just as well as from a missing value, so the
    // defaults are put back after loading.
    if (shCenasNr->text().isEmpty()) shCenasNr->setText(QStringLiteral("1"));
    if (shSvaruPrefix->text().isEmpty()) shSvaruPrefix->setText(QStringLiteral("23"));
    // Brings the path edits and scale boxes in line with the scale kind just loaded, and refreshes
    // the buttons.
    shSvaruTipsClick();
}

// Mirrors IeladetIestatijumus value by value; names and types must agree on both sides, since a
// value of another type is ignored when read. Database settings are not touched here.
void TExpKaseSvari::SaglabatIestatijumus() {
    reg::RegKey k;
    // Opened with creation allowed, so the first save makes the key.
    if (!k.openKey(kEkAtslega, true)) return;
    for (const EkCels& c : kEkCeli)
        k.writeString(QLatin1String(c.vertiba), Celi.value(QLatin1String(c.lauks))->text());
    k.writeString(QStringLiteral("KASES_ARTIK"), shArtikuls->text());
    k.writeString(QStringLiteral("CenasNumurs"), shCenasNr->text());
    k.writeString(QStringLiteral("PedDienas"), edPedDienas->text());
    k.writeString(QStringLiteral("PosAutpPlkst"), shPosAutpPlkst->text());
    k.writeString(QStringLiteral("SvaruPrefix"), shSvaruPrefix->text());
    for (int i = 0; i < 12; ++i)
        k.writeInteger(QStringLiteral("DIGISVARI_%1").arg(i + 1), ChSvari[size_t(i)]->isChecked() ? 1 : 0);
    for (const EkIzvele& x : kEkIzveles)
        if (QCheckBox* c = Izveles.value(QLatin1String(x.vertiba)))
            k.writeBool(QLatin1String(x.vertiba), c->isChecked());
    for (const EkIzvele& x : kEkIzvelesSkaitli)
        if (QCheckBox* c = Izveles.value(QLatin1String(x.vertiba)))
            k.writeInteger(QLatin1String(x.vertiba), c->isChecked() ? 1 : 0);
    // The index may be -1 when nothing is chosen; loading turns that back into no choice.
    k.writeInteger(QStringLiteral("KasesTips"), shKasesTips->itemIndex());
    k.writeInteger(QStringLiteral("SvaruTips"), shSvaruTips->itemIndex());
    k.writeInteger(QStringLiteral("BizebraKodejums"), rdBizebraKodejums->itemIndex());
    k.writeInteger(QStringLiteral("CHDPOSAtlaideCekam"), rdCHDPOSAtlaideCekam->itemIndex());
    k.writeInteger(QStringLiteral("CenasZimesAizKomata"), rdDecimalzimes->itemIndex());
    // nothing chosen keeps the stored kind
    for (int i = 0; i < 10; ++i)
        if (PosVeidi[size_t(i)]->isChecked()) k.writeInteger(QStringLiteral("POSTips"), i);
    // With no department selected, 1 is written, the same fallback that AtlasesIzvele uses.
    k.writeInteger(QStringLiteral("Isnodala"),
                   cmbNodala->currentIndex() >= 0 ? cmbNodala->currentData().toInt() : 1);
}

// Sets the period from the day count. With 7 on the 10th of March the period runs from the 3rd to
// the 10th. A blank, zero, negative or unreadable count gives the current month instead, from its
// first day to the first day of the next: on the 15th of March, the 1st of March to the 1st of
// April.
void TExpKaseSvari::PeriodsPecDienam() {
    bool ok = false;
    const int n = edPedDienas->text().trimmed().toInt(&ok);
    const QDate d = core::today();
    if (ok && n > 0) {
        DatumsLidz->setDate(d);
        DatumsNo->setDate(d.addDays(-n));
    } else {
        DatumsNo->setDate(QDate(d.year(), d.month(), 1));
        DatumsLidz->setDate(QDate(d.year(), d.month(), 1).addMonths(1));
    }
}

// Enables the path and folder button of the chosen scale kind and disables the other four. With
// nothing chosen it returns at once and leaves the controls as they were.
void TExpKaseSvari::shSvaruTipsClick() {
    const int t = shSvaruTips->itemIndex();
    if (t < 0) return;
    // Listed in the order of the captions in shSvaruTips, because the loop compares the position
    // with the chosen index.
    const char* const lauki[] = {"shDIGIDir", "shCASDir", "shTECSvariDir", "shBiZebraSvariDir",
                                 "shRongtaSvariDir"};
    for (int i = 0; i < 5; ++i) {
        Celi.value(QLatin1String(lauki[i]))->setEnabled(i == t);
        CeluPogas.value(QLatin1String(lauki[i]))->setEnabled(i == t);
    }
    // The numbered scales matter to the first kind alone, so their boxes are closed for the
    // others; their ticks are kept.
    for (QCheckBox* c : ChSvari)
        c->setEnabled(t == 0);
    iespejotKomandas();
}

// Makes the ten radio buttons of two tabs behave as one group: the given kind is set and all the
// others are cleared. Both clicks and the stored setting come through here, so the buttons are
// refreshed in either case.
void TExpKaseSvari::posIzvele(int veids) {
    for (int i = 0; i < 10; ++i)
        PosVeidi[size_t(i)]->setChecked(i == veids);
    iespejotKomandas();
}

// Returns -1 when no kind is chosen. Neither list of sendable kinds contains -1, so both export
// buttons are grey then.
int TExpKaseSvari::PosVeids() const {
    for (int i = 0; i < 10; ++i)
        if (PosVeidi[size_t(i)]->isChecked()) return i;
    return -1;
}

// Recomputes the enabled state of every command button from the present kinds and rights. Any code
// that changes a kind, or m_n_isi2, has to end with a call to it.
void TExpKaseSvari::iespejotKomandas() {
    // the register kind without an export of its own has nothing to send
    BtExpKase->setEnabled(shKasesTips->itemIndex() >= 0 && shKasesTips->itemIndex() != 1);
    btSvariExport->setEnabled(shSvaruTips->itemIndex() >= 0);
    // Saving needs a loaded settings row and the right to change it. btSaveClick tests both again
    // before it writes.
    btSave->setEnabled((m_n_isi2 > 0 || !m_s.c) &&
                       VarRakstit(m_s.lietotajs, RakstitajaVeids::KaseSvari, Darbiba::Labot));
    // each tab's button acts for the kinds its export sends
    const int pos = PosVeids();
    // the TikiTaka export writes the registers' exchange marks: grey for whom that right refuses them
    btPOSExport->setEnabled(kEkPosTabai.contains(pos));
    // Kind 9 needs the writing right in addition; the other kinds of this tab do not depend on it.
    btPosMK95_96->setEnabled(
        kEkPos95_96.contains(pos) &&
        (pos != 9 || VarRakstit(m_s.lietotajs, RakstitajaVeids::KaseSvari, Darbiba::Labot)));
}

// Asks before a changed path is kept. The text is remembered when the edit gains the focus and
// compared when it loses it; answering No puts the old path back. Filling in a path that was empty
// raises no question.
bool TExpKaseSvari::eventFilter(QObject* o, QEvent* e) {
    auto* lauks = qobject_cast<QLineEdit*>(o);
    if (lauks && e->type() == QEvent::FocusIn) VecaisKatalogs = lauks->text();
    if (lauks && e->type() == QEvent::FocusOut && !VecaisKatalogs.isEmpty() &&
        VecaisKatalogs != lauks->text()) {
        // The remembered text is copied and cleared before asking, because the message box itself
        // moves the focus and could bring this event round a second time.
        const QString vecais = VecaisKatalogs;
        VecaisKatalogs.clear();
        if (ui::msg().ask(TranslateLine(QStringLiteral("ExpKaseSvari"), QStringLiteral("shCHD5010DirExitQ1"),
                                        QStringLiteral("Vai tiešām vēlaties mainīt katalogu ?")),
                          QStringLiteral("KALNAVO"), ui::Yes | ui::No, ui::No) != ui::Yes)
            lauks->setText(vecais);
    }
    // The event is passed on in every case, so the edit still handles its focus as usual.
    return ui::Form::eventFilter(o, e);
}

// Returns true when none of the entered price numbers is forbidden to this user. Otherwise it
// tells the user and moves to the field, provided the field is open for editing.
bool TExpKaseSvari::ParbauditCenasNr() {
    if (AizliegtsCenasNr(shCenasNr->text(), m_s.lietotajs.AizliegtasCenas) == 0) return true;
    ui::msg().show(ekT("ParbauditCenasNrM1", "Jums nav atļauts strādāt ar šo cenu !!!"));
    if (shCenasNr->isEnabled()) shCenasNr->setFocus();
    return false;
}

// Takes the period, department and two options from the controls at the moment of the call. The
// exports do this before their job starts, so a change made in the window during reading has no
// effect on the goods.
IericuAtlasesIzvele TExpKaseSvari::AtlasesIzvele() const {
    IericuAtlasesIzvele iz;
    iz.no = DatumsNo->date();
    iz.lidz = DatumsLidz->date();
    iz.nodala = cmbNodala->currentIndex() >= 0 ? cmbNodala->currentData().toInt() : 1;
    iz.kopejaAtlase = chkNodalaKopejaAtlase->isChecked();
    iz.pedejaisPiegadatajs = chkPedPieg->isChecked();
    return iz;
}

// Gathers the scale options in one object for the file builders, which therefore never touch a
// control. In svari, index 0 stands for scale 1.
SvaruOpcijas TExpKaseSvari::Opcijas() const {
    SvaruOpcijas o;
    o.rim = chkDIGIRim->isChecked();
    o.plus1Diena = chkSvariPlus1Diena->isChecked();
    o.laiksStundas = chkLaiksStundas->isChecked();
    for (int i = 0; i < 12; ++i)
        o.svari[size_t(i)] = ChSvari[size_t(i)]->isChecked();
    o.bizerbaKodejums = rdBizebraKodejums->itemIndex();
    o.rongtaAttirit = chkRongtaAttirit->isChecked();
    o.prefikss = shSvaruPrefix->text();
    return o;
}

// Reads the departments from the edits and not from the database, so a change on the settings tab
// works at once, even before it is saved. The map key is the tax rate in percent.
PosNodalas TExpKaseSvari::PosNodalasNoIestatijumiem() const {
    PosNodalas n;
    for (int likme : {0, 5, 10, 12, 18, 21, 22})
        n.pvn[likme] = Iestatijumi.value(QStringLiteral("POSNOD_%1").arg(likme))->text().trimmed();
    n.depozits = Iestatijumi.value(QStringLiteral("POSNOD_DEPOZITATARA"))->text().trimmed();
    n.virtuve = Iestatijumi.value(QStringLiteral("POSNOD_VIRTPRN"))->text().trimmed();
    n.alkohols = Iestatijumi.value(QStringLiteral("POSNOD_ALKOHOLS"))->text().trimmed();
    return n;
}

// Resolves the folder of one device path. An empty result means the user has been told and the
// focus moved, so callers simply stop.
QString TExpKaseSvari::mape(const QString& lauks) {
    const QString m = IericesMape(Celi.value(lauks)->text().trimmed());
    if (m.isEmpty()) {
        ui::msg().show(ekT("MapeM1", "Nav norādīts ierīces katalogs !!!"));
        Celi.value(lauks)->setFocus();
    }
    return m;
}

// Carries out a finished job in folder m. On failure the error text is recorded under the name of
// the export and false is returned; callers use that to skip the success message or the remaining
// passes.
bool TExpKaseSvari::palaistDarbu(const QString& m, const IericesDarbs& d, const QString& tags) {
    QString kluda;
    if (IzpilditDarbu(m, d, kluda)) return true;
    MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, QStringLiteral("TExpKaseSvari::") + tags,
                  ekT("ExpQURION5000_M1", "Neizdevās sagatavot korektu rindu !!!\n") + kluda);
    return false;
}

// Looks up the comment of an article, once per article. An article without a row is remembered
// too, as an empty text, so it is not queried again. btSvariExportClick clears the memory at the
// start of each export.
QString TExpKaseSvari::komentars(const QString& artikuls) {
    if (const auto i = m_komentari.constFind(artikuls); i != m_komentari.cend()) return *i;
    db::Query q(*m_s.c, QStringLiteral("SELECT FIRST 1 KOMENTARS FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS"));
    q.setParam(u"ARTIKULS", artikuls);
    q.open();
    const QString k = q.eof() ? QString() : q.field(0).asString();
    m_komentari.insert(artikuls, k);
    return k;
}

// Exports to the chosen cash register. The checks run from cheap to costly: price right, article
// numbers, kind, folder, and then the guard against a second export. All kinds but the last one
// send each article number as a pass of its own; the last kind gathers all numbers in one file.
void TExpKaseSvari::BtExpKaseClick() {
    if (!ParbauditCenasNr()) return;
    const ArtikuluNumuri art = LasitArtikuluNumurus(shArtikuls->text());
    if (!art.derigi) {
        ui::msg().show(QStringLiteral("Kāds no artikuliem nav starp 1 un 7 !!!"));
        return;
    }
    if (shArtikuls->text().isEmpty()) shArtikuls->setText(QStringLiteral("1"));
    if (shSvaruPrefix->text().isEmpty()) shSvaruPrefix->setText(QStringLiteral("23"));
    const int veids = shKasesTips->itemIndex();
    // The three arrays are indexed by the register kind. The blanks at index 1 belong to the kind
    // without an export, which is turned away below before they are used.
    const char* const lauki[] = {"shSAMS4Dir", "shOptima6", "shCHD5010Dir", "shQurionDir", "shCHD_ECRODir"};
    const char* const tagi[] = {"ExpSams4", "", "CHD5010", "ExpQURION5000", "CHD_ECRO"};
    const char* const faili[] = {"plu.txt", "", "PLU.CSV", "ToQurion.txt", "PLU.CSV"};
    if (veids < 0 || veids == 1) return;
    const QString m = mape(QLatin1String(lauki[veids]));
    if (m.isEmpty()) return;
    // Held until the method returns, so a second click cannot start another export on the same
    // window while this one is reading.
    const ui::JobGuard sargs(m_darbs);
    if (!sargs.acquired()) return;
    const IericuAtlasesIzvele iz = AtlasesIzvele();
    const CenuNumuri cenas = LasitCenuNumurus(shCenasNr->text());
    TAtlaseAtsk* atlase = RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs);
    const PosNodalas nodalas = PosNodalasNoIestatijumiem();
    bool bijaPreces = false;
    QStringList ierakstits;
    // what a pass wrote where, so the clerk knows the register's file was made
    const auto rakstits = [&](const IericesDarbs& d, const QString& fails) {
        for (const auto& [vards, saturs] : d.faili)
            if (vards == fails)
                ierakstits << TranslateLine(kEkForma, QStringLiteral("BtExpKaseClickM2"),
                                            QStringLiteral("Failā %1 ierakstītas %2 preces"),
                                            {QDir(m).filePath(fails), QString::number(saturs.count('\n'))});
    };
    // a stopped export has said nothing about the goods
    const bool beigts = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
        // Reads the goods for one article number. TekArtikulaNr is set before the query is
        // prepared, so that the member names the number being read.
        const auto saraksts = [&](const QString& nr) {
            TekArtikulaNr = nr;
            return LasitPrecuAtlasi(*m_s.c, m_s.lietotajs, m_s.firma,
                                    SagatavotPrecuAtlasi(*m_s.c, iz, *atlase, cenas), cenas, p);
        };
        // This kind takes a single goods file, so all the lists are read before anything is built;
        // sending them one by one would replace the file each time.
        if (veids == 4) {
            std::vector<PrecuSaraksts> pasi;
            for (const QString& nr : art.numuri)
                pasi.push_back(saraksts(nr));
            // The passes hold pointers into pasi, so they are made after it has been filled. A
            // later push_back could move the lists and leave the pointers dangling.
            std::vector<ChdEcroPass> p2;
            for (size_t i = 0; i < pasi.size(); ++i)
                p2.push_back({&pasi[i], art.numuri[qsizetype(i)]});
            const IericesDarbs d = BuvetChdEcro(p2, shSvaruPrefix->text(), nodalas, [this](int isn) {
                return db::scalar<QString>(*m_s.c,
                                           QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :I"),
                                           {{QStringLiteral("I"), isn}}, QString());
            });
            if (!IrPrecuRindas(d, QLatin1String(faili[veids]))) return;
            bijaPreces = true;
            if (palaistDarbu(m, d, QLatin1String(tagi[veids]))) rakstits(d, QLatin1String(faili[veids]));
            return;
        }
        for (const QString& nr : art.numuri) {
            const PrecuSaraksts s = saraksts(nr);
            const IericesDarbs d = veids == 0   ? BuvetSams4(s, nr, m_s.firma.DEF_PVN)
                                   : veids == 2 ? BuvetChd5010(s, nr, shSvaruPrefix->text(),
                                                               chkAttiritCHD5010->isChecked(), nodalas)
                                                : BuvetQuorion(s, nr);
            // a pass without goods writes nothing: an empty goods file would clear the register
            if (!IrPrecuRindas(d, QLatin1String(faili[veids]))) continue;
            bijaPreces = true;
            // A failed pass ends the export, and the article numbers after it are not tried.
            // Passes already written stay in the closing message.
            if (!palaistDarbu(m, d, QLatin1String(tagi[veids]))) return;
            rakstits(d, QLatin1String(faili[veids]));
        }
    });
    // The message about missing goods needs a completed run in which no pass had any rows.
    if (beigts && !bijaPreces) ui::msg().show(ekT("BtExpKaseClickM1", "Nav preču, ko eksportēt !!!"));
    if (beigts && !ierakstits.isEmpty()) ui::msg().show(ierakstits.join(QLatin1Char('\n')));
}

// Exports the weighed goods to the chosen kind of scale. The goods are read once, without passes
// per article number, and the kind selects the builder. For the last kind the scale program is
// also told to send after the files have been written.
void TExpKaseSvari::btSvariExportClick() {
    if (!ParbauditCenasNr()) return;
    const int veids = shSvaruTips->itemIndex();
    const char* const lauki[] = {"shDIGIDir", "shCASDir", "shTECSvariDir", "shBiZebraSvariDir",
                                 "shRongtaSvariDir"};
    const char* const tagi[] = {"ExpDigiSvari", "ExpCasSvari", "ExpTecSvari", "ExpBizerbaSvari",
                                "ExpRongtaSvari"};
    if (veids < 0) return;
    const QString m = mape(QLatin1String(lauki[veids]));
    if (m.isEmpty()) return;
    if (shSvaruPrefix->text().isEmpty()) shSvaruPrefix->setText(QStringLiteral("23"));
    const ui::JobGuard sargs(m_darbs);
    if (!sargs.acquired()) return;
    const IericuAtlasesIzvele iz = AtlasesIzvele();
    const CenuNumuri cenas = LasitCenuNumurus(shCenasNr->text());
    TAtlaseAtsk* atlase = RaditAtlaseAtsk12(this, *m_s.c, m_s.lietotajs);
    const SvaruOpcijas o = Opcijas();
    // Comments may have been edited since the last export, so they are read afresh.
    m_komentari.clear();
    bool tukss = false, rakstits = false;
    ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
        const PrecuSaraksts s =
            LasitSvaruSQL(*m_s.c, m_s.lietotajs, m_s.firma, SagatavotSvaruSQL(iz, *atlase), cenas, p);
        // Leaving here keeps the files already in the folder untouched when there is nothing to
        // send.
        if (s.rindas.empty()) {
            tukss = true;
            return;
        }
        // The builders get the lookup as a function and fetch a comment when they need it, instead
        // of loading all of them beforehand.
        const Komentars k = [this](const QString& a) { return komentars(a); };
        IericesDarbs d;
        switch (veids) {
        case 0:
            // The builder asks for files by bare name; the test is tied to the chosen device
            // folder.
            d = BuvetDigi(s, o, k, [&m](const QString& f) { return QFileInfo::exists(QDir(m).filePath(f)); });
            break;
        case 1:
            // The builder reports a scale number it makes no file for through this callback. It is
            // entered in the error log and the export goes on.
            d = BuvetCas(s, o, [this](const QString& n) {
                InsertErrorDB(
                    *m_s.c, m_s.lietotajs.LietotajaVards, QStringLiteral("TExpKaseSvari::ExpCasSvari"),
                    TranslateLine(kEkForma, QStringLiteral("ExpCasSvariM1"),
                                  QStringLiteral("Svaru numuram \"%1\" fails netiek veidots"), {n}));
            });
            break;
        case 2:
            d = BuvetTec(s, o);
            break;
        case 3:
            d = BuvetBizerba(s, o, k);
            break;
        default:
            d = BuvetRongta(s, o, k);
        }
        rakstits = palaistDarbu(m, d, QLatin1String(tagi[veids]));
    });
    if (tukss) {
        ui::msg().show(ekT("btSvariExportClickM1", "Nav sveramo preču, ko eksportēt !!!"));
        return;
    }
    // A stopped job leaves both flags false and ends here in silence. A failed one has been
    // reported by palaistDarbu.
    if (!rakstits || veids != 4) return;
    // the RONGTA program is told to send by its own key, started first when it is not running
    ILoguVadiba& lv = LoguVadiba();
    const QString logs = QStringLiteral("RLS1000");
    if (!lv.irLogs(logs) && QFileInfo::exists(QDir(m).filePath(QStringLiteral("RLS1000.exe"))))
        lv.palaist(m, QStringLiteral("RLS1000.exe"), {QStringLiteral("DEMO.L32")});
    // Asked a second time, because the program may be absent or may not have opened its window.
    // Function key 9 is pressed when clearing is wanted and 8 otherwise; without a window the user
    // is told to send by hand.
    if (lv.irLogs(logs))
        lv.nospiestFTaustinu(logs, o.rongtaAttirit ? 9 : 8);
    else
        ui::msg().show(ekT("ExpRongtaSvariM1",
                           "Nav atrodams palaistastā svaru programma, jāveic iesūtīšana rokas režīmā !!!"));
}

// Shows how many weighed goods there are in all and how many pass the present selection. The
// second number comes from reading the same list as the export, so it tells in advance what would
// be sent.
void TExpKaseSvari::btSvaruStatistikaClick() {
    shSveramKopa->setText(ekT("btSvaruStatistikaClickM1", "Aprēķinu..."));
    // The repaint draws the text at once; the counting that follows keeps the event loop from
    // doing it.
    shSveramKopa->repaint();
    shSveramKopa->setText(QString::number(SveramoPrecuSkaits(*m_s.c)));
    shSveramaArAtlasi->setText(ekT("btSvaruStatistikaClickM1", "Aprēķinu..."));
    shSveramaArAtlasi->repaint();
    // A job stopped early leaves 0 here, and that is what the label shows.
    int skaits = 0;
    const IericuAtlasesIzvele iz = AtlasesIzvele();
    const CenuNumuri cenas = LasitCenuNumurus(shCenasNr->text());
    TAtlaseAtsk* atlase = RaditAtlaseAtsk12(this, *m_s.c, m_s.lietotajs);
    ui::runJob(
        this, windowTitle(),
        [&](ui::IProgress& p) {
            skaits =
                int(LasitSvaruSQL(*m_s.c, m_s.lietotajs, m_s.firma, SagatavotSvaruSQL(iz, *atlase), cenas, p)
                        .rindas.size());
        },
        ui::ShowJob::WhenLong);
    shSveramaArAtlasi->setText(QString::number(skaits));
}

// Writes all settings columns back to the row that was loaded. The right is tested here again,
// independently of the button's state. The registry settings are not part of this save.
void TExpKaseSvari::btSaveClick() {
    if (!m_s.c || m_n_isi2 <= 0) return;
    if (!VarRakstit(m_s.lietotajs, RakstitajaVeids::KaseSvari, Darbiba::Labot)) {
        ui::msg().show(AtteikumaZina(RakstitajaVeids::KaseSvari, Darbiba::Labot));
        return;
    }
    QStringList kopas;
    // Builds one "column = :column" pair per table entry. Names come from the constant table and
    // values go in as parameters, so typed text never becomes part of the statement.
    for (const EkIestatijums& x : kEkN_ISI2)
        kopas << QLatin1String(x.kolonna) + QStringLiteral(" = :") + QLatin1String(x.kolonna);
    // Opened before the UPDATE and committed as the last step; if a parameter or the statement
    // throws, the commit is not reached.
    db::SaveScope save(*m_s.c);
    db::Query q(*m_s.c, QStringLiteral("UPDATE N_ISI2 SET ") + kopas.join(QStringLiteral(", ")) +
                            QStringLiteral(" WHERE ISN = :ISN"));
    for (const EkIestatijums& x : kEkN_ISI2) {
        const QString kol = QString::fromLatin1(x.kolonna);
        // The password of a closed field goes back exactly as it was stored. Taking the empty edit
        // instead would erase it.
        if (m_aizvertas.contains(kol)) {
            const QString v = m_aizvertas.value(kol);
            q.setParam(kol, v.isEmpty() ? db::Value() : db::Value(v));
            continue;
        }
        if (IrSlepenaIestatijumuKolonna(kol, QStringLiteral("N_ISI2"))) {
            // a password is kept as typed, under the installation's key
            const QString p = Iestatijumi.value(kol)->text();
            // The password is not trimmed, since blanks may belong to it. An empty field is stored
            // as null and not as a protected empty text.
            q.setParam(kol, p.isEmpty() ? db::Value() : db::Value(AizsargatSlepenu(*m_s.c, p)));
            continue;
        }
        const QString t = Iestatijumi.value(QLatin1String(x.kolonna))->text().trimmed();
        // Blank becomes null, a whole-number column is written as an integer, and the rest stay
        // text: " 12 " is stored as 12 in the first case and as "12" in the second.
        q.setParam(QString::fromLatin1(x.kolonna), t.isEmpty()  ? db::Value()
                                                   : x.skaitlis ? db::Value(t.toInt())
                                                                : db::Value(t));
    }
    q.setParam(u"ISN", m_n_isi2);
    q.exec();
    save.commit();
}

// Saves before closing, so the settings are kept even if the window object lives on. The
// destructor saves too, which covers other ways of closing.
void TExpKaseSvari::shCloseClick() {
    SaglabatIestatijumus();
    close();
}

// Finds the folder for a point of sale. A path typed in this window wins; without one, the folder
// kept for the department or the selected departments is used. If neither is found, the caller's
// message is shown and the empty result stops the export.
QString TExpKaseSvari::posMape(const QString& lauks, const char* zinasAtslega, const char* zina) {
    const QString t = Celi.value(lauks)->text().trimmed();
    const IericuAtlasesIzvele iz = AtlasesIzvele();
    const QString m = !t.isEmpty()
                          ? IericesMape(t)
                          : PosKasesMape(*m_s.c, iz.nodala, iz.kopejaAtlase,
                                         RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs)->NodalaIsnWhere);
    if (m.isEmpty()) {
        ui::msg().show(ekT(zinasAtslega, zina));
        Celi.value(lauks)->setFocus();
    }
    return m;
}

bool TExpKaseSvari::posBazes(const std::vector<std::pair<const char*, const char*>>& bazes) {
    // nothing is read or connected before every database is named
    for (const auto& [lauks, zina] : bazes) {
        QLineEdit* e = Celi.value(QLatin1String(lauks));
        if (!e->text().trimmed().isEmpty()) continue;
        ui::msg().show(QString::fromUtf8(zina));
        e->setFocus();
        return false;
    }
    return true;
}

QString TExpKaseSvari::depozitaArtikuls(int isn) {
    return db::scalar<QString>(*m_s.c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :I"),
                               {{QStringLiteral("I"), isn}}, QString());
}

// Reads the goods once per article number and hands each list to the callback. The list lives for
// that one call, so a callback that needs it later has to copy it. Stopping the job means fewer
// calls than numbers, which the exports that build one file from all passes check for.
void TExpKaseSvari::posPasi(const std::function<void(const PosPass&)>& pass) {
    const IericuAtlasesIzvele iz = AtlasesIzvele();
    const CenuNumuri cenas = LasitCenuNumurus(shCenasNr->text());
    TAtlaseAtsk* atlase = RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs);
    const QStringList numuri = LasitArtikuluNumurus(shArtikuls->text()).numuri;
    ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
        for (const QString& nr : numuri) {
            TekArtikulaNr = nr;
            const PrecuSaraksts s = LasitPrecuAtlasi(
                *m_s.c, m_s.lietotajs, m_s.firma, SagatavotPrecuAtlasi(*m_s.c, iz, *atlase, cenas), cenas, p);
            pass(PosPass{&s, nr});
        }
    });
}

// Sends the kind chosen on the first tab. Kinds that build one file from all lists start posPasi
// themselves; kinds that write into another database are called here once per pass.
void TExpKaseSvari::AutoExportPOS() {
    if (!LasitArtikuluNumurus(shArtikuls->text()).derigi) {
        ui::msg().show(QStringLiteral("Kāds no artikuliem nav starp 1 un 7 !!!"));
        return;
    }
    if (shArtikuls->text().isEmpty()) shArtikuls->setText(QStringLiteral("1"));
    const ui::JobGuard sargs(m_darbs);
    if (!sargs.acquired()) return;
    // The case numbers are positions in kEkPosVeidi.
    switch (PosVeids()) {
    case 1:
        ExpCHDPos();
        break;
    case 5:
        ExpStrongPointPos();
        break;
    case 3:
        ExpUVSPos();
        break;
    case 4:
        // The path is tested before the first list is read, so a forgotten path costs no reading
        // time.
        if (posBazes({{"shRikarPosDir", "Nav izvēlēts Rikar POS fails !!!"}}))
            posPasi([this](const PosPass& p) { ExpRikarPos(p); });
        break;
    case 6:
        if (posBazes({std::begin(kEkAlPosBazes), std::end(kEkAlPosBazes)}))
            posPasi([this](const PosPass& p) { ExpAlPos(p); });
        break;
    default:
        // the other kinds send nothing from this tab
        break;
    }
}

// Sends the kind chosen on the second tab. Unlike the first tab it checks the price right and
// settles the number of decimals before anything else.
void TExpKaseSvari::btPosMK95_96Click() {
    if (!ParbauditCenasNr()) return;
    bool ok = false;
    // The decimals are taken from the caption and not from the index: index 1 reads "3" and gives
    // 3. With nothing chosen the result is 2.
    const int z = rdDecimalzimes->itemIndex() >= 0
                      ? rdDecimalzimes->items().value(rdDecimalzimes->itemIndex()).toInt(&ok)
                      : 0;
    ZimesAizKomata = ok ? z : 2;
    if (!LasitArtikuluNumurus(shArtikuls->text()).derigi) {
        ui::msg().show(QStringLiteral("Kāds no artikuliem nav starp 1 un 7 !!!"));
        return;
    }
    if (shArtikuls->text().isEmpty()) shArtikuls->setText(QStringLiteral("1"));
    const ui::JobGuard sargs(m_darbs);
    if (!sargs.acquired()) return;
    switch (PosVeids()) {
    case 5:
        ExpStrongPointPos();
        break;
    case 6:
        if (posBazes({std::begin(kEkAlPosBazes), std::end(kEkAlPosBazes)}))
            posPasi([this](const PosPass& p) { ExpAlPos(p); });
        break;
    case 7:
        ExpUVSPosNew();
        break;
    case 8:
        ExpCHDPos_New();
        break;
    case 9:
        ExpTikiTakaPay();
        break;
    default:
        break;
    }
}

// Builds one set of files for the point of sale from all article numbers. The folder is settled
// first, then every list is read, and a single job is written at the end, so an interrupted
// reading changes nothing in the folder.
void TExpKaseSvari::ExpCHDPos() {
    const QString m =
        posMape(QStringLiteral("shCHDPosDir"), "ExpCHDPosM1",
                "Nav iestatīts CHD POS kases katalogs, eksports nenotiks !!!\nIestata šajā logā vai "
                "pie nodaļas/noliktabas kases kataloga");
    if (m.isEmpty()) return;
    ChdPosOpcijas o;
    // The key is the tax rate in percent, and the value is the department text just as it stands
    // on the settings tab, saved or not.
    for (int likme : {5, 10, 12, 21, 22})
        o.nodalas[likme] = Iestatijumi.value(QStringLiteral("POSCHDNOD_%1").arg(likme))->text().trimmed();
    o.pakalpojumiArCenam = Izveles.value(QStringLiteral("CHDPOSPakalp"))->isChecked();
    const bool klienti = Izveles.value(QStringLiteral("CHDPosKlienti"))->isChecked();
    std::vector<PrecuSaraksts> saraksti;
    std::vector<QString> numuri;
    posPasi([&](const PosPass& p) {
        // The list is copied because posPasi destroys its own after the callback returns.
        saraksti.push_back(*p.s);
        numuri.push_back(p.artikulaNr);
    });
    // Fewer lists than article numbers means the run was stopped, and a partial file would lack
    // goods.
    if (saraksti.size() != size_t(LasitArtikuluNumurus(shArtikuls->text()).numuri.size())) return;
    std::vector<PosPass> pasi;
    // The pointers are taken after the last push_back, when the lists can no longer move.
    for (size_t i = 0; i < saraksti.size(); ++i)
        pasi.push_back({&saraksti[i], numuri[i]});
    // The customers are queried only when their option is ticked; otherwise an empty list is
    // passed.
    const IericesDarbs d = BuvetChdPos(
        pasi, o, [this](int isn) { return depozitaArtikuls(isn); },
        klienti ? LasitChdPosKlientus(*m_s.c) : std::vector<ChdPosKlients>{});
    if (d.faili.empty()) {
        ui::msg().show(ekT("BtExpKaseClickM1", "Nav preču, ko eksportēt !!!"));
        return;
    }
    palaistDarbu(m, d, QStringLiteral("ExpCHDPos"));
}

// The newer form of this export. It adds units, discounts, a deposit department and the number of
// decimals, and it gets back a list of goods without a price, which is kept in a daily text file.
// As in ExpCHDPos, all lists are gathered before one job is built.
void TExpKaseSvari::ExpCHDPos_New() {
    const QString m =
        posMape(QStringLiteral("shCHDPos_NewDir"), "ExpCHDPosM1",
                "Nav iestatīts CHD POS kases katalogs, eksports nenotiks !!!\nIestata šajā logā vai "
                "pie nodaļas/noliktabas kases kataloga");
    if (m.isEmpty()) return;
    ChdPosJaunaisOpcijas o;
    for (int likme : {0, 5, 10, 12, 21, 22})
        o.nodalas[likme] = Iestatijumi.value(QStringLiteral("POSCHDNOD_%1").arg(likme))->text().trimmed();
    o.depozitaNodala = Iestatijumi.value(QStringLiteral("POSCHD_DEPOZITATARA"))->text().trimmed();
    o.pakalpojumiArCenam = Izveles.value(QStringLiteral("CHDPOS_NewPakalp"))->isChecked();
    o.klienti = Izveles.value(QStringLiteral("CHDPOS_NewKlienti"))->isChecked();
    // Set by btPosMK95_96Click just before this method is called.
    o.decimales = ZimesAizKomata;
    o.atlaidesVeids = rdCHDPOSAtlaideCekam->itemIndex();
    o.aizliegtasCenas = m_s.lietotajs.AizliegtasCenas;
    ChdPosJaunaisIevade iev;
    iev.vienibas = LasitChdPosVienibas(*m_s.c);
    // the new UVS POS export reads the same table
    Mervienibas = MervienibuTabula();
    for (size_t i = 0; i < iev.vienibas.size(); ++i)
        Mervienibas.Iestatit(int(i), iev.vienibas[i]);
    iev.depozitaArtikuls = [this](int isn) { return depozitaArtikuls(isn); };
    // The number becomes part of the column name: 2 reads PARDCENA2. A missing article gives a
    // price of 0.
    iev.apjomaCena = [this](int isn, int nr) {
        return db::scalar<double>(*m_s.c,
                                  QStringLiteral("SELECT PARDCENA%1 FROM N_KLPREC WHERE ISN = :I").arg(nr),
                                  {{QStringLiteral("I"), isn}}, 0.0);
    };
    // Without this option both lists stay empty and their queries are not run.
    if (o.klienti) {
        iev.klienti = LasitChdPosJaunosKlientus(*m_s.c);
        iev.atlaides = LasitChdPosAtlaides(*m_s.c);
    }
    std::vector<PrecuSaraksts> saraksti;
    std::vector<QString> numuri;
    posPasi([&](const PosPass& p) {
        saraksti.push_back(*p.s);
        numuri.push_back(p.artikulaNr);
    });
    // A stopped run ends before anything is built, so the files of the previous export stay in
    // place.
    if (saraksti.size() != size_t(LasitArtikuluNumurus(shArtikuls->text()).numuri.size())) return;
    std::vector<PosPass> pasi;
    for (size_t i = 0; i < saraksti.size(); ++i)
        pasi.push_back({&saraksti[i], numuri[i]});
    const ChdPosJaunaisRezultats r = BuvetChdPosJaunais(pasi, o, iev);
    if (r.darbs.faili.empty()) {
        ui::msg().show(ekT("BtExpKaseClickM1", "Nav preču, ko eksportēt !!!"));
        return;
    }
    // The list of unpriced goods is written after a successful export alone; a failure has already
    // been reported by palaistDarbu.
    if (!palaistDarbu(m, r.darbs, QStringLiteral("ExpCHDPos_New"))) return;
    if (r.bezCenas.isEmpty()) return;
    // the day's goods without a price gather in one list of the user's output folder
    const QString zurnals =
        QDir(m_s.izvadesMape)
            .filePath(QStringLiteral("BEZCENAS_") + core::today().toString(QStringLiteral("dd.MM.yyyy")) +
                      QStringLiteral(".TXT"));
    QFile f(zurnals);
    // Opened for appending, so a second export on the same day adds to the list. If the file
    // cannot be opened, the list is skipped and the finished export stands.
    if (f.open(QIODevice::Append)) {
        f.write(IericesRindas([&] {
            std::vector<QByteArray> l;
            for (const QString& x : r.bezCenas)
                l.push_back(Teksts1257(x));
            return l;
        }()));
        f.close();
        proc::openFile(zurnals);
    }
}

// Sends the goods to a web service instead of writing files. User name, password, department code
// and address are checked one after another, each with its own message, so nothing is read from
// the goods table until all four are present.
void TExpKaseSvari::ExpTikiTakaPay() {
    TikiTakaEksports e;
    e.lietotajs = Iestatijumi.value(QStringLiteral("TIKITAKAUSERNAME"))->text().trimmed();
    // Unlike the user name, the password is not trimmed.
    e.parole = Iestatijumi.value(QStringLiteral("TIKITAKAPASSWORD"))->text();
    if (e.lietotajs.isEmpty()) {
        ui::msg().show(
            QStringLiteral("Nav iestatīts Tiki-Taka PAY lietotāja vārds !!!\nIestata pie Iestatīšanas"));
        return;
    }
    if (e.parole.isEmpty()) {
        ui::msg().show(QStringLiteral("Nav iestatīts Tiki-Taka PAY parole !!!\nIestata pie Iestatīšanas"));
        return;
    }
    // With no department selected this falls back to 0 and not to 1 as elsewhere, so the export
    // stops at the message about the missing code instead of using another department's.
    const int nodala = cmbNodala->currentIndex() >= 0 ? cmbNodala->currentData().toInt() : 0;
    e.sadala = nodala > 0
                   ? db::scalar<QString>(*m_s.c, QStringLiteral("SELECT KODS FROM N_DEPART WHERE ISN = :I"),
                                         {{QStringLiteral("I"), nodala}}, QString())
                         .trimmed()
                   : QString();
    if (e.sadala.isEmpty()) {
        ui::msg().show(
            TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("TikiTakaMacro4"),
                          QStringLiteral("Nav ievadīts nodaļas kases aparāta kods, eksports nenotiks!!!\n"
                                         "Ievada pie Dati-Saraksti-Nodaļas/noliktavas-Kods (kases tīkla "
                                         "adrese)")));
        return;
    }
    e.adrese = KasesIestatijums(kKasesTikiTakaAdrese);
    // Every trailing slash goes, so a path can be appended with a single one. An address of
    // slashes alone ends up empty and is caught below.
    while (e.adrese.endsWith(u'/'))
        e.adrese.chop(1);
    if (e.adrese.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("TikiTakaAdrese"),
                                     QStringLiteral("Nav iestatīta Tiki-Taka PAY servisa adrese !!!")));
        return;
    }
    // the point of sale's PIN codes of a synchronisation version are the installation's settings
    e.pinPardosanai = KasesIestatijums("TikiTakaPinPardosanai");
    e.pinSinhronizacijai = KasesIestatijums("TikiTakaPinSinhronizacijai");
    // An unset code is sent as "0" rather than as an empty text.
    if (e.pinPardosanai.isEmpty()) e.pinPardosanai = QStringLiteral("0");
    if (e.pinSinhronizacijai.isEmpty()) e.pinSinhronizacijai = QStringLiteral("0");
    for (int likme : {0, 5, 10, 12, 21, 22})
        e.nodokli[likme] = Iestatijumi.value(QStringLiteral("POSNOD_%1").arg(likme))->text().trimmed();
    e.depozits = Iestatijumi.value(QStringLiteral("POSNOD_DEPOZITATARA"))->text().trimmed();
    e.decimales = ZimesAizKomata;
    std::vector<PrecuSaraksts> saraksti;
    std::vector<QString> numuri;
    posPasi([&](const PosPass& p) {
        saraksti.push_back(*p.s);
        numuri.push_back(p.artikulaNr);
    });
    // A stopped reading sends nothing, because the service would otherwise get part of the goods.
    if (saraksti.size() != size_t(LasitArtikuluNumurus(shArtikuls->text()).numuri.size())) return;
    std::vector<PosPass> pasi;
    for (size_t i = 0; i < saraksti.size(); ++i)
        pasi.push_back({&saraksti[i], numuri[i]});
    // The right is tested once more directly before sending, since the export also marks goods in
    // the database.
    if (!VarRakstit(m_s.lietotajs, RakstitajaVeids::KaseSvari, Darbiba::Labot)) {
        ui::msg().show(AtteikumaZina(RakstitajaVeids::KaseSvari, Darbiba::Labot));
        return;
    }
    EksportetTikiTakaPay(*m_s.c, m_s.lietotajs, e, pasi, Mervienibas, TikiTakaHttp(),
                         [](const QString& t) { ui::msg().show(t); });
}

// Builds one XML job from the lists of all article numbers. It can be started from either tab, and
// the tax texts come from the POSCHDNOD_ columns.
void TExpKaseSvari::ExpStrongPointPos() {
    const QString m =
        posMape(QStringLiteral("shStrongPointDir"), "ExpStrongPointPosM1",
                "Nav iestatīts StrongPoint kases katalogs, eksports nenotiks !!!\nIestata šajā logā "
                "vai pie nodaļas/noliktabas kases kataloga");
    if (m.isEmpty()) return;
    StrongPointIevade iev;
    // A clock set in Pulkstenis takes precedence over the system's time, which makes the time in
    // the file controllable from outside.
    iev.laiks = Pulkstenis ? Pulkstenis() : core::now();
    iev.lietotajs = m_s.lietotajs.LietotajaVards;
    for (int likme : {5, 10, 12, 21, 22})
        iev.nodokli[likme] = Iestatijumi.value(QStringLiteral("POSCHDNOD_%1").arg(likme))->text();
    std::vector<PrecuSaraksts> saraksti;
    std::vector<QString> numuri;
    posPasi([&](const PosPass& p) {
        saraksti.push_back(*p.s);
        numuri.push_back(p.artikulaNr);
    });
    // a stopped run writes no file
    if (saraksti.size() != size_t(LasitArtikuluNumurus(shArtikuls->text()).numuri.size())) return;
    std::vector<PosPass> pasi;
    // Pairs each list with its article number by position; the two vectors were filled together in
    // the callback and so have the same length.
    for (size_t i = 0; i < saraksti.size(); ++i)
        pasi.push_back({&saraksti[i], numuri[i]});
    palaistDarbu(m, BuvetStrongPoint(pasi, iev), QStringLiteral("ExpStrongPointPos"));
}

// Writes one pass straight into the point of sale's database. It is called once per article
// number, so every pass opens its own connection, which closes when the method returns.
void TExpKaseSvari::ExpRikarPos(const PosPass& p) {
    const QString tags = QStringLiteral("TExpKaseSvari::ExpRikarPos");
    const QString baze = Celi.value(QStringLiteral("shRikarPosDir"))->text().trimmed();
    std::unique_ptr<db::Connection> pos;
    try {
        // A failed connection is recorded and ends this pass alone; posPasi goes on with the next
        // article number.
        pos = db::Connection::attach(RikarPosSavienojums(baze));
    } catch (const core::Error& k) {
        MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, tags,
                      ekT("ExpRikarPosM1", "Neizdodas pieslēgties pie Rikar datu bāzes !!!\n") + k.message());
        return;
    }
    FailoRikarPos(*pos, p, PosNodalasNoIestatijumiem(),
                  [&](const QString& t) { MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, tags, t); });
}

// Sends one goods list over a connection supplied from outside. The connection is opened before
// the goods are read, so a server that cannot be reached is reported without a long wait.
void TExpKaseSvari::ExpUVSPos() {
    const QString tags = QStringLiteral("TExpKaseSvari::ExpUVSPos");
    const auto kluda = [&](const QString& t) {
        MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, tags,
                      TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                    QStringLiteral("Kļūda:\n")) +
                          t);
    };
    PosNodokluKodi kodi;
    for (int likme : {10, 12, 21, 22})
        kodi[likme] = Iestatijumi.value(QStringLiteral("POSCHDNOD_%1").arg(likme))->text();
    // the import account of the point of sale; its password is the installation's setting
    const QString lietotajs = KasesIestatijums("UVSLietotajs");
    std::unique_ptr<UvsAvots> uvs;
    try {
        // A missing connection factory is turned into the same error type as a failed connection,
        // so one handler reports both.
        if (!UvsSavienojums()) throw core::Error(QStringLiteral("UVS POS savienojums nav pieejams"));
        uvs = UvsSavienojums()(QStringLiteral("UVS_DB"),
                               lietotajs.isEmpty() ? QStringLiteral("import") : lietotajs,
                               KasesIestatijums("UVSParole"));
    } catch (const core::Error& e) {
        kluda(e.message());
        return;
    }
    // the current article number's list, read once
    const IericuAtlasesIzvele iz = AtlasesIzvele();
    const CenuNumuri cenas = LasitCenuNumurus(shCenasNr->text());
    TAtlaseAtsk* atlase = RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs);
    ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
        const PrecuSaraksts s = LasitPrecuAtlasi(*m_s.c, m_s.lietotajs, m_s.firma,
                                                 SagatavotPrecuAtlasi(*m_s.c, iz, *atlase, cenas), cenas, p);
        // Errors are caught inside the job, so they reach the log with this export's tag instead
        // of passing through the progress window.
        try {
            SutitUvsPos(*m_s.c, *uvs, PosPass{&s, TekArtikulaNr}, kodi,
                        [](const QString& t) { ui::msg().show(t); });
        } catch (const core::Error& e) {
            kluda(e.message());
        }
    });
}

// The newer form of this export: the data source depends on the department and customers can be
// sent too. The goods are read once, and the article numbers go along in the options instead of
// each having a pass.
void TExpKaseSvari::ExpUVSPosNew() {
    const QString tags = QStringLiteral("TExpKaseSvari::ExpUVSPosNew");
    const auto kluda = [&](const QString& t) {
        MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, tags, t);
    };
    const IericuAtlasesIzvele iz = AtlasesIzvele();
    QString avots = PosKasesMape(*m_s.c, iz.nodala, iz.kopejaAtlase,
                                 RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs)->NodalaIsnWhere);
    // A department without a folder uses the usual data source name.
    if (avots.isEmpty()) avots = QStringLiteral("UVS_DB");
    // the department's folder names the data source: it may not add keys to the connection
    if (avots.contains(u';') || avots.contains(u'=')) {
        ui::msg().show(TranslateLine(
            kEkForma, QStringLiteral("ExpUVSPosNewM6"),
            QStringLiteral("Nodaļas kases katalogs \"%1\" nav derīgs datu avota nosaukums !!!"), {avots}));
        return;
    }
    UvsJaunaisOpcijas o;
    o.avots = avots;
    o.klienti = Izveles.value(QStringLiteral("UVSPOS_NewKlienti"))->isChecked();
    // The sender gets all the numbers at once, in the order typed.
    o.artikuluNumuri = LasitArtikuluNumurus(shArtikuls->text()).numuri;
    o.datuPrefikss = KasesIestatijums("UVSDatuPrefikss");
    o.klientuPrefikss = KasesIestatijums("UVSKlientuPrefikss");
    // The table prefixes can be set per installation; these are used when nothing is set.
    if (o.datuPrefikss.isEmpty()) o.datuPrefikss = QStringLiteral("[rdata].[dbo].");
    if (o.klientuPrefikss.isEmpty()) o.klientuPrefikss = QStringLiteral("[invoices].[dbo].");
    const QString lietotajs = KasesIestatijums("UVSLietotajs");
    std::unique_ptr<UvsAvots> uvs;
    try {
        if (!UvsSavienojums()) throw core::Error(QStringLiteral("UVS POS savienojums nav pieejams"));
        uvs = UvsSavienojums()(avots, lietotajs.isEmpty() ? QStringLiteral("import") : lietotajs,
                               KasesIestatijums("UVSParole"));
    } catch (const core::Error& e) {
        kluda(ekT("ExpUVSPosNewM5", "Kaut kas nav korekti !!!\n") + QStringLiteral("DataSource=") + avots +
              QStringLiteral("\nPaziņojums:\n") + e.message());
        return;
    }
    const CenuNumuri cenas = LasitCenuNumurus(shCenasNr->text());
    TAtlaseAtsk* atlase = RaditAtlaseAtsk11(this, *m_s.c, m_s.lietotajs);
    ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
        const PrecuSaraksts s = LasitPrecuAtlasi(*m_s.c, m_s.lietotajs, m_s.firma,
                                                 SagatavotPrecuAtlasi(*m_s.c, iz, *atlase, cenas), cenas, p);
        try {
            SutitUvsPosJauno(*m_s.c, *uvs, s, o, Mervienibas, kluda);
        } catch (const core::Error& e) {
            kluda(e.message());
        }
    });
    // Leaves the member at the last number, as the exports with one pass per number do.
    if (!o.artikuluNumuri.isEmpty()) TekArtikulaNr = o.artikuluNumuri.last();
}

// Writes one pass into three separate databases: goods and boot data together, then the customers.
// Each connection is opened just before its use, and a failed one ends the pass, keeping what was
// written before it.
void TExpKaseSvari::ExpAlPos(const PosPass& p) {
    const QString tags = QStringLiteral("TExpKaseSvari::ExpAlPos");
    QStringList bazes;
    // The order follows kEkAlPosBazes: 0 is the goods database, 1 boot and 2 loyalty.
    for (const auto& [lauks, zina] : kEkAlPosBazes)
        bazes << Celi.value(QLatin1String(lauks))->text().trimmed();
    const auto kluda = [&](const QString& t) {
        MyErrorHandle(*m_s.c, m_s.lietotajs.LietotajaVards, tags, t);
    };
    // Returns null after recording the error, so the caller needs a plain test and each database
    // keeps its own message.
    const auto pievienot = [&](const QString& baze, const char* atslega, const char* teksts,
                               QChar atdalitajs) -> std::unique_ptr<db::Connection> {
        try {
            return db::Connection::attach(AlPosSavienojums(baze));
        } catch (const core::Error& k) {
            kluda(ekT(atslega, teksts) + atdalitajs + k.message());
            return nullptr;
        }
    };
    std::unique_ptr<db::Connection> plu =
        pievienot(bazes[0], "ExpAlPosM1", "Neizdodas pieslēgties pie Al POS PLU datu bāzes !!!", u' ');
    if (!plu) return;
    std::unique_ptr<db::Connection> boot =
        pievienot(bazes[1], "ExpAlPosM2", "Neizdodas pieslēgties pie Al POS BOOT datu bāzes !!!", u'\n');
    if (!boot) return;
    RakstitAlPosPreces(
        *plu, *boot, p, PosNodalasNoIestatijumiem(), [this](int isn) { return depozitaArtikuls(isn); },
        core::today(), kluda);
    // The goods connection is closed before the loyalty database is opened; the boot connection
    // stays open until the method returns.
    plu.reset();
    std::unique_ptr<db::Connection> lojalitate =
        pievienot(bazes[2], "ExpAlPosM4", "Neizdodas pieslēgties pie Al POS Loyalty datu bāzes !!!", u' ');
    if (!lojalitate) return;
    try {
        // Runs in every pass, so with several article numbers the customers are written once for
        // each of them.
        RakstitAlPosKlientus(*m_s.c, *lojalitate);
    } catch (const core::Error& k) {
        kluda(k.message());
    }
}

// Creates the window on the first call and returns the same one afterwards; owner and session
// matter on that first call alone. Once the window is destroyed the pointer is null again, and the
// next call builds a new one.
TExpKaseSvari* GetExpKaseSvari(QWidget* owner, const SesijasVide& s) {
    if (!ExpKaseSvari) {
        ExpKaseSvari = new TExpKaseSvari(owner, s);
        QObject::connect(ExpKaseSvari, &QObject::destroyed, [] { ExpKaseSvari = nullptr; });
    }
    return ExpKaseSvari;
}
