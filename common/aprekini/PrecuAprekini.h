#pragma once
#include "common/output/Dizainers.h"

struct Lietotajs;
struct FirmasIestatijumi;

// A label's prices from the goods object read on `c`: the sale price and the promotions of each price
// number, as the user `l` and the firm's settings `f` give them.
UzlimesCenas UzlimesCenasNoPreces(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                  const UzlimesCenuJautajums& j);
// Lets the lower libraries create goods and price labels through the goods object, for the user and
// the firm given (the session's, which outlive every call). Called once at start-up.
void RegistretPrecuAprekinus(const Lietotajs& l, const FirmasIestatijumi& f);
