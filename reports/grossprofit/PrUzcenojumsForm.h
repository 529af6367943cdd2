#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"

// The goods received in the period with their net purchase price and the mark-up over it of the
// line's sale price and of the goods' current sale prices 1 to 10, one row per different set of
// prices; the rows also go to "Uzcenojums.XLSX".
class TPrUzcenojums : public TPrAtskaite {
public:
    explicit TPrUzcenojums(db::Connection& db);

    int Apstiprinasana = 0;

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    QString OrderBy(int kartosana) const override;
    QString EksportaFails() const override { return QStringLiteral("Uzcenojums.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
    void Sagatavot() override;
    void PirmsVaicajuma() override { m_piecenLauki.Notirit(); }

private:
    // The workbook's columns with the result column each takes, found once per run.
    struct EksportaLauks {
        QString kolonna;
        int lauks;
        bool teksts;
        int kolonnasNr = -1; // in the run's workbook
    };
    std::vector<EksportaLauks> m_eksporta;
    void Piecenojumi(db::DataSet& ds);
    // CENA, NODOKLIS, then each sale price with its mark-up field, found on the run's first row
    // CENA, NODOKLIS, then PARDCENAn and PIECEN_n for n = 1 … 10
    RezultataKolonnas m_piecenLauki{[] {
        QStringList v{QStringLiteral("CENA"), QStringLiteral("NODOKLIS")};
        for (int n = 1; n <= 10; ++n)
            v << QStringLiteral("PARDCENA%1").arg(n) << QStringLiteral("PIECEN_%1").arg(n);
        return v;
    }()};
};
