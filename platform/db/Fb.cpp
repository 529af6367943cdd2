#include "platform/db/Fb.h"
#include <ibase.h>

namespace db::fb {

using namespace Firebird;

IMaster* master() {
    static IMaster* m = fb_get_master_interface();
    return m;
}
IUtil* util() {
    return master()->getUtilInterface();
}
IProvider* provider() {
    static IProvider* p = master()->getDispatcher();
    return p;
}

Status::Status() : ThrowStatusWrapper(master()->getStatus()) {}
Status::~Status() {
    dispose();
}

QString statusText(const IStatus* st) {
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, const_cast<IStatus*>(st));
    return QString::fromUtf8(buf).trimmed();
}

void rethrow(const FbException& e, const QString& context) {
    const IStatus* st = e.getStatus();
    const intptr_t* v = st->getErrors();
    long code = (v && v[0] == isc_arg_gds) ? long(v[1]) : 0;
    QString text = statusText(st);
    if (!context.isEmpty()) text = context + QLatin1Char('\n') + text;
    throw Error(text, code);
}

} // namespace db::fb

bool db::Error::isLockConflict() const {
    return m_gdsCode == isc_lock_conflict || m_gdsCode == isc_update_conflict || m_gdsCode == isc_deadlock;
}

bool db::Error::isDuplicateKey() const {
    return m_gdsCode == isc_unique_key_violation || m_gdsCode == isc_no_dup;
}
