#include "documents/izrakstisana/druka/PrKreditForm.h"

TPrKredit* PrKredit = nullptr;

TPrKredit* GetPrKredit(QWidget* owner) {
    return ui::getOrCreate(PrKredit, owner);
}

TPrKredit::TPrKredit(QWidget* owner)
    : TPienNodAkts(owner, QStringLiteral("PrKredit"), QStringLiteral("PREČU PIEŅEMŠANAS NODOŠANAS AKTS"),
                   Veids::Kreditam) {}
