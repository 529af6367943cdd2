#pragma once
#include "platform/db/Connection.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace core {
class Error;
}

// The free report builder's data, without windows: the field dictionary as it is loaded, the
// window's choices as plain values, the report definition built from them (its file and the
// statement that runs) and read back into them. The window (BrevnikMainForm) shows these values;
// tests drive the functions directly.

// One dictionary row: what a field is called, what it selects, its type, the key it refers to and
// where its filter's example values come from, with its length, decimals and display width.
struct MyRec {
    QString FIELD_DESC;
    QString FIELD_NAME; // upper case
    QString FIELD_TYPE;
    QString FILE_RELA; // upper case
    QString CALL_KLASF;
    int FIELD_LEN = 0;
    int FIELD_DEC = 0;
    int pikseli = 0; // display width; 0 = not set
};

// A dictionary row as the loader read it, with where it goes in the field tree.
struct VardnicasRinda {
    MyRec rec;
    QString tabula;  // the dictionary table it was read from
    bool piedavats;  // shown to the user (description and FIELD_MAST both set)
    bool virsraksts; // FIELD_NUM 0: a heading without a check box
};

// The field index of one builder window: every row read, of the data set's table and of each
// related table, in reading order (duplicates kept), and what went wrong while reading.
struct Vardnica {
    std::vector<VardnicasRinda> rindas;
    QStringList kludas;         // one message per table or row that could not be read
    QStringList lasitasTabulas; // tables read (or tried), in reading order
    // The first offered row whose name is `vards`; null when none.
    const VardnicasRinda* piedavatais(const QString& vards) const;
};

// Reads the dictionary table `tabula` and then, depth first, every related table not yet read.
// Names the rows carry (tables and columns of FIELD_NAME, FILE_RELA and a classifier's table and
// fields) are checked against the shared database's schema: a row that fails is left out with the
// table's message; a table that cannot be read ends its own reading only.
void DbfScan(db::Connection& vardnica, db::Connection& galvena, const QString& tabula, Vardnica& v);

// The texts in column 1 of the filter grid that are not operators.
inline const QString kVaiMarkieris = QStringLiteral("--------- VAI ----------");
inline const QString kAtverMarkieris = QStringLiteral("---------- ( -----------");
inline const QString kAizverMarkieris = QStringLiteral("---------- ) -----------");
bool IrMarkieris(const QString& izteiksme);
// The operators the filter offers for a field of this type.
QStringList Operatori(const QString& tips);

struct FiltraRinda {
    QString lauks;              // column 0: the field's description
    std::shared_ptr<MyRec> rec; // column 0's field record
    QString izteiksme;          // column 1: operator or marker
    QString piemers;            // column 2: the value
};

struct Atzime {
    MyRec rec;
    bool atzimets = false;
};

// The window's choices that the definition holds.
struct BrevnikStavoklis {
    QString sakums;           // the starting dictionary table
    std::vector<MyRec> ailes; // the report columns in display order
    std::vector<Atzime> kartot, sumet, grupet;
    std::vector<FiltraRinda> filtrs; // the grid's rows below its header
    int summesanaFlag = 0;
    bool starpsumma = false;
    QString virsraksts1, virsraksts2, virsraksts3, paraksts, decimalzimes;
    int lapa = 0;
};

// The toggles behind a tick in the field tree: each list gets a copy of the field, or loses the
// item of that name when it has one. The sum list takes only fields of type "N".
void ParslegtAili(BrevnikStavoklis& s, const MyRec& r);
void ParslegtKartosanu(BrevnikStavoklis& s, const MyRec& r);
void ParslegtSumesanu(BrevnikStavoklis& s, const MyRec& r);
void ParslegtGrupesanu(BrevnikStavoklis& s, const MyRec& r);
void ParslegtLauku(BrevnikStavoklis& s, const MyRec& r);

