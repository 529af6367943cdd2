#pragma once
#include "common/output/Dizainers.h"

// A label's prices from the goods object read on `c`: the sale price and the promotions of each price
// number.
UzlimesCenas UzlimesCenasNoPreces(db::Connection& c, const UzlimesCenuJautajums& j);
// Lets the lower libraries create goods and price labels through the goods object. Called once
// at start-up.
void RegistretPrecuAprekinus();
