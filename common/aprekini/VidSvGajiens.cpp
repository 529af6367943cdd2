#include "common/aprekini/VidSvGajiens.h"

#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Proceduras.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

const QDate kGajienaNulle(1899, 12, 30);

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

void TVidSvGajiens::lasit(int nodala, const QList<int>& preces, ui::IProgress* progress) {
    QSet<int> vajag;
    for (int p : preces)
        if (!m_pari->contains({p, nodala})) vajag.insert(p);
    if (vajag.isEmpty()) return;
    const QDateTime sakums(m_no, QTime(0, 0)), beigas(m_lidz.addDays(1), QTime(0, 0));

    // the opening of each goods item: its last cost, the inflows since and the stock
    {
        db::Query pedeja(m_c, VidSvPedejaCena());
        db::Query agrak(m_c, QStringLiteral("SELECT SUM(V), SUM(Q), MIN(D) FROM (") +
                                 VidSvIenakosie(QStringLiteral("H.DATUMS < :LIDZ")) + QStringLiteral(")"));
        for (int p : vajag) {
            if (progress) progress->tick(0);
            VidSvParis& pa = (*m_pari)[{p, nodala}];
            pedeja.setParam(u"P", p);
            pedeja.setParam(u"N", nodala);
            pedeja.setParam(u"X", m_no);
            pedeja.open();
            if (!pedeja.eof()) {
                pa.irAtvere = true;
                pa.atvere = pedeja.field(0).asDateTime();
                pa.atveresCena = pedeja.field(1).asDouble();
                pa.atveresVeids = pedeja.field(2).asInt();
            }
            pedeja.close();
            agrak.setParam(u"P", p);
            agrak.setParam(u"N", nodala);
            agrak.setParam(u"NO", pa.irAtvere ? pa.atvere : QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
            agrak.setParam(u"LIDZ", sakums);
            agrak.open();
            pa.agrakVertiba = agrak.field(0).asDouble();
            pa.agrakDaudzums = agrak.field(1).asDouble();
            if (!agrak.field(2).isNull()) pa.agrakPirmais = agrak.field(2).asDateTime();
            agrak.close();
            pa.atlikums = PrecValid(m_c, p, nodala, m_no.addDays(-1));
        }
    }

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
          [](VidSvParis& pa, const db::Query& q) {
              pa.cenas.push_back(
                  {q.field(1).asDateTime(), q.field(2).asDouble(), q.field(3).asInt(), q.field(4).asInt64()});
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
          [](VidSvParis& pa, const db::Query& q) {
              pa.ienakumi.push_back({q.field(1).asDateTime(), q.field(2).asDouble(), q.field(3).asDouble(),
                                     q.field(4).asDouble(), q.field(5).asInt(), q.field(6).asInt64()});
          });
    // the stock as the stock procedure counts it: a day with a count holds the count of its acts, any
    // other day adds its movements to the day before
    QHash<QPair<int, QDate>, double> kustibas, akti;
    katra(
        QStringLiteral("SELECT K.ISPRECE, K.DATUMS, SUM(K.DAUDZUMS) FROM O_KUSTIBAS K WHERE K.ISNODALA = :N "
                       "AND K.DATUMS >= :NO AND K.DATUMS < :PEC AND K.VEIDS <> 7 GROUP BY 1, 2"),
        [&](VidSvParis&, const db::Query& q) {
            kustibas[{q.field(0).asInt(), q.field(1).asDate()}] += q.field(2).asDouble();
        });
    katra(
        QStringLiteral("SELECT L.ISPRECE, A.DATUMS, SUM(L.DAUDZUMS) FROM O_PRATL_PRC L JOIN O_PRATL_PAV A ON "
                       "A.ISN = L.ISPRATLPAV WHERE A.ISNODALA = :N AND A.DATUMS >= :NO AND A.DATUMS < :PEC "
                       "GROUP BY 1, 2"),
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
        lasit(nodala, {prece});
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
        lasit(nodala, {prece});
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
