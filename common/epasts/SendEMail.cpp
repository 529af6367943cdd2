/*
 * Sends one e-mail with the firm's settings from N_ISI and the workstation's from the registry,
 * and turns each outcome it handles into a result code with a message. SendEMail works in a fixed
 * order: attachments, settings, recipients, then the connection, so the cheap refusals come before
 * any network traffic. Its messages go either to the screen or into the caller's `zina`, through
 * one local function that the other local helpers use as well.
 */
#include "common/epasts/SendEMail.h"
#include "common/data/Kludas.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/net/Smtp.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QFile>
#include <algorithm>

EpastaVide EpastaVideNoRegistra() {
    EpastaVide v;
    reg::RegKey r;
    if (!r.openKey(reg::root() + QStringLiteral("\\Epasts"), false)) return v;
    if (r.valueExists(QStringLiteral("MakonaHosts")))
        v.MakonaHosts = r.readString(QStringLiteral("MakonaHosts"));
    // A stored zero or negative time becomes 1 second, here and for SutisanasLaiks.
    if (r.valueExists(QStringLiteral("SavienojumaLaiks")))
        v.SavienojumaLaiks = qMax(1, r.readInteger(QStringLiteral("SavienojumaLaiks")));
    if (r.valueExists(QStringLiteral("SutisanasLaiks")))
        v.SutisanasLaiks = qMax(1, r.readInteger(QStringLiteral("SutisanasLaiks")));
    if (r.valueExists(QStringLiteral("AtlautParoliBezTLS")))
        v.AtlautParoliBezTLS = r.readBool(QStringLiteral("AtlautParoliBezTLS"));
    if (r.valueExists(QStringLiteral("Sertifikati")))
        v.Sertifikati = r.readString(QStringLiteral("Sertifikati"));
    return v;
}

