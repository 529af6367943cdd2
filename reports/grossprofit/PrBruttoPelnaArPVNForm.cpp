/*
 * Reports gross profit per goods item without and with PVN, optionally reduced by returns.
 * BazesSql sums the sales per item and, when returns count, adds negative rows for items that were
 * only returned; Parametri binds the selections under the same prefixes. Sagatavot then walks the
 * result once, subtracts the returns of sold items and stores one Rinda per record. Print and
 * export both fetch that Rinda through Tekosa by the row position of ReportSQL, so m_rindas must
 * keep the query's order and length.
 */
#include "reports/grossprofit/PrBruttoPelnaArPVNForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"
#include "reports/grossprofit/BruttoIzkartojums.h"

#include <cmath>

namespace {

using RindasVertiba = std::function<QVariant(const TPrBruttoPelnaArPVN::Rinda&)>;

// A missing figure becomes a null value rather than 0, so a ratio that could not be worked out is
// not taken for a real zero.
QVariant neTukss(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant();
}

// The columns left to right after the row number, article and name: caption, element, width (mm),
// the row's value, whether it is a purchase figure and whether the summary sums it.
struct PvnKolonna {
    const char* virsraksts;
    // Besides naming the printed element, this is the key by which the constructor picks the
    // summary formulas and PvnEksporta finds the column.
    const char* nosaukums;
    double width;
    RindasVertiba vertiba;
    bool iepirkums, summa;
};

const std::vector<PvnKolonna>& PvnKolonnas() {
    using R = TPrBruttoPelnaArPVN::Rinda;
    // Profit, mark-up and profit percentage are marked as purchase figures as well, because next
    // to the sales they would give the cost away: 120 sold with a profit of 30 means a cost of 90.
    // The list is built once and serves both print and export.
    static const std::vector<PvnKolonna> k = {
        {"Pašizmaksas summa bez PVN", "shIepSumma", 18, [](const R& r) { return r.IepSumma; }, true, true},
        {"Realizācijas summa bez PVN", "shRealizetaSumma", 18, [](const R& r) { return r.RealizetaSumma; },
         false, true},
        {"Starpība (brutto peļņa)", "shStarpiba", 18, [](const R& r) { return r.Starpiba; }, true, true},
        {"Realizētais daudzums", "shSkaits", 18, [](const R& r) { return r.Skaits; }, false, true},
        {"Vienības pašizmaksa", "VienibasPasizm", 18, [](const R& r) { return neTukss(r.VienibasPasizm); },
         true, false},
        {"Piecenojuma %", "PiecenProc", 18, [](const R& r) { return neTukss(r.PiecenProc); }, true, false},
        {"Peļņas %", "PelnasProc", 18, [](const R& r) { return neTukss(r.PelnasProc); }, true, false},
        {"Pašizmaksas summa ar PVN", "shIepSummaArPVN", 20, [](const R& r) { return r.IepSummaArPVN; }, true,
         true},
        {"Realizācijas summa ar PVN", "shRealizSummaArPVN", 20, [](const R& r) { return r.RealizSummaArPVN; },
         false, true},
        {"Starpība ar PVN", "shStarpibaArPVN", 19, [](const R& r) { return r.StarpibaArPVN; }, true, true},
    };
    return k;
}

const QString PvnMaska = QStringLiteral("#0.000");

} // namespace

