/*
 * Finds out whether a server path points at this machine while only loopback addresses listen on
 * its port, and words the warning for it. The host is matched against this machine's names and
 * interfaces, then the kernel's socket tables give the listening addresses. The configuration file
 * is read last, only to quote the line to change. What can't be read counts as empty, which ends
 * in no warning or, for the configuration, in more general advice.
 */
#include "schema/tool/ServeraKlausisanas.h"
#include "platform/db/Connection.h"
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <netdb.h>
#include <sys/socket.h>

namespace schema {

namespace {

bool irLokala(const QString& adrese) {
    return adrese.startsWith(QLatin1String("127.")) || adrese == QLatin1String("::1") ||
           adrese.startsWith(QLatin1String("::ffff:127."));
}

// The addresses of this machine's own interfaces.
QStringList savasAdreses() {
    QStringList out;
    ifaddrs* ifs = nullptr;
    if (::getifaddrs(&ifs) != 0) return out;
    for (ifaddrs* i = ifs; i; i = i->ifa_next) {
        // An interface without an address has a null pointer here.
        if (!i->ifa_addr) continue;
        char buf[INET6_ADDRSTRLEN] = {};
        if (i->ifa_addr->sa_family == AF_INET)
            ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, buf, sizeof buf);
        else if (i->ifa_addr->sa_family == AF_INET6)
            ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(i->ifa_addr)->sin6_addr, buf, sizeof buf);
        // Other address families leave the buffer empty and are skipped.
        if (buf[0]) out << QString::fromLatin1(buf);
    }
    ::freeifaddrs(ifs);
    return out;
}

// The host names this machine, by name or by one of its addresses.
bool irSisDators(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || irLokala(host) ||
        host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0)
        return true;
    const QStringList savas = savasAdreses();
    addrinfo hints{};
    // Asking for one socket type keeps getaddrinfo from returning the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    // A name that doesn't resolve counts as another machine.
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &res) != 0) return false;
    bool sava = false;
    for (addrinfo* r = res; r && !sava; r = r->ai_next) {
        char buf[INET6_ADDRSTRLEN] = {};
        if (r->ai_family == AF_INET)
            ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(r->ai_addr)->sin_addr, buf, sizeof buf);
        else if (r->ai_family == AF_INET6)
            ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(r->ai_addr)->sin6_addr, buf, sizeof buf);
        sava = buf[0] && savas.contains(QString::fromLatin1(buf));
    }
    ::freeaddrinfo(res);
    return sava;
}

// The local addresses that listen on `port`, as the kernel lists its sockets.
QStringList klausitaji(int port) {
    QStringList out;
    // IPv4 and IPv6 listeners are in separate tables; one that can't be opened is skipped.
    for (const char* fails : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(QString::fromLatin1(fails));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const bool v6 = QByteArray(fails).endsWith('6');
        for (const QByteArray& rinda : f.readAll().split('\n')) {
            const QList<QByteArray> lauki = rinda.simplified().split(' ');
            // sl local_address rem_address st ...; 0A is LISTEN
            if (lauki.size() < 4 || lauki[3] != "0A") continue;
            // The field is address:port, both in hexadecimal: port 3050 appears as 0BEA.
            const QList<QByteArray> vieta = lauki[1].split(':');
            if (vieta.size() != 2 || vieta[1].toInt(nullptr, 16) != port) continue;
            // each 32 bits of the address printed as the machine holds them in memory
            const QByteArray hex = vieta[0];
            // The length check also keeps the copying below within the 16 bytes of the buffer.
            if (hex.size() != (v6 ? 32 : 8)) continue;
            unsigned char adrese[16] = {};
            for (int w = 0; w < hex.size() / 8; ++w) {
                // On a little-endian machine 0100007F is stored as the bytes 7F 00 00 01, which is
                // 127.0.0.1.
                const quint32 x = hex.mid(w * 8, 8).toUInt(nullptr, 16);
                std::memcpy(adrese + w * 4, &x, 4);
            }
            char buf[INET6_ADDRSTRLEN] = {};
            ::inet_ntop(v6 ? AF_INET6 : AF_INET, adrese, buf, sizeof buf);
            out << QString::fromLatin1(buf);
        }
    }
    return out;
}

// The configuration's own binding line, when it has one that counts (not commented out).
QString saistisanasRinda(const QString& conf) {
    QFile f(conf);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Only blanks may stand before the name, so a line starting with # doesn't match.
    static const QRegularExpression re(QStringLiteral("^\\s*RemoteBindAddress\\s*=.*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString atrasta;
    for (const QString& r : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (re.match(r).hasMatch()) atrasta = r.trimmed(); // the last one counts
    return atrasta;
}

} // namespace

QString tikaiLokalaKlausisanas(const QString& database, const QString& firebirdConf) {
    const db::ServerAddress a = db::serverAddress(database);
    // The socket tables describe this machine alone, so a path without a host or with another one
    // ends here.
    if (a.host.isEmpty() || !irSisDators(a.host)) return {};
    const QStringList k = klausitaji(a.port);
    if (k.isEmpty()) return {};
    for (const QString& adrese : k)
        if (!irLokala(adrese)) return {};
    const QString rinda = saistisanasRinda(firebirdConf);
    const QString ko =
        rinda.isEmpty()
            ? QStringLiteral("failā %1 noņemiet iestatījumu RemoteBindAddress").arg(firebirdConf)
            : QStringLiteral("failā %1 rindas \"%2\" sākumā ielieciet #").arg(firebirdConf, rinda);
    // The advice is inserted last, so a percent sign and digit in the quoted line can't be taken
    // for a placeholder.
    return QStringLiteral("Firebird serveris klausās tikai šī datora iekšējā adresē (%1, ports %2): citi "
                          "datori tam pieslēgties nevar. Lai tas klausītos tīklā, %3, pārstartējiet serveri "
                          "(sudo systemctl restart firebird3.0) un ugunsmūrī atļaujiet TCP portu %2.")
        .arg(k.join(QStringLiteral(", ")))
        .arg(a.port)
        .arg(ko);
}

} // namespace schema
