#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}
struct Lietotajs;

// The vehicle scales are outside programs: each is a configured program with its arguments,
// run in the configured working folder, which leaves the weight in that folder's V.TXT as a
// first line "<kilograms> kg". Without settings the folder is the program's own and the
// programs are AS1.EXE and AS2.EXE there (key IzrakstSvari).
struct SvaruIestatijumi {
    QString Mape;
    QString Programma[2];
    QStringList Argumenti[2];
};
SvaruIestatijumi LasitSvaruIestatijumus();
// Either scales program is there.
bool IrSvari(const SvaruIestatijumi& s);
// A weighing file lies in the working folder.
bool IrSvaraFails(const SvaruIestatijumi& s);

// The weight on the first line: the text before the first "kg" as a number.
std::optional<double> SvaraNolasijums(const QString& pirmaRinda);
// Runs scales 0 or 1 and waits; a reading counts only when V.TXT was written during the run and
// holds a weight. Otherwise nothing, with the reason in `zina`.
std::optional<double> Svert(const SvaruIestatijumi& s, int svari, QString& zina);

// The five tare slots of the client (kilograms; 0 = free).
std::array<double, 5> KlientaTaras(db::Connection& c, int klients);

struct SvaruSaites {
    // the scales window: 0 "1", 1 "2", 2 "1 ar piekabi", 3 "2 ar piekabi", 4 none
    std::function<int()> kurSvert;
    // the vehicle window over the recorded tares; the chosen entry or -1
    std::function<int(const std::vector<double>&)> kuraMasina;
    // the trailer prompt and the notices of readings that did not count
    std::function<void(const QString&)> zinojums;
};
extern const QString PiekabesZina;

// The weighings are part of writing a new sales waybill (its header, its new line): a user without
// the new right of sales waybills is refused (TiesibuAtteikums) before the scales are asked.
// Entry: the empty vehicle's weight into the client's first free tare slot (with a trailer,
// the trailer's weight added to it). Each change committed at once.
void SvertIebraucot(db::Connection& c, const Lietotajs& l, int klients, const SvaruIestatijumi& s,
                    const SvaruSaites& saites);
// Exit: the net weight in tonnes over the chosen slot's tare, the slot freed; a trailer's
// reading is added. Nothing when no reading set a quantity.
std::optional<double> SvertIzbraucot(db::Connection& c, const Lietotajs& l, int klients,
                                     const SvaruIestatijumi& s, const SvaruSaites& saites);
