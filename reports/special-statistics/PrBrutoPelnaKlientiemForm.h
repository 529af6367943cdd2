#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <map>

// Per client the period's sales without VAT and gross profit, beside the list of the goods of one third
// additional goods group the client ever bought, with their quantities; optionally also the clients who
// bought before the period and not in it, at zeros.
class TPrBrutoPelnaKlientiem : public TPrAtskaite {
public:
    explicit TPrBrutoPelnaKlientiem(db::Connection& db);

    int PapGrupa3 = 0;
    int KlientuAtlasesVeids = 0; // 1: also the clients without sales in the period

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY 2, 1"); }
    void Parametri() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }

private:
    QString m_sql, m_bezPasizmaksas; // the rows; the period's lines without a cost price
    db::Params m_parametri;
    std::map<qint64, QString> m_preces;
};
