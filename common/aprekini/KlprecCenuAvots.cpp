/*
 * Reads goods, clients, departments, group discounts, special prices and promotions for one set of
 * keys and one date range in batches, then answers lookups from memory without further queries. A
 * load first clears the previous one, then stores the goods rows, which also yields the goods
 * groups, and only then reads everything that hangs on those groups and on the other keys. The
 * goods rows come either from the database or from the fields of lines already fetched. An empty
 * answer means "no such row" only for keys and dates that Sedz or SedzPreci confirms; outside them
 * it only means that nothing was loaded.
 */
#include "common/aprekini/KlprecCenuAvots.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/core/Error.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

#include <functional>

namespace {

// Keeps a null key apart from 0, which a plain asInt could blur.
std::optional<int> veselsVaiNull(const db::Query& q, int i) {
    return q.field(i).isNull() ? std::nullopt : std::optional<int>(q.field(i).asInt());
}

// As veselsVaiNull, for a date: an open end stays empty instead of turning into some moment on the
// Laiks scale.
std::optional<qint64> laiksVaiNull(const db::Query& q, int i) {
    return q.field(i).isNull() ? std::nullopt
                               : std::optional<qint64>(TN_KlprecCenuAvots::Laiks(q.field(i).asDateTime()));
}

// Rows that may answer a dated question in the range, a permanent one or one with an empty date.
const QString kDatumuFiltrs =
    QStringLiteral(" AND (DAT_NO IS NULL OR DAT_LIDZ IS NULL OR (DAT_NO <= :LIDZ AND DAT_LIDZ >= :NO) OR "
                   "(DAT_NO = :MNO AND DAT_LIDZ = :MLIDZ))");

// The lookups return references, so the answer for a key without rows must be an object that
// outlives the call; these two serve every such key.
const std::vector<TN_KlprecCenuAvots::Spec> kBezSpec;
const std::vector<TN_KlprecCenuAvots::Akcija> kBezAkcijam;

} // namespace

// Nothing is read here. The transaction pointer is kept and passed to every statement of the later
// loads, so it has to stay valid while they run.
TN_KlprecCenuAvots::TN_KlprecCenuAvots(db::Connection& c, db::Transaction* tr) : m_c(c), m_tr(tr) {}

qint64 TN_KlprecCenuAvots::Laiks(const QDateTime& d) {
    return Laiks(d.date(), d.time());
}

// Milliseconds on one continuous scale, so that moments compare as plain integers: midnight of the
// next day is 86400000 more, and 00:00:01 is 1000 more than its own midnight. The date and time
// are taken as written, with no time zone applied.
qint64 TN_KlprecCenuAvots::Laiks(const QDate& d, const QTime& t) {
    return d.toJulianDay() * 86400000 + t.msecsSinceStartOfDay();
}

// Every load starts here. The column positions are dropped together with the rows because the two
// ways of loading may order the columns differently; a row read with the positions of another load
// would give wrong values.
void TN_KlprecCenuAvots::sakt(const QSet<int>& preces, const QSet<int>& klienti, const QSet<int>& nodalas,
                              const QDateTime& no, const QDateTime& lidz) {
    m_preces = preces;
    m_klienti = klienti;
    m_nodalas = nodalas;
    m_grupas.clear();
    m_no = Laiks(no);
    m_lidz = Laiks(lidz);
    m_precesKolonnas.clear();
    m_precesRindas.clear();
    m_klientuRindas.clear();
    m_cenkodi.clear();
    m_grupuAtlaides.clear();
    m_spec.clear();
    m_grupuCenas.clear();
    m_akcijas.clear();
}

// Needs m_precesKolonnas filled beforehand, as the key and the group are found by position. The
// first row of a goods wins and repeats are ignored. The group is noted here because ieladetParejo
// later asks for the discounts of just these groups.
void TN_KlprecCenuAvots::pievienotPreci(std::vector<db::Value> rinda) {
    const int isn = rinda[size_t(m_precesKolonnas.value(QStringLiteral("ISN")))].toInt();
    if (m_precesRindas.contains(isn)) return;
    m_grupas.insert(rinda[size_t(m_precesKolonnas.value(QStringLiteral("ISPRGRUPA")))].toInt());
    // The row is moved away, so both values taken from it have to be read before this.
    m_precesRindas.insert(isn, std::move(rinda));
}

