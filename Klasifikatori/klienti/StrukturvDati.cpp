#include "Klasifikatori/klienti/StrukturvDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <QSet>
#include <functional>

std::vector<StrukturvMezgls> StrukturvKoks(db::Connection& c, qint64 klients) {
    db::Query q(c, QStringLiteral("SELECT ISN, COALESCE(ISPARENT, 0), GNOS FROM N_KL_STRV WHERE ISKLIENT=:K "
                                  "ORDER BY COALESCE(ISPARENT, 0), GNOS"));
    q.setParam(u"K", klients);
    std::vector<StrukturvMezgls> visas;
    for (q.open(); !q.eof(); q.next())
        visas.push_back({q.field(0).asInt64(), q.field(1).asInt64(), q.field(2).asString()});
    QHash<qint64, std::vector<const StrukturvMezgls*>> berni;
    std::vector<const StrukturvMezgls*> augsa;
    for (const StrukturvMezgls& m : visas) {
        if (m.isparent == 0 || m.isparent == m.isn)
            augsa.push_back(&m);
        else
            berni[m.isparent].push_back(&m);
    }
    std::vector<StrukturvMezgls> r;
    QSet<qint64> redzeti; // a loop of parents must not list a unit twice
    std::function<void(const StrukturvMezgls*)> pievienot = [&](const StrukturvMezgls* m) {
        if (redzeti.contains(m->isn)) return;
        redzeti.insert(m->isn);
        r.push_back(*m);
        for (const StrukturvMezgls* b : berni.value(m->isn))
            pievienot(b);
    };
    for (const StrukturvMezgls* m : augsa)
        pievienot(m);
    return r;
}

int JaunaStrukturvieniba(db::Connection& c, const Lietotajs& l, qint64 klients, qint64 vecaks,
                         const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Strukturvienibas, Darbiba::Jauns);
    db::SaveScope save(c);
    const int isn = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO N_KL_STRV (GNOS, ISPARENT, ISKLIENT) VALUES (:G, :P, :K) RETURNING ISN"),
        {{"G", nosaukums}, {"P", vecaks}, {"K", klients}}));
    save.commit();
    return isn;
}

namespace {
bool stMainit(db::Connection& c, const QString& sql, qint64 isn, const db::Value& v) {
    db::SaveScope save(c);
    db::Query q(c, sql);
    q.setParam(u"I", isn);
    q.setParam(u"V", v);
    q.exec();
    if (q.rowsAffected() == 0) return false;
    save.commit();
    return true;
}
} // namespace

bool PardevetStrukturvienibu(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Strukturvienibas, Darbiba::Labot);
    return stMainit(c, QStringLiteral("UPDATE N_KL_STRV SET GNOS=:V WHERE ISN=:I"), isn, nosaukums);
}

bool ParvietotStrukturvienibu(db::Connection& c, const Lietotajs& l, qint64 isn, qint64 vecaks) {
    PrasitTiesibas(l, RakstitajaVeids::Strukturvienibas, Darbiba::Labot);
    return stMainit(c, QStringLiteral("UPDATE N_KL_STRV SET ISPARENT=:V WHERE ISN=:I"), isn, vecaks);
}

void DzestStrukturvienibu(db::Connection& c, const Lietotajs& l, qint64 isn) {
    PrasitTiesibas(l, RakstitajaVeids::Strukturvienibas, Darbiba::Dzest);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM N_KL_STRV WHERE ISN=:I"));
    q.setParam(u"I", isn);
    q.exec();
    save.commit();
}

qint64 MekletStrukturvienibu(db::Connection& c, qint64 klients, const QString& teksts) {
    return db::scalar<qint64>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM N_KL_STRV WHERE ISKLIENT=:K AND (UPPER(GNOS) CONTAINING UPPER(:T) "
            "OR UPPER(ADRESE) CONTAINING UPPER(:T) OR UPPER(NOZARE) CONTAINING UPPER(:T)) ORDER BY GNOS"),
        {{"K", klients}, {"T", teksts}}, 0);
}

void MainitZonasPasutNodalu(db::Connection& c, const Lietotajs& l, int zona, int nodala) {
    PrasitTiesibas(l, RakstitajaVeids::Strukturvienibas, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_KL_STRV SET ISNODALA_WWW=:N WHERE WEB_ZONE_ID=:Z"));
    q.setParam(u"N", nodala);
    q.setParam(u"Z", zona);
    q.exec();
    save.commit();
}
