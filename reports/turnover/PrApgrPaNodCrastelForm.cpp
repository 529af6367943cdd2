/*
 * Lists goods items with their receipts, sales, average stock and gross profit over the chosen
 * departments. The main query yields only the goods; their figures are gathered separately in
 * m_rindas, keyed by ISN, and copied into calculated fields. The order matters: PirmsVaicajuma
 * empties m_saraksts, reading the goods rows fills it, Sagatavot then calls LasitRadijumus, which
 * uses it to limit price lookups, and a refresh brings the figures into the rows. Printing and
 * export share one column table, which also marks the figures to hide from users without access to
 * purchase prices.
 */
#include "reports/turnover/PrApgrPaNodCrastelForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "common/stock/Cenas.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"
#include "platform/ui/Busy.h"
#include "reports/ramis/PaNodalam.h"

#include <QDateTime>
#include <algorithm>

namespace {

using CrastelLauks = double TPrApgrPaNodCrastel::Rinda::*;
// One entry drives the calculated field, the printed column with its total, and the spreadsheet
// column. The member pointer v ties them all to the same figure of Rinda.
struct CrastelKolonna {
    const char *lauks, *virsraksts, *eksports, *maska, *summasMaska;
    CrastelLauks v;
    bool iepirkuma; // a purchase figure, or one made from it
};
// The order here is the column order both on paper and in the file. Gross profit counts as a
// purchase figure because it gives the purchase amount away: sales of 150 with a profit of 50 mean
// goods bought for 100.
const CrastelKolonna CrastelKolonnas[] = {
    {"IepDaudzums", "Iepirktais daudz.", "Iep_Daudzums", "0", "#0", &TPrApgrPaNodCrastel::Rinda::IepDaudzums,
     false},
    {"IepSumma", "Iepirkuma summa", "Iep_Summa", "0.00", "#0.00", &TPrApgrPaNodCrastel::Rinda::IepSumma,
     true},
    {"VidAtlikDaudz", "Vidējais atlikums - daudz.", "Vid_Atlikums_Daudzums", "0.000", "#0.00",
     &TPrApgrPaNodCrastel::Rinda::VidAtlikDaudz, false},
    {"VidAtlikSumma", "Vidējais atlikums - iep.cenās", "VidAtlikums_Iep_cenās", "0.00", "#0.00",
     &TPrApgrPaNodCrastel::Rinda::VidAtlikSumma, true},
    {"PardotsDaudzums", "Pārdots - daudzums", "Pārdotais_daudzums", "0", "#0",
     &TPrApgrPaNodCrastel::Rinda::PardotsDaudzums, false},
    {"PardotsIepSumma", "Pārd. summa iep.cenās", "Pārd_summa_iep_cenās", "0.00", "#0.00",
     &TPrApgrPaNodCrastel::Rinda::PardotsIepSumma, true},
    {"PardotsRealizSumma", "Pārd. summa pārd..cenās", "Pārd_summa_pārd_cenās", "0.00", "#0.00",
     &TPrApgrPaNodCrastel::Rinda::PardotsRealizSumma, false},
    {"BrutoSumma", "Brutto peļņa", "Bruto_peļņa", "0.00", "#0.00", &TPrApgrPaNodCrastel::Rinda::BrutoSumma,
     true},
};

} // namespace

