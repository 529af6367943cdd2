/*
 * Lists the goods lines received in a period, with their mark-up and the stock of the receiving
 * department. The lines come from one query, while the stock is read separately into m_atlikumi,
 * keyed by department and item. Sagatavot fills that table and then refreshes ReportSQL, so that
 * onCalcFields can join the two in memory. RindaSlepta decides for the current row whether
 * purchase figures are hidden, and both the print handlers and the export ask it.
 */
#include "reports/goods/PrPrecuSarakstsForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "platform/ui/Busy.h"

#include <QDateTime>
#include <cmath>

TPrPrecuSaraksts::TPrPrecuSaraksts(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPrecuSaraksts"), QStringLiteral("PREČU SARAKSTS")) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.page.landscape = true;
    QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;
    for (const char* f : {"Piecenojums", "Atlikums"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    // Mark-up compares the sale price without tax to the net purchase price. With PARD_CENA 12.10,
    // NODOKLIS 21 and CENABEZPVN 8, 12.10 / 1.21 is 10, which is 125 % of 8, so the result is 25.
    // NODOKLIS here is the item's own rate; the rate of the purchase line is IEP_NODOKLIS. A zero
    // purchase price gives 0, and so does a result that is not finite, as with a rate of -100.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const double bez = ds.field(u"CENABEZPVN").asDouble();
        const double p = bez != 0 ? ds.field(u"PARD_CENA").asDouble() /
                                            (1 + ds.field(u"NODOKLIS").asDouble() / 100) * 100 / bez -
                                        100
                                  : 0;
        ds.field(u"Piecenojums").setValue(std::isfinite(p) ? p : 0);
        // The key order, department then item, must match the insert in LasitAtlikumus. A pair
        // that is not found sets no value, which differs from a stock of zero.
        const auto a = m_atlikumi.constFind({ds.field(u"ISNODALA").asInt(), ds.field(u"ISPRECE").asInt()});
        if (m_arAtlikumiem && a != m_atlikumi.constEnd()) ds.field(u"Atlikums").setValue(*a);
    };
    const QString cena = QStringLiteral("#0.000");
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
         {.caption = "Nr. P.K", .width = 10, .align = Qt::AlignRight, .name = "RindasNr"},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 44, .stretch = true},
         {.caption = "Zovade daudzums",
          .field = "DAUDZUMS",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = cena,
          .sum = "KopaDaudzums",
          .sumMask = "#0.00"},
         {.caption = "Iepirkuma cena bez PVN",
          .field = "CENABEZPVN",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "Iepirkuma cena ar PVN",
          .field = "CENAARPVN",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "Iepirkuma summa ar PVN",
          .field = "IEPSUMMAARPVN",
          .width = 19,
          .align = Qt::AlignRight,
          .mask = cena,
          .sum = "KopaIepSumma",
          .sumMask = "#0.00"},
         {.caption = "1. Pārd. cena ar PVN",
          .field = "PARD_CENA",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "1. Pārd. summa ar PVN",
          .field = "PARDSUMMA",
          .width = 19,
          .align = Qt::AlignRight,
          .mask = cena,
          .sum = "KopaPardSumma",
          .sumMask = "#0.00"},
         {.caption = "Piece- nojuma %",
          .field = "Piecenojums",
          .width = 15,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "Preču atlikums",
          .field = "Atlikums",
          .width = 20,
          .align = Qt::AlignRight,
          .mask = cena,
          .sum = "KopaAtlikums",
          .sumMask = "#0.00",
          .captionName = "lbAtlikums"},
         {.caption = "Piegādātājs", .field = "KLIENTS", .width = 27, .stretch = true},
         {.caption = "Pavadzīmes NR", .field = "NR_PAVADZ", .width = 20}},
        rep::ColumnStyle{.captionFont = rep::defaultFont(7, true), .valueFont = rep::defaultFont(7)});
    QRBand3->height = 10;
    for (const rep::Table::Parts& c : t.columns)
        if (c.caption) c.caption->height = 8;
    const rep::Element* nr = QuickRep1.element(QStringLiteral("RindasNrCaption"));
    // This column has no field: its value is a row counter, lined up with the caption that
    // addColumns created for it.
    QRBand2->addSysData(QStringLiteral("RindasNr"), nr->left, 0.5, nr->width, 4, rep::SysDataKind::RowNumber)
        ->align = Qt::AlignRight;
    QuickRep1.element(QStringLiteral("RindasNr"))->font = rep::defaultFont(7);
    // The mark-up is hidden with the prices because it would give them away: 25 % on a sale price
    // of 12.10 with 21 % tax leads back to 8.
    for (const char* f : {"CENABEZPVN", "CENAARPVN", "IEPSUMMAARPVN", "Piecenojums"})
        t.value(QString::fromLatin1(f))->onPrint = [this](QString& teksts) {
            if (RindaSlepta()) teksts = Slepts;
        };
    // A total belongs to no single row, so no item flag is passed and only the general rule
    // decides.
    t.column(QStringLiteral("KopaIepSumma")).sum->onPrint = [this](QString& teksts) {
        if (IepirkumaCenaSlepta(false)) teksts = Slepts;
    };
}

