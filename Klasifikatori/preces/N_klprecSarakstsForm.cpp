/*
 * Shows a goods list that can be filtered, sorted, edited in place and deleted from, over a select
 * composed anew at each refresh. Filter boxes, ticks, title clicks and the choice dialogs end in
 * IestatitKartibu, which settles the sort and calls AtlasitZovade to gather columns and filters,
 * reopen qSaraksts and rebuild the grid's columns when needed. A typed cell travels from the proxy
 * model through saglabatSunu to the row save. Departments come from the owning goods window, which
 * is reloaded on closing when m_mainits tells that something was written. Sort, size and column
 * text pass to the next window through the registry.
 */
#include "Klasifikatori/preces/N_klprecSarakstsForm.h"
#include "Klasifikatori/preces/N_klprecSarakstsViewSetupForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKomandas.h"
#include "Klasifikatori/preces/PrecuGrupasAtlaseSarakstsForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The one open window, or null. GetN_klprecSaraksts sets it and the window's destroyed signal
// clears it.
Tn_klprecSaraksts* n_klprecSaraksts = nullptr;

// Gives the session's connection, or throws core::Error when there is none. The constructor needs
// it to initialise qSaraksts, so without a database the window is not built.
db::Connection& sarakstaDb(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *sesija.ZOVADE_DB;
}

// The list's cells are edited over the grid's own model: the editable columns and the write of a
// typed value are the window's.
class LabojamsModelis : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // The window sets both functions after construction. Until then no cell gains the editable
    // flag here and no typed value is accepted.
    std::function<bool(int kolonna)> labojama;
    std::function<bool(int rinda, int kolonna, const QVariant&)> saglabat;

    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QIdentityProxyModel::flags(i);
        if (i.isValid() && labojama && labojama(i.column())) f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& i, int role) const override {
        // An editor asks for the edit value and is given the shown text, so the user corrects the
        // value as the list displays it.
        return QIdentityProxyModel::data(i, role == Qt::EditRole ? int(Qt::DisplayRole) : role);
    }
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        // The value goes to the window's save and not on to the grid's model; false tells the view
        // that it was not taken.
        return role == Qt::EditRole && saglabat && saglabat(i.row(), i.column(), v);
    }
};

// The Delete key of the grid, outside a cell being edited.
class DzestTaustins : public QObject {
public:
    DzestTaustins(QObject* parent, std::function<void()> fn) : QObject(parent), m_fn(std::move(fn)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only a bare Delete counts. With Shift or Ctrl held the key goes on to the grid, and so
        // does Delete on the number pad, which Qt marks with a modifier of its own.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete &&
            static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
            m_fn();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_fn;
};

// Enter in a filter box refreshes the list.
class EnterAtjauno : public QObject {
public:
    EnterAtjauno(QObject* parent, std::function<void()> fn) : QObject(parent), m_fn(std::move(fn)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Qt has separate codes for the main Enter key and the one on the number pad.
            // Returning true stops the key here, so it sets off nothing else in the window.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_fn();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_fn;
};

QLineEdit* filtraLauks(QWidget* w, const char* vards) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    return e;
}

QPushButton* poga(QWidget* w, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    return b;
}

QLabel* uzraksts(QWidget* w, const QString& teksts, QWidget* pie) {
    auto* l = new QLabel(teksts, w);
    l->setBuddy(pie);
    return l;
}

// Refills a group box and keeps the chosen key. Key 1 means no group and is the blank first line,
// so a row with key 1 is not added again. The choice is found by key, not by position: key 5 stays
// chosen when new names move it down, and if 5 is gone the blank line is taken.
void kombo(TMainFormDati& sesija, QComboBox* c, const QString& sql) {
    const qint64 bija = c->currentData().isValid() ? c->currentData().toLongLong() : 1;
    c->clear();
    c->addItem(QString(), qint64(1));
    db::Query q(sarakstaDb(sesija), sql);
    for (q.open(); !q.eof(); q.next())
        if (q.field(0).asInt64() != 1) c->addItem(q.field(1).asString(), q.field(0).asInt64());
    c->setCurrentIndex(qMax(0, c->findData(bija)));
}

// The key after the first "|" of a supplier item.
qint64 piegadatajaAtslega(const QString& t) {
    // An item reads as name, blanks, "|" and key, as created writes it: a text ending in "|123"
    // gives 123, and one without the bar gives 0.
    const qsizetype p = t.indexOf(QLatin1Char('|'));
    return p < 0 ? 0 : t.mid(p + 1).trimmed().toLongLong();
}

} // namespace

