/*
 * Totals sales per goods item over a period and prints each item with its running sum, its running
 * share of the total and its running share of the item count. PirmsVaicajuma clears the department
 * data and, for AtskaitesVeids 2, reads the selling departments with their balances and receipt
 * dates. Sagatavot then needs the opened result to find the grand total and row count, which the
 * detail band divides by as it advances the running figures. The export writes those same figures,
 * plus one column per department for kind 2, so it must follow the band's work on each row.
 */
#include "reports/goods/PrZovadeABCForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "common/stock/Cenas.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "platform/ui/Busy.h"
#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

namespace {

// Shared by the row query, the department list and the goods list, so all three select from the
// same sales and accept the same conditions. The + 0 leaves the value alone but makes the key an
// expression, which a plain index on O_PAVOUT.ISN cannot serve. The inner joins drop a line with
// no matching goods item, group or client.
const QString AbcSavienojumi = QStringLiteral(
    " FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
    "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
    "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN");

} // namespace

TPrZovadeABC::TPrZovadeABC(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrZovadeABC"), QStringLiteral("PREČU ABC ATSKAITE")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = false;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i):"},
                  {"PrecuAtlase", "Prece(-s):"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                  {"KlientuGrupuAtlase", "Klientu grupa (-s) :"},
                  {"AgentuAtlase", "Aģents(-i) :"}},
                 nullptr);
    // the hub names the clients' caption by the check box: clients or suppliers
    QuickRep1.element(QStringLiteral("KlientuAtlaseTeksts"))->name = QStringLiteral("lbKlients");
    // Only the element's name changes; the code goes on using the QRBand2 pointer.
    QRBand2->name = QStringLiteral("QRBand6");

    ReportSQL.addCalcField(QStringLiteral("Cena"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShPrecePiegadatajs"), db::FieldType::Text, 200);
    // Fills the two calculated fields from the row's own values. An item without a supplier shows
    // its name alone, with no slash. Cena is the average price, so 25 for a quantity of 2 gives
    // 12.5; at quantity 0 it stays unset, and EksportaRinda then writes no CENA.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const QString pieg = m_kolonnas(ds, KolPiegadatajs).asString();
        m_kolonnas(ds, KolShPrecePiegadatajs)
            .setValue(pieg.isEmpty() ? m_kolonnas(ds, KolPrece).asString()
                                     : m_kolonnas(ds, KolPrece).asString() + QStringLiteral(" / ") + pieg);
        const double d = m_kolonnas(ds, KolDaudzums).asDouble();
        if (d != 0) m_kolonnas(ds, KolCena).setValue(m_kolonnas(ds, KolSumma).asDouble() / d);
    };
    QRBand3->height = 10;
    // The last four columns have no field, only a caption; their values are added below by
    // position, 6 to 9 counted from 0. A column inserted before them shifts those numbers.
    rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
         {.caption = "Zovade nosaukums / piegādātājs",
          .field = "ShPrecePiegadatajs",
          .width = 62,
          .name = "QRDBText8",
          .stretch = true},
         {.caption = "Skaits", .field = "DAUDZUMS", .width = 16, .align = Qt::AlignRight, .mask = "0.###"},
         {.caption = "Pārd. cena", .field = "Cena", .width = 16, .align = Qt::AlignRight, .mask = "0.00"},
         {.caption = "Summa",
          .field = "SUMMA",
          .width = 20,
          .align = Qt::AlignRight,
          .mask = "0.00",
          .sum = "QRExpr1",
          .sumMask = "0.00",
          .name = "QRDBText3"},
         {.caption = "Preču grupa", .field = "GRUPA", .width = 36, .stretch = true},
         {.caption = "Kumulatīvā summa", .width = 22, .align = Qt::AlignRight},
         {.caption = "Kumul. % no kop. sum.", .width = 18, .align = Qt::AlignRight},
         {.caption = "Num. p. k.", .width = 13, .align = Qt::AlignRight},
         {.caption = "Kumulatīvais % no poz. sk.", .width = 22, .align = Qt::AlignRight}});
    for (const rep::Table::Parts& k : t.columns) {
        k.caption->height = 8;
        k.caption->stretch = true;
    }
    // the running columns print the figures worked out for the row
    const auto kolonna = [&](int i, const char* nosaukums, std::function<QVariant()> f) {
        // Position and width are taken from the caption, so the value stays under its heading when
        // widths change.
        const rep::Element* c = t.columns[size_t(i)].caption;
        rep::Element* e =
            QRBand2->addExpression(QString::fromLatin1(nosaukums), c->left, 0.5, c->width, 4, std::move(f));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = rep::defaultFont(8);
    };
    kolonna(6, "QRLabel15", [this] { return QVariant(QString::number(m_kumSumma, 'f', 2)); });
    // a run whose sales add up to 0 has no share of the total to print
    kolonna(7, "QRLabel17", [this] { return QVariant(m_kopSumma != 0 ? Procenti(m_kumProc) : QString()); });
    kolonna(8, "QRSysData4", [this] { return QVariant(QString::number(m_pozicija)); });
    kolonna(9, "QRLabel20", [this] { return QVariant(Procenti(m_pozProc)); });
    // Adds to the running figures, so it must run exactly once per row, in print order. With sums
    // 60, 30 and 10 the second row gets m_kumSumma 90, m_kumProc 90, m_pozicija 2 and m_pozProc
    // 66.667. The divisors come from Sagatavot; where one is 0 the share is 0 instead of a
    // division by zero.
    QRBand2->beforePrint = [this] {
        m_kumSumma += m_kolonnas(ReportSQL, KolSumma).asDouble();
        m_kumProc = m_kopSumma != 0 ? m_kumSumma * 100 / m_kopSumma : 0;
        ++m_pozicija;
        m_pozProc = m_rindas ? m_pozicija * 100.0 / m_rindas : 0;
        return true;
    };
}

