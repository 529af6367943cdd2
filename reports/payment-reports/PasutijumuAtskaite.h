#pragma once
#include "platform/db/Condition.h"

#include <utility>
#include <vector>

// What the order report forms' selections share: the captions of their title band and the columns the
// hub's conditions name on the order lines (O_PASPRC of O_PASPAV, its goods N_KLPREC and client
// N_KLIENT).
std::vector<std::pair<const char*, const char*>> PasutijumuAtlasesEtiketes();
db::ColumnList PasutijumuKolonnas();
