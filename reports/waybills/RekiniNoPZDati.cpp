/*
 * Works through the waybill list twice. The first walk hands each client an invoice number in
 * memory and gathers the waybills that number will cover. The stored rows under those numbers are
 * then compared with the gathered sets, and only when none of them clashes does a save scope open,
 * in which the old rows are deleted and the second walk inserts the new ones.
 */
#include "reports/waybills/RekiniNoPZDati.h"

#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <QHash>
#include <QSet>
#include <QString>

int RakstitRekinuIerakstus(db::Connection& c, const Lietotajs& l, int sakumaNr,
                           const std::vector<RekinaPavadzime>& pavadzimes) {
    // the invoices are the sales waybills' records: refused before any number is looked at
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    // The next number is the start plus the clients met so far: from 100, waybills of clients 7, 9
    // and 7 give 100, 101 and again 100.
    QHash<qint64, int> numuri;
    // A stored row under a number is accepted only if its waybill is in that number's set.
    // Repeating a run with the same or more waybills therefore passes, while repeating it with one
    // left out is refused.
    QHash<int, QSet<qint64>> pavadzimjuNumuri;
    for (const RekinaPavadzime& p : pavadzimes) {
        if (!numuri.contains(p.klients)) numuri.insert(p.klients, sakumaNr + int(numuri.size()));
        pavadzimjuNumuri[numuri.value(p.klients)].insert(p.isn);
    }
    // a number given earlier to other waybills is not taken over: those invoices stay as they were
    for (auto i = pavadzimjuNumuri.cbegin(); i != pavadzimjuNumuri.cend(); ++i) {
        db::Query q(c, QStringLiteral("SELECT ISPAVADZ FROM O_MAKSDOK WHERE NUMURS = :N AND FLAG = 'RF'"));
        q.setParam(u"N", QString::number(i.key()));
        for (q.open(); !q.eof(); q.next())
            if (!i.value().contains(q.field(0).asInt64()))
                throw core::Error(
                    QStringLiteral("Rēķina numurs %1 jau izmantots citām pavadzīmēm. Norādiet citu "
                                   "rēķina sākuma numuru.")
                        .arg(i.key()));
    }
    db::SaveScope save(c);
    for (auto i = pavadzimjuNumuri.cbegin(); i != pavadzimjuNumuri.cend(); ++i) {
        db::Query d(c, QStringLiteral("DELETE FROM O_MAKSDOK WHERE NUMURS = :N AND FLAG = 'RF'"));
        d.setParam(u"N", QString::number(i.key()));
        d.exec();
    }
    db::Query ins(c,
                  QStringLiteral("INSERT INTO O_MAKSDOK (DATUMS, NUMURS, ISPAVADZ, SUMMA, IR_APMAKSA, FLAG) "
                                 "VALUES (:DATUMS, :NUMURS, :ISPAVADZ, :SUMMA, 'F', 'RF')"));
    for (const RekinaPavadzime& p : pavadzimes) {
        ins.setParam(u"DATUMS", p.datums);
        ins.setParam(u"NUMURS", QString::number(numuri.value(p.klients)));
        ins.setParam(u"ISPAVADZ", p.isn);
        ins.setParam(u"SUMMA", p.summa);
        ins.exec();
    }
    save.commit();
    // An empty list gives 0, with nothing checked, deleted or inserted.
    return int(numuri.size());
}
