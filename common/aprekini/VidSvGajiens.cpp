#include "common/aprekini/VidSvGajiens.h"

#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Proceduras.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

namespace {

const QDate kGajienaNulle(1899, 12, 30);

} // namespace

// The walk's state per goods item and department, with what it is made of, lies outside the anonymous
// namespace: the walk, declared in its header, holds it.

// A line of the period whose cost is a last cost for the days after it: 1 a sales line, 2 a transfer out,
// 3 a stock-taking line; a cost of 0 is none.
struct VidSvCena {
    QDateTime datums;
    double cena = 0;
    int veids = 0;
    qint64 rinda = 0;
};

// An incoming movement of the period: 1 a receipt, 2 a transfer in (counts once it has a cost), 3 a
// priced buyer's return on a return waybill.
struct VidSvIenakums {
    QDateTime datums;
    double cena = 0, vertiba = 0, daudzums = 0;
    int veids = 0;
    qint64 rinda = 0;
    bool der() const { return veids != 2 || cena > 0; }
    double summa() const { return veids == 2 ? cena * daudzums : vertiba; }
};

struct VidSvParis {
    // the last cost before the period, as the single-line lookup finds it
    bool irAtvere = false;
    QDateTime atvere;
    double atveresCena = 0;
    int atveresVeids = 0;
    // the inflows before the period after that cost (all of them without one)
    double agrakVertiba = 0, agrakDaudzums = 0;
    QDateTime agrakPirmais;
    double atlikums = 0;                          // at the close of the day before the period
    std::vector<VidSvCena> cenas;                 // by date
    std::vector<VidSvIenakums> ienakumi;          // by date
    std::vector<std::pair<QDate, double>> dienas; // the stock at the close of each day it changes
    QHash<qint64, int> cenuVieta[3];              // line key -> its place in `cenas`, by kind
    QHash<qint64, int> parvietosanas;             // a transfer's line key -> its place in `ienakumi`
    QHash<QDate, double> agrakieAtlikumi;
};

namespace {

bool vidSvPecDatuma(const VidSvCena& a, const VidSvCena& b) {
    if (a.datums != b.datums) return a.datums < b.datums;
    if (a.veids != b.veids) return a.veids < b.veids;
    return a.rinda < b.rinda;
}

} // namespace

struct TVidSvGajiens::Pari : QHash<QPair<int, int>, VidSvParis> {};

TVidSvGajiens::TVidSvGajiens(db::Connection& c, const QDate& no, const QDate& lidz)
    : m_c(c), m_no(no), m_lidz(lidz), m_pari(std::make_unique<Pari>()) {}

TVidSvGajiens::~TVidSvGajiens() = default;

namespace {

// The span of goods keys one opening statement reads, from its first key: its lines are found by
// a range of the goods index (an IN list of bound keys weighs every line read against each key), and
// the goods of the span the run does not price are passed over.
constexpr int kPrecuBloks = 1000;

// A department's day of the stock as the stock procedure counts it: the count of that day's acts, else
// the day's movements added to the day before.
struct VidSvDiena {
    double kustibas = 0, akts = 0;
    bool irAkts = false;
};

} // namespace

