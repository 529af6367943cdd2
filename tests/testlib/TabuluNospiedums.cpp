/*
 * Dumps a database's user tables to text and reports how two such dumps differ, table by table.
 * One function lists the tables from the catalogue and turns each into a sorted list of lines; the
 * comparison takes two of those dumps and needs that sort order to find lines on one side only.
 * Both halves share the mark that opens the column line. The variant without lock tables filters
 * both dumps, then hands them to the same comparison.
 */
#include "tests/testlib/TabuluNospiedums.h"
#include "platform/db/Query.h"
#include <QRegularExpression>
#include <algorithm>

namespace testlib {

namespace {
const QString kKolonnas = QStringLiteral("\x01");
}

TabuluNospiedums nospiedums(db::Connection& c, const QSet<QString>& kesas) {
    QStringList tabulas;
    {
        // System tables, views and relations of another type than persistent tables are filtered
        // out here. TRIM matters because the catalogue pads its names with blanks, which would end
        // up in the map keys and fail the name check below.
        db::Query q(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL "
                                      "AND RDB$RELATION_TYPE = 0"));
        for (q.open(); !q.eof(); q.next())
            tabulas << q.field(0).asString();
    }
    // names come from the catalogue; dialect 1 cannot quote them, so only plain ones are read
    static const QRegularExpression vienkarss(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    TabuluNospiedums out;
    for (const QString& t : tabulas) {
        // The entry is made before the name check, so a table that is not read still shows up when
        // it appears or disappears between two dumps.
        QStringList& rindas = out[t];
        if (!vienkarss.match(t).hasMatch()) {
            rindas << QStringLiteral("(name not read: %1)").arg(t);
            continue;
        }
        db::Query q(c, QStringLiteral("SELECT * FROM ") + t);
        q.open();
        // the column names first (the mark sorts before any row), so a difference names its column
        QStringList kolonnas;
        std::vector<bool> kesa;
        for (int i = 0; i < q.fieldCount(); ++i) {
            kolonnas << q.fieldName(i);
            kesa.push_back(kesas.contains(t + QLatin1Char('.') + q.fieldName(i)));
        }
        rindas << kKolonnas + kolonnas.join(QLatin1Char('|'));
        for (; !q.eof(); q.next()) {
            QString r;
            for (int i = 0; i < q.fieldCount(); ++i) {
                if (i) r += QLatin1Char('|');
                // Tested before null, so a cached column going from null to a value makes no
                // difference either.
                if (kesa[size_t(i)])
                    r += QStringLiteral("<cache>");
                else if (q.field(i).isNull())
                    r += QStringLiteral("<null>");
                else if (q.fieldType(i) == db::FieldType::Blob)
                    r += QString::fromLatin1(q.field(i).asBytes().toHex());
                else
                    r += q.field(i).asString();
            }
            rindas << r;
        }
        std::sort(rindas.begin(), rindas.end());
    }
    return out;
}

QStringList atskiribas(const TabuluNospiedums& bija, const TabuluNospiedums& ir) {
    QStringList out;
    // A table absent from a dump reads as an empty list. A dumped table has at least one line, so
    // a gained or lost table never compares equal.
    auto rindas = [](const TabuluNospiedums& n, const QString& t) {
        const auto it = n.find(t);
        return it == n.end() ? QStringList() : it->second;
    };
    QStringList nosaukumi;
    for (const auto& [t, r] : bija)
        nosaukumi << t;
    for (const auto& [t, r] : ir)
        if (!bija.count(t)) nosaukumi << t;
    for (const QString& t : nosaukumi) {
        const QStringList a = rindas(bija, t), b = rindas(ir, t);
        if (a == b) continue;
        QStringList tikaiA, tikaiB;
        // Counts duplicates: a row held twice before and once after comes out once as gone. Both
        // lists must be in the same sort order.
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(tikaiA));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(tikaiB));
        QString d = QStringLiteral("%1: %2 rows, then %3").arg(t).arg(a.size() - 1).arg(b.size() - 1);
        const QStringList va = tikaiA.isEmpty() ? QStringList() : tikaiA.first().split(QLatin1Char('|'));
        const QStringList vb = tikaiB.isEmpty() ? QStringList() : tikaiB.first().split(QLatin1Char('|'));
        // Column names come from the later dump, with the one-character mark cut off; without them
        // a column is shown by its position, counted from 1.
        const QStringList kolonnas = !b.isEmpty() && b.first().startsWith(kKolonnas)
                                         ? b.first().mid(1).split(QLatin1Char('|'))
                                         : QStringList();
        // With columns ID|NAME, "7|A" against "7|B" gives "; NAME: A -> B". The sizes differ when
        // only one side has a line of its own, and then whole lines are shown.
        if (va.size() == vb.size()) {
            // a changed row: the columns that changed
            for (int i = 0; i < va.size(); ++i)
                if (va[i] != vb[i])
                    d += QStringLiteral("; %1: %2 -> %3")
                             .arg(i < kolonnas.size() ? kolonnas[i] : QString::number(i + 1), va[i].left(60),
                                  vb[i].left(60));
        } else {
            if (!tikaiA.isEmpty()) d += QStringLiteral("; gone: ") + tikaiA.first().left(200);
            if (!tikaiB.isEmpty()) d += QStringLiteral("; new: ") + tikaiB.first().left(200);
        }
        out << d;
    }
    return out;
}

QStringList atskiribasBezSledzenem(const TabuluNospiedums& bija, const TabuluNospiedums& ir) {
    // Takes its dump by value, so the erasing leaves the caller's dumps whole.
    const auto bez = [](TabuluNospiedums n) {
        std::erase_if(n, [](const auto& t) { return t.first.startsWith(QLatin1String("O_DARBU_")); });
        return n;
    };
    return atskiribas(bez(bija), bez(ir));
}

} // namespace testlib
