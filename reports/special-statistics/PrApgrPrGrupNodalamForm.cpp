/*
 * Builds a goods movement report whose rows are goods items and whose ten columns are departments,
 * and gathers a text line for each row as it goes. PirmsVaicajuma fixes the column departments in
 * KolonnuNodalas and assembles the row statement with its parameters, which Parametri then sets on
 * ReportSQL. Sagatavot loads four hashes keyed by goods item and department, so both of these
 * steps have to come first. While printing, the band callbacks, the sums and the text line all get
 * their figures from Skaitlis, which looks up the row ReportSQL stands on. The collected lines are
 * written out after the summary band.
 */
#include "reports/special-statistics/PrApgrPrGrupNodalamForm.h"

#include "common/output/Excelexport.h"
#include "common/output/KasesFaili.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"

namespace {

// Column k starts at 20 + 45 + 20 + 19k: the first at 85, the tenth at 256, ending at 275.
// Widening any of the three leading columns moves all ten figures columns to the right.
const double AnArt = 20, AnNos = 45, AnEt = 20, AnSk = 19, AnRinda = 4;

double AnX(int k) {
    return AnArt + AnNos + AnEt + k * AnSk;
}

// Both arrays are indexed by the Saime enum, as is the switch in Skaitlis, so the order of all
// three must stay the same. The names also form element names: prefix "Gr", family 3 and the third
// column give "GrREALIZ_3".
const char* const AnSaimes[5] = {"Atlik_", "Sanemts_", "Atgriezts_", "REALIZ_", "AtlikBeigas_"};
const char* const AnTeksti[5] = {"Sākuma atlik :", "Saņemts :", "Atgriezts :", "Pārdots :", "Beigu atlikums"};

// Maps the names used in conditions to real columns of one part of the row query. Both department
// names lead to the same column, so a condition written on either one filters that part's own
// department field.
db::ColumnList AnKolonnas(const QString& nodala, const QString& rindas) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), nodala)
        .add(QStringLiteral("ISNODALAUZ"), nodala)
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

