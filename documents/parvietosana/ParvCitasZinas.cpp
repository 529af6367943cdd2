/*
 * Reads the additional head fields of one transfer and takes apart the text that holds the
 * write-off commissions. That text has one commission per line, the name first and then the
 * members, separated by '|' and closed by a line feed.
 */
#include "common/data/Vaicajumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/Query.h"
#include "sesija/Vaicajumi.h"

// An unknown transfer gives the default values, not an error.
ParvCitasZinas ParvLasitCitasZinas(TMainFormDati& sesija, int isn) {
    ParvCitasZinas z;
    db::Query q(GalvenaisSavienojums(sesija),
                QStringLiteral("SELECT QUIVO_EXPORT, ALK_PZ, PZ_BLOK, D365_READY, VIA3L_READY, ISPAVOUT, "
                               "REKVIZITIFROM, PASUT_NR, KOMENTARS, NORAKST_KOMIS, PREC_DEB, PREC_KRED, "
                               "PRPVN_DEB, PRPVN_KRED, IEP_D, IEP_K, IEPPVN_D, IEPPVN_K FROM O_PARPAV WHERE "
                               "ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return z;
    // Flags are stored as text; anything but T, null included, reads as false.
    const auto t = [&](int i) { return q.field(i).asString().trimmed() == QLatin1String("T"); };
    z.QuivoExport = t(0);
    z.AlkPz = t(1);
    z.PzBlok = t(2);
    z.D365Gatavs = t(3);
    z.Via3lGatavs = t(4);
    z.IzrakstitaVisa = q.field(5).asInt() > 0;
    z.RekvizitiFrom = q.field(6).asInt();
    // The order must match columns 7 to 17 of the query.
    QString* teksti[] = {&z.PasutNr,   &z.Komentars, &z.NorakstKomis, &z.PrecDeb, &z.PrecKred, &z.PrpvnDeb,
                         &z.PrpvnKred, &z.IepD,      &z.IepK,         &z.IeppvnD, &z.IeppvnK};
    for (int i = 0; i < 11; ++i)
        *teksti[i] = q.field(7 + i).asString();
    return z;
}

// From "A|x|y\nB|z\n" it returns A and B. Reading stops when no '|' remains or the line has no
// end.
QStringList ParvKomisijas(const QString& teksts) {
    QStringList r;
    QString t = teksts;
    while (t.contains(u'|')) {
        r << t.left(t.indexOf(u'|'));
        const qsizetype lf = t.indexOf(u'\n');
        if (lf < 0) break;
        t = t.mid(lf + 1);
    }
    return r;
}

// For A in "A|x|y\nB|z\n" it returns x and y. An empty or unknown name gives an empty list.
QStringList ParvKomisijasLocekli(const QString& teksts, const QString& nosaukums) {
    QStringList r;
    const qsizetype i = teksts.indexOf(nosaukums + u'|');
    if (nosaukums.isEmpty() || i < 0) return r;
    QString t = teksts.mid(i);
    t = t.mid(t.indexOf(u'|') + 1);
    // only the commission's own line, and only when it ends
    t = t.left(t.indexOf(u'\n') + 1);
    while (!t.isEmpty() && (t.contains(u'|') || t.contains(u'\n'))) {
        const QChar sep = t.contains(u'|') ? u'|' : u'\n';
        QString v = t.left(t.indexOf(sep));
        if (v.endsWith(u'\r')) v.chop(1);
        r << v;
        t = t.mid(t.indexOf(sep) + 1);
    }
    return r;
}
