#pragma once
#include "reports/ramis/AtlasesJosla.h"
#include "reports/ramis/PrAtskaite.h"

// What the payment report forms share: the payment's amount (payment plus overpayment, a missing part
// read as 0), the period over whole days (a payment stored with a time of day on the last day counts),
// the approval, direction and payment-kind choices, and the columns the hub's payment conditions name.
//
//   QString BazesSql() const override {
//       return "SELECT … FROM O_APMAKS JOIN N_KLIENT ON … WHERE " + Periods() + Apstiprinata() + Virziens();
//   }
class TPrApmaksuAtskaite : public TPrAtskaite {
public:
    TPrApmaksuAtskaite(db::Connection& db, const QString& name, const QString& caption);

    int Apstiprinasana = 0; // 0 all, 1 approved only, 2 unapproved only
    int SanemIzr = 0;       // 1 money paid out; anything else money received
    int ApmVeidsISN = -1;   // payment kind, -1 every kind

    // The statements a run reads besides its lines (balances, sums, lookups), each text once, so their
    // plans can be held to the indexes as the lines' are.
    const QStringList& PapildVaicajumi() const { return m_papildVaicajumi; }

    // "COALESCE(O_APMAKS.APMAKS_SUM, 0) + COALESCE(O_APMAKS.PARPALIKUM, 0)"
    static QString Summa();

protected:
    // The payment date within the period, both days whole.
    static QString Periods();
    QString Apstiprinata() const { return ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_APMAKS")); }
    QString Virziens() const;
    // The chosen payment kind, bound as APMVEIDS; nothing for every kind.
    QString Veids() const;

    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void VaicajumaKluda(const QString& kluda) override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }

    // The day of a date-time column, at midnight: payments of one day with a time of day fall together.
    static QString Diena(const QString& kolonna);
    // Records an auxiliary statement's text and gives it back.
    const QString& Papildus(const QString& sql) {
        if (!m_papildVaicajumi.contains(sql)) m_papildVaicajumi << sql;
        return sql;
    }
    // The period's end bound: the day after the last.
    QDateTime Beigas() const { return QDateTime(DatumsLidz.addDays(1), QTime(0, 0)); }

private:
    QStringList m_papildVaicajumi;
};
