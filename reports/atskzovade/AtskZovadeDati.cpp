#include "reports/atskzovade/AtskZovadeDati.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <cmath>

CenasNumurs ParbauditCenasNr(const QString& teksts) {
    const std::optional<double> n = core::parseNumber(teksts.trimmed());
    CenasNumurs r;
    if (!n || *n != std::floor(*n) || std::abs(*n) > 1e9) return r;
    r.numurs = int(*n);
    r.teksts = QString::number(r.numurs);
    r.derigs = r.numurs >= 1 && r.numurs <= 16;
    return r;
}

QString NodalasCenuKods(db::Connection& c, const db::Condition& nodalas) {
    if (nodalas.isEmpty()) return {};
    db::ColumnList k;
    k.add(QStringLiteral("ISN"), QStringLiteral("N_DEPART.ISN"));
    db::Query q(c, QStringLiteral("SELECT FIRST 1 CENKODS FROM N_DEPART WHERE ") + nodalas.sql(k));
    nodalas.bind(q);
    q.open();
    // 0 names no price column: as good as none
    if (q.eof() || q.field(0).isNull() || q.field(0).asInt() == 0) return {};
    return QString::number(q.field(0).asInt());
}
