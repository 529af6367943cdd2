/*
 * Builds and runs the register window for goods transfers between departments: a list page with
 * the header fields and a goods page with the lines of one transfer. The constructor wires
 * widgets, data sets and commands, and MakeO_PAVADZSQL then fills the list. Two states, m_galva
 * for the header and m_rinda for the line, decide whether moving through a grid may refill the
 * input fields. During header entry m_labojama holds what the boxes can't show, such as the
 * department keys; galvaNoLaukiem joins it with the typed text for BtSaveClick. After a header is
 * saved or deleted the list is read again, which also refreshes fields and buttons.
 */
#include "documents/parvietosana/ParvietosanaForm.h"
#include "Klasifikatori/nodalas/NodalasSarForm.h"
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "common/numbering/NumuraJautajums.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/numbering/SakumaNumurs.h"
#include "common/output/DrukasFormas.h"
#include "common/stock/Cenas.h"
#include "dialogs/AtlasesTaustini.h"
#include "documents/parvietosana/IzrakstitVisuForm.h"
#include "documents/parvietosana/ParvCitasZinasForm.h"
#include "documents/parvietosana/ParvFiltrsForm.h"
#include "documents/parvietosana/ParvMekletForm.h"
#include "documents/parvietosana/ParvRakstisana.h"
#include "documents/parvietosana/ParvSertifForm.h"
#include "documents/parvietosana/ParvSoferaMainaForm.h"
#include "documents/ramis/DokumentaLogs.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Cenas.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Keeps the window between calls. GetParvietosana passes it to ui::getOrCreate, and nothing else
// in this code touches it.
To_parpav* Parvietosana = nullptr;
// The shape in which dates are written into the two date boxes, so 7 March 2024 shows as
// 07.03.2024. galvaNoLaukiem parses the same boxes with core::parseDate, so a new pattern must be
// one that function can still read.
const QString pDatums = QStringLiteral("dd.MM.yyyy");

// Reading and writing the settings both take the key from here, so the two can't drift apart.
QString pAtslega() {
    return reg::root() + QStringLiteral("\\ParvOrder");
}

// The form and item names are converted as Latin-1 because they are plain ASCII keys. The text is
// UTF-8, since captions in this source carry Latvian letters that a Latin-1 conversion would
// garble.
QString pTl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// The registry names of the option items, with their captions.
struct POpcija {
    // One name does three jobs: it names the menu action, it is the registry value, and it is what
    // opcija() is asked for. Renaming it drops the user's saved choice and breaks the lookups by
    // name.
    const char* vards;
    const char* teksts;
};
// A row added here gets its checkable menu item, its loading and its saving without further code,
// because all three loop over this table. What the option does still has to ask opcija() by name,
// as JaunaPavadzime does for the delivery date.
const POpcija pOpcijas[] = {
    {"KartotPecGrupas", "Pavadzīmes izdrukā kārtot pēc kases aparāta grupas koda un nosaukuma"},
    {"KartotPecGrupas2Nos", "Pavadzīmes izdrukā kārtot pēc grupas 2. nosaukuma un zovade nosaukuma"},
    {"PapildusDBF", "Pavadzīmi papildus veidot XLS failā"},
    {"PirmsDrukasApvienot", "Pirms drukas apvienot atkārtojošos artikulus"},
    {"IepCenaIrPardCena1", "Iepirkuma cena = 1. pārdošanas cena"},
    {"PreciTikaiPec1", "Zovade meklēt tikai pēc 1 artikula"},
    {"ApalotUz2Zimem", "Pārdošanas cenu ar PVN noapaļot uz 2 zīmēm"},
    {"PecArtikulaSaglabat", "Pēc artikula ievada uzreiz \"Saglabāt\""},
    {"PiegdesdatumsPZdatums11", "Piegādes datums = P/Z datums + 1"},
};

// Puts the label in column k and the box in k + 1, so neighbouring fields on a row step by two
// columns: 0, 2, 4, 6. With an empty text no label is made. The object name matters beyond
// styling, because BtSaveClick finds the field to focus by it.
QLineEdit* pLauks(QWidget* p, QGridLayout* g, int r, int k, const char* vards, const QString& teksts) {
    if (!teksts.isEmpty()) {
        auto* l = new QLabel(teksts, p);
        l->setObjectName(QLatin1String(vards) + QStringLiteral("Label"));
        g->addWidget(l, r, k);
    }
    auto* e = new QLineEdit(p);
    e->setObjectName(QLatin1String(vards));
    g->addWidget(e, r, k + 1);
    // The label is looked up by name because the pointer above is gone with its block. It is found
    // only since it was created with p as parent; with no label the search gives null and the box
    // has no buddy.
    if (auto* l = p->findChild<QLabel*>(QLatin1String(vards) + QStringLiteral("Label"))) l->setBuddy(e);
    return e;
}

// Makes one total: the caption in row 0 and the value below it in row 1 of column k. The returned
// label starts empty and is filled elsewhere through the member it is stored in.
QLabel* pSumma(QWidget* p, QGridLayout* g, int k, const char* vards, const QString& teksts) {
    g->addWidget(new QLabel(teksts, p), 0, k);
    auto* l = new QLabel(p);
    l->setObjectName(QLatin1String(vards));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    g->addWidget(l, 1, k);
    return l;
}

} // namespace

To_parpav* GetParvietosana(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(Parvietosana, owner, dati);
}

