#pragma once
#include "documents/pasutijumi/PasutijumuSutisana.h"
#include "exchange/rekini/RekiniE_MailForm.h"
#include <functional>

// The order register's senders: the e-mail and messaging windows for one order, shown or sent straight.
class TRekinuSutitaji : public IPasutijumuDokumentuSutitaji {
public:
    TRekinuSutitaji(QWidget* owner, std::function<SesijasVide()> vide)
        : m_owner(owner), m_vide(std::move(vide)) {}
    void Radit(Kanals k, int pasutijums, const QString& rinduKartiba) override;
    QString Sutit(Kanals k, int pasutijums, const QString& rinduKartiba) override;
    QString Atteikums() const override;
    QString Numurs(int pasutijums) const override;

private:
    QWidget* m_owner;
    std::function<SesijasVide()> m_vide;
};
