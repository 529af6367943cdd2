#pragma once
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"
#include "platform/report/Report.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/ramis/RezultataKolonnas.h"

#include <QDate>
#include <QStringList>

#include <utility>
#include <vector>

// The sales forms' usual selection captions in their print order: departments, client groups, clients,
// agents, goods groups, the three extra groups, goods.
const std::vector<std::pair<const char*, const char*>>& RealizAtlasesEtiketes();

// A run of a sales-by-months form: the returns label and the captions MEN_1TXT … of its month columns.
void RealizMenesuVirsraksti(rep::Report& r, bool nemtAtgriesanu, const QDate& no, const QDate& lidz,
                            int kolonnas);
// Its parameters: DATNO (01.01.1900 when goods without sales are shown too, so their older rows come
// and fill no month), DATLIDZ and the statement's own.
void RealizParametri(db::DataSet& ds, bool ariBezRealizacijas, const QDate& no, const QDate& lidz,
                     const db::Params& parametri);

// The columns the selection names in a query of sales lines (O_PAVOUT, O_PRCOUT, N_KLPREC, N_KLIENT):
// the waybill's department, goods group, client, goods and the three extra groupings.
db::ColumnList RealizRinduKolonnas();
// The same with the column names a hub's sales tab gives: the waybill's department, client and agent
// under their own names and bare, the client's group.
db::ColumnList RealizKlientuKolonnas();