// The order of the steps counts. Widgets come first, then the data sets and signals, then the
// menus, because loading the settings ticks menu actions and the balance box. The filter window
// and the vehicle list must exist before the first MakeO_PAVADZSQL, which uses the filter and
// shows the vehicle of the current row.
To_parpav::To_parpav(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("o_parpav")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pārvietošanas pavadzīmju registrācija"));
    auto* v = new QVBoxLayout(this);
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu1"));
    v->setMenuBar(MainMenu);
    m_darbibas = std::make_unique<ui::Actions>(this);
    Pavadzimes = new QTabWidget(this);
    Pavadzimes->setObjectName(QStringLiteral("Pavadzimes"));
    v->addWidget(Pavadzimes, 1);
    // the save moves the focus here first, so the field being typed into hands over its text
    m_fokusaPoga = new QPushButton(this);
    m_fokusaPoga->setObjectName(QStringLiteral("btFokuss"));
    // Zero size keeps the button out of sight while it can still take the keyboard focus, which a
    // hidden widget could not.
    m_fokusaPoga->setFixedSize(0, 0);

    // list page
    auto* lapa = new QWidget(this);
    lapa->setObjectName(QStringLiteral("Pavadzimes1"));
    Pavadzimes->addTab(lapa, QStringLiteral("Pa&vadzīmes"));
    auto* lv = new QVBoxLayout(lapa);
    m_galvasRiki = new QToolBar(lapa);
    lv->addWidget(m_galvasRiki);
    auto* gl = new QGridLayout;
    lv->addLayout(gl);
    DATUMS = pLauks(lapa, gl, 0, 0, "DATUMS", QStringLiteral("P/Z datums"));
    DAT_PIEGADE = pLauks(lapa, gl, 0, 2, "DAT_PIEGADE", QStringLiteral("piegāde"));
    // a waybill's dates show whole beside the wide department fields
    for (QLineEdit* e : {DATUMS, DAT_PIEGADE})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) * 3 / 2 + 16);
    EditNR_PAVADZ = pLauks(lapa, gl, 0, 4, "EditNR_PAVADZ", QStringLiteral("Numurs"));
    EditNR_PAVADZ->setToolTip(QStringLiteral("Pavadzīmes numurs"));
    PZ_SERIJA = pLauks(lapa, gl, 0, 6, "PZ_SERIJA", QStringLiteral("sērija"));
    // the dates are refused on leaving when they are no real day, naming the field; the number and
    // series take no more than their columns hold; Enter moves on
    ui::setFieldKind(DATUMS, ui::FieldKind::Date);
    ui::setFieldKind(DAT_PIEGADE, ui::FieldKind::Date, QStringLiteral("Piegādes datums"));
    for (QLineEdit* e : {DATUMS, DAT_PIEGADE})
        e->setMaxLength(10); // dd.mm.yyyy
    for (QLineEdit* e : {DATUMS, DAT_PIEGADE, EditNR_PAVADZ, PZ_SERIJA})
        ui::enterMovesOn(e);
    if (Sesija.ZOVADE_DB)
        ui::limitToColumns(*Sesija.ZOVADE_DB,
                           {{EditNR_PAVADZ, "O_PARPAV.NR_PAVADZ"}, {PZ_SERIJA, "O_PARPAV.PZ_SERIJA"}});
    // Builds the two department rows in one pass: true is the giving side on row 1, false the
    // receiving side on row 2. The click handler captures the flag by value, so each button keeps
    // its own side after the loop has moved on.
    for (const bool no : {true, false}) {
        auto* b = new QPushButton(
            no ? QStringLiteral("&No kurienes pārvieto") : QStringLiteral("&Uz kurieni pārvieto"), lapa);
        b->setObjectName(no ? QStringLiteral("BtNodalaNo") : QStringLiteral("BtNodalaUz"));
        gl->addWidget(b, no ? 1 : 2, 0);
        auto* sh = new QLineEdit(lapa);
        sh->setObjectName(no ? QStringLiteral("shNodalaNo") : QStringLiteral("shNodalaUz"));
        // The box shows just the department's name. The key that gets saved sits in m_labojama and
        // is set by the button handlers, so text typed here could never reach the record.
        sh->setReadOnly(true);
        gl->addWidget(sh, no ? 1 : 2, 1, 1, 3);
        (no ? shNodalaNo : shNodalaUz) = sh;
        connect(b, &QPushButton::clicked, this, [this, no] { no ? BtNodalaNoClick() : BtNodalaUzClick(); });
    }
    gl->addWidget(new QLabel(QStringLiteral("Darīj.veids/apraksts :"), lapa), 1, 4);
    DARIJUMAVEIDS = new QComboBox(lapa);
    DARIJUMAVEIDS->setObjectName(QStringLiteral("DARIJUMAVEIDS"));
    // The listed kinds are suggestions. Saving reads the current text and not the index, so a kind
    // of the user's own is kept as typed.
    DARIJUMAVEIDS->setEditable(true);
    DARIJUMAVEIDS->addItems({QStringLiteral("Preču piegāde"), QStringLiteral("Izsniegšana citam"),
                             QStringLiteral("Pārvietošana"), QStringLiteral("Piegāde un pārvietošana"),
                             QStringLiteral("Izsniegšana un pārvietošana"), QStringLiteral("Norakstīšana"),
                             QStringLiteral("Izsniegšana citai uzņēmuma pastāvīgajai darbības vietai"),
                             QStringLiteral("Izbraukuma tirdzniecība"), QStringLiteral("NAUDAS KOREKCIJA")});
    DARIJUMAVEIDS->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // what is typed for the kind is kept in the header's column: no longer than it holds
    if (Sesija.ZOVADE_DB)
        ui::limitToColumns(*Sesija.ZOVADE_DB, {{DARIJUMAVEIDS->lineEdit(), "O_PARPAV.DARIJUMAVEIDS"}});
    gl->addWidget(DARIJUMAVEIDS, 1, 5, 1, 3);
    gl->addWidget(new QLabel(QStringLiteral("Šoferis/Auto transports"), lapa), 2, 4);
    // The entries carry the vehicle's key as item data. Showing a row searches by that key and
    // saving reads it back, so the visible text and the position in the list carry no meaning.
    ISMASINA = new QComboBox(lapa);
    ISMASINA->setObjectName(QStringLiteral("ISMASINA"));
    ISMASINA->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    gl->addWidget(ISMASINA, 2, 5, 1, 3);
    grdO_PARPAV = new ui::Grid(lapa, QStringLiteral("grdO_PARPAV"));
    lv->addWidget(grdO_PARPAV, 1);

    // goods page
    auto* prec = new QWidget(this);
    prec->setObjectName(QStringLiteral("Zovade"));
    Pavadzimes->addTab(prec, QStringLiteral("Pre&ces"));
    auto* pv = new QVBoxLayout(prec);
    m_rinduRiki = new QToolBar(prec);
    pv->addWidget(m_rinduRiki);
    auto* zl = new QGridLayout;
    pv->addLayout(zl);
    EdArtikuls = pLauks(prec, zl, 0, 0, "EdArtikuls", QStringLiteral("Artikuls"));
    auto* prIzvele = new QPushButton(QStringLiteral("P&reces nosaukums"), prec);
    prIzvele->setObjectName(QStringLiteral("PrIzvele"));
    zl->addWidget(prIzvele, 0, 2);
    shZovadeNosaukums = new QLineEdit(prec);
    shZovadeNosaukums->setObjectName(QStringLiteral("shZovadeNosaukums"));
    zl->addWidget(shZovadeNosaukums, 0, 3, 1, 3);
    DAUDZUMS = pLauks(prec, zl, 1, 0, "DAUDZUMS", QStringLiteral("Daudzums"));
    CENA = pLauks(prec, zl, 1, 2, "CENA", QStringLiteral("Iepirkuma cena"));
    zl->addWidget(new QLabel(QStringLiteral("Uzsk. p.cena ar PVN"), prec), 1, 4);
    CenuIzvele = new QComboBox(prec);
    CenuIzvele->setObjectName(QStringLiteral("CenuIzvele"));
    CenuIzvele->setMinimumWidth(110);
    zl->addWidget(CenuIzvele, 1, 5);
    Label3 = new QLabel(QStringLiteral("Atlaide :"), prec);
    Label3->setObjectName(QStringLiteral("Label3"));
    zl->addWidget(Label3, 2, 0);
    shAtlaide = new QLineEdit(prec);
    shAtlaide->setObjectName(QStringLiteral("shAtlaide"));
    zl->addWidget(shAtlaide, 2, 1);
    btAtlaide = new QPushButton(QStringLiteral("Atlaidi visai P/Z"), prec);
    btAtlaide->setObjectName(QStringLiteral("btAtlaide"));
    zl->addWidget(btAtlaide, 2, 3);
    connect(btAtlaide, &QPushButton::clicked, this, [this] { btAtlaideClick(); });
    shSpecCena = new QLabel(QStringLiteral("Spec cena !!!"), prec);
    shSpecCena->setObjectName(QStringLiteral("shSpecCena"));
    zl->addWidget(shSpecCena, 2, 2);
    chkShAtlikums = new QCheckBox(QStringLiteral("Rādīt atlikumu :"), prec);
    chkShAtlikums->setObjectName(QStringLiteral("chkShAtlikums"));
    zl->addWidget(chkShAtlikums, 2, 3);
    shAtlikums = new QLabel(prec);
    shAtlikums->setObjectName(QStringLiteral("shAtlikums"));
    shAtlikums->setMinimumWidth(90);
    zl->addWidget(shAtlikums, 2, 4);
    shAtlikumsKop = new QLabel(prec);
    shAtlikumsKop->setObjectName(QStringLiteral("shAtlikumsKop"));
    shAtlikumsKop->setMinimumWidth(90);
    zl->addWidget(shAtlikumsKop, 2, 5);
    DERIGSLIDZ = pLauks(prec, zl, 3, 0, "DERIGSLIDZ", QStringLiteral("Derīgs līdz :"));
    PRECKOMENT = pLauks(prec, zl, 3, 2, "PRECKOMENT", QStringLiteral("Zovade komentārs"));
    PRECKOMENT->setMaxLength(250);
    // Adding the box a second time moves it: pLauks placed it in column 3 alone, and this call
    // stretches it over columns 3 to 5.
    zl->addWidget(PRECKOMENT, 3, 3, 1, 3);
    for (const bool no : {true, false}) {
        auto* b = new QPushButton(
            no ? QStringLiteral("3 D NO novietojums") : QStringLiteral("3 D UZ novietojums"), prec);
        b->setObjectName(no ? QStringLiteral("bt3DNOVieta") : QStringLiteral("bt3DUZVieta"));
        zl->addWidget(b, 4, no ? 0 : 3);
        auto* sh = new QLineEdit(prec);
        sh->setObjectName(no ? QStringLiteral("sh3DVieta_No") : QStringLiteral("sh3DVieta_Uz"));
        sh->setReadOnly(true);
        zl->addWidget(sh, 4, no ? 1 : 4, 1, 2);
        (no ? sh3DVieta_No : sh3DVieta_Uz) = sh;
        (no ? bt3DNOVieta : bt3DUZVieta) = b;
        connect(b, &QPushButton::clicked, this, [this, no] { no ? bt3DNOVietaClick() : bt3DUZVietaClick(); });
    }
    grdO_PARPRC = new ui::Grid(prec, QStringLiteral("grdO_PARPRC"));
    pv->addWidget(grdO_PARPRC, 1);
    auto* sl = new QGridLayout;
    pv->addLayout(sl);
    shBezPVN = pSumma(prec, sl, 0, "shBezPVN", QStringLiteral("Iep. summa bez PVN"));
    shPVN = pSumma(prec, sl, 1, "shPVN", QStringLiteral("Iepirkuma PVN"));
    shKopa = pSumma(prec, sl, 2, "shKopa", QStringLiteral("Iep. summa ar PVN"));
    shPardBezPVN = pSumma(prec, sl, 3, "shPardBezPVN", QStringLiteral("Pārd.summa bez PVN"));
    shPardArPVN = pSumma(prec, sl, 4, "shPardArPVN", QStringLiteral("Pārd.summa ar PVN"));

    // data sets: read-only lists; every write goes through the data code
    db::Connection& c = *Sesija.ZOVADE_DB;
    O_PARPAV.setConnection(c);
    // The refresh after a save or a delete finds its row again through ISN, so the list's query
    // has to deliver that column.
    O_PARPAV.setKeyField(QStringLiteral("ISN"));
    O_PARPRC.setConnection(c);
    O_PARPRC.setKeyField(QStringLiteral("ISN"));
    O_PARPRC.setSelectSql(ParvRinduSql({}));
    // Quantities and prices show three decimals, while the sums below show two. This touches the
    // display only; the values in the data set keep their precision.
    for (const char* f : {"DAUDZUMS", "DAUDZUMS_PARB", "CENA", "PARD_CENA", "PARDCENAARPVN"})
        O_PARPRC.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.000"));
    for (const char* f : {"IEP_SUM_BEZ", "PARD_SUMMA"})
        O_PARPRC.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    for (const char* f : {"IEPBEZPVNSUMMA", "IEPPVNSUMMA", "KOPSUMMA", "BEZPVNSUMMA"})
        O_PARPAV.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    O_PARPAV.setDisplayFormat(QStringLiteral("DATUMS"), QStringLiteral("dd.mm.yyyy"));
    // Moving to another row refills the header boxes only while browsing, otherwise it would wipe
    // out a header being typed. The buttons are refreshed in either state, because whether a
    // transfer may be edited or deleted depends on the row.
    O_PARPAV.afterScroll = [this](db::DataSet&) {
        if (m_galva == Stavoklis::Skatit) raditGalvu();
        AtjaunotGalvasPogas();
    };
    // The line boxes follow the goods grid under the same rule: a line being entered is not
    // overwritten by a row change.
    O_PARPRC.afterScroll = [this](db::DataSet&) {
        if (m_rinda == Stavoklis::Skatit) rindaUzLaukiem();
    };
    grdO_PARPAV->setMultiMark(true);
    // its titles wrap, so the window's pass leaves them: they are looked up here
    grdO_PARPAV->setColumns(TulkotasKolonnas(objectName(), QStringLiteral("grdO_PARPAV"),
                                             {{"DATUMS", "Datums"},
                                              {"NR_PAVADZ", "Pavadzīmes Nr."},
                                              {"PZ_SERIJA", "Pz.Sērija"},
                                              {"NODALANO", "Nodaļa NO "},
                                              {"NODALAUZ", "Nodaļa UZ"},
                                              {"IEPBEZPVNSUMMA", "Iep.sum.bez PVN"},
                                              {"IEPPVNSUMMA", "Iep.PVN summa"},
                                              {"KOPSUMMA", "Pard.ar PVN"},
                                              {"BEZPVNSUMMA", "Pard.bez PVN"},
                                              {"ISN", "Iekšējais Nr."},
                                              {"IEP_D", "Debets"},
                                              {"IEP_K", "Kredīts"},
                                              {"IZRAKSTVISAFLAG", "Izrakst. P/Z"}}));
    grdO_PARPRC->setMultiMark(true);
    grdO_PARPRC->setColumns(TulkotasKolonnas(objectName(), QStringLiteral("grdO_PARPRC"),
                                             {{"ARTIKULS", "ARTIKULS"},
                                              {"PRECE", "Zovade nosaukums"},
                                              {"DAUDZUMS", "Daudzums"},
                                              {"DAUDZUMS_PARB", "Pārb.daudzums"},
                                              {"CENA", "Iep.cena"},
                                              {"IEP_SUM_BEZ", "Iep.summa bez PVN"},
                                              {"PARD_CENA", "Pārdošanas cena bez PVN"},
                                              {"PARDCENAARPVN", "Pārd cena ar PVN"},
                                              {"PARD_SUMMA", "Pārdošanas summa bez PVN"},
                                              {"ARTIKULS2", "2. Artikuls"},
                                              {"ARTIKULS3", "3. Artikuls"},
                                              {"ISN", "Iekšējais Nr."},
                                              {"SHSERTIFIKATS", "Sertifikāts"},
                                              {"ARTIKULS7", "7. Artikuls"}}));
    grdO_PARPAV->setWrapTitles(true);
    grdO_PARPRC->setWrapTitles(true);
    // Paints a list row in the configured colour when its series reads KĻŪDA. The text is trimmed
    // before comparing, so padding blanks don't matter, and an empty result leaves the row in the
    // grid's own colour.
    grdO_PARPAV->textColour = [this](const db::DataSet& ds, int row,
                                     const QString&) -> std::optional<QColor> {
        if (!Sesija.PARVCOLOR2FLAG) return std::nullopt;
        if (ds.value(row, u"PZ_SERIJA").toString().trimmed() != QStringLiteral("KĻŪDA")) return std::nullopt;
        return core::colorFromBgr(Sesija.PARVCOLOR2);
    };
    grdO_PARPRC->textColour = [this](const db::DataSet& ds, int row,
                                     const QString&) -> std::optional<QColor> {
        // The flag is tested before the lookup of the repricing act. With the colour switched off
        // no cell costs a lookup.
        if (!Sesija.PARVCOLOR1FLAG) return std::nullopt;
        // the header as the lines were last read: the grid asks for every cell
        if (!PedejaisParcenosanasAkts(Sesija, ds.value(row, u"ISPRECE").toInt(), m_precuGalva.NodalaUz,
                                      m_precuGalva.Datums))
            return std::nullopt;
        return core::colorFromBgr(Sesija.PARVCOLOR1);
    };
    IestatitVirsrakstuKartosanu(*grdO_PARPAV,
                                {QStringLiteral("DATUMS"), QStringLiteral("ISN"),
                                 QStringLiteral("IZRAKSTVISAFLAG"), QStringLiteral("NR_PAVADZ"),
                                 QStringLiteral("PZ_SERIJA")},
                                [this](const QString& f) {
                                    // The present order goes in along with the clicked field, so
                                    // the new order can depend on the old one. The list is then
                                    // read again with 0, which keeps the current transfer
                                    // selected.
                                    Kartiba = ParvGalvasKartiba(f, Kartiba);
                                    MakeO_PAVADZSQL(0, false);
                                });
    grdO_PARPRC->titleClicked = [this](const QString& f) {
        KartibaO_PARPRC = ParvRinduKartiba(f, KartibaO_PARPRC);
        MakeO_PARPRCSQL();
    };
    // Going back into the list gives up a header entry that was not saved. atcelt does not touch
    // the buttons, so they are refreshed right after it.
    grdO_PARPAV->entered = [this] {
        atcelt();
        AtjaunotGalvasPogas();
    };
    // Returning to the goods grid ends line entry and puts the current row's values back into the
    // boxes. The state is changed first and the boxes refilled second.
    grdO_PARPRC->entered = [this] {
        if (m_rinda != Stavoklis::Skatit) {
            m_rinda = Stavoklis::Skatit;
            rindaUzLaukiem();
        }
        AtjaunotPrecuPogas();
    };
    // Connected after both pages were added, so adding them does not set off this handler. An open
    // header entry is dropped first, because the goods page works on a stored transfer and the
    // list is about to be read again.
    connect(Pavadzimes, &QTabWidget::currentChanged, this, [this](int i) {
        atcelt();
        if (i == 0) {
            // Goes back to the transfer whose goods were open. When PrecuLapasPavadzime is 0, the
            // list keeps its own current row instead.
            MakeO_PAVADZSQL(PrecuLapasPavadzime, false);
            if (!m_bazesVirsraksts.isEmpty()) setWindowTitle(m_bazesVirsraksts);
        } else {
            ZovadeShow();
        }
        AtjaunotGalvasPogas();
        AtjaunotPrecuPogas();
    });
    connect(chkShAtlikums, &QCheckBox::toggled, this, [this](bool on) {
        shAtlikums->setVisible(on);
        shAtlikumsKop->setVisible(on);
    });
    // editingFinished comes when the box is left by Tab or mouse as well as on Enter, so the
    // article is handled however the user leaves it. Enter alone also moves on to the quantity.
    connect(EdArtikuls, &QLineEdit::editingFinished, this, [this] { EdArtikulsExit(); });
    connect(EdArtikuls, &QLineEdit::returnPressed, this, [this] { DAUDZUMS->setFocus(); });
    // Enter goes on along the line (its handlers above); the goods window is the button's
    for (QLineEdit* e : {EdArtikuls, DAUDZUMS})
        ui::enterMovesOn(e);
    // The department buttons have no members of their own, so they are found by object name. Enter
    // leads from the date to the giving department, and from the number to the receiving one.
    connect(DATUMS, &QLineEdit::returnPressed, this,
            [this] { findChild<QWidget*>(QStringLiteral("BtNodalaNo"))->setFocus(); });
    connect(EditNR_PAVADZ, &QLineEdit::returnPressed, this,
            [this] { findChild<QWidget*>(QStringLiteral("BtNodalaUz"))->setFocus(); });
    // The purchase price box can be hidden. In that case Enter skips it and goes straight to the
    // sales price, since a hidden box can't take the typing.
    connect(DAUDZUMS, &QLineEdit::returnPressed, this, [this] {
        if (CENA->isVisible())
            CENA->setFocus();
        else
            CenuIzvele->setFocus();
    });
    // While m_kastesKods is filled, leaving the quantity runs the same handler as the Ctrl+K
    // command. With an empty code the quantity stays as typed.
    connect(DAUDZUMS, &QLineEdit::editingFinished, this, [this] {
        if (!m_kastesKods.isEmpty()) Daudzumsirkasts1Click();
    });
    connect(CENA, &QLineEdit::returnPressed, this, [this] { CenuIzvele->setFocus(); });
    connect(shZovadeNosaukums, &QLineEdit::returnPressed, this, [this] { shZovadeNosaukumsEnter(); });
    connect(prIzvele, &QPushButton::clicked, this, [this] { PrIzveleClick(); });
    AtlasesTaustini::uzEnter(CenuIzvele, [this] { CenuIzveleEnter(); });

    veidotIzvelnes();
    // The rights to edit, add and delete are read once here and kept for the life of the window.
    // They have to be known before the first list is read, because MakeO_PAVADZSQL ends by setting
    // the buttons from them.
    TiesLabot = IrTiesibas(Sesija, QStringLiteral("13"), 1);
    // grey before the goods page first refreshes it
    btAtlaide->setEnabled(TiesLabot);
    TiesJauns = IrTiesibas(Sesija, QStringLiteral("13"), 2);
    TiesDzest = IrTiesibas(Sesija, QStringLiteral("13"), 3);
    LietotajaNodalas = Sesija.LietotajaNodalas;
    // Comes after veidotIzvelnes because it ticks the option actions by name; before that they
    // don't exist. It also supplies the sort order for the first list and the window size used at
    // the end.
    ieladetIestatijumus();
    Filtrs = new To_parpavFiltrs(this, Sesija);
    Meklet = new To_parpavMeklet(this, Sesija, &O_PARPAV);
    CitasZinas = new To_parpavCitasZinas(this, Sesija);
    Sertif = new To_parpavSertif(this, Sesija);
    // Filled before the first list is read: raditGalvu looks for the row's vehicle among these
    // entries, and in an empty box it would find none.
    ParvAizpilditMasinas(Sesija, ISMASINA);
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa,
                      {DATUMS, EditNR_PAVADZ, shNodalaNo, shNodalaUz, shZovadeNosaukums, DAUDZUMS});
    grdO_PARPAV->bind(O_PARPAV);
    grdO_PARPRC->bind(O_PARPRC);
    MakeO_PAVADZSQL(0, false);
    // Runs after the widgets, menus and helper windows are in place, so that their captions are
    // there to be translated.
    TranslateForm(this);
    UzstaditFontu(this);
    // A stored width or height of zero or less counts as none, and 1100 by 650 is used. Each is
    // judged alone: a stored width of 900 with no height opens at 900 by 650.
    resize(m_platums > 0 ? m_platums : 1100, m_augstums > 0 ? m_augstums : 650);
}

