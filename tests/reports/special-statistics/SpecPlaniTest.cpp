#include "tests/reports/special-statistics/SpecDatiFixture.h"

#include "reports/special-statistics/PrApgrStrukturaForm.h"
#include "reports/special-statistics/PrBrutoPelnaKlientiemForm.h"
#include "reports/special-statistics/PrKlientiPrecuGrupasForm.h"
#include "reports/special-statistics/PrSpecZovadeKlGrupasForm.h"

#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

// Every period query of the special statistics drives from its documents' date index and reads the
// lines by their document, never a whole table of documents or lines.
TEST_F(SpecDatiTests, PeriodQueriesUseTheDateIndexes) {
    struct Gadijums {
        const char* nosaukums;
        std::function<QString()> vaicajums;
        QStringList indeksi;
    };
    const auto klGrupas = [this](bool atgriesana) {
        return [this, atgriesana] {
            TPrSpecZovadeKlGrupas f(z.conn());
            f.UzstaditPeriodu(marts1, marts31);
            f.ArAtgriesanu = atgriesana;
            f.QuickRep1.prepare();
            return f.Vaicajums();
        };
    };
    const Gadijums gadijumi[] = {
        {"klientu grupas",
         klGrupas(false),
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
        {"klientu grupas ar atgriešanu",
         klGrupas(true),
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_ATGPAV INDEX (O_ATGPAV_DATUMS)",
          "O_ATGPRC INDEX (O_ATGPRC_ISATGPAV)"}},
        {"klienti un preču grupas",
         [this] {
             TPrKlientiPrecuGrupas f(z.conn());
             f.UzstaditPeriodu(marts1, marts31);
             f.QuickRep1.prepare();
             return f.Vaicajums();
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
        {"klientu brutto ar klientiem bez realizācijas",
         [this] {
             TPrBrutoPelnaKlientiem f(z.conn());
             f.UzstaditPeriodu(marts1, marts31);
             f.UzstaditOpciju(QStringLiteral("KlientuAtlasesVeids"), 1);
             f.QuickRep1.prepare();
             return f.Vaicajums();
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
        {"apgrozījuma struktūra",
         [this] {
             TPrApgrStruktura f(z.conn());
             f.UzstaditPeriodu(marts1, marts31);
             f.QuickRep1.prepare();
             return f.RealizacijasVaicajums();
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
    };
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const QString sql = g.vaicajums();
        ASSERT_FALSE(sql.isEmpty());
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        for (const QString& i : g.indeksi)
            EXPECT_TRUE(plans.contains(i)) << i.toStdString() << "\n" << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
    }
}

} // namespace