TPrBruttoPelnaArPVN::TPrBruttoPelnaArPVN(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrBruttoPelnaArPVN"), QStringLiteral("PREČU BRUTTO PEĻŅA AR PVN")) {
    BruttoAinava(*this);
    BruttoKartibasRindas(*this);

    BruttoAtlasesEtiketes(*this,
                          {{"KlientuGrupuAtlase", "Klientu grupa (-s) :"}, {"AgentuAtlase", "Aģents(-i) :"}});

    QRBand3->height = 13;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 4.5;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    const auto virsraksts = [this](const QString& nosaukums, double left, double width, const char* teksts) {
        rep::Element* e = QRBand3->addLabel(nosaukums, left, 1, width, 11, QString::fromUtf8(teksts));
        e->font = rep::defaultFont(7, true);
        e->stretch = true;
        // The text columns start at 0, 11 and 32 and stay left-aligned; the figures start at 83
        // and are aligned right like their values.
        if (left > 80) e->align = Qt::AlignRight | Qt::AlignTop;
    };
    virsraksts(QStringLiteral("RindasNrCaption"), 0, 10, "Nr. P.K");
    virsraksts(QStringLiteral("ARTIKULSCaption"), 11, 20, "Zovade artikuls");
    virsraksts(QStringLiteral("PRECECaption"), 32, 50,
               "Zovade / Preču grupas / Piegādātāja  nosaukums / Pircējs");
    QRBand2->addSysData(QStringLiteral("RindasNr"), 0, 0.3, 10, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight;
    QRBand2->addField(QStringLiteral("ARTIKULS"), 11, 0.3, 20, 4, QStringLiteral("ARTIKULS"));
    QRBand2->addField(QStringLiteral("PRECE"), 32, 0.3, 50, 4, QStringLiteral("PRECE"))->stretch = true;

    // These two sums read the query's fields, not Rinda. An item sold for 100 with 20 returned
    // adds 100 here but 80 to the printed sales total, while rows of items that were only returned
    // come in as negative amounts.
    m_realizets = QuickRep1.addSum(QStringLiteral("SumREALIZETS"),
                                   [this] { return ReportSQL.field(u"REALIZETS").asDouble(); });
    m_iepSumma = QuickRep1.addSum(QStringLiteral("SumIEP_SUMMA"),
                                  [this] { return ReportSQL.field(u"IEP_SUMMA").asDouble(); });
    // The name column ends at 82. The ten widths add up to 185 and the nine gaps to 9, so the last
    // column ends at 277; a wider column has to take its space from another.
    double left = 83;
    for (const PvnKolonna& k : PvnKolonnas()) {
        const QString nosaukums = QString::fromLatin1(k.nosaukums);
        virsraksts(nosaukums == QLatin1String("shIepSumma") ? QStringLiteral("shIepCenaTXT")
                                                            : nosaukums + QStringLiteral("Caption"),
                   left, k.width, k.virsraksts);
        // The lambdas below run during printing, long after this loop, so they take their own copy
        // of the function.
        const RindasVertiba vertiba = k.vertiba;
        // Evaluated for the record on which ReportSQL stands at that moment; without a matching
        // Rinda the cell has no value.
        rep::Element* e = QRBand2->addExpression(
            nosaukums, left, 0.3, k.width, 4,
            [this, vertiba] {
                const Rinda* r = Tekosa();
                return r ? vertiba(*r) : QVariant();
            },
            PvnMaska);
        e->align = Qt::AlignRight | Qt::AlignTop;
        // Only the printed text is replaced; the figure itself still goes into the totals.
        if (k.iepirkums)
            e->onPrint = [this](QString& teksts) {
                if (RindaSlepta()) teksts = Slepts;
            };
        // the summary: sums, and the report's mark-up and profit over the sums before returns
        std::function<QVariant()> kopa;
        if (k.summa) {
            rep::Sum* s = QuickRep1.addSum(QStringLiteral("Sum") + nosaukums, [this, vertiba] {
                const Rinda* r = Tekosa();
                return r ? vertiba(*r).toDouble() : 0.0;
            });
            kopa = [s] { return QVariant(s->value()); };
        } else if (nosaukums == QLatin1String("PiecenProc")) {
            // A cost of 80 and sales of 100 give (100 / 80 - 1) * 100 = 25. A cost of practically
            // zero leaves the total without a value instead of dividing by it.
            kopa = [this]() -> QVariant {
                const double i = m_iepSumma->value();
                return std::abs(i) < 1e-12 ? QVariant() : QVariant((m_realizets->value() / i - 1) * 100);
            };
        } else if (nosaukums == QLatin1String("PelnasProc")) {
            // The same 80 and 100 give (100 - 80) / 100 * 100 = 20, since here the sales are the
            // base.
            kopa = [this]() -> QVariant {
                const double r = m_realizets->value();
                return std::abs(r) < 1e-12 ? QVariant() : QVariant((r - m_iepSumma->value()) / r * 100);
            };
        }
        // VienibasPasizm is neither summed nor matched by name, so its function stays empty and
        // the summary has no element under that column.
        if (kopa) {
            rep::Element* s = QRBand4->addExpression(QStringLiteral("Kopa") + nosaukums, left, 1, k.width, 4,
                                                     kopa, PvnMaska);
            s->align = Qt::AlignRight | Qt::AlignTop;
            s->font = rep::defaultFont(7, true);
            // A total belongs to no single goods item, so false is passed instead of an item's
            // NERIEPCENUUSER mark.
            if (k.iepirkums)
                s->onPrint = [this](QString& teksts) {
                    if (IepirkumaCenaSlepta(false)) teksts = Slepts;
                };
        }
        left += k.width + 1;
    }
}

TPrBruttoPelnaArPVN::~TPrBruttoPelnaArPVN() = default;

// The base class gets only the conditions that the shared settings turn down.
void TPrBruttoPelnaArPVN::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    if (!BruttoNosacijums(loceklis, nosacijums)) TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// Row n of ReportSQL belongs to m_rindas[n]. The result is null when the query is inactive, stands
// on no row or Sagatavot has not filled the list; the pointer is good only until Sagatavot clears
// the list again.
const TPrBruttoPelnaArPVN::Rinda* TPrBruttoPelnaArPVN::Tekosa() {
    const int r = ReportSQL.active() ? ReportSQL.row() : -1;
    return r >= 0 && r < int(m_rindas.size()) ? &m_rindas[size_t(r)] : nullptr;
}

// The item's mark is read only when the query stands on a record; otherwise the general rule
// decides with false.
bool TPrBruttoPelnaArPVN::RindaSlepta() {
    return IepirkumaCenaSlepta(ReportSQL.active() && ReportSQL.row() >= 0 &&
                               ReportSQL.field(u"NERIEPCENUUSER").asString() == QLatin1String("T"));
}

// The eight selections and the agent: the client's agent, else the sales' or the return's.
db::Condition TPrBruttoPelnaArPVN::Atlase(bool atgriesanai) const {
    db::Condition c;
    for (const db::Condition* n : {&NodaluWhere, &PrecuGrupuWhere, &KlientuWhere, &PrecuWhere,
                                   &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere, &KlGrupuWhere})
        c.add(*n);
    c.add(!KlAgentuWhere.isEmpty() ? KlAgentuWhere : atgriesanai ? AtgrAgentuWhere : AgentuWhere);
    return c;
}

void TPrBruttoPelnaArPVN::PirmsVaicajuma() {
    QuickRep1.element(QStringLiteral("shAtgreisana"))->caption =
        ArAtgriesanu ? QStringLiteral("Atgriešana samazina realizāciju")
                     : QStringLiteral("Atgriešana nav ņemta vērā");
    // The index is the Kartosana value and must keep pace with the cases in OrderBy: 3 names the
    // profit here and sorts by the profit column there.
    static const char* const teksti[] = {"Sakārtots pēc zovade artikula", "Sakārtots pēc zovade nosaukuma",
                                         "Sakārtots apgrozījuma pieauguma secībā",
                                         "Sakārtots peļņas pieauguma secībā",
                                         "Sakārtots realizētā daudzuma pieauguma secībā"};
    // A value outside 0 to 4 leaves the caption empty, while OrderBy then sorts by name.
    QuickRep1.element(QStringLiteral("shKartiba"))->caption =
        Kartosana >= 0 && Kartosana < 5 ? QString::fromUtf8(teksti[Kartosana]) : QString();
}

// Both halves of the union must list the same columns in the same order, and OrderBy refers to
// them by position, so a column added in the middle shifts the sorting too.
QString TPrBruttoPelnaArPVN::BazesSql() const {
    const QString art = BruttoArtikulaKolonna(ArtikulaNr);
    const QString S = BruttoPardosana();
    const QString SV = BruttoPardosana(true);
    const QString C = BruttoIzmaksas(BrutoPret, false);
    const QString CV = BruttoIzmaksas(BrutoPret, true);
    // Constant blanks keep these two columns in both halves with one type; the export reads
    // PIEGADATAJS by name.
    const QString tukss =
        QStringLiteral(", CAST(' ' AS VARCHAR(60)) PIEGADATAJS, CAST(' ' AS VARCHAR(60)) PIRCEJS");
    // Used by the returns half only, since the sales are already grouped inside their subselect.
    // It must name each plain goods column selected there.
    const QString grupesana =
        QStringLiteral(" GROUP BY N_KLPREC.ISN, %1, N_KLPREC.GNOS, N_PRGRUP.GNOS, N_KLPREC.NERIEPCENUUSER")
            .arg(art);

    // The sales lines summed per goods item by keys alone and named after, so the grouping sort carries
    // no names; the names depend on the goods key, so the rows and their order stay the same.
    QString sql =
        QStringLiteral("SELECT N_KLPREC.ISN, %1 ARTIKULS, N_KLPREC.GNOS PRECE, S.REALIZETS, S.SKAITS, "
                       "S.IEP_SUMMA, N_PRGRUP.GNOS GRUPA, 1 FLAG, N_KLPREC.NERIEPCENUUSER, "
                       "S.REALIZETS - S.IEP_SUMMA PELNA, S.REALIZ_ARPVN, S.IEPSUMARPVN, "
                       "S.REALIZ_ARPVN - S.IEPSUMARPVN PELNAARPVN")
            .arg(art) +
        tukss;
    // The prefix S given to this selection below has to be the one Parametri binds.
    const db::Condition pard = Atlase(false);
    const QString pardSql =
        pard.isEmpty()
            ? QString()
            : " AND " + pard.sql(BruttoPardosanasKolonnas(QStringLiteral("N_KLIENT")), QStringLiteral("S"));
    // the goods card per sold line only where the costs or a condition need it (a line of a goods
    // item without a card still falls out where the rows are named)
    const bool precesKarte = (C + CV + pardSql).contains(QLatin1String("N_KLPREC."));
    sql +=
        QStringLiteral(" FROM (SELECT O_PRCOUT.ISPRECE ISPRECE, %1 REALIZETS, SUM(O_PRCOUT.DAUDZUMS) SKAITS, "
                       "%2 IEP_SUMMA, %3 REALIZ_ARPVN, %4 IEPSUMARPVN "
                       "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 ")
            .arg(S, C, SV, CV);
    // The search for the table name covers the cost expressions and the selection. A new fragment
    // that uses the goods card must be added to it, or the query would name a table that is not
    // joined.
    if (precesKarte) sql += QStringLiteral("JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE ");
    sql += QStringLiteral("JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) + pardSql;
    // goods without a goods group are sold too: they keep their rows
    sql += QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE) S JOIN N_KLPREC ON N_KLPREC.ISN = S.ISPRECE "
                          "LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA");
    // Without returns the statement is complete here and needs no outer grouping.
    if (!ArAtgriesanu) return sql;

    // CENA 10 with PIECENOJ 20 and DAUDZUMS 3 gives 10 * 1.2 * 3 = 36; with NODOKLIS 21 the amount
    // with PVN is 43.56. An empty percentage counts as 0, as a null would otherwise drop the line
    // from the sum.
    const QString R =
        QStringLiteral("SUM(O_ATGPRC.CENA*(1.00+COALESCE(O_ATGPRC.PIECENOJ,0)/100.00)*O_ATGPRC.DAUDZUMS)");
    const QString I = QStringLiteral("SUM(O_ATGPRC.IEP_CENA*O_ATGPRC.DAUDZUMS)");
    const QString RV = QStringLiteral("SUM(O_ATGPRC.CENA*(1.00+COALESCE(O_ATGPRC.PIECENOJ,0)/100.00)"
                                      "*(1.00+COALESCE(O_ATGPRC.NODOKLIS,0)/100.00)*O_ATGPRC.DAUDZUMS)");
    const QString IV = QStringLiteral(
        "SUM(O_ATGPRC.IEP_CENA*O_ATGPRC.DAUDZUMS*(1.00+COALESCE(O_ATGPRC.NODOKLIS,0)/100.00))");
    // The figures are negated so that these rows lower the totals: 36 returned at a cost of 30
    // gives a PELNA of -36 + 30 = -6. FLAG 2 tells Sagatavot that the returns are already in the
    // row.
    sql += QStringLiteral(" UNION ALL SELECT N_KLPREC.ISN, %1 ARTIKULS, N_KLPREC.GNOS PRECE, -%2 REALIZETS, "
                          "-SUM(O_ATGPRC.DAUDZUMS) SKAITS, -%3 IEP_SUMMA, N_PRGRUP.GNOS GRUPA, 2 FLAG, "
                          "N_KLPREC.NERIEPCENUUSER, -%2 + %3 PELNA, -%4 REALIZ_ARPVN, -%5 IEPSUMARPVN, "
                          "-%4 + %5 PELNAARPVN")
               .arg(art, R, I, RV, IV) +
           tukss;
    // Takes only returns of items without a sale in the same period and selection. Items with a
    // sale get their returns subtracted in Sagatavot, so without the NOT EXISTS they would be
    // counted twice. The outer client is called PIRCEJS to keep it apart from the N_KLIENT of the
    // inner sales.
    sql += QStringLiteral(
        " FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN + 0 "
        "JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE "
        "LEFT JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA "
        "JOIN N_KLIENT PIRCEJS ON O_ATGPAV.ISKLIENT = PIRCEJS.ISN "
        "WHERE O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ AND O_ATGPAV.FROM_WHAT = 2 "
        "AND NOT EXISTS (SELECT 1 FROM O_PRCOUT JOIN O_PAVOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
        "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
        "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
        "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ "
        "AND O_PRCOUT.ISPRECE = O_ATGPRC.ISPRECE");
    // The selection for returns is written twice, under N for the inner sales and under R for the
    // returns themselves, because the two places map its columns to different tables.
    const db::Condition atgr = Atlase(true);
    if (!atgr.isEmpty()) {
        // the return's agent is the outer return waybill's
        db::ColumnList k = BruttoPardosanasKolonnas(QStringLiteral("N_KLIENT"));
        k.add(QStringLiteral("O_ATGPAV.ISAGENTS"), QStringLiteral("O_ATGPAV.ISAGENTS"));
        sql += " AND " + atgr.sql(k, QStringLiteral("N"));
    }
    // The bracket closes the NOT EXISTS; the conditions after it apply to the return waybills.
    sql += QStringLiteral(")") + ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_ATGPAV"));
    if (!atgr.isEmpty())
        sql += " AND " + atgr.sql(BruttoAtgriesanasKolonnas(QStringLiteral("PIRCEJS")), QStringLiteral("R"));
    return sql + grupesana;
}

