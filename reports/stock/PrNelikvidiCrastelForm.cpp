/*
 * Shows how long stock has been lying in each department, with sales, value and turnover per goods
 * item. The main statement returns one row per item in stock; Ielasit reads dates, quantities and
 * prices into hashes once per run, and Aprekinat combines them into calculated fields. The detail
 * band is disabled, so printing and export both hang on the footer of a group made per goods item,
 * and the department figures pass through that group's sums. PirmsVaicajuma has to clear the
 * loaded state before each run, and Ielasit must fix the department columns before the data
 * belonging to them is read.
 */
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "platform/core/Clock.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <cmath>

namespace {
// The fourteenth printed column starts at 132 + 13 * 10.35 = 266.55 and ends at 276.05, just
// inside the closing line of 277.
constexpr double NlMenSak = 132, NlMenSolis = 10.35, NlMenPlatums = 9.5;

QString nlMenLauks(int k) {
    return QStringLiteral("MEN_%1").arg(k + 1);
}
} // namespace

TPrNelikvidiCrastel::TPrNelikvidiCrastel(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrNelikvidiCrastel"),
                         QStringLiteral("NELIKVĪDI AR ATLIKUMIM PAR NODAĻĀM"), false) {
    QuickRep1.printIfEmpty = true;
    Ainava();
    QStringList menLauki;
    for (int k = 0; k < Kolonnas25; ++k) {
        ReportSQL.addCalcField(nlMenLauks(k), db::FieldType::Real);
        menLauki << nlMenLauks(k);
    }
    // The order of this list fixes the index used in Aprekinat: m_menLauki(ds, k) stands for the
    // field nlMenLauks(k).
    m_menLauki = RezultataKolonnas(menLauki);
    for (const char* f : {"Pardots", "TekAtlik", "IepSumma", "Apgrozamiba"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("PedSanemsana"), db::FieldType::Integer);
    for (int k = 0; k < Kolonnas25; ++k)
        m_nodKolonnas[k] = QStringLiteral("NOD_%1").arg(k + 1);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    // single rows never print: the goods item's line is its group's footer
    QRBand2->enabled = false;
    QRBand2->height = 0;
    // The group breaks on the goods key and not on the article, so two goods with the same article
    // still get separate footers.
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISPRECE")}, 0, 5);
    rep::Band* beigas = g->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    QRBand3->height = 10;
    // Each entry describes a caption and the footer field beneath it, which share position and
    // width. The field names must match the query's columns or the calculated fields added above.
    const struct {
        const char* virsraksts;
        const char* teksts;
        const char* nosaukums;
        const char* lauks;
        double x, platums;
        const char* maska;
    } kolonnas[] = {{"QRLabel1", "Zovade grupa", "QRDBText1", "GRUPA", 0, 34, ""},
                    {"QRLabel2", "Artikuls", "QRDBText2", "ARTIKULS", 35, 22, ""},
                    {"QRLabel3", "Pārdots", "QRDBText3", "Pardots", 58, 13, "#0"},
                    {"QRLabel4", "Tek. atlik", "QRDBText4", "TekAtlik", 72, 13, "#0"},
                    {"QRLabel5", "Atlik summa iep.c.", "QRDBText5", "IepSumma", 86, 16, "#0.00"},
                    {"QRLabel6", "Apgroz āmība", "QRDBText6", "Apgrozamiba", 103, 15, "#0.0000"},
                    {"QRLabel7", "Pēd.pārd. vai piegāde", "QRDBText7", "PedSanemsana", 119, 12, ""}};
    for (const auto& k : kolonnas) {
        rep::Element* v = QRBand3->addLabel(QString::fromLatin1(k.virsraksts), k.x, 0.5, k.platums, 9,
                                            QString::fromUtf8(k.teksts));
        v->font = rep::defaultFont(7, true);
        v->stretch = true;
        rep::Element* e = beigas->addField(QString::fromLatin1(k.nosaukums), k.x, 0.5, k.platums, 4,
                                           QString::fromLatin1(k.lauks));
        e->font = rep::defaultFont(7);
        e->mask = QString::fromLatin1(k.maska);
        // Splits the text columns at 0 and 35 from the figures, which start at 58.
        if (k.x > 50) v->align = e->align = Qt::AlignRight;
    }
    for (int k = 0; k < Kolonnas25; ++k) {
        rep::Sum* s = QuickRep1.addSum(QStringLiteral("SUM_") + nlMenLauks(k), nlMenLauks(k), g);
        // The rows themselves are never printed, so the sums have to take in suppressed rows to
        // receive any value.
        s->includeSuppressed = true;
        // Kept for every column, printed or not, because EksportaRinda takes the department
        // figures from here.
        m_summas[k] = s;
        if (k >= Drukatas) continue; // the columns past the fourteenth serve the spreadsheet
        const double x = NlMenSak + k * NlMenSolis;
        rep::Element* v = QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(k + 1), x, 0.5, NlMenPlatums, 9,
                                            QStringLiteral("-"));
        v->align = Qt::AlignHCenter;
        v->font = rep::defaultFont(6, true);
        v->stretch = true;
        m_virsraksti[k] = v;
        rep::Element* e = beigas->addSum(QStringLiteral("QRExpr%1").arg(k + 1), x, 0.5, NlMenPlatums, 4, s,
                                         QStringLiteral("#0"));
        e->align = Qt::AlignRight;
        e->font = rep::defaultFont(7);
    }
    // a balance below 0.005 in the chosen departments: no line and no spreadsheet row
    beigas->beforePrint = [this] { return ReportSQL.field(u"TekAtlik").asDouble() >= 0.005; };
    EksportaRindasJosla(beigas);
    QRBand4->height = 1;
    QRBand4->addShape(QStringLiteral("QRShape1"), 0, 0, 277, 0.5, rep::ShapeKind::HLine);
}