namespace {

// The same three columns as in kPrecesPapildusVardi: this text feeds the query of Ieladet, the
// names feed precesVardi. A column added to one of them must be added to the other, or the two
// ways of loading would give different goods rows.
const QString kPrecesPapildus = QStringLiteral(", PASTAVIGATLAID, MINCENFLAG, MINCENA");
const char* const kPrecesPapildusVardi[] = {"PASTAVIGATLAID", "MINCENFLAG", "MINCENA"};

// The goods row's column names in the order of its values.
QStringList precesVardi() {
    // IeladetRindam numbers the columns by their place in this list, and ieladetJaunasCenas counts
    // on NEWCENA1 to NEWCENA16 standing next to each other in it.
    QStringList v = TN_KlprecInfo::PrecesKolonnuVardi();
    for (const char* k : kPrecesPapildusVardi)
        v << QString::fromLatin1(k);
    return v;
}

// The keys and the date range of a list's lines.
struct SarakstaAtslegas {
    QSet<int> preces, klienti, nodalas;
    qint64 pirmais = 0, pedejais = 0;
    QDateTime no, lidz;
    void pievienot(int prece, int klients, int nodala, const QDateTime& d) {
        preces.insert(prece);
        klienti.insert(klients);
        nodalas.insert(nodala);
        const qint64 l = TN_KlprecCenuAvots::Laiks(d);
        // The first line sets both ends, since neither is valid yet; later ones only widen the
        // range. Lines dated the 5th, the 3rd and the 9th give the 3rd to the 9th.
        if (!no.isValid() || l < pirmais) no = d, pirmais = l;
        if (!lidz.isValid() || l > pedejais) lidz = d, pedejais = l;
    }
};

// The line's field that carries a goods column.
QString precesLauks(const QString& kolonna, const QString& prefikss,
                    const QList<TN_KlprecCenuAvots::CitsNosaukums>& citur) {
    // A name given in `citur` wins over the prefix, and an empty one says that the lines do not
    // carry the column. With the prefix P_, MINCENA is looked for in P_MINCENA unless `citur`
    // pairs it with another field.
    for (const auto& [k, lauks] : citur)
        if (k == kolonna) return lauks;
    return prefikss + kolonna;
}

} // namespace

void TN_KlprecCenuAvots::Ieladet(const QSet<int>& preces, const QSet<int>& klienti, const QSet<int>& nodalas,
                                 const QDateTime& no, const QDateTime& lidz) {
    sakt(preces, klienti, nodalas, no, lidz);
    // Positions are learned from the first row's field names, in upper case because the lookups
    // ask by upper-case names. When no goods is found the map stays empty, and so does the set of
    // groups.
    db::eachRowOfKeys(m_c, m_tr,
                      QStringLiteral("SELECT ") + TN_KlprecInfo::PrecesKolonnas() + kPrecesPapildus +
                          QStringLiteral(" FROM N_KLPREC WHERE ISN IN (%1)"),
                      preces, {}, [&](const db::Query& q) {
                          if (m_precesKolonnas.isEmpty())
                              for (int i = 0; i < q.fieldCount(); ++i)
                                  m_precesKolonnas.insert(q.fieldName(i).toUpper(), i);
                          pievienotPreci(q.rowValues());
                      });
    ieladetParejo(no, lidz);
}

// `no` is the rest of the statement from its FROM on, and `p` holds its parameters. The range
// loaded runs from the earliest to the latest date among the lines.
void TN_KlprecCenuAvots::IeladetSarakstam(const QString& prece, const QString& klients, const QString& nodala,
                                          const QString& datums, const QString& no, const db::Params& p) {
    // the list's lines give only their keys; each goods row then comes once, in batches, rather than
    // with every line that names it
    db::Query q(m_c, QStringLiteral("SELECT %1, %2, %3, %4 ").arg(prece, klients, nodala, datums) + no, m_tr);
    q.setParams(p);
    SarakstaAtslegas a;
    for (q.open(); !q.eof(); q.next())
        a.pievienot(q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asDateTime());
    Ieladet(a.preces, a.klienti, a.nodalas, a.no, a.lidz);
}

