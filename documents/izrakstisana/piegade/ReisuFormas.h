#pragma once
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"
#include "platform/report/Report.h"
#include <QObject>

namespace db {
class DataSet;
}
class QWidget;

// What the trip report forms share.

// One instance per form, made on first use with its owner and forgotten when the owner frees it.
template <class T> T* ReisuForma(T*& slot, QWidget* owner) {
    if (!slot) {
        slot = new T(owner);
        T** kur = &slot;
        QObject::connect(slot, &QObject::destroyed, [kur] { *kur = nullptr; });
    }
    return slot;
}

// The heading of a page `platums` mm wide: "Drukāts : ", "Lappuse : ", the title, then the caption
// and value lines "Sastādīšanas datums :" (lbDatums) and "Kravas nosūtītājs :" (lbFirma). Further
// lines go on with ReisuGalvasRinda from `top` 21.
void ReisuLapasGalva(rep::Band* b, double platums);
// A caption and its value (a label, or the field when given) on one heading line.
rep::Element* ReisuGalvasRinda(rep::Band* b, const QString& vards, double top, const QString& teksts,
                               double platums, const QString& lauks = {});
// Today (the report's clock) and the firm into the heading's lines.
void ReisuGalvasTeksti(rep::Report& r);
// The form's query opened on the main connection and read whole.
void ReisuAtvertRindas(db::DataSet& ds, const ReisuVaicajums& v);
