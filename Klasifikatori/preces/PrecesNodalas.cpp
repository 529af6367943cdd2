/*
 * Translates the stored marks of a goods item into check lists and back, for allowed departments
 * and for forbidden department types. Reading lists what N_DEPART holds and marks each entry whose
 * marker occurs in the stored text; writing joins the markers of the marked entries. Because only
 * listed entries are written, a stored key whose department is no longer listed disappears at the
 * next writing.
 */
#include "Klasifikatori/preces/PrecesNodalas.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"

namespace {

// The bars on both sides make the search exact: "|15|" does not contain "|5|", though "15"
// contains "5".
QString nodMarkieris(const QString& t) {
    return QLatin1Char('|') + t + QLatin1Char('|');
}

} // namespace

std::vector<AtlautaNodala> AtlautasNodalas(db::Connection& c, const QString& pratlautNod) {
    db::Query q(c,
                QStringLiteral(
                    "SELECT GNOS, ISN FROM N_DEPART WHERE COALESCE(FLAG_3D, '') <> 'T' ORDER BY GNOS, ISN"));
    std::vector<AtlautaNodala> v;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 k = q.field(1).asInt64();
        v.push_back({k, q.field(0).asString(), pratlautNod.contains(nodMarkieris(QString::number(k)))});
    }
    return v;
}

std::vector<AizliegtsTips> AizliegtieTipi(db::Connection& c, const QString& aizlTipi) {
    // FLAG_3D is not tested here, so types of storage places are listed too, unlike in
    // AtlautasNodalas.
    db::Query q(
        c, QStringLiteral("SELECT TIPS FROM N_DEPART WHERE TIPS IS NOT NULL AND TIPS <> '' GROUP BY TIPS "
                          "ORDER BY TIPS"));
    std::vector<AizliegtsTips> v;
    for (q.open(); !q.eof(); q.next()) {
        const QString t = q.field(0).asString();
        v.push_back({t, aizlTipi.contains(nodMarkieris(t))});
    }
    return v;
}

QString AtlautoNodaluTeksts(const std::vector<AtlautaNodala>& nodalas) {
    QString t;
    for (const auto& n : nodalas)
        if (n.atzimeta) t += nodMarkieris(QString::number(n.isn));
    return t;
}

QString AizliegtoTipuTeksts(const std::vector<AizliegtsTips>& tipi) {
    QString t;
    for (const auto& n : tipi)
        if (n.atzimets) t += nodMarkieris(n.tips);
    return t;
}

QString SablonaSaglabasanasKluda(const QString& nosaukums) {
    if (!nosaukums.isEmpty()) return {};
    return TranslateLine(QStringLiteral("NodaluSarCheck"), QStringLiteral("btIezimSaglabatClick"),
                         QStringLiteral("Nav ievadīts šablona nosaukums !!!"));
}

QString SablonaDzesanasKluda(const QString& nosaukums) {
    if (!nosaukums.isEmpty()) return {};
    return TranslateLine(QStringLiteral("NodaluSarCheck"), QStringLiteral("btDzestSablonuClick"),
                         QStringLiteral("Nav šablona, ko dzēst !!!"));
}
