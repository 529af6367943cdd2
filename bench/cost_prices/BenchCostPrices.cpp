// The cost-price runs on the shared report data set (bench_reportdata), every department, transfers and
// sales priced again (mode 2): the FIFO and the average run over one, three, six and twelve months of 2024,
// each beside a set-based costing by its rule giving the same costs (checked equal to the cent: the first
// line apart stops the bench, naming it), and the longest the run's progress stays silent. Three rounds
// in turn, medians. Every write happens inside a save that is never committed, so the kept data set
// stays as it was (the runs' own batches are savepoints inside it).
//
// bench_cost_prices [database]
// ZOVADE_COST_MONTHS="1,3,6,12": the period lengths, each ending in June up to six, the whole year for
// twelve; ZOVADE_COST_RUNS="fifo,average": the runs; ZOVADE_COST_ROUNDS=3: the rounds a side, the checked
// first one among them, 0 for the run alone once, unchecked.
#include "../reportdata/ReportData.h"
#include "common/data/Lietotajs.h"
#include "common/stock/Cenas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"
#include "service/pasizmaksa/IepCenSadDati.h"

#include <QElapsedTimer>
#include <QMap>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

using Raksts = QPair<int, int>; // (goods, department)

// Every transfer line's cost (by its key) and sales line's (by minus its key) of the period, 0 for none.
std::map<qint64, double> izmaksas(db::Connection& c, const QDate& no, const QDate& lidz);

// The cost a line gets by the run's rule: the price found, else the one the line had before it was
// cleared (a run that finds no price takes nothing away).
double pieskirta(double atrasta, const std::map<qint64, double>& bija, qint64 atslega) {
    if (atrasta != 0) return atrasta;
    const auto i = bija.find(atslega);
    return i == bija.end() ? 0 : i->second;
}

// The period's transfer and sales costs zeroed, one statement a kind.
void nullet(db::Connection& c, const QDateTime& sak, const QDateTime& pec) {
    const auto izpildit = [&](const char* sql) {
        db::Query q(c, QString::fromLatin1(sql));
        q.setParam(u"NO", sak);
        q.setParam(u"PEC", pec);
        q.exec();
    };
    izpildit("UPDATE O_PARPRC SET CENA = 0 WHERE ISPARVPAV IN (SELECT ISN FROM O_PARPAV WHERE DATUMS >= :NO "
             "AND DATUMS < :PEC)");
    izpildit("UPDATE O_PRCOUT SET IEP_CENA = 0 WHERE ISPAVOUT IN (SELECT ISN FROM O_PAVOUT WHERE DATUMS >= "
             ":NO AND DATUMS < :PEC)");
}

