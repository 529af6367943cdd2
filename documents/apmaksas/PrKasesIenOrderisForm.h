#pragma once
#include "common/output/DrukasForma.h"

namespace db {
class Connection;
}

// The printed cash receipt order: the order on the left and the receipt handed to the payer on the right.
class TPrKasesIenOrderis : public TDrukasForma {
public:
    explicit TPrKasesIenOrderis(db::Connection& db);
    rep::Element* Teksts(const QString& name) const;
    void QuickRep1BeforePrint() override;
};
