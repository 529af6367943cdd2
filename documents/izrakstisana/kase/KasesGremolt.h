#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}
struct KasesVide;

// Gremolt 2001 point-of-sale sales: the back-office program's R_ARTIK.XLS of a period or of one
// closing report, grouped by the buyer's client code and payment kind into sales waybills.

// What the open waybill's number asks for: a whole number is a closing report; "2-125" report 125
// of register "2"; anything else the waybill's date.
struct GremoltFiltrs {
    int zAtskaite = 0; // 0: none
    QString kase;      // empty: every register
    bool pecDatuma = false;
};
GremoltFiltrs GremoltFiltrsNoNumura(const QString& numurs);
// RECGREMOLT.BAT's three lines.
QStringList GremoltKomandas(const QString& programma, const QDate& no, const QDate& lidz, int zAtskaite);

// One row of the sheet; numbers as the sheet holds them, texts trimmed.
struct GremoltRinda {
    QString klients, artikuls, apmVeids, kase, datums;
    double daudzums = 0, summa = 0, atlaide = 0, nodoklis = 0;
};
// The sheet's rows; core::Error naming the file (and the row) when it or one of its columns cannot
// be read, a number is none (text cells with the workstation's decimal separator; an empty cell is
// 0) or out of bounds, or a date is no real date.
std::vector<GremoltRinda> LasitGremolt(const QString& cels);

struct GremoltRezultats {
    int gramatotas = 0;
    QStringList nezinamas;       // the unknown-sales list's lines
    QStringList nezinamiKlienti; // client codes that match no client: their rows were not booked
    QList<int> pavadzimes;       // the waybills to offer for payment
    int avansi = 0;              // advance payments written
    QString kluda;               // the failure that stopped the run; the rows before it stay
};
// Books the filtered sales as one unit committed once, then the advance payments (VAT code 20) in
// a second; `piedavat` is called between them with the waybills to offer. `sakt` runs first
// inside the sales' unit (the booked file's record).
GremoltRezultats GramatotGremolt(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                 const std::vector<GremoltRinda>& rindas,
                                 const std::function<void(const QList<int>&)>& piedavat = {},
                                 const std::function<void(const QString&)>& statuss = {},
                                 const std::function<void()>& sakt = {});
// The whole reception of kinds 4 and 8 in mode 1 (X) or 2 (Z), reporting through `v`.
void NolasitGremolt(db::Connection& c, qint64 pavadzime, int rezims, const KasesVide& v);
