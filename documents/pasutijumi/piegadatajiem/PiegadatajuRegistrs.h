#pragma once
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"

class QComboBox;

// A new order to the supplier `klients` made as the orders register would: its running number, last
// department and agent and the user's departments (the stored values while the register is not
// open); the running number moves on only when the order was written.
PiegJaunsRezultats PiegJaunsNoRegistra(db::Connection& c, int klients, bool noMinimuma);
// A refused step's message, translated, in a box.
void PiegRaditKludu(const PiegKluda& k);
// The order an order box names: its chosen item's key; typed text names none.
int PiegIzveletaisPasutijums(const QComboBox* c);
