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

// One line of the payment offer (the payment choice dialog shows it): the waybill, its client's name,
// ticked when the waybill's payment kind is below 3. A key without its waybill or client is still
// offered, with an empty name, ticked.
struct ApmaksasPiedavajums {
    int pavadzime = 0;
    QString klients;
    bool atzimets = false;
};
std::vector<ApmaksasPiedavajums> ApmaksaiPiedavat(db::Connection& c, const QList<int>& saraksts);
