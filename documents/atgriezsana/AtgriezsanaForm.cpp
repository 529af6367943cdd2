/*
 * The register window for returned goods, with a page for the return list and its header, one for
 * the lines and one for the split over other documents. MakeO_PAVADZSQL rebuilds the list from the
 * filter, the selection dialog and the user's limits, and O_PAVADZAfterScroll then fills the boxes
 * that are not bound to a column. New and Edit put O_PAVADZ into editing, which is the state the
 * button and box rules look at; Save checks, stores and reloads. The line and split pages work on
 * AktivaAtgriezsana, the key taken from the list when its page is left.
 */
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "common/numbering/NumuraJautajums.h"
#include "common/numbering/SakumaNumurs.h"
#include "common/numbering/Transports.h"
#include "common/output/Fword.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/atgriezsana/AtgiezsanaCitasZinasForm.h"
#include "documents/atgriezsana/AtgrPrecGramatForm.h"
#include "documents/atgriezsana/AtgrSummas.h"
#include "documents/atgriezsana/AtgriesanaSertifForm.h"
#include "documents/atgriezsana/AtgriezsanaFiltrsForm.h"
#include "documents/ramis/DokumentaLogs.h"
#include "documents/ramis/NodalasIzvele.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RegisterPage.h"
#include "sesija/Kludas.h"
#include "sesija/SesijasLogi.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include "settings/IestatijumuDialogi.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The one instance of the window: GetAtgriezsana creates it on first use and the destructor clears
// the pointer, so a later call builds a new one.
TAtgriezsana* Atgriezsana = nullptr;

namespace {

const QString agOpcijas = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtgrOrder");
// Name of the property veidotIzvelnes sets on each menu command to tell whether this window has
// connected it.
const char agSavienota[] = "AtgrSavienota";

template <class T> T* agVards(T* w, const char* vards) {
    w->setObjectName(QString::fromLatin1(vards));
    return w;
}

QLineEdit* agEdit(QWidget* p, const char* vards, bool tikaiLasit = false) {
    auto* e = agVards(new QLineEdit(p), vards);
    e->setReadOnly(tikaiLasit);
    return e;
}

// The sample figure stands in the label until RaditSummas writes the return's totals.
QLabel* agSumma(QWidget* p, const char* vards) {
    auto* l = agVards(new QLabel(QStringLiteral("999999.99"), p), vards);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The first text of each entry is the command's object name. Connections, rights and Komanda()
// find the command by it, so a renamed entry must be renamed in those places too.
const ui::Command agOperacijas[] = {
    {"Skaitsirkasts1", "Skaits ir kastēs", "Ctrl+K"},
    {"PardotVisu", "Pārdot visu pavadzīmi", nullptr},
    {"ParvietotIezimetas", "Pārvietot iezīmētās pavadzīmes", nullptr},
    {"PreciTikaiPec1", "Zovade meklēt tikai pēc 1 artikula", nullptr},
};
const ui::Command agAtskaites[] = {
    {"Kreditrekins", "Kredītrēķins", nullptr},
    {"KreditrekinsMainiti", "Kredītrēķins ar mainītiem rekvizītiem     ", nullptr},
    {"Pavadzime9Cena", "Pavadzīme ar 9. cenu un summu", nullptr},
    {"TabakasPavadzime", "Tabakas pavadzīme", nullptr},
    {"AlkoholaPavadzime", "Alkohola pavadzīme", nullptr},
    {"Atgriesana2Artikuls", "Atgriešanas pavadzīme ar 2. artikulu", nullptr},
};
const ui::Command ag3D[] = {
    {"Sadalit3D", "Zovade sadalīt par 3 D vietām", nullptr},
    {"Atskaite3D", "3 D izvietojuma atskaite", nullptr},
};

std::vector<ui::ColumnSpec> agGalvasKolonnas() {
    return {{"DATUMS", "Pavadz. datums"},
            {"KLIENTS", "Klienta nosaukums", 454},
            {"NR_PAVADZ", "Pavadzīmes Nr", 82},
            {"PZ_SERIJA", "P.Z sērija", 55},
            {"BEZPVNSUMMA", "Summa bez PVN", 64},
            {"PVNSUMMA", "PVN summa", 64},
            {"KOPSUMMA", "Kop.Summa", 64},
            {"SadalPZNr", "Sadalīts uz :", 64},
            {"NesadalSumma", "Nesadalītā summa", 64},
            {"ISN", "ISN numurs", 64},
            {"AGENTS", "Aģents", 145},
            {"HORIZON_ID", "Horizon ID", 80}};
}

std::vector<ui::ColumnSpec> agRinduKolonnas() {
    return {{"ARTIKULS", ""},
            {"GNOS", "Zovade nosaukums"},
            {"DAUDZUMS", "Daudzums"},
            {"CENA", "Vienības cena bez PVN"},
            {"BEZPVN", "Summa bez PVN"},
            {"ARPVN", "Summa ar PVN"},
            {"ARTIKULS2", "2. artikuls"},
            {"ARTIKULS3", "3. Artikuls"},
            {"ARTIKULS7", "7. Artikuls"},
            {"ISN", "ISN numurs"}};
}

} // namespace

// The owner and the session count only on the call that creates the window; later calls return the
// existing one and ignore both.
TAtgriezsana* GetAtgriezsana(QWidget* owner, TMainFormDati& dati) {
    if (!Atgriezsana) Atgriezsana = new TAtgriezsana(owner, dati);
    return Atgriezsana;
}

// The order matters. The data module comes before the controls bound to it, the controls before
// the registry values laid over them, and the filter window before the first list load that reads
// it. The scroll callback is installed early but does nothing until m_veidots is set.
TAtgriezsana::TAtgriezsana(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Atgriezsana")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Atgriešanas pavadzīmju registrācija"));
    m_dati = std::make_unique<TAtgriezsanaDati>(*Sesija.ZOVADE_DB);
    // The search window reaches the list through this global rather than through a parameter.
    AtgriezsanaDati = m_dati.get();
    m_dati->O_PAVADZAfterScroll = [this] { O_PAVADZAfterScroll(); };
    veidotLogu();
    TranslateForm(this);
    TiesibasLabot = IrTiesibas(Sesija, QStringLiteral("16"), 1);
    TiesibasJauns = IrTiesibas(Sesija, QStringLiteral("16"), 2);
    TiesibasDzest = IrTiesibas(Sesija, QStringLiteral("16"), 3);
    // the lines' 3D places change the return's lines: the line page's refresh greys the spreading for
    // whom may not edit them, and it is grey before that page is first shown too
    if (!TiesibasLabot) Komandas->action(QStringLiteral("Sadalit3D"))->setEnabled(false);
    m_tiesibasPardot = IrTiesibas(Sesija, QStringLiteral("18"), 2);
    m_tiesibasParvietot = IrTiesibas(Sesija, QStringLiteral("13"), 2);
    AtlautasNodalas = Sesija.LietotajaNodalas;
    // Only the default size: lasitRegistru on the next line replaces it with the stored one, if
    // there is one.
    resize(QSize(1058, 709) * 99 / 100);
    lasitRegistru();
    m_filtrs = new TAtgriezsanaFiltrs(this, Sesija);
    m_meklet = new TAtgriezsanaMeklet(this, Sesija);
    m_citas = new TAtgiezsanaCitasZinas(this, Sesija, *m_dati);
    m_sertif = new TAtgriesanaSertif(this, Sesija);
    m_gramat = new TAtgrPrecGramat(this);
    // Opens the guard in O_PAVADZAfterScroll and IestatitPavadzimesPogas. It has to be set before
    // the first load, which relies on both to fill the header and set the buttons.
    m_veidots = true;
    MakeO_PAVADZSQL(0, false);
    AktivaAtgriezsana = 0;
    // the lines' commands as their page will show them, grey before it is first entered too; the
    // split page's changes of the returned shares under the edit and delete rights
    IestatitRinduPogas();
    btSadalit->setEnabled(TiesibasLabot);
    btDzestSadal->setEnabled(TiesibasDzest);
    PavadzimesPage->setCurrentWidget(Pavadzimes);
    grdO_ATGPAV->setFocus();
}

