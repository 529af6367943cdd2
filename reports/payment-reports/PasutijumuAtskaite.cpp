/*
 * Two lookup tables for the order forms: title band element names with their captions, and the
 * hub's condition names with the SQL columns behind them.
 */
#include "reports/payment-reports/PasutijumuAtskaite.h"

#include <QString>

std::vector<std::pair<const char*, const char*>> PasutijumuAtlasesEtiketes() {
    return {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
            {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
            {"PrecuAtlase", "Prece(-s):"},
            {"KlientuAtlase", "Zovade klients(-i):"},
            {"KlientuGrupuAtlase", "Klientu grupa(-s):"}};
}

db::ColumnList PasutijumuKolonnas() {
    db::ColumnList k;
    // The columns span four tables, so a query using this list must join them all under these
    // names.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PASPAV.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PASPRC.ISPRECE"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PASPAV.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    return k;
}
