/*
 * Builds, prints and exports a list of unpaid waybills per client, from one query whose rows the
 * printed columns, sums and workbook cells read through the same figure methods. The constructor
 * lays out the bands once; for a run, BazesSql and OrderBy give the query text, Parametri binds
 * its values and Sagatavot resets the state kept between lines. The query drops only waybills
 * covered by returns, so whether a line has a rest to pay is decided at print time in
 * DetalaDrukajama. The currency variant keeps this layout and these figures and supplies its own
 * query with the same columns in the same order.
 */
#include "reports/payment-reports/PrPlanApmaksForm.h"

#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

#include <cmath>

namespace {

// Matched by position with the column table in veidot. The names serve as element names, which
// DetalaDrukajama uses to move the line, and for the plainly read columns also as the query's
// field names.
const QString PlanSlejas[] = {QStringLiteral("DAT_PAVADZ"), QStringLiteral("ShNrPavadz"),
                          QStringLiteral("PASUT_NR"),   QStringLiteral("KOPSUMMA"),
                          QStringLiteral("ApmaksSumma"), QStringLiteral("ATGPRECSUM"),
                          QStringLiteral("Parads"),     QStringLiteral("NoilgParads"),
                          QStringLiteral("APM_LIDZ"),   QStringLiteral("KavetasDienas")};

// Midnight makes the query's difference from a due date stored without a time a whole number of
// days.
QDateTime PlanPusnakts(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

TPrPlanApmaks::TPrPlanApmaks(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrPlanApmaks"), QStringLiteral("PLĀNOJAMĀS APMAKSAS")) {
    veidot();
}

// For derived reports. The layout is complete when this returns, so a derived constructor can look
// its elements up and change them.
TPrPlanApmaks::TPrPlanApmaks(db::Connection& db, const QString& name, const QString& caption)
    : TPrApmaksuAtskaite(db, name, caption) {
    veidot();
}

// Lays the bands out once. The value functions capture this and read the fields and settings when
// a line prints, so settings that a derived constructor changes afterwards still take effect.
void TPrPlanApmaks::veidot() {
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i):"}},
                 nullptr);
    // Placed at the height the band has now, so it must come before the height grows by 4.5 to
    // make room for it.
    rep::Element* perids = QRBand1->addLabel(QStringLiteral("QRLPerids"), 0, QRBand1->height, 100, 4,
                                             QStringLiteral("Laika perids - plānotās apmaksas datums"));
    perids->font = rep::defaultFont(8, true);
    QRBand1->height += 4.5;

    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    // Title, mask, left edge, width and right alignment, in the order of PlanSlejas. Neighbours
    // leave a gap of 1 (0 + 17, then 18) and the last ends at 176 + 14 = 190, the width of the
    // client's line. A new column needs an entry in both tables.
    const struct {
        const char* t;
        const char* maska;
        double x, w;
        bool labi;
    } kolonnas[] = {{"Pavadzīmes datums", "dd.mm.yyyy", 0, 17, false},
                    {"Pavadzīmes sērija, numurs", "", 18, 26, false},
                    {"Pasūtījuma numurs", "", 45, 17, false},
                    {"Pavadz. summa", "#0.00", 63, 18, true},
                    {"Apm. summa", "#0.00", 82, 18, true},
                    {"Atgrieztā summa", "#0.00", 101, 18, true},
                    {"Parāds", "#0.00", 120, 18, true},
                    {"Noilguma parāda summa", "#0.00", 139, 18, true},
                    {"Plānotās apmaksas datums", "dd.mm.yyyy", 158, 17, false},
                    {"Kavētās dienas uz", "", 176, 14, true}};
    QRBand3->addLabel(QStringLiteral("HDKlients"), 0, 10, 60, 4, QStringLiteral("Klients"))->font = virsraksti;
    QRBand2->height = 4.5;
    // Shares the detail band with the waybill's fields; DetalaDrukajama turns it on only for a
    // client's first printed line.
    m_klientaRinda = QRBand2->addExpression(QStringLiteral("QRDBText2"), 0, 0.5, 190, 4,
                                            [this] { return QVariant(KlFullNos()); });
    m_klientaRinda->font = virsraksti;
    for (size_t i = 0; i < std::size(kolonnas); ++i) {
        const auto& k = kolonnas[i];
        const QString v = PlanSlejas[i];
        // Titles are found later by these names: the tenth by Sagatavot and the export, two others
        // by the currency variant's constructor.
        rep::Element* h = QRBand3->addLabel(i == 9 ? QStringLiteral("HDKavetasDienas") : v + QStringLiteral("Title"),
                                            k.x, 1, k.w, 9, QString::fromUtf8(k.t));
        h->font = virsraksti;
        h->stretch = true;
        rep::Element* e = nullptr;
        const QString maska = QString::fromLatin1(k.maska);
        // Series "AB" with number 123 prints "AB 123"; an empty series leaves the number alone,
        // without a leading space.
        if (v == QLatin1String("ShNrPavadz")) {
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] {
                const QString s = ReportSQL.field(u"PZ_SERIJA").asString().trimmed();
                return QVariant((s.isEmpty() ? s : s + QLatin1Char(' ')) + ReportSQL.field(u"NR_PAVADZ").asString());
            });
        } else if (v == QLatin1String("ApmaksSumma")) {
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] {
                // an order has no paid sum
                if (ReportSQL.field(u"FLAG").asInt() == 3) return QVariant();
                // SUM over no payments is null, which tells "nothing paid" from payments that add
                // up to 0; Apmaksats alone would give 0 for both.
                if (m_tuksaBezApmaksas && ReportSQL.field(u"APMAKSATS").isNull()) return QVariant();
                return QVariant(Apmaksats());
            }, maska);
        } else if (v == QLatin1String("Parads")) {
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] { return QVariant(Parads()); }, maska);
        } else if (v == QLatin1String("NoilgParads")) {
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] { return QVariant(NoilgParads()); }, maska);
        } else if (v == QLatin1String("KavetasDienas")) {
            // no delay prints empty
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] {
                const int d = Kavetas();
                return d == 0 ? QVariant(QString()) : QVariant(QString::number(d));
            });
        } else {
            // The remaining columns print the query field of the same name directly.
            e = QRBand2->addField(v, k.x, 0.5, k.w, 4, v, maska);
        }
        e->font = teksts;
        if (k.labi) h->align = e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // Besides deciding whether the line prints, this call sets the band's height and field
    // positions for it.
    QRBand2->beforePrint = [this] { return DetalaDrukajama(); };

    // the client's footer and the report's totals: the printed lines only
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISKLIENT")}, 0, 5);
    rep::Band* QRBand2Kl = g->footer();
    QRBand2Kl->frame.top = true;
    QRBand2Kl->addLabel(QStringLiteral("KopaKlientam"), 0, 0.5, 50, 4, QStringLiteral("Kopā klientam"))->font =
        virsraksti;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 50, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    // A null pointer means the sum adds the query field of that name; otherwise it adds what the
    // method returns for the current row.
    const struct {
        const char* n;
        double x;
        double (TPrPlanApmaks::*vertiba)();
    } summas[] = {{"KOPSUMMA", 63, nullptr},
                  {"ApmaksSumma", 82, &TPrPlanApmaks::Apmaksats},
                  {"ATGPRECSUM", 101, nullptr},
                  {"Parads", 120, &TPrPlanApmaks::Parads},
                  {"NoilgParads", 139, &TPrPlanApmaks::NoilgParads}};
    // The footer's sums become QRExpr5 to QRExpr9, in the order of the table above.
    int nr = 5;
    m_grupa = g;
    for (const auto& s : summas) {
        const QString n = QString::fromLatin1(s.n);
        const auto f = s.vertiba;
        // n and f are captured by value, because the function runs long after this loop has ended.
        // An order adds 0 to the paid sum, in step with its empty paid column.
        const auto vertiba = [this, n, f]() -> double {
            if (!f) return ReportSQL.field(n).asDouble();
            if (f == &TPrPlanApmaks::Apmaksats && ReportSQL.field(u"FLAG").asInt() == 3) return 0;
            return (this->*f)();
        };
        // One function feeds two sums: this one is tied to the client group, the one in QRBand4 to
        // no group.
        rep::Sum* klientam = QuickRep1.addSum(QStringLiteral("Klientam") + n, vertiba, g);
        // The first sum is kept for its count of lines, not its value: a count of 0 suppresses the
        // client's footer.
        if (!m_klientaSumma) m_klientaSumma = klientam;
        rep::Element* k = QRBand2Kl->addSum(QStringLiteral("QRExpr%1").arg(nr++), s.x, 0.5, 18, 4, klientam,
                                            QStringLiteral("#0.00"));
        rep::Element* v = QRBand4->addSum(QStringLiteral("Kopa") + n, s.x, 1, 18, 4,
                                          QuickRep1.addSum(QStringLiteral("Kopa") + n, vertiba),
                                          QStringLiteral("#0.00"));
        for (rep::Element* e : {k, v}) {
            e->font = virsraksti;
            e->align = Qt::AlignRight | Qt::AlignTop;
        }
    }
    // a client none of whose lines printed gets no footer
    QRBand2Kl->beforePrint = [this] { return m_klientaSumma->count() > 0; };
}

