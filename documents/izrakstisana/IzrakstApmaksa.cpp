/*
 * Books a payment against one waybill and tests whether a waybill is settled. The header is read
 * first, because its client, department, agent and number are copied into the payment row; the key
 * returned by that insert then ties the link row to it. The waybill itself keeps a running paid
 * sum, so further payments add up.
 */
#include "documents/izrakstisana/IzrakstApmaksa.h"
#include "common/data/Operacijas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cmath>

qint64 VeicCekaApmaksu(db::Connection& c, qint64 pavadzime, int apmaksasVeids, double summa) {
    db::Query h(
        c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS, NELEGALIZ FROM O_PAVOUT "
                          "WHERE ISN=:ISN"));
    h.setParam(u"ISN", pavadzime);
    h.open();
    if (h.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta"));
    const int klients = h.field(0).asInt(), nodala = h.field(1).asInt(), agents = h.field(2).asInt();
    const QString numurs = h.field(3).asString(), nelegaliz = h.field(5).asString();
    const QDate datums = h.field(4).asDate();
    h.close();
    qint64 apmaksa = 0;
    {
        db::SaveScope save(c);
        apmaksa = db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_SUM, APMAKS_DOK, APMAKS_DAT, "
                "PARPALIKUM, ISAPMAKSVEIDS, SANEM_IZR, QUIVO_EXPORT, DEBETS, KREDITS, NELEGALIZ) VALUES "
                "(:K, :N, :A, :S, :DOK, :DAT, 0, :V, 2, 'F', '', '', :NEL) RETURNING ISN"),
            {{"K", klients},
             {"N", nodala},
             {"A", agents},
             {"S", summa},
             {"DOK", numurs.left(15)},
             {"DAT", QDate::currentDate()},
             {"V", apmaksasVeids},
             {"NEL", nelegaliz}});
        db::Query l(c, QStringLiteral(
                           "INSERT INTO O_APMPAV (DAT_PAVADZ, ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) VALUES "
                           "(:D, :A, :P, :N, :S)"));
        l.setParams({{"D", datums}, {"A", apmaksa}, {"P", pavadzime}, {"N", numurs}, {"S", summa}});
        l.exec();
        // Read within the scope and added to below: with 10.00 already paid, a payment of 5.50
        // stores 15.50. The document, kind and date are overwritten instead, so the waybill shows
        // those of the latest payment.
        const double bija =
            db::scalar<double>(c, QStringLiteral("SELECT COALESCE(APMAKS_SUM, 0) FROM O_PAVOUT WHERE ISN=:P"),
                               {{"P", pavadzime}}, 0.0);
        db::Query u(c, QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM=:S, APMAKS_DOK=:DOK, ISAPMAKSVEIDS=:V, "
                                      "APMAKS_DAT=:DAT WHERE ISN=:P"));
        // The document text is cut to 15 characters here and in the payment row, while the link
        // row gets the whole number.
        u.setParams({{"S", core::roundMoney(bija + summa)},
                     {"DOK", numurs.left(15)},
                     {"V", apmaksasVeids},
                     {"DAT", QDateTime::currentDateTime()},
                     {"P", pavadzime}});
        u.exec();
        BloketPavadzimi(int(pavadzime));
        save.commit();
    }
    InsertOperacija(QStringLiteral("J"), numurs, QStringLiteral("O_APMAKS"), datums, int(apmaksa), QString());
    return apmaksa;
}

// With a total of 100, returns of 20 and 79.995 paid, 0.005 is left and the waybill counts as
// paid; with 79.98 paid, 0.02 is left and it does not. The absolute value makes an overpayment of
// a cent or more fail as well.
bool PavadzimeApmaksata(double kopsumma, double atgriezts, double apmaksats) {
    return std::abs(kopsumma - atgriezts - apmaksats) < 0.01;
}
