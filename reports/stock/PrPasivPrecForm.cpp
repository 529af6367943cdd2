/*
 * Lists stock in the chosen departments whose goods count as passive, with its value at purchase
 * and sale price and the markup. The constructor lays out the page and hooks the calculation in.
 * For each row of the stock query Aprekinat first has Ielasit load the sales, receipts and prices
 * once per run, then asks Pasiva about the goods item. Rows that are not passive stay in the data
 * set with empty calculated fields, and the detail band skips them. PirmsVaicajuma clears the
 * once-per-run flag, so each new query reads the hashes afresh for its own choices.
 */
#include "reports/stock/PrPasivPrecForm.h"
#include "platform/core/Clock.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"

TPrPasivPrec::TPrPasivPrec(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrPasivPrec"), QStringLiteral("PASĪVĀS ZOVADE"), false) {
    // the chosen suppliers under the other choices
    const double y = QRBand1->height;
    // The label goes at the band's old height, read into y beforehand, and the band then grows by
    // 4.5 to hold the new line.
    QRBand1->addLabel(QStringLiteral("PiegatajsAtlaseTeksts"), 0, y, 45, 4,
                      QStringLiteral("Piegādātājs(-i) :"));
    QRBand1->addLabel(QStringLiteral("PiegatajsAtlase"), 46, y, 144, 4, {})->font = rep::defaultFont(8, true);
    QRBand1->height += 4.5;

    // Aprekinat clears these same five names on every row, so a field added here has to be added
    // there too.
    for (const char* f : {"ShAtlikums", "IepCena", "IepSumma", "PardSumma", "Piecenojums"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 18},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 50, .stretch = true},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10, .align = Qt::AlignRight},
         {.caption = "Preču atlikums", .field = "ShAtlikums", .width = 16, .align = Qt::AlignRight},
         {.caption = "Iep.cena bez PVN",
          .field = "IepCena",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "0.000"},
         {.caption = "Iep.summa bez PVN",
          .field = "IepSumma",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr1",
          .sumMask = "#0.00"},
         {.caption = "Pārd. cena ar PVN",
          .field = "PARDCENA1",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "0.000"},
         {.caption = "Pārd. summa ar PVN",
          .field = "PardSumma",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr2",
          .sumMask = "#0.00"},
         {.caption = "Piecenoj. %",
          .field = "Piecenojums",
          .width = 14,
          .align = Qt::AlignRight,
          .mask = "0.00"}});
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    QRBand3->height = 10;
    // Grouping by GRUPA only works when rows of one group stand together, which ordering 2
    // provides. PirmsVaicajuma therefore switches the header on for that ordering alone.
    m_grupa = QuickRep1.addGroup(QStringLiteral("GrupasSakums"), QStringList{QStringLiteral("GRUPA")}, 5, 0);
    m_grupa->header()->addLabel(QStringLiteral("QRLabel7"), 0, 0.5, 25, 4, QStringLiteral("Preču grupa :"));
    m_grupa->header()->addField(QStringLiteral("QRDBText8"), 26, 0.5, 150, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(8, true);
    // Aprekinat leaves ShAtlikums empty for goods that are not passive, and this test drops those
    // lines. A passive goods item whose stock rows add up to 0 is dropped as well.
    QRBand2->beforePrint = [this] { return ReportSQL.field(u"ShAtlikums").asDouble() != 0; };
    QRBand2->afterPrint = nullptr;
}

bool TPrPasivPrec::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("PasivasDienas")) {
        bool ok = false;
        PasivasDienas = vertiba.toString().trimmed().toInt(&ok);
        if (!ok) PasivasDienas = 0; // no whole number: the period mode
        return true;
    }
    if (nosaukums == QLatin1String("NavSanemtas")) {
        NavSanemtas = vertiba.toBool();
        return true;
    }
    return TPrKrajumuAtskaite::Opcija(nosaukums, vertiba);
}