// The item flag is read from the current row; testing active() first avoids reading a field while
// the query is closed.
bool TPrPrecuSaraksts::RindaSlepta() {
    return IepirkumaCenaSlepta(ReportSQL.active() &&
                               ReportSQL.field(u"NERIEPCENUUSER").asString() == QLatin1String("T"));
}

QString TPrPrecuSaraksts::BazesSql() const {
    return QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, O_PRECE.CENA, O_PRECE.DAUDZUMS, O_PRECE.NODOKLIS "
        "IEP_NODOKLIS, "
        "O_PRECE.ATLAIDE, N_KLPREC.NODOKLIS, O_PRECE.PARD_CENA, O_PRECE.ISPRECE, O_PAVADZ.ISNODALA, "
        "N_KLIENT.GNOS KLIENTS, O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) CENABEZPVN, "
        "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/100.00) CENAARPVN, "
        "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(O_PRECE.NODOKLIS,0)/"
        "100.00)*O_PRECE.DAUDZUMS "
        "IEPSUMMAARPVN, "
        "O_PRECE.PARD_CENA*O_PRECE.DAUDZUMS PARDSUMMA, O_PAVADZ.NR_PAVADZ, N_KLPREC.NERIEPCENUUSER "
        "FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN + 0 "
        "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE + 0 "
        "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT + 0 "
        "WHERE O_PAVADZ.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ");
}

// Pairs the names with table-qualified columns of BazesSql, so a table renamed there must be
// renamed here too.
db::ColumnList TPrPrecuSaraksts::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRECE.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

// O_PRECE.ISN as the last key keeps lines with the same article, name or client in a fixed order.
// Any choice other than 0 and 3 sorts by item name.
QString TPrPrecuSaraksts::OrderBy(int kartosana) const {
    if (kartosana == 0) return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, O_PRECE.ISN");
    if (kartosana == 3) return QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PRECE.ISN");
    return QStringLiteral(" ORDER BY N_KLPREC.GNOS, O_PRECE.ISN");
}

// The stock of every department that received goods in the period, at the period's last day (the
// day the column's caption names).
void TPrPrecuSaraksts::LasitAtlikumus() {
    m_atlikumi.clear();
    // GROUP BY gives each department once, so its stock is read once. The report's selection is
    // not applied here; stock of a department outside it is simply never looked up.
    db::Query nodalas(
        Savienojums(),
        QStringLiteral("SELECT ISNODALA FROM O_PAVADZ WHERE DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ "
                       "GROUP BY ISNODALA"),
        &Lasisana());
    nodalas.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    nodalas.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    nodalas.open();
    std::vector<int> atslegas;
    for (; !nodalas.eof(); nodalas.next())
        atslegas.push_back(nodalas.field(u"ISNODALA").asInt());
    // With no departments the table stays empty after the message, and the rows get no stock
    // value.
    if (atslegas.empty()) {
        Zinot(TranslateLine(FormasVards(), QStringLiteral("QuickRep1BeforePrint1"),
                            QStringLiteral("Šajā periodā nav nevienas saņemšanas pavadzīmes !!!")));
        return;
    }
    ui::Busy busy;
    for (const int nodala : atslegas) {
        // The sum leaves one row per item, which the insert relies on: a second insert under the
        // same key replaces the first, so rows of 5 and 7 would leave 7 instead of 12.
        db::Query q(Savienojums(),
                    QStringLiteral(
                        "SELECT ISPRECE, SUM(DAUDZUMS) DAUDZUMS FROM ATLSARNODALA(:N, :D) GROUP BY ISPRECE"),
                    &Lasisana());
        q.setParam(u"N", nodala);
        q.setParam(u"D", QDateTime(DatumsLidz, QTime(0, 0)));
        q.open();
        for (; !q.eof(); q.next())
            m_atlikumi.insert({nodala, q.field(u"ISPRECE").asInt()}, q.field(u"DAUDZUMS").asDouble());
    }
}

