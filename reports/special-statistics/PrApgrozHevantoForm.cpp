/*
 * Lays out a landscape turnover report with one row per goods group and a totals band, and works
 * out the figures that fill it. The constructor builds the columns from HevKolonnas, and a
 * column's index there ties its heading, its position and its case in Teksts together. Sagatavot
 * gathers the receipts, transfers, sales and stock into m_grupas and Kopa. The print callbacks
 * only look these up and format them, so Sagatavot has to run before anything is printed.
 */
#include "reports/special-statistics/PrApgrozHevantoForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"

namespace {

struct HevKolonna {
    const char *vards, *virsraksts;
    // a purchase value or a figure made from one beside the sales (the ratio of sales to purchases, the
    // gross profit), hidden from a user who may not see purchase prices as the gross-profit reports hide
    // theirs
    bool iepirkums;
    bool kopsumma; // with a total in the summary
};
// The position in this table is the column number that Teksts switches on. A row that is moved,
// added or removed needs its case there changed too, or a figure prints under another heading.
const HevKolonna HevKolonnas[] = {
    {"SakAtlDaudzums", "Atlik. uz sākumu Daudz.", false, true},
    {"SakAtlSumma", "Summa pēd. iep.cenās bez PVN", true, true},
    {"SanemtsDaudzums", "Saņemts Daudz.", false, true},
    {"SanemtsSumma", "Summa iep. cenās bez PVN", true, true},
    {"PardDaudzums", "REALIZĀCIJA Daudz.", false, true},
    {"PardIepCenas", "Summa iep. cenās bez PVN", true, true},
    {"PardRealizCenas", "Summa pārd. cenās bez PVN", false, true},
    {"Koefic", "Koefic.", true, false},
    {"BeigAtlikDaudzums", "Atlik. uz beigām Daudz.", false, true},
    {"BeigAtlikSumma", "Summa iep. cenās bez PVN", true, true},
    {"Brutto", "Brutto peļņa mīnus atlikums", true, true},
    {"PretIepirkto", "Atlikums % pret iepirkumu + sākuma atlikums", false, false},
    {"PretPardoto", "Atlikums % pret pārdoto", false, false},
};
constexpr int HevSkaits = int(std::size(HevKolonnas));
const double HevNosPlatums = 38, HevPlatums = 17.5;
// Left edge of column i, to the right of the group name. Column 0 starts at 38 + 1 = 39 and each
// next one 18 further, so the last, column 12, starts at 255 and ends at 272.5.
double HevX(int i) {
    return HevNosPlatums + 1 + i * (HevPlatums + 0.5);
}

} // namespace

TPrApgrozHevanto::TPrApgrozHevanto(db::Connection& db)
    : TPrPrecuGrupuAtskaite(db, QStringLiteral("PrApgrozHevanto"),
                            QStringLiteral("Apgrozījums par preču grupām ar iespējamo brutto peļņu")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"}, {"PrecuGrupuAtlase", "Preču grupa(-s) :"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(6.5, true), teksts = rep::defaultFont(7);
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("GrupaTitle"), 0, 1, HevNosPlatums, 4, QStringLiteral("Preču grupa"))
        ->font = virsraksti;
    QRBand2->height = 4.5;
    QRBand2->addField(QStringLiteral("GNOS"), 0, 0.3, HevNosPlatums, 4, QStringLiteral("GNOS"))->font =
        teksts;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, HevNosPlatums, 4, QStringLiteral("Kopā :"))->font =
        virsraksti;
    // One pass per column sets its heading, its figure in the group row and, where the table asks
    // for one, its total. All three share HevX(i) and the width, which keeps them aligned.
    for (int i = 0; i < HevSkaits; ++i) {
        const HevKolonna& k = HevKolonnas[i];
        // The heading takes the suffix "Title" and the total the prefix "Kop", so the three labels
        // of a column have different names.
        rep::Element* v = QRBand3->addLabel(QString::fromLatin1(k.vards) + QStringLiteral("Title"), HevX(i),
                                            0.5, HevPlatums, 13, QString::fromUtf8(k.virsraksts));
        v->font = virsraksti;
        v->stretch = true;
        v->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* e =
            QRBand2->addLabel(QString::fromLatin1(k.vards), HevX(i), 0.3, HevPlatums, 4, QString());
        e->font = teksts;
        e->align = Qt::AlignRight | Qt::AlignTop;
        // The label has no text of its own; the figure is looked up by the key of the row being
        // printed. The column number is captured by value because the loop variable is gone by the
        // time of printing.
        e->onPrint = [this, i](QString& t) {
            t = Teksts(i, Grupa(ReportSQL.field(QStringLiteral("ISN")).value().toInt64()), false);
        };
        // The ratio and the two percentages get no total label, as adding up ratios of single
        // groups gives no meaningful figure.
        if (!k.kopsumma) continue;
        rep::Element* s = QRBand4->addLabel(QStringLiteral("Kop") + QString::fromLatin1(k.vards), HevX(i), 1,
                                            HevPlatums, 4, QString());
        s->font = virsraksti;
        s->align = Qt::AlignRight | Qt::AlignTop;
        // Kopa is read through this at print time, so the label shows the totals of the latest
        // Sagatavot and not the zeros present at construction.
        s->onPrint = [this, i](QString& t) { t = Teksts(i, Kopa, true); };
    }
}

