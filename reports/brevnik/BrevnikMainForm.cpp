/*
 * The builder window: the clerk ticks fields, arranges columns, sets sorting, sums, groups and a
 * filter, then saves the definition, reads one back or runs the report. The state in m_s is the
 * master for columns, lists and filter: handlers change it and the paradit functions redraw the
 * widgets from it. The summing choices, titles, signature, decimals and page format live in their
 * widgets and are copied into m_s just before a definition is built or read. The field index m_v
 * is filled on activation, and tree nodes and the field picker refer to it by row number.
 */
#include "reports/brevnik/BrevnikMainForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SaveOnClose.h"
#include "reports/brevnik/BrevnikBrowse.h"
#include "reports/brevnik/BrevnikIzvade.h"
#include "reports/brevnik/PrBrevnikForm.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kBrevnikForma = QStringLiteral("TBrevnikMain");
constexpr int kIndekss = Qt::UserRole; // a tree node's row in the field index
constexpr int kMinAugstums = 220;      // the chosen columns' panel never gets lower

QListWidget* parbaudesSaraksts(QWidget* parent, const char* vards) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(vards));
    return l;
}

// A command button of a column of them: Enter in the window never presses it by default.
QPushButton* poga(QWidget* parent, QBoxLayout* kolonna, const char* vards, const QString& teksts,
                  const QString& padoms) {
    auto* b = new QPushButton(teksts, parent);
    b->setObjectName(QString::fromLatin1(vards));
    b->setToolTip(padoms);
    b->setAutoDefault(false);
    kolonna->addWidget(b);
    return b;
}
} // namespace

