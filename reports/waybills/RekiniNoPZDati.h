#pragma once
#include <QDateTime>
#include <QtGlobal>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// One sales waybill put on an invoice: its key, its client's key, its date and its total with VAT.
struct RekinaPavadzime {
    qint64 isn = 0, klients = 0;
    QDateTime datums;
    double summa = 0;
};

// The invoice records ('RF' in O_MAKSDOK) of one run: one invoice per client key, numbered from
// `sakumaNr` in the order the clients first come, each waybill recorded under its client's number. The
// records these numbers held are replaced, all in one save; a number that holds records of another
// waybill stops the run before anything is written (core::Error naming it). Returns the invoices' count.
// Refused (TiesibuAtteikums) unless the user may edit sales waybills.
int RakstitRekinuIerakstus(db::Connection& c, const Lietotajs& l, int sakumaNr,
                           const std::vector<RekinaPavadzime>& pavadzimes);
