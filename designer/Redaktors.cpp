/*
 * Holds a report layout that can be edited, and the window that edits it. Modelis owns the report,
 * its file name and its changed flag; the window's commands call Modelis, then aizpildit rebuilds
 * the tree, and izvele fills the property fields and marks the drawing from the chosen item.
 * Deleting cuts nodes out of the layout's XML and builds a new report from the rest, so pointers
 * to bands and elements are good only until then and the window finds them again by name. Previews
 * run on a copy. Refusals come as core::Error and are shown as messages.
 */
#include "designer/Redaktors.h"
#include "designer/Aizpildisana.h"
#include "designer/Laukums.h"
#include "designer/Tulkosana.h"
#include "platform/core/Error.h"
#include "platform/core/Texts.h"
#include "platform/report/Expression.h"
#include "platform/report/Layout.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SaveOnClose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <functional>

namespace korvela {

namespace {

// in Latvian as the program's other texts: the file dialog shows the filter in the user's language
const QString kFiltrs = QStringLiteral("Izkārtojumi|*.QR2");

// A text of the editor found by its Latvian wording.
QString tx(const QString& lv) {
    // The wording is handed over as the key too, so rewording a text here also changes the key its
    // translations are found by.
    return core::tl(QStringLiteral("TKorvelaRedaktors"), lv, lv);
}

struct JoslasVeids {
    rep::BandKind veids;
    const char* nosaukums;
};
// The tree and the editor's box of band kinds both take their names from here, and the box lists
// them in this order. The names are UTF-8 bytes, to be read with fromUtf8; fromLatin1 would break
// the Latvian letters.
const JoslasVeids kJoslas[] = {
    {rep::BandKind::Title, "Virsraksts"},
    {rep::BandKind::PageHeader, "Lapas galva"},
    {rep::BandKind::ColumnHeader, "Kolonnu galva"},
    {rep::BandKind::GroupHeader, "Grupa"},
    {rep::BandKind::Detail, "Detaļas"},
    {rep::BandKind::Child, "Pakārtotā"},
    {rep::BandKind::Summary, "Kopsavilkums"},
    {rep::BandKind::PageFooter, "Lapas kāja"},
};
struct ElementaVeids {
    rep::ElementKind veids;
    const char* nosaukums;
};
// A kind listed here can be chosen in the editor's box, and pievienotElementu needs a case for it,
// as its default makes a text label. A kind that is not listed shows an empty name in the tree.
const ElementaVeids kElementi[] = {
    {rep::ElementKind::Label, "Teksts"},
    {rep::ElementKind::Field, "Lauks"},
    {rep::ElementKind::Expression, "Izteiksme"},
    {rep::ElementKind::SysData, "Sistēmas dati"},
    {rep::ElementKind::Image, "Attēls"},
    {rep::ElementKind::Qr, "QR kods"},
    {rep::ElementKind::Ean13, "EAN-13"},
    {rep::ElementKind::Shape, "Līnija"},
    {rep::ElementKind::Sum, "Summa"},
};

QString joslasVards(rep::BandKind k) {
    for (const auto& j : kJoslas)
        if (j.veids == k) return tx(QString::fromUtf8(j.nosaukums));
    return rep::bandKindName(k);
}
QString elementaVards(rep::ElementKind k) {
    for (const auto& e : kElementi)
        if (e.veids == k) return tx(QString::fromUtf8(e.nosaukums));
    return {};
}

// A sum of its own field, not one an expression's SUM made (that one goes with its expression).
rep::Sum* laukaSumma(const rep::Element& e) {
    // Callers take null to mean that the element has no sum of its own to show, change or delete,
    // and work on the element's own field instead.
    return e.kind == rep::ElementKind::Sum && e.sum && !e.sum->name.startsWith(QLatin1Char('=')) &&
                   !e.sum->valueOf
               ? e.sum
               : nullptr;
}

// Elements whose letters print: the font, alignment and wrap are theirs.
bool arTekstu(rep::ElementKind k) {
    // komandas switches the text properties on by this test and pielietot writes them by it, so
    // the two agree. QR and EAN-13 codes, pictures and lines are left out.
    return k == rep::ElementKind::Label || k == rep::ElementKind::Field ||
           k == rep::ElementKind::Expression || k == rep::ElementKind::Sum || k == rep::ElementKind::SysData;
}

// A measure from a field of one decimal: taken only when the clerk changed what the field showed, so
// that a finer value from the file is not rounded by applying other properties.
void ja(double lauka, double& mm) {
    // A height of 12.34 shows as 12.3; while the field still reads 12.3 it equals the rounded
    // value, so 12.34 stays. Once 12.5 is typed the two differ and 12.5 is taken. The small
    // tolerance covers binary fractions.
    if (std::abs(lauka - std::round(mm * 10) / 10) > 1e-9) mm = lauka;
}

// Visits each band just before the band hung under it. The walk goes on from x->child() after f
// returns, so f must not delete the band it is given.
template <class F> void visasJoslas(const rep::Report& r, F&& f) {
    for (const auto& b : r.bands())
        for (rep::Band* x = b.get(); x; x = x->child())
            f(*x);
}

// Searches depth first in document order and stops at the first node with that tag and name. The
// calls above return at once after the removal, which matters because the loop would otherwise go
// on from a node no longer in the tree. What is nested in the removed node goes with it.
bool dzestVarda(QDomElement vecaks, const QString& tags, const QString& vards) {
    for (QDomElement e = vecaks.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == tags && e.attribute(QStringLiteral("name")) == vards) {
            // a group's header or footer goes with the group
            QDomElement kas = e;
            if (tags == QLatin1String("band") && vecaks.tagName() == QLatin1String("group")) kas = vecaks;
            kas.parentNode().removeChild(kas);
            return true;
        }
        if (dzestVarda(e, tags, vards)) return true;
    }
    return false;
}

} // namespace

