/*
 * Keeps a list of codes as text in one database column, turns that text into entries, and adds or
 * removes single entries. Both changes check the user's rights first and then go through
 * mainitKodejumus, which reads the text under lock, lets a lambda alter it and writes the whole
 * text back. They return a message to show, or an empty string when there is nothing to report.
 */
#include "documents/apmaksas/BankasKodejumi.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

namespace {

// The stored text, read under lock so that a concurrent change waits for this one.
QString kodejumiArSlegu(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT APM_KODEJUMS FROM N_ISI2 WITH LOCK"));
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

void rakstitKodejumus(db::Connection& c, const QString& teksts) {
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET APM_KODEJUMS = :T"));
    q.setParam(u"T", teksts);
    q.exec();
}

const QString aiznemts = QStringLiteral("Kodējumus šobrīd maina cits lietotājs, mēģiniet vēlreiz !!!");

// Runs one change of the stored text as one unit.
template <class F> QString mainitKodejumus(db::Connection& c, F mainit) {
    try {
        db::SaveScope save(c);
        // Read and write must share this scope: if the lock ended between them, an entry added
        // meanwhile by another user would be overwritten by the older text.
        rakstitKodejumus(c, mainit(kodejumiArSlegu(c)));
        save.commit();
    } catch (const db::Error& e) {
        // Only a lock conflict becomes a message for the user; other database errors go on to the
        // caller.
        if (e.isLockConflict()) return aiznemts;
        throw;
    }
    return QString();
}

} // namespace

QList<Kodejums> KodejumiNoTeksta(const QString& teksts) {
    QList<Kodejums> r;
    for (const QString& l : teksts.split(QLatin1Char('\n'))) {
        if (l.isEmpty()) continue;
        // "AB|12|5|" gives code AB, client 12 and project 5. An empty or unreadable number becomes
        // 0, so "AB|12||" has project 0.
        Kodejums k;
        k.kods = l.section(QLatin1Char('|'), 0, 0);
        k.klients = l.section(QLatin1Char('|'), 1, 1).trimmed().toInt();
        k.projekts = l.section(QLatin1Char('|'), 2, 2).trimmed().toInt();
        r << k;
    }
    return r;
}

QString LasitKodejumuTekstu(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT APM_KODEJUMS FROM N_ISI2"));
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

QString KodejumaRinda(const QString& kods, const QString& klients, const QString& projekts) {
    return kods.leftJustified(20) + klients.leftJustified(40) + projekts.leftJustified(40);
}

QString KodsNoRindas(const QString& rinda) {
    const QString t = rinda.trimmed();
    return t.left(t.indexOf(QLatin1Char(' ')));
}

QString PievienotKodejumu(db::Connection& c, const Lietotajs& l, const QString& kods, int klients,
                          int projekts) {
    if (!VarRakstit(l, RakstitajaVeids::Apmaksas, Darbiba::Jauns))
        return AtteikumaZina(RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    if (kods.isEmpty())
        return TranslateLine(QStringLiteral("AtributiOpcijas"), QStringLiteral("btPievienotAdresiClick1"),
                             QStringLiteral("Nav ievadīts kods !!!"));
    // "|" and line breaks would split the stored entry.
    if (kods.contains(QLatin1Char('|')) || kods.contains(QLatin1Char('\n')) ||
        kods.contains(QLatin1Char('\r')))
        return QStringLiteral("Kods nedrīkst saturēt \"|\" vai rindas beigas !!!");
    if (klients <= 0)
        return TranslateLine(QStringLiteral("IzrakstitVisu"), QStringLiteral("btIzrakstitClick1"),
                             QStringLiteral("Nav izvēlēts klients !!!"));
    // The entry ends with a line break, so the next one can simply be appended: code AB, client 12
    // and no project give "AB|12||" and a break.
    const QString ieraksts = kods + QLatin1Char('|') + QString::number(klients) + QLatin1Char('|') +
                             (projekts > 0 ? QString::number(projekts) : QString()) + QStringLiteral("|\n");
    return mainitKodejumus(c, [&](const QString& t) { return t + ieraksts; });
}

QString DzestKodejumu(db::Connection& c, const Lietotajs& l, const QString& kods) {
    if (!VarRakstit(l, RakstitajaVeids::Apmaksas, Darbiba::Jauns))
        return AtteikumaZina(RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    if (kods.isEmpty()) return QString();
    return mainitKodejumus(c, [&](const QString& t) {
        // The empty piece after the last line break survives split and join, so the text still
        // ends with a break, or is empty, for the next addition. Only the first entry with the
        // code goes; a later duplicate stays.
        QStringList l = t.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < l.size(); ++i)
            if (!l.at(i).isEmpty() && l.at(i).section(QLatin1Char('|'), 0, 0) == kods) {
                l.removeAt(i);
                break;
            }
        return l.join(QLatin1Char('\n'));
    });
}