// Closing the window stores options and size but leaves the stored number counter alone.
// JaunaPavadzime moves the counter in memory before anything is saved, so writing it here would
// use up the number of an abandoned transfer.
To_parpav::~To_parpav() {
    SaglabatIestatijumus(true);
    SaglabatGridSetup(grdO_PARPAV);
    SaglabatGridSetup(grdO_PARPRC);
}

QAction* To_parpav::Darbiba(const QString& name) const {
    return m_darbibas->action(name);
}

// An unknown name counts as switched off rather than failing, so a misspelt option shows up only
// as one that never takes effect.
bool To_parpav::opcija(const char* vards) const {
    const QAction* a = Darbiba(QLatin1String(vards));
    return a && a->isChecked();
}

// Creates the commands of both toolbars, the menus and the goods grid's pop-up. Each one is
// registered under a name, and AtjaunotGalvasPogas uses the same names to enable or grey it, so
// the two lists have to be changed together.
void To_parpav::veidotIzvelnes() {
    ui::Actions& a = *m_darbibas;
    const auto poga = [&](QToolBar* t, const char* vards, const QString& teksts,
                          std::function<void()> f = {}) {
        QAction* x = a.add(t, QLatin1String(vards), teksts, {}, f);
        // commands of later transfer work stay grey until they are connected
        x->setProperty("gatavs", bool(f));
        // Greying it here is enough to keep it grey: the helper in AtjaunotGalvasPogas passes over
        // actions whose \"gatavs\" property is false.
        if (!f) x->setEnabled(false);
        return x;
    };
    poga(m_galvasRiki, "BtNew", QStringLiteral("&Jauns"), [this] { JaunaPavadzime(ParvVeids::Parasta); });
    poga(m_galvasRiki, "BtKopet", QStringLiteral("&Kopēt"), [this] { BtKopetClick(); });
    poga(m_galvasRiki, "BtEdit", QStringLiteral("&Labot"), [this] { BtEditClick(); });
    poga(m_galvasRiki, "BtDelete", QStringLiteral("&Dzēst"), [this] { BtDeleteClick(); });
    poga(m_galvasRiki, "BtSave", QStringLiteral("&Saglabāt"), [this] { BtSaveClick(); });
    poga(m_galvasRiki, "BtInfo", QStringLiteral("Citas ziņas"), [this] { BtInfoClick(); });
    poga(m_galvasRiki, "BtFiltrs", QStringLiteral("Atlasīt"), [this] { BtFiltrsClick(); });
    poga(m_galvasRiki, "BtMeklet", QStringLiteral("&Meklēt"), [this] { BtMekletClick(); });
    poga(m_galvasRiki, "BtPrint", QStringLiteral("Drukā&t"), [this] { BtPrintClick(); });
    poga(m_galvasRiki, "btSablonaRekins", QStringLiteral("Šablona rēķins"),
         [this] { btPrintSablonsClick(); });
    poga(m_galvasRiki, "BtClose", QStringLiteral("A&izvērt"), [this] { close(); });

    poga(m_rinduRiki, "BtNewPR", QStringLiteral("J&auns"), [this] { BtNewPRClick(); });
    poga(m_rinduRiki, "BtEditPR", QStringLiteral("La&bot"), [this] { BtEditPRClick(); });
    poga(m_rinduRiki, "BtDeletePR", QStringLiteral("D&zēst"), [this] { BtDeletePRClick(); });
    poga(m_rinduRiki, "BtSavePR", QStringLiteral("&Saglabāt"), [this] { BtSavePRClick(); });
    poga(m_rinduRiki, "BtSertifikati", QStringLiteral("Sertifi&kāti"), [this] { BtSertifikatiClick(); });
    poga(m_rinduRiki, "btPrintPlZime", QStringLiteral("Pl.zīm&es"),
         [this] { DrukatUzlimes(ParvUzlimes::PlZimes); });
    poga(m_rinduRiki, "btPrintEtikete", QStringLiteral("&Uzlīmes"),
         [this] { DrukatUzlimes(ParvUzlimes::Etiketes); });
    poga(m_rinduRiki, "btPrintBrivPlZime", QStringLiteral("Brīv.Pl.zīmes"),
         [this] { DrukatUzlimes(ParvUzlimes::Brivas); });

    // The menu counterpart of poga, with an optional shortcut. The parent may be a menu or a plain
    // widget, which is how the goods grid gets its pop-up entries below.
    const auto ieraksts = [&](QWidget* m, const char* vards, const char* teksts, std::function<void()> f = {},
                              const QKeySequence& k = {}) {
        QAction* x = a.add(m, QLatin1String(vards), QString::fromUtf8(teksts), k, f);
        x->setProperty("gatavs", bool(f));
        if (!f) x->setEnabled(false);
        return x;
    };
    QMenu* op = a.menu(MainMenu, QStringLiteral("Operacijas1"), QStringLiteral("Operācijas"));
    ieraksts(op, "KDA1", "KĻŪDA", [this] { JaunaPavadzime(ParvVeids::Kluda); });
    ieraksts(op, "NAUDASKOREKCIJA1", "NAUDAS KOREKCIJA",
             [this] { JaunaPavadzime(ParvVeids::NaudasKorekcija); });
    ieraksts(
        op, "Daudzumsirkasts1", "Daudzums ir kastēs", [this] { Daudzumsirkasts1Click(); },
        QKeySequence(QStringLiteral("Ctrl+K")));
    ieraksts(
        op, "Ietuznosaukumaievaduarroku1", "Iet uz nosaukuma ievadu ar roku",
        [this] {
            // The shortcut can be pressed on the list page too, where the name box is out of
            // sight. The check makes it act on the goods page only.
            if (Pavadzimes->currentIndex() == 1) shZovadeNosaukums->setFocus();
        },
        QKeySequence(QStringLiteral("Ctrl+Q")));
    // the export window sits in the sales register: here only when the application can open it
    ieraksts(op, "Pavadzmjukopanauzdisketes1", "Pavadzīmju kopēšana uz disketes",
             UzDisketesAtvertajsSlot() ? std::function<void()>([this] { Pavadzmjukopanauzdisketes1Click(); })
                                       : std::function<void()>());
    ieraksts(op, "SanemtNoXLSX1", "Saņemt no PAVADZIMES.XLSX faila",
             [this] { Datusaemananodisketes1Click(); });
    ieraksts(op, "IzrakstitVisu1", "Izrakstīt (pārdot) visu pavadzīmi",
             [this] { PrdotIzraksttvisupavadzmi1Click(); });
    ieraksts(
        op, "PardCenasUzIepCenam1", "Pavadzīmes pārdošanas cenas pārtaisīt uz iepirkuma cenām",
        [this] { PrecuCenasNoIepirkuma(true); }, QKeySequence(QStringLiteral("Ctrl+I")));
    ieraksts(op, "ParrekinatIepCenas1", "Pārrēķināt iepirkuma cenas šai pavadzīmei",
             [this] { PrecuCenasNoIepirkuma(false); });
    ieraksts(op, "MainitAuto1", "Mainīt auto/šoferi iezīmētajām pavadzīmēm",
             [this] { Maintautooferiiezmtajmpavadzmm1Click(); });
    ieraksts(op, "Apvienot1", "Apvienot iezīmētās pavadzīmes", [this] { Apvienotiezmtspavadzmes1Click(); });
    ieraksts(op, "AttiritParbaudi1", "Attīrīt pārbaudes daudzumu", [this] { Attrtprbaudesdaudzumu1Click(); });
    QMenu* par = a.menu(MainMenu, QStringLiteral("Parametri1"), QStringLiteral("Parametri"));
    for (const POpcija& o : pOpcijas) {
        QAction* x = a.add(par, QLatin1String(o.vards), QString::fromUtf8(o.teksts));
        x->setCheckable(true);
        // Options have no handler; their tick is read when it is needed. They are marked ready by
        // hand because a.add sets no such property here.
        x->setProperty("gatavs", true);
    }
    QMenu* atsk = a.menu(MainMenu, QStringLiteral("Atskaites1"), QStringLiteral("Atskaites"));
    ieraksts(atsk, "NorakstanasaktsprdoanascensarPVN1", "Norakstīšanas akts pārdošanas cenās ar PVN",
             [this] { RaditParvFormu(DrukasFormasVards("PrNorakstAkts"), 2); });
    ieraksts(atsk, "NorakstanasaktsiepirkumacensbezPVN1", "Norakstīšanas akts iepirkuma cenās bez PVN",
             [this] { NorakstanasaktsiepirkumacensbezPVN1Click(); });
    ieraksts(atsk, "Norakstanasakts21", "Norakstīšanas akts (2)",
             [this] { RaditParvFormu(DrukasFormasVards("PrPienNodParvKivmar")); });
    ieraksts(atsk, "Iekrauanaslapa1", "Iekraušanas lapa",
             [this] { RaditParvFormu(DrukasFormasVards("PrPackListParv")); });
    ieraksts(atsk, "Bstamskravasdeklarcija1", "Bīstamās kravas deklarācija",
             [this] { RaditParvFormu(DrukasFormasVards("PrBistamaKravaParv")); });
    ieraksts(atsk, "QRkodsDrelmark1", "QR kods (Drelmark)",
             [this] { RaditParvFormu(DrukasFormasVards("PrQRDrelmark")); });
    ieraksts(atsk, "Cenunesakritbasatskaite1", "Cenu nesakritības atskaite",
             [this] { Cenunesakritbasatskaite1Click(); });
    ieraksts(atsk, "Pavadzmidrukthorizontli1", "Pavadzīmi drukāt horizontāli",
             [this] { DrukatPavadzimi(true); });
    ieraksts(atsk, "Druktpavadzmesvismiezmtajm1", "Drukāt pavadzīmes visām iezīmētajām",
             [this] { Druktpavadzmesvismiezmtajm1Click(); });
    ieraksts(atsk, "Tabakaspavadzme1", "Tabakas pavadzīme",
             [this] { AkcizesPavadzimes(DrukasFormasVards("PrParvTabaka")); });
    ieraksts(atsk, "Alkoholapavadzme1", "Alkohola pavadzīme",
             [this] { AkcizesPavadzimes(DrukasFormasVards("PrParvAlkoholaPZ")); });
    ieraksts(atsk, "Standartapavadzme1", "Standarta pavadzīme - pārdošanas cenas bez  PVN", [this] {
        RaditParvFormu(DrukasFormasVards("PrParvVID"));
        // Reads the list again once the form call returns. The 0 keeps the same transfer selected.
        MakeO_PAVADZSQL(0, false);
    });
    ieraksts(atsk, "objectStandartapavadzme1TMenuItem1",
             "Standarta pavadzīme ar sertifikātu - pārdošanas cenas ar  PVN", [this] {
                 RaditParvFormu(DrukasFormasVards("PrParvVostrel"));
                 MakeO_PAVADZSQL(0, false);
             });
    ieraksts(atsk, "Druktpavadzmesvismiezmtajmstandartaalkohola1",
             "Drukāt pavadzīmes visām iezīmētajām - standarta + alkohola",
             [this] { Druktpavadzmesvismiezmtajmstandartaalkohola1Click(); });
    ieraksts(atsk, "SanemtaSalidzinajums1", "Saņemtā salīdzinājums (no Dravimo)",
             [this] { SanemtaSalidzinajums1Click(); });
    QMenu* d3 = a.menu(MainMenu, QStringLiteral("N3D1"), QStringLiteral("3 D"));
    ieraksts(d3, "Sadalit3D1", "Zovade sadalīt par 3 D vietām", [this] { Zovadesadaltpar3Dvietm1Click(); });
    ieraksts(d3, "NoIzvietojums3D1", "3 D NO Izvietojuma atskaite", [this] { Izvietojuma3DAtskaite(true); });
    ieraksts(d3, "UzIzvietojums3D1", "3 D UZ izvietojuma atskaite", [this] { Izvietojuma3DAtskaite(false); });
    QMenu* manas = a.menu(MainMenu, QStringLiteral("Manasizvlnes1"), QStringLiteral("Manas izvēlnes"));
    ieraksts(manas, "Konfigursana1", "Konfigurēšana", [this] { Konfiguresana1Click(); });
    // the goods page's pop-up menu
    grdO_PARPRC->setContextMenuPolicy(Qt::ActionsContextMenu);
    ieraksts(grdO_PARPRC, "SertIMEI1", "Sertifikātu(IMEI) pievienošana saraksta veidā",
             [this] { SertifiktuIMEIpievienoanasarakstaveid1Click(); });
    ieraksts(grdO_PARPRC, "NoSaraksta1", "Pārvietošana no saraksta",
             [this] { Prvietoananosaraksta1Click(); });
    ieraksts(grdO_PARPRC, "NoMirdex1", "No MIRDEX.BAR", [this] { NoMirdex1Click(); });
    // the marked lines' goods with their quantities into the goods memory list, for the receiving
    // department (the shop whose shelves get the labels)
    ieraksts(grdO_PARPRC, "Iezmtszovadeieliktatmi1", "Iezīmētās zovade ielikt atmiņā",
             [this] { ramis::IezimetasAtmina(this, O_PARPAV, grdO_PARPRC, u"ISNODALAUZ"); });
    ieraksts(grdO_PARPRC, "PlauktuZimes1", "Plauktu zīmes ar skaitu 1",
             [this] { DrukatUzlimes(ParvUzlimes::ArSkaitu1); });
}

