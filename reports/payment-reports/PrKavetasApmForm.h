#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

#include <set>

// The buyers' payments made too late: every allocation of a received payment to a sales waybill paid
// more than the given days after its due date, with the days and the charge at the client's penalty
// percent, by client. With an article, only the rows for which no late-payment invoice exists yet; the
// client and report totals are sums of the printed rows, and a client with every row hidden prints no
// header or footer.
class TPrKavetasApm : public TPrApmaksuAtskaite {
public:
    explicit TPrKavetasApm(db::Connection& db);

    int KavejumaDienas = 0;
    QString Artikuls;

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
    void Parametri() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    bool NavKavetaRekina(qint64 klients, const QString& pavadzime, const QDateTime& datums);
    QString precesPavadzime();
    std::set<qint64> m_slepti;          // allocation keys whose row is hidden
    std::set<qint64> m_klientiArRindam; // clients with a row shown
    std::map<qint64, QString> m_preces;
};
