#pragma once
#include "common/output/DrukasForma.h"
#include "platform/db/Value.h"

// What the further transfer forms share: the transfer's key (a member, or the property of that name
// that the register sets on a form it reaches through the window list), the settings row's columns,
// and a run that reads the transfer's lines anew.
class TParvDrukasForma : public TDrukasForma {
public:
    TParvDrukasForma(QWidget* owner, const QString& name, const QString& caption);

    int PavadzISN = 0;

    // A column of the settings row N_ISI; NULL when it has none.
    db::Value Isi(const QString& column) const;

protected:
    // The transfer's key from the property, then the lines query on it, at its first row.
    void AtvertParvietosanu();
    // A label and a field beside it, in 9 points.
    rep::Element* lauks(rep::Band* b, const QString& vards, const QString& paraksts, double x, double y,
                        double parakstaPlatums, double platums, const QString& field);
};
