/*
 * Supplies the rows of one consignment note layout, handing the goods text, the weight expression
 * and the row mode to CmrSql.
 */
#include "documents/izrakstisana/druka/PrCMRBrizaneForm.h"

TPrCMRBrizane::TPrCMRBrizane(db::Connection& db)
    : TCmrForma(db, QStringLiteral("PrCMRBrizane"), Veids::ArNodoklaKodiem) {}

QString TPrCMRBrizane::RindasSql() const {
    // COALESCE guards each weight, since one missing packaging weight would otherwise make the
    // whole sum null.
    return CmrSql(QStringLiteral("O_PAVOUT.CMR_PRECNOS"),
                  QStringLiteral("COALESCE(O_PAVOUT.KRAVAS_SVARS, 0)+COALESCE(O_PAVOUT.IEPAK_STIKLS,0)+"
                                 "COALESCE(O_PAVOUT.IEPAK_PLASTMASA,0)+COALESCE(O_PAVOUT.IEPAK_METALS,0)+"
                                 "COALESCE(O_PAVOUT.IEPAK_PAPIRS_KOMPON,0)+COALESCE(O_PAVOUT.IEPAK_KOKSNE,0)+"
                                 "COALESCE(O_PAVOUT.IEPAK_PET,0)"),
                  Rindas::GalvasSvars);
}
