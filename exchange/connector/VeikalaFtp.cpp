/*
 * Splits a shop's FTP address into host and port, settles whether the session runs over TLS, and
 * uploads files with the result. Being connected means holding remembered settings, not an open
 * client: pieslegties has to succeed first, and each upload then builds a new client from the same
 * host, port and TLS choice.
 */
#include "exchange/connector/VeikalaFtp.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include "platform/net/FtpClient.h"

namespace {

QString bezFtps(const QString& a) {
    return a.contains(QLatin1String("ftps:")) ? a.mid(a.indexOf(QLatin1Char(':')) + 3) : a;
}

} // namespace

QString FtpHostsBezPorta(const QString& adrese) {
    const QString a = bezFtps(adrese);
    const qsizetype k = a.indexOf(QLatin1Char(':'));
    return k < 0 ? a : a.left(k);
}

namespace {

net::FtpSettings iestatijumi(const VeikalaFtpIestatijumi& i, const QString& host, int port, bool tls) {
    net::FtpSettings s;
    s.host = host;
    s.port = port;
    s.user = i.lietotajs;
    s.password = i.parole;
    s.tls = tls;
    s.caFile = i.caFails;
    s.connectTimeoutSeconds = i.gaidisanasSekundes;
    // A whole transfer gets at least 300 seconds: a wait of 60 gives 300, one of 400 stays 400.
    s.totalTimeoutSeconds = qMax(i.gaidisanasSekundes, 300);
    return s;
}

} // namespace

QString VeikalaFtp::pieslegties(int veikals, const VeikalaFtpIestatijumi& i) {
    if (pieslegts(veikals)) return {};
    // Cleared before anything can fail, so a bad port or a failed check leaves no shop connected
    // and the next call tries afresh.
    m_veikals = 0;
    m_i = i;
    // "ftps://host" names the host after the two slashes; a port there is read as after a plain host
    const QString a = bezFtps(i.adrese);
    if (a.contains(QLatin1Char(':'))) {
        const qsizetype k = a.indexOf(QLatin1Char(':'));
        m_host = a.left(k);
        bool ok = false;
        const int p = a.mid(k + 1).trimmed().toInt(&ok);
        if (!ok || p <= 0 || p > 65535)
            throw core::Error(QStringLiteral("Nederīgs FTP ports: ") + a.mid(k + 1));
        m_port = p;
    } else {
        m_host = a;
    }
    QString kluda;
    try {
        m_tls = net::FtpClient::checkTlsFirst(iestatijumi(m_i, m_host, m_port, true), m_i.atlautVienkarsu);
        m_veikals = veikals;
        return {};
    } catch (const core::Error& e) {
        kluda = e.message();
    }
    kluda = core::hideSecrets(kluda, {m_i.parole});
    return kluda.isEmpty() ? QStringLiteral("FTP") : kluda;
}

net::FtpSettings VeikalaFtp::sesija() const {
    return iestatijumi(m_i, m_host, m_port, m_tls);
}

FtpAugsupielade VeikalaFtp::augsupieladet(const QString& lokali, const QString& mape,
                                          const QString& vards) const {
    FtpAugsupielade r;
    try {
        net::FtpClient(iestatijumi(m_i, m_host, m_port, m_tls)).put(lokali, mape, vards);
        return r;
    } catch (const net::TransferError& e) {
        // Only this branch learns whether the connection itself failed; the other leaves the flag
        // false.
        r.savienojums = e.connectionFailed();
        r.kluda = core::hideSecrets(e.message(), {m_i.parole});
        r.detala = core::hideSecrets(e.detail(), {m_i.parole});
    } catch (const core::Error& e) {
        r.kluda = core::hideSecrets(e.message(), {m_i.parole});
        r.detala = core::hideSecrets(e.detail(), {m_i.parole});
    }
    // An empty text would read as success in ok(), so a failure without words still gets one.
    if (r.kluda.isEmpty()) r.kluda = QStringLiteral("FTP");
    return r;
}