void TVidSvGajiens::lasit(const QList<QPair<int, int>>& pari, ui::IProgress* progress) {
    // the goods not read yet, by department
    QMap<int, QSet<int>> vajag;
    QSet<int> visasPreces;
    for (const auto& [p, n] : pari)
        if (!m_pari->contains({p, n})) {
            vajag[n].insert(p);
            visasPreces.insert(p);
        }
    if (vajag.isEmpty()) return;
    const QDateTime sakums(m_no, QTime(0, 0));
    const auto vajadzigs = [&](int p, int n) -> VidSvParis* {
        const auto it = vajag.constFind(n);
        if (it == vajag.cend() || !it->contains(p)) return nullptr;
        return &*m_pari->find({p, n});
    };
    for (auto it = vajag.cbegin(); it != vajag.cend(); ++it)
        for (int p : *it)
            (*m_pari)[{p, it.key()}];

    // the openings, a span of goods keys a statement over every department: each pair's last cost
    // before the period, the inflows before the period after it, and its stock from the ledger's days
    QList<int> preces(visasPreces.cbegin(), visasPreces.cend());
    std::sort(preces.begin(), preces.end());
    // a dense span by the range of its keys, a sparse one (a short period's goods) by its keys bound a
    // hundred a statement, so that it reads only its own goods' lines
    const QString posms = QStringLiteral("BETWEEN :PNO AND :PLIDZ");
    const qsizetype bloks = std::min(db::KeyBlock, preces.size());
    const QString atslegas = QStringLiteral("IN (%1)").arg(db::boundKeysSql(bloks));
    struct Divi {
        Divi(db::Connection& c, const QString& sql, const QString& posms, const QString& atslegas)
            : posms(c, sql.arg(posms)), atslegas(c, sql.arg(atslegas)) {}
        db::Query posms, atslegas;
    };
    const auto divi = [&](const QString& sql) { return std::make_unique<Divi>(m_c, sql, posms, atslegas); };
    // each header's date and each line's header key with "+ 0": the plan then finds the span's lines
    // through the goods index and their headers by key, not every header before the period
    const auto pedejas = divi(QStringLiteral(
        "SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, L.IEP_CENA, 1, L.ISN FROM O_PRCOUT L JOIN O_PAVOUT H "
        "ON H.ISN = L.ISPAVOUT + 0 WHERE L.ISPRECE %1 AND L.IEP_CENA <> 0 AND H.DATUMS + 0 < :X "
        "UNION ALL SELECT L.ISPRECE, H.ISNODALANO, H.DATUMS, L.CENA, 2, L.ISN FROM O_PARPRC L JOIN "
        "O_PARPAV H ON H.ISN = L.ISPARVPAV + 0 WHERE L.ISPRECE %1 AND L.CENA <> 0 AND H.DATUMS + "
        "0 "
        "< :X "
        "UNION ALL SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, L.IEP_CENA, 3, L.ISN FROM O_PRATL_PRC L "
        "JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV + 0 WHERE L.ISPRECE %1 AND L.IEP_CENA <> 0 "
        "AND "
        "H.DATUMS + 0 < :X"));
    // the inflows as the single-line lookup sums them, in its order of kinds
    const auto ienakosie = divi(QStringLiteral(
        "SELECT L.ISPRECE, H.ISNODALA, H.DAT_SANEM, L.CENA * L.DAUDZUMS * (1 + COALESCE(L.ATLAIDE, 0) "
        "/ 100), L.DAUDZUMS FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ + 0 WHERE L.ISPRECE "
        ""
        "%1 AND H.DAT_SANEM + 0 < :LIDZ "
        "UNION ALL SELECT L.ISPRECE, H.ISNODALAUZ, H.DATUMS, L.CENA * L.DAUDZUMS, L.DAUDZUMS FROM "
        "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV + 0 WHERE L.ISPRECE %1 AND L.CENA > 0 "
        "AND "
        "H.DATUMS + 0 < :LIDZ "
        "UNION ALL SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, L.IEP_CENA * L.DAUDZUMS, L.DAUDZUMS FROM "
        "O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV + 0 WHERE L.ISPRECE %1 AND L.IEP_CENA "
        "> 0 "
        "AND H.FROM_WHAT = 2 AND H.DATUMS + 0 < :LIDZ"));
    const auto kustibas = divi(QStringLiteral("SELECT K.ISPRECE, K.ISNODALA, K.DATUMS, SUM(K.DAUDZUMS) FROM "
                                              "O_KUSTIBAS K WHERE K.ISPRECE %1 AND K.DATUMS < :LIDZ AND "
                                              "K.VEIDS <> 7 GROUP BY 1, 2, 3"));
    const auto akti =
        divi(QStringLiteral("SELECT L.ISPRECE, A.ISNODALA, A.DATUMS, L.DAUDZUMS FROM "
                            "O_PRATL_PRC L JOIN O_PRATL_PAV A ON A.ISN = L.ISPRATLPAV + 0 WHERE "
                            "L.ISPRECE %1 AND A.DATUMS + 0 < :LIDZ"));
    const QDateTime senakais(QDate(1900, 1, 1), QTime(0, 0));
    for (qsizetype no = 0, lidz = 0; no < preces.size(); no = lidz) {
        while (lidz < preces.size() && preces[lidz] - preces[no] < kPrecuBloks)
            ++lidz;
        if (progress) progress->tick(0);
        const bool blivs = 2 * (lidz - no) >= preces[lidz - 1] - preces[no] + 1;
        const auto katra = [&](Divi& d, const auto& rinda) {
            const auto lasitVisu = [&](db::Query& q) {
                int n = 0;
                for (q.open(); !q.eof(); q.next()) {
                    if (progress && ++n % 1000 == 0) progress->tick(0);
                    if (VidSvParis* pa = vajadzigs(q.field(0).asInt(), q.field(1).asInt())) rinda(*pa, q);
                }
                q.close();
            };
            if (blivs) {
                d.posms.setParam(u"PNO", preces[no]);
                d.posms.setParam(u"PLIDZ", preces[lidz - 1]);
                lasitVisu(d.posms);
                return;
            }
            for (qsizetype i = no; i < lidz; i += bloks) {
                if (progress) progress->tick(0);
                // a short last block repeats the span's last key, never another span's
                for (qsizetype j = 0; j < bloks; ++j)
                    d.atslegas.setParam(QStringLiteral("K%1").arg(j), preces[std::min(i + j, lidz - 1)]);
                lasitVisu(d.atslegas);
            }
        };

        // the last cost: of one moment the first kind, of one kind the first line, as the walk takes
        // the period's own
        QHash<VidSvParis*, qint64> pedejaRinda;
        for (db::Query* q : {&pedejas->posms, &pedejas->atslegas})
            q->setParam(u"X", m_no);
        katra(*pedejas, [&](VidSvParis& pa, const db::Query& q) {
            const QDateTime d = q.field(2).asDateTime();
            const int veids = q.field(4).asInt();
            const qint64 rinda = q.field(5).asInt64();
            if (pa.irAtvere &&
                (d < pa.atvere || (d == pa.atvere && std::pair(veids, rinda) >=
                                                         std::pair(pa.atveresVeids, pedejaRinda.value(&pa)))))
                return;
            pa.irAtvere = true;
            pa.atvere = d;
            pa.atveresCena = q.field(3).asDouble();
            pa.atveresVeids = veids;
            pedejaRinda.insert(&pa, rinda);
        });

        for (db::Query* q : {&ienakosie->posms, &ienakosie->atslegas})
            q->setParam(u"LIDZ", sakums);
        katra(*ienakosie, [&](VidSvParis& pa, const db::Query& q) {
            const QDateTime d = q.field(2).asDateTime();
            if (d <= (pa.irAtvere ? pa.atvere : senakais)) return;
            pa.agrakVertiba += q.field(3).asDouble();
            pa.agrakDaudzums += q.field(4).asDouble();
            if (!pa.agrakPirmais.isValid() || d < pa.agrakPirmais) pa.agrakPirmais = d;
        });

        if (!blivs) {
            // a sparse span's stock before the period from the stock procedure (month sums and the
            // part month), one pair at a time: its ledger's whole history read by rows weighs more; the
            // stock at an opening's own day is found the same way when first asked
            for (qsizetype i = no; i < lidz; ++i)
                for (auto it = vajag.cbegin(); it != vajag.cend(); ++it) {
                    if (!it->contains(preces[i])) continue;
                    if (progress) progress->tick(0);
                    m_pari->find({preces[i], it.key()})->atlikums =
                        PrecValid(m_c, preces[i], it.key(), m_no.addDays(-1));
                }
            continue;
        }
        QHash<VidSvParis*, std::map<QDate, VidSvDiena>> dienas;
        for (db::Query* q : {&kustibas->posms, &kustibas->atslegas})
            q->setParam(u"LIDZ", sakums);
        katra(*kustibas, [&](VidSvParis& pa, const db::Query& q) {
            dienas[&pa][q.field(2).asDate()].kustibas += q.field(3).asDouble();
        });
        for (db::Query* q : {&akti->posms, &akti->atslegas})
            q->setParam(u"LIDZ", sakums);
        katra(*akti, [&](VidSvParis& pa, const db::Query& q) {
            VidSvDiena& d = dienas[&pa][q.field(2).asDate()];
            d.akts += q.field(3).asDouble();
            d.irAkts = true;
        });

        // the stock at the close of the day before the period, and at the opening's own day before it
        // (the last cost's, or after a transfer out the day before the first inflow since)
        for (auto it = dienas.cbegin(); it != dienas.cend(); ++it) {
            VidSvParis& pa = *it.key();
            QSet<QDate> atveres;
            if (pa.irAtvere) {
                atveres.insert(pa.atvere.date());
                if (pa.atveresVeids == 2 && pa.agrakPirmais.isValid() && pa.agrakPirmais > pa.atvere)
                    atveres.insert(pa.agrakPirmais.addDays(-1).date());
            }
            double atl = 0;
            const auto lidzDienai = [&](const QDate& x) {
                for (const QDate& a : std::as_const(atveres))
                    if (a < x && !pa.agrakieAtlikumi.contains(a)) pa.agrakieAtlikumi.insert(a, atl);
            };
            for (const auto& [d, x] : *it) {
                lidzDienai(d);
                atl = x.irAkts ? x.akts : atl + x.kustibas;
            }
            lidzDienai(m_no);
            pa.atlikums = atl;
        }
        // a pair without a movement before the period had no stock then
        for (qsizetype i = no; i < lidz; ++i)
            for (auto it = vajag.cbegin(); it != vajag.cend(); ++it) {
                if (!it->contains(preces[i])) continue;
                VidSvParis& pa = *m_pari->find({preces[i], it.key()});
                if (!pa.irAtvere || dienas.contains(&pa)) continue;
                pa.agrakieAtlikumi.insert(pa.atvere.date(), 0);
                if (pa.agrakPirmais.isValid())
                    pa.agrakieAtlikumi.insert(pa.agrakPirmais.addDays(-1).date(), 0);
            }
    }

    for (auto nd = vajag.cbegin(); nd != vajag.cend(); ++nd)
        lasitPerioda(nd.key(), *nd, progress);
}

