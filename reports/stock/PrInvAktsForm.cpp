/*
 * Prints the book balances of goods with a price and a value, and writes the lines that have a
 * balance to a spreadsheet. Rezimu picks one of four balance sources, and BazesSql, Nosacijumi,
 * OrderBy, Parametri and Aprekinat all branch on it, so a change to one source has to be carried
 * through them together. The query gives the goods, a quantity and a selling price; for each row
 * Aprekinat turns these into the calculated fields Atlikums, Cena and Summa, which the columns,
 * the totals and the export read. Parametri also discards the previous run's goods-by-goods
 * balances.
 */
#include "reports/stock/PrInvAktsForm.h"
#include "platform/core/Clock.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "common/stock/Cenas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"
#include "platform/ui/Busy.h"
#include "reports/stock/InvSalidzinasanasDati.h"

#include <QDateTime>

TPrInvAkts::TPrInvAkts(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrInvAkts"), QStringLiteral("PREČU ATLIKUMI"), true) {
    QuickRep1.printIfEmpty = true;
    // These three fields are not in the SELECT; Aprekinat fills them for each row, and the columns
    // below refer to them by these names.
    for (const char* f : {"Atlikums", "Cena", "Summa"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Nr. P.K", .width = 10, .align = Qt::AlignRight, .captionName = "lbNrPK"},
         {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 24},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 50, .name = "QRDBText1", .stretch = true},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
         {.caption = "Preču atlikums",
          .field = "Atlikums",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr3",
          .sumMask = "#0.00",
          .name = "QRDBText12"},
         {.caption = "Cena", .field = "Cena", .width = 16, .align = Qt::AlignRight, .mask = "#0.00"},
         {.caption = "Summa",
          .field = "Summa",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr1",
          .sumMask = "#0.00",
          .name = "QRDBText4"},
         {.caption = "Daudz. invent.", .width = 20, .captionName = "lbDaudzInvent"},
         {.caption = "Sum. invent.", .width = 19, .captionName = "lbSumInvent"}});
    rep::Element* nr = RindasNumurs();
    for (const char* e : {"QRDBText12", "QRDBText4"})
        Daudzums(t.value(QString::fromLatin1(e)));
    for (const char* e : {"QRExpr3", "QRExpr1"})
        Daudzums(t.column(QString::fromLatin1(e)).sum);

    // The taller band makes room for the words and the signatures: the three lines start at 17, 25
    // and 33 and are 5 high, so the last ends at 38 of the 42.
    QRBand4->height = 42;
    QRBand4->addLabel(QStringLiteral("QRLabel13"), 0, 7, 32, 5, QStringLiteral("Summa vārdiem :"));
    rep::Element* vardiem =
        QRBand4->addSum(QStringLiteral("QRExpr2"), 32, 7, 158, 5, t.column(QStringLiteral("QRExpr1")).total,
                        QStringLiteral("#0.00"));
    vardiem->font = rep::defaultFont(8, true);
    vardiem->font.setItalic(true);
    // The handler receives the total already formatted and reads the number back from that text,
    // so the words state the same two decimals as the mask prints, not the longer sum behind them.
    // Text that reads as no number is worded as 0, and with NeraditDaudzumu the words are left
    // blank, as they would reveal the value.
    vardiem->onPrint = [this](QString& teksts) {
        const std::optional<double> v = core::parseNumber(teksts.trimmed());
        teksts = NeraditDaudzumu ? QString() : SumLat(v.value_or(0), {}, {});
    };
    const char* const paraksti[] = {
        "Materiāli atbildīgā persona : _______________________________________",
        "Komisijas locekļi                     : _______________________________________",
        ": _______________________________________"};
    double y = 17;
    for (const char* p : paraksti) {
        // The entry that begins with a colon continues the list of names above it, so it is
        // shifted right by 47 instead of starting at the margin. The height makes each element
        // name distinct: QRLabelParaksts17, 25 and 33.
        QRBand4->addLabel(QStringLiteral("QRLabelParaksts%1").arg(int(y)), p[0] == ':' ? 47 : 0, y, 150, 5,
                          QString::fromUtf8(p));
        y += 8;
    }
    // The spreadsheet is filled through the second callback, so the export has no pass of its own
    // over the rows.
    Numuret(
        nr, [this] { return ReportSQL.active() ? ReportSQL.field(u"Atlikums").asDouble() : 0; },
        [this](bool) { RakstitRindu(); });
}