// The departments choose the stock rows inside the query; the rest choose the goods.
std::vector<const db::Condition*> TPrNelikvidiCrastel::Nosacijumi() const {
    return {&PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere};
}

// One row per goods item with current stock in the chosen departments; each department's own
// balance comes with the day columns. The stock rows are narrowed to their goods before the card
// is joined: a row per department and goods would join and sort the card's texts for each.
QString TPrNelikvidiCrastel::BazesSql() const {
    QString nodalas;
    // Without chosen departments the text stays empty and the inner query covers all stock. The
    // prefix has to be the one used in Parametri, or the placeholders and the bound names would
    // differ.
    if (!NodaluWhere.isEmpty())
        nodalas = QStringLiteral(" WHERE ") + NodaluWhere.sql(Kolonnas(), NodaluPrefikss);
    // The outer WHERE 1 = 1 is always true and gives the goods conditions something to be appended
    // to, while the department filter stays in the inner query. Result positions are 1 for the
    // goods key, 2 for the article and 3 for the group; OrderBy counts on them.
    return QStringLiteral(
               "SELECT T.ISPRECE, %1 ARTIKULS, N_PRGRUP.GNOS GRUPA FROM (SELECT O_TEKATLIK.ISPRECE FROM "
               "O_TEKATLIK%2 GROUP BY 1) T JOIN N_KLPREC ON T.ISPRECE = N_KLPREC.ISN LEFT JOIN "
               "N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1 = 1")
        .arg(ArtikulaKolonna(ArtikulaNr), nodalas);
}

// By group and article as the goods list is read; the goods key keeps goods sharing an article
// apart, so each prints one line with its own sums.
QString TPrNelikvidiCrastel::OrderBy(int) const {
    return QStringLiteral(" ORDER BY 3, 2, 1");
}

void TPrNelikvidiCrastel::Parametri() {
    TPrKrajumuAtskaite::Parametri();
    // Nosacijumi leaves the department condition out, so its values are bound here separately.
    const db::Params nodalas = NodaluWhere.params(NodaluPrefikss);
    for (const auto& [n, v] : nodalas.items())
        ReportSQL.setParam(n, v);
}

void TPrNelikvidiCrastel::PirmsVaicajuma() {
    m_ielasits = false;
    // The field access by column number is reset with each run, before the query is set up anew.
    m_menLauki.Notirit();
}

void TPrNelikvidiCrastel::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    Ielasit();
}

// Counts whole days and drops the fraction: from day 44990.4 to day 45000 is 9. A value of 0,
// which the hashes give for an unknown key, results in today's full day number.
int TPrNelikvidiCrastel::Dienas(double datums) const {
    return int(std::trunc(m_sodienasNr - datums));
}

// Merges the statement's rows (goods, department, day number) into r and keeps the later date for
// each pair. It does not clear r, so several statements can feed one hash and the caller has to
// empty it first. A null atlase means that there is no condition to bind.
void TPrNelikvidiCrastel::Jaunakie(const QString& sql, const db::Condition* atlase,
                                   QHash<QPair<int, int>, double>& r) {
    db::Query q(Savienojums(), sql, &Lasisana());
    if (atlase) atlase->bind(q);
    BindDienuNulle(q);
    for (q.open(); !q.eof(); q.next()) {
        const QPair<int, int> a{q.field(0).asInt(), q.field(1).asInt()};
        const double d = q.field(2).asDouble();
        auto i = r.find(a);
        if (i == r.end())
            r.insert(a, d);
        else if (*i < d)
            *i = d;
    }
}

