#include "common/data/Tiesibas.h"
#include "common/data/Lietotajs.h"
#include "common/helpers/Kodesana.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QStringList>

namespace {
bool lietotajaKarodzins(const Lietotajs& d, int kind) {
    switch (kind) {
    case 4:
        return d.DRIKST_BLACK;
    case 5:
        return d.LAUTATBL;
    case 6:
        return d.LAUTFREECENA;
    case 7:
        return d.NELABOIEPCENU;
    case 8:
        return d.NERADITIEPCENU;
    case 9:
        return d.VARZEMMINCEN;
    case 10:
        return d.TIKAILIETOTAJAKL;
    case 11:
        return d.LAUTFREECENAPAKALP;
    default:
        return false;
    }
}
} // namespace

bool IrAizliegums(const QString& code) {
    static const QStringList aizliegumi = {"78", "!1", "!<", "!W", "!]", "!Z", "98"};
    return aizliegumi.contains(code);
}

bool IrTiesibas(const Lietotajs& l, const QString& code, int kind) {
    const bool admin = l.LietotajaVards == QLatin1String("ADMIN");
    if (admin && IrAizliegums(code)) return false;
    if (kind >= 4 && kind <= 11) return lietotajaKarodzins(l, kind);
    if (admin) return true;
    const QString& t = l.LietotajaTiesibas;
    // an empty code names no right: it would match the first right of the text
    const int p = code.isEmpty() ? -1 : int(t.indexOf(code + QLatin1Char('_')));
    if (p < 0 || kind < 0) return false;
    const int at = p + int(code.size()) + kind + 1; // 0-based index of the kind's letter
    return at < t.size() && t[at] == QLatin1Char('T');
}

QString LietotajaInfo(db::Connection& c, const QString& userName, int what) {
    db::Query q(
        c, QStringLiteral("SELECT NEBLOKPECIZDR, FULLNAME, PRGRUPAS, GNOS FROM O_USERS WHERE GNOS=:GNOS"));
    const QString gnos = KodetTekstu(userName);
    q.setParam(u"GNOS", gnos);
    q.open();
    // trailing blanks compare equal in SQL: the stored name must match to the letter
    while (!q.eof() && q.field(u"GNOS").asString() != gnos)
        q.next();
    if (q.eof()) return {};
    switch (what) {
    case 1:
        return DekodetTekstu(q.field(u"FULLNAME").asString());
    case 2:
        return q.field(u"NEBLOKPECIZDR").asString();
    case 3:
        return q.field(u"PRGRUPAS").asString();
    default:
        return {};
    }
}

bool IrSaraksta(const QString& list, int key) {
    if (list.size() < 2) return true;
    const QString k = QString::number(key);
    for (const QString& item : list.split(QLatin1Char(',')))
        if (item.trimmed() == k) return true;
    return false;
}

bool DienaNavBloketa(db::Connection& c, const QDate& day) {
    db::Query q(c, QStringLiteral("SELECT ISN, FLAG FROM O_DIENAS WHERE DATUMS=:DATUMS"));
    q.setParam(u"DATUMS", day);
    q.open();
    return !(!q.eof() && q.field(u"ISN").asInt() >= 1 && q.field(u"FLAG").asString() == QLatin1String("T"));
}

bool IrPeriodaBloketaDiena(db::Connection& c, const QDate& from, const QDate& to) {
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT FIRST 1 ISN FROM O_DIENAS WHERE DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ "
                              "AND FLAG='T'"),
               {{"DAT_NO", from}, {"DAT_LIDZ", to}}) > 0;
}

bool IrAdministrators(const Lietotajs& l) {
    return l.LietotajaVards == QLatin1String("ADMIN");
}

QString AizliegtoCenuTeksts(const QList<int>& numuri) {
    QString t;
    for (int n = 1; n <= 16; ++n)
        if (numuri.contains(n)) t += QLatin1Char('|') + QString::number(n) + QLatin1Char('|');
    return t;
}

bool IrCenaAizliegta(const QString& teksts, int numurs) {
    return teksts.contains(QLatin1Char('|') + QString::number(numurs) + QLatin1Char('|'));
}
