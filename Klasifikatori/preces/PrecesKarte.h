#pragma once
#include "platform/db/Value.h"
#include <QDate>
#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct Lietotajs;

class TMainFormDati;

namespace db {
class Connection;
}

// The goods card: one row of N_KLPREC with its columns in table order, and the stored row as it
// was when the card opened it (the articles and sale prices a save compares with).
struct PrecesKarte {
    QStringList kolonnas;
    QHash<QString, db::Value> vertibas;
    QHash<QString, db::Value> sakotneja;
    bool jauna = true;

    db::Value v(const QString& kolonna) const { return vertibas.value(kolonna); }
    QString t(const QString& kolonna) const { return vertibas.value(kolonna).toString(); }
    void set(const QString& kolonna, const db::Value& x) { vertibas.insert(kolonna, x); }
    qint64 isn() const { return jauna ? 0 : vertibas.value(QStringLiteral("ISN")).toInt64(); }
};

// A new empty goods item in the group, with the default VAT rate, the last unit and the three
// extra groups at 1; `webNesutit` (the user's flag) marks it as not sent to the web shop.
PrecesKarte JaunaPrecesKarte(db::Connection& c, qint64 grupa, double pvn, const QString& mervieniba,
                             bool webNesutit);
// The stored goods item for editing; core::Error when it is gone.
PrecesKarte AtvertPrecesKarti(db::Connection& c, qint64 prece);
// A new goods item with every column of `avots` but the key; no first article; stamped now.
PrecesKarte KopetPrecesKarti(db::Connection& c, qint64 avots, qint64 grupa, const QString& lietotajs);

// The group's obligatory card fields ("N_KLPREC.COLUMN|", "ATRIBUTS_NAME|"), or its parent's
// when empty, up the tree.
QString GrupasObligatieLauki(db::Connection& c, qint64 grupa);

// What a save needs besides the card: the settings, the user's flags and the window's questions.
struct PrecesSaglabasana {
    QString lietotajs;
    bool parbGabalprece = false;     // N_ISI2.PARBGABALPRECE
    bool nedzestArtikulus = false;   // N_ISI2.NEDZESTARTIKULUS
    bool nemainitAkcijuCenu = false; // the user's NEMAINITAKCIJUCENU
    bool visuPrecuGrupu = false;     // a new item takes its group's special prices
    std::function<void(const QString&)> zina;
    std::function<bool(const QString&)> jautat; // Yes/No
    // The description of an N_KLPREC column in the report builder's dictionary; empty when the
    // dictionary cannot be reached (the column name stands in).
    std::function<QString(const QString&)> laukaApraksts;
};

// Whether the save must stop for repeated articles (the messages and questions come through `s`).
bool ArtikuliAtkartojas(db::Connection& c, const PrecesKarte& k, const PrecesSaglabasana& s);
// The card's checks, its notices and its write with the log row, as one unit: 1 when saved
// (a new card then holds its key and is no longer new), -1 when a check refused it.
int SaveInN_KLPREC(TMainFormDati& sesija, db::Connection& c, PrecesKarte& k, const PrecesSaglabasana& s);

// Deletes a goods item with its minimums as one unit, then its "D" log row; the database refuses
// an item that documents use (the error is thrown).
void DzestPreci(TMainFormDati& sesija, db::Connection& c, qint64 prece);
// The message for a refused delete, with the database's reason.
QString PrecesDzesanasKluda(const QString& iemesls);

// ---- card preparation ----

// The best-before date of a shelf life in days (0: today).
QDate DerigumaDatums(int derdienas, const QDate& sodien);
// Purchase prices are hidden from a user who may not see them, or may not see those of marked goods
// when the item is marked (NERIEPCENUUSER 'T').
bool IepCenasSlepenas(bool neraditIepCenu, bool nerIepCenuIezim, const QString& nerIepCenuUser);
// Whether a promotion act's purchase-price period covering the day holds the goods item.
bool IrIepCenuAkcija(db::Connection& c, qint64 prece, const QDate& datums);
// A sale price with VAT without it, unrounded, in the general number form; empty for no price.
QString CenaBezPvnTeksts(const db::Value& cena, const db::Value& pvn);

// The card's three price histories: receipts, promotions and sales of the goods item.
enum class CenuVesture { Sanemsana, Akcijas, Izrakstisana };
struct CenuVesturesVaicajums {
    QString sql;
    db::Params params;
};
// The history's statement for the goods item, limited to the user's departments ("5,7"; empty:
// all), newest first. A department list that holds no keys is core::Error.
CenuVesturesVaicajums CenuVesturesSql(CenuVesture v, qint64 prece, const QString& nodalas);

// ---- sale prices on the card ----

// The markup basis of N_ISI2.PIEC_1_JAUNCENA: "T" the first new purchase price, "2" the NET price.
enum class PiecenojumaBaze { Nav, JaunaIepCena, NetCena };
PiecenojumaBaze PiecenojumaBazeNo(const QString& vertiba);
// The card values a price exit reads (empty ones as 0).
struct CenasPamats {
    double pvn = 0;
    double newIepCena = 0;
    double netCena = 0;
};
// What leaving a price field changes: the price with VAT and the markup (nullopt: kept) and the
// without-VAT text (null: kept as typed). Nothing is rounded.
struct CenasIzeja {
    std::optional<double> pardcena, piecen;
    QString bezPvn;
};
// Leaving the without-VAT field of price n. A text that is no number leaves the price alone; the
// markup step then refuses it with core::Error. Price 2 has no NET-price step.
CenasIzeja BezPvnIzeja(int n, const QString& teksts, const CenasPamats& p, PiecenojumaBaze b);
// Leaving the with-VAT field of price n (its value already typed in).
CenasIzeja ArPvnIzeja(int n, const db::Value& pardcena, const CenasPamats& p, PiecenojumaBaze b);
// Stores sale price n of a stored goods item at once with an "L" log row, committed; a flagged user
// may not change it while a promotion holds the item: then the message, and nothing is stored.
QString SaglabatPardCenu(TMainFormDati& sesija, db::Connection& c, qint64 prece, int n, const db::Value& cena,
                         bool nemainitAkcijuCenu);
// The price switches of N_ISI2 ("PIEC_1_JAUNCENA", "RECALC_PIEC_1_2", "PARREK_JAUNCENA"): read and
// stored at once.
QString CenuSledzis(db::Connection& c, const QString& kolonna);
void SaglabatCenuSledzi(db::Connection& c, const Lietotajs& l, const QString& kolonna,
                        const QString& vertiba);

// The caption of the switch RECALC_PIEC_1_2, also the note of the log rows it writes.
QString JaunasIepCenasParrekinsTeksts();
// A stored goods item's first new purchase price changed with RECALC_PIEC_1_2 on: the price, the NET
// price by its formula and sale prices 1 and 5 by theirs stored as one unit, then the two log rows.
void MainitJaunoIepCenu(TMainFormDati& sesija, db::Connection& c, qint64 prece,
                        const db::Value& jaunaIepCena);

// The box quantity divided by the text typed beside it; nullopt when the text is no number or 0.
std::optional<double> DalitKasti(double skKaste, const QString& dalitajs);
// Goods whose first article begins with `artikuls`: article and name, by article descending.
std::vector<std::pair<QString, QString>> ArtikuluSaraksts(db::Connection& c, const QString& artikuls);

// Goods whose name begins with `nosaukums`: article and name, by name and article.
std::vector<std::pair<QString, QString>> LidzigasPreces(db::Connection& c, const QString& nosaukums);
