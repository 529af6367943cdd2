#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <vector>

// "NEATRASTIE KLIENTI PIE APVIENOŠANAS": the clients of a catalogue database (the form's connection)
// that the working database has no match for under the synchronisation's client comparison, that is
// those a receiving run copying clients would add. Without a working database given the form compares
// the database with itself.
class TPrPievienojamieKlienti : public TPrAtskaite {
public:
    explicit TPrPievienojamieKlienti(db::Connection& katalogs);

    db::Connection* DarbaBaze = nullptr;
    int KlientuSalidz = 0; // 0 by name, 1 by registration number, 2 by client code

    // The catalogue's keys the last run printed, by name.
    const std::vector<qint64>& Klienti() const { return m_klienti; }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override { return m_sql; }
    db::ColumnList Kolonnas() const override { return {}; }
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int) const override { return QStringLiteral(" ORDER BY GNOS, ISN"); }
    void Parametri() override {}
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("GNOS"); }

private:
    QString m_sql;
    std::vector<qint64> m_klienti;
};
