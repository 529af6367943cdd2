#include "tests/reports/stock/MinimumuFixture.h"

#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "reports/stock/PrMinAtlForm.h"
#include "reports/stock/PrMinAtlOmberlinForm.h"
#include "reports/stock/PrMinAtlPaNodalamForm.h"
#include "reports/stock/PrPasivPrecForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// The main query of each minimum, reserve, group and passive goods report: its balance source or
// the minimums of the chosen departments drive the join, and the goods and groups are read by key.
TEST_F(MinimumuTests, MainQueriesReadTheGoodsByKey) {
    const db::Condition divas = nodalas({nodala, veikals});
    struct Gadijums {
        const char* nosaukums;
        TPrKrajumuAtskaite* forma;
        std::vector<std::pair<const char*, QVariant>> opcijas;
        const char* avots;
    };
    std::vector<Gadijums> gadijumi{
        {"min, all", new TPrMinAtl(z.conn()), {}, "ATLSAR NATURAL"},
        {"min, one", new TPrMinAtl(z.conn()), {{"VienaNodala", int(nodala)}}, "ATLSAR NATURAL"},
        {"min by department", new TPrMinAtlPaNodalam(z.conn()), {{"AtskaitesVeids", 2}}, "O_MINIMUMI INDEX"},
        {"central", new TPrMinAtlOmberlin(z.conn()), {{"CentralaNodala", int(nodala)}}, "O_MINIMUMI INDEX"},
        {"reserved", new TPrAtlikUnRezervets(z.conn()), {}, "ATL NATURAL"},
        {"by group", new TPrAtlikumiPrGrupasTek(z.conn()), {}, "ATL NATURAL"},
        {"passive", new TPrPasivPrec(z.conn()), {}, "O_TEKATLIK INDEX"},
    };
    for (Gadijums& g : gadijumi) {
        std::unique_ptr<TPrKrajumuAtskaite> f(g.forma);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), divas);
        for (const auto& [o, v] : g.opcijas)
            f->UzstaditOpciju(QString::fromLatin1(o), v);
        testlib::arSesiju(*f).prepare();
        db::Query q(z.conn(), f->Vaicajums());
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(QString::fromLatin1(g.avots))) << g.nosaukums << plans.toStdString();
        for (const char* t : {"N_KLPREC NATURAL", "N_PRGRUP NATURAL"})
            EXPECT_FALSE(plans.contains(QString::fromLatin1(t))) << g.nosaukums << plans.toStdString();
    }
}

// The passive goods sum the stock per goods item and department by the stock table's own keys, before
// the goods cards and groups are joined: grouped by the cards' names as well, every stock row went
// through two sorts of records kilobytes wide.
TEST_F(MinimumuTests, PassiveGoodsGroupTheStockByKeys) {
    for (const int kartosana : {0, 1, 2}) {
        SCOPED_TRACE(kartosana);
        TPrPasivPrec f(z.conn());
        f.UzstaditPeriodu(marts1, marts31);
        f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas({nodala, veikals}));
        f.UzstaditKartosanu(kartosana);
        testlib::arSesiju(f).prepare();
        const QString plans = db::Query(z.conn(), f.Vaicajums()).plan();
        EXPECT_TRUE(plans.contains(QLatin1String("SORT (O_TEKATLIK O_TEKATLIK INDEX")))
            << plans.toStdString();
    }
}

} // namespace
