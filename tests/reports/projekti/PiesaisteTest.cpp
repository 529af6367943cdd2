/*
 * Checks how payments and orders are attached to projects, calling the data functions directly
 * with no window open. Each test writes documents and attachments through the fixture, reads a
 * list of candidates, hands it to the function under test and then counts or sums the rows left in
 * O_PROJ_IZM, in places also the log rows in O_OPERACIJAS. A candidate list shows the database as
 * it was when read, so the tests read it again after a write.
 */
#include "tests/reports/projekti/ProjektiFixture.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {
// a clerk who may write every kind: the log rows carry her name
Lietotajs anna() {
    Lietotajs l;
    l.LietotajaVards = QStringLiteral("ANNA");
    l.LietotajaTiesibas = testlib::visasRakstitajuTiesibas();
    return l;
}
// A missing candidate becomes a visible text, so the comparison fails with a readable message
// instead of following a null pointer.
QString proj(const Kandidats* k) {
    return k ? k->projekts : QStringLiteral("<nav>");
}
} // namespace

// Attached and unattached amounts from percentage and amount rows, the two modes, the kinds and the
// period's last day taken whole.
TEST_F(ProjektuTests, CandidateAmountsAndModes) {
    const qint64 p = projekts("Māja");
    const qint64 q = projekts("Ceļš");
    const qint64 a = apmaksa("05.03.2024", 1, 190, 10); // total 200
    // Late on the last day of the period: it is found only if the end date covers the whole day
    // and not just its midnight.
    const qint64 pilna = apmaksa("31.03.2024 18:00", 2, 50);
    const qint64 nulle = apmaksa("10.03.2024", 2, 0);
    const qint64 o = pasutijums("12.03.2024", 1, 300);
    apmaksa("01.04.2024", 2, 70);
    // 25 % of 200 is 50, and the next row adds a fixed 30 for the other project: 80 attached and
    // 120 still free.
    piesaistit(p, "O_APMAKS", a, 0, 25);
    piesaistit(q, "O_APMAKS", a, 1, 30);
    piesaistit(p, "O_APMAKS", pilna, 0, 100);

    const auto brivie = kandidati(false);
    ASSERT_TRUE(atrast(brivie, a));
    EXPECT_DOUBLE_EQ(atrast(brivie, a)->piesaistits, 80);
    EXPECT_DOUBLE_EQ(atrast(brivie, a)->nepiesaistits(), 120);
    EXPECT_EQ(proj(atrast(brivie, a)), "Māja, Ceļš");
    EXPECT_EQ(atrast(brivie, a)->zime(), "-");
    // Attached at 100 %, so nothing is left to offer. The payment of 0 has nothing to attach
    // either and is missing from both modes.
    EXPECT_FALSE(atrast(brivie, pilna));
    EXPECT_FALSE(atrast(brivie, nulle));
    ASSERT_TRUE(atrast(brivie, o, DokTabula::Pasutijums));
    EXPECT_EQ(atrast(brivie, o, DokTabula::Pasutijums)->veids(), "Pasūtījums");
    EXPECT_EQ(brivie.size(), 2u);

    const auto piesaistitie = kandidati(true);
    EXPECT_EQ(proj(atrast(piesaistitie, pilna)), "Māja");
    // A partly attached payment belongs to both modes: it has a free remainder and it has
    // attachments.
    EXPECT_TRUE(atrast(piesaistitie, a));
    EXPECT_FALSE(atrast(piesaistitie, nulle));
    EXPECT_EQ(piesaistitie.size(), 2u);

    // The two free candidates are one payment and one order, so either kind alone leaves one.
    EXPECT_EQ(kandidati(false, 1).size(), 1u);
    EXPECT_EQ(kandidati(false, 2).size(), 1u);
    KandidatuAtlase visi;
    // Without the date limits the April payment of 70 joins the two free documents of March, which
    // makes three.
    visi.visiDatumi = true;
    EXPECT_EQ(Kandidati(c(), visi).size(), 3u);
}

