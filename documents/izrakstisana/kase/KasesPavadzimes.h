#pragma once
#include <QList>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The waybills a reception run made, kept to be offered for payment when it ends.

// Adds the key unless the list holds it already; 0 is never added. The list has no length limit.
void PievienotPavadzimi(QList<int>& saraksts, int pavadzime);

// One line of the payment offer: the client's name right-aligned in 40 characters (a longer name
// whole), two blanks and the key right-aligned in 10, so the key is always the last ten characters;
// ticked when the waybill's payment kind is below 3. A key without its waybill or client is still
// offered, with an empty name, ticked.
struct ApmaksasPiedavajums {
    QString teksts;
    bool atzimets = false;
};
std::vector<ApmaksasPiedavajums> ApmaksaiPiedavat(db::Connection& c, const QList<int>& saraksts);
// The waybill key of an offer line (its last ten characters), 0 when they are no number.
int PiedavajumaPavadzime(const QString& teksts);
