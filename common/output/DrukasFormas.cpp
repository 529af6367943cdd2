/*
 * Keeps the makers of print forms in one map by name; RaditDrukasFormu looks a name up and calls
 * its maker with the connection.
 */
#include "common/output/DrukasFormas.h"

void DrukasFormuRegistrs::registret(const QString& nosaukums, DrukasFormasVeidotajs veidotajs) {
    m_formas[nosaukums] = std::move(veidotajs);
}

const DrukasFormasVeidotajs* DrukasFormuRegistrs::atrast(const QString& nosaukums) const {
    const auto it = m_formas.find(nosaukums);
    // Points into the map: other names may be added meanwhile, but registering this name again
    // replaces the maker behind it.
    return it == m_formas.end() ? nullptr : &it->second;
}

std::vector<QString> DrukasFormuRegistrs::nosaukumi() const {
    std::vector<QString> v;
    v.reserve(m_formas.size());
    for (const auto& [n, f] : m_formas)
        v.push_back(n);
    return v;
}

DrukasFormuRegistrs& ProgrammasDrukasFormas() {
    static DrukasFormuRegistrs r;
    return r;
}

std::unique_ptr<TDrukasForma> RaditDrukasFormu(const DrukasFormasVards& nosaukums, db::Connection& c) {
    const DrukasFormasVeidotajs* v = ProgrammasDrukasFormas().atrast(nosaukums);
    return v ? (*v)(c) : nullptr;
}