// The flag has to fall before the query runs, since Aprekinat calls Ielasit while rows are
// calculated and would otherwise use the previous run's dates and departments.
void TPrPasivPrec::PirmsVaicajuma() {
    m_ielasits = false;
    m_grupa->header()->enabled = Kartosana == 2;
}

// The summed subquery keeps the alias O_TEKATLIK so that conditions on NodalasKolonna still fit.
// OrderBy refers to the select list by position (3 goods name, 4 article, 5 group), so columns
// must not be moved without changing it. Goods without a group keep their line through the LEFT
// JOIN.
QString TPrPasivPrec::BazesSql() const {
    // the stock summed per goods item and department by their keys before the cards are joined: grouped
    // by the cards' names too, every stock row went through two sorts of records a few kilobytes wide
    // (and spilled them to disk)
    QString sql =
        QStringLiteral("SELECT O_TEKATLIK.ISPRECE, O_TEKATLIK.ISNODALA, N_KLPREC.GNOS PRECE, %1 ARTIKULS, "
                       "N_PRGRUP.GNOS AS GRUPA, N_KLPREC.MERVIENIBA, N_KLPREC.PARDCENA1, "
                       "O_TEKATLIK.ATLIKUMS, N_KLPREC.NODOKLIS FROM (SELECT ISPRECE, ISNODALA, "
                       "SUM(ATLIKUMS) ATLIKUMS FROM O_TEKATLIK GROUP BY ISNODALA, ISPRECE) O_TEKATLIK JOIN "
                       "N_KLPREC ON O_TEKATLIK.ISPRECE = N_KLPREC.ISN LEFT JOIN N_PRGRUP ON "
                       "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1 = 1")
            .arg(ArtikulaKolonna(ArtikulaNr));
    if (TikaiNeaktivas) sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'");
    return sql;
}

QString TPrPasivPrec::OrderBy(int kartosana) const {
    if (kartosana == 0) return QStringLiteral(" ORDER BY 4, 3");
    if (kartosana == 2) return QStringLiteral(" ORDER BY 5, 4, 3");
    return QStringLiteral(" ORDER BY 3, 4");
}

// Goods without a matching line are absent from the result, and the callers rely on that: presence
// alone means sold or received within the bounds.
QHash<int, double> TPrPasivPrec::Datumi(bool pardosanas, const QDate& no, const QDate& lidz, bool pedejais) {
    const QString datums = pardosanas ? QStringLiteral("H.DATUMS") : QStringLiteral("H.DAT_SANEM");
    QString sql =
        QStringLiteral("SELECT L.ISPRECE, %1 FROM %2 WHERE 1 = 1")
            .arg(DienasNumurs((pedejais ? QStringLiteral("MAX(%1)") : QStringLiteral("MIN(%1)")).arg(datums)),
                 pardosanas ? QStringLiteral("O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT")
                            : QStringLiteral("O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ"));
    if (no.isValid()) sql += QStringLiteral(" AND %1 >= :NO").arg(datums);
    if (lidz.isValid()) sql += QStringLiteral(" AND %1 < :LIDZ").arg(datums);
    sql += NodaluNosacijums(QStringLiteral("H.ISNODALA"));
    sql += QStringLiteral(" GROUP BY L.ISPRECE");
    db::Query q(Savienojums(), sql, &Lasisana());
    NodaluWhere.bind(q);
    BindDienuNulle(q);
    if (no.isValid()) q.setParam(u"NO", QDateTime(no, QTime(0, 0)));
    // The last day counts in full: with lidz on the 30th the bound is midnight of the next day, so
    // a sale on the 30th at 18:00 is still read.
    if (lidz.isValid()) q.setParam(u"LIDZ", QDateTime(lidz.addDays(1), QTime(0, 0)));
    QHash<int, double> d;
    for (q.open(); !q.eof(); q.next())
        d.insert(q.field(0).asInt(), q.field(1).asDouble());
    return d;
}

