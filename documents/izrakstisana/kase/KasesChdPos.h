#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;

// The CHD POS sales export tool readsales.exe: the command lines that fetch a day's sales, either
// the standard ones or a site's template NOKASE_ET.BAT. Everything runs by argument list: a
// template line is never handed to a command interpreter.

struct ChdPosKomanda {
    QStringList argumenti; // the program first
    QString kluda;         // why the line is refused; empty when it may run
};

// A template line split into arguments (a double-quoted stretch is one argument, its quotes
// dropped). The eight characters after the first "-d=" and after the first "-dt=" become the date
// text, those after the first "-m:" the waybill number, each inside its own argument. A line that
// holds a shell operator (| & ; < > ` $) is refused: it was written for a command interpreter.
ChdPosKomanda ChdPosSablonaKomanda(const QString& rinda, const QString& numurs, const QString& datums);

// The standard arguments of readsales.exe for one output ("Item,NOKASE.TXT").
QStringList ChdPosArgumenti(const QString& numurs, const QString& datums, const QString& izvade);
// The standard line as NOKASE.BAT records it: the quoted tool path in the folder and the arguments.
QString ChdPosRinda(const QString& mape, const QStringList& argumenti);

namespace db {
class Connection;
}

// One sold item of NOKASE_DT.TXT and one tender of NOKASE_HD.TXT.
struct ChdPosPardosana {
    QString ceks; // the receipt key as it stands, quotes included
    QString artikuls;
    double summa = 0, daudzums = 0;
};
struct ChdPosMaksajums {
    QString ceks;
    QString klients; // the client's code, empty for an anonymous sale
};
// Each refuses a file not of its layout whole (core::Error naming the file and line): a sale line
// of fewer than four fields or a sum or quantity that is no number of the format (a decimal point)
// or out of bounds, a tender line of fewer than five fields.
std::vector<ChdPosPardosana> LasitChdPosDt(const QByteArray& baiti,
                                           const QString& fails = QStringLiteral("NOKASE_DT.TXT"));
std::vector<ChdPosMaksajums> LasitChdPosHd(const QByteArray& baiti,
                                           const QString& fails = QStringLiteral("NOKASE_HD.TXT"));

struct ChdPosJaunaRezultats {
    int gramatotas = 0;
    QStringList nezinamas; // the unknown-sales list's lines
    QString kluda;         // the failure that stopped the run, with the article
    QList<int> pavadzimes; // the waybills to offer for payment, the open one first
};
// Books a day of the new CHD POS export as one unit, committed once: a receipt whose tender names a
// client (unless `nedalit`) gets a waybill of its own for that client; every other known sale goes
// into the open waybill, summed into its line of the goods item (price from the summed amount,
// stock moved by the sale). Unknown sales are listed and kept in O_NEIEGAJA. A failing sale stops
// the run; what came before it is kept. `sakt` runs first inside the unit (the booked files' record).
ChdPosJaunaRezultats GramatotChdPosJauno(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                         const std::vector<ChdPosPardosana>& pardosanas,
                                         const std::vector<ChdPosMaksajums>& maksajumi, bool nedalit,
                                         const std::function<void(const QString&)>& statuss = {},
                                         const std::function<void()>& sakt = {});
