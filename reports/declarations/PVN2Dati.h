#pragma once
#include "reports/declarations/PVN1Dati.h"

// The appendix for purchases from other EU states: every receiving waybill of the period of transaction
// kind 5 to 7, its VAT at the firm's default rate, its amount in the currency of its lowest-key line.
struct PVN2Rinda {
    QString klients, numurs, pvnKods, serija, valuta;
    QDate datums;
    double bezPvn = 0, pvn = 0;
    std::optional<double> summaValuta; // none when no line carries a rate
    int darijumaVeids = 0;

    QString DarijumaVeids() const; // 5 "P", 6 "G", 7 "C"
    QString Numurs() const;
};

std::vector<PVN2Rinda> PVN2Rindas(db::Connection& c, db::Transaction& lasisana, const PVN1Pieprasijums& p);

// Writes "EDS_PVN_2_1000.DUF" of the rows whole to `cels`, with the totals of these rows; core::Error when
// it cannot.
void RakstitPVN2Xml(const QString& cels, const EdsFirma& f, const QDate& no, const QDate& lidz,
                    const std::vector<PVN2Rinda>& rindas);
