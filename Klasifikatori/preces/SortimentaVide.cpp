/*
 * Shows goods in a grid one page at a time, narrowed by ten value selectors, a supplier, a date, a
 * STOP choice and a search text. Parametri() gathers the widgets into one parameter object, and
 * both the page load and the XLSX export take their filter and sorting from it. IeladetSarakstu()
 * is the centre: it rebuilds Kolonnas and Virsraksti from the settings, reads Lapa, and then
 * resets the model, which holds no rows itself and reads all three from the window. The column
 * choice, IzveletieLauki, is text between bars: titles for ordinary columns, field names for
 * department columns. It is kept in the registry with the window's position, while the grid is
 * first filled when the window is shown.
 */
#include "Klasifikatori/preces/SortimentaVide.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/SortimAgentuAtlase.h"
#include "Klasifikatori/preces/SortimAtverums.h"
#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "Klasifikatori/preces/SortimentaRezgisDati.h"
#include "Klasifikatori/preces/TekAtlikPaNodalam.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/EksportaVieta.h"
#include "common/output/Excelexport.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Atlikumi.h"
#include "sesija/Kludas.h"
#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The constructor reads this key and the destructor writes it, so a renamed value must be changed
// in both.
const QString svAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\SortmentaVide");

// The grid's columns before the reload renames them.
QList<QPair<QString, QString>> svKolonnas() {
    // The first text is the field looked up in the page, the second the title. Titles double as
    // identifiers: the saved column choice and the translation keys are built from them, so
    // rewording one here loses both for that column.
    QList<QPair<QString, QString>> k{{"shNeaktiva", "STOP Prece"},
                                     {"ARTIKULS2", "EAN"},
                                     {"ARTIKULS", "FVirsel"},
                                     {"ARTIKULS7", "Tehniskais artikuls"},
                                     {"ARTIKULS6", "Piegādātāja artikuls"},
                                     {"PREC_NOS", "Zovade nosaukums"}};
    // Fifteen fixed slots for assortment kinds. The reload names them from the list of kinds, and
    // a slot still titled "-" stays hidden. Parametri() cuts the kinds to the same fifteen, so the
    // two numbers must change together.
    for (int n = 1; n <= 15; ++n)
        k.append({QStringLiteral("Sortim%1").arg(n), QStringLiteral("-")});
    // These titles stay as they are, unlike the price columns that follow, which carry their field
    // name only until the reload puts the price's name in.
    k.append(QPair<QString, QString>(QStringLiteral("NEWIEPCENA"), QStringLiteral("Iep.cena bez PVN")));
    k.append(QPair<QString, QString>(QStringLiteral("NEWIEPCENA2"), QStringLiteral("2.Iep.cena bez PVN")));
    for (const char* c :
         {"PARDCENA2",  "PARDCENA3",  "PIECEN3",    "PARDCENA4",  "PIECEN4",    "PARDCENA5",  "PIECEN5",
          "PARDCENA6",  "PIECEN6",    "PARDCENA7",  "PIECEN7",    "PARDCENA9",  "PARDCENA10", "PARDCENA11",
          "PARDCENA12", "PARDCENA13", "PARDCENA14", "PARDCENA15", "PARDCENA16", "PIECEN12",   "PIECEN13",
          "PIECEN14",   "NEWCENA8",   "NEWCENA15",  "NEWCENA16"})
        k.append({QLatin1String(c), QLatin1String(c)});
    const std::pair<const char*, const char*> parejas[] = {{"BONUS_PROC", "Klienta bonusa %"},
                                                           {"AKCIJAS_VEIDS_1", "1. akcija"},
                                                           {"AKCIJAS_VEIDS_2", "2. Akcija"},
                                                           {"NEWCENDAT", "Akcijas cena no"},
                                                           {"PIEGADATAJS", "Piegādātājs"},
                                                           {"IDKODS", "Pieg.kods"},
                                                           {"Kategorija", "Kategorija"},
                                                           {"PR_GRUPA", "Preču grupa"},
                                                           {"VALSTS", "Valsts"},
                                                           {"PIEGSK", "Pasūt.reizes"},
                                                           {"SKKASTE", "Sk.iepak."},
                                                           {"MIN_PASUT", "Min.pasūt"},
                                                           {"PASUT_SOLIS", "Solis pasūt"},
                                                           {"PardMervien", "Pārdoš.mērvien."},
                                                           {"LITRAZA", "Svars(Netto)"},
                                                           {"ST_PIEG_VEIDS", "Stand.pieg.veids"},
                                                           {"FAKT_PIEG_VEIDS", "Fakt.pieg.veids"},
                                                           {"ShKomentars", "Piezīmes"},
                                                           {"IEVDAT", "Ievad.datums"},
                                                           {"LOGISTIKA", "Loģistikas %"},
                                                           {"BONUSS", "Zovade bonusa %"},
                                                           {"DRN_PROCENTS", "DRN %"},
                                                           {"TRANSPORTS", "Transporta sum."},
                                                           {"AKCIZNOD", "Akcīz.nod.summa"},
                                                           {"APLIMESANA", "Aplīmēšana"},
                                                           {"NET_CENA", "Net.cena"},
                                                           {"FIELD3", "Lauks 3"},
                                                           {"FIELD4", "Lauks 4"},
                                                           {"FIELD5", "Lauks 5"},
                                                           {"FIELD6", "Lauks 6"}};
    for (const auto& [l, v] : parejas)
        k.append({QLatin1String(l), QString::fromUtf8(v)});
    return k;
}