// Builds the controls, restores the stored settings, makes the two helper windows, binds the grid
// and runs the first query. That query asks n_klprecSarakstsViewSetup for the columns and
// PrecuGrupasAtlaseSaraksts for the groups, so both must exist before IestatitKartibu is called
// near the end. The supplier, user field and group boxes are still empty then, as created fills
// them, so they narrow nothing in the first list.
Tn_klprecSaraksts::Tn_klprecSaraksts(Tn_klprec* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klprecSaraksts")), Sesija(dati), Preces(owner),
      qSaraksts(sarakstaDb(Sesija)) {
    keepOwnGeometry();
    UzstaditFontu(this);
    setWindowTitle(QStringLiteral("Preču saraksts"));
    auto* galvenais = new QVBoxLayout(this);
    auto* panelis = new QGridLayout;
    galvenais->addLayout(panelis);

    shCena = filtraLauks(this, "shCena");
    shArtikulsSatur = filtraLauks(this, "shArtikulsSatur");
    shNosaukumsSatur = filtraLauks(this, "shNosaukumsSatur");
    panelis->addWidget(uzraksts(this, QStringLiteral("Zovade cena"), shCena), 0, 0);
    panelis->addWidget(shCena, 0, 1);
    panelis->addWidget(uzraksts(this, QStringLiteral("Artikuls"), shArtikulsSatur), 1, 0);
    panelis->addWidget(shArtikulsSatur, 1, 1);
    panelis->addWidget(uzraksts(this, QStringLiteral("Nosaukums"), shNosaukumsSatur), 2, 0);
    panelis->addWidget(shNosaukumsSatur, 2, 1);

    auto* gr1 = new QHBoxLayout;
    btPapildgrupa1 = poga(this, "btPapildgrupa1", QStringLiteral("1. grupa"));
    shPapGrupa1 = filtraLauks(this, "shPapGrupa1");
    shPapGrupa1->setReadOnly(true);
    auto* del1 = poga(this, "btDelPapildgrupa1", QStringLiteral("X"));
    gr1->addWidget(btPapildgrupa1);
    gr1->addWidget(shPapGrupa1, 1);
    gr1->addWidget(del1);
    panelis->addLayout(gr1, 0, 2, 1, 2);
    cmbPapildGrup2 = new QComboBox(this);
    cmbPapildGrup2->setObjectName(QStringLiteral("cmbPapildGrup2"));
    cmbPapildGrup3 = new QComboBox(this);
    cmbPapildGrup3->setObjectName(QStringLiteral("cmbPapildGrup3"));
    auto* del2 = poga(this, "btDelPapildgrupa2", QStringLiteral("X"));
    auto* del3 = poga(this, "btDelPapildgrupa3", QStringLiteral("X"));
    for (const auto& [rinda, c, d, t] :
         {std::tuple{1, cmbPapildGrup2, del2, QStringLiteral("2. grupa")},
          std::tuple{2, cmbPapildGrup3, del3, QStringLiteral("3.gr./Ražotājs(WWW)")}}) {
        auto* h = new QHBoxLayout;
        h->addWidget(uzraksts(this, t, c));
        h->addWidget(c, 1);
        h->addWidget(d);
        panelis->addLayout(h, rinda, 2, 1, 2);
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { Atjaunot(); });
        // Setting the index in code gives no activated signal, so the button must refresh the list
        // itself. The c = c copies the pointer into the handler, which outlives the loop variable.
        connect(d, &QPushButton::clicked, this, [this, c = c] {
            c->setCurrentIndex(qMax(0, c->findData(qint64(1))));
            Atjaunot();
        });
    }
    chkTikaiArAtlikumu = new QCheckBox(QStringLiteral("Tikai ar atlikumu, kas >"), this);
    chkTikaiArAtlikumu->setObjectName(QStringLiteral("chkTikaiArAtlikumu"));
    edAtlikums = filtraLauks(this, "edAtlikums");
    edAtlikums->setText(QStringLiteral("0"));
    panelis->addWidget(chkTikaiArAtlikumu, 3, 0);
    panelis->addWidget(edAtlikums, 3, 1);
    btPrecuGrupuFiltrs = poga(this, "btPrecuGrupuFiltrs", QStringLiteral("Preču grupas"));
    panelis->addWidget(btPrecuGrupuFiltrs, 3, 2);

    auto* pieg = new QVBoxLayout;
    pieg->addWidget(new QLabel(QStringLiteral("Piegādātāji"), this));
    chkPiegadataji = new QListWidget(this);
    chkPiegadataji->setObjectName(QStringLiteral("chkPiegadataji"));
    SlepjSarakstaAtslegas(chkPiegadataji);
    chkPiegadataji->setMaximumHeight(110);
    pieg->addWidget(chkPiegadataji);
    chkPiegadatReverss = new QCheckBox(QStringLiteral("Izņemot izvēlētos"), this);
    chkPiegadatReverss->setObjectName(QStringLiteral("chkPiegadatReverss"));
    pieg->addWidget(chkPiegadatReverss);
    panelis->addLayout(pieg, 0, 4, 4, 1);
    auto* liet = new QVBoxLayout;
    liet->addWidget(new QLabel(QStringLiteral("Lietotāju lauki"), this));
    chkLietotajuLauki = new QListWidget(this);
    chkLietotajuLauki->setObjectName(QStringLiteral("chkLietotajuLauki"));
    chkLietotajuLauki->setMaximumHeight(80);
    liet->addWidget(chkLietotajuLauki);
    shLietotajuLauki = filtraLauks(this, "shLietotajuLauki");
    liet->addWidget(uzraksts(this, QStringLiteral("Atzīmētie satur :"), shLietotajuLauki));
    liet->addWidget(shLietotajuLauki);
    panelis->addLayout(liet, 0, 5, 4, 1);
    panelis->setColumnStretch(1, 1);
    panelis->setColumnStretch(4, 1);
    panelis->setColumnStretch(5, 1);

    grdn_klprecSaraksts = new ui::Grid(this, QStringLiteral("grdn_klprecSaraksts"));
    grdn_klprecSaraksts->setWrapTitles(true);
    galvenais->addWidget(grdn_klprecSaraksts, 1);
    // the stock columns, the total too, are the documents' current stock: a count saved without its
    // recount is not in them, so the clerk is told what they add up and where the counted stock is read
    lbTekosieAtlikumi =
        new QLabel(QStringLiteral("Izmantoti tekošie atlikumi (kopējais – preču logā izvēlēto atlikuma "
                                  "nodaļu summa): inventarizācijas aktu tajos ieskaita tikai tekošo "
                                  "atlikumu pārrēķins; saskaitīto atlikumu rāda preces kartiņa un atlikumu "
                                  "atskaites (\"Atskaites par precēm\")"),
                   this);
    lbTekosieAtlikumi->setObjectName(QStringLiteral("lbTekosieAtlikumi"));
    lbTekosieAtlikumi->setWordWrap(true);
    lbTekosieAtlikumi->hide();
    galvenais->addWidget(lbTekosieAtlikumi);
    auto* apaksa = new QHBoxLayout;
    galvenais->addLayout(apaksa);
    btKolonnasRadit = poga(this, "btKolonnasRadit", QStringLiteral("Kolonnas"));
    btFind = poga(this, "btFind", QStringLiteral("Meklēt preci"));
    btClose = poga(this, "btClose", QStringLiteral("Aizvērt"));
    apaksa->addWidget(btKolonnasRadit);
    apaksa->addWidget(btFind);
    apaksa->addStretch();
    apaksa->addWidget(btClose);

    connect(btKolonnasRadit, &QPushButton::clicked, this, [this] { btKolonnasRaditClick(); });
    connect(btPrecuGrupuFiltrs, &QPushButton::clicked, this, [this] { btPrecuGrupuFiltrsClick(); });
    connect(btPapildgrupa1, &QPushButton::clicked, this, [this] { btPapildgrupa1Click(); });
    connect(del1, &QPushButton::clicked, this, [this] {
        IsPapildGrup1 = 1;
        shPapGrupa1->clear();
        Atjaunot();
    });
    connect(btFind, &QPushButton::clicked, this, [this] { btFindClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { close(); });
    for (QCheckBox* c : {chkTikaiArAtlikumu, chkPiegadatReverss})
        connect(c, &QCheckBox::clicked, this, [this] { Atjaunot(); });
    // itemChanged also fires when code changes an item, which is why created blocks the signals
    // while it fills these lists.
    for (QListWidget* l : {chkPiegadataji, chkLietotajuLauki})
        connect(l, &QListWidget::itemChanged, this, [this] { Atjaunot(); });
    // Typing alone runs no query: the text takes effect on Enter, or with the next refresh that
    // another control starts.
    for (QLineEdit* e : {shCena, shArtikulsSatur, shNosaukumsSatur, edAtlikums, shLietotajuLauki})
        e->installEventFilter(new EnterAtjauno(e, [this] { Atjaunot(); }));
    grdn_klprecSaraksts->titleClicked = [this](const QString& lauks) { IestatitKartibu(lauks); };

    // the sort, the size and the last column text; a value that cannot be read keeps its default
    try {
        // Each value is taken only if present. The sort column is put in capitals because the
        // query looks it up by capital names, and a size is used only when both height and width
        // were stored; otherwise the window opens at 1100 by 640.
        reg::RegKey r;
        if (r.openKey(SarakstaAtslega, false)) {
            if (r.valueExists(QStringLiteral("Kartiba")))
                Kartiba.kolonna = r.readString(QStringLiteral("Kartiba")).trimmed().toUpper();
            if (r.valueExists(QStringLiteral("AscDesc")))
                Kartiba.virziens = r.readString(QStringLiteral("AscDesc"));
            if (r.valueExists(QStringLiteral("Height")) && r.valueExists(QStringLiteral("Width")))
                resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
            else
                resize(1100, 640);
            if (r.valueExists(QStringLiteral("Kolonnas")))
                KolonnuTeksts = r.readString(QStringLiteral("Kolonnas"));
        } else {
            resize(1100, 640);
        }
    } catch (const std::exception&) {
    }
    if (Kartiba.kolonna.isEmpty()) Kartiba.kolonna = QStringLiteral("GNOS");

    QSet<const QLineEdit*> kartesLauki;
    for (const QLineEdit* e : std::as_const(Preces->KartesLauki))
        kartesLauki.insert(e);
    n_klprecSarakstsViewSetup = new Tn_klprecSarakstsViewSetup(this, Preces, kartesLauki);
    PrecuGrupasAtlaseSaraksts = new TPrecuGrupasAtlaseSaraksts(this, Sesija);
    TiesLabot = IrTiesibas(Sesija, QStringLiteral("00"), 1);

    grdn_klprecSaraksts->bind(qSaraksts);
    // The proxy wraps the model the grid has at this moment, so bind has to come first.
    auto* modelis = new LabojamsModelis(this);
    modelis->setSourceModel(grdn_klprecSaraksts->model());
    modelis->labojama = [this](int k) {
        // A model column keeps its number when columns are dragged, while columnField is asked by
        // shown position, so the number is first turned into the visual index.
        const QString f =
            grdn_klprecSaraksts->columnField(grdn_klprecSaraksts->horizontalHeader()->visualIndex(k));
        // Besides the right in TiesLabot, editing needs a column of the goods table itself: the
        // group name comes from a join and the stock columns are sums, so neither can be written
        // back.
        return TiesLabot && !f.isEmpty() && f != QLatin1String("PR_GRUPA") &&
               !f.startsWith(QLatin1String("ATLIKUMS_"));
    };
    modelis->saglabat = [this](int r, int k, const QVariant& v) { return saglabatSunu(r, k, v); };
    // setModel gives the view a new selection model, so the connection below has to come after it.
    grdn_klprecSaraksts->setModel(modelis);
    // the data set follows the grid's current row; the grid then puts its cursor on the row's first
    // column, so the clicked column is put back
    connect(grdn_klprecSaraksts->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, modelis](const QModelIndex& i) {
                // Nothing is done when the data set already stands on the row, which also ends the
                // round once the cursor is put back below, nor while a row is being edited, since
                // the edit belongs to that row.
                if (!i.isValid() || i.row() == qSaraksts.row() || qSaraksts.editing()) return;
                qSaraksts.setRow(i.row());
                grdn_klprecSaraksts->selectionModel()->setCurrentIndex(modelis->index(i.row(), i.column()),
                                                                       QItemSelectionModel::ClearAndSelect |
                                                                           QItemSelectionModel::Rows);
            });
    TiesDzest = IrTiesibas(Sesija, QStringLiteral("00"), 3);
    grdn_klprecSaraksts->installEventFilter(new DzestTaustins(grdn_klprecSaraksts, [this] { DzestRindu(); }));
    grdn_klprecSaraksts->setEditTriggers(QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);

    // Forced, because KolonnuTeksts may already equal the text read from the registry while the
    // new grid's columns are not set up yet. The stored layout is loaded afterwards, when there
    // are columns to apply it to.
    IestatitKartibu({}, true);
    IeladetGridKolonnas(grdn_klprecSaraksts);
    TranslateForm(this);
}

