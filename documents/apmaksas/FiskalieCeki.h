#pragma once
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Fiscal receipts of a payment: the command file s3010.txt for the cash register's command-file
// driver, written into the driver's folder, and the driver run from there.

struct Apmaksa;
struct Lietotajs;

// The receipt kinds of the register's menu.
enum class CekaVeids {
    Pardosana = 1,           // sale of the payment
    Storno = 2,              // its return
    DrosibasNaudaOptima = 3, // deposit taken, register department 10
    AtgrDrosibasNaudaOptima = 4,
    DrosibasNaudaChd = 5, // deposit taken, register department 8
    AtgrDrosibasNaudaChd = 6,
};

struct CekaFails {
    QString mape;       // the driver folder
    QStringList rindas; // the commands
    QString atteikums;  // a refusal: nothing to write
};
// The receipt of the payment as the register holds it (saved or being entered), for user `l`: refused
// (TiesibuAtteikums) before anything is read unless the rights table lets `l` print receipts. The
// register records sales, so a sale or a deposit taken on a payment the firm made is refused with
// the reason in `atteikums`, and so is a STORNO of one, unless that payment is a refund to a buyer.
CekaFails SagatavotCeku(db::Connection& c, const Lietotajs& l, const Apmaksa& a, CekaVeids veids);

// The driver program in the folder, a workstation setting ("3010s.bat" unless set).
QString KasesDraiveris();
void IestatitKasesDraiveri(const QString& programma);
// Writes s3010.txt and runs the driver from its folder by argument list, waiting for it, for user `l`:
// refused (TiesibuAtteikums) as SagatavotCeku is. The receipt's refusal, or a message when the file
// cannot be written (the driver is then not run); empty otherwise.
QString IzsistCeku(const Lietotajs& l, const CekaFails& f);
