/*
 * Lists goods with their current stock and, beside it, the quantity sold in the period by
 * department. PirmsVaicajuma runs two queries of its own: one picks the departments that get a
 * column, the other collects the sales into m_realizacija. The main query returns only goods and
 * stock, and its onCalcFields handler joins the sales to each row by the goods key. The position
 * of a department in m_kolonnuNodalas is its column number throughout: in the captions, the sales
 * arrays, the Realiz_ fields and the workbook.
 */
#include "reports/goods/PrRealizPaNodalamQuorvelForm.h"

#include "common/logi/Izskats.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "platform/ui/Busy.h"
#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

namespace {

// With one unit between neighbours these widths fill 285 units: the department columns run from
// 100 to 267 and the total from 268 to 285. Widening one column means narrowing another or
// checking the page width.
const double QvArtPlatums = 22, QvPrecePlatums = 58, QvAtlPlatums = 17, QvNodPlatums = 11, QvKopaPlatums = 17;

// The 3 is the three gaps after article, name and stock, so column 0 starts at 22 + 58 + 17 + 3 =
// 100 and column 1 at 112. Passing NodKolonnas gives the start of the total column, 100 + 14 * 12
// = 268.
double QvNodX(int i) {
    return QvArtPlatums + QvPrecePlatums + QvAtlPlatums + 3 + i * (QvNodPlatums + 1);
}

} // namespace