// The settings row's texts in the columns given (empty when there is no row).
QStringList svIestatijumi(db::Connection& c, const QString& tabula, const QStringList& kolonnas) {
    // the table and column names are fixed by the callers
    db::Query q(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(kolonnas.join(QLatin1Char(',')), tabula));
    q.open();
    QStringList r;
    // One text comes back for each column asked, even from an empty table, so callers may index
    // the result without checking its size.
    for (int i = 0; i < kolonnas.size(); ++i)
        r << (q.eof() ? QString() : q.field(i).asString());
    return r;
}

// The order FIELD3 to FIELD6 matters: the selectors find a name by i - 6 and the reload by the
// digit in the field name.
const QStringList svLaukuNosaukumi{"N_KLPREC_FIELD3_NAME", "N_KLPREC_FIELD4_NAME", "N_KLPREC_FIELD5_NAME",
                                   "N_KLPREC_FIELD6_NAME"};

// Gives the cell colour when fons is true and the matching text colour when it is false. For Nav
// the colour is invalid, which data() turns into an empty value so that the view paints its
// default.
QColor svKrasa(SortimentaKrasa k, bool fons) {
    switch (k) {
    case SortimentaKrasa::Zala:
        return fons ? QColor(Qt::green) : QColor(Qt::white);
    case SortimentaKrasa::Dzeltena:
        return fons ? QColor(Qt::yellow) : QColor(Qt::black);
    case SortimentaKrasa::Zila:
        return fons ? QColor(Qt::blue) : QColor(Qt::white);
    case SortimentaKrasa::Sarkana:
        return fons ? QColor(Qt::red) : QColor(Qt::white);
    case SortimentaKrasa::Nav:
        break;
    }
    return {};
}

} // namespace

// The page's rows by the window's columns; colours as the workbench has always painted them.
class TSortimentaVide::Modelis : public QAbstractTableModel {
public:
    explicit Modelis(TSortimentaVide* v) : QAbstractTableModel(v), m_v(v) {}
    // Must run after each change of Lapa or Kolonnas, because it caches where each grid column
    // lies in a page row. With a stale cache the cells would show values of other fields.
    void atjaunot() {
        beginResetModel();
        m_indeksi.clear();
        for (const auto& k : m_v->Kolonnas)
            m_indeksi.push_back(m_v->Lapa.lauks(k.first));
        // The reset ends before the header is touched: only then does the header have as many
        // sections as Kolonnas, and the arrow and the widths below are set by section number.
        endResetModel();
        // the sorted column's title carries the arrow; a click's own flip is overwritten here
        int k = -1;
        // When the sort field has no column of its own, k stays -1 and the arrow is hidden.
        for (int i = 0; i < m_v->Kolonnas.size() && k < 0; ++i)
            if (m_v->Kolonnas.at(i).first == m_v->KartosanasLauks) k = i;
        QHeaderView* h = m_v->grdSaraksts->horizontalHeader();
        h->setSortIndicatorShown(k >= 0);
        h->setSortIndicator(k, m_v->Dilstosi ? Qt::DescendingOrder : Qt::AscendingOrder);
        // every title whole: a column is at least as wide as its caption and the sort arrow
        for (int i = 0; i < h->count(); ++i)
            h->resizeSection(i, qMax(h->defaultSectionSize(), h->sectionSizeHint(i)));
    }
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(m_v->Lapa.rindas.size());
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(m_v->Kolonnas.size());
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || s < 0 || s >= m_v->Kolonnas.size()) return {};
        // Virsraksti is empty until the first load, so the untranslated title from Kolonnas stands
        // in for it.
        if (role == Qt::DisplayRole) return m_v->Virsraksti.value(s, m_v->Kolonnas.at(s).second);
        return {};
    }
    QVariant data(const QModelIndex& i, int role) const override {
        // Before the first atjaunot() the cache is empty and the index becomes -1. A column whose
        // field the page lacks is treated the same way: the cell is blank and has no colour.
        const int ix = m_indeksi.value(i.column(), -1);
        if (ix < 0 || i.row() >= rowCount()) return {};
        const QVector<QVariant>& r = m_v->Lapa.rindas[size_t(i.row())];
        const QString lauks = m_v->Kolonnas.at(i.column()).first;
        if (role == Qt::DisplayRole) {
            const QVariant v = r.value(ix);
            // Prices in PIECEN columns keep three decimals and other fractional numbers two: 1.5
            // becomes "1.500" in PIECEN3 and "1.50" in PARDCENA3.
            if (v.typeId() == QMetaType::Double)
                return QString::number(v.toDouble(), 'f', lauks.startsWith(QLatin1String("PIECEN")) ? 3 : 2);
            if (v.typeId() == QMetaType::QDateTime)
                return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
            return v;
        }
        // The name prefix is nine characters long and the rest is the department's key, so
        // "ISNODALA_12" gives 12 through mid(9).
        if (lauks.startsWith(QLatin1String("ISNODALA_")) &&
            (role == Qt::BackgroundRole || role == Qt::ForegroundRole)) {
            const bool analize = m_v->chkAtlikAnalize->isChecked();
            // The stock is asked for while the cell is being painted, once for the background and
            // once for the text, and only with the analysis ticked. This is why ticking the box
            // needs a repaint and no reload, and why the analysis makes scrolling dearer. Field 0
            // of a page row is used as the goods key.
            const double atl = analize ? TekosaisAtlikums(m_v->Sesija, r.value(0).toInt(),
                                                          lauks.mid(9).toInt(), QStringLiteral("K"))
                                       : 0;
            const QColor k =
                svKrasa(NodalasSunasKrasa(atl, analize, r.value(ix).toString()), role == Qt::BackgroundRole);
            return k.isValid() ? QVariant(k) : QVariant();
        }
        if (role == Qt::TextAlignmentRole && lauks.startsWith(QLatin1String("ISNODALA_")))
            return int(Qt::AlignCenter);
        // The actual delivery kind turns dark green when it differs from the standard one in the
        // same row.
        if (role == Qt::ForegroundRole && lauks == QLatin1String("FAKT_PIEG_VEIDS") &&
            r.value(ix).toString() != r.value(m_v->Lapa.lauks(QStringLiteral("ST_PIEG_VEIDS"))).toString())
            return QColor(Qt::darkGreen);
        if (role == Qt::ForegroundRole && lauks == QLatin1String("NEWIEPCENA")) {
            // the supplier's colour is stored as blue-green-red
            const qint64 c = r.value(m_v->Lapa.lauks(QStringLiteral("COLOR_IEP_C"))).toLongLong();
            // The lowest byte is red: 255 paints pure red and 16711680 (255 * 65536) pure blue.
            // Zero counts as no colour, so the default text colour stays.
            if (c != 0) return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
        }
        return {};
    }