// The bare FIFO costing: the same costs from a few statements over the whole firm, each line then
// valued in memory and written by its key, a line valued at none keeping the cost it had. The period's
// lines are zeroed in one statement each (the run prices them again, so a buyer's return or a purchase
// price looked up meanwhile sees no old cost); the balances come from the balance procedure in one select,
// the day quantities in two grouped selects, the openings in one, every act and inflow layer of the firm in
// one; the lines are read in the run's order; a buyer's return and the purchase price where the layers give
// none are looked up per line, as the run does. The valuation is the run's own rule (FifoVertet).
int bareFifo(db::Connection& c, const QDate& no, const QDate& lidz) {
    const QDateTime sak(no, QTime(0, 0)), pec(lidz.addDays(1), QTime(0, 0));
    const std::map<qint64, double> bija = izmaksas(c, no, lidz);
    nullet(c, sak, pec);
    QHash<PrecesDiena, double> atlikumi, dienas;
    {
        db::Query q(c, QStringLiteral("SELECT ISPRECE, ISNODALA, DATUMS, ATLIKUMS FROM ATLSARPASIZM(:NO, "
                                      ":LIDZ, '')"));
        q.setParam(u"NO", sak);
        q.setParam(u"LIDZ", QDateTime(lidz, QTime(0, 0)));
        for (q.open(); !q.eof(); q.next())
            atlikumi.insert({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDate()},
                            q.field(3).asDouble());
    }
    for (
        const char* sql :
        {"SELECT L.ISPRECE, H.ISNODALANO, H.DATUMS, SUM(L.DAUDZUMS) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN "
         "= L.ISPARVPAV WHERE H.DATUMS >= :NO AND H.DATUMS < :PEC GROUP BY 1, 2, 3",
         "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
         "L.ISPAVOUT WHERE H.DATUMS >= :NO AND H.DATUMS < :PEC AND L.DAUDZUMS > 0 GROUP BY 1, 2, 3"}) {
        db::Query q(c, QString::fromLatin1(sql));
        q.setParam(u"NO", sak);
        q.setParam(u"PEC", pec);
        for (q.open(); !q.eof(); q.next())
            dienas[{q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDate()}] += q.field(3).asDouble();
    }
    QHash<Raksts, QDateTime> atveres;
    {
        db::Query q(
            c, QStringLiteral("SELECT L.ISPRECE, A.ISNODALA, MAX(A.DATUMS) FROM O_PRATL_PAV A JOIN "
                              "O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN WHERE A.DATUMS < :NO GROUP BY 1, 2"));
        q.setParam(u"NO", sak);
        for (q.open(); !q.eof(); q.next())
            atveres.insert({q.field(0).asInt(), q.field(1).asInt()}, q.field(2).asDateTime());
    }
    const QDateTime nekad(QDate(1900, 1, 1), QTime(0, 0));
    QHash<Raksts, std::vector<FifoSlanis>> slani; // newest first
    {
        db::Query q(
            c,
            QStringLiteral(
                "SELECT L.ISPRECE, A.ISNODALA, A.DATUMS, SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.DAUDZUMS), "
                "SUM(L.ISN)/COUNT(L.ISN), 0 FROM O_PRATL_PAV A JOIN O_PRATL_PRC L ON L.ISPRATLPAV = A.ISN "
                "WHERE A.DATUMS < :PEC GROUP BY L.ISPRECE, A.ISNODALA, A.DATUMS, L.IEP_CENA "
                "UNION ALL SELECT L.ISPRECE, H.ISNODALA, H.DAT_SANEM, "
                "SUM(L.CENA*L.DAUDZUMS*(1+COALESCE(L.ATLAIDE,0)/100)), SUM(L.DAUDZUMS), 0, 1 FROM O_PAVADZ H "
                "JOIN O_PRECE L ON L.ISPAVADZ = H.ISN WHERE H.DAT_SANEM < :PEC GROUP BY 1, 2, 3 "
                "UNION ALL SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, SUM(L.IEP_CENA*L.DAUDZUMS*-1), "
                "SUM(L.DAUDZUMS*-1), 0, 2 FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE "
                "L.DAUDZUMS < 0 AND L.IEP_CENA > 0 AND H.DATUMS < :PEC GROUP BY 1, 2, 3 "
                "UNION ALL SELECT L.ISPRECE, H.ISNODALAUZ, H.DATUMS, SUM(L.CENA*L.DAUDZUMS), "
                "SUM(L.DAUDZUMS), "
                "0, 3 FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN WHERE L.CENA > 0 AND H.DATUMS < "
                ":PEC GROUP BY 1, 2, 3 "
                "UNION ALL SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, SUM(L.IEP_CENA*L.DAUDZUMS), "
                "SUM(L.DAUDZUMS), 0, 4 FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN WHERE "
                "H.FROM_WHAT = 2 AND L.IEP_CENA > 0 AND H.DATUMS < :PEC GROUP BY 1, 2, 3 "
                "ORDER BY 1, 2, 3 DESC, 6 DESC, 7"));
        q.setParam(u"PEC", pec);
        for (q.open(); !q.eof(); q.next()) {
            const Raksts k{q.field(0).asInt(), q.field(1).asInt()};
            const FifoSlanis s{q.field(2).asDateTime(), q.field(5).asDouble(), q.field(6).asInt(),
                               q.field(3).asDouble(), q.field(4).asDouble()};
            // before the opening nothing counts, at it the act alone
            const QDateTime atvere = atveres.value(k, nekad);
            if (s.datums > atvere || (s.datums == atvere && s.veids == 0)) slani[k].push_back(s);
        }
    }
    const auto pievienot = [&](const Raksts& k, const FifoSlanis& s) {
        std::vector<FifoSlanis>& v = slani[k];
        auto i = v.begin();
        while (i != v.end() && (i->datums > s.datums || (i->datums == s.datums && i->kartiba > 0) ||
                                (i->datums == s.datums && i->veids < s.veids)))
            ++i;
        if (i != v.end() && i->datums == s.datums && i->veids == s.veids) {
            i->summa += s.summa;
            i->daudzums += s.daudzums;
        } else {
            v.insert(i, s);
        }
    };
    const auto pedeja = [&](int prece, int nodala, const QDate& d) {
        const double cena = PedejaIepirkumaCena(c, prece, nodala, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                                QStringLiteral("CENA"), d);
        return cena != 0 ? cena
                         : PedejaIepirkumaCena(c, prece, 0, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                               QStringLiteral("CENA"), d);
    };
    const auto vertet = [&](int prece, int nodala, const QDate& d, double daudz) {
        const std::vector<FifoSlanis>& v = slani[{prece, nodala}];
        const QDateTime dSak(d, QTime(0, 0)), dPec(d.addDays(1), QTime(0, 0));
        // the opening: the newest act before the day
        QDateTime atvere = atveres.value({prece, nodala}, nekad);
        for (const FifoSlanis& s : v)
            if (s.veids == 0 && s.datums < dSak) {
                atvere = std::max(atvere, s.datums);
                break;
            }
        std::size_t i = 0;
        while (i < v.size() && v[i].datums >= dPec)
            ++i;
        return FifoVertet(
                   [&]() -> const FifoSlanis* {
                       for (; i < v.size() && v[i].datums >= atvere; ++i)
                           if (v[i].datums == atvere ? v[i].veids == 0 : v[i].veids != 0) return &v[i++];
                       return nullptr;
                   },
                   atlikumi.value({prece, nodala, d}), daudz, dienas.value({prece, nodala, d}),
                   [&] { return pedeja(prece, nodala, d); })
            .cena;
    };
    int n = 0;
    for (const bool izr : {false, true}) {
        db::Query q(
            c, izr ? QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALA, L.ISPRECE, L.DAUDZUMS, "
                                    "H.ISKLIENT, L.CENA*(1+COALESCE(L.PIECENOJ, 0)/100), 0 FROM O_PRCOUT L "
                                    "JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :NO AND "
                                    "H.DATUMS < :PEC ORDER BY H.DATUMS, H.ISNODALA, L.ISPRECE, "
                                    "L.DAUDZUMS DESC, L.ISN")
                   : QStringLiteral("SELECT L.ISN, H.DATUMS, H.ISNODALANO, L.ISPRECE, L.DAUDZUMS, 0, 0, "
                                    "H.ISNODALAUZ FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV "
                                    "WHERE H.DATUMS >= :NO AND H.DATUMS < :PEC ORDER BY H.DATUMS, L.ISN"));
        q.setParam(u"NO", sak);
        q.setParam(u"PEC", pec);
        q.open();
        q.fetchAll();
        db::Query u(c, izr ? QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = :C WHERE ISN = :ISN")
                           : QStringLiteral("UPDATE O_PARPRC SET CENA = :C WHERE ISN = :ISN"));
        for (q.first(); !q.eof(); q.next(), ++n) {
            const int prece = q.field(3).asInt(), nodala = q.field(2).asInt();
            const double daudz = q.field(4).asDouble();
            const QDateTime laiks = q.field(1).asDateTime();
            const qint64 isn = q.field(0).asInt64();
            const double cena =
                pieskirta(izr && daudz < 0 ? PircejaAtgriezIepCena(c, prece, q.field(5).asInt(),
                                                                   q.field(6).asDouble(), laiks.date())
                                           : vertet(prece, nodala, laiks.date(), daudz),
                          bija, izr ? -isn : isn);
            u.setParam(u"C", cena);
            u.setParam(u"ISN", isn);
            u.exec();
            if (cena > 0 && !izr) pievienot({prece, q.field(7).asInt()}, {laiks, 0, 3, cena * daudz, daudz});
            if (cena > 0 && izr && daudz < 0)
                pievienot({prece, nodala}, {laiks, 0, 2, -cena * daudz, -daudz});
        }
    }
    return n;
}

