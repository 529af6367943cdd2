/*
 * Turns three text columns of a goods group into rows and back, and formats the rows for a list.
 * The reading functions split the text into entries and fetch names from the database; for the two
 * department lists they drop entries whose department is gone, so reading a text and writing it
 * again can shorten it. The writing and line functions need no database. Nothing is kept between
 * calls, so the caller holds the rows.
 */
#include "Klasifikatori/preces/PrGrupasSaraksti.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace {

// The table name goes straight into the SQL text, so pass only fixed literals such as "N_DEPART";
// the key is bound as a parameter.
QString nosaukumsPecAtslegas(db::Connection& c, const char* tabula, int isn) {
    return db::scalar<QString>(
        c, QStringLiteral("SELECT GNOS FROM %1 WHERE ISN = :ISN").arg(QLatin1String(tabula)), {{"ISN", isn}});
}

bool irNodala(db::Connection& c, int isn) {
    return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE ISN = :ISN"),
                           {{"ISN", isn}}) > 0;
}

// Unreadable text gives 0, which the callers take as no department (the entry is dropped) or as no
// particular supplier.
int veselsSkaitlis(const QString& t) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The stored entries between the "|" marks; the part after the last mark is no entry.
QStringList ieraksti(const QString& teksts) {
    // split() returns at least one part even for an empty text, so removeLast() has something to
    // remove. "12,5.00|" splits into "12,5.00" and "", and the empty tail goes.
    QStringList d = teksts.split(QLatin1Char('|'));
    d.removeLast();
    // Entries with a mark on both sides meet as "||", which leaves empty parts between them.
    d.removeAll(QString());
    return d;
}

} // namespace

std::vector<GrupasMaxAtlikums> MaxAtlikumiNolasit(db::Connection& c, const QString& teksts) {
    std::vector<GrupasMaxAtlikums> r;
    for (const QString& e : ieraksti(teksts)) {
        const qsizetype komats = e.indexOf(QLatin1Char(','));
        // An entry without a comma yields an empty key text, hence department 0, and is dropped by
        // the next line.
        const int nodala = veselsSkaitlis(e.left(komats < 0 ? 0 : komats));
        if (nodala <= 0 || !irNodala(c, nodala)) continue;
        r.push_back({nodala, nosaukumsPecAtslegas(c, "N_DEPART", nodala), e.mid(komats + 1)});
    }
    return r;
}

QString MaxAtlikumiTeksts(const std::vector<GrupasMaxAtlikums>& rindas) {
    QString t;
    // Rows without a department key are left out, since reading would drop them anyway. Department
    // 12 with " 5.00 " gives "12,5.00|".
    for (const GrupasMaxAtlikums& r : rindas)
        if (r.nodala > 0)
            t += QString::number(r.nodala) + QLatin1Char(',') + r.summa.trimmed() + QLatin1Char('|');
    return t;
}

QString MaxAtlikumaRinda(const GrupasMaxAtlikums& r) {
    return core::format(u"%-35s|%10s", {r.nodalasNosaukums, r.summa});
}

std::vector<GrupasMinUzcenojums> MinUzcenojumiNolasit(db::Connection& c, const QString& teksts) {
    std::vector<GrupasMinUzcenojums> r;
    for (const QString& e : ieraksti(teksts)) {
        const qsizetype k1 = e.indexOf(QLatin1Char(','));
        if (k1 < 0) continue;
        const qsizetype k2 = e.indexOf(QLatin1Char(','), k1 + 1);
        GrupasMinUzcenojums u;
        u.nodala = veselsSkaitlis(e.left(k1));
        // A length of -1 takes the rest of the text when there is no second comma. For "3,7,
        // 5.00" the commas are at 1 and 3, so the supplier is mid(2, 1) = "7" and the percent is
        // "5.00" after trimming.
        u.klients = veselsSkaitlis(e.mid(k1 + 1, k2 < 0 ? -1 : k2 - k1 - 1));
        if (u.nodala <= 0 || !irNodala(c, u.nodala)) continue;
        u.nodalasNosaukums = nosaukumsPecAtslegas(c, "N_DEPART", u.nodala);
        if (u.klients > 1) u.klientaNosaukums = nosaukumsPecAtslegas(c, "N_KLIENT", u.klients);
        u.procents = k2 < 0 ? QString() : e.mid(k2 + 1).trimmed();
        r.push_back(u);
    }
    return r;
}