// Once per run: the sales and receipts that decide, read per goods item over the chosen
// departments (the decision does not depend on the line's own department).
void TPrPasivPrec::Ielasit() {
    if (m_ielasits) return;
    m_ielasits = true;
    // One date is fixed for the whole run, so every goods item's age is measured to the same day
    // even if the run passes midnight.
    m_sodien = (QuickRep1.clock ? QuickRep1.clock() : core::now()).date();
    m_sanemtsLaika.clear();
    // the last purchase price without VAT per goods item and department
    m_cenas = PedejasCenas("O_PRECE.CENA * (1 + COALESCE(O_PRECE.ATLAIDE,0) / 100)", "O_PARPRC.CENA",
                           DatumsLidz, true);
    // Period mode: only whether a goods item has a sale between the two dates matters, not when it
    // was.
    if (PasivasDienas == 0) {
        m_pardots = Datumi(true, DatumsNo, DatumsLidz, true);
        m_sanemts.clear();
        if (NavSanemtas) m_sanemtsLaika = Datumi(false, DatumsNo, DatumsLidz, true);
        return;
    }
    // With PasivasDienas 30 and DatumsNo on the 31st, receipts from the 1st to the 31st rule a
    // goods item out.
    if (NavSanemtas) m_sanemtsLaika = Datumi(false, DatumsNo.addDays(-PasivasDienas), DatumsNo, true);
    // The latest sale but the earliest receipt, both up to and including DatumsNo and without a
    // lower bound.
    m_pardots = Datumi(true, {}, DatumsNo, true);
    m_sanemts = Datumi(false, {}, DatumsNo, false);
}

// The comparison is strict and keeps fractions. With PasivasDienas 30 and today as day 45000, a
// last sale at 44969.5 is 30.5 days old and passes, while one at 44970 is exactly 30 days old and
// does not. The first receipt must pass the same test, so newly introduced goods are not listed.
bool TPrPasivPrec::Pasiva(int prece) const {
    if (m_sanemtsLaika.contains(prece)) return false;
    if (PasivasDienas == 0) return !m_pardots.contains(prece);
    // days from a moment to the start of today, with the moment's time of day as a fraction
    const double sodien = core::dayNumber(m_sodien);
    auto dienas = [&](double d) { return sodien - d; };
    // never sold: the sale reads as day 0, long enough ago
    const auto pardots = m_pardots.find(prece);
    if (pardots != m_pardots.end() && !(PasivasDienas < dienas(*pardots))) return false;
    const auto sanemts = m_sanemts.find(prece);
    if (sanemts == m_sanemts.end()) return false; // never received before DatumsNo
    return PasivasDienas < dienas(*sanemts);
}

void TPrPasivPrec::Aprekinat(db::DataSet& ds) {
    Ielasit();
    for (const char* f : {"ShAtlikums", "IepCena", "IepSumma", "PardSumma", "Piecenojums"})
        ds.field(QString::fromLatin1(f)).clear();
    const int prece = ds.field(u"ISPRECE").asInt();
    if (!Pasiva(prece)) return;
    const double atlikums = ds.field(u"ATLIKUMS").asDouble();
    // Goods without a known purchase price get 0 here; their line still prints, with a purchase
    // value of 0 and no markup.
    const double iepCena = m_cenas.value({prece, ds.field(u"ISNODALA").asInt()});
    const double pardCena = ds.field(u"PARDCENA1").asDouble();
    ds.field(u"ShAtlikums").setValue(atlikums);
    ds.field(u"IepCena").setValue(iepCena);
    ds.field(u"IepSumma").setValue(atlikums * iepCena);
    ds.field(u"PardSumma").setValue(atlikums * pardCena);
    // VAT is taken off the sale price before comparing. A price of 12.10 with 21 % VAT gives
    // 10.00, and against a purchase price of 8.00 the markup is 25 %. A zero purchase price would
    // divide by zero, so the field stays empty.
    if (iepCena != 0)
        ds.field(u"Piecenojums")
            .setValue(pardCena / (ds.field(u"NODOKLIS").asDouble() / 100 + 1) * 100 / iepCena - 100);
}
