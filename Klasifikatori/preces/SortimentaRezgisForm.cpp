/*
 * Shows goods groups against departments in a table and edits a cell through one combo box laid
 * over it. AizpilditRezgi reads the data and rebuilds the table; sunaIzveleta notes the picked
 * cell and its text and places the combo box, whose handler stores a changed kind. The selection
 * dialogs exchange keys with the form as text, and a refill follows each of them. Three heading
 * rows and two heading columns precede the data, and painting, picking and saving all rely on
 * these numbers.
 */
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "Klasifikatori/preces/PecuGrupuAtlaseSortim.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/EksportaVieta.h"
#include "common/output/Excelexport.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FrozenPanes.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace {
// Fixed cells look like buttons (raised one-pixel frame); data cells wrap their text at word
// boundaries, centred; the focused cell only gets a focus rectangle, not the selection colour.
class SrfZimetajs : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The same 3 rows and 2 columns as in AizpilditRezgi and sunaIzveleta; a further heading
        // row or column has to be counted in all of them.
        const bool fiksets = i.row() < 3 || i.column() < 2;
        const QPalette& pal = o.palette;
        const bool atlasits = (o.state & QStyle::State_Selected) && !(o.state & QStyle::State_HasFocus);
        // The pen and font set below are undone by restore, so they do not carry over to the next
        // thing drawn with this painter.
        p->save();
        p->fillRect(o.rect, fiksets ? pal.button() : atlasits ? pal.highlight() : pal.base());
        if (fiksets) qDrawShadeRect(p, o.rect, pal, false, 1);
        p->setPen(fiksets    ? pal.buttonText().color()
                  : atlasits ? pal.highlightedText().color()
                             : pal.text().color());
        p->setFont(o.font);
        const QRect r = o.rect.adjusted(2, 2, 0, 0);
        p->drawText(r, Qt::TextWordWrap | (fiksets ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter),
                    i.data().toString());
        // Drawn last, so it lies over the background and the text, one pixel inside the cell.
        if (o.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect f;
            f.rect = o.rect.adjusted(1, 1, -1, -1);
            f.palette = pal;
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p);
        }
        p->restore();
    }
};

QTableWidgetItem* srfSuna(const QString& teksts, bool galva) {
    auto* s = new QTableWidgetItem(teksts);
    // Without the editable flag the table opens no text editor of its own; a kind can only be
    // chosen in the combo box.
    s->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (galva)
        s->setBackground(QApplication::palette().button());
    else
        s->setTextAlignment(Qt::AlignCenter);
    return s;
}
} // namespace

TSortimentaRezgis::TSortimentaRezgis(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SortimentaRezgis")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Sortimenta režģis"));
    auto* v = new QVBoxLayout(this);
    grdSortiments = new QTableWidget(this);
    grdSortiments->setObjectName(QStringLiteral("grdSortiments"));
    grdSortiments->horizontalHeader()->hide();
    grdSortiments->verticalHeader()->hide();
    grdSortiments->horizontalHeader()->setDefaultSectionSize(100);
    grdSortiments->verticalHeader()->setDefaultSectionSize(18);
    grdSortiments->setItemDelegate(new SrfZimetajs(grdSortiments));
    grdSortiments->setSelectionMode(QAbstractItemView::ContiguousSelection);
    v->addWidget(grdSortiments);
    // A child of the viewport, so the rectangle that visualItemRect gives in viewport coordinates
    // can be used as it is.
    cmbDati = new QComboBox(grdSortiments->viewport());
    cmbDati->setObjectName(QStringLiteral("cmbDati"));
    cmbDati->hide();
    // a cell's choice writes the assortment: who may not edit goods only looks
    cmbDati->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot));
    connect(grdSortiments, &QTableWidget::currentCellChanged, this,
            [this](int r, int k) { sunaIzveleta(r, k); });
    // activated is sent when the user chooses, not when sunaIzveleta sets the index, so moving
    // between cells stores nothing.
    connect(cmbDati, &QComboBox::activated, this, [this] {
        // 0 means that no cell has been picked since the last fill; a data cell has a row of at
        // least 3 and a column of at least 2.
        if (AktivaRinda <= 0 || AktivaKolonna <= 0) return;
        const QString t = cmbDati->currentText();
        grdSortiments->item(AktivaRinda, AktivaKolonna)->setText(t);
        // Choosing the entry the cell already had also sends the signal, and the comparison spares
        // that save. Afterwards t becomes the value to compare with, so a second change in the
        // same cell is judged against the first.
        if (t != SakumaVertiba) SaglabatSunu(t);
        SakumaVertiba = t;
        grdSortiments->setFocus();
    });
    auto* h = new QHBoxLayout;
    const std::pair<const char*, const char*> pogas[] = {{"btNodalas", "Nodaļu atlase"},
                                                         {"btGrupuAtlase", "Preču grupu atlase"},
                                                         {"btExpXLS", "Eksports uz XLS"},
                                                         {"btClose", "Aizvērt"}};
    for (const auto& [vards, teksts] : pogas) {
        auto* b = new QPushButton(QString::fromUtf8(teksts), this);
        b->setObjectName(QLatin1String(vards));
        h->addWidget(b);
    }
    connect(findChild<QPushButton*>(QStringLiteral("btNodalas")), &QPushButton::clicked, this,
            [this] { btNodalasClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btGrupuAtlase")), &QPushButton::clicked, this,
            [this] { btGrupuAtlaseClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("btExpXLS")), &QPushButton::clicked, this,
            [this] { btExpXLSClick(); });
    // Only hides the form, so the chosen groups and departments are still there when it is shown
    // again.
    connect(findChild<QPushButton*>(QStringLiteral("btClose")), &QPushButton::clicked, this,
            [this] { hide(); });
    v->addLayout(h);
    TranslateForm(this);
}

