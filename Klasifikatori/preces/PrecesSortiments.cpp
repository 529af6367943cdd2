/*
 * Loads the assortment tab of one goods item and writes the edited state back to O_SORTIMENTS,
 * where FLAG 1 rows belong to a goods group and FLAG 2 rows to a single item. Loading feeds the
 * kinds it meets through atzimet, whose later calls overwrite a box's states, so the order of the
 * load steps decides what ends up enabled and checked. Saving walks the boxes, works out the
 * wanted rows from them and the department marks, and changes only FLAG 2 rows.
 */
#include "Klasifikatori/preces/PrecesSortiments.h"
#include "Klasifikatori/preces/SortimentaRezgisDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QSet>

int SortimentaVeidi::pozicija(const QString& veids) const {
    return int(saraksts.indexOf(veids.trimmed())) + 1;
}

// A kind met again keeps its position and hint, while the enabled and checked states become those
// of the latest call. A kind in position 16 or later stays in the list and gets its number back,
// but has no box, so a save does not touch it.
int SortimentaVeidi::atzimet(const QString& veids, const QString& nodala, bool ieslegt, bool atz) {
    const QString v = veids.trimmed();
    int nr = pozicija(v);
    if (nr == 0) {
        saraksts << v;
        nr = int(saraksts.size());
    }
    if (nodala != QLatin1String("Nav noteikts") && nr >= 1 && nr <= SortimentaKastes) {
        Kaste& k = kastes[size_t(nr - 1)];
        k.veids = v;
        // Names are compared as whole lines, so "A1" is still added to a hint that holds only
        // "A10".
        if (!nodala.isEmpty() && !k.hint.split(QLatin1Char('\n')).contains(nodala))
            k.hint += (k.hint.isEmpty() ? QString() : QStringLiteral("\n")) + nodala;
        k.redzama = true;
        k.ieslegta = ieslegt;
        k.atzimeta = atz;
    }
    return nr;
}

namespace {

const char* const sortIeteikumuLauki[4] = {"AKCIJAS_VEIDS_1", "AKCIJAS_VEIDS_2", "ST_PIEG_VEIDS",
                                           "FAKT_PIEG_VEIDS"};

bool irRinda(db::Connection& c, qint64 prece, const QString& veids, qint64 nodala) {
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT COUNT(*) FROM O_SORTIMENTS WHERE FLAG = 2 AND ISPRGRUPA_PRECE = :P "
                              "AND VEIDS = :V AND ISNODALA = :N"),
               {{"P", prece}, {"V", veids}, {"N", nodala}}) > 0;
}

// VEIDS is left out of MATCHING: writing "P" where the item has "I" in that department changes the
// stored row instead of adding a second one.
void rakstitRindu(db::Connection& c, qint64 prece, const QString& veids, qint64 nodala) {
    db::Query q(c,
                QStringLiteral("UPDATE OR INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, VEIDS, ISNODALA) "
                               "VALUES (2, :P, :V, :N) MATCHING (FLAG, ISPRGRUPA_PRECE, ISNODALA)"));
    q.setParams({{"P", prece}, {"V", veids}, {"N", nodala}});
    q.exec();
}

// The kind is part of the condition, so a row that another kind has since taken over survives.
void dzestRindu(db::Connection& c, qint64 prece, const QString& veids, qint64 nodala) {
    db::Query q(
        c, QStringLiteral("DELETE FROM O_SORTIMENTS WHERE FLAG = 2 AND ISPRGRUPA_PRECE = :P AND VEIDS = :V "
                          "AND ISNODALA = :N"));
    q.setParams({{"P", prece}, {"V", veids}, {"N", nodala}});
    q.exec();
}

} // namespace

