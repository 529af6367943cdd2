#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <array>

// The price list with up to seven chosen sale prices side by side: the goods with a stock row in
// the chosen departments, their summed stock and the prices, by goods group, under the firm's
// letterhead; every run also writes its rows to "CenuLapaZeltrik.CSV" (the last run's rows, the
// header also when there are none).
class TPrPriceZeltrik : public TPrAtskaite {
public:
    explicit TPrPriceZeltrik(db::Connection& db);

    static constexpr int Slots = 7;
    static inline const QString FailaNosaukums = QStringLiteral("CenuLapaZeltrik.CSV");

    std::array<bool, 16> IzveletasCenas{};
    bool ArPVN = true;
    QString CenasFormats = QStringLiteral("0.000000");
    // Today for the price lists' validity; the calendar's date when empty.
    QDate Sodiena;

    std::array<QString, Slots> CenuNosaukumi, CenuLauki;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    void Parametri() override {}
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void VaicajumaKluda(const QString& kluda) override;
    QString NosaukumaLauks() const override { return QString(); }

private:
    void SaglabatCsv();
    QVector<QStringList> m_csvRindas;
    QStringList m_galva; // the header line's fields
    // goods key -> price-list price with VAT, when prices come from price lists
    QHash<qint64, double> m_saraksts;
    QString m_logoFails;
    QStringList m_firma; // name, trade address, phone
};