void TSortimentaRezgis::activated() {
    AizpilditRezgi();
}

void TSortimentaRezgis::AizpilditRezgi() {
    try {
        const ui::Busy gaidi; // one read of the grid's marks
        // The leading :: picks the free function and not this method. It also fills key lists that
        // were empty, so the form then holds the keys actually shown.
        Dati = ::AizpilditRezgi(*Sesija.ZOVADE_DB, GrupuSaraksts, NodaluSaraksts);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TSortimentaRezgis::AizpilditRezgi"),
                      QString::fromUtf8(e.what()));
        // Dati is assigned only after a complete read, so a failure leaves the previous table and
        // its data in place.
        return;
    }
    // Keeps currentCellChanged from reaching sunaIzveleta while the cells are replaced, when a
    // position may have no item to read yet.
    const QSignalBlocker b(grdSortiments);
    // The old position may mean another group or department after the refill, so it is forgotten
    // and the combo box hidden until a cell is picked.
    AktivaRinda = AktivaKolonna = 0;
    cmbDati->hide();
    grdSortiments->clear();
    grdSortiments->setRowCount(3 + int(Dati.grupas.size()));
    grdSortiments->setColumnCount(2 + int(Dati.nodalas.size()));
    const char* galvas[3][2] = {{"Nodaļa", "Iekš Nr"}, {"Iekš.Nr", ""}, {"Kods", ""}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
            grdSortiments->setItem(r, k, srfSuna(QString::fromUtf8(galvas[r][k]), true));
    // Department n stands in column 2 + n, its key in row 1. SaglabatSunu reads the key back from
    // there, so that row must keep the plain number.
    for (size_t n = 0; n < Dati.nodalas.size(); ++n) {
        const int k = 2 + int(n);
        grdSortiments->setItem(0, k, srfSuna(Dati.nodalas[n].gnos, true));
        grdSortiments->setItem(1, k, srfSuna(QString::number(Dati.nodalas[n].isn), true));
        grdSortiments->setItem(2, k, srfSuna(Dati.nodalas[n].kods, true));
    }
    // Group g stands in row 3 + g, its key in column 1: the fifth group, g = 4, is row 7.
    for (size_t g = 0; g < Dati.grupas.size(); ++g) {
        const int r = 3 + int(g);
        grdSortiments->setItem(r, 0, srfSuna(Dati.grupas[g].gnos, true));
        grdSortiments->setItem(r, 1, srfSuna(QString::number(Dati.grupas[g].isn), true));
        for (size_t n = 0; n < Dati.nodalas.size(); ++n)
            grdSortiments->setItem(r, 2 + int(n), srfSuna(Dati.sunas[g][n], false));
    }
    grdSortiments->setColumnWidth(0, 250);
    grdSortiments->setColumnWidth(1, 30);
    grdSortiments->setRowHeight(0, 54);
    // the department heads and group names stay in view while the kinds scroll
    ui::freezePanes(grdSortiments, 3, 2);
    cmbDati->clear();
    cmbDati->addItems(Dati.veidi);
}

