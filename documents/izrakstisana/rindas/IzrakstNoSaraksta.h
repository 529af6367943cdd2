#pragma once
#include <QtGlobal>
#include <vector>

class TMainFormDati;

struct Lietotajs;

namespace db {
class Connection;
}

// Lines of a sales waybill from the goods picker.
struct IzrSarakstaIeraksts {
    int prece = 0, sertifikats = 0;
    double daudzums = 0;
    double cena = 0; // with VAT, as the picker shows it
};

// The picker's price number for the waybill: the client's price group, else the department's price
// number when the client has none (below 1).
int IzrSarakstaCenasNr(db::Connection& c, qint64 pavadzime);

// Writes one line per entry whose goods hold enough stock in the waybill's department (a service
// always does; a quantity of 0 is passed over), priced without VAT with the waybill's discount, its
// stock moved. Entries short of stock are passed over without a word. All lines or none; the day's
// and waybill's locks throw core::Error with their texts before anything is written. Returns the
// lines written.
int IerakstitIzrNoSaraksta(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                           const std::vector<IzrSarakstaIeraksts>& ieraksti);
