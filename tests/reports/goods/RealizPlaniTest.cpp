#include "tests/reports/goods/RealizFixture.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "common/output/Excelexport.h"
#include "reports/goods/PrZovadeABCForm.h"
#include "reports/goods/PrecuPietiekamibaDati.h"
#include "reports/goods/RealizPaDienamDati.h"
#include "tests/testlib/FormasSesija.h"
#include "tests/testlib/KartibasPlans.h"

namespace {

// Every period query of the sales-by-months family reaches its documents through their date index
// (or by key from their lines): none reads a whole table of documents or lines.
TEST_F(RealizTests, PeriodQueriesReadDocumentsByDate) {
    for (const char* t :
         {"O_PAVOUT", "O_PRCOUT", "O_ATGPAV", "O_ATGPRC", "O_PAVADZ", "O_PRECE", "O_PARPAV", "O_PARPRC"})
        AtjaunotIndeksuStatistiku(z.conn(), QString::fromLatin1(t));
    const db::Condition nodalas =
        db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, {nodala, veikals});

    IzrSanAtlikPieprasijums izr;
    izr.NemtAtgriesanu = true;
    izr.NodaluWhere = nodalas;
    izr.Nodalas = {nodala, veikals};
    // the ABC ranking's statement as its last run built it
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    std::unique_ptr<TPrZovadeABC> abc(new TPrZovadeABC(z.conn()));
    abc->UzstaditPeriodu(marts1, marts31);
    abc->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas);
    abc->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
    testlib::arSesiju(*abc).prepare();
    DokumentuIzvade::AtskaisuKatalogs.clear();
    PietiekamibasPieprasijums pt;
    pt.NodaluWhere = nodalas;
    pt.NodaluNoWhere = db::Condition().add(QStringLiteral("ISNODALANO"), db::Op::In, {nodala, veikals});
    const struct {
        const char* nosaukums;
        QString sql;
        QStringList datumaIndeksi; // document headers
    } vaicajumi[] = {
        {"received, sold and balances", IzrSanAtlikSql(izr).teksts, {"O_PAVOUT", "O_ATGPAV", "O_PAVADZ"}},
        {"sufficiency", PietiekamibasSql(pt).teksts, {"O_PAVOUT", "O_PARPAV"}},
        {"sales by days", RealizPaDienamDienasSql(nodalas), {"O_PAVOUT"}},
        {"goods ABC", abc->Vaicajums(), {"O_PAVOUT"}},
        {"goods ABC departments' balances", abc->NodaluDatuVaicajums(), {"O_PAVOUT"}},
    };
    for (const auto& v : vaicajumi) {
        db::Query q(z.conn(), v.sql);
        // a selectable procedure is always read whole: the stock procedure's own reads are its business
        const QString plans = q.plan().remove(QStringLiteral("PRECVALID NATURAL"));
        EXPECT_FALSE(plans.contains(QLatin1String("NATURAL"))) << v.nosaukums << ": " << plans.toStdString();
        // the header through one of its own indexes (date, department and date), not by its key
        for (const QString& galva : v.datumaIndeksi)
            EXPECT_TRUE(plans.contains(galva + QStringLiteral(" INDEX (") + galva + QLatin1Char('_')))
                << v.nosaukums << " " << galva.toStdString() << ": " << plans.toStdString();
    }
}

} // namespace
