/*
 * Writes buyers' payments for a waybill and decides whether one is fully paid. Both payment
 * functions copy the waybill's head into a PavadzimesMaksajums, write inside a db::SaveScope and
 * log only after its commit. VeicCekaApmaksu books one given sum and also locks the waybill.
 * ApmaksatIzrPavadzimi takes several sums with their kinds and works out the open debt first.
 */
#include "documents/izrakstisana/operacijas/IzrakstApmaksa.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/numbering/Apmaksa.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include <cmath>

qint64 VeicCekaApmaksu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                       int apmaksasVeids, double summa) {
    db::Query h(
        c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS, NELEGALIZ FROM O_PAVOUT "
                          "WHERE ISN=:ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    // Thrown before the save scope opens, so a missing waybill leaves nothing to undo.
    if (h.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta"));
    const int klients = h.field(0).asInt(), nodala = h.field(1).asInt(), agents = h.field(2).asInt();
    const QString numurs = h.field(3).asString(), nelegaliz = h.field(5).asString();
    const QDate datums = h.field(4).asDate();
    h.close();
    qint64 apmaksa = 0;
    {
        db::SaveScope save(c);
        PavadzimesMaksajums m;
        m.Pavadzime = pavadzime;
        m.Klients = klients;
        m.Nodala = nodala;
        m.Agents = agents;
        m.Numurs = numurs;
        m.PavadzimesDatums = datums;
        m.Piesaistits = summa;
        // Read inside the scope, just before the payment is written, and not with the head above.
        // COALESCE turns a NULL paid sum into 0.
        m.BijaApmaksats =
            db::scalar<double>(c, QStringLiteral("SELECT COALESCE(APMAKS_SUM, 0) FROM O_PAVOUT WHERE ISN=:P"),
                               {{"P", pavadzime}}, 0.0);
        m.Dokuments = numurs;
        m.Datums = core::today();
        m.GalvasDatums = core::now();
        m.Veids = apmaksasVeids;
        // Trimmed so that blanks padding the column do not hide the "T".
        m.Neapstiprinats = nelegaliz.trimmed() == QLatin1String("T");
        apmaksa = IerakstitPavadzimesMaksajumu(c, l, m);
        // Kept in the same scope as the payment, so neither is stored without the other.
        BloketPavadzimi(c, l, int(pavadzime));
        save.commit();
    }
    // Comes after the commit, so no log row is written for a payment that was undone. It carries
    // the waybill's date, not today's.
    InsertOperacija(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_APMAKS"), datums, int(apmaksa),
                    QString());
    return apmaksa;
}

// Total 100.00, returned 20.00 and paid 80.00 leave 0, which is paid; with 79.98 paid, 0.02 is
// left and it is not. The absolute value makes an overpayment of 5.00 count as not paid too.
bool PavadzimeApmaksata(double kopsumma, double atgriezts, double apmaksats) {
    return std::abs(kopsumma - atgriezts - apmaksats) < 0.01;
}

QString ApmaksatIzrPavadzimi(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                             const IzrPavadzimesApmaksa& a) {
    // A refused entry returns its message before any scope is opened or row locked.
    if (const QString kluda = ApmaksasIevadesKluda(c, a); !kluda.isEmpty()) return kluda;
    // Declared outside the scope because the logging after the commit still needs it.
    std::vector<IerakstitaApmaksa> zurnals;
    {
        db::SaveScope save(c);
        // WITH LOCK holds the row until the transaction ends, so another user cannot change
        // APMAKS_SUM between this read and the write; otherwise two payments could both count on
        // the same open debt.
        db::Query h(c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS, KOPSUMMA, "
                                      "ATGPRECSUM, APMAKS_SUM FROM O_PAVOUT WHERE ISN=:ISN WITH LOCK"));
        h.setParam(u"ISN", pavadzime);
        h.open();
        if (h.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta"));
        PavadzimesMaksajums m;
        m.Pavadzime = pavadzime;
        m.Klients = h.field(0).value();
        m.Nodala = h.field(1).value();
        m.Agents = h.field(2).value();
        m.Numurs = h.field(3).asString();
        m.PavadzimesDatums = h.field(4).value();
        m.BijaApmaksats = h.field(7).asDouble();
        // Total 150.00, returned 30.00 and already paid 50.00 leave 70.00 open; of a new payment
        // of 100.00, 70.00 is linked to the waybill and 30.00 stays unallocated.
        const double atlikums = h.field(5).asDouble() - h.field(6).asDouble() - m.BijaApmaksats;
        h.close();
        ApmaksasIevadeMaksajuma(a, m);
        zurnals = IerakstitMaksajumus(c, l, m, atlikums, a.Summas, a.Veidi);
        save.commit();
    }
    ZurnaletMaksajumus(c, a.Lietotajs, zurnals, a.Dokuments, a.Datums);
    return {};
}
