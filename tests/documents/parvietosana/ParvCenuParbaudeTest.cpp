/*
 * Checks how a transfer whose prices with VAT differ from price 1 of the goods list is found,
 * reported and turned into repricing acts. The tests build transfers from A to B with the
 * fixture's galva and rinda, then answer the questions through a callback or through queued
 * message answers. The acts are read back from the database by date, so the older ones added in
 * SetUp serve only as a source for numbering.
 */
#include "tests/documents/parvietosana/ParvVide.h"

#include "documents/parvietosana/ParvietosanaForm.h"
#include "documents/parvietosana/druka/PrCenuParbaudeForm.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

namespace {

class ParvCenuParbaudeTest : public ParvVide {
protected:
    void SetUp() override {
        ParvVide::SetUp();
        izpildit(QStringLiteral("UPDATE N_DEPART SET GNOS = 'Sūtītājs' WHERE ISN = :N"), {{"N", A}});
        izpildit(QStringLiteral("UPDATE N_DEPART SET GNOS = 'Saņēmējs' WHERE ISN = :N"), {{"N", B}});
        // The price that the transfer lines are compared with in all the tests here.
        izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 1.23 WHERE ISN = :P"), {{"P", P}});
        // Numbers are padded on the left to ten characters. The next automatic number is expected
        // to be 13, so 12 counts and 15B does not. The 2025 date keeps these acts out of akti().
        for (const char* nr : {"         7", "        12", "15B"})
            izpildit(QStringLiteral(
                         "INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ) VALUES (:N, '2025-01-01', :NR)"),
                     {{"N", A}, {"NR", QString::fromLatin1(nr)}});
        commit();
    }
    // A transfer A to B of 4 of P at the price with VAT.
    int parvietota(double arPvn) {
        // The line takes its price without VAT, so the 21 % is divided out here: 1.236 is stored
        // as about 1.0215 and comes back as 1.236 in the comparison.
        const int t = galva();
        rinda(t, P, 4, arPvn / 1.21);
        commit();
        return t;
    }
    // The lines are counted in a subquery, not a join, so that an act without lines still appears,
    // with 0. The number keeps its padding in the result.
    QStringList akti() {
        QStringList r;
        db::Query q(
            c(), QStringLiteral("SELECT V.ISNODALA, V.NR_PAVADZ, (SELECT COUNT(*) FROM O_PARCPR R WHERE "
                                "R.ISPARCPV = V.ISN) FROM O_PARCPV V WHERE V.DATUMS = '2026-03-01' ORDER BY "
                                "V.ISN"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3")
                     .arg(q.field(0).asInt() == A   ? "A"
                          : q.field(0).asInt() == B ? "B"
                                                    : "?",
                          q.field(1).asString())
                     .arg(q.field(2).asInt());
        return r;
    }
};

TEST_F(ParvCenuParbaudeTest, LinesListedAroundTheCent) {
    const int Q = prece(QStringLiteral("ART2"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 1.23, NODOKLIS = 21 WHERE ISN = :P"),
             {{"P", Q}});
    sanemt(Q, A, 10, QDate(2026, 1, 5));
    parrekinat();
    const int t = galva();
    rinda(t, P, 1, 1.236 / 1.21);
    rinda(t, Q, 1, 1.234 / 1.21);
    rinda(t, P, 1, 1.225 / 1.21);
    const std::vector<ParvCenuNesakritiba> n = ParvCenuNesakritibas(d, t);
    // 1.236 is 1.24; 1.234 is 1.23 as listed; the tie 1.225 goes to even, 1.22, by the money rule
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].Artikuls, QStringLiteral("ART1"));
    // The price comes back unrounded; rounding to cents only decides whether the line is listed.
    EXPECT_NEAR(n[0].Cena, 1.236, 1e-9);
    EXPECT_DOUBLE_EQ(n[0].PardCena1, 1.23);
    EXPECT_NEAR(n[1].Cena, 1.225, 1e-9);
}

// Yes for both departments: the sender's stock left gets a line on a new automatic act, the receiver's
// act stays without one, the catalogue takes the price; a second run asks nothing; No changes nothing.
TEST_F(ParvCenuParbaudeTest, DepartmentsAskedActsNumberedAndFound) {
    // 4 go to B, and the question must name the 6 left with the sender.
    const int t = parvietota(1.236);
    QStringList jautats;
    // Notes each question and says Yes for the two departments of the transfer only, so the others
    // must stay without acts.
    const auto ja = [&](const QString& q) {
        jautats << q;
        return q.contains(QStringLiteral("Sūtītājs")) || q.contains(QStringLiteral("Saņēmējs"));
    };
    ParvParcenotNesakritibas(d, t, d.LietotajaVards, ja);
    EXPECT_TRUE(
        jautats.contains(QStringLiteral("Nodaļā Sūtītājs palicis       6.00 gab. artikuls ART1 par veco "
                                        "cenu   1.230 \n Vai pārcenot ?")))
        << jautats.join(u'|').toStdString();
    // One question for each department that is not a 3D place. NULL is tested separately because
    // FLAG_3D <> 'T' is not true for it.
    EXPECT_EQ(jautats.size(),
              int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE FLAG_3D IS NULL OR "
                                          "FLAG_3D <> 'T'"))));
    EXPECT_EQ(akti(), (QStringList{"A:        13:1", "B:        14:0"}));
    EXPECT_NEAR(skaitlis(QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P"), {{"P", P}}), 1.236,
                1e-9);
    // Three columns checked as one number: quantity 6 gives 6000, the new price 1.236 gives 1236,
    // and price number 1 adds 1. It relies on there being a single act line.
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT DAUDZUMS * 1000 + CENA_UZ * 1000 + KADA_CENA FROM O_PARCPR")),
              6000 + 1236 + 1);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT CENA_NO FROM O_PARCPR")), 1.23);

    // The goods list now holds 1.236, the transfer's own price, so no difference is left to ask
    // about.
    jautats.clear();
    ParvParcenotNesakritibas(d, t, d.LietotajaVards, ja);
    EXPECT_EQ(jautats, QStringList());

    // At 2.0 against 1.236 there is a difference again, but with No everywhere neither the price
    // nor the number of acts may change.
    const int t2 = parvietota(2.0);
    ParvParcenotNesakritibas(d, t2, d.LietotajaVards, [](const QString&) { return false; });
    EXPECT_NEAR(skaitlis(QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P"), {{"P", P}}), 1.236,
                1e-9);
    EXPECT_EQ(akti().size(), 2);

    // the same day's act takes the next line
    ParvParcenotNesakritibas(d, t2, d.LietotajaVards,
                             [](const QString& q) { return q.contains(QStringLiteral("Sūtītājs")); });
    EXPECT_EQ(akti(), (QStringList{"A:        13:2", "B:        14:0"}));
}

