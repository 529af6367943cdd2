#pragma once
#include "platform/db/Condition.h"
#include "platform/net/SftpClient.h"
#include "platform/ui/Busy.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// A week's sales for the market-research service: three '|'-separated text files (sales by goods and
// department, the goods' barcodes, the departments), code page 1257 with CR LF, named by the ISO week
// of the first day and that day's calendar year. Departments marked NIELSEN_NESUTIT are in none.
struct NielsenDarbs {
    QDate no, lidz;        // both days whole
    db::Condition nodalas; // the selection's departments (ISNODALA): the sales file only
    QString mape;          // the output folder
};

// "ZOVADE_1_2024.TXT", "EAN_1_2024.TXT", "NODALAS_1_2024.TXT" for a period from 30.12.2024.
QStringList NielsenFailuVardi(const QDate& no);

// Writes the three files into the folder; their paths, in that order. core::Error when one cannot be
// written (those already written stay). A stop asked through `gaita` (checked per row) leaves the file
// being written as it was: each file takes its name only when whole.
QStringList RakstitNielsenFailus(db::Connection& c, const NielsenDarbs& d,
                                 ui::IProgress& gaita = ui::noProgress());

// The service's place as the window keeps it: a host (":port" when not the default) and optionally the
// folder from its first "/".
struct NielsenVieta {
    QString host, mape;
};
NielsenVieta NielsenVietaNo(const QString& teksts);

// The service's SFTP port unless the place names another.
constexpr int kNielsenPorts = 46422;

// Uploads the files into the place's folder, in their order; core::Error at the first that fails. A stop
// asked through `gaita` falls between two files.
void SutitNielsenFailus(const QString& vieta, const QString& lietotajs, const QString& parole,
                        const QString& atslega, const QStringList& faili,
                        ui::IProgress& gaita = ui::noProgress());
