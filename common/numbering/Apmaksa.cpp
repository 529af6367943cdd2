/*
 * Writes payments as up to three linked changes: a row in O_APMAKS, a row in O_APMPAV tying it to
 * the paid document, and the paid sum on the document's own header. ApmaksaPavadzimi does this in
 * a save of its own and reports its failures, while IerakstitPavadzimesMaksajumu and
 * IerakstitMaksajumus write in the caller's unit and let errors through. For a payment dialog the
 * order is ApmaksasIevadesKluda, ApmaksasIevadeMaksajuma, IerakstitMaksajumus, the commit, then
 * ZurnaletMaksajumus.
 */
#include "common/numbering/Apmaksa.h"
#include "common/data/Kludas.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <algorithm>

// The right is checked outside the try block, so a refusal goes to the caller and is not reported
// as a failed payment. A key with no waybill, or a waybill with nothing left to pay, returns
// without a message.
void ApmaksaPavadzimi(db::Connection& c, const Lietotajs& l, int pavadzime) {
    PrasitTiesibas(l, RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    db::Query h(
        c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS, KOPSUMMA, APMAKS_SUM, "
                          "ISAPMAKSVEIDS, NELEGALIZ FROM O_PAVOUT WHERE ISN = :ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    if (h.eof()) return;
    // These stay database values and not numbers or dates, so an empty department, agent or date
    // can be told from a zero and is passed on as it was read.
    const db::Value klients = h.field(u"ISKLIENT").value(), nodala = h.field(u"ISNODALA").value(),
                    agents = h.field(u"ISAGENTS").value(), veids = h.field(u"ISAPMAKSVEIDS").value(),
                    nelegaliz = h.field(u"NELEGALIZ").value(), datums = h.field(u"DATUMS").value();
    const QString nr = h.field(u"NR_PAVADZ").asString();
    const double kopsumma = h.field(u"KOPSUMMA").asDouble();
    const double atlikums = core::roundMoney(kopsumma - h.field(u"APMAKS_SUM").asDouble());
    h.close();
    // The rest is already rounded to cents, so this lets through 0.01 and more and stops at zero
    // or an overpaid waybill. With a total of 50.00 and 20.00 paid, 30.00 goes on.
    if (atlikums < 0.005) return;

    try {
        // the payment, its link and the waybill's paid sum are written whole or not at all
        db::SaveScope save(c);
        // The new key is needed at once: the log row and the link below both refer to it.
        const qint64 apmaksa = db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_SUM, APMAKS_DOK, APMAKS_DAT, "
                "PARPALIKUM, ISAPMAKSVEIDS, SANEM_IZR, QUIVO_EXPORT, DEBETS, KREDITS, NELEGALIZ) VALUES "
                "(:ISKLIENT, :ISNODALA, :ISAGENTS, :APMAKS_SUM, :APMAKS_DOK, :APMAKS_DAT, 0, "
                ":ISAPMAKSVEIDS, 2, 'F', '', '', :NELEGALIZ) RETURNING ISN"),
            {{"ISKLIENT", klients},
             {"ISNODALA", nodala},
             {"ISAGENTS", agents},
             {"APMAKS_SUM", atlikums},
             {"APMAKS_DOK", nr},
             {"APMAKS_DAT", datums},
             {"ISAPMAKSVEIDS", veids},
             {"NELEGALIZ", nelegaliz}});
        // in the unit's transaction: a step that fails below takes the row with it
        InsertOperacijaIB(c, lietotajs, QStringLiteral("J"), nr, QStringLiteral("O_APMAKS"),
                          datums.isNull() ? QDate() : datums.toDateTime().date(), int(apmaksa), QString());
        // The link carries the waybill's number and date beside its key, and the whole rest as its
        // sum, since this payment has no unallocated part.
        db::Query a(c, QStringLiteral(
                           "INSERT INTO O_APMPAV (DAT_PAVADZ, ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES "
                           "(:DAT_PAVADZ, :ISAPMAKS, :ISPAVADZ, :NR_PAVADZ, :SUMMA)"));
        a.setParam(u"DAT_PAVADZ", datums);
        a.setParam(u"ISAPMAKS", apmaksa);
        a.setParam(u"ISPAVADZ", pavadzime);
        a.setParam(u"NR_PAVADZ", nr);
        a.setParam(u"SUMMA", atlikums);
        a.exec();
        db::Query u(c, QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = :APMAKS_SUM, APMAKS_DOK = NR_PAVADZ, "
                                      "APMAKS_DAT = DATUMS WHERE ISN = :ISN"));
        // The full total is stored instead of adding the rest to the old paid sum: 20.00 paid
        // before and 30.00 now give the 50.00 of the total, and the next call finds nothing to
        // pay.
        u.setParam(u"APMAKS_SUM", core::roundMoney(kopsumma));
        u.setParam(u"ISN", pavadzime);
        u.exec();
        save.commit();
    } catch (const std::exception& e) {
        // The save scope has already been left when this runs, so the report is not part of the
        // unit that failed.
        MyErrorHandle(c, lietotajs, QStringLiteral("ApmaksaPavadzimi"),
                      TranslateLine(QStringLiteral("my_proc"), QStringLiteral("ApmaksaPavadzimiM1"),
                                    QStringLiteral("Apmaksu izdarīt neizdevās !!!")) +
                          QLatin1Char(' ') + QString::fromUtf8(e.what()));
    }
}

