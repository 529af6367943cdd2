#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

// "RĒĶINS": one invoice page per payment of the period, to the paying client, numbered and dated as the
// payment, with one line for the typed description at the payment's amount; an advance payment (kind 5)
// is split into the sum without VAT and the VAT at the firm's default rate, in euro.
class TPrRekinsVelkora : public TPrApmaksuAtskaite {
public:
    explicit TPrRekinsVelkora(db::Connection& db);

    QString ZovadeTeksts;

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    bool avanss();
    double summa();
    double bezPvn();
    double likme() const;
    QString m_firmasDati, m_firmasBanka;
};
