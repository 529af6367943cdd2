#pragma once
#include "platform/report/Report.h"

#include <QString>
#include <utility>
#include <vector>

// The title band of a form with its own selection captions in its own order (the frame's value labels
// kept by name, the others added), then, when named, one bold label of the form's (`lbAtgriesana`).
// Returns where the band's next line goes.
double AtlasesJosla(rep::Report& r, rep::Band* josla,
                    const std::vector<std::pair<const char*, const char*>>& etiketes,
                    const char* beigas = "lbAtgriesana");

// The approval choice on a document header's own flag: 0 every document, 1 the approved ones (flag
// anything but 'T', also none), 2 the unapproved ones.
QString ApstiprinasanasWhere(int apstiprinasana, const QString& tabula);
