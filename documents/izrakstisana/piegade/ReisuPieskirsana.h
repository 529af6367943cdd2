#pragma once
#include "platform/db/Condition.h"
#include <QDate>
#include <QString>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}
class TAtlasesRezultati;

// Which vehicle, driver or trip (a row of N_MASINA) the sales and transfer waybills of a period
// travel with, and moving chosen waybills to another one.

// The list query for the period (both days included) and the selection dialog's results: the
// sales waybills, and the transfers only while no client, client group or agent is chosen (a
// transfer has none of them). The conditions are the ones the list applied, kept for the trip
// summary; a build without transfers leaves `parvWhere` as the caller had it.
struct ReisuSaraksts {
    QString sql;
    db::Params params;
    db::Condition pavadzWhere, parvWhere;
    bool arParvietojumiem = false;
};
ReisuSaraksts ReisuSarakstaVaicajums(const QDate& no, const QDate& lidz, const TAtlasesRezultati* atlase,
                                     const db::Condition& ieprParvWhere = {});

// One listed document: FLAG 1 a sales waybill (O_PAVOUT), 2 a transfer (O_PARPAV).
struct ReisaDokuments {
    qint64 isn = 0;
    int flag = 1;
    QString numurs;
    QDate datums;
};
// Points every document at the vehicle and writes its "L" log row, all as one save: a failure
// leaves every document as it was and throws.
void MainitReisu(db::Connection& c, TMainFormDati& sesija, const std::vector<ReisaDokuments>& dokumenti,
                 qint64 masina);
