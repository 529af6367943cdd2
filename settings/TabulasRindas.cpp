/*
 * Reads query rows into maps of column name to value and writes one such row back to a table the
 * caller names. The key that reading puts in isn later decides how saving works: 0 inserts, any
 * other value updates the row with that ISN. The caller's column list, not the map, sets what is
 * written, so a row may carry extra columns that saving leaves alone.
 */
#include "settings/TabulasRindas.h"
#include "common/data/Operacijas.h"
#include "common/data/Zimogi.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDate>

QVector<TabulasRinda> LasitTabulasRindas(db::Query& q) {
    QVector<TabulasRinda> out;
    // Starts at the query's current row without rewinding, so q must already be open; it is left
    // at its end.
    for (; !q.eof(); q.next()) {
        TabulasRinda r;
        for (int i = 0; i < q.fieldCount(); ++i)
            r.lauki.insert(q.fieldName(i), q.field(i).value());
        r.isn = r.lauks(QStringLiteral("ISN")).toInt();
        out << r;
    }
    return out;
}

int SaglabatTabulasRindu(db::Connection& c, const QString& tabula, const QStringList& kolonnas,
                         TabulasRinda& r, const QString& lietotajs, const QString& piezime) {
    // Work goes on in a copy, so an error before the commit leaves the caller's row, stamps and
    // key as they were.
    TabulasRinda jauna = r;
    ZimogotIerakstu(jauna.lauki, lietotajs);
    const QStringList visas = kolonnas + QStringList{QStringLiteral("IEVDAT"), QStringLiteral("IEVKODS"),
                                                     QStringLiteral("EDITDAT"), QStringLiteral("EDITKODS")};
    db::Params p;
    for (const QString& k : visas)
        p.set(k, jauna.lauks(k));

    db::SaveScope save(c);
    if (jauna.isn == 0) {
        // Names go into the SQL text, values travel as parameters: column A becomes A in the
        // column list and :A in VALUES.
        QStringList vertibas;
        for (const QString& k : visas)
            vertibas << QLatin1Char(':') + k;
        // the database gives the key; never a placeholder of our own
        jauna.isn = int(db::insertReturning(c,
                                            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN")
                                                .arg(tabula, visas.join(','), vertibas.join(',')),
                                            p));
        InsertOperacijaIB(c, lietotajs, QStringLiteral("J"), QString(), tabula, core::today(), jauna.isn,
                          piezime);
    } else {
        // logged before the update, so the change list still sees the old values
        InsertOperacijaIB(c, lietotajs, QStringLiteral("L"), QString(), tabula, core::today(), jauna.isn,
                          piezime, [&jauna, &visas](const QString& k) -> std::optional<db::Value> {
                              if (!visas.contains(k)) return std::nullopt;
                              return jauna.lauks(k);
                          });
        QStringList set;
        for (const QString& k : visas)
            set << k + QStringLiteral("=:") + k;
        db::Query q(c, QStringLiteral("UPDATE %1 SET %2 WHERE ISN=:ISN").arg(tabula, set.join(',')));
        q.setParams(p);
        q.setParam(u"ISN", jauna.isn);
        q.exec();
    }
    save.commit();
    // The key is held twice, so the map has to follow isn after an insert.
    jauna.lauki[QStringLiteral("ISN")] = jauna.isn;
    r = jauna;
    return r.isn;
}
