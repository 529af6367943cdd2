#pragma once
#include "common/output/DrukasForma.h"

#include <functional>
#include <memory>

// The circulation window's three print forms: the rows its tab has loaded, with the figures the window
// computes, A4 landscape, no selection band, totals or spreadsheet of their own. The window makes the
// tab's form on its connection and keeps it while the preview is open.
class TPrPrecuAprite : public TDrukasForma {
public:
    // `papildLauks`/`papildVirsraksts`: the tab's own column after the name (none on "Zovade").
    TPrPrecuAprite(db::Connection& db, const QString& name, const QString& caption, const QString& virsraksts,
                   const QString& papildLauks, const QString& papildVirsraksts);
    // The tab's data set, and whether a purchase figure prints as "---" for this user.
    db::DataSet* Dati = nullptr;
    bool IepirkumsSlepts = false;
    void QuickRep1BeforePrint() override;

private:
    std::unique_ptr<rep::DataSetRows> m_rows;
};

// The form of each tab: "Zovade", suppliers, departments.
std::unique_ptr<TPrPrecuAprite> PrPrecuApriteZovade(db::Connection& db);
std::unique_ptr<TPrPrecuAprite> PrPrecuApritePiegadataji(db::Connection& db);
std::unique_ptr<TPrPrecuAprite> PrPrecuApriteNodalas(db::Connection& db);
