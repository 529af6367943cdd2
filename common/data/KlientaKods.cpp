#include "common/data/KlientaKods.h"
#include "platform/db/Query.h"

KodaKlients KlientsPecKoda(db::Connection& c, const QString& kods) {
    QString k = kods;
    if (k.size() >= 2 && k.startsWith(u';') && k.endsWith(u'?')) k = k.mid(1, k.size() - 2);
    // a client without a group (as imports and the exchanges write them) is found too: only a group
    // that asks for the card restricts the choice
    db::Query q(c, QStringLiteral(
                       "SELECT K.ISN, G.IZV_TIKAI_KODS FROM N_KLIENT K LEFT JOIN N_KLGRUP G ON G.ISN = "
                       "K.ISKLGRUPA WHERE K.IDKODS = :KODS "
                       "UNION SELECT S.ISKLIENT, G.IZV_TIKAI_KODS FROM N_KL_STRV S INNER JOIN N_KLIENT K ON "
                       "K.ISN = S.ISKLIENT LEFT JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA WHERE S.KODS = :KODS "
                       "ORDER BY 1"));
    q.setParam(u"KODS", k.left(30));
    q.open();
    if (q.eof() || q.field(0).asInt() <= 0) return {};
    return {q.field(0).asInt(), q.field(1).asInt() == 1};
}
