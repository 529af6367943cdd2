#include "Klasifikatori/preces/PrecesKartinasAtversana.h"

#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasFormasLogs.h"
#include "platform/core/DayNumber.h"

bool AtvertPrecesKartinu(QWidget* owner, int prece, int nodala, const QDate& no, const QDate& lidz) {
    auto* f = dynamic_cast<TDrukasFormasLogs*>(OpenWindow(Window("PrPrecKartinaKlasif"), owner));
    if (!f) return false;
    f->setProperty("DatumsNo", no);
    f->setProperty("DatumsLidz", lidz);
    f->setProperty("NodalaISN", nodala);
    f->setProperty("PrecesISN", prece);
    f->setProperty("Virsraksts",
                   TranslateLine(QStringLiteral("TParcenosana"), QStringLiteral("PrecuKartinaClick"),
                                 QStringLiteral("PREČU KARTIŅA")) +
                       QLatin1Char(' ') + core::dateText(no) + QLatin1Char('-') + core::dateText(lidz));
    f->setProperty("NodaluAtlase",
                   GetNotUseString(QStringLiteral("N_DEPART"), nodala, QStringLiteral("GNOS")));
    f->setProperty("PrecuAtlase", GetNotUseString(QStringLiteral("N_KLPREC"), prece, QStringLiteral("GNOS")));
    f->QuickRep1.preview(owner);
    return true;
}
