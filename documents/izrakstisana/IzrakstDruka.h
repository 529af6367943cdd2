#pragma once
#include "common/data/Accessors.h"

#include <QString>
#include <optional>
#include <vector>

class QWidget;
class TIzrakstisanaDati;

// The register hands a waybill to a print form of the library above it by the form's window of the
// opener list, as dynamic properties named after the form's members: "PavadzISN" always, the values
// of the entry, and a data module pointer "IzrDati" (void*). A form keeps what it was given; values
// marked for creation are given once per form, the first time the register opens it (the form then
// carries the property IzrDrukaSakta).
inline constexpr char IzrDrukaSakta[] = "IzrDrukaSakta";

// Where a value handed to the form comes from.
enum class IzrAvots {
    Fiksets,          // the entry's own number (a switch: 0 or 1)
    LietotajaVards,   // full name of the logged-in user
    IevaditajaVards,  // full name of the user who entered the waybill (its IEVKODS)
    DatuModulis,      // the register's data module
    KartotPecGrupas,  // the option "order by group code and name"
    KartotPecPazimes, // the option "order by the goods' print mark"
    RindasKartiba,    // the lines grid's order
    XlsKopija,        // the option "also a spreadsheet copy" (only when visible and checked)
};

struct IzrDrukasVertiba {
    const char* ipasiba;
    IzrAvots avots;
    int skaitlis = 0;
};

// How the entry shows its form.
enum class IzrRadit { Priekskats, Drukat, SagatavotUnRadit };

// One print entry of the menu "Atskaites".
struct IzrDrukasIeraksts {
    const char* izvelne; // sub-menu caption; nullptr: the menu itself
    const char* teksts;
    const char* taustini;
    std::optional<Window> logs; // none while its form is not built (the entry stays grey)
    std::vector<IzrDrukasVertiba> izveidojot, katruReizi;
    IzrRadit radit = IzrRadit::Priekskats;
    bool parbuvetSarakstu = false; // the waybill list is rebuilt on the waybill afterwards
};

// The print entries in menu order.
const std::vector<IzrDrukasIeraksts>& IzrDrukasIeraksti();
// The standard waybill of the print button.
const IzrDrukasIeraksts& IzrDrukasPoga();

// What the register knows when an entry runs.
struct IzrDrukasStavoklis {
    qint64 pavadzime = 0;
    QString lietotajs, ievaditajs; // user codes
    TIzrakstisanaDati* dati = nullptr;
    bool pecGrupas = false, pecPazimes = false, xls = false;
    QString rindasKartiba;
};

// Opens the entry's form, hands it the values and shows it as the entry says. Null (nothing done)
// when the entry has no form or no opener gives one.
QWidget* IzrDrukat(const IzrDrukasIeraksts& e, const IzrDrukasStavoklis& s, QWidget* owner);

// The order of the template query's lines as TABLE.COLUMN items: by print mark, by group, else the
// lines grid's checked order ("<column> ASCENDING|DESCENDING"), by group when it is empty.
QStringList IzrSablonaKartiba(bool pecPazimes, bool pecGrupas, const QString& rindasKartiba);
