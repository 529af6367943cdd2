#pragma once
#include "common/output/DrukasForma.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"

namespace rep {
class Group;
}

// The address part of the waybill summary: per vehicle and driver (and agent) a page of the waybills
// by payment kind, optionally per client, with delivery addresses, sums and the count of approved and
// unapproved waybills ("2+1=3").
class TPrPavadzimjuKopsavAdreses : public TDrukasForma {
public:
    explicit TPrPavadzimjuKopsavAdreses(db::Connection& db);

    ReisuAtskaitesDati Dati;
    QString Firma; // the sender of the heading: the firm's name
    bool StarpsParKlientiem = false;
    QString NolParzinis, Dispecers, Pienema;

    void QuickRep1BeforePrint() override;

private:
    QString lauks(const char16_t* nosaukums);
    rep::Group *m_masina = nullptr, *m_veids = nullptr, *m_klients = nullptr;
    int m_veidaApst = 0, m_veidaNeapst = 0, m_masApst = 0, m_masNeapst = 0;
    int m_ieprVeids = 0;
};