QString TPrZovadeABC::Procenti(double v) {
    return QString::number(v, 'f', 3);
}

// Ends inside the WHERE clause so that further conditions can follow; the grouping comes from
// OrderBy. A line with CENA 10, DAUDZUMS 2, PIECENOJ 10, NODOKLIS 21 and SKONTO_ATL -5 adds
// 10*2*1.1*1.21*0.95 = 25.289 to SUMMA, and a null percentage counts as 0. The supplier is a LEFT
// JOIN, so an item whose ISPRKLIENT is null or at most 1 keeps its row with an empty PIEGADATAJS.
QString TPrZovadeABC::BazesSql() const {
    return QStringLiteral(
               "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_PRGRUP.GNOS GRUPA, O_PRCOUT.ISPRECE, "
               "N_KLPREC.ISPRKLIENT, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
               "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
               "100)*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100))"
               "*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) SUMMA, PIEG.GNOS PIEGADATAJS") +
           AbcSavienojumi +
           QStringLiteral(
               " LEFT JOIN N_KLIENT PIEG ON PIEG.ISN = N_KLPREC.ISPRKLIENT AND N_KLPREC.ISPRKLIENT > 1 "
               "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
}

// Carries the GROUP BY as well, because that has to stand after the conditions. The ordinals count
// the select list of BazesSql: 6 is DAUDZUMS and 4 is ISPRECE, which settles ties. A column added
// ahead of them there changes the order, and a new plain column must be grouped here too.
QString TPrZovadeABC::OrderBy(int) const {
    return QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_PRGRUP.GNOS, O_PRCOUT.ISPRECE, "
                          "N_KLPREC.ISPRKLIENT, PIEG.GNOS ORDER BY 6 DESCENDING, 4");
}

// Maps the names used in the conditions to columns of AbcSavienojumi. PirmsVaicajuma uses the same
// map for its own queries, so a column from a table outside that join would break them.
db::ColumnList TPrZovadeABC::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return k;
}

std::vector<const db::Condition*> TPrZovadeABC::Nosacijumi() const {
    return {&NodaluWhere,       &PrecuGrupuWhere,   &KlientuWhere, &PrecuWhere, &Papild1GrupuWhere,
            &Papild2GrupuWhere, &Papild3GrupuWhere, &KlGrupuWhere, &AgentuWhere};
}

