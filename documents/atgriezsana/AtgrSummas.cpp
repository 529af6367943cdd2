/*
 * Fills the totals panel from one grouped query. The three main sums are shown as the header
 * stores them, while the currency amounts are added up from the lines and divided by the exchange
 * rate of the return's date.
 */
#include "documents/atgriezsana/AtgrSummas.h"
#include "common/stock/Cenas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

AtgrSummuTeksti AtgrSummas(db::Connection& c, int atgriezsana) {
    // The join needs a line, so a return without lines gives no row and its three sums read as
    // zero. A line of price 10, quantity 3, PIECENOJ -10 and NODOKLIS 21 adds 27.00 without tax
    // and 32.67 with it.
    db::Query q(c,
                QStringLiteral("SELECT H.BEZPVNSUMMA, H.PVNSUMMA, H.KOPSUMMA, H.DATUMS, L.VALUTA, "
                               "SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.NODOKLIS, 0) / 100) * "
                               "(1 + COALESCE(L.PIECENOJ, 0) / 100)) RINDA_AR_PVN, "
                               "SUM(L.CENA * L.DAUDZUMS * (1 + COALESCE(L.PIECENOJ, 0) / 100)) RINDA_BEZ_PVN "
                               "FROM O_ATGPAV H JOIN O_ATGPRC L ON H.ISN = L.ISATGPAV WHERE H.ISN = :ISN "
                               "GROUP BY H.BEZPVNSUMMA, H.PVNSUMMA, H.KOPSUMMA, H.DATUMS, L.VALUTA"));
    q.setParam(u"ISN", atgriezsana);
    q.open();
    const bool ir = !q.eof();
    const auto sk = [&](const char16_t* f) { return ir ? q.field(f).asDouble() : 0.0; };
    const auto summa = [](double v) { return core::format(u"%10.2f", {core::roundMoney(v)}); };
    AtgrSummuTeksti t{summa(sk(u"BEZPVNSUMMA")), summa(sk(u"PVNSUMMA")), summa(sk(u"KOPSUMMA")),
                      QStringLiteral("--.--"), QStringLiteral("--.--")};
    const QString valuta = ir ? q.field(u"VALUTA").asString().trimmed() : QString();
    // An empty currency counts as the euro, and both leave the dashes.
    if (!valuta.isEmpty() && valuta.toUpper() != QLatin1String("EUR")) {
        const double kurss = ValutasKurss(c, valuta, q.field(u"DATUMS").asDate());
        t.valutaBezPvn = core::formatFloat(u"0.00", sk(u"RINDA_BEZ_PVN") / kurss);
        t.valutaArPvn = core::formatFloat(u"0.00", sk(u"RINDA_AR_PVN") / kurss);
    }
    return t;
}