TPrRealizPaNodalamQuorvel::TPrRealizPaNodalamQuorvel(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrRealizPaNodalamQuorvel"), QStringLiteral("REALIZĀCIJA PAR NODAĻĀM")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = false;
    BezHronometra = true;
    AtlasesJosla(QuickRep1, QRBand1,
                       {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                        {"KlientuAtlase", "Zovade klients(-i):"},
                        {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                        {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                        {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                        {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                        {"PrecuAtlase", "Prece(-s):"}},
                       nullptr);

    for (int i = 1; i <= NodKolonnas + 1; ++i) {
        // The names are built once because EksportaRinda needs them for every row. The list counts
        // from 0 and the names from 1, so entry 0 is "Realiz_1".
        m_kolonnuVardi.push_back(QStringLiteral("Realiz_%1").arg(i));
        ReportSQL.addCalcField(m_kolonnuVardi.back(), db::FieldType::Real);
    }
    ReportSQL.addCalcField(QStringLiteral("KopaRealiz"), db::FieldType::Real);
    // Looks up the row's goods item in the sales read beforehand, so no query runs per line. An
    // item without sales gets a total of 0 and no department values.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        double kopa = 0;
        const auto it = m_realizacija.constFind(m_kolonnas(ds, KolIsPrece).value().toInt64());
        // Only columns that have a department in this run are visited; the rest of the array is
        // unused.
        if (it != m_realizacija.constEnd())
            for (size_t i = 0; i < m_kolonnuNodalas.size(); ++i)
                if ((*it)[i] != 0) {
                    // The field index relies on KolRealiz1 being last in the enum with the Realiz_
                    // names following in order: i = 2 gives 5 + 2 = 7, which is Realiz_3. A
                    // quantity of 0 is left null, which the export uses to skip the cell.
                    m_kolonnas(ds, KolRealiz1 + int(i)).setValue((*it)[i]);
                    kopa += (*it)[i];
                }
        m_kolonnas(ds, KolKopaRealiz).setValue(kopa);
    };

    // the department names read upwards above their columns
    QRBand3->height = 36;
    const QFont virsraksti = rep::defaultFont(8, true);
    // Places a heading in the lower part of the band, from 24 to 35 of its 36 units, clear of the
    // turned department names.
    const auto virsraksts = [&](const char* nosaukums, double x, double w, const char* teksts) {
        rep::Element* e =
            QRBand3->addLabel(QString::fromLatin1(nosaukums), x, 24, w, 11, QString::fromUtf8(teksts));
        e->font = virsraksti;
        e->stretch = true;
        return e;
    };
    virsraksts("ARTIKULSCaption", 0, QvArtPlatums, "Zovade artikuls");
    virsraksts("PRECECaption", QvArtPlatums + 1, QvPrecePlatums, "Zovade nosaukums");
    virsraksts("ATLIKUMSCaption", QvArtPlatums + QvPrecePlatums + 2, QvAtlPlatums,
               "Tekošais kopējais atlikums");
    // Spans all department columns: 14 * 12 - 1 = 167 units from 100. The lines below lift it from
    // the helper's position to the top edge, where it ends at 4.5, just above the department names
    // that start at 5.
    virsraksts("RealizetsCaption", QvNodX(0), NodKolonnas * (QvNodPlatums + 1) - 1, "Realizēts")->align =
        Qt::AlignHCenter;
    QuickRep1.element(QStringLiteral("RealizetsCaption"))->top = 0.5;
    QuickRep1.element(QStringLiteral("RealizetsCaption"))->height = 4;
    virsraksts("KopaRealizCaption", QvNodX(NodKolonnas), QvKopaPlatums, "Kopā realizēts");
    // The labels are created blank, since the departments are known only at run time;
    // PirmsVaicajuma finds them again as lbHD_1 to lbHD_14.
    for (int i = 0; i < NodKolonnas; ++i) {
        rep::Element* e = QRBand3->addLabel(QStringLiteral("lbHD_%1").arg(i + 1), QvNodX(i), 5, QvNodPlatums,
                                            30, QStringLiteral(" "));
        e->font = virsraksti;
        e->rotation = PagrieztFontu(e->font, 90) / 10.0;
    }
    QRBand3->frame.bottom = true;
    // An empty mask marks a text column, which keeps its default alignment; a column with a mask
    // is a number and is aligned right.
    const auto vertiba = [&](const QString& nosaukums, double x, double w, const QString& lauks,
                             const QString& maska) {
        rep::Element* e = QRBand2->addField(nosaukums, x, 0.5, w, 4, lauks, maska);
        e->font = rep::defaultFont(8);
        if (!maska.isEmpty()) e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    vertiba(QStringLiteral("ARTIKULS"), 0, QvArtPlatums, QStringLiteral("ARTIKULS"), {});
    vertiba(QStringLiteral("PRECE"), QvArtPlatums + 1, QvPrecePlatums, QStringLiteral("PRECE"), {})->stretch =
        true;
    vertiba(QStringLiteral("ATLIKUMS"), QvArtPlatums + QvPrecePlatums + 2, QvAtlPlatums,
            QStringLiteral("ATLIKUMS"), QStringLiteral("#0"));
    for (int i = 1; i <= NodKolonnas; ++i)
        vertiba(QStringLiteral("Realiz_%1").arg(i), QvNodX(i - 1), QvNodPlatums,
                QStringLiteral("Realiz_%1").arg(i), QStringLiteral("#0.##"));
    vertiba(QStringLiteral("KopaRealiz"), QvNodX(NodKolonnas), QvKopaPlatums, QStringLiteral("KopaRealiz"),
            QStringLiteral("#0.##"));
    // This list has no grand total, so its band takes no space.
    QRBand4->height = 0;
}

// NodaluIsnWhere restricts the department table itself and so chooses the columns, while
// NodaluWhere restricts the stock and sales rows. Every other name goes on to the base class.
void TPrRealizPaNodalamQuorvel::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (loceklis == QLatin1String("NodaluIsnWhere"))
        NodaluIsnWhere = nosacijums;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// The inner join leaves out goods without a stock row, even if they were sold in the period.
// ISPRECE has to stay in the list because the sales are looked up by it, and WHERE 1=1 lets
// conditions be appended with AND.
QString TPrRealizPaNodalamQuorvel::BazesSql() const {
    return QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, O_TEKATLIK.ISPRECE, "
                          "SUM(O_TEKATLIK.ATLIKUMS) ATLIKUMS FROM N_KLPREC JOIN O_TEKATLIK ON "
                          "N_KLPREC.ISN = O_TEKATLIK.ISPRECE WHERE 1=1");
}

db::ColumnList TPrRealizPaNodalamQuorvel::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_TEKATLIK.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_TEKATLIK.ISPRECE"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return k;
}

std::vector<const db::Condition*> TPrRealizPaNodalamQuorvel::Nosacijumi() const {
    // the client choice the title shows is applied: to the goods item's linked client
    return {&NodaluWhere,       &PrecuGrupuWhere,   &PrecuWhere,  &Papild1GrupuWhere,
            &Papild2GrupuWhere, &Papild3GrupuWhere, &KlientuWhere};
}

// The grouping follows the frame's conditions, so it comes with the order.
QString TPrRealizPaNodalamQuorvel::OrderBy(int kartosana) const {
    // Grouping by the goods key gives one row per item with its stock summed over the chosen
    // departments, and keeps items of equal article and name apart.
    const QString grupa = QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, O_TEKATLIK.ISPRECE ");
    return grupa + (kartosana == 0 ? QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS ")
                                   : QStringLiteral(" ORDER BY N_KLPREC.GNOS, N_KLPREC.ARTIKULS "));
}

void TPrRealizPaNodalamQuorvel::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    db::Connection& c = Savienojums();
    // the columns: the chosen departments in key order, so they come the same at every run
    m_kolonnuNodalas.clear();
    // FIRST together with ORDER BY ISN takes the 14 lowest keys of the chosen departments. With no
    // condition set, these are the first 14 of the whole table.
    QString sql = QStringLiteral("SELECT FIRST %1 ISN, GNOS FROM N_DEPART").arg(NodKolonnas);
    db::ColumnList isn;
    isn.add(QStringLiteral("ISN"), QStringLiteral("N_DEPART.ISN"));
    if (!NodaluIsnWhere.isEmpty()) sql += QStringLiteral(" WHERE ") + NodaluIsnWhere.sql(isn);
    sql += QStringLiteral(" ORDER BY ISN");
    db::Query n(c, sql);
    NodaluIsnWhere.bind(n);
    // All captions are blanked first, or a run with fewer departments would still show names from
    // the run before.
    for (int i = 1; i <= NodKolonnas; ++i)
        QuickRep1.element(QStringLiteral("lbHD_%1").arg(i))->caption = QStringLiteral(" ");
    for (n.open(); !n.eof(); n.next()) {
        // The key is added before the caption is set, so the new size is the label's number: the
        // first department goes to lbHD_1.
        m_kolonnuNodalas.push_back(n.field(0).asInt64());
        QuickRep1.element(QStringLiteral("lbHD_%1").arg(m_kolonnuNodalas.size()))->caption =
            n.field(1).asString();
    }

    // the period's sales per goods item and department, read once for the whole list before the first
    // line: over a long period it takes a while, so the run shows it and may stop here
    m_realizacija.clear();
    // The same department condition is used on another table here: ISNODALA means the waybill's
    // department, while in Kolonnas it means the stock row's.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"));
    // Adding 0 does not change the key but keeps Firebird from using an index on O_PAVOUT.ISN for
    // the join, which favours starting from the period's waybills. The sales are limited by period
    // and department only; those of goods outside the list are simply never looked up.
    QString r = QStringLiteral("SELECT O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS "
                               "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN + 0 = O_PRCOUT.ISPAVOUT "
                               "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    if (!NodaluWhere.isEmpty()) r += QStringLiteral(" AND ") + NodaluWhere.sql(k);
    r += QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA");
    db::Query q(c, r);
    NodaluWhere.bind(q);
    q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    ui::IProgress& gaita = QuickRep1.progress();
    for (q.open(); !q.eof(); q.next()) {
        gaita.tick();
        const auto kol = std::find(m_kolonnuNodalas.begin(), m_kolonnuNodalas.end(), q.field(1).asInt64());
        if (kol == m_kolonnuNodalas.end()) continue; // a department without a column counts nowhere
        auto it = m_realizacija.find(q.field(0).asInt64());
        // The empty braces set all 14 quantities to zero, so the addition below starts from 0 for
        // a new item.
        if (it == m_realizacija.end()) it = m_realizacija.insert(q.field(0).asInt64(), {});
        (*it)[size_t(kol - m_kolonnuNodalas.begin())] += q.field(2).asDouble();
    }
}

void TPrRealizPaNodalamQuorvel::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    e.AddColumn(QStringLiteral("ATLIKUMS"), 6);
    for (int i = 1; i <= NodKolonnas + 1; ++i)
        e.AddColumn(QStringLiteral("Realiz_%1").arg(i), 6);
    e.AddColumn(QStringLiteral("KopaRealiz"), 6);
}

// A null department value leaves its cell unset, whereas stock and total are written on every row,
// zero included.
void TPrRealizPaNodalamQuorvel::EksportaRinda(TExcelExport& e) {
    static const QString artikuls = QStringLiteral("ARTIKULS"), nosaukums = QStringLiteral("NOSAUKUMS"),
                         atlikums = QStringLiteral("ATLIKUMS"), kopaRealiz = QStringLiteral("KopaRealiz");
    e.SetValue(artikuls, m_kolonnas(ReportSQL, KolArtikuls).asString());
    e.SetValue(nosaukums, m_kolonnas(ReportSQL, KolPrece).asString());
    e.SetSkaitlis(atlikums, m_kolonnas(ReportSQL, KolAtlikums).asDouble());
    for (size_t i = 0; i < m_kolonnuNodalas.size(); ++i) {
        const db::DataField f = m_kolonnas(ReportSQL, KolRealiz1 + int(i));
        if (!f.isNull()) e.SetSkaitlis(m_kolonnuVardi[i], f.asDouble());
    }
    e.SetSkaitlis(kopaRealiz, m_kolonnas(ReportSQL, KolKopaRealiz).asDouble());
}
