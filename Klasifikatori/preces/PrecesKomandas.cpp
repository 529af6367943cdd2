/*
 * Stores the colouring switch, puts a picked key into the card being edited, and reads the name
 * behind such a key; the functions share no state.
 */
#include "Klasifikatori/preces/PrecesKomandas.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDate>

void SaglabatIekrasotLimitu(db::Connection& c, bool ieslegts) {
    try {
        db::SaveScope save(c);
        db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET IEKRASOTLIMITU = :V"));
        q.setParam(u"V", ieslegts ? 1 : 0);
        q.exec();
        save.commit();
    } catch (const std::exception&) {
        // Whatever the database error was, it is replaced by this one message. As a core::Error it
        // is shown to the user by PrecesKomandasDarbs rather than logged.
        throw core::Error(
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("IekrasotZovade1"),
                          QStringLiteral("Nevarēju korekti nomainīt parametru\n\n Varbūt nav veikts "
                                         "UPGRADE ?")));
    }
}

bool PiemerotKartesIzveli(PrecesKarte& k, bool labosana, const QString& kolonna, qint64 atslega) {
    if (!labosana) return false;
    k.set(kolonna, atslega);
    return true;
}

QString KartesSaitesNosaukums(db::Connection& c, const QString& tabula, qint64 atslega) {
    // A table name cannot be bound as a parameter and is put into the SQL text, so it is checked
    // against this list first; another classifier has to be added here.
    const QString t = db::checkedIdentifier(
        tabula, {QStringLiteral("N_SERTIF"), QStringLiteral("N_PAPILDGRUP1"), QStringLiteral("N_PAPILDGRUP2"),
                 QStringLiteral("N_PAPILDGRUP3"), QStringLiteral("N_DEPART"), QStringLiteral("N_KLIENT")});
    return db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM %1 WHERE ISN = :ISN").arg(t),
                               {{"ISN", atslega}});
}
