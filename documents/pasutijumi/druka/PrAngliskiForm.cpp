#include "documents/pasutijumi/druka/PrAngliskiForm.h"

TPrAngliski* PrAngliski = nullptr;

TPrAngliski* GetPrAngliski(QWidget* owner) {
    return ui::getOrCreate(PrAngliski, owner);
}
