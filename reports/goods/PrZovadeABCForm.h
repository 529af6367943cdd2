#pragma once
#include "reports/goods/RealizIzkartojums.h"
#include "reports/goods/RealizPrecGrupDati.h"
#include "reports/ramis/PrAtskaite.h"

#include <QDateTime>
#include <QHash>

// The goods sold in a period ranked by quantity, largest first (equal quantities by goods key, so the
// ranking is the same at every run), with the sales sum with VAT, its running sum and share of the
// total, and the position's share of the positions; "ZovadeABC.XLSX" on every run, in the departments
// variant with the last purchase price and receipt date and each selling department's stock.
class TPrZovadeABC : public TPrAtskaite {
public:
    explicit TPrZovadeABC(db::Connection& db);

    int AtskaitesVeids = 1; // 1 plain, 2 with the departments' columns in the spreadsheet

    // The run's figures of the row last printed.
    double KopSumma() const { return m_kopSumma; }
    // The departments variant's statement of the last run: balances and last receipts of its goods.
    const QString& NodaluDatuVaicajums() const { return m_nodaluDatuSql; }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    // the grouping follows the frame's conditions, so it comes with the order
    QString OrderBy(int) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("ZovadeABC.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText8"); }

private:
    static QString Procenti(double v);

    double m_kopSumma = 0, m_kumSumma = 0, m_kumProc = 0, m_pozProc = 0;
    int m_rindas = 0, m_pozicija = 0;
    std::vector<std::pair<qint64, QString>> m_nodalas; // departments variant: those that sold
    // departments variant: the balance at the period end and the last receipt by goods item and department
    QHash<std::pair<qint64, qint64>, std::pair<double, QDateTime>> m_nodaluDati;
    QString m_nodaluDatuSql;
    // the result columns the rows read, in this order
    enum {
        KolArtikuls,
        KolPrece,
        KolGrupa,
        KolIsPrece,
        KolDaudzums,
        KolSumma,
        KolPiegadatajs,
        KolCena,
        KolShPrecePiegadatajs
    };
    RezultataKolonnas m_kolonnas{
        {QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("GRUPA"),
         QStringLiteral("ISPRECE"), QStringLiteral("DAUDZUMS"), QStringLiteral("SUMMA"),
         QStringLiteral("PIEGADATAJS"), QStringLiteral("Cena"), QStringLiteral("ShPrecePiegadatajs")}};
};