// Once per run, before the first row is calculated: the columns with their list file, and the
// dates and per-goods figures read as sets, so a row costs no query of its own.
void TPrNelikvidiCrastel::Ielasit() {
    if (m_ielasits) return;
    m_ielasits = true;
    // Today is fixed once, so all day counts of a run refer to the same date even if it passes
    // midnight.
    m_sodien = QuickRep1.clock ? QuickRep1.clock().date() : core::today();
    m_sodienasNr = core::dayNumber(m_sodien);
    NodalaKolonnai.fill(0);
    for (rep::Element* v : m_virsraksti)
        v->caption.clear();
    m_kolonnas = NodaluKolonnas(Kolonnas25);
    // A small side file lists column number and department name. The main export names its columns
    // NOD_1, NOD_2 and so on, and this list tells which department stands behind each number.
    TExcelExport saraksts(QStringLiteral("NelikvidiNodaluSar.XLSX"));
    saraksts.TuksasLapas = true;
    saraksts.AddColumn(QStringLiteral("Numurs"), 3);
    saraksts.AddColumn(QStringLiteral("Nosaukums"), 1);
    std::vector<db::Value> kolonnas;
    for (int k = 0; k < m_kolonnas.size(); ++k) {
        saraksts.SetValue(QStringLiteral("Numurs"), QString::number(k + 1));
        saraksts.SetValue(QStringLiteral("Nosaukums"), m_kolonnas[k].second);
        saraksts.InsertLine();
        // Captions exist for the printed columns alone; the later departments are still recorded
        // below for the export.
        if (k < Drukatas) m_virsraksti[k]->caption = m_kolonnas[k].second;
        NodalaKolonnai[k] = m_kolonnas[k].first;
        kolonnas.emplace_back(m_kolonnas[k].first);
    }
    saraksts.Close();

    m_pardots.clear();
    m_sanemts.clear();
    // Skipped without departments, since the IN list would be empty. Both hashes were emptied
    // before this test, so no old dates remain.
    if (!kolonnas.empty()) {
        const db::Condition tikai = db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, kolonnas);
        const auto nodala = [&](const char* kolonna) {
            db::ColumnList k;
            k.add(QStringLiteral("ISNODALA"), QString::fromLatin1(kolonna));
            return tikai.sql(k);
        };
        // dates as day numbers: see DienasNumurs
        const auto jaunakais = [&](const char* lauki, const char* datums, const char* no,
                                   const char* nodalasKolonna, QHash<QPair<int, int>, double>& r) {
            // The first argument holds two columns, goods and department, which is why the
            // grouping names positions 1 and 2 and the date arrives as the third field.
            Jaunakie(QStringLiteral("SELECT %1, %2 FROM %3 WHERE ")
                             .arg(QLatin1String(lauki),
                                  DienasNumurs(QStringLiteral("MAX(%1)").arg(QLatin1String(datums))),
                                  QLatin1String(no)) +
                         nodala(nodalasKolonna) + QStringLiteral(" GROUP BY 1, 2"),
                     &tikai, r);
        };
        jaunakais("O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA", "O_PAVOUT.DATUMS",
                  "O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT", "O_PAVOUT.ISNODALA",
                  m_pardots);
        // Receipts and the transfers below share m_sanemts. With a receipt on day 44900 and a
        // transfer in on day 44950, the pair keeps 44950, in whichever order they are read.
        jaunakais("O_PRECE.ISPRECE, O_PAVADZ.ISNODALA", "O_PAVADZ.DAT_SANEM",
                  "O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ", "O_PAVADZ.ISNODALA", m_sanemts);
        jaunakais("O_PARPRC.ISPRECE, O_PARPAV.ISNODALAUZ", "O_PARPAV.DATUMS",
                  "O_PARPRC JOIN O_PARPAV ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV", "O_PARPAV.ISNODALAUZ",
                  m_sanemts);
    }

    // per goods item over the chosen departments
    const auto summas = [this](const QString& sql, bool periods, QHash<int, double>& r) {
        r.clear();
        db::Query q(Savienojums(), sql, &Lasisana());
        NodaluWhere.bind(q);
        // The two date placeholders occur in the sales statement and not in the stock statement,
        // so they are set on request.
        if (periods) {
            q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
            // The upper bound is midnight after DatumsLidz, compared strictly, so sales at any
            // hour of the last day count.
            q.setParam(u"DATPEC", QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
        }
        for (q.open(); !q.eof(); q.next())
            r.insert(q.field(0).asInt(), q.field(1).asDouble());
    };
    summas(QStringLiteral(
               "SELECT O_PRCOUT.ISPRECE, SUM(O_PRCOUT.DAUDZUMS) FROM O_PRCOUT JOIN O_PAVOUT ON "
               "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT WHERE O_PAVOUT.DATUMS >= :DATNO AND O_PAVOUT.DATUMS < "
               ":DATPEC") +
               NodaluNosacijums(QStringLiteral("O_PAVOUT.ISNODALA")) + QStringLiteral(" GROUP BY 1"),
           true, m_daudzums);
    summas(QStringLiteral("SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE 1 = 1") +
               NodaluNosacijums(QStringLiteral("O_TEKATLIK.ISNODALA")) + QStringLiteral(" GROUP BY 1"),
           false, m_atlikums);
    // each department's own balance, for the day columns of the departments that have one
    m_nodalu.clear();
    {
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE 1 = 1") +
                        NodaluNosacijums(QStringLiteral("O_TEKATLIK.ISNODALA")) +
                        QStringLiteral(" GROUP BY 1, 2"),
                    &Lasisana());
        NodaluWhere.bind(q);
        for (q.open(); !q.eof(); q.next()) {
            const int nodala = q.field(1).asInt();
            const int k =
                int(std::find(NodalaKolonnai.begin(), NodalaKolonnai.end(), nodala) - NodalaKolonnai.begin());
            // Unused columns hold 0, so a department key of 0 would otherwise match the first free
            // one. Departments without a column are left out here, but their stock still counts in
            // m_atlikums.
            if (nodala != 0 && k < Kolonnas25)
                m_nodalu[q.field(0).asInt()].push_back({k, nodala, q.field(2).asDouble()});
        }
    }
    // the last purchase price: the newest receipt or transfer in, read in date order
    m_cena.clear();
    {
        // The sort covers both halves of the union, and a later insert replaces an earlier one, so
        // the newest price remains. ATLAIDE is added to 100 percent: 20 with -10 gives 18. Tax is
        // not included.
        db::Query q(
            Savienojums(),
            QStringLiteral("SELECT O_PRECE.ISPRECE, O_PAVADZ.DAT_SANEM, "
                           "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100) "
                           "FROM O_PRECE JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ WHERE 1 = 1") +
                NodaluNosacijums(QStringLiteral("O_PAVADZ.ISNODALA")) +
                QStringLiteral(" UNION ALL SELECT O_PARPRC.ISPRECE, O_PARPAV.DATUMS, O_PARPRC.CENA FROM "
                               "O_PARPRC JOIN O_PARPAV ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV WHERE 1 = 1") +
                NodaluNosacijums(QStringLiteral("O_PARPAV.ISNODALAUZ")) + QStringLiteral(" ORDER BY 1, 2"),
            &Lasisana());
        NodaluWhere.bind(q);
        for (q.open(); !q.eof(); q.next())
            m_cena.insert(q.field(0).asInt(), q.field(2).asDouble());
    }
    // the last receipt or sale anywhere before DatumsLidz
    m_kustiba.clear();
    const std::pair<const char*, const char*> kustibas[] = {
        {"O_PRECE L JOIN O_PAVADZ ON O_PAVADZ.ISN = L.ISPAVADZ", "O_PAVADZ.DAT_PAVADZ"},
        {"O_PRCOUT L JOIN O_PAVOUT ON O_PAVOUT.ISN = L.ISPAVOUT", "O_PAVOUT.DATUMS"}};
    for (const auto& [no, datums] : kustibas) {
        // The alias L gives the line table one name in both sources, so a single text serves
        // receipts and sales. No department condition is applied, and the strict comparison with
        // midnight leaves out movements on DatumsLidz itself.
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT L.ISPRECE, %1 FROM %2 WHERE %3 < :DATUMS_LIDZ GROUP BY 1")
                        .arg(DienasNumurs(QStringLiteral("MAX(%1)").arg(QLatin1String(datums))),
                             QLatin1String(no), QLatin1String(datums)),
                    &Lasisana());
        q.setParam(u"DATUMS_LIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
        BindDienuNulle(q);
        for (q.open(); !q.eof(); q.next()) {
            const int p = q.field(0).asInt();
            const double d = q.field(1).asDouble();
            // The two sources follow one another, so an item that has both a receipt and a sale
            // keeps the later day.
            auto i = m_kustiba.find(p);
            if (i == m_kustiba.end())
                m_kustiba.insert(p, d);
            else if (*i < d)
                *i = d;
        }
    }
}

