#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}
struct KasesVide;

// StrongPoint point-of-sale sales: the day's RIV_SALES_D EIP files of the department's POS folder,
// their I07 sale records booked into the open waybill through the sales writer.

struct StrongPointIeraksts {
    QString kods; // the goods key as written (a whole number loses its leading zeros)
    double summa = 0, daudzums = 0, pvn = 0;
};
// The I07 records of a file, in order, up to the first of an empty code; a field whose tag line is
// missing reads as 0. core::Error naming the file and the record's line for a file that is not
// tagged, a record cut (opened and not closed) or a last line without its line end (the file cut),
// a code that is no goods key, a number that is none (the workstation's decimal separator) or out of
// bounds.
std::vector<StrongPointIeraksts> LasitStrongPoint(const QByteArray& baiti,
                                                  const QString& fails = QStringLiteral("RIV_SALES.EIP"));
// The day's sales files of the folder (names holding "RIV_SALES_D" + yyyymmdd + "_"), by name.
QStringList StrongPointFaili(const QString& mape, const QDate& diena);

struct StrongPointRezultats {
    int gramatotas = 0;
    QStringList nezinamas; // the unknown-sales list's lines
    QString kluda;         // the failure that stopped the run, with the code being handled
};
// Books the files' records into the waybill as one unit committed once: goods by key, the price
// from the record's amount and VAT (0 for quantity 0 or IMPPOSCENA0 goods, which the writer
// prices), stock moved. A failing record stops the run; what came before it is kept. `sakt` runs
// first inside the unit (the booked files' record).
StrongPointRezultats GramatotStrongPoint(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                         const std::vector<StrongPointIeraksts>& ieraksti,
                                         const std::function<void(const QString&)>& statuss = {},
                                         const std::function<void()>& sakt = {});
// The whole reception of kind 23 for the waybill, reporting through `v`.
void NolasitStrongPoint(db::Connection& c, qint64 pavadzime, const KasesVide& v);