void To_parpav::ieladetIestatijumus() {
    reg::RegKey k;
    // without the key nothing is read and the departments stay 0: the checks ask for them
    if (!k.openKey(pAtslega(), false)) return;
    // A value missing from the key leaves the member as it was, so a setting introduced later
    // starts from its default on a workstation with older settings.
    const auto teksts = [&](const char* v, QString& t) {
        if (k.valueExists(QLatin1String(v))) t = k.readString(QLatin1String(v));
    };
    const auto skaitlis = [&](const char* v, int& i) {
        if (k.valueExists(QLatin1String(v))) i = k.readInteger(QLatin1String(v));
    };
    teksts("Kartiba", Kartiba);
    teksts("KartibaO_PARPRC", KartibaO_PARPRC);
    teksts("DarijumaVeids", DarijumaVeids);
    teksts("Serija", Serija);
    skaitlis("LastIsNodalaNo", LastIsNodalaNo);
    skaitlis("LastIsNodalaUz", LastIsNodalaUz);
    skaitlis("TekPZNr", TekPZNr);
    skaitlis("Width", m_platums);
    skaitlis("Height", m_augstums);
    // A stored 0 means no department has been used yet, and once the key exists department 1 is
    // proposed instead. This line is reached only when the key could be opened.
    if (LastIsNodalaNo == 0) LastIsNodalaNo = 1;
    if (LastIsNodalaUz == 0) LastIsNodalaUz = 1;
    if (k.valueExists(QStringLiteral("RaditAlikumu")))
        chkShAtlikums->setChecked(k.readBool(QStringLiteral("RaditAlikumu")));
    for (const POpcija& o : pOpcijas)
        if (k.valueExists(QLatin1String(o.vards)))
            Darbiba(QLatin1String(o.vards))->setChecked(k.readBool(QLatin1String(o.vards)));
}

