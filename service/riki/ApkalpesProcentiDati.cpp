/*
 * Supplies the commission window with its data: reads and stores the rates, keeps the fee goods
 * lists in the registry, builds the client select and works out each row's computed values.
 * ApkalpesRekini::Lasit reads the invoiced sums of all clients in one query, and
 * AprekinatApkalpesRindu then combines them with one client's fees and rates without touching the
 * database. The rates travel in one fixed order, shared by the column names and AgentuLikmes.
 */
#include "service/riki/ApkalpesProcentiDati.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Datumi.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"

#include <QDateTime>
#include <QSet>

namespace {

// Must run in the same order as AgentuLikmes: reading and storing both pair the two by index. The
// names also serve as parameter names in the UPDATE.
const char* const kLikmes[8] = {"APKALPE_PROC",  "UZTURESANA_PROC",  "POS_PROC",  "CITS_PROC",
                                "APKALPE_PROC2", "UZTURESANA_PROC2", "POS_PROC2", "CITS_PROC2"};
// Ascending order matters: summa() takes the first range long enough, and the query in Lasit uses
// the last one, NO3, as its lower bound.
constexpr int kMenesi[4] = {1, 3, 6, 12};

// Unrounded, so the caller rounds the four parts once, as a sum: service 200 at 5 % and
// maintenance 100 at 10 % give 10 + 10 = 20.
double Komisija(double apkalpe, double uzturesana, double pos, double cits, const ApkalpesLikmes& l) {
    return apkalpe / 100 * l.apkalpe + uzturesana / 100 * l.uzturesana + pos / 100 * l.pos +
           cits / 100 * l.cits;
}

} // namespace

// The pointers lead into `p` itself: writing through them fills it, and they last only as long as
// it does.
std::array<double*, 8> AgentuLikmes(AgentuProcenti& p) {
    return {&p.pirmais.apkalpe, &p.pirmais.uzturesana, &p.pirmais.pos, &p.pirmais.cits,
            &p.otrais.apkalpe,  &p.otrais.uzturesana,  &p.otrais.pos,  &p.otrais.cits};
}

QString ApkalpesProcentuAtslega() {
    return QStringLiteral("\\ApkalpesProcenti");
}

AgentuProcenti LasitAgentuProcentus(db::Connection& c) {
    AgentuProcenti p;
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < 8; ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + QString::fromLatin1(kLikmes[i]);
    db::Query q(c, sql + QStringLiteral(" FROM N_ISI2"));
    q.open();
    if (q.eof()) return p;
    const auto likmes = AgentuLikmes(p);
    for (int i = 0; i < 8; ++i)
        *likmes[size_t(i)] = q.field(i).asDouble();
    return p;
}

