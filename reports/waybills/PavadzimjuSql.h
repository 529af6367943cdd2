#pragma once
#include <QString>

// Sums over a waybill's lines O_PRCOUT for a query grouped by the waybill, as its totals procedure
// counts them (a missing markup or early-payment percent is 0).

// The line's amount without VAT.
inline QString RindasBezPvn() {
    return QStringLiteral("O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
                          "(1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)");
}
// The discount (or markup) without VAT the lines carry: the markup percent and the early-payment percent
// on the marked-up price.
inline QString RinduAtlaideBezPvn() {
    return QStringLiteral(
        "COALESCE(SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * COALESCE(O_PRCOUT.PIECENOJ, 0) / 100 + "
        "O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
        "COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100), 0)");
}
// The lines' amount with VAT.
inline QString RinduSummaArPvn() {
    return QStringLiteral("COALESCE(SUM(") + RindasBezPvn() +
           QStringLiteral(" * (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100)), 0)");
}
