/*
 * Turns the settings of the dashboard tiles into charts and keeps those settings in the registry.
 * A tile holds a position in the list of report kinds; the position gives a two-character code,
 * the code selects the grouping and the measure of the SQL, and the query results fill the chart
 * model. The user's filters are kept as text and parsed into conditions against fixed column
 * lists, so their column names are checked and their numbers bound as parameters. Reports split by
 * department or by goods group run three queries whose text labels must fit together. The registry
 * functions work in pairs that share value names, so a change in a reader needs the same change in
 * its writer.
 */
#include "reports/infopanelis/InfopanelisDati.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include <QRegularExpression>
#include <memory>

namespace {

// These fragments go into the label, the GROUP BY and the ORDER BY alike. Keep the text shared: an
// expression selected but not grouped makes the query invalid.
const QString kMenesis = QStringLiteral("EXTRACT(MONTH FROM O_PAVOUT.DATUMS)");
const QString kGads = QStringLiteral("EXTRACT(YEAR FROM O_PAVOUT.DATUMS)");
const QString kNedela = QStringLiteral("EXTRACT(WEEK FROM O_PAVOUT.DATUMS)");
const QString kDiena = QStringLiteral("EXTRACT(DAY FROM O_PAVOUT.DATUMS)");
// The last two digits of the year, used in labels alone: 2024 gives 24. Grouping and sorting use
// the full year.
const QString kGads2 = QStringLiteral("SUBSTRING(EXTRACT(YEAR FROM O_PAVOUT.DATUMS) FROM 3 FOR 2)");

// The SQL parts that depend on the period or name a report is grouped by. An empty etikete means
// the code has no grouping, which VeidotGrafikaSQL takes as no report.
struct Grupesana {
    QString etikete, grupa, kartiba;
    int limits;
};

// The code lists here and in Merijums have to agree: a code missing from either one gives no SQL.
Grupesana GrupesanaNo(const QString& k) {
    static const QStringList menesi{"01", "03", "05", "07", "17", "20"},
        nedelas{"13", "14", "15", "16", "18", "21"}, dienas{"02", "04", "06", "08", "19", "22"};
    // A month label reads like 3.24 for March 2024. The sort is newest first, so when FIRST cuts
    // the rows, the latest 50 months remain.
    if (menesi.contains(k))
        return {kMenesis + QStringLiteral(" || '.' || ") + kGads2, kGads + QStringLiteral(", ") + kMenesis,
                kGads + QStringLiteral(" DESCENDING, ") + kMenesis + QStringLiteral(" DESCENDING"), 50};
    if (nedelas.contains(k))
        return {kNedela + QStringLiteral(" || '.' || ") + kGads2, kGads + QStringLiteral(", ") + kNedela,
                kGads + QStringLiteral(" DESCENDING, ") + kNedela + QStringLiteral(" DESCENDING"), 100};
    // A day label reads like 5.3.24. The order of the terms in the grouping does not matter, but
    // the sort has to run from year to month to day to put the newest first.
    if (dienas.contains(k))
        return {kDiena + QStringLiteral(" || '.' || ") + kMenesis + QStringLiteral(" || '.' || ") + kGads2,
                kDiena + QStringLiteral(", ") + kGads + QStringLiteral(", ") + kMenesis,
                kGads + QStringLiteral(" DESCENDING, ") + kMenesis + QStringLiteral(" DESCENDING, ") +
                    kDiena + QStringLiteral(" DESCENDING"),
                100};
    // Grouping by name has no time order; the limit keeps the first 50 names in alphabetical
    // order.
    if (k == QLatin1String("09") || k == QLatin1String("10"))
        return {QStringLiteral("N_DEPART.GNOS"), QStringLiteral("N_DEPART.GNOS"),
                QStringLiteral("N_DEPART.GNOS"), 50};
    if (k == QLatin1String("11") || k == QLatin1String("12"))
        return {QStringLiteral("N_AGENTS.GNOS"), QStringLiteral("N_AGENTS.GNOS"),
                QStringLiteral("N_AGENTS.GNOS"), 50};
    return {};
}

// The SUM expression for a code, or an empty string for an unknown one. VeidotGrafikaSQL searches
// this text for O_PRCOUT to choose its tables, so a measure taken from the document lines must
// name that table here.
QString Merijums(const QString& k) {
    static const QStringList neto{"01", "02", "09", "11", "13", "20", "21", "22"},
        bruto{"03", "04", "10", "12", "14"}, pelna{"05", "06", "15"},
        daudz{"07", "08", "16", "17", "18", "19"};
    if (neto.contains(k)) return QStringLiteral("SUM(O_PAVOUT.BEZPVNSUMMA)");
    if (bruto.contains(k)) return QStringLiteral("SUM(O_PAVOUT.KOPSUMMA)");
    // COALESCE counts a missing purchase sum as 0. Without it the difference would be NULL and SUM
    // would leave the whole document out.
    if (pelna.contains(k))
        return QStringLiteral("SUM(O_PAVOUT.BEZPVNSUMMA-COALESCE(O_PAVOUT.IEPBEZPVNSUMMA,0))");
    if (daudz.contains(k)) return QStringLiteral("SUM(O_PRCOUT.DAUDZUMS)");
    return {};
}

// Starts with AND, so it can be appended only to a WHERE clause that already has a condition.
const QString kPeriods = QStringLiteral(" AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
// The tables for codes 17 to 19, shared by the main query and the period query. It joins N_KLPREC,
// which the line filter needs for ISPRGRUPA.
const QString kGrupas1 = QStringLiteral(" FROM O_PAVOUT, O_PRCOUT, N_DEPART, N_KLIENT, N_KLPREC, "
                                        "N_PAPILDGRUP1 WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
                                        "AND O_PAVOUT.ISNODALA = N_DEPART.ISN AND O_PAVOUT.ISKLIENT = "
                                        "N_KLIENT.ISN AND O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                                        "AND N_KLPREC.ISPAPILDGRUP1 = N_PAPILDGRUP1.ISN");

// The columns a document filter may name. Filtrs rejects a text with any other column, and the
// same list is given to andSql when the condition becomes SQL.
const db::ColumnList& GalvasKolonnas() {
    static const db::ColumnList l = db::ColumnList()
                                        .add(QStringLiteral("O_PAVOUT.ISNODALA"))
                                        .add(QStringLiteral("O_PAVOUT.ISKLIENT"))
                                        .add(QStringLiteral("O_PAVOUT.ISAGENTS"));
    return l;
}
// The same for the line filter. Here the name in the filter text is short and the second argument
// gives the column with its table.
const db::ColumnList& RinduKolonnas() {
    static const db::ColumnList l =
        db::ColumnList()
            .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
            .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"));
    return l;
}

// Parses a stored filter such as " AND O_PAVOUT.ISNODALA=5 AND O_PAVOUT.ISAGENTS IN (1,2)" into
// two conditions, Equal 5 and In {1, 2}. The text must start with white space before the first
// AND. It is all or nothing: one unknown column or one piece that does not fit the pattern gives
// an empty condition, not a partly applied one. AND, IN and NOT are matched in capitals; the
// column name may be in either case.
db::Condition Filtrs(const QString& teksts, const db::ColumnList& kolonnas) {
    static const QRegularExpression nosacijums(
        QStringLiteral("\\G\\s+AND\\s+([A-Za-z_][A-Za-z0-9_.]*)\\s*(?:(!=|=)\\s*(\\d+)\\b|(NOT\\s+IN|IN)\\s*"
                       "\\(\\s*(\\d+(?:\\s*,\\s*\\d+)*)\\s*\\))"));
    db::Condition c;
    if (teksts.trimmed().isEmpty()) return c;
    qsizetype pos = 0;
    auto it = nosacijums.globalMatch(teksts);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Matches must follow one another without a gap, so text between two conditions cannot be
        // skipped unnoticed.
        if (m.capturedStart() != pos) return {};
        pos = m.capturedEnd();
        const QString kol = m.captured(1).toUpper();
        if (!kolonnas.contains(kol)) return {};
        // Group 2 is set for = and !=, with the number in group 3. Otherwise the list form
        // matched, with its operator in group 4 and its numbers in group 5.
        if (!m.captured(2).isEmpty()) {
            c.add(kol, m.captured(2) == QLatin1String("=") ? db::Op::Equal : db::Op::NotEqual,
                  {db::Value(m.captured(3).toLongLong())});
        } else {
            std::vector<db::Value> v;
            for (const QString& k : m.captured(5).split(QLatin1Char(',')))
                v.push_back(db::Value(k.trimmed().toLongLong()));
            c.add(kol, m.captured(4).startsWith(QLatin1String("NOT")) ? db::Op::NotIn : db::Op::In,
                  std::move(v));
        }
    }
    // Whatever is left after the last match must be blank. If the first condition already fails to
    // match, pos is still 0 and the whole text counts as left over.
    return teksts.mid(pos).trimmed().isEmpty() ? c : db::Condition();
}

// Parameter name prefixes. They must differ because both conditions can be bound to one query, and
// VeidotGrafiku recognises the line filter in the SQL by ":RA".
const QString kGalvasPrefikss = QStringLiteral("GA");
const QString kRinduPrefikss = QStringLiteral("RA");

} // namespace

// The order matters: a tile stores the position in this list, not the code, so inserting or moving
// an entry changes what saved tiles show. Position 2, for example, is code 13. Position 0 means no
// chart. The number of entries has to match InfoVeiduSkaits, which VeidaTeksts uses as its bound
// before indexing.
const std::vector<InfoVeids>& InfoVeidi() {
    static const std::vector<InfoVeids> v = [] {
        const char* const t[][2] = {{"00", "Neveidot atskaiti"},
                                    {"01", "Realizācijas summa bez PVN mēnešu griezumā"},
                                    {"13", "Realizācijas summa bez PVN nedēļu griezumā"},
                                    {"02", "Realizācijas summa bez PVN dienu griezumā"},
                                    {"09", "Realizācijas summa bez PVN par nodaļām"},
                                    {"11", "Realizācijas summa bez PVN par aģentiem"},
                                    {"20", "Realizācijas summa bez PVN mēnešu un nodaļu griezumā"},
                                    {"21", "Realizācijas summa bez PVN nedēļu un nodaļu griezumā"},
                                    {"22", "Realizācijas summa bez PVN dienu un nodaļu griezumā"},
                                    {"03", "Realizācijas summa ar PVN mēnešu griezumā"},
                                    {"14", "Realizācijas summa ar PVN nedēļu griezumā"},
                                    {"04", "Realizācijas summa ar PVN dienu griezumā"},
                                    {"10", "Realizācijas summa ar PVN par nodaļām"},
                                    {"12", "Realizācijas summa ar PVN par aģentiem"},
                                    {"05", "Bruto peļņa mēnešu griezumā"},
                                    {"15", "Bruto peļņa nedēļu griezumā"},
                                    {"06", "Bruto peļņa dienu griezumā"},
                                    {"07", "Pārdotais daudzums mēnešu griezumā"},
                                    {"16", "Pārdotais daudzums nedēļu griezumā"},
                                    {"08", "Pārdotais daudzums dienu griezumā"},
                                    {"17", "Pārdotais daudzums mēnešu un 1. papildgrupas griezumā"},
                                    {"18", "Pārdotais daudzums nedēļu un 1. papildgrupas griezumā"},
                                    {"19", "Pārdotais daudzums dienu un 1. papildgrupas griezumā"}};
        std::vector<InfoVeids> out;
        for (const auto& r : t)
            out.push_back({QString::fromLatin1(r[0]), QString::fromUtf8(r[1])});
        return out;
    }();
    return v;
}

// Joins name and code in one string, for position 2 the name, 200 spaces and "|13|". A position
// out of range, such as -1, gives an empty string. A name must not contain '|', since VeidaKods
// and TulkotsVeids split at the first one.
QString VeidaTeksts(int pozicija) {
    if (pozicija < 0 || pozicija >= InfoVeiduSkaits) return {};
    const InfoVeids& v = InfoVeidi()[size_t(pozicija)];
    return v.nosaukums + QString(200, QLatin1Char(' ')) + QLatin1Char('|') + v.kods + QLatin1Char('|');
}

// Takes the two characters after the first '|', so codes have to be two characters long. Text
// without '|' gives an empty code.
QString VeidaKods(const QString& teksts) {
    const qsizetype p = teksts.indexOf(QLatin1Char('|'));
    return p < 0 ? QString() : teksts.mid(p + 1, 2).trimmed();
}

db::Condition GalvasFiltrs(const QString& teksts) {
    return Filtrs(teksts, GalvasKolonnas());
}
db::Condition RinduFiltrs(const QString& teksts) {
    return Filtrs(teksts, RinduKolonnas());
}

// Builds the texts without running them; code 00 or an unknown code gives an empty result. For
// code 20 the main query returns labels like "A-3.24", serijas returns "A" and periodi returns
// "3.24", so VeidotGrafiku can find a sum by joining the last two with '-'. The separator in
// etPref and the one used there must stay the same.
GrafikaSQL VeidotGrafikaSQL(const QString& k, const db::Condition& galva, const db::Condition& rindas) {
    GrafikaSQL s;
    const Grupesana g = GrupesanaNo(k);
    const QString merijums = Merijums(k);
    if (g.etikete.isEmpty() || merijums.isEmpty()) return s;
    QString etPref, grPref;
    const bool pecNodalam = k == QLatin1String("20") || k == QLatin1String("21") || k == QLatin1String("22");
    const bool pecGrupam = k == QLatin1String("17") || k == QLatin1String("18") || k == QLatin1String("19");
    if (pecNodalam) {
        etPref = QStringLiteral("N_DEPART.GNOS || '-' || ");
        grPref = QStringLiteral("N_DEPART.GNOS, ");
        // The series names depend on the period alone. The filters are not part of this text,
        // which is why VeidotGrafiku binds empty conditions to it.
        s.serijas =
            QStringLiteral("SELECT N_DEPART.GNOS RINDA FROM O_PAVOUT, N_DEPART WHERE O_PAVOUT.ISNODALA = "
                           "N_DEPART.ISN") +
            kPeriods + QStringLiteral(" GROUP BY N_DEPART.GNOS ORDER BY 1");
    } else if (pecGrupam) {
        etPref = QStringLiteral("N_PAPILDGRUP1.GNOS || '-' || ");
        grPref = QStringLiteral("N_PAPILDGRUP1.GNOS, ");
        s.serijas =
            QStringLiteral("SELECT N_PAPILDGRUP1.GNOS RINDA FROM O_PRCOUT, O_PAVOUT, N_KLPREC, N_PAPILDGRUP1 "
                           "WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND O_PRCOUT.ISPRECE = N_KLPREC.ISN AND "
                           "N_KLPREC.ISPAPILDGRUP1 = N_PAPILDGRUP1.ISN") +
            kPeriods + QStringLiteral(" GROUP BY N_PAPILDGRUP1.GNOS ORDER BY 1");
    }
    // Tells the caller that serijas and periodi are filled and that the main labels carry a series
    // name in front.
    s.vairakas = pecNodalam || pecGrupam;
    s.limits = g.limits;
    const QString gf = galva.andSql(GalvasKolonnas(), kGalvasPrefikss);
    const QString rf = rindas.andSql(RinduKolonnas(), kRinduPrefikss);
    // Line tables are joined only where the measure or the grouping needs them. Joined to a sum of
    // the document, they would count that sum once per line. The line filter rf goes in for codes
    // 17 to 19 alone, as the other table lists have no N_KLPREC.
    QString no;
    if (pecGrupam)
        no = kGrupas1 + kPeriods + gf + rf;
    else if (merijums.contains(QLatin1String("O_PRCOUT")))
        no = QStringLiteral(
                 " FROM O_PAVOUT, O_PRCOUT, N_DEPART, N_KLIENT WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND "
                 "O_PAVOUT.ISNODALA = N_DEPART.ISN AND O_PAVOUT.ISKLIENT = N_KLIENT.ISN") +
             kPeriods + gf;
    else
        no = QStringLiteral(
                 " FROM O_PAVOUT, N_DEPART, N_KLIENT, N_AGENTS WHERE O_PAVOUT.ISNODALA = N_DEPART.ISN AND "
                 "O_PAVOUT.ISKLIENT = N_KLIENT.ISN AND O_PAVOUT.ISAGENTS = N_AGENTS.ISN") +
             kPeriods + gf;
    // FIRST is left out with several series, because there it would count pairs of series and
    // period: 3 departments over 50 months are 150 rows, and FIRST 50 would drop sums that the
    // chart needs. The limit is put on periodi instead.
    s.galvenais = QStringLiteral("SELECT ") +
                  (s.vairakas ? QString() : QStringLiteral("FIRST %1").arg(g.limits)) + QLatin1Char(' ') +
                  etPref + g.etikete + QStringLiteral(" RINDA, ") + merijums + QStringLiteral(" SUMMA") + no +
                  QStringLiteral(" GROUP BY ") + grPref + g.grupa + QStringLiteral(" ORDER BY ") + g.kartiba;
    // The periods form the common axis of all the series, so they are selected without the series
    // name and under the same filters as the sums.
    if (s.vairakas) {
        const QString pno =
            pecGrupam ? kGrupas1 + kPeriods + gf + rf
                      : QStringLiteral(" FROM O_PAVOUT, N_DEPART, N_KLIENT WHERE O_PAVOUT.ISNODALA = "
                                       "N_DEPART.ISN AND O_PAVOUT.ISKLIENT = N_KLIENT.ISN") +
                            kPeriods + gf;
        s.periodi = QStringLiteral("SELECT FIRST %1 ").arg(g.limits) + g.etikete + QStringLiteral(" RINDA") +
                    pno + QStringLiteral(" GROUP BY ") + g.grupa + QStringLiteral(" ORDER BY ") + g.kartiba;
    }
    return s;
}

// The remainder keeps each channel between 0 and 254. The three draws happen in the order red,
// green, blue, so an equally seeded generator repeats the same colours.
QColor KrasuGenerators::nakama() {
    const int r = int(m_g.generate() % 255), g = int(m_g.generate() % 255), b = int(m_g.generate() % 255);
    return QColor(r, g, b);
}

// Uses the report's code in the translation key, for example Veids13, so translations do not
// depend on the position in the list. The trim removes the 200 padding spaces.
QString TulkotsVeids(int pozicija) {
    const QString teksts = VeidaTeksts(pozicija);
    const QString nosaukums = teksts.left(teksts.indexOf(QLatin1Char('|'))).trimmed();
    return TranslateLine(QStringLiteral("DashBoard"), QStringLiteral("Veids") + VeidaKods(teksts), nosaukums);
}

// Gives two lines, the report name and the period, and a third when the document filter has a
// caption. The caption of the line filter is not shown.
QStringList GrafikaVirsraksts(const FlizesIestatijumi& f) {
    QStringList t{TulkotsVeids(f.veids), f.no.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                                             f.lidz.toString(QStringLiteral("dd.MM.yyyy"))};
    if (!f.filtrsHeaderCaption.isEmpty())
        t << TranslateLine(QStringLiteral("DashBoard"), QStringLiteral("Atlase1"),
                           QStringLiteral("Atlase %1"), {f.filtrsHeaderCaption});
    return t;
}

namespace {
// Sets the parameters shared by the three chart queries. arRindam must be true exactly when the
// SQL contains the placeholders of the line filter.
void Parametri(db::Query& q, const FlizesIestatijumi& f, const db::Condition& galva,
               const db::Condition& rindas, bool arRindam) {
    q.setParam(u"DAT_NO", db::Value(QDateTime(f.no, QTime(0, 0))));
    q.setParam(u"DAT_LIDZ", db::Value(QDateTime(f.lidz, QTime(0, 0))));
    galva.bind(q, kGalvasPrefikss);
    if (arRindam) rindas.bind(q, kRinduPrefikss);
}
} // namespace

// Fills the model for one tile. With position 0, -1 or one past the list it returns at once and
// leaves the model as it was.
void VeidotGrafiku(db::Connection& c, const FlizesIestatijumi& f, chart::Model& m, KrasuGenerators& krasas) {
    const QString teksts = VeidaTeksts(f.veids);
    if (f.veids <= 0 || teksts.isEmpty()) return;
    m.title = GrafikaVirsraksts(f);
    const QString kods = VeidaKods(teksts);
    const db::Condition galva = GalvasFiltrs(f.filtrsHeader), rindas = RinduFiltrs(f.filtrsDetail);
    const GrafikaSQL s = VeidotGrafikaSQL(kods, galva, rindas);
    const bool arRindam = s.galvenais.contains(QLatin1String(":") + kRinduPrefikss);
    // One read-only snapshot serves all the queries. Otherwise a document saved between them could
    // add a period or a series for which the sums were not read. The transaction is declared
    // before the queries so that it outlives them.
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c, s.galvenais, tr.get());
    Parametri(q, f, galva, rindas, arRindam);
    q.open();
    // Both stay null for a single series; the code that uses them comes after that case has
    // returned.
    std::unique_ptr<db::Query> ser, per;
    if (s.vairakas) {
        ser = std::make_unique<db::Query>(c, s.serijas, tr.get());
        Parametri(*ser, f, db::Condition(), db::Condition(), false);
        ser->open();
        per = std::make_unique<db::Query>(c, s.periodi, tr.get());
        Parametri(*per, f, galva, rindas, s.periodi.contains(QLatin1String(":") + kRinduPrefikss));
        per->open();
    }
    // the chart's first series stays, the others go; its points are cleared
    if (m.series.empty()) m.series.emplace_back();
    m.series.resize(1);
    m.series[0].points.clear();
    m.view3D = true;
    m.series[0].penWidth = 1;
    // The index is the stored forma: 0 bars, 1 pie, 2 line, 3 fast line. The checks for 1 and 3
    // below rely on this order.
    static const chart::SeriesKind veidi[] = {chart::SeriesKind::Bar, chart::SeriesKind::Pie,
                                              chart::SeriesKind::Line, chart::SeriesKind::FastLine};
    m.series[0].kind = veidi[qBound(0, f.forma, 3)];
    if (f.forma == 3) {
        m.view3D = false;
        m.series[0].penWidth = 4;
    }
    const bool aplis = f.forma == 1;
    if (!s.vairakas) {
        m.legend = false;
        m.series[0].marks = true;
        m.series[0].colour = f.krasa;
        int x = 0;
        for (; !q.eof(); q.next()) {
            // A pie gets a new colour per slice even when katruSava is off, since slices of one
            // colour could not be told apart.
            const QColor k = f.katruSava || aplis ? krasas.nakama() : f.krasa;
            m.series[0].points.push_back(
                {double(x++), q.field(u"SUMMA").asDouble(), q.field(u"RINDA").asString(), k});
        }
        return;
    }
    m.legend = true;
    // Sums by full label, such as "A-3.24", so the order of the main query's rows has no effect
    // here.
    QHash<QString, double> vertibas;
    for (; !q.eof(); q.next())
        vertibas.insert(q.field(u"RINDA").asString(), q.field(u"SUMMA").asDouble());
    // Read into a list because the periods are walked again for each series, while the query is
    // read through once.
    std::vector<QString> periodi;
    for (; !per->eof(); per->next())
        periodi.push_back(per->field(u"RINDA").asString());
    bool pirma = true;
    for (; !ser->eof(); ser->next()) {
        // The first series is reused and later ones start as a copy of it, which carries over the
        // kind and pen width. The reference is taken after push_back, as growing the vector can
        // move its elements.
        if (!pirma) m.series.push_back(m.series.front());
        pirma = false;
        chart::Series& sr = m.series.back();
        sr.title = ser->field(u"RINDA").asString();
        sr.marks = false;
        sr.points.clear();
        sr.colour = krasas.nakama();
        int x = 0;
        for (const QString& p : periodi) {
            const QColor k = aplis ? krasas.nakama() : sr.colour;
            // A series without a sum in a period gets 0, so all series have the same number of
            // points and the same x stands for the same period in each.
            sr.points.push_back({double(x++), vertibas.value(sr.title + QLatin1Char('-') + p, 0.0), p, k});
        }
    }
}

