/*
 * Builds the goods filter of the analysis windows, fills their pick lists and keeps their grid
 * sort. PrecuAtlasesNosacijums turns a PrecuAtlase into a bound condition, and
 * PrecuAtlasesKolonnas lists the columns such a condition may name, so a column added to one
 * belongs in the other. Vienumi writes list entries as text with the key behind a bar, and
 * NodalasAtslega reads that key back. KartotPecVirsraksta changes a sort on a click and
 * KartosanasTeksts renders it as SQL.
 */
#include "reports/ramis/PrecuAtlase.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"

QString NavPiegadatajaTeksts() {
    return QStringLiteral("Nav izvēlēts piegādātājs !!! Izvēlieties piegādātāju vai atzīmējiet \"Visi\".");
}

db::ColumnList PrecuAtlasesKolonnas() {
    db::ColumnList k;
    for (const char* c : {"N_KLPREC.ARTIKULS", "N_KLPREC.ARTIKULS2", "N_KLPREC.ARTIKULS6",
                          "N_KLPREC.ARTIKULS7", "N_PRGRUP.ISPARENT", "N_KLPREC.ISPRGRUPA",
                          "N_KLPREC.ISPRKLIENT", "O_PAVADZ.ISKLIENT", "O_PAVADZ.ISNODALA"})
        k.add(QString::fromLatin1(c));
    return k;
}

db::Condition PrecuAtlasesNosacijums(const PrecuAtlase& a, const QString& piegadatajaKolonna) {
    // Checked before anything is built, so a cleared "Visi" without a supplier stops the load
    // instead of querying for key 0.
    if (!a.visiPiegadataji && a.piegadatajs <= 0) throw core::Error(NavPiegadatajaTeksts());
    db::Condition c;
    if (!a.meklet.isEmpty()) {
        std::vector<db::Term> vai;
        for (const char* k :
             {"N_KLPREC.ARTIKULS2", "N_KLPREC.ARTIKULS", "N_KLPREC.ARTIKULS7", "N_KLPREC.ARTIKULS6"})
            vai.push_back({QString::fromLatin1(k), db::Op::Containing, {a.meklet}});
        // The four article columns form one OR group; added singly they would all have to contain
        // the search text.
        c.addAnyOf(std::move(vai));
    }
    AtlasesNosacijums(c, QStringLiteral("N_PRGRUP.ISPARENT"), a.kategorijas);
    AtlasesNosacijums(c, QStringLiteral("N_KLPREC.ISPRGRUPA"), a.grupas);
    if (!a.visiPiegadataji) c.add(piegadatajaKolonna, db::Op::Equal, {a.piegadatajs});
    return c;
}

namespace {

// With tuksumi 100 a row (7, "Piens") becomes "Piens", 100 blanks, "|7". The entries in sakums
// carry no bar and stay in front.
QStringList Vienumi(db::Connection& c, const QString& sql, int tuksumi, QStringList sakums) {
    db::Query q(c, sql);
    const QString atstarpes(tuksumi, QLatin1Char(' '));
    for (q.open(); !q.eof(); q.next())
        sakums << q.field(1).asString() + atstarpes + QLatin1Char('|') +
                      QString::number(q.field(0).asInt64());
    return sakums;
}

} // namespace

QStringList KategorijuVienumi(db::Connection& c) {
    return Vienumi(
        c,
        QStringLiteral("SELECT N_PRGRUP.ISN, N_PRGRUP.GNOS FROM N_PRGRUP WHERE N_PRGRUP.ISN != 1 AND "
                       "N_PRGRUP.ISPARENT = 0 ORDER BY N_PRGRUP.GNOS"),
        100, {QStringLiteral("Visas kategorijas"), QStringLiteral("Atlasītās kategorijas")});
}

QStringList GrupuVienumi(db::Connection& c) {
    return Vienumi(
        c,
        QStringLiteral("SELECT N_PRGRUP.ISN, N_PRGRUP.GNOS FROM N_PRGRUP WHERE N_PRGRUP.ISN != 1 AND "
                       "N_PRGRUP.ISPARENT != 0 ORDER BY N_PRGRUP.GNOS"),
        200, {QStringLiteral("Visas preču grupas"), QStringLiteral("Atlasītās preču grupas")});
}

QStringList NodaluVienumi(db::Connection& c) {
    return Vienumi(
        c,
        QStringLiteral("SELECT N_DEPART.ISN, N_DEPART.GNOS FROM N_DEPART WHERE N_DEPART.SORTIMENTS = 'T' "
                       "ORDER BY N_DEPART.GNOS"),
        100, {});
}

qint64 NodalasAtslega(const QString& vienums) {
    const qsizetype i = vienums.indexOf(QLatin1Char('|'));
    if (i < 0) return 0;
    bool ok = false;
    const qint64 k = vienums.mid(i + 1).section(QLatin1Char('|'), 0, 0).trimmed().toLongLong(&ok);
    return ok ? k : 0;
}

void KartotPecVirsraksta(Kartosana& k, const QString& lauks, bool aprekinats) {
    // The default is set before the comparison below, so a first click on PRECE itself flips it at
    // once and gives descending.
    if (k.lauks.isEmpty()) k = {QStringLiteral("PRECE"), Augosi};
    if (lauks.isEmpty() || aprekinats) return;
    if (lauks == k.lauks)
        k.virziens = k.virziens == Augosi ? Dilstosi : Augosi;
    else
        k = {lauks, Augosi};
}

QString KartosanasTeksts(const Kartosana& k, const QStringList& lauki, const QString& noklusetais) {
    // A field name cannot be a bound parameter, so it enters the SQL only when it is in lauki.
    const QString lauks = lauki.contains(k.lauks) ? k.lauks : noklusetais;
    const QString virziens = k.virziens == Dilstosi ? Dilstosi : k.virziens == Augosi ? Augosi : QString();
    return QStringLiteral(" ORDER BY ") + lauks + virziens;
}
