#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/stock/Sertifikati.h"
#include "documents/izrakstisana/operacijas/IzrakstKontrole.h"
#include "platform/core/Clock.h"
#include "platform/db/Value.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// ---- goods of a line: VAT, certificate, price list

// What the line panel knows when goods are chosen.
struct RindasPrecesKonteksts {
    int Klients = 0, Nodala = 0;
    QDate Datums;
    QString Nelegaliz;
    double SakDaudzums = 0;     // the line's quantity when its edit began (0: new line)
    double Cena = 0;            // the line's CENA (without VAT, before its mark-up)
    double Atlaide = 0;         // the line's PIECENOJ
    bool CenaBezPVN = false;    // "Cena ir bez PVN" ticked
    bool XCenaArPVN = false;    // option: with that tick still choose the price with VAT
    bool RaditAtlikumu = false; // the stock fields are shown
    bool SertAtlikums = false;  // certificates chosen by their stock
    bool SertFifo = false;      // oldest batch first
};

// What follows from the goods.
struct RindasPrece {
    QString Artikuls, Nosaukums, Pakalpoj;
    double SkKaste = 0;
    double Nodoklis = 0;
    bool BezPVN = false; // the price list offers prices without VAT
    int Sertifikats = 0; // 0: the line keeps its certificate
    int PvnReverss = 0;
    double Atlikums = 0, AtlikumsKopa = 0; // shown stock (RaditAtlikumu)
    double Cena = 0;                       // the proposed price
    double Atlaide = 0;                    // the line's new PIECENOJ
    QStringList Cenas;                     // the price list
    int Indekss = 0;                       // its proposed entry
    bool SpecCena = false;
};
// The price and price list as the goods card of `l` and `f` gives them.
RindasPrece IestatitRindasPreci(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int prece,
                                const RindasPrecesKonteksts& k);

// The certificate a sales line takes from the department's batches of the goods: the newest;
// with certificate stock the newest holding stock, or under FIFO the oldest batch the stock
// still reaches. 0 when the goods never came into the department under a certificate.
int PiesaistitSertifikatu(db::Connection& c, int prece, int nodala, const QDate& datums,
                          const QString& nelegaliz, double sakDaudzums, bool arAtlikumu, bool fifo);

// VAT rate of the waybill's other costs: that of its first line, else the client's own rate,
// else the default; 0 when other costs are a state fee.
double CitoIzmaksuPVNLikme(db::Connection& c, qint64 pavadzime, int klients, bool valstsNodeva,
                           double noklusetaLikme);
// Other costs as a percentage of the waybill's saved lines, in cents.
double CitasIzmaksasNoProcenta(db::Connection& c, qint64 pavadzime, double procents);

// Markup in percent of the price text (a list entry's name after "<" ignored) over the purchase
// price; the text is with VAT unless the price is without it. None when the text is no number.
std::optional<double> UzcenojumaProcents(const QString& cenasTeksts, bool cenaBezPVN, double nodoklis,
                                         double iepCena);

// ---- article field

// What the article field's text turned into before the search.
struct ArtikulaTeksts {
    QString Artikuls;
    std::optional<double> Daudzums; // "n*ART" or a weighed-goods code
};
// The quantity prefix and the weighed-goods code (prefix and positions from the settings).
// core::Error when a weighed code's quantity is no number.
ArtikulaTeksts IzjauktArtikulu(db::Connection& c, const QString& teksts, const QString& svaraPrefikss);

struct ArtikulaAtrasts {
    std::vector<int> Preces;
    QString KastesKods;  // set when a box, large-box or pallet barcode found them
    int Sertifikats = 0; // set when a certificate or serial number found them
};
// The search of the article field: certificate or serial number, articles (one-article option,
// "*" wildcards, a trailing "_" pattern, ARTIKULI_N), then pack barcodes. core::Error with a
// clear text for a pattern the database refuses.
ArtikulaAtrasts MekletArtikulu(db::Connection& c, const QString& artikuls, bool tikai1Artikuls);

// The quick search of the lines: by article, seventh article (case ignored), then by the start
// of the name; the row or -1.
struct RindasAtslegas {
    QString Artikuls, Artikuls7, Prece;
};
int AtraRindasMeklesana(const std::vector<RindasAtslegas>& rindas, const QString& teksts);

// The price text a copied line shows: price with VAT, 7 decimals, general format.
QString KopijasCenasTeksts(double cena, double nodoklis);

// ---- line check

