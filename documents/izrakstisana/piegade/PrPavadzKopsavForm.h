#pragma once
#include "common/output/DrukasForma.h"
#include "documents/izrakstisana/piegade/ReisuAtskaites.h"
#include <memory>

class TExcelExport;
namespace rep {
class Group;
}

// The goods part of the waybill summary: per vehicle and agent a page of the goods loaded with
// weights, packages and amounts (optionally per goods group), the goods and packaging weights at the
// foot, and a spreadsheet copy of the lines ("PrPavadzKopsavilk.XLSX") kept until the caller
// finishes it after the preview.
class TPrPavadzKopsav : public TDrukasForma {
public:
    explicit TPrPavadzKopsav(db::Connection& db);
    ~TPrPavadzKopsav() override;

    ReisuAtskaitesDati Dati;
    QString Firma; // the sender of the heading: the firm's name
    QString NolParzinis, Dispecers, Pienema;

    void QuickRep1BeforePrint() override;
    // Writes the spreadsheet copy and lets it go; the next print starts a new one. The file, or "".
    QString PabeigtKopiju();

private:
    void kopijasRinda();
    std::unique_ptr<TExcelExport> m_kopija;
    bool m_kopijaApturets = false;
    ReisaSvari m_svari;
    rep::Group *m_masina = nullptr, *m_grupa = nullptr;
};
