#include "common/output/Kontejumi.h"

QString KontejumaTeksts(const QString& debets, const QString& kredits) {
    if (debets.trimmed().isEmpty() && kredits.trimmed().isEmpty()) return {};
    return QStringLiteral("D-") + debets + QStringLiteral(" K-") + kredits;
}
