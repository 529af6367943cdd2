#include "Klasifikatori/klienti/KlientuEksports.h"
#include "common/output/Faili.h"
#include "platform/db/Query.h"
#include <QDir>
#include <QFile>

namespace {

// The table's columns in their order, without the secrets that never leave the database.
QString keKolonnas(db::Connection& c, const QString& tabula) {
    db::Query q(
        c, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME=:T "
                          "ORDER BY RDB$FIELD_POSITION"));
    q.setParam(u"T", tabula);
    QStringList k;
    for (q.open(); !q.eof(); q.next()) {
        const QString n = q.field(0).asString();
        if (n != QLatin1String("FTP_USERPASW") && n != QLatin1String("PINKODS")) k << n;
    }
    return k.join(QLatin1Char(','));
}

QString keEksports(db::Connection& c, const QString& mape, const char* tabula, const char* fails) {
    const QString cels = QDir(mape).filePath(QLatin1String(fails));
    QFile::remove(cels);
    // the table names are fixed by the two callers
    if (!OutputToXLSX(cels, QStringLiteral("SELECT %1 FROM %2 ORDER BY ISN")
                                .arg(keKolonnas(c, QLatin1String(tabula)), QLatin1String(tabula))))
        return {};
    return cels;
}

} // namespace

QString KlientiUzXLS(db::Connection& c, const QString& mape) {
    return keEksports(c, mape, "N_KLIENT", "Klienti.XLS");
}

QString StrukturvienibasUzXLSX(db::Connection& c, const QString& mape) {
    return keEksports(c, mape, "N_KL_STRV", "KlientuStrukturvienibas.XLSX");
}
