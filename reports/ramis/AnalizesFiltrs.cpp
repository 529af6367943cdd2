/*
 * Builds the filter controls of the analysis windows, reads them back as a PrecuAtlase or a key,
 * and serves the grids under them with window placement, XLSX export and the sort mark. veidot
 * must run first, as atlase and nodala read the controls it creates. A category or goods group
 * list carries its multi-choice marks in its item texts, so its state is those texts plus the
 * current index. The supplier and department lists carry their value as item data instead.
 */
#include "reports/ramis/AnalizesFiltrs.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"

#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "common/helpers/Datumi.h"
#include "common/output/EksportaVieta.h"
#include "common/output/Excelexport.h"
#include "platform/core/DayNumber.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"

#include "platform/ui/DatePicker.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionHeader>

namespace {

// A snapshot: changing the result does not touch the box, so a caller that edits the texts writes
// them back itself. tekosais is -1 when nothing is chosen.
SortimAtlasitajs Atlasitajs(const QComboBox* c) {
    SortimAtlasitajs a;
    for (int i = 0; i < c->count(); ++i)
        a.vienumi << c->itemText(i);
    a.tekosais = c->currentIndex();
    return a;
}

} // namespace

QComboBox* FiltraSaraksts(QWidget* kur, const char* vards) {
    auto* c = new QComboBox(kur);
    c->setObjectName(QLatin1String(vards));
    c->setMaxVisibleItems(20);
    // Under this policy the width follows the minimum of 20 characters and not the longest item,
    // so a long name cannot stretch the filter row.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(20);
    return c;
}

QPushButton* FiltraPoga(QWidget* kur, const QString& vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, kur);
    b->setObjectName(vards);
    // Enter belongs to the search boxes, never to a button of the window
    b->setAutoDefault(false);
    return b;
}

// `karogs` becomes a column name in the statement, which a bound parameter cannot be, so it must
// be a fixed name from the code and never typed text.
void KlientuSaraksts(db::Connection& c, QComboBox* saraksts, const char* karogs) {
    db::Query q(c, QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS FROM N_KLIENT WHERE N_KLIENT.%1 = 'T' "
                                  "ORDER BY N_KLIENT.GNOS")
                       .arg(QLatin1String(karogs)));
    for (q.open(); !q.eof(); q.next())
        saraksts->addItem(q.field(1).asString(), q.field(0).asInt64());
    // Adding to an empty box makes its first item current; without this the first client would
    // count as chosen.
    saraksts->setCurrentIndex(-1);
}

qint64 IzveletaAtslega(const QComboBox* saraksts) {
    return saraksts->currentIndex() >= 0 ? saraksts->currentData().toLongLong() : 0;
}

