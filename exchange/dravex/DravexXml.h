#pragma once
#include <QByteArray>
#include <QString>

namespace db {
class Connection;
}

// The service's XML document of an order (kind 1, O_PASPAV, "ORDER_" + number + series + ".XML") or a
// sales waybill (kind 2, O_PAVOUT, "PZ_..."): one element a line, CR LF, Windows-1257, values as the
// workstation writes them and escaped. The name passes DrossFailaVards.
struct DravexDokuments {
    QString vards;
    QByteArray saturs;
};
// Empty (told to the user) when a waybill's buyer has no exchange code.
DravexDokuments DravexDokumentaXml(db::Connection& c, int veids, int dokuments);
