#include "tests/reports/grossprofit/BrutoFixture.h"

#include "reports/grossprofit/PrBruttoPelnaArPVNForm.h"
#include "reports/grossprofit/PrBruttoPelnaForm.h"
#include "reports/grossprofit/PrBruttoPelnaStrukturvForm.h"
#include "reports/grossprofit/PrGrupuSummasPaNodalamForm.h"
#include "reports/grossprofit/PrUzcenojumsForm.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>
#include <memory>

namespace {

// Every period query of the gross-profit forms drives from its documents' date index and reads the
// lines by their document, never a whole table of documents or lines.
TEST_F(BrutoTests, PeriodQueriesUseTheDateIndexes) {
    struct Gadijums {
        const char* nosaukums;
        std::function<TPrAtskaite*()> forma;
        QStringList indeksi;
        // the rows are sorted in a derived table and named after by lookups: its order holds only
        // while those joins are nested loops driven by the sorted rows
        bool kartotsIeksa = false;
        // one sort serves the DISTINCT and the order, and orders each article's rows by price
        bool vienaKartosana = false;
    };
    const auto bruto = [this](int veids, bool atgriesana) {
        return [this, veids, atgriesana]() -> TPrAtskaite* {
            auto* f = new TPrBruttoPelna(z.conn());
            f->AtskaitesVeids = veids;
            f->ArAtgriesanu = atgriesana;
            return f;
        };
    };
    const Gadijums gadijumi[] = {
        {"bruto",
         bruto(1, false),
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"},
         true},
        {"bruto ar atgriešanu",
         bruto(12, true),
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_ATGPAV INDEX (O_ATGPAV_DATUMS)",
          "O_ATGPRC INDEX (O_ATGPRC_ISATGPAV)"},
         true},
        {"ar PVN",
         [this] {
             auto* f = new TPrBruttoPelnaArPVN(z.conn());
             f->ArAtgriesanu = true;
             return f;
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_ATGPAV INDEX (O_ATGPAV_DATUMS)"}},
        {"struktūrvienības",
         [this] { return new TPrBruttoPelnaStrukturv(z.conn()); },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)"},
         true},
        {"nodaļas",
         [this] { return new TPrGrupuSummasPaNodalam(z.conn()); },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)"}},
        {"uzcenojums",
         [this] { return new TPrUzcenojums(z.conn()); },
         {"O_PAVADZ INDEX (O_PAVADZ_DAT_SANEM)"},
         false,
         true},
    };
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    static const QRegularExpression sakartotiPirms(QStringLiteral("^PLAN (JOIN \\()+SORT \\("));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        std::unique_ptr<TPrAtskaite> f(g.forma());
        f->UzstaditPeriodu(marts1, marts31);
        testlib::arSesiju(*f).prepare();
        db::Query q(z.conn(), f->Vaicajums());
        const QString plans = q.plan();
        for (const QString& i : g.indeksi)
            EXPECT_TRUE(plans.contains(i)) << i.toStdString() << "\n" << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
        if (g.kartotsIeksa) {
            const QString galvenais = plans.trimmed().split(QLatin1Char('\n')).last();
            EXPECT_TRUE(sakartotiPirms.match(galvenais).hasMatch()) << galvenais.toStdString();
            EXPECT_FALSE(galvenais.contains(QLatin1String("HASH"))) << galvenais.toStdString();
        }
        if (g.vienaKartosana) EXPECT_EQ(plans.count(QLatin1String("SORT")), 1) << plans.toStdString();
    }
}

} // namespace
