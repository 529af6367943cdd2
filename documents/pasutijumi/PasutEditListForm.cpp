/*
 * Shows the order lines due for delivery in a period and lets the approved quantity be changed in
 * the grid. Filters and column clicks lead to AtjaunotSarakstu, which saves the row being edited,
 * runs the query and refills the grid. m_rindas holds the query result in grid order, so a row
 * number leads to the line's key and its last stored quantity. SaglabatRindu compares the typed
 * text with that quantity and writes real changes; it is called on leaving a row, before a refresh
 * and on closing.
 */
#include "documents/pasutijumi/PasutEditListForm.h"
#include "platform/core/Clock.h"

#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TPasutEditList* PasutEditList = nullptr;

namespace {

// The window's size is kept under this key: the constructor reads it and the destructor writes it.
const QString kEditListAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\PasutijumiEditList");

// The list's columns: field name and caption; only the approved quantity is edited.
struct EditListKolonna {
    const char* lauks;
    const char* virsraksts;
};
// The position in this table is the grid's column number. The texts built in AtjaunotSarakstu, the
// right-aligned column 3 and kEditListApst follow the same order, so moving an entry means
// changing them too.
const EditListKolonna kEditListKolonnas[] = {
    {"KLIENTS", "Pircējs"},   {"ARTIKULS", "Artikuls"},           {"PRECE", "Zovade nosaukums"},
    {"DAUDZUMS", "Daudzums"}, {"APSTIPRIN_DAUDZ", "Apst.daudz."}, {"NR_PAVADZ", "Pasūt. Nr."},
    {"IDKODS", "Kl.kods"}};
// Counted from 0, this is the APSTIPRIN_DAUDZ entry.
constexpr int kEditListApst = 4;

// A null quantity shows as an empty cell and 0 as a number; SaglabatRindu reads an empty cell back
// as null, so the two stay distinct.
QString apstTeksts(const db::Value& v) {
    return v.isNull() ? QString() : core::shortestText(v.toDouble());
}

} // namespace

TPasutEditList* GetPasutEditList(QWidget* owner, TMainFormDati& dati) {
    // The destructor clears the global pointer, so a window made after that counts as new and is
    // translated as well.
    const bool jauns = !PasutEditList;
    ui::getOrCreate(PasutEditList, owner, dati);
    if (jauns) TranslateForm(PasutEditList);
    return PasutEditList;
}

// There is no direction word in it, so the first click on a column title sorts ascending.
QString PasutEditListSakumaKartiba() {
    return QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.GNOS");
}

// From the starting order, a click on ARTIKULS gives "ARTIKULS ASCENDING" and a second one
// "ARTIKULS DESCENDING". "DESCENDING" doesn't contain "ASCENDING", so the test tells the two
// apart.
QString PasutEditListKartiba(const QString& tagadeja, const QString& kolonna) {
    QString atslega;
    if (kolonna == QLatin1String("KLIENTS"))
        atslega = QStringLiteral("N_KLIENT.GNOS, N_KLPREC.ARTIKULS");
    else if (kolonna == QLatin1String("IDKODS"))
        atslega = QStringLiteral("N_KLIENT.IDKODS, N_KLPREC.ARTIKULS");
    else
        for (const EditListKolonna& k : kEditListKolonnas)
            if (kolonna == QLatin1String(k.lauks)) atslega = kolonna;
    // A name that isn't in the column table leaves the order as it was. Just known column names
    // get into the text, which matters because it becomes part of the SQL.
    if (atslega.isEmpty()) return tagadeja;
    return atslega + (tagadeja.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                    : QStringLiteral(" ASCENDING"));
}