// Deletes the current goods item after a question. Nothing happens without the delete right, on a
// closed or empty list, or during an edit. On failure the error is shown and the list is not read
// again; on success m_mainits makes the goods window reload on closing.
void Tn_klprecSaraksts::DzestRindu() {
    if (!TiesDzest || !qSaraksts.active() || qSaraksts.isEmpty() || qSaraksts.editing()) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")) +
                          QLatin1Char(' ') + qSaraksts.field(u"GNOS").asString(),
                      TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClickQ1"),
                                    QStringLiteral("DZĒŠANAS PAZIŅOJUMS")),
                      ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    try {
        DzestPreci(Sesija, *Sesija.ZOVADE_DB, qSaraksts.field(u"ISN").asInt64());
    } catch (const std::exception& e) {
        const auto* k = dynamic_cast<const core::Error*>(&e);
        ui::msg().show(PrecesDzesanasKluda(k ? k->message() : QString::fromUtf8(e.what())));
        return;
    }
    m_mainits = true;
    qSaraksts.refresh();
}

// Reloads the goods window's list if rows were changed or deleted here. Its current key is read
// before the reload, which reads the rows anew and may lose the position. The flag is cleared
// first, so closing again without new changes reloads nothing.
bool Tn_klprecSaraksts::closing() {
    // the goods window behind shows what was written here, on the goods item it stood on
    if (m_mainits && Preces) {
        m_mainits = false;
        db::DataSet& ds = Preces->dati.SqlBrowN_KLPREC;
        const qint64 tekosa = ds.active() && !ds.isEmpty() ? ds.field(u"ISN").asInt64() : 0;
        Preces->AtjaunotPrecuSarakstu();
        // among the rows read: asking whether the page holds it further on would run the page's
        // statement again, and the list stays at its top either way
        if (tekosa && ds.active()) ds.locateRead(u"ISN", tekosa);
    }
    return true;
}

