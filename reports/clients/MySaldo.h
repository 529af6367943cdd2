#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}
struct FirmasIestatijumi;

// What the reconciliation file for the MySaldo service is made of: the end day, the approval choice
// (0 every document, 1 approved only, 2 unapproved only), the client kind (0 all, 1 suppliers, 2
// buyers) and the balance page's selection.
struct MySaldoIevade {
    QDate datums;
    int apstiprinasana = 0;
    int klientuVeids = 0;
    db::Condition klienti;          // on ISKLIENT
    db::Condition grupas;           // on ISKLGRUPA
    db::Condition sanemsanasAgenti; // on ISAGENTS of the receiving waybills
    db::Condition pardosanasAgenti; // on O_PAVOUT.ISAGENTS of the sales waybills
};

struct MySaldoRezultats {
    QString fails;
    int klienti = 0;   // clients written
    int dokumenti = 0; // open documents written
};

// The file name in the report folder.
QString MySaldoFails(const QString& mape);

// Writes the reconciliation file: the firm, and every chosen client whose balance at the end day is
// more than a cent away from zero, with its documents still open by at least a cent. The balance
// and the documents count the same approval set. Every value is escaped and every amount has "." as
// its separator, whatever the workstation's, since the service reads the file by its own rules. A
// client without a registration number stops the run before anything is written (core::Error with
// the Latvian message); the file appears whole or not at all.
MySaldoRezultats RakstitMySaldo(db::Connection& c, const FirmasIestatijumi& firma,
                                const MySaldoIevade& ievade, const QString& fails, ui::IProgress& progress);
