#pragma once
#include "exchange/gramatvediba/ExpQuivoDati.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}
struct Lietotajs;
namespace ui {
struct IProgress;
}

// The Jumis tab's options as one run takes them.
struct JumisDarbs {
    QDate no, lidz;
    // The tab's path text: its folder (all before the last separator) receives both files.
    QString cels;
    QuivoAtlase atlase;
    bool sanemsana = false, apmaksas = false, izrakstisana = false, atgriesana = false, parvietosana = false;
    int bloketas = 0; // 0 every waybill, 1 the locked ones only, 2 the unlocked ones only
    bool summuFiltrs = false;
    QString summa; // the threshold as typed; a text that is no number counts as 0
    QString dimKods, dimNos;
    bool bloket = false;      // lock each receiving and issued waybill exported
    bool parvBezPardC = false; // transfers: the cost record only, not the sale value and its VAT
    bool apmVeidsFiltrs = false;
    int apmVeids = 0; // the payment kind's key; 0 none chosen
    // The receiving waybills' extra postings: the firm's markup and the VAT of the sale amount.
    QString uzcenD, uzcenK, pardPvnD, pardPvnK;
    double defPvn = 0; // the standard VAT rate, %
    // The firm whose payments carry no VAT of their own: while the firm's registration number is this
    // one, no payment is split into its net and VAT documents.
    QString bezPvnRegNr = QStringLiteral("40000000001");
    QDate sodien;     // the day the partners' address key is made of
};

struct JumisRezultats {
    QString tilde, klienti; // the two files written
    int partneri = 0;
    int dokumenti = 0; // documents written and marked
};

// A name or an address as Jumis takes it: only what the 8-bit code page 1257 holds ("?" for the rest),
// "&" as "_". The file writer escapes what XML needs on top of that.
QString TildeTeksts(const QString& teksts);

// Writes Klienti.xml with the partners of the period's receiving and issued waybills and Tilde.xml with
// the financial documents of the ticked kinds, and marks (and on request locks) each document, all as
// one unit: the marks are kept only once both files are saved; a failure or a stop undoes them, leaves
// Tilde.xml as it was and throws (core::Error with the message, or core::Cancelled). Options that
// cannot be run (no folder, a payment-kind filter without a kind) are refused before anything is
// written, as is a user who may not run the finance system's export (TiesibuAtteikums).
JumisRezultats EksportetUzJumis(db::Connection& c, const Lietotajs& l, const JumisDarbs& d, ui::IProgress& p);
