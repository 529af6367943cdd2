/*
 * Answers what a signed-in user may do, which days are locked and which sale prices are barred.
 * Rights come from a text of seven-character entries that TiesibuIeraksti alone takes apart;
 * TiesibuVieta and TiesibuBurti search its result, and IrTiesibas joins the letters found with the
 * user's flags and the ADMIN rule. The remaining functions read the user and day tables or small
 * delimited lists.
 */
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

QList<TiesibuIeraksts> TiesibuIeraksti(const QString& t) {
    constexpr qsizetype garums = 7;
    QList<TiesibuIeraksts> r;
    for (qsizetype p = 0; p + 3 <= t.size(); p += garums) {
        // The code's two characters may not be "_" and the third must be: "01_TFFF78_T" gives 01
        // with TFFF and 78 with T.
        const QLatin1Char sv('_');
        if (t[p] == sv || t[p + 1] == sv || t[p + 2] != sv) break;
        r.append({t.mid(p, 2), t.mid(p + 3, 4)});
    }
    return r;
}

qsizetype TiesibuVieta(const QString& teksts, const QString& kods) {
    // an empty code names no right: it would match the first right of the text
    if (kods.isEmpty() || kods.size() > 2) return -1;
    qsizetype p = 0;
    for (const TiesibuIeraksts& e : TiesibuIeraksti(teksts)) {
        if (e.kods.endsWith(kods)) return p;
        // Advances in step with the entries, which lie seven characters apart with no gaps, so p
        // is the start of the entry being tested.
        p += 7;
    }
    return -1;
}

QString TiesibuBurti(const QString& teksts, const QString& kods) {
    const qsizetype p = TiesibuVieta(teksts, kods);
    return p < 0 ? QString() : teksts.mid(p + 3, 4);
}

bool IrTiesibas(const Lietotajs& l, const QString& code, int kind) {
    const bool admin = l.LietotajaVards == QLatin1String("ADMIN");
    // The order of these tests matters: a forbidding right is denied to ADMIN before anything
    // else, and kinds 4 to 11 follow the user's own flags even for ADMIN.
    if (admin && IrAizliegums(code)) return false;
    if (kind >= 4 && kind <= 11) return lietotajaKarodzins(l, kind);
    if (admin) return true;
    if (kind < 0) return false;
    const QString burti = TiesibuBurti(l.LietotajaTiesibas, code);
    // A cut-off entry or a missing code has no letter at this position, which counts as not
    // granted.
    return kind < burti.size() && burti[kind] == QLatin1Char('T');
}

QString LietotajaInfo(db::Connection& c, const QString& userName, int what) {
    db::Query q(
        c, QStringLiteral("SELECT NEBLOKPECIZDR, FULLNAME, PRGRUPAS, GNOS FROM O_USERS WHERE GNOS=:GNOS"));
    // Names are stored encoded, so the search and the comparison below both use the encoded form.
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
    // Whole items are compared, so key 1 is not found in "3, 12" while key 12 is.
    for (const QString& item : list.split(QLatin1Char(',')))
        if (item.trimmed() == k) return true;
    return false;
}

bool DienaNavBloketa(db::Connection& c, const QDate& day) {
    db::Query q(c, QStringLiteral("SELECT ISN, FLAG FROM O_DIENAS WHERE DATUMS=:DATUMS"));
    q.setParam(u"DATUMS", day);
    q.open();
    // A day without a row is open.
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
    // Walking the numbers rather than the list sorts them and drops duplicates and values out of
    // range: 12, 3, 3, 20 gives "|3||12|".
    for (int n = 1; n <= 16; ++n)
        if (numuri.contains(n)) t += QLatin1Char('|') + QString::number(n) + QLatin1Char('|');
    return t;
}

bool IrCenaAizliegta(const QString& teksts, int numurs) {
    // The bars on both sides keep price 1 from being found in "|12|".
    return teksts.contains(QLatin1Char('|') + QString::number(numurs) + QLatin1Char('|'));
}