// The four kinds of lines that bring a goods item into the report, with their date column.
struct AnDala {
    const char *rindas, *galva, *saite, *datums, *nodala;
};
// The position matters as well as the content: PirmsVaicajuma derives each part's parameter prefix
// from it. Transfers, the second entry, are matched by the department that receives the goods.
const AnDala AnDalas[4] = {
    {"O_PRECE", "O_PAVADZ", "ISPAVADZ", "O_PAVADZ.DAT_SANEM", "O_PAVADZ.ISNODALA"},
    {"O_PARPRC", "O_PARPAV", "ISPARVPAV", "O_PARPAV.DATUMS", "O_PARPAV.ISNODALAUZ"},
    {"O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "O_PRATL_PAV.DATUMS", "O_PRATL_PAV.ISNODALA"},
    {"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "O_ATGPAV.DATUMS", "O_ATGPAV.ISNODALA"},
};

} // namespace

TPrApgrPrGrupNodalam::TPrApgrPrGrupNodalam(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrApgrPrGrupNodalam"),
                  QStringLiteral("REALIZĀCIJA UN ATLIKUMI PA NODAĻĀM")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    // Each pair names a filter element and its caption for the selection shown in the title band.
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(7);
    QRBand3->height = 12;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("ArtikulsTitle"), 0, 1, AnArt, 4, QStringLiteral("Artikuls"))->font =
        virsraksti;
    QRBand3
        ->addLabel(QStringLiteral("NosaukumsTitle"), AnArt, 1, AnNos, 4, QStringLiteral("Zovade nosaukums"))
        ->font = virsraksti;
    rep::Element* piezime =
        QRBand3->addLabel(QStringLiteral("PiezimeTitle"), AnArt, 6, AnNos + AnEt, 4,
                          QStringLiteral("1 datu rinda - ATLIKUMS   2. datu rinda REALIZĒTS"));
    piezime->font = rep::defaultFont(6);
    for (int k = 0; k < Kolonnas10; ++k) {
        rep::Element* e = QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(k + 1), AnX(k), 0.5, AnSk, 8,
                                            QStringLiteral("-"));
        e->font = virsraksti;
        e->align = Qt::AlignHCenter | Qt::AlignTop;
        e->stretch = true;
    }

    // one band per goods item, a block of five lines by ten columns
    const auto rezgis = [&](rep::Band* b, const QString& prefikss, rep::Group* atiestatit) {
        for (int s = 0; s < Saimes; ++s) {
            const double y = 0.5 + s * AnRinda;
            b->addLabel(prefikss + QStringLiteral("Teksts%1").arg(s + 1), AnArt + AnNos, y, AnEt, 4,
                        QString::fromUtf8(AnTeksti[s]))
                ->font = teksts;
            for (int k = 0; k < Kolonnas10; ++k) {
                const QString vards = prefikss + QString::fromLatin1(AnSaimes[s]) + QString::number(k + 1);
                rep::Element* e;
                if (!atiestatit && prefikss.isEmpty()) {
                    // The lambdas run long after these loops have ended, so s and k are captured
                    // by value.
                    e = b->addExpression(
                        vards, AnX(k), y, AnSk, 4, [this, s, k] { return QVariant(Skaitlis(s, k)); },
                        QStringLiteral("#0.000"));
                } else {
                    rep::Sum* sum = QuickRep1.addSum(
                        vards, [this, s, k] { return Skaitlis(s, k); }, atiestatit);
                    sum->includeSuppressed = true;
                    // Only the group sums are kept, because the footer's beforePrint has to
                    // inspect them; the report totals are not needed again.
                    if (atiestatit) m_grupas[size_t(s)][size_t(k)] = sum;
                    e = b->addSum(vards, AnX(k), y, AnSk, 4, sum, QStringLiteral("#0.000"));
                }
                e->align = Qt::AlignRight | Qt::AlignTop;
                e->font = teksts;
            }
        }
    };
    QRBand2->height = int(Saimes) * AnRinda + 1;
    QRBand2->addField(QStringLiteral("ARTIKULS"), 0, 0.5, AnArt, 4, QStringLiteral("ARTIKULS"))->font =
        teksts;
    rep::Element* prece =
        QRBand2->addField(QStringLiteral("PRECE"), AnArt, 0.5, AnNos, 4, QStringLiteral("PRECE"));
    prece->font = teksts;
    prece->stretch = true;
    rezgis(QRBand2, QString(), nullptr);
    // a row whose fifty figures are all 0 is not printed, but counts and has its line in the file
    QRBand2->beforePrint = [this] {
        // Figures are tested one by one, not as a total, because a negative stock could cancel out
        // a positive one and hide a row that has something to show.
        for (int s = 0; s < Saimes; ++s)
            for (int k = 0; k < Kolonnas10; ++k)
                if (Skaitlis(s, k) != 0) return true;
        return false;
    };
    EksportaRindasJosla(QRBand2);
    // The line is built here because TekstaRinda reads the current row, so it has to run before
    // ReportSQL moves on.
    QRBand2->afterPrint = [this](bool) { m_teksts << TekstaRinda(); };

    // The group breaks on the group's key and not its name, so two groups with the same name get
    // separate totals. This relies on OrderBy keeping the rows of one key together.
    QRGrupa = QuickRep1.addGroup(
        QStringLiteral("QRGrupa"),
        [this] { return QVariant(qlonglong(m_kolonnas(ReportSQL, KolIsPrGrupa).value().toInt64())); }, 0,
        int(Saimes) * AnRinda + 1);
    GrupasBeigas = QRGrupa->footer();
    GrupasBeigas->name = QStringLiteral("GrupasBeigas");
    GrupasBeigas->frame.top = true;
    GrupasBeigas
        ->addLabel(QStringLiteral("GrupaTeksts"), 0, 0.5, AnArt, 4, QStringLiteral("KOPĀ preču grupa :"))
        ->font = virsraksti;
    GrupasBeigas->addField(QStringLiteral("GRUPA"), AnArt, 0.5, AnNos, 4, QStringLiteral("GRUPA"))->font =
        virsraksti;
    rezgis(GrupasBeigas, QStringLiteral("Gr"), QRGrupa);
    // Leaves out the footer of a group whose fifty sums are all 0, matching what the item band
    // does for a single row.
    GrupasBeigas->beforePrint = [this] {
        for (const auto& saime : m_grupas)
            for (const rep::Sum* s : saime)
                if (s->value() != 0) return true;
        return false;
    };
    QRBand4->height = int(Saimes) * AnRinda + 1;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 0.5, AnArt + AnNos, 4, QStringLiteral("KOPĀ ATSKAITĒ"))
        ->font = virsraksti;
    rezgis(QRBand4, QStringLiteral("Kop"), nullptr);
    // QRBand4 may already carry a hook, and a plain assignment would drop it. It is kept and
    // called after the file has been written; if the writing throws, it is not reached.
    const rep::Hook<void(bool)> beigas = QRBand4->afterPrint;
    QRBand4->afterPrint = [this, beigas](bool printed) {
        RakstitTekstu();
        if (beigas) beigas(printed);
    };
}

