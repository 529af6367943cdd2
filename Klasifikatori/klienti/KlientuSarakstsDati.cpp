/*
 * Builds the SQL behind the client list and does the searches and the delete that go with it.
 * KlientuSarakstaSql turns one KlientuSarakstaAtlase into a statement and its parameters, taking
 * the sort order through KlientuKartiba because that text is joined into the SQL and not bound.
 * KlientuKartiba accepts just the columns in KlientuSarakstaKolonnas, so that list and the SELECT
 * must name the same fields. Nothing is kept between calls but constant tables; the caller passes
 * the connection and opens the list statement itself.
 */
#include "Klasifikatori/klienti/KlientuSarakstsDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QSet>

namespace {

// Latvian capitals that a letter tab also accepts.
QString ksDiakritika(QChar burts) {
    // The two strings pair by position: C at index 1 gives Č, while O is not among them and gives
    // an empty string, so its tab gets a single LIKE test.
    static const QString no = QStringLiteral("ACEGIKLNSUZ");
    static const QString uz = QStringLiteral("ĀČĒĢĪĶĻŅŠŪŽ");
    const int i = int(no.indexOf(burts));
    return i < 0 ? QString() : QString(uz[i]);
}

// Nests one REPLACE per accented letter around LOWER(GNOS), so names are compared without their
// marks: bērzs becomes berzs. Both strings must stay equally long, since one index reads both.
QString ksTranslitNosaukums() {
    QString e = QStringLiteral("LOWER(GNOS)");
    const QString no = QStringLiteral("āčēģīķļņšūž");
    const QString uz = QStringLiteral("acegiklnsuz");
    for (int i = 0; i < no.size(); ++i)
        e = QStringLiteral("REPLACE(%1, '%2', '%3')").arg(e, no[i], uz[i]);
    return e;
}

std::vector<qint64> ksAtslegas(db::Connection& c, const QString& sql, const db::Params& p) {
    std::vector<qint64> v;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        v.push_back(q.field(0).asInt64());
    return v;
}

} // namespace

const QStringList& KlientuSarakstaKolonnas() {
    static const QStringList k = {"ISN",      "GNOS",      "IDKODS",      "ADRESE2", "FTP_KLKODS",
                                  "TELEFONS", "FAKSS",     "MOBTELEFONS", "ADRESE",  "SUBSCRIBE_MAIL",
                                  "COLOR",    "E_KLIENTS", "SHE_KLIENTS"};
    return k;
}

QString KlientuKartiba(const QString& kartiba) {
    // Built once from the column list, so a column added there can be sorted by at once.
    static const QSet<QString> lauki = [] {
        QSet<QString> s;
        for (const QString& k : KlientuSarakstaKolonnas())
            s.insert(k);
        return s;
    }();
    const QStringList d = kartiba.simplified().split(QLatin1Char(' '));
    // GNOS DESCENDING passes. GNOS alone is one word, and PVNKODS ASCENDING names no list column,
    // so both end in the name order below. The direction must be in capitals.
    if (d.size() == 2 && (d[1] == QLatin1String("ASCENDING") || d[1] == QLatin1String("DESCENDING"))) {
        try {
            return db::checkedIdentifier(d[0], lauki) + QLatin1Char(' ') + d[1];
        } catch (const std::exception&) {
        }
    }
    return QStringLiteral(" GNOS ");
}

// The direction comes from the present order, whatever its column: with GNOS ASCENDING a click on
// TELEFONS gives TELEFONS DESCENDING, and the next click on any title gives ASCENDING. An empty
// order also gives ASCENDING.
QString NakamaKlientuKartiba(const QString& lauks, const QString& tagadeja) {
    return lauks +
           (tagadeja.contains(QLatin1String("ASCENDING")) && !tagadeja.contains(QLatin1String("DESCENDING"))
                ? QStringLiteral(" DESCENDING")
                : QStringLiteral(" ASCENDING"));
}

