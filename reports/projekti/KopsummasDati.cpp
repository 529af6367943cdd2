/*
 * Gathers the payments and orders attached to projects and turns them into the projects' financial
 * totals. PiesaistitieDokumenti reads both kinds into one list of signed rows, and Kopsummas takes
 * such a list, splits it by sign and kind, and adds shared costs, markup and profit. Outgoing
 * amounts are negative all the way through, so results are formed by plain addition. The remaining
 * functions read a project's status and put it into words.
 */
#include "reports/projekti/KopsummasDati.h"
#include "common/data/Valodas.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "reports/projekti/ProjektiDati.h"
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace {

// A key listed twice is kept once, so no project is counted double. Keys are narrowed to int here
// and have to fit its range.
QSet<int> kopa(const QList<qint64>& keys) {
    QSet<int> r;
    for (qint64 k : keys)
        r.insert(int(k));
    return r;
}

// Both ends are included by the BETWEEN in the queries, so the end is set to the last millisecond
// of its day and documents with a time on that day still count.
db::Params periodaParametri(const QDate& no, const QDate& lidz) {
    db::Params p;
    p.set("DAT_NO", QDateTime(no, QTime(0, 0)));
    p.set("DAT_LIDZ", QDateTime(lidz, QTime(23, 59, 59, 999)));
    return p;
}

const QString ApmaksasSumma = QStringLiteral(
    "IIF(I.SUMMA_FLAG = 0, (COALESCE(A.APMAKS_SUM, 0) + COALESCE(A.PARPALIKUM, 0)) / 100 * I.SUMMAS_DALA, "
    "I.SUMMAS_DALA) * IIF(A.SANEM_IZR = 1, -1, 1)");
// The same rule for orders: 300 at a share of 25 gives 75, and -75 for an order to a supplier
// (PIEGADPIRCEJS 1).
const QString PasutijumaSumma = QStringLiteral("IIF(I.SUMMA_FLAG = 0, A.KOPSUMMA / 100 * I.SUMMAS_DALA, "
                                               "I.SUMMAS_DALA) * IIF(A.PIEGADPIRCEJS = 1, -1, 1)");

// The signed sum of payment attachments of the projects in the period; only expenses when asked.
double apmaksuSumma(db::Connection& c, const QList<qint64>& projekti, const QDate& no, const QDate& lidz,
                    bool tikaiIzdevumi) {
    double s = 0;
    // Each returned row is added to s, so the total holds even if the keys are read in several
    // portions.
    db::eachRowOfKeys(
        c, nullptr,
        QStringLiteral("SELECT SUM(") + ApmaksasSumma +
            QStringLiteral(") FROM O_PROJ_IZM I JOIN O_APMAKS A ON A.ISN = I.ISTABULA WHERE I.TABULA = "
                           "'O_APMAKS' AND A.APMAKS_DAT + 0 BETWEEN :DAT_NO AND :DAT_LIDZ") +
            (tikaiIzdevumi ? QStringLiteral(" AND A.SANEM_IZR = 1") : QString()) +
            QStringLiteral(" AND I.ISPROJEKTS IN (%1)"),
        kopa(projekti), periodaParametri(no, lidz), [&s](const db::Query& q) { s += q.field(0).asDouble(); });
    return s;
}
// (the "+ 0" on a document date keeps the server on the attachments' project index: a project's
// rows are few beside a period's documents)

} // namespace

