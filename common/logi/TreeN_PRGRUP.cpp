/*
 * Loads goods groups into a list of rows and turns that list into tree nodes, all within the
 * constructor. The rows come either from the whole table, levelled and sorted in memory, or from a
 * query over the goods that gathers the groups to show. Nodes are then linked through a map from
 * ISN to node, so a parent must come before its children in the list to be found. Groups barred
 * for the user are dropped at this last step.
 */
#include "common/logi/TreeN_PRGRUP.h"
#include "common/data/Atlase.h"
#include "common/data/Tiesibas.h"
#include "common/helpers/Teksti.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <QHash>
#include <QTreeWidget>
#include <algorithm>

namespace {

struct PrGrupasRinda {
    QString gnos, grupkod, komentars;
    qint64 isparent = 0, isn = 0;
    int color = 0;
    // Filled in by prGrupuLimeni for the full load; the load by goods leaves it 0 and does not use
    // it.
    int limenis = 0;
};

constexpr int prGrupuDzilums = 9;

// Level of each row as the nine-level load counts it; 0 beyond the ninth level or in a loop.
void prGrupuLimeni(std::vector<PrGrupasRinda>& rindas) {
    // An index by ISN lets each climb below find a parent without searching the list.
    QHash<qint64, size_t> pecIsn;
    for (size_t i = 0; i < rindas.size(); ++i)
        pecIsn.insert(rindas[i].isn, i);
    for (PrGrupasRinda& r : rindas) {
        int limenis = 1;
        qint64 vecaks = r.isparent;
        qint64 pasreizejais = r.isn;
        // Climbs from parent to parent. A root, with ISPARENT 0 or its own ISN, stays at 1 and its
        // child gets 2. A tenth level or a loop such as A under B under A brings the count to 10,
        // which ends the climb and becomes 0 below.
        while (vecaks != 0 && vecaks != pasreizejais && limenis <= prGrupuDzilums) {
            const auto it = pecIsn.constFind(vecaks);
            if (it == pecIsn.constEnd()) {
                limenis = 0; // the parent does not exist: the level queries never reach it
                break;
            }
            ++limenis;
            pasreizejais = vecaks;
            vecaks = rindas[*it].isparent;
        }
        r.limenis = limenis > prGrupuDzilums ? 0 : limenis;
    }
}

// Fields are read by name, so both group queries must return these six names, with a null ISPARENT
// already turned into 0.
void prGrupuRindas(db::Query& q, std::vector<PrGrupasRinda>& rindas) {
    q.open();
    for (; !q.eof(); q.next()) {
        PrGrupasRinda r;
        r.gnos = q.field(u"GNOS").asString();
        r.isparent = q.field(u"ISPARENT").asInt64();
        r.isn = q.field(u"ISN").asInt64();
        r.grupkod = q.field(u"GRUPKOD").asString();
        r.komentars = q.field(u"KOMENTARS").asString();
        r.color = q.field(u"COLOR").asInt();
        rindas.push_back(std::move(r));
    }
}

} // namespace

QString PrGrupasMezglaTeksts(const QString& gnos, const QString& grupkod, const QString& komentars,
                             bool arKodu, bool arKomentaru, bool bezTildes) {
    QString t;
    if (arKodu) t = grupkod;
    if (!t.isEmpty()) t += QLatin1Char(' ');
    t += gnos;
    // The cut works on the joined text, so everything up to the last tilde goes, the code
    // included: code "12" and name "A~B" give "B", while "12 A" stays whole. The comment is added
    // afterwards, so a tilde in it cuts nothing.
    if (bezTildes) {
        const qsizetype p = t.lastIndexOf(QLatin1Char('~'));
        if (p >= 0) t = t.mid(p + 1).trimmed();
    }
    if (arKomentaru) t += QLatin1Char(' ') + komentars;
    return t;
}

