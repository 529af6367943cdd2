#pragma once
#include "reports/ramis/PrAtskaite.h"

// The order lines of a period (orders of every kind, the approved quantity) with the goods and the
// client: the frame of the two order lists below. Each sets its own title when a run starts.
class TPrPasutRinduSaraksts : public TPrAtskaite {
public:
    TPrPasutRinduSaraksts(db::Connection& db, const QString& name, const QString& caption,
                          const QString& virsraksts);

protected:
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    void PirmsVaicajuma() override;
    void Parametri() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
    // "code name" of the current row's client.
    QString KlientsUnKods();
    // The period condition on the order's date over whole days.
    static QString Periods();

private:
    QString m_virsraksts;
};

// The order lines grouped by the order's agent, client and delivery point, with the delivery address;
// orders without an agent are not listed.
class TPrPasutArAgentu : public TPrPasutRinduSaraksts {
public:
    explicit TPrPasutArAgentu(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
};

// Only the order lines that carry a note, each with its client.
class TPrPasutArKomentUnKl : public TPrPasutRinduSaraksts {
public:
    explicit TPrPasutArKomentUnKl(db::Connection& db);

protected:
    QString BazesSql() const override;
    QString OrderBy(int) const override;
};