TPrApgrPaNodCrastel::TPrApgrPaNodCrastel(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrApgrPaNodCrastel"),
                  QStringLiteral("APGROZĪJUMA ATSKAITE PAR NODAĻĀM")) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.page.landscape = true;
    QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;
    QuickRep1.element(QStringLiteral("KlientuAtlaseTeksts"))->caption = QStringLiteral("Piegādātājs(-i) :");

    for (const CrastelKolonna& k : CrastelKolonnas)
        ReportSQL.addCalcField(QString::fromLatin1(k.lauks), db::FieldType::Real);
    // Runs for each goods row, on the first read and again on the refresh. Noting the ISN twice
    // does no harm in a set. On the first read the figures are not there yet; value() then returns
    // a default Rinda without adding an entry to m_rindas.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        m_saraksts.insert(ds.field(u"ISN").asInt());
        const Rinda r = m_rindas.value(ds.field(u"ISN").asInt());
        for (const CrastelKolonna& k : CrastelKolonnas)
            ds.field(QString::fromLatin1(k.lauks)).setValue(r.*k.v);
    };
    // The widths add up to 24 + 62 + 8 * 22 = 262, within the 277 given to the title. A wider or
    // further column has to fit into the remaining 15.
    std::vector<rep::Column> kolonnas = {
        {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 24},
        {.caption = "Zovade nosaukums", .field = "PRECE", .width = 62, .stretch = true}};
    for (const CrastelKolonna& k : CrastelKolonnas)
        kolonnas.push_back({.caption = QString::fromUtf8(k.virsraksts),
                            .field = QString::fromLatin1(k.lauks),
                            .width = 22,
                            .align = Qt::AlignRight,
                            .mask = QString::fromLatin1(k.maska),
                            .sum = QStringLiteral("Kopa") + QString::fromLatin1(k.lauks),
                            .sumMask = QString::fromLatin1(k.summasMaska)});
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4, kolonnas,
        rep::ColumnStyle{.captionFont = rep::defaultFont(7, true), .valueFont = rep::defaultFont(7)});
    QRBand3->height = 10;
    // The captions are long for a width of 22, so they get two rows' height and may stretch.
    for (const rep::Table::Parts& c : t.columns)
        if (c.caption) c.caption->height = 8, c.caption->stretch = true;
    // purchase figures for a user who may not see them: "---" in print, nothing in the file
    for (const CrastelKolonna& k : CrastelKolonnas)
        if (k.iepirkuma) {
            // The right is checked when a value prints, not when the form is built. The totals
            // need the same treatment as the values, since the total of a one-item list is that
            // item's figure.
            const auto slept = [this](QString& teksts) {
                if (IepirkumaCenaSlepta(false)) teksts = Slepts;
            };
            t.value(QString::fromLatin1(k.lauks))->onPrint = slept;
            t.column(QStringLiteral("Kopa") + QString::fromLatin1(k.lauks)).sum->onPrint = slept;
        }
}

// Stores a condition under the name the caller uses, which need not be the member's name:
// "PiegadatajiKlientuWhere" goes to PiegadatajuWhere. Names not in the table are left to the base
// class.
void TPrApgrPaNodCrastel::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    const std::pair<const char*, db::Condition*> savi[] = {
        {"NodalasWhere", &NodalasWhere},         {"NodalasIsnWhere", &NodalasIsnWhere},
        {"PrecuGrupasWhere", &PrecuGrupasWhere}, {"ZovadeIsnWhere", &ZovadeIsnWhere},
        {"Papild1Where", &Papild1Where},         {"Papild2Where", &Papild2Where},
        {"Papild3Where", &Papild3Where},         {"PiegadatajiKlientuWhere", &PiegadatajuWhere}};
    for (const auto& [nosaukums, c] : savi)
        if (loceklis == QLatin1String(nosaukums)) {
            *c = nosacijums;
            return;
        }
    TPrAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

// An item is listed once however many lines it has, since EXISTS only tests for one. There is no
// lower date limit, so goods that last moved before the period still appear with their stock. The
// brackets around the three tests keep the ORs together when a further condition is joined with
// AND.
QString TPrApgrPaNodCrastel::BazesSql() const {
    // driven from the goods: each one's lines by their goods index, checked against the end date
    return QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS FROM N_KLPREC WHERE ("
                          "EXISTS (SELECT 1 FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ "
                          "WHERE O_PRECE.ISPRECE = "
                          "N_KLPREC.ISN AND O_PAVADZ.DAT_SANEM <= :DAT_LIDZ) "
                          "OR EXISTS (SELECT 1 FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = "
                          "O_PRCOUT.ISPAVOUT WHERE O_PRCOUT.ISPRECE = "
                          "N_KLPREC.ISN AND O_PAVOUT.DATUMS <= :DAT_LIDZ) "
                          "OR EXISTS (SELECT 1 FROM O_PARPRC JOIN O_PARPAV ON O_PARPAV.ISN = "
                          "O_PARPRC.ISPARVPAV WHERE O_PARPRC.ISPRECE = "
                          "N_KLPREC.ISN AND O_PARPAV.DATUMS <= :DAT_LIDZ))");
}

