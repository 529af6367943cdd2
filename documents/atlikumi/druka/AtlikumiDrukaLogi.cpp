#include "documents/atlikumi/druka/AtlikumiDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/atlikumi/druka/PrAtlikumiForm.h"
#include "documents/atlikumi/druka/PrAtlikumiIMEIForm.h"

void RegistretAtlikumuDrukasLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrAtlikumi", [](QWidget* o) -> QWidget* { return RaditPrAtlikumi(o); });
    r.logs("PrAtlikumiIMEI", [](QWidget* o) -> QWidget* { return RaditPrAtlikumiIMEI(o); });
}
