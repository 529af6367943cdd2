/*
 * Looks up the report form registered for PrPrecKartinaKlasif, fills in its parameters for one
 * goods item, department and period, and opens its preview.
 */
#include "Klasifikatori/preces/PrecesKartinasAtversana.h"

#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasFormas.h"
#include "platform/core/DayNumber.h"

bool AtvertPrecesKartinu(QWidget* owner, TMainFormDati& dati, int prece, int nodala, const QDate& no,
                         const QDate& lidz) {
    db::Connection& c = *dati.ZOVADE_DB;
    const std::unique_ptr<TDrukasForma> f = RaditDrukasFormu(DrukasFormasVards("PrPrecKartinaKlasif"), c);
    // Without a form the function returns before any parameter is set or name looked up.
    if (!f) return false;
    const auto liec = [&f](const char* n, const QVariant& v) {
        f->UzstaditParametru(QString::fromLatin1(n), v);
    };
    liec("DatumsNo", no);
    liec("DatumsLidz", lidz);
    liec("NodalaISN", nodala);
    liec("PrecesISN", prece);
    liec("Virsraksts", TranslateLine(QStringLiteral("TParcenosana"), QStringLiteral("PrecuKartinaClick"),
                                     QStringLiteral("PREČU KARTIŅA")) +
                           QLatin1Char(' ') + core::dateText(no) + QLatin1Char('-') + core::dateText(lidz));
    // The department and the goods item go in twice: as keys above, and here as texts looked up
    // from their GNOS columns.
    liec("NodaluAtlase", GetNotUseString(c, QStringLiteral("N_DEPART"), nodala, QStringLiteral("GNOS")));
    liec("PrecuAtlase", GetNotUseString(c, QStringLiteral("N_KLPREC"), prece, QStringLiteral("GNOS")));
    liec("NERADITIEPCENU", dati.NERADITIEPCENU);
    liec("NERIEPCENUIEZIM", dati.NERIEPCENUIEZIM);
    // Comes after the last parameter is set; the form belongs to this function and is destroyed on
    // return.
    f->QuickRep1.preview(owner);
    return true;
}
