/*
 * Gives reports on goods group limits their common parts: SQL fragments for filters and parent
 * groups, the limit texts, and the printed and exported figures. PirmsVaicajuma loads the limit
 * texts, and GrupasLimits picks one department's number out of such a text. Rows that do not print
 * themselves feed the sums made by Summa, from which SkaitluRinda prints sales, turnover days,
 * stock, limit and difference. AtlasesSaite and ApstiprinasanasSaite put parameters into the SQL
 * that Parametri must then fill.
 */
#include "reports/stock/PrGrupuLimitiAtskaite.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <QDateTime>

TPrGrupuLimitiAtskaite::TPrGrupuLimitiAtskaite(db::Connection& db, const QString& name,
                                               const QString& caption)
    : TPrKrajumuAtskaite(db, name, caption, false) {
    Ainava();
    QRBand5->element(QStringLiteral("QRSysData3"))->font.setBold(true);
    lbApstiprin =
        QRBand5->addLabel(QStringLiteral("lbApstiprin"), 120, 9, 80, 4, QStringLiteral("Visas operācijas"));
    lbApstiprin->font = rep::defaultFont(8, true);
    RaditKlientus();
    QuickRep1.element(QStringLiteral("KlientuAtlaseTeksts"))->caption =
        QStringLiteral("Klients no zovade (piegādātājs) :");
    // single rows never print: only group lines and totals
    QRBand2->enabled = false;
    QRBand2->height = 0;
    QRBand3->height = 10;
}

// Finds a department's limit in a text such as "3,150|12,80|". For department 12 the key "12,"
// fails at "3,150", matches after the first "|" and gives 80. Department 2 gets 0, because its key
// "2," is compared only with the start of an entry. The first matching entry wins.
double TPrGrupuLimitiAtskaite::GrupasLimits(const QString& teksts, int nodala) {
    const QString atslega = QString::number(nodala) + QLatin1Char(',');
    qsizetype i = 0;
    while (i < teksts.size()) {
        // an entry begins the text or follows a "|": the key must be the whole of its digits
        if (teksts.mid(i, atslega.size()) == atslega) {
            // The closing "|" must lie within 100 characters of the entry's start; an entry
            // without one gives 0.
            const QString ieraksts = teksts.mid(i, 100);
            const qsizetype beigas = ieraksts.indexOf(QLatin1Char('|'));
            if (beigas < 0) return 0;
            return core::toNumber(ieraksts.mid(atslega.size(), beigas - atslega.size()).trimmed(), 0);
        }
        const qsizetype nakamais = teksts.indexOf(QLatin1Char('|'), i);
        if (nakamais < 0) break;
        i = nakamais + 1;
    }
    return 0;
}

// Days the stock lasts at the period's rate of sale: 30 days, stock 200 and sales 100 give 30 *
// 200 / 100 = 60. Zero or negative sales give no value, which Apgrozamiba turns into an empty
// text.
std::optional<double> TPrGrupuLimitiAtskaite::ApgrozamibasDienas(int dienas, double atlikums,
                                                                 double realizets) {
    if (realizets <= 0) return std::nullopt;
    return dienas * atlikums / realizets;
}

QString TPrGrupuLimitiAtskaite::Apgrozamiba(double atlikums, double realizets, const char16_t* maska) const {
    const std::optional<double> d = ApgrozamibasDienas(Dienas(), atlikums, realizets);
    return d ? core::formatFloat(maska, *d) : QString();
}

// The text begins with AND, so it must follow a condition already in the query. The department
// filter is applied to the column passed in nodala.
QString TPrGrupuLimitiAtskaite::AtlasesSaite(const QString& nodala) const {
    const db::Condition a = Atlase();
    return a.isEmpty() ? QString() : QStringLiteral(" AND ") + a.sql(KrajumuKolonnas(nodala));
}

// With 1 it keeps rows whose column is not T; null is tested apart because in SQL a comparison
// with NULL is not true and those rows would drop out. With 2 it keeps exactly T. Other values add
// no condition.
QString TPrGrupuLimitiAtskaite::ApstiprinasanasSaite(const QString& kolonna) const {
    if (Apstiprinasana == 1)
        return QStringLiteral(" AND (%1 <> :APST OR %1 IS NULL OR %1 = '')").arg(kolonna);
    if (Apstiprinasana == 2) return QStringLiteral(" AND %1 = :APST").arg(kolonna);
    return {};
}

