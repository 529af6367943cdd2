/*
 * Turns comments from a live stream into worksheet order rows and lists the stored order lines of
 * a chosen day. Dragging a message row onto the order grid passes through the event filter to
 * NometZinojumu, which fills in the client and marks the message as taken. Enter on the order grid
 * goes to grdOrdersEnter, which splits counts and size ranges into rows and copies goods details
 * from the rows above. Both paths draw numbers from Numurs. The constructor reads the settings and
 * the destructor writes them back.
 */
#include "documents/pasutijumi/LiveFBOrdersForm.h"
#include "platform/core/Clock.h"

#include "common/data/LietotajaAizsardziba.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include <QApplication>
#include <QDateEdit>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TLiveFBOrders* LiveFBOrders = nullptr;

namespace {

const QString kLiveFBAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\LiveFBOrders");
// Private drag format. The payload is the message row, counted from 0 and written as decimal text.
const char kZinasMime[] = "application/x-zovade-fb-zina";

// Day list columns: field and title; PIEZIMES sorts by value although stored as text.
const char* const kFBLauki[] = {"KLIENTS",        "PRECE",    "DAUDZUMS",    "SUMMA",
                                "PIEGADES_VEIDS", "PIEZIMES", "MOBTELEFONS", "NR_PAVADZ"};
// Must stay in step with kFBLauki and with the SELECT list in IeladetPasutijumus, where column k
// is read from field k + 1 and columns 2 and 3 get number formats.
const char* const kFBVirsraksti[] = {"Klients",        "Prece",    "Daudzums", "Summa",
                                     "Piegādes veids", "Piezīmes", "Mob.tel.", "Pasūt.Nr."};

// True for a non-empty run of digits; a sign, a decimal point or a space makes it false, so "38.5"
// is not a plain number here.
bool irCipari(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

// Paints message rows by the code in their third column, so changing that one cell alters the look
// of the whole row.
class ZinuZimetajs : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
        // The base call comes first because it fills font, brush and palette from the model and
        // would overwrite the changes below.
        QStyledItemDelegate::initStyleOption(o, i);
        const QString kods = i.sibling(i.row(), 2).data().toString();
        const LiveFBZinasIzskats z =
            LiveFBZinasIzskatsNo(kods, i.column(), o->state & QStyle::State_Selected);
        o->font.setStrikeOut(z.parsvitrots);
        if (z.fons.isValid()) {
            // A selected row is painted with the palette's Highlight and not with the background
            // brush, so both get the colour.
            o->backgroundBrush = z.fons;
            o->palette.setColor(QPalette::Highlight, z.fons);
        }
        if (z.teksts.isValid()) o->palette.setColor(QPalette::Text, z.teksts);
    }
};

} // namespace

// Gives one step of the walk that grdOrdersEnter makes from the upper size to the lower. "40"
// towards "38" gives "39", and "XXL" towards "M" gives "XL". The lower bound matters just for
// choosing the numeric way; this function does not stop at it, so the caller has to compare.
QString LiveFBMazakaisIzmers(const QString& izmers, const QString& zemakais) {
    if (irCipari(izmers) && irCipari(zemakais)) return QString::number(izmers.toLongLong() - 1);
    static const QList<QPair<QStringList, QString>> kede = {{{"6XL", "XXXXXXL"}, "5XL"},
                                                            {{"5XL", "XXXXXL"}, "4XL"},
                                                            {{"4XL", "XXXXL"}, "3XL"},
                                                            {{"3XL", "XXXL"}, "2XL"},
                                                            {{"2XL", "XXL"}, "XL"},
                                                            {{"XL"}, "L"},
                                                            {{"L"}, "M"},
                                                            {{"M"}, "S"},
                                                            {{"S"}, "XS"},
                                                            {{"XS"}, "XXS"}};
    // Both spellings of a size lead to the same next one, which is given in its short form. An
    // unknown size, or a number paired with a letter size, finds no entry and gives an empty
    // string.
    for (const auto& [no, uz] : kede)
        if (no.contains(izmers)) return uz;
    return {};
}

