#pragma once
#include "reports/payment-reports/ApmaksuAtskaite.h"

// The waybills still to be paid, by their due date: received (suppliers) or issued (buyers) waybills,
// the latter optionally with the buyers' open orders, each with its sum, what was paid on it up to the
// period's end, returns, the rest, the overdue part of the rest and the days of delay, by client. A
// waybill with no rest is left out of the lines, the totals and the workbook; with a delay threshold
// only the clients that have a waybill overdue by more than that many days are reported.
class TPrPlanApmaks : public TPrApmaksuAtskaite {
public:
    explicit TPrPlanApmaks(db::Connection& db);
    TPrPlanApmaks(db::Connection& db, const QString& name, const QString& caption);

    db::Condition PasutAgentuWhere; // the agent condition of the orders part
    int PavadzVeids = 0;            // 0 received waybills, any other issued waybills
    bool ArPasutijumiem = false;    // issued waybills with the buyers' open orders
    bool PeriodsPlanotajam = false; // the period selects by due date instead of the waybill's date
    int KavetasDienas = 0;          // above 0: only clients with a waybill overdue by more days

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

    // The figures of the current row.
    double Apmaksats();
    double Parads();
    double NoilgParads();
    int Kavetas();
    QString KlFullNos();

protected:
    QString BazesSql() const override;
    QString OrderBy(int kartosana) const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    void Parametri() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString EksportaFails() const override { return QStringLiteral("PlanApmaksas.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KlFullNos"); }

    // The client's part of the select list, the same for every variant.
    static QString KlientaKolonnas();
    // A line whose rest is below this is left out.
    double m_slieksnis = 0.005;
    // No payment at all prints an empty paid sum, not 0.
    bool m_tuksaBezApmaksas = false;
    QString Atlase(const db::Condition& agenti, const QString& tabula, const QString& prefikss) const;
    QString PeriodaKolonna(const QString& tabula) const;

private:
    void veidot();
    bool Izsniegtas() const { return PavadzVeids != 0; }
    QString Tabula() const;
    QString DatumaKolonna() const;
    bool DetalaDrukajama();

    qint64 m_pedejaisKlients = -1;             // the client of the last printed line
    rep::Element* m_klientaRinda = nullptr;
    rep::Group* m_grupa = nullptr;
    rep::Sum* m_klientaSumma = nullptr; // counts the client's printed lines
};

// The planned payments of the received waybills in their currency: the currency sum, each payment at
// the rate stored on it (its own amount where the rate is 0), the returned sum turned into the
// currency; no workbook, no delay threshold, no orders.
class TPrPlanApmaksValuta : public TPrPlanApmaks {
public:
    explicit TPrPlanApmaksValuta(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString EksportaFails() const override { return {}; }
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
};