private:
    TSortimentaVide* m_v;
    // For each grid column, the position of its field in a page row, negative when the page has no
    // such field.
    QVector<int> m_indeksi;
};

TSortimentaVide::TSortimentaVide(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SortimentaVide")), Sesija(dati) {
    keepOwnGeometry();
    setWindowTitle(QStringLiteral("Sortimenta vide"));
    resize(1100, 700);
    // The columns must be there before the model is attached further down, since the view asks it
    // for their number and titles at once.
    Kolonnas = svKolonnas();
    auto* v = new QVBoxLayout(this);
    auto* atl = new QGridLayout;
    auto kombo = [this](const char* vards) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(vards));
        // the group selectors carry their keys after a hundred blanks and supplier names run long:
        // the combos take the room of the selector grid, never the width of their longest item
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(20);
        return c;
    };
    cmbSortiments = kombo("cmbSortiments");
    cmbNodalas = kombo("cmbNodalas");
    atl->addWidget(cmbSortiments, 0, 0);
    atl->addWidget(cmbNodalas, 0, 1);
    // The place in this array is the selector's number everywhere: the button names, the headings
    // and column names in aizpilditAtlasitajus() and the pointers in Parametri() follow the same
    // order. Numbers 0 and 1 hold goods groups with keys (kind 1), the other eight plain text
    // values (kind 2).
    const char* vardi[10] = {"cmbKategorijas",  "cmbGrupas",        "cmbStandPiegVeids", "cmbFaktPiegVeids",
                             "cmbZelvoAkcijas", "cmbBruntaAkcijas", "cmbField3",         "cmbField4",
                             "cmbField5",       "cmbField6"};
    const char* pogas[10] = {"spKategorijas",  "spPrecuGrupas",   "spStandPiegVeids", "spFaktPiegVeids",
                             "spZelvoAkcijas", "spBruntaAkcijas", "spField3",         "spField4",
                             "spField5",       "spField6"};
    for (int i = 0; i < 10; ++i) {
        Atlasitaji[i] = kombo(vardi[i]);
        auto* b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QLatin1String(pogas[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { atlasitajaPoga(i); });
        // choosing all or one value drops the marks; the marked-values entry keeps them
        connect(Atlasitaji[i], &QComboBox::activated, this, [this, i] {
            // The items are copied out, cleaned by NotiritAtzimes() and written back by place.
            // Only the texts change, so the current choice stays. The signal comes from a user's
            // pick and not from filling the list by code.
            SortimAtlasitajs a{{}, Atlasitaji[i]->currentIndex(), i < 2 ? 1 : 2};
            for (int j = 0; j < Atlasitaji[i]->count(); ++j)
                a.vienumi << Atlasitaji[i]->itemText(j);
            NotiritAtzimes(a);
            for (int j = 0; j < a.vienumi.size(); ++j)
                Atlasitaji[i]->setItemText(j, a.vienumi.at(j));
            // Places 0 and 1 mean all groups and the marked groups. The stock analysis needs one
            // single group, so it is switched off as soon as the choice no longer names one.
            if (i == 1 && Atlasitaji[1]->currentIndex() < 2) chkAtlikAnalize->setChecked(false);
        });
        auto* h = new QHBoxLayout;
        h->addWidget(Atlasitaji[i], 1);
        h->addWidget(b);
        // Four selectors to a row, starting under the first row: number 5 goes to row 2, column 1,
        // and the last, number 9, to row 3, column 1. An eleventh would still fit in row 3, but a
        // thirteenth would run into the search row.
        atl->addLayout(h, 1 + i / 4, i % 4);
    }
    shAtlase = new QLineEdit(this);
    shAtlase->setObjectName(QStringLiteral("shAtlase"));
    connect(shAtlase, &QLineEdit::returnPressed, this, [this] { IeladetSarakstu(); });
    atl->addWidget(shAtlase, 4, 0);
    cmbPiegadatajs = kombo("cmbPiegadatajs");
    chkVisiPiegadataji = new QCheckBox(QStringLiteral("Visi"), this);
    chkVisiPiegadataji->setObjectName(QStringLiteral("chkVisiPiegadataji"));
    chkVisiPiegadataji->setChecked(true);
    // While "Visi" is ticked the supplier is ignored, so picking one has to clear the tick to take
    // effect. Filling the list by code does not send this signal and leaves the tick alone.
    connect(cmbPiegadatajs, &QComboBox::activated, this, [this] { chkVisiPiegadataji->setChecked(false); });
    atl->addWidget(cmbPiegadatajs, 4, 1);
    atl->addWidget(chkVisiPiegadataji, 4, 2);
    dtAkcijasNo = new QDateEdit(core::today(), this);
    dtAkcijasNo->setObjectName(QStringLiteral("dtAkcijasNo"));
    chkVisAkcCenaNoDat = new QCheckBox(QStringLiteral("Visi"), this);
    chkVisAkcCenaNoDat->setObjectName(QStringLiteral("chkVisAkcCenaNoDat"));
    chkVisAkcCenaNoDat->setChecked(true);
    auto* akc = new QHBoxLayout;
    akc->addWidget(new QLabel(QStringLiteral("Akc.cena no lielāka par"), this));
    akc->addWidget(dtAkcijasNo);
    akc->addWidget(chkVisAkcCenaNoDat);
    atl->addLayout(akc, 4, 3);
    rdSTOP = new ui::RadioGroup(this, QStringLiteral("rdSTOP"), QStringLiteral("STOP"),
                                {"Visas zovade", "Stop zovade", "Atļautās zovade"}, 3);
    rdSTOP->setItemIndex(0);
    atl->addWidget(rdSTOP, 5, 0, 1, 2);
    chkAtlikAnalize = new QCheckBox(QStringLiteral("Analizēt preču atlikumus"), this);
    chkAtlikAnalize->setObjectName(QStringLiteral("chkAtlikAnalize"));
    // Bound to clicked and not to toggled, so the handler can untick the box itself without being
    // called again.
    connect(chkAtlikAnalize, &QCheckBox::clicked, this, [this] { chkAtlikAnalizeClick(); });
    atl->addWidget(chkAtlikAnalize, 5, 2);
    v->addLayout(atl);

    grdSaraksts = new QTableView(this);
    grdSaraksts->setObjectName(QStringLiteral("grdSaraksts"));
    m_modelis = new Modelis(this);
    grdSaraksts->setModel(m_modelis);
    grdSaraksts->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSaraksts->horizontalHeader()->setSectionsClickable(true);
    connect(grdSaraksts->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        // The name is passed as a copy, because the reload behind this call replaces Kolonnas. A
        // section outside the list gives an empty name, the same as the refresh button sends.
        grdSarakstsTitleClick(k >= 0 && k < Kolonnas.size() ? Kolonnas.at(k).first : QString());
    });
    grdSaraksts->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* karte = new QAction(QStringLiteral("Preču kartiņa"), grdSaraksts);
    karte->setObjectName(QStringLiteral("Preukartia1"));
    connect(karte, &QAction::triggered, this, [this] {
        const QModelIndex i = grdSaraksts->currentIndex();
        if (!i.isValid()) return;
        Tn_klprec* w = CreateN_klprec(nullptr, Sesija);
        // Field 0 of the row is the goods key, the same one the stock colours use.
        w->GaidosaPrece = Lapa.rindas[size_t(i.row())].value(0).toInt();
        w->showNonModal();
        w->MekletPreciPecISN(w->GaidosaPrece);
    });
    grdSaraksts->addAction(karte);
    auto* klients = new QAction(QStringLiteral("Klienta kartiņa"), grdSaraksts);
    klients->setObjectName(QStringLiteral("Klientakartia1"));
    connect(klients, &QAction::triggered, this, [this] { Klientakartia1Click(); });
    grdSaraksts->addAction(klients);
    auto* atlikumi = new QAction(QStringLiteral("Tekošie atlikumi"), grdSaraksts);
    atlikumi->setObjectName(QStringLiteral("Tekoieatlikumi1"));
    connect(atlikumi, &QAction::triggered, this, [this] { Tekoieatlikumi1Click(); });
    grdSaraksts->addAction(atlikumi);
    v->addWidget(grdSaraksts, 1);

    auto* apaksa = new QHBoxLayout;
    lbExportProcess = new QLabel(QStringLiteral("Exporta ieraksts : 1"), this);
    lbExportProcess->setObjectName(QStringLiteral("lbExportProcess"));
    lbExportProcess->hide();
    apaksa->addWidget(lbExportProcess);
    const std::pair<const char*, const char*> p[] = {{"btAtverums", "Atvērums"},
                                                     {"btPapildgrupa", "Preču grupas menedžeris"},
                                                     {"btRefresh", "Atjaunot datus"},
                                                     {"btExpCSV", "Eksports uz XLSX"},
                                                     {"btClose", "Aizvērt"}};
    // The buttons are found again by these object names when they are connected below, so a name
    // changed here must be changed there too, or the button does nothing.
    for (const auto& [vards, teksts] : p) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        apaksa->addWidget(b);
    }
    connect(findChild<QPushButton*>(QStringLiteral("btAtverums")), &QPushButton::clicked, this,
            [this] { btAtverumsClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btPapildgrupa")), &QPushButton::clicked, this,
            [this] { btPapildgrupaClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btRefresh")), &QPushButton::clicked, this,
            [this] { grdSarakstsTitleClick(QString()); });
    connect(findChild<QPushButton*>(QStringLiteral("btExpCSV")), &QPushButton::clicked, this,
            [this] { btExpCSVClick(); });
    // Closing hides the window and keeps it alive with its filters and sorting. The registry
    // values are therefore written when the window is destroyed, not at each closing.
    connect(findChild<QPushButton*>(QStringLiteral("btClose")), &QPushButton::clicked, this,
            [this] { hide(); });
    v->addLayout(apaksa);

    CreateSortimComboAtlase(this);
    reg::RegKey r;
    // If the key cannot be opened, as before anything has been saved, the default size, an empty
    // column choice and the initial FreezeLauki remain. The empty choice is filled by the first
    // reload.
    if (r.openKey(svAtslega, false)) {
        // Left and Top are read without a test of their own because the destructor writes all four
        // numbers together.
        if (r.valueExists(QStringLiteral("Width")) && r.valueExists(QStringLiteral("Height")))
            setGeometry(r.readInteger(QStringLiteral("Left")), r.readInteger(QStringLiteral("Top")),
                        r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
        if (r.valueExists(QStringLiteral("IzveletieLauki")))
            IzveletieLauki = r.readString(QStringLiteral("IzveletieLauki"));
        if (r.valueExists(QStringLiteral("FreezeLauki")))
            FreezeLauki = r.readInteger(QStringLiteral("FreezeLauki"));
    }
    // Comes after all selectors exist, since it fills each of them. The goods themselves are not
    // read here but in showEvent().
    aizpilditAtlasitajus();
    TranslateForm(this);
}

TSortimentaVide::~TSortimentaVide() {
    reg::RegKey r;
    if (r.openKey(svAtslega, true)) {
        r.writeInteger(QStringLiteral("Left"), x());
        r.writeInteger(QStringLiteral("Top"), y());
        r.writeInteger(QStringLiteral("Width"), width());
        r.writeInteger(QStringLiteral("Height"), height());
        r.writeString(QStringLiteral("IzveletieLauki"), IzveletieLauki);
        r.writeInteger(QStringLiteral("FreezeLauki"), FreezeLauki);
    }
    // the grid's model reads the columns and rows of this window: hide while they are still here
    hide();
    // The model is a child object, deleted by the base class after Kolonnas and Lapa are gone.
    // Detached here, it cannot be asked for cells in between.
    grdSaraksts->setModel(nullptr);
}

// Reads every selection list anew and so resets the choices to their first entry. The order of the
// leading entries is a contract with Parametri() and the click handlers, which test places and not
// texts.
void TSortimentaVide::aizpilditAtlasitajus() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    auto saraksts = [&c](const QString& sql) {
        QStringList r;
        db::Query q(c, sql);
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    };
    m_veidi = SortimentaVeiduSaraksts(c);
    cmbSortiments->clear();
    // the choices are read by their place, never by their wording
    cmbSortiments->addItems(QStringList{TranslateLine(objectName(), QStringLiteral("cmbSortiments0"),
                                                      QStringLiteral("Viss sortiments")),
                                        TranslateLine(objectName(), QStringLiteral("cmbSortiments1"),
                                                      QStringLiteral("Tikai ar sortimentu"))} +
                            m_veidi);
    // Holds four texts even without a settings row, which keeps the at(i - 6) below within range.
    const QStringList lietotaja = svIestatijumi(c, QStringLiteral("N_ISI2"), svLaukuNosaukumi);
    const std::pair<const char*, const char*> virsraksti[10] = {
        {"Visas kategorijas", "Atlasītās kategorijas"},
        {"Visas preču grupas", "Atlasītās preču grupas"},
        {"Visi standarta piegādes veidi", "Atasītie standarta piegādes veidi"},
        {"Visi faktiskie piegādes veidi", "Atlasītie faktiskie piegādes veidi"},
        {"Visas zelvo! akc.", "Atlasītās zelvo! akc."},
        {"Visas BRUNTA akc.", "Atlasītās BRUNTA akc."},
        {"Visas %1", "Atlasītās %1"},
        {"Visas %1", "Atlasītās %1"},
        {"Visas %1", "Atlasītās %1"},
        {"Visas %1", "Atlasītās %1"}};
    const char* kolonnas[8] = {"ST_PIEG_VEIDS", "FAKT_PIEG_VEIDS", "AKCIJAS_VEIDS_1", "AKCIJAS_VEIDS_2",
                               "FIELD3",        "FIELD4",          "FIELD5",          "FIELD6"};
    for (int i = 0; i < 10; ++i) {
        QComboBox* a = Atlasitaji[i];
        a->clear();
        const QString pielikums = i >= 6 ? lietotaja.at(i - 6) : QString();
        // the first two choices (all, the selected) are read by their place; the user's fields share one
        // pair of rows, their name in place
        const QString k =
            i >= 6 ? QStringLiteral("AtlasitajsLietotaja") : QStringLiteral("Atlasitajs%1").arg(i);
        a->addItem(TranslateLine(objectName(), k + QStringLiteral("Visi"),
                                 QString::fromUtf8(virsraksti[i].first), {pielikums}));
        a->addItem(TranslateLine(objectName(), k + QStringLiteral("Atlasitie"),
                                 QString::fromUtf8(virsraksti[i].second), {pielikums}));
        if (i < 2) {
            // Selector 0 lists the groups without a parent and selector 1 those that have one. The
            // group with key 1 is left out of both.
            db::Query q(c, QStringLiteral(
                               "SELECT ISN, GNOS FROM N_PRGRUP WHERE ISPARENT%1 0 AND ISN<>1 ORDER BY GNOS")
                               .arg(i == 0 ? QStringLiteral("=") : QStringLiteral("<>")));
            // The key travels inside the item text, after the blanks and a bar, and not as item
            // data. Name "A" with key 7 becomes "A", 100 blanks and "|7" in selector 0, or 200
            // blanks in selector 1. Any code that changes these texts must keep the tail.
            for (q.open(); !q.eof(); q.next())
                a->addItem(q.field(1).asString() + QString(i == 0 ? 100 : 200, QLatin1Char(' ')) +
                           QLatin1Char('|') + QString::number(q.field(0).asInt64()));
        } else {
            // the column names are fixed here
            a->addItems(
                saraksts(QStringLiteral("SELECT DISTINCT %1 FROM N_KLPREC WHERE %1 IS NOT NULL AND %1<>'' "
                                        "ORDER BY 1")
                             .arg(QLatin1String(kolonnas[i - 2]))));
        }
    }
    cmbNodalas->clear();
    // This entry carries no key, which is why Parametri() asks for a place above 0 before it reads
    // one.
    cmbNodalas->addItem(
        TranslateLine(objectName(), QStringLiteral("cmbNodalas0"), QStringLiteral("Visas nodaļas")));
    {
        // Only departments flagged as taking part in the assortment can be chosen as a filter.
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS='T' ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbNodalas->addItem(q.field(1).asString(), q.field(0).asInt64());
    }
    cmbPiegadatajs->clear();
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIEGADAT='T' ORDER BY GNOS"));
        for (q.open(); !q.eof(); q.next())
            cmbPiegadatajs->addItem(q.field(1).asString(), q.field(0).asInt64());
    }
}

