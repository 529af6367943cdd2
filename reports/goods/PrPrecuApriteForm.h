#pragma once
#include "common/output/DrukasFormasLogs.h"

#include <functional>
#include <memory>

// The circulation window's three print forms: the rows its tab has loaded, with the figures the window
// computes, A4 landscape, no selection band, totals or spreadsheet of their own.
class TPrPrecuAprite : public TDrukasFormasLogs {
public:
    // `papildLauks`/`papildVirsraksts`: the tab's own column after the name (none on "Zovade").
    TPrPrecuAprite(QWidget* owner, const QString& name, const QString& caption, const QString& virsraksts,
                   const QString& papildLauks, const QString& papildVirsraksts);
    // The tab's data set, and whether a purchase figure prints as "---" for this user.
    db::DataSet* Dati = nullptr;
    bool IepirkumsSlepts = false;
    void QuickRep1BeforePrint() override;

private:
    std::unique_ptr<rep::DataSetRows> m_rows;
};

TPrPrecuAprite* GetPrPrecuApriteZovade(QWidget* owner);
TPrPrecuAprite* GetPrPrecuApritePiegadataji(QWidget* owner);
TPrPrecuAprite* GetPrPrecuApriteNodalas(QWidget* owner);
