/*
 * Works out what is still owed on a receiving waybill and books a payment against it. The payment
 * routine checks the right, the typed amount and the date before it opens a transaction, then
 * locks the waybill row, splits the amount in whole cents and passes the result to
 * IerakstitPavadzimesMaksajumu. The log row is written after the commit.
 */
#include "documents/sanemsana/SanemApmaksa.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/numbering/Apmaksa.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"

// Empty sums count as 0, and a waybill that does not exist gives 0.0, the same as a paid one. The
// row is read without a lock, so ApmaksatSanemPavadzimi works the debt out again for itself.
double SanemPavadzParads(db::Connection& c, int pavadzime) {
    return core::roundMoney(db::scalar<double>(
        c,
        QStringLiteral(
            "SELECT COALESCE(KOPSUMMA, 0) - COALESCE(ATGPRECSUM, 0) - COALESCE(APMAKS_SUM, 0) FROM "
            "O_PAVADZ WHERE ISN = :ISN"),
        {{"ISN", pavadzime}}, 0.0));
}

PavadzKluda ApmaksatSanemPavadzimi(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                   const SanemApmaksa& a, int* isn) {
    // the payment is a new row of the payments
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    const std::optional<double> typed = core::parseNumber(a.summa.trimmed());
    if (!typed) return {1, "TApmaksatSanemPZ", "shSummaNavSkaitlis", "Summa nav skaitlis !!!", "shSumma"};
    if (!ApmaksaDrikstDatuma(c, a.datums))
        return {2, "ApmaksatPasutijumu", "btApmaksatClick1",
                "Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!", "shApmaksDatums"};

    // Whole cents keep the comparisons below exact: 12.34 becomes 1234.
    const qint64 summa = core::moneyCents(*typed);
    const QString dok = a.dokuments.left(15);
    int apmaksa = 0;
    {
        db::SaveScope save(c);
        // WITH LOCK holds the row until the transaction ends, so two payments made at once cannot
        // both be measured against the same debt. The two refusals below leave the scope without a
        // commit.
        db::Query g(c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DAT_PAVADZ, KOPSUMMA, "
                                      "ATGPRECSUM, APMAKS_SUM FROM O_PAVADZ WHERE ISN = :ISN WITH LOCK"));
        g.setParam(u"ISN", pavadzime);
        g.open();
        if (g.eof()) return {3, {}, {}, QStringLiteral("Pavadzīme nav atrasta !!!"), {}};
        const double apmaksats = g.field(u"APMAKS_SUM").asDouble();
        const qint64 parads =
            core::moneyCents(g.field(u"KOPSUMMA").asDouble() - g.field(u"ATGPRECSUM").asDouble() - apmaksats);
        if (parads < 1)
            return {4, "o_pavadz", "Apmakstpabvadzmi1Click", "Pavadzīme jau ir apmaksāta !!!", {}};
        // With a debt of 100.00, a payment of 120.00 gives 10000 cents to the waybill and a
        // remainder of 2000; a payment of 40.00 gives 4000 and no remainder. At 100.01 the excess
        // is a single cent, which is not above 1, so the remainder stays 0.
        const qint64 dala = std::min(summa, parads);
        const qint64 parpalikums = summa - parads > 1 ? summa - parads : 0;
        PavadzimesMaksajums m;
        m.Izrakstisana = false;
        m.Pavadzime = pavadzime;
        m.Klients = g.field(u"ISKLIENT").value();
        m.Nodala = g.field(u"ISNODALA").value();
        m.Agents = g.field(u"ISAGENTS").value();
        m.Numurs = g.field(u"NR_PAVADZ").asString().left(15);
        m.PavadzimesDatums = g.field(u"DAT_PAVADZ").value();
        m.Piesaistits = double(dala) / 100;
        m.Parpalikums = double(parpalikums) / 100;
        m.BijaApmaksats = apmaksats;
        m.Dokuments = dok;
        m.Datums = a.datums;
        m.GalvasDatums = QDateTime(a.datums, QTime());
        m.Veids = a.veids;
        m.Debets = a.debets;
        m.Kredits = a.kredits;
        m.Neapstiprinats = a.neapstiprinata;
        apmaksa = int(IerakstitPavadzimesMaksajumu(c, sesija.LietotajaDati(), m));
        g.close();
        save.commit();
    }
    // Reached only after the commit, as a failed write leaves by exception. The caller's isn is
    // likewise set on success alone and keeps its old value after a refusal.
    InsertOperacija(sesija, QStringLiteral("J"), dok, QStringLiteral("O_APMAKS"), a.datums, apmaksa,
                    QString());
    if (isn) *isn = apmaksa;
    return {};
}