// The widgets get their first values before the Qt signals are connected, so building the window
// runs none of those handlers. The field dictionary is not read here but in FormActivate, which
// needs the session's database.
TBrevnikMain::TBrevnikMain(QWidget* owner, TMainFormDati& dati, const QString& vardnica,
                           const QString& datuBaze, const QString& vardnicasBaze, const QString& virsraksts,
                           bool utf8)
    : ui::Form(owner, kBrevnikForma), Sesija(dati), m_vardnicasTabula(vardnica), m_datuBaze(datuBaze),
      m_vardnicasBaze(vardnicasBaze), m_utf8(utf8) {
    m_s.sakums = vardnica;
    keepOwnSize();
    auto* outer = new QVBoxLayout(this);

    // the chosen columns and the commands
    pnlIzveletieLauki = new QWidget(this);
    pnlIzveletieLauki->setObjectName(QStringLiteral("pnlIzveletieLauki"));
    pnlIzveletieLauki->setMinimumHeight(kMinAugstums);
    auto* augsa = new QHBoxLayout(pnlIzveletieLauki);
    auto* grAiles =
        new QGroupBox(QStringLiteral("Atlasītās atskaites ailes (Atskaites saturs)"), pnlIzveletieLauki);
    grAiles->setObjectName(QStringLiteral("GroupBox1"));
    auto* grL = new QVBoxLayout(grAiles);
    lstAtlasesEkrans = new QListWidget(grAiles);
    lstAtlasesEkrans->setObjectName(QStringLiteral("lstAtlasesEkrans"));
    // Dragging moves the list's items; the rowsMoved connection below carries the new order into
    // m_s.ailes.
    lstAtlasesEkrans->setDragDropMode(QAbstractItemView::InternalMove);
    lstAtlasesEkrans->setDefaultDropAction(Qt::MoveAction);
    grL->addWidget(lstAtlasesEkrans);
    augsa->addWidget(grAiles, 1);
    auto* pogas = new QVBoxLayout;
    btAtskaite = poga(pnlIzveletieLauki, pogas, "btAtskaite", QStringLiteral("Atskaite"),
                      QStringLiteral("Atskaites veidošana"));
    btOpen = poga(pnlIzveletieLauki, pogas, "btOpen", QStringLiteral("Lasīt"),
                  QStringLiteral("Lasīt no atskaišu saraksta"));
    btSave = poga(pnlIzveletieLauki, pogas, "btSave", QStringLiteral("Saglabāt"),
                  QStringLiteral("Saglabāt atskaiti sarakstā"));
    btClose = poga(pnlIzveletieLauki, pogas, "btClose", QStringLiteral("Aizvērt"),
                   QStringLiteral("Aizvērt brīvo atskaišu veidotāju"));
    pogas->addStretch();
    augsa->addLayout(pogas);

    // the six tabs
    IzvelesLappuses = new QTabWidget(this);
    IzvelesLappuses->setObjectName(QStringLiteral("IzvelesLappuses"));
    trLauki = new QTreeWidget(IzvelesLappuses);
    trLauki->setObjectName(QStringLiteral("trLauki"));
    trLauki->setHeaderHidden(true);
    trLauki->installEventFilter(this);
    IzvelesLappuses->addTab(trLauki, QStringLiteral("Lauku izvēle ..."));
    chklstKartotPec = parbaudesSaraksts(IzvelesLappuses, "chklstKartotPec");
    chklstSumet = parbaudesSaraksts(IzvelesLappuses, "chklstSumet");
    chklstGrupet = parbaudesSaraksts(IzvelesLappuses, "chklstGrupet");
    // The order of the pages matters: paraditSarakstus enables pages 1, 2 and 3 by number, and
    // created() opens page 0.
    IzvelesLappuses->addTab(chklstKartotPec, QStringLiteral("Kārtot pēc ..."));
    IzvelesLappuses->addTab(chklstSumet, QStringLiteral("Sumēt laukus ..."));
    IzvelesLappuses->addTab(chklstGrupet, QStringLiteral("Grupēt pēc ..."));

    auto* filtrs = new QWidget(IzvelesLappuses);
    filtrs->setObjectName(QStringLiteral("tsFiltrs"));
    auto* fL = new QVBoxLayout(filtrs);
    auto* fH = new QHBoxLayout;
    FiltraTikls = new QTableWidget(1, 3, filtrs);
    FiltraTikls->setObjectName(QStringLiteral("FiltraTikls"));
    FiltraTikls->setHorizontalHeaderLabels(
        {QStringLiteral("Atskaites lauks"), QStringLiteral("Izteiksme"), QStringLiteral("Piemērs")});
    FiltraTikls->verticalHeader()->hide();
    FiltraTikls->verticalHeader()->setDefaultSectionSize(24);
    FiltraTikls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves an editor laid over a cell for the next field instead of moving the grid's cell
    FiltraTikls->setTabKeyNavigation(false);
    FiltraTikls->setSelectionMode(QAbstractItemView::SingleSelection);
    FiltraTikls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FiltraTikls->setColumnWidth(0, 215);
    FiltraTikls->setColumnWidth(1, 151);
    FiltraTikls->horizontalHeader()->setStretchLastSection(true);
    fH->addWidget(FiltraTikls, 1);
    auto* fP = new QVBoxLayout;
    IevetotJaunuFiltru = poga(filtrs, fP, "IevetotJaunuFiltru", QStringLiteral("Jauna rinda"),
                              QStringLiteral("Ievietot jaunu rindiņu filtra izteiksmē"));
    DzestFiltru = poga(filtrs, fP, "DzestFiltru", QStringLiteral("Dzēst rindu"),
                       QStringLiteral("Dzēst izveidoto filtru"));
    VaiFiltru =
        poga(filtrs, fP, "VaiFiltru", QStringLiteral("VAI"), QStringLiteral("'VAI' izteiksme filtrā"));
    IekavaFiltrs = poga(filtrs, fP, "IekavaFiltrs", QStringLiteral("Iekava"),
                        QStringLiteral("Atverošā vai aizverošā iekava"));
    fP->addStretch();
    fH->addLayout(fP);
    fL->addLayout(fH, 1);
    StatusBar1 = new QLabel(filtrs);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setWordWrap(true);
    fL->addWidget(StatusBar1);
    IzvelesLappuses->addTab(filtrs, QStringLiteral("Filtrs-atlase ..."));

    // the editors laid over a chosen cell
    QWidget* vp = FiltraTikls->viewport();
    // The editors are children of the viewport, so the cell rectangle from visualRect, which is in
    // viewport coordinates, serves as their position without conversion.
    cboLauks = new QComboBox(vp);
    cboLauks->setObjectName(QStringLiteral("cboLauks"));
    cboLauks->setMaxVisibleItems(20);
    cboIzteksme = new QComboBox(vp);
    cboIzteksme->setObjectName(QStringLiteral("cboIzteksme"));
    cboPiemers = new QComboBox(vp);
    cboPiemers->setObjectName(QStringLiteral("cboPiemers"));
    // Editable, so a value outside the field's own examples can be given: Enter adds the typed
    // text as an entry and fires activated, which stores it like a chosen one.
    cboPiemers->setEditable(true);
    cboPiemers->setMaxVisibleItems(12);
    DBLPiemers = new QComboBox(vp);
    DBLPiemers->setObjectName(QStringLiteral("DBLPiemers"));
    DBLPiemers->setMaxVisibleItems(20);
    edPiemers = new QLineEdit(vp);
    edPiemers->setObjectName(QStringLiteral("edPiemers"));
    PasleptRedaktorus();

    auto* iest = new QWidget(IzvelesLappuses);
    iest->setObjectName(QStringLiteral("tsIestadisana"));
    // two columns, so the window fits a small screen: the summing and output choices, the texts
    auto* iG = new QGridLayout(iest);
    auto* iL = new QVBoxLayout;
    auto* iR = new QVBoxLayout;
    iG->addLayout(iL, 0, 0);
    iG->addLayout(iR, 0, 1);
    iG->setColumnStretch(1, 1);
    SummesanaFlag = new ui::RadioGroup(
        iest, QStringLiteral("SummesanaFlag"), QStringLiteral("Summēšanas nosacījumi :"),
        {QStringLiteral("Summēt iekšējās rindas"), QStringLiteral("Summēt tikai redzamās rindas")});
    SummesanaFlag->setItemIndex(0);
    iL->addWidget(SummesanaFlag);
    SummesanaStarpsumma = new QCheckBox(QStringLiteral("Summēšanas rezultātus parādīt ar starpsummu"), iest);
    SummesanaStarpsumma->setObjectName(QStringLiteral("SummesanaStarpsumma"));
    iL->addWidget(SummesanaStarpsumma);
    auto* grV = new QGroupBox(QStringLiteral("Atskaites virsraksts"), iest);
    auto* vL = new QVBoxLayout(grV);
    Virsraksts1 = new QLineEdit(grV);
    Virsraksts2 = new QLineEdit(grV);
    Virsraksts3 = new QLineEdit(grV);
    Virsraksts1->setObjectName(QStringLiteral("Virsraksts1"));
    Virsraksts2->setObjectName(QStringLiteral("Virsraksts2"));
    Virsraksts3->setObjectName(QStringLiteral("Virsraksts3"));
    for (QLineEdit* e : {Virsraksts1, Virsraksts2, Virsraksts3})
        vL->addWidget(e);
    iR->addWidget(grV);
    auto* grP = new QGroupBox(QStringLiteral("Atskaites paraksts"), iest);
    auto* pL = new QVBoxLayout(grP);
    Paraksts1 = new QLineEdit(grP);
    Paraksts1->setObjectName(QStringLiteral("Paraksts1"));
    pL->addWidget(Paraksts1);
    iR->addWidget(grP);
    auto* apaksa = new QHBoxLayout;
    auto* forma = new QFormLayout;
    NameDBF = new QLineEdit(QStringLiteral("NameDBF"), iest);
    NameDBF->setObjectName(QStringLiteral("NameDBF"));
    auto* lNameDBF = new QLabel(QStringLiteral("Faila vārds :"), iest);
    lNameDBF->setBuddy(NameDBF);
    forma->addRow(lNameDBF, NameDBF);
    shDecimalSk = new QLineEdit(iest);
    shDecimalSk->setObjectName(QStringLiteral("shDecimalSk"));
    shDecimalSk->setMaxLength(2);
    auto* lDec = new QLabel(QStringLiteral("Decimālzīmju skaits :"), iest);
    lDec->setBuddy(shDecimalSk);
    forma->addRow(lDec, shDecimalSk);
    apaksa->addLayout(forma, 1);
    shLapasFormats =
        new ui::RadioGroup(iest, QStringLiteral("shLapasFormats"), QStringLiteral("Lapas formāts :"),
                           {QStringLiteral("Horizontāls"), QStringLiteral("Vertikāls")});
    shLapasFormats->setItemIndex(0);
    iL->addWidget(shLapasFormats);
    iR->addLayout(apaksa);
    iR->addStretch();
    // The position of an entry is its meaning: rdOutputFileClick and MakeAtskaite compare it with
    // 0, 1 and 2, and the settings keep the number. A new entry therefore belongs at the end.
    rdOutputFile =
        new ui::RadioGroup(iest, QStringLiteral("rdOutputFile"), QStringLiteral("Atskaites eksports failā"),
                           {QStringLiteral("Atskaiti neveidot eksporta failā"),
                            QStringLiteral("Atskaiti veidot XLSX eksporta failā"),
                            QStringLiteral("Atskaiti veidot CSV eksporta failā")});
    rdOutputFile->setItemIndex(0);
    rdOutputFile->clicked = [this](int i) { rdOutputFileClick(i); };
    iL->addWidget(rdOutputFile);
    iL->addStretch();
    IzvelesLappuses->addTab(iest, QStringLiteral("Brīvo atskaišu iestādīšana"));

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(pnlIzveletieLauki);
    Splitter1->addWidget(IzvelesLappuses);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setStretchFactor(1, 1);
    outer->addWidget(Splitter1);
    resize(900, 640);

    TranslateForm(this);
    // the data set's part of the title after the translation, so each of the sixteen reads its own row
    setWindowTitle(TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("Virsraksts"),
                                 QStringLiteral("Brīvās formas atskaites - %1"),
                                 {TranslateLine(QStringLiteral("TBrevnikMain"), vardnica, virsraksts)}));

    connect(btAtskaite, &QPushButton::clicked, this, [this] { MakeAtskaite(); });
    connect(btOpen, &QPushButton::clicked, this, [this] { LoadFromSQL(); });
    connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    // itemChanged also fires when code sets a mark. The flag tells the two apart; without it a
    // redraw would toggle fields in the report.
    connect(trLauki, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) {
        if (!m_zimeSarakstus) parslegtMezglu(it);
    });
    for (QListWidget* l : {chklstKartotPec, chklstSumet, chklstGrupet})
        connect(l, &QListWidget::itemChanged, this, [this, l](QListWidgetItem* it) {
            if (m_zimeSarakstus) return;
            std::vector<Atzime>& v = l == chklstKartotPec ? m_s.kartot
                                     : l == chklstSumet   ? m_s.sumet
                                                          : m_s.grupet;
            // The item's row is used as the index into the vector, which holds because
            // paraditSarakstus adds one item per element in the same order.
            const int i = l->row(it);
            if (i >= 0 && i < int(v.size())) v[size_t(i)].atzimets = it->checkState() == Qt::Checked;
        });
    connect(lstAtlasesEkrans->model(), &QAbstractItemModel::rowsMoved, this, [this] { ailesPaartotas(); });
    connect(FiltraTikls, &QTableWidget::cellClicked, this,
            [this](int r, int c) { FiltraTiklsSelectCell(c, r); });
    // the keyboard moves between cells in the grid; a change of the current cell while an editor
    // holds the focus is no choice of the clerk's
    connect(FiltraTikls, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r >= 0 && c >= 0 && FiltraTikls->hasFocus()) FiltraTiklsSelectCell(c, r);
        atjaunotKomandas();
    });
    // The entry's data is the row in m_v.rindas, so two fields with the same description stay
    // distinct. The filter row gets its own copy of the record. The activated signal is used
    // because it also comes when the clerk picks the entry already shown, and stays silent when
    // code sets the index.
    connect(cboLauks, &QComboBox::activated, this, [this](int i) {
        const int r = m_piemersRinda;
        const int idx = cboLauks->itemData(i).toInt();
        if (r < 0 || r >= int(m_s.filtrs.size()) || idx < 0 || idx >= int(m_v.rindas.size())) return;
        FiltraRinda& f = m_s.filtrs[size_t(r)];
        f.rec = std::make_shared<MyRec>(m_v.rindas[size_t(idx)].rec);
        f.lauks = cboLauks->itemText(i);
        paraditFiltru();
    });
    connect(cboIzteksme, &QComboBox::activated, this, [this](int i) {
        const int r = m_piemersRinda;
        if (r < 0 || r >= int(m_s.filtrs.size())) return;
        m_s.filtrs[size_t(r)].izteiksme = cboIzteksme->itemText(i);
        paraditFiltru();
    });
    // The common end of the three value editors. The value is stored first because the appending
    // rule looks at the rows as they now stand, and the grid is redrawn last so that it has a line
    // for a row just added.
    auto piemers = [this](const QString& teksts) {
        const int r = m_piemersRinda;
        if (r < 0 || r >= int(m_s.filtrs.size())) return;
        m_s.filtrs[size_t(r)].piemers = teksts;
        PievienotFiltraRindu(m_s);
        paraditFiltru();
    };
    connect(cboPiemers, &QComboBox::activated, this,
            [this, piemers](int i) { piemers(cboPiemers->itemText(i)); });
    connect(DBLPiemers, &QComboBox::activated, this,
            [this, piemers](int i) { piemers(DBLPiemers->itemText(i)); });
    // editingFinished comes with Enter and also when the focus leaves. The visibility test keeps a
    // signal that arrives once the editor is put away from writing its text into the row.
    connect(edPiemers, &QLineEdit::editingFinished, this, [this, piemers] {
        if (edPiemers->isVisible()) piemers(edPiemers->text());
    });
    // Adds a row whatever the last one holds, unlike the rule that follows a value.
    connect(IevetotJaunuFiltru, &QPushButton::clicked, this, [this] {
        PasleptRedaktorus();
        m_s.filtrs.push_back({});
        paraditFiltru();
    });
    connect(DzestFiltru, &QPushButton::clicked, this, [this] {
        PasleptRedaktorus();
        // Within the class the plain name DzestFiltru is the button, hence the leading :: on the
        // call. The function takes r by reference and returns in it the row where the cursor
        // belongs, so the current cell is set after the redraw has given the grid its new row
        // count.
        int r = tekosaFiltraRinda();
        ::DzestFiltru(m_s, r);
        paraditFiltru();
        FiltraTikls->setCurrentCell(r, FiltraTikls->currentColumn() < 0 ? 0 : FiltraTikls->currentColumn());
        // Setting the current cell can open an editor through currentCellChanged when the grid has
        // the focus; after a deletion none should stay open.
        PasleptRedaktorus();
        atjaunotKomandas();
    });
    connect(VaiFiltru, &QPushButton::clicked, this, [this] {
        PasleptRedaktorus();
        // Without a current row tekosaFiltraRinda gives -1, which qMax turns into the first row.
        IevietotMarkieri(m_s, qMax(0, tekosaFiltraRinda()), kVaiMarkieris);
        paraditFiltru();
    });
    connect(IekavaFiltrs, &QPushButton::clicked, this, [this] {
        PasleptRedaktorus();
        // The kind of bracket follows from the count in the rows: with one opened and none closed
        // it is a closing one, and with one of each it is an opening one again.
        IevietotMarkieri(m_s, qMax(0, tekosaFiltraRinda()), NakamaIekava(m_s));
        paraditFiltru();
    });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        if (pnlIzveletieLauki->height() < kMinAugstums) pnlIzveletieLauki->setMinimumHeight(kMinAugstums);
    });

    // The state starts with one empty filter row, matching the grid's single line, so there is a
    // cell to click. Showing the empty lists also disables their three pages.
    m_s.filtrs.assign(1, FiltraRinda{});
    paraditSarakstus();
    paraditFiltru();
}

