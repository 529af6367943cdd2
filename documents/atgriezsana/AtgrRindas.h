#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "documents/atgriezsana/AtgrGalva.h"
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// What the lines of a return take from its header.
struct AtgrRindasGalva {
    int isn = 0, klients = 0, nodala = 0, virziens = 1;
    QDate datums;
    QString numurs, nelegaliz;
};
// The header of the return; isn 0 when there is none.
AtgrRindasGalva AtgrRindasGalvaNo(db::Connection& c, int atgriezsana);

// What the article field found: the goods (0: none), the certificate the text named and the box or
// pallet barcode that matched instead of an article.
struct AtgrArtikulaAtrasts {
    int prece = 0, sertifikats = 0;
    QString kastesEAN;
};
// The search of the article field, first hit wins: a certificate or IMEI name; the articles (only
// ARTIKULS with `tikai1Artikuls`; a text starting or ending with "*" as a pattern over all article
// columns; else exact, cut to 25 characters, 50 for the seventh article); the box and pallet codes.
AtgrArtikulaAtrasts AtgrMekletArtikulu(db::Connection& c, const QString& teksts, bool tikai1Artikuls);

// One return line as the entry panel holds it.
struct AtgrRinda {
    int isn = 0; // 0: a new line
    int prece = 0, sertifikats = 0, vieta3D = 0, pvnReverss = 0;
    double daudzums = 0, cena = 0, piecenoj = 0, iepCena = 0, nodoklis = 0, valKurss = 0;
    QString valuta, cenasTeksts, artikuls, nosaukums;
    QString debets, kredits; // the line's own posting accounts
};

// Fills a line from its goods: article, name, reverse-VAT mark, the VAT rate (0 when the client's
// NAVAPGRNOD is anything but "F" or empty) and, for a return to the supplier, the second price: the
// department's sale price without VAT, as the goods card of `l` and `f` prices it.
void AtgrAizpilditNoZovade(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, AtgrRinda& r,
                           const AtgrRindasGalva& g);

// The prices the goods last passed at between the company and the client: receipts from the
// supplier into the department (direction 1, repeated combinations once) or sales to the buyer,
// newest first, each in the currency of its document; the line's own price appended when none
// equals it. `indekss` is the item to select.
struct AtgrCenuPiedavajums {
    QStringList cenas, valutas;
    int indekss = 0;
};
AtgrCenuPiedavajums AtgrPiedavatCenas(db::Connection& c, int prece, int klients, int nodala, int virziens,
                                      double cenaTagad);

// The checks before a line is saved, in order (nr 0 when all pass); then the line is completed: the
// price from the price text (0 when no number) and, for a foreign currency without a rate, the rate
// of the header date with the price converted.
AtgrKluda AtgrParbZovadeDatus(db::Connection& c, AtgrRinda& r, const AtgrRindasGalva& g);

// The quantity in units for a quantity typed in boxes or pallets whose barcode was typed as article.
double AtgrDaudzumsKastes(db::Connection& c, int prece, const QString& kastesEAN, double daudzums);

// What an edited line was when its edit began.
struct AtgrVecaRinda {
    int prece = 0;
    double daudzums = 0;
};
// Saves the line as one unit: the row (a new one keyed by INSERT ... RETURNING), its stock movement
// (an edited line's old movement undone first), for a new line the deposit packaging line with its
// movement, and the header accounts. Each insert is tried three times under a savepoint; after the
// third failure core::Error with the message and nothing stays. The log rows follow success.
// Returns the line's key. Written in the name of `l`; the packaging line priced as `l` and `f` price it.
int AtgrSaglabatRindu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                      const FirmasIestatijumi& f, AtgrRinda& r, const AtgrRindasGalva& g,
                      const AtgrVecaRinda& veca);

// Lines of quantity 1 of the entered line's goods and price, one per certificate, as one unit with
// their stock movements: no stamps, no deposit line; "J" log rows follow success. The line check
// runs first and its failure writes nothing. Returns the failed check (nr 0 when written).
AtgrKluda AtgrIMEIRindas(TMainFormDati& sesija, db::Connection& c, const AtgrRinda& veidne,
                         const AtgrRindasGalva& g, const std::vector<qint64>& sertifikati);

// Deletes the lines of the return as one unit with their stock movements undone and their order
// links released; "D" log rows follow success. Throws when anything fails; then nothing is deleted.
void AtgrDzestRindas(TMainFormDati& sesija, db::Connection& c, const AtgrRindasGalva& g,
                     const std::vector<int>& rindas);