// The numbers are positions in the select list of BazesSql: 2 ARTIKULS, 3 PRECE, 4 REALIZETS, 5
// SKAITS, 10 PELNA. Positions work for the single select and the union alike. The second key
// settles ties, and value 1 or an unknown one sorts by name.
QString TPrBruttoPelnaArPVN::OrderBy(int kartosana) const {
    switch (kartosana) {
    case 0:
        return QStringLiteral(" ORDER BY 2, 3");
    case 2:
        return QStringLiteral(" ORDER BY 4, 2");
    case 3:
        return QStringLiteral(" ORDER BY 10, 2");
    case 4:
        return QStringLiteral(" ORDER BY 5, 2");
    default:
        return QStringLiteral(" ORDER BY 3, 2");
    }
}

// Each prefix bound here must occur in the text from BazesSql. N and R exist there only when
// returns are included, so they are bound under the same test.
void TPrBruttoPelnaArPVN::Parametri() {
    TPrAtskaite::Parametri();
    BruttoSaistit(ReportSQL, Atlase(false), QStringLiteral("S"));
    if (ArAtgriesanu) {
        BruttoSaistit(ReportSQL, Atlase(true), QStringLiteral("N"));
        BruttoSaistit(ReportSQL, Atlase(true), QStringLiteral("R"));
    }
}

