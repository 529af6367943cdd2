#pragma once
#include "platform/report/Report.h"

#include <utility>
#include <vector>

// The title band of the sales-by-months forms: their own selection captions in their own order (the
// frame's value labels kept by name, the others added), then the bold returns label `lbAtgriesana`.
void RealizAtlasesJosla(rep::Report& r, rep::Band* josla,
                        const std::vector<std::pair<const char*, const char*>>& etiketes);
