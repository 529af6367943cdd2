#pragma once
#include "common/output/DrukasForma.h"
#include "platform/db/Value.h"
#include "platform/report/Columns.h"

#include <array>

// What the further transfer forms share: the transfer's key (a member, or the run value of that name
// that the register hands a form it makes by name), the settings row's columns, and a run that reads
// the transfer's lines anew. The register hands the user and firm settings too (UzstaditSesiju).
class TParvDrukasForma : public TDrukasForma {
public:
    TParvDrukasForma(db::Connection& db, const QString& name, const QString& caption);

    int PavadzISN = 0;

    // A column of the settings row N_ISI; NULL when it has none.
    db::Value Isi(const QString& column) const;

protected:
    // The transfer's key from the run value, then the lines query on it, at its first row.
    void AtvertParvietosanu();
    // The act columns: article, name, unit, quantity, a price and an amount; quantity and amount summed.
    rep::Table aktaKolonnas(const QString& cenasParaksts, const QString& cenasLauks,
                            const QString& summasParaksts, const QString& summasLauks, double summaryHeight);
    // Under a waybill's lines: the totals without VAT, VAT and with VAT (fields of the lines query), the
    // amount in words after its caption, both signature blocks and the delivery date line. The alcohol
    // layout adds the date on the receiver's side and its own receipt line.
    void kopsummasUnParaksti(rep::Band* b, const std::array<const char*, 3>& summas,
                             const QString& vardiParaksts, bool alkohols);
    // A label and a field beside it, in 9 points.
    rep::Element* lauks(rep::Band* b, const QString& vards, const QString& paraksts, double x, double y,
                        double parakstaPlatums, double platums, const QString& field);
};
