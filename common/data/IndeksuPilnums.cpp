#include "common/data/IndeksuPilnums.h"

#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QRegularExpression>

namespace {

// A name of the catalogue as it stands in a statement: the firm's database speaks the first dialect,
// which quotes no names, and the engine names its own indexes and every table of ours plainly.
QString pedinasVards(const QString& v) {
    static const QRegularExpression vienkarss(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (!vienkarss.match(v).hasMatch()) throw core::Error(QStringLiteral("Nederīgs nosaukums: ") + v);
    return v;
}

struct PilnumaIndekss {
    QString vards;
    QString atslega; // the first column, quoted, or the index's expression
    bool dilstoss = false;
};

std::vector<PilnumaIndekss> aktiviIndeksi(db::Connection& c, db::Transaction& tr, const QString& tabula) {
    std::vector<PilnumaIndekss> r;
    db::Query q(c,
                QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), COALESCE(I.RDB$INDEX_TYPE, 0), "
                               "I.RDB$EXPRESSION_SOURCE, (SELECT TRIM(S.RDB$FIELD_NAME) FROM "
                               "RDB$INDEX_SEGMENTS S WHERE S.RDB$INDEX_NAME = I.RDB$INDEX_NAME AND "
                               "S.RDB$FIELD_POSITION = 0) FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = :T "
                               "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 ORDER BY 1"),
                &tr);
    q.setParam(u"T", tabula);
    static const QRegularExpression computedBy(QStringLiteral("^\\s*COMPUTED\\s+BY\\s*"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (q.open(); !q.eof(); q.next()) {
        PilnumaIndekss i;
        i.vards = q.field(0).asString().trimmed();
        i.dilstoss = q.field(1).asInt() == 1;
        const QString kolonna = q.field(3).asString().trimmed();
        if (!kolonna.isEmpty())
            i.atslega = pedinasVards(kolonna);
        else {
            // the engine's own text of the expression the index was made over
            i.atslega =
                QLatin1Char('(') + q.field(2).asString().remove(computedBy).trimmed() + QLatin1Char(')');
            if (i.atslega == QLatin1String("()")) continue;
        }
        r.push_back(i);
    }
    return r;
}

} // namespace

std::vector<NepilnsIndekss> NepilniIndeksi(db::Connection& c, const QStringList& tabulas,
                                           ui::IProgress* progress) {
    const auto solis = [&](const QString& kas) {
        if (!progress) return;
        progress->line(QStringLiteral("Pārbaudu indeksus: ") + kas, true);
        progress->check();
    };
    std::vector<NepilnsIndekss> r;
    // one snapshot: the rows another workstation writes meanwhile are in both counts or in neither
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    for (const QString& tabula : tabulas) {
        const QString t = pedinasVards(tabula);
        solis(tabula);
        const qint64 rindas = db::scalar<qint64>(
            c, QStringLiteral("SELECT COUNT(*) FROM %1 X PLAN (X NATURAL)").arg(t), {}, 0, tr.get());
        for (const PilnumaIndekss& i : aktiviIndeksi(c, *tr, tabula)) {
            solis(tabula + QStringLiteral(", ") + i.vards);
            // every value of the key from its least (its greatest for a descending index, whose walk
            // finds that one first) on, then its NULLs, each through this index alone: the rows the
            // index names that the engine reads as there, which a whole index has as many of as the
            // table's pages
            const QString robeza = i.dilstoss ? QStringLiteral("<= (SELECT MAX(%1) FROM %2)")
                                              : QStringLiteral(">= (SELECT MIN(%1) FROM %2)");
            const QString plans = QStringLiteral(" PLAN (X INDEX (%1))").arg(pedinasVards(i.vards));
            const qint64 indeksa =
                db::scalar<qint64>(c,
                                   QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE %2 ").arg(t, i.atslega) +
                                       robeza.arg(i.atslega, t) + plans,
                                   {}, 0, tr.get()) +
                db::scalar<qint64>(
                    c, QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE %2 IS NULL").arg(t, i.atslega) + plans,
                    {}, 0, tr.get());
            if (indeksa != rindas) r.push_back({tabula, i.vards, rindas, indeksa});
        }
    }
    tr->commit();
    return r;
}

void PrasitPilnusIndeksus(db::Connection& c, const QStringList& tabulas, const QString& darbs,
                          ui::IProgress* progress) {
    const std::vector<NepilnsIndekss> n = NepilniIndeksi(c, tabulas, progress);
    if (n.empty()) return;
    QStringList kuri;
    for (const NepilnsIndekss& i : n)
        // the rows read through the index against the rows of the table's pages, in any language
        kuri << QStringLiteral("%1 %2: %3 ≠ %4").arg(i.tabula, i.indekss).arg(i.indeksa).arg(i.rindas);
    throw IndeksiNepilni(TranslateLine(
        QStringLiteral("IndeksuPilnums"), QStringLiteral("Nesaskan"),
        QStringLiteral(
            "\"%1\" netika sākts: datu bāzes indeksi nesaskan ar tabulu ierakstiem (%2), un darbs, "
            "kas atrod rindas caur tiem, tās rakstītu divreiz. Indeksus no jauna izveido datu bāzes "
            "kopija un tās atjaunošana (gbak -b -g, tad gbak -c jaunā failā, kā README.md sadaļā "
            "\"After a crash\"): visas darba vietas izrakstās, atjaunotais fails pēc pārbaudes "
            "stājas vecā vietā, tad palaidiet darbu vēlreiz."),
        {darbs, kuri.join(QStringLiteral(", "))}));
}

const QStringList& KrajumaTabulas() {
    static const QStringList t{QStringLiteral("O_TEKATLIK"), QStringLiteral("O_KUSTIBAS"),
                               QStringLiteral("O_KUSTIBU_MENESI"), QStringLiteral("O_KUSTIBU_GADI"),
                               QStringLiteral("O_KUSTIBU_LIDZ")};
    return t;
}
