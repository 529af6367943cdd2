/*
 * Works out sale, minimum and NET prices from the formulas stored in the goods row and writes them
 * back to that row. Each recalculation asks for the right first, reads the formulas, has
 * SpecialaCena evaluate them and then updates N_KLPREC. Sale prices are collected and written in
 * one update, while the minimum and NET price each take a single formula through minVaiNet. The
 * object keeps its statements and the format's decimals between calls.
 */
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include <QHash>
#include <cmath>
#include <optional>

TCenuAlgoritmuAprekins::TCenuAlgoritmuAprekins(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids,
                                               Darbiba d)
    : m_c(c), m_lietotajs(l), m_veids(veids), m_darbiba(d) {}

TCenuAlgoritmuAprekins::~TCenuAlgoritmuAprekins() = default;

// A ZimjuSkaits of 0 or more wins at every call; otherwise the registry is read once, so a format
// changed later is not noticed by this object.
int TCenuAlgoritmuAprekins::zimes() {
    if (ZimjuSkaits >= 0) return ZimjuSkaits;
    if (m_formatasZimes < 0) m_formatasZimes = FormatasZimjuSkaits();
    return m_formatasZimes;
}

// The SQL text is the key, so calls that update the same set of columns share one statement.
// Callers close a read before leaving it, because the next goods item opens the same query again.
db::Query& TCenuAlgoritmuAprekins::vaicajums(const QString& sql) {
    std::unique_ptr<db::Query>& q = m_vaicajumi[sql];
    if (!q) q = std::make_unique<db::Query>(m_c, sql);
    return *q;
}

int TCenuAlgoritmuAprekins::FormatasZimjuSkaits() {
    QString formats = QStringLiteral("0.00");
    reg::RegKey k;
    if (k.openKey(reg::root() + QStringLiteral("\\ZovadeKlasif"), false) &&
        k.valueExists(QStringLiteral("PardCenuZimjuSkaits")))
        formats = k.readString(QStringLiteral("PardCenuZimjuSkaits"));
    const qsizetype p = formats.indexOf(QLatin1Char('.'));
    // "0.00" has 4 characters with the point at 1, which gives 2 decimals; a format without a
    // point gives 0, and more than 7 are cut to 7.
    return p < 0 ? 0 : int(qMin<qsizetype>(7, formats.size() - p - 1));
}

double TCenuAlgoritmuAprekins::Noapalot(double v, int kods, int d) {
    // Code 11 looks at the last cent digit: 1.20 stays, 1.21 and 1.25 give 1.25, and 1.26 gives
    // 1.30. Working in whole cents avoids binary fractions, and negative values mirror positive
    // ones.
    if (kods == 11) {
        const double r = core::roundHalfEven(v, 2);
        const qint64 centi = std::llround(std::fabs(r) * 100);
        const int c = int(centi % 10);
        if (c == 0) return r;
        if (c <= 5) return std::copysign(double(centi - c + 5) / 100, r);
        return core::roundHalfEven(r, 1);
    }
    const int k = kods == 0 ? d : kods;
    if (k >= 0) return core::roundHalfEven(v, k);
    // Code -1 gives m = 10, so 1234 becomes 123.4, then 123, then 1230.
    const double m = std::pow(10.0, -k);
    return core::roundHalfEven(v / m, 0) * m;
}

void TCenuAlgoritmuAprekins::ParrekinatCenasPecAlgoritma(int prece, int no, int lidz, bool tikaiJaunas) {
    ParrekinatCenasPecAlgoritma(prece, {{no, lidz}}, tikaiJaunas);
}

