#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"

#include <QHash>
#include <optional>

// Sales without VAT and gross profit per goods group (or an additional group) for the period, the year
// of its start, the same period a year earlier and the whole previous year, with the ratios between
// them, each group's share of the year and the margins. The rows also go to "PardosanaBruto.XLSX".
class TPrPardBrutto : public TPrAtskaite {
public:
    explicit TPrPardBrutto(db::Connection& db);

    int GrupesanasVeids = 0; // 0 goods groups, 1 to 3 the additional groups
    double KopApgrozijums = 0;

    // The same days a year earlier: a 29 February becomes the 28th.
    static QDate GaduAgrak(const QDate& d) { return d.addYears(-1); }

    // One group's figures; a ratio over nothing is none.
    struct Rinda {
        double tekPerApgr = 0, apgrozijums = 0, tekPerBrutto = 0, brutto = 0, pagPerApgr = 0, pagGadaApgr = 0,
               pagPerBrutto = 0, pagGadaBrutto = 0;
        std::optional<double> tekPerAttiec, tekGadsAttiec, kopApgrAttiec, tekPerBruttoAttiec,
            tekGadsBruttoAttiec, pagPerBruttoAttiec, pagGadaBruttoAttiec;
    };
    Rinda Aprekins();
    static std::optional<double> Attieciba(double a, double b) {
        return b != 0 ? std::optional<double>(a / b * 100) : std::nullopt;
    }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("PardosanaBruto.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }

private:
    enum { KolGnos, KolIsn, KolApgr, KolIep };
    RezultataKolonnas m_kolonnas{{"GNOS", "ISN", "APGROZIJUMS", "IEP_SUMMA"}};
    struct Summas {
        double apgr = 0, iep = 0;
    };
    QString m_sql, m_atlase;
    db::Params m_parametri;
    QHash<qint64, Summas> m_periods, m_pagPeriods, m_pagGads;
    QHash<QString, rep::Sum*> m_summas;
    QHash<qint64, Summas> Lasit(const QDate& no, const QDate& lidz);
};
