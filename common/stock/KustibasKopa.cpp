#include "common/stock/KustibasKopa.h"
#include "common/stock/TekAtlikumi.h"

#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <QDateTime>

namespace {

void Izpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

} // namespace

KustibasKopa::KustibasKopa(db::Connection& c) : m_c(c), m_turet(c.shared()) {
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

void KustibasKopa::ParvietotPreci(int no, int uz) {
    const db::Params p{{"NO", no}, {"UZ", uz}};
    // the sums are per goods item: moving them is what the rows' trigger would leave once folded; the
    // balance rows and the year sums they include move together, so a reader still counts each once
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", true);
    Izpildit(m_c, QStringLiteral("UPDATE O_KUSTIBAS SET ISPRECE = :UZ WHERE ISPRECE = :NO AND VEIDS <> 7"),
             p);
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", false);
    for (const char* t : {"O_KUSTIBU_MENESI", "O_KUSTIBU_GADI", "O_KUSTIBU_LIDZ"})
        Izpildit(m_c, QStringLiteral("UPDATE %1 SET ISPRECE = :UZ WHERE ISPRECE = :NO").arg(QLatin1String(t)),
                 p);
    // the target's keys now hold both items' rows: the job's fold makes them one
    KustibuSummasSalocitVelak::rakstits(m_c);
}

void KustibasKopa::SanemtasRindas(int pavadzime) {
    // the procedure writes the rows' sums itself
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", true);
    Izpildit(m_c, QStringLiteral("EXECUTE PROCEDURE ZV_KUSTIBAS_SANEMTAS(:H)"), {{"H", pavadzime}});
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", false);
}

int KustibasKopa::DzestPirms(int nodala, const QDateTime& datums, const QDateTime& no) {
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", true);
    int dzesti = 0;
    if (no.isValid()) {
        db::Query q(m_c, QStringLiteral("DELETE FROM O_KUSTIBAS WHERE ISNODALA = :N AND DATUMS >= :NO AND "
                                        "DATUMS < :D"));
        q.setParams({{"N", nodala}, {"NO", no}, {"D", datums}});
        q.exec();
        dzesti = q.rowsAffected();
    } else {
        db::Query q(m_c, QStringLiteral("EXECUTE PROCEDURE ZV_KUSTIBAS_DZEST_PIRMS(:N, :D)"));
        q.setParams({{"N", nodala}, {"D", datums}});
        q.exec();
        dzesti = q.field(0).asInt();
    }
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", false);
    return dzesti;
}

void KustibasKopa::SanemtasRindasVecoVieta(int pavadzime, int no, int lidz) {
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", true);
    Izpildit(m_c, QStringLiteral("EXECUTE PROCEDURE ZV_KUSTIBAS_SANEMTAS_VIETA(:H, :NO, :LIDZ)"),
             {{"H", pavadzime}, {"NO", no}, {"LIDZ", lidz}});
    iestatit("ZOVADE_KUSTIBAS_PARBUVE", false);
}