TTreeN_PRGRUP::TTreeN_PRGRUP(db::Connection& c, const QString& lietotajs, QTreeWidget* koks,
                             const db::Condition& precuNosacijums, bool arKodu, bool arKomentaru,
                             bool bezTildes, double atlikumsVirs, const QString& nodalas) {
    const QString aizliegtas = LietotajaInfo(c, lietotajs, 3);
    std::vector<PrGrupasRinda> rindas;
    // Only a threshold of exactly 0 loads the whole table. A negative one without a condition goes
    // through the goods as well, but without the stock filter, so just groups that have goods
    // count.
    if (precuNosacijums.isEmpty() && atlikumsVirs == 0) {
        db::Query q(c, QStringLiteral("SELECT GNOS, COALESCE(ISPARENT, 0) ISPARENT, ISN, GRUPKOD, KOMENTARS, "
                                      "COLOR FROM N_PRGRUP"));
        prGrupuRindas(q, rindas);
        prGrupuLimeni(rindas);
        // Must follow prGrupuLimeni, which marks the rows to drop with level 0.
        rindas.erase(std::remove_if(rindas.begin(), rindas.end(),
                                    [](const PrGrupasRinda& r) { return r.limenis == 0; }),
                     rindas.end());
        // Sorting by level first puts each parent ahead of its subgroups, as the node loop needs;
        // within one parent the names decide.
        std::stable_sort(rindas.begin(), rindas.end(), [](const PrGrupasRinda& a, const PrGrupasRinda& b) {
            if (a.limenis != b.limenis) return a.limenis < b.limenis;
            if (a.isparent != b.isparent) return a.isparent < b.isparent;
            return a.gnos < b.gnos;
        });
    } else {
        QString sql;
        if (atlikumsVirs > 0) {
            sql = QStringLiteral("SELECT N_KLPREC.ISPRGRUPA FROM N_KLPREC, O_TEKATLIK WHERE N_KLPREC.ISN = "
                                 "O_TEKATLIK.ISPRECE AND O_TEKATLIK.ATLIKUMS > :ATLIKUMS");
            // An empty department list adds no filter, so stock in any department counts.
            const auto nod = db::parseKeyList(nodalas);
            if (!nod.empty())
                sql += QStringLiteral(" AND O_TEKATLIK.ISNODALA IN(%1)").arg(db::keyListSql(nod));
        } else {
            sql = QStringLiteral("SELECT N_KLPREC.ISPRGRUPA FROM N_KLPREC");
        }
        // The stock query already has a WHERE, the plain one does not. The prefix "PN" must be the
        // same here and in the bind call below.
        if (!precuNosacijums.isEmpty())
            sql +=
                (sql.contains(QLatin1String("WHERE")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) +
                precuNosacijums.sql(db::ColumnList::ofTable(c, QStringLiteral("N_KLPREC")),
                                    QStringLiteral("PN"));
        sql += QStringLiteral(" GROUP BY N_KLPREC.ISPRGRUPA ORDER BY N_KLPREC.ISPRGRUPA");
        QString saraksts;
        {
            db::Query q(c, sql);
            if (atlikumsVirs > 0) q.setParam(u"ATLIKUMS", atlikumsVirs);
            precuNosacijums.bind(q, QStringLiteral("PN"));
            q.open();
            for (; !q.eof(); q.next()) {
                // The list gathered so far is passed in as well. An empty answer is skipped, so
                // that no stray comma gets into the list.
                const QString v = GrupasVecaki(c, q.field(0).asInt64(), saraksts);
                if (v.isEmpty()) continue;
                if (!saraksts.isEmpty()) saraksts += QLatin1Char(',');
                saraksts += v;
                // Bounds the IN list of the next query; goods groups after this point are not
                // read.
                if (ApakstekstaSkaits(saraksts, QStringLiteral(",")) > 1498) break;
            }
        }
        // With no group found the key 0 stands in, because an empty IN() is not valid SQL.
        const auto keys = db::parseKeyList(saraksts.isEmpty() ? QStringLiteral("0") : saraksts);
        db::Query q(
            c, QStringLiteral("SELECT N_PRGRUP.GNOS, COALESCE(N_PRGRUP.ISPARENT, 0) ISPARENT, N_PRGRUP.ISN, "
                              "N_PRGRUP.GRUPKOD, N_PRGRUP.KOMENTARS, N_PRGRUP.COLOR FROM N_PRGRUP WHERE "
                              "N_PRGRUP.ISN IN(%1) ORDER BY 2, 1")
                   .arg(db::keyListSql(keys)));
        prGrupuRindas(q, rindas);
    }

    // Built detached and added at once: a tree in a window redraws on every single insertion.
    QHash<qint64, QTreeWidgetItem*> mezgli;
    mezgli.reserve(qsizetype(rindas.size()));
    QList<QTreeWidgetItem*> saknes;
    int pievienoti = 0;
    for (const PrGrupasRinda& r : rindas) {
        // The bars make the match whole: group 4 is not taken for barred by "|40|".
        if (!aizliegtas.isEmpty() &&
            aizliegtas.contains(QLatin1Char('|') + QString::number(r.isn) + QLatin1Char('|')))
            continue;
        auto* m = new QTreeWidgetItem(QStringList{
            PrGrupasMezglaTeksts(r.gnos, r.grupkod, r.komentars, arKodu, arKomentaru, bezTildes)});
        m->setData(0, Qt::UserRole, r.isn);
        m->setData(0, Qt::UserRole + 1, r.isparent);
        m->setData(0, Qt::UserRole + 2, r.color);
        // A group that names itself as parent is a root, as in the level count. So is one whose
        // parent has no node yet, for instance because the parent is barred.
        QTreeWidgetItem* vecaks = r.isparent == 0 || r.isparent == r.isn ? nullptr : mezgli.value(r.isparent);
        if (vecaks)
            vecaks->addChild(m);
        else
            saknes.append(m);
        // If an ISN repeats, the first node stays the one that children are attached to.
        if (!mezgli.contains(r.isn)) mezgli.insert(r.isn, m);
        if (++pievienoti % 1000 == 0) ui::pump();
    }
    // Has to be read before the insertion. The first root is selected only in a tree that was
    // empty, so an existing selection is left alone.
    const bool bijaTukss = koks->topLevelItemCount() == 0;
    koks->addTopLevelItems(saknes);
    if (bijaTukss && !saknes.isEmpty()) {
        koks->setCurrentItem(saknes.first());
        saknes.first()->setSelected(true);
    }
}