std::vector<PiesaistitaRinda> PiesaistitieDokumenti(db::Connection& c, const QList<qint64>& projekti,
                                                    const QDate& no, const QDate& lidz,
                                                    PiesaistuKartiba kartiba) {
    std::vector<PiesaistitaRinda> r;
    // Runs the same query for either kind; just the date, number, amount and table differ. The
    // payment number is cast to text to match the order number.
    const auto lasit = [&](DokTabula t) {
        const bool apm = t == DokTabula::Apmaksa;
        // All six values go into one arg call, which does not search inserted text again. The "%1"
        // put in for %6 therefore survives as the place where eachRowOfKeys inserts the keys.
        const QString sql =
            QStringLiteral(
                "SELECT K.GNOS, %1, %2, %3, I.ISN, K.ISPROJFIN_CONST, K.ISN, I.ISPROJEKTS, I.GNOS FROM "
                "O_PROJ_IZM I JOIN %4 A ON A.ISN = I.ISTABULA JOIN N_KLIENT K ON K.ISN = A.ISKLIENT WHERE "
                "I.TABULA = '%5' AND %1 + 0 BETWEEN :DAT_NO AND :DAT_LIDZ AND I.ISPROJEKTS IN (%6)")
                .arg(apm ? QStringLiteral("A.APMAKS_DAT") : QStringLiteral("A.DATUMS"),
                     apm ? QStringLiteral("CAST(A.APMAKS_DOK AS VARCHAR(15))")
                         : QStringLiteral("A.NR_PAVADZ"),
                     apm ? ApmaksasSumma : PasutijumaSumma, TabulasVards(t), TabulasVards(t),
                     QStringLiteral("%1"));
        db::eachRowOfKeys(
            c, nullptr, sql, kopa(projekti), periodaParametri(no, lidz), [&](const db::Query& q) {
                // Columns are read by position, so the SELECT and this list must change together.
                // The kind t stands between columns 4 and 5.
                r.push_back({q.field(0).asString(), q.field(1).asDate(), q.field(2).asString(),
                             q.field(3).asDouble(), q.field(4).asInt64(), t, q.field(5).asInt64(),
                             q.field(6).asInt64(), q.field(7).asInt64(), q.field(8).asString()});
            });
    };
    lasit(DokTabula::Apmaksa);
    lasit(DokTabula::Pasutijums);
    // A stable sort: rows equal in the chosen column stay in the order in which they were read.
    std::stable_sort(r.begin(), r.end(), [kartiba](const PiesaistitaRinda& a, const PiesaistitaRinda& b) {
        // orders before payments, then the chosen column
        if (a.tabula != b.tabula) return a.tabula == DokTabula::Pasutijums;
        switch (kartiba) {
        case PiesaistuKartiba::Summa:
            return a.summa < b.summa;
        case PiesaistuKartiba::Datums:
            return a.datums < b.datums;
        case PiesaistuKartiba::Numurs:
            return a.numurs < b.numurs;
        case PiesaistuKartiba::Klients:
            return a.klients < b.klients;
        case PiesaistuKartiba::Noklusejums:
            break;
        }
        // Default order: client by name, then the newest document first, then the number.
        if (a.klients != b.klients) return a.klients < b.klients;
        if (a.datums != b.datums) return a.datums > b.datums;
        return a.numurs < b.numurs;
    });
    return r;
}