// The order of the tests is the precedence: kind 7 reads the current stock even when
// BezOptimizacijas is set, and BezOptimizacijas wins over a single marked department. With no
// department marked, or with two or more, the result is Saraksts.
TPrInvAkts::Rezims TPrInvAkts::Rezimu() const {
    if (AtskaitesVeids == 7) return Rezims::Tekosie;
    if (BezOptimizacijas) return Rezims::PaPrecem;
    if (NodaluIsn.size() == 1) return Rezims::VienaNodala;
    return Rezims::Saraksts;
}

// These are the kinds that Aprekinat prices through PedejaIepirkumaCena; a new purchase-price kind
// has to be added in both places.
bool TPrInvAkts::IepirkumaCenas() const {
    return AtskaitesVeids == 1 || AtskaitesVeids == 2 || AtskaitesVeids == 15;
}

QString TPrInvAkts::NodalasKolonna() const {
    return Rezimu() == Rezims::Tekosie ? QStringLiteral("O_TEKATLIK.ISNODALA")
                                       : QStringLiteral("ATL.ISNODALA");
}

// The department conditions hold where the balances come from several departments' rows: the current
// stock's, and the list's inside its sums.
std::vector<const db::Condition*> TPrInvAkts::Nosacijumi() const {
    // In every mode but the current stock the first entry is removed, so the inherited list must
    // not be empty and must begin with the department condition. The remaining conditions still
    // apply to the outer query.
    std::vector<const db::Condition*> n = TPrKrajumuAtskaite::Nosacijumi();
    const Rezims r = Rezimu();
    // the list of several departments takes its department condition inside, where it sums
    if (r != Rezims::Tekosie) n.erase(n.begin());
    return n;
}

// All four modes return the same columns in the same positions, so the report and Aprekinat need
// not know the source. OrderBy sorts by position (2 PRECE, 3 ARTIKULS, 7 PRGRUPA), so a column
// inserted before these would silently change the sorting.
QString TPrInvAkts::BazesSql() const {
    const Rezims r = Rezimu();
    const QString atslega = r == Rezims::Tekosie    ? QStringLiteral("O_TEKATLIK.ISPRECE")
                            : r == Rezims::PaPrecem ? QStringLiteral("N_KLPREC.ISN")
                                                    : QStringLiteral("ATL.ISPRECE");
    // Goods by goods, the quantity is only a typed zero that keeps the column in place; Aprekinat
    // replaces it with the balance from m_atlikumi.
    const QString daudzums = r == Rezims::Tekosie    ? QStringLiteral("SUM(O_TEKATLIK.ATLIKUMS)")
                             : r == Rezims::PaPrecem ? QStringLiteral("CAST(0 AS DOUBLE PRECISION)")
                                                     : QStringLiteral("ATL.DAUDZUMS");
    QString sql =
        QStringLiteral("SELECT %1 ISPRECE, N_KLPREC.GNOS PRECE, %2 ARTIKULS, N_KLPREC.MERVIENIBA, "
                       "%3 DAUDZUMS, %4 PARDCENA, N_PRGRUP.GNOS PRGRUPA, N_KLPREC.ARTIKULS ARTIKULS1, "
                       "N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, "
                       "N_KLPREC.ARTIKULS6, N_KLPREC.ARTIKULS7 FROM ")
            .arg(atslega, ArtikulaKolonna(ArtikulaNr), daudzums, CenasKolonna(CenasNr));
    // a goods item without a group still counts
    const QString grupa =
        QStringLiteral(" LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1 = 1");
    switch (r) {
    // The stock rows are summed directly in the outer SELECT here, so this is the one mode for
    // which OrderBy adds a GROUP BY.
    case Rezims::Tekosie:
        sql += QStringLiteral("O_TEKATLIK JOIN N_KLPREC ON N_KLPREC.ISN = O_TEKATLIK.ISPRECE") + grupa +
               ApstiprinasanasNosacijums(QStringLiteral("O_TEKATLIK.NELEGALIZ"));
        break;
    case Rezims::PaPrecem:
        // the approval chooses the balance function per line
        ApstiprinasanasNosacijums(QStringLiteral("NELEGALIZ"));
        // The goods list itself is the source, so an item without any stock row still gives a row,
        // with balance 0.
        sql += QStringLiteral("N_KLPREC") + grupa;
        break;
    case Rezims::VienaNodala:
        // Approved or unapproved stock apart is counted as the one-item functions and the current
        // stock count it, each from its own latest act: the department's list marks its rows by
        // their source only, so unapproved documents before an approved act would be lost there.
        // The department's rows are summed per goods item first, and each goods item is then named
        // once: grouping the joined rows by every name and article column sorted the wide rows.
        sql += QStringLiteral("(SELECT ATL.ISPRECE, SUM(ATL.DAUDZUMS) DAUDZUMS FROM ") +
               (Apstiprinasana == 1 || Apstiprinasana == 2
                    ? QStringLiteral("ZV_ATLIKUMU_RINDAS(:DATLIDZ, :NODALA, :NODALA) ATL")
                    : QStringLiteral("ATLSARNODALA(:NODALA, :DATLIDZ) ATL")) +
               QStringLiteral(" WHERE 1 = 1") + ApstiprinasanasNosacijums(QStringLiteral("ATL.NELEGALIZ")) +
               QStringLiteral(" GROUP BY ATL.ISPRECE) ATL JOIN N_KLPREC ON N_KLPREC.ISN = ATL.ISPRECE") +
               grupa;
        break;
    // The department condition is written with the prefix NodaluPrefikss, and Parametri has to
    // bind its values under the same prefix. The approval choices 1 and 2 use a source that also
    // needs the run key :ATSLEGA.
    case Rezims::Saraksts:
        // summed per goods item over the marked departments first, named once after, as one department
        sql += QStringLiteral("(SELECT ATL.ISPRECE, SUM(ATL.DAUDZUMS) DAUDZUMS FROM ") +
               (Apstiprinasana == 1 || Apstiprinasana == 2
                    ? QStringLiteral("ATLIKUMUSARAKSTSAPSTNEAPST(:DATLIDZ, :ATSLEGA) ATL")
                    : QStringLiteral("ATLIKUMUSARAKSTS(:DATLIDZ, 0) ATL")) +
               QStringLiteral(" WHERE 1 = 1") + NodaluWhere.andSql(Kolonnas(), NodaluPrefikss) +
               ApstiprinasanasNosacijums(QStringLiteral("ATL.NELEGALIZ")) +
               QStringLiteral(" GROUP BY ATL.ISPRECE) ATL JOIN N_KLPREC ON N_KLPREC.ISN = ATL.ISPRECE") +
               grupa;
        break;
    }
    // This can be appended in any mode, since each branch leaves the text inside the outer WHERE.
    if (TikaiNeaktivas) sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'");
    return sql;
}