void TVidSvGajiens::lasitPerioda(int nodala, const QSet<int>& vajag, ui::IProgress* progress) {
    const QDateTime sakums(m_no, QTime(0, 0)), beigas(m_lidz.addDays(1), QTime(0, 0));
    // a line whose cost the run is about to write again: 1 a sales line, 2 a transfer, 3 a count
    const auto nulle = [&](int veids, qint64 rinda) {
        if (!m_nulles) return false;
        const QSet<qint64>& k = veids == 1   ? m_nulles->pardosanas
                                : veids == 2 ? m_nulles->parvietosanas
                                             : m_nulles->skaitisanas;
        return k.contains(rinda);
    };
    // the period's rows of the whole department, those of other goods passed over
    const auto katra = [&](const QString& sql, const auto& rinda) {
        db::Query q(m_c, sql);
        q.setParam(u"N", nodala);
        q.setParam(u"NO", sakums);
        q.setParam(u"PEC", beigas);
        int n = 0;
        for (q.open(); !q.eof(); q.next()) {
            if (progress && ++n % 1000 == 0) progress->tick(0);
            const int p = q.field(0).asInt();
            if (vajag.contains(p)) rinda((*m_pari)[{p, nodala}], q);
        }
    };
    katra(QStringLiteral(
              "SELECT L.ISPRECE, H.DATUMS, COALESCE(L.IEP_CENA, 0), 1, L.ISN FROM O_PRCOUT L JOIN O_PAVOUT H "
              "ON H.ISN = L.ISPAVOUT WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND H.DATUMS < :PEC "
              "UNION ALL SELECT L.ISPRECE, H.DATUMS, COALESCE(L.CENA, 0), 2, L.ISN FROM O_PARPRC L JOIN "
              "O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.ISNODALANO = :N AND H.DATUMS >= :NO AND H.DATUMS < "
              ":PEC UNION ALL SELECT L.ISPRECE, H.DATUMS, COALESCE(L.IEP_CENA, 0), 3, L.ISN FROM O_PRATL_PRC "
              "L JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV WHERE H.ISNODALA = :N AND H.DATUMS >= :NO AND "
              "H.DATUMS < :PEC"),
          [&](VidSvParis& pa, const db::Query& q) {
              const int veids = q.field(3).asInt();
              const qint64 rinda = q.field(4).asInt64();
              pa.cenas.push_back(
                  {q.field(1).asDateTime(), nulle(veids, rinda) ? 0.0 : q.field(2).asDouble(), veids, rinda});
          });
    katra(QStringLiteral(
              "SELECT L.ISPRECE, H.DAT_SANEM, 0, L.CENA * L.DAUDZUMS * (1 + COALESCE(L.ATLAIDE, 0) / 100), "
              "L.DAUDZUMS, 1, L.ISN FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE H.ISNODALA = "
              ":N AND H.DAT_SANEM >= :NO AND H.DAT_SANEM < :PEC "
              "UNION ALL SELECT L.ISPRECE, H.DATUMS, COALESCE(L.CENA, 0), 0, L.DAUDZUMS, 2, L.ISN FROM "
              "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.ISNODALAUZ = :N AND H.DATUMS >= :NO "
              "AND H.DATUMS < :PEC "
              "UNION ALL SELECT L.ISPRECE, H.DATUMS, 0, L.IEP_CENA * L.DAUDZUMS, L.DAUDZUMS, 3, L.ISN FROM "
              "O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE H.ISNODALA = :N AND L.IEP_CENA > 0 AND "
              "H.FROM_WHAT = 2 AND H.DATUMS >= :NO AND H.DATUMS < :PEC"),
          [&](VidSvParis& pa, const db::Query& q) {
              const int veids = q.field(5).asInt();
              const qint64 rinda = q.field(6).asInt64();
              // a transfer in is the one inflow whose value is a cost the run writes
              const double cena = veids == 2 && nulle(2, rinda) ? 0.0 : q.field(2).asDouble();
              pa.ienakumi.push_back({q.field(1).asDateTime(), cena, q.field(3).asDouble(),
                                     q.field(4).asDouble(), veids, rinda});
          });
    // the stock as the stock procedure counts it: a day with a count holds the count of its acts, any
    // other day adds its movements to the day before; the rows summed here, as they come, where a
    // grouped statement sorts a department's year of ledger rows before its first row, long and silent
    QHash<QPair<int, QDate>, double> kustibas, akti;
    katra(QStringLiteral("SELECT K.ISPRECE, K.DATUMS, K.DAUDZUMS FROM O_KUSTIBAS K WHERE K.ISNODALA = :N "
                         "AND K.DATUMS >= :NO AND K.DATUMS < :PEC AND K.VEIDS <> 7"),
          [&](VidSvParis&, const db::Query& q) {
              kustibas[{q.field(0).asInt(), q.field(1).asDate()}] += q.field(2).asDouble();
          });
    katra(
        QStringLiteral("SELECT L.ISPRECE, A.DATUMS, L.DAUDZUMS FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON "
                       "A.ISN = L.ISPRATLPAV WHERE A.ISNODALA = :N AND A.DATUMS >= :NO AND A.DATUMS < :PEC"),
        [&](VidSvParis&, const db::Query& q) {
            akti[{q.field(0).asInt(), q.field(1).asDate()}] += q.field(2).asDouble();
        });
    QHash<int, QSet<QDate>> dienas;
    for (auto it = kustibas.cbegin(); it != kustibas.cend(); ++it)
        dienas[it.key().first].insert(it.key().second);
    for (auto it = akti.cbegin(); it != akti.cend(); ++it)
        dienas[it.key().first].insert(it.key().second);

    for (int p : vajag) {
        VidSvParis& pa = (*m_pari)[{p, nodala}];
        std::sort(pa.cenas.begin(), pa.cenas.end(), vidSvPecDatuma);
        for (int i = 0; i < int(pa.cenas.size()); ++i)
            pa.cenuVieta[pa.cenas[i].veids - 1].insert(pa.cenas[i].rinda, i);
        std::stable_sort(pa.ienakumi.begin(), pa.ienakumi.end(),
                         [](const VidSvIenakums& a, const VidSvIenakums& b) { return a.datums < b.datums; });
        for (int i = 0; i < int(pa.ienakumi.size()); ++i)
            if (pa.ienakumi[i].veids == 2) pa.parvietosanas.insert(pa.ienakumi[i].rinda, i);
        const QSet<QDate> sava = dienas.value(p);
        QList<QDate> d(sava.cbegin(), sava.cend());
        std::sort(d.begin(), d.end());
        double atl = pa.atlikums;
        for (const QDate& x : d) {
            const auto a = akti.constFind({p, x});
            atl = a != akti.cend() ? *a : atl + kustibas.value({p, x});
            pa.dienas.emplace_back(x, atl);
        }
    }
}