// The dialog works on the selector itself, so both the selector and its kind must be set before
// Aizpildit(). The grid is not reloaded afterwards: new marks count from the next load.
void TSortimentaVide::atlasitajaPoga(int i) {
    TSortimComboAtlase* d = CreateSortimComboAtlase(this);
    d->Atlasitajs = Atlasitaji[i];
    d->AtlasitajaVeids = i < 2 ? 1 : 2;
    d->Aizpildit();
    d->showModal();
}

// Reads the widgets afresh at each call and changes nothing. It relies on m_veidi and
// IzveletieLauki being up to date, so the reload renews those first.
SortimentaVidesParametri TSortimentaVide::Parametri() const {
    SortimentaAtlasesIevade i;
    i.meklet = shAtlase->text();
    SortimAtlasitajs* a[10] = {&i.kategorijas, &i.grupas,   &i.standPieg, &i.faktPieg, &i.akcijas1,
                               &i.akcijas2,    &i.lauki[0], &i.lauki[1],  &i.lauki[2], &i.lauki[3]};
    for (int k = 0; k < 10; ++k) {
        a[k]->veids = k < 2 ? 1 : 2;
        a[k]->tekosais = Atlasitaji[k]->currentIndex();
        // All item texts go along, not just the current one, because the marks and the group keys
        // live in the texts.
        for (int j = 0; j < Atlasitaji[k]->count(); ++j)
            a[k]->vienumi << Atlasitaji[k]->itemText(j);
    }
    // with "Visi" unticked and no supplier picked, nothing narrows by supplier
    if (!chkVisiPiegadataji->isChecked() && cmbPiegadatajs->currentIndex() >= 0)
        i.piegadatajs = cmbPiegadatajs->currentData().toLongLong();
    // With the box ticked the date stays unset in the input, whatever the date field shows.
    if (!chkVisAkcCenaNoDat->isChecked()) i.akcijasNo = dtAkcijasNo->date();
    i.menedzeri = Menedzeri;
    // No button chosen (-1) is taken as the first one, which means all goods.
    i.stop = qMax(0, rdSTOP->itemIndex());
    SortimentaVidesParametri p;
    p.atlase = SortimentaNosacijums(i);
    // Without a chosen sort field the rows are ordered by the goods name.
    p.kartosanasLauks = KartosanasLauks.isEmpty() ? QStringLiteral("PREC_NOS") : KartosanasLauks;
    p.dilstosi = Dilstosi;
    p.lapa = LapasNr;
    // Kinds beyond the fifteenth have no column to go to: of 17 kinds the last two are not
    // requested. The order must match the one the reload uses for the titles, or a kind's values
    // would stand under another's name.
    p.veidi = m_veidi.mid(0, 15);
    // Takes the department keys out of the column choice: "|Valsts||ISNODALA_12|" splits into
    // "Valsts" and "ISNODALA_12", and only the second yields a key, 12.
    for (const QString& d : IzveletieLauki.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (d.startsWith(QLatin1String("ISNODALA_"))) p.nodalas.push_back(d.mid(9).toLongLong());
    p.sortimentaFiltrs = qMax(0, cmbSortiments->currentIndex());
    if (cmbNodalas->currentIndex() > 0) p.nodalasFiltrs = cmbNodalas->currentData().toLongLong();
    return p;
}

// The order of steps matters: names from the settings, titles, the default choice built from those
// titles, department columns taken from the choice, and only then the page, whose parameters
// depend on all of these. The model is reset and columns are hidden last.
void TSortimentaVide::IeladetSarakstu() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    // price, promotion and user-field names as the settings hold them now
    QStringList k16;
    for (int n = 1; n <= 16; ++n)
        k16 << QStringLiteral("ISICENA%1NOS").arg(n);
    const QStringList cenas = svIestatijumi(c, QStringLiteral("N_ISI"), k16);
    // Places 0 and 1 are the promotion names and 2 to 5 the names of FIELD3 to FIELD6. The code
    // below counts on exactly this order.
    const QStringList isi2 = svIestatijumi(c, QStringLiteral("N_ISI2"),
                                           QStringList{"AKCIJAS1_NOS", "AKCIJAS2_NOS"} + svLaukuNosaukumi);
    m_veidi = SortimentaVeiduSaraksts(c);
    // the departments' columns are made anew from the choice
    QList<QPair<QString, QString>> k;
    // Without dropping the old department columns, each reload would append them once more.
    for (const auto& x : Kolonnas)
        if (!x.first.startsWith(QLatin1String("ISNODALA_"))) k.append(x);
    int sortim = 0;
    // titles that are the firm's own names are shown as the firm wrote them, a price's kind after its name
    QHash<QString, QString> firmasVardi;
    // Two titles are kept for a column. x.second is the fixed one, which the column choice is
    // matched against; firmasVardi holds what the user sees. Were a translated text put into
    // x.second, the saved choice would stop matching after a change of language.
    for (auto& x : k) {
        const QString& l = x.first;
        // An empty promotion name in the settings leaves the title the column already had.
        if (l == QLatin1String("AKCIJAS_VEIDS_1") && !isi2[0].isEmpty()) firmasVardi[l] = x.second = isi2[0];
        if (l == QLatin1String("AKCIJAS_VEIDS_2") && !isi2[1].isEmpty()) firmasVardi[l] = x.second = isi2[1];
        for (const auto& [pref, pielikums] : {std::pair{"PARDCENA", " Cena"}, std::pair{"PIECEN", " Piec."},
                                              std::pair{"NEWCENA", " Jaun.c."}})
            if (l.startsWith(QLatin1String(pref))) {
                // The digits after the prefix pick the price name: NEWCENA15 takes the fifteenth,
                // at place 14, and gets " Jaun.c." after it. Text that is no number gives 0 and
                // falls outside the range, which also guards the at() call.
                const int n = l.mid(int(qstrlen(pref))).toInt();
                if (n >= 1 && n <= 16) {
                    x.second = cenas.at(n - 1) + QLatin1String(pielikums);
                    firmasVardi[l] =
                        cenas.at(n - 1) + QLatin1Char(' ') +
                        TranslateLine(objectName(), QStringLiteral("Pielikums") + QLatin1String(pref),
                                      QString::fromUtf8(pielikums).trimmed());
                }
            }
        // FIELD3 maps to place 2 and FIELD6 to place 5: 2 + 6 - 3 = 5.
        if (l.startsWith(QLatin1String("FIELD")))
            firmasVardi[l] = x.second = isi2.value(2 + l.mid(5).toInt() - 3);
        // Kinds are handed out in the order of the columns. With three kinds, Sortim4 and later
        // get "-" again, so a slot freed since the last load is hidden.
        if (l.startsWith(QLatin1String("Sortim")))
            firmasVardi[l] = x.second = sortim < m_veidi.size() ? m_veidi.at(sortim++) : QStringLiteral("-");
    }
    // the default choice follows the captions the reload gives
    if (IzveletieLauki.isEmpty())
        for (const auto& x : k)
            if (!x.first.startsWith(QLatin1String("Sortim")) && !x.second.isEmpty())
                IzveletieLauki += QLatin1Char('|') + x.second + QLatin1Char('|');
    // Department columns appear in the order they have in the choice, after all others. The entry
    // is the field name, and the department's current name becomes the title.
    for (const QString& d : IzveletieLauki.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (d.startsWith(QLatin1String("ISNODALA_")))
            k.append({d, db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN=:I"),
                                             {{"I", d.mid(9).toLongLong()}})});
    Kolonnas = k;
    Virsraksti.clear();
    // Virsraksti runs parallel to Kolonnas by place. Names entered by the firm and department
    // names are shown as they are; the rest go through the translation, with the fixed title as
    // both the end of the key and the fallback text.
    for (const auto& x : Kolonnas)
        Virsraksti << (firmasVardi.contains(x.first) ? firmasVardi.value(x.first)
                       : x.second.trimmed().isEmpty() || x.first.startsWith(QLatin1String("ISNODALA_"))
                           ? x.second
                           : TranslateLine(objectName(), QStringLiteral("grdSaraksts.Caption.") + x.second,
                                           x.second));
    try {
        const ui::Busy gaidi; // one page read
        Lapa = IeladetSortimentaLapu(c, Parametri());
    } catch (const std::exception& e) {
        // The columns have already been replaced, so the old rows must not stay under them: the
        // page is emptied and the model reset before the error is reported.
        Lapa = {};
        m_modelis->atjaunot();
        MyErrorHandle(Sesija, QStringLiteral("TSortimentaVide::IeladetSarakstu"),
                      QString::fromUtf8(e.what()));
        return;
    }
    m_modelis->atjaunot();
    // Visibility is set for every column at each load, because the number and places of the
    // columns can differ from the load before.
    for (int i = 0; i < Kolonnas.size(); ++i)
        grdSaraksts->setColumnHidden(i, !KolonnaRedzama(i));
}

