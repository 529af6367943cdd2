/*
 * Builds the e-shop settings' registry path and reads from it whether plain FTP is allowed, a
 * missing key or value meaning no.
 */
#include "common/data/EVeikalaIestatijumi.h"
#include "platform/registry/RegKey.h"

QString EVeikalaAtslega() {
    return reg::root() + QStringLiteral("\\WWWExp");
}

bool EVeikalaFtpBezTls() {
    reg::RegKey r;
    if (!r.openKey(EVeikalaAtslega(), false)) return false;
    try {
        const QString v = QStringLiteral("AtlautFTPBezTLS");
        return r.valueExists(v) && r.readBool(v);
    } catch (const reg::Error&) {
        return false; // an unreadable value allows nothing
    }
}