ProjektaStatuss ProjektaStatusaDati(db::Connection& c, qint64 isn) {
    ProjektaStatuss s;
    db::Query q(
        c, QStringLiteral("SELECT PABEIGTS, UZCENOJUMS, PIESK_IZMAKSA, PIESK_IZM_NAME, START_DATE, END_DATE, "
                          "KOMENTARS FROM N_PROJEKTS WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    // An unknown project returns the structure with its initial values.
    if (q.eof()) return s;
    s.pabeigts = q.field(0).asInt() == 1;
    s.uzcenojums = q.field(1).asDouble();
    s.pieskIzmaksa = q.field(2).asInt() == 1;
    s.pieskNosaukums = q.field(3).asString();
    s.sakums = q.field(4).asDate();
    s.beigas = q.field(5).asDate();
    s.komentars = q.field(6).asString();
    return s;
}

QString StatusaTeksts(const ProjektaStatuss& s) {
    // a project not yet given its dates shows none rather than the day-zero date
    const auto d = [](const QDate& x) {
        return x.isValid() && x != core::zeroDate() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    // A finished project shows both dates, an active one only its start; an unset date leaves its
    // place empty.
    return s.pabeigts ? TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("StatussPabeigts1"),
                                      QStringLiteral("Projekt statuss : PABEIGTS, periods:%1-%2"),
                                      {d(s.sakums), d(s.beigas)})
                      : TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("StatussAktivs1"),
                                      QStringLiteral("Projekt statuss : Aktīvs, sākts:%1"), {d(s.sakums)});
}

// One decimal is always shown: 12.5 gives "Uzcen.12.5%" with the text given here.
QString UzcenojumaTeksts(const ProjektaStatuss& s) {
    return TranslateLine(QStringLiteral("ProjektuFinVadiba"), QStringLiteral("Uzcenojums1"),
                         QStringLiteral("Uzcen.%1%"), {QString::number(s.uzcenojums, 'f', 1)});
}

// A period of the same length that ends on the day the given one begins: the 11th to the 21st
// spans 10 days and gives the 1st to the 11th.
std::pair<QDate, QDate> IeprieksejaisPeriods(const QDate& no, const QDate& lidz) {
    const qint64 garums = no.daysTo(lidz);
    return {no.addDays(-garums), no};
}

QList<qint64> PieskaitamoIzmaksuSaraksts(db::Connection& c) {
    QList<qint64> r;
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_PROJEKTS WHERE PIESK_IZMAKSA = 1"));
    q.open();
    QList<qint64> saknes;
    for (; !q.eof(); q.next())
        saknes << q.field(0).asInt64();
    // Each marked project brings in its subtree, and the keys gathered so far are passed along.
    // Should a key still occur twice, kopa drops it before the sums are read.
    for (qint64 s : saknes)
        r << ProjektaApakskoks(c, s, r);
    return r;
}

ProjektaKopsummas Kopsummas(db::Connection& c, qint64 projekts, const QDate& no, const QDate& lidz,
                            bool arPieskIzm, const std::vector<PiesaistitaRinda>& rindas, double uzcenojums) {
    ProjektaKopsummas k;
    const auto [ieprNo, ieprLidz] = IeprieksejaisPeriods(no, lidz);
    const QList<qint64> piesk = PieskaitamoIzmaksuSaraksts(c);
    // Without marked projects, or with project 0, the ratios keep their initial values and the
    // tree is not read.
    if (!piesk.isEmpty() && projekts != 0) {
        // Expenses are taken over the whole tree from the project's root, not for the chosen
        // project alone.
        const QList<qint64> sakne = ProjektaApakskoks(c, ProjektaSakne(c, projekts), {});
        // Marked projects' payments of -200 against tree expenses of -1000 give 0.2. A period
        // without expenses gives 0 instead of a division by zero.
        const auto attieciba = [&](const QDate& a, const QDate& b) {
            const double izd = apmaksuSumma(c, sakne, a, b, true);
            return izd != 0 ? apmaksuSumma(c, piesk, a, b, false) / izd : 0.0;
        };
        k.attiecibaTek = attieciba(no, lidz);
        k.attiecibaIepr = attieciba(ieprNo, ieprLidz);
    }
    // Payments go to the Fakts totals and orders to the Proj totals. A zero amount falls on the
    // expense side, where it changes nothing.
    for (const PiesaistitaRinda& r : rindas) {
        const bool apm = r.tabula == DokTabula::Apmaksa;
        (r.summa > 0 ? (apm ? k.ienakumiFakts : k.ienakumiProj) : (apm ? k.izdevumiFakts : k.izdevumiProj)) +=
            r.summa;
    }
    // Actual expenses use the ratio of the current period, projected ones that of the period
    // before it: -500 at 0.2 adds -100.
    if (arPieskIzm) {
        k.pieskFakts = k.izdevumiFakts * k.attiecibaTek;
        k.pieskProj = k.izdevumiProj * k.attiecibaIepr;
    }
    // Markup is charged on expenses together with the shared costs and is negative like them: -500
    // and -100 at 10 percent give -60.
    k.uzcenFakts = (k.izdevumiFakts + k.pieskFakts) * uzcenojums / 100;
    k.uzcenProj = (k.izdevumiProj + k.pieskProj) * uzcenojums / 100;
    // Costs are already negative, so everything is added: 1000 - 500 - 100 - 60 leaves 340, which
    // is 34 percent of the income.
    k.pelnaFakts = k.ienakumiFakts + k.izdevumiFakts + k.pieskFakts + k.uzcenFakts;
    k.pelnaProj = k.ienakumiProj + k.izdevumiProj + k.pieskProj + k.uzcenProj;
    // Without income there is nothing to divide by, and the percentage keeps its initial value.
    if (k.ienakumiFakts != 0) k.procFakts = k.pelnaFakts / k.ienakumiFakts * 100;
    if (k.ienakumiProj != 0) k.procProj = k.pelnaProj / k.ienakumiProj * 100;
    return k;
}
