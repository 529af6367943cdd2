#pragma once
#include "designer/Vardiem.h"
#include "platform/db/MemTable.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// What the designer program does to a layout while it prints over the data file: text labels of
// reserved names get amounts and dates in words from the record being printed, and pictures bound
// to the field BILDE get the record's PNG or JPEG picture.
namespace korvela {

// A reserved label: "Sum" + language [+ "Eur"] [+ "Expr"], or "Dat" + language [+ "Expr"], and
// optionally one digit 1 to 5; case ignored. 24 base names, 144 in all.
struct RezervetaUzlime {
    int tips =
        0; // 0 amount from a field, 1 amount in the caption, 2 date from a field, 3 date in the caption
    int valoda = 1;    // 1 Latvian, 2 English, 3 Russian, 4 Swedish
    bool eiro = false; // the code is "EUR", not the record's VALUTA
};
std::optional<RezervetaUzlime> RezervetaisNosaukums(const QString& nosaukums);
QStringList BazesNosaukumi(); // the 24, in the order kind by kind within each language

// The text a reserved label with this source caption prints on the current record of `dati`;
// none when its source does not read (no such field, no number, no date, no VALUTA), and the label
// keeps its caption then.
std::optional<QString> UzlimesTeksts(const RezervetaUzlime& u, const QString& paraksts,
                                     const db::DataSet& dati, const Pulkstenis& pulkstenis = {});

// The picture of BILDE's bytes when they are PNG or JPEG and decode; null otherwise.
QImage BildesAttels(const QByteArray& baiti);

// Makes `izkartojums` fill its reserved labels and BILDE pictures from the current record of `dati`
// before each band prints; the label keeps its caption as the source, so every label of a sheet and
// every document of a run prints its own record's words. A reserved name on an element that is
// no text label is passed over.
void Sagatavot(rep::Report& izkartojums, const db::DataSet& dati, const Pulkstenis& pulkstenis = {});

// A layout file over a data file, ready to preview or export: the data file's records are the
// layout's rows. core::Error, naming the file, when either cannot be read.
struct Darbs {
    db::MemTable dati;
    rep::DataSetRows rindas{dati};
    std::unique_ptr<rep::Report> izkartojums;
};
std::unique_ptr<Darbs> Ieladet(const QString& izkartojums, const QString& datuFails,
                               const Pulkstenis& pulkstenis = {});

} // namespace korvela