QString TN_KlprecCenuAvots::PrecesIzvele(const QString& tabula, const QString& prefikss,
                                         const QList<CitsNosaukums>& citur) {
    QStringList s;
    for (const QString& v : precesVardi()) {
        // A column that `citur` places elsewhere, or marks as not carried, is left out: the
        // caller's statement selects it itself or does without it.
        if (precesLauks(v, prefikss, citur) != prefikss + v) continue;
        s << (v == QLatin1String("DEPOZITATARA")
                  ? QStringLiteral("COALESCE(%1.%2, 'F') %3%2").arg(tabula, v, prefikss)
                  : QStringLiteral("%1.%2 %3%2").arg(tabula, v, prefikss));
    }
    return s.join(QStringLiteral(", "));
}

// Loads from lines that already hold the goods columns, so the goods table is asked only for new
// prices the lines lack. Both checks throw before sakt, so a failed call leaves the previous load
// as it was.
void TN_KlprecCenuAvots::IeladetRindam(const db::DataSet& ds, const QString& prece, const QString& klients,
                                       const QString& nodala, const QString& datums, const QString& prefikss,
                                       const QList<CitsNosaukums>& citur) {
    const int p = ds.fieldIndex(prece), k = ds.fieldIndex(klients), n = ds.fieldIndex(nodala),
              d = ds.fieldIndex(datums);
    const QStringList vardi = precesVardi();
    std::vector<int> kolonnas;
    for (const QString& v : vardi) {
        const QString lauks = precesLauks(v, prefikss, citur);
        // -1 marks a column declared as not carried, which becomes an empty value in the row; a
        // field that was expected but is not there is an error instead.
        kolonnas.push_back(lauks.isEmpty() ? -1 : ds.fieldIndex(lauks));
        if (!lauks.isEmpty() && kolonnas.back() < 0)
            throw core::Error(QStringLiteral("Rindās nav preces kolonnas ") + lauks);
    }
    if (p < 0 || k < 0 || n < 0 || d < 0) throw core::Error(QStringLiteral("Rindās nav cenas atslēgu"));
    SarakstaAtslegas a;
    for (int i = 0; i < ds.count(); ++i)
        a.pievienot(ds.value(i, p).toInt(), ds.value(i, k).toInt(), ds.value(i, n).toInt(),
                    ds.value(i, d).toDateTime());
    sakt(a.preces, a.klienti, a.nodalas, a.no, a.lidz);
    // Must come before the rows are added: pievienotPreci finds the key and the group through
    // these positions, and the values below are pushed in the same order.
    for (int i = 0; i < vardi.size(); ++i)
        m_precesKolonnas.insert(vardi[i], i);
    for (int i = 0; i < ds.count(); ++i) {
        // Many lines may name one goods; the row is built from the first of them, and the check
        // here spares copying the values for the rest.
        if (m_precesRindas.contains(ds.value(i, p).toInt())) continue;
        std::vector<db::Value> r;
        r.reserve(kolonnas.size());
        for (int c : kolonnas)
            r.push_back(c < 0 ? db::Value() : ds.value(i, c));
        pievienotPreci(std::move(r));
    }
    ieladetJaunasCenas(kolonnas);
    ieladetParejo(a.no, a.lidz);
}

