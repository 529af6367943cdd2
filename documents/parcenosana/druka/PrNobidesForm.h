#pragma once
#include "common/output/DrukasForma.h"
#include "documents/parcenosana/druka/NobidesNoCenam.h"
#include "platform/report/Rows.h"

#include <functional>

// The texts of a deviation report's selection lines, in the order the report prints them.
struct NobidesTeksti {
    QString nodalas, grupas, klienti, papild1, papild2, papild3, preces;
};

// The period of both reports may also come as the run values "DatumsNo" and "DatumsLidz" (dates).
void NobidesPeriods(const TDrukasForma& f, NobidesAtlase& a);

// "NOBĪDES NO DEFINĒTAJĀM PĀRDOŠANAS CENĀM": sales lines against the defined sale prices (landscape).
// The lines of the last run stay in Rindas, for the act its opener may make from them.
class TPrNobideNoDefCenam : public TDrukasForma {
public:
    explicit TPrNobideNoDefCenam(db::Connection& db);
    void QuickRep1BeforePrint() override;

    NobidesAtlase Atlase;
    NobidesTeksti Teksti;
    std::vector<PardNobide> Rindas; // of the last run

private:
    rep::MemRows m_rindas;
};

// Receiving lines against the goods' purchase price (portrait). A selection the database refuses is
// told to ZinotKludu when the opener gives it (the run then prints without lines), else it ends the run.
class TPrNobideNoDefIepCenam : public TDrukasForma {
public:
    explicit TPrNobideNoDefIepCenam(db::Connection& db);
    void QuickRep1BeforePrint() override;

    NobidesAtlase Atlase;
    NobidesTeksti Teksti;
    std::function<void(const QString& zina)> ZinotKludu;

private:
    rep::MemRows m_rindas;
};