// The callbacks capture this window and read members such as m_trekni and m_dati. Members are
// destroyed before the base class deletes the child grids, so the callbacks are removed first; a
// grid painting or taking focus later would otherwise use destroyed data. Options and grid layouts
// are saved here because the controls they are read from still exist.
TAtgriezsana::~TAtgriezsana() {
    m_fword.reset();
    for (ui::Grid* g : {grdO_ATGPAV, grdO_ATGPRC, grdAtgrSadalits, grdAtgrNesadalits}) {
        if (g->dataModel()) g->dataModel()->headerHook = nullptr;
        g->textColour = nullptr;
        g->entered = nullptr;
        g->titleClicked = nullptr;
    }
    SaglabatIestatijumus();
    for (ui::Grid* g : {grdO_ATGPAV, grdO_ATGPRC, grdAtgrSadalits, grdAtgrNesadalits})
        SaglabatGridSetup(g);
    // Closing the data sets during destruction must not call back into the window.
    m_dati->O_PAVADZAfterScroll = nullptr;
    if (Atgriezsana == this) Atgriezsana = nullptr;
    hide();
}

// Builds the three pages, binds them to the data module and connects the signals. It needs m_dati
// to exist and must run before lasitRegistru, which sets the width of Panel4 and the check mark of
// a menu command created here.
void TAtgriezsana::veidotLogu() {
    auto* vis = new QVBoxLayout(this);
    MainMenu = agVards(new QMenuBar(this), "MainMenu");
    vis->setMenuBar(MainMenu);
    PavadzimesPage = agVards(new QTabWidget(this), "PavadzimesPage");
    vis->addWidget(PavadzimesPage);
    db::DataSet& g = m_dati->O_PAVADZ;

    // ---- returns
    QVBoxLayout* pv = nullptr;
    QHBoxLayout* rinda = nullptr;
    Pavadzimes = ui::addRegisterPage(PavadzimesPage, "Pavadzimes", QStringLiteral("Atgrie&ztās pavadzīmes"),
                                     pv, rinda);
    ui::addButtons(Pavadzimes, rinda,
                   {{&BtNew, "BtNew", "&Jauns"},
                    {&BtEdit, "BtEdit", "&Labot"},
                    {&BtDelete, "BtDelete", "&Dzēst"},
                    {&BtSave, "BtSave", "&Saglabāt"},
                    {&BtInfo, "BtInfo", "Citas ziņas"},
                    {&BtFiltrs, "BtFiltrs", "Atlasīt"},
                    {&BtMeklet, "BtMeklet", "&Meklēt"},
                    {&BtPrint, "BtPrint", "Drukāt"},
                    {&btPrintSablons, "btPrintSablons", "Šablona rēķins"},
                    {&BtClose, "BtClose", "A&izvērt"}});
    rinda->addStretch(1);
    grdO_ATGPAV = new ui::Grid(Pavadzimes, QStringLiteral("grdO_ATGPAV"));
    grdO_ATGPAV->setMultiMark(true);
    grdO_ATGPAV->bind(g);
    grdO_ATGPAV->setColumns(agGalvasKolonnas());
    pv->addWidget(grdO_ATGPAV, 1);

    auto* galva = new QGridLayout;
    pv->addLayout(galva);
    DATUMS = agEdit(Pavadzimes, "DATUMS");
    NR_PAVADZ = agEdit(Pavadzimes, "NR_PAVADZ");
    PZ_SERIJA = agEdit(Pavadzimes, "PZ_SERIJA");
    DAT_ATKR = agEdit(Pavadzimes, "DAT_ATKR");
    KOMENTARS = agEdit(Pavadzimes, "KOMENTARS");
    ShIdKods = agEdit(Pavadzimes, "ShIdKods");
    // These five boxes write straight into the header row. ShIdKods is left out because it holds
    // the client's code, which ShIdKodsExit turns into the key stored in ISKLIENT. The event
    // filter gives them their Enter key order.
    for (const auto& [e, lauks] :
         {std::pair{DATUMS, "DATUMS"}, std::pair{NR_PAVADZ, "NR_PAVADZ"}, std::pair{PZ_SERIJA, "PZ_SERIJA"},
          std::pair{DAT_ATKR, "DAT_ATKR"}, std::pair{KOMENTARS, "KOMENTARS"}}) {
        ui::FieldLink::bind(e, g, QString::fromLatin1(lauks));
        e->installEventFilter(this);
    }
    ShIdKods->installEventFilter(this);
    // the client code takes no more than the clients' column holds
    ui::limitToColumns(m_dati->conn(), {{ShIdKods, "N_KLIENT.IDKODS"}});
    NR_PAVADZ->setMaxLength(15);
    PZ_SERIJA->setMaxLength(30);
    KOMENTARS->setMaxLength(200);
    FROM_WHAT = new ui::RadioGroup(Pavadzimes, QStringLiteral("FROM_WHAT"), QStringLiteral("Atgriež :"),
                                   {QStringLiteral("Piegādātājam"), QStringLiteral("Pircējs mums")});
    FROM_WHAT->setToolTip(QStringLiteral("Kam tiek atgriezta prece"));
    BtNodala = agVards(new QPushButton(QStringLiteral("&Nodaļa/Noliktava"), Pavadzimes), "BtNodala");
    BtPiegadatajs = agVards(new QPushButton(QStringLiteral("&Klients"), Pavadzimes), "BtPiegadatajs");
    btAgents = agVards(new QPushButton(QStringLiteral("&Aģents"), Pavadzimes), "btAgents");
    btSoferis = agVards(new QPushButton(QStringLiteral("Šoferis/Auto"), Pavadzimes), "btSoferis");
    // These boxes only show the name behind a key. The key itself is set in the record by the
    // button beside the box, so changing the text alone changes nothing in the return.
    shNodala = agEdit(Pavadzimes, "shNodala", true);
    shKlients = agEdit(Pavadzimes, "shKlients", true);
    shAgents = agEdit(Pavadzimes, "shAgents", true);
    shMasina = agEdit(Pavadzimes, "shMasina", true);
    cmbStrukturvieniba = agVards(new QComboBox(Pavadzimes), "cmbStrukturvieniba");
    const std::pair<const char*, QWidget*> kreisie[] = {
        {"Datums", DATUMS}, {"Numurs", NR_PAVADZ}, {"sērija", PZ_SERIJA}, {"piegāde", DAT_ATKR}};
    // The row number advances in the second call, so a caption and its box share a row: the date
    // takes row 0, the delivery date row 3, and the comment follows in row 4.
    int i = 0;
    for (const auto& [teksts, w] : kreisie) {
        auto* virsraksts = new QLabel(QString::fromUtf8(teksts), Pavadzimes);
        virsraksts->setBuddy(w); // a message about the field names it by this caption
        galva->addWidget(virsraksts, i, 0);
        galva->addWidget(w, i++, 1);
    }
    galva->addWidget(new QLabel(QStringLiteral("Komentārs"), Pavadzimes), 4, 0);
    galva->addWidget(KOMENTARS, 4, 1, 1, 5);
    galva->addWidget(FROM_WHAT, 0, 2, 2, 1);
    galva->addWidget(new QLabel(QStringLiteral("Kods"), Pavadzimes), 2, 2);
    galva->addWidget(ShIdKods, 3, 2);
    galva->addWidget(BtPiegadatajs, 0, 3);
    galva->addWidget(shKlients, 0, 4, 1, 2);
    galva->addWidget(BtNodala, 1, 3);
    galva->addWidget(shNodala, 1, 4, 1, 2);
    galva->addWidget(btAgents, 2, 3);
    galva->addWidget(shAgents, 2, 4, 1, 2);
    galva->addWidget(new QLabel(QStringLiteral("Struktūrv."), Pavadzimes), 5, 0);
    galva->addWidget(cmbStrukturvieniba, 5, 1, 1, 5);
    // the vehicle with its driver and number is a long text: a row of its own, as wide as the comment's
    galva->addWidget(btSoferis, 6, 0);
    galva->addWidget(shMasina, 6, 1, 1, 5);
    galva->setColumnStretch(4, 1);

    // ---- lines
    QVBoxLayout* pr = nullptr;
    QHBoxLayout* rinda2 = nullptr;
    Zovade = ui::addRegisterPage(PavadzimesPage, "Zovade", QStringLiteral("At&grieztās zovade"), pr, rinda2);
    ui::addButtons(Zovade, rinda2,
                   {{&BtNewPR, "BtNewPR", "J&auns"},
                    {&BtEditPR, "BtEditPR", "La&bot"},
                    {&BtDeletePR, "BtDeletePR", "D&zēst"},
                    {&BtSavePR, "BtSavePR", "&Saglabāt"},
                    {&btGramatosana, "btGramatosana", "Grāmatot"},
                    {&btSertif, "btSertif", "Sertifi&kāti"},
                    {&btPlZimes, "btPlZimes", "P&l.zīmes"}});
    rinda2->addStretch(1);
    grdO_ATGPRC = new ui::Grid(Zovade, QStringLiteral("grdO_ATGPRC"));
    grdO_ATGPRC->setMultiMark(true);
    grdO_ATGPRC->bind(m_dati->O_PRECE);
    grdO_ATGPRC->setColumns(agRinduKolonnas());
    pr->addWidget(grdO_ATGPRC, 1);
    veidotRinduPaneli(pr);
    auto* summas = new QHBoxLayout;
    pr->addLayout(summas);
    shBezPVN = agSumma(Zovade, "shBezPVN");
    shPVN = agSumma(Zovade, "shPVN");
    shKopa = agSumma(Zovade, "shKopa");
    shValutBezPVN = agSumma(Zovade, "shValutBezPVN");
    shValutArPVN = agSumma(Zovade, "shValutArPVN");
    for (const auto& [teksts, l] :
         {std::pair{"Summa bez PVN", shBezPVN}, std::pair{"PVN", shPVN}, std::pair{"Kopā", shKopa},
          std::pair{"Val=", shValutBezPVN}, std::pair{"Val=", shValutArPVN}}) {
        summas->addWidget(new QLabel(QString::fromUtf8(teksts), Zovade));
        summas->addWidget(l);
    }
    summas->addStretch(1);

    // ---- split
    QVBoxLayout* sp = nullptr;
    QHBoxLayout* rinda3 = nullptr;
    SadPaPavadzimem = ui::addRegisterPage(PavadzimesPage, "SadPaPavadzimem",
                                          QStringLiteral("Sadalījums par pavadzīmēm"), sp, rinda3);
    auto* sadal = new QHBoxLayout;
    sp->addLayout(sadal, 1);
    Panel4 = agVards(new QWidget(SadPaPavadzimem), "Panel4");
    auto* p4 = new QVBoxLayout(Panel4);
    p4->setContentsMargins(0, 0, 0, 0);
    grdAtgrSadalits = new ui::Grid(Panel4, QStringLiteral("grdAtgrSadalits"));
    grdAtgrSadalits->setMultiMark(true);
    grdAtgrSadalits->bind(m_dati->BrowO_ATGSADAL);
    grdAtgrSadalits->setColumns({{"DATUMS", "Datums"}, {"NR_PAVADZ", "Pavadzīmes Nr"}, {"SUMMA", "Summa"}});
    p4->addWidget(grdAtgrSadalits);
    // The width until lasitRegistru applies the stored one.
    Panel4->setFixedWidth(360);
    sadal->addWidget(Panel4);
    grdAtgrNesadalits = new ui::Grid(SadPaPavadzimem, QStringLiteral("grdAtgrNesadalits"));
    auto* laba = new QVBoxLayout;
    laba->addWidget(grdAtgrNesadalits, 1);
    sadal->addLayout(laba, 1);
    veidotSadalijumu(rinda3, p4, laba);

    // A button without size whose only task is to take the focus in BtSaveClick, so that the box
    // being typed in finishes its editing before the header is checked.
    btControl = agVards(new QPushButton(this), "btControl");
    btControl->setFixedSize(0, 0);
    btControl->setFlat(true);
    vis->addWidget(btControl);

    veidotIzvelnes();

    connect(BtNew, &QPushButton::clicked, this, [this] { BtNewClick(); });
    connect(BtEdit, &QPushButton::clicked, this, [this] { BtEditClick(); });
    connect(BtSave, &QPushButton::clicked, this, [this] { BtSaveClick(); });
    connect(BtDelete, &QPushButton::clicked, this, [this] { BtDeleteClick(); });
    connect(BtFiltrs, &QPushButton::clicked, this, [this] { BtFiltrsClick(); });
    connect(BtMeklet, &QPushButton::clicked, this, [this] { BtMekletClick(); });
    connect(BtInfo, &QPushButton::clicked, this, [this] { BtInfoClick(); });
    connect(BtClose, &QPushButton::clicked, this, [this] { close(); });
    connect(BtPiegadatajs, &QPushButton::clicked, this, [this] { BtPiegadatajsClick(); });
    connect(BtNodala, &QPushButton::clicked, this, [this] { BtNodalaClick(); });
    connect(btAgents, &QPushButton::clicked, this, [this] { btAgentsClick(); });
    connect(btSoferis, &QPushButton::clicked, this, [this] { btSoferisClick(); });
    connect(ShIdKods, &QLineEdit::editingFinished, this, [this] { ShIdKodsExit(); });
    // The handler reads the number field whichever of the three boxes was left, so the series and
    // the comment do not affect the counter.
    for (QLineEdit* e : {NR_PAVADZ, PZ_SERIJA, KOMENTARS})
        connect(e, &QLineEdit::editingFinished, this, [this] { NR_PAVADZExit(); });
    // The record counts directions from 1 and the group from 0: the first choice is stored as 1,
    // the second as 2. O_PAVADZAfterScroll subtracts the one again, and a stored 0 shows as no
    // choice.
    FROM_WHAT->clicked = [this](int i) {
        if (galvaRedige()) m_dati->O_PAVADZ.field(u"FROM_WHAT").setValue(i + 1);
    };
    // The activated signal comes only from the user's choice, so refilling the box in
    // aizpilditStrukturvienibas does not write to the record. The item's data is the unit's key, 0
    // for the blank first item.
    connect(cmbStrukturvieniba, &QComboBox::activated, this, [this](int i) {
        if (galvaRedige())
            m_dati->O_PAVADZ.field(u"ISKLSTRV").setValue(cmbStrukturvieniba->itemData(i).toInt());
    });
    // Connected after the pages are added, so that building the tabs does not run the page change.
    connect(PavadzimesPage, &QTabWidget::currentChanged, this, [this](int) { PavadzimesPageChange(); });
    // Only the titles named here sort the list. The click gives the field name, which
    // AtgrKartibaPecKlikska turns into the stored order text.
    IestatitVirsrakstuKartosanu(*grdO_ATGPAV,
                                {QStringLiteral("DATUMS"), QStringLiteral("ISN"), QStringLiteral("KLIENTS"),
                                 QStringLiteral("NR_PAVADZ"), QStringLiteral("SADALPZNR"),
                                 QStringLiteral("NESADALSUMMA")},
                                [this](const QString& f) { grdO_ATGPAVTitleClick(f); });
    // Going back into the list gives up a header that was not saved, and the buttons must follow
    // because the editing state has changed.
    grdO_ATGPAV->entered = [this] {
        m_dati->O_PAVADZ.cancelPending();
        IestatitPavadzimesPogas();
    };
    grdO_ATGPAV->textColour = [this](const db::DataSet& ds, int row, const QString&) {
        return GalvasKrasa(ds, row);
    };
    // The list's bold titles come from m_trekni, which is worked out once per load. The line grid
    // further down works its own out from RinduKartiba at each request, so it needs no such copy.
    grdO_ATGPAV->setBoldTitles([this](const QString& lauks) { return m_trekni.contains(lauks); });
    grdO_ATGPRC->titleClicked = [this](const QString& f) { grdO_ATGPRCTitleClick(f); };
    grdO_ATGPRC->textColour = [this](const db::DataSet& ds, int row, const QString&) {
        return RindasKrasa(ds, row);
    };
    grdO_ATGPRC->setBoldTitles(
        [this](const QString& lauks) { return AtgrRinduVirsrakstsTrekns(lauks, RinduKartiba); });
}