// The average run's bare: the same costs from a few statements over the whole firm, each line then
// valued in memory and written by its key, a line valued at none keeping the cost it had. The period's lines
// are zeroed in one statement each (the run prices them again); every costed line, every inflow, the ledger's
// day quantities and the counts' days of the firm are read in one statement each; the stock at a day's close
// is the last count's plus the movements since, as the stock procedure counts it; the lines are read in the
// run's order (both kinds, by date, transfers first) and each span of one goods item and department up to the
// next inflow takes its first line's weighted average: the last cost before the day over the stock then, with
// the inflows since (a span opened by a transfer leaves that day's transfers in out).
int bareAverage(db::Connection& c, const QDate& no, const QDate& lidz) {
    const QDateTime sak(no, QTime(0, 0)), pec(lidz.addDays(1), QTime(0, 0));
    const std::map<qint64, double> bija = izmaksas(c, no, lidz);
    nullet(c, sak, pec);
    struct Izmaksa {
        QDateTime d;
        int k;
        qint64 isn;
        double c;
    };
    struct Ienakums {
        QDateTime d;
        int k;
        qint64 isn;
        double c, v, q; // a transfer's cost, else its value; the quantity
    };
    struct Atsl {
        std::vector<Izmaksa> izm;
        std::vector<Ienakums> ien;
        std::vector<std::pair<QDate, double>> atl;
    };
    QHash<Raksts, Atsl> a;
    const auto lasit = [&](const char* sql, const auto& rinda) {
        db::Query q(c, QString::fromLatin1(sql));
        q.setParam(u"PEC", pec);
        for (q.open(); !q.eof(); q.next())
            rinda(a[{q.field(0).asInt(), q.field(1).asInt()}], q);
    };
    lasit("SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, 1, L.ISN, COALESCE(L.IEP_CENA, 0) FROM O_PRCOUT L JOIN "
          "O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS < :PEC UNION ALL SELECT L.ISPRECE, H.ISNODALANO, "
          "H.DATUMS, 2, L.ISN, COALESCE(L.CENA, 0) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV "
          "WHERE H.DATUMS < :PEC UNION ALL SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, 3, L.ISN, "
          "COALESCE(L.IEP_CENA, 0) FROM O_PRATL_PRC L JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV WHERE "
          "H.DATUMS < :PEC",
          [](Atsl& x, const db::Query& q) {
              x.izm.push_back(
                  {q.field(2).asDateTime(), q.field(3).asInt(), q.field(4).asInt64(), q.field(5).asDouble()});
          });
    lasit(
        "SELECT L.ISPRECE, H.ISNODALA, H.DAT_SANEM, 1, L.ISN, 0, L.CENA * L.DAUDZUMS * (1 + "
        "COALESCE(L.ATLAIDE, 0) / 100), L.DAUDZUMS FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ "
        "WHERE H.DAT_SANEM < :PEC UNION ALL SELECT L.ISPRECE, H.ISNODALAUZ, H.DATUMS, 2, L.ISN, "
        "COALESCE(L.CENA, 0), 0, L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE "
        "H.DATUMS < :PEC UNION ALL SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, 3, L.ISN, 0, L.IEP_CENA * "
        "L.DAUDZUMS, L.DAUDZUMS FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE H.FROM_WHAT = 2 "
        "AND L.IEP_CENA > 0 AND H.DATUMS < :PEC",
        [](Atsl& x, const db::Query& q) {
            x.ien.push_back({q.field(2).asDateTime(), q.field(3).asInt(), q.field(4).asInt64(),
                             q.field(5).asDouble(), q.field(6).asDouble(), q.field(7).asDouble()});
        });
    QHash<Raksts, std::map<QDate, std::pair<double, bool>>> dienas; // a day's movements, or its count
    lasit("SELECT K.ISPRECE, K.ISNODALA, K.DATUMS, SUM(K.DAUDZUMS) FROM O_KUSTIBAS K WHERE K.VEIDS <> 7 AND "
          "K.DATUMS < :PEC GROUP BY 1, 2, 3",
          [&](Atsl&, const db::Query& q) {
              auto& d = dienas[{q.field(0).asInt(), q.field(1).asInt()}][q.field(2).asDate()];
              if (!d.second) d.first += q.field(3).asDouble();
          });
    {
        QHash<Raksts, std::map<QDate, double>> akti;
        lasit(
            "SELECT L.ISPRECE, A.ISNODALA, A.DATUMS, SUM(L.DAUDZUMS) FROM O_PRATL_PRC L JOIN O_PRATL_PAV A "
            "ON A.ISN = L.ISPRATLPAV WHERE A.DATUMS < :PEC GROUP BY 1, 2, 3",
            [&](Atsl&, const db::Query& q) {
                akti[{q.field(0).asInt(), q.field(1).asInt()}][q.field(2).asDate()] += q.field(3).asDouble();
            });
        for (auto it = akti.cbegin(); it != akti.cend(); ++it)
            for (const auto& [d, q] : it.value())
                dienas[it.key()][d] = {q, true};
    }
    QHash<QPair<int, qint64>, Raksts> izmVieta, ienVieta; // a written line's keys
    for (auto it = a.begin(); it != a.end(); ++it) {
        std::sort(it->izm.begin(), it->izm.end(), [](const Izmaksa& x, const Izmaksa& y) {
            return std::tie(x.d, x.k, x.isn) < std::tie(y.d, y.k, y.isn);
        });
        std::stable_sort(it->ien.begin(), it->ien.end(),
                         [](const Ienakums& x, const Ienakums& y) { return x.d < y.d; });
        const auto di = dienas.constFind(it.key());
        if (di == dienas.cend()) continue;
        double atl = 0;
        for (const auto& [d, q] : *di)
            it->atl.emplace_back(d, atl = q.second ? q.first : atl + q.first);
    }
    // the weighted average of a line of day `x`
    const auto videja = [&](Atsl& x, const QDate& diena, bool tajaPasa) {
        const QDateTime d0(diena, QTime(0, 0)), d1(diena.addDays(1), QTime(0, 0));
        const Izmaksa* pe = nullptr;
        for (auto i = std::partition_point(x.izm.cbegin(), x.izm.cend(),
                                           [&](const Izmaksa& z) { return z.d < d0; });
             i != x.izm.cbegin();) {
            // of one moment the first kind
            if ((--i)->c == 0) continue;
            if (pe && i->d != pe->d) break;
            pe = &*i;
        }
        double v = 0, q = 0;
        QDateTime f;
        for (auto i = std::partition_point(x.ien.cbegin(), x.ien.cend(),
                                           [&](const Ienakums& z) { return pe && z.d <= pe->d; });
             i != x.ien.cend() && i->d < d1; ++i) {
            if (i->k == 2 && (i->c <= 0 || (tajaPasa && i->d >= d0))) continue;
            v += i->k == 2 ? i->c * i->q : i->v;
            q += i->q;
            if (!f.isValid()) f = i->d;
        }
        double s = 0;
        if (pe) {
            const QDate ad = pe->k == 2 && f.isValid() && f > pe->d ? f.addDays(-1).date() : pe->d.date();
            const auto i = std::partition_point(x.atl.cbegin(), x.atl.cend(),
                                                [&](const auto& z) { return z.first <= ad; });
            s = i == x.atl.cbegin() ? 0 : std::prev(i)->second;
        }
        const double t = (pe ? pe->c : 0) * s + v;
        return s + q == 0 ? 0 : t / (s + q);
    };
    const auto nakama = [&](const Atsl& x, const QDate& diena) {
        const QDateTime d1(diena.addDays(1), QTime(0, 0));
        for (auto i = std::partition_point(x.ien.cbegin(), x.ien.cend(),
                                           [&](const Ienakums& z) { return z.d < d1; });
             i != x.ien.cend(); ++i)
            if (i->k != 2 || i->c > 0) return i->d.date();
        return QDate(3000, 12, 31);
    };
    struct Rinda {
        qint64 isn;
        QDate d;
        int flag, prece, nodala, uz;
    };
    std::vector<Rinda> r;
    {
        db::Query q(
            c, QStringLiteral("SELECT L.ISN, H.DATUMS, 1, L.ISPRECE, H.ISNODALANO, H.ISNODALAUZ FROM "
                              "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.DATUMS >= :NO "
                              "AND H.DATUMS < :PEC UNION ALL SELECT L.ISN, H.DATUMS, 2, L.ISPRECE, "
                              "H.ISNODALA, 0 FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE "
                              "H.DATUMS >= :NO AND H.DATUMS < :PEC ORDER BY 2, 3, 4, 5, 1"));
        q.setParam(u"NO", sak);
        q.setParam(u"PEC", pec);
        for (q.open(); !q.eof(); q.next())
            r.push_back({q.field(0).asInt64(), q.field(1).asDate(), q.field(2).asInt(), q.field(3).asInt(),
                         q.field(4).asInt(), q.field(5).asInt()});
    }
    // where each period line stands among its key's costs and inflows, so a written cost updates them
    QHash<qint64, Izmaksa*> izmP, izmS;
    QHash<qint64, Ienakums*> ienP;
    for (auto it = a.begin(); it != a.end(); ++it) {
        for (Izmaksa& i : it->izm)
            if (i.d >= sak && i.k != 3) (i.k == 1 ? izmS : izmP)[i.isn] = &i;
        for (Ienakums& i : it->ien)
            if (i.k == 2 && i.d >= sak) ienP[i.isn] = &i;
    }
    db::Query up(c, QStringLiteral("UPDATE O_PARPRC SET CENA = :C WHERE ISN = :ISN"));
    db::Query ui(c, QStringLiteral("UPDATE O_PRCOUT SET IEP_CENA = :C WHERE ISN = :ISN"));
    for (std::size_t i = 0; i < r.size();) {
        const Rinda s = r[i];
        Atsl& x = a[{s.prece, s.nodala}];
        const QDate lidzDienai = nakama(x, s.d);
        const double atrasta = videja(x, s.d, s.flag == 1);
        for (; i < r.size() && r[i].prece == s.prece && r[i].nodala == s.nodala && r[i].d < lidzDienai; ++i) {
            const double cena = pieskirta(atrasta, bija, r[i].flag == 1 ? r[i].isn : -r[i].isn);
            db::Query& u = r[i].flag == 1 ? up : ui;
            u.setParam(u"C", cena);
            u.setParam(u"ISN", r[i].isn);
            u.exec();
            if (r[i].flag == 1) {
                if (Izmaksa* z = izmP.value(r[i].isn)) z->c = cena;
                if (Ienakums* z = ienP.value(r[i].isn)) z->c = cena;
            } else if (Izmaksa* z = izmS.value(r[i].isn)) {
                z->c = cena;
            }
        }
    }
    return int(r.size());
}