std::unique_ptr<rep::Report> JaunsIzkartojums(const Vednis& v) {
    auto r = std::make_unique<rep::Report>();
    r->title = QStringLiteral("Jauns izkārtojums");
    r->page =
        v.papirs == rep::PageSetup::Paper::A5 ? rep::PageSetup::a5(v.ainava) : rep::PageSetup::a4(v.ainava);
    r->printIfEmpty = true;
    const int n = int(v.lauki.size());
    if (v.uzlimes) {
        // std::max guards the numbers a sheet cannot do with: there is at least one column, and
        // the count of labels to skip is not negative.
        r->labels.columns = std::max(1, v.kolonnas);
        r->labels.spacingMm = v.atstarpe;
        r->labels.rowSpacingMm = v.rindasAtstarpe;
        r->labels.firstLabel = std::max(0, v.pirmaUzlime);
        // Asked only after the columns and the gap are set, as the width of one label depends on
        // them. Fields stand in rows 5 mm high, 1 mm in from both sides; four fields need 20 mm,
        // so a height of 15 is raised to 20.
        const double platums = r->labels.labelWidthMm(r->page);
        rep::Band* d =
            r->addBand(rep::BandKind::Detail, tx(QStringLiteral("Uzlime")), std::max(v.augstums, 5.0 * n));
        for (int i = 0; i < n; ++i)
            d->addField(v.lauki[i], 1, 5.0 * i, std::max(platums - 2, 5.0), 5, v.lauki[i]);
        return r;
    }
    // The body is shared out evenly: 190 mm and 5 fields give columns of 38 mm at 0, 38, 76, 114
    // and 152. With no field ticked n is 0, and the divisor 1 avoids a division by zero; the two
    // bands are then made empty.
    const double platums = r->page.bodyWidthMm() / std::max(n, 1);
    rep::Band* g = r->addBand(rep::BandKind::ColumnHeader, tx(QStringLiteral("Galva")), 6);
    rep::Band* d = r->addBand(rep::BandKind::Detail, tx(QStringLiteral("Rinda")), std::max(v.augstums, 5.0));
    for (int i = 0; i < n; ++i) {
        // The heading's name gets a prefix because the field element below takes the bare field
        // name, and element names must differ across the whole layout.
        g->addLabel(tx(QStringLiteral("Virsraksts")) + QLatin1Char('_') + v.lauki[i], platums * i, 0, platums,
                    5, v.lauki[i]);
        d->addField(v.lauki[i], platums * i, 0, platums, 5, v.lauki[i]);
    }
    return r;
}

// m_r points to a report from the start, and the other methods replace it only with a finished
// one, so its users need no null check.
Modelis::Modelis() : m_r(std::make_unique<rep::Report>()) {}

// Without a file and marked as changed at once: closing asks to save, and the save dialog has no
// old name to propose.
void Modelis::jauns(const Vednis& v) {
    m_r = JaunsIzkartojums(v);
    m_fails.clear();
    m_mainits = true;
}

void Modelis::atvert(const QString& fails) {
    // The load comes before the two assignments below it: if it throws, the layout in hand, its
    // file name and its changed flag stay as they were.
    m_r = rep::loadLayout(fails);
    m_fails = fails;
    m_mainits = false;
}

void Modelis::saglabat(const QString& fails) {
    // A failed write throws before the flag is cleared, and closing() relies on that to keep the
    // window open.
    rep::saveLayout(*m_r, fails);
    m_fails = fails;
    m_mainits = false;
}

// The first free number wins, so with Teksts1 and Teksts3 taken the next is Teksts2. Elements,
// bands and sums are checked together, as a new sum element shares its name with its sum.
QString Modelis::jaunsVards(const QString& sakums) const {
    for (int i = 1;; ++i) {
        const QString v = sakums + QString::number(i);
        const bool summa =
            std::any_of(m_r->sums().begin(), m_r->sums().end(), [&](const auto& s) { return s->name == v; });
        if (!m_r->element(v) && !m_r->band(v) && !summa) return v;
    }
}

// Three rules by kind: a child band needs a parent that has none yet, groups may be added
// repeatedly, and a band of another kind stands once in a layout. The checks throw before anything
// is added. For a group the header is returned, so that is the band the window goes on to choose.
rep::Band* Modelis::pievienotJoslu(rep::BandKind veids, rep::Band* vecaks) {
    rep::Band* b = nullptr;
    if (veids == rep::BandKind::Child) {
        if (!vecaks || vecaks->child())
            throw core::Error(
                tx(QStringLiteral("Pakārtoto joslu var pievienot joslai, kurai tādas vēl nav")));
        b = vecaks->addChild(jaunsVards(QStringLiteral("Pakartota")), 10);
    } else if (veids == rep::BandKind::GroupHeader) {
        b = m_r->addGroup(jaunsVards(QStringLiteral("Grupa")), QStringList(), 8, 8)->header();
    } else {
        if (m_r->band(veids))
            throw core::Error(tx(QStringLiteral("Izkārtojumā jau ir josla \"%1\"")).arg(joslasVards(veids)));
        b = m_r->addBand(veids, jaunsVards(QStringLiteral("Josla")), 10);
    }
    m_mainits = true;
    return b;
}

// Parsed into a local first, so a layout that cannot be read back leaves m_r in place. On success
// the old report is destroyed together with its bands, elements and sums, and pointers into it
// must not be used after this call.
void Modelis::parlasit(const QByteArray& xml) {
    auto jauns = rep::loadLayoutXml(xml, m_fails.isEmpty() ? QStringLiteral("izkārtojums") : m_fails);
    m_r = std::move(jauns);
    m_mainits = true;
}

// A name that is not found changes nothing, not even the flag. nosaukums may refer to the name
// inside the very report that parlasit replaces, as the window passes b->name, so it must not be
// read after that call.
void Modelis::dzestJoslu(const QString& nosaukums) {
    QDomDocument d;
    d.setContent(rep::layoutXml(*m_r));
    if (!dzestVarda(d.documentElement(), QStringLiteral("band"), nosaukums)) return;
    parlasit(d.toByteArray());
}

void Modelis::dzestElementu(const QString& nosaukums) {
    // a sum of its own goes with the last element that shows it
    QString summa;
    if (const rep::Element* e = m_r->element(nosaukums); e && laukaSumma(*e)) {
        summa = e->sum->name;
        // One sum can be shown by several elements; if another one still points to it, the name is
        // emptied and the sum stays. The sums are compared by address, so this has to be done on
        // the live report before parlasit replaces it.
        visasJoslas(*m_r, [&](rep::Band& b) {
            for (const auto& x : b.elements())
                if (x.get() != e && x->sum == e->sum) summa.clear();
        });
    }
    QDomDocument d;
    d.setContent(rep::layoutXml(*m_r));
    if (!dzestVarda(d.documentElement(), QStringLiteral("element"), nosaukums)) return;
    if (!summa.isEmpty()) dzestVarda(d.documentElement(), QStringLiteral("sum"), summa);
    parlasit(d.toByteArray());
}

