/*
 * Reads, saves, deletes and imports the currency rates of N_VALUTA. Each writing operation first
 * asks for the user's right to it. A single save puts the row and its log entry in one SaveScope,
 * while the import opens one scope per day, so a long run keeps the days already done. For each
 * day the import fetches one answer, KurssNoAtbildes finds each currency's value in its lines, and
 * the reciprocal is stored.
 */
#include "Klasifikatori/klasifikators/ValutasDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Zimogi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include "platform/registry/RegKey.h"
#include <QHash>
#include <QSet>

namespace {
const QString vlRegAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\Valutas");
const QString vlAdresesVertiba = QStringLiteral("KursuServiss");
} // namespace

QList<QDate> TValutasDati::Dienas() const {
    // GROUP BY returns a day once, however many rates it has.
    db::Query q(m_c, QStringLiteral("SELECT DATUMS FROM N_VALUTA GROUP BY DATUMS ORDER BY DATUMS DESC"));
    QList<QDate> v;
    for (q.open(); !q.eof(); q.next())
        v << q.field(u"DATUMS").asDate();
    return v;
}

std::vector<ValutasKurss> TValutasDati::Kursi(const QDate& diena) const {
    db::Query q(m_c,
                QStringLiteral(
                    "SELECT ISN, INOS, KONV_UZ, KURSS, DATUMS FROM N_VALUTA WHERE DATUMS=:D ORDER BY INOS"));
    q.setParam(u"D", diena);
    std::vector<ValutasKurss> v;
    for (q.open(); !q.eof(); q.next())
        v.push_back({q.field(u"ISN").asInt64(), q.field(u"INOS").asString(), q.field(u"KONV_UZ").asString(),
                     q.field(u"KURSS").asDouble(), q.field(u"DATUMS").asDate()});
    return v;
}

qint64 TValutasDati::Saglabat(const ValutasKurss& k, const Lietotajs& l) {
    // An isn of 0 marks a rate not stored yet, which decides the right asked for here and the
    // branch taken below.
    PrasitTiesibas(l, RakstitajaVeids::Valutas, k.isn == 0 ? Darbiba::Jauns : Darbiba::Labot);
    // Taken once, so the entry and edit stamps of a new row are equal.
    const QDateTime tagad = core::now();
    const QString kas = l.LietotajaVards;
    db::SaveScope save(m_c);
    if (k.isn == 0) {
        // The key is not among the inserted columns; RETURNING brings it back for the log row and
        // the caller.
        const qint64 isn = db::insertReturning(
            m_c,
            QStringLiteral(
                "INSERT INTO N_VALUTA (INOS, KURSS, KONV_UZ, DATUMS, KOEFICENTS, IEVDAT, IEVKODS, EDITDAT, "
                "EDITKODS) VALUES (:I, :K, :U, :D, 1, :T, :W, :T, :W) RETURNING ISN"),
            {{"I", k.inos}, {"K", k.kurss}, {"U", k.konvUz}, {"D", k.datums}, {"T", tagad}, {"W", kas}});
        // the log row carries the new row's own key
        InsertOperacijaIB(m_c, kas, QStringLiteral("J"), k.inos, QStringLiteral("N_VALUTA"), core::today(),
                          int(isn), QString());
        save.commit();
        return isn;
    }
    // One map serves both the comparison and the log, so a column added to the UPDATE belongs here
    // too. The date is given as midnight because it is compared as a date-time.
    const QHash<QString, db::Value> jaunas = {{"INOS", k.inos},
                                              {"KURSS", k.kurss},
                                              {"KONV_UZ", k.konvUz},
                                              {"DATUMS", QDateTime(k.datums, QTime(0, 0))}};
    // a rate saved as it was read keeps its stamps and logs no edit
    {
        db::Query bija(m_c,
                       QStringLiteral("SELECT INOS, KURSS, KONV_UZ, DATUMS FROM N_VALUTA WHERE ISN=:ISN"));
        bija.setParam(u"ISN", k.isn);
        bija.open();
        // When the row no longer exists this starts as true, and the || below then skips reading
        // fields from an empty result.
        bool mainits = bija.eof();
        for (const char* kol : {"INOS", "KURSS", "KONV_UZ", "DATUMS"})
            mainits = mainits || !db::sameStoredValue(bija.field(QString::fromLatin1(kol)).value(),
                                                      jaunas.value(QString::fromLatin1(kol)));
        if (!mainits) {
            save.commit();
            return k.isn;
        }
    }
    // Logged before the UPDATE, while the row still holds its old values. The callback supplies
    // the new value of a column, or nullopt for one this save does not set.
    InsertOperacijaIB(m_c, kas, QStringLiteral("L"), k.inos, QStringLiteral("N_VALUTA"), core::today(),
                      int(k.isn), QString(), [&jaunas](const QString& kol) -> std::optional<db::Value> {
                          if (!jaunas.contains(kol)) return std::nullopt;
                          return jaunas.value(kol);
                      });
    // COALESCE fills the entry stamps only where they are missing. Rows inserted by the import
    // carry none, so their first edit supplies them.
    db::Query q(
        m_c,
        QStringLiteral("UPDATE N_VALUTA SET INOS=:I, KURSS=:K, KONV_UZ=:U, DATUMS=:D, EDITDAT=:T, "
                       "EDITKODS=:W, IEVDAT=COALESCE(IEVDAT, :T), IEVKODS=COALESCE(NULLIF(IEVKODS, ''), :W) "
                       "WHERE ISN=:ISN"));
    q.setParams({{"I", k.inos},
                 {"K", k.kurss},
                 {"U", k.konvUz},
                 {"D", k.datums},
                 {"T", tagad},
                 {"W", kas},
                 {"ISN", k.isn}});
    q.exec();
    save.commit();
    return k.isn;
}

