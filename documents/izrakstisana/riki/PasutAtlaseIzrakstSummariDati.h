#pragma once
#include "common/logi/PasutijumuAtlase.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include <QString>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// The texts of the locks that keep orders out of a sales waybill (locked day, PZ_BLOK, exported).
BlokaTeksti PasutijumuBlokaTeksti();

// The orders whose lines of the timber goods group may go into a sales waybill of `klients`:
// transport kind 1, the order's second client a supplier with the client's registration number;
// sum = price × quantity of those lines; newest first. Orders that a sales waybill of the client
// already names between bars in its comment are left out.
std::vector<AtlasesPasutijums> PasutijumiIzrakstam(db::Connection& c, int klients);

// The orders' timber-group lines become lines of the waybill (goods, price, quantity and VAT of
// the order line), each moving stock as the register's line save does, and "|number|" of each
// order is appended to the waybill's comment; all one unit. core::Error, nothing written, for a
// lock of the waybill or a comment that would not hold the numbers. Returns the lines written, in the
// name of `l`, through the line save of `l` and `f`.
int IzrakstitNoPasutijumiem(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                            const FirmasIestatijumi& f, qint64 pavadzime,
                            const std::vector<AtlasesPasutijums>& pasutijumi);
