#pragma once
#include <vector>

class TMainFormDati;

struct FirmasIestatijumi;
struct Lietotajs;

namespace db {
class Connection;
}

// One entry of the goods-list picker: goods, certificate, quantity and a price with VAT.
struct SarakstaIeraksts {
    int prece = 0;
    int sertifikats = 0;
    double daudzums = 0;
    double cenaArPvn = 0;
};
// The price number the picker works in for the waybill: the supplier's price group, else the
// department's price number.
int SarakstaCenasNr(db::Connection& c, int pavadzime);
// Lines of the waybill from the picker's entries (up to the first without goods; quantity 0 skipped),
// priced net of each goods' VAT, all written or none. Throws the line entry's message when the waybill
// may not take lines. Returns the lines written.
int IerakstitNoSaraksta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                        const FirmasIestatijumi& f, int pavadzime,
                        const std::vector<SarakstaIeraksts>& ieraksti);