LiveFBZinasIzskats LiveFBZinasIzskatsNo(const QString& kods, int kolonna, bool izvelets) {
    LiveFBZinasIzskats z;
    // The plus is tested first, so a taken message never gets the red or green text. The code
    // column itself keeps its normal look, leaving the mark readable.
    if (kods.contains(QLatin1Char('+'))) {
        if (kolonna != 2) {
            z.parsvitrots = true;
            z.fons = izvelets ? QColor(250, 188, 150) : QApplication::palette().color(QPalette::Window);
        }
    } else if (kolonna == 0 && !izvelets) {
        if (kods == QLatin1String("BL")) z.teksts = Qt::red;
        if (kods == QLatin1String("KL")) z.teksts = Qt::darkGreen;
    }
    return z;
}

TLiveFBOrders* GetLiveFBOrders(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(LiveFBOrders, owner, dati);
}

// Builds both pages and then runs the set-up steps in order: the stored settings are applied, the
// form is translated, the sample rows are filled in and the font is set. Because paraugi follows
// TranslateForm, the translation pass runs before the sample rows exist.
TLiveFBOrders::TLiveFBOrders(QWidget* owner, TMainFormDati& sesija)
    : ui::Form(owner, QStringLiteral("LiveFBOrders")), Sesija(sesija) {
    setWindowTitle(QStringLiteral("Live FaceBook pasūtījumi"));
    auto* v = new QVBoxLayout(this);
    Lapas = new QTabWidget(this);
    v->addWidget(Lapas, 1);
    auto* dati = new QWidget;
    dati->setObjectName(QStringLiteral("tsDati"));
    auto* dl = new QHBoxLayout(dati);
    Sadalitajs = new QSplitter(dati);
    dl->addWidget(Sadalitajs);
    grPasutijumi = new QGroupBox(QStringLiteral("Pasūtījumi"), Sadalitajs);
    grPasutijumi->setMinimumWidth(300);
    auto* pl = new QVBoxLayout(grPasutijumi);
    grdOrders = new QTableWidget(13, 10, grPasutijumi);
    grdOrders->setObjectName(QStringLiteral("grdOrders"));
    grdOrders->setHorizontalHeaderLabels({"Klients", "Skaits", "Izmērs", "Izmērs līdz", "Krāsa",
                                          "Zovade nosaukums", "Cena", "Artikuls", "Nr.P.K", "Piezīmes"});
    grdOrders->setAcceptDrops(true);
    grdOrders->viewport()->setAcceptDrops(true);
    // Mouse and drop events of a table arrive at its viewport, while key presses arrive at the
    // table itself, so the filter is installed on both.
    grdOrders->viewport()->installEventFilter(this);
    grdOrders->installEventFilter(this);
    pl->addWidget(grdOrders, 1);
    btSaglabat = new QPushButton(QStringLiteral("&Saglabāt"), grPasutijumi);
    btSaglabat->setObjectName(QStringLiteral("btSaglabat"));
    btSaglabat->setEnabled(false); // the grid is a worksheet: nothing of it is stored
    pl->addWidget(btSaglabat, 0, Qt::AlignLeft);
    auto* zinas = new QGroupBox(QStringLiteral("FaceBook ziņojumi"), Sadalitajs);
    auto* zl = new QVBoxLayout(zinas);
    grdFBMessages = new QTableWidget(10, 3, zinas);
    grdFBMessages->setObjectName(QStringLiteral("grdFBMessages"));
    grdFBMessages->setHorizontalHeaderLabels({"Klients", "Ziņojums", ""});
    grdFBMessages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFBMessages->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFBMessages->setItemDelegate(new ZinuZimetajs(grdFBMessages));
    grdFBMessages->viewport()->installEventFilter(this);
    zl->addWidget(grdFBMessages, 1);
    btSanemt = new QPushButton(QStringLiteral("Saņemt ziņojumus"), zinas);
    btSanemt->setObjectName(QStringLiteral("btSanemt"));
    btSanemt->setEnabled(false); // no stream is read: the comments are typed or pasted
    zl->addWidget(btSanemt, 0, Qt::AlignLeft);
    Lapas->addTab(dati, QStringLiteral("Dati"));

    auto* iest = new QWidget;
    iest->setObjectName(QStringLiteral("tabSettings"));
    auto* il = new QGridLayout(iest);
    edDatums = new QDateEdit(core::today(), iest);
    edDatums->setObjectName(QStringLiteral("edDatums"));
    edDatums->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edDatums->setCalendarPopup(true);
    const auto edit = [iest](const char* n) {
        auto* e = new QLineEdit(iest);
        e->setObjectName(QString::fromLatin1(n));
        return e;
    };
    edPrefix = edit("edPrefix");
    edFBStreamID = edit("edFBStreamID");
    edFBAcessKey = edit("edFBAcessKey");
    edFBAcessKey->setEchoMode(QLineEdit::Password);
    const std::pair<const char*, QWidget*> rindas[] = {{"Pasūtījuma datums", edDatums},
                                                       {"Pasūtījuma prefix", edPrefix},
                                                       {"FaceBook pārraides ID", edFBStreamID},
                                                       {"FaceBook piekļuves kods", edFBAcessKey}};
    int r = 0;
    // After the loop r is 4, the first free layout row, and the order table takes that row across
    // both columns.
    for (const auto& [t, w] : rindas) {
        il->addWidget(new QLabel(QString::fromUtf8(t), iest), r, 0);
        il->addWidget(w, r++, 1);
    }
    grdFBPasutijumi = new QTableWidget(0, int(std::size(kFBLauki)), iest);
    grdFBPasutijumi->setObjectName(QStringLiteral("grdFBPasutijumi"));
    QStringList v2;
    for (const char* t : kFBVirsraksti)
        v2 << QString::fromUtf8(t);
    grdFBPasutijumi->setHorizontalHeaderLabels(v2);
    grdFBPasutijumi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    il->addWidget(grdFBPasutijumi, r, 0, 1, 2);
    il->setRowStretch(r, 1);
    Lapas->addTab(iest, QStringLiteral("Iestatīšana/Pasūtījumi"));
    // The day's orders are queried when the settings page is opened, so building the window does
    // not touch the database.
    connect(Lapas, &QTabWidget::currentChanged, this, [this, iest](int) {
        if (Lapas->currentWidget() == iest) IeladetPasutijumus();
    });
    // lasitIestatijumus sets the date with this connection already made; the visibility test keeps
    // that change, and others made while the table is hidden, from running a query.
    connect(edDatums, &QDateEdit::dateChanged, this, [this] {
        if (grdFBPasutijumi->isVisible()) IeladetPasutijumus();
    });
    connect(grdFBPasutijumi->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { TitleClick(k); });

    btClose = new QPushButton(QStringLiteral("Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    // Closing hides the window, so the grids keep their content and the settings are not written
    // until the object is destroyed.
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    v->addWidget(btClose, 0, Qt::AlignRight);
    Lapas->setCurrentIndex(0);
    resize(1100, 600);
    lasitIestatijumus();
    TranslateForm(this);
    paraugi();
    UzstaditFontu(this);
}

// The child widgets still exist here, since Qt deletes them later in the base destructor, so their
// values can be read for saving. Clearing the global pointer keeps GetLiveFBOrders from handing
// out a destroyed window.
TLiveFBOrders::~TLiveFBOrders() {
    rakstitIestatijumus();
    if (LiveFBOrders == this) LiveFBOrders = nullptr;
}

// Leaves the constructor's defaults in place when the key does not exist or cannot be opened.
void TLiveFBOrders::lasitIestatijumus() {
    reg::RegKey k;
    if (!k.keyExists(kLiveFBAtslega) || !k.openKey(kLiveFBAtslega, false)) return;
    const auto ir = [&k](const char* v) { return k.valueExists(QString::fromLatin1(v)); };
    // The size is restored before the splitter, whose right part is worked out from width(). Width
    // and height are applied as a pair or not at all.
    if (ir("Width") && ir("Height"))
        resize(k.readInteger(QStringLiteral("Width")), k.readInteger(QStringLiteral("Height")));
    if (ir("PasutijumiWidth")) {
        // The order side gets at least 500 and the message side at least 300. A stored 300 in a
        // window 1100 wide gives 500 and 600; a stored 900 gives 900 and 300, which the splitter
        // then fits to its real width.
        const int p = std::max(500, k.readInteger(QStringLiteral("PasutijumiWidth")));
        Sadalitajs->setSizes({p, std::max(300, width() - p)});
    }
    if (ir("Datums")) {
        const QDate d = k.readDate(QStringLiteral("Datums"));
        if (d.isValid()) edDatums->setDate(d);
    }
    edPrefix->setText(k.readString(QStringLiteral("PasutPrefix")));
    edFBStreamID->setText(k.readString(QStringLiteral("FBStreamID")));
    const QString glabata = k.readString(QStringLiteral("FBAcessKey"));
    ILietotajaAizsardziba& a = LietotajaAizsardziba();
    // Tells the two stored forms apart: an unprotected value is used as it is and rewritten at
    // once under the same name, without waiting for the destructor. An empty value takes the other
    // branch.
    if (!glabata.isEmpty() && !a.IrAizsargata(glabata)) {
        // a key kept in the clear before: taken, and kept protected from now on
        edFBAcessKey->setText(glabata);
        reg::RegKey w;
        if (w.openKey(kLiveFBAtslega, true))
            w.writeString(QStringLiteral("FBAcessKey"), a.Aizsargat(glabata));
    } else {
        edFBAcessKey->setText(a.Atklat(glabata));
    }
}

void TLiveFBOrders::rakstitIestatijumus() {
    reg::RegKey k;
    if (!k.openKey(kLiveFBAtslega, true)) return;
    k.writeInteger(QStringLiteral("Height"), height());
    k.writeInteger(QStringLiteral("Width"), width());
    k.writeInteger(QStringLiteral("PasutijumiWidth"), Sadalitajs->sizes().value(0));
    k.writeDate(QStringLiteral("Datums"), edDatums->date());
    k.writeString(QStringLiteral("PasutPrefix"), edPrefix->text());
    k.writeString(QStringLiteral("FBStreamID"), edFBStreamID->text());
    k.writeString(QStringLiteral("FBAcessKey"), LietotajaAizsardziba().Aizsargat(edFBAcessKey->text()));
}

// Reads a cell by its row counted from 1. A row outside the grid and a cell that was never filled
// both give an empty string, so callers may ask for rows above the first one.
QString TLiveFBOrders::teksts(int rinda, int kolonna) const {
    if (rinda < 1 || rinda > grdOrders->rowCount()) return {};
    const QTableWidgetItem* i = grdOrders->item(rinda - 1, kolonna);
    return i ? i->text() : QString();
}

// Grid rows count from 1 as the title row is 0; the widget's own rows start below its header.
void TLiveFBOrders::set(int rinda, int kolonna, const QString& t) {
    // A row outside the grid is ignored without notice.
    if (rinda < 1 || rinda > grdOrders->rowCount()) return;
    if (QTableWidgetItem* i = grdOrders->item(rinda - 1, kolonna))
        i->setText(t);
    else
        grdOrders->setItem(rinda - 1, kolonna, new QTableWidgetItem(t));
}

// Inserts a copy directly below the given row. The widget counts from 0, so inserting at index
// `rinda` lands after row `rinda` counted from 1, and the copy is row rinda + 1.
void TLiveFBOrders::IevietotRindu(int rinda) {
    grdOrders->insertRow(rinda);
    // The client and the number stay blank in the copy: they belong to the first row of a client's
    // block, and a blank client keeps grdOrdersEnter from numbering the copy.
    for (int k = 0; k < 10; ++k)
        set(rinda + 1, k, k == Klients || k == NrPK ? QString() : teksts(rinda, k));
}

// An empty row is added at the end for the one removed, so the grid keeps its row count.
void TLiveFBOrders::DzestRindu(int rinda) {
    grdOrders->removeRow(rinda - 1);
    grdOrders->insertRow(grdOrders->rowCount());
}

int TLiveFBOrders::NakamaisNr() {
    return ++Numurs;
}

// Raises Numurs to the highest number in the grid and never lowers it. Cells that are blank or not
// whole numbers are passed over.
void TLiveFBOrders::NoteiktNr() {
    for (int r = 1; r <= grdOrders->rowCount(); ++r) {
        bool ok = false;
        const int n = teksts(r, NrPK).trimmed().toInt(&ok);
        if (ok && n > Numurs) Numurs = n;
    }
}

// Works through the current row in a fixed order: count, size range, number, then goods details.
// The steps share r, which the count step may move on to another row.
void TLiveFBOrders::grdOrdersEnter() {
    int r = grdOrders->currentRow() + 1;
    if (r < 1) return;
    bool ok = false;
    // A blank or unreadable count is handled as 1, so it neither splits nor deletes the row.
    int n = teksts(r, Skaits).trimmed().toInt(&ok);
    if (!ok) n = 1;
    // A count of 3 becomes 1 and two copies go in below, giving three rows of one piece. The count
    // is set before copying so that the copies also hold 1. The cursor and r then move to the
    // first copy, and the steps below work on that row. A count of 0 removes the row, and r then
    // means the row that moved up into its place.
    if (n > 1) {
        set(r, Skaits, QStringLiteral("1"));
        for (int i = 1; i < n; ++i)
            IevietotRindu(r);
        grdOrders->setCurrentCell(r, 0);
        ++r;
    } else if (n == 0) {
        DzestRindu(r);
    }
    const QString zem = teksts(r, Izmers).trimmed().toUpper(),
                  aug = teksts(r, IzmersLidz).trimmed().toUpper();
    if (!zem.isEmpty() && !aug.isEmpty() && zem != aug) {
        // a numeric range going down or written with leading zeros would never reach its lower end
        const bool cipari = irCipari(zem) && irCipari(aug);
        // Letter ranges are not checked for direction here; their loop also ends when the chain of
        // sizes runs out.
        const bool derigs =
            !cipari || (zem.toLongLong() < aug.toLongLong() && !zem.startsWith('0') && !aug.startsWith('0'));
        // The upper size is cleared before the copying, otherwise the new rows would carry it and
        // spread again on their own Enter.
        if (derigs) {
            set(r, IzmersLidz, QString());
            QString izm = aug;
            // Walks down from the upper size and inserts each row directly under r, so the rows
            // end up ascending. For S to L, first L and then M is inserted below S, which reads S,
            // M, L. For 38 to 41 the rows 41, 40 and 39 are inserted under 38.
            while (!izm.isEmpty() && izm != zem) {
                IevietotRindu(r);
                set(r + 1, Izmers, izm);
                izm = LiveFBMazakaisIzmers(izm, zem);
            }
        }
    }
    // A number that is already there is kept, so pressing Enter again does not use up another one.
    if (!teksts(r, Klients).isEmpty() && teksts(r, NrPK).isEmpty())
        set(r, NrPK, QString::number(NakamaisNr()));
    // A row with a colour is treated as a variant of goods named further up. In the sample data,
    // Enter on row 2 (Zila, L) takes the name, the price 24.90 and the article KL-101 from row 1.
    if (r >= 2 && !teksts(r, Krasa).isEmpty()) {
        if (teksts(r, Skaits).isEmpty()) set(r, Skaits, QStringLiteral("1"));
        // The nearest of the three rows above that has a name is the source. If none has one, the
        // fourth row above is read, and a row before the first simply gives empty text.
        int no = r - 4;
        for (int i = 1; i <= 3; ++i)
            if (r - i >= 1 && !teksts(r - i, Nosaukums).isEmpty()) {
                no = r - i;
                break;
            }
        if (teksts(r, Nosaukums).isEmpty()) set(r, Nosaukums, teksts(no, Nosaukums));
        // Price and article are filled in separately, so a value typed by the operator stays while
        // the blank one is completed.
        for (int k : {Cena, Artikuls})
            if (teksts(r, k).isEmpty() && !teksts(no, k).isEmpty()) set(r, k, teksts(no, k));
    }
}

// Keeps a blank last row to drop onto: as soon as one cell of the last row holds text, a new row
// is appended.
void TLiveFBOrders::brivaRinda() {
    for (int k = 0; k < 10; ++k)
        if (!teksts(grdOrders->rowCount(), k).isEmpty()) {
            grdOrders->insertRow(grdOrders->rowCount());
            return;
        }
}

// The message row counts from 0 and the order row from 1. The client is overwritten, while an
// existing count and number are kept, so dropping another message on a filled row changes who
// ordered and not the number.
void TLiveFBOrders::NometZinojumu(int zinojums, int rinda) {
    if (zinojums < 0 || zinojums >= grdFBMessages->rowCount() || rinda < 1) return;
    const QTableWidgetItem* kas = grdFBMessages->item(zinojums, 0);
    set(rinda, Klients, kas ? kas->text() : QString());
    if (teksts(rinda, Skaits).isEmpty()) set(rinda, Skaits, QStringLiteral("1"));
    if (teksts(rinda, NrPK).isEmpty()) set(rinda, NrPK, QString::number(NakamaisNr()));
    if (!grdFBMessages->item(zinojums, 2)) grdFBMessages->setItem(zinojums, 2, new QTableWidgetItem);
    // The plus replaces a BL or KL code, so that code is gone once the message is taken.
    grdFBMessages->item(zinojums, 2)->setText(QStringLiteral("+"));
    brivaRinda();
    // Changing the code cell repaints that cell alone, yet the look of the other columns depends
    // on it too.
    grdFBMessages->viewport()->update();
}

// Handles Enter and Down on the order grid, the start of a drag on the messages and the drop on
// the orders. Returning true keeps the event from the widget; the rest goes on to the base class.
bool TLiveFBOrders::eventFilter(QObject* o, QEvent* e) {
    // events reach the filter while the window is still being built
    if (!grdOrders || !grdFBMessages) return ui::Form::eventFilter(o, e);
    if (o == grdOrders && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            grdOrdersEnter();
            return true;
        }
        // On the last row a new one is added first, and the key then goes on so that the table can
        // move the cursor into it.
        if (k->key() == Qt::Key_Down && grdOrders->currentRow() == grdOrders->rowCount() - 1)
            grdOrders->insertRow(grdOrders->rowCount());
    } else if (o == grdFBMessages->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            // rowAt gives -1 below the last message, and the move branch then starts no drag.
            if (m->button() == Qt::LeftButton) m_velk = grdFBMessages->rowAt(m->position().toPoint().y());
        } else if (e->type() == QEvent::MouseMove && m_velk >= 0) {
            auto* m = static_cast<QMouseEvent*>(e);
            if ((m->buttons() & Qt::LeftButton)) {
                auto* d = new QDrag(grdFBMessages);
                auto* md = new QMimeData;
                md->setData(QString::fromLatin1(kZinasMime), QByteArray::number(m_velk));
                d->setMimeData(md);
                // exec returns when the drag is over, so the remembered row is cleared afterwards.
                // The move is consumed, which keeps the table from extending its selection with
                // it.
                d->exec(Qt::CopyAction);
                m_velk = -1;
                return true;
            }
        }
    } else if (o == grdOrders->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // Enter and move events both derive from QDropEvent in Qt, so one cast serves them.
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(kZinasMime))) {
                d->acceptProposedAction();
                return true;
            }
            d->ignore();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(kZinasMime))) {
                const int zina = d->mimeData()->data(QString::fromLatin1(kZinasMime)).toInt();
                const int rinda = grdOrders->rowAt(d->position().toPoint().y());
                // A drop below the last row has no target and changes nothing. NometZinojumu
                // expects rows counted from 1, hence the added one.
                if (rinda >= 0) NometZinojumu(zina, rinda + 1);
                d->acceptProposedAction();
            }
            m_velk = -1;
            return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}

