#pragma once
#include <array>

namespace db {
class Connection;
}

// A quantity at a storage place (N_DEPART.ISN of a place; 1 for no place).
struct TVietasDaudzums {
    double Daudzums = 0;
    int Vieta = 0;
};

// Splits a document line's quantity over the places of a three-dimensional warehouse: puts an
// incoming quantity into free places, nearest first, or takes an outgoing one from the places
// that hold the goods. What finds no place goes to an entry with place 1. Reads the shared
// transaction, so lines written earlier in the same run count.
class TProcess3D {
public:
    static constexpr int MaxIeraksti = 100;
    explicit TProcess3D(db::Connection& c) : m_c(c) {}

    int Nodala = 0;
    int Prece = 0;
    double Daudzums = 0;
    std::array<TVietasDaudzums, MaxIeraksti> Nonemsana{};
    std::array<TVietasDaudzums, MaxIeraksti> Novietosana{};
    int NonemsanasSkaits = 0;
    int NovietosanasSkaits = 0;

    void Izvietot(int nodala, int prece, double daudzums);
    void InventarizacijasDaudzums(int nodala, int prece, double daudzums);
    // Capacity of the place less what lies there now; may be negative.
    double BrivaisDaudzums(int vieta);

private:
    db::Connection& m_c;
};