// Translates the keys used in the conditions into columns of N_KLPREC, the only table in the outer
// FROM. Some keys are present both bare and with the table name because conditions may carry
// either form.
db::ColumnList TPrApgrPaNodCrastel::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"))
        .add(QStringLiteral("ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"))
        // a supplier choice: the goods whose card names one of them
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"));
    return k;
}

// The department conditions are left out on purpose: they restrict the figures in LasitRadijumus,
// not the list of goods. The pointers refer to members, so they are valid only as long as the
// form.
std::vector<const db::Condition*> TPrApgrPaNodCrastel::Nosacijumi() const {
    return {&PrecuGrupasWhere, &ZovadeIsnWhere, &Papild1Where,
            &Papild2Where,     &Papild3Where,   &PiegadatajuWhere};
}

void TPrApgrPaNodCrastel::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}

// Picks Tuesdays and Thursdays, as Qt counts Monday as 1. The end day itself is excluded: Monday
// to the following Monday gives one Tuesday and one Thursday, while a period ending on a Thursday
// leaves that Thursday out. An unset start, or a start not before the end, gives an empty list.
QList<QDate> TPrApgrPaNodCrastel::ParaugaDienas(const QDate& no, const QDate& lidz) {
    QList<QDate> r;
    for (QDate d = no; d.isValid() && d < lidz; d = d.addDays(1))
        if (d.dayOfWeek() == 2 || d.dayOfWeek() == 4) r << d;
    return r;
}

// The leading :: is needed; without it the function would call itself without end.
QString TPrApgrPaNodCrastel::FailaVardaDala(const QString& nosaukums) {
    return ::FailaVardaDala(nosaukums);
}

void TPrApgrPaNodCrastel::PirmsVaicajuma() {
    // Must happen before the query opens, as the rows add themselves while they are read. Clearing
    // it in Sagatavot would leave LasitRadijumus with no listed items.
    m_saraksts.clear();
}

// Returns two queries whose positions matter to LasitRadijumus: receipts at 0, sales at 1. Both
// give one row per goods item.
QStringList TPrApgrPaNodCrastel::PeriodaVaicajumi(const db::Condition& nodalasWhere) {
    // Both spellings of the department key lead to the document's department, since the queries do
    // not join the department table.
    db::ColumnList nodalas;
    nodalas.add(QStringLiteral("ISNODALA"), QStringLiteral("H.ISNODALA"))
        .add(QStringLiteral("ISN"), QStringLiteral("H.ISNODALA"));
    const QString nosac =
        (nodalasWhere.isEmpty() ? QString() : QStringLiteral(" AND ") + nodalasWhere.sql(nodalas)) +
        QStringLiteral(" GROUP BY L.ISPRECE");
    // A null percentage counts as 0; without COALESCE the whole product would be null and SUM
    // would skip the line, so 10 pieces at 2.00 would add nothing instead of 20.00. An index on
    // H.ISN cannot serve the expression H.ISN + 0, which steers the join from the documents of the
    // period to their lines.
    return {
        QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS) DAUDZUMS, "
                       "SUM(L.CENA*L.DAUDZUMS*(1+COALESCE(L.ATLAIDE,0)/100)) SUMMA "
                       "FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN + 0 "
                       "WHERE H.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ") +
            nosac,
        QStringLiteral(
            "SELECT L.ISPRECE, SUM(L.DAUDZUMS) DAUDZUMS, "
            "SUM(L.CENA*L.DAUDZUMS*(1+COALESCE(L.PIECENOJ,0)/100)) SUMMA, "
            "SUM(L.IEP_CENA*L.DAUDZUMS) IEP_SUMMA FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN + "
            "0 WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
            nosac};
}

