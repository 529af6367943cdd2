#include "platform/db/Fb.h"
#include "platform/core/Texts.h"
#include <QHash>
#include <QStringList>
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
// What the database layer tells the clerk, in the user's language.
QString dbText(const char* key, const QString& latvian) {
    return core::tl(QStringLiteral("Db"), QString::fromLatin1(key), latvian);
}

// "no permission for SELECT access to TABLE X": the right and the object in Latvian, without the
// statement, which says nothing to the user and may show more of the schema than needed.
QString missingRightText(const intptr_t* v) {
    for (; v && *v != isc_arg_end; v += 2) {
        if (v[0] != isc_arg_gds || v[1] != isc_no_priv) continue;
        QStringList args;
        for (const intptr_t* a = v + 2; *a == isc_arg_string && args.size() < 3; a += 2)
            args << QString::fromUtf8(reinterpret_cast<const char*>(a[1])).trimmed();
        while (args.size() < 3)
            args << QString();
        static const QHash<QString, QString> rights = {
            {"SELECT", "lasīt"},     {"INSERT", "pievienot ierakstus"},
            {"UPDATE", "mainīt"},    {"DELETE", "dzēst"},
            {"EXECUTE", "izpildīt"}, {"REFERENCES", "atsaukties uz"},
            {"USAGE", "lietot"},     {"CREATE", "veidot"},
            {"ALTER", "mainīt"},     {"DROP", "dzēst"}};
        static const QHash<QString, QString> objects = {
            {"TABLE", "tabulu"},      {"VIEW", "skatu"},           {"PROCEDURE", "procedūru"},
            {"FUNCTION", "funkciju"}, {"GENERATOR", "ģeneratoru"}, {"SEQUENCE", "ģeneratoru"},
            {"COLUMN", "kolonnu"},    {"DATABASE", "datu bāzi"},   {"PACKAGE", "paketi"}};
        const QString right = args[0].toUpper(), object = args[1].toUpper();
        return dbText("NoRight",
                      QStringLiteral("Datu bāzes lietotājam nav tiesību %1 (%2) %3 %4. Lūdziet datu "
                                     "bāzes administratoram piešķirt šīs tiesības."))
            .arg(rights.contains(right)
                     ? dbText(("Right." + right).toLatin1().constData(), rights.value(right))
                     : right.toLower(),
                 right,
                 objects.contains(object)
                     ? dbText(("Object." + object).toLatin1().constData(), objects.value(object))
                     : object.toLower(),
                 args[2]);
    }
    return {};
}

// The first double-quoted name after `after` in the engine's text ("on table "N_KLPREC"").
QString quotedAfter(const QString& text, QLatin1String after) {
    const qsizetype at = text.indexOf(after);
    if (at < 0) return {};
    const qsizetype open = text.indexOf(QLatin1Char('"'), at + after.size());
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

// Whether the error vector names `code` anywhere (a secondary code of the primary one).
bool names(const intptr_t* v, intptr_t code) {
    for (; v && *v != isc_arg_end; v += 2)
        if (v[0] == isc_arg_gds && v[1] == code) return true;
    return false;
}

// N of "expected length N, actual M", when the engine gives it.
long truncationLimit(const intptr_t* v) {
    for (; v && *v != isc_arg_end; v += 2)
        if (v[0] == isc_arg_gds && v[1] == isc_trunc_limits) return v[2] == isc_arg_number ? long(v[3]) : 0;
    return 0;
}

// A value the column cannot hold: a text longer than the column, a number beyond its range, a
// text that is no number or date. What the clerk typed is named, the statement is not.
QString valueMessage(const intptr_t* v, const QString& text) {
    if (names(v, isc_string_truncation)) {
        // the length given is not told: a bound text reaches the engine cut to the column's bytes
        const long allowed = truncationLimit(v);
        if (allowed > 0)
            return dbText("TooLongAllowed",
                          QStringLiteral(
                              "Ierakstu nevar saglabāt: teksts ir par garu laukam (atļauts %1 simbolu)."))
                .arg(allowed);
        return dbText("TooLong", QStringLiteral("Ierakstu nevar saglabāt: teksts ir par garu laukam."));
    }
    if (names(v, isc_numeric_out_of_range))
        return dbText(
            "OutOfRange",
            QStringLiteral("Ierakstu nevar saglabāt: skaitlis ir ārpus lauka pieļaujamām robežām."));
    if (names(v, isc_convert_error)) {
        const QString value = quotedAfter(text, QLatin1String("conversion error from string"));
        return dbText(
                   "NotANumber",
                   QStringLiteral("Ierakstu nevar saglabāt: vērtība \"%1\" nav derīgs skaitlis vai datums."))
            .arg(value);
    }
    return {};
}

// What a clerk is told when the database refuses a row for its data; empty for other failures.
QString clerkMessage(long code, const QString& text) {
    const QString table = quotedAfter(text, QLatin1String("on table"));
    // worded only for a message given: the status it came from is read no more once a text is asked for
    const auto where = [&table] {
        return table.isEmpty() ? QString() : dbText("WhereTable", QStringLiteral(" (tabula %1)")).arg(table);
    };
    switch (code) {
    case isc_unique_key_violation:
    case isc_no_dup:
        return dbText("Duplicate",
                      QStringLiteral("Ierakstu nevar saglabāt: tāds ieraksts (ar tādu pašu atslēgu "
                                     "vai unikālu vērtību) jau ir%1."))
            .arg(where());
    case isc_foreign_key:
        if (text.contains(QLatin1String("references are present")))
            return dbText("Referenced",
                          QStringLiteral("Ierakstu nevar dzēst vai mainīt: uz to atsaucas citi ieraksti%1."))
                .arg(where());
        return dbText("MissingParent",
                      QStringLiteral("Ierakstu nevar saglabāt: tas atsaucas uz ierakstu, kura nav%1."))
            .arg(where());
    case isc_not_valid: {
        if (!text.contains(QLatin1String("*** null ***"))) return {};
        // "validation error for column "N_KLPREC"."GNOS", value ...": the table and column
        const qsizetype from = text.indexOf(QLatin1String("for column "));
        const qsizetype to = from < 0 ? -1 : text.indexOf(QLatin1String(", value"), from);
        QString column = to < 0 ? QString() : text.mid(from + 11, to - from - 11);
        column.remove(QLatin1Char('"'));
        return dbText("NullField",
                      QStringLiteral("Ierakstu nevar saglabāt: nav aizpildīts obligāts lauks%1."))
            .arg(column.isEmpty() ? QString() : QLatin1Char(' ') + column);
    }
    case isc_bug_check:
        // the engine met a page it cannot read: every statement touching it fails the same way, so the
        // clerk is told to stop and the way back, not the engine's words alone
        return dbText("Damaged",
                      QStringLiteral(
                          "Datu bāzes fails ir bojāts: datu bāzes dzinējs nevar nolasīt tā lapu (%1). "
                          "Beidziet darbu ar to visās darba vietās un atjaunojiet datu bāzi no "
                          "arhīva kopijas vai no rezerves kopijas; ja tādas nav, izveidojiet "
                          "rezerves kopiju, kas neizlasa vecās rindu versijas (gbak -b -g), un "
                          "atjaunojiet no tās jaunu datu bāzes failu (gbak -c)."))
            .arg(text.section(QLatin1Char('\n'), 0, 0));
    default:
        return {};
    }
}

} // namespace