QString TPrInvAkts::OrderBy(int kartosana) const {
    QString s;
    const Rezims r = Rezimu();
    // The grouping repeats every selected column that is not summed, including the chosen article
    // and price expressions; a column added to BazesSql has to be added here too. The other modes
    // deliver one row per goods item already.
    if (r == Rezims::Tekosie)
        s = QStringLiteral(" GROUP BY 1, N_KLPREC.GNOS, %1, N_KLPREC.MERVIENIBA, %2, N_PRGRUP.GNOS, "
                           "N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS4, "
                           "N_KLPREC.ARTIKULS5, N_KLPREC.ARTIKULS6, N_KLPREC.ARTIKULS7")
                .arg(ArtikulaKolonna(ArtikulaNr), CenasKolonna(CenasNr));
    // Sorting 0 goes by article and then name, 2 by goods group, name and article, and any other
    // value by name and then article.
    if (kartosana == 0) return s + QStringLiteral(" ORDER BY 3, 2");
    if (kartosana == 2) return s + QStringLiteral(" ORDER BY 7, 2, 3");
    return s + QStringLiteral(" ORDER BY 2, 3");
}

void TPrInvAkts::Parametri() {
    // The reset stands before the early return because the goods-by-goods mode leaves there;
    // otherwise a second run would reuse balances of an earlier date or choice of departments.
    m_atlikumi.reset();
    const Rezims r = Rezimu();
    // The text BazesSql writes for these two modes holds none of the parameters set below.
    if (r == Rezims::Tekosie || r == Rezims::PaPrecem) return;
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    if (r == Rezims::VienaNodala) ReportSQL.setParam(QStringLiteral("NODALA"), NodaluIsn.first());
    if (r == Rezims::Saraksts) {
        // The names carry the same prefix as the condition inside the list's sub-select, so each
        // value meets its own placeholder.
        const db::Params nodalas = NodaluWhere.params(NodaluPrefikss);
        for (const auto& [n, v] : nodalas.items())
            ReportSQL.setParam(n, v);
    }
    // This test must match the one in BazesSql, because only that source has :ATSLEGA in its text.
    if (r == Rezims::Saraksts && (Apstiprinasana == 1 || Apstiprinasana == 2)) {
        // a new number per run: two workstations in the same second still get their own keys
        const qint64 n = db::scalar<qint64>(
            Savienojums(), QStringLiteral("SELECT GEN_ID(ZV_SARAKSTA_ATSLEGA, 1) FROM RDB$DATABASE"));
        // The key is the time to the second, the word INVAKTS and the generator's number; the
        // number is what separates two runs started in the same second. It is kept in a public
        // member, so the last key can still be read after the run.
        SarakstaAtslega = core::now().toString(QStringLiteral("dd.MM.yyyyHH:mm:ss")) +
                          QStringLiteral("INVAKTS") + QString::number(n);
        ReportSQL.setParam(QStringLiteral("ATSLEGA"), SarakstaAtslega);
    }
}