void TSortimentaRezgis::sunaIzveleta(int rinda, int kolonna) {
    // Also stops the -1 that the table sends when no cell is current. After a click on a heading
    // the combo box stays with the data cell picked before.
    if (rinda < 3 || kolonna < 2) return;
    AktivaRinda = rinda;
    AktivaKolonna = kolonna;
    // Remembered so that the combo box handler can tell a real change from choosing the same kind
    // again.
    SakumaVertiba = grdSortiments->item(rinda, kolonna)->text();
    // a kind no longer on the list leaves the value list where it was
    const int i = cmbDati->findText(SakumaVertiba);
    if (i >= 0) cmbDati->setCurrentIndex(i);
    cmbDati->setGeometry(grdSortiments->visualItemRect(grdSortiments->item(rinda, kolonna)));
    cmbDati->show();
}

void TSortimentaRezgis::SaglabatSunu(const QString& vertiba) {
    // Both keys come from the headings of the noted cell and not from the table's current cell,
    // which may be a heading by now.
    const qint64 nodala = grdSortiments->item(1, AktivaKolonna)->text().toLongLong();
    const qint64 grupa = grdSortiments->item(AktivaRinda, 1)->text().toLongLong();
    try {
        // gaidi is destroyed when the try block is left, before the handler below reports an
        // error.
        const ui::Busy gaidi;
        ::SaglabatSunu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), nodala, grupa, vertiba);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TSortimentaRezgis::SaglabatSunu"), QString::fromUtf8(e.what()));
        // The cell already shows the new kind at this point; reading the grid again brings back
        // what the database holds.
        AizpilditRezgi();
    }
}

void TSortimentaRezgis::btNodalasClick() {
    // the department list lives in a library above this one: the text goes over as a property
    auto* logs = dynamic_cast<ui::Form*>(OpenWindow(Window("NodaluAtlaseSortim"), this));
    // Null when no window came back or when it is not a ui::Form; the key list and the table then
    // stay as they are.
    if (!logs) return;
    logs->setProperty(PickedKeysProperty, NodaluSaraksts);
    logs->showModal(this);
    // Whatever text the property holds after closing becomes the new list. An empty one makes the
    // refill take every department taking part in the assortment.
    NodaluSaraksts = logs->property(PickedKeysProperty).toString();
    AizpilditRezgi();
}

void TSortimentaRezgis::btGrupuAtlaseClick() {
    // Made at the first use and kept for later ones, so the current list has to be handed over
    // before each fill.
    if (!m_grupuAtlase) m_grupuAtlase = new TPecuGrupuAtlaseSortim(this, Sesija);
    m_grupuAtlase->GrupuSaraksts = GrupuSaraksts;
    m_grupuAtlase->Aizpildit();
    m_grupuAtlase->showModal();
    // As with the departments, an empty text stands for all the groups taking part, and the refill
    // writes their keys into it.
    GrupuSaraksts = m_grupuAtlase->GrupuSaraksts;
    AizpilditRezgi();
}

void TSortimentaRezgis::btExpXLSClick() {
    const QString cels =
        EksportaVieta(QStringLiteral("Eksports uz XLSX"), QStringLiteral("SortimentaRezgis.XLSX"),
                      QStringLiteral("XLSX faili|*.XLSX|Visi faili|*.*"));
    // Without a target path nothing is written and no message appears.
    if (cels.isEmpty()) return;
    SortimentaRezgisUzXLSX(Dati, cels);
    ui::msg().show(TranslateLine(QStringLiteral("SortimentaRezgis"), QStringLiteral("EksportaFails1"),
                                 QStringLiteral("Eksporta fails %1 izveidots !!!"), {cels}));
}

TSortimentaRezgis* GetSortimentaRezgis(QWidget* owner, TMainFormDati& dati) {
    // While the first form exists, later calls get it back and their owner and dati are not used.
    // Once it is destroyed the QPointer reads as null, and the next call makes a new form.
    static QPointer<TSortimentaRezgis> logs;
    if (!logs) logs = new TSortimentaRezgis(owner, dati);
    return logs;
}
