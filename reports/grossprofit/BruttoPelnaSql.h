#pragma once
#include "platform/db/Condition.h"
#include "reports/ramis/AtlasesJosla.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The pieces the gross-profit print forms share in their queries.

// The article column "1" to "7" names; anything else is the first.
QString BruttoArtikulaKolonna(const QString& artikulaNr);
// The sales amount without VAT of the sales lines summed (with the line's VAT when asked): price after
// the line's mark-up or discount and its extra discount, a missing percentage counting as 0.
QString BruttoPardosana(bool arPvn = false);
// The cost of the quantity sold by the price compared against: 0 the line's cost price, 1 to 16 the
// card's sale price n, 17 the card's NET price; without VAT the sale price loses the card's VAT, with
// VAT the line's cost and NET price gain the line's.
QString BruttoIzmaksas(int brutoPret, bool arPvn);
// The columns the conditions may name in the sales lines (O_PAVOUT, O_PRCOUT, N_KLPREC) and in the
// return lines (O_ATGPAV, O_ATGPRC, N_KLPREC); the client's columns on `klients` when one is joined.
db::ColumnList BruttoPardosanasKolonnas(const QString& klients);
db::ColumnList BruttoAtgriesanasKolonnas(const QString& klients);

// The returns from buyers in a period, summed by goods item and buyer, as the sales rows take them
// off: amounts without and with the line's VAT, costs and quantities.
struct BruttoAtgriezts {
    double pard = 0, iep = 0, daudz = 0, pardArPvn = 0, iepArPvn = 0;
    void pieskaitit(const BruttoAtgriezts& a) {
        pard += a.pard, iep += a.iep, daudz += a.daudz, pardArPvn += a.pardArPvn, iepArPvn += a.iepArPvn;
    }
};
struct BruttoAtgrieztie {
    QHash<QPair<int, int>, BruttoAtgriezts> pecPirceja; // by goods item and buyer
    QHash<int, BruttoAtgriezts> pecPreces;              // of every buyer, by goods item
    void clear() { pecPirceja.clear(), pecPreces.clear(); }
};
// `atlase` on the return (ISNODALA, ISKLIENT, ISPRKLIENT, ISKLGRUPA, O_ATGPAV.ISAGENTS).
BruttoAtgrieztie LasitBruttoAtgrieztos(db::Connection& c, db::Transaction* tr, const QDate& no,
                                       const QDate& lidz, int apstiprinasana, const db::Condition& atlase);
// The sum for one goods item: of every buyer, or of one when `pircejs` is above 0.
BruttoAtgriezts BruttoAtgrieztsPrecei(const BruttoAtgrieztie& a, int prece, int pircejs = 0);

// The choices the hub hands to every gross-profit form beside the frame's conditions.
struct BruttoIestatijumi {
    // The client's agent (on N_KLIENT.ISKLAGENTS): when given it takes the place of the other agents.
    db::Condition KlAgentuWhere;
    // The return waybill's agent (on O_ATGPAV.ISAGENTS), for the returns.
    db::Condition AtgrAgentuWhere;
    // The sold line's agent; the forms do not use it.
    db::Condition PrecAgentuWhere;
    // The departments on N_DEPART.ISN, for the stock columns by department; else the departments'
    // choice on the documents stands for them.
    db::Condition NodaluIsnWhere;
    QString ArtikulaNr = QStringLiteral("1");
    int Apstiprinasana = 0;
    int BrutoPret = 0;
    bool KlientiPiegadataji = false;
    bool ArAtgriesanu = false;

    // False for a name that is none of these; core::Error for an article number or price out of range.
    bool BruttoOpcija(const QString& nosaukums, const QVariant& vertiba);
    bool BruttoNosacijums(const QString& loceklis, const db::Condition& nosacijums);
};