// Progress that notes the longest time the window would go without a step, a range or a line (each of
// which repaints it and takes the user's Stop) and the longest time from one of them to the job's next
// asking whether it is stopped.
struct Soli : ui::IProgress {
    QElapsedTimer laiks;
    qint64 pedejais = 0, garakaisKluss = 0, garakaisLidzJautajumam = 0;
    bool jautats = true;
    int soli = 0; // the steps since the last line
    QString rinda, kur;
    Soli() { laiks.start(); }
    // every silence over two seconds, where and how long, so that one behind the longest is seen too
    QStringList parDivam;
    void redzams() {
        const qint64 t = laiks.elapsed();
        if (t - pedejais > garakaisKluss) {
            garakaisKluss = t - pedejais;
            kur = rinda + QStringLiteral(" @") + QString::number(soli);
        }
        if (t - pedejais > 2000)
            parDivam << QStringLiteral("\"%1 @%2\" %3 s")
                            .arg(rinda)
                            .arg(soli)
                            .arg(QString::number((t - pedejais) / 1e3, 'f', 2));
        pedejais = t;
        jautats = false;
    }
    void setRange(int) override { redzams(); }
    void step(int) override {
        redzams();
        ++soli;
    }
    void line(const QString& text, bool aizstat) override {
        redzams();
        if (!aizstat) {
            beigt();
            solaSakums = laiks.elapsed();
            solis = text;
        }
        rinda = text;
        soli = 0;
    }
    // The time of each process line (a line that replaces the last counts to the one it replaces).
    QString soluLaiki;
    QString solis;
    qint64 solaSakums = 0;
    void beigt() {
        if (solis.isEmpty()) return;
        soluLaiki += QStringLiteral("%1\"%2\" %3 s")
                         .arg(soluLaiki.isEmpty() ? QString() : QStringLiteral(", "), solis.trimmed(),
                              QString::number((laiks.elapsed() - solaSakums) / 1e3, 'f', 1));
        solis.clear();
    }
    bool cancelled() const override {
        auto* s = const_cast<Soli*>(this);
        if (!s->jautats) {
            s->garakaisLidzJautajumam = std::max(s->garakaisLidzJautajumam, s->laiks.elapsed() - s->pedejais);
            s->jautats = true;
        }
        return false;
    }
};