// Refills the table for the day in edDatums, sorted by Kartiba, and sets the sorted column's title
// in bold.
void TLiveFBOrders::IeladetPasutijumus() {
    // Kartiba goes into the statement as SQL text, because a sort column cannot be a parameter;
    // the trailing 1 sorts ties by the line's ISN. The test for ISN 1 stands in the join and not
    // in WHERE, so orders with that delivery are still listed, with a blank delivery name. Missing
    // ATLAIDE and NODOKLIS count as 0.
    db::Query q(
        *Sesija.ZOVADE_DB,
        QStringLiteral("SELECT O_PASPRC.ISN, N_KLIENT.GNOS KLIENTS, N_KLPREC.GNOS PRECE, O_PASPRC.DAUDZUMS, "
                       "O_PASPRC.CENA * O_PASPRC.DAUDZUMS * (1 + COALESCE(O_PASPRC.ATLAIDE, 0) / 100) * "
                       "(1 + COALESCE(O_PASPRC.NODOKLIS, 0) / 100) SUMMA, N_MASINA.GNOS PIEGADES_VEIDS, "
                       "O_PASPRC.PIEZIMES, N_KLIENT.MOBTELEFONS, O_PASPAV.NR_PAVADZ FROM O_PASPAV "
                       "JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN "
                       "LEFT JOIN N_KLIENT ON N_KLIENT.ISN = O_PASPAV.ISKLIENT "
                       "LEFT JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE "
                       "LEFT JOIN N_MASINA ON N_MASINA.ISN = O_PASPAV.ISMASINA AND N_MASINA.ISN <> 1 "
                       "WHERE O_PASPAV.DATUMS >= :NO AND O_PASPAV.DATUMS < :LIDZ ORDER BY ") +
            Kartiba + QStringLiteral(", 1"));
    // The range takes in midnight of the chosen day and stops before midnight of the next, so
    // orders stored with a time of day are found too.
    q.setParams({{"NO", QDateTime(edDatums->date(), QTime())},
                 {"LIDZ", QDateTime(edDatums->date().addDays(1), QTime())}});
    grdFBPasutijumi->setRowCount(0);
    int r = 0;
    for (q.open(); !q.eof(); q.next(), ++r) {
        grdFBPasutijumi->insertRow(r);
        for (int k = 0; k < int(std::size(kFBLauki)); ++k) {
            const db::Value v = q.field(k + 1).value();
            // Field 0 is the line's ISN, which is not shown, so table column k is query field k +
            // 1. Nulls become blank cells and not zeros.
            QString t = v.isNull() ? QString() : q.field(k + 1).asString().trimmed();
            if (k == 2 && !v.isNull()) t = core::shortestText(v.toDouble());
            if (k == 3 && !v.isNull()) t = core::formatFloat(u"0.00", v.toDouble());
            grdFBPasutijumi->setItem(r, k, new QTableWidgetItem(t));
        }
    }
    for (int k = 0; k < int(std::size(kFBLauki)); ++k) {
        QFont f = grdFBPasutijumi->horizontalHeader()->font();
        f.setBold(Kartiba.contains(QString::fromLatin1(kFBLauki[k])));
        grdFBPasutijumi->horizontalHeaderItem(k)->setFont(f);
    }
    grdFBPasutijumi->resizeColumnsToContents();
}

