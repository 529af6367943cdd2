#pragma once
#include "platform/db/Value.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}
struct Lietotajs;

// The cost price of every line of an order: its amount plus its share of the packaging tax of the five
// materials, its excise and its share of the transport, over its quantity. Mode 1 prices the lines by
// their own price, any other mode by the goods' third sale price without VAT; a buyer order is valued
// at stock cost either way.
constexpr int PasizmaksasMaterialuSkaits = 5; // glass, plastic, metal, paper, wood

struct PasizmaksasRinda {
    int pasprc = 0, prece = 0;
    QString artikuls, nosaukums;
    double daudzums = 0, nodoklis = 0;
    double cena = 0, summa = 0; // ShCena, ShSumma
    // Empty while the order's total is 0.
    std::optional<double> proporcija, akcize, transports, summaArPiesk;
    std::array<std::optional<double>, PasizmaksasMaterialuSkaits> drn{};
    // Empty also for a line of no quantity: it has no cost and gets no price.
    std::optional<double> pasizmaksa;
};

struct PasizmaksasAprekins {
    QString numurs, klients;
    QDate datums;
    std::array<double, PasizmaksasMaterialuSkaits> drnKg{};
    double kopsumma = 0;
    std::vector<PasizmaksasRinda> rindas;
};

PasizmaksasAprekins AprekinatPasizmaksu(db::Connection& c, int pasutijums, int rezims);

// Writes the costs back: the goods' third sale price (cost with VAT) and the line price (cost to 4
// decimals), each logged, for the lines with a cost above 0; all in one unit, none when any fails.
// `numurs` and `datums` are the order's as the orders window shows it; the log rows are in the name of
// `l`, in the same unit as the prices. A user who may not edit both goods and orders is refused before
// anything is written. Returns the lines changed.
int MainitPasizmaksasCenas(db::Connection& c, const Lietotajs& l, const PasizmaksasAprekins& a,
                           const QString& numurs, const QDate& datums);
