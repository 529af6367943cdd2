/*
 * Supplies the rows of a consignment note per goods line or summed, as the flag bound to "Summets"
 * decides.
 */
#include "documents/izrakstisana/druka/PrCMRHarnolForm.h"

TPrCMRHarnol::TPrCMRHarnol(db::Connection& db)
    : TCmrForma(db, QStringLiteral("PrCMRHarnol"), Veids::ArParvadataju) {
    Sasaistit("Summets", &SummetSvaru);
}

// RindasKartiba tests the same flag; the SUM query and its ordering must change together.
QString TPrCMRHarnol::RindasSql() const {
    if (SummetSvaru)
        return CmrSql(QStringLiteral("O_PAVOUT.CMR_PRECNOS"),
                      QStringLiteral("SUM(O_PRCOUT.DAUDZUMS*N_KLPREC.NETTO)"), Rindas::Summetas);
    return CmrSql(QStringLiteral("N_KLPREC.GNOS2"), QStringLiteral("O_PRCOUT.DAUDZUMS*N_KLPREC.NETTO"),
                  Rindas::PaRindai);
}

QString TPrCMRHarnol::RindasKartiba() const {
    return SummetSvaru ? QStringLiteral(" ORDER BY O_PRCOUT.PRECKOMENT, N_KLPREC.MUITASKODS")
                       : QStringLiteral(" ORDER BY O_PRCOUT.ISN");
}