void TN_KlprecCenuAvots::ieladetJaunasCenas(const std::vector<int>& kolonnas) {
    // a goods' new prices count only once it has a NEWCENDAT (not the zero date), so lines may leave
    // them out: they are read for the goods that have one (the goods row answers any date)
    const int pirma = m_precesKolonnas.value(QStringLiteral("NEWCENA1"));
    bool visas = true;
    // One missing price column is enough to need the query; with all sixteen carried there is
    // nothing to read.
    for (int n = 0; n < 16; ++n)
        visas = visas && kolonnas[size_t(pirma + n)] >= 0;
    if (visas) return;
    const int datums = m_precesKolonnas.value(QStringLiteral("NEWCENDAT"));
    const bool irDatumi = kolonnas[size_t(datums)] >= 0;
    const QDate nulle = TN_KlprecInfo::NullesDatums().date();
    QSet<int> preces;
    for (auto it = m_precesRindas.cbegin(); it != m_precesRindas.cend(); ++it) {
        const db::Value& d = it.value()[size_t(datums)];
        // Without NEWCENDAT in the lines it is unknown which goods have new prices, so all of them
        // are read.
        if (!irDatumi || (!d.isNull() && d.toDateTime().isValid() && d.toDateTime().date() != nulle))
            preces.insert(it.key());
    }
    QStringList k;
    for (int n = 1; n <= 16; ++n)
        k << QStringLiteral("NEWCENA%1").arg(n);
    db::eachRowOfKeys(m_c, m_tr,
                      QStringLiteral("SELECT ISN, ") + k.join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM N_KLPREC WHERE ISN IN (%1)"),
                      preces, {}, [&](const db::Query& q) {
                          std::vector<db::Value>& r = m_precesRindas[q.field(0).asInt()];
                          // Field 0 is the key, so price n + 1 is in field n + 1: with NEWCENA1 at
                          // position 10, NEWCENA4 goes from field 4 to position 13. Prices the
                          // lines did carry are kept.
                          for (int n = 0; n < 16; ++n)
                              if (kolonnas[size_t(pirma + n)] < 0)
                                  r[size_t(pirma + n)] = q.field(n + 1).value();
                      });
}

