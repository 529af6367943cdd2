#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The open waybill a reception run reads from and books into, and the waybills it made, kept to be
// offered for payment when it ends.

// The open waybill's header as the readers need it; none when the waybill is gone.
struct KasesGalva {
    QDate datums, apmLidz;
    int nodala = 0, agents = 0, klients = 0, apmaksasVeids = 0;
    QString numurs, nelegaliz, kaseDir;
};
std::optional<KasesGalva> LasitKasesGalvu(db::Connection& c, qint64 pavadzime);

// Adds the key unless the list holds it already; 0 is never added. The list has no length limit.
void PievienotPavadzimi(QList<int>& saraksts, int pavadzime);

// One line of the payment offer: the client's name right-aligned in 40 characters (a longer name
// whole), two blanks and the key right-aligned in 10, so the key is always the last ten characters;
// ticked when the waybill's payment kind is below 3. A key without its waybill or client is still
// offered, with an empty name, ticked.
struct ApmaksasPiedavajums {
    int pavadzime = 0;
    QString klients;
    QString teksts;
    bool atzimets = false;
};
std::vector<ApmaksasPiedavajums> ApmaksaiPiedavat(db::Connection& c, const QList<int>& saraksts);
// The waybill key of an offer line (its last ten characters), 0 when they are no number.
int PiedavajumaPavadzime(const QString& teksts);
