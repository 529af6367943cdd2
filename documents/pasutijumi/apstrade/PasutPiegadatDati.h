#pragma once
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// One row of the supplier order list: what buyers' orders of a department hold of one goods item
// of one supplier, not yet approved nor shipped.
struct PiegadatajaRinda {
    QString PIEGADATAJ;
    int ISPRKLIENT = 0;
    QString PRECE;
    int ISPRECE = 0;
    QString ARTIKULS;
    double DAUDZUMS = 0, SVARS = 0, APJOMS = 0, SKKASTE = 0;
    int ISNODALA = 0;
    double Cena = 0; // the newest receiving price of the goods in the department
};

// The list of a period (both days whole); `piegadatajs` 0 takes every supplier.
std::vector<PiegadatajaRinda> PasutPiegadatSaraksts(db::Connection& c, const QDate& no, const QDate& lidz,
                                                    int piegadatajs);

// Writes the list, fields in the list's own order, to `fails` (whole or not at all; core::Error).
void PasutPiegadatSaglabatSarakstu(const std::vector<PiegadatajaRinda>& rindas, const QString& fails);

struct PiegadatajuPasutijumi {
    int Rakstitas = 0;
    QStringList Kludas;      // one per line refused, with its goods
    bool Partraukts = false; // stopped by the user: the lines written before the stop stay
};

// Writes each row with a supplier, goods, department and a quantity above 0 as a line of the day's
// "AUTO PAS" order to that supplier and department (made when missing). A line refused by the database
// is undone alone and listed. Nothing is written on a locked day (core::Error). `gaita` ticks per row;
// each line is its own unit, so a stop keeps the lines written before it.
PiegadatajuPasutijumi PasutPiegadatApstiprinat(db::Connection& c, const Lietotajs& l,
                                               const std::vector<PiegadatajaRinda>& rindas,
                                               const QDate& sodien, ui::IProgress& gaita = ui::noProgress());
