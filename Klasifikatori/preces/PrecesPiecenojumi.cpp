#include "Klasifikatori/preces/PrecesPiecenojumi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include <QDate>
#include <QHash>
#include <optional>
#include <vector>

namespace {

// The purchase-price bases of one run: the department of each price number and the department
// list are read once, a goods item's price in a department once per goods item.
class PiecenojumaBazes {
public:
    explicit PiecenojumaBazes(db::Connection& c) : m_c(c) {}

    void jaunaPrece() { m_cenas.clear(); }

    // The net purchase price in the first department selling at price n; none such: the first
    // department that has one.
    double baze(qint64 prece, int n) {
        auto d = m_nodalaCenai.constFind(n);
        if (d == m_nodalaCenai.cend())
            d = m_nodalaCenai.insert(
                n, db::scalar<int>(m_c, QStringLiteral("SELECT FIRST 1 ISN FROM N_DEPART WHERE CENKODS = :N"),
                                   {{"N", n}}));
        if (*d >= 1) return iepCena(prece, *d);
        if (!m_visas) {
            m_visas.emplace();
            db::Query q(m_c, QStringLiteral("SELECT ISN FROM N_DEPART"));
            for (q.open(); !q.eof(); q.next())
                m_visas->push_back(q.field(0).asInt());
        }
        for (int k : *m_visas)
            if (const double b = iepCena(prece, k); b > 0) return b;
        return 0;
    }

private:
    double iepCena(qint64 prece, int nodala) {
        auto i = m_cenas.constFind(nodala);
        if (i == m_cenas.cend())
            i = m_cenas.insert(nodala, PedejaIepirkumaCena(m_c, int(prece), nodala,
                                                           QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                                           QStringLiteral("CENA"), m_sodien));
        return *i;
    }

    db::Connection& m_c;
    const QDate m_sodien = core::today();
    QHash<int, int> m_nodalaCenai;
    std::optional<std::vector<int>> m_visas;
    QHash<int, double> m_cenas;
};

// Markup of a price with VAT against its base, three decimals; none without a price or a base.
std::optional<double> piecenojums(PiecenojumaBazes& b, qint64 prece, int n, double cena, double pvn) {
    if (!(cena > 0)) return std::nullopt;
    const double baze = b.baze(prece, n);
    if (!(baze > 0)) return std::nullopt;
    return core::roundHalfEven(cena / (1 + pvn / 100) / baze * 100 - 100, 3);
}

// Reads the goods row's sale prices 1 … `lidz` and stores the markups that have a base, in one
// update. The number of markups stored.
int parrekinatPreci(db::Connection& c, PiecenojumaBazes& b, qint64 prece, int no, int lidz) {
    QStringList kolonnas;
    for (int n = no; n <= lidz; ++n)
        kolonnas << QStringLiteral("PARDCENA%1").arg(n);
    db::Query r(c,
                QStringLiteral("SELECT NODOKLIS, %1 FROM N_KLPREC WHERE ISN = :K").arg(kolonnas.join(u", ")));
    r.setParam(u"K", prece);
    r.open();
    if (r.eof()) return 0;
    const double pvn = r.field(0).asDouble();
    std::vector<double> cenas;
    for (int n = no; n <= lidz; ++n)
        cenas.push_back(r.field(n - no + 1).asDouble());
    r.close();
    b.jaunaPrece();
    QStringList set;
    db::Params p{{"K", prece}};
    for (int n = no; n <= lidz; ++n)
        if (const auto m = piecenojums(b, prece, n, cenas[size_t(n - no)], pvn)) {
            set << QStringLiteral("PIECEN%1 = :P%1").arg(n);
            p.set(QStringLiteral("P%1").arg(n), *m);
        }
    if (set.isEmpty()) return 0;
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN = :K").arg(set.join(u", ")));
    u.setParams(p);
    u.exec();
    return int(set.size());
}

} // namespace

bool ParrekinatPiecenojumu(db::Connection& c, const Lietotajs& l, qint64 prece, int n) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    if (n < 1 || n > 16) return false;
    PiecenojumaBazes b(c);
    return parrekinatPreci(c, b, prece, n, n) == 1;
}

int ParrekinatGrupasPiecenojumus(TMainFormDati& sesija, db::Connection& c, qint64 grupa,
                                 ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    std::vector<qint64> preces;
    QString grupasNosaukums;
    {
        db::Query q(
            c, QStringLiteral("SELECT G.GNOS, K.ISN FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA "
                              "WHERE K.ISPRGRUPA = :G ORDER BY K.ISN"));
        q.setParam(u"G", grupa);
        for (q.open(); !q.eof(); q.next()) {
            if (preces.empty()) grupasNosaukums = q.field(0).asString();
            preces.push_back(q.field(1).asInt64());
        }
    }
    db::SaveScope save(c);
    InsertOperacijaIB(c, sesija.LietotajaVards, QStringLiteral("L"), grupasNosaukums,
                      QStringLiteral("N_KLPREC"), core::today(), int(grupa),
                      QStringLiteral("Maina piecenojumu visai grupai"));
    PiecenojumaBazes b(c);
    progress.setRange(int(preces.size()));
    for (qint64 p : preces) {
        progress.tick();
        parrekinatPreci(c, b, p, 1, 15); // price 16 keeps its markup
    }
    save.commit();
    return int(preces.size());
}
