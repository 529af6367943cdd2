/*
 * Lists promotion act lines with their ordinary price, promotion price and sales at the promotion
 * price. Before the query the form composes the title and one statement that joins each act line
 * to its own summed sales, and keeps the selection's parameters until they are bound. While rows
 * are read, two calculated fields add the ordinary price that applies and its difference from the
 * promotion price. The period is tested either against the acts' dates or against the promotions'
 * own dates, and the title, the outer query and the sales subquery all follow that one switch.
 */
#include "reports/goods/PrAkcijasForm.h"

#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "common/stock/Cenas.h"
#include "platform/report/Columns.h"

#include <QDateTime>

namespace {

// The promotion acts' kind and period, on the acts' table named `v`.
QString AktuNosacijumi(bool noDokumenta, const QString& v) {
    // By document, the act's date must fall within the period. Otherwise the promotion must cover
    // the whole period: for 10 to 20 March, a promotion of 1 to 31 March is listed and one of 15
    // to 31 March is not. The table name is a parameter because the statement tests the acts
    // twice, as O_PARCPV and as V.
    return QStringLiteral("%1.PZ_VEIDS = 1 ").arg(v) +
           (noDokumenta
                ? QStringLiteral("AND %1.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ").arg(v)
                : QStringLiteral("AND %1.AKCIJA_NO <= :DAT_NO AND %1.AKCIJA_LIDZ >= :DAT_LIDZ ").arg(v));
}

// The unit price with VAT, mark-up and discount of a sales line.
const QString VienibasCena =
    QStringLiteral("(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
                   "100))*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)");

} // namespace

TPrAkcijas::TPrAkcijas(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrAkcijas"), QStringLiteral("AKCIJAS")) {
    BezHronometra = true;
    QuickRep1.page.landscape = true;
    QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;
    VeidotAtlasesJoslu({QStringLiteral("NodaluAtlase"), QStringLiteral("PrecuGrupuAtlase"),
                        QStringLiteral("PrecuAtlase"), QStringLiteral("Papild1GrupuAtlase"),
                        QStringLiteral("Papild2GrupuAtlase"), QStringLiteral("Papild3GrupuAtlase")});

    // The SELECT returns neither of these fields; the columns below find them by name.
    for (const char* f : {"PardCena", "CenuStarpiba"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        // The price the statement chose is the starting value and stands unless the company's
        // setting turns price lists on.
        double cena = ds.field(u"BAZES_CENA").asDouble();
        // price lists: the department's list row valid on the promotion's first day
        if (FormasFirma(*this).PARDCENASAR)
            cena = NodalasCena(Savienojums(), FormasFirma(*this).PARDCENASAR, QString(),
                               ds.field(u"ISPRECE").asInt(), ds.field(u"ISNODALA").asInt(),
                               ds.field(u"AKCIJA_NO").asDateTime().date());
        ds.field(u"PardCena").setValue(cena);
        // Negative when the promotion lowers the price: 1.99 against an ordinary 2.49 gives -0.50.
        ds.field(u"CenuStarpiba").setValue(ds.field(u"CENA_UZ").asDouble() - cena);
    };

    const QString cena = QStringLiteral("#0.000");
    rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Artikuls", .field = "ARTIKULS", .width = 20},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 50, .stretch = true},
         {.caption = "Akcija no", .field = "AKCIJA_NO", .width = 18, .mask = "dd.MM.yyyy"},
         {.caption = "Akcija līdz", .field = "AKCIJA_LIDZ", .width = 18, .mask = "dd.MM.yyyy"},
         {.caption = "Bāzes pārd. cena ar PVN",
          .field = "PardCena",
          .width = 20,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "Akcijas pārd. cena ar PVN",
          .field = "CENA_UZ",
          .width = 20,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "Cenu starpība",
          .field = "CenuStarpiba",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = cena},
         {.caption = "Realizētais daudzums",
          .field = "RealizDaudzums",
          .width = 22,
          .align = Qt::AlignRight,
          .mask = "0.000",
          .sum = "KopaRealizDaudzums",
          .sumMask = "0.000"},
         {.caption = "Realizēts pārd. cenās ar PVN",
          .field = "RealizSummaArPVN",
          .width = 24,
          .align = Qt::AlignRight,
          .mask = "0.00",
          .sum = "KopaRealizSummaArPVN",
          .sumMask = "0.00"},
         {.caption = "Akciju dokumenta Nr", .field = "NR_PAVADZ", .width = 24},
         {.caption = "Akciju dokumenta datums", .field = "DATUMS", .width = 24, .mask = "dd.MM.yyyy"}});
    QRBand3->height = 10;
    // This widens the column settings above, where only the goods name asked to stretch.
    for (const auto& e : QRBand3->elements())
        e->stretch = true;
}

db::ColumnList TPrAkcijas::Kolonnas() const {
    db::ColumnList k;
    // These names resolve to tables of the outer query, and the department is the act's own. The
    // map is applied by hand in PirmsVaicajuma, as Nosacijumi returns no conditions.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PARCPV.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PARCPR.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"));
    for (const char* g : {"N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2", "N_KLPREC.ISPAPILDGRUP3"})
        k.add(QString::fromLatin1(g), QString::fromLatin1(g));
    return k;
}

QString TPrAkcijas::OrderBy(int) const {
    // The sort choice is ignored: rows go by promotion period, then by article.
    return QStringLiteral(" ORDER BY O_PARCPV.AKCIJA_NO, O_PARCPV.AKCIJA_LIDZ, N_KLPREC.ARTIKULS ");
}