// With X9 among the numbers, counting starts from 1 although 12 is there too, and the user is told
// through zina.
TEST_F(ParvCenuParbaudeTest, AnUnreadableNumberStartsAgainFromOne) {
    izpildit(
        QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS, NR_PAVADZ) VALUES (:N, '2025-01-01', 'X9')"),
        {{"N", A}});
    QString zina;
    const int a = GetParcenAkts(d, B, QDate(2026, 3, 1), d.LietotajaVards, &zina);
    EXPECT_GT(a, 0);
    EXPECT_TRUE(zina.startsWith(QStringLiteral("Tiks piešķirts pārcenošanai autonumurs !!!")))
        << zina.toStdString();
    EXPECT_EQ(akti(), QStringList{"B:         1:0"});
    // Asking again for the same department and day returns the existing act instead of numbering a
    // new one; the message argument may be left out.
    EXPECT_EQ(GetParcenAkts(d, B, QDate(2026, 3, 1), d.LietotajaVards), a);
}

// The report lists the lines that differ in cents; the question after its preview comes only to a
// user with the new right of repricing acts and not where prices are kept per department.
TEST_F(ParvCenuParbaudeTest, ReportListsTheLinesAndAsksOnlyWhenItMay) {
    // 1.236 is 1.24 in cents and gets listed; 1.234 is 1.23, the same as the goods list, and does
    // not.
    const int t = galva();
    rinda(t, P, 1, 1.236 / 1.21);
    rinda(t, P, 2, 1.234 / 1.21);
    commit();
    const auto f = parvForma<TPrCenuParbaude>();
    f->UzstaditParametru(QStringLiteral("PavadzISN"), t);
    const rep::Document doc = f->QuickRep1.prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/cenu_parbaude.dump"));
    EXPECT_EQ(textsOf(doc, QStringLiteral("CENA")), QStringList{"1.236"});
    EXPECT_EQ(textsOf(doc, QStringLiteral("QRLabel1")), QStringList{"CENU NESAKRITĪBAS PAR PAVADZĪMI NR"});

    const struct {
        const char* kas;
        const char* lietotajs;
        const char* tiesibas;
        bool cenasSar;
        int jautajumi; // the question and, after Yes, one per department
    } cases[] = {
        {"no right", "JANIS", "14_TTFF", false, 0},
        {"per-department prices", "ADMIN", "", true, 0},
        {"right", "JANIS", "14_TTTF", false, 1},
    };
    // The order of the cases matters: the last one leaves its question for the check after the
    // loop, and its user and rights for the run with Yes.
    for (const auto& x : cases) {
        SCOPED_TRACE(x.kas);
        d.LietotajaVards = QString::fromLatin1(x.lietotajs);
        d.LietotajaTiesibas = QString::fromLatin1(x.tiesibas);
        d.PARDCENASAR = x.cenasSar;
        zinas.clear();
        // No to the first question ends it there, so a permitted case shows exactly one message.
        zinas.answers = {ui::No};
        ParvPiedavatParcenosanu(d, t, d.FirmasDati(), d.LietotajaVards);
        EXPECT_EQ(zinas.shown.size(), x.jautajumi);
    }
    EXPECT_EQ(zinas.shown.value(0), QStringLiteral("Vai veikt pārcenošanu un preču saraksta cenu maiņu ?"));
    // Yes, then No for every department: nothing changes
    zinas.clear();
    // Only the first answer is queued as Yes. More than two messages means that question plus at
    // least two departments.
    zinas.answers = {ui::Yes};
    ParvPiedavatParcenosanu(d, t, d.FirmasDati(), d.LietotajaVards);
    EXPECT_GT(zinas.shown.size(), 2);
    EXPECT_DOUBLE_EQ(skaitlis(QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P"), {{"P", P}}),
                     1.23);
    d.LietotajaVards = QStringLiteral("ADMIN");
    d.PARDCENASAR = false;
}

} // namespace