void TValutasDati::Dzest(db::Connection& pasapstiprinosa, db::Connection& kopiga, const Lietotajs& l,
                         qint64 isn) {
    PrasitTiesibas(l, RakstitajaVeids::Valutas, Darbiba::Dzest);
    db::Query q(pasapstiprinosa, QStringLiteral("DELETE FROM N_VALUTA WHERE ISN=:ISN"));
    q.setParam(u"ISN", isn);
    q.exec();
    // No statement runs inside this scope; it is opened for its commit. If the delete throws, the
    // shared connection is not committed.
    db::SaveScope save(kopiga);
    save.commit();
}

QString KursuServisaAdrese() {
    reg::RegKey r;
    // A missing key, a missing value and a blank value all lead to the default address.
    if (r.openKey(vlRegAtslega, false) && r.valueExists(vlAdresesVertiba)) {
        const QString a = r.readString(vlAdresesVertiba).trimmed();
        if (!a.isEmpty()) return a;
    }
    return QStringLiteral("https://www.bank.lv");
}

void SaglabatKursuServisaAdresi(const QString& adrese) {
    reg::RegKey r;
    if (r.openKey(vlRegAtslega, true)) r.writeString(vlAdresesVertiba, adrese);
}

// For kods "USD", the line "<ID>USD</ID>" followed by "<Rate>1.25</Rate>" gives 1.25.
std::optional<double> KurssNoAtbildes(const QStringList& rindas, const QString& kods) {
    const QString mekle = QStringLiteral("<ID>") + kods + QStringLiteral("</ID>");
    // The bound leaves out the last line, since a code there has no rate line after it and counts
    // as missing.
    for (int i = 0; i + 1 < rindas.size(); ++i) {
        // The whole line must match, in the same letter case; trimming drops indentation and a
        // carriage return left by splitting at line feeds.
        if (rindas.at(i).trimmed() != mekle) continue;
        const QString r = rindas.at(i + 1).trimmed();
        const qsizetype beigas = r.indexOf(QStringLiteral("</Rate>"));
        // Position 6 skips "<Rate>". In "<Rate>1.25</Rate>" the closing tag starts at 10, so four
        // characters are taken; without a closing tag the rest of the line is used.
        const QString teksts = r.mid(6, beigas < 0 ? -1 : beigas - 6);
        bool ok = false;
        const double v = teksts.toDouble(&ok);
        if (!ok) throw core::Error(QStringLiteral("Kurss nav skaitlis: %1 %2").arg(kods, teksts));
        return v;
    }
    return std::nullopt;
}

