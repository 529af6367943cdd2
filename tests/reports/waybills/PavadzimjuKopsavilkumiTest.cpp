#include "tests/reports/waybills/PavadzimjuDatiFixture.h"

#include "platform/db/Sql.h"
#include "platform/report/Document.h"
#include "reports/waybills/PrIzrPZRegZurnForm.h"
#include "reports/waybills/PrIzrPavPaDienamForm.h"
#include "reports/waybills/PrIzrPavPaKlGrupamForm.h"
#include "reports/waybills/PrIzrPavValutaForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <memory>

namespace {

class KopsavilkumiTests : public PavadzimjuDatiTests {
protected:
    template <class F> std::unique_ptr<F> forma(const char* virsraksts) {
        auto f = std::make_unique<F>(z.conn());
        pulkstenis(f->QuickRep1);
        f->UzstaditPeriodu(marts1, marts31);
        f->UzstaditVirsrakstu(QString::fromUtf8(virsraksts) + QStringLiteral(" 01.03.2024-31.03.2024"));
        atlasesTeksti(*f);
        return f;
    }
    double kopsumma(const QString& kur) {
        return db::scalar<double>(z.conn(), QStringLiteral("SELECT SUM(KOPSUMMA) FROM ") + kur);
    }
};

// By days: a line per day with its sales, the returns from buyers negative and the total with them; a
// day of returns alone has zero sales; returns to suppliers do not count.
TEST_F(KopsavilkumiTests, ByDays) {
    const qint64 a =
        ins(QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, ISKLIENT, ISNODALA, FROM_WHAT) "
                           "VALUES ('17.03.2024', 'A-2', %1, %2, 2) RETURNING ISN")
                .arg(pircejs)
                .arg(nodala));
    saglabat(
        QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, IEP_CENA, NODOKLIS) VALUES "
                       "(%1, %2, 1, 10.00, 6.00, 21)")
            .arg(a)
            .arg(maize));
    auto f = forma<TPrIzrPavPaDienam>("IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA DIENĀM");
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/pa_dienam.dump"));
    const QStringList dienas = textsOf(d, "DATUMS");
    const int i = dienas.indexOf(QStringLiteral("17.03.2024"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(textsOf(d, "GrKopa")[i], QStringLiteral("0.00"));
    EXPECT_EQ(textsOf(d, "GrAtgriezts")[i], QStringLiteral("-12.10"));
    EXPECT_EQ(textsOf(d, "GrKopaArAtgr")[i], QStringLiteral("-12.10"));
    EXPECT_FALSE(dienas.contains(QStringLiteral("16.03.2024"))); // the supplier's return
    const double pardots =
        kopsumma(QStringLiteral("O_PAVOUT WHERE DATUMS BETWEEN '01.03.2024' AND '31.03.2024'"));
    const double atgriezts = kopsumma(
        QStringLiteral("O_ATGPAV WHERE FROM_WHAT = 2 AND DATUMS BETWEEN '01.03.2024' AND '31.03.2024'"));
    EXPECT_NEAR(textsOf(d, "KopKopa").value(0).toDouble(), pardots, 0.005);
    EXPECT_NEAR(textsOf(d, "KopKopaArAtgr").value(0).toDouble(), pardots - atgriezts, 0.005);
    // the mixed waybill's discount: 10 × 1.00 × −10 % and 3 × 2.00 × −2 %
    EXPECT_EQ(textsOf(d, "GrAtlaide")[dienas.indexOf(QStringLiteral("12.03.2024"))], QStringLiteral("-1.12"));
}

// By client groups: one line per group, the clients without a group under an empty one, the totals
// those of the waybills.
TEST_F(KopsavilkumiTests, ByClientGroups) {
    auto f = forma<TPrIzrPavPaKlGrupam>("IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA KLIENTU GRUPĀM");
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/pa_klgrupam.dump"));
    EXPECT_EQ(textsOf(d, "KLGRUPA"), (QStringList{"", "Kafejnīcas", "Veikali"}));
    EXPECT_NEAR(textsOf(d, "ShSKopa").value(0).toDouble(),
                kopsumma(QStringLiteral("O_PAVOUT WHERE DATUMS BETWEEN '01.03.2024' AND '31.03.2024'")),
                0.005);
    EXPECT_EQ(textsOf(d, "ShAtlaide").value(2), QStringLiteral("-1.120"));
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 2);
    EXPECT_EQ(textsOf(testlib::arSesiju(*f).prepare(), "KLGRUPA"), QStringList{"Veikali"});
}

