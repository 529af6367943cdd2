#pragma once
#include <QByteArray>
#include <QString>

namespace db {
class Connection;
}
struct Lietotajs;

// The service's XML document of an order (kind 1, O_PASPAV, "ORDER_" + number + series + ".XML") or a
// sales waybill (kind 2, O_PAVOUT, "PZ_..."): one element a line, CR LF, Windows-1257, values as the
// workstation writes them and escaped. The name passes DrossFailaVards.
struct DravexDokuments {
    QString vards;
    QByteArray saturs;
};
// Empty (told to the user) when a waybill's buyer has no exchange code.
DravexDokuments DravexDokumentaXml(db::Connection& c, int veids, int dokuments);

struct DravexKonts;
// Writes the document into `izvadesMape` (the report folder) and uploads it to the service's FTP
// server in active mode, into the order or waybill folder (the login folder when that is empty). An
// order is marked sent only after its upload. The written path; empty when nothing was written
// (told). core::Error when the upload fails: the order stays unmarked and the file stays.
// An order is refused (TiesibuAtteikums) before anything is written for a user who may not mark it sent.
QString SutitPasutijumuXML(db::Connection& c, const Lietotajs& l, const DravexKonts& k, int veids,
                           int dokuments, const QString& izvadesMape);
