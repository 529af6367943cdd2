#pragma once
#include "reports/clients/KlientuAtskaite.h"

#include <vector>

// "IZRAKSTĪTS, APMAKSĀTS UN ATGRIEZTS PAR VALŪTĀM": per client and currency the period's sales,
// payments and goods returned by buyers, each converted into its document's currency, and their
// difference; below, the totals of every currency met, in the order they first closed a line.
class TPrPavUnApm : public TKlientuAtskaite {
public:
    explicit TPrPavUnApm(db::Connection& db);

    struct ValutasKopsumma {
        QString valuta;
        double realizets = 0, apmaksats = 0, atgriezts = 0, kopa = 0;
    };
    const std::vector<ValutasKopsumma>& ValutuKopsummas() const { return m_kopsummas; }

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }

private:
    std::vector<ValutasKopsumma> m_kopsummas;
};

// The same documents one line each, grouped by currency, with the amount in euro and in the document's
// currency as received or given.
class TPrPavUnApmIzversta : public TKlientuAtskaite {
public:
    explicit TPrPavUnApmIzversta(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }
};

// The amount of a row converted into its document's currency: divided by its own rate, unconverted at
// a rate of 0; a return by its currency's rate at its date (1 without one).
QString KonvertetaSumma(const QString& summa, const QString& kurss);
QString AtgriesanasKurss(const QString& valuta, const QString& datums);