// Runs last in both ways of loading, because m_grupas is complete only once all goods rows are
// stored. MNO and MLIDZ are the pair of dates by which kDatumuFiltrs knows a permanent row.
void TN_KlprecCenuAvots::ieladetParejo(const QDateTime& no, const QDateTime& lidz) {
    const QSet<int>& preces = m_preces;
    const QSet<int>& klienti = m_klienti;
    const QSet<int>& nodalas = m_nodalas;
    const db::Params datumi{
        {"NO", no}, {"LIDZ", lidz}, {"MNO", QDate(1900, 1, 1)}, {"MLIDZ", QDate(3000, 12, 31)}};

    db::eachRowOfKeys(
        m_c, m_tr,
        QStringLiteral("SELECT ISN, ATLAIDE1, ATLAIDE2, ATLAIDE3, ATLAIDE4, ATLAIDE5, ATLAIDE6, ATLAIDE7, "
                       "ATLAIDE8 FROM N_PRGRUP WHERE ISN IN (%1)"),
        m_grupas, {}, [&](const db::Query& q) {
            // Counted from 0: ATLAIDE1 is at index 0 and ATLAIDE8 at index 7.
            std::vector<double> a(8);
            for (int i = 0; i < 8; ++i)
                a[size_t(i)] = q.field(i + 1).asDouble();
            m_grupuAtlaides.insert(q.field(0).asInt(), std::move(a));
        });
    // Whole rows are stored, and Klients finds a value by its place, so the order of these columns
    // must match the list there.
    db::eachRowOfKeys(
        m_c, m_tr,
        QStringLiteral("SELECT ISN, NODALAS_CENAS, CENUGRUPA, ATLGRUPA, ARZEMPIEG FROM N_KLIENT WHERE ISN "
                       "IN (%1)"),
        klienti, {}, [&](const db::Query& q) { m_klientuRindas.insert(q.field(0).asInt(), q.rowValues()); });
    db::eachRowOfKeys(m_c, m_tr, QStringLiteral("SELECT ISN, CENKODS FROM N_DEPART WHERE ISN IN (%1)"),
                      nodalas, {},
                      [&](const db::Query& q) { m_cenkodi.insert(q.field(0).asInt(), q.field(1).asInt()); });

    // Shared by the special prices and the group prices, whose statements therefore list ten
    // columns in the same order. For a group price `prece` holds the key of the goods group, not
    // of a goods, and `veids` is empty through the CAST(NULL).
    auto spec = [](const db::Query& q) {
        Spec s;
        s.isn = q.field(0).asInt();
        s.prece = veselsVaiNull(q, 1);
        s.klients = veselsVaiNull(q, 2);
        s.veids = veselsVaiNull(q, 3);
        s.cenasNr = veselsVaiNull(q, 4);
        s.flag = q.field(5).asInt();
        s.cena1 = q.field(6).asDouble();
        if (!q.field(7).isNull()) s.atlaide = q.field(7).asDouble();
        s.no = laiksVaiNull(q, 8);
        s.lidz = laiksVaiNull(q, 9);
        return s;
    };
    // a long list asks in many batches: a firm without special prices or promotions in the range is
    // told by one statement
    auto irRindas = [&](const QSet<int>& atslegas, const QString& sql, const db::Params& p) {
        // Keys that fit in one block are asked for directly, since the check would cost as many
        // statements as it could save.
        return atslegas.size() <= db::KeyBlock || db::scalar<int>(m_c, sql, p, 0, m_tr) != 0;
    };
    // This check has no dates, so it only tells whether the table has any row at all; the range is
    // applied in the batches.
    if (irRindas(preces, QStringLiteral("SELECT FIRST 1 1 FROM O_SPECCENAS"), {}))
        db::eachRowOfKeys(
            m_c, m_tr,
            QStringLiteral(
                "SELECT ISN, ISPRECE, ISKLIENT, KLIENTNODALAFLAG, CENAS_NR, FLAG, CENA_1, ATLAIDE, "
                "DAT_NO, DAT_LIDZ FROM O_SPECCENAS WHERE ISPRECE IN (%1)") +
                kDatumuFiltrs,
            preces, datumi, [&](const db::Query& q) {
                Spec s = spec(q);
                // The key cannot be empty here, as a null ISPRECE never matches the IN list; the
                // same holds for ISKLIENT in the group prices below.
                m_spec[*s.prece].push_back(s);
            });
    // Read by client alone, so a client's prices for groups outside m_grupas are loaded as well.
    db::eachRowOfKeys(
        m_c, m_tr,
        QStringLiteral("SELECT ISN, ISPRGRUPA, ISKLIENT, CAST(NULL AS INTEGER), CENAS_NR, FLAG, CENA_1, "
                       "ATLAIDE, DAT_NO, DAT_LIDZ FROM O_CENASPRGRUPAS WHERE ISKLIENT IN (%1)") +
            kDatumuFiltrs,
        klienti, datumi, [&](const db::Query& q) {
            Spec s = spec(q);
            m_grupuCenas[*s.klients].push_back(s);
        });
    // A promotion counts when its period touches the range at all: one from the 1st to the 10th is
    // loaded for a range from the 10th to the 20th. Whether it is valid at a given moment is left
    // to whoever reads the list.
    if (irRindas(preces,
                 QStringLiteral("SELECT FIRST 1 1 FROM O_PARCPV V WHERE V.PZ_VEIDS = 1 AND V.AKCIJA_NO <= "
                                ":LIDZ AND V.AKCIJA_LIDZ >= :NO"),
                 {{"NO", no}, {"LIDZ", lidz}}))
        db::eachRowOfKeys(
            m_c, m_tr,
            QStringLiteral(
                "SELECT R.ISN, V.ISN, R.ISPRECE, R.KADA_CENA, V.ISNODALA, R.CENA_NO, R.CENA_UZ, "
                "V.AKCIJA_NO, V.AKCIJA_LIDZ, V.AKCNEDOTATL FROM O_PARCPR R JOIN O_PARCPV V ON V.ISN "
                "= R.ISPARCPV WHERE V.PZ_VEIDS = 1 AND V.AKCIJA_NO <= :LIDZ AND V.AKCIJA_LIDZ >= :NO "
                "AND R.ISPRECE IN (%1)"),
            preces, {{"NO", no}, {"LIDZ", lidz}}, [&](const db::Query& q) {
                Akcija a;
                a.isn = q.field(0).asInt();
                a.akts = q.field(1).asInt();
                a.kadaCena = veselsVaiNull(q, 3);
                a.nodala = veselsVaiNull(q, 4);
                a.no = q.field(5).asDouble();
                a.uz = q.field(6).asDouble();
                a.sakumsDat = q.field(7).asDateTime();
                a.beigasDat = q.field(8).asDateTime();
                // The same two moments on the Laiks scale, beside the dates themselves, for
                // comparing as integers.
                a.sakums = Laiks(a.sakumsDat);
                a.beigas = Laiks(a.beigasDat);
                a.bezAtlaides = q.field(9).asString();
                m_akcijas[q.field(2).asInt()].push_back(a);
            });
}

