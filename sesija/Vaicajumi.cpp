/*
 * Runs the single-value lookups on a session's main connection, passing its user's name for error
 * reports. Each lookup gets the connection through GalvenaisSavienojums, so an unconnected session
 * throws here before the lookup starts, instead of returning the empty value.
 */
#include "sesija/Vaicajumi.h"
#include "common/data/MainFormDati.h"

db::Connection& GalvenaisSavienojums(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *sesija.ZOVADE_DB;
}

QString GetNotUseString(TMainFormDati& sesija, const QString& table, int key, const QString& field) {
    return GetNotUseString(GalvenaisSavienojums(sesija), table, key, field, sesija.LietotajaVards);
}

double GetNotUseFloat(TMainFormDati& sesija, const QString& table, int key, const QString& field) {
    return GetNotUseFloat(GalvenaisSavienojums(sesija), table, key, field, sesija.LietotajaVards);
}

QDateTime GetNotUseDate(TMainFormDati& sesija, const QString& table, int key, const QString& field) {
    return GetNotUseDate(GalvenaisSavienojums(sesija), table, key, field, sesija.LietotajaVards);
}
