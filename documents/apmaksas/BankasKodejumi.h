#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>

// Payment-detail codes: a code on a bank line names its client (and a project), kept as
// "code|client|project|" lines in one settings column.

struct Kodejums {
    QString kods;
    int klients = 0, projekts = 0;
};

// The entries of the stored text, in the order of adding.
QList<Kodejums> KodejumiNoTeksta(const QString& teksts);
QString LasitKodejumuTekstu(db::Connection& c);
// A list line: code, client's and project's names in columns of 20, 40 and 40.
QString KodejumaRinda(const QString& kods, const QString& klients, const QString& projekts);
// The code of a list line: the text before its first blank.
QString KodsNoRindas(const QString& rinda);

// Each reads the column under lock and writes it back in one unit; a refusal comes back as a message
// (empty when done).
// Keeping the codes is part of booking payments: both refused (the refusal's words) unless `l` may make them.
QString PievienotKodejumu(db::Connection& c, const Lietotajs& l, const QString& kods, int klients,
                          int projekts);
QString DzestKodejumu(db::Connection& c, const Lietotajs& l, const QString& kods);