// The department's balances of every goods item summed over the sampled days. Without a stock-taking act
// of the department between the first and the last sampled day, the balance before the first day plus
// each day's movements gives every sampled day's balance (one balance list and one read of the
// movements); otherwise, as an act there replaces the movements before it, each day's balance list.
void TPrApgrPaNodCrastel::PievienotAtlikumus(int n, const QList<QDate>& dienas, QHash<int, double>& kopa) {
    // Needs a non-empty list in ascending order, as its first and last entries bound the period
    // read. Results are added to kopa, so calls for several departments build up one joint sum.
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Lasisana();
    const auto saraksts = [&](const QDate& d, const std::function<void(int, double)>& f) {
        db::Query q(c,
                    QStringLiteral(
                        "SELECT ISPRECE, SUM(DAUDZUMS) DAUDZUMS FROM ATLSARNODALA(:N, :D) GROUP BY ISPRECE"),
                    tr);
        q.setParam(u"N", n);
        q.setParam(u"D", QDateTime(d, QTime(0, 0)));
        for (q.open(); !q.eof(); q.next())
            f(q.field(u"ISPRECE").asInt(), q.field(u"DAUDZUMS").asDouble());
    };
    // The upper bound is midnight after the last sampled day and is compared with <, so documents
    // with a time of day on that last day are included.
    const QDateTime no(dienas.first(), QTime(0, 0)), lidz(dienas.last().addDays(1), QTime(0, 0));
    const bool akts =
        db::scalar<int>(
            c,
            QStringLiteral("SELECT COUNT(*) FROM O_PRATL_PAV WHERE ISNODALA = :N AND "
                           "DATUMS >= :NO AND DATUMS < :LIDZ"),
            {{QStringLiteral("N"), n}, {QStringLiteral("NO"), no}, {QStringLiteral("LIDZ"), lidz}}, 0,
            tr) > 0;
    if (akts) {
        // A goods item missing from one day's list adds nothing for that day, which equals a
        // balance of zero.
        for (const QDate& d : dienas)
            saraksts(d, [&](int prece, double daudzums) { kopa[prece] += daudzums; });
        return;
    }
    // the balance at the close of the day before the first sampled day, counted on every sampled day
    saraksts(dienas.first().addDays(-1),
             [&](int prece, double daudzums) { kopa[prece] += daudzums * dienas.size(); });
    // a movement of day m counts on every sampled day from m on
    db::Query q(
        c,
        QStringLiteral(
            "SELECT X.ISPRECE, ZV_DIENA(X.D) DIENA, SUM(X.Q) DAUDZUMS FROM ("
            "SELECT L.ISPRECE, H.DAT_SANEM D, L.DAUDZUMS Q FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = "
            "H.ISN + 0 "
            "WHERE H.ISNODALA = :N AND H.DAT_SANEM >= :NO AND H.DAT_SANEM < :LIDZ "
            "UNION ALL SELECT L.ISPRECE, H.DATUMS, -L.DAUDZUMS FROM O_PAVOUT H JOIN O_PRCOUT L ON "
            "L.ISPAVOUT = H.ISN + 0 WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ "
            "UNION ALL SELECT L.ISPRECE, H.DATUMS, -L.DAUDZUMS FROM O_PARPAV H JOIN O_PARPRC L ON "
            "L.ISPARVPAV = H.ISN + 0 WHERE H.ISNODALANO = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ "
            "UNION ALL SELECT L.ISPRECE, H.DATUMS, L.DAUDZUMS FROM O_PARPAV H JOIN O_PARPRC L ON "
            "L.ISPARVPAV = H.ISN + 0 WHERE H.ISNODALAUZ = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ "
            "UNION ALL SELECT L.ISPRECE, H.DATUMS, CASE H.FROM_WHAT WHEN 2 THEN L.DAUDZUMS ELSE -L.DAUDZUMS "
            "END "
            "FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN + 0 WHERE H.ISNODALA = :N AND H.FROM_WHAT "
            "IN (1, 2) AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ) X GROUP BY 1, 2"),
        tr);
    // UNION ALL keeps equal movement lines apart, where UNION would merge them and lose stock. A
    // transfer from a department to itself enters once with minus and once with plus and cancels
    // out.
    q.setParam(u"N", n);
    q.setParam(u"NO", no);
    q.setParam(u"LIDZ", lidz);
    for (q.open(); !q.eof(); q.next()) {
        const QDate diena = q.field(u"DIENA").asDateTime().date();
        // For example, with an opening balance of 10, three sampled days and 6 pieces received
        // between the first and the second, the sum is 10 * 3 + 6 * 2 = 42, the same as 10 + 16 +
        // 16.
        const int reizes =
            int(std::count_if(dienas.begin(), dienas.end(), [&](const QDate& d) { return d >= diena; }));
        kopa[q.field(u"ISPRECE").asInt()] += q.field(u"DAUDZUMS").asDouble() * reizes;
    }
}