// Takes only the orders' agent condition; a condition under another name goes to the base class.
void TPrPlanApmaks::UzstaditNosacijumu(const QString& l, const db::Condition& c) {
    if (l == QLatin1String("PasutAgentuWhere"))
        PasutAgentuWhere = c;
    else
        TPrApmaksuAtskaite::UzstaditNosacijumu(l, c);
}

// Returns true once a name is taken; for a name not listed here the base class gives the answer.
// Values are stored unchecked, and a negative KavetasDienas works like 0, since the code tests for
// above 0.
bool TPrPlanApmaks::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("PavadzVeids"))
        PavadzVeids = v.toInt();
    else if (n == QLatin1String("ArPasutijumiem"))
        ArPasutijumiem = v.toBool();
    else if (n == QLatin1String("PeriodsPlanotajam"))
        PeriodsPlanotajam = v.toBool();
    else if (n == QLatin1String("KavetasDienas"))
        KavetasDienas = v.toInt();
    else
        return TPrApmaksuAtskaite::Opcija(n, v);
    return true;
}

QString TPrPlanApmaks::Tabula() const {
    return Izsniegtas() ? QStringLiteral("O_PAVOUT") : QStringLiteral("O_PAVADZ");
}

// The two waybill tables name the date differently; BazesSql gives it the one name DAT_PAVADZ for
// the columns and the export.
QString TPrPlanApmaks::DatumaKolonna() const {
    return Izsniegtas() ? QStringLiteral("DATUMS") : QStringLiteral("DAT_PAVADZ");
}

