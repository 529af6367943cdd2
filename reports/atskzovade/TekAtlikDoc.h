#pragma once
#include "reports/atskzovade/HubaFaili.h"

struct FWordDati;

// The current balances per goods item and department at one sale price (`cenasNr`), with the article
// column `artikulaNr`, for the word-processor template: the query's columns and the calculated
// "Iepakojumi", "RindSumBezPVN", "RindPVNSumma" and "RindKopSumma".
FWordDati TekAtlikumiDOC(db::Connection& c, const HubaFailuPieprasijums& p);
// Its statement, for plan checks.
QString TekAtlikumiDOCVaicajums(const HubaFailuPieprasijums& p);