void TPrNelikvidiCrastel::Aprekinat(db::DataSet& ds) {
    Ielasit();
    const int prece = ds.field(u"ISPRECE").asInt();
    // Clearing first keeps departments that have no stock row for this item null, where one with a
    // row but nothing on hand gets 0.
    for (int k = 0; k < Kolonnas25; ++k)
        m_menLauki(ds, k).clear();
    const auto nodalas = m_nodalu.constFind(prece);
    if (nodalas != m_nodalu.cend())
        for (const NodalasAtlikums& n : *nodalas) {
            int dienas = 0;
            if (n.atlikums > 0) {
                // With today at 45000, a last sale there on day 44960 gives 40 days. If there was
                // none and the goods came in on day 44990, it gives 10.
                double d = m_pardots.value({prece, n.nodala});
                // never sold there (a date before day 10 is none): since it came in
                if (d < 10) d = m_sanemts.value({prece, n.nodala});
                dienas = Dienas(d);
            }
            m_menLauki(ds, n.kolonna).setValue(dienas);
        }
    const double pardots = m_daudzums.value(prece), atlikums = m_atlikums.value(prece);
    ds.field(u"Pardots").setValue(pardots);
    ds.field(u"TekAtlik").setValue(atlikums);
    // An item without a known price gets the value 0.
    ds.field(u"IepSumma").setValue(m_cena.value(prece) * atlikums);
    // a period without days has no average
    const qint64 periods = DatumsNo.daysTo(DatumsLidz) + 1;
    // Both end days count: 1 to 30 April is 29 + 1 = 30 days, so 60 sold give 2 a day. If DatumsNo
    // lies after DatumsLidz, the result is zero or negative, and the field stays null instead of
    // being divided.
    if (periods > 0)
        ds.field(u"Apgrozamiba").setValue(pardots / double(periods));
    else
        ds.field(u"Apgrozamiba").clear();
    ds.field(u"PedSanemsana").setValue(Dienas(m_kustiba.value(prece)));
}

