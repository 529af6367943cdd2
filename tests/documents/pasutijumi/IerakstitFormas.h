#pragma once
#include "common/data/Accessors.h"
#include <vector>

// Stands in for every order print form while it lives: each opening is kept with what it was handed.
struct IerakstitFormas {
    struct Darbs {
        PasutijumaForma forma;
        PasutijumaDruka d;
    };
    std::vector<Darbs> darbi;
    IerakstitFormas() {
        for (int i = 0; i < int(PasutijumaForma::Skaits); ++i) {
            const auto f = PasutijumaForma(i);
            IestatitPasutijumaFormu(f, [this, f](QWidget*, const DrukasVide&, const PasutijumaDruka& d) {
                darbi.push_back({f, d});
            });
        }
    }
    ~IerakstitFormas() {
        for (int i = 0; i < int(PasutijumaForma::Skaits); ++i)
            IestatitPasutijumaFormu(PasutijumaForma(i), {});
    }
    IerakstitFormas(const IerakstitFormas&) = delete;
    IerakstitFormas& operator=(const IerakstitFormas&) = delete;
};