TBrevnikMain::~TBrevnikMain() {
    // its fields are read before any of its parts goes: its own windows and widgets go after this
    RakstitIestatijumus(iestatijumiNoLogiem());
}

namespace {
// QPointer turns null when its window is destroyed, so windows need not sign off; the null entries
// are swept out at the next question. The list watches the windows and does not own them.
QList<QPointer<TBrevnikMain>>& logi() {
    static QList<QPointer<TBrevnikMain>> l;
    return l;
}
} // namespace

// A window that was closed but merely hidden still exists and still counts.
bool IrBrevnikLogs() {
    logi().removeAll(nullptr);
    return !logi().isEmpty();
}

// Windows made here enter the list that IrBrevnikLogs reads; one constructed directly would not be
// counted. The owner given here is the window's parent.
TBrevnikMain* JaunsBrevnikMain(QWidget* owner, TMainFormDati& dati, const QString& vardnica,
                               const QString& datuBaze, const QString& vardnicasBaze,
                               const QString& virsraksts, bool utf8) {
    auto* w = new TBrevnikMain(owner, dati, vardnica, datuBaze, vardnicasBaze, virsraksts, utf8);
    logi() << w;
    return w;
}

void TBrevnikMain::created() {
    // FormCreate: the settings the user left, then the field tab and the font
    BrevnikIestatijumi i;
    QString k;
    // The result and the message are separate answers: a missing key gives false, and the values
    // set by the constructor stay. The message is shown whenever there is one, whichever way the
    // call returned.
    if (LasitIestatijumus(i, &k)) iestatijumiLogos(i);
    if (!k.isEmpty()) ui::msg().show(k, {}, ui::Icon::Error);
    IzvelesLappuses->setCurrentIndex(0);
    UzstaditFontu(this);
}