// Tells what was asked for, not what was found: a goods key without a row in the database is
// covered too, and Prece then returns null for it. Both ends of the range belong to it.
bool TN_KlprecCenuAvots::SedzPreci(int prece, const QDateTime& datums) const {
    if (!datums.isValid()) return false;
    const qint64 d = Laiks(datums);
    return d >= m_no && d <= m_lidz && m_preces.contains(prece);
}

// The groups are those of the goods rows loaded, so a group that none of them has is not covered,
// even when the goods itself is.
bool TN_KlprecCenuAvots::Sedz(int prece, int grupa, int klients, int nodala, const QDateTime& datums) const {
    return SedzPreci(prece, datums) && m_grupas.contains(grupa) && m_klienti.contains(klients) &&
           m_nodalas.contains(nodala);
}

// The pointer leads into the stored rows and is void after the next load.
const std::vector<db::Value>* TN_KlprecCenuAvots::Prece(int isn) const {
    auto it = m_precesRindas.constFind(isn);
    return it == m_precesRindas.constEnd() ? nullptr : &*it;
}

// `rinda` must come from the current load, as the positions belong to it. The name is matched
// exactly, in upper case; an unknown one gives an empty value.
db::Value TN_KlprecCenuAvots::PrecesKolonna(const std::vector<db::Value>& rinda,
                                            const QString& kolonna) const {
    const int i = m_precesKolonnas.value(kolonna, -1);
    return i < 0 ? db::Value() : rinda[size_t(i)];
}

// A client not loaded and a column outside the list both give an empty value, the same as a null
// in the database; Sedz tells the first case apart.
db::Value TN_KlprecCenuAvots::Klients(int isn, QStringView kolonna) const {
    auto it = m_klientuRindas.constFind(isn);
    if (it == m_klientuRindas.constEnd()) return {};
    static const QStringList kolonnas{QStringLiteral("ISN"), QStringLiteral("NODALAS_CENAS"),
                                      QStringLiteral("CENUGRUPA"), QStringLiteral("ATLGRUPA"),
                                      QStringLiteral("ARZEMPIEG")};
    const qsizetype i = kolonnas.indexOf(kolonna.toString());
    return i < 0 ? db::Value() : (*it)[size_t(i)];
}

// 0 also stands for a department that was not loaded or not found.
int TN_KlprecCenuAvots::Cenkods(int isn) const {
    return m_cenkodi.value(isn, 0);
}

const std::vector<double>* TN_KlprecCenuAvots::GrupasAtlaides(int isn) const {
    auto it = m_grupuAtlaides.constFind(isn);
    return it == m_grupuAtlaides.constEnd() ? nullptr : &*it;
}

// Never null, so a caller can loop over the result without a check; the rows are those touching
// the loaded range, and each one's own dates still have to be compared with the day in question.
const std::vector<TN_KlprecCenuAvots::Spec>& TN_KlprecCenuAvots::SpecCenas(int prece) const {
    auto it = m_spec.constFind(prece);
    return it == m_spec.constEnd() ? kBezSpec : *it;
}

const std::vector<TN_KlprecCenuAvots::Spec>& TN_KlprecCenuAvots::GrupuCenas(int klients) const {
    auto it = m_grupuCenas.constFind(klients);
    return it == m_grupuCenas.constEnd() ? kBezSpec : *it;
}

const std::vector<TN_KlprecCenuAvots::Akcija>& TN_KlprecCenuAvots::Akcijas(int prece) const {
    auto it = m_akcijas.constFind(prece);
    return it == m_akcijas.constEnd() ? kBezAkcijam : *it;
}
