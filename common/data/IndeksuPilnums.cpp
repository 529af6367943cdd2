#include "common/data/IndeksuPilnums.h"

#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// A name of the catalogue as it stands in a statement: the firm's database speaks the first dialect,
// which quotes no names, and the engine names its own indexes and every table of ours plainly.
QString pedinasVards(const QString& v) {
    static const QRegularExpression vienkarss(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (!vienkarss.match(v).hasMatch()) throw core::Error(QStringLiteral("Nederīgs nosaukums: ") + v);
    return v;
}

// How the leading key of an index is split into ranges: numbers by their value, dates and times by
// whole days; a text, or any other key, is not split by its own value.
enum class Ass { Skaitlis, Laiks, Teksts, Cits };

struct PilnumaIndekss {
    QString vards;
    QString atslega; // the first column, quoted, or the index's expression
    bool dilstoss = false;
    bool primara = false;
    bool unikals = false;
    bool vienaKolonna = false; // one column of the table, no expression
    int kolonnas = 0;          // the columns of its key (0 for an expression)
    double selektivitate = 0;  // the engine's figure from the index's last count; 0 when none
    Ass ass = Ass::Cits;
};

std::vector<PilnumaIndekss> aktiviIndeksi(db::Connection& c, db::Transaction& tr, const QString& tabula) {
    std::vector<PilnumaIndekss> r;
    db::Query q(
        c,
        QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), COALESCE(I.RDB$INDEX_TYPE, 0), "
                       "I.RDB$EXPRESSION_SOURCE, (SELECT TRIM(S.RDB$FIELD_NAME) FROM "
                       "RDB$INDEX_SEGMENTS S WHERE S.RDB$INDEX_NAME = I.RDB$INDEX_NAME AND "
                       "S.RDB$FIELD_POSITION = 0), (SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS K "
                       "WHERE K.RDB$INDEX_NAME = I.RDB$INDEX_NAME AND K.RDB$CONSTRAINT_TYPE = "
                       "'PRIMARY KEY'), COALESCE(I.RDB$UNIQUE_FLAG, 0), COALESCE(I.RDB$SEGMENT_COUNT, 0), "
                       "COALESCE(I.RDB$STATISTICS, 0) FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = :T "
                       "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 ORDER BY 1"),
        &tr);
    q.setParam(u"T", tabula);
    static const QRegularExpression computedBy(QStringLiteral("^\\s*COMPUTED\\s+BY\\s*"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (q.open(); !q.eof(); q.next()) {
        PilnumaIndekss i;
        i.vards = q.field(0).asString().trimmed();
        i.dilstoss = q.field(1).asInt() == 1;
        i.primara = q.field(4).asInt() > 0;
        i.unikals = q.field(5).asInt() == 1;
        i.selektivitate = q.field(7).asDouble();
        const QString kolonna = q.field(3).asString().trimmed();
        i.kolonnas = kolonna.isEmpty() ? 0 : q.field(6).asInt();
        i.vienaKolonna = i.kolonnas == 1;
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
    for (PilnumaIndekss& i : r) {
        db::Query k(c, QStringLiteral("SELECT FIRST 0 %1 FROM %2 X").arg(i.atslega, pedinasVards(tabula)),
                    &tr);
        k.open();
        switch (k.fieldType(0)) {
        case db::FieldType::Integer:
        case db::FieldType::Real:
            i.ass = Ass::Skaitlis;
            break;
        case db::FieldType::DateTime:
            i.ass = Ass::Laiks;
            break;
        case db::FieldType::Text:
            i.ass = Ass::Teksts;
            break;
        default:
            i.ass = Ass::Cits;
        }
    }
    return r;
}

// The counts of one table in the check's snapshot, each statement short enough for a progress line and
// a Stop check between two: an index's rows are counted a range of its leading key at a time, its
// ranges as wide as a statement's target time allows.
class Skaititajs {
public:
    Skaititajs(db::Connection& c, db::Transaction& tr, const QString& tabula, ui::IProgress* progress)
        : m_c(c), m_tr(tr), m_t(pedinasVards(tabula)), m_tabula(tabula), m_progress(progress) {}

    // The rows of the table's pages: the engine walks them in one statement (it reads a range of a
    // table's pages only by an index), which takes a fraction of an index's walk.
    qint64 lapas() {
        solis(m_tabula);
        return skaits(QStringLiteral("SELECT COUNT(*) FROM %1 X PLAN (X NATURAL)").arg(m_t), {});
    }

    // The rows reachable through `i`, its NULL keys included. An index of numbers or dates is walked by
    // ranges of its own key; its NULLs, and the keys of an index of texts, by ranges of the key of
    // `dalitajs` (an ascending index of numbers, the primary key where there is one), the two indexes
    // together: a row either one misses is not counted, so a short `dalitajs` shows short here too, and
    // its own count names it.
    // `sadalitajs`: the index whose key ranges split a range of one value of `i`'s own key that holds
    // more rows than a statement should read (the opening rows of a data reduction share one day); none
    // leaves such a range one statement.
    qint64 indeksa(const PilnumaIndekss& i, const PilnumaIndekss* dalitajs,
                   const PilnumaIndekss* sadalitajs = nullptr) {
        m_kas = m_tabula + QStringLiteral(", ") + i.vards;
        m_lidzSim = 0;
        m_sadalitajs = sadalitajs && sadalitajs->vards != i.vards ? sadalitajs : nullptr;
        solis(m_kas);
        const QString viens = QStringLiteral(" PLAN (X INDEX (%1))").arg(i.vards);
        const bool ar = dalitajs && dalitajs->vards != i.vards;
        const QString abi =
            ar ? QStringLiteral(" PLAN (X INDEX (%1, %2))").arg(i.vards, dalitajs->vards) : QString();
        // Every text the index holds, whatever its first character: a comparison pads the shorter text
        // with blanks, so `>= ''` is false for a text starting below a blank (a tab, a line feed),
        // which the index holds all the same. STARTING WITH a bound empty text is true for every text
        // and walks the whole index (a constant one the engine drops as always true).
        const QString tekstam = i.atslega + QStringLiteral(" STARTING WITH :S");
        const db::Params tukss{{"S", QStringLiteral("")}};
        if (i.ass == Ass::Skaitlis || i.ass == Ass::Laiks)
            pecAtslegas(i, QString(), viens);
        else if (i.ass == Ass::Teksts && ar)
            pecAtslegas(*dalitajs, tekstam + QStringLiteral(" AND "), abi, tukss);
        else if (i.ass == Ass::Teksts)
            pievienot(
                skaits(QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE ").arg(m_t) + tekstam + viens, tukss));
        else
            // every value of the key from its least (its greatest for a descending index, whose walk
            // finds that one first) on
            pievienot(skaits(QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE %2 ").arg(m_t, i.atslega) +
                                 (i.dilstoss ? QStringLiteral("<= (SELECT MAX(%1) FROM %2)")
                                             : QStringLiteral(">= (SELECT MIN(%1) FROM %2)"))
                                     .arg(i.atslega, m_t) +
                                 viens,
                             {}));
        const QString nulles = i.atslega + QStringLiteral(" IS NULL");
        // most indexes name no NULL key: one look through the index alone spares them the walk by ranges
        if (ar) {
            if (db::scalar<int>(
                    m_c, QStringLiteral("SELECT FIRST 1 1 FROM %1 X WHERE %2").arg(m_t, nulles) + viens, {},
                    0, &m_tr) == 1)
                pecAtslegas(*dalitajs, nulles + QStringLiteral(" AND "), abi);
        } else
            pievienot(
                skaits(QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE %2").arg(m_t, nulles) + viens, {}));
        return m_lidzSim;
    }

private:
    // the time one statement is aimed at, well inside the 2 s a step may be silent
    static constexpr qint64 kMerkisMs = 600;
    // A range of one key value is counted up to this many rows in one statement; one that holds more is
    // counted again by ranges of the splitting index's key. Reading this many rows, each an old version
    // a stopped run left to collect, stays well inside a statement's target.
    static constexpr int kVienaVertiba = 5000;

    qint64 skaits(const QString& sql, const db::Params& p) {
        return db::scalar<qint64>(m_c, sql, p, 0, &m_tr);
    }
    void solis(const QString& kas) {
        if (!m_progress) return;
        m_progress->line(QStringLiteral("Pārbaudu indeksus: ") + kas, true);
        m_progress->check();
    }
    void pievienot(qint64 n) {
        m_lidzSim += n;
        solis(m_kas + QStringLiteral(": %1").arg(m_lidzSim));
    }

    static db::Value robeza(Ass a, double v) {
        if (a == Ass::Laiks) return QDateTime(QDate::fromJulianDay(qint64(v)), QTime(0, 0));
        return v;
    }
    static QString tips(Ass a) {
        return a == Ass::Laiks ? QStringLiteral("TIMESTAMP") : QStringLiteral("DOUBLE PRECISION");
    }
    // a key read from the index as a point of its axis: a date or time as its day
    static double punkts(Ass a, const db::Field& f) {
        return a == Ass::Laiks ? double(f.asDateTime().date().toJulianDay()) : f.asDouble();
    }

    // Counts the rows of `pirms` + the key of `a` in ranges, the key walked in the order of `a` (from
    // its least, or its greatest for a descending index), each range through `plans`; with `pirms`,
    // also those whose key of `a` is NULL. A range is [A, B) of the key, or (A, B] walking down by numbers;
    // the next range starts at the next key the index holds, so a stretch without rows costs one read.
    void pecAtslegas(const PilnumaIndekss& a, const QString& pirms, const QString& plans,
                     const db::Params& arPirms = {}) {
        const QString k = a.atslega, t = tips(a.ass);
        const bool uz = !a.dilstoss, laiks = a.ass == Ass::Laiks;
        // with `lidz`, only a key short of it in the walk's direction
        const auto nakosa = [&](const QString& nosacijums, const db::Value& v,
                                const db::Value& lidz = {}) -> std::optional<double> {
            const QString robezai = lidz.isNull() ? QString()
                                                  : QStringLiteral(" AND %1 %2 CAST(:B AS %3)")
                                                        .arg(k,
                                                             uz      ? QStringLiteral("<")
                                                             : laiks ? QStringLiteral(">=")
                                                                     : QStringLiteral(">"),
                                                             t);
            db::Query q(
                m_c,
                QStringLiteral("SELECT FIRST 1 %1 FROM %2 X WHERE %1 %3 CAST(:A AS %4)%7 PLAN (X "
                               "ORDER %5) ORDER BY %1%6")
                    .arg(k, m_t, nosacijums, t, a.vards, uz ? QString() : QStringLiteral(" DESC"), robezai),
                &m_tr);
            q.setParam(u"A", v);
            if (!lidz.isNull()) q.setParam(u"B", lidz);
            q.open();
            if (q.eof()) return std::nullopt;
            return punkts(a.ass, q.field(0));
        };
        const double galejais = uz ? -1e308 : 1e308;
        std::optional<double> no =
            nakosa(uz ? QStringLiteral(">=") : QStringLiteral("<="),
                   laiks ? db::Value(uz ? QDateTime(QDate(1, 1, 1), QTime(0, 0))
                                        : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)))
                         : db::Value(galejais));
        // a date's ranges go by whole days from midnight: walking down, from the day after the key
        if (no && laiks && !uz) *no += 1;
        const QString diapazons = uz || laiks
                                      ? QStringLiteral("%1 >= CAST(:A AS %2) AND %1 < CAST(:B AS %2)")
                                      : QStringLiteral("%1 > CAST(:A AS %2) AND %1 <= CAST(:B AS %2)");
        const QString sql =
            QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE ").arg(m_t) + pirms + diapazons.arg(k, t) + plans;
        // a range of one value, read up to kVienaVertiba rows: all of them when it holds fewer
        const QString lidzRobezai =
            QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST %1 1 C FROM %2 X WHERE ")
                .arg(kVienaVertiba)
                .arg(m_t) +
            diapazons.arg(k, t) + plans + QLatin1Char(')');
        const bool dalams = pirms.isEmpty() && m_sadalitajs;
        const auto ar = [&](db::Params p) {
            for (const auto& [n, v] : arPirms.items())
                p.set(n, v);
            return p;
        };
        double platums = 1;
        QElapsedTimer laiku;
        // The next key from a range's end on, looked for a window of keys at a time as wide as a range,
        // each window a statement with a line and a Stop check after it: a stretch of keys whose every
        // row a stopped run deleted and left to collect is walked window by window, where one search
        // walked and collected it all. A window without a key widens while it goes fast.
        const auto nakosaNo = [&](const QString& nosacijums, double v, double w) -> std::optional<double> {
            const double pirmaDiena = double(QDate(1, 1, 1).toJulianDay()),
                         pedejaDiena = double(QDate(9999, 12, 31).toJulianDay()), pirmais = w;
            for (;;) {
                const double b = uz ? v + w : v - w;
                // past the axis, or past a stretch of thousands of ranges without a key (the index's
                // end, most likely): the rest in one search
                if ((laiks ? b < pirmaDiena || b > pedejaDiena : std::abs(b) > 1e15) || w > 4096 * pirmais)
                    return nakosa(nosacijums, robeza(a.ass, v));
                laiku.start();
                if (const std::optional<double> r = nakosa(nosacijums, robeza(a.ass, v), robeza(a.ass, b)))
                    return r;
                pievienot(0);
                v = b;
                w = std::clamp(w * kMerkisMs / std::max<qint64>(laiku.elapsed(), 20), std::max(w / 4, 1.0),
                               w * 16);
            }
        };
        while (no) {
            const double cits = uz ? *no + platums : *no - platums;
            const double a0 = uz ? *no : cits, b0 = uz ? cits : *no;
            const db::Params robezas{{"A", robeza(a.ass, a0)}, {"B", robeza(a.ass, b0)}};
            laiku.start();
            const qint64 lidzSim = m_lidzSim;
            if (dalams && platums <= 1) {
                const qint64 n = skaits(lidzRobezai, robezas);
                if (n < kVienaVertiba)
                    pievienot(n);
                else {
                    // the range's key bounds named apart from the splitting walk's own
                    const QString sava = QString(diapazons)
                                             .replace(QStringLiteral(":B"), QStringLiteral(":B0"))
                                             .replace(QStringLiteral(":A"), QStringLiteral(":A0"))
                                             .arg(k, t);
                    pecAtslegas(*m_sadalitajs, sava + QStringLiteral(" AND "),
                                QStringLiteral(" PLAN (X INDEX (%1, %2))").arg(a.vards, m_sadalitajs->vards),
                                {{"A0", robeza(a.ass, a0)}, {"B0", robeza(a.ass, b0)}});
                }
            } else
                pievienot(skaits(sql, ar(robezas)));
            const qint64 n = m_lidzSim - lidzSim;
            const double bija = platums;
            platums = std::clamp(platums * kMerkisMs / std::max<qint64>(laiku.elapsed(), 20),
                                 std::max(platums / 4, 1.0), platums * 4);
            // bounded by the rows met as well: a range that grew wide over keys read fast may reach keys
            // whose deleted rows a stopped run left to collect, each one there costing many times a row
            // counted, so the next range holds about as many keys as kIndeksaDalasRindas rows take where
            // this one was
            if (n > 0) platums = std::max(1.0, std::min(platums, bija * kIndeksaDalasRindas / double(n)));
            if (uz)
                no = nakosaNo(QStringLiteral(">="), b0, platums);
            else if (laiks) {
                no = nakosaNo(QStringLiteral("<"), a0, platums);
                if (no) *no += 1;
            } else
                no = nakosaNo(QStringLiteral("<="), a0, platums);
        }
        if (!pirms.isEmpty())
            pievienot(skaits(QStringLiteral("SELECT COUNT(*) FROM %1 X WHERE ").arg(m_t) + pirms + k +
                                 QStringLiteral(" IS NULL") + plans,
                             ar({})));
    }

    db::Connection& m_c;
    db::Transaction& m_tr;
    const QString m_t, m_tabula;
    ui::IProgress* m_progress;
    const PilnumaIndekss* m_sadalitajs = nullptr;
    QString m_kas;
    qint64 m_lidzSim = 0;
};

} // namespace

std::vector<NepilnsIndekss> NepilniIndeksi(db::Connection& c, const QStringList& tabulas,
                                           ui::IProgress* progress) {
    std::vector<NepilnsIndekss> r;
    // one snapshot: the rows another workstation writes meanwhile are in both counts or in neither
    auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    for (const QString& tabula : tabulas) {
        Skaititajs s(c, *tr, tabula, progress);
        const std::vector<PilnumaIndekss> indeksi = aktiviIndeksi(c, *tr, tabula);
        // the index whose key ranges split the others' NULLs and texts: the primary key, else an
        // ascending index of numbers
        const PilnumaIndekss* dalitajs = nullptr;
        for (const PilnumaIndekss& i : indeksi)
            if (i.ass == Ass::Skaitlis && !i.dilstoss && (!dalitajs || (i.primara && !dalitajs->primara)))
                dalitajs = &i;
        // the rows each index names that the engine reads as there, which a whole index has as many of
        // as the table's pages; the indexes first: a killed run's old row versions are collected by the
        // first walk that meets them, and an index's walk meets them a range at a time, the pages' one
        // statement then finding them gone
        // the index that splits a range of one value of another's key: the primary key, a unique index,
        // one of a plain column, an index of many values before one of few (the engine's figure of its
        // last count, where it has one); of two alike, the first by name
        const auto sadalitajsKam = [&](const PilnumaIndekss& kam) {
            const auto skira = [](const PilnumaIndekss& i) {
                return i.primara ? 0 : i.unikals ? 1 : i.vienaKolonna ? 2 : 3;
            };
            const PilnumaIndekss* r = nullptr;
            for (const PilnumaIndekss& i : indeksi) {
                if (i.ass != Ass::Skaitlis || i.dilstoss || i.vards == kam.vards) continue;
                const auto labaks = [&] {
                    if (skira(i) != skira(*r)) return skira(i) < skira(*r);
                    const double a = i.selektivitate > 0 ? i.selektivitate : 2,
                                 b = r->selektivitate > 0 ? r->selektivitate : 2;
                    return a < b;
                };
                if (!r || labaks()) r = &i;
            }
            return r;
        };
        // The index of the most columns first: its first column spreads the rows widest (a ledger's goods
        // before its days), so its walk collects a stopped run's old versions a range at a time, where
        // the first key of a day index lies behind all of them, found in one statement that collects them.
        std::vector<size_t> kartiba(indeksi.size());
        for (size_t k = 0; k < kartiba.size(); ++k)
            kartiba[k] = k;
        std::stable_sort(kartiba.begin(), kartiba.end(),
                         [&](size_t a, size_t b) { return indeksi[a].kolonnas > indeksi[b].kolonnas; });
        std::vector<qint64> indeksa(indeksi.size());
        for (size_t k : kartiba)
            indeksa[k] = s.indeksa(indeksi[k], dalitajs, sadalitajsKam(indeksi[k]));
        const qint64 rindas = s.lapas();
        for (size_t k = 0; k < indeksi.size(); ++k)
            if (indeksa[k] != rindas) r.push_back({tabula, indeksi[k].vards, rindas, indeksa[k]});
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