// Creates the menus and both context menus, then connects what this window handles. Commands are
// found by object name, so they must all be added before the first action() or on() call for them.
void TAtgriezsana::veidotIzvelnes() {
    Komandas = new ui::Actions(this);
    Komandas->add(Komandas->menu(MainMenu, QStringLiteral("Operacijas"), QStringLiteral("Operācijas")),
                  agOperacijas);
    Komandas->add(Komandas->menu(MainMenu, QStringLiteral("Atskaites"), QStringLiteral("Atskaites")),
                  agAtskaites);
    Komandas->add(Komandas->menu(MainMenu, QStringLiteral("Menu3D"), QStringLiteral("3 D")), ag3D);
    popO_ATGPAV = agVards(new QMenu(this), "popO_ATGPAV");
    Komandas->add(popO_ATGPAV, QStringLiteral("Iezmtvisaspavadzmes1"),
                  QStringLiteral("Iezīmēt visas pavadzīmes"));
    Komandas->separator(popO_ATGPAV);
    Komandas->add(popO_ATGPAV, QStringLiteral("EksportsVISION"), QStringLiteral("Eksports uz VISION"));
    popO_ATGPRC = agVards(new QMenu(this), "popO_ATGPRC");
    Komandas->add(popO_ATGPRC, QStringLiteral("SertifSaraksts"),
                  QStringLiteral("Sertifikātu(IMEI) pievienošana saraksta veidā"));
    Komandas->add(popO_ATGPRC, QStringLiteral("AtminaIzdrukai"),
                  QStringLiteral("Iezīmētās zovade ielikt atmiņā - izdrukai"));
    Komandas->separator(popO_ATGPRC);
    Komandas->add(popO_ATGPRC, QStringLiteral("AtminaKopesanai"),
                  QStringLiteral("Iezīmētās zovade ielikt atmiņā kopēšanai"));
    Komandas->add(popO_ATGPRC, QStringLiteral("KopetUzTekoso"),
                  QStringLiteral("Kopēt iezīmētās uz tekošo pavadzīmi"));
    Komandas->finalize();
    // The check mark is itself the option: no member copies it, and lasitRegistru and
    // SaglabatIestatijumus read and write it on the action.
    QAction* pec1 = Komandas->action(QStringLiteral("PreciTikaiPec1"));
    pec1->setCheckable(true);
    // A scroll area gives the menu position relative to its viewport, so the viewport and not the
    // grid converts it to the screen.
    grdO_ATGPAV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdO_ATGPAV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popO_ATGPAV->popup(grdO_ATGPAV->viewport()->mapToGlobal(p)); });
    grdO_ATGPRC->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdO_ATGPRC, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popO_ATGPRC->popup(grdO_ATGPRC->viewport()->mapToGlobal(p)); });
    Komandas->on(QStringLiteral("Iezmtvisaspavadzmes1"), [this] { Iezmtvisaspavadzmes1Click(); });
    // the marked lines' goods with their quantities into the goods memory list, for the department the
    // goods are returned from
    Komandas->on(QStringLiteral("AtminaIzdrukai"),
                 [this] { ramis::IezimetasAtmina(this, m_dati->O_PAVADZ, grdO_ATGPRC); });
    savienotRindas();
    savienotRinduKomandas();
    // what this window does itself; the later returns work connects the rest
    static const QStringList savienotas = {"Iezmtvisaspavadzmes1", "PreciTikaiPec1", "Skaitsirkasts1",
                                           "SertifSaraksts",       "Sadalit3D",      "Atskaite3D",
                                           "AtminaKopesanai",      "KopetUzTekoso",  "PardotVisu",
                                           "ParvietotIezimetas",   "EksportsVISION", "AtminaIzdrukai"};
    // Commands without a handler are greyed so that they cannot be chosen to no effect. Actions
    // that open a submenu are spared, since greying one would close off every command beneath it.
    for (QAction* a : Komandas->all()) {
        const bool savienota = savienotas.contains(a->objectName());
        a->setProperty(agSavienota, savienota);
        if (!savienota && !a->menu()) a->setEnabled(false);
    }
}

