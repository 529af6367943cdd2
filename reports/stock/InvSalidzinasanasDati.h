#pragma once
#include "platform/db/Value.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The stock figures the inventory reports read once per run as sets by goods item instead of one
// query per row: a department's balances, a day's movements, and the quantities and values from
// the previous act up to an act date. They take a connection and plain values.
namespace InvSalidzinasana {

// Which acts a report covers: every act bearing the number, or, with an empty number, the acts
// stored without one dated within the period. Appends to a WHERE on O_PRATL_PAV.
QString AktaNosacijums(const QString& aktaNr);
db::Params AktaParametri(const QString& aktaNr, const QDate& no, const QDate& lidz);

// The sum of the department's balance list at the close of a day, by goods item.
QHash<int, double> NodalasAtlikumi(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums);
// Each goods item's stock in the department at the close of a day as the one-item balances count
// it: over every document (apstiprinasana 0), or approved (1) or unapproved (2) stock apart.
QHash<int, double> PrecuAtlikumi(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums,
                                 int apstiprinasana = 0);
// The signed quantities that receipts, returns both ways, sales and transfers both ways moved in
// the department on the day.
QHash<int, double> DienasApgrozijums(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums);
// Its statement: parameters N (department), NO and LIDZ (the day's bounds).
QString DienasApgrozijumaSql();

// Each goods item's last purchase price in the department at the close of a day, as the one-item
// lookup finds it: the newest receipt's price, replaced by a newer transfer in; without VAT
// ("CENA*(1+ATLAIDE/100)" and "CENA") or with the lines' VAT. Goods never received are missing.
QHash<int, double> PedejasIepirkumaCenas(db::Connection& c, db::Transaction* tr, int nodala,
                                         const QDate& datums, bool arPvn);

// The date of the department's newest act before the day; 01.01.1900 when there is none.
QDate IepriekshejaAkta(db::Connection& c, db::Transaction* tr, int nodala, const QDate& datums);
struct IepSumma {
    double daudzums = 0, bezPvn = 0, arPvn = 0;
};
// The previous act's lines on its date and every movement after it up to and including `lidz`,
// with their quantities and purchase values, by goods item whether or not its card still exists
// (the reports look up only the goods of their own rows, which are joined to the card). Without
// `arPvn` the value with VAT is not read and stays 0: it alone needs the card's rate per act line.
QHash<int, IepSumma> IepSummas(db::Connection& c, db::Transaction* tr, int nodala,
                               const QDate& iepriekshejais, const QDate& lidz, bool arPvn = true);
// Its statement: parameters N (department), P and PN (the previous act's day) and LN (the day after
// `lidz`).
QString IepSummuSql(bool arPvn = true);

// The inventory summary values everything at one price kind: average purchase prices without VAT
// (kinds 0, 1 and 3), with the card's VAT (2 and 4) or the card's first new purchase price (5).
// The value of act lines (and of sales lines) for a price kind, over L with the goods card K.
QString AktaVertiba(int cenuTips);
QString PardosanasVertiba(int cenuTips);
// As IepSummas, the value (bezPvn, read once and repeated in arPvn) at the price kind.
QHash<int, IepSumma> KopsavilkumaSummas(db::Connection& c, db::Transaction* tr, int nodala,
                                        const QDate& iepriekshejais, const QDate& lidz, int cenuTips);
// Its statement, as IepSummuSql.
QString KopsavilkumaSummuSql(int cenuTips);
struct Realizacija {
    double summa = 0, daudzums = 0;
};
// The department's sales lines from `no` to `lidz` by goods item, valued at the price kind; as
// with IepSummas, a goods item without a card may be among them.
QHash<int, Realizacija> Realizacijas(db::Connection& c, db::Transaction* tr, int nodala, const QDate& no,
                                     const QDate& lidz, int cenuTips);
// Its statement: parameters N (department), NO (the first day) and LN (the day after the last).
QString RealizacijuSql(int cenuTips);

// Surplus and shortage of a counted against a book quantity at a price: a surplus only above
// 0.00001, a shortage at any difference; unset parts stay empty.
struct Starpiba {
    std::optional<double> vairakDaudz, vairakSumma, mazakDaudz, mazakSumma;
};
Starpiba Salidzinat(double fakts, double gramatvediba, double cena);
// "!" when the reference and the row's price, each to three decimals, differ by more than 0.009.
QString CenuStarpiba(double atsauce, double cena);
// "Daudzums " or "Summa ", a minus for a negative difference, and its size as "%7.3f".
QString Rezultats(const QString& vards, double vairak, double mazak);

} // namespace InvSalidzinasana
