#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"

#include <array>
#include <map>
#include <vector>

// What each client bought of each goods group in the period, without VAT: one line per client with the
// first six goods groups of the report's order as columns and their total. "KlientiPrecuGrupas1.XLSX"
// lists every goods group that occurs, "KlientiPrecuGrupas2.XLSX" has a line per client with a column
// for each of them.
class TPrKlientiPrecuGrupas : public TPrAtskaite {
public:
    explicit TPrKlientiPrecuGrupas(db::Connection& db);

    static constexpr int Kolonnas6 = 6;
    int Apstiprinasana = 0;
    // The goods groups of the printed columns in the last run (0: none there).
    std::array<qint64, Kolonnas6> GrupuISN{};

    rep::Group* QRGrupa = nullptr;
    rep::Band* QRGrupasBeigas = nullptr;

protected:
    void PirmsVaicajuma() override { m_kolonnas.Notirit(); }
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("KlientiPrecuGrupas2.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShKlientsAdrese"); }

private:
    enum {
        KolKlGrupa,
        KolKlients,
        KolAdrese,
        KolValsts,
        KolFreelicenc,
        KolPrecuGrupa,
        KolSumma,
        KolIsPrGrupa,
        KolIsKlients
    };
    RezultataKolonnas m_kolonnas{{"KL_GRUPA", "KLIENTS", "ADRESE", "VALSTS", "FREELICENC", "PRECUGRUPA",
                                  "SUMMA", "ISPRGRUPA", "ISKLIENTS"}};
    // Every goods group that occurs, in order of first occurrence, and each client's amounts by group.
    std::vector<qint64> m_visasGrupas;
    std::map<qint64, std::map<qint64, double>> m_klientuSummas;
    double Vertiba(int q);
};
