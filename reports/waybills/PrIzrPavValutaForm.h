#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

#include <QHash>

// The period's sales waybills one per line by client, with the waybill's currency and rate, its total
// and its total in its own currency; totals per client and for the report.
class TPrIzrPavValuta : public TPavadzimjuAtskaite {
public:
    explicit TPrIzrPavValuta(db::Connection& db);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }

private:
    double Kurss(const QString& valuta, const QDate& datums);
    QHash<QString, double> m_kursi; // the rates of one run, by currency and day
};
