/*
 * Holds for each key the stock as first read and a running total of what was taken, and answers
 * with their difference; `ir` and `panemt` both reach the map through `ieraksts`.
 */
#include "common/stock/PieejamieAtlikumi.h"
#include "common/stock/Atlikumi.h"
#include <algorithm>
#include <stdexcept>

PieejamieAtlikumi::Ieraksts& PieejamieAtlikumi::ieraksts(const Atslega& k) {
    auto it = m_atlikumi.find(k);
    if (it == m_atlikumi.end()) {
        if (!m_lasit)
            throw std::logic_error("PieejamieAtlikumi: a key's stock asked for before it was given");
        // The reader runs before the insert, so if it throws no entry is left and the next
        // question reads again.
        it = m_atlikumi.emplace(k, Ieraksts{m_lasit(k), 0}).first;
    }
    return it->second;
}

void PieejamieAtlikumi::nolasit(std::vector<Atslega> atslegas) {
    std::sort(atslegas.begin(), atslegas.end());
    for (const Atslega& k : atslegas)
        ieraksts(k);
}

void PieejamieAtlikumi::zinams(const Atslega& k, double atlikums) {
    m_atlikumi.try_emplace(k, Ieraksts{atlikums, 0});
}

double PieejamieAtlikumi::ir(const Atslega& k) {
    const Ieraksts& i = ieraksts(k);
    return i.nolasits - i.panemts;
}

double PieejamieAtlikumi::panemt(const Atslega& k, double daudzums) {
    Ieraksts& i = ieraksts(k);
    // Nothing stops at zero: 7 taken from 5 answers -2.
    i.panemts += daudzums;
    return i.nolasits - i.panemts;
}

PieejamieAtlikumi TekosieAtlikumi(db::Connection& c, int nodala, const QString& apstiprinajums) {
    return PieejamieAtlikumi([&c, nodala, apstiprinajums](const PieejamieAtlikumi::Atslega& k) {
        // Only the goods item of the key reaches the query; `c` is held by reference and must
        // outlive the result.
        return TekosaisAtlikums(c, k.prece, nodala, apstiprinajums);
    });
}