// Keeps the two conditions for the sending and the receiving department of a transfer here and
// passes every other name on to the base class.
void TPrApgrozHevanto::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    if (loceklis == QLatin1String("NodaluNoWhere"))
        NodaluNoWhere = c;
    else if (loceklis == QLatin1String("NodaluUzWhere"))
        NodaluUzWhere = c;
    else
        TPrPrecuGrupuAtskaite::UzstaditNosacijumu(loceklis, c);
}

// A key without figures gives all zeros. The lookup uses find and so adds no entry to the map.
TPrApgrozHevanto::Skaitli TPrApgrozHevanto::Grupa(qint64 isn) const {
    const auto i = m_grupas.find(isn);
    return i != m_grupas.end() ? i->second : Skaitli{};
}

// The purchase values, the gross profit and the sales' ratio to purchases are hidden from a user who
// may not see purchase prices; the ratios over a divisor of 0 print nothing.
QString TPrApgrozHevanto::Teksts(int i, const Skaitli& s, bool) const {
    // This test comes before any formatting, so a hidden column shows the same replacement text in
    // group rows and in the total, whatever its value.
    if (HevKolonnas[i].iepirkums && IepirkumaCenaSlepta(false)) return Slepts;
    // The last argument scales the quotient: 1 gives a plain ratio, 100 a percentage. With 150 and
    // 100 the results are 1.50 and 150.00.
    const auto attieciba = [](double a, double b, double reiz) {
        return b == 0 ? QString() : core::formatFloat(u"0.00", a / b * reiz);
    };
    switch (i) {
    case 0:
        return core::formatFloat(u"0.00", s.sakDaudz);
    case 1:
        return core::formatFloat(u"0.00", s.sakSumma);
    case 2:
        return core::formatFloat(u"0.00", s.sanDaudz);
    case 3:
        return core::formatFloat(u"0.00", s.sanSumma);
    case 4:
        return core::formatFloat(u"0.00", s.pardDaudz);
    case 5:
        return core::formatFloat(u"0.00", s.pardIep);
    case 6:
        return core::formatFloat(u"0.00", s.pardRealiz);
    case 7:
        return attieciba(s.pardRealiz, s.pardIep, 1);
    case 8:
        return core::formatFloat(u"0.00", s.beigDaudz);
    case 9:
        return core::formatFloat(u"0.00", s.beigSumma);
    case 10:
        // Sales of 500, their purchase value of 300 and a closing stock of 150 give 500 - 300 -
        // 150 = 50.00. The figure is negative when the unsold stock outweighs the profit.
        return core::formatFloat(u"0.00", s.brutto());
    case 11:
        // Closing stock as a share of what was there to sell: 150 left from an opening 100 and
        // receipts of 400 gives 150 / 500 * 100 = 30.00.
        return attieciba(s.beigSumma, s.sakSumma + s.sanSumma, 100);
    // Serves the last column, index 12: the closing stock against the purchase value of the goods
    // sold, not against their sales value.
    default:
        return attieciba(s.beigSumma, s.pardIep, 100);
    }
}

