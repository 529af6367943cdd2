#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The Grāls tab's options as one run takes them.
struct GralsDarbs {
    QDate no, lidz;
    // The tab's path text: the folder it names receives Grals.xml (EksportaMape).
    QString cels;
    db::Condition nodalas; // ISNODALA of the waybill
    bool sanemsana = false, izrakstisana = false;
    QDate sodien; // the day the statement says it was prepared
};

struct GralsRezultats {
    QString fails;
    int dokumenti = 0;
    // "Datums=... Nr=... Klients=..." of the first ten receiving and the first ten issued waybills that
    // lack a goods or VAT account: written all the same, named to the user kind by kind.
    QStringList sanemtasBezKontejuma, izrakstitasBezKontejuma;
};

// Writes Grals.xml, an account statement of the firm's bank account in which each receiving and issued
// waybill of the period and departments is one transaction carrying its postings. Only reads the
// database: every run writes every waybill again. The file of the firm's data is the finance export's
// write: `l` is asked its right first (TiesibuAtteikums, nothing written). A run without a path or to a
// folder that is not there is refused (core::Error); a failure leaves the older file; a stop throws
// core::Cancelled.
GralsRezultats EksportetUzGralu(db::Connection& c, const Lietotajs& l, const GralsDarbs& d, ui::IProgress& p);