// P2 is the waybill table under another name, so its date column follows the waybill kind:
// P2.DAT_PAVADZ for received, P2.DATUMS for issued. Orders in O_PASPAV use DATUMS. With
// PeriodsPlanotajam each of them uses APM_LIDZ.
QString TPrPlanApmaks::PeriodaKolonna(const QString& t) const {
    const QString k = PeriodsPlanotajam ? QStringLiteral("APM_LIDZ")
                      : t == QLatin1String("O_PAVADZ") || (t == QLatin1String("P2") && !Izsniegtas())
                          ? QStringLiteral("DAT_PAVADZ")
                          : QStringLiteral("DATUMS");
    return t + QLatin1Char('.') + k;
}

// The department, client-group, client and agent conditions on one table of the query, bound under
// their own prefix.
QString TPrPlanApmaks::Atlase(const db::Condition& agenti, const QString& t, const QString& prefikss) const {
    // The same four conditions in the same order as in Parametri, which binds their values under
    // the same prefix; change both together.
    db::Condition c;
    c.add(NodaluWhere).add(KlGrupuWhere).add(KlientuWhere).add(agenti);
    // A condition may name its column with the real table, such as O_PAVOUT.ISAGENTS. Inside the
    // subquery that table is called P2, so the real name has to be mapped to P2 as well.
    const QString avots = t == QLatin1String("P2") ? Tabula() : t;
    db::ColumnList k;
    // The client group is read from N_KLIENT, not from the waybill; in the subquery that is the
    // outer query's client row.
    k.add(QStringLiteral("ISNODALA"), t + QStringLiteral(".ISNODALA"))
        .add(avots + QStringLiteral(".ISNODALA"), t + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), t + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISAGENTS"), t + QStringLiteral(".ISAGENTS"))
        .add(avots + QStringLiteral(".ISAGENTS"), t + QStringLiteral(".ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    return c.andSql(k, prefikss);
}

// With a delay threshold only the clients that have a waybill of the period overdue by more days and
// not paid; the waybill is read under its own name so that the clause can follow either part.
QString TPrPlanApmaks::BazesSql() const {
    const QString t = Tabula();
    // With a threshold of 10 and today 12 March, a waybill due on 1 March is 11 days late and
    // qualifies its client; one due on 2 March does not. A null due date fails the comparison. A
    // null paid or returned sum makes the subtraction null, hence the second branch, which takes
    // such a waybill as unpaid when its sum is above 0.01. The rest here comes from the stored
    // APMAKS_SUM, not from the payments up to the period's end.
    const QString parads =
        KavetasDienas > 0
            ? QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 P2 WHERE P2.ISKLIENT = N_KLIENT.ISN AND %2 >= :DATNO "
                             "AND %2 < :DATBEIGAS AND CAST(:SODIEN AS TIMESTAMP) - P2.APM_LIDZ > :KAVROBEZA "
                             "AND (P2.KOPSUMMA - P2.ATGPRECSUM - P2.APMAKS_SUM > 0.005 OR (P2.KOPSUMMA > 0.01 "
                             "AND (P2.APMAKS_SUM IS NULL OR P2.ATGPRECSUM IS NULL)))")
                      .arg(t, PeriodaKolonna(QStringLiteral("P2"))) +
                  ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("P2")) +
                  Atlase(AgentuWhere, QStringLiteral("P2"), QStringLiteral("ATK")) + QLatin1Char(')')
            : QString();
    const QString klients = KlientaKolonnas();
    // DATBEIGAS is exclusive for waybills and payments alike. FLAG is 1 for received and 2 for
    // issued waybills, and payments are matched on SANEM_IZR with the same number. APMAKSATS is
    // summed per waybill in a subquery, so several payments do not multiply the row. The left join
    // keeps clients without an agent.
    QString sql =
        QStringLiteral(
            "SELECT %1, %2.NR_PAVADZ, %2.PZ_SERIJA, %2.%3 DAT_PAVADZ, %2.APM_LIDZ, %2.KOPSUMMA, %2.ATGPRECSUM, "
            "%2.ISN ISPAVADZ, %4 PASUT_NR, %5 FLAG, "
            "(SELECT SUM(O_APMPAV.SUMMA) FROM O_APMPAV JOIN O_APMAKS ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS "
            "WHERE O_APMPAV.ISPAVADZ = %2.ISN AND O_APMAKS.SANEM_IZR = %6 AND O_APMAKS.APMAKS_DAT < :DATBEIGAS "
            "AND O_APMPAV.NR_PAVADZ <> '*******') APMAKSATS "
            "FROM %2 JOIN N_KLIENT ON %2.ISKLIENT = N_KLIENT.ISN "
            "LEFT JOIN N_AGENTS ON N_AGENTS.ISN = N_KLIENT.ISKLAGENTS "
            "WHERE %7 >= :DATNO AND %7 < :DATBEIGAS AND (%2.KOPSUMMA - 0.005 > %2.ATGPRECSUM OR "
            "(%2.KOPSUMMA > 0.01 AND (%2.APMAKS_SUM IS NULL OR %2.ATGPRECSUM IS NULL)))")
            .arg(klients, t, DatumaKolonna(),
                 Izsniegtas() ? QStringLiteral("CAST(O_PAVOUT.PASUT_NR AS VARCHAR(100))")
                              : QStringLiteral("CAST(' ' AS VARCHAR(100))"),
                 Izsniegtas() ? QStringLiteral("2") : QStringLiteral("1"),
                 Izsniegtas() ? QStringLiteral("2") : QStringLiteral("1"), PeriodaKolonna(t)) +
        ApstiprinasanasWhere(Apstiprinasana, t) + parads + Atlase(AgentuWhere, t, QStringLiteral("ATL"));
    // UNION ALL pairs columns by position, so this list must keep the 21 columns of the first part
    // in order. The order's number goes to PASUT_NR, returns are 0, the paid sum is null and FLAG
    // 3 marks the row as an order. The delay clause is reused unchanged: it looks at the client's
    // waybills, so orders also appear only for clients that pass it.
    if (Izsniegtas() && ArPasutijumiem)
        sql += QStringLiteral(
                   " UNION ALL SELECT %1, CAST('----------' AS VARCHAR(15)), CAST(' ' AS VARCHAR(30)), "
                   "O_PASPAV.DATUMS, O_PASPAV.APM_LIDZ, O_PASPAV.KOPSUMMA, 0.00, O_PASPAV.ISN, "
                   "CAST(O_PASPAV.NR_PAVADZ AS VARCHAR(100)), 3, CAST(NULL AS DOUBLE PRECISION) "
                   "FROM O_PASPAV JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN "
                   "LEFT JOIN N_AGENTS ON N_AGENTS.ISN = N_KLIENT.ISKLAGENTS "
                   "WHERE O_PASPAV.ATKR_FLAG <> 2 AND O_PASPAV.PIEGADPIRCEJS = 2 AND %2 >= :DATNO AND %2 < "
                   ":DATBEIGAS")
                   .arg(klients, PeriodaKolonna(QStringLiteral("O_PASPAV"))) +
               ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PASPAV")) + parads +
               Atlase(PasutAgentuWhere, QStringLiteral("O_PASPAV"), QStringLiteral("ATP"));
    return sql;
}