// Results of an earlier run are dropped first, so a query that is not active leaves empty figures
// and not old ones.
void TPrApgrozHevanto::Sagatavot() {
    m_grupas.clear();
    m_grupetie.clear();
    Kopa = {};
    if (!ReportSQL.active()) return;
    // The department conditions use general column names; these lists tie them to the column of
    // each document table. A transfer has two departments, so its list carries both.
    db::ColumnList pavadz, parv, pavout;
    pavadz.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"));
    parv.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"))
        .add(QStringLiteral("ISNODALAUZ"), QStringLiteral("O_PARPAV.ISNODALAUZ"));
    pavout.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"));
    // Receipts are taken by the date of receipt. The discount percent is signed: a price of 10, a
    // quantity of 5 and a discount of -10 give 10 * 5 * 0.90 = 45.
    const auto sanemts =
        PeriodaSummas(QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, SUM(O_PRECE.DAUDZUMS), "
                                     "SUM(O_PRECE.CENA*O_PRECE.DAUDZUMS*(1+O_PRECE.ATLAIDE/100.00)) "
                                     "FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN + 0 "
                                     "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE + 0 "
                                     "WHERE O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ"),
                      NodaluWhere, pavadz);
    // One statement serves both directions of a transfer; only the condition passed with it
    // differs.
    const QString parvietots =
        QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, SUM(O_PARPRC.DAUDZUMS), "
                       "SUM(O_PARPRC.CENA*O_PARPRC.DAUDZUMS) "
                       "FROM O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN + 0 "
                       "JOIN N_KLPREC ON N_KLPREC.ISN = O_PARPRC.ISPRECE + 0 "
                       "WHERE O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
    // Goods sent out of the chosen departments, then goods brought into them. A transfer that
    // meets both conditions is counted once in each and cancels out below.
    const auto aiznests = PeriodaSummas(parvietots, NodaluNoWhere, parv),
               atnests = PeriodaSummas(parvietots, NodaluUzWhere, parv);
    // the sales' quantity and both their values in one read
    const auto pardots = PeriodaSummas(
        QStringLiteral(
            "SELECT N_KLPREC.ISPRGRUPA, SUM(O_PRCOUT.DAUDZUMS), SUM(O_PRCOUT.IEP_CENA*O_PRCOUT.DAUDZUMS), "
            "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/100))"
            "*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) "
            "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
            "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE + 0 "
            "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ"),
        NodaluWhere, pavout);
    // the opening stock is the stock at the end of the day before the period
    const auto sakums = GrupuAtlikumi(Savienojums(), &Lasisana(), DatumsNo.addDays(-1), NodaluIsnWhere, {});
    // The closing stock is taken at the last day of the period with the same department condition
    // as the opening stock, so the two can be compared.
    const auto beigas = GrupuAtlikumi(Savienojums(), &Lasisana(), DatumsLidz, NodaluIsnWhere, {});
    // A group without documents of a kind is absent from that map and counts as zeros. The lambda
    // after this one does the same for stock.
    const auto summas = [](const std::map<qint64, Summas>& m, qint64 g) {
        const auto i = m.find(g);
        return i != m.end() ? i->second : Summas{};
    };
    const auto atlikums = [](const std::map<qint64, GrupasAtlikums>& m, qint64 g) {
        const auto i = m.find(g);
        return i != m.end() ? i->second : GrupasAtlikums{};
    };
    // The report's own rows decide which groups are counted, so Kopa adds up exactly the groups
    // that are printed.
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const qint64 g = ReportSQL.field(QStringLiteral("ISN")).value().toInt64();
        Skaitli& s = m_grupas[g];
        const Summas san = summas(sanemts, g), no = summas(aiznests, g), uz = summas(atnests, g);
        // Receipts less goods sent away plus goods brought in: 100 - 30 + 10 = 80. It can fall
        // below zero when more was sent away than came in.
        s.sanDaudz = san[0] - no[0] + uz[0];
        s.sanSumma = san[1] - no[1] + uz[1];
        const Summas p = summas(pardots, g);
        s.pardDaudz = p[0];
        s.pardIep = p[1];
        s.pardRealiz = p[2];
        const GrupasAtlikums a = atlikums(sakums, g), b = atlikums(beigas, g);
        s.sakDaudz = a.daudzums;
        s.sakSumma = a.iepSumma;
        s.beigDaudz = b.daudzums;
        s.beigSumma = b.iepSumma;
        // The gross profit is not added up here: brutto() works it out from the totals, which
        // comes to the same as the sum over the groups.
        Kopa.sakDaudz += s.sakDaudz, Kopa.sakSumma += s.sakSumma, Kopa.sanDaudz += s.sanDaudz;
        Kopa.sanSumma += s.sanSumma, Kopa.pardDaudz += s.pardDaudz, Kopa.pardIep += s.pardIep;
        Kopa.pardRealiz += s.pardRealiz, Kopa.beigDaudz += s.beigDaudz, Kopa.beigSumma += s.beigSumma;
    }
    // The loop leaves the query at its end, so it goes back to the first row for printing.
    ReportSQL.first();
}