// One rule for both the grid and the export, so the file gets the columns seen on screen.
// Assortment kinds show when they have a name, departments whenever they are in Kolonnas, and the
// rest when their fixed title is in the choice.
bool TSortimentaVide::KolonnaRedzama(int i) const {
    const auto& [lauks, virsraksts] = Kolonnas.at(i);
    if (lauks.startsWith(QLatin1String("Sortim")))
        return virsraksts != QLatin1String("-") && i < Kolonnas.size();
    if (lauks.startsWith(QLatin1String("ISNODALA_"))) return true;
    return IzveletieLauki.contains(QLatin1Char('|') + virsraksts + QLatin1Char('|'));
}

// The common way into a reload for header clicks, the refresh button and showing the window; the
// last two pass an empty name. The sort field and direction must be settled first, as Parametri()
// reads them during the load.
void TSortimentaVide::grdSarakstsTitleClick(const QString& lauks) {
    MainitKartosanu(KartosanasLauks, Dilstosi, lauks);
    IeladetSarakstu();
}

void TSortimentaVide::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // The window is hidden rather than destroyed on closing, so data and setting names are read
    // again at each showing.
    grdSarakstsTitleClick(QString());
}

void TSortimentaVide::btAtverumsClick() {
    // Made at first use and kept for the next, so everything it shows has to be handed over anew
    // before each Aizpildit().
    if (!m_atverums) m_atverums = new TSortimAtverums(this, Sesija);
    m_atverums->Kolonnas.clear();
    for (const auto& x : Kolonnas)
        m_atverums->Kolonnas.append(x);
    // The dialog is given the fixed titles through Kolonnas, the same ones the choice is written
    // in. Its choice is taken back whichever way it was closed, and a reload follows because
    // department columns come from it.
    m_atverums->LaukuIzvele = IzveletieLauki;
    m_atverums->IesaldetoSkaits = FreezeLauki;
    m_atverums->Aizpildit();
    m_atverums->showModal();
    IzveletieLauki = m_atverums->LaukuIzvele;
    FreezeLauki = m_atverums->IesaldetoSkaits;
    IeladetSarakstu();
}