// Clients of one name stay apart: the key follows the name. By position, as the orders' part has its
// own names: 1 the client's name, 2 its key, 14 the date, 15 the due date, 18 the document's key.
QString TPrPlanApmaks::OrderBy(int kartosana) const {
    return kartosana != 0 ? QStringLiteral(" ORDER BY 15, 1, 2, 14, 18") : QStringLiteral(" ORDER BY 1, 2, 14, 18");
}

// Binds a group of values only under the test by which BazesSql puts its clause into the text; the
// two sets of tests have to stay alike.
void TPrPlanApmaks::Parametri() {
    TPrApmaksuAtskaite::Parametri();
    // Rebuilds the combined condition of Atlase to get its values; the prefixes ATL, ATP and ATK
    // keep the copies in one query apart.
    const auto siet = [this](const db::Condition& agenti, const QString& prefikss) {
        db::Condition c;
        c.add(NodaluWhere).add(KlGrupuWhere).add(KlientuWhere).add(agenti);
        const db::Params vertibas = c.params(prefikss);
        for (const auto& [n, v] : vertibas.items())
            ReportSQL.setParam(n, v);
    };
    siet(AgentuWhere, QStringLiteral("ATL"));
    if (Izsniegtas() && ArPasutijumiem) siet(PasutAgentuWhere, QStringLiteral("ATP"));
    if (KavetasDienas > 0) {
        siet(AgentuWhere, QStringLiteral("ATK"));
        // Today's date is bound from core::today(), the same source as Kavetas and NoilgParads, so
        // the query and the printed days use one day.
        ReportSQL.setParam(QStringLiteral("SODIEN"), PlanPusnakts(core::today()));
        ReportSQL.setParam(QStringLiteral("KAVROBEZA"), KavetasDienas);
    }
}

