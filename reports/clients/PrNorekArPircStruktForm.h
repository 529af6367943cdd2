#pragma once
#include "reports/clients/KlientuAtskaite.h"

#include <QHash>

// "NORĒĶINS AR PIRCĒJIEM PAR STRUKTŪRVIENĪBĀM": per buyer its balance at the period's start, a line per
// structural unit its waybills of the period name with the goods sold and returned, and a footer with
// its payments, returns and closing balance. Buyers of one name share a heading and a footer.
class TPrNorekArPircStrukt : public TKlientuAtskaite {
public:
    explicit TPrNorekArPircStrukt(db::Connection& db);

    rep::Group* KlientsSakums = nullptr;

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("STRUKTURVIEN"); }

private:
    struct Klienta {
        double sakums = 0, apmaksats = 0, atgriezts = 0;
    };
    Klienta grupa() const;
    QHash<qint64, Klienta> m_klienti;
    QHash<QString, QList<qint64>> m_grupas; // name -> its buyers
};