// Stores the settings that the constructor reads. The grid can still be asked for its columns
// here, as Qt deletes child widgets only after this body has run. Errors are swallowed because an
// exception leaving a destructor ends the program.
Tn_klprecSaraksts::~Tn_klprecSaraksts() {
    try {
        reg::RegKey r;
        if (r.openKey(SarakstaAtslega, true)) {
            r.writeString(QStringLiteral("Kartiba"), Kartiba.kolonna);
            r.writeString(QStringLiteral("AscDesc"), Kartiba.virziens);
            r.writeInteger(QStringLiteral("Height"), height());
            r.writeInteger(QStringLiteral("Width"), width());
            r.writeString(QStringLiteral("Kolonnas"), KolonnuTeksts);
        }
        SaglabatGridKolonnas(grdn_klprecSaraksts);
    } catch (const std::exception&) {
    }
}

void Tn_klprecSaraksts::created() {
    db::Connection& c = sarakstaDb(Sesija);
    // The blanks push the key past the visible width of the box, while piegadatajaAtslega can
    // still read it from the text.
    const QString atstarpes(150, QLatin1Char(' '));
    // Without the block, setting the tick on each item would fire itemChanged and run the whole
    // query again for every supplier.
    chkPiegadataji->blockSignals(true);
    for (const auto& [isn, nos] : SarakstaPiegadataji(c)) {
        auto* i =
            new QListWidgetItem(nos + atstarpes + QLatin1Char('|') + QString::number(isn), chkPiegadataji);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    chkPiegadataji->blockSignals(false);
    chkLietotajuLauki->blockSignals(true);
    // The names come in the order FIELD1 to FIELD25, and Filtrs takes an item's row plus 1 as its
    // field number. An unnamed field keeps its empty line, or the numbers after it would shift.
    for (const QString& n : LietotajuLaukuNosaukumi(c)) {
        auto* i = new QListWidgetItem(n, chkLietotajuLauki);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    chkLietotajuLauki->blockSignals(false);
    chkPiegadatReverss->setChecked(false);
    IsPapildGrup1 = 1;
    shPapGrupa1->clear();
    // The group boxes are filled before key 1 is chosen in them, since findData finds nothing in
    // an empty box and kombo would keep an earlier choice.
    activated();
    for (QComboBox* k : {cmbPapildGrup2, cmbPapildGrup3})
        k->setCurrentIndex(qMax(0, k->findData(qint64(1))));
}

void Tn_klprecSaraksts::activated() {
    kombo(Sesija, cmbPapildGrup2, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY GNOS"));
    kombo(Sesija, cmbPapildGrup3, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY GNOS"));
}

// Read from the goods window at each refresh, so a change of departments there shows here with the
// next query.
SarakstaNodalas Tn_klprecSaraksts::Nodalas() const {
    SarakstaNodalas n;
    n.atlasitas = Preces->AtlasitasNodalas;
    for (int i = 0; i < 5; ++i)
        n.pirmas[size_t(i)] = Preces->AtlikumaNodalasSar[size_t(i)];
    return n;
}

PrecuSarakstaFiltrs Tn_klprecSaraksts::Filtrs() const {
    PrecuSarakstaFiltrs f;
    f.cena = shCena->text();
    f.artikulsSatur = shArtikulsSatur->text();
    f.nosaukumsSatur = shNosaukumsSatur->text();
    f.tikaiArAtlikumu = chkTikaiArAtlikumu->isChecked();
    f.atlikums = edAtlikums->text();
    f.lietotajuLaukiSatur = shLietotajuLauki->text();
    for (int i = 0; i < chkLietotajuLauki->count(); ++i)
        if (chkLietotajuLauki->item(i)->checkState() == Qt::Checked) f.lietotajuLauki << i + 1;
    for (int i = 0; i < chkPiegadataji->count(); ++i)
        if (chkPiegadataji->item(i)->checkState() == Qt::Checked)
            f.piegadataji << piegadatajaAtslega(chkPiegadataji->item(i)->text());
    f.piegadatajiReverss = chkPiegadatReverss->isChecked();
    f.papildgrupa1 = IsPapildGrup1;
    // A box that is not filled yet has no current data and counts as key 1, no group. The first
    // query, run by the constructor, meets this case.
    f.papildgrupa2 = cmbPapildGrup2->currentData().isValid() ? cmbPapildGrup2->currentData().toLongLong() : 1;
    f.papildgrupa3 = cmbPapildGrup3->currentData().isValid() ? cmbPapildGrup3->currentData().toLongLong() : 1;
    f.precuGrupas = PrecuGrupasAtlaseSaraksts->Grupas;
    return f;
}

void Tn_klprecSaraksts::Atjaunot() {
    IestatitKartibu();
}

// Settles the sort, then queries again. With a column name the click rule of MainitKartibu
// applies, so clicking GNOS while sorted by GNOS turns the direction round; without one, only an
// empty sort is put right.
void Tn_klprecSaraksts::IestatitKartibu(const QString& kolonna, bool piespiedu) {
    if (!kolonna.isEmpty() && qSaraksts.active()) {
        const int i = qSaraksts.fieldIndex(kolonna);
        // a calculated column never becomes the sort column
        if (i >= 0 && !qSaraksts.fieldDef(i).calculated) Kartiba = MainitKartibu(Kartiba, kolonna.toUpper());
    } else {
        Kartiba = MainitKartibu(Kartiba, {});
    }
    AtlasitZovade(piespiedu);
}

// Runs the list with the present columns, filters and sort. The statement is built before
// qSaraksts is closed, so a price that is no number throws while the former rows are still open.
// The parameters are cleared and set after the new text, and the data set is opened last.
void Tn_klprecSaraksts::AtlasitZovade(bool piespiedu) {
    db::Connection& c = sarakstaDb(Sesija);
    const SarakstaNodalas nod = Nodalas();
    m_kolonnas = SarakstaKolonnas(c, n_klprecSarakstsViewSetup->Izvele(), SarakstaPrecuKolonnas(c), nod);
    const SarakstaVaicajums v = SarakstaVaicajumsVeidot(m_kolonnas, Filtrs(), nod, Kartiba);
    // a stored sort no longer among the columns falls back to the name
    Kartiba = v.kartiba;
    QString teksts;
    // The joined expressions serve as the mark of the column set. They contain the department
    // keys, so another department changes the text even when the column names stay the same, and
    // the titles with department names are renewed.
    for (const SarakstaKolonna& k : m_kolonnas)
        teksts += QStringLiteral(", ") + k.sql;
    qSaraksts.close();
    qSaraksts.setSelectSql(v.sql);
    qSaraksts.clearParams();
    for (const auto& [n, val] : v.params.items())
        qSaraksts.setParam(n, val);
    qSaraksts.setUpdateSql({}, v.updateSql, {}, {});
    qSaraksts.setKeyField(QStringLiteral("ISN"));
    qSaraksts.open();
    qSaraksts.setDisplayFormat(u"PR_GRUPA", {});
    // A plain refresh leaves the grid's columns alone, and with them the widths the user has set.
    // The 3 counts the fixed columns listed below: with two chosen columns the grid should have 5.
    if (piespiedu || teksts != KolonnuTeksts ||
        grdn_klprecSaraksts->columnCount() != int(m_kolonnas.size()) + 3) {
        std::vector<ui::ColumnSpec> sk{{QStringLiteral("ARTIKULS"), QStringLiteral("Artikuls"), 116},
                                       {QStringLiteral("GNOS"), QStringLiteral("Zovade nosaukums"), 329},
                                       {QStringLiteral("PR_GRUPA"), QStringLiteral("Preču grupa"), 282}};
        for (const SarakstaKolonna& k : m_kolonnas)
            sk.push_back(
                {k.lauks, k.virsraksts, k.platums, 0, k.atlikums ? QStringLiteral("#0.000") : QString()});
        // the columns are set past the window's translation: their titles are translated here
        grdn_klprecSaraksts->setColumns(
            TulkotasKolonnas(objectName(), grdn_klprecSaraksts->objectName(), sk));
        KolonnuTeksts = teksts;
    }
    grdn_klprecSaraksts->setBoldTitles([this](const QString& f) { return f == Kartiba.kolonna; });
    lbTekosieAtlikumi->setVisible(std::any_of(m_kolonnas.begin(), m_kolonnas.end(),
                                              [](const SarakstaKolonna& k) { return k.atlikums; }));
}

// Writes one typed cell to the database and returns whether it was taken. A wrong number or a
// failed save is shown to the user and gives false. The column arrives as the model's number, so
// it is mapped to the shown position as in the editable check.
bool Tn_klprecSaraksts::saglabatSunu(int rinda, int kolonna, const QVariant& vertiba) {
    const QString lauks =
        grdn_klprecSaraksts->columnField(grdn_klprecSaraksts->horizontalHeader()->visualIndex(kolonna));
    const int fi = qSaraksts.fieldIndex(lauks);
    if (!TiesLabot || fi < 0 || rinda < 0) return false;
    const QString teksts = vertiba.toString();
    db::Value v;
    const bool skaitlis = std::any_of(m_kolonnas.cbegin(), m_kolonnas.cend(), [&](const SarakstaKolonna& k) {
        return k.lauks == lauks && k.skaitlis;
    });
    // In a number column "abc" is refused, and an emptied cell leaves v as it was constructed. A
    // text column takes what was typed, even an empty string.
    if (skaitlis && !teksts.trimmed().isEmpty()) {
        const std::optional<double> d = core::parseNumber(teksts.trimmed());
        if (!d) {
            ui::msg().show(TranslateLine(QStringLiteral("n_klprecSaraksts"), QStringLiteral("NavSkaitlis1"),
                                         QStringLiteral("\"%1\" nav skaitlis !"), {teksts.trimmed()}));
            return false;
        }
        v = *d;
    } else if (!teksts.isEmpty() || !skaitlis) {
        v = teksts;
    }
    try {
        // The data set must stand on the edited row before edit opens it, and the value must be in
        // the field before the save, which returns at once when no row is being edited.
        qSaraksts.setRow(rinda);
        qSaraksts.edit();
        qSaraksts.field(fi).setValue(v);
        SaglabatSarakstaRindu(sarakstaDb(Sesija), qSaraksts, Sesija.LietotajaDati());
        m_mainits = true;
    } catch (const std::exception& e) {
        const auto* k = dynamic_cast<const core::Error*>(&e);
        ui::msg().show(k ? k->message() : QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// The list is refreshed however the dialog was closed; if the columns stayed the same, only the
// rows are read again.
void Tn_klprecSaraksts::btKolonnasRaditClick() {
    n_klprecSarakstsViewSetup->showModal(this);
    Atjaunot();
}

void Tn_klprecSaraksts::btPrecuGrupuFiltrsClick() {
    PrecuGrupasAtlaseSaraksts->showModal(this);
    Atjaunot();
}

void Tn_klprecSaraksts::btPapildgrupa1Click() {
    // A result of 0 or less leaves the group and its shown name as they were; the list is
    // refreshed either way.
    if (const int k = PickKey(Window("n_PapildGrup1"), this, int(IsPapildGrup1)); k > 0) {
        IsPapildGrup1 = k;
        shPapGrupa1->setText(
            KartesSaitesNosaukums(sarakstaDb(Sesija), QStringLiteral("N_PAPILDGRUP1"), IsPapildGrup1));
    }
    Atjaunot();
}

// Takes the current item over to the goods window: the key is read first, then that window is
// shown on its list page and asked to find the item. An empty list has no key to pass on.
void Tn_klprecSaraksts::btFindClick() {
    if (qSaraksts.isEmpty()) return;
    const qint64 isn = qSaraksts.field(u"ISN").value().toInt64();
    Preces->showNonModal();
    Preces->Lappuses->setCurrentWidget(Preces->tabSaraksts);
    Preces->grdN_KLPREC->setFocus();
    Preces->MekletPreciPecISN(isn);
}

// Gives the one window, made on the first call. The owner is used only then; later calls return
// the same window whatever they pass. Once it is destroyed the pointer is null again and the next
// call builds a new one.
Tn_klprecSaraksts* GetN_klprecSaraksts(Tn_klprec* owner) {
    if (!n_klprecSaraksts) {
        n_klprecSaraksts = new Tn_klprecSaraksts(owner, owner->Sesija);
        QObject::connect(n_klprecSaraksts, &QObject::destroyed, [] { n_klprecSaraksts = nullptr; });
    }
    return n_klprecSaraksts;
}
