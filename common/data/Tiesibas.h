#pragma once
#include <QDate>
#include <QList>
#include <QString>

struct Lietotajs;

// One entry of a rights text: the right's two-character code, "_" and the letters T/F for view, edit,
// new and delete (fewer in a cut-off last entry).
struct TiesibuIeraksts {
    QString kods;
    QString burti;
};

// The entries of a rights text in stored order, seven characters each with nothing between them. The
// walk ends where the text leaves that shape (a separator, a stray character), so the menu, the rights
// check and the rights window read the same rights from any text.
QList<TiesibuIeraksts> TiesibuIeraksti(const QString& teksts);
// Where in the text the entry holding `kods` starts, -1 without one: the first entry whose code ends
// with it (a one-character code is the tail of a two-character one), as a search for the code and "_"
// finds it in a well-formed text.
qsizetype TiesibuVieta(const QString& teksts, const QString& kods);
// The letters of the code's entry, empty when the text has none.
QString TiesibuBurti(const QString& teksts, const QString& kods);

// Whether the user holds right `code` of `kind` (0 view, 1 edit, 2 new, 3 delete, 4..11 user flags).
bool IrTiesibas(const Lietotajs& l, const QString& code, int kind);
// Whether right `code` forbids rather than allows ("Neļaut …", "Bloķēt …"): ADMIN holds none of them.
bool IrAizliegums(const QString& code);
namespace db {
class Connection;
}

// 1 full name, 2 NEBLOKPECIZDR, 3 PRGRUPAS of a user; otherwise empty.
QString LietotajaInfo(db::Connection& c, const QString& userName, int what);
// Whether `key` is in a comma list of departments; a list shorter than two characters allows every key.
bool IrSaraksta(const QString& list, int key);
// True when documents may be dated on the day.
bool DienaNavBloketa(db::Connection& c, const QDate& day);
// True when a locked day lies between the two dates, both included.
bool IrPeriodaBloketaDiena(db::Connection& c, const QDate& from, const QDate& to);
// The user who may take administrator-only steps.
bool IrAdministrators(const Lietotajs& l);

// Forbidden sale-price numbers (1..16) kept as "|n|" markers in ascending order.
QString AizliegtoCenuTeksts(const QList<int>& numuri);
// Whether price n (1 … 16) is among the forbidden prices of such a text ("|3||12|").
bool IrCenaAizliegta(const QString& teksts, int numurs);
