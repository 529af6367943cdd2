#pragma once
#include "common/rakstitaji/RakstitajuPamats.h"
#include <vector>

class TMainFormDati;

// What the header and the line saves of transfers share: an edited row written through its fixed
// column list, and the change list of its "L" row taken before that.
void ParvAtjaunot(db::Connection& c, const QString& tabula, int isn, const rakstitaji::Kolonnas& kolonnas);
QString ParvIzmainas(db::Connection& c, const QString& tabula, int isn, const rakstitaji::Kolonnas& kolonnas);

// The lines of a transfer with their goods and quantities, in key order.
struct ParvLinija {
    int Isn = 0, Prece = 0;
    double Daudzums = 0;
};
std::vector<ParvLinija> ParvGalvasRindas(db::Connection& c, int isn);

class QComboBox;
// The vehicles that are not inactive, as "<name> <driver> <plate> <carrier>", keyed by ISN, after an
// empty entry of key 0.
void ParvAizpilditMasinas(TMainFormDati& sesija, QComboBox* saraksts);