// Passes the chosen managers to the dialog and back. They narrow the rows through Parametri(),
// hence the reload at the end.
void TSortimentaVide::btPapildgrupaClick() {
    if (!m_menedzeri) m_menedzeri = new TSortimAgentuAtlase(this, Sesija);
    m_menedzeri->Menedzeri = Menedzeri;
    m_menedzeri->Aizpildit();
    m_menedzeri->showModal();
    Menedzeri = m_menedzeri->Menedzeri;
    IeladetSarakstu();
}

void TSortimentaVide::chkAtlikAnalizeClick() {
    // Places 0 and 1 are "all" and "the marked ones", so a single group starts at place 2. Without
    // one, the user is told and the tick is taken back.
    if (chkAtlikAnalize->isChecked() && Atlasitaji[1]->currentIndex() < 2) {
        ui::msg().show(TranslateLine(QStringLiteral("SortimentaVide"), QStringLiteral("chkAtlikAnalizeClick"),
                                     QStringLiteral("Jāatlasa viena preču grupa !!!")));
        chkAtlikAnalize->setChecked(false);
    }
    // Colours are worked out while painting, so a repaint is enough and the page is not read
    // again.
    grdSaraksts->viewport()->update();
}

// The current row's value of a statement field; null without a current row.
QVariant TSortimentaVide::RindasLauks(const QString& lauks) const {
    const QModelIndex i = grdSaraksts->currentIndex();
    // The row is checked against the page as well as the index, so callers need to test just for a
    // null value.
    if (!i.isValid() || size_t(i.row()) >= Lapa.rindas.size()) return {};
    return Lapa.rindas[size_t(i.row())].value(Lapa.lauks(lauks));
}

