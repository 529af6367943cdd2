#pragma once
#include "common/output/DrukasForma.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

// A print form by the name its library registers it under ("PrAtlikumi"), as openers write it, so a
// test finds every name asked for.
using DrukasFormasVards = QString;

// Makes a print form that reads on the given connection.
using DrukasFormasVeidotajs = std::function<std::unique_ptr<TDrukasForma>(db::Connection&)>;

// The print forms by name ("PrAtlikumi"). Each library registers its own beside its windows, from its
// …Logi.cpp; a lower library makes one by name (RaditDrukasFormu) and hands it its run values
// (UzstaditParametru), never including the form's header:
//
//   ProgrammasDrukasFormas().registret("PrAtlikumi",
//       [](db::Connection& c) { return std::make_unique<TPrAtlikumi>(c); });
//
// A name registered again replaces the earlier maker.
class DrukasFormuRegistrs {
public:
    void registret(const QString& nosaukums, DrukasFormasVeidotajs veidotajs);
    // Null when no library registers the name.
    const DrukasFormasVeidotajs* atrast(const QString& nosaukums) const;
    // In name order.
    std::vector<QString> nosaukumi() const;

private:
    std::map<QString, DrukasFormasVeidotajs> m_formas;
};

// The program's one registry; the libraries fill it when the application registers its windows.
DrukasFormuRegistrs& ProgrammasDrukasFormas();

// A new form of that name on the connection; null when no library registers the name.
std::unique_ptr<TDrukasForma> RaditDrukasFormu(const DrukasFormasVards& nosaukums, db::Connection& c);
