#include "common/stock/KustibasKopa.h"

#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace {

// The line tables of the ledger, with the kinds of their rows.
struct KustibuTabula {
    const char* rindas;
    const char* veidi;
};
constexpr KustibuTabula kTabulas[] = {
    {"O_PRECE", "1"}, {"O_PRCOUT", "2"}, {"O_PARPRC", "3, 4"}, {"O_ATGPRC", "5, 6"}, {"O_PRATL_PRC", "7"}};

const KustibuTabula* Tabula(const QString& rindas) {
    for (const KustibuTabula& t : kTabulas)
        if (rindas == QLatin1String(t.rindas)) return &t;
    return nullptr;
}

void Izpildit(db::Connection& c, const QString& sql, const db::Condition& kuri = {},
              const db::Params& p = {}) {
    db::Query q(c, sql);
    kuri.bind(q);
    q.setParams(p);
    q.exec();
}

// The sums of the ledger rows `no` selects (FROM … WHERE …, alias K), taken out: what the sums' trigger
// writes for each deleted row, one row per key.
void AtnemtSummas(db::Connection& c, const QString& no, const db::Condition& kuri, const db::Params& p) {
    Izpildit(
        c,
        QStringLiteral("INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, "
                       "DAUDZUMS, IEP_SUMMA, PARD_SUMMA) SELECT K.ISPRECE, K.ISNODALA, ZV_MENESIS(K.DATUMS), "
                       "K.NELEGALIZ, K.ISSERTIF, -SUM(K.DAUDZUMS), -SUM(K.IEP_SUMMA), -SUM(K.PARD_SUMMA) %1 "
                       "AND K.VEIDS BETWEEN 1 AND 6 GROUP BY K.ISPRECE, K.ISNODALA, ZV_MENESIS(K.DATUMS), "
                       "K.NELEGALIZ, K.ISSERTIF")
            .arg(no),
        kuri, p);
    Izpildit(
        c,
        QStringLiteral("INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, "
                       "IEP_SUMMA, PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN) SELECT K.ISPRECE, "
                       "EXTRACT(YEAR FROM K.DATUMS), K.VEIDS, K.NELEGALIZ, -COUNT(*), -SUM(K.DAUDZUMS), "
                       "-SUM(K.IEP_SUMMA), -SUM(K.PARD_SUMMA), -SUM(K.CENAS_SUMMA), -SUM(K.IEP_SUMMA * (1 + "
                       "COALESCE(K.NODOKLIS, 0) / 100.0)), -SUM(K.PARD_SUMMA * (1 + COALESCE(K.NODOKLIS, 0) "
                       "/ 100.0)), -SUM(K.CENAS_SUMMA * (1 + COALESCE(K.NODOKLIS, 0) / 100.0)) %1 AND "
                       "K.VEIDS BETWEEN 1 AND 6 GROUP BY K.ISPRECE, EXTRACT(YEAR FROM K.DATUMS), K.VEIDS, "
                       "K.NELEGALIZ")
            .arg(no),
        kuri, p);
}

} // namespace

KustibasKopa::KustibasKopa(db::Connection& c) : m_c(c) {
    m_pieder = db::scalar<QString>(m_c, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_TRANSACTION', "
                                                       "'ZOVADE_KUSTIBAS_KOPA') FROM RDB$DATABASE"))
                   .isEmpty();
    if (m_pieder) iestatit("ZOVADE_KUSTIBAS_KOPA", true);
}

KustibasKopa::~KustibasKopa() {
    try {
        // a statement refused between the two halves of a by-set write leaves no trigger standing aside
        if (m_parbuve) iestatit("ZOVADE_KUSTIBAS_PARBUVE", false);
        if (m_pieder) iestatit("ZOVADE_KUSTIBAS_KOPA", false);
    } catch (const core::Error&) {
        // the transaction ends with the failure that got here; the variable ends with it
    }
}

void KustibasKopa::iestatit(const char* mainigais, bool ieslegts) {
    db::scalar<int>(m_c,
                    QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', '%1', :V) FROM RDB$DATABASE")
                        .arg(QLatin1String(mainigais)),
                    {{"V", ieslegts ? db::Value(QStringLiteral("1")) : db::Value()}});
    if (qstrcmp(mainigais, "ZOVADE_KUSTIBAS_PARBUVE") == 0) m_parbuve = ieslegts;
}

bool KustibasKopa::IrKustibuTabula(const QString& rinduTabula) {
    return Tabula(rinduTabula) != nullptr;
}

void KustibasKopa::DzestDokumentuKustibas(const QString& rinduTabula, const std::vector<qint64>& galvas) {
    const KustibuTabula* t = Tabula(rinduTabula);
    if (!t || galvas.empty()) return;
    std::vector<db::Value> v(galvas.begin(), galvas.end());
    db::Condition kuri;
    kuri.add(QStringLiteral("D"), db::Op::In, v);
    const QString kur = QStringLiteral("K.VEIDS IN (%1) AND ").arg(QLatin1String(t->veidi)) +
                        kuri.sql(db::ColumnList().add(QStringLiteral("D"), QStringLiteral("K.ISDOK")));
    AtnemtSummas(m_c, QStringLiteral("FROM O_KUSTIBAS K WHERE ") + kur, kuri, {});
    // the rows go without their trigger: their sums were just taken out
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", true);
    Izpildit(m_c, QStringLiteral("DELETE FROM O_KUSTIBAS K WHERE ") + kur, kuri);
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", false);
    // the job's fold has something to do
    db::scalar<int>(m_c,
                    QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'ZOVADE_SALOKT_RAKSTITS', '1') "
                                   "FROM RDB$DATABASE"));
}

void KustibasKopa::ParvietotPreci(int no, int uz) {
    const db::Params p{{"NO", no}, {"UZ", uz}};
    // the sums are per goods item: moving them is what the rows' trigger would leave once folded; the
    // balance rows and the year sums they include move together, so a reader still counts each once
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", true);
    Izpildit(m_c, QStringLiteral("UPDATE O_KUSTIBAS SET ISPRECE = :UZ WHERE ISPRECE = :NO AND VEIDS <> 7"),
             {}, p);
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", false);
    for (const char* t : {"O_KUSTIBU_MENESI", "O_KUSTIBU_GADI", "O_KUSTIBU_LIDZ"})
        Izpildit(m_c, QStringLiteral("UPDATE %1 SET ISPRECE = :UZ WHERE ISPRECE = :NO").arg(QLatin1String(t)),
                 {}, p);
}