QAction* TAtgriezsana::Komanda(const QString& vards) const {
    return Komandas->action(vards);
}

// Loads the grid layouts that the destructor saves. The columns are already defined by then, as
// veidotLogu ran in the constructor.
void TAtgriezsana::created() {
    for (ui::Grid* g : {grdO_ATGPAV, grdO_ATGPRC, grdAtgrSadalits, grdAtgrNesadalits})
        IeladetGridSetup(g);
    ramis::RindasKrievuFonts(*Sesija.ZOVADE_DB, grdO_ATGPRC);
    UzstaditFontu(this);
}

// The buttons depend on the editing state and the current row, both of which may have changed
// while the window was hidden.
void TAtgriezsana::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    IestatitPavadzimesPogas();
}

void TAtgriezsana::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    IetilpinatGalvenajaLoga(this);
}

// Runs each time the window becomes active, so it must be harmless to repeat: the title is
// remembered once, and the list and the lines are opened only if they are closed.
void TAtgriezsana::activated() {
    // Taken before a page change adds the return's date, number and client to the title, since
    // PavadzimesPageChange builds on this text.
    if (SakumaVirsraksts.isEmpty()) SakumaVirsraksts = windowTitle();
    if (!m_dati->O_PAVADZ.active()) MakeO_PAVADZSQL(0, false);
    if (PavadzimesPage->currentWidget() == Zovade && !m_dati->O_PRECE.active())
        m_dati->AtvertRindas(AktivaAtgriezsana, RinduKartiba);
    // a header being entered keeps what the clerk picked: coming back from a picker must not refill it
    if (galvaRedige())
        IestatitPavadzimesPogas();
    else
        O_PAVADZAfterScroll();
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {DATUMS, NR_PAVADZ, shNodala, shKlients, shAgents, shMasina},
                      ObligatoKrasojums::Stils);
}

