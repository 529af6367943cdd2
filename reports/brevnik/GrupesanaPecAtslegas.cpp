/*
 * Rewrites a grouped report statement so that rows are first summed per key in an inner select and
 * only then joined to the one table that supplies the names. The work runs in three passes: sort
 * the columns into names and sums, check the tables and join conditions, then write the inner and
 * outer column lists side by side. The checks read the text of the pieces, and a piece that does
 * not fit gives an empty string before any SQL is put together.
 */
#include "reports/brevnik/GrupesanaPecAtslegas.h"
#include <QRegularExpression>
#include <QSet>

namespace {

// The tables a text names as TABLE.COLUMN.
QSet<QString> tabulasTeksta(const QString& t) {
    // The look-behind keeps A.B.C from giving B as a table, and the dot wanted right after the
    // name leaves out function names such as SUM. Lower-case and quoted table names are not found.
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9_$.\"])([A-Z][A-Z0-9_$]*)\\.[A-Z\"]"));
    QSet<QString> out;
    for (auto it = re.globalMatch(t); it.hasNext();)
        out.insert(it.next().captured(1));
    return out;
}

bool arApaksvaicajumu(const QString& t) {
    return t.contains(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

// One side of a join condition: TABLE.COLUMN.
bool lauks(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9_$]*\\.[A-Z][A-Z0-9_$]*$"));
    return re.match(t).hasMatch();
}

} // namespace

QString GrupetPecAtslegas(const QStringList& ailes, const QStringList& grupet, const QString& tabulas,
                          const QString& saites, const QString& filtrs, const QString& kartot) {
    if (grupet.isEmpty() || saites.isEmpty()) return {};
    // the named table: the one table of every column that is not a sum
    QString nosaukta;
    QStringList sumas;
    for (const QString& a : ailes) {
        if (a.startsWith(QLatin1String("SUM(")) && a.endsWith(QLatin1Char(')'))) {
            // SUM(PAV.SK) has 11 characters, so mid(4, 6) leaves PAV.SK.
            sumas << a.mid(4, a.size() - 5);
            continue;
        }
        if (!grupet.contains(a) || arApaksvaicajumu(a)) return {};
        const QSet<QString> t = tabulasTeksta(a);
        if (t.size() != 1 || (!nosaukta.isEmpty() && *t.begin() != nosaukta)) return {};
        nosaukta = *t.begin();
    }
    if (nosaukta.isEmpty() || sumas.isEmpty()) return {};
    // A grouped column missing from the output would escape the table check above, and the outer
    // GROUP BY could then name a table that stands only in the inner select.
    for (const QString& g : grupet)
        if (!ailes.contains(g)) return {};
    for (const QString& s : sumas)
        if (arApaksvaicajumu(s) || tabulasTeksta(s).contains(nosaukta)) return {};
    if (tabulasTeksta(filtrs).contains(nosaukta)) return {};

    static const QRegularExpression tabulasVards(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    QStringList citas;
    bool irNosaukta = false;
    for (const QString& t : tabulas.split(QStringLiteral(", "))) {
        if (!tabulasVards.match(t).hasMatch()) return {};
        if (t == nosaukta)
            irNosaukta = true;
        else
            citas << t;
    }
    if (!irNosaukta || citas.isEmpty()) return {};

    // the one condition that reaches the named table: its key on one side, the referring field on
    // the other
    QString atslega, atsauce;
    QStringList citasSaites;
    for (const QString& s : saites.split(QStringLiteral(" AND "))) {
        if (!tabulasTeksta(s).contains(nosaukta)) {
            citasSaites << s;
            continue;
        }
        const QStringList puses = s.split(QStringLiteral(" = "));
        if (!atslega.isEmpty() || puses.size() != 2 || !lauks(puses[0]) || !lauks(puses[1])) return {};
        // With PREC named, PREC.ISN = PAV.ISPREC and PAV.ISPREC = PREC.ISN both give atslega
        // PREC.ISN and atsauce PAV.ISPREC; a condition of PREC with itself is refused below.
        const bool pakreisi = puses[0].startsWith(nosaukta + QLatin1Char('.'));
        atslega = puses[pakreisi ? 0 : 1];
        atsauce = puses[pakreisi ? 1 : 0];
        if (atsauce.startsWith(nosaukta + QLatin1Char('.'))) return {};
    }
    if (atslega.isEmpty()) return {};

    QString ieksa = QStringLiteral("SELECT ") + atsauce + QStringLiteral(" BRV_K");
    QString ara;
    int n = 0;
    for (const QString& a : ailes) {
        if (!ara.isEmpty()) ara += QStringLiteral(", ");
        if (!a.startsWith(QLatin1String("SUM("))) {
            ara += a;
            continue;
        }
        const QString vards = QStringLiteral("BRV_S") + QString::number(++n);
        ieksa += QStringLiteral(", ") + a + QLatin1Char(' ') + vards;
        // The outer SUM is needed because two keys can carry one name: key sums 5 and 7 under the
        // same name print as 12.
        ara += QStringLiteral("SUM(BRV_ATSL.") + vards + QLatin1Char(')');
    }
    QString kur = citasSaites.join(QStringLiteral(" AND "));
    // The brackets keep an OR inside the filter from loosening the join conditions before it.
    if (!filtrs.isEmpty())
        kur +=
            (kur.isEmpty() ? QStringLiteral("(") : QStringLiteral(" AND (")) + filtrs + QStringLiteral(" )");
    ieksa += QStringLiteral(" FROM ") + citas.join(QStringLiteral(", ")) +
             (kur.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kur) + QStringLiteral(" GROUP BY ") +
             atsauce;
    // kartot is appended without a separator, so its text must bring its own leading space.
    return QStringLiteral("SELECT ") + ara + QStringLiteral("  FROM ") + nosaukta +
           QStringLiteral(" JOIN (") + ieksa + QStringLiteral(") BRV_ATSL ON ") + atslega +
           QStringLiteral(" = BRV_ATSL.BRV_K  GROUP BY ") + grupet.join(QStringLiteral(", ")) + kartot;
}