// Keeps the two conditions that belong to this report and hands every other name to the base.
// NodaluUzWhere filters the transfers by receiving department, NodaluIsnWhere picks the column
// departments.
void TPrApgrPrGrupNodalam::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    if (loceklis == QLatin1String("NodaluUzWhere"))
        NodaluUzWhere = c;
    else if (loceklis == QLatin1String("NodaluIsnWhere"))
        NodaluIsnWhere = c;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, c);
}

// Returns false for a name it does not know, so the caller can tell that the option was not taken.
bool TPrApgrPrGrupNodalam::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Detalizacija"))
        Detalizacija = v.toInt();
    else if (n == QLatin1String("SummasDaudzums"))
        SummasDaudzums = v.toInt();
    else
        return false;
    return true;
}

// Resets what the previous run left behind, chooses the columns and composes the row statement
// that BazesSql returns.
void TPrApgrPrGrupNodalam::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    m_teksts.clear();
    // Without goods detail the band shrinks to height 0 but stays in place, since its afterPrint
    // hook still has to supply the text lines.
    QRBand2->height = Detalizacija == 0 ? int(Saimes) * AnRinda + 1 : 0;
    // the columns: the first ten chosen departments by name, never a storage place
    KolonnuNodalas.fill(0);
    // All ten captions are reset first: if this run finds three departments, columns four to ten
    // must show "-" and not names from an earlier run.
    for (int k = 0; k < Kolonnas10; ++k)
        QuickRep1.element(QStringLiteral("MEN_%1TXT").arg(k + 1))->caption = QStringLiteral("-");
    {
        db::ColumnList isn;
        isn.add(QStringLiteral("ISN"), QStringLiteral("N_DEPART.ISN"));
        // The IS NULL test is needed because in SQL a comparison of NULL with 'T' is not true, so
        // departments with no flag would otherwise drop out.
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT GNOS, ISN FROM N_DEPART WHERE (FLAG_3D IS NULL OR FLAG_3D "
                                   "!= 'T')") +
                        NodaluIsnWhere.andSql(isn) + QStringLiteral(" ORDER BY GNOS, ISN"));
        NodaluIsnWhere.bind(q);
        int k = 0;
        // Stops at ten columns. The row query filters by its own department conditions, so a goods
        // item known only in a department beyond the tenth can still be a row, with 0 in each
        // column.
        for (q.open(); !q.eof() && k < Kolonnas10; q.next(), ++k) {
            QuickRep1.element(QStringLiteral("MEN_%1TXT").arg(k + 1))->caption = q.field(0).asString();
            KolonnuNodalas[size_t(k)] = q.field(1).asInt();
        }
    }
    // The goods conditions are the same for all four parts, so they are combined once and added to
    // each part's department condition.
    db::Condition preces;
    for (const db::Condition* c :
         {&PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere})
        preces.add(*c);
    QStringList dalas;
    m_parametri = {};
    for (const AnDala& d : AnDalas) {
        const QString r = QString::fromLatin1(d.rindas), g = QString::fromLatin1(d.galva);
        // The index comes from the element's address, giving ATLA for the first part up to ATLD
        // for the fourth. It works only while d is a reference into AnDalas; a copy would make the
        // subtraction meaningless.
        const QString prefikss = QStringLiteral("ATL") + QChar(u'A' + int(&d - AnDalas));
        db::Condition atlase;
        atlase.add(r == QLatin1String("O_PARPRC") ? NodaluUzWhere : NodaluWhere).add(preces);
        // The five selected columns follow the order of the Kol enum. There is only an upper date
        // limit, so an item that last moved before the period still gets a row and can show its
        // opening balance.
        dalas << QStringLiteral(
                     "SELECT %1.ISPRECE, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_PRGRUP.GNOS GRUPA, "
                     "N_KLPREC.ISPRGRUPA FROM %2 JOIN %1 ON %1.%3 = %2.ISN JOIN N_KLPREC ON N_KLPREC.ISN = "
                     "%1.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA WHERE %4 <= :DATLIDZ")
                         .arg(r, g, QString::fromLatin1(d.saite), QString::fromLatin1(d.datums)) +
                     atlase.andSql(AnKolonnas(QString::fromLatin1(d.nodala), r), prefikss);
        // each part's values under its own names: transfers bind the target departments
        const db::Params p = atlase.params(prefikss);
        // Gathers the values of all parts into one set, to be applied by Parametri once the
        // statement is in place. The prefixes keep equal condition names from overwriting each
        // other.
        for (const auto& [n, v] : p.items())
            m_parametri.set(n, v);
    }
    // UNION, unlike UNION ALL, removes duplicates: an item that was both received and transferred
    // appears once, and its figures are not summed twice.
    m_sql = dalas.join(QStringLiteral(" UNION "));
}