// Enter moves through the header in the order of entry and is consumed here, so the line edit
// never sees it. Its editingFinished signal therefore comes from the loss of focus: Enter in
// ShIdKods moves to btAgents, and leaving the box starts the client lookup.
bool TAtgriezsana::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            QWidget* nakamais = nullptr;
            if (o == DATUMS || o == DAT_ATKR)
                nakamais = NR_PAVADZ;
            else if (o == NR_PAVADZ || o == PZ_SERIJA || o == KOMENTARS)
                nakamais = BtPiegadatajs;
            else if (o == ShIdKods)
                nakamais = btAgents;
            if (nakamais) {
                nakamais->setFocus();
                return true;
            }
        }
    }
    return ui::Form::eventFilter(o, e);
}

// ---- options

void TAtgriezsana::lasitRegistru() {
    // Called after the controls are built and before the first list load, which needs the stored
    // order. Without the key everything keeps the value it already has.
    reg::RegKey k;
    if (!k.keyExists(agOpcijas) || !k.openKey(agOpcijas, false)) return;
    // each value on its own: a missing or unreadable one keeps its default
    const auto teksts = [&](const char* v, QString& x) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) x = k.readString(QString::fromLatin1(v));
        } catch (const core::Error&) {
        }
    };
    const auto skaitlis = [&](const char* v, int& x) {
        try {
            if (k.valueExists(QString::fromLatin1(v))) x = k.readInteger(QString::fromLatin1(v));
        } catch (const core::Error&) {
        }
    };
    teksts("Kartiba", Kartiba);
    teksts("KartibaO_PRECE", RinduKartiba);
    skaitlis("LastIsNodala", LastIsNodala);
    skaitlis("LastIsAgents", LastIsAgents);
    skaitlis("TekPZNr", TekPZNr);
    teksts("Serija", Serija);
    // A stored 0 is no usable default for a new return, so it becomes 1. BtNewClick writes both
    // keys into the header and looks up the names to show from them.
    if (LastIsNodala == 0) LastIsNodala = 1;
    if (LastIsAgents == 0) LastIsAgents = 1;
    try {
        if (k.valueExists(QStringLiteral("PreciTikaiPec1")))
            Komandas->action(QStringLiteral("PreciTikaiPec1"))
                ->setChecked(k.readBool(QStringLiteral("PreciTikaiPec1")));
    } catch (const core::Error&) {
    }
    // The present size is the starting value, so if only one of the two numbers can be read the
    // other dimension stays as it is.
    int augstums = height(), platums = width();
    skaitlis("Height", augstums);
    skaitlis("Width", platums);
    resize(platums, augstums);
    int panelis = Panel4->width();
    skaitlis("SadalijumaPanel", panelis);
    // The panel never gets narrower than 200: a stored 150 gives 200, a stored 420 stays 420.
    Panel4->setFixedWidth(qMax(200, panelis));
}

// Called on closing and also right after a new return is saved, so that the number counter and the
// series are kept even if the window is not closed normally. The value names must match those in
// lasitRegistru.
void TAtgriezsana::SaglabatIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(agOpcijas, true)) return;
    k.writeString(QStringLiteral("Kartiba"), Kartiba);
    k.writeString(QStringLiteral("KartibaO_PRECE"), RinduKartiba);
    k.writeInteger(QStringLiteral("LastIsNodala"), LastIsNodala);
    k.writeInteger(QStringLiteral("LastIsAgents"), LastIsAgents);
    k.writeInteger(QStringLiteral("TekPZNr"), TekPZNr);
    k.writeBool(QStringLiteral("PreciTikaiPec1"),
                Komandas->action(QStringLiteral("PreciTikaiPec1"))->isChecked());
    k.writeString(QStringLiteral("Serija"), Serija);
    k.writeInteger(QStringLiteral("Height"), height());
    k.writeInteger(QStringLiteral("Width"), width());
    k.writeInteger(QStringLiteral("SadalijumaPanel"), Panel4->width());
}

// ---- the list

void TAtgriezsana::MakeO_PAVADZSQL(int isn, bool paplasinat) {
    // Rebuilds and reopens the list, then stands on the return isn; 0 asks for the one that is
    // current now. With paplasinat set, a return the filter hides moves the filter to its date.
    // Whatever header was being edited is given up, so a caller has to save first.
    db::DataSet& ds = m_dati->O_PAVADZ;
    // Must come before the cancel and the close, after which there is no current row to read. A
    // header in editing is not taken, as a new one has no stored key to return to.
    if (isn == 0 && ds.active() && !ds.isEmpty() && !ds.editing()) isn = ds.field(u"ISN").asInt();
    ds.cancelPending();
    IestatitPavadzimesPogas();
    ds.close();
    const AtgrLietotajs lietotajs{AtlautasNodalas, Sesija.DRIKST_BLACK};
    const auto kluda = [this](const QString& k) {
        MyErrorHandle(Sesija, QStringLiteral("TAtgriezsana::MakeO_PAVADZSQL"), k);
    };
    db::Condition n;
    // Building the condition can fail because the split number is looked up in the database. The
    // error is then reported and the list opens with the user's own limits alone, so the filter is
    // lost but the limits on departments and approval are not.
    try {
        db::Condition atlase;
        if (AtlaseAtsk1)
            atlase = VeidotAtlasesWhere({AtlaseAtsk1->NodalaAtgpavWhere, AtlaseAtsk1->KlientsAtgpavWhere,
                                         AtlaseAtsk1->AgentsAtgpavWhere});
        n = AtgrSarakstaNosacijums(m_dati->conn(), atlase, m_filtrs ? m_filtrs->Filtrs() : AtgrFiltrs{},
                                   lietotajs);
    } catch (const core::Error& e) {
        kluda(e.message());
        n = AtgrTiesibuNosacijums(lietotajs);
    }
    AtgrAtvertSarakstu(ds, n, Kartiba, lietotajs, kluda);
    bool atrasts = false;
    if (isn != 0) {
        // The search may pass over many rows, and the grid should not follow each step.
        ds.disableControls();
        // whether a return beyond the first rows is in the list at all matters only to move the filter
        atrasts = paplasinat && m_filtrs ? ds.locateKey(u"ISN", isn) != db::DataSet::KeyPlace::Absent
                                         : ds.locateRead(u"ISN", isn);
        ds.enableControls();
        // A return that is not in the list, for example one just deleted, leaves the first row
        // current.
        if (!atrasts) ds.first();
    }
    // A return saved with the date 12.05.2024 under a filter of 01.06.2024 to 30.06.2024 is not
    // found, so both dates become 12.05.2024 and the list is built again. The second run has
    // widening off, which limits this to one repeat. It also refreshes the titles and the header
    // boxes, so this run ends at once.
    if (isn != 0 && !atrasts && paplasinat && m_filtrs) {
        const QDate d = AtgrDatums(m_dati->conn(), isn);
        // No valid date means there is no such return to show, and the filter stays as the user
        // set it.
        if (d.isValid()) {
            paradit(QStringLiteral("Parcenosana"), QStringLiteral("MakeO_PAVADZSQL"),
                    QStringLiteral("Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"));
            m_filtrs->PariestUzDatumu(d);
            MakeO_PAVADZSQL(isn, false);
            return;
        }
    }
    QStringList lauki;
    for (int i = 0; i < grdO_ATGPAV->columnCount(); ++i)
        lauki << grdO_ATGPAV->columnField(i);
    m_trekni = AtgrTreknieLauki(lauki, Kartiba);
    // The load does not tell the header view that bold titles changed, so it is asked to repaint
    // all of them.
    if (grdO_ATGPAV->dataModel())
        emit grdO_ATGPAV->dataModel()->headerDataChanged(Qt::Horizontal, 0, grdO_ATGPAV->columnCount() - 1);
    O_PAVADZAfterScroll();
}