// "Pievienot 100 %" and an amount: the rows, their log rows; the amount's bounds in cents.
TEST_F(ProjektuTests, AttachWhollyAndByAmount) {
    const qint64 p = projekts("Māja");
    const qint64 a = apmaksa("05.03.2024", 2, 100, 0, "A-7");
    const qint64 o = pasutijums("06.03.2024", 2, 40, "P-9");
    const auto k = kandidati(false);
    // Both documents get a percentage row (SUMMA_FLAG 0, SUMMAS_DALA 100), whatever their own
    // amounts of 100 and 40.
    PievienotProjektam(c(), anna(), p, k, 100, 0, "Pamatne");
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PROJ_IZM WHERE ISPROJEKTS = %1 AND SUMMA_FLAG = 0 AND "
                                    "SUMMAS_DALA = 100 AND GNOS = 'Pamatne'")
                         .arg(p)),
              2);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PROJ_IZM WHERE TABULA = 'O_PASPAV' AND ISTABULA = %1").arg(o)),
              1);
    // The log row names the attachment table in BAZE, but ISN_BAZE holds the key of the payment
    // and not that of the new attachment row.
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'J' AND BAZE = 'O_PROJ_IZM' "
                                    "AND ISN_BAZE = %1 AND NUMURS = 'A-7' AND PIEZIMES = 'Isprojekts=%2 Summa=100.00'")
                         .arg(a)
                         .arg(p)),
              1);
    EXPECT_TRUE(kandidati(false).empty());

    // Both figures are compared after rounding to cents: 10.006 free counts as 10.01, so 10.01
    // passes and 10.02 exceeds it, while 10.004 counts as 10.00. An amount of 0.004 rounds to 0
    // and is refused as zero; a negative amount passes.
    struct Gadijums {
        double nepiesaistits, summa;
        SummasKluda kluda;
    } const gadijumi[] = {
        {10.006, 10.01, SummasKluda::Nav}, {10.006, 10.02, SummasKluda::Parsniedz},
        {10.004, 10.01, SummasKluda::Parsniedz}, {10.004, 10.00, SummasKluda::Nav},
        {5, 0, SummasKluda::Nulle}, {5, 0.004, SummasKluda::Nulle}, {5, -3, SummasKluda::Nav},
    };
    for (const Gadijums& g : gadijumi)
        EXPECT_EQ(ParbauditSummu(g.summa, g.nepiesaistits), g.kluda) << g.nepiesaistits << " " << g.summa;
}

// Distribution of a memorised amount over the marked documents' attachments: two and three projects,
// the remainder on the last share; a memorised order is written as an order; an empty memory and a
// base of 0 write nothing.
TEST_F(ProjektuTests, DistributionInProportion) {
    const qint64 p1 = projekts("P1"), p2 = projekts("P2"), p3 = projekts("P3");
    const qint64 a = apmaksa("05.03.2024", 1, 60, 0, "A-1");
    const qint64 b = apmaksa("06.03.2024", 1, 40, 0, "A-2");
    // One attachment is an amount and the other a percentage, yet both count by their value: 60
    // and 100 % of 40 give a base of 100. The memorised 100 is therefore split into 60 and 40.
    piesaistit(p1, "O_APMAKS", a, 1, 60);
    piesaistit(p2, "O_APMAKS", b, 0, 100);
    const qint64 izm = apmaksa("07.03.2024", 1, 100, 0, "K-1");
    const Kandidats* brivais = atrast(kandidati(false), izm);
    ASSERT_TRUE(brivais);
    const DokumentaAtmina atmina{DokTabula::Apmaksa, izm, brivais->nepiesaistits()};
    auto iezimetie = kandidati(true);
    ASSERT_EQ(iezimetie.size(), 2u);
    EXPECT_EQ(Sadalit(c(), anna(), atmina, iezimetie, {}), SadalijumaKluda::Nav);
    EXPECT_DOUBLE_EQ(summa(QStringLiteral("SELECT SUMMAS_DALA FROM O_PROJ_IZM WHERE ISTABULA = %1 AND ISPROJEKTS = %2")
                               .arg(izm)
                               .arg(p1)),
                     60);
    EXPECT_DOUBLE_EQ(summa(QStringLiteral("SELECT SUMMAS_DALA FROM O_PROJ_IZM WHERE ISTABULA = %1 AND ISPROJEKTS = %2")
                               .arg(izm)
                               .arg(p2)),
                     40);

    // three payments of 1.00 each on three projects: 33.33, 33.33, 33.34
    saglabat("DELETE FROM O_PROJ_IZM");
    std::vector<Kandidats> tris;
    for (qint64 pr : {p1, p2, p3}) {
        const qint64 d = apmaksa("08.03.2024", 1, 1, 0, "T");
        piesaistit(pr, "O_APMAKS", d, 0, 100);
        // The candidate is copied while the list it was found in still exists.
        tris.push_back(*atrast(kandidati(true), d));
    }
    const qint64 pas = pasutijums("09.03.2024", 1, 100, "PS-1");
    const DokumentaAtmina pasAtmina{DokTabula::Pasutijums, pas, 100};
    std::vector<SadalijumaDala> dalas;
    // Computes the shares without writing them. Three equal parts of 100 round to 33.33 each; the
    // last takes 100 - 66.66 = 33.34, so the shares add up to the memorised amount exactly.
    ASSERT_EQ(SadalijumaDalas(c(), pasAtmina, tris, dalas), SadalijumaKluda::Nav);
    ASSERT_EQ(dalas.size(), 3u);
    EXPECT_DOUBLE_EQ(dalas[0].summa, 33.33);
    EXPECT_DOUBLE_EQ(dalas[1].summa, 33.33);
    EXPECT_DOUBLE_EQ(dalas[2].summa, 33.34);
    EXPECT_EQ(Sadalit(c(), anna(), pasAtmina, tris, {}), SadalijumaKluda::Nav);
    EXPECT_DOUBLE_EQ(summa(QStringLiteral("SELECT SUM(SUMMAS_DALA) FROM O_PROJ_IZM WHERE TABULA = 'O_PASPAV' AND "
                                          "ISTABULA = %1 AND SUMMA_FLAG = 1")
                               .arg(pas)),
                     100);

    const int pirms = skaits("SELECT COUNT(*) FROM O_PROJ_IZM");
    EXPECT_EQ(Sadalit(c(), anna(), DokumentaAtmina{}, tris, {}), SadalijumaKluda::TuksaAtmina);
    // No marked documents means a base of 0, and no proportion can be formed from it.
    EXPECT_EQ(Sadalit(c(), anna(), pasAtmina, {}, {}), SadalijumaKluda::NullesBaze);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PROJ_IZM"), pirms);
}