// Receipts and sales of the chosen departments in the period, and their average stock, for every goods
// item at once: one grouped query each, and one department balance list per sampled day.
void TPrApgrPaNodCrastel::LasitRadijumus() {
    m_rindas.clear();
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Lasisana();
    const QDateTime no(DatumsNo, QTime(0, 0)), lidz(DatumsLidz, QTime(0, 0));
    const QStringList vaicajumi = PeriodaVaicajumi(NodalasWhere);
    // Runs one period query and hands each row to f with the item's entry, which operator[]
    // creates when it is new. The condition's values are bound here because its text is already
    // part of the SQL from PeriodaVaicajumi.
    const auto lasit = [&](const QString& sql, const std::function<void(db::Query&, Rinda&)>& f) {
        db::Query q(c, sql, tr);
        q.setParam(u"DAT_NO", no);
        q.setParam(u"DAT_LIDZ", lidz);
        NodalasWhere.bind(q);
        for (q.open(); !q.eof(); q.next())
            f(q, m_rindas[q.field(u"ISPRECE").asInt()]);
    };
    lasit(vaicajumi[0], [](db::Query& q, Rinda& r) {
        r.IepDaudzums = q.field(u"DAUDZUMS").asDouble();
        r.IepSumma = q.field(u"SUMMA").asDouble();
    });
    lasit(vaicajumi[1], [](db::Query& q, Rinda& r) {
        r.PardotsDaudzums = q.field(u"DAUDZUMS").asDouble();
        r.PardotsRealizSumma = q.field(u"SUMMA").asDouble();
        r.PardotsIepSumma = q.field(u"IEP_SUMMA").asDouble();
    });

    db::ColumnList isn;
    isn.add(QStringLiteral("ISN"), QStringLiteral("ISN"));
    // The same department choice in its other form, on the ISN of N_DEPART; without a condition
    // every department is read. The order by ISN also decides whose purchase price is tried first
    // below.
    db::Query nq(
        c,
        QStringLiteral("SELECT ISN FROM N_DEPART") +
            (NodalasIsnWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + NodalasIsnWhere.sql(isn)) +
            QStringLiteral(" ORDER BY ISN"),
        tr);
    NodalasIsnWhere.bind(nq);
    QList<int> nodalasKopa;
    for (nq.open(); !nq.eof(); nq.next())
        nodalasKopa << nq.field(u"ISN").asInt();

    // the balance at the close of each sampled day in each department, all goods at once
    const QList<QDate> dienas = ParaugaDienas(DatumsNo, DatumsLidz);
    QHash<int, double> kopa;
    for (const int n : nodalasKopa)
        if (!dienas.isEmpty()) PievienotAtlikumus(n, dienas, kopa);
    if (dienas.isEmpty()) return;
    // The average is the sum over all chosen departments divided by the number of sampled days: 42
    // over 3 days gives 14. Goods with stock but no receipts or sales in the period get their
    // entry here.
    for (auto it = kopa.constBegin(); it != kopa.constEnd(); ++it) {
        Rinda& r = m_rindas[it.key()];
        r.VidAtlikDaudz = it.value() / dienas.size();
    }
    for (auto it = m_rindas.begin(); it != m_rindas.end(); ++it) {
        Rinda& r = it.value();
        r.BrutoSumma = r.PardotsRealizSumma - r.PardotsIepSumma;
        // The average stock is valued at the period's average receipt price: 40 pieces for 100.00
        // make 2.50 each, so 14 are worth 35.00. Without receipts the purchase price of the goods
        // sold is used: 8 sold with a purchase amount of 24.00 make 3.00 each, so 42.00. The tests
        // for zero also guard the divisions.
        if (r.IepDaudzums != 0)
            r.VidAtlikSumma = r.IepSumma / r.IepDaudzums * r.VidAtlikDaudz;
        else if (r.PardotsDaudzums != 0)
            r.VidAtlikSumma = r.PardotsIepSumma / r.PardotsDaudzums * r.VidAtlikDaudz;
        else if (r.VidAtlikDaudz != 0 &&
                 m_saraksts.contains(it.key())) // a price lookup only for a listed item
            // the first department whose last purchase price gives a positive value, else the last one's
            for (const int n : nodalasKopa) {
                r.VidAtlikSumma = PedejaIepirkumaCena(Savienojums(), it.key(), n, QStringLiteral("CENA"),
                                                      QStringLiteral("CENA"), DatumsLidz) *
                                  r.VidAtlikDaudz;
                // If the first department yields a price of 0 and the second 2.50, the value goes
                // from 0 to 35.00 for 14 pieces and the search ends there.
                if (r.VidAtlikSumma > 0) break;
            }
    }
}