// The new order is stored first because the reload reads it from Kartiba; the 0 keeps the current
// return selected in its new place.
void TAtgriezsana::grdO_ATGPAVTitleClick(const QString& lauks) {
    Kartiba = AtgrKartibaPecKlikska(lauks);
    MakeO_PAVADZSQL(0, false);
}

// The list is reloaded however the window was closed, because the filter is read from its controls
// and not from a result of the dialog.
void TAtgriezsana::BtFiltrsClick() {
    m_filtrs->showModal(this);
    MakeO_PAVADZSQL(0, false);
}

void TAtgriezsana::BtMekletClick() {
    m_meklet->showModal(this);
    grdO_ATGPAV->setFocus();
}

void TAtgriezsana::BtInfoClick() {
    m_citas->showModal(this);
}

// All rows are fetched first, since marking reaches only what is loaded. The row number is then
// put back so that marking does not change the current return.
void TAtgriezsana::Iezmtvisaspavadzmes1Click() {
    db::DataSet& ds = m_dati->O_PAVADZ;
    if (!ds.active() || ds.isEmpty()) return;
    const int rinda = ds.row();
    ds.fetchAll();
    grdO_ATGPAV->markAll();
    ds.setRow(rinda);
}

// True for a new header as well as for a changed one; BtSaveClick tells them apart by the Insert
// state.
bool TAtgriezsana::galvaRedige() const {
    return m_dati->O_PAVADZ.editing();
}

// Tells whether the current return already counts as passed to D365, judged from both the sent
// mark and the id. IestatitPavadzimesPogas then blocks editing and deleting. Without a current row
// the answer is no.
bool TAtgriezsana::nosutita() const {
    const db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.row() < 0) return false;
    return ramis::IrNodotsD365(g.value(g.row(), u"D365_SENT"), g.value(g.row(), u"D365_ID").toString());
}

// The one place that sets the header's boxes and buttons, called after every change of editing
// state or current row. While a header is edited only saving and the further details stay open and
// the method ends early; otherwise rights, an existing row and the D365 state decide.
void TAtgriezsana::IestatitPavadzimesPogas() {
    if (!m_veidots) return;
    const bool rediget = galvaRedige();
    for (QLineEdit* e : {DATUMS, NR_PAVADZ, PZ_SERIJA, DAT_ATKR, KOMENTARS, ShIdKods})
        e->setReadOnly(!rediget);
    // The element type is spelt out because the list mixes buttons, a radio group and a combo box,
    // from which it could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{BtNodala, BtPiegadatajs, btAgents, btSoferis, FROM_WHAT,
                                                      cmbStrukturvieniba})
        w->setEnabled(rediget);
    // Printing, selling, moving and exporting would work on the stored return and not on what is
    // being typed, so they wait until the header is saved or given up.
    if (rediget) {
        BtPrint->setEnabled(false);
        btPrintSablons->setEnabled(false);
        for (const char* k :
             {"PardotVisu", "ParvietotIezimetas", "EksportsVISION", "Atgriesana2Artikuls", "Pavadzime9Cena",
              "Kreditrekins", "KreditrekinsMainiti", "TabakasPavadzime", "AlkoholaPavadzime"})
            Komandas->action(QString::fromLatin1(k))->setEnabled(false);
        for (QPushButton* b : {BtNew, BtEdit, BtDelete})
            b->setEnabled(false);
        BtSave->setEnabled(true);
        BtInfo->setEnabled(true);
        return;
    }
    const bool irRinda = m_dati->O_PAVADZ.active() && !m_dati->O_PAVADZ.isEmpty();
    const bool nav = !nosutita();
    Komandas->action(QStringLiteral("PardotVisu"))->setEnabled(irRinda && m_tiesibasPardot);
    Komandas->action(QStringLiteral("ParvietotIezimetas"))->setEnabled(irRinda && m_tiesibasParvietot);
    Komandas->action(QStringLiteral("EksportsVISION"))
        ->setEnabled(irRinda && VarRakstit(Sesija, RakstitajaVeids::Atgriezsana, Darbiba::Labot));
    Komandas->action(QStringLiteral("Atgriesana2Artikuls"))->setEnabled(irRinda);
    for (const char* k :
         {"Pavadzime9Cena", "Kreditrekins", "KreditrekinsMainiti", "TabakasPavadzime", "AlkoholaPavadzime"})
        Komandas->action(QString::fromLatin1(k))->setEnabled(irRinda);
    BtPrint->setEnabled(irRinda);
    btPrintSablons->setEnabled(irRinda);
    BtSave->setEnabled(false);
    BtInfo->setEnabled(irRinda);
    // Needs only the right and not a row, so the first return can be entered into an empty list.
    BtNew->setEnabled(TiesibasJauns);
    BtEdit->setEnabled(TiesibasLabot && nav && irRinda);
    BtDelete->setEnabled(TiesibasDzest && nav && irRinda);
}

// A status below 1 leaves the row in its normal colour, and so does a session with neither colour
// flag set. Status 2 takes the second colour, any other, such as 1 or 3, the first.
std::optional<QColor> TAtgriezsana::GalvasKrasa(const db::DataSet& ds, int row) const {
    const int statuss = ds.value(row, u"FTP_STATUSS").toInt();
    if (statuss < 1) return std::nullopt;
    if (!Sesija.ATGRCOLOR1FLAG && !Sesija.ATGRCOLOR2FLAG) return std::nullopt;
    return core::colorFromBgr(statuss == 2 ? Sesija.ATGRCOLOR2 : Sesija.ATGRCOLOR1);
}

// Fills the boxes that no field link keeps up to date. It runs on each move in the list and is
// also called directly after a reload or an activation. During editing the boxes are left alone,
// since they hold names the user has picked but not yet saved; an empty list clears them.
void TAtgriezsana::O_PAVADZAfterScroll() {
    if (!m_veidots) return;
    db::DataSet& g = m_dati->O_PAVADZ;
    if (g.active() && !g.editing()) {
        const bool ir = !g.isEmpty();
        shKlients->setText(ir ? g.field(u"KLIENTS").asString() : QString());
        ShIdKods->setText(ir ? g.field(u"IDKODS").asString() : QString());
        shNodala->setText(ir ? g.field(u"NODALA").asString() : QString());
        shAgents->setText(ir ? g.field(u"AGENTS").asString() : QString());
        const int masina = ir ? g.field(u"ISMASINA").asInt() : 0;
        // Vehicle keys below 2 count as no vehicle: 0 and 1 give an empty box, 2 is the first one
        // looked up.
        shMasina->setText(masina >= 2 ? AutoTeksts(*Sesija.ZOVADE_DB, masina) : QString());
        FROM_WHAT->setItemIndex(ir ? g.field(u"FROM_WHAT").asInt() - 1 : -1);
        aizpilditStrukturvienibas(ir ? g.field(u"ISKLIENT").asInt() : 0);
    }
    IestatitPavadzimesPogas();
}