QString KlientuSarakstaSql(const KlientuSarakstaAtlase& a, db::Params& p) {
    QStringList nos;
    // Tab A gives (GNOS LIKE :BURTS1 OR GNOS LIKE :BURTS2) with A% and Ā%. The brackets hold the
    // OR together once other conditions are joined with AND.
    if (!a.burts.isNull()) {
        QString b = QStringLiteral("GNOS LIKE :BURTS1");
        p.set(QStringLiteral("BURTS1"), QString(a.burts) + QLatin1Char('%'));
        const QString d = ksDiakritika(a.burts);
        if (!d.isEmpty()) {
            b += QStringLiteral(" OR GNOS LIKE :BURTS2");
            p.set(QStringLiteral("BURTS2"), d + QLatin1Char('%'));
        }
        nos << QLatin1Char('(') + b + QLatin1Char(')');
    }
    if (!a.teksts.isEmpty()) {
        nos << QStringLiteral("(IDKODS STARTING WITH :T OR GNOS STARTING WITH :T OR GNOS CONTAINING :T OR "
                              "PVNKODS CONTAINING :T OR REGNR CONTAINING :T OR %1 LIKE :TL)")
                   .arg(ksTranslitNosaukums());
        p.set(QStringLiteral("T"), a.teksts);
        p.set(QStringLiteral("TL"), QLatin1Char('%') + Transliteret(a.teksts) + QLatin1Char('%'));
    }
    if (a.pircPieg == 1) nos << QStringLiteral("PIRCEJS='T'");
    if (a.pircPieg == 2) nos << QStringLiteral("PIEGADAT='T'");
    if (!a.atlautsLietotajam.isEmpty()) {
        // one of the comma-terminated entries, whole: ANNA is not JOANNA
        nos << QStringLiteral("(ATLAUTIELIETOTAJI IS NULL OR ATLAUTIELIETOTAJI=' ' OR "
                              "(',' || ATLAUTIELIETOTAJI) CONTAINING :LIETOTAJS)");
        // With a comma put before the stored list too, ,JOANNA,ANNA, contains ,ANNA, while
        // ,JOANNA, does not.
        p.set(QStringLiteral("LIETOTAJS"), QLatin1Char(',') + a.atlautsLietotajam + QLatin1Char(','));
    }
    if (!a.grupas.empty()) nos << QStringLiteral("ISKLGRUPA IN (%1)").arg(db::keyListSql(a.grupas));
    QString sql =
        QStringLiteral("SELECT ISN, GNOS, IDKODS, ADRESE2, FTP_KLKODS, TELEFONS, FAKSS, MOBTELEFONS, ADRESE, "
                       "SUBSCRIBE_MAIL, COLOR, E_KLIENTS, CASE WHEN E_KLIENTS IN ('T', '1') THEN 'X' ELSE "
                       "' ' END AS SHE_KLIENTS FROM N_KLIENT");
    if (!nos.isEmpty()) sql += QStringLiteral(" WHERE ") + nos.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY ") + KlientuKartiba(a.kartiba);
}

// The wider search runs only when no name matches. UNION drops duplicates, so a client found by
// its own phone and by a unit's phone comes once. Long texts are cut per column: of 20 typed
// characters a phone is compared with all 20, a registration number with the first 15.
std::vector<qint64> KlientuMeklesanasTrapijumi(db::Connection& c, const QString& teksts) {
    std::vector<qint64> v = ksAtslegas(
        c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE UPPER(GNOS) CONTAINING UPPER(:T) AND ISN>0"),
        {{"T", teksts}});
    if (!v.empty()) return v;
    return ksAtslegas(
        c,
        QStringLiteral(
            "SELECT ISN FROM N_KLIENT WHERE ISN>0 AND (TELEFONS CONTAINING :T30 OR MOBTELEFONS CONTAINING "
            ":T30 OR KONTS CONTAINING :T30 OR LIGNR CONTAINING :T30 OR REGNR CONTAINING :T15 OR PVNKODS "
            "CONTAINING :T15 OR ADRESE CONTAINING :T OR ADRESE2 CONTAINING :T OR SUBSCRIBE_MAIL "
            "CONTAINING :T) UNION SELECT ISKLIENT FROM N_KL_STRV WHERE ISKLIENT>0 AND (TELEFONS1 "
            "CONTAINING :T30 OR KODS=:T)"),
        {{"T", teksts}, {"T30", teksts.left(30)}, {"T15", teksts.left(15)}});
}

qint64 KlientsPecStrukturvienibas(db::Connection& c, const QString& teksts) {
    return db::scalar<qint64>(
        c,
        QStringLiteral("SELECT FIRST 1 ISKLIENT FROM N_KL_STRV WHERE GNOS CONTAINING :T OR "
                       "ADRESE CONTAINING :T OR NOZARE CONTAINING :T"),
        {{"T", teksts}}, 0);
}

void DzestKlientu(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& nosaukums) {
    // Rights and references are checked before the SaveScope opens, so a refusal has nothing to
    // undo.
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    // documents and the client's own rows keep their client: the delete waits until they are gone
    static const char* const atsauces[] = {"O_PAVADZ",        "O_PAVOUT",  "O_APMAKS",    "O_ATGPAV",
                                           "O_PASPAV",        "N_KL_STRV", "N_KLPASGRAF", "O_SPECCENAS",
                                           "O_CENASPRGRUPAS", "N_AGENTS",  "N_DEPART"};
    // The first table with a matching row stops the delete, and its name ends the message on its
    // own line. The table names are constants; the key is bound.
    for (const char* t : atsauces)
        if (db::scalar<qint64>(
                c, QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE ISKLIENT=:K").arg(QLatin1String(t)),
                {{"K", isn}}, 0) != 0)
            throw core::Error(
                TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btDeleteClick3"),
                              QStringLiteral("Dzēšana netiks izdarīta, atrasti dati saistītajās "
                                             "tabulās (datu bāzēs) !!!")) +
                QLatin1Char('\n') + QLatin1String(t));
    db::SaveScope save(c);
    // The table may be absent from a database, and a DELETE on a missing table would fail and stop
    // the whole deletion.
    if (db::isTable(c, QStringLiteral("O_AUTOREKINI"))) {
        db::Query a(c, QStringLiteral("DELETE FROM O_AUTOREKINI WHERE DEL_FLAG=1 AND ISKLIENT=:K"));
        a.setParam(u"K", isn);
        a.exec();
    }
    db::Query q(c, QStringLiteral("DELETE FROM N_KLIENT WHERE ISN=:K"));
    q.setParam(u"K", isn);
    q.exec();
    InsertOperacijaIB(c, lietotajs, QStringLiteral("D"), nosaukums, QStringLiteral("N_KLIENT"), core::today(),
                      int(isn), QString());
    // Commit comes after the log entry, so a failed entry also keeps the client.
    save.commit();
}