// Detaching from the selected project leaves its subproject's row; detaching from all removes both.
// Standing projects: set, "Pievienot jau zināmos", cleared; moving memorised attachments.
TEST_F(ProjektuTests, DetachStandingProjectsAndMoves) {
    const qint64 p = projekts("P"), apaks = projekts("P1", 0), cits = projekts("Cits");
    saglabat(QStringLiteral("UPDATE N_PROJEKTS SET ISPARENT = %1 WHERE ISN = %2").arg(p).arg(apaks));
    const qint64 a = apmaksa("05.03.2024", 2, 100);
    piesaistit(p, "O_APMAKS", a, 1, 10);
    piesaistit(apaks, "O_APMAKS", a, 1, 20);
    // With false only the row of p itself goes; the subtree of p is not searched.
    Atvienot(c(), anna(), p, false, kandidati(true));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PROJ_IZM WHERE ISPROJEKTS = %1").arg(apaks)), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PROJ_IZM"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'D' AND BAZE = 'O_PROJ_IZM'"), 1);
    piesaistit(cits, "O_APMAKS", a, 1, 5);
    // With true the rows of apaks and cits both go, although p itself has no row left by now.
    Atvienot(c(), anna(), p, true, kandidati(true));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PROJ_IZM"), 0);

    // A second client without a standing project: his payment is a candidate too, but must stay
    // unattached below.
    const qint64 otrs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Otrs') RETURNING ISN");
    apmaksa("06.03.2024", 2, 30, 0, "B-1", otrs);
    IestatitPastavigosProjektus(c(), anna(), {{klients, cits}});
    PievienotJauZinamos(c(), anna(), kandidati(false), {});
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PROJ_IZM WHERE ISPROJEKTS = %1 AND ISTABULA = %2 AND "
                                    "SUMMAS_DALA = 100")
                         .arg(cits)
                         .arg(a)),
              1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PROJ_IZM"), 1);
    // Project 0 clears the client's standing project.
    IestatitPastavigosProjektus(c(), anna(), {{klients, 0}});
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE ISPROJFIN_CONST > 0"), 0);

    // One attachment is left at this point, so the query without a condition reads its key. The
    // move takes keys of attachment rows, not of documents.
    const QList<qint64> atslegas{qint64(skaits("SELECT ISN FROM O_PROJ_IZM"))};
    MainitPiesaistuProjektu(c(), anna(), atslegas, p);
    EXPECT_EQ(skaits("SELECT ISPROJEKTS FROM O_PROJ_IZM"), p);
}