std::vector<PasutEditListRinda> PasutEditListRindas(db::Connection& c, const PasutEditListAtlase& a,
                                                    const QString& kartiba) {
    // The left joins keep lines whose client or goods record isn't found, until a goods group or
    // name filter is set: the missing goods fields can't satisfy it.
    QString sql = QStringLiteral(
        "SELECT O_PASPRC.ISN, O_PASPRC.DAUDZUMS, O_PASPRC.APSTIPRIN_DAUDZ, N_KLIENT.GNOS KLIENTS, "
        "N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_KLIENT.IDKODS, O_PASPAV.NR_PAVADZ FROM O_PASPAV "
        "JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN "
        "LEFT JOIN N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT "
        "LEFT JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE "
        "WHERE O_PASPAV.DAT_PIEGADE >= :DAT_NO AND O_PASPAV.DAT_PIEGADE < :DAT_LIDZ");
    // The upper bound is midnight after the last day and is itself excluded. A period of 3 May to
    // 3 May runs from 3 May 00:00 to before 4 May 00:00, so deliveries with a time of day are
    // included.
    db::Params p{{"DAT_NO", QDateTime(a.no, QTime())}, {"DAT_LIDZ", QDateTime(a.lidz.addDays(1), QTime())}};
    // The key 0 of the empty first entry in the pickers means no restriction, here and for the
    // buyer below.
    if (a.grupa > 0) {
        sql += QStringLiteral(" AND N_KLPREC.ISPRGRUPA = :GRUPA");
        p.set("GRUPA", a.grupa);
    }
    if (a.pircejs > 0) {
        sql += QStringLiteral(" AND O_PASPAV.ISKLIENT = :KLIENTS");
        p.set("KLIENTS", a.pircejs);
    }
    if (!a.nosaukums.isEmpty()) {
        sql += QStringLiteral(" AND N_KLPREC.GNOS STARTING WITH :NOS");
        p.set("NOS", a.nosaukums);
    }
    // the line key last keeps equal rows in a stable order
    sql += QStringLiteral(" ORDER BY ") + kartiba + QStringLiteral(", 1");
    db::Query q(c, sql);
    q.setParams(p);
    std::vector<PasutEditListRinda> r;
    // The approved quantity is kept as a db::Value so that null isn't turned into 0.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).value(),
                     q.field(3).asString().trimmed(), q.field(4).asString().trimmed(),
                     q.field(5).asString().trimmed(), q.field(6).asString().trimmed(),
                     q.field(7).asString().trimmed()});
    return r;
}

// The edit right is asked for before the save starts. Each quantity is a save of its own, and a
// null value empties the column.
void SaglabatApstiprinato(db::Connection& c, const Lietotajs& l, int rinda, const db::Value& daudzums) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = :D WHERE ISN = :ISN"));
    u.setParams({{"D", daudzums}, {"ISN", rinda}});
    u.exec();
    save.commit();
}

