#pragma once
#include "platform/report/Report.h"

#include <utility>
#include <vector>

// The title band of a form with its own selection captions in its own order (the frame's value labels
// kept by name, the others added), then, when named, one bold label of the form's (`lbAtgriesana`).
// Returns where the band's next line goes.
double RealizAtlasesJosla(rep::Report& r, rep::Band* josla,
                          const std::vector<std::pair<const char*, const char*>>& etiketes,
                          const char* beigas = "lbAtgriesana");