// In currency: the stored rate, else the rate table, else 1; the sum in currency from the lines; two
// clients of one name totalled each on their own.
TEST_F(KopsavilkumiTests, InCurrency) {
    saglabat(QStringLiteral("UPDATE O_PAVOUT SET PAVADZ_VAL = 'GBP' WHERE ISN = %1").arg(pzArpus));
    saglabat(QStringLiteral("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('GBP', '01.03.2024', 0.8)"));
    auto f = forma<TPrIzrPavValuta>("IZRAKSTĪTĀS PAVADZĪMES VALŪTĀ");
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/valuta.dump"));
    const QStringList nr = textsOf(d, "NR_PAVADZ");
    const auto suna = [&](qint64 pz, const char* e) {
        return textsOf(d, e).value(nr.indexOf(db::scalar<QString>(
            z.conn(), QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = %1").arg(pz))));
    };
    EXPECT_EQ(suna(pzValuta, "ValKurss"), QStringLiteral("1.10000"));
    EXPECT_EQ(suna(pzValuta, "SummaValuta"), QStringLiteral("12.10")); // 13.31 / 1.1
    EXPECT_EQ(suna(pzArpus, "ValKurss"), QStringLiteral("0.80000"));
    EXPECT_EQ(suna(pzArpus, "SummaValuta"), QStringLiteral("5.45")); // 4.36 / 0.8
    EXPECT_EQ(suna(pzApstiprinata, "ValKurss"), QStringLiteral("1.00000"));
    EXPECT_EQ(suna(pzApstiprinata, "SummaValuta"), suna(pzApstiprinata, "KOPSUMMA"));
    // "SIA Pircējs" twice, "SIA Piegādātājs" once
    EXPECT_EQ(textsOf(d, "KlKOPSUMMA").size(), 3);
}

// The registration journal: the series as typed between commas, the number range as text, the returns to
// suppliers among the sales whatever their approval, never those from buyers.
TEST_F(KopsavilkumiTests, RegistrationJournal) {
    auto f = forma<TPrIzrPZRegZurn>("Preču pavadzīme - rēķins REĢISTRĀCIJAS ŽURNĀLS");
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), 1);
    rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/waybills/golden/regzurn.dump"));
    EXPECT_TRUE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("R-1")));
    EXPECT_FALSE(textsOf(d, "NR_PAVADZ").contains(QStringLiteral("A-1")));
    EXPECT_NE(f->Hronometrs(), nullptr);
    struct Gadijums {
        const char *serija, *no, *lidz;
        int rindas;
    };
    const Gadijums gadijumi[] = {
        {"AA,BB", "", "", 5},  // AA: two waybills and the return, BB: two
        {"AA, BB", "", "", 3}, // " BB" is no series
        {"", "2", "10", 0},    // "P-…" and "R-1" all lie outside "2".."10" as text
        {"", "P-1", "", 6},    // one end only: no range (the unapproved P-2 is left out)
        {"", "P-1", "P-4", 2}, // P-1 and P-4; P-3 is April's
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.serija + std::string("/") + g.no + "-" + g.lidz);
        f->UzstaditOpciju(QStringLiteral("Serija"), QString::fromLatin1(g.serija));
        f->UzstaditOpciju(QStringLiteral("PZNrNo"), QString::fromLatin1(g.no));
        f->UzstaditOpciju(QStringLiteral("PZNrLidz"), QString::fromLatin1(g.lidz));
        d = testlib::arSesiju(*f).prepare();
        EXPECT_EQ(textsOf(d, "NR_PAVADZ").size(), g.rindas)
            << textsOf(d, "NR_PAVADZ").join(' ').toStdString();
    }
}

} // namespace