// Adds exactly one Rinda for each record and skips none, which Tekosa relies on.
void TPrBruttoPelnaArPVN::Sagatavot() {
    m_rindas.clear();
    // The old rows are already gone at this point, so an empty result leaves Tekosa with nothing
    // to return.
    if (!ReportSQL.active() || ReportSQL.isEmpty()) return;
    BruttoAtgrieztie atgriezti;
    // The returns are read once before the loop and then looked up per item, instead of running a
    // query for each row.
    if (ArAtgriesanu) {
        const db::Condition c = BruttoAtgriezumuAtlase(*this, AtgrAgentuWhere);
        atgriezti =
            LasitBruttoAtgrieztos(Savienojums(), &Lasisana(), DatumsNo, DatumsLidz, Apstiprinasana, c);
    }
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        Rinda r;
        r.IepSumma = ReportSQL.field(u"IEP_SUMMA").asDouble();
        r.RealizetaSumma = ReportSQL.field(u"REALIZETS").asDouble();
        r.Skaits = ReportSQL.field(u"SKAITS").asDouble();
        r.IepSummaArPVN = ReportSQL.field(u"IEPSUMARPVN").asDouble();
        r.RealizSummaArPVN = ReportSQL.field(u"REALIZ_ARPVN").asDouble();
        // Only sales rows are reduced: 10 sold and 2 returned leave a Skaits of 8. Rows with FLAG
        // 2 are negative from the query and stay as they are.
        if (ArAtgriesanu && ReportSQL.field(u"FLAG").asInt() == 1) {
            const BruttoAtgriezts a = BruttoAtgrieztsPrecei(atgriezti, ReportSQL.field(u"ISN").asInt());
            r.IepSumma -= a.iep;
            r.RealizetaSumma -= a.pard;
            r.Skaits -= a.daudz;
            r.IepSummaArPVN -= a.iepArPvn;
            r.RealizSummaArPVN -= a.pardArPvn;
        }
        // Worked out after the subtraction, which is why the query's own PELNA is not used for it.
        r.Starpiba = r.RealizetaSumma - r.IepSumma;
        r.StarpibaArPVN = r.RealizSummaArPVN - r.IepSummaArPVN;
        // With a quantity of 0, for example when all that was sold came back, there is no unit
        // cost.
        if (r.Skaits != 0) r.VienibasPasizm = r.IepSumma / r.Skaits;
        // Amounts within 0.001 of zero count as zero, as a tiny remainder of a subtraction would
        // give a huge percentage.
        if (std::abs(r.RealizetaSumma) > 0.001)
            r.PelnasProc = (r.RealizetaSumma - r.IepSumma) / r.RealizetaSumma * 100;
        // A cost of 50 and sales of 80 give a mark-up of 60 and, above, a profit of 37.5. The
        // mark-up needs both amounts, so an item whose sales were fully returned has none instead
        // of -100.
        if (std::abs(r.IepSumma) > 0.001 && std::abs(r.RealizetaSumma) > 0.001)
            r.PiecenProc = (r.RealizetaSumma / r.IepSumma - 1) * 100;
        m_rindas.push_back(r);
    }
    // The loop left the query past its last record; going back makes the row position start with
    // the first Rinda again.
    ReportSQL.first();
}