QString MinUzcenojumiTeksts(const std::vector<GrupasMinUzcenojums>& rindas) {
    QString t;
    // Each entry carries its own opening and closing mark, unlike the amounts above; ieraksti()
    // copes with both forms.
    for (const GrupasMinUzcenojums& r : rindas)
        t += core::format(u"|%d,%d,%6s|", {r.nodala, r.klients, r.procents});
    return t;
}

QString MinUzcenojumaRinda(const GrupasMinUzcenojums& r) {
    // The names are cut to the column widths, so a long name does not push the marks after it out
    // of place.
    return core::format(u"%-20s|%-22s|%6s         |%d,%d,%6s",
                        {r.nodalasNosaukums.left(20), r.klients > 1 ? r.klientaNosaukums.left(22) : QString(),
                         r.procents, r.nodala, r.klients, r.procents});
}

bool MinUzcenojumsJauIr(const std::vector<GrupasMinUzcenojums>& rindas, int nodala, int klients) {
    // A line for all suppliers under key 0 never counts as already present.
    if (klients <= 0) return false;
    for (const GrupasMinUzcenojums& r : rindas)
        if (r.nodala == nodala && r.klients == klients) return true;
    return false;
}

std::vector<ObligatsLauks> ObligatieLauki(db::Connection& vardnica, db::Connection& c,
                                          const QString& teksts) {
    std::vector<ObligatsLauks> r;
    // The marks on both sides make this a whole-name test: "|GNOS|" is not found in "|GNOS2|".
    const auto atzimets = [&teksts](const QString& vards) {
        return teksts.contains(QLatin1Char('|') + vards + QLatin1Char('|'));
    };
    db::Query d(vardnica, QStringLiteral("SELECT FIELD_DESC, FIELD_NAME FROM D_KLPREC WHERE FIELD_DESC > '' "
                                         "AND FIELD_NAME NOT CONTAINING '(' AND FIELD_NAME <> 'D_KLPREC' "
                                         "ORDER BY FIELD_DESC"));
    for (d.open(); !d.eof(); d.next()) {
        const QString vards = d.field(1).asString().trimmed();
        r.push_back({d.field(0).asString().trimmed(), vards, atzimets(vards)});
    }
    db::Query a(c, QStringLiteral("SELECT DISTINCT GNOS FROM O_ATRIBUTI ORDER BY GNOS"));
    bool pirmais = true;
    for (a.open(); !a.eof(); a.next()) {
        const QString vards = a.field(0).asString();
        // The heading is added together with the first attribute, so a list without attributes has
        // no heading either.
        if (pirmais) {
            if (vards.isEmpty()) break;
            r.push_back({QStringLiteral("--- Atribūti ---"), QString(), false});
            pirmais = false;
        }
        // The prefix keeps an attribute apart from a goods field of the same name, as both are
        // stored in one text.
        const QString atr = QStringLiteral("ATRIBUTS_") + vards;
        r.push_back({vards, atr, atzimets(atr)});
    }
    return r;
}

QString ObligatoLaukuTeksts(const std::vector<ObligatsLauks>& lauki) {
    QString t;
    // The text is built from the list alone: a name stored earlier that is no longer among the
    // rows is not written again.
    for (const ObligatsLauks& l : lauki)
        if (l.atzimets) t += QLatin1Char('|') + l.vards + QLatin1Char('|');
    return t;
}

QString ObligataLaukaRinda(const ObligatsLauks& l) {
    return l.apraksts + QString(50, QLatin1Char(' ')) + QLatin1Char('|') + l.vards;
}
