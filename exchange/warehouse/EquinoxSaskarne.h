#pragma once
#include "common/data/SesijasVide.h"
#include "documents/pasutijumi/PasutijumuEquinox.h"

#include <QPointer>
#include <QWidget>
#include <functional>

// The order register's road to the warehouse system: the partner and article elements of the shared
// library and the sending of the exchange window (made hidden on first use), with its namespace. A
// file is only sent when the namespace is set.
class EquinoxLogaSaskarne : public EquinoxSaskarne {
public:
    EquinoxLogaSaskarne(QWidget* owner, std::function<SesijasVide()> vide);
    QStringList PartneriXML(db::Connection& c, int veids, int atslega) override;
    QStringList ArtikuliXML(db::Connection& c, int prece) override;
    QString SendVisionFile(const QStringList& rindas, const QString& fails) override;
    QString Xmlns() override;

private:
    // the main window may go before the program (a test closes it): a window is then made unowned
    QPointer<QWidget> m_owner;
    std::function<SesijasVide()> m_vide;
};
