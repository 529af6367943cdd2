/*
 * Reads and changes the project tree kept as parent links in N_PROJEKTS, and walks it upwards to
 * an ancestor or downwards to the descendants. Each write first asks PrasitTiesibas for the right,
 * then works inside a db::SaveScope that is kept only once commit is reached, so an early return
 * or an exception before it leaves nothing behind. The walks carry a set of the keys already met,
 * because the stored parents may form a cycle. The functions share no state beyond the connection
 * they are given.
 */
#include "reports/projekti/ProjektiDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QSet>

// The rows come by level, then parent, then name, so a node's parent is read before the node;
// IeladetProjektuKoku depends on this when it looks the parent up in the half-built tree.
std::vector<ProjektaMezgls> ProjektuKoks(db::Connection& c) {
    // the tree shows nine levels; deeper projects still count in their ancestors' totals
    db::Query q(c, QStringLiteral(
                       "WITH RECURSIVE K (GNOS, ISPARENT, ISN, FLAG) AS ("
                       " SELECT GNOS, 0, ISN, 1 FROM N_PROJEKTS WHERE COALESCE(ISPARENT, 0) = 0"
                       " UNION ALL"
                       " SELECT P.GNOS, P.ISPARENT, P.ISN, K.FLAG + 1 FROM N_PROJEKTS P"
                       " JOIN K ON P.ISPARENT = K.ISN WHERE K.FLAG < 9 AND P.ISN <> P.ISPARENT)"
                       " SELECT GNOS, ISPARENT, ISN, FLAG FROM K ORDER BY 4, 2, 1"));
    q.open();
    std::vector<ProjektaMezgls> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(2).asInt64(), q.field(1).asInt64(), q.field(0).asString(), q.field(3).asInt()});
    return r;
}

qint64 ProjektsJauns(db::Connection& c, const Lietotajs& l, qint64 vecaks, const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Jauns);
    db::SaveScope save(c);
    const qint64 isn = db::insertReturning(
        c,
        QStringLiteral("INSERT INTO N_PROJEKTS (GNOS, ISPARENT, ISAGENTS) VALUES (:GNOS, :ISPARENT, 1) "
                       "RETURNING ISN"),
        {{"GNOS", nosaukums}, {"ISPARENT", vecaks}}, QStringLiteral("ISN"));
    save.commit();
    return isn;
}

std::optional<QString> ProjektaNosaukums(db::Connection& c, qint64 isn) {
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_PROJEKTS WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return std::nullopt;
    return q.field(1).asString();
}

bool ProjektsParsaukt(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& nosaukums) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Labot);
    db::SaveScope save(c);
    // Asked before the log row is written, so an unknown key leaves no entry in the log either.
    if (!ProjektaNosaukums(c, isn)) return false;
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("J"), nosaukums, QStringLiteral("N_PROJEKTS"),
                      core::today(), int(isn), QStringLiteral("Maina nosaukumu"));
    db::Query q(c, QStringLiteral("UPDATE N_PROJEKTS SET GNOS = :GNOS WHERE ISN = :ISN"));
    q.setParam(u"GNOS", nosaukums);
    q.setParam(u"ISN", isn);
    q.exec();
    save.commit();
    return true;
}

// The checks run in this order and the first hit is the answer: a project with both subprojects
// and attachments gives Apaksprojekti. ISN <> :ISN keeps a project stored as its own parent from
// counting as its own subproject.
DzesanasSkerslis ProjektaDzesanasSkerslis(db::Connection& c, qint64 isn) {
    const db::Params p{{"ISN", isn}};
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_PROJEKTS WHERE ISPARENT = :ISN AND ISN <> :ISN"),
                        p) > 0)
        return DzesanasSkerslis::Apaksprojekti;
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PROJ_IZM WHERE ISPROJEKTS = :ISN"), p) > 0)
        return DzesanasSkerslis::Piesaistes;
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISPROJFIN_CONST = :ISN"), p) > 0)
        return DzesanasSkerslis::PastavigaisProjekts;
    return DzesanasSkerslis::Nav;
}

