#pragma once
#include "common/output/DrukasForma.h"

#include <QList>
#include <QStringList>

// The received comparison of the marked waybills: each line's quantity beside the counted one, grouped
// by supplier, and the codes the scanner did not find.
class TPrSanSalidzinajums : public TDrukasForma {
public:
    explicit TPrSanSalidzinajums(db::Connection& db);

    QList<qint64> PavadzIsnSaraksts; // the marked waybills' keys (or the run value "PavadzIsnSaraksts")
    QStringList Neatrastie;          // the memo of codes not found, filled by the run

    void QuickRep1BeforePrint() override;

private:
    rep::Element* m_neatrastie = nullptr;
};
