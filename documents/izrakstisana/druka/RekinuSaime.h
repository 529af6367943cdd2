#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

#include <vector>

// The invoice family's shared page: the firm's details, the buyer's bank, dates in words, the
// issuer line, the payment way, the receiving address, a comment line under each line, and the
// reduced-rate VAT line. A member lays out its own bands with these pieces; a piece it leaves out
// stays out. The invoices print nothing without lines, lock nothing and hand nothing over.
class TRekinuSaime : public TIzrDrukasForma {
public:
    TRekinuSaime(db::Connection& db, const QString& name);

    // Run values.
    double PVN9Summa = 0;

    void QuickRep1BeforePrint() override;

protected:
    // The lines query of a member: its columns, then the family's tables (the agent left-joined, so
    // a waybill without one still prints) and entry order.
    QString SaimesSql(const QString& kolonnas, const QString& nosacijums = {}) const;
    // A firm's-details value label named after its handler (QRLabel28 … QRLabel37, QRLabel56,
    // QRLabel58) with its caption to the left.
    void FirmasLauks(rep::Band* b, const char* nosaukums, const QString& paraksts, double x, double y,
                     double w, double parakstaPlatums = 30);
    // The line comment "Piezīmes :" under each line that has one.
    void RindasPiezimes(rep::Band* detail);
    // The reduced-rate VAT of the lines at 9 % (and 10 % when asked); shPVN9Label and shPVN9Value
    // show only when it is above 0.
    void SamazinataPvn(bool arDesmit);
    // A printed amount read back; an unreadable text counts as 0.
    static double Skaitlis(const QString& teksts);
    // The member's own part of the run, after the family's texts.
    virtual void FormasDala() {}

    bool TirdznAdreseNoNodalas = false; // the trade address of the waybill's department first
    // Set: a lines query that fails is reported under this tag and the page goes on without lines;
    // empty: the failure goes to the caller as for the other members.
    QString RinduKludasTags;
};