// The period's transfer and sales costs by key: a transfer line's, a sales line's negated.
std::map<qint64, double> izmaksas(db::Connection& c, const QDate& no, const QDate& lidz) {
    std::map<qint64, double> m;
    db::Query q(
        c, QStringLiteral("SELECT L.ISN, L.CENA FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV "
                          "WHERE H.DATUMS >= :NO AND H.DATUMS < :PEC UNION ALL SELECT -L.ISN, L.IEP_CENA "
                          "FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS >= :NO "
                          "AND H.DATUMS < :PEC"));
    q.setParam(u"NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"PEC", QDateTime(lidz.addDays(1), QTime(0, 0)));
    for (q.open(); !q.eof(); q.next())
        m[q.field(0).asInt64()] = q.field(1).isNull() ? 0.0 : q.field(1).asDouble();
    return m;
}

// Stops the bench on the first line whose cost the run and the bare give apart to the cent (a cost of
// half a cent is common, so it is their difference that is rounded), naming it.
void vienadasIzmaksas(const QString& darbs, const std::map<qint64, double>& musu,
                      const std::map<qint64, double>& bara) {
    const auto rinda = [](qint64 k) {
        return k < 0 ? QStringLiteral("sales line O_PRCOUT ISN %1").arg(-k)
                     : QStringLiteral("transfer line O_PARPRC ISN %1").arg(k);
    };
    const auto cena = [](const std::map<qint64, double>& m, qint64 k) {
        const auto i = m.find(k);
        return i == m.end() ? QStringLiteral("none") : QString::number(i->second, 'f', 4);
    };
    for (auto a = musu.cbegin(), b = bara.cbegin(); a != musu.cend() || b != bara.cend();) {
        if (a != musu.cend() && b != bara.cend() && a->first == b->first &&
            core::moneyCents(a->second - b->second) == 0) {
            ++a, ++b;
            continue;
        }
        const qint64 k = b == bara.cend() || (a != musu.cend() && a->first < b->first) ? a->first : b->first;
        throw std::runtime_error(QStringLiteral("%1: the %2 costs %3 by the run, %4 by the bare")
                                     .arg(darbs, rinda(k), cena(musu, k), cena(bara, k))
                                     .toStdString());
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const auto vide = [](const char* nosaukums, const char* noklusetais) {
            return qEnvironmentVariableIsSet(nosaukums) ? qEnvironmentVariable(nosaukums)
                                                        : QString::fromLatin1(noklusetais);
        };
        const QStringList menesi = vide("ZOVADE_COST_MONTHS", "1,3,6,12").split(QLatin1Char(','));
        const QStringList darbi = vide("ZOVADE_COST_RUNS", "fifo,average").split(QLatin1Char(','));
        const int reizes = std::max(0, vide("ZOVADE_COST_ROUNDS", "3").toInt());
        IepCenSadParametri p;
        p.parvietosana = p.izrakstisana = 2;
        p.lietotajs = QStringLiteral("BENCH");
        db::SaveScope s(c); // never committed
        for (const QString& darbs : darbi) {
            const bool fifo = darbs == QLatin1String("fifo");
            const auto musu = [&](ui::IProgress& progress) {
                if (fifo)
                    PieskirtFIFO(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, progress);
                else
                    PieskirtVidejo(c, Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, progress);
            };
            const auto bare = [&] { return fifo ? bareFifo(c, p.no, p.lidz) : bareAverage(c, p.no, p.lidz); };
            for (const QString& m : menesi) {
                const int skaits = m.toInt();
                p.lidz = skaits == 12 ? QDate(2024, 12, 31) : QDate(2024, 6, 30);
                p.no = skaits == 12 ? QDate(2024, 1, 1) : QDate(2024, 7 - skaits, 1);
                // both sides once first, the first round: their costs must agree to the cent, and the
                // run's progress is watched for its longest silence
                Soli soli;
                std::vector<double> ma{sekundes([&] { musu(soli); }) * 1000};
                soli.beigt();
                std::printf("%s %d month(s), the watched run's steps: %s; silences over 2 s: %s\n",
                            fifo ? "FIFO" : "average", skaits, qPrintable(soli.soluLaiki),
                            soli.parDivam.isEmpty() ? "none"
                                                    : qPrintable(soli.parDivam.join(QStringLiteral(", "))));
                if (reizes == 0) {
                    std::printf(
                        "%s %d month(s) alone: %.1f ms; progress shown at least every %.2f s (longest "
                        "silence in \"%s\"), the stop asked %.2f s at most after it\n",
                        fifo ? "FIFO" : "average", skaits, ma[0], soli.garakaisKluss / 1e3,
                        qPrintable(soli.kur), soli.garakaisLidzJautajumam / 1e3);
                    std::fflush(stdout);
                    continue;
                }
                const std::map<qint64, double> musuIzmaksas = izmaksas(c, p.no, p.lidz);
                int rindas = 0;
                std::vector<double> mb{sekundes([&] { rindas = bare(); }) * 1000};
                vienadasIzmaksas(QStringLiteral("%1 %2 month(s)")
                                     .arg(QLatin1String(fifo ? "FIFO" : "average"))
                                     .arg(skaits),
                                 musuIzmaksas, izmaksas(c, p.no, p.lidz));
                // the further rounds in turn, the bare first in the second
                for (int i = 1; i < reizes; ++i) {
                    const auto a = [&] { ma.push_back(sekundes([&] { musu(ui::noProgress()); }) * 1000); };
                    const auto b = [&] { mb.push_back(sekundes([&] { rindas = bare(); }) * 1000); };
                    if (i % 2) {
                        b();
                        a();
                    } else {
                        a();
                        b();
                    }
                }
                const double medA = mediana(ma), medB = mediana(mb);
                std::printf(
                    "%s %d month(s) %s..%s, every department: %d lines, every cost equal; %.1f ms, bare "
                    "(set-based, same costs) %.1f ms, medians of %d round(s) in turn; ratio %.2f; progress "
                    "shown at least every %.2f s (longest silence in \"%s\"), the stop asked %.2f s at most "
                    "after it\n",
                    fifo ? "FIFO" : "average", skaits, qPrintable(p.no.toString(Qt::ISODate)),
                    qPrintable(p.lidz.toString(Qt::ISODate)), rindas, medA, medB, reizes, medA / medB,
                    soli.garakaisKluss / 1e3, qPrintable(soli.kur), soli.garakaisLidzJautajumam / 1e3);
                std::fflush(stdout);
            }
        }
    });
}