void TBrevnikMain::activated() {
    FormActivate();
    atjaunotKomandas();
}

// Returning false keeps the window open. The work is compared as a list of texts instead of
// tracked by a flag, so ticking a field and unticking it again leaves nothing to ask about. Saving
// reports no result of its own, so the comparison is made once more after it.
bool TBrevnikMain::closing() {
    PasleptRedaktorus();
    if (darbs() != m_saglabatais) {
        const ui::Btn b =
            ui::askSaveOnClose(true,
                               TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("closingQ1"),
                                             QStringLiteral("Atskaite nav saglabāta. Saglabāt to?")),
                               windowTitle());
        if (b == ui::Cancel) return false;
        if (b == ui::Yes) {
            btSaveClick();
            if (darbs() != m_saglabatais) return false; // not written: the work stays on screen
        }
    }
    // the window is only hidden and lives on: the next window of the menu starts from these settings
    RakstitIestatijumus(iestatijumiNoLogiem());
    return true;
}

// True means that Escape was used up by closing an editor; false means that no editor was open and
// nothing changed.
bool TBrevnikMain::cancelEntry() {
    // Escape over a filter cell gives up that cell's edit only
    bool redige = false;
    for (QWidget* r :
         std::initializer_list<QWidget*>{cboLauks, cboIzteksme, cboPiemers, DBLPiemers, edPiemers})
        redige = redige || r->isVisible();
    if (!redige) return false;
    PasleptRedaktorus();
    // With -1 the editors' handlers stop at their range test, so a signal that still arrives after
    // this cannot write into the row.
    m_piemersRinda = -1;
    FiltraTikls->setFocus();
    return true;
}

// The work as texts, for comparing with the copy taken at the last save or load. Columns and list
// entries are named by table and field, and their order counts, so moving a column is a change.
// Unticked entries and wholly empty filter rows are left out, so the free last row does not count
// as work. Titles, summing choices and column widths are not part of it.
QStringList TBrevnikMain::darbs() const {
    QStringList d;
    const auto lauks = [](const MyRec& r) { return r.FILE_RELA + QLatin1Char('.') + r.FIELD_NAME; };
    for (const MyRec& r : m_s.ailes)
        d << QStringLiteral("aile ") + lauks(r);
    for (const auto& [vards, saraksts] : {std::pair{"kartot ", &m_s.kartot}, std::pair{"sumet ", &m_s.sumet},
                                          std::pair{"grupet ", &m_s.grupet}})
        for (const Atzime& a : *saraksts)
            if (a.atzimets) d << QLatin1String(vards) + lauks(a.rec);
    for (const FiltraRinda& f : m_s.filtrs)
        if (!f.lauks.isEmpty() || !f.izteiksme.isEmpty() || !f.piemers.isEmpty())
            d << QStringLiteral("filtrs ") + f.lauks + QLatin1Char('\t') + f.izteiksme + QLatin1Char('\t') +
                     f.piemers;
    return d;
}

// Reads the dictionary once per window. m_ieladets is set after the connection is there, so
// without a database, or when the dictionary cannot be opened, the next activation tries again.
void TBrevnikMain::FormActivate() {
    if (m_ieladets || !Sesija.ZOVADE_DB) return;
    db::Connection* vardnica = nullptr;
    try {
        // When the dictionary lies in the session's own report database, the session's connection
        // is used; otherwise the window opens one and keeps it in m_savaVardnica, where a later
        // call finds it.
        if (m_vardnicasBaze == Sesija.BrevnikDatuBaze) {
            vardnica = &Sesija.dbVidevuDodu();
        } else {
            if (!m_savaVardnica) {
                // the dictionary is read without the UTF8 parameter, in the login's name
                db::ConnectParams p = Sesija.ZOVADE_DB->params();
                // p is a copy, so these changes leave the main connection's parameters as they
                // were, and whatever is not set here is taken over from them.
                p.database = m_vardnicasBaze;
                p.charset.clear();
                p.forcedWrites = -1;
                p.sweep = false;
                m_savaVardnica = db::Connection::attach(p);
            }
            vardnica = m_savaVardnica.get();
        }
    } catch (const core::Error& e) {
        // the tree stays empty, so the next activation tries again; the clerk is told who makes it
        ui::msg().show(
            TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("NavVardnicas"),
                          QStringLiteral("Nevaru atvērt brīvo atskaišu vārdnīcu: %1\nVārdnīcu firmas "
                                         "datu bāzē ieliek datu bāzes administrators ar komandu "
                                         "\"zovade-db dictionary %2\"."),
                          {e.message(), Sesija.ZOVADE_DB->params().database}),
            {}, ui::Icon::Error);
        return;
    }
    // From here on a table or row that cannot be read is a message in m_v.kludas and no reason to
    // read again: the window works with the fields that were found.
    m_ieladets = true;
    DbfScan(*vardnica, *Sesija.ZOVADE_DB, m_vardnicasTabula, m_v);
    ieladetKoku();
    // Shown after the tree is filled, so the clerk sees behind the message which fields are there.
    if (!m_v.kludas.isEmpty()) ui::msg().show(m_v.kludas.join(QLatin1Char('\n')), {}, ui::Icon::Error);
}

