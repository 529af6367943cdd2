/*
 * Keeps the minimum and maximum of a goods item for each department in O_MINIMUMI. The remembered
 * key text becomes check marks and goes back to text, the chosen departments narrow the rows that
 * are read, and an edited row is saved one at a time. Functions that write ask for the user's
 * right first and then work inside a SaveScope. Copying and deleting add their log row only after
 * the commit. Departments with FLAG_3D = 'T' stay out of both lists.
 */
#include "Klasifikatori/preces/PrecesMinimumi.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <QDate>

namespace {

// An absent limit is passed as an empty value and not as 0, and minLauks turns a null back into an
// absent one, so "no limit" and "limit 0" stay apart.
db::Value minVertiba(std::optional<double> v) {
    return v ? db::Value(*v) : db::Value();
}

std::optional<double> minLauks(const db::Query& q, int i) {
    return q.field(i).isNull() ? std::nullopt : std::optional<double>(q.field(i).asDouble());
}

} // namespace

std::vector<MinimumaNodala> MinimumuNodalas(db::Connection& c) {
    // Ordering by ISN after GNOS keeps departments of the same name in a fixed order, which the
    // matching in AtzimetMinimumuNodalas relies on.
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE COALESCE(FLAG_3D, '') <> 'T' "
                                  "ORDER BY GNOS, ISN"));
    std::vector<MinimumaNodala> v;
    for (q.open(); !q.eof(); q.next())
        v.push_back({q.field(0).asInt64(), q.field(1).asString()});
    return v;
}

std::vector<bool> AtzimetMinimumuNodalas(const std::vector<MinimumaNodala>& nodalas,
                                         const QString& saraksts) {
    std::vector<qint64> atminetas;
    try {
        atminetas = db::parseKeyList(saraksts);
    } catch (const std::exception&) {
        // a damaged remembered list marks nothing
    }
    std::vector<bool> v(nodalas.size(), false);
    // Both lists are walked once, side by side. With departments 3, 7, 12 and keys 3, 12,
    // department 3 is marked, 7 is passed over and 12 is marked. The keys must therefore come in
    // the order of the departments, as MinimumuNodaluSaraksts writes them.
    size_t nakamais = 0;
    for (size_t i = 0; i < nodalas.size() && nakamais < atminetas.size(); ++i)
        if (nodalas[i].isn == atminetas[nakamais]) {
            v[i] = true;
            ++nakamais;
        }
    return v;
}

QString MinimumuNodaluSaraksts(const std::vector<MinimumaNodala>& nodalas, const std::vector<bool>& atzimes) {
    QString t;
    // Stops at the shorter of the two vectors. With 3 and 12 marked out of 3, 7, 12 the result is
    // "3,12,".
    for (size_t i = 0; i < nodalas.size() && i < atzimes.size(); ++i)
        if (atzimes[i] && nodalas[i].isn > 0) t += QString::number(nodalas[i].isn) + QLatin1Char(',');
    return t;
}

// The item's key is tested in the join and not in WHERE; there it would drop the departments that
// have no row yet, and they could not be filled in from the grid.
std::vector<MinimumaRinda> AtvertMinimumus(db::Connection& c, qint64 prece,
                                           const std::vector<qint64>& nodalas) {
    if (prece <= 0) return {};
    // An empty selection adds no condition, as "IN ()" is not valid SQL.
    const QString tikai =
        nodalas.empty() ? QString()
                        : QStringLiteral(" AND D.ISN IN (") + db::keyListSql(nodalas) + QLatin1Char(')');
    // a department without a row of its own shows an empty one, stored only once something is typed
    db::Query q(c, QStringLiteral("SELECT COALESCE(M.ISN, 0), D.ISN, D.GNOS, M.DAUDZUMS, M.MAKSIMUMS "
                                  "FROM N_DEPART D LEFT JOIN O_MINIMUMI M ON M.ISNODALA = D.ISN AND "
                                  "M.ISPRECE = :P WHERE COALESCE(D.FLAG_3D, '') <> 'T'") +
                       tikai + QStringLiteral(" ORDER BY D.GNOS, D.ISN, M.ISN"));
    q.setParam(u"P", prece);
    std::vector<MinimumaRinda> v;
    for (q.open(); !q.eof(); q.next())
        v.push_back({q.field(0).asInt64(), q.field(1).asInt64(), q.field(2).asString(), minLauks(q, 3),
                     minLauks(q, 4)});
    return v;
}

