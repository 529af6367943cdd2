#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// One record of the bar module's exchange file (.BAR / .CSV): comma-separated fields, no quoting,
// the seventh character telling the kind ("X" header; "A", "B", "D" goods with a kind field; anything
// else goods without one).
struct MirdexIeraksts {
    enum class Veids { Galva, Prece };
    Veids veids = Veids::Prece;
    int rinda = 0;     // line number in the file, from 1
    QString teksts;    // the line as read, without its line break
    QStringList lauki; // all fields, field 1 at index 0
    bool arVeidu = false;
    // header
    QString numurs;      // field 3
    QString klientaKods; // field 4 to the end of the line
    // goods
    QString artikuls;
    double daudzums = 0;
    std::optional<double> cena; // only when the record carries one
};

// Reads a whole file's bytes (code page 1257). The records end at the file's end, an empty line or a
// goods record with an empty article. A header with fewer than four fields, a goods record without its
// quantity, or a number field that holds no number throws core::Error naming `faila` and the line;
// nothing is returned then.
std::vector<MirdexIeraksts> LasitMirdex(const QByteArray& baiti, const QString& faila);
// A number as the bar module writes it: with a point or a comma, blanks around it.
std::optional<double> MirdexSkaitlis(const QString& lauks);

// The lines of a handheld scanner's .BAR file as the transfer and stock-count imports read them, each
// given to `rinda` with its number and its bytes without and with its own line end; blank lines are
// passed over. A file that is not text (control bytes other than a tab) or holds a line far longer
// than a record throws core::Error naming `faila` and the line. A last line without its line end may
// be cut: it is not given, and its number is answered (0 when the file ends with a whole line); a
// file of only such a line is not a scanner file and is refused.
struct SkeneraRinda {
    int rinda = 0;
    QByteArray teksts; // without its line end
    QByteArray baiti;  // as read, its line end included
};
int LasitSkeneraRindas(const QByteArray& baiti, const QString& faila,
                       const std::function<void(const SkeneraRinda&)>& rinda);
// What the clerk is told when the file ended inside line `rinda` after `ielasitas` records were read.
QString SkeneraNepabeigtaRinda(const QString& faila, int rinda, int ielasitas);
