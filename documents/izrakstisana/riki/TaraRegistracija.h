#pragma once
#include <QString>

struct Lietotajs;

namespace db {
class Connection;
}

// Packaging sent with a sales waybill less the packaging that came back, added to the waybill as up
// to two lines of the packaging goods.
struct TarasIevade {
    int Tara1 = 0, Tara2 = 0;
    QString Numurs; // as typed: compared untrimmed
    QString Nosutits1, Atgriezts1, Nosutits2, Atgriezts2;
};
struct TarasRezultats {
    enum Lauks { Nav, Tara1, Tara2, Numurs };
    QString Zina;         // why nothing was written ("" when written)
    Lauks Labot = Nav;    // the field to correct
    int Rindas = 0;       // lines written
    qint64 Pavadzime = 0; // the waybill found
};
// A quantity field: the trimmed text as a number; empty or unreadable counts as 0.
double TarasDaudzums(const QString& teksts);
// Finds the newest waybill of that number and writes a line per packaging whose sent less returned is
// not 0, priced by the writer for the waybill's client and department, its stock moved as a line
// saved in the register moves it; both lines one unit. A missing packaging, an unknown, locked or
// exported waybill or a locked day writes nothing and says so.
TarasRezultats RegistretTaru(db::Connection& c, const Lietotajs& l, const TarasIevade& i);