// Three tiles per row, numbered from 1: i = 5 gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, so "2_3". The
// result is part of the registry value names; another format would no longer find saved settings.
QString FlizesVards(int i) {
    return QStringLiteral("%1_%2").arg(i / 3 + 1).arg(i % 3 + 1);
}

QString InfoAtslega() {
    return reg::root() + QStringLiteral("\\Dashboard");
}

// The end date is the start plus one month, so a start of 01.03.2024 gives 01.04.2024.
Flizes NoklusetasFlizes(const QDate& sodien) {
    Flizes f;
    // every tile on the current month until the user sets another period
    for (int i = 0; i < FlizuSkaits; ++i) {
        f[size_t(i)].no = MenesaPirmaDiena(sodien);
        f[size_t(i)].lidz = MenesaPirmaDiena(sodien).addMonths(1);
    }
    return f;
}

// Packs red into the lowest byte, then green, then blue: (255, 128, 0) becomes 255 + 256 * 128 =
// 33023. Alpha is not kept.
int WindowsKrasa(const QColor& c) {
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// The reverse of WindowsKrasa: 33023 gives 255, 128 and 0 again. Bits above the lowest 24 are
// ignored.
QColor NoWindowsKrasas(int v) {
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

// Starts from the defaults and overwrites them one setting at a time across all tiles. A
// reg::Error ends the remaining reads: if Forma_2_1 fails, all tiles have their stored kind and
// the first three their stored forma, while dates, colours and filters keep the defaults.
Flizes LasitFlizes(const QDate& sodien) {
    Flizes f = NoklusetasFlizes(sodien);
    reg::RegKey r;
    if (r.openKey(InfoAtslega(), false)) {
        try {
            const auto v = [](const char* n, int i) { return QString::fromLatin1(n) + FlizesVards(i); };
            // Keeps the position within the list of kinds; -1 is let through and draws no chart.
            for (int i = 0; i < FlizuSkaits; ++i)
                f[size_t(i)].veids = qBound(-1, r.readInteger(v("Veids_", i)), InfoVeiduSkaits - 1);
            for (int i = 0; i < FlizuSkaits; ++i)
                f[size_t(i)].forma = qBound(0, r.readInteger(v("Forma_", i)), 3);
            for (int i = 0; i < FlizuSkaits; ++i) {
                f[size_t(i)].no = r.readDate(v("DatumsNo_", i));
                f[size_t(i)].lidz = r.readDate(v("DatumsLidz_", i));
            }
            for (int i = 0; i < FlizuSkaits; ++i)
                f[size_t(i)].katruSava = r.readBool(v("KatruSava_", i));
            for (int i = 0; i < FlizuSkaits; ++i)
                f[size_t(i)].krasa = NoWindowsKrasas(r.readInteger(v("Color_", i)));
            for (int i = 0; i < FlizuSkaits; ++i) {
                FlizesIestatijumi& x = f[size_t(i)];
                // The filter texts are optional. Checking that the value exists makes an absent
                // one an empty filter, without ending the reads for the tiles after it.
                const auto teksts = [&](const char* n) {
                    return r.valueExists(v(n, i)) ? r.readString(v(n, i)) : QString();
                };
                x.filtrsHeader = teksts("FiltrsHeader_");
                x.filtrsDetail = teksts("FiltrsDetail_");
                x.filtrsHeaderCaption = teksts("FiltrsHeaderCaption_");
                x.filtrsDetailCaption = teksts("FiltrsDetailCaption_");
            }
        } catch (const reg::Error&) {
            // the settings after the damaged value keep their defaults
        }
    }
    // When the first three tiles all have kind 0, they get kinds 1, 2 and 3 with forma 0, 1 and 2:
    // sales without VAT by month as bars, by week as a pie and by day as a line. This also applies
    // when the zeros were saved. A kind of -1 does not count as 0.
    if (f[0].veids == 0 && f[1].veids == 0 && f[2].veids == 0)
        for (int i = 0; i < 3; ++i) {
            f[size_t(i)].veids = i + 1;
            f[size_t(i)].forma = i;
        }
    return f;
}

// Writes the value names and formats that LasitFlizes reads, with the colour packed by
// WindowsKrasa. If the key cannot be opened, nothing is saved and the caller is not told.
void RakstitFlizes(const Flizes& f) {
    reg::RegKey r;
    if (!r.openKey(InfoAtslega(), true)) return;
    for (int i = 0; i < FlizuSkaits; ++i) {
        const FlizesIestatijumi& x = f[size_t(i)];
        const QString n = FlizesVards(i);
        r.writeInteger(QStringLiteral("Veids_") + n, x.veids);
        r.writeInteger(QStringLiteral("Forma_") + n, x.forma);
        r.writeDate(QStringLiteral("DatumsNo_") + n, x.no);
        r.writeDate(QStringLiteral("DatumsLidz_") + n, x.lidz);
        r.writeBool(QStringLiteral("KatruSava_") + n, x.katruSava);
        r.writeInteger(QStringLiteral("Color_") + n, WindowsKrasa(x.krasa));
        r.writeString(QStringLiteral("FiltrsHeader_") + n, x.filtrsHeader);
        r.writeString(QStringLiteral("FiltrsDetail_") + n, x.filtrsDetail);
        r.writeString(QStringLiteral("FiltrsHeaderCaption_") + n, x.filtrsHeaderCaption);
        r.writeString(QStringLiteral("FiltrsDetailCaption_") + n, x.filtrsDetailCaption);
    }
}

// Turns a condition into the text that Filtrs parses: "O_PAVOUT.ISAGENTS IN (1, 2)" becomes " AND
// O_PAVOUT.ISAGENTS IN(1,2) ". The leading space is required by the parser. A term outside the
// pattern, such as one with a text value, gives an empty string for the whole condition.
QString FiltraTeksts(const db::Condition& c) {
    if (c.isEmpty()) return {};
    static const QRegularExpression dala(
        QStringLiteral("^([A-Z_][A-Z0-9_.]*) (=|<>|!=|IN|NOT IN) (?:(\\d+)|\\(((?:\\d+)(?:, \\d+)*)\\))$"));
    QString out;
    for (const QString& t : c.text().split(QStringLiteral(" AND "))) {
        const QRegularExpressionMatch m = dala.match(t.trimmed());
        if (!m.hasMatch()) return {};
        const QString op = m.captured(2);
        if (op == QLatin1String("IN") || op == QLatin1String("NOT IN")) {
            // The pattern allows any operator with either operand form, so the pairing is checked
            // here: a list for IN and NOT IN, a single number for the others.
            if (m.captured(4).isEmpty()) return {};
            out += QStringLiteral(" AND ") + m.captured(1) + QLatin1Char(' ') + op + QLatin1Char('(') +
                   QString(m.captured(4)).remove(QLatin1Char(' ')) + QStringLiteral(") ");
        } else {
            if (m.captured(3).isEmpty()) return {};
            // Both <> and != are written as !=, the one form of inequality that Filtrs accepts.
            out += QStringLiteral(" AND ") + m.captured(1) +
                   (op == QLatin1String("=") ? QStringLiteral("=") : QStringLiteral("!=")) + m.captured(3) +
                   QLatin1Char(' ');
        }
    }
    return out;
}

// Reads in two independent blocks, so damaged window sizes do not stop the chart sizes from being
// read. Within a block the first error leaves the later values at their defaults.
InfoIzmeri LasitIzmerus() {
    InfoIzmeri i;
    reg::RegKey r;
    if (!r.openKey(InfoAtslega(), false)) return i;
    try {
        const int h = r.readInteger(QStringLiteral("Height"));
        i.height = h;
        i.width = r.readInteger(QStringLiteral("Width"));
    } catch (const reg::Error&) {
    }
    try {
        // Widths are stored for the first and third tile of a row. The position in this list is
        // the index in platumi, so it must keep the same order as the list in RakstitIzmerus.
        const char* const v[] = {"ChartWidth_1_1", "ChartWidth_1_3", "ChartWidth_2_1",
                                 "ChartWidth_2_3", "ChartWidth_3_1", "ChartWidth_3_3"};
        for (int k = 0; k < 6; ++k)
            i.platumi[size_t(k)] = r.readInteger(QString::fromLatin1(v[k]));
        i.rinda1 = r.readInteger(QStringLiteral("Rinda_1"));
        i.rinda3 = r.readInteger(QStringLiteral("Rinda_3"));
        i.atjaunot = r.readBool(QStringLiteral("AtjaunotRegulari"));
    } catch (const reg::Error&) {
    }
    return i;
}

void RakstitIzmerus(const InfoIzmeri& i) {
    reg::RegKey r;
    if (!r.openKey(InfoAtslega(), true)) return;
    r.writeInteger(QStringLiteral("Height"), i.height);
    r.writeInteger(QStringLiteral("Width"), i.width);
    const char* const v[] = {"ChartWidth_1_1", "ChartWidth_1_3", "ChartWidth_2_1",
                             "ChartWidth_2_3", "ChartWidth_3_1", "ChartWidth_3_3"};
    for (int k = 0; k < 6; ++k)
        r.writeInteger(QString::fromLatin1(v[k]), i.platumi[size_t(k)]);
    r.writeInteger(QStringLiteral("Rinda_1"), i.rinda1);
    r.writeInteger(QStringLiteral("Rinda_3"), i.rinda3);
    r.writeBool(QStringLiteral("AtjaunotRegulari"), i.atjaunot);
}

// Takes three values for a row and decides which parts of it show.
RindasIzkartojums Izkartojums(int k1, int k2, int k3) {
    RindasIzkartojums r;
    // Any non-zero value counts here, also a negative one, whereas otra and tresa need a positive
    // one. With (1, 0, 0) the row shows and pirmaPilna is true; with (1, -1, 0) otra is false, yet
    // pirmaPilna is false too.
    r.redzama = k1 != 0 || k2 != 0 || k3 != 0;
    r.otra = k2 > 0;
    r.tresa = k3 > 0;
    r.pirmaPilna = k2 == 0 && k3 == 0;
    return r;
}
