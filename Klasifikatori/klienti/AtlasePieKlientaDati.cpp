/*
 * Builds the checklists of agents, users and goods groups, and turns the ticked items back into
 * the text that is stored. Reading takes the rows from the database and ticks those found in the
 * stored list; writing joins the ticked ones again. Two list forms are in use, entries each ended
 * by a comma and keys each set between bars, and every reader must be paired with the writer of
 * its own form.
 */
#include "Klasifikatori/klienti/AtlasePieKlientaDati.h"
#include "common/helpers/Kodesana.h"
#include "platform/db/Query.h"
#include <algorithm>

namespace {

bool atlIrSkaitlis(const QStringList& ieraksti, qint64 atslega) {
    // an entry that is not a whole number matches nothing
    for (const QString& e : ieraksti) {
        bool ok = false;
        // A failed conversion yields 0, so without the ok test a text such as "abc" would match
        // key 0. The conversion stands on the left because it has to fill ok before ok is read.
        if (e.trimmed().toLongLong(&ok) == atslega && ok) return true;
    }
    return false;
}

// The query must give the key as its first column and the text as its second, since they are read
// by position.
std::vector<AtlasesVienums> atlLasit(db::Connection& c, const QString& sql, const db::Params& p) {
    std::vector<AtlasesVienums> v;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        v.push_back({q.field(0).asInt64(), q.field(1).asString(), false});
    return v;
}

} // namespace

QStringList KomatuSarakstaIeraksti(const QString& saraksts) {
    QStringList e = saraksts.split(QLatin1Char(','));
    // "5,12," splits into "5", "12" and an empty tail, which is dropped. "5,12" without the last
    // comma yields only "5". Splitting an empty text still gives one entry, so there is always one
    // to remove.
    e.removeLast();
    return e;
}

namespace {
// Every row of a fixed query, ticked when a whole-number entry of the comma list equals its key.
std::vector<AtlasesVienums> atlKomatuAtlase(db::Connection& c, const QString& sql, const QString& saraksts) {
    auto v = atlLasit(c, sql, {});
    const QStringList ieraksti = KomatuSarakstaIeraksti(saraksts);
    for (AtlasesVienums& a : v)
        a.atzimets = atlIrSkaitlis(ieraksti, a.atslega);
    return v;
}
} // namespace

std::vector<AtlasesVienums> AgentuAtlase(db::Connection& c, const QString& saraksts) {
    return atlKomatuAtlase(c, QStringLiteral("SELECT ISN, GNOS FROM N_AGENTS ORDER BY GNOS"), saraksts);
}

// Names are decoded first, because both the sorting and the ticking work on the readable form. The
// match is exact, with case and blanks counted.
std::vector<AtlasesVienums> LietotajuAtlase(db::Connection& c, const QString& saraksts) {
    std::vector<AtlasesVienums> v;
    db::Query q(c, QStringLiteral("SELECT GNOS FROM O_USERS"));
    for (q.open(); !q.eof(); q.next())
        v.push_back({0, DekodetTekstu(q.field(0).asString()), false});
    // by the names as shown, not by their stored scrambled form
    std::stable_sort(v.begin(), v.end(),
                     [](const AtlasesVienums& a, const AtlasesVienums& b) { return a.teksts < b.teksts; });
    const QStringList ieraksti = KomatuSarakstaIeraksti(saraksts);
    for (AtlasesVienums& a : v)
        a.atzimets = ieraksti.contains(a.teksts);
    return v;
}

std::vector<AtlasesVienums> KlientaPrecuGrupuAtlase(db::Connection& c, qint64 klients,
                                                    const QString& saraksts) {
    // DISTINCT folds the many delivery lines of one group into one item; groups of equal name are
    // ordered by key.
    auto v = atlLasit(
        c,
        QStringLiteral("SELECT DISTINCT G.ISN, G.GNOS FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ=H.ISN "
                       "JOIN N_KLPREC P ON P.ISN=L.ISPRECE JOIN N_PRGRUP G ON G.ISN=P.ISPRGRUPA "
                       "WHERE H.ISKLIENT=:K ORDER BY 2, 1"),
        {{"K", klients}});
    // The bars on both sides keep key 1 from matching inside "|12|".
    for (AtlasesVienums& a : v)
        a.atzimets = saraksts.contains(QLatin1Char('|') + QString::number(a.atslega) + QLatin1Char('|'));
    return v;
}

std::vector<AtlasesVienums> PrecuGrupuAtlase(db::Connection& c, const QString& saraksts) {
    return atlKomatuAtlase(c, QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP ORDER BY GNOS"), saraksts);
}

// Keys 5 and 12 give "5,12,"; the comma after the last entry is needed, as KomatuSarakstaIeraksti
// drops what follows the final comma. Items without a positive key are left out.
QString KomatuSarakstsNoAtslegam(const std::vector<AtlasesVienums>& vienumi) {
    QString t;
    for (const AtlasesVienums& a : vienumi)
        if (a.atzimets && a.atslega > 0) t += QString::number(a.atslega) + QLatin1Char(',');
    return t;
}

QString KomatuSarakstsNoTekstiem(const std::vector<AtlasesVienums>& vienumi) {
    QString t;
    for (const AtlasesVienums& a : vienumi)
        if (a.atzimets) t += a.teksts + QLatin1Char(',');
    return t;
}

// Each key brings both of its bars, so 3 and 12 give "|3||12|", the form KlientaPrecuGrupuAtlase
// searches.
QString SvitruSarakstsNoAtslegam(const std::vector<AtlasesVienums>& vienumi) {
    QString t;
    for (const AtlasesVienums& a : vienumi)
        if (a.atzimets) t += QLatin1Char('|') + QString::number(a.atslega) + QLatin1Char('|');
    return t;
}
