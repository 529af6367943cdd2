#pragma once
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/db/DataSet.h"
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class TMainFormDati;

// One failed header check: its number in the order of checks, the message (translation form, key,
// Latvian text) and the control that takes the focus (empty: the focus stays).
struct AtgrKluda {
    int nr = 0;
    QString forma, atslega, teksts, fokuss;
};
// The checks of a header about to be saved, in order; nr 0 when all pass.
AtgrKluda AtgrKontrole(db::DataSet& galva, const QString& atlautasNodalas);
// Every field the header still lacks, in the order of the checks, so the clerk hears of them at once.
std::vector<AtgrKluda> AtgrTruksti(db::DataSet& galva);

// A client's code as typed, without the marks a magnetic card reader adds (";" in front and "?" at
// the end, both or neither), cut to 30 characters.
QString AtgrKlientaKods(const QString& teksts);
// The first client whose code, or one of whose structural units' code, is the given one; 0 when none.
int AtgrKlientsPecKoda(db::Connection& c, const QString& kods);

// What the header takes from a chosen client.
struct AtgrKlients {
    QString gnos, idkods;
    int virziens = 1; // 2 for a buyer, else 1
    int agents = 0;   // the client's agent when it has one (key above 1), else 0
};
AtgrKlients AtgrKlientaDati(db::Connection& c, int klients);

// The number a new return proposes after the number field is left: the number plus one when it is
// a whole number, else the proposal as it was.
int AtgrNakamaisNumurs(const QString& numurs, int tagadejais);

// What the header was when editing began: the stock of its lines sits there.
struct AtgrVecaGalva {
    int nodala = 0;
    QDate datums;
    int virziens = 0;
    QString nelegaliz;
};
AtgrVecaGalva AtgrVecaGalvaNo(db::DataSet& galva);

// Saves the header in insert or edit state as one unit: the number is checked (a duplicate is put
// to `jautat`; a refusal returns 0 and leaves the data set editing), the audit fields are set, the
// row is posted and, for an edited return whose department, date, direction or approval changed,
// each line's old movement is undone and the new one made. The "J" or "L" log row follows success
// (the "L" change list is taken before the post). Returns the return's key.
int AtgrSaglabatGalvu(TMainFormDati& sesija, db::DataSet& galva, const AtgrVecaGalva& veca,
                      const QString& lietotajs, const PZNumuraJautajums& jautat);

// Deletes a return as one unit: each line's stock movement undone and its order link released, each
// split row's share taken off its waybill's ATGPRECSUM, the split rows, the lines, then the header.
// The "D" log rows follow success. Throws when anything fails; then nothing is deleted.
void AtgrDzest(TMainFormDati& sesija, db::Connection& c, int isn);

// The direction's sign of a line's stock movement: a return to a supplier takes goods out.
double AtgrKustibasZime(int virziens);