// Refills the box with the units of one client and selects the unit stored in the current header.
// It only shows and does not write to the record, so it can also be called while browsing.
void TAtgriezsana::aizpilditStrukturvienibas(int klients) {
    m_dati->AtvertStrukturvienibas(klients);
    db::DataSet& s = m_dati->N_KL_STRV;
    cmbStrukturvieniba->clear();
    cmbStrukturvieniba->addItem(QString(), 0);
    // The loop runs to count(), so all units have to be loaded before it starts.
    s.fetchAll();
    for (int r = 0; r < s.count(); ++r)
        cmbStrukturvieniba->addItem(s.value(r, u"GNOS").toString() + QLatin1Char(' ') +
                                        s.value(r, u"ADRESE").toString(),
                                    s.value(r, u"ISN").toInt());
    const int tagad = m_dati->O_PAVADZ.active() && !m_dati->O_PAVADZ.isEmpty()
                          ? m_dati->O_PAVADZ.field(u"ISKLSTRV").asInt()
                          : 0;
    // A key the client does not have is not found and gives -1, which becomes 0, the blank first
    // item.
    cmbStrukturvieniba->setCurrentIndex(qMax(0, cmbStrukturvieniba->findData(tagad)));
}

// Switching the page gives up any unsaved header. On leaving the list the current return's key
// goes into AktivaAtgriezsana for the other two pages, and on coming back the same key selects the
// return again.
void TAtgriezsana::PavadzimesPageChange() {
    db::DataSet& g = m_dati->O_PAVADZ;
    g.cancelPending();
    // a line not saved is given up with the tab
    RindasRezims = RindasStavoklis::Skata;
    if (PavadzimesPage->currentWidget() == Pavadzimes) {
        // The list is reopened and not just shown, so its amounts and split columns are read anew
        // after work on the other pages. Widening is off: coming back must not change the user's
        // filter.
        MakeO_PAVADZSQL(AktivaAtgriezsana, false);
        if (!SakumaVirsraksts.isEmpty()) setWindowTitle(SakumaVirsraksts);
    } else {
        if (SakumaVirsraksts.isEmpty()) SakumaVirsraksts = windowTitle();
        // With no current return the key is 0 and the lines, the split and the totals are all
        // asked for 0. The title then keeps its earlier text.
        AktivaAtgriezsana = g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0;
        if (AktivaAtgriezsana != 0)
            setWindowTitle(SakumaVirsraksts + QStringLiteral(" \\ ") +
                           g.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")) +
                           QLatin1Char('-') + g.field(u"NR_PAVADZ").asString() + QLatin1Char('-') +
                           g.field(u"KLIENTS").asString());
        m_dati->AtvertRindas(AktivaAtgriezsana, RinduKartiba);
        m_dati->AtvertSadalijumu(AktivaAtgriezsana);
        // The split page is drawn only when it is the one being shown, after its rows were opened
        // above.
        if (PavadzimesPage->currentWidget() == SadPaPavadzimem) RaditSadalijumu();
        RaditSummas();
    }
    IestatitPavadzimesPogas();
    IestatitRinduPogas();
}

// The totals come from the database by the return's key and not from the rows of the grid, so they
// do not depend on how many lines are loaded.
void TAtgriezsana::RaditSummas() {
    const AtgrSummuTeksti t = AtgrSummas(m_dati->conn(), AktivaAtgriezsana);
    shBezPVN->setText(t.bezPvn);
    shPVN->setText(t.pvn);
    shKopa->setText(t.kopa);
    shValutBezPVN->setText(t.valutaBezPvn);
    shValutArPVN->setText(t.valutaArPvn);
}

// ---- messages

void TAtgriezsana::paradit(const QString& forma, const QString& atslega, const QString& teksts) {
    // An empty forma means the text is shown as it is; otherwise forma and atslega select its
    // translation.
    ui::msg().show(forma.isEmpty() ? teksts : TranslateLine(forma, atslega, teksts));
}

// The checks of the header name the faulty field by its control's object name, so those names must
// stay equal to the ones the checks give. An empty name has to leave early, because findChild
// without a name would match any child; an unknown name does nothing.
void TAtgriezsana::fokuss(const QString& vards) {
    if (vards.isEmpty()) return;
    if (vards == QLatin1String("FROM_WHAT")) {
        FROM_WHAT->setFocus();
        return;
    }
    if (QWidget* w = findChild<QWidget*>(vards)) w->setFocus();
}

// ---- header

void TAtgriezsana::BtNewClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    // a held firm writes no return: told before a number is given and a header typed
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    if (!g.active()) MakeO_PAVADZSQL(0, false);
    // Everything below writes into this new row, and IestatitPavadzimesPogas unlocks the boxes
    // only once the set is in editing.
    g.insert();
    g.field(u"ISAGENTS").setValue(LastIsAgents);
    g.field(u"ISNODALA").setValue(LastIsNodala);
    // a workstation that never numbered a return goes on after the register's greatest number
    const SakumaNumurs sakums =
        RegistraSakumaNumurs(m_dati->conn(), NumuretaTabula::Atgriezsana, TekPZNr, Serija);
    // The counter holds the number the next return will get. If it stands at 57, this return is
    // numbered from 57 and the counter goes on to 58, even when the header is later given up.
    TekPZNr = sakums.Skaititajs;
    g.field(u"NR_PAVADZ")
        .setValue(RegistraNumurs(m_dati->conn(), NumuretaTabula::Atgriezsana, TekPZNr, sakums.Serija));
    ++TekPZNr;
    g.field(u"PZ_SERIJA").setValue(sakums.Serija);
    g.field(u"NELEGALIZ").setValue(QStringLiteral("F"));
    g.field(u"QUIVO_EXPORT").setValue(QStringLiteral("F"));
    // Zero means not chosen yet for the direction, the client and the vehicle. Picking a client
    // fills the direction through IeliktKlientaDatus.
    g.field(u"FROM_WHAT").setValue(0);
    g.field(u"ISKLIENT").setValue(0);
    g.field(u"ISMASINA").setValue(0);
    // The names are set by hand because O_PAVADZAfterScroll does not fill the boxes while the
    // header is being edited.
    shNodala->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), LastIsNodala, QStringLiteral("GNOS")));
    shAgents->setText(
        GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), LastIsAgents, QStringLiteral("GNOS")));
    shKlients->clear();
    shMasina->clear();
    FROM_WHAT->setItemIndex(-1);
    // A new return has no earlier header, so the save gets an empty one; BtEditClick records the
    // stored values here instead.
    NodalaPirmsLabosanas = AtgrVecaGalva();
    IestatitPavadzimesPogas();
    ShIdKods->clear();
    g.field(u"DATUMS").setValue(QDateTime(core::today(), QTime(0, 0)));
    DATUMS->setFocus();
}

void TAtgriezsana::BtEditClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    // The check is on the date as stored, before editing can change it. It returns true when the
    // day is open, so the negation means blocked.
    if (!DienaNavBloketa(Sesija, g.field(u"DATUMS").asDate())) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
        return;
    }
    g.edit();
    // The header as it was before the change, which AtgrSaglabatGalvu receives beside the new
    // values. It is taken before the boxes are unlocked.
    NodalaPirmsLabosanas = AtgrVecaGalvaNo(g);
    IestatitPavadzimesPogas();
    DATUMS->setFocus();
}

