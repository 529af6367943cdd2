#pragma once
#include "common/output/DrukasFormas.h"
#include "common/output/UzlimjuDati.h"

#include <QString>
#include <QVariantMap>
#include <map>
#include <optional>
#include <vector>

class QWidget;
class TIzrakstisanaDati;
class TMainFormDati;
namespace db {
class Connection;
}

// The register makes a print form of the library above it by name for every run and hands it the
// waybill as run values named after the form's members: "PavadzISN", the user's "LietotajaVards" and
// "LietotajaPilnaisVards" always, the values of the entry, and a data module pointer "IzrDati"
// (void*). The register keeps what it handed each form name (IzrDrukasAtmina) and hands all of it
// again to the next form of that name: values marked for creation are given once, the first time the
// register prints the form, and an option an entry does not set keeps its value of the previous run.
using IzrDrukasAtmina = std::map<QString, QVariantMap>;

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
    std::optional<DrukasFormasVards> forma; // none while its form is not built (the entry stays grey)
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
    QString lietotajaPilnaisVards; // the session's full name of the signed-in user
    QString lietotajaTiesibas;     // the signed-in user's rights: a user who may only look locks nothing
    TIzrakstisanaDati* dati = nullptr;
    TMainFormDati* sesija = nullptr;   // whose user records give the full names
    IzrDrukasAtmina* atmina = nullptr; // none: every run gets only its own entry's values
    bool pecGrupas = false, pecPazimes = false, xls = false;
    QString rindasKartiba;
};

// Makes the entry's form on the connection, hands it the values and shows it as the entry says (the
// preview's parent: owner). False (nothing done) when the entry has no form or no library registers it.
bool IzrDrukat(const IzrDrukasIeraksts& e, const IzrDrukasStavoklis& s, db::Connection& c, QWidget* owner);

// The order of the template query's lines as TABLE.COLUMN items: by print mark, by group, else the
// lines grid's checked order ("<column> ASCENDING|DESCENDING"), by group when it is empty.
QStringList IzrSablonaKartiba(bool pecPazimes, bool pecGrupas, const QString& rindasKartiba);
// The waybill's template statement (kind 3) in `kartiba`; an order by a grid column the statement
// does not read falls back to the group order, so the print still comes out.
UzlimjuVaicajums IzrSablonaDati(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                const QStringList& kartiba, double kurss = 1.0);
