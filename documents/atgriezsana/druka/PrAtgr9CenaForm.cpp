#include "documents/atgriezsana/druka/PrAtgr9CenaForm.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include <QDynamicPropertyChangeEvent>

TPrAtgr9Cena* PrAtgr9Cena = nullptr;

const QString TPrAtgr9Cena::NoklusetaFirma = QStringLiteral("Tolvern SIA");

TPrAtgr9Cena* GetPrAtgr9Cena(QWidget* owner) {
    return ui::getOrCreate(PrAtgr9Cena, owner);
}

TPrAtgr9Cena::TPrAtgr9Cena(QWidget* owner)
    : TPrAtgriezsana(owner, QStringLiteral("PrAtgr9Cena"), QStringLiteral("Atgriešanas pavadzīme"), true) {
    m_pasuRekvizituFirma = NoklusetaFirma;
}

void TPrAtgr9Cena::QuickRep1BeforePrint() {
    // read at every run, so a changed setting holds at the next print
    m_pasuRekvizituFirma = NoklusetaFirma;
    reg::RegKey k;
    const QString atslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\PrAtgr9Cena");
    try {
        if (k.keyExists(atslega) && k.openKey(atslega, false) &&
            k.valueExists(QStringLiteral("PasuRekvizituFirma")))
            m_pasuRekvizituFirma = k.readString(QStringLiteral("PasuRekvizituFirma"));
    } catch (const core::Error&) {
    }
    TPrAtgriezsana::QuickRep1BeforePrint();
}

bool TPrAtgr9Cena::event(QEvent* e) {
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "AtgrISN")
        IsnAtgPav = property("AtgrISN").toInt();
    return TPrAtgriezsana::event(e);
}