namespace {
// The workbook's columns after ARTIKULS and NOSAUKUMS, with the printed column each carries.
const std::pair<const char*, const char*> PvnEksporta[] = {
    {"IEP_SUMMA_BEZ_PVN", "shIepSumma"},
    {"REALIZ_SUMMA_BEZ_PVN", "shRealizetaSumma"},
    {"BRUTO_PELNA_BEZ_PVN", "shStarpiba"},
    {"DAUDZUMS", "shSkaits"},
    {"VIENĪBAS_PASIZMAKSA", "VienibasPasizm"},
    {"PIECEN_PROC", "PiecenProc"},
    {"PELNAS_PROC", "PelnasProc"},
    {"IEP_SUMMA_AR_PVN", "shIepSummaArPVN"},
    {"REALIZ_SUMMA_AR_PVN", "shRealizSummaArPVN"},
    {"BRUTO_PELNA_AR_PVN", "shStarpibaArPVN"},
};
} // namespace

// EksportaRinda fills these columns by name, so a name changed here must change there or in
// PvnEksporta too.
void TPrBruttoPelnaArPVN::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    e.AddColumn(QStringLiteral("NOSAUKUMS"), 1);
    // The names are UTF-8 text, as in VIENĪBAS_PASIZMAKSA; both methods convert them the same way
    // so that they match.
    for (const auto& [kolonna, lauks] : PvnEksporta)
        e.AddColumn(QString::fromUtf8(kolonna), 6, PvnMaska);
    e.AddColumn(QStringLiteral("PIEGADATAJS"), 1);
    e.AddColumn(QStringLiteral("PRECU_GRUPA"), 1);
}