void TPrPlanApmaks::Sagatavot() {
    // No line has printed yet in this run; without the reset, a run starting with the client that
    // ended the previous one would lack its heading.
    m_pedejaisKlients = -1;
    // Ordered by due date, a client's lines may be scattered, so a footer per client would show
    // only pieces of its total.
    m_grupa->footer()->enabled = Kartosana == 0;
    if (rep::Element* p = QuickRep1.element(QStringLiteral("QRLPerids"))) p->enabled = PeriodsPlanotajam;
    // The day is set for each run, not in the constructor, since a report object may outlive the
    // day it was built. The export takes its second line from this caption.
    if (rep::Element* h = QuickRep1.element(QStringLiteral("HDKavetasDienas")))
        h->caption = QStringLiteral("Kavētās dienas uz ") + core::today().toString(QStringLiteral("dd.MM.yyyy"));
}

double TPrPlanApmaks::Apmaksats() {
    return ReportSQL.field(u"APMAKSATS").asDouble();
}

// The rounded sum less what was paid and returned (a missing part as 0), never below 0.
double TPrPlanApmaks::Parads() {
    // 100.00 less 30 paid and 20 returned leaves 50; with 120 paid the result is 0, not -20. Only
    // the document's sum is rounded, so a tiny remainder can be left, which the threshold in
    // DetalaDrukajama filters out.
    const double p = core::roundMoney(ReportSQL.field(u"KOPSUMMA").asDouble()) - Apmaksats() -
                     ReportSQL.field(u"ATGPRECSUM").asDouble();
    return p < 0 ? 0 : p;
}

// A waybill without a due date is overdue in full.
double TPrPlanApmaks::NoilgParads() {
    // All or nothing: the full rest once the due date is today or earlier, 0 while it lies ahead.
    // For a waybill due today Kavetas still gives 0 days.
    const QDateTime l = ReportSQL.field(u"APM_LIDZ").asDateTime();
    return l.isValid() && l.date() > core::today() ? 0 : Parads();
}

