/*
 * Moves the transfer list to the first row that matches a date, a number or a department, opening
 * the list first if it is closed.
 */
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"

bool ParvMekletSaraksta(db::DataSet& saraksts, ParvMeklesana veids, const QString& teksts, int nodala) {
    if (!saraksts.active()) saraksts.open();
    switch (veids) {
    case ParvMeklesana::Datums: {
        // Text that is no date throws, so the caller can tell it from a date with no match, which
        // returns false.
        const QDate d = core::parseDate(teksts.trimmed());
        if (!d.isValid())
            throw core::Error(QStringLiteral("'%1' nav pareizs datums !!!").arg(teksts.trimmed()));
        // DATUMS may carry a time: the day is what the clerk typed
        for (int r = 0; r < saraksts.count(); ++r)
            if (saraksts.value(r, u"DATUMS").toDateTime().date() == d) {
                saraksts.setRow(r);
                return true;
            }
        return false;
    }
    case ParvMeklesana::Numurs:
        // The start of a number is enough and case is ignored: "pv-1" finds "PV-12".
        return saraksts.locate(u"NR_PAVADZ", teksts, db::DataSet::CaseInsensitive | db::DataSet::PartialKey);
    case ParvMeklesana::NodalaNo:
        return saraksts.locate(u"ISNODALANO", nodala);
    case ParvMeklesana::NodalaUz:
        return saraksts.locate(u"ISNODALAUZ", nodala);
    }
    return false;
}