// Builds the tree and the filter's field picker from the rows offered to the user. A heading goes
// to the top level; a field goes under the first node whose FIELD_NAME equals the table the field
// was read from, or to the top level when there is none. The search sees the nodes made so far, so
// a parent has to come before its fields in the reading order.
void TBrevnikMain::ieladetKoku() {
    m_zimeSarakstus = true;
    trLauki->clear();
    cboLauks->clear();
    QList<QPair<QString, int>> lauki;
    for (size_t i = 0; i < m_v.rindas.size(); ++i) {
        const VardnicasRinda& r = m_v.rindas[i];
        if (!r.piedavats) continue;
        // The picker's entries are collected with their row number, because sorting by description
        // would otherwise lose the way back to the index.
        lauki << qMakePair(r.rec.FIELD_DESC, int(i));
        QTreeWidgetItem* vecaks = nullptr;
        if (!r.virsraksts)
            for (QTreeWidgetItemIterator it(trLauki); *it; ++it) {
                const int k = (*it)->data(0, kIndekss).toInt();
                if (m_v.rindas[size_t(k)].rec.FIELD_NAME == r.tabula) {
                    vecaks = *it;
                    break;
                }
            }
        auto* n = vecaks ? new QTreeWidgetItem(vecaks) : new QTreeWidgetItem(trLauki);
        n->setText(0, r.rec.FIELD_DESC);
        n->setData(0, kIndekss, int(i));
        // A heading gets no check state at all, so its CheckStateRole stays null. eventFilter and
        // LoadFromSQL recognise an unmarked heading by that.
        if (!r.virsraksts) n->setCheckState(0, Qt::Unchecked);
    }
    // A stable sort keeps fields with equal descriptions in reading order.
    std::stable_sort(lauki.begin(), lauki.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const auto& l : lauki)
        cboLauks->addItem(l.first, l.second);
    trLauki->expandAll();
    m_zimeSarakstus = false;
}

// This toggles and does not look at the box: the field is added when absent and removed when
// present. Each change by the clerk must therefore reach it exactly once, and marks set by code
// must not reach it.
void TBrevnikMain::parslegtMezglu(QTreeWidgetItem* it) {
    const int k = it->data(0, kIndekss).toInt();
    if (k < 0 || k >= int(m_v.rindas.size())) return;
    ParslegtLauku(m_s, m_v.rindas[size_t(k)].rec);
    paraditSarakstus();
}

bool TBrevnikMain::eventFilter(QObject* o, QEvent* e) {
    // the space bar on a heading gives it a mark and toggles it like a field (a heading has no box
    // for a click)
    if (o == trLauki && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        QTreeWidgetItem* it = trLauki->currentItem();
        if (it && it->data(0, Qt::CheckStateRole).isNull()) {
            // The flag silences itemChanged for the new mark, so the direct call below is the one
            // toggle. Two toggles would cancel out. Returning true keeps the key from the tree,
            // which would flip the fresh mark back. From the next press on the heading has a mark,
            // the null test fails and the tree handles the key itself.
            m_zimeSarakstus = true;
            it->setCheckState(0, Qt::Checked);
            m_zimeSarakstus = false;
            parslegtMezglu(it);
            return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}

// Puts m_s.ailes into the order of the list on screen, finding each record by the field name kept
// in the item. Columns A, B, C with C dragged to the front become C, A, B, and each record keeps
// its width.
void TBrevnikMain::ailesPaartotas() {
    std::vector<MyRec> jaunas;
    for (int i = 0; i < lstAtlasesEkrans->count(); ++i) {
        const QString vards = lstAtlasesEkrans->item(i)->data(Qt::UserRole).toString();
        for (const MyRec& r : m_s.ailes)
            if (r.FIELD_NAME == vards) {
                jaunas.push_back(r);
                break;
            }
    }
    // The new order is taken over when every column was found; with two found out of three the old
    // order stays, so no column is lost.
    if (jaunas.size() == m_s.ailes.size()) m_s.ailes = jaunas;
}

// Redraws the columns and the three check lists from m_s. The flag is raised because setting flags
// and check states fires itemChanged, whose handlers would write back into the state being shown.
void TBrevnikMain::paraditSarakstus() {
    m_zimeSarakstus = true;
    lstAtlasesEkrans->clear();
    for (const MyRec& r : m_s.ailes) {
        auto* it = new QListWidgetItem(r.FIELD_DESC, lstAtlasesEkrans);
        // The name goes along with the item because ailesPaartotas needs it to find the record
        // after a move.
        it->setData(Qt::UserRole, r.FIELD_NAME);
    }
    auto saraksts = [](QListWidget* l, const std::vector<Atzime>& v) {
        l->clear();
        for (const Atzime& a : v) {
            auto* it = new QListWidgetItem(a.rec.FIELD_DESC, l);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(a.atzimets ? Qt::Checked : Qt::Unchecked);
        }
    };
    saraksts(chklstKartotPec, m_s.kartot);
    saraksts(chklstSumet, m_s.sumet);
    saraksts(chklstGrupet, m_s.grupet);
    // An empty list has nothing to tick, so its page cannot be opened until a field is added.
    IzvelesLappuses->setTabEnabled(1, !m_s.kartot.empty());
    IzvelesLappuses->setTabEnabled(2, !m_s.sumet.empty());
    IzvelesLappuses->setTabEnabled(3, !m_s.grupet.empty());
    m_zimeSarakstus = false;
}

// Brings the grid in line with m_s.filtrs, reusing the items that exist. Signals are blocked
// because restoring the current cell would otherwise open an editor; for the same reason
// atjaunotKomandas is called directly at the end.
void TBrevnikMain::paraditFiltru() {
    const int r0 = FiltraTikls->currentRow(), c0 = FiltraTikls->currentColumn();
    const QSignalBlocker b(FiltraTikls);
    FiltraTikls->setRowCount(int(m_s.filtrs.size()));
    for (int r = 0; r < int(m_s.filtrs.size()); ++r) {
        const FiltraRinda& f = m_s.filtrs[size_t(r)];
        const QString t[3] = {f.lauks, f.izteiksme, f.piemers};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* it = FiltraTikls->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                FiltraTikls->setItem(r, c, it);
            }
            it->setText(t[c]);
        }
    }
    // The former cell is restored when its row still exists. A missing column counts as the first
    // one.
    if (r0 >= 0 && r0 < FiltraTikls->rowCount()) FiltraTikls->setCurrentCell(r0, qMax(0, c0));
    atjaunotKomandas();
}

