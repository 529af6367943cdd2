#pragma once
#include "common/output/DrukasForma.h"

#include <QStringList>

// The transfers' quantities beside those counted on a handheld terminal: a heading on a new page per
// transfer, its lines with the difference, and after the last the codes the terminal read but found
// no goods for, of all the transfers.
class TPrParvSalidzinajums : public TDrukasForma {
public:
    explicit TPrParvSalidzinajums(db::Connection& db);

    // "(12,15) ": the transfers' keys (or the run value of that name); keys only, parsed as integers
    QString PavadzSaraksts;

    void QuickRep1BeforePrint() override;

private:
    rep::Element* m_neatrastie = nullptr;
};
