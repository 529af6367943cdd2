// Every figure that a window or report shows, recounted from the document lines of a generated firm
// and compared at three days.
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Query.h"
#include "reports/goods/PrecuKartinaDati.h"
#include "reports/stock/InvSalidzinasanasDati.h"
#include "tests/saskana/SaskanasFirma.h"
#include <cmath>

using namespace saskana;

namespace {

// Rows "goods/department: figure" where two maps differ.
QStringList atskiribas(const std::map<Vieta, double>& sagaidits, const std::map<Vieta, double>& ir,
                       double pielaide = 0.0005) {
    QStringList r;
    auto vertiba = [](const std::map<Vieta, double>& m, const Vieta& v) {
        auto i = m.find(v);
        return i == m.end() ? 0.0 : i->second;
    };
    std::map<Vieta, bool> visas;
    for (const auto& [v, x] : sagaidits)
        visas[v] = true;
    for (const auto& [v, x] : ir)
        visas[v] = true;
    for (const auto& [v, x] : visas) {
        const double a = vertiba(sagaidits, v), b = vertiba(ir, v);
        if (std::abs(a - b) > pielaide)
            r << QStringLiteral("%1/%2: %3 pret %4").arg(v.first).arg(v.second).arg(teksts(a), teksts(b));
    }
    return r;
}

std::map<Vieta, double> rindas(db::Connection& c, const QString& sql, const db::Params& p = {}) {
    std::map<Vieta, double> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        if (std::abs(q.field(2).asDouble()) >= 0.0005)
            r[{q.field(0).asInt(), q.field(1).asInt()}] += q.field(2).asDouble();
    return r;
}

} // namespace

class Saskana : public Firma {
protected:
    void SetUp() override {
        Firma::SetUp();
        generet();
        p.lasit(c());
        std::map<char, int> n;
        for (const Kustiba& k : p.kustibas)
            ++n[k.veids];
        for (char v : {'S', 'P', 'N', 'U', 'A', 'B'})
            ASSERT_GT(n[v], 30) << v;
    }
    Parskaitijums p;
};

// Stock per goods and department: the one-item balance, the balance list the stock reports read, the
// inventory reports' sets and the current stock the writers and the act left, all equal the recount.
TEST_F(Saskana, StockAgreesEverywhere) {
    for (const QDate& d : datumi()) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const std::map<Vieta, double> sagaidits = p.atlikumi(d);
        ASSERT_GT(sagaidits.size(), 500u);
        // the act day meets the day's movements on both sides of the count
        ASSERT_GT(p.akti.size(), 300u);

        std::map<Vieta, double> viena;
        for (int prece : izlase())
            for (int n : nodalas)
                viena[{prece, n}] = ZovadeAtlikumsProc(c(), nullptr, prece, n, d);
        std::map<Vieta, double> izl;
        for (const auto& [v, x] : sagaidits)
            if (viena.count(v)) izl[v] = x;
        EXPECT_EQ(atskiribas(izl, viena), QStringList()) << "ZovadeAtlikumsProc";

        EXPECT_EQ(atskiribas(sagaidits, rindas(c(),
                                               QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM "
                                                              "ATLIKUMUSARAKSTS(:D, 0)"),
                                               {{"D", d}})),
                  QStringList())
            << "ATLIKUMUSARAKSTS";

        std::map<Vieta, double> kopa, nodalu;
        for (int n : nodalas) {
            const QHash<int, double> a = InvSalidzinasana::PrecuAtlikumi(c(), nullptr, n, d);
            for (auto i = a.begin(); i != a.end(); ++i)
                if (std::abs(i.value()) >= 0.0005) kopa[{i.key(), n}] = i.value();
            const QHash<int, double> b = InvSalidzinasana::NodalasAtlikumi(c(), nullptr, n, d);
            for (auto i = b.begin(); i != b.end(); ++i)
                if (std::abs(i.value()) >= 0.0005) nodalu[{i.key(), n}] = i.value();
        }
        EXPECT_EQ(atskiribas(sagaidits, kopa), QStringList()) << "PrecuAtlikumi";
        EXPECT_EQ(atskiribas(sagaidits, nodalu), QStringList()) << "NodalasAtlikumi";
    }

    // the book stock each count is compared with: the close of the day before and the day's movements
    for (const QDate& d : datumi())
        for (int n : nodalas) {
            const QHash<int, double> vakar =
                InvSalidzinasana::NodalasAtlikumi(c(), nullptr, n, d.addDays(-1));
            const QHash<int, double> diena = InvSalidzinasana::DienasApgrozijums(c(), nullptr, n, d);
            for (const auto& [v, dienas] : p.akti) {
                if (v.second != n || !dienas.count(d)) continue;
                double gramata = p.atlikums(v.first, n, d.addDays(-1));
                for (const Kustiba& k : p.kustibas)
                    if (k.prece == v.first && k.nodala == n && k.diena == d) gramata += k.daudzums;
                EXPECT_NEAR(AktaGramatasAtlikums(c(), nullptr, v.first, n, d), gramata, 0.0005) << v.first;
                EXPECT_NEAR(vakar.value(v.first) + diena.value(v.first), gramata, 0.0005) << v.first;
            }
        }

    // the current stock: as the writers and the act saves left it, and after its rebuild
    const std::map<Vieta, double> beigas = p.atlikumi(QDate(9999, 12, 31));
    const QString tek = QStringLiteral("SELECT ISPRECE, ISNODALA, ATLIKUMS FROM O_TEKATLIK");
    EXPECT_EQ(atskiribas(beigas, rindas(c(), tek)), QStringList()) << "O_TEKATLIK as written";
    for (int prece : izlase()) {
        double s = 0;
        for (int n : nodalas) {
            auto i = beigas.find({prece, n});
            if (i != beigas.end()) s += i->second;
        }
        EXPECT_NEAR(TekosaisAtlikums(prece, 0, QStringLiteral("K")), s, 0.0005) << prece;
    }
    PrarekinatTekAtlikumus();
    EXPECT_EQ(atskiribas(beigas, rindas(c(), tek)), QStringList()) << "O_TEKATLIK rebuilt";
}

// The goods card's closing balance, over all departments and over one, is the recount's: a count in
// one department replaces that department's part of the balance only.
TEST_F(Saskana, GoodsCardEndsAtTheStock) {
    for (const QDate& d : datumi()) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        for (int prece : izlase()) {
            KartinasPieprasijums k;
            k.DatumsNo = QDate(2026, 1, 10);
            k.DatumsLidz = d;
            k.PrecuWhere.add(QStringLiteral("ISPRECE"), db::Op::Equal, {prece});
            double s = 0;
            for (int n : nodalas)
                s += p.atlikums(prece, n, d);
            const PrecuKartina visas = LasitPrecuKartinu(c(), k);
            if (!visas.rindas.empty()) EXPECT_NEAR(visas.atlikums, s, 0.0005) << prece;
            for (int n : nodalas) {
                KartinasPieprasijums v = k;
                v.NodaluWhere.add(QStringLiteral("ISNODALA"), db::Op::Equal, {n});
                const PrecuKartina viena = LasitPrecuKartinu(c(), v);
                if (!viena.rindas.empty())
                    EXPECT_NEAR(viena.atlikums, p.atlikums(prece, n, d), 0.0005) << prece << "/" << n;
            }
        }
    }
}
