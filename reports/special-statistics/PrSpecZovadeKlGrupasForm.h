#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"

#include <array>
#include <map>

// The period's sales of each goods item (or goods group) to the first five client groups in the
// report's order, quantity and amount with VAT per group and their total; optionally net of goods taken
// back from buyers. The lines also go to "SpecZovadeKlGrupas.XLSX".
class TPrSpecZovadeKlGrupas : public TPrAtskaite {
public:
    explicit TPrSpecZovadeKlGrupas(db::Connection& db);

    static constexpr int Kolonnas5 = 5;
    int Apstiprinasana = 0;
    bool GrupaArtikulaVieta = false;
    int Detalizacija = 0; // 0 goods, 1 goods groups
    bool ArAtgriesanu = false;

    // The client groups of the columns in the last run (0 and empty: no group there).
    std::array<qint64, Kolonnas5> GrupuISN{};
    std::array<QString, Kolonnas5> GrupuNosaukumi;

    rep::Group* QRGrupa = nullptr;
    rep::Band* QRGrupasBeigas = nullptr;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("SpecZovadeKlGrupas.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    enum { KolArtikuls, KolPrece, KolDaudzums, KolSumma, KolIsPrGrupa, KolIsKlGrupa, KolKlGrupa, KolIsPrece };
    RezultataKolonnas m_kolonnas{
        {"ARTIKULS", "PRECE", "DAUDZUMS", "SUMMA", "ISPRGRUPA", "ISKLGRUPA", "KLGRUPA", "ISPRECE"}};
    QString m_sql;
    db::Params m_parametri;
    std::map<qint64, QString> m_prGrupas;
    std::array<rep::Sum*, Kolonnas5 + 1> m_rindasDaudz{}, m_rindasSum{};
    double Vertiba(int q, int kolonna);
    QString Artikuls();
};