void TPrInvAkts::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    // The mask is set again on every run, as the kind may have changed since the last one. Prices
    // of kinds 1 and 2 come out of a multiplication and need more places: 1.99 with ATLAIDE -3
    // gives 1.9303, printed as 1.93030 and not 1.93.
    QuickRep1.element(QStringLiteral("Cena"))->mask =
        AtskaitesVeids == 1 || AtskaitesVeids == 2 ? QStringLiteral("#0.00000") : QStringLiteral("#0.00");
}

// Finds a special price of the goods item for the marked departments, valid today and not at
// DatumsLidz; both ends of the validity period count. Without such a price the result is 0. It
// runs one query per call, so once for every calculated row that needs it.
double TPrInvAkts::NodalasSpecCena(int prece) {
    db::ColumnList k;
    // The department condition may name its column in any of three ways; all are mapped to
    // ISKLIENT, where this table keeps the department.
    for (const char* n : {"ISNODALA", "O_TEKATLIK.ISNODALA", "O_ATGPAV.ISNODALA"})
        k.add(QString::fromLatin1(n), QStringLiteral("O_SPECCENAS.ISKLIENT"));
    QString sql =
        QStringLiteral("SELECT FIRST 1 O_SPECCENAS.CENA_1 FROM O_SPECCENAS WHERE O_SPECCENAS.ISPRECE = "
                       ":ISPRECE AND O_SPECCENAS.KLIENTNODALAFLAG = 2 AND O_SPECCENAS.DAT_NO <= :DATUMS "
                       "AND O_SPECCENAS.DAT_LIDZ >= :DATUMS");
    // With no departments marked the condition is left out, and a price of any department may be
    // taken.
    if (!NodaluWhere.isEmpty()) sql += QStringLiteral(" AND ") + NodaluWhere.sql(k);
    db::Query q(Savienojums(), sql, &Lasisana());
    NodaluWhere.bind(q);
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"DATUMS", QDateTime(core::today(), QTime(0, 0)));
    q.open();
    return q.eof() ? 0 : q.field(0).asDouble();
}

// The goods-by-goods balances of the marked departments as one set: each department's balance list
// (all documents, or approved or unapproved apart as the one-item functions count them) read once
// per run instead of one function call per goods item and department.
QHash<int, double> TPrInvAkts::PaPrecemAtlikumi() {
    // A goods item's balances are added across departments: 5 in one and -2 in another give 3. An
    // item found in no department is missing from the result, and with no department marked the
    // result is empty; Aprekinat reads both as 0.
    QHash<int, double> a;
    for (int nodala : NodaluIsn) {
        const QHash<int, double> n =
            InvSalidzinasana::PrecuAtlikumi(Savienojums(), &Lasisana(), nodala, DatumsLidz, Apstiprinasana);
        for (auto it = n.cbegin(); it != n.cend(); ++it)
            a[it.key()] += it.value();
        // a department's whole balance list: the run shows it and may stop here
        QuickRep1.progress().tick();
    }
    return a;
}