// A group whose ISPARENT is null or 0 goes under the group with ISN 1; an ISPARENT of 7 stays 7.
// Both joins are inner, so rows without a group, or with a parent that does not exist, fall out of
// the result.
QString TPrGrupuLimitiAtskaite::GrupuSaites(const QString& grupa) {
    return QStringLiteral(" JOIN N_PRGRUP ON %1 = N_PRGRUP.ISN JOIN N_PRGRUP N_PARENT ON "
                          "N_PARENT.ISN = IIF(COALESCE(N_PRGRUP.ISPARENT, 0) = 0, 1, N_PRGRUP.ISPARENT)")
        .arg(grupa);
}

TPrGrupuLimitiAtskaite::GrupuSaraksts TPrGrupuLimitiAtskaite::LasitGrupas() {
    GrupuSaraksts s;
    // The subselect only renames ISN so that the joins of GrupuSaites fit. Sorting by parent code,
    // name and key first keeps the groups of one parent together, and the keys settle equal codes
    // and names.
    db::Query g(
        Savienojums(),
        QStringLiteral("SELECT N_PRGRUP.GNOS, N_PRGRUP.GRUPKOD, N_PRGRUP.ISN, N_PARENT.GRUPKOD, "
                       "N_PARENT.GNOS, N_PRGRUP.ISPARENT, N_PARENT.ISN FROM (SELECT ISN ISPRGRUPA FROM "
                       "N_PRGRUP) X") +
            GrupuSaites(QStringLiteral("X.ISPRGRUPA")) + QStringLiteral(" ORDER BY 4, 5, 7, 2, 1, 3"),
        &Lasisana());
    for (g.open(); !g.eof(); g.next()) {
        // Taken before the row is added, when the size equals the index the row is about to get.
        s.vieta.insert(g.field(2).asInt(), int(s.rindas.size()));
        s.rindas.push_back(g.rowValues());
    }
    return s;
}

void TPrGrupuLimitiAtskaite::PirmsVaicajuma() {
    static const char* const statusi[] = {"Visas operācijas", "Tikai apstiprinātās operācijas",
                                          "Tikai neapstiprinātās operācijas"};
    const int a = Apstiprinasana;
    lbApstiprin->caption = QString::fromUtf8(statusi[a == 1 || a == 2 ? a : 0]);
    // Reloaded on each run, so limits changed or removed since the last one take effect.
    m_limiti.clear();
    db::Query q(Savienojums(), QStringLiteral("SELECT ISN, MAX_ATLIKUMS FROM N_PRGRUP WHERE "
                                              "MAX_ATLIKUMS IS NOT NULL"));
    for (q.open(); !q.eof(); q.next())
        m_limiti.insert(q.field(0).asInt(), q.field(1).asString());
}

void TPrGrupuLimitiAtskaite::Parametri() {
    const db::Params vertibas = Atlase().params();
    for (const auto& [nosaukums, vertiba] : vertibas.items())
        ReportSQL.setParam(nosaukums, vertiba);
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DATPEC"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
    const int a = Apstiprinasana;
    // Same test as in ApstiprinasanasSaite: for other values its text contains no :APST.
    if (a == 1 || a == 2) ReportSQL.setParam(QStringLiteral("APST"), QStringLiteral("T"));
}

void TPrGrupuLimitiAtskaite::EksportaKolonnas(TExcelExport& e) {
    const struct {
        const char* nosaukums;
        int veids;
    } kolonnas[] = {{"Parent_grupas_kods", 1},     {"Parent_grupas_nosaukums", 1}, {"Grupas_kods", 1},
                    {"Precu_grupas_nosaukums", 1}, {"Realiz_Iep_cenas", 6},        {"Apgrozamiba_Dienas", 1},
                    {"Atlik_Iep_cenas", 6},        {"Grupas_Limits", 6},           {"Starpiba", 6},
                    {"Parent_Summa_Iep_Cenas", 6}, {"Parent_Grupas_Limits", 6},    {"Parent_Starpiba", 6}};
    for (const auto& k : kolonnas)
        e.AddColumn(QString::fromLatin1(k.nosaukums), k.veids);
}

