/*
 * Gives the register exports their shared lookups: department by VAT rate, article by number, and
 * whether a named file has content.
 */
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/KasuEksporti.h"

#include <cmath>

QString PosNodalas::nodala(double likme) const {
    const double v = std::round(likme);
    // 21.5 differs from its rounded 22, so it gets no department.
    if (std::abs(likme - v) > 1e-9) return {};
    const auto i = pvn.find(int(v));
    return i == pvn.end() ? QString() : i->second;
}

QString RindasArtikuls(const PrecuSaraksts& s, const PrecuRinda& r, const QString& artikulaNr) {
    const QString k = ArtikulaKolonna(artikulaNr);
    return k.isEmpty() ? QString() : s.teksts(r, k);
}

bool IrPrecuRindas(const IericesDarbs& d, const QString& fails) {
    for (const auto& [vards, saturs] : d.faili)
        if (vards == fails) return !saturs.isEmpty();
    return false;
}