double TVidSvGajiens::videja(int prece, int nodala, bool tajaPasaDiena, const QDate& datums) {
    auto it = m_pari->find({prece, nodala});
    if (it == m_pari->end()) {
        lasit({{prece, nodala}});
        it = m_pari->find({prece, nodala});
    }
    VidSvParis& pa = *it;
    const QDateTime dienasSakums(datums, QTime(0, 0)), beigas(datums.addDays(1), QTime(0, 0));

    // the last cost before the day: the period's own lines, else the opening's; of one moment the first
    // kind (a sales line before a transfer before a count), as the single-line lookup takes it
    const VidSvCena* pedeja = nullptr;
    for (auto c = std::partition_point(pa.cenas.cbegin(), pa.cenas.cend(),
                                       [&](const VidSvCena& x) { return x.datums < dienasSakums; });
         c != pa.cenas.cbegin();) {
        --c;
        if (c->cena == 0) continue;
        if (pedeja && c->datums != pedeja->datums) break;
        pedeja = &*c;
    }
    const bool irPedeja = pedeja || pa.irAtvere;
    const QDateTime dp = pedeja ? pedeja->datums : pa.atvere;
    const double pp = pedeja ? pedeja->cena : pa.atveresCena;
    const int kp = pedeja ? pedeja->veids : pa.atveresVeids;

    // the inflows after it up to the day (that day's transfers in left out when asked)
    double vertibas = 0, ienakosais = 0;
    QDateTime f;
    if (!pedeja) {
        vertibas = pa.agrakVertiba;
        ienakosais = pa.agrakDaudzums;
        f = pa.agrakPirmais;
    }
    const auto pec = [&](const VidSvIenakums& x) { return pedeja && x.datums <= dp; };
    for (auto i = std::partition_point(pa.ienakumi.cbegin(), pa.ienakumi.cend(), pec);
         i != pa.ienakumi.cend() && i->datums < beigas; ++i) {
        if (!i->der()) continue;
        if (tajaPasaDiena && i->veids == 2 && i->datums >= dienasSakums) continue;
        vertibas += i->summa();
        ienakosais += i->daudzums;
        if (!f.isValid() || i->datums < f) f = i->datums;
    }

    // the stock at the last cost: after a transfer out, the day before the first movement in
    double daudz = 0;
    if (irPedeja) {
        QDateTime atlDatums = dp;
        if (kp == 2 && f.isValid() && f > dp) atlDatums = f.addDays(-1);
        const QDate d = atlDatums.date();
        if (!atlDatums.isValid() || d == kGajienaNulle)
            daudz = 0;
        else if (d >= m_no.addDays(-1) && d <= m_lidz) {
            const auto s = std::partition_point(pa.dienas.cbegin(), pa.dienas.cend(),
                                                [&](const auto& x) { return x.first <= d; });
            daudz = s == pa.dienas.cbegin() ? pa.atlikums : std::prev(s)->second;
        } else {
            const auto s = pa.agrakieAtlikumi.constFind(d);
            daudz = s != pa.agrakieAtlikumi.cend()
                        ? *s
                        : *pa.agrakieAtlikumi.insert(d, PrecValid(m_c, prece, nodala, d));
        }
    }
    const double t = pp * daudz + vertibas;
    daudz += ienakosais;
    return daudz == 0 ? 0 : t / daudz;
}

