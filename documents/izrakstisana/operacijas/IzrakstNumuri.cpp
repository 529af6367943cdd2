/*
 * Settles what a new sales waybill starts with: its number, its date, and the client and agent
 * behind a typed code. A number comes either from a department row, taken by a guarded read and
 * update that is retried on conflict, or from the caller's plain counter, which also serves when
 * the department gives none. The splitting, counter and date helpers work on their arguments alone
 * and touch no database.
 */
#include "documents/izrakstisana/operacijas/IzrakstNumuri.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QThread>

// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this file.
const QString BloketsAgentsZina = QStringLiteral("Aģents ir bloķēts !!!");

// Everything before the first digit is dropped and the rest must convert as a whole: "AB0012" is
// read as 12 and returns 13, while "AB12-3" returns nothing.
std::optional<int> TekPZNrNoNumura(const QString& numurs) {
    qsizetype i = 0;
    while (i < numurs.size() && !(numurs[i] >= u'0' && numurs[i] <= u'9'))
        ++i;
    if (i == numurs.size()) return std::nullopt;
    bool ok = false;
    const int n = numurs.mid(i).toInt(&ok);
    // The largest int is refused because adding 1 to it would overflow.
    if (!ok || n == std::numeric_limits<int>::max()) return std::nullopt;
    return n + 1;
}

namespace {

// One attempt: nullopt when another workstation changed or holds the counter meanwhile.
std::optional<std::optional<PZNumurs>> nodalasNumurs(db::Connection& c, int skaititajs, int nodala) {
    // the column names come from this fixed pair only
    const QString nr = skaititajs == 2 ? QStringLiteral("OUTPZNR_2") : QStringLiteral("OUTPZNR_1");
    const QString ser = skaititajs == 2 ? QStringLiteral("OUTPZSERIJA_2") : QStringLiteral("OUTPZSERIJA_1");
    db::Transaction tr(c);
    db::SaveScope save(tr);
    try {
        db::Query q(c, QStringLiteral("SELECT %1, %2 FROM N_DEPART WHERE ISN=:ISN").arg(nr, ser), &tr);
        q.setParam(u"ISN", nodala);
        q.open();
        // An engaged result with an empty inner value ends the retries and sends the caller to the
        // plain counter, unlike the bare nullopt, which asks for another attempt.
        if (q.eof()) return std::optional<PZNumurs>();
        const QString teksts = q.field(0).asString();
        const QString serija = q.field(1).asString();
        q.close();
        if (teksts.trimmed().isEmpty()) return std::optional<PZNumurs>();
        bool ok = false;
        const qint64 n = teksts.trimmed().toLongLong(&ok);
        if (!ok)
            throw core::Error(QStringLiteral("Nodaļas pavadzīmju numurs \"%1\" nav vesels skaitlis: jauna "
                                             "pavadzīme netiek veidota")
                                  .arg(teksts.trimmed()));
        // The row changes only while it still holds the text read above. If two workstations both
        // read 41, one stores 42 and uses 41; the other updates no row and tries again.
        db::Query u(c, QStringLiteral("UPDATE N_DEPART SET %1=:NUMURS WHERE ISN=:ISN AND %1=:VECAIS").arg(nr),
                    &tr);
        u.setParam(u"NUMURS", QString::number(n + 1));
        u.setParam(u"ISN", nodala);
        // Passed exactly as read, not trimmed, so that the comparison matches the stored text.
        u.setParam(u"VECAIS", teksts);
        u.exec();
        if (u.rowsAffected() != 1) return std::nullopt;
        save.commit();
        return std::optional<PZNumurs>(PZNumurs{QString::number(n), serija});
    } catch (const db::Error& e) {
        if (e.isLockConflict()) return std::nullopt;
        throw;
    }
}

} // namespace

PZNumurs PieskirtPZNumuru(db::Connection& c, const Lietotajs& l, int avots, int nodala, int& tekPZNr,
                          const QString& serija, bool savaSerija) {
    // a number is taken only for a new sales waybill
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    PZNumurs n;
    if (avots >= 2 && avots <= 4) {
        // At most 101 attempts with 20 ms between them, so about two seconds of waiting before the
        // error.
        for (int meginajums = 0;; ++meginajums) {
            auto r = nodalasNumurs(c, avots == 3 ? 2 : 1, nodala);
            if (r) {
                if (*r) n = **r;
                break;
            }
            if (meginajums >= 100)
                throw core::Error(QStringLiteral("Nodaļas pavadzīmju numuru aizņēmusi cita darba vieta: "
                                                 "mēģiniet vēlreiz"));
            QThread::msleep(20);
        }
    }
    // until it stores one of its own, every proposal continues the newest series, not the first alone
    if (n.Numurs.isEmpty()) return PZSkaititajaNumurs(c, tekPZNr, serija, tekPZNr <= 0 || !savaSerija);
    n.Numurs = PZNumursArSeriju(n.Numurs, n.Serija);
    return n;
}

// The first dash splits, so "100-A-5" gives client "100" and agent "A-5". Only the agent part is
// trimmed when there is a dash.
KlientaAgentaKods DalitKlientaAgentaKodu(const QString& teksts) {
    const qsizetype i = teksts.indexOf(u'-');
    if (i < 0) return {QString(), teksts.trimmed()};
    return {teksts.left(i), teksts.mid(i + 1).trimmed()};
}

KlientsUnAgents AtrastKlientuAgentu(db::Connection& c, const QString& teksts) {
    KlientsUnAgents r;
    if (teksts.isEmpty()) return r;
    const KlientaAgentaKods k = DalitKlientaAgentaKodu(teksts);
    r.KlientaKods = k.Klients;
    r.Klients = db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE IDKODS=:KODS"),
                                {{"KODS", k.Klients}}, 0);
    db::Query q(c, QStringLiteral("SELECT ISN, BLOKETS FROM N_AGENTS WHERE KODS=:KODS"));
    q.setParam(u"KODS", k.Agents);
    q.open();
    if (!q.eof() && q.field(0).asInt() >= 1) {
        // A blocked agent sets the flag and leaves Agents at its default of 1, the same value as
        // for an agent not found.
        if (q.field(1).asString() == QLatin1String("T"))
            r.Blokets = true;
        else
            r.Agents = q.field(0).asInt();
    }
    return r;
}

QDate JaunasPavadzimesDatums(bool tekosais, const QDate& pedejais, const QDate& sodien) {
    // A last date of 1 January 1900 or earlier counts as no date.
    if (!tekosais && pedejais.isValid() && pedejais > QDate(1900, 1, 1)) return pedejais;
    return sodien;
}