// Gives -1 when there is no current row or when it lies beyond the state's rows, so a caller can
// use any other result as an index.
int TBrevnikMain::tekosaFiltraRinda() const {
    const int r = FiltraTikls->currentRow();
    return r >= 0 && r < int(m_s.filtrs.size()) ? r : -1;
}

// Hides the editors and leaves m_piemersRinda alone; FiltraTiklsSelectCell and cancelEntry clear
// it themselves.
void TBrevnikMain::PasleptRedaktorus() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboLauks, cboIzteksme, cboPiemers, DBLPiemers, edPiemers})
        w->hide();
}

// Lays the editor that fits the cell over it and remembers the row in m_piemersRinda, where the
// editors' handlers store the choice. A row is filled from left to right: the operator needs a
// field, and the value needs both. When something is missing, the row is cleared again and the
// status line says what to choose first. The arguments are column first, then row, the reverse of
// the grid's signals.
void TBrevnikMain::FiltraTiklsSelectCell(int kolonna, int rinda) {
    PasleptRedaktorus();
    m_piemersRinda = -1;
    if (rinda < 0 || rinda >= int(m_s.filtrs.size())) return;
    const FiltraRinda& f = m_s.filtrs[size_t(rinda)];
    // An OR or bracket row has no field or value to edit, so no editor opens on it.
    if (IrMarkieris(f.izteiksme)) return;
    StatusBar1->clear();
    m_piemersRinda = rinda;
    const QRect cell = FiltraTikls->visualRect(FiltraTikls->model()->index(rinda, kolonna));
    auto novietot = [&](QWidget* w) {
        w->setGeometry(cell.left() + 2, cell.top() + 2, FiltraTikls->columnWidth(kolonna), cell.height());
        w->show();
        w->raise();
        w->setFocus();
    };
    if (kolonna == 0) {
        // an empty cell shows an empty picker, so that choosing its first entry is a choice too
        cboLauks->setCurrentIndex(cboLauks->findText(f.lauks));
        novietot(cboLauks);
    } else if (kolonna == 1) {
        // The record is tested as well as the text, because the operators offered depend on the
        // type it holds.
        if (f.lauks.isEmpty() || !f.rec) {
            m_piemersRinda = -1;
            StatusBar1->setText(
                TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("FiltraTiklsSelectCellM1"),
                              QStringLiteral("Pirms 'Izteiksmes' izvēles jāizvēlas 'Atskaites lauks'")));
            return;
        }
        cboIzteksme->clear();
        cboIzteksme->addItems(Operatori(f.rec->FIELD_TYPE));
        // An operator that this type does not offer is not found, and the picker then shows no
        // choice.
        cboIzteksme->setCurrentIndex(cboIzteksme->findText(f.izteiksme));
        novietot(cboIzteksme);
    } else if (kolonna == 2) {
        if (f.lauks.isEmpty() || f.izteiksme.isEmpty() || !f.rec) {
            m_piemersRinda = -1;
            StatusBar1->setText(TranslateLine(
                QStringLiteral("TBrevnikMain"), QStringLiteral("FiltraTiklsSelectCellM2"),
                QStringLiteral("Pirms 'Piemēra' izvēles jāizvēlas 'Atskaites lauks' un 'Izteksme'")));
            return;
        }
        // CALL_KLASF decides the editor: blank gives a free text field, a text with semicolons is
        // itself the list of examples, and anything else names a classifier's table and field to
        // read from the database.
        const QString avots = f.rec->CALL_KLASF;
        if (avots.trimmed().isEmpty()) {
            edPiemers->setText(f.piemers);
            novietot(edPiemers);
        } else if (avots.contains(QLatin1Char(';'))) {
            cboPiemers->clear();
            // The text "A;B;" splits into A, B and an empty last part; dropping that part leaves
            // the two examples.
            QStringList d = avots.split(QLatin1Char(';'));
            d.removeLast(); // a final semicolon adds nothing
            cboPiemers->addItems(d);
            // The order matters: setting the index replaces the edit text, with nothing when the
            // value is not in the list, so the stored value is written afterwards and stays
            // visible.
            cboPiemers->setCurrentIndex(cboPiemers->findText(f.piemers));
            cboPiemers->setEditText(f.piemers);
            novietot(cboPiemers);
        } else {
            try {
                klasifikatoraSaraksts(*f.rec);
            } catch (const core::Error& e) {
                // Without the list no editor is shown, so the row is given up before the message
                // appears.
                m_piemersRinda = -1;
                kluda(BrevnikKluda(Sesija.AutoSavienojums(), Sesija.LietotajaVards,
                                   QStringLiteral("TBrevnikMain::klasifikatoraSaraksts"), e));
                return;
            }
            novietot(DBLPiemers);
        }
    }
}

// Fills the picker with the distinct values of a classifier's field. CALL_KLASF is split at
// hyphens, and the second and third parts are the table and the field: "X-TAB-FLD" reads FLD from
// TAB. The names go into the statement's text because SQL takes no parameters for identifiers.
// FIRST 1000 bounds the list for a large table.
void TBrevnikMain::klasifikatoraSaraksts(const MyRec& r) {
    // table and fields were checked against the schema when the dictionary was read
    QString avots = r.CALL_KLASF;
    avots.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QStringList d = avots.split(QLatin1Char('-'));
    const QString tabula = d.value(1).trimmed().toUpper(), lauks = d.value(2).trimmed().toUpper();
    db::Connection& c = *Sesija.ZOVADE_DB;
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c,
                QStringLiteral("SELECT FIRST 1000 DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY 1")
                    .arg(lauks, tabula),
                tr.get());
    // Cleared before the query is opened, so values of another field do not remain when opening
    // fails.
    DBLPiemers->clear();
    for (q.open(); !q.eof(); q.next())
        DBLPiemers->addItem(q.field(0).asString());
    // Adding to an empty combo box makes its first entry current; -1 takes that back, so no value
    // appears chosen before the clerk picks one.
    DBLPiemers->setCurrentIndex(-1);
}

// The last row cannot be deleted: with three rows the button works on the first and second.
// Together with the starting row this keeps a line to write in.
void TBrevnikMain::atjaunotKomandas() {
    const int r = tekosaFiltraRinda();
    DzestFiltru->setEnabled(r >= 0 && r < int(m_s.filtrs.size()) - 1);
}