void TPrPrecuSaraksts::Sagatavot() {
    // The flag and the table must both be set before the refresh, because onCalcFields reads them
    // for each row.
    m_arAtlikumiem = !NeraditAtlikumu;
    m_atlikumi.clear();
    if (m_arAtlikumiem) {
        LasitAtlikumus();
        // the rows were read before the stock: compute their figures again
        if (ReportSQL.active()) ReportSQL.refresh();
    }
    rep::Element* virsraksts = QuickRep1.element(QStringLiteral("lbAtlikums"));
    virsraksts->enabled = !NeraditAtlikumu;
    virsraksts->caption =
        QStringLiteral("Preču atlikums uz ") + DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
}

// PIECENOJUM, IEPSUMMAAR and IEP_NODOKL are cut to ten characters. EksportaRinda must write under
// the cut names but read the fields by their full ones.
void TPrPrecuSaraksts::EksportaKolonnas(TExcelExport& e) {
    const std::pair<const char*, int> kolonnas[] = {
        {"ARTIKULS", 1},   {"PRECE", 1},      {"CENA", 6},       {"DAUDZUMS", 6},
        {"ATLAIDE", 6},    {"PIECENOJUM", 6}, {"ATLIKUMS", 6},   {"PARD_CENA", 6},
        {"ISPRECE", 3},    {"NODOKLIS", 6},   {"ISNODALA", 3},   {"KLIENTS", 1},
        {"CENABEZPVN", 6}, {"CENAARPVN", 6},  {"IEPSUMMAAR", 6}, {"IEP_NODOKL", 6}};
    for (const auto& [n, veids] : kolonnas)
        e.AddColumn(QString::fromLatin1(n), veids);
}

void TPrPrecuSaraksts::EksportaRinda(TExcelExport& e) {
    const auto teksts = [this](const char* lauks) {
        return ReportSQL.field(QString::fromLatin1(lauks)).asString();
    };
    // A null gives an empty text, so a line without stock data does not show as 0 in the file.
    const auto skaitlis = [this](const char* lauks) {
        const db::Value v = ReportSQL.field(QString::fromLatin1(lauks)).value();
        return v.isNull() ? QString() : core::shortestText(v.toDouble());
    };
    // Decides once per row; the values that would reveal the purchase price are written last, so
    // that one early return leaves them all out.
    const bool slepts = RindaSlepta();
    e.SetValue(QStringLiteral("ARTIKULS"), teksts("ARTIKULS"));
    e.SetValue(QStringLiteral("PRECE"), teksts("PRECE"));
    e.SetValue(QStringLiteral("DAUDZUMS"), skaitlis("DAUDZUMS"));
    e.SetValue(QStringLiteral("ATLAIDE"), skaitlis("ATLAIDE"));
    e.SetValue(QStringLiteral("ATLIKUMS"), skaitlis("Atlikums"));
    e.SetValue(QStringLiteral("PARD_CENA"), skaitlis("PARD_CENA"));
    e.SetValue(QStringLiteral("ISPRECE"), teksts("ISPRECE"));
    e.SetValue(QStringLiteral("NODOKLIS"), skaitlis("NODOKLIS"));
    e.SetValue(QStringLiteral("ISNODALA"), teksts("ISNODALA"));
    e.SetValue(QStringLiteral("KLIENTS"), teksts("KLIENTS"));
    e.SetValue(QStringLiteral("IEP_NODOKL"), skaitlis("IEP_NODOKLIS"));
    if (slepts) return; // hidden in print: no value in the file either
    e.SetValue(QStringLiteral("CENA"), skaitlis("CENA"));
    e.SetValue(QStringLiteral("PIECENOJUM"), skaitlis("Piecenojums"));
    e.SetValue(QStringLiteral("CENABEZPVN"), skaitlis("CENABEZPVN"));
    e.SetValue(QStringLiteral("CENAARPVN"), skaitlis("CENAARPVN"));
    e.SetValue(QStringLiteral("IEPSUMMAAR"), skaitlis("IEPSUMMAARPVN"));
}

// Returns false for an unknown name without changing anything.
bool TPrPrecuSaraksts::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums != QLatin1String("NeraditAtlikumu")) return false;
    NeraditAtlikumu = vertiba.toBool();
    return true;
}
