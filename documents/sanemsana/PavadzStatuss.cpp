/*
 * Changes the status of receiving waybills in bulk, by locking or approving them. Both functions
 * ask for the editing right first, then handle the whole list in one save with a single commit at
 * the end. Approval also has to move the stock, because stock is kept separately for each value of
 * NELEGALIZ.
 */
#include "documents/sanemsana/PavadzStatuss.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Atlikumi.h"
#include "documents/sanemsana/PavadzDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <QDate>

void BloketPavadzimes(db::Connection& c, const Lietotajs& l, const QList<int>& pavadzimes) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Labot);
    db::SaveScope save(c);
    for (const int isn : pavadzimes) {
        db::Query q(c, QStringLiteral("UPDATE O_PAVADZ SET PZ_BLOK = 'T' WHERE ISN = :ISN"));
        q.setParam(u"ISN", isn);
        q.exec();
    }
    save.commit();
}

int ApstiprinatPavadzimes(TMainFormDati& sesija, db::Connection& c, const QList<int>& pavadzimes) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Labot);
    db::SaveScope save(c);
    int skaits = 0;
    for (const int isn : pavadzimes) {
        db::Query g(c,
                    QStringLiteral("SELECT NR_PAVADZ, DAT_SANEM, ISNODALA, NELEGALIZ, PZ_BLOK FROM O_PAVADZ "
                                   "WHERE ISN = :ISN"));
        g.setParam(u"ISN", isn);
        g.open();
        // A waybill that no longer exists is passed over like a locked one, and neither is
        // counted.
        if (g.eof() || g.field(u"PZ_BLOK").asString().trimmed() == QLatin1String("T")) continue;
        const QString nr = g.field(u"NR_PAVADZ").asString();
        const QDate sanem = g.field(u"DAT_SANEM").asDate();
        const int nodala = g.field(u"ISNODALA").asInt();
        // The old flag has to be read before the update below overwrites it, as it decides whether
        // stock is moved.
        const bool bijaNeapstiprinata =
            g.field(u"NELEGALIZ").asString().trimmed().startsWith(QLatin1Char('T'));
        g.close();
        db::Query u(c, QStringLiteral("UPDATE O_PAVADZ SET NELEGALIZ = 'F' WHERE ISN = :ISN"));
        u.setParam(u"ISN", isn);
        u.exec();
        // For a line of 5 pieces, -5 goes to the "T" stock and +5 to the "F" stock. A waybill
        // approved earlier skips this, since its quantities are in "F" already and would be moved
        // twice; it still gets a log row and is counted.
        if (bijaNeapstiprinata) {
            // stock is kept per approval flag: the lines move with it
            for (const auto& [prece, daudz] : PavadzimesRindas(c, isn)) {
                ZovadeKustibaProc(c, prece, nodala, 1, -daudz, QStringLiteral("T"), sanem);
                ZovadeKustibaProc(c, prece, nodala, 1, daudz, QStringLiteral("F"), sanem);
            }
        }
        InsertOperacijaIB(sesija, QStringLiteral("L"), nr, QStringLiteral("O_PAVADZ"), sanem, isn,
                          QStringLiteral("NELEGALIZ='F'"));
        ++skaits;
    }
    save.commit();
    return skaits;
}
