#include "common/data/IndeksuPilnums.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "schema/tool/Schema.h"
#include "schema/tool/ServeraKlausisanas.h"
#include "schema/tool/Vardnica.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <map>

namespace {

// The firm's own tables, from the catalogue: every table that is neither the engine's nor a temporary one.
QStringList firmasTabulas(db::Connection& c) {
    static const QRegularExpression vards(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    QStringList t;
    db::Query q(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                  "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL AND "
                                  "COALESCE(RDB$RELATION_TYPE, 0) = 0 ORDER BY 1"));
    for (q.open(); !q.eof(); q.next()) {
        const QString n = q.field(0).asString().trimmed();
        // a name the first dialect would need quoted is none of ours
        if (vards.match(n).hasMatch()) t << n;
    }
    return t;
}

// Each table's rows as its pages hold them: a count of a whole table reads its pages, never an index.
std::map<QString, qint64> rinduSkaits(db::Connection& c, const QStringList& tabulas) {
    std::map<QString, qint64> r;
    for (const QString& t : tabulas)
        r[t] = db::scalar<qint64>(c, QStringLiteral("SELECT COUNT(*) FROM ") + t);
    return r;
}

} // namespace

// zovade-db create|upgrade|check|demo|dictionary PATH [--user U] [--password-env VAR] [--if-empty (demo)]
//   [--dates-to-today (demo: the demonstration's documents dated up to today)]
//   [--same-rows-as FIRM (check: a restored file against the file it is to replace)]
// The password is read from an environment variable, never from the command line.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments().mid(1);
    auto usage = [&] {
        err << "Lietošana: zovade-db create|upgrade|check|demo|dictionary CEĻŠ [--user LIETOTĀJS] "
               "[--password-env "
               "MAINĪGAIS] [--if-empty] [--dates-to-today] [--same-rows-as FIRMA]\n";
        return 2;
    };
    if (args.value(0) == QLatin1String("--help") || args.value(0) == QLatin1String("-h")) {
        out << "Lietošana: zovade-db create|upgrade|check|demo|dictionary CEĻŠ [--user LIETOTĀJS] "
               "[--password-env MAINĪGAIS] [--if-empty] [--dates-to-today] [--same-rows-as FIRMA]\n"
               "  create      izveido jaunu tukšu firmas datu bāzi CEĻŠ ar visu shēmu\n"
               "  upgrade     pielieto datu bāzei CEĻŠ shēmas failus, kas tai vēl nav pielietoti\n"
               "  check       pasaka datu bāzes versiju un vai tai jāpielieto jaunāki faili, un nosauc\n"
               "              katru indeksu, kas sasniedz citas rindas nekā tā tabula\n"
               "  demo        ieliek datu bāzē CEĻŠ demonstrācijas firmas datus\n"
               "  dictionary  ieraksta brīvo atskaišu vārdnīcu firmas datu bāzē CEĻŠ (tās vārdnīcas rindas\n"
               "              aizstāj ar programmas rindām); kur CEĻŠ datu bāzes nav, izveido tur\n"
               "              atsevišķu vārdnīcas datu bāzi\n"
               "  --user LIETOTĀJS          datu bāzes lietotājs (citādi ISC_USER vai SYSDBA)\n"
               "  --password-env MAINĪGAIS  vides mainīgais, kurā ir lietotāja parole (citādi "
               "ISC_PASSWORD)\n"
               "  --if-empty                demo: datu bāzi ar firmas datiem atstāj, kā ir\n"
               "  --dates-to-today          demo: jaunākie dokumenti datēti līdz šodienai\n"
               "  --same-rows-as FIRMA      check: katrā tabulā jābūt tikpat rindu, cik datu bāzē FIRMA\n"
               "                            (atjaunots fails pirms tas stājas firmas faila vietā)\n";
        return 0;
    }
    if (args.size() < 2 ||
        !QStringList{"create", "upgrade", "check", "demo", "dictionary"}.contains(args[0]) ||
        args[1].startsWith(QLatin1String("--")))
        return usage();
    db::ConnectParams p;
    p.database = args[1];
    p.charset = QStringLiteral("UTF8");
    // Firebird's own variables stand when no option names the user or the password
    const QString iscUser = qEnvironmentVariable("ISC_USER");
    if (!iscUser.isEmpty()) p.user = iscUser;
    QString paroleNo; // where the password came from, for the message that names the credentials
    if (qEnvironmentVariableIsSet("ISC_PASSWORD")) {
        p.password = qEnvironmentVariable("ISC_PASSWORD");
        paroleNo = QStringLiteral("ISC_PASSWORD");
    }
    bool jaTuksa = false;      // demo --if-empty: a database with firm data is left alone, silently
    bool lidzSodienai = false; // demo --dates-to-today: its newest documents are of today's days
    QString salidzinat;        // check --same-rows-as: the firm's file a restored one is to replace
    for (int i = 2; i < args.size(); i += 2) {
        if (args[0] == QLatin1String("demo") && args[i] == QLatin1String("--if-empty")) {
            jaTuksa = true;
            --i;
            continue;
        }
        if (args[0] == QLatin1String("demo") && args[i] == QLatin1String("--dates-to-today")) {
            lidzSodienai = true;
            --i;
            continue;
        }
        if (i + 1 >= args.size()) return usage();
        if (args[0] == QLatin1String("check") && args[i] == QLatin1String("--same-rows-as"))
            salidzinat = args[i + 1];
        else if (args[i] == QLatin1String("--user"))
            p.user = args[i + 1];
        else if (args[i] == QLatin1String("--password-env")) {
            p.password = qEnvironmentVariable(args[i + 1].toUtf8());
            paroleNo = args[i + 1];
        } else
            return usage();
    }
    const bool serveris = db::isRemotePath(p.database);
    // the command as typed again with the credentials a server needs, for the hints below
    const auto komanda = [&](const QString& darbiba) {
        return schema::toolCommand(darbiba, p.database, p.user,
                                   paroleNo == QLatin1String("ISC_PASSWORD") ? QString() : paroleNo);
    };
    const QString kaDot = QStringLiteral("Citu lietotāju dod ar --user LIETOTĀJS, tā paroli vides mainīgajā, "
                                         "kura vārdu dod ar --password-env "
                                         "MAINĪGAIS (piemēram: ZOVADE_PAROLE=... zovade-db %1 %2 "
                                         "--password-env ZOVADE_PAROLE); paroli "
                                         "komandrindā nedod, to redz citi šī datora lietotāji.")
                              .arg(args[0], p.database);
    // a server wants a password; said before it is asked, with the credentials that would be used
    if (serveris && p.password.isEmpty()) {
        err << (paroleNo.isEmpty()
                    ? QStringLiteral(
                          "Serverim nav dota lietotāja %1 parole (nav ne --password-env, ne ISC_PASSWORD). ")
                          .arg(p.user)
                    : QStringLiteral("Vides mainīgais %1 ir tukšs: serverim nav dota lietotāja %2 parole. ")
                          .arg(paroleNo, p.user))
            << kaDot << "\n";
        return 1;
    }
    try {
        if (args[0] == QLatin1String("create")) {
            auto c = schema::createDatabase(p);
            out << "Izveidota datu bāze " << p.database << ", versija " << schema::appliedVersion(*c) << "\n";
        } else if (args[0] == QLatin1String("upgrade")) {
            const QStringList applied = schema::upgradeDatabase(p);
            auto c = db::Connection::attach(p);
            out << "Pielietoti faili: " << (applied.isEmpty() ? QStringLiteral("nav") : applied.join(", "))
                << "\n";
            out << "Versija " << schema::appliedVersion(*c) << "\n";
        } else if (args[0] == QLatin1String("dictionary")) {
            schema::createDictionary(p);
            out << "Izveidota brīvo atskaišu vārdnīca " << p.database << "\n";
        } else if (args[0] == QLatin1String("demo")) {
            auto c = db::Connection::attach(p);
            if (jaTuksa && schema::hasFirmData(*c)) return 0;
            schema::fillDemo(*c, lidzSodienai ? core::today() : QDate());
            out << "Demonstrācijas dati ielikti: " << p.database << "\n";
        } else {
            // run on the server itself: a server the other computers cannot reach is said first, also
            // when the database itself is not there yet
            if (serveris) {
                const QString lokali = schema::tikaiLokalaKlausisanas(p.database);
                if (!lokali.isEmpty()) out << lokali << "\n";
                out.flush();
            }
            std::unique_ptr<db::Connection> c;
            int v = 0;
            // a refused engine folder is said as such, not as a damaged database
            if (!db::isRemotePath(p.database)) db::prepareEmbeddedEngine();
            try {
                c = db::Connection::attach(p);
                v = schema::appliedVersion(*c);
            } catch (const db::Error& e) {
                // a file that is there but the engine cannot read as a database; one open through a
                // server is not, nor one refused before the engine looked at it (held by a program of
                // another engine folder, not readable by this user): those carry no engine code and
                // are said in their own words alone
                if (e.gdsCode() == 0 || e.isOpenInOtherMode() || db::isRemotePath(p.database) ||
                    !QFileInfo(p.database).isFile())
                    throw;
                err << "Datu bāzes fails " << p.database << " ir bojāts vai nav datu bāze:\n"
                    << e.message() << "\n";
                return 1;
            }
            out << "Versija " << v << " (programma zina " << schema::knownVersion() << ")\n";
            if (!db::isTable(*c, QStringLiteral("SCHEMA_VERSION"))) {
                out << "Šī nav Zovade datu bāze: tajā nav tabulas SCHEMA_VERSION\n";
                return 1;
            }
            schema::verifyNotNewer(*c);
            if (v < schema::knownVersion()) {
                out << "Datu bāzei jāpielieto jaunākie faili: " << komanda(QStringLiteral("upgrade")) << "\n";
                return 1;
            }
            // after a crash the validation may call a file sound whose index reaches rows its table's pages
            // do not hold (or misses some they do): every job finding rows through it would write them twice
            int kludas = 0;
            const QStringList tabulas = firmasTabulas(*c);
            for (const NepilnsIndekss& i : NepilniIndeksi(*c, tabulas)) {
                out << "Indekss " << i.indekss << " tabulā " << i.tabula << " sasniedz " << i.indeksa
                    << " rindas, tabulā ir " << i.rindas << "\n";
                ++kludas;
            }
            if (kludas > 0)
                out << "Indeksus no jauna izveido datu bāzes kopija un tās atjaunošana jaunā failā (gbak -b "
                       "-g, "
                       "tad gbak -c), kā README.md sadaļā \"After a crash\".\n";
            if (!salidzinat.isEmpty()) {
                // a restored file takes the firm's place only holding every row the firm's file held
                db::ConnectParams f = p;
                f.database = salidzinat;
                const std::map<QString, qint64> sis = rinduSkaits(*c, tabulas);
                auto fc = db::Connection::attach(f);
                const std::map<QString, qint64> firmas = rinduSkaits(*fc, firmasTabulas(*fc));
                for (const auto& [t, n] : firmas) {
                    const auto it = sis.find(t);
                    const qint64 ir = it == sis.end() ? -1 : it->second;
                    if (ir == n) continue;
                    if (ir < 0)
                        out << "Tabulas " << t << " nav, datu bāzē " << salidzinat << " tajā ir " << n
                            << " rindas\n";
                    else
                        out << "Tabulā " << t << " ir " << ir << " rindas, datu bāzē " << salidzinat << " "
                            << n << "\n";
                    ++kludas;
                }
                if (kludas == 0)
                    out << "Visās " << firmas.size() << " tabulās ir tikpat rindu, cik datu bāzē "
                        << salidzinat << "\n";
            }
            if (kludas > 0) return 1;
        }
    } catch (const db::Error& e) {
        err << e.message() << "\n";
        if (serveris && e.isLoginRefused())
            err << QStringLiteral("Serveris nepieņēma lietotāju %1 ar paroli no vides mainīgā %2. ")
                       .arg(p.user, paroleNo)
                << kaDot << "\n";
        else if (serveris && args[0] == QLatin1String("create") && e.isNoPermission())
            err << QStringLiteral("Lietotājam %1 serverī nav tiesību veidot datu bāzes: SYSDBA tās dod ar "
                                  "GRANT CREATE DATABASE TO USER %1 (isql-fb, pieslēdzoties servera drošības "
                                  "datu bāzei security.db).")
                       .arg(p.user)
                << "\n";
        return 1;
    } catch (const core::Error& e) {
        err << e.message() << "\n";
        return 1;
    }
    return 0;
}
