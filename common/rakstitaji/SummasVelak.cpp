#include "common/rakstitaji/SummasVelak.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <algorithm>

namespace rakstitaji {

namespace {

struct Galvas {
    const char* tabula;
    const char* kolonna;
    const char* procedura;
};

// The line tables whose headers keep totals, with the procedure their triggers run.
constexpr Galvas galvas[] = {
    {"O_PRECE", "ISPAVADZ", "UPD_O_PAVADZ_SUM"},   {"O_PRCOUT", "ISPAVOUT", "UPD_O_PAVOUT_SUM"},
    {"O_PARPRC", "ISPARVPAV", "UPD_O_PARPAV_SUM"}, {"O_PASPRC", "ISPASPAV", "UPD_O_PASPAV_SUM"},
    {"O_ATGPRC", "ISATGPAV", "UPD_O_ATGPAV_SUM"},
};

const Galvas* galvasPec(const QString& tabula) {
    for (const Galvas& g : galvas)
        if (tabula == QLatin1String(g.tabula)) return &g;
    return nullptr;
}

} // namespace

SummasVelak::SummasVelak(db::Connection& c) : m_c(c), m_turet(c.shared()) {
    // one round trip: whether an outer one already defers, and the variable set
    db::Query q(m_c, QStringLiteral("EXECUTE BLOCK RETURNS (BIJA INTEGER) AS DECLARE X INTEGER; BEGIN "
                                    "BIJA = IIF(RDB$GET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK') "
                                    "IS NULL, 0, 1); X = RDB$SET_CONTEXT('USER_TRANSACTION', "
                                    "'ZOVADE_SUMMAS_VELAK', '1'); SUSPEND; END"));
    q.open();
    m_pieder = q.field(0).asInt() == 0;
}

SummasVelak::~SummasVelak() {
    try {
        atlaist();
    } catch (const core::Error&) {
        // the transaction ends with the failure that got here; the variable ends with it
    }
}

void SummasVelak::atlaist() {
    if (!m_pieder) return;
    db::scalar<int>(m_c, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', "
                                        "NULL) FROM RDB$DATABASE"));
    m_pieder = false;
}

QString SummasVelak::GalvasKolonna(const QString& rinduTabula) {
    const Galvas* g = galvasPec(rinduTabula);
    return g ? QString::fromLatin1(g->kolonna) : QString();
}

void SummasVelak::Pievienot(const QString& rinduTabula, int galva) {
    const Galvas* g = galvasPec(rinduTabula);
    if (!g || galva == 0) return;
    const std::pair<QString, int> k(QString::fromLatin1(g->procedura), galva);
    if (std::find(m_galvas.begin(), m_galvas.end(), k) == m_galvas.end()) m_galvas.push_back(k);
}

void SummasVelak::Aprekinat() {
    atlaist();
    for (const auto& [procedura, galva] : m_galvas) {
        // the procedure name comes from the fixed list above
        db::Query q(m_c, QStringLiteral("EXECUTE PROCEDURE %1(:G)").arg(procedura));
        q.setParam(u"G", galva);
        q.exec();
    }
    m_galvas.clear();
}

} // namespace rakstitaji