// Copies into m_s the choices that no handler keeps up to date there. It has to run before
// BrevnikSQL and before a definition is read, or they would work with old values. Columns, lists
// and filter are already current.
void TBrevnikMain::stavoklisNoLogiem() {
    m_s.summesanaFlag = SummesanaFlag->itemIndex();
    m_s.starpsumma = SummesanaStarpsumma->isChecked();
    m_s.virsraksts1 = Virsraksts1->text();
    m_s.virsraksts2 = Virsraksts2->text();
    m_s.virsraksts3 = Virsraksts3->text();
    m_s.paraksts = Paraksts1->text();
    m_s.decimalzimes = shDecimalSk->text();
    m_s.lapa = shLapasFormats->itemIndex();
}

// Puts the kept settings into the widgets; iestatijumiNoLogiem is its counterpart, and a setting
// added to one belongs in the other. Sizes of 0 were not kept and leave the window as built.
void TBrevnikMain::iestatijumiLogos(const BrevnikIestatijumi& i) {
    SummesanaFlag->setItemIndex(i.sumNosac);
    SummesanaStarpsumma->setChecked(i.sumStarpsumma);
    Virsraksts1->setText(i.virsraksts1);
    Virsraksts2->setText(i.virsraksts2);
    Virsraksts3->setText(i.virsraksts3);
    Paraksts1->setText(i.paraksts1);
    NameDBF->setText(i.vardsDBF);
    rdOutputFile->setItemIndex(i.atskDBF);
    shDecimalSk->setText(i.decimalzimes);
    shLapasFormats->setItemIndex(i.lapasFormats);
    m_fails = i.saveKatalogs;
    // The window is resized before the splitter is set, because the lower part is worked out from
    // the new height: 640 with a panel of 250 leaves 390, and a panel of 600 gives the lower part
    // the minimum of 100.
    if (i.height > 0 && i.width > 0) resize(i.width, i.height);
    if (i.izveletieLaukiHeight > 0)
        Splitter1->setSizes({i.izveletieLaukiHeight, qMax(100, height() - i.izveletieLaukiHeight)});
}

// Collects the settings from the widgets themselves, so they must still exist; the destructor
// therefore calls it in its body. A panel height under kMinAugstums is kept as 220.
BrevnikIestatijumi TBrevnikMain::iestatijumiNoLogiem() const {
    BrevnikIestatijumi i;
    i.sumNosac = SummesanaFlag->itemIndex();
    i.sumStarpsumma = SummesanaStarpsumma->isChecked();
    i.virsraksts1 = Virsraksts1->text();
    i.virsraksts2 = Virsraksts2->text();
    i.virsraksts3 = Virsraksts3->text();
    i.paraksts1 = Paraksts1->text();
    i.vardsDBF = NameDBF->text();
    i.atskDBF = rdOutputFile->itemIndex();
    i.decimalzimes = shDecimalSk->text();
    i.lapasFormats = shLapasFormats->itemIndex();
    i.saveKatalogs = m_fails;
    i.height = height();
    i.width = width();
    i.izveletieLaukiHeight = qMax(kMinAugstums, pnlIzveletieLauki->height());
    return i;
}

// Fits the name's extension to the chosen output: "ATSK.XLSX" becomes "ATSK.CSV" for the third
// entry. What follows the last dot is replaced. A name without a dot, and the choice of no export,
// leave the text alone.
void TBrevnikMain::rdOutputFileClick(int i) {
    const QString t = NameDBF->text();
    const qsizetype p = t.lastIndexOf(QLatin1Char('.'));
    if (i < 1 || t.isEmpty() || p < 0) return;
    NameDBF->setText(t.left(p + 1) + QLatin1String(i == 1 ? "XLSX" : "CSV"));
}

void TBrevnikMain::kluda(const QString& teksts) {
    ui::msg().show(teksts, {}, ui::Icon::Error);
}

// Asks for a file, builds the definition and writes it. Success shows in m_saglabatais alone,
// which closing() compares after calling this; a cancelled dialog, a refused filter row and a
// failed write leave it as it was.
void TBrevnikMain::btSaveClick() {
    PasleptRedaktorus();
    const QString cels = ui::files().saveFile(windowTitle(), QStringLiteral("Brīvās atskaites|*.BRV"),
                                              m_fails.isEmpty() ? QString() : QFileInfo(m_fails).path(),
                                              m_fails.isEmpty() ? QString() : QFileInfo(m_fails).fileName());
    if (cels.isEmpty()) {
        kluda(TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("btSaveClickQ1"),
                            QStringLiteral("Saglabāšana nenotiks !!!")));
        return;
    }
    // A name without an extension gets one, so "menesis" becomes "menesis.BRV", while
    // "menesis.txt" stays. The path is remembered before writing, so the next dialog starts there
    // even after a failure.
    m_fails = QFileInfo(cels).suffix().isEmpty() ? cels + QStringLiteral(".BRV") : cels;
    stavoklisNoLogiem();
    const BrevnikDefinicija d = BrevnikSQL(m_s, m_v);
    if (!d.kluda.isEmpty()) {
        // a refused filter row: nothing is written
        StatusBar1->setText(d.kluda);
        kluda(d.kluda);
        return;
    }
    try {
        RakstitDefiniciju(m_fails, d.rindas);
        // Taken after the write has returned, so a throw skips it and the work still counts as
        // unsaved.
        m_saglabatais = darbs();
    } catch (const core::Error& e) {
        kluda(e.message());
    }
}

