/*
 * Stamps a row with who created and last edited it, and when. One clock reading serves both dates,
 * so a new row gets equal IEVDAT and EDITDAT.
 */
#include "common/data/Zimogi.h"
#include "platform/core/Clock.h"
#include <QDate>

// 8.1.1900 still counts as no date, 9.1.1900 is the first that does.
bool IrBezDatuma(const QDateTime& datums) {
    return !datums.isValid() || datums.date() < QDate(1900, 1, 9);
}

void ZimogotIerakstu(QHash<QString, db::Value>& rinda, const QString& lietotajs) {
    const QDateTime tagad = core::now();
    const db::Value ievdat = rinda.value(QStringLiteral("IEVDAT"));
    if (ievdat.isNull() || IrBezDatuma(ievdat.toDateTime())) rinda.insert(QStringLiteral("IEVDAT"), tagad);
    if (rinda.value(QStringLiteral("IEVKODS")).toString().isEmpty())
        rinda.insert(QStringLiteral("IEVKODS"), lietotajs);
    rinda.insert(QStringLiteral("EDITDAT"), tagad);
    rinda.insert(QStringLiteral("EDITKODS"), lietotajs);
}