// The filter grid's buttons and its appending rule (a free row is added after a value unless an
// OR row without a value or an empty last row is there), over the rows below the header; `tekosa` is the
// current row (0 = the first row below the header) and comes back where the cursor stands.
void PievienotFiltraRindu(BrevnikStavoklis& s);
void DzestFiltru(BrevnikStavoklis& s, int& tekosa);
void IevietotMarkieri(BrevnikStavoklis& s, int tekosa, const QString& markieris);
// The bracket the bracket button inserts now: a closing one while fewer are closed than opened.
QString NakamaIekava(const BrevnikStavoklis& s);

// The definition built from the choices.
struct BrevnikDefinicija {
    QStringList rindas;  // the file's lines, without line ends
    QString izpildamais; // the statement that runs: lines 2 to 6, the filter in brackets after the joins
    QString filtrs;      // the filter text
    // The filter as the clerk chose it, for the printed page: the fields' descriptions, the operators
    // and values as written in the filter's rows, "un", "vai" and brackets between them.
    QString filtraTeksts;
    QString kluda; // non-empty: a filter row was refused (nothing is to be written or run)
};
// Builds the seventeen lines from the choices over the window's field index (the only source of
// relations). Values are checked by their field's type: "C" quoted, "D" a date written dd.mm.yyyy,
// any other type a number with either separator; a row that fails gives `kluda`.
BrevnikDefinicija BrevnikSQL(const BrevnikStavoklis& s, const Vardnica& v);
// The table that a column or filter field belongs to ("" for a sub-select).
QString LaukaTabula(const QString& lauks);

// What the clerk is told of a failure while a report runs (its rows read, exported or printed): its
// own words, or, when they are the engine's, that the database refused the report's statement; the
// statement and the engine's words go into the error log on `c` in `lietotajs`' name, under `kur`.
QString BrevnikKluda(db::Connection& c, const QString& lietotajs, const QString& kur, const core::Error& e);

// The file's bytes: code page 1257, CR LF after every line.
QByteArray DefinicijasBaiti(const QStringList& rindas);
// Writes the file whole (beside it first, then into its place); throws core::Error when it cannot.
void RakstitDefiniciju(const QString& cels, const QStringList& rindas);
// Where a run's temporary definition goes: the user's report folder.
QString PagaiduDefinicija();

// A definition read back into the choices.
struct IelasitaDefinicija {
    BrevnikStavoklis stavoklis;
    QStringList atzimetie; // names of the tree's fields ticked, in order
    QString kluda;         // the message when reading stopped (another data set, an empty file)
};
// The file's lines: a byte-order mark decides the encoding, else code page 1257.
QStringList DefinicijasRindas(const QByteArray& baiti);
// Reads the lines into the choices of a window opened at `sakums` with the field index `v`; the
// window's own settings in `pasreizejais` stay where the file says nothing.
IelasitaDefinicija LoadFromSQL(const QStringList& rindas, const BrevnikStavoklis& pasreizejais,
                               const Vardnica& v);
// The WHERE text back into filter rows (join conditions passed over).
void IelasitFiltru(QString s, BrevnikStavoklis& st, const Vardnica& v);

// The builder's settings under the user's key Software\Tolvern\Brevnik.
struct BrevnikIestatijumi {
    int sumNosac = 0;
    bool sumStarpsumma = false;
    QString virsraksts1, virsraksts2, virsraksts3, paraksts1, vardsDBF;
    int atskDBF = 0;
    QString decimalzimes;
    int lapasFormats = 0;
    QString saveKatalogs;
    int height = 0, width = 0, izveletieLaukiHeight = 0; // 0: not kept
};
QString BrevnikAtslega();
// False when the key is missing (the defaults stay). A missing integer among SumNosac,
// SumStarpsumma and AtskDBF ends the reading with `kluda` set and the values read so far.
bool LasitIestatijumus(BrevnikIestatijumi& i, QString* kluda);
void RakstitIestatijumus(const BrevnikIestatijumi& i);
