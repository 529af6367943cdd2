/*
 * Reads and stores payment kinds as rows of named values over the general table-row functions.
 * ApmaksuVeidi supplies whole rows, the caller changes some values, and SaglabatApmaksasVeidu
 * writes back the columns that ApmaksuVeiduKolonnas names.
 */
#include "settings/ApmaksuVeidiDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
// Built on the first call and kept until the program ends, so the returned reference stays valid.
const QStringList& ApmaksuVeiduKolonnas() {
    static const QStringList k{"NOSAUKUMS",       "KODS",          "ISNODALA",
                               "VISAS_NODALAS",   "BANKAKASECITS", "SANEMTS_D",
                               "SANEMTS_K",       "SANEMTSPVN_D",  "SANEMTSPVN_K",
                               "IZRAKSTITS_D",    "IZRAKSTITS_K",  "IZRAKSTITSPVN_D",
                               "IZRAKSTITSPVN_K", "SAN9PVN_D",     "SAN9PVN_K",
                               "SAN5PVN_D",       "SAN5PVN_K",     "IZR9PVN_D",
                               "IZR9PVN_K",       "IZR5PVN_D",     "IZR5PVN_K",
                               "IZR9BEZ_D",       "IZR9BEZ_K",     "IZR5BEZ_D",
                               "IZR5BEZ_K",       "IZR0BEZ_D",     "IZR0BEZ_K",
                               "X_ATSKAITE",      "VAR_CEKU",      "AVANSS",
                               "WWW_IMPORTS",     "LIGUMA_NR",     "TIPS",
                               "PAMATS",          "OPERACIJA",     "KOMENTARS"};
    return k;
}

QVector<ApmaksasVeids> ApmaksuVeidi(db::Connection& c) {
    // The outer join keeps payment kinds whose department is missing, with an empty NODALA. The
    // join's alias is not among the saved columns, so it is never written back.
    db::Query q(c, QStringLiteral("SELECT A.*, D.GNOS AS NODALA FROM O_APMKONTI A "
                                  "LEFT OUTER JOIN N_DEPART D ON D.ISN = A.ISNODALA ORDER BY A.ISN"));
    q.open();
    return LasitTabulasRindas(q);
}

ApmaksasVeids JaunsApmaksasVeids() {
    ApmaksasVeids v;
    v.lauki[QStringLiteral("ISNODALA")] = 1;
    return v;
}

int SaglabatApmaksasVeidu(db::Connection& c, ApmaksasVeids& v, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    if (v.lauks(QStringLiteral("NOSAUKUMS")).toString().trimmed().isEmpty())
        throw core::Error(QStringLiteral("Nav ievadīts apmaksas nosaukums !!!"));
    // The default is put into the caller's row as well, before the note below is made from it.
    if (v.lauks(QStringLiteral("ISNODALA")).isNull()) v.lauki[QStringLiteral("ISNODALA")] = 1;
    // The note for the log joins name and department: "Karte" in department 3 becomes "Karte
    // Isnodala=3".
    const QString piezime = v.lauks(QStringLiteral("NOSAUKUMS")).toString() + QStringLiteral(" Isnodala=") +
                            v.lauks(QStringLiteral("ISNODALA")).toString();
    return SaglabatTabulasRindu(c, QStringLiteral("O_APMKONTI"), ApmaksuVeiduKolonnas(), v, l.LietotajaVards,
                                piezime);
}