namespace {
bool lostConnectionCode(intptr_t code) {
    return code == isc_net_read_err || code == isc_net_write_err || code == isc_lost_db_connection ||
           code == isc_conn_lost || code == isc_att_shutdown;
}
} // namespace

void rethrow(const FbException& e, const QString& context, const QString& server) {
    const IStatus* st = e.getStatus();
    const intptr_t* v = st->getErrors();
    long code = (v && v[0] == isc_arg_gds) ? long(v[1]) : 0;
    const QString noRight = missingRightText(v);
    if (!noRight.isEmpty()) throw Error(noRight, isc_no_priv);
    // the file is open in the other mode (embedded against server): callers tell it by this code
    for (const intptr_t* a = v; a && *a != isc_arg_end; a += 2)
        if (a[0] == isc_arg_gds && a[1] == isc_already_opened) code = isc_already_opened;
    const QString status = statusText(st);
    const QString text = context.isEmpty() ? status : context + QLatin1Char('\n') + status;
    if (!server.isEmpty())
        for (const intptr_t* a = v; a && *a != isc_arg_end; a += 2)
            if (a[0] == isc_arg_gds && lostConnectionCode(a[1]))
                throw Error(
                    dbText("ConnectionLost",
                           QStringLiteral("Savienojums ar datu bāzes serveri %1 ir zudis: šis darbs nav "
                                          "saglabāts, un neko vairāk saglabāt nevar. Aizveriet "
                                          "programmu un piesakieties vēlreiz."))
                        .arg(server),
                    long(a[1]), text);
    QString clerk = clerkMessage(code, status);
    if (clerk.isEmpty()) clerk = valueMessage(v, status);
    if (!clerk.isEmpty()) throw Error(clerk, code, text);
    throw Error(text, code);
}

} // namespace db::fb

bool db::Error::isLockConflict() const {
    return m_gdsCode == isc_lock_conflict || m_gdsCode == isc_update_conflict || m_gdsCode == isc_deadlock;
}

bool db::Error::isOwnException() const {
    return m_gdsCode == isc_except || m_gdsCode == isc_except2;
}

bool db::Error::isOpenInOtherMode() const {
    return m_gdsCode == isc_already_opened;
}

bool db::Error::isLoginRefused() const {
    return m_gdsCode == isc_login;
}

bool db::Error::isNetworkError() const {
    return m_gdsCode == isc_network_error;
}

bool db::Error::isConnectionLost() const {
    return fb::lostConnectionCode(m_gdsCode);
}

bool db::Error::isNoPermission() const {
    return m_gdsCode == isc_no_priv;
}

bool db::Error::isDuplicateKey() const {
    return m_gdsCode == isc_unique_key_violation || m_gdsCode == isc_no_dup;
}