void TSortimentaVide::Klientakartia1Click() {
    const QVariant piegadatajs = RindasLauks(QStringLiteral("ISPRKLIENT"));
    // Null covers both no current row and goods without a supplier; in either case the command
    // does nothing.
    if (piegadatajs.isNull()) return;
    // The client with key 1 is treated as a system entry: a message appears instead of its card.
    if (piegadatajs.toInt() == 1) {
        ui::msg().show(TranslateLine(QStringLiteral("SortimentaVide"), QStringLiteral("Klientakartia1Click"),
                                     QStringLiteral("Sistēmas parametrs !!!")));
        return;
    }
    // the client card is another kind's window: it reads the client to show from the preset key
    if (auto* karte = dynamic_cast<ui::Form*>(OpenWindow(Window("n_klientEdit"), nullptr))) {
        // The key has to be set before the window is shown, as the card takes the client from it.
        karte->setProperty(PickedKeyProperty, piegadatajs.toInt());
        karte->showNonModal();
    }
}

void TSortimentaVide::Tekoieatlikumi1Click() {
    const QVariant prece = RindasLauks(QStringLiteral("ISN"));
    if (prece.isNull()) return;
    TTekAtlikPaNodalam* logs = CreateTekAtlikPaNodalam(this, Sesija);
    logs->ZovadeIsn = prece.toInt();
    logs->showModal();
}

