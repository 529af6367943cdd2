/*
 * Finds the number a register's counter starts from and writes a counter value the way its series
 * does. A counter above 0 is kept with its series; otherwise the start is one past the greatest
 * whole number found. That is read without the range's lock, so two workstations can get the same
 * start.
 */
#include "common/numbering/SakumaNumurs.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/db/Sql.h"
#include <limits>

SakumaNumurs RegistraSakumaNumurs(db::Connection& c, NumuretaTabula t, int skaititajs,
                                  const QString& serija) {
    if (skaititajs > 0) return {skaititajs, serija};
    const int tabula = int(t);
    // the table names come from this fixed list only
    const char* nosaukums = t == NumuretaTabula::Atgriezsana    ? "O_ATGPAV"
                            : t == NumuretaTabula::Parvietosana ? "O_PARPAV"
                            : t == NumuretaTabula::Pasutijums   ? "O_PASPAV"
                                                                : "O_PRATL_PAV";
    SakumaNumurs n{1, serija};
    const bool arSerijam = t != NumuretaTabula::Inventarizacija && t != NumuretaTabula::Parcenosana;
    if (arSerijam && n.Serija.isEmpty())
        n.Serija = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 PZ_SERIJA FROM %1 ORDER BY ISN DESC")
                                              .arg(QLatin1String(nosaukums)));
    db::Params p;
    // Still empty when the newest document has no series; the search then has no series bounds.
    const bool arSeriju = arSerijam && !n.Serija.isEmpty();
    if (arSeriju) {
        // compared over the column's width, as the numbering indexes pad it
        QString s = n.Serija;
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        if (s.size() > 30) return n;
        s = s.leftJustified(30, QLatin1Char(' '));
        // Series "AB" is bounded by "AB", 28 blanks and 20 zeros below, 20 nines above.
        p.set(QStringLiteral("NO"), s + QString(20, QLatin1Char('0')));
        p.set(QStringLiteral("LIDZ"), s + QString(20, QLatin1Char('9')));
    }
    bool ok = false;
    const qint64 lielakais = db::scalar<QString>(c, PZLielakaNumuraSql(tabula, arSeriju), p).toLongLong(&ok);
    // INT_MAX is excluded because adding 1 would overflow; an empty result fails the conversion
    // and leaves 1.
    if (ok && lielakais >= 0 && lielakais < std::numeric_limits<int>::max())
        n.Skaititajs = int(lielakais + 1);
    return n;
}

QString RegistraNumurs(db::Connection& c, NumuretaTabula t, int skaititajs, const QString& serija) {
    const QString numurs = QString::number(skaititajs);
    // The plain digits also serve as the fallback form, so 4 stays "4" in a series without whole
    // numbers.
    return NumursKaSerija(c, int(t), numurs, serija, numurs);
}
