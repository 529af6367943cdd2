#pragma once
#include "platform/db/DataSet.h"

#include <QStringList>

#include <vector>

// The positions of a form's result columns, found by name at the first row of a run and then read by
// position, instead of a lookup by name for every value of every row of a long report. Clear it before
// each run: the statement, and with it the columns' positions, may change between runs.
class RezultataKolonnas {
public:
    explicit RezultataKolonnas(QStringList nosaukumi) : m_nosaukumi(std::move(nosaukumi)) {}
    void Notirit() { m_vietas.clear(); }
    // The column `i` of the names given, in the current (or calculated) row of `ds`; a result without it
    // fails as a lookup by its name does.
    db::DataField operator()(db::DataSet& ds, int i) {
        const int v = Vieta(ds, i);
        return v >= 0 ? ds.field(v) : ds.field(m_nosaukumi[i]);
    }
    // Its value, NULL where the result has no such column (a layout that does not select it).
    db::Value Vertiba(db::DataSet& ds, int i) {
        const int v = Vieta(ds, i);
        return v >= 0 ? ds.field(v).value() : db::Value();
    }
    // Its position, -1 where the result has none. Found again while the data set is closed: its columns
    // are those of the statement still to come.
    int Vieta(db::DataSet& ds, int i) {
        if (!ds.active()) return ds.fieldIndex(m_nosaukumi[i]);
        if (m_vietas.empty()) {
            m_vietas.reserve(size_t(m_nosaukumi.size()));
            for (const QString& n : m_nosaukumi)
                m_vietas.push_back(ds.fieldIndex(n));
        }
        return m_vietas[size_t(i)];
    }

private:
    QStringList m_nosaukumi;
    std::vector<int> m_vietas;
};
