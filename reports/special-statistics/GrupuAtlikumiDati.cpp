#include "reports/special-statistics/GrupuAtlikumiDati.h"

#include "common/stock/Cenas.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

db::ColumnList PrecuKolonnas() {
    db::ColumnList pk;
    pk.add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("N_KLPREC.ISN"));
    return pk;
}

QString PrecuTeksts(const db::Condition& preces) {
    return preces.isEmpty() ? QString()
                            : QStringLiteral(" AND ") + preces.sql(PrecuKolonnas(), QStringLiteral("P"));
}

// Adds (zime 1) or takes off (-1) the groups' figures of one read.
void Pieskaitit(std::map<qint64, GrupasAtlikums>& r, db::Query& a, double zime) {
    for (a.open(); !a.eof(); a.next()) {
        GrupasAtlikums& g = r[a.field(0).asInt64()];
        g.daudzums += zime * a.field(1).asDouble();
        g.pardSumma += zime * a.field(2).asDouble();
    }
}

} // namespace

QString NodalasAtlikumuSql(const db::Condition& preces, bool poPrecem) {
    return (poPrecem ? QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, A.DAUDZUMS, N_KLPREC.PARDCENA1, A.ISPRECE")
                     : QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, SUM(A.DAUDZUMS), "
                                      "SUM(A.DAUDZUMS * N_KLPREC.PARDCENA1)")) +
           QStringLiteral(" FROM (SELECT ISPRECE, SUM(DAUDZUMS) DAUDZUMS FROM ATLIKUMUSARAKSTS(:DATUMS, "
                          ":ISNODALA) GROUP BY ISPRECE) A "
                          "JOIN N_KLPREC ON N_KLPREC.ISN = A.ISPRECE WHERE N_KLPREC.ISPRGRUPA IS NOT NULL") +
           PrecuTeksts(preces) + (poPrecem ? QString() : QStringLiteral(" GROUP BY N_KLPREC.ISPRGRUPA"));
}

std::unordered_map<qint64, double> NodalasPedejasSanemsanasCenas(db::Connection& c, db::Transaction* tr,
                                                                 qint64 nodala) {
    // the department's latest receipt, or a transfer into it newer than that receipt, whatever the date:
    // a shop that gets its goods only by transfer values them at the price they came in at
    const QHash<int, double> cenas =
        PedejasIepirkumaCenas(c, int(nodala), QStringLiteral("CENA*(1+ATLAIDE/100)"), QStringLiteral("CENA"),
                              QDate(9999, 12, 30), tr);
    std::unordered_map<qint64, double> r;
    r.reserve(size_t(cenas.size()));
    for (auto it = cenas.cbegin(); it != cenas.cend(); ++it)
        r.emplace(it.key(), it.value());
    return r;
}

// Every ledger movement up to the day, less those up to the latest count of each goods item and
// department, plus that count: the years before the day's year from the balance rows (every year before
// their balance year) and the year sums they do not hold, the day's year from its own ledger rows
// through the year index, the rows up to the counts from the counts' own (goods item, department)
// pairs through the ledger's goods index. The counts of a day are all that day's acts added up; the
// day after the latest count is worked out in place rather than by a function call per pair.
QString VisuNodaluAtlikumuSql(const db::Condition& preces) {
    return QStringLiteral(
               "WITH P AS (SELECT L.ISPRECE, A.ISNODALA, "
               "DATEADD(1 DAY TO CAST(CAST(MAX(A.DATUMS) AS DATE) AS TIMESTAMP)) NAK "
               "FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN "
               "WHERE A.DATUMS < :BEIGAS AND L.ISPRECE IS NOT NULL GROUP BY 1, 2) "
               "SELECT N_KLPREC.ISPRGRUPA, SUM(S.D), SUM(S.D * N_KLPREC.PARDCENA1) FROM ("
               "SELECT G.ISPRECE, SUM(G.D) D FROM ("
               "SELECT Y.ISPRECE, Y.DAUDZUMS D FROM O_KUSTIBU_LIDZ Y WHERE Y.GADS <= :GADS "
               "UNION ALL SELECT Y.ISPRECE, Y.DAUDZUMS FROM O_KUSTIBU_GADI Y "
               "WHERE (Y.IEKLAUTS IS NULL OR Y.IEKLAUTS > :GADS) AND Y.GADS < :GADS "
               "UNION ALL SELECT K.ISPRECE, K.DAUDZUMS FROM O_KUSTIBAS K "
               "WHERE EXTRACT(YEAR FROM K.DATUMS) = :GADS AND K.DATUMS < :BEIGAS AND K.VEIDS BETWEEN 1 AND 6 "
               "UNION ALL SELECT K.ISPRECE, -K.DAUDZUMS FROM P JOIN O_KUSTIBAS K ON K.ISPRECE = P.ISPRECE "
               "AND K.ISNODALA = P.ISNODALA AND K.DATUMS < P.NAK WHERE K.VEIDS BETWEEN 1 AND 6 "
               "UNION ALL SELECT K.ISPRECE, K.DAUDZUMS FROM P JOIN O_KUSTIBAS K ON K.ISPRECE = P.ISPRECE "
               "AND K.ISNODALA = P.ISNODALA AND K.DATUMS >= DATEADD(-1 DAY TO P.NAK) AND K.DATUMS < P.NAK "
               "WHERE K.VEIDS = 7) G GROUP BY G.ISPRECE) S "
               "JOIN N_KLPREC ON N_KLPREC.ISN = S.ISPRECE WHERE N_KLPREC.ISPRGRUPA IS NOT NULL") +
           PrecuTeksts(preces) + QStringLiteral(" GROUP BY N_KLPREC.ISPRGRUPA");
}

