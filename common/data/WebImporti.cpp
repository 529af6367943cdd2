/*
 * Answers whether a shop's order was already taken in, records one that now is, names the job lock
 * of an import and words a failed import for the clerk. The check and the record are separate
 * statements on O_WEB_IMPORTI, so a caller asks IrImportets under the lock named by
 * ImportaDarbaVeids and calls IerakstitImportu in the save that writes the order.
 */
#include "common/data/WebImporti.h"
#include "common/data/Kludas.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

bool IrImportets(db::Connection& c, const QString& partneris, const QString& veikals,
                 const QString& pasutijums) {
    db::Query q(c,
                QStringLiteral("SELECT COUNT(*) FROM O_WEB_IMPORTI WHERE PARTNERIS = :P AND VEIKALS = :V AND "
                               "PASUTIJUMS = :N"),
                &c.shared());
    q.setParam(u"P", partneris).setParam(u"V", veikals).setParam(u"N", pasutijums);
    q.open();
    // COUNT gives one row even when nothing matches, so the field is read without testing for an
    // end of data.
    return q.field(0).asInt() > 0;
}

void IerakstitImportu(db::Connection& c, const QString& partneris, const QString& veikals,
                      const QString& pasutijums, int isPaspav) {
    db::Query q(c,
                QStringLiteral("INSERT INTO O_WEB_IMPORTI (PARTNERIS, VEIKALS, PASUTIJUMS, ISPASPAV, IEVDAT) "
                               "VALUES (:P, :V, :N, :K, :T)"),
                &c.shared());
    q.setParam(u"P", partneris).setParam(u"V", veikals).setParam(u"N", pasutijums).setParam(u"K", isPaspav);
    q.setParam(u"T", core::now());
    q.exec();
}

// "ESHOP_XML" gives "IMPORTS_ESHOP_XML", so imports of different peers do not block each other.
QString ImportaDarbaVeids(const QString& partneris) {
    return QStringLiteral("IMPORTS_") + partneris;
}

QString ImportaKludasTeksts(db::Connection& c, const QString& lietotajs, const QString& imports,
                            const core::Error& kluda) {
    // a message the database layer already worded for a clerk keeps its words, the statement aside
    if (!DzinejaVardi(kluda)) return kluda.message();
    // Logged before the wording is chosen, so a lock conflict leaves its detail in the log too.
    // The unchecked cast below relies on the DzinejaVardi test above and must stay behind it.
    InsertErrorDB(c, lietotajs, imports, kluda.detail());
    if (static_cast<const db::Error&>(kluda).isLockConflict())
        return QStringLiteral("Tos pašus datus pašlaik maina cita darba vieta: %1 netika pabeigts, nekas nav "
                              "ierakstīts. Mēģiniet vēlreiz pēc brīža.")
            .arg(imports);
    return QStringLiteral(
               "Datu bāze atteica ierakstīšanu: %1 netika pabeigts, nekas nav ierakstīts. Sīkāk kļūdu "
               "žurnālā.")
        .arg(imports);
}