void TCenuAlgoritmuAprekins::ParrekinatCenasPecAlgoritma(int prece,
                                                         std::initializer_list<std::pair<int, int>> posmi,
                                                         bool tikaiJaunas) {
    PrasitTiesibas(m_lietotajs, m_veids, m_darbiba);
    const int d = zimes();
    // the three formula columns of price n stand at 3 (n - 1), one after another
    static const QString formulas = [] {
        QStringList kol;
        for (int n = 1; n <= 16; ++n)
            kol << QStringLiteral("CENA%1ALGORITM").arg(n) << QStringLiteral("NEWCENA%1ALGORITM").arg(n)
                << QStringLiteral("CENA%1ALGORAPAL").arg(n);
        return QStringLiteral("SELECT ") + kol.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM N_KLPREC WHERE ISN = :ISN");
    }();
    QString cena[17], jauna[17];
    int kods[17] = {};
    {
        db::Query& q = vaicajums(formulas);
        q.setParam(u"ISN", prece);
        q.open();
        if (q.eof()) {
            q.close();
            return;
        }
        for (int n = 1; n <= 16; ++n) {
            // The index follows the column order built above: price 2 reads fields 3, 4 and 5.
            cena[n] = q.field(3 * (n - 1)).asString();
            jauna[n] = q.field(3 * (n - 1) + 1).asString();
            kods[n] = q.field(3 * (n - 1) + 2).asInt();
        }
        q.close();
    }
    // One update for the whole goods item: a row written again in the same transaction costs
    // an undo copy each time. Later formulas see the prices worked out before them.
    QHash<QString, double> jaunas;
    QStringList kolonnas;
    // the goods' values once for all its formulas: its row is written only after the last
    std::optional<QHash<QString, db::Value>> vertibas;
    auto rakstit = [&](const QString& formula, const QString& kolonna, int n) {
        if (formula.isEmpty()) return;
        // The goods' values are loaded only when the first formula with a "<" turns up, so plain
        // numeric formulas cost no extra read.
        if (!vertibas && formula.contains(QLatin1Char('<'))) vertibas = SpecialasCenasVertibas(m_c, prece);
        const double v =
            SpecialaCena(m_c, formula, prece, 0, 0.0, Zinot, &jaunas, vertibas ? &*vertibas : nullptr);
        // A result of 0 leaves the stored price alone; only a formula containing "<NULL>" may set
        // it to 0.
        if (v == 0 && !formula.contains(QStringLiteral("<NULL>"))) return;
        jaunas.insert(kolonna, Noapalot(v, kods[n], d));
        // Ranges may overlap, and a column named twice in one UPDATE would be an error; the later
        // value replaces the earlier one in the hash.
        if (!kolonnas.contains(kolonna)) kolonnas << kolonna;
    };
    const auto saglabat = [&] {
        if (kolonnas.isEmpty()) return;
        QStringList set;
        for (const QString& k : std::as_const(kolonnas))
            set << k + QStringLiteral("=:") + k;
        db::Query& u = vaicajums(
            QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN=:ZISN").arg(set.join(QLatin1Char(','))));
        for (const QString& k : std::as_const(kolonnas))
            u.setParam(k, jaunas.value(k));
        u.setParam(u"ZISN", prece);
        u.exec();
    };
    try {
        for (const auto& [no, lidz] : posmi)
            for (int n = qMax(1, no); n <= qMin(16, lidz); ++n) {
                if (!tikaiJaunas) rakstit(cena[n], QStringLiteral("PARDCENA%1").arg(n), n);
                rakstit(jauna[n], QStringLiteral("NEWCENA%1").arg(n), n);
            }
    } catch (...) {
        // the prices worked out before a broken formula are kept, as when each was written at once
        saglabat();
        throw;
    }
    saglabat();
}

// The column names go straight into the SQL text, so they have to be fixed names from the code, as
// in the two callers. A missing goods row and an empty formula both end without a write, and the
// result is stored without a rounding code.
void TCenuAlgoritmuAprekins::minVaiNet(int prece, const char* formula, const char* kolonna) {
    PrasitTiesibas(m_lietotajs, m_veids, m_darbiba);
    db::Query& q =
        vaicajums(QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :ISN").arg(QLatin1String(formula)));
    q.setParam(u"ISN", prece);
    q.open();
    const QString f = q.eof() ? QString() : q.field(0).asString();
    q.close();
    if (f.isEmpty()) return;
    const double v = SpecialaCena(m_c, f, prece, 0, 0.0, Zinot);
    if (v == 0) return; // "<NULL>" deletes no minimum or NET price
    db::Query& u =
        vaicajums(QStringLiteral("UPDATE N_KLPREC SET %1=:CENA WHERE ISN=:ISN").arg(QLatin1String(kolonna)));
    u.setParam(u"CENA", v);
    u.setParam(u"ISN", prece);
    u.exec();
}

void TCenuAlgoritmuAprekins::ParrekinatMinCenu(int prece) {
    minVaiNet(prece, "MINCENAALGORITM", "MINCENA");
}

void TCenuAlgoritmuAprekins::ParrekinatNetCenu(int prece) {
    minVaiNet(prece, "NETCENAALGORITM", "NET_CENA");
}
