#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

// The act on timber bought from a supplier. It has no lines query of its own: it prints the rows the
// timber window hands over (fields ARTIKULS, PrecKoment2, Daudzums, IepirkumaCena, IepSumma), leaves
// out the rows of quantity 0, and prints the totals as the window computed them.
class TPrAktsFimkor : public TIzrDrukasForma {
public:
    explicit TPrAktsFimkor(db::Connection& db);

    // Set by the caller before every run; a caller below this library hands the run values of the
    // same names (Rindas: a rep::Rows* as a void*).
    rep::Rows* Rindas = nullptr;
    double SummaKopa = 0;
    double DaudzumsKopa = 0;
    double PVNKopa = 0;
    double SummaArPVN = 0;
    double TranspIzmaksas = 0;
    int PiegadatajsISN = 0;
    QString PZNumurs;
    QString PZDatums;

    void QuickRep1BeforePrint() override;

    rep::Table Tabula;

private:
    void veidotJoslas();
    rep::MemRows m_tuksas;
};

// The transport text: the costs and, when there is a quantity, their share per m3 ("120.00(3.000 par m3)").
QString TransportaTeksts(double izmaksas, double daudzums);
