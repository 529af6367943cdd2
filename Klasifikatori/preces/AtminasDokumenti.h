#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

struct Lietotajs;
struct FirmasIestatijumi;

namespace db {
class Connection;
class DataSet;
} // namespace db

// ---- a repricing act or a transfer waybill for the goods marked in the goods memory list

// Why a document from memory was refused, and which field the dialog focuses; empty text: not refused.
struct AtminasAtteikums {
    enum Lauks { Nekas, Numurs, Procenti, Nodala, Datums };
    QString forma, atslega, teksts;
    Lauks lauks = Nekas;
    explicit operator bool() const { return !teksts.isEmpty(); }
};

struct ParcenotNoAtminasIzvele {
    int nodala = 0; // the memory list's department (the writer takes 1 for 0)
    QString numurs;
    QDate datums;
    int cenasNr = 1;  // the sale price repriced, 1..13
    QString procenti; // as typed: a positive percentage raises, a negative lowers
};
struct ParcenotNoAtminasRezultats {
    AtminasAtteikums atteikums;
    int akts = 0;
    int rindas = 0;
};

// One repricing act (kind 0) of the rows of `atlasitie` (the marked-rows copy): each line's quantity
// is the stock on the act's date, its old price the row's sale price `cenasNr`, its new price that
// changed by the percentage and rounded to cents; the goods' prices are left as they are. Header and
// lines are one unit. Refused without the right to new acts, without rows, number or percentage, and
// on a locked day.
ParcenotNoAtminasRezultats ParcenotNoAtminas(db::Connection& c, db::DataSet& atlasitie,
                                             const ParcenotNoAtminasIzvele& iz, const Lietotajs& lietotajs,
                                             const FirmasIestatijumi& firma);

struct ParvietotNoAtminasIzvele {
    int nodalaNo = 0; // the memory list's department
    int nodalaUz = 0;
    QString numurs;
    QDate datums;
    int masina = 0;
    int cenasNr = 1; // the lines' sale price number, 1..16
    int tekPZNr = 0; // the proposed number read when the dialog opened
};
struct ParvietotNoAtminasRezultats {
    AtminasAtteikums atteikums;
    int pavadzime = 0;
    int rindas = 0;
    QStringList izlaistas; // a message per row short of stock
};

// One transfer waybill moving each row of `atlasitie` with its quantity when the sending department's
// stock covers it (services always), the purchase price the latest inflow's; a row short of stock is
// left out with its message (all short: a header without lines). Header, lines and stock are one unit;
// afterwards the proposed number advances. Refused without the right to new transfers, without rows,
// receiving department or number, with the same department on both sides, and on a locked day.
ParvietotNoAtminasRezultats ParvietotNoAtminas(db::Connection& c, db::DataSet& atlasitie,
                                               const ParvietotNoAtminasIzvele& iz,
                                               const Lietotajs& lietotajs);