// Writes the options, the last used values and the window size. With bezSkaititaja true the number
// counter is left out; BtSaveClick passes false after storing a new transfer, the one point here
// where the counter may advance in the registry.
void To_parpav::SaglabatIestatijumus(bool bezSkaititaja) {
    // The destructor calls this as well, and an exception leaving a destructor would end the
    // program. Settings errors are therefore caught here.
    try {
        reg::RegKey k;
        k.openKey(pAtslega(), true);
        k.writeString(QStringLiteral("Kartiba"), Kartiba);
        k.writeString(QStringLiteral("KartibaO_PARPRC"), KartibaO_PARPRC);
        k.writeString(QStringLiteral("DarijumaVeids"), DarijumaVeids);
        k.writeString(QStringLiteral("Serija"), Serija);
        k.writeInteger(QStringLiteral("LastIsNodalaNo"), LastIsNodalaNo);
        k.writeInteger(QStringLiteral("LastIsNodalaUz"), LastIsNodalaUz);
        if (!bezSkaititaja) k.writeInteger(QStringLiteral("TekPZNr"), TekPZNr);
        k.writeBool(QStringLiteral("RaditAlikumu"), chkShAtlikums->isChecked());
        for (const POpcija& o : pOpcijas)
            k.writeBool(QLatin1String(o.vards), opcija(o.vards));
        k.writeInteger(QStringLiteral("Height"), height());
        k.writeInteger(QStringLiteral("Width"), width());
    } catch (const core::Error&) {
        // an unwritable settings file only loses the options
    }
}

