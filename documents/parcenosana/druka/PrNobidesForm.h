#pragma once
#include "common/output/DrukasFormasLogs.h"
#include "documents/parcenosana/druka/NobidesNoCenam.h"
#include "platform/report/Rows.h"

// The texts of a deviation report's selection lines, in the order the report prints them.
struct NobidesTeksti {
    QString nodalas, grupas, klienti, papild1, papild2, papild3, preces;
};

// "NOBĪDES NO DEFINĒTAJĀM PĀRDOŠANAS CENĀM": sales lines against the defined sale prices (landscape).
// After the preview a user who may create acts is offered an act from the deviations.
class TPrNobideNoDefCenam : public TDrukasFormasLogs {
public:
    explicit TPrNobideNoDefCenam(QWidget* owner);
    void QuickRep1BeforePrint() override;

    NobidesAtlase Atlase;
    NobidesTeksti Teksti;
    bool VeidotAktu = false;
    std::vector<PardNobide> Rindas; // of the last run
    // After the preview: the question and the act. Answers the number of act lines written.
    int QuickRep1AfterPreview();

private:
    rep::MemRows m_rindas;
};

// Receiving lines against the goods' purchase price (portrait).
class TPrNobideNoDefIepCenam : public TDrukasFormasLogs {
public:
    explicit TPrNobideNoDefIepCenam(QWidget* owner);
    void QuickRep1BeforePrint() override;

    NobidesAtlase Atlase;
    NobidesTeksti Teksti;

private:
    rep::MemRows m_rindas;
};

TPrNobideNoDefCenam* RaditPrNobideNoDefCenam(QWidget* owner);
TPrNobideNoDefIepCenam* RaditPrNobideNoDefIepCenam(QWidget* owner);
extern TPrNobideNoDefCenam* PrNobideNoDefCenam;
extern TPrNobideNoDefIepCenam* PrNobideNoDefIepCenam;
