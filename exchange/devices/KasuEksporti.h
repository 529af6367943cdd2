#pragma once
#include "exchange/devices/IericuFaili.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

class PrecuSaraksts;
struct PrecuRinda;

// The register department of each VAT rate and of deposit packaging (N_ISI2.POSNOD_…), as the
// settings tab holds them.
struct PosNodalas {
    std::map<int, QString> pvn; // rate 0, 5, 10, 12, 18, 21, 22 -> department number as text
    QString depozits;
    QString virtuve, alkohols; // the kitchen printer's and alcohol's departments
    // The department of a VAT rate; empty for a rate the table does not list.
    QString nodala(double likme) const;
};

// The article code of a row for the article number (GetCurentArtikuls): empty when the number names
// no column.
QString RindasArtikuls(const PrecuSaraksts& s, const PrecuRinda& r, const QString& artikulaNr);

// Quorion: ToQurion.txt and its send tool.
IericesDarbs BuvetQuorion(const PrecuSaraksts& s, const QString& artikulaNr);
// SAMS 4: plu.txt, command.run and the send tool; `defPvn` is the firm's default VAT rate.
IericesDarbs BuvetSams4(const PrecuSaraksts& s, const QString& artikulaNr, double defPvn);

// CHD 5. series: PLU.CSV, command.run and the send tool (the clearing one when `attirit`).
IericesDarbs BuvetChd5010(const PrecuSaraksts& s, const QString& artikulaNr, const QString& prefikss,
                          bool attirit, const PosNodalas& n);
// CHD ECRO: every article number's pass into one PLU.CSV and linkedPlu.txt. `depozitaArtikuls` gives the
// article of a deposit goods key.
struct ChdEcroPass {
    const PrecuSaraksts* s;
    QString artikulaNr;
};
IericesDarbs BuvetChdEcro(const std::vector<ChdEcroPass>& pasi, const QString& prefikss, const PosNodalas& n,
                          const std::function<QString(int)>& depozitaArtikuls);
// Whether a register export found anything to send: a file of no goods lines would clear the device.
bool IrPrecuRindas(const IericesDarbs& d, const QString& fails);
