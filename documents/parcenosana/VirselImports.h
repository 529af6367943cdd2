#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TMainFormDati;

struct FirmasIestatijumi;
struct Lietotajs;

namespace db {
class Connection;
}

// What the clerk answered before a customer price import.
struct VirselImportaIzvele {
    bool parcenot = false; // record the changed prices as acts per department
    bool formulas = false; // recompute planned prices and markups by the goods' formulas
};

struct VirselImportaRezultats {
    int preces = 0;     // goods rows changed
    int aktuRindas = 0; // act lines written
    QStringList kludas; // one line per problem, in the order met
};

// A customer's price workbook (.xlsx or .xls, its first sheet; first row titles) onto the goods list:
// each row finds its goods by the 7th article (column G) and writes the given prices, cost parts,
// promotion texts and purchase prices. Every row's numbers are read first: a cell that is no number or
// an absurd one throws core::Error naming the file and row, with nothing written. Each row is one save:
// a row that fails is undone alone and listed, the rest go on. Log rows follow each row's commit.
// Throws core::Error when the workbook cannot be read. The work is `lietotajs`'s: its repricing right
// is asked first (TiesibuAtteikums), and the formulas and acts are written under it.
VirselImportaRezultats VirselImports(TMainFormDati& sesija, db::Connection& c, const Lietotajs& lietotajs,
                                     const FirmasIestatijumi& firma, const QString& fails,
                                     const VirselImportaIzvele& izvele);

// The goods columns one sheet row (`nr`, from 1) writes, its number cells checked: one that is no
// number or an absurd one throws core::Error naming the file `vards` and the row.
QStringList VirselRindasLauki(const QVector<QVariant>& rinda, const QString& vards, int nr);

// The error list as "Virsel_ParcenImportsError.err" in `mape`, replacing an older one (UTF-8, CR LF);
// answers its path.
QString SaglabatVirselKludas(const QStringList& kludas, const QString& mape);