rep::Element* Modelis::pievienotElementu(rep::Band& b, rep::ElementKind veids, const QString& lauks) {
    rep::Element* e = nullptr;
    // A new element goes under the lowest one if a row of 5 mm still fits, else to the top. In a
    // band of 20 mm with elements down to 12 it starts at 12, as 17 fits; with elements down to 16
    // it would reach 21, so it starts at 0.
    double augsa = 0;
    for (const auto& x : b.elements())
        augsa = std::max(augsa, x->top + x->height);
    if (augsa + 5 > b.height) augsa = 0;
    switch (veids) {
    case rep::ElementKind::Field:
        // The element takes the data field's own name while no element has it; placed a second
        // time, the same field gets a numbered name such as Lauks1.
        e = b.addField(m_r->element(lauks) || lauks.isEmpty() ? jaunsVards(QStringLiteral("Lauks")) : lauks,
                       0, augsa, 40, 5, lauks);
        break;
    case rep::ElementKind::Expression:
        e = b.addExpression(jaunsVards(QStringLiteral("Izteiksme")), 0, augsa, 40, 5, {});
        // Done through izteiksme, so that the formula and what is computed from it are set
        // together from the start.
        izteiksme(*e, QStringLiteral("''"));
        break;
    case rep::ElementKind::SysData:
        e = b.addSysData(jaunsVards(QStringLiteral("Sistemas")), 0, augsa, 40, 5, rep::SysDataKind::Date);
        break;
    case rep::ElementKind::Image:
        e = b.addImage(jaunsVards(QStringLiteral("Attels")), 0, augsa, 20, 20);
        e->field = lauks;
        break;
    case rep::ElementKind::Qr:
        e = b.addQr(jaunsVards(QStringLiteral("QR")), 0, augsa, 20);
        e->field = lauks;
        break;
    case rep::ElementKind::Ean13:
        e = b.addEan13(jaunsVards(QStringLiteral("EAN")), 0, augsa, 40, 15);
        e->field = lauks;
        break;
    case rep::ElementKind::Sum: {
        // over the report's rows; in a group's footer, from that group's start
        rep::Group* grupa = nullptr;
        for (const auto& g : m_r->groups())
            if (g->footer() == &b) grupa = g.get();
        const QString vards = jaunsVards(QStringLiteral("Summa"));
        e = b.addSum(vards, 0, augsa, 30, 5, m_r->addSum(vards, lauks, grupa), QStringLiteral("0.00"));
        e->align = Qt::AlignRight | Qt::AlignTop;
        break;
    }
    case rep::ElementKind::Shape:
        e = b.addShape(jaunsVards(QStringLiteral("Linija")), 0, augsa, 40, 1, rep::ShapeKind::HLine);
        break;
    default:
        e = b.addLabel(jaunsVards(QStringLiteral("Teksts")), 0, augsa, 40, 5, QStringLiteral("Teksts"));
    }
    m_mainits = true;
    return e;
}

void Modelis::parsaukt(rep::Element& e, const QString& nosaukums) {
    // Surrounding blanks are dropped first, so a name of blanks alone counts as empty.
    const QString v = nosaukums.trimmed();
    if (v == e.name) return;
    if (v.isEmpty()) throw core::Error(tx(QStringLiteral("Elementam jābūt nosaukumam")));
    const rep::Element* cits = m_r->element(v);
    bool aiznemts = cits && cits != &e;
    // Letter case does not tell names apart here, but the element itself is left out: Cena can
    // become CENA, though not when another element is called cena.
    visasJoslas(*m_r, [&](rep::Band& b) {
        for (const auto& x : b.elements())
            if (x.get() != &e && x->name.compare(v, Qt::CaseInsensitive) == 0) aiznemts = true;
    });
    if (aiznemts) throw core::Error(tx(QStringLiteral("Elements \"%1\" izkārtojumā jau ir")).arg(v));
    e.name = v;
    m_mainits = true;
}

void Modelis::izteiksme(rep::Element& e, const QString& teksts) {
    // parse throws on a text it refuses before the two members are written, so the element keeps
    // its old expression. formula is the text the editor shows and expression is made from it,
    // hence both change together.
    const rep::Expression x = rep::Expression::parse(teksts, *m_r);
    e.expression = x.hook(*m_r);
    e.formula = teksts;
    m_mainits = true;
}

// Printing gets a copy, made by writing the layout to XML and reading it back, so the rows and
// what Sagatavot adds stay out of the layout being edited. The copy holds a plain pointer to
// rindas; both live in Druka, and as rindas is on the heap the pointer stays good when Druka is
// moved.
Modelis::Druka Modelis::drukai(db::DataSet& dati) const {
    Druka d;
    d.izkartojums = rep::loadLayoutXml(rep::layoutXml(*m_r), m_fails);
    d.rindas = std::make_unique<rep::DataSetRows>(dati);
    d.izkartojums->rows = d.rindas.get();
    d.izkartojums->printIfEmpty = true;
    Sagatavot(*d.izkartojums, dati);
    return d;
}

} // namespace korvela

