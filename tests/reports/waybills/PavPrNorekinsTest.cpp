#include "tests/reports/waybills/PrecuNorekinaFixture.h"
#include "tests/testlib/FormasSesija.h"

#include "platform/report/Document.h"
#include "reports/waybills/PrPavPrNorForms.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

namespace {

class PavPrNorekinsTests : public PrecuNorekinaTests {
protected:
    void SetUp() override {
        PrecuNorekinaTests::SetUp();
        k = std::make_unique<TPavPrNorekins>(z.conn());
        k->Izvele = noliktava();
    }
    rep::Document sagatavot() {
        // the user and firm as the hub hands them
        const SesijasVide s = testlib::PieslegtaSesija();
        k->Lietotajs_ = s.lietotajs;
        k->Firma = s.firma;
        rep::Document d = k->PavPrNorekins.prepare();
        return d;
    }
    static void gandriz(const NorekinaSummas& a, const NorekinaSummas& b) {
        EXPECT_NEAR(a.IepBezPVN, b.IepBezPVN, 0.005);
        EXPECT_NEAR(a.IepArPVN, b.IepArPVN, 0.005);
        EXPECT_NEAR(a.PardBezPVN, b.PardBezPVN, 0.005);
        EXPECT_NEAR(a.PardArPVN, b.PardArPVN, 0.005);
    }
    std::unique_ptr<TPavPrNorekins> k;
};

// Every combination of kinds, run twice in a row, closes at the warehouse's stock value read straight
// from the documents, in all four values; with every kind the summary prints that closing.
TEST_F(PavPrNorekinsTests, ClosingEqualsStockValueForEveryCombination) {
    for (int m = 0; m < 64; ++m) {
        SCOPED_TRACE(m);
        PavPrNorIzvele& iz = k->Izvele;
        iz.Sanemsana = m & 1, iz.Parvietosana = m & 2, iz.AtgrPiegad = m & 4, iz.AtgrNoPirc = m & 8,
        iz.Parcenosana = m & 16, iz.Izrakstisana = m & 32;
        iz.Atlikumi = m == 63;
        const NorekinaSummas gaidits = vertiba(iz);
        for (int reize = 0; reize < 2; ++reize) {
            const rep::Document d = sagatavot();
            gandriz(k->Norekins().Beigas(), gaidits);
            if (m != 63) continue;
            const QString beigas[] = {
                textsOf(d, "shBAtlIepBezPVN").value(0), textsOf(d, "shBAtlIepArPVN").value(0),
                textsOf(d, "shBAtlPardBezPVN").value(0), textsOf(d, "shBAtlPardArPVN").value(0)};
            EXPECT_EQ(beigas[0], QString::asprintf("%.2f", gaidits.IepBezPVN));
            EXPECT_EQ(beigas[1], QString::asprintf("%.2f", gaidits.IepArPVN));
            EXPECT_EQ(beigas[2], QString::asprintf("%.2f", gaidits.PardBezPVN));
            EXPECT_EQ(beigas[3], QString::asprintf("%.2f", gaidits.PardArPVN));
        }
    }
}

// A repricing act changed at another workstation while the settlement runs keeps the value it had when
// the run began: the acts and their values are read in one snapshot.
TEST_F(PavPrNorekinsTests, RepricingValueOfTheRunsSnapshot) {
    const QStringList pirms = textsOf(sagatavot(), "KopSumma");
    ASSERT_FALSE(pirms.isEmpty());
    const auto cits = z.tdb.connect();
    bool mainits = false;
    TPrPavPrNorParcenosana& f = k->Parcenosana();
    const auto aprekins = f.ReportSQL.onCalcFields;
    f.ReportSQL.onCalcFields = [&](db::DataSet& ds) {
        if (!mainits) {
            mainits = true;
            db::SaveScope s(*cits);
            cits->executeImmediate(QStringLiteral("UPDATE O_PARCPR SET CENA_UZ = CENA_UZ + 1"),
                                   &cits->shared());
            s.commit();
        }
        aprekins(ds);
    };
    EXPECT_EQ(textsOf(sagatavot(), "KopSumma"), pirms);
    EXPECT_TRUE(mainits);
}

// The whole composite as printed: each kind's lines of the period, its earlier documents only in the
// opening, the promotion act nowhere, the transfer out of the warehouse negative, the summary's lines.
TEST_F(PavPrNorekinsTests, CompositeGolden) {
    for (TPavPrNorDokuments* f : std::initializer_list<TPavPrNorDokuments*>{
             &k->Sanemts(), &k->Parvietots(), &k->Atgriezsana(), &k->Parcenosana(), &k->Izrakstisana()})
        pulkstenis(f->QuickRep1);
    pulkstenis(k->Atlikumi().QuickRep1);
    const rep::Document d = sagatavot();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/pavprnorekins.dump"));
    EXPECT_FALSE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("AK-1")));
    EXPECT_FALSE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("PA-1")));
    EXPECT_TRUE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("PA-2")));
    EXPECT_FALSE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("R-0")));
    // each report's workbook holds its printed lines, with the printed figures
    const struct {
        const char* fails;
        TPavPrNorDokuments* forma;
        const char *lauks, *kolonna;
    } gramatas[] = {{"PavPrNorSanemts.XLSX", &k->Sanemts(), "PARDKOPSUMMA", "PARDARPVN"},
                    {"PavPrNorParvietots.XLSX", &k->Parvietots(), "KOPSUMMA", "PARDARPVN"},
                    {"PavPrNorAtgriezts.XLSX", &k->Atgriezsana(), "PARDAR", "PARDARPVN"},
                    {"PavPrNorParcenosana.XLSX", &k->Parcenosana(), "KopSumma", "PARDARPVN"},
                    {"PavPrNorIzrakstits.XLSX", &k->Izrakstisana(), "KOPSUMMA", "PARDARPVN"}};
    for (const auto& g : gramatas) {
        SCOPED_TRACE(g.fails);
        const rep::Document viena = testlib::arSesiju(*g.forma).prepare();
        const QStringList drukati = textsOf(viena, g.lauks);
        const office::SheetTable t = lapa(QString::fromLatin1(g.fails));
        ASSERT_EQ(t.rows.size(), drukati.size());
        for (qsizetype i = 0; i < t.rows.size(); ++i)
            EXPECT_NEAR(t.rows[i][t.fieldIndex(QString::fromLatin1(g.kolonna))].toDouble(),
                        drukati[i].toDouble(), 0.005);
    }
    sagatavot();
    // the opening holds February: the receipt, the sale, the transfer in, both returns and the act
    PavPrNorIzvele februaris = noliktava();
    februaris.Lidz = QDate(2024, 2, 29);
    gandriz(k->Norekins().Atl, vertiba(februaris));
}

} // namespace
