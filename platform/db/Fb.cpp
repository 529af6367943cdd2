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

namespace {

// The first double-quoted name after `after` in the engine's text ("on table "N_KLPREC"").
QString quotedAfter(const QString& text, QLatin1String after) {
    const qsizetype at = text.indexOf(after);
    if (at < 0) return {};
    const qsizetype open = text.indexOf(QLatin1Char('"'), at + after.size());
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

// What a clerk is told when the database refuses a row for its data; empty for other failures.
QString clerkMessage(long code, const QString& text) {
    const QString table = quotedAfter(text, QLatin1String("on table"));
    const QString where = table.isEmpty() ? QString() : QStringLiteral(" (tabula %1)").arg(table);
    switch (code) {
    case isc_unique_key_violation:
    case isc_no_dup:
        return QStringLiteral("Ierakstu nevar saglabāt: tāds ieraksts (ar tādu pašu atslēgu vai unikālu "
                              "vērtību) jau ir%1.")
            .arg(where);
    case isc_foreign_key:
        if (text.contains(QLatin1String("references are present")))
            return QStringLiteral("Ierakstu nevar dzēst vai mainīt: uz to atsaucas citi ieraksti%1.")
                .arg(where);
        return QStringLiteral("Ierakstu nevar saglabāt: tas atsaucas uz ierakstu, kura nav%1.").arg(where);
    case isc_not_valid: {
        if (!text.contains(QLatin1String("*** null ***"))) return {};
        // "validation error for column "N_KLPREC"."GNOS", value ...": the table and column
        const qsizetype from = text.indexOf(QLatin1String("for column "));
        const qsizetype to = from < 0 ? -1 : text.indexOf(QLatin1String(", value"), from);
        QString column = to < 0 ? QString() : text.mid(from + 11, to - from - 11);
        column.remove(QLatin1Char('"'));
        return QStringLiteral("Ierakstu nevar saglabāt: nav aizpildīts obligāts lauks%1.")
            .arg(column.isEmpty() ? QString() : QLatin1Char(' ') + column);
    }
    default:
        return {};
    }
}

} // namespace

void rethrow(const FbException& e, const QString& context) {
    const IStatus* st = e.getStatus();
    const intptr_t* v = st->getErrors();
    long code = (v && v[0] == isc_arg_gds) ? long(v[1]) : 0;
    const QString status = statusText(st);
    const QString text = context.isEmpty() ? status : context + QLatin1Char('\n') + status;
    const QString clerk = clerkMessage(code, status);
    if (!clerk.isEmpty()) throw Error(clerk, code, text);
    throw Error(text, code);
}

} // namespace db::fb

bool db::Error::isLockConflict() const {
    return m_gdsCode == isc_lock_conflict || m_gdsCode == isc_update_conflict || m_gdsCode == isc_deadlock;
}

bool db::Error::isDuplicateKey() const {
    return m_gdsCode == isc_unique_key_violation || m_gdsCode == isc_no_dup;
}