void TAtgriezsana::BtSaveClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    // Comes before everything else: it makes the box still being typed in finish, including the
    // client lookup by code and the number counter.
    btControl->setFocus();
    if (!g.editing()) return;
    // every missing field in one message rather than one per attempt
    if (const std::vector<AtgrKluda> truksti = AtgrTruksti(g); truksti.size() > 1) {
        QStringList teksti;
        for (const AtgrKluda& t : truksti)
            teksti << TranslateLine(t.forma, t.atslega, t.teksts);
        ui::msg().show(teksti.join(QLatin1Char('\n')));
        fokuss(truksti.front().fokuss);
        return;
    }
    // A single missing field is passed on to this check, so that it is reported like any other
    // fault, with its own message and focus. A nr of 0 means the header may be saved.
    const AtgrKluda k = AtgrKontrole(g, AtlautasNodalas);
    if (k.nr != 0) {
        paradit(k.forma, k.atslega, k.teksts);
        fokuss(k.fokuss);
        return;
    }
    // a header typed before a killed data reduction held the firm: said once, before its number's range is
    // touched, the header kept as typed
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    // Read before the save, because posting ends the Insert state; after it a new return would
    // look like a changed one.
    const bool jauns = g.state() == db::DataSet::State::Insert;
    // Remembered before the save, so the next new return offers this department and agent even if
    // this save does not succeed.
    LastIsNodala = g.field(u"ISNODALA").asInt();
    LastIsAgents = g.field(u"ISAGENTS").asInt();
    const bool piegadatajam = FROM_WHAT->itemIndex() == 0;
    const QString serija = g.field(u"PZ_SERIJA").asString();
    // Passed to the save as a question to put to the user about a number already in use. If the
    // user declines, the save returns 0.
    const auto jautat = [this] { return JautatPZNumuruLoga(this); };
    int isn = 0;
    try {
        isn = AtgrSaglabatGalvu(Sesija, g, NodalaPirmsLabosanas, Sesija.LietotajaVards, jautat);
    } catch (const core::Error& e) {
        // RaditAtteikumu shows the refusals it knows and says so by returning true; any other
        // error gets the general message with the database's own text added.
        if (!RaditAtteikumu(m_dati->conn(), e))
            MyErrorHandle(Sesija, QStringLiteral("TAtgriezsana::BtSaveClick"),
                          TranslateLine(QStringLiteral("TParcenosana"),
                                        QStringLiteral("InsertInParcenosanaM1"),
                                        QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")) +
                              e.message());
        // a save refused after its post shows the stored return again, not what was typed
        if (!g.editing()) MakeO_PAVADZSQL(0, false);
        return;
    }
    if (isn == 0) return; // the duplicate number was declined: the header stays open
    // The series is kept as the next default only from a new return to a supplier, the first
    // choice of the group. A return from a buyer leaves the remembered one alone.
    if (jauns) {
        if (piegadatajam) Serija = serija;
        SaglabatIestatijumus();
    }
    // Widening is on because the saved return has to be visible: if its date lies outside the
    // filter, the filter moves there. It must also come before the page switch below, which takes
    // the key of the current row for the line page.
    MakeO_PAVADZSQL(isn, true);
    IestatitPavadzimesPogas();
    if (jauns)
        PavadzimesPage->setCurrentWidget(Zovade);
    else
        grdO_ATGPAV->setFocus();
}

// The checks go from cheap to final: a row exists, the firm is not held, the day is open, the user
// agrees. No is the preset answer, so a hasty Enter deletes nothing.
void TAtgriezsana::BtDeleteClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    const int isn = g.active() && !g.isEmpty() ? g.field(u"ISN").asInt() : 0;
    if (isn == 0) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                QStringLiteral("Nav datu, ko dzēst !!!"));
        return;
    }
    if (AtteiktAizturetaFirma(m_dati->conn())) return;
    if (!DienaNavBloketa(Sesija, g.field(u"DATUMS").asDate())) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        AtgrDzest(Sesija, m_dati->conn(), isn);
    } catch (const core::Error&) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                QStringLiteral("Dzēšana netiks izdarīta !!!"));
    }
    // Reloaded after a failure as well, so the list shows what is really stored. The row still
    // current here is the deleted one; after a successful deletion it is not found and the first
    // row is taken.
    MakeO_PAVADZSQL(0, false);
    IestatitPavadzimesPogas();
}

// A cancelled pick gives 0 and the old client is written back. The client's details are read again
// in both cases, so the direction and the agent follow the client even if only the same one was
// confirmed.
void TAtgriezsana::BtPiegadatajsClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.editing()) return;
    const int vecais = g.field(u"ISKLIENT").asInt();
    const int k = PickKey(Window("n_klientSaraksts"), this, vecais);
    g.field(u"ISKLIENT").setValue(k != 0 ? k : vecais);
    IeliktKlientaDatus();
}

// Turns a typed code into the client's key when the box is left. An unknown code is reported and
// the header keeps the client it had. An empty box is ignored, so passing through it does not
// remove the client.
void TAtgriezsana::ShIdKodsExit() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.editing() || ShIdKods->text().isEmpty()) return;
    const int k = AtgrKlientsPecKoda(m_dati->conn(), AtgrKlientaKods(ShIdKods->text()));
    if (k == 0) {
        paradit(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit2"),
                QStringLiteral("Klients nav atrasts !!!"));
        return;
    }
    g.field(u"ISKLIENT").setValue(k);
    IeliktKlientaDatus();
}

// Shared by the picker and the typed code; both set ISKLIENT first, since the client is read from
// the record here. It brings the direction, the names, the agent and the units into line with that
// client.
void TAtgriezsana::IeliktKlientaDatus() {
    db::DataSet& g = m_dati->O_PAVADZ;
    const int klients = g.field(u"ISKLIENT").asInt();
    const AtgrKlients k = AtgrKlientaDati(m_dati->conn(), klients);
    g.field(u"FROM_WHAT").setValue(k.virziens);
    // The client's direction counts from 1: 1 selects the first choice, 2 the second, and 0 leaves
    // none selected.
    FROM_WHAT->setItemIndex(k.virziens - 1);
    shKlients->setText(k.gnos);
    ShIdKods->setText(k.idkods);
    // An agent key of 1 or less counts as none set for the client, and the agent already in the
    // header stays.
    if (k.agents > 1) {
        g.field(u"ISAGENTS").setValue(k.agents);
        shAgents->setText(
            GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), k.agents, QStringLiteral("GNOS")));
    }
    aizpilditStrukturvienibas(klients);
}

void TAtgriezsana::BtNodalaClick() {
    ramis::GalvasNodala(this, Sesija, m_dati->O_PAVADZ, shNodala);
}

void TAtgriezsana::btAgentsClick() {
    ramis::GalvasAgents(this, Sesija, m_dati->O_PAVADZ, shAgents);
}

// The key goes into the record and the describing text into the read-only box. Cancelling returns
// 0 and changes neither.
void TAtgriezsana::btSoferisClick() {
    db::DataSet& g = m_dati->O_PAVADZ;
    if (!g.editing()) return;
    const int k = PickKey(Window("Klasifikators"), this, g.field(u"ISMASINA").asInt(), QStringLiteral("45"));
    if (k == 0) return;
    g.field(u"ISMASINA").setValue(k);
    shMasina->setText(AutoTeksts(*Sesija.ZOVADE_DB, k));
}

// Keeps the counter in step with a number typed by hand: the next one is worked out from the
// number in the record, with the present counter passed along. BtNewClick starts from the result,
// and SaglabatIestatijumus stores it.
void TAtgriezsana::NR_PAVADZExit() {
    if (!galvaRedige()) return;
    TekPZNr = AtgrNakamaisNumurs(m_dati->O_PAVADZ.field(u"NR_PAVADZ").asString(), TekPZNr);
}
