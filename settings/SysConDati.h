#pragma once
#include "platform/db/Value.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

struct Lietotajs;
namespace db {
class Connection;
}

// One of the two one-row settings tables as the settings window edits it: every column of the
// row, the values as last read or saved, whether it holds unsaved changes (labo) and whether it is
// in edit (redige: from opening on, until "Aizvērt" drops the changes; a change starts it again).
struct IestatijumuRinda {
    QString tabula;
    QStringList kolonnas; // table order, ISN included
    QHash<QString, db::Value> vertibas;
    QHash<QString, db::Value> saglabatas;
    QHash<QString, int> garumi; // character length of each text column
    bool labo = false;
    bool redige = true;

    int isn() const { return vertibas.value(QStringLiteral("ISN")).toInt(); }
    db::Value lauks(const QString& k) const { return vertibas.value(k); }
    // A control's change: the row goes into edit.
    void iestatit(const QString& k, const db::Value& v);
    // Drops the unsaved changes; the row leaves edit.
    void atcelt();
    // Columns whose value differs from the saved one.
    QStringList mainitas() const;
};

// Reads the first row of N_ISI or N_ISI2 ("SELECT *"); an empty table first gets its row with key 10.
IestatijumuRinda LasitIestatijumuRindu(db::Connection& c, const QString& tabula);

// The defaults the window sets when it opens, each only where the row holds nothing: decimals of
// the price without VAT 3, the units of measure of the goods, and the mail account found under
// the mail client's registry key. The rows go into edit when something was set.
void IestatitNoklusetos(IestatijumuRinda& isi, IestatijumuRinda& isi2, const QString& mervienibas);

// Writes the row's changed columns back by one update keyed by ISN, with its operation-log row
// (key "L", number "SYSCON", the changed columns; secrets masked), all or nothing. Throws
// db::Error/core::Error; the row then stays in edit with its values. Refused (TiesibuAtteikums) before
// anything is written for a user who may not change the system settings.
void SaglabatIestatijumuRindu(db::Connection& c, const Lietotajs& l, IestatijumuRinda& r);