// The right is demanded before the transaction starts, and an exception from the UPDATE skips
// commit(). With no WHERE the rates go to every row of N_ISI2, while LasitAgentuProcentus takes
// the first.
void SaglabatAgentuProcentus(db::Connection& c, const Lietotajs& l, const AgentuProcenti& p) {
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    // a transaction of its own: the shared one may hold another window's unsaved work
    const auto t = c.newTransaction();
    db::SaveScope save(*t);
    QString sql = QStringLiteral("UPDATE N_ISI2 SET ");
    for (int i = 0; i < 8; ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + QString::fromLatin1(kLikmes[i]) +
               QStringLiteral(" = :") + QString::fromLatin1(kLikmes[i]);
    db::Query q(c, sql, t.get());
    AgentuProcenti v = p;
    const auto likmes = AgentuLikmes(v);
    for (int i = 0; i < 8; ++i)
        q.setParam(QString::fromLatin1(kLikmes[i]), *likmes[size_t(i)]);
    q.exec();
    save.commit();
}

QString PrecuSaraksts(const QList<qint64>& atslegas) {
    QStringList r;
    for (qint64 k : atslegas)
        r << QString::number(k);
    return r.join(QLatin1Char(','));
}

// Parts that are no positive whole number are dropped, and a repeated key keeps its first place:
// "12, 15,x,0,12" gives 12 and 15. The window reads its saved group filter with this too.
QList<qint64> PrecuAtslegas(const QString& teksts) {
    QList<qint64> r;
    for (const QString& d : teksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 k = d.trimmed().toLongLong(&ok);
        if (ok && k > 0 && !r.contains(k)) r << k;
    }
    return r;
}

ApkalpesPreces LasitApkalpesPreces() {
    ApkalpesPreces p;
    reg::RegKey r;
    if (!r.openKey(reg::root() + ApkalpesProcentuAtslega(), false)) return p;
    for (auto [vards, saraksts] :
         {std::pair{"MenesaPreces", &p.menesa}, std::pair{"PeriodaPreces", &p.perioda},
          std::pair{"PeriodaMenesaPreces", &p.periodaMenesa}}) {
        const QString nosaukums = QString::fromLatin1(vards);
        if (!r.valueExists(nosaukums)) continue;
        const QList<qint64> k = PrecuAtslegas(r.readString(nosaukums));
        if (!k.isEmpty()) *saraksts = k;
    }
    return p;
}

// An empty list is written as an empty text, which LasitApkalpesPreces reads back as the default
// list. When the key does not open, nothing is written.
void SaglabatApkalpesPreces(const ApkalpesPreces& p) {
    reg::RegKey r;
    if (!r.openKey(reg::root() + ApkalpesProcentuAtslega(), true)) return;
    r.writeString(QStringLiteral("MenesaPreces"), PrecuSaraksts(p.menesa));
    r.writeString(QStringLiteral("PeriodaPreces"), PrecuSaraksts(p.perioda));
    r.writeString(QStringLiteral("PeriodaMenesaPreces"), PrecuSaraksts(p.periodaMenesa));
}

QString LicencesPeriods(int kods) {
    switch (kods) {
    case 0:
        return QStringLiteral("Mēnesis");
    case 1:
        return QStringLiteral("Ceturksnis");
    case 2:
        return QStringLiteral("Pusgads");
    case 3:
        return QStringLiteral("Gads");
    default:
        return QString();
    }
}

// Code 0 and any code outside the table, such as the -1 the window passes for a null period, count
// as one month.
int LicencesMenesi(int kods) {
    switch (kods) {
    case 1:
        return 3;
    case 2:
        return 6;
    case 3:
        return 12;
    default:
        return 1;
    }
}

void IestatitApkalpesSarakstu(db::DataSet& ds, const ApkalpesAtlase& a) {
    db::Condition cond;
    if (!a.visi)
        cond.addAnyOf({db::Term{QStringLiteral("ISKLAGENTS"), db::Op::Equal, {db::Value(a.agents)}},
                       db::Term{QStringLiteral("ISAGENTS2"), db::Op::Equal, {db::Value(a.agents)}}});
    if (!a.grupas.isEmpty()) {
        std::vector<db::Value> g;
        for (qint64 k : a.grupas)
            g.emplace_back(k);
        cond.add(QStringLiteral("ISKLGRUPA"), db::Op::In, std::move(g));
    }
    const db::ColumnList kol{QStringLiteral("ISKLAGENTS"), QStringLiteral("ISAGENTS2"),
                             QStringLiteral("ISKLGRUPA")};
    // The last selection's parameters are cleared first, since the new text may have fewer of
    // them; the new values are set after the text that names them.
    ds.close();
    ds.clearParams();
    ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS AS KLIENTS, "
                                   "COALESCE(APKALPE_SK, 0) * COALESCE(APKALPE_CENA, 0) AS APKALPE, "
                                   "COALESCE(UZTURESANA_SK, 0) * COALESCE(UZTURESANA_CENA, 0) AS UZTURESANA, "
                                   "COALESCE(POS_SK, 0) * COALESCE(POS_CENA, 0) AS POS, "
                                   "COALESCE(CITS_SK, 0) * COALESCE(CITS_CENA, 0) AS CITS, "
                                   "LICPERIODS, ISKLAGENTS, ISAGENTS2 FROM N_KLIENT WHERE ISN <> 1") +
                    cond.andSql(kol) + QStringLiteral(" ORDER BY GNOS, ISN"));
    const db::Params parametri = cond.params();
    for (const auto& [vards, vertiba] : parametri.items())
        ds.setParam(vards, vertiba);
}