SortimentaStavoklis IeladetSortimentu(db::Connection& c, qint64 prece, qint64 grupa) {
    SortimentaStavoklis s;
    for (const QString& l : SortimentaVeiduSaraksts(c)) {
        const QString v = l.trimmed();
        // Kinds from the settings start disabled; a later step enables those that the group or the
        // item has.
        if (!v.isEmpty()) s.veidi.atzimet(v, QString(), false, false);
    }
    {
        db::Query q(
            c, QStringLiteral("SELECT S.VEIDS, D.GNOS FROM O_SORTIMENTS S LEFT JOIN N_DEPART D ON D.ISN = "
                              "S.ISNODALA WHERE S.FLAG = 1 AND S.ISPRGRUPA_PRECE = :G AND "
                              "COALESCE(TRIM(S.VEIDS), '') <> '' ORDER BY S.VEIDS, D.GNOS"));
        q.setParam(u"G", grupa);
        for (q.open(); !q.eof(); q.next())
            s.veidi.atzimet(q.field(0).asString(), q.field(1).asString(), true, false);
    }
    QSet<qint64> arGrupasVeidu;
    QSet<qint64> I, P;
    {
        db::Query q(
            c, QStringLiteral("SELECT VEIDS, ISNODALA FROM O_SORTIMENTS WHERE FLAG = 2 AND ISPRGRUPA_PRECE = "
                              ":P AND COALESCE(TRIM(VEIDS), '') <> '' ORDER BY VEIDS"));
        q.setParam(u"P", prece);
        for (q.open(); !q.eof(); q.next()) {
            const QString v = q.field(0).asString().trimmed();
            s.veidi.atzimet(v, QString(), true, true);
            const qint64 n = q.field(1).asInt64();
            if (v == QLatin1String("I"))
                I.insert(n);
            else if (v == QLatin1String("P"))
                P.insert(n);
            else
                arGrupasVeidu.insert(n);
        }
    }
    // the optional kinds are offered unchecked; the departments below check them
    s.veidi.atzimet(QStringLiteral("I"), QString(), true, false);
    s.veidi.atzimet(QStringLiteral("P"), QString(), true, false);
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS = 'T' AND "
                                      "COALESCE(FLAG_3D, '') <> 'T' ORDER BY GNOS, ISN"));
        for (q.open(); !q.eof(); q.next()) {
            const qint64 n = q.field(0).asInt64();
            // A department where the item has a kind other than "I" and "P" is not offered, as
            // writing there would replace that kind's row.
            if (arGrupasVeidu.contains(n)) continue;
            SortimentaNodala d{n, q.field(1).asString(), I.contains(n), P.contains(n)};
            if (d.I) s.veidi.atzimet(QStringLiteral("I"), d.gnos, true, true);
            if (d.P) s.veidi.atzimet(QStringLiteral("P"), d.gnos, true, true);
            s.nodalas.push_back(d);
        }
    }
    // A column name cannot be bound as a parameter, so it goes into the text from the fixed list
    // above.
    for (int i = 0; i < 4; ++i) {
        const QString k = QLatin1String(sortIeteikumuLauki[i]);
        db::Query q(
            c, QStringLiteral("SELECT DISTINCT %1 FROM N_KLPREC WHERE %1 IS NOT NULL AND %1 <> ''").arg(k));
        for (q.open(); !q.eof(); q.next())
            s.ieteikumi[size_t(i)] << q.field(0).asString();
    }
    return s;
}

void SaglabatSortimentu(db::Connection& c, const Lietotajs& l, qint64 prece, qint64 grupa,
                        const SortimentaStavoklis& s) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    db::SaveScope save(c);
    for (const auto& k : s.veidi.kastes) {
        if (k.veids.isEmpty()) continue;
        if (k.veids == QLatin1String("I") || k.veids == QLatin1String("P")) {
            const bool irI = k.veids == QLatin1String("I");
            for (const auto& n : s.nodalas) {
                // An unchecked box clears its kind from the listed departments, whatever their own
                // marks say. Moving a department from "I" to "P" works in either box order: with
                // "I" first its row is deleted and "P" inserted; with "P" first the row is
                // rewritten and the "I" pass finds nothing to delete.
                const bool gribets = k.atzimeta && (irI ? n.I : n.P);
                const bool ir = irRinda(c, prece, k.veids, n.isn);
                if (gribets && !ir)
                    rakstitRindu(c, prece, k.veids, n.isn);
                else if (ir && !gribets)
                    dzestRindu(c, prece, k.veids, n.isn);
            }
            continue;
        }
        // The departments are the group's at the time of saving; a kind without FLAG 1 rows in
        // this group changes nothing.
        db::Query q(c, QStringLiteral("SELECT DISTINCT ISNODALA FROM O_SORTIMENTS WHERE FLAG = 1 AND "
                                      "ISPRGRUPA_PRECE = :G AND VEIDS = :V"));
        q.setParams({{"G", grupa}, {"V", k.veids}});
        q.open();
        std::vector<qint64> nodalas;
        for (; !q.eof(); q.next())
            nodalas.push_back(q.field(0).asInt64());
        for (qint64 n : nodalas) {
            if (k.atzimeta) {
                if (!irRinda(c, prece, k.veids, n)) rakstitRindu(c, prece, k.veids, n);
            } else {
                dzestRindu(c, prece, k.veids, n);
            }
        }
    }
    save.commit();
}
