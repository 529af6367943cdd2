/*
 * Holds the money totals of one sales waybill and calculates its cost at additional price 3. The
 * constructor fills the totals through Aprekins; PavadzimesPap3Summa queries the lines anew at
 * each call and does not use the totals.
 */
#include "common/aprekini/IzrPavSum.h"
#include "common/data/Kludas.h"
#include "common/data/Proceduras.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

TIzrPavSum::TIzrPavSum(db::Connection& c, int isPavout) : ISPAVOUT(isPavout), m_c(c) {
    Aprekins();
}

// Totals are cleared first and assigned only after the procedure has returned, so a database error
// or a key of 0 leaves zeros, not the figures of an earlier run.
void TIzrPavSum::Aprekins() {
    BEZPVN = PVN = ATLAIDE = ATLAIDARPVN = 0;
    if (ISPAVOUT == 0) return;
    try {
        const IzrakstisanasSummas s = IzrPavSum(m_c, ISPAVOUT);
        BEZPVN = core::roundMoney(s.BEZPVN);
        PVN = core::roundMoney(s.PVN);
        ATLAIDE = core::roundMoney(s.ATLAIDE);
        ATLAIDARPVN = core::roundMoney(s.ATLAIDARPVN);
    } catch (const db::Error& e) {
        MyErrorHandle(m_c, {}, QStringLiteral("TIzrPavSum::Aprekins"), e.message(), e.detail());
    }
}

double TIzrPavSum::Noapalot() const {
    return core::roundMoney(ATLAIDARPVN);
}

// For each line it first looks for a receiving line of the same goods whose adjusted price equals
// the line's purchase price to the cent. Database errors are not caught here, unlike in Aprekins.
double TIzrPavSum::PavadzimesPap3Summa() const {
    db::Connection& c = m_c;
    db::Query rindas(c, QStringLiteral("SELECT L.ISPRECE, L.IEP_CENA, L.DAUDZUMS, H.DATUMS FROM O_PRCOUT L "
                                       "JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE L.ISPAVOUT = :ISN"));
    rindas.setParam(u"ISN", ISPAVOUT);
    double summa = 0;
    for (rindas.open(); !rindas.eof(); rindas.next()) {
        const int prece = rindas.field(u"ISPRECE").asInt();
        // the newest matching receiving line, so that the same row counts every time
        double pap3 = db::scalar<double>(
            c,
            QStringLiteral(
                "SELECT FIRST 1 CENA_PAP3 FROM O_PRECE WHERE ISPRECE = :P AND "
                "ABS(ROUND_MONEY(CENA * (1 + COALESCE(ATLAIDE, 0) / 100)) - :C) < 0.005 ORDER BY ISN DESC"),
            {{"P", prece}, {"C", core::roundMoney(rindas.field(u"IEP_CENA").asDouble())}}, 0.0);
        // A price of 0 in the matching line counts like no match. The second search ignores the
        // purchase price and takes the latest receipt up to the waybill's date; if that gives
        // nothing either, the line adds 0.
        if (pap3 == 0)
            pap3 = db::scalar<double>(
                c,
                QStringLiteral(
                    "SELECT FIRST 1 L.CENA_PAP3 FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ "
                    "WHERE L.ISPRECE = :P AND H.DAT_SANEM <= :D ORDER BY H.DAT_SANEM DESC, L.ISN DESC"),
                {{"P", prece}, {"D", rindas.field(u"DATUMS").value()}}, 0.0);
        summa += pap3 * rindas.field(u"DAUDZUMS").asDouble();
    }
    // Rounding waits for the whole sum: three lines of 0.333 give 1.00, while rounding each would
    // give 0.99.
    return core::roundMoney(summa);
}
