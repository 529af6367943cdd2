#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Condition.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The period and the selection of the deviation reports: conditions on departments (ISNODALA), goods
// groups, clients (ISKLIENT), goods (N_KLPREC.ISN) and the three extra groups.
struct NobidesAtlase {
    QDate no, lidz; // both days included
    db::Condition nodalas, grupas, klienti, preces, papild1, papild2, papild3;
};

// A sales line against the sale price the price rules define for its goods, department, client
// and day.
struct PardNobide {
    int ISNODALA = 0, ISKLIENT = 0, ISPRECE = 0;
    QDate DATUMS;
    QString NR_PAVADZ, ARTIKULS, PRECE, KLIENTS;
    double PARD_CENA = 0, DAUDZUMS = 0, PIECENOJ = 0, ATLAIDE = 0;
    double DefinetaPardCena = 0, AprAtlaide = 0, Nobide = 0, NobideSumma = 0;
    std::optional<double> NobProcents; // none when no price is defined
    // The report prints a line only from half a percent of deviation.
    bool drukajama() const;
};
// Ordered by waybill date, number and article; the defined prices as the user `l` and the firm's
// settings `f` give them.
std::vector<PardNobide> PardCenuNobides(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                        const NobidesAtlase& a);

// One repricing line per deviation (quantity, defined price to the price sold, price number 1),
// into the department's plain act dated `datums` (made when there is none); no price changes. All of
// it is one save on `c`, written for the user `l` with the firm's settings `f`. Answers the number
// of lines.
int AktsNoNobidem(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                  const std::vector<PardNobide>& rindas, const QDate& datums);

// A receiving line whose price after its discount differs from the goods' purchase price.
struct IepNobide {
    QDate DATUMS;
    QString NUMURS, ARTIKULS, PRECE;
    double DAUDZUMS = 0, PAV_CENA = 0, KL_CENA = 0, Cenu_starp = 0, Summa = 0;
};
std::vector<IepNobide> IepCenuNobides(db::Connection& c, const NobidesAtlase& a);
