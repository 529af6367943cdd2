#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TMainFormDati;

struct Lietotajs;

namespace db {
class Connection;
}

// Line tools of the sales register that move goods lines between sales waybills. Each is one unit
// (lines, stock, totals of every waybill it touches, its log rows). The waybills it
// would change are checked for a locked day, PZ_BLOK and the export lock first (core::Error, nothing
// changed). `apstiprinat` asks the tool's Yes/No question; empty means yes.

struct ReversaSadalijums {
    QString Zina;                   // why nothing was split (empty when it was, or on No)
    std::vector<qint64> Pavadzimes; // the new waybills, highest kind first
};
// Splits the waybill by its goods' reverse-charge VAT kinds: each kind but the lowest moves to a new
// reverse-charge waybill numbered after it with "-R" and the kind; the lowest stays.
ReversaSadalijums SadalitPavadzimiReversa(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                          qint64 pavadzime,
                                          const std::function<bool(const QString&)>& apstiprinat = {});

struct RinduKopesana {
    QStringList Zinas; // the lines left out for lack of stock, as the clerk is told
    int Kopetas = 0;
};
// Copies the remembered lines into the waybill through the sales writer, moving its stock. A line of
// no quantity is left out; goods other than services need stock at least 0.001 above the quantity.
RinduKopesana KopetIezimetasRindas(db::Connection& c, const Lietotajs& l, qint64 merkis,
                                   const std::vector<qint64>& rindas);

// Moves the remembered lines into the waybill; a line from a waybill of another department, approval
// or date moves its stock. Returns the message when there is nothing to move, else empty.
QString ParvietotIezimetasRindas(db::Connection& c, TMainFormDati& sesija, qint64 merkis,
                                 const std::vector<qint64>& rindas,
                                 const std::function<bool(const QString&)>& apstiprinat = {});