namespace {

// Readers of this box go by the index: 0 is A4, 1 is A5. TLapasIestatijumi adds a third item and
// counts on it being 2, so another size here would shift it.
QComboBox* papiraIzvele(QWidget* w, rep::PageSetup::Paper p) {
    auto* c = new QComboBox(w);
    c->addItems({QStringLiteral("A4"), QStringLiteral("A5")});
    c->setCurrentIndex(p == rep::PageSetup::Paper::A5 ? 1 : 0);
    return c;
}
QComboBox* orientacija(QWidget* w, bool ainava) {
    auto* c = new QComboBox(w);
    c->addItems({QStringLiteral("Stāvus"), QStringLiteral("Guļus")});
    c->setCurrentIndex(ainava ? 1 : 0);
    return c;
}
QDoubleSpinBox* mm(QWidget* w, double v, double lidz = 500) {
    auto* s = new QDoubleSpinBox(w);
    // Range before value: a fresh QDoubleSpinBox ends at 99.99, so 150 set first would be cut. The
    // box rounds to one decimal, which is why ja compares before it takes a value back.
    s->setRange(0, lidz);
    s->setDecimals(1);
    s->setSuffix(QStringLiteral(" mm"));
    s->setValue(v);
    return s;
}
QDialogButtonBox* pogas(ui::Form* f) {
    auto* b = new QDialogButtonBox(f);
    b->addButton(QStringLiteral("Labi"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Labi"));
    b->addButton(QStringLiteral("Atcelt"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Atcelt"));
    QObject::connect(b, &QDialogButtonBox::accepted, f, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, f, &QDialog::reject);
    return b;
}
QFormLayout::FieldGrowthPolicy augsana() {
    return QFormLayout::AllNonFixedFieldsGrow;
}

} // namespace

TJaunsIzkartojums::TJaunsIzkartojums(const QStringList& lauki, QWidget* parent)
    : ui::Form(parent, QStringLiteral("TJaunsIzkartojums")) {
    keepOwnGeometry(); // the designer keeps no settings
    setWindowTitle(QStringLiteral("Jauns izkārtojums"));
    auto* f = new QFormLayout;
    f->setFieldGrowthPolicy(augsana());
    m_papirs = papiraIzvele(this, rep::PageSetup::Paper::A4);
    m_papirs->setObjectName(QStringLiteral("Papirs"));
    m_orientacija = orientacija(this, false);
    m_orientacija->setObjectName(QStringLiteral("Orientacija"));
    m_veids = new QComboBox(this);
    m_veids->setObjectName(QStringLiteral("Veids"));
    m_veids->addItems({QStringLiteral("Saraksts"), QStringLiteral("Uzlīmju lapa")});
    m_kolonnas = new QSpinBox(this);
    m_kolonnas->setObjectName(QStringLiteral("Kolonnas"));
    m_kolonnas->setRange(1, 20);
    m_atstarpe = mm(this, 0);
    m_atstarpe->setObjectName(QStringLiteral("Atstarpe"));
    m_rindas = mm(this, 0);
    m_rindas->setObjectName(QStringLiteral("RinduAtstarpe"));
    m_pirma = new QSpinBox(this);
    m_pirma->setObjectName(QStringLiteral("PirmaUzlime"));
    m_pirma->setRange(0, 500);
    m_augstums = mm(this, 20);
    m_augstums->setObjectName(QStringLiteral("Augstums"));
    f->addRow(QStringLiteral("Papīrs"), m_papirs);
    f->addRow(QStringLiteral("Orientācija"), m_orientacija);
    f->addRow(QStringLiteral("Veids"), m_veids);
    f->addRow(QStringLiteral("Kolonnas"), m_kolonnas);
    f->addRow(QStringLiteral("Atstarpe starp uzlīmēm"), m_atstarpe);
    f->addRow(QStringLiteral("Atstarpe starp rindām"), m_rindas);
    f->addRow(QStringLiteral("Izlaist uzlīmes"), m_pirma);
    f->addRow(QStringLiteral("Rindas augstums"), m_augstums);
    m_lauki = new QListWidget(this);
    m_lauki->setObjectName(QStringLiteral("Lauki"));
    QStringList sak = lauki;
    sak.sort(Qt::CaseInsensitive);
    for (const QString& l : sak) {
        auto* it = new QListWidgetItem(l, m_lauki);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // The check box appears only once a state is set; the flag alone does not draw it.
        it->setCheckState(Qt::Unchecked);
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(f);
    v->addWidget(new QLabel(QStringLiteral("Novietojamie lauki"), this));
    v->addWidget(m_lauki, 1);
    v->addWidget(pogas(this));
    connect(m_veids, &QComboBox::currentIndexChanged, this, [this] { atjaunot(); });
    // The signal reports changes only, so the first state has to be set by a direct call.
    atjaunot();
    korvela::TulkotLogu(this);
}

void TJaunsIzkartojums::atjaunot() {
    const bool uzl = m_veids->currentIndex() == 1;
    for (QWidget* w : {static_cast<QWidget*>(m_kolonnas), static_cast<QWidget*>(m_atstarpe),
                       static_cast<QWidget*>(m_rindas), static_cast<QWidget*>(m_pirma)})
        w->setEnabled(uzl);
}

korvela::Vednis TJaunsIzkartojums::vednis() const {
    korvela::Vednis v;
    v.papirs = m_papirs->currentIndex() == 1 ? rep::PageSetup::Paper::A5 : rep::PageSetup::Paper::A4;
    v.ainava = m_orientacija->currentIndex() == 1;
    v.uzlimes = m_veids->currentIndex() == 1;
    // The label boxes keep their numbers when the kind is switched back to a list, so they are
    // read only for a label sheet; a list gets 1 column and no gaps.
    v.kolonnas = v.uzlimes ? m_kolonnas->value() : 1;
    v.atstarpe = v.uzlimes ? m_atstarpe->value() : 0;
    v.rindasAtstarpe = v.uzlimes ? m_rindas->value() : 0;
    v.pirmaUzlime = v.uzlimes ? m_pirma->value() : 0;
    v.augstums = m_augstums->value();
    // Fields come in the list's alphabetical order, not in the order they were ticked, and that is
    // their order on the new layout.
    for (int i = 0; i < m_lauki->count(); ++i)
        if (m_lauki->item(i)->checkState() == Qt::Checked) v.lauki << m_lauki->item(i)->text();
    return v;
}

TLapasIestatijumi::TLapasIestatijumi(const rep::PageSetup& lapa, QWidget* parent)
    : ui::Form(parent, QStringLiteral("TLapasIestatijumi")), m_lapa(lapa) {
    keepOwnGeometry();
    setWindowTitle(QStringLiteral("Lapas iestatījumi"));
    auto* f = new QFormLayout;
    f->setFieldGrowthPolicy(augsana());
    m_papirs = papiraIzvele(this, lapa.paper);
    m_papirs->setObjectName(QStringLiteral("Papirs"));
    // The third entry exists only for a layout that already has a size of its own, so that size
    // can be kept but not newly chosen.
    if (lapa.paper == rep::PageSetup::Paper::Custom) {
        m_papirs->addItem(QStringLiteral("Cits"));
        m_papirs->setCurrentIndex(2);
    }
    m_orientacija = orientacija(this, lapa.landscape);
    m_orientacija->setObjectName(QStringLiteral("Orientacija"));
    f->addRow(QStringLiteral("Papīrs"), m_papirs);
    f->addRow(QStringLiteral("Orientācija"), m_orientacija);
    const char* malas[4] = {"Kreisā mala", "Augšējā mala", "Labā mala", "Apakšējā mala"};
    const char* vardi[4] = {"MalaKreisa", "MalaAugsa", "MalaLaba", "MalaApaksa"};
    const double v[4] = {lapa.leftMm, lapa.topMm, lapa.rightMm, lapa.bottomMm};
    for (int i = 0; i < 4; ++i) {
        m_malas[i] = mm(this, v[i], 100);
        m_malas[i]->setObjectName(QString::fromLatin1(vardi[i]));
        f->addRow(QString::fromUtf8(malas[i]), m_malas[i]);
    }
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(pogas(this));
    korvela::TulkotLogu(this);
}

rep::PageSetup TLapasIestatijumi::lapa() const {
    // Starts from the page handed in, so that what the dialog does not ask for stays. Index 2, the
    // layout's own size, skips the paper change; otherwise just paper and customMm are taken from
    // the standard page, while orientation and margins come from the boxes.
    rep::PageSetup p = m_lapa;
    if (m_papirs->currentIndex() < 2) {
        const rep::PageSetup jauna =
            m_papirs->currentIndex() == 1 ? rep::PageSetup::a5() : rep::PageSetup::a4();
        p.paper = jauna.paper;
        p.customMm = jauna.customMm;
    }
    p.landscape = m_orientacija->currentIndex() == 1;
    p.leftMm = m_malas[0]->value();
    p.topMm = m_malas[1]->value();
    p.rightMm = m_malas[2]->value();
    p.bottomMm = m_malas[3]->value();
    return p;
}

namespace {
// Tree items carry the band's or the element's name.
constexpr int kVards = Qt::UserRole;
// Set on elements only; for a band the missing value reads as false.
constexpr int kIrElements = Qt::UserRole + 1;

// The bands' tree takes the data fields dragged from the field list: a field dropped on a band (or
// on one of its elements) becomes a bound field of that band.
class JosluKoks : public QTreeWidget {
public:
    JosluKoks(QWidget* parent, std::function<void(const QString& josla, const QString& lauks)> nomests)
        : QTreeWidget(parent), m_nomests(std::move(nomests)) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
    }

protected:
    static QString lauks(const QMimeData* m) { return korvela::VelkamaisLauks(m); }
    // Bands are the top items and elements lie one level under them, so one step up from an
    // element is its band. Null over the empty area below the items.
    QTreeWidgetItem* josla(const QPoint& p) const {
        QTreeWidgetItem* it = itemAt(p);
        if (it && it->data(0, kIrElements).toBool()) it = it->parent();
        return it;
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (!lauks(e->mimeData()).isEmpty()) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (josla(e->position().toPoint()) && !lauks(e->mimeData()).isEmpty())
            e->acceptProposedAction();
        else
            e->ignore();
    }
    // The base class is not called, so the tree inserts nothing itself; the new item comes from
    // the rebuild that m_nomests sets off. That rebuild deletes j, so j is not to be touched after
    // the call.
    void dropEvent(QDropEvent* e) override {
        QTreeWidgetItem* j = josla(e->position().toPoint());
        const QString l = lauks(e->mimeData());
        if (!j || l.isEmpty()) return e->ignore();
        e->acceptProposedAction();
        m_nomests(j->data(0, kVards).toString(), l);
    }

private:
    std::function<void(const QString&, const QString&)> m_nomests;
};

QPushButton* poga(QWidget* w, QBoxLayout* l, const QString& vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(vards);
    // In a dialog Enter presses an auto-default button, so finishing a text in a property field
    // could set off one of these commands.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}
} // namespace

TKorvelaRedaktors::TKorvelaRedaktors(db::DataSet& dati, QWidget* parent)
    : ui::Form(parent, QStringLiteral("TKorvelaRedaktors")), m_dati(dati) {
    keepOwnGeometry(); // the designer keeps no settings
    setWindowTitle(QStringLiteral("Korvela — izkārtojuma redaktors"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* augsa = new QHBoxLayout;
    QPushButton* jauns = poga(this, augsa, QStringLiteral("Jauns"), QStringLiteral("Jauns"));
    QPushButton* atvert = poga(this, augsa, QStringLiteral("Atvert"), QStringLiteral("Atvērt"));
    m_saglabat = poga(this, augsa, QStringLiteral("Saglabat"), QStringLiteral("Saglabāt"));
    QPushButton* lapa = poga(this, augsa, QStringLiteral("Lapa"), QStringLiteral("Lapa"));
    m_prieksskatit = poga(this, augsa, QStringLiteral("Prieksskatit"), QStringLiteral("Priekšskatīt"));
    augsa->addStretch(1);

    auto* joslas = new QHBoxLayout;
    m_joslasVeids = new QComboBox(this);
    m_joslasVeids->setObjectName(QStringLiteral("JoslasVeids"));
    // The kind travels as item data, so the command does not depend on the text shown, which may
    // be translated.
    for (const auto& j : korvela::kJoslas)
        m_joslasVeids->addItem(QString::fromUtf8(j.nosaukums), int(j.veids));
    joslas->addWidget(m_joslasVeids);
    QPushButton* pievJoslu =
        poga(this, joslas, QStringLiteral("PievienotJoslu"), QStringLiteral("Pievienot joslu"));
    m_dzestJoslu = poga(this, joslas, QStringLiteral("DzestJoslu"), QStringLiteral("Dzēst joslu"));
    m_elementaVeids = new QComboBox(this);
    m_elementaVeids->setObjectName(QStringLiteral("ElementaVeids"));
    for (const auto& e : korvela::kElementi)
        m_elementaVeids->addItem(QString::fromUtf8(e.nosaukums), int(e.veids));
    joslas->addWidget(m_elementaVeids);
    m_pievElementu =
        poga(this, joslas, QStringLiteral("PievienotElementu"), QStringLiteral("Pievienot elementu"));
    m_dzestElementu = poga(this, joslas, QStringLiteral("DzestElementu"), QStringLiteral("Dzēst elementu"));
    joslas->addStretch(1);
    auto* rezgis = new QLabel(QStringLiteral("Režģis"), this);
    joslas->addWidget(rezgis);
    m_rezgis = new QComboBox(this);
    m_rezgis->setObjectName(QStringLiteral("Rezgis"));
    m_rezgis->addItem(QStringLiteral("Nav"), 0.0);
    m_rezgis->addItem(QStringLiteral("0,5 mm"), 0.5);
    m_rezgis->addItem(QStringLiteral("1 mm"), 1.0);
    m_rezgis->addItem(QStringLiteral("2 mm"), 2.0);
    m_rezgis->addItem(QStringLiteral("5 mm"), 5.0);
    // Has to match the 1 mm the drawing starts with: the signal is connected further down, so this
    // first choice is not passed on.
    m_rezgis->setCurrentIndex(2);
    rezgis->setBuddy(m_rezgis);
    joslas->addWidget(m_rezgis);

    m_koks = new JosluKoks(this, [this](const QString& josla, const QString& lauks) {
        if (rep::Band* b = m_modelis.izkartojums().band(josla)) novietot(*b, lauks);
    });
    m_koks->setObjectName(QStringLiteral("Joslas"));
    m_koks->setHeaderLabels({QStringLiteral("Josla / elements"), QStringLiteral("Veids")});
    m_koks->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_koks->setMinimumWidth(240);

    // A function and not a reference, because Modelis replaces its report object when a layout is
    // opened, made new or has something deleted.
    m_laukums = new TJosluLaukums([this]() -> rep::Report& { return m_modelis.izkartojums(); }, this);
    m_laukums->setObjectName(QStringLiteral("Laukums"));
    // A choice in the drawing goes to the tree, whose currentItemChanged runs izvele; that hands
    // the name back to izvelet, where it is already set, and the round ends there.
    m_laukums->izvelejas = [this](const QString& josla, const QString& elements) {
        izcelt(elements.isEmpty() ? josla : elements, !elements.isEmpty());
    };
    m_laukums->mainits = [this](const QString&) {
        m_modelis.atzimetMainitu();
        m_laukums->parzimet();
        izvele();
    };
    m_laukums->nomests = [this](const QString& josla, const QString& lauks) {
        rep::Band* b = m_modelis.izkartojums().band(josla);
        return b ? novietot(*b, lauks) : QString();
    };
    auto* ritjosla = new QScrollArea(this);
    ritjosla->setObjectName(QStringLiteral("LaukumaRitjosla"));
    ritjosla->setWidget(m_laukums);
    ritjosla->setWidgetResizable(true);

    auto* ipasibas = new QGroupBox(QStringLiteral("Īpašības"), this);
    auto* f = new QFormLayout(ipasibas);
    f->setFieldGrowthPolicy(augsana());
    m_nosaukums = new QLineEdit(ipasibas);
    m_nosaukums->setObjectName(QStringLiteral("Nosaukums"));
    m_teksts = new QLineEdit(ipasibas);
    m_teksts->setObjectName(QStringLiteral("Teksts"));
    m_lauks = new QComboBox(ipasibas);
    m_lauks->setObjectName(QStringLiteral("Lauks"));
    m_maska = new QLineEdit(ipasibas);
    m_maska->setObjectName(QStringLiteral("Maska"));
    const char* poz[4] = {"No kreisās", "No augšas", "Platums", "Augstums"};
    const char* pozV[4] = {"PaKreisi", "NoAugsas", "Platums", "Augstums"};
    f->addRow(QStringLiteral("Nosaukums"), m_nosaukums);
    f->addRow(QStringLiteral("Teksts / izteiksme"), m_teksts);
    f->addRow(QStringLiteral("Datu lauks"), m_lauks);
    f->addRow(QStringLiteral("Maska"), m_maska);
    for (int i = 0; i < 4; ++i) {
        m_pozicija[i] = mm(ipasibas, 0);
        m_pozicija[i]->setObjectName(QString::fromLatin1(pozV[i]));
        f->addRow(QString::fromUtf8(poz[i]), m_pozicija[i]);
    }
    m_fonts = new QComboBox(ipasibas);
    m_fonts->setObjectName(QStringLiteral("Fonts"));
    m_fonts->addItems(QFontDatabase::families());
    m_fonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fonts->setMinimumContentsLength(16);
    m_burti = new QSpinBox(ipasibas);
    m_burti->setObjectName(QStringLiteral("Burti"));
    m_burti->setRange(4, 72);
    m_trekns = new QCheckBox(QStringLiteral("Treknraksts"), ipasibas);
    m_trekns->setObjectName(QStringLiteral("Trekns"));
    m_lidzinajums = new QComboBox(ipasibas);
    m_lidzinajums->setObjectName(QStringLiteral("Lidzinajums"));
    m_lidzinajums->addItem(QStringLiteral("Pa kreisi"), int(Qt::AlignLeft));
    m_lidzinajums->addItem(QStringLiteral("Centrā"), int(Qt::AlignHCenter));
    m_lidzinajums->addItem(QStringLiteral("Pa labi"), int(Qt::AlignRight));
    m_slipi = new QCheckBox(QStringLiteral("Slīpraksts"), ipasibas);
    m_slipi->setObjectName(QStringLiteral("Slipi"));
    m_pasvitrots = new QCheckBox(QStringLiteral("Pasvītrots"), ipasibas);
    m_pasvitrots->setObjectName(QStringLiteral("Pasvitrots"));
    m_aplauzt = new QCheckBox(QStringLiteral("Aplauzt tekstu"), ipasibas);
    m_aplauzt->setObjectName(QStringLiteral("Aplauzt"));
    f->addRow(QStringLiteral("Fonts"), m_fonts);
    f->addRow(QStringLiteral("Burtu izmērs"), m_burti);
    auto* stils = new QHBoxLayout;
    stils->addWidget(m_trekns);
    stils->addWidget(m_slipi);
    stils->addWidget(m_pasvitrots);
    stils->addStretch(1);
    f->addRow(QString(), stils);
    f->addRow(QStringLiteral("Līdzinājums"), m_lidzinajums);
    f->addRow(QString(), m_aplauzt);
    m_joslasAugstums = mm(ipasibas, 0);
    m_joslasAugstums->setObjectName(QStringLiteral("JoslasAugstums"));
    f->addRow(QStringLiteral("Joslas augstums"), m_joslasAugstums);
    auto* pp = new QHBoxLayout;
    m_pielietot = poga(ipasibas, pp, QStringLiteral("Pielietot"), QStringLiteral("Pielietot"));
    pp->addStretch(1);
    f->addRow(pp);

    auto* lauki = new QVBoxLayout;
    lauki->addWidget(m_koks, 3);
    lauki->addWidget(new QLabel(QStringLiteral("Datu lauki"), this));
    m_lauki = new QListWidget(this);
    m_lauki->setObjectName(QStringLiteral("DatuLauki"));
    QStringList vardi;
    for (int i = 0; i < m_dati.fieldCount(); ++i)
        vardi << m_dati.fieldDef(i).name;
    vardi.sort(Qt::CaseInsensitive);
    m_lauki->addItems(vardi);
    m_lauki->setDragEnabled(true);
    m_lauki->setDragDropMode(QAbstractItemView::DragOnly);
    // The empty first entry stands for no field; izvele counts on it being index 0.
    m_lauks->addItem(QString());
    m_lauks->addItems(vardi);
    lauki->addWidget(m_lauki, 2);
    m_pievLauku = new QPushButton(QStringLiteral("Novietot lauku"), this);
    m_pievLauku->setObjectName(QStringLiteral("NovietotLauku"));
    m_pievLauku->setAutoDefault(false);
    lauki->addWidget(m_pievLauku);

    auto* vidus = new QHBoxLayout;
    vidus->addLayout(lauki, 1);
    vidus->addWidget(ritjosla, 3);
    vidus->addWidget(ipasibas, 0);
    auto* v = new QVBoxLayout(this);
    v->addLayout(augsa);
    v->addLayout(joslas);
    v->addLayout(vidus, 1);
    resize(1240, 720);

    connect(jauns, &QPushButton::clicked, this, [this] { vedni(); });
    connect(atvert, &QPushButton::clicked, this, [this] { atvertJautajot(); });
    connect(m_saglabat, &QPushButton::clicked, this, [this] { saglabat(); });
    connect(lapa, &QPushButton::clicked, this, [this] { this->lapa(); });
    connect(m_prieksskatit, &QPushButton::clicked, this, [this] { prieksskatit(); });
    connect(pievJoslu, &QPushButton::clicked, this, [this] { pievienotJoslu(); });
    connect(m_dzestJoslu, &QPushButton::clicked, this, [this] { dzestJoslu(); });
    connect(m_pievElementu, &QPushButton::clicked, this, [this] { pievienotElementu(); });
    connect(m_pievLauku, &QPushButton::clicked, this, [this] { pievienotLauku(); });
    connect(m_lauki, &QListWidget::itemDoubleClicked, this, [this] { pievienotLauku(); });
    connect(m_dzestElementu, &QPushButton::clicked, this, [this] { dzestElementu(); });
    connect(m_pielietot, &QPushButton::clicked, this, [this] { pielietot(); });
    connect(m_koks, &QTreeWidget::currentItemChanged, this, [this] { izvele(); });
    connect(m_rezgis, &QComboBox::currentIndexChanged, this,
            [this] { m_laukums->setRezgis(m_rezgis->currentData().toDouble()); });
    connect(m_lauki, &QListWidget::currentRowChanged, this, [this] { komandas(); });
    korvela::TulkotLogu(this);
    aizpildit();
}

void TKorvelaRedaktors::created() {
    // Queued, so the wizard opens from the event loop after created() has returned and not in the
    // middle of it.
    if (m_vednis)
        QMetaObject::invokeMethod(
            this, [this] { vedni(); }, Qt::QueuedConnection);
}

bool TKorvelaRedaktors::closing() {
    if (!m_modelis.mainits()) return true;
    // a layout is the user's own file: the designer keeps no rights that could forbid saving it
    const ui::Btn b = ui::askSaveOnClose(
        true, korvela::tx(QStringLiteral("Izkārtojums nav saglabāts. Saglabāt to?")), windowTitle());
    if (b == ui::Cancel) return false;
    if (b == ui::Yes) {
        saglabat();
        return !m_modelis.mainits(); // a cancelled or failed save keeps the window open
    }
    return true;
}

void TKorvelaRedaktors::atvert(const QString& fails) {
    // core::Error goes through to the caller, which shows it; the tree is rebuilt only after a
    // load that worked.
    m_modelis.atvert(fails);
    aizpildit();
}

void TKorvelaRedaktors::vedni() {
    QStringList vardi;
    for (int i = 0; i < m_dati.fieldCount(); ++i)
        vardi << m_dati.fieldDef(i).name;
    TJaunsIzkartojums v(vardi, this);
    if (v.showModal() != QDialog::Accepted) return;
    m_modelis.jauns(v.vednis());
    aizpildit();
}

void TKorvelaRedaktors::atvertJautajot() {
    const QString fails = ui::files().openFile(QStringLiteral("Atvērt izkārtojumu"), korvela::kFiltrs,
                                               QFileInfo(m_modelis.fails()).absolutePath());
    if (fails.isEmpty()) return;
    try {
        atvert(fails);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Error);
    }
}

void TKorvelaRedaktors::saglabat() {
    QString fails = ui::files().saveFile(QStringLiteral("Saglabāt izkārtojumu"), korvela::kFiltrs,
                                         QFileInfo(m_modelis.fails()).absolutePath(),
                                         QFileInfo(m_modelis.fails()).fileName());
    if (fails.isEmpty()) return;
    // A typed cenas becomes cenas.QR2; a name that has a suffix, such as cenas.v2, stays as typed.
    if (QFileInfo(fails).suffix().isEmpty()) fails += QStringLiteral(".QR2");
    try {
        m_modelis.saglabat(fails);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Error);
    }
    komandas();
}

void TKorvelaRedaktors::lapa() {
    TLapasIestatijumi d(m_modelis.izkartojums().page, this);
    if (d.showModal() != QDialog::Accepted) return;
    m_modelis.izkartojums().page = d.lapa();
    m_modelis.atzimetMainitu();
    // Paper and margins decide the bands' width, so the drawing has to be measured again.
    m_laukums->parzimet();
}

// An element counts as its band here. The method is const but its callers change the band, hence
// the cast. The band is looked up by name each time, so it is found after a rebuild of the report
// too; the pointer returned is good only until the next one.
rep::Band* TKorvelaRedaktors::izveletaJosla() const {
    QTreeWidgetItem* it = m_koks->currentItem();
    if (it && it->data(0, kIrElements).toBool()) it = it->parent();
    if (!it) return nullptr;
    return const_cast<korvela::Modelis&>(m_modelis).izkartojums().band(it->data(0, kVards).toString());
}

rep::Element* TKorvelaRedaktors::izveletaisElements() const {
    QTreeWidgetItem* it = m_koks->currentItem();
    if (!it || !it->data(0, kIrElements).toBool()) return nullptr;
    return const_cast<korvela::Modelis&>(m_modelis).izkartojums().element(it->data(0, kVards).toString());
}

void TKorvelaRedaktors::aizpildit() {
    // The choice is remembered by name, since clear() deletes the items. If the name is gone,
    // after a deletion or a renaming, no item is restored, and the izvele() at the end brings the
    // property fields in line with that.
    const QString bija =
        m_koks->currentItem() ? m_koks->currentItem()->data(0, kVards).toString() : QString();
    m_koks->clear();
    QTreeWidgetItem* atrasts = nullptr;
    korvela::visasJoslas(m_modelis.izkartojums(), [&](rep::Band& b) {
        auto* j = new QTreeWidgetItem(m_koks, {b.name, korvela::joslasVards(b.kind)});
        j->setData(0, kVards, b.name);
        if (b.name == bija) atrasts = j;
        for (const auto& e : b.elements()) {
            auto* x = new QTreeWidgetItem(j, {e->name, korvela::elementaVards(e->kind)});
            x->setData(0, kVards, e->name);
            x->setData(0, kIrElements, true);
            if (e->name == bija) atrasts = x;
        }
    });
    m_koks->expandAll();
    if (atrasts) m_koks->setCurrentItem(atrasts);
    m_laukums->parzimet();
    izvele();
}

void TKorvelaRedaktors::izcelt(const QString& vards, bool elements) {
    // findItems looks at the first column, with letter case kept, and down all levels. The flag is
    // compared as well because a band and an element may bear the same text.
    for (QTreeWidgetItem* it : m_koks->findItems(vards, Qt::MatchExactly | Qt::MatchRecursive))
        if (it->data(0, kIrElements).toBool() == elements) {
            m_koks->setCurrentItem(it);
            return;
        }
}

void TKorvelaRedaktors::izvele() {
    const rep::Element* e = izveletaisElements();
    const rep::Band* b = izveletaJosla();
    m_nosaukums->setText(e ? e->name : QString());
    m_teksts->setText(e ? (e->kind == rep::ElementKind::Expression ? e->formula : e->caption) : QString());
    // The field of such a sum is kept in the sum, not in the element, and pielietot writes it back
    // to the same place.
    const rep::Sum* summa = e ? korvela::laukaSumma(*e) : nullptr;
    m_lauks->setCurrentIndex(e ? std::max(0, m_lauks->findText(summa ? summa->field : e->field)) : 0);
    m_maska->setText(e ? e->mask : QString());
    const double poz[4] = {e ? e->left : 0, e ? e->top : 0, e ? e->width : 0, e ? e->height : 0};
    for (int i = 0; i < 4; ++i)
        m_pozicija[i]->setValue(poz[i]);
    const QFont fonts = e ? e->font : rep::defaultFont();
    // a family the layout names but this machine lacks is offered as it stands, so it stays
    if (m_fonts->findText(fonts.family()) < 0) m_fonts->addItem(fonts.family());
    m_fonts->setCurrentIndex(m_fonts->findText(fonts.family()));
    // Rounded to whole points: 8.5 shows as 9. pielietot compares with the same rounding, so an
    // untouched 9 leaves the 8.5 in the layout.
    m_burti->setValue(int(fonts.pointSizeF() + 0.5));
    m_trekns->setChecked(fonts.bold());
    m_slipi->setChecked(fonts.italic());
    m_pasvitrots->setChecked(fonts.underline());
    // an alignment the list lacks (justified) shows none and stays
    const int l = e ? int(e->align & Qt::AlignHorizontal_Mask) : int(Qt::AlignLeft);
    m_lidzinajums->setCurrentIndex(m_lidzinajums->findData(l));
    m_aplauzt->setChecked(e && e->stretch);
    m_joslasAugstums->setValue(b ? b->height : 0);
    m_laukums->izvelet(e ? e->name : QString());
    komandas();
}

// The outcome depends on the tree's choice, the row chosen in the field list and whether the
// layout has bands, so it has to be run after a change of any of them; izvele ends with it. The
// band's commands stay on when an element is chosen, as izveletaJosla then gives the element's
// band.
void TKorvelaRedaktors::komandas() {
    const rep::Element* e = izveletaisElements();
    const bool el = e != nullptr;
    const bool josla = izveletaJosla() != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(m_nosaukums), static_cast<QWidget*>(m_teksts),
                       static_cast<QWidget*>(m_lauks), static_cast<QWidget*>(m_maska)})
        w->setEnabled(el);
    // letters only where the element prints text
    const bool teksts = el && korvela::arTekstu(e->kind);
    for (QWidget* w :
         {static_cast<QWidget*>(m_fonts), static_cast<QWidget*>(m_burti), static_cast<QWidget*>(m_trekns),
          static_cast<QWidget*>(m_slipi), static_cast<QWidget*>(m_pasvitrots),
          static_cast<QWidget*>(m_lidzinajums), static_cast<QWidget*>(m_aplauzt)})
        w->setEnabled(teksts);
    for (auto* p : m_pozicija)
        p->setEnabled(el);
    m_joslasAugstums->setEnabled(josla);
    m_pielietot->setEnabled(josla);
    m_dzestJoslu->setEnabled(josla);
    m_pievElementu->setEnabled(josla);
    m_pievLauku->setEnabled(josla && m_lauki->currentRow() >= 0);
    m_dzestElementu->setEnabled(el);
    const bool irJoslas = !m_modelis.izkartojums().bands().empty();
    m_saglabat->setEnabled(irJoslas);
    m_prieksskatit->setEnabled(irJoslas);
}

void TKorvelaRedaktors::pievienotJoslu() {
    const auto veids = rep::BandKind(m_joslasVeids->currentData().toInt());
    try {
        rep::Band* b = m_modelis.pievienotJoslu(veids, izveletaJosla());
        const QString vards = b->name;
        // Rebuild first, choose second: aizpildit brings back the old choice, which izcelt then
        // replaces by the new band.
        aizpildit();
        izcelt(vards, false);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Warning);
    }
}

void TKorvelaRedaktors::dzestJoslu() {
    const rep::Band* b = izveletaJosla();
    if (!b) return;
    try {
        // After a deletion b is no longer valid, as the report it belonged to is gone.
        m_modelis.dzestJoslu(b->name);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Warning);
    }
    aizpildit();
}

void TKorvelaRedaktors::pievienotElementu() {
    rep::Band* b = izveletaJosla();
    if (!b) return;
    const auto veids = rep::ElementKind(m_elementaVeids->currentData().toInt());
    // a sum adds up the data field chosen in the list, if one is
    const QString lauks =
        veids == rep::ElementKind::Sum && m_lauki->currentItem() ? m_lauki->currentItem()->text() : QString();
    const rep::Element* e = m_modelis.pievienotElementu(*b, veids, lauks);
    const QString vards = e->name;
    aizpildit();
    izcelt(vards, true);
}

void TKorvelaRedaktors::pievienotLauku() {
    rep::Band* b = izveletaJosla();
    if (!b || !m_lauki->currentItem()) return;
    novietot(*b, m_lauki->currentItem()->text());
}

// The button, a double click in the field list and drops on the tree or the drawing all end here.
// The name is returned for the drawing, which moves the new element from its default place to
// where it was dropped.
QString TKorvelaRedaktors::novietot(rep::Band& b, const QString& lauks) {
    const rep::Element* e = m_modelis.pievienotElementu(b, rep::ElementKind::Field, lauks);
    const QString vards = e->name;
    aizpildit();
    izcelt(vards, true);
    return vards;
}

void TKorvelaRedaktors::dzestElementu() {
    const rep::Element* e = izveletaisElements();
    if (!e) return;
    try {
        m_modelis.dzestElementu(e->name);
    } catch (const core::Error& x) {
        ui::msg().show(x.message(), {}, ui::Icon::Warning);
    }
    aizpildit();
}

void TKorvelaRedaktors::pielietot() {
    rep::Band* b = izveletaJosla();
    rep::Element* e = izveletaisElements();
    if (!b) return;
    try {
        if (e) {
            // checked first, so that a refused name or expression changes nothing
            if (e->kind == rep::ElementKind::Expression) m_modelis.izteiksme(*e, m_teksts->text());
            m_modelis.parsaukt(*e, m_nosaukums->text());
            if (e->kind != rep::ElementKind::Expression) e->caption = m_teksts->text();
            if (rep::Sum* s = korvela::laukaSumma(*e))
                s->field = m_lauks->currentText();
            else
                e->field = m_lauks->currentText();
            e->mask = m_maska->text();
            korvela::ja(m_pozicija[0]->value(), e->left);
            korvela::ja(m_pozicija[1]->value(), e->top);
            korvela::ja(m_pozicija[2]->value(), e->width);
            korvela::ja(m_pozicija[3]->value(), e->height);
            if (korvela::arTekstu(e->kind)) {
                if (m_fonts->currentText() != e->font.family()) e->font.setFamily(m_fonts->currentText());
                if (m_burti->value() != int(e->font.pointSizeF() + 0.5))
                    e->font.setPointSizeF(m_burti->value());
                e->font.setBold(m_trekns->isChecked());
                e->font.setItalic(m_slipi->isChecked());
                e->font.setUnderline(m_pasvitrots->isChecked());
                // Only the horizontal part is replaced and the vertical bits are kept. With no
                // entry chosen, as for justified text, the alignment is left as it is.
                if (m_lidzinajums->currentIndex() >= 0)
                    e->align = Qt::Alignment(m_lidzinajums->currentData().toInt()) |
                               (e->align & Qt::AlignVertical_Mask);
                e->stretch = m_aplauzt->isChecked();
            }
        }
        // Stands outside the element's part, so the height is applied for a band chosen alone and
        // for the band of a chosen element.
        korvela::ja(m_joslasAugstums->value(), b->height);
        m_modelis.atzimetMainitu();
    } catch (const core::Error& x) {
        ui::msg().show(x.message(), {}, ui::Icon::Warning);
    }
    // Run after a refusal too, which puts the property fields back to what the layout holds.
    aizpildit();
}

void TKorvelaRedaktors::prieksskatit() {
    try {
        // d owns the copy and its rows, so it has to stay alive until the preview at the end has
        // returned.
        auto d = m_modelis.drukai(m_dati);
        // a page with nothing on it is shown with its reason, so it is not taken for a fault
        const rep::Document lapas = d.izkartojums->prepare();
        // all_of is true for an empty range, so no pages, pages without bands and bands without
        // items all count as blank. One item of a kind other than text is enough for the result to
        // count as filled, as is one text that is more than blanks.
        const bool tuksa = std::all_of(lapas.pages.begin(), lapas.pages.end(), [](const rep::Page& p) {
            return std::all_of(p.bands.begin(), p.bands.end(), [](const rep::PlacedBand& b) {
                return std::all_of(b.items.begin(), b.items.end(), [](const rep::Item& e) {
                    return e.kind == rep::Item::Kind::Text && e.text.trimmed().isEmpty();
                });
            });
        });
        if (tuksa) {
            const bool elementi =
                std::any_of(m_modelis.izkartojums().bands().begin(), m_modelis.izkartojums().bands().end(),
                            [](const std::unique_ptr<rep::Band>& b) { return !b->elements().empty(); });
            // The first reason that holds is given: no elements, then no records, then empty
            // values. The preview opens after the message all the same.
            ui::msg().show(
                !elementi
                    ? korvela::tx(QStringLiteral("Lapa ir tukša: izkārtojuma joslās nav neviena elementa"))
                : m_dati.isEmpty()
                    ? korvela::tx(
                          QStringLiteral("Lapa ir tukša: datu failā nav neviena ieraksta, tāpēc ieraksta "
                                         "joslas netiek drukātas"))
                    : korvela::tx(QStringLiteral("Lapa ir tukša: izkārtojuma elementi nedrukā neko (to lauki "
                                                 "datos ir tukši)")),
                {}, ui::Icon::Info);
        }
        d.izkartojums->preview(this);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), {}, ui::Icon::Error);
    }
}
