#pragma once
#include <QString>

// Whether the Firebird server on this machine can be reached from other computers: Debian's
// firebird3.0-server listens on the loopback only (RemoteBindAddress = localhost), and a workstation
// is then refused with no word of why.
namespace schema {

// The warning for a server path whose host is this machine and whose port only loopback addresses
// listen on ("" when another address listens, nothing listens, or the host is another machine). It
// quotes the binding line of `firebirdConf` (Debian's /etc/firebird/3.0/firebird.conf) when it has one.
QString
tikaiLokalaKlausisanas(const QString& database,
                       const QString& firebirdConf = QStringLiteral("/etc/firebird/3.0/firebird.conf"));

} // namespace schema
