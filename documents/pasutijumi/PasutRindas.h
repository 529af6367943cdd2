#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "documents/pasutijumi/PasutGalva.h"
#include "platform/ui/Busy.h"
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
class DataSet;
} // namespace db

// One order line as the lines page edits it: the columns a line save writes.
struct PasutRinda {
    int isn = 0; // 0: a new line
    int isprece = 0, artikulaNr = 0, issertif = 0, isprecAgents = 0, piezimesOk = 0, status = 0;
    double daudzums = 0, apstiprinDaudz = 0, atkrDaudz = 0, cena = 0, atlaide = 0, nodoklis = 0;
    QString valuta, nelegaliz = QStringLiteral("F"), piezimes, varAizvietot;
    QDateTime termins, datPiegade, datPasutitsPiegadat;
    QDateTime ievDat, editDat;
    QString ievKods, editKods;
    // The quantity was already converted from boxes by hand (button or Ctrl+K): the save leaves it.
    bool kastesKonvertetas = false;
};
// The current line of the lines data set.
PasutRinda PasutRindaNo(db::DataSet& rindas);

// The price and discount that make the price with VAT and the discount amount whole cents, for a
// cash register. Returns {price, discount}.
std::pair<double, double> PasutKasesCena(double cena, double daudzums, double nodoklis, double atlaide);

// A quantity typed in boxes as pieces: times the goods' pieces in a box when that is above 0.
double PasutDaudzumsNoKastem(db::Connection& c, int prece, double daudzums);

// What the line save is told by the window and the user.
struct PasutRindasVide {
    PasutJautat jautat;
    QString lietotajs;
    QString cenuTeksts;               // the price list's text: a number, possibly followed by "<…"
    bool cenaBezPvn = false;          // "Cena ir bez PVN"
    bool kontroletNeatkrauto = false; // "Pie saglabāšanas kontrolēt neatkrauto"
    bool kasesParrekins = false;      // "Pie saglabāšanas veikt cenas pārrēķinu kasei"
    bool varZemMinCen = false;        // the user may sell below the minimum price
    bool visasKastes = false;         // "Visām prcēm daudzums ir kastēs"
    bool zornetAtsifr = false;        // "*" articles stand for unapproved lines
    QString artikulaTeksts;           // the article field as typed
    QString precesNosaukums;          // the goods name shown, a kit's name for its components
};

// The checks of a line about to be saved, in order; defaults, a quantity rounded up to full boxes and
// the price from the price list go into `r`. A question answered No gives its number with no text.
PasutKluda PasutRindasKontrole(db::Connection& c, int pasutijums, PasutRinda& r, const PasutRindasVide& v);

// Writes a checked line as one unit: a new line (a "*" article decoded, a repeated goods item asked
// about, boxes converted unless done by hand), a kit's component lines with or without the kit line,
// a deposit-packaging line; or an edited line. Three attempts; the last error is thrown with nothing
// written. "J" rows (the line, the packaging line) or the "L" row with its change list follow the
// commit. `kluda` is set when the save refuses (the line stays as it is). The packaging line is priced
// as the goods card of `l` and `f` prices it.
struct PasutRindasSaglabasana {
    PasutKluda kluda;
    int isn = 0;       // the line now current: the kit's last line, not the packaging line
    QList<int> jaunas; // every line written
};
PasutRindasSaglabasana PasutSaglabatRindu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                          const FirmasIestatijumi& f, int pasutijums, PasutRinda& r,
                                          const PasutRindasVide& v);

// The price of a goods item on a line of the order (client, department, date of the order):
// {price without VAT, discount, VAT rate}; `noklAtlaide` is the discount when the goods and their
// group give none, `cenuSaraksts` the price-list names offered; priced as the goods card of `l` and `f`
// prices it.
struct PasutPrecesCena {
    double cena = 0, atlaide = 0, nodoklis = 0;
};
PasutPrecesCena PasutCenaPasutijuma(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                    int pasutijums, int prece, double noklAtlaide = 0,
                                    const QStringList& cenuSaraksts = {});

// ---- deleting lines

// Whether lines of the order may be deleted: a current line, an unlocked order, an open day.
PasutKluda PasutRinduDzesanasKontrole(db::Connection& c, int pasutijums, int tekosaRinda);
// Deletes one line as one unit; its "D" row follows the commit. Throws db::Error (a lock conflict among
// them) with nothing deleted.
void PasutDzestRindu(TMainFormDati& sesija, db::Connection& c, int rinda);

// ---- all lines of the order

// Whether the order's lines may be changed: not locked, an open day (or locked days allowed).
PasutKluda PasutRinduLabosanasKontrole(db::Connection& c, int pasutijums);

enum class PasutVisuRinduDarbiba { Apstiprinat, AtceltApstiprinajumu, AtceltAtkrauto };
// One statement over the order's lines with an "L" row of the order, as one unit; up to five tries
// with `pauze` between them (empty: the writers' short random conflict pause); the fifth failure gives a
// message and writes nothing.
PasutKluda PasutVisamRindam(TMainFormDati& sesija, db::Connection& c, int pasutijums, PasutVisuRinduDarbiba d,
                            const std::function<void()>& pauze = {});
// Deletes the lines whose goods are in stock in the order's department, one unit; "D" rows after the
// commit. Returns the lines deleted.
int PasutDzestJaAtlikums(TMainFormDati& sesija, db::Connection& c, int pasutijums);
// Cuts each line's confirmed quantity by the stock (a line left with nothing is deleted), one unit
// after the question; "L" and "d" rows after the commit.
PasutKluda PasutKorigetApstiprinato(TMainFormDati& sesija, db::Connection& c, int pasutijums,
                                    const PasutJautat& jautat);
// Fills the order with the goods of its department that fell under their minimum stock, up to the
// maximum in whole boxes, one unit after the question; "AUTO.PAS.2" rows after the commit.
// One progress step per goods row read; stopped, it writes nothing.
struct PasutAutoVide {
    PasutJautat jautat;
    double noklAtlaide = 0;
    QStringList cenuSaraksts;
};
PasutKluda PasutAutoPasutijums(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                               const FirmasIestatijumi& f, int pasutijums, const PasutAutoVide& v,
                               int* rindas = nullptr, ui::IProgress& progress = ui::noProgress());

// ---- totals

// The order's three money totals as stored and the confirmed quantity in pallets; all 0 for an order
// without lines.
struct PasutSummas {
    double bezPvn = 0, pvn = 0, kopa = 0, paletes = 0;
};
PasutSummas PasutijumaSummas(db::Connection& c, int pasutijums);
// A total as the panel shows it: two decimals right-aligned in ten characters.
QString PasutSummasTeksts(double v);

// ---- lines from a goods list

// One result row of the goods list picker: goods, quantity, price with VAT.
struct PasutSarakstaRinda {
    int prece = 0;
    double daudzums = 0, cenaArPvn = 0;
};
// The order's day is locked: the goods list may not add lines.
PasutKluda PasutNoSarakstaKontrole(db::Connection& c, int pasutijums);
// Adds a line per row with a quantity (at most 5000 rows; the first without goods ends them), each
// taking the order's discount, confirmed in full; the rows are kept together. Returns the lines written.
int PasutRindasNoSaraksta(db::Connection& c, const Lietotajs& lietotajs, int pasutijums,
                          const std::vector<PasutSarakstaRinda>& rindas);