void ProjektsDzest(db::Connection& c, const Lietotajs& l, qint64 isn) {
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Dzest);
    db::SaveScope save(c);
    // the schema keeps no foreign keys here: what would be left pointing at nothing refuses it
    if (ProjektaDzesanasSkerslis(c, isn) != DzesanasSkerslis::Nav)
        throw core::Error(QStringLiteral("Projektam ir saistīti dati"));
    db::Query q(c, QStringLiteral("DELETE FROM N_PROJEKTS WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.exec();
    save.commit();
}

// Take 1 as the parent of 2, and 2 as the parent of 3. For merkis 3 and velkamais 1 the walk reads
// parent 2, goes on to 2, reads parent 1 and answers true. The target itself is not compared with
// velkamais, so a caller tests equal keys separately.
bool ProjektsZemSava(db::Connection& c, qint64 merkis, qint64 velkamais) {
    db::Query q(c, QStringLiteral("SELECT ISN, ISPARENT FROM N_PROJEKTS WHERE ISN = :ISN"));
    QSet<qint64> redzetie;
    qint64 isn = merkis;
    while (isn != 0 && !redzetie.contains(isn)) {
        redzetie.insert(isn);
        q.close();
        q.setParam(u"ISN", isn);
        q.open();
        if (q.eof()) return false;
        const qint64 vecaks = q.field(1).asInt64();
        if (vecaks == velkamais) return true;
        isn = vecaks;
    }
    return false;
}

// Does not look for cycles itself: the caller asks ProjektsZemSava first, as trProjektiEndDrag
// does.
void ProjektsParvietot(db::Connection& c, const Lietotajs& l, qint64 isn, qint64 vecaks) {
    // the window lets a move to whom it lets add projects
    PrasitTiesibas(l, RakstitajaVeids::Projekti, Darbiba::Jauns);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_PROJEKTS SET ISPARENT = :ISPARENT WHERE ISN = :ISN"));
    q.setParam(u"ISPARENT", vecaks);
    q.setParam(u"ISN", isn);
    q.exec();
    save.commit();
}

namespace {

void apakskoks(db::Query& berni, qint64 isn, QList<qint64>& rezultats, const QSet<qint64>& izslegt,
               QSet<qint64>& ieklauti) {
    // One query object serves all levels of the recursion, so the children are copied to a list
    // before going deeper: the nested call closes and rebinds the query.
    berni.close();
    berni.setParam(u"ISPARENT", isn);
    berni.open();
    QList<qint64> saraksts;
    for (; !berni.eof(); berni.next())
        saraksts << berni.field(0).asInt64();
    for (qint64 b : saraksts) {
        // a key met before (a cycle of parents) or left out takes its subtree with it
        if (ieklauti.contains(b) || izslegt.contains(b)) continue;
        ieklauti.insert(b);
        rezultats << b;
        apakskoks(berni, b, rezultats, izslegt, ieklauti);
    }
}

} // namespace

QList<qint64> ProjektaApakskoks(db::Connection& c, qint64 isn, const QList<qint64>& izslegt) {
    const QSet<qint64> izsl(izslegt.begin(), izslegt.end());
    QList<qint64> r;
    QSet<qint64> ieklauti;
    // Leaving out the starting project drops only its own key and its children are still walked,
    // while a left-out descendant takes its whole branch away.
    if (!izsl.contains(isn)) {
        r << isn;
        ieklauti.insert(isn);
    }
    db::Query berni(c, QStringLiteral("SELECT ISN FROM N_PROJEKTS WHERE ISPARENT = :ISPARENT"));
    // the project itself counts as visited even when left out, so a cycle back to it ends
    ieklauti.insert(isn);
    apakskoks(berni, isn, r, izsl, ieklauti);
    return r;
}

qint64 ProjektaSakne(db::Connection& c, qint64 isn) {
    db::Query q(c, QStringLiteral("SELECT ISPARENT FROM N_PROJEKTS WHERE ISN = :ISN"));
    QSet<qint64> redzetie;
    while (!redzetie.contains(isn)) {
        redzetie.insert(isn);
        q.close();
        q.setParam(u"ISN", isn);
        q.open();
        // A key without a row is returned as it stands: for project 7 with parent 9 and no row 9,
        // the answer is 9.
        if (q.eof()) return isn;
        const qint64 vecaks = q.field(0).asInt64();
        if (vecaks == 0) return isn;
        isn = vecaks;
    }
    return isn;
}