// Has to run after the goods query has been read, because LasitRadijumus asks m_saraksts which
// items are listed.
void TPrApgrPaNodCrastel::Sagatavot() {
    {
        // Lives only for this block, so the busy state covers the reading of the figures and ends
        // before the refresh.
        ui::Busy busy;
        LasitRadijumus();
    }
    // the rows were read before their figures: compute them again
    if (ReportSQL.active()) ReportSQL.refresh();
}

void TPrApgrPaNodCrastel::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("Artikuls"), 1);
    e.AddColumn(QStringLiteral("Nosaukums"), 1);
    for (const CrastelKolonna& k : CrastelKolonnas)
        e.AddColumn(QString::fromUtf8(k.eksports), 6);
}

void TPrApgrPaNodCrastel::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("Artikuls"), ReportSQL.field(u"ARTIKULS").asString());
    e.SetValue(QStringLiteral("Nosaukums"), ReportSQL.field(u"PRECE").asString());
    // Looked up by ISN like the calculated fields, so the file and the print show the same
    // figures; value() leaves m_rindas unchanged for an item without an entry.
    const Rinda r = m_rindas.value(ReportSQL.field(u"ISN").asInt());
    const bool slepts = IepirkumaCenaSlepta(false);
    // Hidden purchase figures are skipped and their columns stay in the file without a value, so
    // the layout is the same for every user.
    for (const CrastelKolonna& k : CrastelKolonnas)
        if (!(k.iepirkuma && slepts)) e.SetSkaitlis(QString::fromUtf8(k.eksports), r.*k.v);
}

void TPrApgrPaNodCrastel::SkatitPaNodalam(QWidget* owner, const db::Condition& nodalasIsn,
                                          const QString& nodaluTeksts) {
    // the same keys on the documents' department (a department key names ISNODALA there)
    ::SkatitPaNodalam(*this, owner, Savienojums(), nodalasIsn, nodalasIsn, nodaluTeksts);
}

// Takes just the output file name. For other names it returns false without asking the base class,
// so the caller learns that the option was not used.
bool TPrApgrPaNodCrastel::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums != QLatin1String("IzvadesFails")) return false;
    EksportaFailaVards = vertiba.toString();
    return true;
}
