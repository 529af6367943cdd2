#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Rows.h"

#include <optional>
#include <vector>

// Ordered against delivered quantities per goods for the orders and waybills ticked in the comparison
// window (sales waybills for a buyer, else receiving waybills), with the difference and the current
// stock in the department. The keys come as integer lists; anything else in them is refused.
class TPrPasutPzSalidzin : public TPasutDrukasForma {
public:
    explicit TPrPasutPzSalidzin(db::Connection& db);

    QString PasutijumuSaraksts, PavadzimjuSaraksts;
    int NodalaIsn = 0;
    QString IrPircejs;

    void QuickRep1BeforePrint() override;

private:
    rep::MemRows m_rindas;
};

// One goods row of the comparison: kind 1 ordered goods with what the waybills hold of them, kind 2
// goods only on the waybills.
struct PzSalidzinRinda {
    QString artikuls, prece;
    int veids = 1, precesIsn = 0;
    double pasutits = 0, pzDaudzums = 0;
};
// By article and name. Key lists that are not integer lists give core::Error.
std::vector<PzSalidzinRinda> PasutPzSalidzinat(db::Connection& c, const QString& pasutijumi,
                                               const QString& pavadzimes, bool pircejs);