// The upper bound is the start of the next day, exclusive, so a payment with any time of day on
// the given date still counts. Only links marked 'T' are summed, the mark
// IerakstitPavadzimesMaksajumu sets for orders.
double PasutijumuApmaksuSumma(db::Connection& c, int klients, const QDate& datums) {
    return db::scalar<double>(
        c,
        QStringLiteral("SELECT SUM(P.SUMMA) FROM O_APMPAV P JOIN O_APMAKS A ON A.ISN = "
                       "P.ISAPMAKS WHERE P.PASUTIJUMS = 'T' AND A.ISKLIENT = :ISKLIENT AND "
                       "A.APMAKS_DAT < :DATUMS"),
        {{"ISKLIENT", klients}, {"DATUMS", datums.addDays(1)}}, 0.0);
}

// Runs up to three statements with no save scope of its own: if a later one throws, the earlier
// ones are undone only by the caller's unit.
qint64 IerakstitPavadzimesMaksajumu(db::Connection& c, const Lietotajs& l, const PavadzimesMaksajums& m) {
    PrasitTiesibas(l, m.Pasutijums ? RakstitajaVeids::Pasutijumi : RakstitajaVeids::Apmaksas,
                   m.Pasutijums ? Darbiba::Labot : Darbiba::Jauns);
    // Cut once, so the payment row and the document's header keep the same text.
    const QString dok = m.Dokuments.left(15);
    // The received money is split over two columns: 50.00 received on a debt of 30.00 gives
    // APMAKS_SUM 30.00 and PARPALIKUM 20.00.
    const qint64 apmaksa = db::insertReturning(
        c,
        QStringLiteral(
            "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_SUM, APMAKS_DOK, APMAKS_DAT, "
            "PARPALIKUM, ISAPMAKSVEIDS, SANEM_IZR, QUIVO_EXPORT, DEBETS, KREDITS, DEBETSPVN, "
            "KREDITSPVN, NELEGALIZ) VALUES (:K, :N, :A, :S, :DOK, :DAT, :ATL, :V, :PUSE, 'F', :DEB, "
            ":KRED, :DEBP, :KREDP, :NEL) RETURNING ISN"),
        {{"K", m.Klients},
         {"N", m.Nodala},
         {"A", m.Agents},
         {"S", m.Piesaistits},
         {"DOK", dok},
         {"DAT", QDateTime(m.Datums, QTime())},
         {"ATL", m.Parpalikums},
         {"V", m.Veids},
         {"PUSE", m.Izrakstisana ? 2 : 1},
         {"DEB", m.Debets},
         {"KRED", m.Kredits},
         {"DEBP", m.DebetsPVN},
         {"KREDP", m.KreditsPVN},
         {"NEL", m.Neapstiprinats ? QStringLiteral("T") : QStringLiteral("F")}});
    if (m.Piesaistits != 0) {
        db::Query l(c,
                    QStringLiteral("INSERT INTO O_APMPAV (DAT_PAVADZ, ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA, "
                                   "PASUTIJUMS) VALUES (:D, :A, :P, :N, :S, :PAS)"));
        // PASUTIJUMS is 'T' for an order and null for a waybill; PasutijumuApmaksuSumma finds the
        // prepayments by this mark.
        l.setParams({{"D", m.PavadzimesDatums},
                     {"A", apmaksa},
                     {"P", m.Pavadzime},
                     {"N", m.Numurs},
                     {"S", m.Piesaistits},
                     {"PAS", m.Pasutijums ? db::Value(QStringLiteral("T")) : db::Value()}});
        l.exec();
    }
    // The order test must come first: for an order, Izrakstisana still chooses the payment side
    // but says nothing about the table.
    const QString tabula = m.Pasutijums     ? QStringLiteral("O_PASPAV")
                           : m.Izrakstisana ? QStringLiteral("O_PAVOUT")
                                            : QStringLiteral("O_PAVADZ");
    // The header is updated even when no part pays the document; its sum then stays, but document,
    // kind and date become those of this payment.
    db::Query u(c, QStringLiteral("UPDATE %1 SET APMAKS_SUM = :S, APMAKS_DOK = :DOK, ISAPMAKSVEIDS = :V, "
                                  "APMAKS_DAT = :DAT WHERE ISN = :P")
                       .arg(tabula));
    u.setParams({{"S", core::roundMoney(m.BijaApmaksats + m.Piesaistits)},
                 {"DOK", dok},
                 {"V", m.Veids},
                 {"DAT", m.GalvasDatums},
                 {"P", m.Pavadzime}});
    u.exec();
    return apmaksa;
}