// A union is sorted by column position: 4 is GRUPA, 5 ISPRGRUPA, 2 PRECE and 1 ISPRECE. Changing
// the select list in PirmsVaicajuma means changing these numbers too.
QString TPrApgrPrGrupNodalam::OrderBy(int) const {
    // by group name and goods name; a group's rows together also when two groups share a name
    return QStringLiteral(" ORDER BY 4, 5, 2, 1");
}

void TPrApgrPrGrupNodalam::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// Runs one grouped statement for the period and returns its amounts by goods item and department.
// The statement must hold a single %1, where the department condition goes, and select the item,
// the department and the amount in that order.
QHash<TPrApgrPrGrupNodalam::Atslega, double> TPrApgrPrGrupNodalam::Periods(const QString& sql,
                                                                           const QString& nodala) {
    std::vector<db::Value> nodalas;
    for (int n : KolonnuNodalas)
        if (n) nodalas.emplace_back(n);
    QHash<Atslega, double> r;
    // With no column department there is nothing to look up, and an IN condition would have an
    // empty list, so the result is empty without a read.
    if (nodalas.empty()) return r;
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), nodala);
    const db::Condition c = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, nodalas);
    db::Query q(Savienojums(), sql.arg(c.sql(k)), &Lasisana());
    q.setParam(u"DAT_NO", QDateTime(DatumsNo, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
    for (q.open(); !q.eof(); q.next())
        r.insert({q.field(0).asInt64(), q.field(1).asInt()}, q.field(2).asDouble());
    return r;
}

// Finds the unit value for an item's opening stock, re-running the caller's query with new
// parameters, which is why it is closed first. Column 0 is the purchase price and column 1 the
// sale price. With no earlier document the value is 0, and so is the balance built on it.
double TPrApgrPrGrupNodalam::CenaUzDatumu(db::Query& q, qint64 prece, int nodala) {
    q.close();
    q.setParam(u"ISPRECE", prece);
    q.setParam(u"ISNODALA", nodala);
    q.setParam(u"DATUMS", QDateTime(DatumsNo, QTime(0, 0)));
    q.open();
    return q.eof() ? 0.0 : q.field(SummasDaudzums == 1 ? 0 : 1).asDouble();
}

void TPrApgrPrGrupNodalam::Sagatavot() {
    // Cleared before the early return, so a run without an open result keeps no figures from the
    // last one.
    m_atlikumi.clear();
    m_sanemts.clear();
    m_pardots.clear();
    m_atgriezts.clear();
    if (!ReportSQL.active()) return;
    // the figures of every goods item and column department, one grouped read per kind
    const QString veids = SummasDaudzums == 0   ? QStringLiteral("DAUDZUMS")
                          : SummasDaudzums == 1 ? QStringLiteral("IEP")
                                                : QStringLiteral("PARD");
    // In sale prices the tax, the markup and the discount are percentages turned into factors. Two
    // pieces at 10 with 21 tax, 0 markup and a SKONTO_ATL of -5 give 2 * 10 * 1.21 * 1 * 0.95 =
    // 22.99. SKONTO_ATL is added, so a reduction is negative, and COALESCE keeps a missing one
    // from turning the amount into NULL.
    const QString pardots =
        veids == QLatin1String("DAUDZUMS") ? QStringLiteral("SUM(O_PRCOUT.DAUDZUMS)")
        : veids == QLatin1String("IEP")
            ? QStringLiteral("SUM(O_PRCOUT.DAUDZUMS*O_PRCOUT.IEP_CENA)")
            : QStringLiteral(
                  "SUM((O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA*(1+O_PRCOUT.NODOKLIS/100)*(1+O_PRCOUT.PIECENOJ/"
                  "100))*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00))");
    const QString sanemts = veids == QLatin1String("DAUDZUMS") ? QStringLiteral("SUM(O_PRECE.DAUDZUMS)")
                            : veids == QLatin1String("IEP")
                                ? QStringLiteral("SUM(O_PRECE.DAUDZUMS*O_PRECE.CENA*(1+O_PRECE.ATLAIDE/100))")
                                : QStringLiteral("SUM(O_PRECE.DAUDZUMS*O_PRECE.PARD_CENA)");
    m_pardots =
        Periods(QStringLiteral("SELECT O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, ") + pardots +
                    QStringLiteral(" FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN WHERE "
                                   "O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND %1 GROUP BY 1, 2"),
                QStringLiteral("O_PAVOUT.ISNODALA"));
    m_sanemts =
        Periods(QStringLiteral("SELECT O_PRECE.ISPRECE, O_PAVADZ.ISNODALA, ") + sanemts +
                    QStringLiteral(" FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE "
                                   "O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ AND %1 GROUP BY 1, 2"),
                QStringLiteral("O_PAVADZ.ISNODALA"));
    // returns are counted in quantity in every kind
    m_atgriezts =
        Periods(QStringLiteral("SELECT O_ATGPRC.ISPRECE, O_ATGPAV.ISNODALA, SUM(O_ATGPRC.DAUDZUMS) FROM "
                               "O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN WHERE "
                               "O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND %1 GROUP BY 1, 2"),
                QStringLiteral("O_ATGPAV.ISNODALA"));
    // the opening balance: the stock at the close of the day before the period, at the unit value of
    // the latest document before the period's first day in the money kinds
    db::Query cena(
        Savienojums(),
        QStringLiteral(
            "SELECT O_PRCOUT.IEP_CENA, (O_PRCOUT.CENA*(1+O_PRCOUT.NODOKLIS/100)*(1+O_PRCOUT.PIECENOJ/100))*"
            "(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00) PARD_CENA, O_PAVOUT.DATUMS FROM O_PAVOUT JOIN "
            "O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN WHERE O_PAVOUT.ISNODALA = :ISNODALA AND "
            "O_PRCOUT.ISPRECE = :ISPRECE AND O_PAVOUT.DATUMS < :DATUMS UNION ALL SELECT "
            "O_PRECE.CENA*(1+O_PRECE.ATLAIDE/100), O_PRECE.PARD_CENA, O_PAVADZ.DAT_SANEM FROM O_PAVADZ "
            "JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN WHERE O_PAVADZ.ISNODALA = :ISNODALA AND "
            "O_PRECE.ISPRECE = :ISPRECE AND O_PAVADZ.DAT_SANEM < :DATUMS UNION ALL SELECT O_PARPRC.CENA, "
            "O_PARPRC.PARD_CENA*(1+O_PARPRC.NODOKLIS/100), O_PARPAV.DATUMS FROM O_PARPAV JOIN O_PARPRC ON "
            "O_PARPRC.ISPARVPAV = O_PARPAV.ISN WHERE O_PARPAV.ISNODALAUZ = :ISNODALA AND "
            "O_PARPRC.ISPRECE = :ISPRECE AND O_PARPAV.DATUMS < :DATUMS ORDER BY 3 DESCENDING ROWS 1"),
        &Lasisana());
    ui::IProgress& gaita = QuickRep1.progress();
    // Stock is read once per department and then matched to the rows in memory; a 0 in
    // KolonnuNodalas marks an unused column.
    for (int n : KolonnuNodalas) {
        if (!n) continue;
        const QHash<qint64, double> atlikumi =
            NodalasPrecuAtlikumi(Savienojums(), &Lasisana(), n, DatumsNo.addDays(-1));
        for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
            const qint64 p = m_kolonnas(ReportSQL, KolIsPrece).value().toInt64();
            const double d = atlikumi.value(p);
            // Zero stock is not stored, as a missing key reads as 0 anyway, and this also saves a
            // price query. In the money kinds 3 pieces with a last price of 2.50 become 7.50.
            if (d != 0) m_atlikumi.insert({p, n}, SummasDaudzums == 0 ? d : d * CenaUzDatumu(cena, p, n));
            gaita.tick();
        }
    }
    // The loops above leave the result at its end, so it goes back to the first row for printing.
    ReportSQL.first();
}