ApkalpesRekini ApkalpesRekini::Lasit(db::Connection& c, const ApkalpesPreces& preces, const QDate& datums) {
    ApkalpesRekini r;
    r.m_preces = preces;
    QSet<qint64> visas;
    // Gathered in a set because a key may stand in several lists: each item is read once, and
    // summa() adds it wherever a list names it.
    for (const QList<qint64>* l : {&preces.menesa, &preces.perioda, &preces.periodaMenesa})
        for (qint64 k : *l)
            visas.insert(k);
    if (visas.isEmpty() || !datums.isValid()) return r;
    std::vector<db::Value> atslegas;
    for (qint64 k : visas)
        atslegas.emplace_back(k);
    db::Condition cond;
    cond.add(QStringLiteral("ISPRECE"), db::Op::In, std::move(atslegas));
    // the whole days from each range's first to the report date: four ranges in one reading
    QString sql = QStringLiteral("SELECT P.ISKLIENT, R.ISPRECE");
    // Each range gets its own column in one pass over the lines. The percentages multiply on top
    // of each other and a null one counts as 0: price 10 x quantity 2 with 21 in NODOKLIS gives
    // 24.20.
    for (int i = 0; i < 4; ++i)
        sql += QStringLiteral(", SUM(CASE WHEN P.DATUMS >= :NO%1 THEN R.CENA * R.DAUDZUMS * "
                              "(1 + COALESCE(R.NODOKLIS, 0) / 100) * (1 + COALESCE(R.PIECENOJ, 0) / 100) * "
                              "(1.00 + COALESCE(R.SKONTO_ATL, 0) / 100.00) ELSE 0 END)")
                   .arg(i);
    sql += QStringLiteral(" FROM O_PRCOUT R JOIN O_PAVOUT P ON P.ISN = R.ISPAVOUT WHERE P.DATUMS >= :NO3 AND "
                          "P.DATUMS < :LIDZ") +
           cond.andSql(db::ColumnList().add(QStringLiteral("ISPRECE"), QStringLiteral("R.ISPRECE"))) +
           QStringLiteral(" GROUP BY P.ISKLIENT, R.ISPRECE");
    db::Query q(c, sql);
    // With a report date of 15 May the one-month range starts on 15 April at 0:00 and LIDZ is 16
    // May at 0:00, itself excluded, so sales at any hour of 15 May count.
    for (int i = 0; i < 4; ++i)
        q.setParam(QStringLiteral("NO%1").arg(i),
                   QDateTime(PieskaititMenesus(-kMenesi[i], datums), QTime(0, 0)));
    q.setParam(u"LIDZ", QDateTime(datums.addDays(1), QTime(0, 0)));
    cond.bind(q);
    for (q.open(); !q.eof(); q.next()) {
        Summas s{};
        for (int i = 0; i < 4; ++i)
            s[size_t(i)] = q.field(2 + i).asDouble();
        r.m_summas[q.field(0).asInt64()][q.field(1).asInt64()] = s;
    }
    return r;
}

// Picks the shortest stored range that covers `menesi`: 6 passes over 1 and 3 and stops at index
// 2; anything above 12 ends at the 12-month range. A client or item without sales adds nothing.
double ApkalpesRekini::summa(qint64 klients, const QList<qint64>& preces, int menesi) const {
    const auto k = m_summas.constFind(klients);
    if (k == m_summas.cend()) return 0;
    int i = 0;
    while (i < 3 && kMenesi[i] < menesi)
        ++i;
    double s = 0;
    for (qint64 p : preces) {
        const auto v = k->constFind(p);
        if (v != k->cend()) s += (*v)[size_t(i)];
    }
    return s;
}

double ApkalpesRekini::menesi(qint64 klients) const {
    return core::roundMoney(summa(klients, m_preces.menesa, 1));
}

// A quarterly client (code 1) gets three months of the period goods plus one month of the
// month-only goods, rounded once after adding.
double ApkalpesRekini::perioda(qint64 klients, int licPeriods) const {
    return core::roundMoney(summa(klients, m_preces.perioda, LicencesMenesi(licPeriods)) +
                            summa(klients, m_preces.periodaMenesa, 1));
}

// With one agent chosen, a client who has that agent in both places gets both commissions. The
// maintenance fee is monthly, so 30 at code 1 (quarter) gives 90 for the period.
ApkalpesRinda AprekinatApkalpesRindu(double apkalpe, double uzturesana, double pos, double cits,
                                     int licPeriods, qint64 agents1, qint64 agents2, qint64 klients,
                                     const ApkalpesAtlase& a, const AgentuProcenti& p,
                                     const ApkalpesRekini& r) {
    ApkalpesRinda v;
    if (a.visi || agents1 == a.agents)
        v.procenti1 = core::roundMoney(Komisija(apkalpe, uzturesana, pos, cits, p.pirmais));
    if (a.visi || agents2 == a.agents)
        v.procenti2 = core::roundMoney(Komisija(apkalpe, uzturesana, pos, cits, p.otrais));
    v.uzturPerioda = core::roundMoney(uzturesana * LicencesMenesi(licPeriods));
    v.izrakstMenesi = r.menesi(klients);
    v.izrakstPerioda = r.perioda(klients, licPeriods);
    return v;
}
