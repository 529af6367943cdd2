#pragma once
#include "common/output/UzlimjuDati.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// ---- extra articles (N_KLPREC.ARTIKULI_N)

// The articles of the stored text: "|A||B|" or, in older rows, one per line.
QStringList PapildusArtikuluRindas(const QString& teksts);
// The articles in the bar form, each line between bars (an empty line as "||").
QString PapildusArtikuluTeksts(const QStringList& rindas);

// ---- names on labels and shelf labels

// The two maximum line lengths of N_ISI2 (UZLIMEGNOSGAR, PLZIMEGNOSGAR); none set is 0.
struct UzlimjuGarumi {
    int uzlime = 0;
    int plZime = 0;
    bool operator==(const UzlimjuGarumi&) const = default;
};
UzlimjuGarumi LasitUzlimjuGarumus(db::Connection& c);
// Stores the maxima, committed, when they differ from `bija`; core::Error when the write failed.
void SaglabatUzlimjuGarumus(db::Connection& c, const UzlimjuGarumi& bija, const UzlimjuGarumi& jauni);
// A maximum box's text as a number: blanks trimmed, anything else but a whole number is 0.
int GarumsNoTeksta(const QString& teksts);
// The name split into a first line of at most `maks` characters and the rest.
QStringList NosaukumaRindas(const QString& nosaukums, int maks);

// Goods of the group (its sub-groups not) whose label lines, or shelf-label lines, are both empty
// get them split from the full name by the stored maxima, written as one unit. Returns how many
// goods changed.
int PieskirtGrupasUzlimjuNosaukumus(db::Connection& c, const Lietotajs& l, qint64 grupa);

// ---- labels of marked goods

// One row per goods item for the label layouts and the outside label program.
UzlimjuVaicajums PrecuUzlimjuDati(db::Connection& c, const Lietotajs& lietotajs,
                                  const std::vector<qint64>& preces);

// The seventh article of the last of the goods the database returns (the shelf labels' QR code).
QString PedejaisQrArtikuls(db::Connection& c, const std::vector<qint64>& preces);

// ---- the TEC label printer

// The workstation's TEC file and the program that sends it (no program: the file is only written).
struct TecIestatijumi {
    QString fails;
    QString komanda;
};
// From the workstation settings; the file defaults to "barcode.tmp" in the temporary folder.
TecIestatijumi LasitTecIestatijumus();

// One line of the TEC file (without its line end): eleven fields each followed by ";".
struct TecPrece {
    QString artikuls, nosaukums, mervieniba, grupasKods;
    double litraza = 0;
    double cena = 0;
};
QString TecRinda(const TecPrece& p, int kopijas);
// The marked goods' lines, in the order the database returns them.
std::vector<TecPrece> TecPreces(db::Connection& c, const std::vector<qint64>& preces);
// Writes the file anew (CR LF line ends) and runs the program, if any, with the file as its one
// argument, waiting for it. core::Error naming the path when the file cannot be written; nothing
// is run then.
void DrukatTecUzlimes(const std::vector<TecPrece>& preces, int kopijas, const TecIestatijumi& i);

// ---- pictures (N_KLPREC.BILDE, BILDE2 … BILDE10)

QString AttelaKolonna(int nr);
// The picture of an image file re-encoded in the file's own format (PNG or JPEG); core::Error
// with the reader's message when it cannot be read.
QByteArray AttelsNoFaila(const QString& fails);
// Where "Attēls MAX" writes the picture of goods `prece`: "BILDE_<key>.JPG" in the folder.
QString LielaAttelaFails(const QString& mape, qint64 prece);
// Writes the stored picture as a JPEG file (an old one of that name removed first); false when
// the slot is empty or the picture cannot be decoded, and then no file is left.
bool RakstitLieluAttelu(const QByteArray& attels, const QString& fails);