std::map<qint64, GrupasAtlikums> GrupuAtlikumi(db::Connection& c, db::Transaction* tr, const QDate& datums,
                                               const db::Condition& nodalas, const db::Condition& preces,
                                               bool arIepirkumu) {
    QString nsql = QStringLiteral("SELECT ISN FROM N_DEPART WHERE (FLAG_3D IS NULL OR FLAG_3D != 'T')");
    if (!nodalas.isEmpty())
        nsql +=
            QStringLiteral(" AND ") + nodalas.sql(db::ColumnList{QStringLiteral("ISN")}, QStringLiteral("N"));
    db::Query n(c, nsql, tr);
    nodalas.bind(n, QStringLiteral("N"));
    std::set<qint64> skaitamas;
    for (n.open(); !n.eof(); n.next())
        skaitamas.insert(n.field(0).asInt64());
    std::vector<qint64> atstatas;
    if (!arIepirkumu) {
        db::Query v(c, QStringLiteral("SELECT ISN FROM N_DEPART"), tr);
        for (v.open(); !v.eof(); v.next())
            if (!skaitamas.count(v.field(0).asInt64())) atstatas.push_back(v.field(0).asInt64());
    }

    const QDateTime diena(datums, QTime(0, 0));
    std::map<qint64, GrupasAtlikums> r;
    const auto lasitNodalu = [&](qint64 nod, double zime) {
        // the balance list reads every department for a key of 0
        if (nod == 0) return;
        db::Query a(c, NodalasAtlikumuSql(preces, arIepirkumu), tr);
        a.setParam(u"ISNODALA", nod);
        a.setParam(u"DATUMS", diena);
        preces.bind(a, QStringLiteral("P"));
        if (!arIepirkumu) {
            Pieskaitit(r, a, zime);
            return;
        }
        // the department's receipts read once, not one lookup per goods item in stock
        const std::unordered_map<qint64, double> cenas = NodalasPedejasSanemsanasCenas(c, tr, nod);
        for (a.open(); !a.eof(); a.next()) {
            GrupasAtlikums& g = r[a.field(0).asInt64()];
            const double daudzums = a.field(1).asDouble();
            g.daudzums += daudzums;
            g.pardSumma += daudzums * a.field(2).asDouble();
            const auto cena = cenas.find(a.field(3).asInt64());
            if (cena != cenas.end()) g.iepSumma += daudzums * cena->second;
        }
    };
    if (arIepirkumu || atstatas.size() >= skaitamas.size()) {
        for (qint64 nod : skaitamas)
            lasitNodalu(nod, 1);
        return r;
    }
    db::Query a(c, VisuNodaluAtlikumuSql(preces), tr);
    a.setParam(u"BEIGAS", QDateTime(datums.addDays(1), QTime(0, 0)));
    a.setParam(u"GADS", datums.year());
    preces.bind(a, QStringLiteral("P"));
    Pieskaitit(r, a, 1);
    for (qint64 nod : atstatas)
        lasitNodalu(nod, -1);
    return r;
}

QHash<qint64, double> NodalasPrecuAtlikumi(db::Connection& c, db::Transaction* tr, qint64 nodala,
                                           const QDate& datums) {
    db::Query a(c, QStringLiteral("SELECT ISPRECE, SUM(DAUDZUMS) FROM ATLSARNODALA(:N, :D) GROUP BY ISPRECE"),
                tr);
    a.setParam(u"N", nodala);
    a.setParam(u"D", QDateTime(datums, QTime(0, 0)));
    QHash<qint64, double> r;
    for (a.open(); !a.eof(); a.next())
        r.insert(a.field(0).asInt64(), a.field(1).asDouble());
    return r;
}
