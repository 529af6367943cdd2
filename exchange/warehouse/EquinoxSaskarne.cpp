/*
 * Passes the order register's calls on: partner and article lines come from free functions that
 * append to a list, while sending and the namespace go through the one exchange window that
 * GetExpEquinox makes on demand.
 */
#include "exchange/warehouse/EquinoxSaskarne.h"

#include "common/data/Valodas.h"
#include "common/output/EquinoxElementi.h"
#include "exchange/warehouse/ExpEquinoxForm.h"

#include <QLineEdit>

EquinoxLogaSaskarne::EquinoxLogaSaskarne(QWidget* owner, std::function<SesijasVide()> vide)
    : m_owner(owner), m_vide(std::move(vide)) {}

// The leading :: reaches the free function; without it the member of the same name would be found.
QStringList EquinoxLogaSaskarne::PartneriXML(db::Connection& c, int veids, int atslega) {
    QStringList r;
    ::PartneriXML(c, r, veids, atslega);
    return r;
}

QStringList EquinoxLogaSaskarne::ArtikuliXML(db::Connection& c, int prece) {
    QStringList r;
    ::ArtikuliXML(c, r, prece);
    return r;
}

QString EquinoxLogaSaskarne::SendVisionFile(const QStringList& rindas, const QString& fails) {
    if (Xmlns().isEmpty())
        return TranslateLine(QStringLiteral("ExpEquinox"), QStringLiteral("ParbauditIestatijumus1"),
                             QStringLiteral("Nav ievadīta VISION nosaukumvieta !!!"));
    return GetExpEquinox(m_owner, m_vide)->SendVisionFile(rindas, fails);
}

QString EquinoxLogaSaskarne::Xmlns() {
    return GetExpEquinox(m_owner, m_vide)->edVisionXmlns->text().trimmed();
}
