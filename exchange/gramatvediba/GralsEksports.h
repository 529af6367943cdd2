#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The Grāls tab's options as one run takes them.
struct GralsDarbs {
    QDate no, lidz;
    // The tab's path text: its folder (all before the last separator) receives Grals.xml.
    QString cels;
    db::Condition nodalas; // ISNODALA of the waybill
    bool sanemsana = false, izrakstisana = false;
    QDate sodien; // the day the statement says it was prepared
};

struct GralsRezultats {
    QString fails;
    int dokumenti = 0;
    // "Datums=... Nr=... Klients=..." of the first ten waybills of each kind that lack a goods or VAT
    // account: written all the same, named to the user.
    QStringList bezKontejuma;
};

// Writes Grals.xml, an account statement of the firm's bank account in which each receiving and issued
// waybill of the period and departments is one transaction carrying its postings. Only reads: every run
// writes every waybill again. A run without a path is refused (core::Error); a failure leaves the
// older file; a stop throws core::Cancelled.
GralsRezultats EksportetUzGralu(db::Connection& c, const GralsDarbs& d, ui::IProgress& p);