void TPrAkcijas::PirmsVaicajuma() {
    QString t = TranslateLine(QStringLiteral("TPrAkcijas"), QStringLiteral("QuickRep1BeforePrintH1"),
                              QStringLiteral("AKCIJU ATSKAITE. Sākums laika periodā :")) +
                QLatin1Char(' ') + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                DatumsLidz.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ');
    t += DatumiNoDokumenta
             ? TranslateLine(QStringLiteral("TPrAkcijas"), QStringLiteral("QuickRep1BeforePrintH3"),
                             QStringLiteral("(datumi attiecas uz dokumenta ievada datumu)"))
             : TranslateLine(QStringLiteral("TPrAkcijas"), QStringLiteral("QuickRep1BeforePrintH2"),
                             QStringLiteral("(datumi attiecas uz akciju periodu)"));
    // The title is composed anew for each run, since the dates and the switch can differ between
    // runs.
    QuickRep1.title = t;

    db::Condition atlase;
    for (const db::Condition* n : {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere,
                                   &Papild2GrupuWhere, &Papild3GrupuWhere})
        atlase.add(*n);
    // The department's ordinary price from its price number's column (price 1 without one); the
    // sales at the promotion price summed per act line in the same statement: the join on the act
    // line's key reaches the grouped sales of that line alone, through the goods item's sales lines.
    QString cenas = QStringLiteral("CASE COALESCE(N_DEPART.CENKODS, 0)");
    // A department with CENKODS 3 gets PARDCENA3; 0, NULL, 1 or a number above 16 falls through to
    // PARDCENA1. Both %1 marks take the same number.
    for (int i = 2; i <= 16; ++i)
        cenas += QStringLiteral(" WHEN %1 THEN N_KLPREC.PARDCENA%1").arg(i);
    cenas += QStringLiteral(" ELSE N_KLPREC.PARDCENA1 END");
    // The marks stand for the ordinary price (%1), the sales line's unit price (%2), the outer act
    // conditions (%3) and the same conditions on V (%4). A line at 1.00 with 21 % tax, 10 %
    // mark-up and -10 in SKONTO_ATL has a unit price of 1.1979. Against a promotion price of 1.99,
    // a sale at 1.98 counts and one at 1.97 does not; the extra 0.000001 absorbs rounding in the
    // difference. The left join keeps act lines without sales, shown as 0.
    m_sql =
        QStringLiteral(
            "SELECT O_PARCPV.AKCIJA_NO, O_PARCPV.AKCIJA_LIDZ, N_KLPREC.GNOS PRECE, O_PARCPR.ISPRECE, "
            "O_PARCPV.ISNODALA, O_PARCPR.CENA_UZ, N_KLPREC.ARTIKULS, O_PARCPR.KADA_CENA, O_PARCPV.NR_PAVADZ, "
            "O_PARCPV.DATUMS, %1 BAZES_CENA, COALESCE(S.DAUDZUMS, 0) RealizDaudzums, "
            "COALESCE(S.SUMMA, 0) RealizSummaArPVN "
            "FROM O_PARCPV JOIN O_PARCPR ON O_PARCPV.ISN = O_PARCPR.ISPARCPV "
            "JOIN N_KLPREC ON O_PARCPR.ISPRECE = N_KLPREC.ISN "
            "LEFT JOIN N_DEPART ON N_DEPART.ISN = O_PARCPV.ISNODALA "
            "LEFT JOIN (SELECT R.ISN, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
            "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
            "100)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
            "100))"
            "*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) SUMMA "
            "FROM O_PARCPR R JOIN O_PARCPV V ON V.ISN = R.ISPARCPV "
            "JOIN O_PRCOUT ON O_PRCOUT.ISPRECE = R.ISPRECE "
            "JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
            // only the acts the report shows: not the sales of every promotion ever held
            "WHERE %4 AND O_PAVOUT.ISNODALA = V.ISNODALA AND O_PAVOUT.DATUMS BETWEEN V.AKCIJA_NO AND "
            "V.AKCIJA_LIDZ "
            // within a cent of the promotion price, compared in cents
            "AND ABS(%2 - R.CENA_UZ) * 100 <= 1.000001 "
            "GROUP BY R.ISN) S ON S.ISN = O_PARCPR.ISN "
            "WHERE %3")
            .arg(cenas, VienibasCena, AktuNosacijumi(DatumiNoDokumenta, QStringLiteral("O_PARCPV")),
                 AktuNosacijumi(DatumiNoDokumenta, QStringLiteral("V")));
    // Appended after the marks are filled, so a percent sign in the selection cannot be taken for
    // one. The text already ends in a WHERE condition, which the selection extends.
    m_sql += atlase.andSql(Kolonnas());
    // Taken from the same condition object as the text, so names and values agree; Parametri binds
    // them later.
    m_params = atlase.params();
}

// Binds everything itself without calling the base method, and needs the values PirmsVaicajuma
// stored, so it has to run after it.
void TPrAkcijas::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    for (const auto& [n, v] : m_params.items())
        ReportSQL.setParam(n, v);
}

bool TPrAkcijas::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    // Returning false marks the name as not handled here.
    if (nosaukums != QLatin1String("DatumiNoDokumenta")) return false;
    DatumiNoDokumenta = vertiba.toBool();
    return true;
}
