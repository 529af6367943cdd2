#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

#include <QHash>

// Invoices for the period's sales waybills: one invoice per client, on pages of its own, listing the
// client's waybills with their sums, the VAT, the total and the total in words, numbered from the start
// number. Each generation records its waybills under their invoice numbers (RakstitRekinuIerakstus) before
// anything prints; a refused number is told and nothing prints.
class TPrRekinsNoPZ : public TPavadzimjuAtskaite {
public:
    explicit TPrRekinsNoPZ(db::Connection& db);

    int SakumaNr = 1;
    // The invoices the last generation numbered.
    int RekinuSkaits = 0;

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    bool SavaOpcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }

private:
    QString Numurs();
    QHash<qint64, int> m_numuri;
};

// The invoices the invoices for waybills recorded, one line per number, date and client with its total.
class TPrIzrRekini : public TPavadzimjuAtskaite {
public:
    explicit TPrIzrRekini(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
