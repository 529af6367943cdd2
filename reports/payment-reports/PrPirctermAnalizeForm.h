#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

#include <array>
#include <map>
#include <optional>

// Each buyer's (or supplier's) balance at a date and the unpaid rest of its waybills spread over up to
// eight columns by their age at that date, counted from the due date or from the waybill's date. Only
// waybills before the date and payments up to it, entered for the waybill's own client, count. A client
// whose balance and columns are all empty is not printed and adds to no total.
class TPrPirctermAnalize : public TPrApmaksuAtskaite {
public:
    explicit TPrPirctermAnalize(db::Connection& db);

    int NoIzrakstitajam = 1; // 0 suppliers and received waybills, else buyers and issued waybills
    int DatumaVeids = 1;     // 1 from the due date, 2 from the waybill's date
    std::array<int, 7> DienuRobezas{{30, 60, 90, 120, 150, 180, 210}};
    bool NeraditAili6 = false, NeraditAili7 = false;

    // The column a waybill of `vecums` days goes to (0 to 7), none when the bounds do not rise to it;
    // with the bounds and columns as a run sets them.
    static std::optional<int> Aile(int vecums, const std::array<int, 7>& robezas, bool aile6, bool aile7);
    // The column titles for those bounds ("0-30", "31-60", …, "211-...").
    static std::array<QString, 8> AiluVirsraksti(const std::array<int, 7>& robezas);

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN"); }
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {&AgentuWhere, &KlientuWhere, &KlGrupuWhere}; }
    void Parametri() override {}
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString EksportaFails() const override { return QStringLiteral("PavTermAnalize.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShKlients"); }

private:
    std::optional<double> diena(int aile);
    double atlikums();
    bool drukajama();

    std::array<int, 7> m_robezas{};
    bool m_aile6 = true, m_aile7 = true;
    std::map<qint64, std::array<std::optional<double>, 8>> m_dienas;
    QHash<qint64, double> m_atlikumi;
    int m_rindasNr = 0;
};