namespace {

// Looks a message up under "my_proc" by its key, with the Latvian wording passed along. The
// wording is read as UTF-8 because it holds Latvian letters; the keys are plain ASCII.
QString Teksts(const char* key, const char* latviski) {
    return TranslateLine(QStringLiteral("my_proc"), QString::fromLatin1(key), QString::fromUtf8(latviski));
}

// SendEMail has a local function of the same name that hides this one, which is why it calls
// ::Radit for the screen.
void Radit(const QString& t) {
    ui::msg().show(t);
}

bool IrRindasZime(const QString& s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

} // namespace

// Covers just the three settings results, so a caller can pass any result and take an empty text
// as "nothing to add".
QString EpastaIestatijumuZina(int rezultats) {
    switch (rezultats) {
    case EpastsNavHost:
        return Teksts("SendEMail4", "Nav ievadīts HOST vārds !!!\n(Sistēmas iestādīšanā)");
    case EpastsNavLietotaja:
        return Teksts("SendEMail5", "Nav ievadīts e-mail lietotāja vārds !!!\n(Sistēmas iestādīšanā)");
    case EpastsNavSutitaja:
        return Teksts("SendEMail6", "Nav ievadīts nosūtītāja e-mail !!!\n(Sistēmas iestādīšanā)");
    default:
        return {};
    }
}

int SendEMail(db::Connection& c, const QString& lietotajs, const EpastaVide& vide, const QString& pielikums1,
              const QString& teksts, const QString& adresati, const QString& tema, const QString& pielikums2,
              QString* zina) {
    // a caller that sums up several letters takes the message; otherwise it is shown here
    const auto Radit = [zina](const QString& t) {
        // Each message replaces the one before it in `zina`; nothing is appended.
        if (zina)
            *zina = t;
        else
            ::Radit(t);
    };
    // Joins two translated pieces around the path, as in "1.Sūtāmais fails (C:\a.pdf) nav atrasts
    // !!!", and returns the code, so the checks below can report and leave in one statement.
    const auto navFaila = [&](const char* key, const char* latviski, const QString& cels) {
        Radit(Teksts(key, latviski) + cels + Teksts("SendEMail2", ") nav atrasts !!!"));
        return int(EpastsNavFaila);
    };
    // An empty path means no attachment and is not looked for. Both files are tested before the
    // settings are read, so a missing file is reported even when the mail settings are incomplete
    // as well.
    if (!pielikums1.isEmpty() && !QFile::exists(pielikums1))
        return navFaila("SendEMail1", "1.Sūtāmais fails (", pielikums1);
    if (!pielikums2.isEmpty() && !QFile::exists(pielikums2))
        return navFaila("SendEMail3", "2.Sūtāmais fails (", pielikums2);

    db::Query q(c,
                QStringLiteral("SELECT ISIHOST_MY, ISIUSER_MAIL, ISIFROM_ADRESS, ISITO_ADRESS, MAIL_PORT, "
                               "USER_MAIL_PASWORD, MAIL_TLS FROM N_ISI"),
                &c.shared());
    q.open();
    // Without a row in N_ISI each text reads as empty, so the missing row ends as EpastsNavHost
    // below instead of as a failed field read.
    const auto s = [&](const char* n) {
        return q.eof() ? QString() : q.field(QString::fromLatin1(n)).asString();
    };
    const QString host = s("ISIHOST_MY"), user = s("ISIUSER_MAIL"), from = s("ISIFROM_ADRESS");
    const QString defaultTo = s("ISITO_ADRESS"), password = AtklatSlepenu(s("USER_MAIL_PASWORD")),
                  tlsText = s("MAIL_TLS");
    // A missing row or a null port gives 0, which becomes port 25 further down.
    const int port = q.eof() || q.field(u"MAIL_PORT").isNull() ? 0 : q.field(u"MAIL_PORT").asInt();
    const bool radit = adresati.isEmpty();
    // The first empty setting in the order host, user, sender decides the result: with both host
    // and sender empty the caller gets EpastsNavHost.
    const int iestatijumi = host.isEmpty()   ? int(EpastsNavHost)
                            : user.isEmpty() ? int(EpastsNavLietotaja)
                            : from.isEmpty() ? int(EpastsNavSutitaja)
                                             : 0;
    if (iestatijumi != 0) {
        // With recipients named nothing is reported here, not even into `zina`; the caller gets
        // the text from EpastaIestatijumuZina by the returned code.
        if (radit) Radit(EpastaIestatijumuZina(iestatijumi));
        return iestatijumi;
    }
    // The default list matters only when the caller names nobody, so an empty one is no obstacle
    // to a letter with its own recipients.
    if (adresati.isEmpty() && defaultTo.isEmpty()) {
        Radit(Teksts("SendEMail7", "Nav ievadīts saņēmēja e-mail !!!\n(Sistēmas iestādīšanā)"));
        return EpastsNavSanemeja;
    }

    // For failures outside the SMTP outcomes handled below: the same text goes into the error log
    // and to the clerk, and the result is EpastsCitaKluda.
    const auto citaKluda = [&](const QString& iemesls) {
        const QString t = Teksts("SendEMail10", "Problēma ar E-mail sūtīšanu") + QLatin1Char(' ') + iemesls;
        MyErrorHandle(c, lietotajs, QStringLiteral("SendEMail"), t);
        Radit(t);
        return int(EpastsCitaKluda);
    };
    net::SmtpSettings ss;
    ss.host = host;
    ss.port = port < 1 ? 25 : port;
    ss.connectTimeoutSeconds = vide.SavienojumaLaiks;
    ss.totalTimeoutSeconds = vide.SutisanasLaiks;
    ss.caFile = vide.Sertifikati;
    // The login and the TLS choice are set together, only when a password is stored; otherwise
    // SmtpSettings keeps its own defaults for them.
    if (!password.isEmpty()) {
        ss.user = user;
        ss.password = password;
        // For this host the TLS text no longer matters: STARTTLS is required and TLS 1.2 is the
        // only version allowed.
        const bool makonis = !vide.MakonaHosts.isEmpty() && host == vide.MakonaHosts;
        ss.tls12Only = makonis;
        if (makonis || tlsText == QLatin1String("utUseExplicitTLS") ||
            tlsText == QLatin1String("utUseRequireTLS"))
            ss.tls = net::SmtpTls::Require;
        else if (tlsText == QLatin1String("utUseImplicitTLS"))
            ss.tls = net::SmtpTls::Implicit;
        // no TLS named: the platform refuses the password before connecting unless this allows it
        ss.allowPlainLogin = vide.AtlautParoliBezTLS;
    }
    net::SmtpMessage m;
    m.from = from;
    m.fromName = from;
    m.subject = tema;
    m.body = teksts;
    // Blank pieces are dropped, so "one, , two" gives two recipients. The trimming also removes a
    // line break at either end of an address, so the test below meets only those inside one.
    for (const QString& a : (adresati.isEmpty() ? defaultTo : adresati).split(QLatin1Char(','))) {
        const QString t = a.trimmed();
        if (!t.isEmpty()) m.to << t;
    }
    // A line break in an address or the subject would start a header or a command of its own.
    if (IrRindasZime(tema) || IrRindasZime(from) || std::any_of(m.to.begin(), m.to.end(), IrRindasZime))
        return citaKluda(Teksts("SendEMail12", "adresē vai tēmā ir rindas beigu zīme"));
    // A list such as "," is not empty and passes the earlier test, yet leaves no address; it is
    // caught here.
    if (m.to.isEmpty()) return citaKluda(Teksts("SendEMail13", "nav neviena saņēmēja adreses"));
    for (const QString& p : {pielikums1, pielikums2})
        if (!p.isEmpty()) m.attachments << p;
    // Only the sending is guarded. A database error while N_ISI is read above leaves SendEMail as
    // an exception, not as a result code.
    try {
        net::smtpSend(ss, m);
    } catch (const net::SmtpError& e) {
        // The stage separates EpastsNavSavienojuma, where no connection was made, from
        // EpastsNeNosutits, where the exchange failed later.
        const bool savienojums = e.stage == net::SmtpError::Connect;
        QString iemesls = e.reason;
        // Tested first and returned at once, because this message names the address and reply code
        // and does not use the general wording below.
        if (e.cause == net::SmtpError::RecipientRefused) {
            // the clerk is told the address in his words; the server's and the library's words go
            // to the error log
            InsertErrorDB(c, lietotajs, QStringLiteral("SendEMail"), e.reason);
            Radit(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("SendEMail15"),
                                QStringLiteral("Neizdevās nosūtīt uz %1: serveris šo adresi nepieņēma (%2)"),
                                {e.recipient, QString::number(e.replyCode)}));
            return EpastsNeNosutits;
        }
        // For these two causes our own wording replaces the library's reason; for the rest
        // e.reason is shown as it came.
        if (e.cause == net::SmtpError::PlainLogin)
            iemesls = Teksts("SendEMail11", "parole netiek sūtīta nešifrētā savienojumā (nav norādīts TLS)");
        else if (e.cause == net::SmtpError::TimedOut)
            iemesls = TranslateLine(QStringLiteral("my_proc"), QStringLiteral("SendEMail14"),
                                    QStringLiteral("serveris neatbildēja %1 sekunžu laikā"),
                                    {QString::number(e.seconds)});
        Radit((savienojums ? Teksts("SendEMail8", "Neizdevās piekonektēties. Kļūda:")
                           : Teksts("SendEMail9", "Neizdevās nosūtīt. Kļūda:")) +
              QLatin1Char(' ') + iemesls);
        return savienojums ? EpastsNavSavienojuma : EpastsNeNosutits;
    } catch (const core::Error& e) {
        return citaKluda(e.message());
    }
    return EpastsNosutits;
}
