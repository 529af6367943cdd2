#pragma once
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// Exchanges of the sales register with outside partners through files.

// The Beweship order file of a waybill (code page 1257, CR LF): the order's field names and values,
// the product field names and one line per waybill line. A ";" inside a value becomes a blank, so
// a name cannot shift the partner's columns.
QByteArray BeweshipCsv(db::Connection& c, qint64 pavadzime);
// Writes "Beweship_<number>.csv" into the folder stored under "\IzrakstOrder" (Katalogs_Beweship);
// without one, `jautatFailu` names a file whose folder is used and stored. Returns the file
// written, "" when the question was cancelled (nothing written or stored).
QString EksportetBeweship(db::Connection& c, qint64 pavadzime, const std::function<QString()>& jautatFailu);

// One group of a BRIO sales file: the rows of one date, code, price and discount.
struct BrioRinda {
    QDate Datums; // null when the row had none
    QString Kods;
    double Skaits = 0;
    double Cena = 0;    // retail price with VAT
    double Atlaide = 0; // discount percent
};
// Reads the dBase file grouped by date, code, price and discount with the quantities summed, in
// that order. core::Error when it cannot be read or lacks a field.
std::vector<BrioRinda> LasitBrio(const QString& fails);

struct BrioRezultats {
    int Rindas = 0;
    QStringList Neiegaja; // codes left out: unknown goods or no date
};
// Writes a line per group whose goods are known (by any of their six articles) and whose date is
// after 01.01.1900: summed quantity, price without VAT, the discount as a negative percentage, the
// certificate from the department's batches, stock moved, a log row "IMP NO *.FIN". One unit; the
// day's and waybill's locks throw core::Error before anything is written. `progress` ticks per group;
// a stop (core::Cancelled) writes nothing.
BrioRezultats ImportetBrio(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                           const std::vector<BrioRinda>& rindas, ui::IProgress& progress = ui::noProgress());
// Appends the codes, one a line, to NEIEGAJA.TXT beside the file read (code page 1257, CR LF).
void PierakstitBrioNeiegajusas(const QString& fails, const QStringList& kodi);
// The BRIO file imported last (registry "\BRIO_FIN", value Katalogs) and storing it.
QString BrioPedejaisFails();
void BrioAtcereties(const QString& fails);
