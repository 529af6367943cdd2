/*
 * Checks each marked order in mark order and hands it to the sender that its client's exchange
 * format calls for. Every order is read afresh from the database and passes permission,
 * sent-already, format and date checks, then the user's question. Some refusals skip one order and
 * others end the whole run, while orders sent earlier in the run stay sent. The messages, the
 * question, the folder and today's date come in through EksportaSaskarne, so the run itself opens
 * no window.
 */
#include "documents/pasutijumi/PasutijumuEksports.h"

#include "common/data/Accessors.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"

namespace {

// A missing key and a missing value both give an empty text, which the export takes as "no folder
// set".
QString edisoftNoRegistra() {
    reg::RegKey k;
    if (!k.openKey(reg::root() + QStringLiteral("\\Edisoft"), false)) return {};
    return k.valueExists(QStringLiteral("KatalogsPasutOut"))
               ? k.readString(QStringLiteral("KatalogsPasutOut"))
               : QString();
}

// The user may send when the client's list is empty, names the user whole, or the user is ADMIN.
bool drikstSutit(const QString& saraksts, const QString& lietotajs) {
    if (saraksts.trimmed().isEmpty() || lietotajs == QLatin1String("ADMIN")) return true;
    // Entries are compared whole and exactly as written, including case and spaces. With the list
    // "USER10,USER2" the user USER2 may send and USER1 may not.
    return saraksts.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(lietotajs);
}

} // namespace

