/*
 * Hands out article numbers from a counter kept in N_ISI, one column for the first article and one
 * for the second, through a single shared routine. It reads the counter, steps over numbers
 * already used in N_KLPREC, stores the counter past the chosen one, and gives out the number only
 * after that is committed.
 */
#include "common/numbering/Artikuli.h"
#include "common/data/Kludas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Kodi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cmath>

namespace {

void artAutoArtikuls(db::Connection& c, QString& rezultats, bool otrais) {
    rezultats.clear();
    const QString tag = otrais ? QStringLiteral("Get2AutoArtikuls") : QStringLiteral("Get1AutoArtikuls");
    try {
        const QString kol = otrais ? QStringLiteral("ISIARTIKUL2_SAKUM") : QStringLiteral("ISIARTIKUL_SAKUM");
        const QString sakums =
            db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI").arg(kol)).trimmed();
        // An empty counter, or one of 0 or less, means no numbering and returns quietly; text that
        // is not a number is thrown, so that it gets reported.
        if (sakums.isEmpty()) return;
        const std::optional<double> v = core::parseNumber(sakums);
        if (!v) throw core::Error(sakums);
        if (*v <= 0) return;
        double skaititajs = *v;
        // A second article must be free in both article columns, a first one only in ARTIKULS.
        const QString parbaude =
            otrais ? QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR "
                                    "ARTIKULS2 = :A")
                   : QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A");
        QString kandidats;
        for (;;) {
            const QString teksts = core::shortestText(skaititajs);
            // The counter runs without the check digit: 200000000001 is offered as 2000000000015.
            // Any other length is used as it is.
            kandidats = teksts.size() == 12 ? EANKontrolcipars(teksts + QLatin1Char('?')) : teksts;
            // Stepped before the test, so the counter is already past the number when the loop
            // ends: from 100, with 100 and 101 used, 102 is given out and 103 stored.
            skaititajs += 1;
            if (db::scalar<int>(c, parbaude, {{"A", kandidats}}, 0) == 0) break;
        }
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE N_ISI SET %1 =:SAKARTIK").arg(kol));
        u.setParam(u"SAKARTIK", core::shortestText(skaititajs));
        u.exec();
        save.commit();
        // Set only after the commit, so a number is never returned while the counter still points
        // at it.
        rezultats = kandidats;
    } catch (const std::exception& e) {
        rezultats.clear();
        MyErrorHandle(c, {}, tag,
                      TranslateLine(QStringLiteral("my_proc"), tag + QStringLiteral("M1"),
                                    otrais
                                        ? QStringLiteral("Nav korekti iestādīts 2. sākuma artikuls !!! \n")
                                        : QStringLiteral("Nav korekti iestādīts 1. sākuma artikuls !!! \n")) +
                          QString::fromUtf8(e.what()));
    }
}

} // namespace

void Get1AutoArtikuls(db::Connection& c, QString& rezultats) {
    artAutoArtikuls(c, rezultats, false);
}

void Get2AutoArtikuls(db::Connection& c, QString& rezultats) {
    artAutoArtikuls(c, rezultats, true);
}
