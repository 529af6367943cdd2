#pragma once
#include "documents/parcenosana/ParcenosanaDati.h"
#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>
#include <vector>

class TMainFormDati;

struct FirmasIestatijumi;
struct Lietotajs;

namespace office {
struct SheetTable;
}

// Which sheet column (from 1) holds what; 0: the sheet has no such column.
struct AkcijuImportaKolonnas {
    int Artikuls = 5, Nosaukums = 6, Litraza = 7, IepCenaDatumsNo = 13, IepCenaDatumsLidz = 13, AkcijaNo = 21,
        AkcijaLidz = 22, AkcijaVeids = 3, Cena = 14, IepCena = 13;
    bool DaudzTekAtlik = false; // quantity = current stock (1 when none)
};

// A row of the sheet with an article, its values checked.
struct AkcijuImportaRinda {
    QVector<QVariant> suna;
    QString artikuls, nosaukums;
    QStringList atslega;            // the texts of the five key cells: a change starts an act
    std::optional<QDate> datumi[4]; // purchase-price period, promotion period
    double litraza = 0, iepCena = 0, cena = 0;
};
// The rows with an article (titles in the first row): a price or volume that is no number or an absurd
// one, or a date text that names no real day, throws core::Error naming the file `vards` and the row.
std::vector<AkcijuImportaRinda> AkcijuRindas(const office::SheetTable& lapa, const AkcijuImportaKolonnas& k,
                                             const QString& vards);

struct AkcijuImportaRezultats {
    int akti = 0, rindas = 0;
    QStringList kludas;               // one line per refused row
    std::optional<ParcenKluda> kluda; // a refused check: nothing was written
};

// Promotion acts from the first sheet of a workbook (.xlsx or .xls) for each department: rows with the
// same purchase-price period, promotion period and kind form one act (sorted in memory by those
// columns when they are all given). Every row is checked first: a price or volume that is no number or
// an absurd one, or a date text that names no real day, throws core::Error naming the file and row,
// with nothing written. Each act is one save; a row that fails to be written is undone alone and
// listed. No price changes. `zurnals(text, newLine)` gets the progress.
AkcijuImportaRezultats AkcijuImports(TMainFormDati& sesija, const Lietotajs& lietotajs,
                                     const FirmasIestatijumi& firma, const QString& fails,
                                     const AkcijuImportaKolonnas& k, const std::vector<int>& nodalas,
                                     const std::function<void(const QString&, bool)>& zurnals = {});
