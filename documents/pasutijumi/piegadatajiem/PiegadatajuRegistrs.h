#pragma once
#include "documents/pasutijumi/piegadatajiem/GrafikaSagatavosana.h"
#include "documents/pasutijumi/piegadatajiem/PasutVirselDati.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"

class QComboBox;

// A new order to the supplier `klients` made as the orders register would: its running number, last
// department and agent and the user's departments (the stored values while the register is not
// open); the running number moves on only when the order was written.
PiegJaunsRezultats PiegJaunsNoRegistra(db::Connection& c, const Lietotajs& l, int klients, bool noMinimuma);
// The scheduled order to a row's supplier under the register's running number (the stored one while
// the register is not open), which moves on only when the order was written; the register then stands
// on the new order.
GrafikaRezultats GrafikaPasutijumsNoRegistra(db::Connection& c, const Lietotajs& l, const GrafikaRinda& r,
                                             const QDate& no, const QDate& lidz);
// The assortment order under the register's running number and series, which moves on only when the
// order was written; the register then stands on the new order.
VirselRezultats VirselPasutijumsNoRegistra(db::Connection& c, const Lietotajs& l, const VirselPasutijums& p,
                                           const std::vector<SortimVirselRinda>& rindas, int tekosa,
                                           VirselDaudzumi& daudzumi);
// The register's option "Daudzumu dot ar Minimālā pasūtījuma soli" (the stored one while it is closed).
bool PiegDaudzumsArSoli();
// A refused step's message, translated, in a box.
void PiegRaditKludu(const PiegKluda& k);
// The order an order box names: its chosen item's key; typed text names none.
int PiegIzveletaisPasutijums(const QComboBox* c);