int TPrPlanApmaks::Kavetas() {
    const QDateTime l = ReportSQL.field(u"APM_LIDZ").asDateTime();
    // A missing date and dates up to the end of 1899 count as no due date and give no delay.
    if (!l.isValid() || l.date() <= QDate(1899, 12, 31)) return 0;
    // Due on 5 March and today 8 March gives 3; a due date still ahead gives a negative
    // difference, returned as 0.
    const qint64 d = l.date().daysTo(core::today());
    return d > 0 ? int(d) : 0;
}

QString TPrPlanApmaks::KlFullNos() {
    const auto lauks = [this](const char* n) { return ReportSQL.field(QString::fromLatin1(n)).asString().trimmed(); };
    QString t = ReportSQL.field(u"KLIENTS").asString();
    // An empty part is skipped together with its prefix, so no stray separators appear. The text
    // so far is trimmed first, which removes padding before the slash.
    const auto pielikt = [&t](const QString& prieks, const QString& v) {
        if (!v.isEmpty()) t = t.trimmed() + prieks + v;
    };
    pielikt(QStringLiteral("/"), lauks("TELEFONS"));
    pielikt(QStringLiteral("/Reģ.Nr."), lauks("REGNR"));
    pielikt(QStringLiteral("/Mob.t."), lauks("MOBTELEFONS"));
    const double max = ReportSQL.field(u"MAXPARADS").asDouble();
    // A limit of 0 or less is not shown; the currency variant's query returns 0 to keep this part
    // out.
    if (max > 0) pielikt(QStringLiteral("/MAX parāds="), core::formatFloat(QStringLiteral("0.00"), max));
    pielikt(QStringLiteral("/"), lauks("ADRESE"));
    pielikt(QStringLiteral("/"), lauks("ADRESE2"));
    // Only agent keys above 1 are shown; a client with key 0, 1 or null gets no agent part.
    if (ReportSQL.field(u"ISKLAGENTS").asInt() > 1) pielikt(QStringLiteral("/Aģents:"), lauks("AGENTS"));
    // Cut to 80 characters from the left, so in a long line the agent and the addresses are lost
    // first and the name stays.
    return t.left(80);
}

// A line without a rest is left out; the client's line stands above the first printed line of each
// client, also in the ordering by due date where no footer separates them.
bool TPrPlanApmaks::DetalaDrukajama() {
    // Must come before the client is remembered: if a client's first waybill is fully paid and the
    // second has a rest of 50, the heading then still prints above the second.
    if (Parads() < m_slieksnis) return false;
    const qint64 k = ReportSQL.field(u"ISKLIENT").asInt64();
    const bool jauns = k != m_pedejaisKlients;
    // This makes the method depend on its earlier calls: asked twice about the same line, it would
    // answer the second time without the client's heading.
    m_pedejaisKlients = k;
    m_klientaRinda->enabled = jauns;
    // The client's line takes 0.5 to 4.5, so the fields move down to 5 and the band grows to 9 (5
    // + 4). Both values are set on each printed line, as the band keeps those of the line before.
    const double augsa = jauns ? 5 : 0.5;
    for (const QString& s : PlanSlejas)
        if (rep::Element* e = QRBand2->element(s)) e->top = augsa;
    QRBand2->height = jauns ? 9 : 4.5;
    return true;
}

// Defines the columns and writes two lines above the data. The names are the keys EksportaRinda
// fills, so their spelling must stay the same in both methods.
void TPrPlanApmaks::EksportaKolonnas(TExcelExport& e) {
    for (const char* n : {"Klienta_nosaukums", "Pavadzīmes_datums", "Pavadzīmes_numurs", "Pavadzīmes_serija",
                          "Pasūtījuma_numurs"})
        e.AddColumn(QString::fromUtf8(n), 1);
    for (const char* n : {"Kopsumma", "Apmakātā_summa", "Atgrieztā_summa", "Parāda_summa", "Noilguma_parāda_summa"})
        e.AddColumn(QString::fromUtf8(n), 6, QStringLiteral("#0.00"));
    e.AddColumn(QStringLiteral("Apmaksāt_līdz_datums"), 1);
    e.AddColumn(QStringLiteral("Kavētās_dienas"), 1);
    e.AddColumn(QStringLiteral("MaxParads"), 6, QStringLiteral("0.00"));
    // the title and the day of the delays above the lines
    e.SetValue(QStringLiteral("Klienta_nosaukums"), QuickRep1.title);
    // A failed insert sets EksportsApturets and leaves before the second heading line is tried.
    if (!e.InsertLine()) {
        EksportsApturets = true;
        return;
    }
    // The caption carries the day only after Sagatavot has set it; if the element is missing, an
    // empty text is written.
    const rep::Element* h = QuickRep1.element(QStringLiteral("HDKavetasDienas"));
    e.SetValue(QStringLiteral("Klienta_nosaukums"), h ? h->caption : QString());
    if (!e.InsertLine()) EksportsApturets = true;
}