void To_parpav::created() {
    IeladetGridSetup(grdO_PARPAV);
    IeladetGridSetup(grdO_PARPRC);
    // Set by hand because the check box signals only when its state changes. If the stored choice
    // equals the box's starting state, the toggled handler never ran and the balance labels would
    // stay visible beside an empty box.
    shAtlikums->setVisible(chkShAtlikums->isChecked());
    shAtlikumsKop->setVisible(chkShAtlikums->isChecked());
    PrecuLapasPavadzime = 0;
    Pavadzimes->setCurrentIndex(0);
    grdO_PARPAV->setFocus();
}

void To_parpav::activated() {
    // Keeps the first title seen, so that the list page can put it back when the user returns from
    // the goods page. Later activations must not replace it with a title belonging to the goods.
    if (m_bazesVirsraksts.isEmpty()) m_bazesVirsraksts = windowTitle();
    // Only a user with this right may type a price instead of choosing one. The right is asked for
    // at each activation, unlike the three read in the constructor.
    CenuIzvele->setEditable(IrTiesibas(Sesija, QStringLiteral("13"), 6));
    // an editable price box hands its keys to its own line edit first
    if (QLineEdit* e = CenuIzvele->lineEdit(); e && !e->property("arEnter").toBool()) {
        // The mark prevents a second Enter handler when the window is activated again. It sits on
        // the line edit itself, so if the box loses its line edit and later gets a new one, that
        // one is connected afresh.
        e->setProperty("arEnter", true);
        AtlasesTaustini::uzEnter(e, [this] { CenuIzveleEnter(); });
    }
    // Coming back from another window must not replace a header that is half typed, so the boxes
    // are refilled only while browsing.
    if (m_galva == Stavoklis::Skatit) raditGalvu();
    AtjaunotGalvasPogas();
    AtjaunotPrecuPogas();
    // Applied at each activation, so a change of this session setting takes effect without
    // reopening the register.
    const bool slept = Sesija.NERADITIEPCENU;
    for (int i = 0; i < grdO_PARPAV->columnCount(); ++i) {
        const QString f = grdO_PARPAV->columnField(i);
        if (f == QLatin1String("IEPBEZPVNSUMMA") || f == QLatin1String("IEPPVNSUMMA"))
            grdO_PARPAV->setColumnVisible(i, !slept);
    }
}

// Rebuilds and opens the transfer list from filter, rights, departments and order, then goes to
// transfer isn. 0 means stay on the current one. With atkapties true, a transfer the filter hides
// makes the filter move to its date; with false the list simply opens without it.
void To_parpav::MakeO_PAVADZSQL(int isn, bool atkapties) {
    if (isn == 0 && O_PARPAV.active() && O_PARPAV.row() >= 0) isn = O_PARPAV.field(u"ISN").asInt();
    // Must come before the close: atcelt refills the boxes from the current row, which is still
    // there at this point. It also means that any reread of the list ends an unsaved header entry.
    atcelt();
    O_PARPAV.close();
    const ParvVaicajums v = ParvSarakstaSql(Filtrs ? Filtrs->Filtrs() : ParvFiltrs{}, Sesija.DRIKST_BLACK,
                                            LietotajaNodalas, Kartiba);
    O_PARPAV.setSelectSql(v.Sql);
    // The parameters depend on the filter, so those of the previous query are cleared before the
    // new ones are set.
    O_PARPAV.clearParams();
    for (const auto& [n, x] : v.Parametri.items())
        O_PARPAV.setParam(n, x);
    try {
        O_PARPAV.open();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("To_parpav::MakeO_PAVADZSQL"),
                      pTl("To_parpav", "MakeO_PAVADZSQL_M1", "Kļūda:\n") + e.message());
        // When the query fails the list stays closed, and the sort mark, header boxes and buttons
        // are not refreshed.
        return;
    }
    // whether a transfer beyond the first rows is in the list at all matters only to move the filter
    const bool atrasts =
        isn <= 0 || (atkapties ? O_PARPAV.locateKey(u"ISN", isn) != db::DataSet::KeyPlace::Absent
                               : O_PARPAV.locateRead(u"ISN", isn));
    // For example, the filter covers March and a transfer dated 2 April has just been saved. Its
    // header is read directly by key, the user is told, the filter moves to 2 April and the list
    // is read again. If the header no longer exists, Isn is not above 0 and the filter stays.
    if (!atrasts && atkapties) {
        const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(Sesija), isn);
        if (g.Isn > 0 && Filtrs) {
            ui::msg().show(pTl("Parcenosana", "MakeO_PAVADZSQL",
                               "Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"));
            Filtrs->UzDatumu(g.Datums);
            // Passing false makes this the last attempt. If the transfer is still not in the list,
            // the filter is not moved a second time.
            MakeO_PAVADZSQL(isn, false);
            return;
        }
    }
    // Marks the first column that the current order belongs to and stops there. The arrow points
    // up unless the order text contains DESCENDING.
    for (int i = 0; i < grdO_PARPAV->columnCount(); ++i)
        if (!Kartiba.isEmpty() && ParvKolonnaKartiba(grdO_PARPAV->columnField(i), Kartiba)) {
            grdO_PARPAV->showSortMark(grdO_PARPAV->columnField(i),
                                      !Kartiba.contains(QLatin1String("DESCENDING")));
            break;
        }
    raditGalvu();
    AtjaunotGalvasPogas();
}

// Copies the current list row into the header boxes and enables them according to m_galva. Without
// a row the texts become empty and the vehicle falls to the first entry. Callers set m_galva
// first, and write values of their own only afterwards, because this overwrites them.
void To_parpav::raditGalvu() {
    const bool ir = O_PARPAV.active() && O_PARPAV.row() >= 0;
    const auto t = [&](const char16_t* f) { return ir ? O_PARPAV.field(f).asString() : QString(); };
    // A date that is null in the database shows as an empty box instead of being formatted.
    const auto d = [&](const char16_t* f) {
        return ir && !O_PARPAV.field(f).isNull() ? O_PARPAV.field(f).asDate().toString(pDatums) : QString();
    };
    DATUMS->setText(d(u"DATUMS"));
    DAT_PIEGADE->setText(d(u"DAT_PIEGADE"));
    EditNR_PAVADZ->setText(t(u"NR_PAVADZ"));
    PZ_SERIJA->setText(t(u"PZ_SERIJA"));
    shNodalaNo->setText(t(u"NODALANO"));
    shNodalaUz->setText(t(u"NODALAUZ"));
    DARIJUMAVEIDS->setEditText(t(u"DARIJUMAVEIDS"));
    // findData gives -1 for a vehicle that is not in the list, and qMax turns that into 0, the
    // first entry. A key found at position 4 stays 4.
    ISMASINA->setCurrentIndex(qMax(0, ISMASINA->findData(ir ? O_PARPAV.field(u"ISMASINA").asInt() : 0)));
    for (QWidget* w : std::initializer_list<QWidget*>{DATUMS, DAT_PIEGADE, EditNR_PAVADZ, PZ_SERIJA,
                                                      DARIJUMAVEIDS, ISMASINA})
        w->setEnabled(m_galva != Stavoklis::Skatit);
}

// Escape gives up the line or transfer being entered before it closes the register.
bool To_parpav::cancelEntry() {
    // One press gives up one level: an open line first, then an open header. True tells the caller
    // that the key was used up; false, when nothing was being entered, lets Escape close the
    // window.
    if (m_rinda != Stavoklis::Skatit) {
        m_rinda = Stavoklis::Skatit;
        rindaUzLaukiem();
        AtjaunotPrecuPogas();
        return true;
    }
    if (m_galva == Stavoklis::Skatit) return false;
    atcelt();
    AtjaunotGalvasPogas();
    return true;
}

// Drops an unsaved header entry and shows the stored row again; while browsing it does nothing.
// The state is reset before raditGalvu, which locks the boxes from it. The buttons are left to the
// caller.
void To_parpav::atcelt() {
    if (m_galva == Stavoklis::Skatit) return;
    m_galva = Stavoklis::Skatit;
    raditGalvu();
}