// The largest magnitude a number of a line takes; beyond it the waybill's sums and print forms lose
// their meaning.
constexpr double RindasSkaitlaRobeza = 999999999.0;
// A number typed into the line field named `lauks`: its value, or the clerk's message naming the
// field when the text is no number or beyond RindasSkaitlaRobeza. An empty text gives neither.
struct RindasSkaitlis {
    std::optional<double> Vertiba;
    QString Kluda;
};
RindasSkaitlis LasitRindasSkaitli(const QString& lauks, const QString& teksts);
// The characters the line comment column O_PRCOUT.PRECKOMENT holds.
int RindasKomentaraGarums(db::Connection& c);

struct RindasKontrolesDati {
    // the line
    bool Jauna = true;
    int Prece = 0, Sertifikats = 0;
    double Daudzums = 0, Cena = 0, Atlaide = 0, Nodoklis = 0;
    QString Komentars, CenaId;
    // the waybill
    qint64 Pavadzime = 0; // the open waybill; 0 none
    int Klients = 0, Nodala = 0;
    QDate Datums;
    QString Nelegaliz, Valuta;
    bool Blokets = false;
    double ValKurss = 0;
    double Kopa = 0; // the waybill's total with VAT as the lines page shows it
    double SakDaudzums = 0;
    double SakSumma = 0; // an edited line's amount with VAT when its edit began
    // the panel
    QString CenasTeksts;
    bool CenaBezPVN = false, CenaValuta = false;
    bool AtlaideNullei = false; // option: no discount for no-discount goods
    // user and settings
    bool VarZemMinCen = false, AtlikumsKopa = false, PardCenaSar = false;
    int MaxGarums = 0;
    QDate Sodien = core::today();
};
// The client's debt limit and balance, read at the first check after the lines page shows.
struct ParadaStavoklis {
    double MaxParads = -1, Parads = 0;
};
struct RindasKontrolesSaites {
    std::function<void(const QString&)> zinojums; // a warning; the check goes on
    std::function<bool(const QString&)> jautat;   // Yes/No
    QStringList* Komentari = nullptr;             // the comment drop-down's items
};
// The check before a line is saved, in its fixed order. Adjusts the line in place (price from
// the text, discounts, the full-box quantity). Rejection: negative, with text and focus.
KontrolesRezultats ParbauditRindu(db::Connection& c, RindasKontrolesDati& r, ParadaStavoklis& p,
                                  const RindasKontrolesSaites& s);
// The goods' network discount for the discount x, asked when it differs.
double TiklaAtlaide(db::Connection& c, int prece, double x,
                    const std::function<bool(const QString&)>& jautat);

// ---- line save and delete

using RindasVertibas = std::map<QString, db::Value>; // writable columns of O_PRCOUT
// The columns a line save writes; names come only from this list.
const QStringList& RinduRakstamasKolonnas();

struct RindasGalva {
    qint64 Pavadzime = 0;
    int Klients = 0, Nodala = 0;
    QDate Datums;
    QString Nelegaliz, Numurs;
};
struct RindasSaglabasana {
    bool Jauna = true;
    qint64 Isn = 0; // edited line's key
    int SakPrece = 0;
    double SakDaudzums = 0;
    bool KasesParrekins = false; // prices in whole cents with VAT for the cash register
    bool IepCenaPardCena1 = false;
    QString Lietotajs;
    QString PrecesNosaukums; // the set's name as the panel shows it
    bool KaIr = false;       // a line taken from a saved waybill: no set expansion, no deposit tare
};
// Cash-register rounding of price and discount (VAT rate, price, quantity, discount in place).
void KasesCenasParrekins(double nodoklis, double& cena, double daudzums, double& atlaide);
// Writes the line (a plain line, or a set's lines, with its deposit-tare line) with their stock
// movements and checks the waybill's sums, as one unit: committed once, or nothing stays.
// Retried only on lock conflicts, undone before each short random pause; a stock row that stays held
// throws rakstitaji::Konflikts naming the goods. Log rows follow the commit. Returns the saved line's
// key (the last written line of a set); core::Error when refused. A new deposit-tare line is priced as
// the goods card of `l` and `f` prices it.
qint64 SaglabatRindu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, const FirmasIestatijumi& f,
                     RindasVertibas& r, const RindasGalva& g, const RindasSaglabasana& s);

// Deletes the lines, or moves them to the deletion department's waybill; each line one unit with
// its stock movement, tried again while another workstation holds its stock row; the first failure
// stops with its message. Returns how many were done. The deletion department's waybill is written in
// the name of `l`.
int DzestRindas(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                const std::vector<qint64>& rindas, const std::function<void(const QString&)>& zinojums);