// Clearing comes before the early return, so a run of another kind does not keep the departments
// of an earlier kind 2 run.
void TPrZovadeABC::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    m_nodalas.clear();
    m_nodaluDati.clear();
    m_nodaluDatuSql.clear();
    if (AtskaitesVeids != 2) return;
    // the departments that sold goods of the selection, by key so their columns come in one order
    db::Condition atlase;
    // All conditions are merged into one, which both queries below write into their text and bind
    // for themselves.
    for (const db::Condition* c : Nosacijumi())
        atlase.add(*c);
    QString sql = QStringLiteral("SELECT DISTINCT O_PAVOUT.ISNODALA, N_DEPART.GNOS NODALA") + AbcSavienojumi +
                  QStringLiteral(" JOIN N_DEPART ON O_PAVOUT.ISNODALA = N_DEPART.ISN "
                                 "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    if (!atlase.isEmpty()) sql += QStringLiteral(" AND ") + atlase.sql(Kolonnas());
    sql += QStringLiteral(" ORDER BY 1");
    db::Query q(Savienojums(), sql);
    atlase.bind(q);
    q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    for (q.open(); !q.eof(); q.next())
        m_nodalas.emplace_back(q.field(0).asInt64(), q.field(1).asString());

    // each goods item's balance at the period end and its last receipt date in every selling department,
    // read for the whole list at once, department by department
    const QString preces = QStringLiteral("SELECT DISTINCT O_PRCOUT.ISPRECE") + AbcSavienojumi +
                           QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
                           (atlase.isEmpty() ? QString() : QStringLiteral(" AND ") + atlase.sql(Kolonnas()));
    // Gives one row per item sold in the period, with two subselects for the department in
    // :NODALA. An item never received there still has its row, with a null SANEMTS.
    m_nodaluDatuSql =
        QStringLiteral("SELECT P.ISPRECE, (SELECT ATLIKUMS FROM PRECVALID(P.ISPRECE, :NODALA, :DATUMS)) "
                       "ATLIKUMS, (SELECT MAX(O_PAVADZ.DAT_SANEM) FROM O_PAVADZ JOIN O_PRECE ON "
                       "O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE O_PAVADZ.ISNODALA = :NODALA AND "
                       "O_PRECE.ISPRECE = P.ISPRECE) SANEMTS FROM (") +
        preces + QStringLiteral(") P");
    db::Query d(Savienojums(), m_nodaluDatuSql);
    // One statement serves all departments: 5 departments and 200 items take 5 runs and leave 1000
    // entries. Every parameter is bound again after the close, though only NODALA changes.
    for (const auto& [isn, nosaukums] : m_nodalas) {
        d.close();
        atlase.bind(d);
        d.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
        d.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
        d.setParam(u"DATUMS", DatumsLidz);
        d.setParam(u"NODALA", isn);
        // Keyed by goods item and department, as EksportaRinda looks it up. A null receipt date is
        // kept as an invalid QDateTime, which the export turns into the zero date.
        for (d.open(); !d.eof(); d.next())
            m_nodaluDati.insert(
                {d.field(0).asInt64(), isn},
                {d.field(1).asDouble(), d.field(2).isNull() ? QDateTime() : d.field(2).asDateTime()});
        // each department reads every goods item's balance: the run shows it and may stop here
        QuickRep1.progress().tick();
    }
}

void TPrZovadeABC::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}

// The shares need the grand total and row count before the first row prints, so the whole result
// is summed here. The running figures are zeroed first, or a second run would go on from the last
// one. With no open result everything stays 0.
void TPrZovadeABC::Sagatavot() {
    m_kopSumma = m_kumSumma = m_kumProc = m_pozProc = 0;
    m_rindas = m_pozicija = 0;
    if (!ReportSQL.active()) return;
    const int summa = m_kolonnas(ReportSQL, KolSumma).index();
    for (int i = 0; i < ReportSQL.count(); ++i)
        m_kopSumma += ReportSQL.value(i, summa).toDouble();
    m_rindas = ReportSQL.count();
    // Printing has to begin at the first row.
    ReportSQL.first();
}

// The names must match those EksportaRinda sets. Department columns are named by key, so key 12
// gives NODALA12, and they need the m_nodalas that PirmsVaicajuma has read.
void TPrZovadeABC::EksportaKolonnas(TExcelExport& e) {
    const std::pair<const char*, int> kolonnas[] = {
        {"ARTIKULS", 1}, {"NOSAUKUMS", 1}, {"PIEGADATAJS", 1}, {"SKAITS", 6},  {"CENA", 6},     {"SUMMA", 6},
        {"GRUPA", 1},    {"KUM_SUMMA", 6}, {"KUM_PR_SUM", 6},  {"POZ_NUM", 3}, {"KUM_PR_SK", 6}};
    for (const auto& [n, veids] : kolonnas)
        e.AddColumn(QString::fromLatin1(n), veids);
    if (AtskaitesVeids != 2) return;
    e.AddColumn(QStringLiteral("PED_SAN_DT"), 1);
    e.AddColumn(QStringLiteral("PED_IEP_C"), 6);
    for (const auto& [isn, nosaukums] : m_nodalas)
        e.AddColumn(QStringLiteral("NODALA%1").arg(isn), 6);
}

