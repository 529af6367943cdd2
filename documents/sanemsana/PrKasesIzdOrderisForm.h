#pragma once
#include "common/output/DrukasForma.h"

namespace db {
class Connection;
}

// The printed cash expense order: label captions set by TKasesIzdOrderis before the preview.
class TPrKasesIzdOrderis : public TDrukasForma {
public:
    explicit TPrKasesIzdOrderis(db::Connection& db);
    // Its labels by their design names (Numurs, Datums, KopSumma, MaksGNOS, ..., SumLatVal).
    rep::Element* Teksts(const char* name) const;
    void QuickRep1BeforePrint() override {}
};