// Sets which commands are available from three things: whether a header is being entered, whether
// the list has a current row, and the user's rights. Call it after any change of m_galva or of the
// list.
void To_parpav::AtjaunotGalvasPogas() {
    const bool ievada = m_galva != Stavoklis::Skatit;
    const bool ir = O_PARPAV.active() && O_PARPAV.row() >= 0;
    // Either a sending time or an outside identifier marks the transfer as sent. That blocks
    // editing, deleting and the two commands that rewrite purchase or sales prices, while copying
    // and printing stay open.
    const bool nosutita =
        ir && (!O_PARPAV.field(u"D365_SENT").isNull() || !O_PARPAV.field(u"D365_ID").asString().isEmpty());
    // Missing actions and those not marked ready are skipped, so a command without a handler can't
    // be enabled by accident.
    const auto iesl = [this](const char* v, bool on) {
        if (QAction* a = Darbiba(QLatin1String(v)); a && a->property("gatavs").toBool()) a->setEnabled(on);
    };
    if (ievada) {
        for (const char* v : {"BtNew", "BtKopet", "BtEdit", "BtDelete", "KDA1", "NAUDASKOREKCIJA1"})
            iesl(v, false);
        iesl("BtSave", true);
    } else {
        for (const char* v : {"BtNew", "KDA1", "NAUDASKOREKCIJA1"})
            iesl(v, TiesJauns);
        iesl("BtKopet", TiesJauns && ir);
        iesl("BtEdit", TiesLabot && ir && !nosutita);
        iesl("BtDelete", TiesDzest && ir && !nosutita);
        iesl("BtSave", false);
    }
    iesl("IzrakstitVisu1", TiesLabot && ir && !ievada);
    for (const char* v : {"PardCenasUzIepCenam1", "ParrekinatIepCenas1"})
        iesl(v, TiesLabot && ir && !ievada && !nosutita);
    // merging, the car and the checked quantities change the waybills: for one who may edit them
    for (const char* v : {"Apvienot1", "MainitAuto1", "AttiritParbaudi1"})
        iesl(v, TiesLabot && ir && !ievada);
    iesl("SanemtNoXLSX1", TiesJauns && !ievada);
    iesl("Pavadzmjukopanauzdisketes1", !ievada);
    for (const char* v : {"BtPrint", "Pavadzmidrukthorizontli1", "Cenunesakritbasatskaite1"})
        iesl(v, ir && !ievada);
    iesl("Druktpavadzmesvismiezmtajm1", ir && !ievada);
    iesl("SanemtaSalidzinajums1", ir && !ievada);
    iesl("btSablonaRekins", ir && !ievada);
    for (const char* v :
         {"Tabakaspavadzme1", "Alkoholapavadzme1", "Druktpavadzmesvismiezmtajmstandartaalkohola1"})
        iesl(v, ir && !ievada);
    for (const char* v :
         {"NorakstanasaktsprdoanascensarPVN1", "NorakstanasaktsiepirkumacensbezPVN1", "Norakstanasakts21",
          "Iekrauanaslapa1", "Bstamskravasdeklarcija1", "QRkodsDrelmark1"})
        iesl(v, ir && !ievada);
    for (const char* v : {"NoIzvietojums3D1", "UzIzvietojums3D1"})
        iesl(v, ir && !ievada);
    // Open in both states: while browsing it shows the stored details, and during entry it edits
    // those of the header being typed, even when the list is empty.
    iesl("BtInfo", ir || ievada);
    for (QWidget* w : {findChild<QWidget*>(QStringLiteral("BtNodalaNo")),
                       findChild<QWidget*>(QStringLiteral("BtNodalaUz"))})
        w->setEnabled(ievada);
    // Goods belong to a stored transfer, so their page opens only with a current row and no header
    // entry under way. A new header has to be saved first.
    Pavadzimes->setTabEnabled(1, ir && !ievada);
}

// Starts from m_labojama and replaces only what the boxes show. The key, both departments and the
// further details have no editable box on the page, and would be lost if the header were built
// from the boxes alone.
ParvGalva To_parpav::galvaNoLaukiem() const {
    ParvGalva g = m_labojama;
    g.Datums = core::parseDate(DATUMS->text().trimmed());
    g.DatPiegade = core::parseDate(DAT_PIEGADE->text().trimmed());
    g.Numurs = EditNR_PAVADZ->text();
    g.Serija = PZ_SERIJA->text();
    g.DarijumaVeids = DARIJUMAVEIDS->currentText();
    g.Masina = ISMASINA->currentData().toInt();
    return g;
}

// Starts a new header of the given kind and proposes its values: last used departments, vehicle,
// next number, today's date. Nothing is stored until BtSaveClick, so leaving the entry costs no
// record.
void To_parpav::JaunaPavadzime(ParvVeids veids) {
    // a held firm writes no transfer: told before a number is given
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    m_galva = Stavoklis::Jauns;
    // Begins from an empty header so that nothing from the one edited before, such as its further
    // details, slips into the new transfer.
    m_labojama = ParvGalva{};
    m_labojama.NodalaNo = LastIsNodalaNo;
    m_labojama.NodalaUz = LastIsNodalaUz;
    m_labojama.RekvizitiFrom = db::scalar<int>(
        *Sesija.ZOVADE_DB, QStringLiteral("SELECT FIRST 1 PARVREKVIZITIFROM FROM N_ISI2"), {}, 0);
    const int masina =
        int(GetNotUseFloat(Sesija, QStringLiteral("N_DEPART"), LastIsNodalaNo, QStringLiteral("ISMASINA")));
    // Vehicle keys below 2 are treated as no vehicle. If the giving department has vehicle 5, then
    // 5 is proposed; with 0 or 1 the vehicle of the last saved transfer is taken.
    m_labojama.Masina = masina >= 2 ? masina : PedejaMasina;
    // a workstation that never numbered a transfer goes on after the register's greatest number
    const SakumaNumurs sakums =
        RegistraSakumaNumurs(*Sesija.ZOVADE_DB, NumuretaTabula::Parvietosana, TekPZNr, Serija);
    ParvJaunaNumurs n = ParvJaunaPavadzime(veids, sakums.Skaititajs, sakums.Serija, DarijumaVeids);
    // written as the series writes its numbers, the register's way for a series without any yet
    if (veids != ParvVeids::Kluda)
        n.Numurs = NumursKaSerija(*Sesija.ZOVADE_DB, int(NumuretaTabula::Parvietosana),
                                  QString::number(sakums.Skaititajs), n.Serija, n.Numurs);
    // Advances the counter in memory only. The registry gets it when the transfer is saved, after
    // it has been worked out again from the number actually used.
    TekPZNr = n.Skaititajs;
    // Called here to unlock the boxes for entry. It also fills them from the row under the cursor,
    // so the lines that write the new transfer's values have to follow it.
    raditGalvu();
    const QDate sodien = core::today();
    DATUMS->setText(sodien.toString(pDatums));
    // With the option ticked delivery is the next day, so a transfer of 31 January proposes 1
    // February; without it both dates are today. It is only a proposal and does not follow later
    // changes of the document date.
    DAT_PIEGADE->setText(sodien.addDays(opcija("PiegdesdatumsPZdatums11") ? 1 : 0).toString(pDatums));
    EditNR_PAVADZ->setText(n.Numurs);
    PZ_SERIJA->setText(n.Serija);
    DARIJUMAVEIDS->setEditText(n.DarijumaVeids);
    ISMASINA->setCurrentIndex(qMax(0, ISMASINA->findData(m_labojama.Masina)));
    shNodalaNo->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), m_labojama.NodalaNo, QStringLiteral("GNOS")));
    shNodalaUz->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), m_labojama.NodalaUz, QStringLiteral("GNOS")));
    AtjaunotGalvasPogas();
    (veids == ParvVeids::Parasta ? static_cast<QWidget*>(DATUMS) : EditNR_PAVADZ)->setFocus();
}