void TSortimentaVide::btExpCSVClick() {
    const QString cels =
        EksportaVieta(QStringLiteral("Eksports uz XLSX"), QStringLiteral("SortimentaVide.XLSX"),
                      QStringLiteral("XLSX faili|*.XLSX|Visi faili|*.*"));
    // An empty path ends the export without a message.
    if (cels.isEmpty()) return;
    // Taken in grid order with the fixed titles of Kolonnas, not the translated ones in
    // Virsraksti.
    QList<QPair<QString, QString>> redzamas;
    for (int i = 0; i < Kolonnas.size(); ++i)
        if (KolonnaRedzama(i)) redzamas.append(Kolonnas.at(i));
    try {
        // The job uses the local list and path by reference, so it must finish before this method
        // returns. A false result leaves quietly, with the grid and page number untouched.
        if (!ui::runJob(this, QStringLiteral("Eksports uz XLSX"), [&](ui::IProgress& p) {
                SortimentaVideUzXLSX(*Sesija.ZOVADE_DB, Parametri(), redzamas, cels, p);
            }))
            return;
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TSortimentaVide::btExpCSVClick"), QString::fromUtf8(e.what()));
        return;
    }
    // After a successful export the grid goes back to the first page, and the message comes once
    // that page is loaded.
    LapasNr = 1;
    IeladetSarakstu();
    ui::msg().show(TranslateLine(QStringLiteral("SortimentaVide"), QStringLiteral("EksportaFails1"),
                                 QStringLiteral("Eksporta fails %1 izveidots !!!"), {cels}));
}

TSortimentaVide* GetSortimentaVide(QWidget* owner, TMainFormDati& dati) {
    // One window serves the whole program. While it lives, later calls get the same one and their
    // owner and dati are ignored. When its owner destroys it, the pointer turns null by itself and
    // the next call makes a new one.
    static QPointer<TSortimentaVide> logs;
    if (!logs) logs = new TSortimentaVide(owner, dati);
    return logs;
}
