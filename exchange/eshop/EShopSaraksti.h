#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// One list file of the lists job: its name, the process-list texts before and after, and its lines.
struct SarakstaFails {
    QString vards;
    QString pirms, pec;
    QStringList rindas;
};

// The vehicle, extra group and agent lists (WWW_Masina.XML, WWW_Papildgrup1-3.XML, WWW_Agents.XML)
// as the shop reads them, all read in one read-only transaction, each handed to `katrs` as soon as it
// is built (an error in a later list leaves the earlier ones sent); `tagad` stamps each root line and
// `statuss` gets "Mašīnas 3/25" per row.
void MazieSaraksti(db::Connection& c, bool utf8, const std::function<QDateTime()>& tagad,
                   const std::function<void(const QString&)>& statuss,
                   const std::function<void(SarakstaFails&)>& katrs);
