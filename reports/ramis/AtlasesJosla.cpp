/*
 * Lays out the selection captions in a report's title band and writes the SQL condition for the
 * approval choice.
 */
#include "reports/ramis/AtlasesJosla.h"

double AtlasesJosla(rep::Report& r, rep::Band* josla,
                    const std::vector<std::pair<const char*, const char*>>& etiketes, const char* beigas) {
    // Everything goes off first, so a frame label that `etiketes` does not name stays hidden.
    for (const auto& e : josla->elements())
        e->enabled = false;
    double y = 0;
    for (const auto& [nosaukums, teksts] : etiketes) {
        const QString etikete = QString::fromLatin1(nosaukums);
        if (rep::Element* fiksetais = r.element(etikete + QStringLiteral("Teksts"))) {
            fiksetais->enabled = true;
            fiksetais->caption = QString::fromUtf8(teksts);
            fiksetais->top = y;
            // A frame with the "Teksts" label must also have the value label of the same name
            // without that ending.
            rep::Element* v = r.element(etikete);
            v->enabled = true;
            v->top = y;
        } else {
            josla->addLabel(etikete + QStringLiteral("Teksts"), 0, y, 45, 4, QString::fromUtf8(teksts));
            josla->addLabel(etikete, 46, y, 144, 4, QString())->font = rep::defaultFont(8, true);
        }
        y += 4.5;
    }
    if (beigas) {
        josla->addLabel(QString::fromLatin1(beigas), 0, y, 80, 4, QString())->font =
            rep::defaultFont(8, true);
        y += 4.5;
    }
    // Two captions sit at 0 and 4.5 and the bold label at 9: 13.5 is returned and the height is
    // 14.
    josla->height = y + 0.5;
    return y;
}

// The result starts with AND, so it must follow an existing condition. NULL needs its own test, as
// comparing it with != is never true.
QString ApstiprinasanasWhere(int apstiprinasana, const QString& tabula) {
    if (apstiprinasana == 1)
        return QStringLiteral(" AND (%1.NELEGALIZ != 'T' OR %1.NELEGALIZ IS NULL OR %1.NELEGALIZ='') ")
            .arg(tabula);
    if (apstiprinasana == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(tabula);
    return {};
}
