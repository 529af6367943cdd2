#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include <vector>

struct Lietotajs;

// The lines of the listed orders by receiver: one group per client with its quantity total. The orders
// come as keys (the marked ones) or as the orders window's structured condition (one day), never as SQL
// text. With AtzimetAtkrautus the listed orders are marked as shipped after a run to a printer, in a
// transaction of their own; a preview or a file marks nothing.
class TPrPasutSaraksts : public TPasutDrukasForma {
public:
    explicit TPrPasutSaraksts(db::Connection& db);

    std::vector<qint64> Pasutijumi; // empty: by Nosacijumi alone
    db::Condition Nosacijumi;
    bool AtzimetAtkrautus = false;

    void QuickRep1BeforePrint() override;
};

// Marks the orders as shipped (ATKR_FLAG 1), all or none; refused for a user who may not edit orders.
void AtzimetAtkrautusPasutijumus(db::Connection& c, const Lietotajs& l,
                                 const std::vector<qint64>& pasutijumi);
