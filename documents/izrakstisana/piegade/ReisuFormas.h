#pragma once
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"
#include "platform/report/Report.h"

namespace db {
class Connection;
class DataSet;
} // namespace db

// What the trip report forms share.

// The heading of a page `platums` mm wide: "Drukāts : ", "Lappuse : ", the title, then the caption
// and value lines "Sastādīšanas datums :" (lbDatums) and "Kravas nosūtītājs :" (lbFirma). Further
// lines go on with ReisuGalvasRinda from `top` 21.
void ReisuLapasGalva(rep::Band* b, double platums);
// A caption and its value (a label, or the field when given) on one heading line.
rep::Element* ReisuGalvasRinda(rep::Band* b, const QString& vards, double top, const QString& teksts,
                               double platums, const QString& lauks = {});
// Today (the report's clock) and the firm into the heading's lines.
void ReisuGalvasTeksti(rep::Report& r, const QString& firma);
// The form's query opened on the form's connection and read whole.
void ReisuAtvertRindas(db::Connection& c, db::DataSet& ds, const ReisuVaicajums& v);