// Writes the current record of ReportSQL; without a matching Rinda no value is set.
void TPrBruttoPelnaArPVN::EksportaRinda(TExcelExport& e) {
    const Rinda* r = Tekosa();
    if (!r) return;
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("NOSAUKUMS"), ReportSQL.field(u"PRECE").asString());
    e.SetValue(QStringLiteral("PIEGADATAJS"), ReportSQL.field(u"PIEGADATAJS").asString());
    e.SetValue(QStringLiteral("PRECU_GRUPA"), ReportSQL.field(u"GRUPA").asString());
    // The answer holds for the whole record, so it is asked once and not for each column.
    const bool slepts = RindaSlepta();
    for (const PvnKolonna& k : PvnKolonnas()) {
        if (k.iepirkums && slepts) continue; // hidden in print: no value in the file either
        // The names are compared by content, since equal literals in two tables need not share an
        // address.
        for (const auto& [kolonna, lauks] : PvnEksporta)
            if (qstrcmp(lauks, k.nosaukums) == 0) {
                const QVariant v = k.vertiba(*r);
                // A missing ratio is written as 0 here, while in print it has no value: an item
                // with a Skaits of 0 gets a unit cost of 0 in the workbook.
                e.SetSkaitlis(QString::fromUtf8(kolonna), v.isNull() ? 0.0 : v.toDouble());
            }
    }
}