void AnalizesFiltrs::veidot(QWidget* logs, QGridLayout* filtri, db::Connection& c, bool visasNodalas) {
    cmbKategorijas = FiltraSaraksts(logs, "cmbKategorijas");
    spKategorijas = FiltraPoga(logs, QStringLiteral("spKategorijas"), QStringLiteral("..."));
    cmbGrupas = FiltraSaraksts(logs, "cmbGrupas");
    spPrecuGrupas = FiltraPoga(logs, QStringLiteral("spPrecuGrupas"), QStringLiteral("..."));
    filtri->addWidget(cmbKategorijas, 0, 0);
    filtri->addWidget(spKategorijas, 0, 1);
    filtri->addWidget(cmbGrupas, 1, 0);
    filtri->addWidget(spPrecuGrupas, 1, 1);
    auto* lbPieg = new QLabel(QStringLiteral("Piegādātājs :"), logs);
    cmbPiegadatajs = FiltraSaraksts(logs, "cmbPiegadatajs");
    lbPieg->setBuddy(cmbPiegadatajs);
    chkVisiPiegadataji = new QCheckBox(QStringLiteral("Visi"), logs);
    chkVisiPiegadataji->setObjectName(QStringLiteral("chkVisiPiegadataji"));
    chkVisiPiegadataji->setChecked(true);
    filtri->addWidget(lbPieg, 0, 2);
    filtri->addWidget(cmbPiegadatajs, 0, 3);
    filtri->addWidget(chkVisiPiegadataji, 0, 4);
    cmbNodalas = FiltraSaraksts(logs, "cmbNodalas");
    filtri->addWidget(cmbNodalas, 1, 3);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), logs);
    auto* p = new QHBoxLayout(periods);
    DatumsNo = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    DatumsLidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    p->addWidget(DatumsNo);
    p->addWidget(DatumsLidz);
    filtri->addWidget(periods, 0, 5, 2, 1);

    // `activated` comes only from a choice by the user, so filling the list below leaves "Visi"
    // ticked. Ticking "Visi" again does not clear the supplier.
    QObject::connect(cmbPiegadatajs, &QComboBox::activated, chkVisiPiegadataji,
                     [v = chkVisiPiegadataji] { v->setChecked(false); });
    for (QComboBox* s : {cmbKategorijas, cmbGrupas})
        // closing a list takes the marks off unless it stands on its marked-entries entry
        QObject::connect(s, &QComboBox::activated, s, [s] {
            if (s->currentIndex() == 1) return;
            // The texts go back by position, so NotiritAtzimes must keep the number and the order
            // of the entries.
            SortimAtlasitajs a = Atlasitajs(s);
            NotiritAtzimes(a);
            for (int i = 0; i < s->count(); ++i)
                s->setItemText(i, a.vienumi.at(i));
        });
    // `s = s` makes an ordinary copy of the pointer, since C++17 does not let a lambda capture a
    // structured binding by name.
    for (auto [b, s] : {std::pair{spKategorijas, cmbKategorijas}, std::pair{spPrecuGrupas, cmbGrupas}})
        QObject::connect(b, &QPushButton::clicked, logs, [logs, s = s] {
            TSortimComboAtlase* d = CreateSortimComboAtlase(logs);
            d->Atlasitajs = s;
            d->AtlasitajaVeids = 1;
            d->showModal(logs);
        });

    const QDate sodien = core::today();
    DatumsNo->setDate(MenesaPirmaDiena(sodien));
    DatumsLidz->setDate(MenesaPedejaDiena(sodien));
    cmbKategorijas->addItems(KategorijuVienumi(c));
    cmbGrupas->addItems(GrupuVienumi(c));
    if (visasNodalas) cmbNodalas->addItem(QStringLiteral("Visas nodaļas"), QString());
    // The part before the first '|' is shown and the whole entry is kept: "Centrs |12" shows as
    // "Centrs" with "Centrs |12" as its data, which nodala later hands to NodalasAtslega.
    for (const QString& n : NodaluVienumi(c))
        cmbNodalas->addItem(n.section(QLatin1Char('|'), 0, 0).trimmed(), n);
    KlientuSaraksts(c, cmbPiegadatajs, "PIEGADAT");
}

// Reads the controls anew at each call. The supplier's key is handed over even while "Visi" is
// ticked, so whoever uses the result has to look at visiPiegadataji first.
PrecuAtlase AnalizesFiltrs::atlase(const QString& meklet) const {
    PrecuAtlase a;
    a.meklet = meklet;
    a.kategorijas = Atlasitajs(cmbKategorijas);
    a.grupas = Atlasitajs(cmbGrupas);
    a.visiPiegadataji = chkVisiPiegadataji->isChecked();
    a.piegadatajs = IzveletaAtslega(cmbPiegadatajs);
    return a;
}

// With nothing chosen the item data is an invalid variant, which reads as an empty string;
// NodalasAtslega has to cope with that.
qint64 AnalizesFiltrs::nodala() const {
    return NodalasAtslega(cmbNodalas->currentData().toString());
}

