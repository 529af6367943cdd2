/*
 * Prepares what a template needs to print a return: the label data of its lines, a one-line text
 * of the waybills it is split over, and the choice of filler by the file's extension. The line
 * order is resolved by AtgrRinduKartibasKolonna, so a stored grid order is checked against the
 * grid's own column map before it gets here.
 */
#include "documents/atgriezsana/AtgrSablons.h"
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Query.h"
#include <QFileInfo>

UzlimjuVaicajums AtgrSablonaDati(db::Connection& c, const Lietotajs& l, int atgriezsana,
                                 const QString& rinduKartiba) {
    const QString kolonna = AtgrRinduKartibasKolonna(rinduKartiba);
    QStringList kartiba;
    if (!kolonna.isEmpty()) kartiba << kolonna;
    // The line key closes the order, so lines equal in the chosen column still come in entry
    // order.
    kartiba << QStringLiteral("O_ATGPRC.ISN");
    return PlauktuZimjuDati(
        c, l, 2, db::Condition().add(QStringLiteral("O_ATGPAV.ISN"), db::Op::Equal, {db::Value(atgriezsana)}),
        kartiba);
}

QString AtgrSadalPaPZ(db::Connection& c, int atgriezsana) {
    QStringList d;
    db::Query q(c,
                QStringLiteral("SELECT NR_PAVADZ, DATUMS FROM O_ATGSADAL WHERE ISATGPAV = :H ORDER BY ISN"));
    q.setParam(u"H", atgriezsana);
    for (q.open(); !q.eof(); q.next())
        d << q.field(0).asString() + QLatin1Char('-') + core::dateText(q.field(1).asDate());
    return d.join(QLatin1Char(','));
}

AtgrSablonaVeids AtgrSablonaVeidsNo(const QString& fails) {
    const QString p = QFileInfo(fails).suffix().toUpper();
    if (p == u"DOCX" || p == u"DOC") return AtgrSablonaVeids::Word;
    return AtgrSablonaVeids::Dizainers;
}
