#include "tests/reports/projekti/ProjektiFixture.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {
const QDate No(2024, 3, 1), Lidz(2024, 3, 31);
}

// The previous period has the same length and ends on the first day.
TEST_F(ProjektuTests, PreviousPeriod) {
    EXPECT_EQ(IeprieksejaisPeriods(QDate(2023, 3, 1), QDate(2023, 3, 31)),
              std::make_pair(QDate(2023, 1, 30), QDate(2023, 3, 1)));
}

// The attached list covers every depth of subprojects, also below the nine levels of the tree, and
// sums into income, expenses, markup, profit and percent.
TEST_F(ProjektuTests, TotalsOverTheSubtree) {
    const qint64 p = projekts("P");
    qint64 v = p;
    for (int i = 0; i < 10; ++i)
        v = projekts("Apakš", v);
    saglabat(QStringLiteral("UPDATE N_PROJEKTS SET UZCENOJUMS = 10 WHERE ISN = %1").arg(p));
    piesaistit(p, "O_APMAKS", apmaksa("05.03.2024", 2, 1000), 0, 100);
    piesaistit(v, "O_APMAKS", apmaksa("06.03.2024", 1, 600), 0, 100);
    piesaistit(v, "O_APMAKS", apmaksa("07.03.2024", 1, 0), 0, 100);
    piesaistit(p, "O_PASPAV", pasutijums("08.03.2024", 2, 500), 1, 200);
    piesaistit(p, "O_PASPAV", pasutijums("09.03.2024", 1, 100), 0, 50);
    piesaistit(p, "O_APMAKS", apmaksa("01.04.2024", 2, 99), 0, 100);

    const auto saraksts = ProjektaApakskoks(c(), p, {0});
    const auto rindas = PiesaistitieDokumenti(c(), saraksts, No, Lidz, PiesaistuKartiba::Noklusejums);
    ASSERT_EQ(rindas.size(), 5u);
    EXPECT_EQ(rindas[0].tabula, DokTabula::Pasutijums);
    const ProjektaKopsummas k = Kopsummas(c(), p, No, Lidz, false, rindas, 10);
    EXPECT_DOUBLE_EQ(k.ienakumiFakts, 1000);
    EXPECT_DOUBLE_EQ(k.izdevumiFakts, -600);
    EXPECT_DOUBLE_EQ(k.uzcenFakts, -60);
    EXPECT_DOUBLE_EQ(k.pelnaFakts, 340);
    EXPECT_DOUBLE_EQ(*k.procFakts, 34);
    EXPECT_DOUBLE_EQ(k.ienakumiProj, 200);
    EXPECT_DOUBLE_EQ(k.izdevumiProj, -50);
    EXPECT_DOUBLE_EQ(k.pelnaProj, 200 - 50 - 5);

    // income 0 leaves the percent empty
    const ProjektaKopsummas tuksa = Kopsummas(c(), v, No, Lidz, false, {}, 0);
    EXPECT_FALSE(tuksa.procFakts);
    EXPECT_DOUBLE_EQ(tuksa.pelnaFakts, 0);
}

// Added costs spread by the root tree's expenses of each period; with no expenses in a period its
// ratio and its added costs are 0.
TEST_F(ProjektuTests, AddedCostRatios) {
    const qint64 sakne = projekts("Sakne");
    const qint64 p = projekts("P", sakne);
    const qint64 cits = projekts("Cits", sakne);
    const qint64 piesk = projekts("Birojs");
    saglabat(
        QStringLiteral("UPDATE N_PROJEKTS SET PIESK_IZMAKSA = 1, PIESK_IZM_NAME = 'Birojs' WHERE ISN = %1")
            .arg(piesk));
    piesaistit(p, "O_APMAKS", apmaksa("05.03.2024", 1, 300), 0, 100);
    piesaistit(cits, "O_APMAKS", apmaksa("06.03.2024", 1, 100), 0, 100);
    piesaistit(piesk, "O_APMAKS", apmaksa("07.03.2024", 1, 40), 0, 100);
    piesaistit(p, "O_PASPAV", pasutijums("08.03.2024", 1, 200), 0, 100);

    const auto rindas =
        PiesaistitieDokumenti(c(), ProjektaApakskoks(c(), p, {0}), No, Lidz, PiesaistuKartiba::Noklusejums);
    struct Gadijums {
        bool arPiesk;
        double pieskFakts, pieskProj;
    } const gadijumi[] = {{true, -30, 0}, {false, 0, 0}};
    for (const Gadijums& g : gadijumi) {
        const ProjektaKopsummas k = Kopsummas(c(), p, No, Lidz, g.arPiesk, rindas, 0);
        EXPECT_DOUBLE_EQ(k.attiecibaTek, 0.1); // 40 of 400
        EXPECT_DOUBLE_EQ(k.attiecibaIepr, 0);  // nothing in February
        EXPECT_DOUBLE_EQ(k.pieskFakts, g.pieskFakts);
        EXPECT_DOUBLE_EQ(k.pieskProj, g.pieskProj);
    }
    // a finished project's labels
    saglabat(
        QStringLiteral("UPDATE N_PROJEKTS SET PABEIGTS = 1, UZCENOJUMS = 12.5, START_DATE = '01.02.2024', "
                       "END_DATE = '30.04.2024' WHERE ISN = %1")
            .arg(p));
    const ProjektaStatuss s = ProjektaStatusaDati(c(), p);
    EXPECT_EQ(StatusaTeksts(s), "Projekt statuss : PABEIGTS, periods:01.02.2024-30.04.2024");
    EXPECT_EQ(UzcenojumaTeksts(s), "Uzcen.12.5%");
    EXPECT_TRUE(
        StatusaTeksts(ProjektaStatusaDati(c(), sakne)).startsWith("Projekt statuss : Aktīvs, sākts:"));
    // a new project has no start yet: no day-zero date
    EXPECT_EQ(StatusaTeksts(ProjektaStatusaDati(
                  c(), ProjektsJauns(c(), testlib::administrators(), 0, QStringLiteral("Jauns projekts")))),
              "Projekt statuss : Aktīvs, sākts:");
    EXPECT_EQ(PieskaitamoIzmaksuSaraksts(c()), QList<qint64>{piesk});
}
