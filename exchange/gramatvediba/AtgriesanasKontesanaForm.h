#pragma once
#include "settings/KontesanasKartesForm.h"

// The posting map of returned waybills, O_ATGRKONTI: accounts per VAT rate for goods returned to
// suppliers and taken back from buyers, the deposit packaging, the purchase sum, returns in a currency
// and the texts of the accounting export.
const KontesanasKarte& AtgriesanasKarte();

// "Atgriezto pavadzīmju kontēšana": the editor of that map, opened from the settings window.
class TAtgriesanasKontesana : public TKontesanasKarteForm {
public:
    TAtgriesanasKontesana(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);
};

extern TAtgriesanasKontesana* AtgriesanasKontesana;
// Gets or creates the window over `c` (kept until the program ends), its rows read (not shown).
TAtgriesanasKontesana* GetAtgriesanasKontesana(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);
// The same, shown modally with its rows read again.
void RaditAtgriesanasKontesanu(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs);