void To_parpav::BtEditClick() {
    if (!O_PARPAV.active() || O_PARPAV.row() < 0) return;
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    // Reads the header again by key, so the hidden values carried into the save are the stored
    // ones and not those from when the list was opened.
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(Sesija), O_PARPAV.field(u"ISN").asInt());
    // The stored date is what is checked: a transfer from a blocked day can't be opened for
    // editing, so it can't be moved out of that day either.
    if (!DienaNavBloketa(Sesija, g.Datums)) {
        ui::msg().show(pTl("Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
        return;
    }
    m_labojama = g;
    m_galva = Stavoklis::Labot;
    raditGalvu();
    // A transfer without a vehicle gets the last used one proposed. This follows raditGalvu, which
    // would otherwise set the box back, and it reaches the record only if the user saves.
    if (g.Masina < 2 && PedejaMasina > 1)
        ISMASINA->setCurrentIndex(qMax(0, ISMASINA->findData(PedejaMasina)));
    AtjaunotGalvasPogas();
    DATUMS->setFocus();
}

void To_parpav::BtNodalaNoClick() {
    if (m_galva == Stavoklis::Skatit) return;
    TNodalasSar* s = CreateNodalasSar(this, Sesija);
    // Set before the picker opens, so that the shared department window works in its transfer
    // mode.
    s->ParvietosanasRezims = true;
    const int k = PickKey(Window("NodalasSar"), this, m_labojama.NodalaNo);
    // No department was chosen, so key, name and vehicle stay as they were.
    if (k <= 0) return;
    m_labojama.NodalaNo = k;
    shNodalaNo->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
    const int masina = int(GetNotUseFloat(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("ISMASINA")));
    // Only the box is changed, because galvaNoLaukiem takes the vehicle from there. A department
    // without one, key below 2, leaves the present choice alone.
    if (masina >= 2) ISMASINA->setCurrentIndex(qMax(0, ISMASINA->findData(masina)));
}

void To_parpav::BtNodalaUzClick() {
    if (m_galva == Stavoklis::Skatit) return;
    TNodalasSar* s = CreateNodalasSar(this, Sesija);
    s->ParvietosanasRezims = true;
    const int k = PickKey(Window("NodalasSar"), this, m_labojama.NodalaUz);
    if (k <= 0) return;
    m_labojama.NodalaUz = k;
    shNodalaUz->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
    // only a new transfer takes the receiving department's vehicle
    const int masina = int(GetNotUseFloat(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("ISMASINA")));
    if (masina >= 2 && m_galva == Stavoklis::Jauns)
        ISMASINA->setCurrentIndex(qMax(0, ISMASINA->findData(masina)));
}

// Stores the header and, for a new one, goes on to entering its goods. On a refusal or an error it
// returns with m_galva unchanged, so the typed header stays open for correction and another try.
void To_parpav::BtSaveClick() {
    m_fokusaPoga->setFocus();
    if (m_galva == Stavoklis::Skatit) return;
    // a header typed before a killed data reduction held the firm: said once, the header kept as typed
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    // Remembered now because m_galva returns to browsing before the steps that apply to new
    // transfers only.
    const bool jauns = m_galva == Stavoklis::Jauns;
    ParvGalva g = galvaNoLaukiem();
    // A new header goes to the save with key 0, whatever m_labojama brought along. After the save
    // g.Isn is used as the key of the stored transfer.
    if (jauns) g.Isn = 0;
    ParvKontrole k;
    try {
        k = ParvSaglabatGalvu(GalvenaisSavienojums(Sesija), Sesija.LietotajaDati(), g, LietotajaNodalas,
                              [this] { return JautatPZNumuruLoga(this); });
    } catch (const core::Error& e) {
        // RaditAtteikumu gets the first chance to explain the error. The raw message is shown only
        // if it reports that it did not.
        if (!RaditAtteikumu(*Sesija.ZOVADE_DB, e)) ui::msg().show(e.message());
        return;
    }
    // A negative value means the header was refused. The result may carry a message and the object
    // name of the box to correct, and either can be empty.
    if (k.Vertiba < 0) {
        if (!k.Zinojums.isEmpty()) ui::msg().show(k.Zinojums);
        if (!k.Fokuss.isEmpty())
            if (QWidget* w = findChild<QWidget*>(k.Fokuss)) w->setFocus();
        return;
    }
    // Remembered only after a successful save, so a refused or abandoned header doesn't change
    // what the next new transfer proposes. An edited transfer updates these three values as well.
    LastIsNodalaNo = g.NodalaNo;
    LastIsNodalaUz = g.NodalaUz;
    PedejaMasina = g.Masina;
    m_galva = Stavoklis::Skatit;
    if (jauns) {
        // The number may have been altered by hand or during the save, so the counter is worked
        // out from the number that was stored, not from the one proposed.
        TekPZNr = ParvSkaititajsPecSaglabasanas(g.Numurs, TekPZNr);
        DarijumaVeids = g.DarijumaVeids;
        Serija = g.Serija;
        SaglabatIestatijumus(false);
    }
    // True because the date just saved may lie outside the filter; the filter then moves, and the
    // user still sees the saved transfer.
    MakeO_PAVADZSQL(g.Isn, true);
    AtjaunotGalvasPogas();
    if (jauns) {
        // Changing the page runs the tab handler, which prepares the goods page for this transfer.
        // Only then can BtNewPRClick start the first line.
        Pavadzimes->setCurrentIndex(1);
        BtNewPRClick();
    } else {
        grdO_PARPAV->setFocus();
    }
}

// Checks for reasons against deleting come before the question, so the user is not asked to
// confirm something that would then be refused. The question has No as its default answer.
void To_parpav::BtDeleteClick() {
    const int isn = O_PARPAV.active() && O_PARPAV.row() >= 0 ? O_PARPAV.field(u"ISN").asInt() : 0;
    if (isn > 0 && AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) return;
    if (const QString n = ParvGalvuDzestNedrikst(GalvenaisSavienojums(Sesija), isn); !n.isEmpty()) {
        ui::msg().show(n);
        return;
    }
    if (ui::msg().ask(pTl("Parcenosana", "BtDeleteClick4", "Vai tiešām vēlaties dzēst šo ierakstu ?"), {},
                      ui::Yes | ui::No, ui::No) != ui::Yes) {
        AtjaunotGalvasPogas();
        return;
    }
    if (const QString kluda = ParvDzestGalvu(GalvenaisSavienojums(Sesija), Sesija.LietotajaDati(), isn);
        !kluda.isEmpty())
        ui::msg().show(kluda);
    // Read again whether or not the deletion succeeded. The list still stands on the deleted key,
    // which will not be found; with false that doesn't send the filter after it.
    MakeO_PAVADZSQL(0, false);
    AtjaunotGalvasPogas();
}

void To_parpav::BtFiltrsClick() {
    // The current transfer is noted before the filter window opens and looked for afterwards. If
    // the new filter leaves it out, false keeps the filter as the user has just set it.
    const int isn = O_PARPAV.active() && O_PARPAV.row() >= 0 ? O_PARPAV.field(u"ISN").asInt() : 0;
    Filtrs->showModal(this);
    MakeO_PAVADZSQL(isn, false);
}

// The search window was given the list's own data set, so the list is not read again here. When
// the row moves, the scroll handler refreshes the header boxes.
void To_parpav::BtMekletClick() {
    Meklet->showModal(this);
    grdO_PARPAV->setFocus();
}

void To_parpav::PrdotIzraksttvisupavadzmi1Click() {
    // the menu item is grey without the right; a shortcut or a stale state still meets this check
    if (!TiesLabot || !O_PARPAV.active() || O_PARPAV.row() < 0 || m_galva != Stavoklis::Skatit) return;
    const int isn = O_PARPAV.field(u"ISN").asInt();
    // A value of 1 or more means the whole transfer has already been issued, so it can't be issued
    // a second time.
    if (ParvLasitPavout(Sesija, isn) >= 1) {
        ui::msg().show(pTl("o_parpav", "ParvIzrVisu", "Visa pavadzīme jau ir izrakstīta !!!"));
        return;
    }
    // Created on first use and kept for later calls, so Sagatavot has to load the transfer before
    // each showing.
    if (!IzrakstitVisu) IzrakstitVisu = new TIzrakstitVisu(this, Sesija);
    IzrakstitVisu->Sagatavot(isn);
    IzrakstitVisu->showModal(this);
    MakeO_PAVADZSQL(isn, false);
    AtjaunotGalvasPogas();
}

void To_parpav::BtInfoClick() {
    const bool labo = m_galva != Stavoklis::Skatit;
    const bool ir = O_PARPAV.active() && O_PARPAV.row() >= 0;
    if (!labo && !ir) return;
    ParvCitasZinas z;
    QString nelegaliz;
    if (labo) {
        // The details are read once per entry and then kept in m_labojama. Opening the window
        // again therefore shows what the user changed earlier and not the stored values. A new
        // transfer has nothing to read and starts with only its RekvizitiFrom.
        if (!m_labojama.Citas) {
            ParvCitasZinas jauna;
            jauna.RekvizitiFrom = m_labojama.RekvizitiFrom;
            m_labojama.Citas = m_labojama.Isn > 0 ? ParvLasitCitasZinas(Sesija, m_labojama.Isn) : jauna;
        }
        z = *m_labojama.Citas;
        nelegaliz = m_labojama.Nelegaliz;
    } else {
        // browsing: shown only, nothing taken back
        z = ParvLasitCitasZinas(Sesija, O_PARPAV.field(u"ISN").asInt());
        nelegaliz = O_PARPAV.field(u"NELEGALIZ").asString();
    }
    CitasZinas->Ielikt(z, nelegaliz, labo, Sesija.LAUTATBL, !Sesija.DRIKST_BLACK);
    CitasZinas->showModal(this);
    if (!labo) return;
    // The changes go into the header being edited and not to the database; they are stored with it
    // by BtSaveClick and vanish if the entry is given up.
    m_labojama.Citas = CitasZinas->Nolasit();
    m_labojama.Nelegaliz = CitasZinas->Nelegaliz();
    // The header has its own copy of the block mark, which must be kept in step with the details
    // just taken over.
    m_labojama.Blokets = m_labojama.Citas->PzBlok;
}
