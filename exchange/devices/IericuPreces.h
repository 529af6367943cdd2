#pragma once
#include "platform/db/Value.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}
class TAtlasesRezultati;
struct Lietotajs;
struct FirmasIestatijumi;

// The window's choices that both goods selections read.
struct IericuAtlasesIzvele {
    QDate no, lidz;
    int nodala = 1;                   // the department list's key; 1 or less leaves it to the dialog
    bool kopejaAtlase = false;        // the dialog's departments even when a department is chosen
    bool pedejaisPiegadatajs = false; // only the receiving waybills of the newest waybill's client
};

// A selection's statement with its bound values; built, not run.
struct IericuVaicajums {
    QString sql;
    db::Params params;
};

// The price numbers typed as "p1,p2,...": the first gives the price sent, up to four more the second to
// fifth prices. The first is 1 when it is not a whole number from 1 to 16; a later part that is not
// one is absent (0), so no column outside PARDCENA1..16 is ever named.
struct CenuNumuri {
    int p1 = 1;
    std::array<int, 4> citi{};
};
CenuNumuri LasitCenuNumurus(const QString& teksts);
// The first of the typed price numbers that the user may not work with, 0 when all are allowed.
// A part that is not a number counts as 1 and ends the walk.
int AizliegtsCenasNr(const QString& teksts, const QString& aizliegtasCenas);

// The register and point-of-sale selection: goods received, repriced, moved in, counted (non-zero) or
// promoted from the period's start, one row per goods item and department. The last-supplier case reads
// the newest receiving waybill's client on `c`.
IericuVaicajums SagatavotPrecuAtlasi(db::Connection& c, const IericuAtlasesIzvele& iz,
                                     const TAtlasesRezultati& a, const CenuNumuri& cenas);
// The scale selection: weighed goods with an article received, repriced, moved in or counted.
IericuVaicajums SagatavotSvaruSQL(const IericuAtlasesIzvele& iz, const TAtlasesRezultati& a);

// One row of a goods list with its computed prices (null where the price text was no number).
struct PrecuRinda {
    std::vector<db::Value> v;
    std::optional<double> PardCena;
    std::array<std::optional<double>, 4> PardCenas{}; // PardCena2 .. PardCena5
    std::optional<double> NewPardCena;
    QString Akcija, NedotAtlaidi;
};

// A goods list as the exports walk it: its columns by name and its rows in the order read.
class PrecuSaraksts {
public:
    QStringList kolonnas;
    std::vector<PrecuRinda> rindas;

    int kolonna(const QString& vards) const { return m_idx.value(vards.toUpper(), -1); }
    bool irKolonna(const QString& vards) const { return kolonna(vards) >= 0; }
    // NULL and a missing column read as "", 0.
    QString teksts(const PrecuRinda& r, const QString& vards) const;
    double skaitlis(const PrecuRinda& r, const QString& vards) const;
    void indeksets();

private:
    QHash<QString, int> m_idx;
};

// Runs a selection and computes every row's prices for its department at today's date, promotions
// marked; in price-list mode (PARDCENASAR) the further prices the same way, otherwise from the goods'
// price columns. Ticks `p` once per row.
PrecuSaraksts LasitPrecuAtlasi(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                               const IericuVaicajums& v, const CenuNumuri& cenas, ui::IProgress& p);
// The scale list: PardCena alone.
PrecuSaraksts LasitSvaruSQL(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                            const IericuVaicajums& v, const CenuNumuri& cenas, ui::IProgress& p);

// The article column of an article number: "1" (or empty) ARTIKULS, "2".."7" ARTIKULS2..7; empty for
// any other character, which names no column.
QString ArtikulaKolonna(const QString& artikulaNr);
// The characters of the article-number edit that are numbers outside 1 to 7 make it refused; only the
// digits 1 to 7 are passed on, in order ("1" for an empty edit).
struct ArtikuluNumuri {
    bool derigi = true;
    QStringList numuri;
};
ArtikuluNumuri LasitArtikuluNumurus(const QString& teksts);

// The unit table some point-of-sale exports fill and look up: entries from index 0, grown as needed.
struct Mervieniba {
    QString Nosaukums, Pazime;
    int ID = 0;
};
class MervienibuTabula {
public:
    std::vector<Mervieniba> ieraksti = std::vector<Mervieniba>(200);
    // The index of the first entry of the unit and flag (an empty flag counts as "F"), else "EA".
    QString MervienibasKods(const QString& vieniba, const QString& pazime) const;
    // That entry's ID, else 1.
    int MervienibasID(const QString& vieniba, const QString& pazime) const;
    // Sets entry i, growing the table past its first 200 entries when a device has more units.
    void Iestatit(int i, const Mervieniba& m);

private:
    int atrast(const QString& vieniba, const QString& pazime) const;
};

// The statistics of weighed goods: all goods marked for scales.
int SveramoPrecuSkaits(db::Connection& c);
