#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <initializer_list>
#include <utility>

// What the gross-profit print forms share in their layout.

// A4 landscape, the page header across the page's width.
void BruttoAinava(TPrAtskaite& f);
// Under the page header: whether returns were counted (shAtgreisana) and the order (shKartiba).
void BruttoKartibasRindas(TPrAtskaite& f);
// Further selection captions in the title band under the frame's: value label and its caption.
void BruttoAtlasesEtiketes(TPrAtskaite& f,
                           std::initializer_list<std::pair<const char*, const char*>> etiketes);
// The values of a condition rendered under `prefikss`, bound on the form's rows.
void BruttoSaistit(db::DataSet& ds, const db::Condition& c, const QString& prefikss);
// The selection the matched returns follow: departments, clients, client groups and the return's agent.
db::Condition BruttoAtgriezumuAtlase(const TPrAtskaite& f, const db::Condition& atgrAgenti);