// Sets the current row's cells from the same methods as the printed line; it neither inserts the
// line nor tests whether there is a rest.
void TPrPlanApmaks::EksportaRinda(TExcelExport& e) {
    // A missing date becomes an empty text.
    const auto datums = [this](const char* n) {
        const QDateTime d = ReportSQL.field(QString::fromLatin1(n)).asDateTime();
        return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    e.SetValue(QStringLiteral("Klienta_nosaukums"), KlFullNos());
    e.SetValue(QStringLiteral("Pavadzīmes_datums"), datums("DAT_PAVADZ"));
    e.SetValue(QStringLiteral("Pavadzīmes_numurs"), ReportSQL.field(u"NR_PAVADZ").asString());
    e.SetValue(QStringLiteral("Pavadzīmes_serija"), ReportSQL.field(u"PZ_SERIJA").asString());
    e.SetValue(QStringLiteral("Pasūtījuma_numurs"), ReportSQL.field(u"PASUT_NR").asString());
    e.SetSkaitlis(QStringLiteral("Kopsumma"), ReportSQL.field(u"KOPSUMMA").asDouble());
    // An order's paid cell is emptied, as on paper, so that it does not read as 0 paid.
    if (ReportSQL.field(u"FLAG").asInt() == 3)
        e.SetTukss(QStringLiteral("Apmakātā_summa"));
    else
        e.SetSkaitlis(QStringLiteral("Apmakātā_summa"), Apmaksats());
    e.SetSkaitlis(QStringLiteral("Atgrieztā_summa"), ReportSQL.field(u"ATGPRECSUM").asDouble());
    e.SetSkaitlis(QStringLiteral("Parāda_summa"), Parads());
    e.SetSkaitlis(QStringLiteral("Noilguma_parāda_summa"), NoilgParads());
    e.SetValue(QStringLiteral("Apmaksāt_līdz_datums"), datums("APM_LIDZ"));
    // No delay is written as 0 here, while the printed column stays empty.
    e.SetValue(QStringLiteral("Kavētās_dienas"), QString::number(Kavetas()));
    e.SetSkaitlis(QStringLiteral("MaxParads"), ReportSQL.field(u"MAXPARADS").asDouble());
}

// These are the first 11 columns of the query. OrderBy counts positions after them (the document's
// date is 14), so adding or removing one shifts its numbers and must be repeated in the currency
// variant's own list. AGENTS needs the join to N_AGENTS.
QString TPrPlanApmaks::KlientaKolonnas() {
    return QStringLiteral("N_KLIENT.GNOS KLIENTS, N_KLIENT.ISN ISKLIENT, N_KLIENT.TELEFONS, N_KLIENT.ADRESE, "
                          "N_KLIENT.ADRESE2, N_KLIENT.KLKOMENT, N_KLIENT.MOBTELEFONS, N_KLIENT.REGNR, "
                          "N_KLIENT.MAXPARADS, N_KLIENT.ISKLAGENTS, N_AGENTS.GNOS AGENTS");
}

// The base constructor has already built the layout, so the elements changed here exist and are
// used without a null test.
TPrPlanApmaksValuta::TPrPlanApmaksValuta(db::Connection& db)
    : TPrPlanApmaks(db, QStringLiteral("PrPlanApmaksValuta"), QStringLiteral("PLĀNOJĀMĀS APMAKSAS VALŪTĀ")) {
    // Lines with a rest from 0.001 up are printed here, against 0.005 in the base report.
    m_slieksnis = 0.001;
    m_tuksaBezApmaksas = true;
    QuickRep1.element(QStringLiteral("ShNrPavadzTitle"))->caption = QStringLiteral("Pavadzīmes numurs");
    // The order number's field and title are only switched off; the other columns keep their
    // places.
    for (const char* n : {"PASUT_NR", "PASUT_NRTitle"})
        QuickRep1.element(QString::fromLatin1(n))->enabled = false;
}

// The three names are reported as handled but not stored, so through here the members keep their
// defaults: received waybills, no orders, no threshold. Parametri then binds only the ATL
// conditions, the one set this query contains.
bool TPrPlanApmaksValuta::Opcija(const QString& n, const QVariant& v) {
    // the waybill kind, the orders and the delay threshold are not this report's
    if (n == QLatin1String("PavadzVeids") || n == QLatin1String("ArPasutijumiem") ||
        n == QLatin1String("KavetasDienas"))
        return true;
    return TPrPlanApmaks::Opcija(n, v);
}

// The client card's registration number, limit and agent are not part of this client line. A missing
// paid or returned sum counts as 0; the returned sum is kept in the base currency and turned into the
// waybill's before the rest is counted.
QString TPrPlanApmaksValuta::BazesSql() const {
    // Returns the base query's 21 columns in the same order, since OrderBy sorts by position and
    // the figure methods read by name. A payment of 110 at rate 1.1 counts as 100; with a null or
    // 0 rate it counts as 110, which also avoids dividing by 0. For a waybill of 200 in base
    // currency and 220 in its own, a return of 50 becomes 50 * 220 / 200 = 55. The period, payment
    // and approval conditions follow the base query for received waybills, while the returns
    // filter compares base currency sums.
    return QStringLiteral(
               "SELECT N_KLIENT.GNOS KLIENTS, N_KLIENT.ISN ISKLIENT, N_KLIENT.TELEFONS, N_KLIENT.ADRESE, "
               "N_KLIENT.ADRESE2, N_KLIENT.KLKOMENT, N_KLIENT.MOBTELEFONS, CAST(NULL AS VARCHAR(15)) REGNR, "
               "CAST(0 AS DOUBLE PRECISION) MAXPARADS, 0 ISKLAGENTS, CAST(NULL AS VARCHAR(100)) AGENTS, "
               "O_PAVADZ.NR_PAVADZ, CAST('' AS VARCHAR(30)) PZ_SERIJA, O_PAVADZ.DAT_PAVADZ, O_PAVADZ.APM_LIDZ, "
               "O_PAVADZ.VALUTARPVNSUM KOPSUMMA, "
               "CASE WHEN O_PAVADZ.KOPSUMMA <> 0 THEN COALESCE(O_PAVADZ.ATGPRECSUM, 0) * "
               "O_PAVADZ.VALUTARPVNSUM / O_PAVADZ.KOPSUMMA ELSE COALESCE(O_PAVADZ.ATGPRECSUM, 0) END ATGPRECSUM, "
               "O_PAVADZ.ISN ISPAVADZ, CAST(' ' AS VARCHAR(100)) PASUT_NR, 1 FLAG, "
               "(SELECT SUM(CASE WHEN COALESCE(O_APMAKS.VAL_KURSS, 0) = 0 THEN O_APMPAV.SUMMA "
               "ELSE O_APMPAV.SUMMA / O_APMAKS.VAL_KURSS END) FROM O_APMPAV "
               "JOIN O_APMAKS ON O_APMAKS.ISN = O_APMPAV.ISAPMAKS WHERE O_APMPAV.ISPAVADZ = O_PAVADZ.ISN "
               "AND O_APMAKS.SANEM_IZR = 1 AND O_APMAKS.APMAKS_DAT < :DATBEIGAS "
               "AND O_APMPAV.NR_PAVADZ <> '*******') APMAKSATS "
               "FROM O_PAVADZ JOIN N_KLIENT ON O_PAVADZ.ISKLIENT = N_KLIENT.ISN "
               "WHERE %1 >= :DATNO AND %1 < :DATBEIGAS AND O_PAVADZ.KOPSUMMA - 0.005 > "
               "COALESCE(O_PAVADZ.ATGPRECSUM, 0)")
               .arg(PeriodaKolonna(QStringLiteral("O_PAVADZ"))) +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVADZ")) +
           Atlase(AgentuWhere, QStringLiteral("O_PAVADZ"), QStringLiteral("ATL"));
}