// A row with a key is updated by that key. A row with key 0 is matched by item and department, so
// if such a row has been stored since the grid was read, it is overwritten instead of doubled.
void SaglabatMinimumu(db::Connection& c, const Lietotajs& l, qint64 prece, MinimumaRinda& r) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    db::SaveScope save(c);
    qint64 isn = r.isn;
    if (isn > 0) {
        db::Query q(c,
                    QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS = :D, MAKSIMUMS = :M WHERE ISN = :ISN"));
        q.setParams({{"D", minVertiba(r.daudzums)}, {"M", minVertiba(r.maksimums)}, {"ISN", isn}});
        q.exec();
    } else {
        isn = db::insertReturning(
            c,
            QStringLiteral("UPDATE OR INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) "
                           "VALUES (:P, :N, :D, :M) MATCHING (ISPRECE, ISNODALA)"),
            {{"P", prece}, {"N", r.nodala}, {"D", minVertiba(r.daudzums)}, {"M", minVertiba(r.maksimums)}});
    }
    save.commit();
    // Set only after the commit: if saving fails, the row keeps key 0 and the next attempt takes
    // the insert branch again.
    r.isn = isn;
}

QString KopetMinimumusNoAtminas(TMainFormDati& sesija, db::Connection& c, qint64 atmina, qint64 prece) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    // Keys below 2 count as nothing remembered.
    if (atmina < 2)
        return TranslateLine(
            QStringLiteral("n_klprec"), QStringLiteral("KopetPreciNoTek1"),
            QStringLiteral("Nav ielikta atmiņā prece no kuras kopēt Minumumus un Maksimumus !!!"));
    if (atmina == prece)
        return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("KopetPreciNoTek2"),
                             QStringLiteral("Ielikta atmiņā ir tekošā prece, kopēšanai nav jēgas !!!"));
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("SELECT ISNODALA, DAUDZUMS, MAKSIMUMS FROM O_MINIMUMI WHERE ISPRECE = :P "
                                  "ORDER BY ISN"));
    q.setParam(u"P", atmina);
    q.open();
    // Takes all source rows into memory before the first write, since the loop writes to the same
    // table it reads from.
    q.fetchAll();
    db::Query w(c, QStringLiteral("UPDATE OR INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) "
                                  "VALUES (:P, :N, :D, :M) MATCHING (ISPRECE, ISNODALA)"));
    // An empty source limit is copied as empty and replaces a limit the target had. If the source
    // has two rows for a department, the one with the higher ISN is written last and stays.
    for (q.first(); !q.eof(); q.next()) {
        w.setParams(
            {{"P", prece}, {"N", q.field(0).value()}, {"D", q.field(1).value()}, {"M", q.field(2).value()}});
        w.exec();
    }
    save.commit();
    // logged once committed: a copy that fails leaves no row
    InsertOperacija(sesija, QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), core::today(),
                    int(prece), QStringLiteral("Kopēts MIN un MAX no Isprece=") + QString::number(atmina), {},
                    int(prece));
    return {};
}

void DzestMinimumus(TMainFormDati& sesija, db::Connection& c, qint64 prece) {
    // the minimums' rows go: a deletion, asked as the card's other deletions are
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Dzest);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM O_MINIMUMI WHERE ISPRECE = :P"));
    q.setParam(u"P", prece);
    q.exec();
    save.commit();
    // The log row is written even when the item had no rows to delete.
    InsertOperacija(sesija, QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), core::today(),
                    int(prece), QStringLiteral("Dzēsti MIN un MAX"), {}, int(prece));
}

QString MinimumuKrasasNodalasKluda(db::Connection& c, qint64 nodala) {
    const QString f = db::scalar<QString>(c, QStringLiteral("SELECT FLAG_3D FROM N_DEPART WHERE ISN = :ISN"),
                                          {{"ISN", nodala}});
    // Spaces around the flag are ignored; a department with an empty flag passes.
    if (f.trimmed() != QLatin1String("T")) return {};
    return TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("BtNodalaClick1"),
                         QStringLiteral("Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!"));
}

// With three rows, Enter in the maximum of row 0 gives {1, 1}, and in the maximum of row 2 it
// gives {0, 1}. Without rows the answer is row 0, and other columns stay where they are.
std::pair<int, int> MinimumuEnterSolis(int rinda, int kolonna, int rindas) {
    if (kolonna == 1) return {rinda, 2};
    if (kolonna == 2) return {rindas > 0 && rinda + 1 < rindas ? rinda + 1 : 0, 1};
    return {rinda, kolonna};
}