// Writes one workbook line, either a parent group's totals or a single group's figures, each kind
// in its own columns; without a workbook it does nothing. The difference is stock minus limit, so
// 120 against 100 gives 20, and a positive number means the limit is exceeded.
void TPrGrupuLimitiAtskaite::Ierakstit(const LimitaRinda& r) {
    if (!Eksports) return;
    const auto skaitlis = [this](const char* k, double v) {
        Eksports->SetSkaitlis(QString::fromLatin1(k), v);
    };
    if (r.parentRinda) {
        skaitlis("Parent_Summa_Iep_Cenas", r.parentSumma);
        skaitlis("Parent_Grupas_Limits", r.parentLimits);
        skaitlis("Parent_Starpiba", r.parentSumma - r.parentLimits);
    } else {
        Eksports->SetValue(QStringLiteral("Parent_grupas_kods"), r.parentKods);
        Eksports->SetValue(QStringLiteral("Parent_grupas_nosaukums"), r.parentNosaukums);
        Eksports->SetValue(QStringLiteral("Grupas_kods"), r.kods);
        Eksports->SetValue(QStringLiteral("Precu_grupas_nosaukums"), r.nosaukums);
        skaitlis("Realiz_Iep_cenas", r.realizets);
        Eksports->SetValue(QStringLiteral("Apgrozamiba_Dienas"), r.apgrozamiba);
        skaitlis("Atlik_Iep_cenas", r.atlikums);
        skaitlis("Grupas_Limits", r.limits);
        skaitlis("Starpiba", r.atlikums - r.limits);
    }
    Eksports->InsertLine();
}

rep::Element* TPrGrupuLimitiAtskaite::Virsraksts(const QString& nosaukums, double x, double platums,
                                                 const QString& teksts) {
    rep::Element* l = QRBand3->addLabel(nosaukums, x, 0.5, platums, 9, teksts);
    l->font = rep::defaultFont(8, true);
    l->stretch = true;
    return l;
}

void TPrGrupuLimitiAtskaite::SkaitluVirsraksti() {
    const char* const virsraksti[] = {"Realiz.iep. c.bez PVN", "Zovade apgroz-dien", "Atlikums iep.cenās",
                                      "Grupas limits", "Starpība"};
    // SkaitluRinda uses the same positions and widths, which keeps each heading above its figures.
    for (int i = 0; i < 5; ++i)
        Virsraksts(QStringLiteral("QRLabel%1").arg(i + 3), SkX[i], SkPlatums[i],
                   QString::fromUtf8(virsraksti[i]))
            ->align = Qt::AlignRight;
}

rep::Sum* TPrGrupuLimitiAtskaite::Summa(const char* nosaukums, const char* lauks, rep::Group* g) {
    // the detail band prints nothing: every row counts
    rep::Sum* s = QuickRep1.addSum(QString::fromLatin1(nosaukums), QString::fromLatin1(lauks), g);
    s->includeSuppressed = true;
    return s;
}

void TPrGrupuLimitiAtskaite::SkaitluRinda(rep::Band* b, const QString& prefikss, rep::Sum* izr, rep::Sum* atl,
                                          std::function<double()> limits, const char16_t* apgrMaska,
                                          const QString& limMaska, bool trekns) {
    // The functions read the sums when evaluated, not here, so the sums and the text behind
    // apgrMaska must outlive this call. Turnover is worked out from the summed stock and sales, as
    // adding up the days of single groups would give another number. limits is called for both the
    // limit and the difference and must answer the same each time.
    const std::function<QVariant()> vertibas[] = {
        [izr] { return QVariant(izr->value()); },
        [this, izr, atl, apgrMaska] { return QVariant(Apgrozamiba(atl->value(), izr->value(), apgrMaska)); },
        [atl] { return QVariant(atl->value()); }, [limits] { return QVariant(limits()); },
        [atl, limits] { return QVariant(atl->value() - limits()); }};
    const QString maskas[] = {QStringLiteral("#0.000"), QString(), QStringLiteral("#0.000"), limMaska,
                              QStringLiteral("0.00")};
    for (int i = 0; i < 5; ++i) {
        rep::Element* e = b->addExpression(prefikss + QString::number(i + 1), SkX[i], 0.5, SkPlatums[i], 4,
                                           vertibas[i], maskas[i]);
        e->align = Qt::AlignRight;
        e->font = rep::defaultFont(8, trekns);
    }
}
