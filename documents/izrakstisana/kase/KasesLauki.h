#pragma once
#include "platform/core/OuterValues.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// What the register readers share: a sales file's lines with their numbers, its numbers checked by
// the outer-values kit, and the refusal of a file that is not of its format. A reader refuses a
// file whole before anything is booked; the messages name the file and the line.

struct KasesRinda {
    int nr = 0;          // the line's number in the file, from 1
    QString teksts;      // without its line end
    bool pedeja = false; // the file's last line and it has no line end: the file may be cut
};

// The file's non-empty lines. A byte-order mark chooses the encoding, otherwise code page 1257. A
// control character (a binary file, another format) refuses the file at its line as not of
// `formats`; a line over 64 KB is refused by core::outerLines. A DOS end-of-file mark at the end is
// dropped.
std::vector<KasesRinda> KasesRindas(const QByteArray& baiti, const QString& fails, const QString& formats);

// Refuses the file at the line as not of its format (or cut there).
[[noreturn]] void KasesNavFormata(const core::OuterPlace& kur, const QString& formats);

// A line's fields split at `atdalitajs`; fewer than `vismaz` refuses the file at the line. With
// `skaits`, every line must have as many fields as the first (held there): a register writes one
// layout, so a line with one more field holds a number written with a comma ("12,5" would read
// as 12 and a sum of 5) and is refused.
QStringList KasesLauki(const KasesRinda& r, QChar atdalitajs, int vismaz, const QString& fails,
                       const QString& formats, qsizetype* skaits = nullptr);

// A number of the field in the format, divided by the unit the register counts in (cents,
// thousandths), checked against the kind's bound after the division; a field that is no number
// refuses the line.
double KasesSkaitlis(QStringView teksts, const core::OuterPlace& kur, const QString& lauks,
                     core::OuterNumber veids, double vieniba = 1,
                     core::OuterNumberFormat formats = core::kPointFormat);

// Whether the bytes end without a line end (after blanks and an end-of-file mark): the last record
// may have been cut, so the clerk is told how many were read.
bool KasesBezBeigam(const QByteArray& baiti);
// "Failā X pēdējai rindai nav rindas beigu ..., ielasīti N ieraksti" for such a file.
QString KasesNepabeigtaRinda(const QString& fails, int ieraksti);