// Reads a definition file and replaces the window's choices with it. Up to the check for an empty
// file a failure leaves the choices on screen untouched.
void TBrevnikMain::LoadFromSQL() {
    PasleptRedaktorus();
    const QString cels = ui::files().openFile(windowTitle(), QStringLiteral("Brīvās atskaites|*.BRV"),
                                              m_fails.isEmpty() ? QString() : QFileInfo(m_fails).path());
    if (cels.isEmpty()) {
        kluda(TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("LoadFromSQL_Q1"),
                            QStringLiteral("Nolasīšana nenotiks !!!")));
        return;
    }
    m_fails = cels;
    QStringList rindas;
    try {
        rindas = DefinicijasRindas(core::readOuterFile(cels, core::OuterFile::ReportModel));
    } catch (const core::Error& e) {
        kluda(e.message());
        return;
    }
    if (rindas.isEmpty()) {
        kluda(TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("LoadFromSQL_Q3"),
                            QStringLiteral("Nolasīšana nenotiks, nevarēju atvērt izvēlēto failu !!!")));
        return;
    }
    // The current settings go into m_s first, because the reader keeps them where the file says
    // nothing. The :: below picks the function that parses lines instead of this method.
    stavoklisNoLogiem();
    const IelasitaDefinicija d = ::LoadFromSQL(rindas, m_s, m_v);
    m_s = d.stavoklis;
    // The marks are set to match the state just loaded. Were the handler to run, each changed mark
    // would toggle its field and drop columns that the file had just brought in.
    m_zimeSarakstus = true;
    for (QTreeWidgetItemIterator it(trLauki); *it; ++it) {
        QTreeWidgetItem* n = *it;
        // Headings without a mark are skipped, since setting a state would give them a box.
        if (n->data(0, Qt::CheckStateRole).isNull()) continue;
        const int k = n->data(0, kIndekss).toInt();
        n->setCheckState(0, d.atzimetie.contains(m_v.rindas[size_t(k)].rec.FIELD_NAME) ? Qt::Checked
                                                                                       : Qt::Unchecked);
    }
    m_zimeSarakstus = false;
    // The reverse of stavoklisNoLogiem: without it the next save would overwrite the loaded values
    // with what the widgets still showed.
    SummesanaFlag->setItemIndex(m_s.summesanaFlag);
    SummesanaStarpsumma->setChecked(m_s.starpsumma);
    Virsraksts1->setText(m_s.virsraksts1);
    Virsraksts2->setText(m_s.virsraksts2);
    Virsraksts3->setText(m_s.virsraksts3);
    Paraksts1->setText(m_s.paraksts);
    shDecimalSk->setText(m_s.decimalzimes);
    shLapasFormats->setItemIndex(m_s.lapa);
    paraditSarakstus();
    paraditFiltru();
    // A definition just read counts as saved, so closing without a change does not ask.
    m_saglabatais = darbs();
    // Reading may have stopped partway. What was read is already on screen by then, and the
    // message says why it ended.
    if (!d.kluda.isEmpty()) kluda(d.kluda);
}

// Runs the report: the definition is built and written to the temporary file, the browse shows the
// rows, and after the clerk confirms, the output goes to print or to a file. One statement,
// d.izpildamais, serves the browse, the exports and the print, so they share the same columns and
// filter.
void TBrevnikMain::MakeAtskaite() {
    PasleptRedaktorus();
    if (!Sesija.ZOVADE_DB) return;
    // without a column there is no statement to run
    if (m_s.ailes.empty()) {
        kluda(TranslateLine(
            kBrevnikForma, QStringLiteral("NavAilu"),
            QStringLiteral("Atskaitei nav izvēlēta neviena aile: atzīmējiet vismaz vienu lauku !!!")));
        return;
    }
    stavoklisNoLogiem();
    const BrevnikDefinicija d = BrevnikSQL(m_s, m_v);
    if (!d.kluda.isEmpty()) {
        StatusBar1->setText(d.kluda);
        kluda(d.kluda);
        return;
    }
    try {
        RakstitDefiniciju(PagaiduDefinicija(), d.rindas);
    } catch (const core::Error& e) {
        kluda(e.message());
        return;
    }
    db::Connection& c = *Sesija.ZOVADE_DB;
    // the browse is the builder's own window: a window of its own would be closed by the program's
    // end before the builder, which would then destroy it a second time
    if (!m_browse) m_browse = new TBrevnikBrowse(this);
    // The browse is created once and prepared anew for each run with that run's statement and
    // columns.
    m_browse->Sagatavot(c, d.izpildamais, m_s.ailes, Sesija.LietotajaVards);
    m_browse->showModal(this);
    // Leaving the browse without confirming ends the run here, with no output and the column
    // widths unchanged.
    if (!m_browse->apstiprinats()) return;
    // the widths the clerk dragged belong to the report's columns from now on
    const std::vector<MyRec>& platumi = m_browse->ailes();
    // The browse was given these columns in this order, so widths are matched by position; the
    // loop stops at the shorter of the two. The widths stay in m_s and so reach the next
    // definition built from it.
    for (size_t i = 0; i < m_s.ailes.size() && i < platumi.size(); ++i)
        m_s.ailes[i].pikseli = platumi[i].pikseli;
    const QString fails = NameDBF->text();
    const int veids = rdOutputFile->itemIndex();
    if (veids == 0) {
        DrukatAtskaiti(d);
        return;
    }
    try {
        // The busy state lives inside the try block, so it has ended before a message is shown,
        // whether the export returns or throws.
        ui::Busy b;
        if (veids == 1) {
            // On false the exporter has already told the clerk, so the run ends without a second
            // message and without the one for success.
            if (!EksportetXLSX(c, fails, d.izpildamais, m_utf8)) return;
        } else
            OutputToCSV(c, fails, d.izpildamais, m_s.ailes);
    } catch (const core::Error& e) {
        // nothing was put in place, so no success is reported
        kluda(BrevnikKluda(Sesija.AutoSavienojums(), Sesija.LietotajaVards,
                           QStringLiteral("TBrevnikMain::MakeAtskaite"), e));
        return;
    }
    ui::msg().show(veids == 1 ? TranslateLine(kBrevnikForma, QStringLiteral("MakeAtskaite1"),
                                              QStringLiteral("Dati noeksportēti XLSX formātā !!!"))
                              : TranslateLine(kBrevnikForma, QStringLiteral("MakeAtskaite2"),
                                              QStringLiteral("Dati noeksportēti CSV formātā !!!")),
                   {}, ui::Icon::Info);
}

// Hands the run to the print form. The titles and signature come from the widgets; the columns
// come from m_s and already carry the widths dragged in the browse, because MakeAtskaite takes
// those over before it calls this.
void TBrevnikMain::DrukatAtskaiti(const BrevnikDefinicija& d) {
    // a new form for every run, freed when its preview closes
    TPrBrevnik f(*Sesija.ZOVADE_DB);
    UzstaditSesiju(f, Sesija.LietotajaDati(), Sesija.FirmasDati());
    f.Virsraksts1 = Virsraksts1->text();
    f.Virsraksts2 = Virsraksts2->text();
    f.Virsraksts3 = Virsraksts3->text();
    f.Paraksts = Paraksts1->text();
    f.Vaicajums = d.izpildamais;
    // The page gets the filter in the clerk's words; the statement above carries the same filter
    // in its SQL form.
    f.Filtrs = d.filtraTeksts;
    f.Ailes = m_s.ailes;
    f.Sumet = m_s.sumet;
    f.Grupet = m_s.grupet;
    f.Starpsumma = SummesanaStarpsumma->isChecked();
    f.Decimalzimes = TPrBrevnik::DecimalzimesNo(shDecimalSk->text());
    f.QuickRep1.preview(this);
}
