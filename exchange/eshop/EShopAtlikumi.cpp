/*
 * Builds the text of the shop's stock file from the stock rows of the chosen departments. The
 * department text is first turned into whole-number keys, which reach the query as bound values.
 * The rows are gathered in memory per item and only then written out as XML lines, because an
 * item's total stands before its departments.
 */
#include "exchange/eshop/EShopAtlikumi.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/eshop/EShopFtp.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"

// Empty parts are skipped, so the trailing comma of "3,7," adds nothing and an empty text gives an
// empty list. Spaces around a number are trimmed, but one bad part, as in "3,x", refuses the whole
// list.
QList<int> NodaluSaraksts(const QString& teksts) {
    QList<int> r;
    for (const QString& d : teksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = d.trimmed().toInt(&ok);
        if (!ok) throw core::Error(QStringLiteral("Nederīgs nodaļu saraksts: ") + teksts);
        r << k;
    }
    return r;
}

namespace {

QString daudzums(double v) {
    return core::formatFloat(u"0.00000", v);
}

} // namespace

QStringList AtlikumuRindas(db::Connection& c, const Lietotajs& l, const QList<int>& nodalas,
                           const QDateTime& tagad, bool utf8, ui::IProgress& gaita) {
    PrasitTiesibas(l, RakstitajaVeids::WWWVeikals, Darbiba::Labot);
    QStringList r{XmlGalva(utf8), QStringLiteral("<atlikumi date='") + DatumsLaiks(tagad) + QStringLiteral("'>")};
    // Without departments the file is still well formed, only without items, and no query is made.
    if (nodalas.isEmpty()) {
        r << QStringLiteral("</atlikumi>");
        return r;
    }
    std::vector<db::Value> keys;
    for (int n : nodalas)
        keys.emplace_back(n);
    db::Condition kur;
    kur.add(QStringLiteral("ISNODALA"), db::Op::In, keys);
    const db::ColumnList kolonnas{QStringLiteral("ISNODALA")};
    db::Transaction lasisana(c, db::Transaction::Kind::ReadOnlySnapshot);
    lasisana.start();
    // one pass over the rows, ordered by item and department: the totals come from the same rows
    db::Query q(c,
                QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ") + kur.sql(kolonnas) +
                    QStringLiteral(" GROUP BY ISPRECE, ISNODALA ORDER BY ISPRECE, ISNODALA"),
                &lasisana);
    kur.bind(q);
    struct Nodala {
        int nodala;
        double daudzums;
    };
    struct Prece {
        qint64 prece;
        double kopa = 0;
        QList<Nodala> nodalas;
    };
    QList<Prece> preces;
    for (q.open(); !q.eof(); q.next()) {
        const qint64 p = q.field(0).asInt64();
        // Relies on the rows being sorted by item: a changed key opens a new item. Rows (5,
        // department 1, 2), (5, department 3, 4) and (8, department 1, 1) give item 5 with total 6
        // and two departments, then item 8 with total 1.
        if (preces.isEmpty() || preces.last().prece != p) preces.append(Prece{p});
        const double d = q.field(2).asDouble();
        preces.last().kopa += d;
        preces.last().nodalas.append(Nodala{q.field(1).asInt(), d});
    }
    gaita.setRange(int(preces.size()));
    for (const Prece& p : preces) {
        gaita.tick();
        r << QStringLiteral("\t<node id='") + QString::number(p.prece) + QStringLiteral("'>")
          << QStringLiteral("\t\t<count>") + daudzums(p.kopa) + QStringLiteral("</count>")
          << QStringLiteral("\t\t<department>");
        int n = 0;
        for (const Nodala& d : p.nodalas) {
            // The number in the element name is a running count within the item, not the
            // department's key: departments 3 and 7 become depart1 and depart2.
            const QString e = QStringLiteral("depart") + QString::number(++n);
            r << QStringLiteral("\t\t\t<") + e + QLatin1Char('>')
              << QStringLiteral("\t\t\t\t<departID>") + QString::number(d.nodala) + QStringLiteral("</departID>")
              << QStringLiteral("\t\t\t\t<count>") + daudzums(d.daudzums) + QStringLiteral("</count>")
              << QStringLiteral("\t\t\t</") + e + QLatin1Char('>');
        }
        r << QStringLiteral("\t\t</department>") << QStringLiteral("\t</node>");
    }
    r << QStringLiteral("</atlikumi>");
    return r;
}