void LasitNovietojumu(const reg::RegKey& r, QWidget* logs) {
    // "Width" answers for all four values, as RakstitNovietojumu writes them together; without it
    // the window keeps the place it has.
    if (!r.valueExists(QStringLiteral("Width"))) return;
    logs->setGeometry(r.readInteger(QStringLiteral("Left")), r.readInteger(QStringLiteral("Top")),
                      r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
}

void RakstitNovietojumu(reg::RegKey& r, const QWidget* logs) {
    r.writeInteger(QStringLiteral("Left"), logs->x());
    r.writeInteger(QStringLiteral("Top"), logs->y());
    r.writeInteger(QStringLiteral("Width"), logs->width());
    r.writeInteger(QStringLiteral("Height"), logs->height());
}

void RezgaEksports(ui::Grid& rezgis, db::DataSet& dati, const QString& fails,
                   const std::function<bool(const QString&)>& izlaist) {
    const QString cels = EksportaVieta(QStringLiteral("Eksports uz XLSX"), fails,
                                       QStringLiteral("XLSX faili|*.XLSX|Visi faili|*.*"));
    if (cels.isEmpty()) return;
    TExcelExport x(cels);
    struct Lauks {
        QString vards;
        db::FieldType tips;
    };
    // The exported columns with their types, in grid order. The row loop goes by this list, so it
    // neither asks `izlaist` again nor fills a column that was never added.
    std::vector<Lauks> lauki;
    // each column under its title, a number as a number in the grid's format, a date as a date
    for (const ui::ColumnSpec& k : rezgis.columns()) {
        // An empty `izlaist` leaves no column out.
        if (izlaist && izlaist(k.field)) continue;
        const db::FieldType tips = dati.field(k.field).type();
        // The grid column's own mask wins over the display format of the data set.
        const QString maska = k.mask.isEmpty() ? dati.displayFormat(k.field) : k.mask;
        // An h in the mask, in either case, decides between the two date kinds: "dd.mm.yyyy hh:nn"
        // gives 11, "dd.mm.yyyy" gives 9. A type not named here falls to 1, as text does.
        const int veids = tips == db::FieldType::Integer ? 3
                          : tips == db::FieldType::Real  ? 6
                          : tips == db::FieldType::DateTime
                              ? (maska.contains(QLatin1Char('h'), Qt::CaseInsensitive) ? 11 : 9)
                              : 1;
        x.AddColumn(k.field, veids, maska, k.title.isEmpty() ? k.field : k.title);
        lauki.push_back({k.field, tips});
    }
    // Must come before the loop, which runs to count(), so that rows not yet fetched are exported
    // too.
    dati.fetchAll();
    for (int r = 0; r < dati.count(); ++r) {
        for (const Lauks& l : lauki) {
            const db::Value v = dati.value(r, l.vards);
            if (v.isNull())
                x.SetTukss(l.vards); // an empty grid cell stays empty, not 0
            else if (l.tips == db::FieldType::Real)
                x.SetSkaitlis(l.vards, v.toDouble());
            else if (l.tips == db::FieldType::DateTime)
                x.SetValue(l.vards, core::dateTimeText(v.toDateTime()));
            else
                x.SetValue(l.vards, v.toString());
        }
        // A refused line ends the rows, but Close still runs, and its result alone decides whether
        // the message appears.
        if (!x.InsertLine()) break;
    }
    if (!x.Close()) return;
    ui::msg().show(TranslateLine(QStringLiteral("AnalizesFiltrs"), QStringLiteral("EksportaFails1"),
                                 QStringLiteral("Eksporta fails %1 izveidots !!!"), {x.FailaNosaukums()}));
}

// QRect::right() is left + width - 1, hence the + 1: a cell from 0, 100 wide, has right 99, so a
// mark of 12 starts at 88 and covers 88 to 99. A cell narrower than 12 or lower than 8 gets a mark
// cut to its own size.
QRect KartosanasZimesVieta(const QRect& virsraksts) {
    const int platums = qMin(12, virsraksts.width()), augstums = qMin(8, virsraksts.height());
    return QRect(virsraksts.right() - platums + 1, virsraksts.top(), platums, augstums);
}

void RaditKartosanu(ui::Grid& rezgis, const Kartosana& k) {
    // Copied because the functions set below outlive this call, while `k` is only borrowed.
    const QString lauks = k.lauks;
    // Any direction other than Dilstosi counts as ascending.
    const bool augosi = k.virziens != Dilstosi;
    rezgis.setBoldTitles([lauks](const QString& f) { return f.compare(lauks, Qt::CaseInsensitive) == 0; });
    rezgis.showSortMark(lauks, augosi);
    ui::WrapHeader* galva = rezgis.header();
    // Each call replaces the earlier drawing function, so one column at most bears the mark, and
    // an empty sort column draws none. The grid is held by reference and must live as long as its
    // header draws.
    galva->drawTitleCell = [&rezgis, galva, lauks, augosi](QPainter* p, int kolonna, const QRect& suna) {
        if (lauks.isEmpty() || rezgis.columnField(kolonna).compare(lauks, Qt::CaseInsensitive) != 0) return;
        QStyleOptionHeader o;
        o.initFrom(galva);
        o.rect = KartosanasZimesVieta(suna);
        o.sortIndicator = augosi ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
        galva->style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &o, p, galva);
    };
    // A header view paints its cells on its viewport, so that is the widget to repaint.
    galva->viewport()->update();
}