void TPrZovadeABC::EksportaRinda(TExcelExport& e) {
    static const QString artikuls = QStringLiteral("ARTIKULS"), nosaukums = QStringLiteral("NOSAUKUMS"),
                         piegadatajs = QStringLiteral("PIEGADATAJS"), skaits = QStringLiteral("SKAITS"),
                         cenaK = QStringLiteral("CENA"), summa = QStringLiteral("SUMMA"),
                         grupa = QStringLiteral("GRUPA"), kumSumma = QStringLiteral("KUM_SUMMA"),
                         kumPrSum = QStringLiteral("KUM_PR_SUM"), pozNum = QStringLiteral("POZ_NUM"),
                         kumPrSk = QStringLiteral("KUM_PR_SK");
    // Keeps up to 15 significant digits: a share printed as 33.333 is written as 33.3333333333333.
    const auto sk = [](double v) { return QString::number(v, 'g', 15); };
    e.SetValue(artikuls, m_kolonnas(ReportSQL, KolArtikuls).asString());
    e.SetValue(nosaukums, m_kolonnas(ReportSQL, KolPrece).asString());
    e.SetValue(piegadatajs, m_kolonnas(ReportSQL, KolPiegadatajs).asString());
    e.SetValue(skaits, sk(m_kolonnas(ReportSQL, KolDaudzums).asDouble()));
    if (const db::DataField c = m_kolonnas(ReportSQL, KolCena); !c.isNull())
        e.SetValue(cenaK, sk(c.asDouble()));
    e.SetValue(summa, sk(m_kolonnas(ReportSQL, KolSumma).asDouble()));
    e.SetValue(grupa, m_kolonnas(ReportSQL, KolGrupa).asString());
    e.SetValue(kumSumma, sk(m_kumSumma));
    // With a zero total the share is left unset, as it is left blank in print.
    if (m_kopSumma != 0) e.SetValue(kumPrSum, sk(m_kumProc));
    e.SetValue(pozNum, QString::number(m_pozicija));
    e.SetValue(kumPrSk, sk(m_pozProc));
    if (AtskaitesVeids != 2) return;
    const int prece = m_kolonnas(ReportSQL, KolIsPrece).asInt();
    double cena = 0;
    // While cena is 0, each department writes its price and date over the previous ones. With
    // prices 0, 4.5 and 5 the row ends with 4.5 and the second department's date, and the third is
    // not asked. If no department has a price, the price stays 0 beside the last department's
    // date.
    for (const auto& [isn, nosaukums] : m_nodalas) {
        const auto dati = m_nodaluDati.constFind({prece, isn});
        const std::pair<double, QDateTime> v =
            dati != m_nodaluDati.constEnd() ? *dati : std::pair<double, QDateTime>{};
        // price and receipt date from the first department, in key order, that has a price
        if (cena == 0) {
            cena = PedejaIepirkumaCena(Savienojums(), prece, int(isn), QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                       QStringLiteral("CENA"), DatumsLidz);
            e.SetValue(QStringLiteral("PED_IEP_C"), sk(cena));
            // never received there: the zero date
            e.SetValue(QStringLiteral("PED_SAN_DT"),
                       (v.second.isValid() ? v.second.date() : QDate(1899, 12, 30))
                           .toString(QStringLiteral("dd.MM.yyyy")));
        }
        // Written for each department, with or without a price; a missing entry gives 0.
        e.SetValue(QStringLiteral("NODALA%1").arg(isn), sk(v.first));
    }
}

// AtskaitesVeids has to be set before PirmsVaicajuma, which decides by it whether to read the
// departments; the export tests it again. A value that is no number becomes 0, so the department
// columns are left out.
bool TPrZovadeABC::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums != QLatin1String("AtskaitesVeids")) return false;
    AtskaitesVeids = vertiba.toInt();
    return true;
}
