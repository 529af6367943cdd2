/*
 * Validates a web user's row before it is saved. The checks run one after another and stop at the
 * first failure, whose translated text is returned; the name lookup in O_WEBUSERS is the last of
 * them, so the database is asked only when the values themselves pass.
 */
#include "settings/OWebUserDati.h"
#include "common/data/Valodas.h"
#include "platform/db/Sql.h"

// The row's own key is left out of the count, so user 5 can be saved again under an unchanged
// name.
bool IrUnikalsWebVards(db::Connection& c, const QString& vards, int isn) {
    return db::scalar<int>(
               c, QStringLiteral("SELECT COUNT(*) FROM O_WEBUSERS WHERE USERNAME=:USERNAME AND ISN<>:ISN"),
               {{"USERNAME", vards}, {"ISN", isn}}) == 0;
}

QString WebLietotajaKluda(db::Connection& c, int isn, const QString& vards, const QString& parole,
                          const QString& apstiprinajums, int klients) {
    if (vards.isEmpty())
        return TranslateLine(QStringLiteral("OWebUser"), QStringLiteral("btnSaveClick1"),
                             QStringLiteral("Nav ievadīts klienta vārds !!!"));
    if (parole.isEmpty())
        return TranslateLine(QStringLiteral("LatakkoImports"), QStringLiteral("btLatakkoImportsClick2"),
                             QStringLiteral("Nav ievadīta parole !!!"));
    // The comparison is exact, so a difference in letter case alone is refused.
    if (parole != apstiprinajums)
        return TranslateLine(QStringLiteral("OWebUser"), QStringLiteral("btnSaveClick3"),
                             QStringLiteral("Parolei un paroles apstiprinājumam jābūt vienādam !!!"));
    if (klients == 0)
        return TranslateLine(QStringLiteral("IzrakstitVisu"), QStringLiteral("btIzrakstitClick1"),
                             QStringLiteral("Nav izvēlēts klients !!!"));
    if (!IrUnikalsWebVards(c, vards, isn))
        return TranslateLine(QStringLiteral("OWebUser"), QStringLiteral("btnSaveClick4"),
                             QStringLiteral("Lietotāja vārdi nedrīkst atkārtoties !!!"));
    return {};
}