KursuImportaRezultats ImporteKursus(db::Connection& c, const Lietotajs& l, const net::HttpClient& http,
                                    const QString& adrese, const QDate& no, const QDate& lidz,
                                    ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Valutas, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    KursuImportaRezultats r;
    QStringList kodi;
    {
        db::Query q(c, QStringLiteral("SELECT DISTINCT INOS FROM N_VALUTA"));
        QSet<QString> bija;
        for (q.open(); !q.eof(); q.next()) {
            // DISTINCT keeps "usd" and "USD" apart; trimming, upper case and the set turn them
            // into one code.
            const QString k = q.field(u"INOS").asString().trimmed().toUpper();
            if (!k.isEmpty() && !bija.contains(k)) {
                bija.insert(k);
                kodi << k;
            }
        }
    }
    const QDate sakums = qMax(no, QDate(2014, 1, 1));
    QString base = adrese.trimmed();
    // Trailing slashes go, because the path added below starts with one.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Both end days count: 1 to 3 March makes 3 steps. A start after the end makes 0, and the loop
    // does not run.
    progress.setRange(sakums <= lidz ? int(sakums.daysTo(lidz) + 1) : 0);
    for (QDate diena = sakums; diena <= lidz; diena = diena.addDays(1)) {
        progress.step();
        if (progress.cancelled()) {
            r.partraukts = true;
            break;
        }
        const QString dienaTeksts = diena.toString(QStringLiteral("dd.MM.yyyy"));
        progress.line(QStringLiteral("Importēju: ") + dienaTeksts, true);
        const net::HttpResponse atb =
            http.get(base + QStringLiteral("/vk/ecb.xml"),
                     {{QStringLiteral("date"), diena.toString(QStringLiteral("yyyyMMdd"))}},
                     {{QStringLiteral("Accept"),
                       QStringLiteral("application/json, text/plain; q=0.9, text/html;q=0.8,")},
                      {QStringLiteral("Accept-Charset"), QStringLiteral("utf-8, *;q=0.8")}});
        if (!atb.ok())
            throw core::Error(QStringLiteral("Valūtu kursu imports %1: %2").arg(dienaTeksts, atb.reason()));
        const QStringList rindas = QString::fromUtf8(atb.body).split(QLatin1Char('\n'));
        try {
            // The commit comes after the last code, so an unreadable rate part-way leaves the day
            // uncommitted.
            db::SaveScope save(c);
            for (const QString& kods : kodi) {
                const std::optional<double> v = KurssNoAtbildes(rindas, kods);
                // A currency absent from the answer keeps whatever rate it has for that day and is
                // not counted.
                if (!v) continue;
                // A service value of 1.25 is stored as 0.8; a value of 0 stays 0 instead of being
                // divided by.
                const double kurss = *v != 0 ? 1.0 / *v : 0.0;
                db::Query u(c, QStringLiteral("UPDATE N_VALUTA SET KURSS=:K WHERE INOS=:I AND DATUMS=:D"));
                u.setParams({{"K", kurss}, {"I", kods}, {"D", diena}});
                u.exec();
                // The insert runs only when the update found no row for the code and day, so
                // importing a period again overwrites its rates instead of doubling them.
                if (u.rowsAffected() == 0)
                    db::insertReturning(
                        c,
                        QStringLiteral("INSERT INTO N_VALUTA (INOS, KOEFICENTS, KURSS, DATUMS) VALUES "
                                       "(:I, 1, :K, :D) RETURNING ISN"),
                        {{"I", kods}, {"K", kurss}, {"D", diena}});
                // Counts a currency once per day, whether its row was updated or inserted.
                ++r.rakstiti;
            }
            save.commit();
        } catch (const core::Error& e) {
            throw core::Error(QStringLiteral("Valūtu kursu imports %1: %2").arg(dienaTeksts, e.message()));
        }
        ++r.dienas;
    }
    // Reached after a user's stop as well: the text then names the whole period asked for, with
    // the number of days really done.
    InsertOperacija(
        c, lietotajs, QStringLiteral("J"), QStringLiteral("Imports"), QStringLiteral("N_VALUTA"),
        core::today(), 0,
        QStringLiteral("Kursu imports %1-%2, dienas %3")
            .arg(sakums.toString(QStringLiteral("dd.MM.yyyy")), lidz.toString(QStringLiteral("dd.MM.yyyy")))
            .arg(r.dienas));
    return r;
}
