#pragma once
#include "documents/sanemsana/PavadzDati.h"

class TMainFormDati;

namespace db {
class Connection;
}

// The whole-waybill price rewrites of the lines pop-up menu.
enum class IepCenuParrekins {
    MainaKursu = 1,   // the line takes today's rate and its price follows
    NemainaKursu = 2, // the line keeps its rate, the price is scaled by stored over current rate
    NoPrecem = 3,     // the price becomes the goods' new purchase price
    Pap3No2 = 4,      // 3rd additional price = 2nd
    Pap2No3 = 5,      // 2nd additional price = 3rd
};

// Rewrites every line of the waybill as one unit with its log rows. A locked waybill or receiving date
// is refused (nr not 0) and nothing is written.
PavadzKluda ParrekinatIepCenas(TMainFormDati& sesija, db::Connection& c, int pavadzime, IepCenuParrekins k);
