/*
 * Prepares what the hub's file exports have in common: the selection copied from the dialog's
 * results into a request, the refusal of a file that is too wide, and department names that can
 * serve as distinct columns.
 */
#include "reports/atskzovade/HubaFaili.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Valodas.h"
#include "common/output/Csvexport.h"

#include <QHash>

void HubaFailuAtlase(HubaFailuPieprasijums& p, const TAtlasesRezultati& a) {
    p.nodalas = a.NodalaWhere;
    p.nodalasUz = a.NodalaUzWhere;
    p.grupas = a.PrGrupaWhere;
    p.preces = a.PreceWhere;
    p.klienti = a.KlientsWhere;
    p.piegadataji = a.KlientsPrWhere;
    p.klGrupas = a.KlGrupaWhere;
    p.klPapGrupas = a.KlPapGrupaWhere;
    p.agenti = a.AgentsWhere;
    p.papild1 = a.PapGrupa1Where;
    p.papild2 = a.PapGrupa2Where;
    p.papild3 = a.PapGrupa3Where;
    p.nodaluTeksts = a.NodaluTeksts;
    p.grupuTeksts = a.PrGrupuTeksts;
    // The user's own departments arrive as bare keys, so their condition is built here while the
    // others are copied ready-made.
    AtlasesIzvele savas;
    savas.atslegas = a.LietotajaNodalas;
    p.lietotajaNodalas = AtlasesNosacijums(QStringLiteral("ISNODALA"), savas);
}

namespace hubafaili {

QString KolonnuLimits(int kolonnas) {
    if (kolonnas <= TCSVExport::MaxKolonnas) return {};
    return TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("KolonnuLimits1"),
                         QStringLiteral("Atlasei vajadzīgas %1 kolonnas, bet CSV failā var būt ne vairāk kā "
                                        "%2 kolonnu !!!\nSašauriniet nodaļu vai klientu atlasi."))
        .arg(kolonnas)
        .arg(TCSVExport::MaxKolonnas);
}

// Counting is finished before any name changes, so all sharers get a key, the first one too. With
// garums 5, "Veikals A" (key 3) and "Veikals B" (key 7) both become "Veika" and end as "Veika_3"
// and "Veika_7", longer than garums. Each name needs its key at the same index.
QStringList AtskiriguNosaukumi(const QStringList& nosaukumi, const QVector<qint64>& atslegas, int garums,
                               QString (*tirs)(const QString&)) {
    QStringList isie;
    QHash<QString, int> skaits;
    for (const QString& n : nosaukumi) {
        isie << (garums > 0 ? n.left(garums) : n);
        ++skaits[tirs(isie.back())];
    }
    for (int i = 0; i < isie.size(); ++i)
        if (skaits.value(tirs(isie[i])) > 1) isie[i] += QLatin1Char('_') + QString::number(atslegas[i]);
    return isie;
}

} // namespace hubafaili