bool EksportetPasutijumus(db::Connection& c, const std::vector<qint64>& iezimetie, const QString& lietotajs,
                          IPasutijumuSutitaji& sutitaji, const EksportaSaskarne& s) {
    // The message callback is optional; without it the checks still decide the same way, only
    // silently.
    const auto zinot = [&](const QString& t) {
        if (s.zinot) s.zinot(t);
    };
    QString katalogs;
    bool katalogsLasits = false;
    // Today at midnight, so an order dated today passes the lower limit whatever time its date
    // carries.
    const QDateTime sodiena(s.sodiena, QTime(0, 0));
    for (qint64 isn : iezimetie) {
        db::Query q(c, QStringLiteral(
                           "SELECT P.ISKLIENT, P.DATUMS, P.DAT_PIEGADE, P.NR_PAVADZ, P.FTP_STATUSS, "
                           "K.GNOS, K.LIETOT_EL_PAS, K.FTP_TIPS, N.GNOS FROM O_PASPAV P LEFT JOIN N_KLIENT "
                           "K ON K.ISN = P.ISKLIENT LEFT JOIN N_DEPART N ON N.ISN = P.ISNODALA WHERE P.ISN = "
                           ":ISN"));
        q.setParam(u"ISN", isn);
        q.open();
        // A marked order that is no longer in the table is passed over without a message.
        if (q.eof()) continue;
        const QDateTime datums = q.field(1).asDateTime();
        // An order without a due date keeps an invalid value here; its text is then blank and the
        // 30-day check leaves it out.
        const QDateTime piegade = q.field(2).isNull() ? QDateTime() : q.field(2).asDateTime();
        const QString nr = q.field(3).asString().trimmed(), klients = q.field(5).asString();
        const QString nodala = q.field(8).asString();
        const QString d = datums.date().toString(QStringLiteral("dd.MM.yyyy"));
        const QString dp =
            piegade.isValid() ? piegade.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
        const QString apraksts = QStringLiteral("\nPasūtījuma datums : ") + d +
                                 QStringLiteral(" Termiņš : ") + dp + QStringLiteral(" \nPasūtījuma Nr.") +
                                 nr + QStringLiteral("\nPiegādātājam ") + klients + QStringLiteral(" no ") +
                                 nodala;
        if (!drikstSutit(q.field(6).asString(), lietotajs)) {
            zinot(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("PasutEksports1"),
                                QStringLiteral("Jums nav tiesību sūtīt elektroniski klientam")) +
                  QLatin1Char(' ') + klients);
            return false;
        }
        // Guards against sending twice. It ends the run, so with marks 5, 6, 7 and order 6 already
        // sent, 5 goes out and 7 is not looked at.
        if (q.field(4).asInt() == 1) {
            zinot(QStringLiteral("Pasūtījums jau vienreiz nosūtīts !!!") + apraksts);
            return false;
        }
        const int formats = int(q.field(7).asDouble());
        // Only 1, 3, 4 and 5 have a sender below. Any other format is told and skipped, and the
        // run goes on to the next order.
        if (formats != 1 && formats != 3 && formats != 4 && formats != 5) {
            zinot(QStringLiteral("Pasūtījuma : ") + d + QStringLiteral(" pasūtījumu Nr.") + nr +
                  QStringLiteral("\n piegādātājam ") + klients + QStringLiteral(" no ") + nodala +
                  QStringLiteral("\n\n nav iestādīts datu apmaiņas formāts, eksports nenotiks !!!"));
            continue;
        }
        if (datums < sodiena) {
            zinot(QStringLiteral("Pasūtījuma datumam jābūt lielākam vai vienādam ar šodienas datumu !!!") +
                  apraksts);
            return false;
        }
        // The limit is the midnight that begins the 30th day from today. A date of exactly that
        // moment passes; one a minute later is refused.
        const QDateTime robeza = sodiena.addDays(30);
        if (datums > robeza || (piegade.isValid() && piegade > robeza)) {
            zinot(QStringLiteral("Pasūtījuma datums vai termiņš pārsniedz 30 dienas !!!") + apraksts);
            return false;
        }
        // With no question callback the order is sent unasked. A "no" skips this order only.
        if (s.jautat &&
            !s.jautat(QStringLiteral("Vai tiešām vēlaties eksportēt ") + d +
                          QStringLiteral(" pasūtījumu Nr.") + nr + QStringLiteral("\nPiegādātājam ") +
                          klients + QStringLiteral(" no ") + nodala + QLatin1Char('?'),
                      QStringLiteral("E-pavadzīmes eksporta apstiprinājums")))
            continue;
        // The query is finished before a sender starts its own work on the order; what is needed
        // later has been copied into locals.
        q.close();
        if (formats == 1) {
            sutitaji.Dravex(int(isn));
        } else if (formats == 4) {
            // A failed sending is told but does not stop the run, so the final answer can be true
            // although this order did not go out.
            const QString kluda = sutitaji.Telema(int(isn));
            if (!kluda.isEmpty())
                zinot(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("PasutDRAVEX3"),
                                    QStringLiteral("Kļūda nosūtot datus :")) +
                      QLatin1Char(' ') + kluda);
        } else {
            // The folder is asked for at the first order of format 3 or 5, so a run without such
            // orders needs none. The flag keeps later orders from asking again.
            if (!katalogsLasits) {
                katalogs = s.edisoftKatalogs ? s.edisoftKatalogs() : edisoftNoRegistra();
                katalogsLasits = true;
            }
            if (katalogs.isEmpty()) {
                // the menu path only while that item opens its window
                zinot(IzvelnesPunktsPieejams(QStringLiteral("PastjumusaemananoEdisoft1"))
                          ? TranslateLine(
                                QStringLiteral("Pasutijumi"), QStringLiteral("PasutDRAVEX1"),
                                QStringLiteral("Nav ievadīts EDISOFT katalogs (Serviss->Datu eksports "
                                               "un imports->Pasūtījumu saņemšana no Edosoft) !!!"))
                          : TranslateLine(
                                QStringLiteral("Pasutijumi"), QStringLiteral("PasutDRAVEX1BezLoga"),
                                QStringLiteral("Nav ievadīts EDISOFT katalogs !!!\nTā ievadīšanas logs "
                                               "vēl nav pieejams: mapi var ierakstīt iestatījumu "
                                               "failā (Edisoft, KatalogsPasutOut), vai piegādātājam "
                                               "izvēlieties citu datu apmaiņas formātu. Šis un tālākie "
                                               "pasūtījumi nav nosūtīti.")));
                return false;
            }
            // Formats 3 and 5 share this sender, which gets the number to tell them apart.
            sutitaji.Edisoft(int(isn), katalogs, formats);
        }
    }
    return true;
}
