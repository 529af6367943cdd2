/*
 * Picks the return and the firm whose own requisites print, then leaves the filling of the waybill
 * to the base class.
 */
#include "documents/atgriezsana/druka/PrAtgr9CenaForm.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"

const QString TPrAtgr9Cena::NoklusetaFirma = QStringLiteral("Tolvern SIA");

TPrAtgr9Cena::TPrAtgr9Cena(db::Connection& db)
    : TPrAtgriezsana(db, QStringLiteral("PrAtgr9Cena"), QStringLiteral("Atgriešanas pavadzīme"), true) {
    m_pasuRekvizituFirma = NoklusetaFirma;
}

void TPrAtgr9Cena::QuickRep1BeforePrint() {
    // Without the run value IsnAtgPav keeps what the member already holds.
    if (Parametrs(QStringLiteral("AtgrISN")).isValid())
        IsnAtgPav = Parametrs(QStringLiteral("AtgrISN")).toInt();
    // read at every run, so a changed setting holds at the next print
    m_pasuRekvizituFirma = NoklusetaFirma;
    reg::RegKey k;
    const QString atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\PrAtgr9Cena");
    // A missing key, a missing value or a core::Error leaves the default assigned above.
    try {
        if (k.keyExists(atslega) && k.openKey(atslega, false) &&
            k.valueExists(QStringLiteral("PasuRekvizituFirma")))
            m_pasuRekvizituFirma = k.readString(QStringLiteral("PasuRekvizituFirma"));
    } catch (const core::Error&) {
    }
    // Called last, so the base run starts with the return and the firm already chosen.
    TPrAtgriezsana::QuickRep1BeforePrint();
}