// Answers for the row ReportSQL stands on. An unused column, a closed result or no current row
// gives 0, and so does a key missing from a hash. The column must be 0 to 9, as the array access
// does not check it.
double TPrApgrPrGrupNodalam::Skaitlis(int saime, int kolonna) {
    const int n = KolonnuNodalas[size_t(kolonna)];
    if (!n || !ReportSQL.active() || ReportSQL.row() < 0) return 0;
    const Atslega k{m_kolonnas(ReportSQL, KolIsPrece).value().toInt64(), n};
    switch (saime) {
    case Atlik:
        return m_atlikumi.value(k);
    case Sanemts:
        return m_sanemts.value(k);
    case Atgriezts:
        return m_atgriezts.value(k);
    case Realiz:
        return m_pardots.value(k);
    default:
        // The closing balance is not read but derived from the other four. In quantities, 10 at
        // the start, 5 received, 3 sold and 1 returned leave 11.
        return m_atlikumi.value(k) + m_sanemts.value(k) - m_pardots.value(k) - m_atgriezts.value(k);
    }
}

// The line starts with article, item and group names, followed by ten pairs of opening balance and
// sold figure.
QString TPrApgrPrGrupNodalam::TekstaRinda() {
    const auto ar = [this](int k) { return m_kolonnas(ReportSQL, k).asString() + QLatin1Char(' '); };
    QString r = core::format(u"%13s %40s %40s", {ar(KolArtikuls), ar(KolPrece), ar(KolGrupa)});
    // The ten columns are written in two halves of five, each filling the ten number places of the
    // format. No space is added between the halves, so only the padding of the sixth column's
    // first number separates them.
    for (int puse = 0; puse < 2; ++puse) {
        QVariantList v;
        for (int k = puse * 5; k < puse * 5 + 5; ++k)
            v << Skaitlis(Atlik, k) << Skaitlis(Realiz, k);
        r += core::format(u"%10.3f %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f", v);
    }
    return r;
}

// Called after the summary band, when every row has added its line. A failed write becomes an
// exception that carries the full path.
void TPrApgrPrGrupNodalam::RakstitTekstu() {
    // whole or not at all, in the user's report folder
    const QString cels = DokumentuIzvade::PilnsCels(TekstaFails);
    QString kluda;
    if (!RakstitKasesFailu(cels, m_teksts, &kluda))
        throw core::Error(QStringLiteral("%1: %2").arg(cels, kluda));
}
