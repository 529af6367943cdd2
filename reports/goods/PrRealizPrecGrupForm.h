#pragma once
#include "reports/goods/RealizIzkartojums.h"
#include "reports/goods/RealizPrecGrupDati.h"
#include "reports/ramis/PrAtskaite.h"

// Sales of a period of up to twelve months by goods item or goods group, one column per month and
// a total, in one of five value kinds, read through the sales-rows procedures; one line per goods
// item or group and the grand total; "RealizPrecGrup.XLSX" on every run.
class TPrRealizPrecGrup : public TPrAtskaite {
public:
    explicit TPrRealizPrecGrup(db::Connection& db);

    static constexpr int Menesi = 12;
    int Grupesana = 0, AtskaitesVeids = 0;
    bool NemtAtgriesanu = false, AriBezRealizacijas = false, KartotPecGalaSummas = false;
    // The department tree: every department's key in the tree's order, and the selected ones.
    std::vector<qint64> NodaluKoks, IezimetasNodalas;

    rep::Group* QRGroup1 = nullptr;
    rep::Band* GrupasBeigas = nullptr;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql.teksts; }
    db::ColumnList Kolonnas() const override { return {}; }
    // every condition goes into each statement of the union, on the procedure's columns
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return m_orderBy; }
    void Parametri() override;
    QString EksportaFails() const override { return QStringLiteral("RealizPrecGrup.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("Nosaukums"); }

private:
    RealizSql m_sql;
    QString m_orderBy;
    // Purchase amounts hidden from the current user, for the line or the total whose marked goods
    // `marketas` counts.
    bool SummasSleptas(const rep::Sum* marketas) const;

    // the result columns the rows read, in this order; the workbook's month and total column names
    enum {
        KolDatums,
        KolDaudzums,
        KolGrupa,
        KolArtikuls,
        KolIsPrGrupa,
        KolIsPrece,
        KolNeriepcenuuser,
        KolNosaukums,
        KolKopa,
        KolMen1
    };
    RezultataKolonnas m_kolonnas{[] {
        QStringList l = {
            QStringLiteral("DATUMS"),         QStringLiteral("DAUDZUMS"),  QStringLiteral("GRUPA"),
            QStringLiteral("ARTIKULS"),       QStringLiteral("ISPRGRUPA"), QStringLiteral("ISPRECE"),
            QStringLiteral("NERIEPCENUUSER"), QStringLiteral("Nosaukums"), QStringLiteral("KOPA")};
        for (int k = 1; k <= Menesi; ++k)
            l << QStringLiteral("MEN_%1").arg(k);
        return l;
    }()};
    std::vector<QString> m_kolonnuVardi;   // MEN_1 … MEN_12, KOPA
    std::vector<rep::Sum*> m_grupasSummas; // MEN_1 … MEN_12, KOPA of the line
    rep::Sum *m_grupaMarketa = nullptr, *m_visasMarketas = nullptr;
};
