/*
 * Ties the rights and locked-day checks to a session: user records are read over the
 * self-committing connection, while the day checks go through GalvenaisSavienojums and throw
 * without a connection.
 */
#include "sesija/Tiesibas.h"
#include "common/data/MainFormDati.h"
#include "sesija/Vaicajumi.h"

QString LietotajaInfo(TMainFormDati& sesija, const QString& userName, int what) {
    return LietotajaInfo(sesija.AutoSavienojums(), userName, what);
}

bool DienaNavBloketa(TMainFormDati& sesija, const QDate& day) {
    return DienaNavBloketa(GalvenaisSavienojums(sesija), day);
}

bool IrPeriodaBloketaDiena(TMainFormDati& sesija, const QDate& from, const QDate& to) {
    return IrPeriodaBloketaDiena(GalvenaisSavienojums(sesija), from, to);
}
