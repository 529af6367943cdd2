#pragma once
#include "platform/db/Condition.h"

#include <QString>
#include <utility>
#include <vector>

class QWidget;
class TAtskaitesForma;
namespace db {
class Connection;
}

// The departments a report runs for one by one: those the condition on N_DEPART.ISN keeps (all when it
// is empty), by key, with their names.
std::vector<std::pair<int, QString>> AtlasitasNodalas(db::Connection& c, const db::Condition& nodalasIsn);

// A department's name as it may stand in a file name inside the report folder: no separators, no
// drive colon, no "..", never empty.
QString FailaVardaDala(const QString& nosaukums);

// The turnover-by-departments chain: the form runs once for all chosen departments (none chosen: every
// department) into "ApgrPaNodalam_Kop.XLSX", then once per department into its own file, each preview
// returning when closed. The form takes its departments as NodalasWhere (documents' ISNODALA) and
// NodalasIsnWhere (N_DEPART.ISN), its file as the option IzvadesFails; `nodalas` and `nodalasIsn` are the
// same choice on those two columns.
void SkatitPaNodalam(TAtskaitesForma& f, QWidget* owner, db::Connection& c, const db::Condition& nodalas,
                     const db::Condition& nodalasIsn, const QString& nodaluTeksts);
