#include "service/riki/OperacijuProtokolsDati.h"

#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <QDateTime>

int DzestOperacijuProtokolu(db::Connection& c, const Lietotajs& l, const QDate& no, const QDate& lidz) {
    // the protocol is what was done in the firm: a viewer may read it, not wipe it
    PrasitTiesibas(l, RakstitajaVeids::OperacijuProtokols, Darbiba::Dzest);
    // a transaction of its own: the shared one may hold another window's unsaved work
    const auto t = c.newTransaction();
    db::SaveScope save(*t);
    db::Query q(c, QStringLiteral("DELETE FROM O_OPERACIJAS WHERE IEVDAT >= :DAT_NO AND IEVDAT < :DAT_LIDZ"),
                t.get());
    q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(lidz.addDays(1), QTime(0, 0)));
    q.exec();
    const int izdzestas = q.rowsAffected();
    save.commit();
    // after the deletion, in a transaction of its own, so this very deletion never takes it
    InsertOperacija(c, l.LietotajaVards, QStringLiteral("D"), QString(), QStringLiteral("O_OPERACIJAS"),
                    core::today(), 0,
                    QStringLiteral("Dzēst operacijas par ") + no.toString(QStringLiteral("dd.MM.yyyy")) +
                        QLatin1Char('-') + lidz.toString(QStringLiteral("dd.MM.yyyy")));
    return izdzestas;
}