QDate TVidSvGajiens::nakamaIzmaina(int prece, int nodala, const QDate& datums) {
    auto it = m_pari->find({prece, nodala});
    if (it == m_pari->end()) {
        lasit({{prece, nodala}});
        it = m_pari->find({prece, nodala});
    }
    const QDateTime no(datums.addDays(1), QTime(0, 0));
    for (auto i = std::partition_point(it->ienakumi.cbegin(), it->ienakumi.cend(),
                                       [&](const VidSvIenakums& x) { return x.datums < no; });
         i != it->ienakumi.cend(); ++i)
        if (i->der()) return i->datums.date();
    return QDate(3000, 12, 31);
}

void TVidSvGajiens::pardots(int prece, int nodala, qint64 rinda, double cena) {
    const auto it = m_pari->find({prece, nodala});
    if (it == m_pari->end()) return; // read from the database when first needed, with this cost in it
    const auto v = it->cenuVieta[0].constFind(rinda);
    if (v != it->cenuVieta[0].cend()) it->cenas[*v].cena = cena;
}

void TVidSvGajiens::parvietots(int prece, int no, int uz, qint64 rinda, double cena) {
    auto it = m_pari->find({prece, no});
    if (it != m_pari->end()) {
        const auto v = it->cenuVieta[1].constFind(rinda);
        if (v != it->cenuVieta[1].cend()) it->cenas[*v].cena = cena;
    }
    it = m_pari->find({prece, uz});
    if (it != m_pari->end()) {
        const auto v = it->parvietosanas.constFind(rinda);
        if (v != it->parvietosanas.cend()) it->ienakumi[*v].cena = cena;
    }
}

void TVidSvGajiens::skaitits(int prece, int nodala, qint64 rinda, double cena) {
    const auto it = m_pari->find({prece, nodala});
    if (it == m_pari->end()) return;
    const auto v = it->cenuVieta[2].constFind(rinda);
    if (v != it->cenuVieta[2].cend()) it->cenas[*v].cena = cena;
}
