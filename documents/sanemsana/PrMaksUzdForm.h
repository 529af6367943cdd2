#pragma once
#include "common/output/DrukasForma.h"

namespace db {
class Connection;
}

// The printed payment order "Maksāšanas uzdevums": labels filled by TMaksUzd before the preview.
class TPrMaksUzd : public TDrukasForma {
public:
    explicit TPrMaksUzd(db::Connection& db);
    rep::Element* Teksts(const char* name) const;
    void QuickRep1BeforePrint() override {}
};
