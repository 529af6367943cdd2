#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/DataSet.h"
#include <QStringList>

class TMainFormDati;
struct Lietotajs;

// The record-card convention: the opener passes one key that is both mode and row (0 a new row, a
// positive key that row, a negative key a copy of the row with the opposite key, stored as soon as
// the card opens) and reads it back after the card closes: a saved new row leaves its own key there.
class TIerakstaDati {
public:
    // `kolonnas`: the stored columns but ISN; `zimogi`: the row carries the entry and change stamps;
    // `tiesibas`: whose right guards the table's rows.
    void sagatavot(db::Connection& c, const QString& tabula, const QStringList& kolonnas, bool zimogi,
                   RakstitajaVeids tiesibas);
    // Opens the row for the key (see above) and puts it into insert or edit. A copy asks the new right
    // (TiesibuAtteikums, nothing written).
    void atvert(const Lietotajs& l, int ierakstaIsn);
    // Stamps, logs ("J" after the insert with the new key, "L" before the update) and stores in one
    // save on the session's connection; a new row's key goes to ierakstaIsn. A row saved as it was read
    // is left alone. Asks the new right for a new row, the edit right for a change.
    void saglabat(TMainFormDati& sesija, int& ierakstaIsn, const QString& numurs, const QString& lietotajs);
    // Drops the pending row.
    void atcelt();

    db::DataSet ds;
    const QString& tabula() const { return m_tabula; }
    RakstitajaVeids tiesibas() const { return m_tiesibas; }

private:
    QString m_tabula;
    QStringList m_kolonnas;
    bool m_zimogi = false;
    RakstitajaVeids m_tiesibas = RakstitajaVeids::Bankas;
};
