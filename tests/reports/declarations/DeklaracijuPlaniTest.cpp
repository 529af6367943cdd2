/*
 * Builds the SQL of the Intrastat, VAT and alcohol declarations, pairs each text with the index
 * names its plan has to mention, and then compares the plans the database gives with those names.
 * Cases are gathered first and checked in one loop at the end, so a new query needs only another
 * entry in the list. The checks read plan text, not rows, so they depend on the schema's index
 * names.
 */
#include "tests/reports/declarations/DeklaracijuFixture.h"

#include "reports/declarations/AlkoholaDati.h"
#include "reports/declarations/IntrastatDati.h"
#include "reports/declarations/PVNAtskaitesDati.h"

#include <QRegularExpression>

namespace {

// Every period query of the declarations drives from its documents' date index (or, for the circulation,
// each department's date index) and reads the lines by their document, never a whole table of documents
// or lines.
TEST_F(DeklaracijuTests, PeriodQueriesUseTheDateIndexes) {
    struct Gadijums {
        const char* nosaukums;
        QString sql;
        QStringList indeksi;
    };
    std::vector<Gadijums> gadijumi;
    const auto intrastats = [&](IntrastatVeids v, const char* n, QStringList indeksi) {
        IntrastatPieprasijums p;
        p.veids = v;
        p.no = marts1;
        p.lidz = marts31;
        // Only the third slot is filled, so the query text is built with the first two codes left
        // at their defaults.
        p.knKodi[2] = QStringLiteral("22011011");
        // The parameters are dropped after the text is built, as the loop below binds no values
        // before asking for the plan.
        db::Params par;
        gadijumi.push_back({n, IntrastatVaicajums(p, par), indeksi});
    };
    // The first entry leaves its parenthesis open, so it also matches when more text follows that
    // index name inside the brackets.
    intrastats(IntrastatVeids::Ieved1A, "1A",
               {"O_PAVADZ INDEX (O_PAVADZ_DAT_PAVADZ", "O_PRECE INDEX (O_PRECE_ISPAVADZ)",
                "O_ATGPAV INDEX (O_ATGPAV_DATUMS)", "O_ATGPRC INDEX (O_ATGPRC_ISATGPAV)"});
    intrastats(IntrastatVeids::Ieved1B, "1B",
               {"O_PAVADZ INDEX (O_PAVADZ_DAT_PAVADZ", "O_PRECE INDEX (O_PRECE_ISPAVADZ)"});
    intrastats(IntrastatVeids::Izved2A, "2A",
               {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)",
                "O_ATGPAV INDEX (O_ATGPAV_DATUMS)"});
    intrastats(IntrastatVeids::Izved2B, "2B",
               {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_ATGPAV INDEX (O_ATGPAV_DATUMS)"});
    for (int pamats : {0, 1}) {
        PVNAtskaitesPieprasijums p;
        p.pamats = pamats;
        p.no = marts1;
        p.lidz = marts31;
        db::Params par;
        gadijumi.push_back({pamats ? "PVN naudas" : "PVN pavadzīmes", PVNAtskaitesVaicajums(p, 21, par),
                            pamats ? QStringList{"O_APMPAV INDEX (O_APMPAV_ISAPMAKS)"}
                                   : QStringList{"O_PAVADZ INDEX (O_PAVADZ_DAT_SANEM"}});
    }
    {
        AlkoholaApritesPieprasijums p;
        p.no = QDate(2024, 1, 1);
        p.lidz = QDate(2024, 12, 31);
        db::Params par;
        gadijumi.push_back(
            {"alkohols",
             AlkoholaVaicajums(p, {}, true, par),
             {"O_PRECE INDEX (O_PRECE_ISPAVADZ)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)",
              "O_PARPRC INDEX (O_PARPRC_ISPARVPAV)", "O_PRATL_PRC INDEX (O_PRATL_PRC_ISPRATLPAV)"}});
    }
    // NATURAL is Firebird's plan word for a full scan: "O_PRECE NATURAL" fails the test, while
    // "N_KLIENT NATURAL" passes because only O_ tables are matched.
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        db::Query q(z.conn(), g.sql);
        const QString plans = q.plan();
        for (const QString& i : g.indeksi)
            EXPECT_TRUE(plans.contains(i)) << i.toStdString() << "\n" << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
    }
}

} // namespace