// Takes `m` by value because it is the running state of the loop. With 30.00 open and the amounts
// "20", "" and "25", the first payment pays 20.00, the empty one is skipped, and the third pays
// 10.00 and leaves 15.00 unallocated.
std::vector<IerakstitaApmaksa> IerakstitMaksajumus(db::Connection& c, const Lietotajs& l,
                                                   PavadzimesMaksajums m, double atlikums,
                                                   const std::array<QString, 3>& summas,
                                                   const std::array<int, 3>& veidi) {
    std::vector<IerakstitaApmaksa> r;
    // The rest is counted in whole cents, so comparing and subtracting several amounts gathers no
    // binary rounding error.
    qint64 atlikumsCenti = core::moneyCents(atlikums);
    for (size_t i = 0; i < summas.size(); ++i) {
        // Text that does not read as a number counts as 0 and is skipped like an empty field,
        // without an error.
        const qint64 summa = core::moneyCents(core::parseNumber(summas[i].trimmed()).value_or(0));
        if (summa == 0) continue;
        // an excess stays unallocated; once the debt is paid, later amounts only add to that
        const qint64 dala = summa < 0 ? summa : std::min(summa, std::max<qint64>(atlikumsCenti, 0));
        m.Piesaistits = double(dala) / 100;
        m.Parpalikums = double(summa - dala) / 100;
        m.Veids = veidi[i];
        r.push_back({IerakstitPavadzimesMaksajumu(c, l, m), m.Piesaistits, m.Veids});
        // IerakstitPavadzimesMaksajumu sets the header's paid sum and does not add to it, so each
        // payment must start from the sum the previous one left; otherwise the last would
        // overwrite the others.
        m.BijaApmaksats = core::roundMoney(m.BijaApmaksats + m.Piesaistits);
        // The whole amount is taken off, excess included, so the rest may go below zero. A refund
        // raises it: with 10.00 open, -5.00 leaves 15.00 for the next amount to pay.
        atlikumsCenti -= summa;
    }
    return r;
}

// Logs the allocated part of each payment, not its unallocated excess. Amounts that were skipped
// made no entry in the list and so get no log row.
void ZurnaletMaksajumus(db::Connection& c, const QString& lietotajs,
                        const std::vector<IerakstitaApmaksa>& maksajumi, const QString& dokuments,
                        const QDate& datums) {
    for (const IerakstitaApmaksa& z : maksajumi)
        InsertOperacija(c, lietotajs, QStringLiteral("J"), dokuments.left(15), QStringLiteral("O_APMAKS"),
                        datums, int(z.Isn),
                        QStringLiteral("Summa=") + core::formatFloat(u"0.00", z.Summa) +
                            QStringLiteral(" Isapmaksveids=") + QString::number(z.Veids) +
                            QStringLiteral(" Avanss=F"));
}

// The setting is read only for a locked day, and a value other than 'T' keeps the lock in force.
bool ApmaksaDrikstDatuma(db::Connection& c, const QDate& datums) {
    return DienaNavBloketa(c, datums) ||
           db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISILAUTAPMAKSAT FROM N_ISI2")).trimmed() ==
               QLatin1String("T");
}

// Returns the first reason that applies, the locked date before the today-only rule. The amounts
// are not looked at here.
QString ApmaksasIevadesKluda(db::Connection& c, const ApmaksasIevade& a) {
    if (!ApmaksaDrikstDatuma(c, a.Datums))
        return TranslateLine(QStringLiteral("ApmaksatPasutijumu"), QStringLiteral("btApmaksatClick1"),
                             QStringLiteral("Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!"));
    if (a.TikaiTekosaDiena && a.Datums != core::today())
        return TranslateLine(QStringLiteral("ApmaksatPasutijumu"), QStringLiteral("btApmaksatClick2"),
                             QStringLiteral("Jums atļauts ievadīt tikai ar tekošās dienas datumu !!!"));
    return {};
}

// Fills only what all amounts of the dialog share. The document's key, side and earlier paid sum
// must come from the caller, and IerakstitMaksajumus sets parts and kind for each amount.
// GalvasDatums is the same day at midnight, which QDateTime gives for an empty time.
void ApmaksasIevadeMaksajuma(const ApmaksasIevade& a, PavadzimesMaksajums& m) {
    m.Dokuments = a.Dokuments;
    m.Datums = a.Datums;
    m.GalvasDatums = QDateTime(a.Datums, QTime());
    m.Debets = a.Debets;
    m.Kredits = a.Kredits;
    m.DebetsPVN = a.DebetsPVN;
    m.KreditsPVN = a.KreditsPVN;
    m.Neapstiprinats = a.Neapstiprinata;
}
