/*
 * Reads how far an order is paid and records new payments for it. PasutApmaksasStavoklis supplies
 * the starting values, and PasutApmaksat checks the input, reads the order again under a lock,
 * writes the payments and commits. The log is written last, from the list of payments that were
 * stored.
 */
#include "documents/pasutijumi/PasutApmaksa.h"
#include "common/data/Valodas.h"
#include "common/numbering/Apmaksa.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <cmath>

// The difference is taken without its sign: 100.00 against 99.995 counts as paid, while an order
// overpaid by 5.00 doesn't and has a rest of -5.00.
bool PasutApmaksasSakums::apmaksatsPilniba() const {
    return std::abs(kopsumma - apmaksats) < 0.01;
}

double PasutApmaksasSakums::atlikums() const {
    return core::roundMoney(kopsumma - apmaksats);
}

PasutApmaksasSakums PasutApmaksasStavoklis(db::Connection& c, int pasutijums, bool bloket) {
    db::Query q(c, QStringLiteral("SELECT COALESCE(KOPSUMMA, 0), COALESCE(APMAKS_SUM, 0), ISAPMAKSVEIDS, "
                                  "PIEGADPIRCEJS, NR_PAVADZ, NELEGALIZ FROM O_PASPAV WHERE ISN = :ISN") +
                       (bloket ? QStringLiteral(" WITH LOCK") : QString()));
    q.setParam(u"ISN", pasutijums);
    q.open();
    PasutApmaksasSakums s;
    // No such order gives the default values with ir still false, so callers have to test ir
    // before using the sums.
    if (q.eof()) return s;
    s.ir = true;
    s.kopsumma = q.field(0).asDouble();
    s.apmaksats = q.field(1).asDouble();
    s.veids = q.field(2).asInt();
    s.virziens = q.field(3).asInt() == 1 ? 1 : 2;
    s.numurs = q.field(4).asString();
    s.neapstiprinats = q.field(5).asString().trimmed() == QLatin1String("T");
    return s;
}

QString PasutApmaksat(db::Connection& c, const Lietotajs& l, int pasutijums, const PasutApmaksa& a) {
    // The input is checked before anything is locked or written, so a refused payment returns its
    // message with no work to undo.
    if (const QString kluda = ApmaksasIevadesKluda(c, a); !kluda.isEmpty()) return kluda;
    std::vector<IerakstitaApmaksa> zurnals;
    {
        // a failure undoes this click's writes alone: other windows' pending work stays pending
        db::SaveScope save(c, db::SaveScope::Part);
        // the row lock makes a second workstation's payment of the same order wait or fail
        db::Query h(c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS, "
                                      "COALESCE(KOPSUMMA, 0), COALESCE(APMAKS_SUM, 0) FROM O_PASPAV "
                                      "WHERE ISN = :ISN WITH LOCK"));
        h.setParam(u"ISN", pasutijums);
        h.open();
        if (h.eof()) throw core::Error(QStringLiteral("Pasūtījums nav atrasts"));
        PavadzimesMaksajums m;
        m.Pasutijums = true;
        m.Izrakstisana = a.Virziens != 1;
        m.Pavadzime = pasutijums;
        m.Klients = h.field(0).value();
        m.Nodala = h.field(1).value();
        m.Agents = h.field(2).value();
        m.Numurs = h.field(3).asString();
        m.PavadzimesDatums = h.field(4).value();
        m.BijaApmaksats = h.field(6).asDouble();
        // The rest comes from the row just locked and not from the amount the dialog showed, which
        // may be out of date.
        const double atlikums = h.field(5).asDouble() - m.BijaApmaksats;
        h.close();
        ApmaksasIevadeMaksajuma(a, m);
        zurnals = IerakstitMaksajumus(c, l, m, atlikums, a.Summas, a.Veidi);
        save.commit();
    }
    // Reached after the inner scope has committed and closed. An exception above skips both this
    // commit and the log, so no log rows appear for payments that were undone.
    db::SaveScope(c).commit();
    ZurnaletMaksajumus(c, a.Lietotajs, zurnals, a.Dokuments, a.Datums);
    return {};
}