// Changes Kartiba and reloads. The direction flips on each accepted click, whichever column is
// clicked: from the initial descending order the first click sorts ascending, and a click on
// another title then sorts descending.
void TLiveFBOrders::TitleClick(int kolonna) {
    if (kolonna < 0 || kolonna >= int(std::size(kFBLauki))) return;
    const QString lauks = QString::fromLatin1(kFBLauki[kolonna]);
    // Padding on the left to equal length makes text compare like numbers: unpadded, "10" comes
    // before "9", while padded it comes after.
    const QString atslega =
        lauks == QLatin1String("PIEZIMES") ? QStringLiteral("LPAD(O_PASPRC.PIEZIMES,250)") : lauks;
    // The word DESCENDING does not contain ASCENDING, so this test tells the two directions apart.
    Kartiba = atslega + (Kartiba.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                      : QStringLiteral(" ASCENDING"));
    IeladetPasutijumus();
}

// Fills the two worksheets with sample rows. An order row needs ten texts and a message row three,
// because the loops index them by column.
void TLiveFBOrders::paraugi() {
    const QStringList rindas[] = {
        {"Anna Bērziņa", "2", "M", "", "Sarkana", "Kleita Rīta", "24.90", "KL-101", "12", ""},
        {"", "1", "L", "", "Zila", "", "", "", "", ""},
        {"Jānis Ozols", "1", "XL", "", "Melna", "Jaka Vējš", "49.00", "JK-220", "13", ""},
        {"", "1", "L", "", "Pelēka", "", "", "", "", ""},
        {"Līga Kalna", "3", "38", "", "Balta", "Blūze Saule", "19.50", "BL-305", "14", ""},
        {"", "1", "40", "", "Balta", "", "", "", "", ""},
        {"Pēteris Liepa", "1", "S", "", "Zaļa", "Šalle Mežs", "9.90", "SA-410", "15", ""},
        {"", "2", "S", "", "Dzeltena", "", "", "", "", "dāvanai"}};
    for (int r = 0; r < int(std::size(rindas)); ++r)
        for (int k = 0; k < 10; ++k)
            set(r + 1, k, rindas[r][k]);
    const QStringList zinas[] = {{"Anna Bērziņa", "Kleita M sarkana, lūdzu", ""},
                                 {"Ilze Vītola", "Man vienu zilu L", "KL"},
                                 {"Jānis Ozols", "Jaka XL melna", ""},
                                 {"Kārlis Zariņš", "Cik maksā?", "BL"},
                                 {"Līga Kalna", "Blūze 38 balta x3", ""},
                                 {"Marta Priede", "Vai ir 36?", ""},
                                 {"Pēteris Liepa", "Šalle zaļa", ""},
                                 {"Rasma Egle", "Gribu dzeltenu", ""},
                                 {"Sandis Lācis", "Paldies!", ""},
                                 {"Toms Kļava", "Jaka L pelēka", ""}};
    for (int r = 0; r < int(std::size(zinas)); ++r)
        for (int k = 0; k < 3; ++k)
            grdFBMessages->setItem(r, k, new QTableWidgetItem(zinas[r][k]));
    grdFBMessages->resizeColumnsToContents();
    grdOrders->resizeColumnsToContents();
    // The samples use numbers up to 15, so the next row to be numbered gets 16.
    NoteiktNr();
}