TPasutEditList::TPasutEditList(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutEditList")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pasūtījumu labošana"));
    auto* v = new QVBoxLayout(this);
    auto* atlase = new QGroupBox(QStringLiteral("Atlase"), this);
    auto* g = new QGridLayout(atlase);
    DatNo = new QDateEdit(core::today(), atlase);
    DatNo->setObjectName(QStringLiteral("DatNo"));
    DatLidz = new QDateEdit(core::today(), atlase);
    DatLidz->setObjectName(QStringLiteral("DatLidz"));
    for (QDateEdit* d : {DatNo, DatLidz}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        // The list is queried when editing of a date is finished, not at each digit typed.
        connect(d, &QDateEdit::editingFinished, this, [this] { AtjaunotSarakstu(); });
    }
    cmbPrecuGrupa = new QComboBox(atlase);
    cmbPrecuGrupa->setObjectName(QStringLiteral("cmbPrecuGrupa"));
    cmbPircejs = new QComboBox(atlase);
    cmbPircejs->setObjectName(QStringLiteral("cmbPircejs"));
    for (QComboBox* b : {cmbPrecuGrupa, cmbPircejs}) {
        b->setMinimumWidth(220);
        // activated comes from the user's choice alone, so filling the pickers or resetting them
        // in code starts no query.
        connect(b, &QComboBox::activated, this, [this] { AtjaunotSarakstu(); });
    }
    shZovadeNos = new QLineEdit(atlase);
    shZovadeNos->setObjectName(QStringLiteral("shZovadeNos"));
    // textChanged also fires when code changes the text, which is why btClearAtlaseClick blocks
    // it.
    connect(shZovadeNos, &QLineEdit::textChanged, this, [this] { AtjaunotSarakstu(); });
    btClearAtlase = new QPushButton(QStringLiteral("Dzēst atlases"), atlase);
    btClearAtlase->setObjectName(QStringLiteral("btClearAtlase"));
    connect(btClearAtlase, &QPushButton::clicked, this, [this] { btClearAtlaseClick(); });
    g->addWidget(new QLabel(QStringLiteral("Periods :"), atlase), 0, 0);
    g->addWidget(DatNo, 0, 1);
    g->addWidget(DatLidz, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Preču grupa :"), atlase), 1, 0);
    g->addWidget(cmbPrecuGrupa, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Pircējs"), atlase), 2, 0);
    g->addWidget(cmbPircejs, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Zovade nosaukums"), atlase), 3, 0);
    g->addWidget(shZovadeNos, 3, 1, 1, 2);
    g->addWidget(btClearAtlase, 4, 2);
    v->addWidget(atlase);
    grdPasutLabosanaSaraksts = new QTableWidget(0, int(std::size(kEditListKolonnas)), this);
    grdPasutLabosanaSaraksts->setObjectName(QStringLiteral("grdPasutLabosanaSaraksts"));
    QStringList virsraksti;
    for (const EditListKolonna& k : kEditListKolonnas)
        virsraksti << QString::fromUtf8(k.virsraksts);
    // The labels create the header items, so this has to come before the bold font is set on one
    // of them.
    grdPasutLabosanaSaraksts->setHorizontalHeaderLabels(virsraksti);
    QFont trekns = grdPasutLabosanaSaraksts->horizontalHeader()->font();
    trekns.setBold(true);
    grdPasutLabosanaSaraksts->horizontalHeaderItem(kEditListApst)->setFont(trekns);
    grdPasutLabosanaSaraksts->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdPasutLabosanaSaraksts->horizontalHeader()->setStretchLastSection(true);
    connect(grdPasutLabosanaSaraksts->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { TitleClick(k); });
    // Saves the row that was left. Moving between cells of one row saves nothing, and a previous
    // row of -1 means there was none.
    connect(grdPasutLabosanaSaraksts, &QTableWidget::currentCellChanged, this,
            [this](int rinda, int, int bija, int) {
                if (bija != rinda && bija >= 0) SaglabatRindu(bija);
            });
    v->addWidget(grdPasutLabosanaSaraksts, 1);
    auto* apaksa = new QHBoxLayout;
    shArtikuls = new QLineEdit(this);
    shArtikuls->setObjectName(QStringLiteral("shArtikuls"));
    connect(shArtikuls, &QLineEdit::textEdited, this, [this] { shArtikulsKeyUp(); });
    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    apaksa->addWidget(new QLabel(QStringLiteral("Artikuls :"), this));
    apaksa->addWidget(shArtikuls);
    apaksa->addStretch();
    apaksa->addWidget(btClose);
    v->addLayout(apaksa);
    resize(900, 560);
    reg::RegKey k;
    // The destructor writes Height before Width, so a stored Width stands for both. Without it the
    // size set above remains.
    if (k.keyExists(kEditListAtslega) && k.openKey(kEditListAtslega, false) &&
        k.valueExists(QStringLiteral("Width")))
        resize(k.readInteger(QStringLiteral("Width")), k.readInteger(QStringLiteral("Height")));
    UzstaditFontu(this);
}

TPasutEditList::~TPasutEditList() {
    reg::RegKey k;
    if (k.openKey(kEditListAtslega, true)) {
        k.writeInteger(QStringLiteral("Height"), height());
        k.writeInteger(QStringLiteral("Width"), width());
    }
    // Clears the global pointer when it refers to this window, so the getter creates a new one and
    // doesn't return a deleted object.
    if (PasutEditList == this) PasutEditList = nullptr;
}

void TPasutEditList::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Sakt();
}

// Closing doesn't change the current cell, so a quantity typed in the current row would be lost
// without this save.
bool TPasutEditList::closing() {
    if (grdPasutLabosanaSaraksts->currentRow() >= 0) SaglabatRindu(grdPasutLabosanaSaraksts->currentRow());
    return true;
}

// Each list is emptied first, because this runs again whenever the window is shown. The blank
// entry with key 0 stands for all groups or buyers.
void TPasutEditList::pickeri() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    const auto aizpildit = [&c](QComboBox* b, const QString& sql) {
        b->clear();
        b->addItem(QString(), 0);
        db::Query q(c, sql);
        for (q.open(); !q.eof(); q.next())
            b->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
        b->setCurrentIndex(0);
    };
    aizpildit(cmbPrecuGrupa, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP ORDER BY GNOS"));
    aizpildit(cmbPircejs, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY GNOS"));
}

// Setting the dates in code doesn't fire editingFinished, so there is a single query at the end,
// once the sort order and pickers it reads are ready. The text in shZovadeNos is kept and still
// filters.
void TPasutEditList::Sakt() {
    DatNo->setDate(core::today());
    DatLidz->setDate(core::today());
    Kartiba = PasutEditListSakumaKartiba();
    pickeri();
    AtjaunotSarakstu();
}

void TPasutEditList::AtjaunotSarakstu() {
    QTableWidget* t = grdPasutLabosanaSaraksts;
    // The current row has to be saved while m_rindas still describes the rows in the grid; after
    // the query its index would point to another line.
    if (t->currentRow() >= 0) SaglabatRindu(t->currentRow());
    PasutEditListAtlase a;
    a.no = DatNo->date();
    a.lidz = DatLidz->date();
    a.grupa = cmbPrecuGrupa->currentData().toInt();
    a.pircejs = cmbPircejs->currentData().toInt();
    a.nosaukums = shZovadeNos->text();
    m_rindas = PasutEditListRindas(*Sesija.ZOVADE_DB, a, Kartiba);
    // From here until the grid is filled, m_rindas holds the new lines while the cells still hold
    // the old ones. Changing the current cell or row count fires currentCellChanged, and without
    // this flag SaglabatRindu could write an old row's text to a different order line.
    m_ielade = true;
    const bool labot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    // Leaves no row current after a refresh, so nothing counts as being edited until a cell is
    // chosen again.
    t->setCurrentCell(-1, -1);
    t->setRowCount(int(m_rindas.size()));
    for (int i = 0; i < int(m_rindas.size()); ++i) {
        const PasutEditListRinda& r = m_rindas[size_t(i)];
        const QString teksti[] = {
            r.klients, r.artikuls, r.prece, core::shortestText(r.daudzums), apstTeksts(r.apstiprinats),
            r.numurs,  r.idkods};
        for (int k = 0; k < int(std::size(teksti)); ++k) {
            auto* s = new QTableWidgetItem(teksti[k]);
            // the approved quantity alone is typed in, by one who may edit orders; the number and client
            // code are for reading
            if (k != kEditListApst || !labot) s->setFlags(s->flags() & ~Qt::ItemIsEditable);
            if (k == 3 || k == kEditListApst) s->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(i, k, s);
        }
    }
    t->resizeColumnsToContents();
    m_ielade = false;
}

void TPasutEditList::SaglabatRindu(int rinda) {
    // The right is tested again here, so for a user without it leaving a row does nothing and the
    // right isn't demanded on each move.
    if (m_ielade || rinda < 0 || rinda >= int(m_rindas.size()) ||
        !VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot))
        return;
    QTableWidgetItem* s = grdPasutLabosanaSaraksts->item(rinda, kEditListApst);
    if (!s) return;
    PasutEditListRinda& r = m_rindas[size_t(rinda)];
    const QString teksts = s->text().trimmed();
    // Starts as null and stays so for an empty cell, which clears the approved quantity.
    db::Value jauna;
    if (!teksts.isEmpty()) {
        const std::optional<double> d = core::parseNumber(teksts);
        if (!d) {
            // not a number: the stored quantity comes back
            s->setText(apstTeksts(r.apstiprinats));
            return;
        }
        jauna = *d;
    }
    // Nothing is written when both are null or both hold the same number: "5" over a stored 5 is
    // skipped, while "0" over a null is saved. Retyping a number in another form isn't a change
    // either.
    if (jauna.isNull() == r.apstiprinats.isNull() &&
        (jauna.isNull() || jauna.toDouble() == r.apstiprinats.toDouble()))
        return;
    SaglabatApstiprinato(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r.isn, jauna);
    // Updated after the save, so if that throws, the old value remains and the next attempt still
    // sees a difference to write.
    r.apstiprinats = jauna;
}

void TPasutEditList::TitleClick(int kolonna) {
    if (kolonna < 0 || kolonna >= int(std::size(kEditListKolonnas))) return;
    Kartiba = PasutEditListKartiba(Kartiba, QString::fromLatin1(kEditListKolonnas[kolonna].lauks));
    AtjaunotSarakstu();
}

// Moves to the first line in the current sort order whose article begins with the typed text,
// upper and lower case kept apart. The selected column is kept, or the approved quantity is taken
// if there was none. Leaving the former row saves it; with no match the position stays.
void TPasutEditList::shArtikulsKeyUp() {
    const QString t = shArtikuls->text();
    for (int i = 0; i < int(m_rindas.size()); ++i)
        if (m_rindas[size_t(i)].artikuls.startsWith(t, Qt::CaseSensitive)) {
            grdPasutLabosanaSaraksts->setCurrentCell(i, grdPasutLabosanaSaraksts->currentColumn() < 0
                                                            ? kEditListApst
                                                            : grdPasutLabosanaSaraksts->currentColumn());
            return;
        }
}

void TPasutEditList::btClearAtlaseClick() {
    cmbPrecuGrupa->setCurrentIndex(0);
    cmbPircejs->setCurrentIndex(0);
    // Without the blocker, clearing the text would start a query of its own before the one below.
    // The period isn't reset.
    const QSignalBlocker b(shZovadeNos);
    shZovadeNos->clear();
    AtjaunotSarakstu();
}