// Runs for each row of the query and settles the balance first, then the unit price, then the
// value made from the two.
void TPrInvAkts::Aprekinat(db::DataSet& ds) {
    const int prece = ds.field(u"ISPRECE").asInt();
    double atlikums = ds.field(u"DAUDZUMS").asDouble();
    if (Rezimu() == Rezims::PaPrecem) {
        // The balances are loaded at the first row that needs them and kept for the rest of the
        // run. An empty result also counts as loaded, because the optional is tested and not the
        // number of entries.
        if (!m_atlikumi) m_atlikumi = PaPrecemAtlikumi();
        atlikums = m_atlikumi->value(prece);
    }
    double cena = 0;
    switch (AtskaitesVeids) {
    case 0:
        // A tie goes to the even digit, so 2.125 becomes 2.12. The value is then computed from the
        // rounded price and agrees with the price printed.
        cena = core::roundHalfEven(ds.field(u"PARDCENA").asDouble(), 2);
        break;
    case 1:
        // ATLAIDE is a percentage that is added, so a price reduction is negative: CENA 10 with
        // ATLAIDE -5 gives 9.50.
        cena = PedejaIepirkumaCena(Savienojums(), prece, 0, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                   QStringLiteral("CENA"), DatumsLidz);
        break;
    case 2:
        // As kind 1 with the tax put on top: CENA 10, ATLAIDE -5 and NODOKLIS 21 give 10 * 0.95 *
        // 1.21 = 11.495.
        cena = PedejaIepirkumaCena(Savienojums(), prece, 0,
                                   QStringLiteral("CENA*(1+ATLAIDE/100)*(1+NODOKLIS/100)"),
                                   QStringLiteral("CENA*(1+NODOKLIS/100)"), DatumsLidz);
        break;
    case 15:
        cena = PedejaIepirkumaCena(Savienojums(), prece, 0, QStringLiteral("CENA_PAP3"), {}, DatumsLidz);
        break;
    default:
        // Every other kind, the current stock's 7 among them, takes the department's special price
        // if the firm has PARDCENASAR set, and otherwise the rounded selling price as kind 0 does.
        // A missing special price gives 0 here and does not fall back to PARDCENA.
        cena = FormasFirma(*this).PARDCENASAR ? NodalasSpecCena(prece)
                                              : core::roundHalfEven(ds.field(u"PARDCENA").asDouble(), 2);
    }
    // Rows are not removed but set to zero, which also clears their value and keeps them out of
    // the spreadsheet: 3 becomes 0, while -2 stays.
    if (TikaiNegativie && atlikums >= 0) atlikums = 0;
    ds.field(u"Atlikums").setValue(atlikums);
    ds.field(u"Cena").setValue(cena);
    // The value is stored unrounded; the mask shortens only what is printed.
    ds.field(u"Summa").setValue(atlikums * cena);
}

void TPrInvAkts::EksportaKolonnas(TExcelExport& e) {
    // The names added here are the ones EksportaRinda fills, so both lists have to change
    // together.
    for (int i = 1; i <= 7; ++i)
        e.AddColumn(QStringLiteral("ARTIKULS%1").arg(i), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    for (const char* k : {"ATLIKUMS", "CENA", "SUMMA"})
        e.AddColumn(QString::fromLatin1(k), 6);
    e.AddColumn(QStringLiteral("NODALA"), 1);
    e.AddColumn(QStringLiteral("DATUMS"), 9);
}

void TPrInvAkts::EksportaRinda(TExcelExport& e) {
    for (int i = 1; i <= 7; ++i)
        e.SetValue(QStringLiteral("ARTIKULS%1").arg(i),
                   ReportSQL.field(QStringLiteral("ARTIKULS%1").arg(i)).asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(u"PRECE").asString());
    // The figures are passed as text with up to 15 significant digits and a decimal point,
    // whatever the locale, so the spreadsheet gets more places than the paper: a balance of 0.1234
    // is not cut to the three printed decimals.
    for (const auto& [k, f] :
         {std::pair{"ATLIKUMS", u"Atlikums"}, std::pair{"CENA", u"Cena"}, std::pair{"SUMMA", u"Summa"}})
        e.SetValue(QString::fromLatin1(k), QString::number(ReportSQL.field(f).asDouble(), 'g', 15));
    // The department text is taken from the printed heading; if the report has no such element,
    // the cell stays empty.
    const rep::Element* nodalas = QuickRep1.element(QStringLiteral("NodaluAtlase"));
    e.SetValue(QStringLiteral("NODALA"), nodalas ? nodalas->caption : QString());
    e.SetValue(QStringLiteral("DATUMS"), DatumsLidz.toString(QStringLiteral("dd.MM.yyyy")));
}

// Every line with a balance goes to the spreadsheet, also one too small to print.
void TPrInvAkts::RakstitRindu() {
    if (ReportSQL.field(u"Atlikums").asDouble() != 0) EksportetRindu();
}