void TPrNelikvidiCrastel::EksportaKolonnas(TExcelExport& e) {
    for (const char* k : {"PR_GRUPA", "ARTIKULS"})
        e.AddColumn(QString::fromLatin1(k), 1);
    for (const char* k : {"PARDOTS", "TEK_ATLIK", "IEP_SUMMA", "APGROZ"})
        e.AddColumn(QString::fromLatin1(k), 6);
    e.AddColumn(QStringLiteral("PED_PARD"), 3);
    // Covers every department column, including those that do not fit on paper. The names must be
    // the ones EksportaRinda writes to.
    for (int k = 0; k < Kolonnas25; ++k)
        e.AddColumn(m_nodKolonnas[k], 6);
}

void TPrNelikvidiCrastel::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("PR_GRUPA"), ReportSQL.field(u"GRUPA").asString());
    e.SetValue(QStringLiteral("ARTIKULS"), ReportSQL.field(u"ARTIKULS").asString());
    const struct {
        const char* kolonna;
        const char16_t* lauks;
    } skaitli[] = {{"PARDOTS", u"Pardots"}, {"TEK_ATLIK", u"TekAtlik"}, {"IEP_SUMMA", u"IepSumma"}};
    for (const auto& s : skaitli)
        e.SetSkaitlis(QString::fromLatin1(s.kolonna), ReportSQL.field(s.lauks).asDouble());
    db::DataField apgr = ReportSQL.field(u"Apgrozamiba");
    // A null average is exported as an empty cell, so it cannot be mistaken for a turnover of
    // zero.
    if (apgr.isNull())
        e.SetValue(QStringLiteral("APGROZ"), QString());
    else
        e.SetSkaitlis(QStringLiteral("APGROZ"), apgr.asDouble());
    e.SetValue(QStringLiteral("PED_PARD"), QString::number(ReportSQL.field(u"PedSanemsana").asInt()));
    // Reads the group sums, so it has to run while the footer of this goods item is being handled;
    // afterwards they belong to the next group.
    for (int k = 0; k < Kolonnas25; ++k)
        e.SetSkaitlis(m_nodKolonnas[k], m_summas[k]->value());
}
