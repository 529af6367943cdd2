#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

// "DEKLARĀCIJA PAR SKAIDRĀ NAUDĀ VEIKTAJIEM DARĪJUMIEM": per participant (client), cash payment kind (2
// and 3) and direction, the cash received and paid out in the period; only lines reaching the threshold
// print, and the line numbers and totals count the printed lines.
class TPrDeklarac1000 : public TPrApmaksuAtskaite {
public:
    explicit TPrDeklarac1000(db::Connection& db);

    float DeklSumma = 0;

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    bool sasniedz();
    double summa(int sanemIzr);
    int m_nr = 0;
};
