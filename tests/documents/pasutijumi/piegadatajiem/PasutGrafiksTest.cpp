/*
 * Checks the list of supplier order schedules against a test database: the date a schedule row
 * gets, its status per assortment department, the filters, the refusals before an automatic order,
 * and the CSV text. The fixture's helpers write schedule rows and orders, and a test passes a
 * selection to VeidotGrafikaSarakstu and compares the rows it gives back. The selection carries
 * its own current time, so the results do not depend on the day the tests run.
 */
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksDati.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"
#include "tests/testlib/Golden.h"
#include <QFile>
#include <map>

// Two assortment departments (A, B), a head department H; the week of Monday 14.12.2026.
class PasutGrafiks : public PiegadatajuVide {
protected:
    // The base goes first, since the statements use its database and departments. A and B are
    // marked with SORTIMENTS and become columns of the list; H gets only GALV_NODALA, so it is no
    // column, yet its orders count for A and B.
    void SetUp() override {
        PiegadatajuVide::SetUp();
        izpildit("UPDATE N_DEPART SET SORTIMENTS='T' WHERE ISN IN (:A, :B)", {{"A", nodA}, {"B", nodB}});
        nodH = ievietot("INSERT INTO N_DEPART (GNOS, GALV_NODALA) VALUES ('Centrs', 'T')");
        commit();
    }
    // Adds a schedule row and gives back its ISN. As the tests use it, veids 0 is monthly, 1
    // daily, 2 weekly and 3 even weeks; diena is the day of the month or the weekday, Monday being
    // 1. With no nodalas the row covers A and B: keys 5 and 6 give |5|6|.
    int grafiks(int klients, int veids, int diena, const QString& laiks = "10:00",
                const QString& nodalas = {}, const QString& piegade = "Auto") {
        return ievietot(
            "INSERT INTO N_KLPASGRAF (ISKLIENT, TERMINS_FLAG, DIENA_DATUMS, PASUT_LAIKS, NODALAS, "
            "PIEGAD_VEIDS, KOMENTARS) VALUES (:K, :T, :D, :L, :N, :P, 'Zvanīt\nvakarā')",
            {{"K", klients},
             {"T", veids},
             {"D", diena},
             {"L", laiks},
             {"N", nodalas.isEmpty() ? QStringLiteral("|%1|%2|").arg(nodA).arg(nodB) : nodalas},
             {"P", piegade}});
    }
    // An order made from a schedule row.
    int pasutits(int klients, int nodala, const QDate& d, int grafiks, const QString& kol = {}) {
        // The link to the schedule row is its ISN written as text into APMNOTEIKUMI; the list
        // finds a row's orders by it, not by the client.
        const int h = pasutijums("G", d, "ISKLIENT=:K2, ISNODALA=:N2, APMNOTEIKUMI=:G2",
                                 {{"K2", klients}, {"N2", nodala}, {"G2", QString::number(grafiks)}});
        if (!kol.isEmpty()) izpildit("UPDATE O_PASPAV SET " + kol + " WHERE ISN=:H", {{"H", h}});
        return h;
    }
    GrafikaAtlase atlase(const QDate& lidz = QDate(2026, 12, 20)) {
        GrafikaAtlase a;
        a.No = QDate(2026, 12, 14);
        a.Lidz = lidz;
        a.IsNodala = nodA;
        a.Tagad = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
        return a;
    }
    // "client date" per listed row
    static QStringList rindas(const GrafikaSaraksts& s) {
        QStringList r;
        for (const GrafikaSarakstaRinda& x : s.Rindas)
            r << x.KLIENTS + QLatin1Char(' ') + x.NextPasutDatums.toString(QStringLiteral("dd.MM"));
        return r;
    }
    // One digit per department, in the order of the list's Nodalas: 35 means status 3 in A and 5
    // in B.
    static QString statusi(const GrafikaSarakstaRinda& r) {
        QString t;
        for (int s : r.STATUS_FLAG)
            t += QString::number(s);
        return t;
    }
    int nodH = 0;
};

TEST_F(PasutGrafiks, NextDatesPerRegularityEachRowOnceInThePeriod) {
    grafiks(k1, 1, 0);  // every day: the period's first day
    grafiks(k2, 2, 5);  // weekly on Friday
    grafiks(k3, 0, 10); // monthly on the 10th: gone by in December, not moved to January
    grafiks(k3, 0, 16, "09:00");
    grafiks(k1, 3, 3); // even weeks on Wednesday: week 51 is odd, so the 23rd
    commit();
    // The rows come by order time, then client, then date. The 09:00 row of the 16th leads the
    // 10:00 rows, and in the longer period Alfa's 23.12 stands before Beta's 18.12.
    EXPECT_EQ(rindas(VeidotGrafikaSarakstu(c(), atlase())),
              (QStringList{"Beta filiāle 16.12", "Alfa SIA 14.12", "Beta SIA 18.12"}));
    EXPECT_EQ(rindas(VeidotGrafikaSarakstu(c(), atlase(QDate(2026, 12, 31)))),
              (QStringList{"Beta filiāle 16.12", "Alfa SIA 14.12", "Alfa SIA 23.12", "Beta SIA 18.12"}));
}

TEST_F(PasutGrafiks, StatusesPerDepartment) {
    const QDate d(2026, 12, 14);
    const int g1 = grafiks(k1, 1, 0, "08:00");
    const int g2 = grafiks(k2, 1, 0, "10:00");
    const int g3 = grafiks(k3, 1, 0, "14:00");
    const int g4 = grafiks(k3, 1, 0, "nezinu"); // unreadable: due at the day's end
    pasutits(k1, nodA, d, g1, "FTP_DATUMS='14.12.2026 09:30'");
    pasutits(k1, nodB, d, g1, "ATKR_FLAG=4, FTP_DATUMS='31.12.1899'");
    pasutits(k2, nodA, d, g2);
    pasutits(k2, nodB, d, g1); // another row's order: not this row's
    pasutits(k3, nodH, d, g4); // a combined order at the head department
    commit();
    GrafikaSaraksts s = VeidotGrafikaSarakstu(c(), atlase());
    ASSERT_EQ(s.Nodalas.size(), 2u); // the head department is no assortment department
    EXPECT_EQ(s.Nodalas[0].ISN, nodA);
    ASSERT_EQ(s.Rindas.size(), 4u);
    std::map<int, QString> pec;
    for (const GrafikaSarakstaRinda& r : s.Rindas)
        pec[r.ISN] = statusi(r);
    // g1 was sent at 09:30 in A (3) and has ATKR_FLAG 4 in B (5). g2 is made in A (1) but late in
    // B (2), as 10:00 has passed by noon. g3 waits for 14:00 (0), untouched by the same client's
    // order for g4, which counts as combined (4) in both departments.
    EXPECT_EQ(pec[g1], "35");
    EXPECT_EQ(pec[g2], "12");
    EXPECT_EQ(pec[g3], "00");
    EXPECT_EQ(pec[g4], "44");
    EXPECT_EQ(s.Rindas[0].REAL_LAIKS[0], QDateTime(d, QTime(9, 30)));
    EXPECT_EQ(GrafikaStatussTeksts(2), "Nokavēts");

    // a day gone by is late at any hour; the filter looks at the first department only
    GrafikaAtlase a = atlase();
    a.Tagad = QDateTime(QDate(2026, 12, 15), QTime(7, 0));
    // Statuss is one above the status code: 3 picks code 2, and 2 picks code 1. Row g2 is late in
    // B yet does not show up for 3, because its first department has the order.
    a.Statuss = 3; // "Nokavēts"
    s = VeidotGrafikaSarakstu(c(), a);
    ASSERT_EQ(s.Rindas.size(), 1u);
    EXPECT_EQ(s.Rindas[0].ISN, g3);
    a.Statuss = 2; // "Izveidots"
    s = VeidotGrafikaSarakstu(c(), a);
    ASSERT_EQ(s.Rindas.size(), 1u);
    EXPECT_EQ(s.Rindas[0].ISN, g2);
}

TEST_F(PasutGrafiks, ConditionsKeepTheWindowsDepartmentBesideTheChosen) {
    const int nodC = ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Cits', 'T')");
    const int tikaiB = grafiks(k1, 1, 0, "10:00", QStringLiteral("|%1|").arg(nodB), "Kuģis 'Rīga'");
    const int tikaiC = grafiks(k2, 1, 0, "10:00", QStringLiteral("|%1|").arg(nodC));
    // a key holding another's digits is no match
    const int lidzigs = grafiks(k3, 1, 0, "10:00", QStringLiteral("|%1%1|").arg(nodB));
    commit();
    const auto kas = [](const GrafikaSaraksts& s) {
        QList<int> r;
        for (const GrafikaSarakstaRinda& x : s.Rindas)
            r << x.ISN;
        std::sort(r.begin(), r.end());
        return r;
    };
    GrafikaAtlase a = atlase();
    EXPECT_EQ(kas(VeidotGrafikaSarakstu(c(), a)), (QList<int>{tikaiB, tikaiC, lidzigs}));
    EXPECT_EQ(VeidotGrafikaSarakstu(c(), a).Nodalas.size(), 3u);

    // izvele 2 goes with one department and 1 with a marked set. No row here names A, so only the
    // column count shows that A is kept: B and C marked give three columns.
    struct Gadijums {
        int izvele;
        std::vector<int> nodalas;
        QList<int> rindas;
        size_t kolonnas;
    } const gadijumi[] = {
        {2, {nodB}, {tikaiB}, 2},              // B and the window's A
        {2, {nodC}, {tikaiC}, 2},              // C and A
        {1, {}, {tikaiB, tikaiC, lidzigs}, 3}, // nothing marked: no condition
        {1, {nodB, nodC}, {tikaiB, tikaiC}, 3},
    };
    for (const Gadijums& g : gadijumi) {
        a.NodaluIzvele = g.izvele;
        a.Nodalas = g.nodalas;
        const GrafikaSaraksts s = VeidotGrafikaSarakstu(c(), a);
        EXPECT_EQ(kas(s), g.rindas) << g.izvele;
        EXPECT_EQ(s.Nodalas.size(), g.kolonnas) << g.izvele;
    }
    // delivery kinds go in as values; a chosen client
    a = atlase();
    a.PiegadVeidi = QStringList{"Kuģis 'Rīga'   "};
    EXPECT_EQ(kas(VeidotGrafikaSarakstu(c(), a)), QList<int>{tikaiB});
    a = atlase();
    a.Klients = k2;
    EXPECT_EQ(kas(VeidotGrafikaSarakstu(c(), a)), QList<int>{tikaiC});
    // the assortment choice keeps clients with goods in the window's department's assortment
    izpildit("INSERT INTO O_SORTIMENTS (FLAG, ISPRGRUPA_PRECE, ISNODALA) VALUES (2, :P, :N)",
             {{"P", px}, {"N", nodA}});
    a = atlase();
    // The row kept names only department C: the assortment looked at is that of IsNodala, here A,
    // not that of the row's departments.
    a.Virsel = true;
    EXPECT_EQ(kas(VeidotGrafikaSarakstu(c(), a)), QList<int>{tikaiC}); // X is supplier 2's
}

TEST_F(PasutGrafiks, TheGateOfThePreparation) {
    const QDate d(2026, 12, 14);
    const int g1 = grafiks(k1, 1, 0, "23:00");
    const int g2 = grafiks(k2, 1, 0, "08:00");
    const int g3 = grafiks(k3, 1, 0, "23:00");
    pasutits(k3, nodH, d, g3);
    commit();
    const GrafikaSaraksts s = VeidotGrafikaSarakstu(c(), atlase());
    const auto rinda = [](const GrafikaSaraksts& x, int g) {
        return *std::find_if(x.Rindas.begin(), x.Rindas.end(), [&](const auto& r) { return r.ISN == g; });
    };
    EXPECT_EQ(GrafikaSagatavotAtteikums(c(), s, rinda(s, g1), nodA), QString());
    EXPECT_EQ(GrafikaSagatavotAtteikums(c(), s, rinda(s, g2), nodA),
              "Pasūtījuma veidošana ir nokavēta, automātiski sagatavot nedrīkst !!!");
    EXPECT_EQ(GrafikaSagatavotAtteikums(c(), s, rinda(s, g3), nodA),
              "Izveidots kopējais pasūtījums, automātiski sagatavot nedrīkst !!!");
    EXPECT_TRUE(GrafikaSagatavotAtteikums(c(), s, rinda(s, g1), nodH).endsWith("trūkst nodaļa : Centrs"));
    // made since the list was built: the order itself is looked for
    pasutits(k1, nodA, d, g1);
    EXPECT_EQ(GrafikaSagatavotAtteikums(c(), s, rinda(s, g1), nodA),
              QStringLiteral("Pasūtījums jau izveidots !!!"));
    // a made order on the list
    const GrafikaSaraksts s2 = VeidotGrafikaSarakstu(c(), atlase());
    // The new list already carries the made status, so the text differs from the one above, where
    // the old list s showed no order and the database was asked.
    EXPECT_EQ(GrafikaSagatavotAtteikums(c(), s2, rinda(s2, g1), nodA),
              "Pasūtījums jau sagatavots, otreiz automātiski nevar sagatavot !!!");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", d}});
    // The old list is used again: the order exists, yet the locked day is reported, so that check
    // comes before the search for the order.
    EXPECT_EQ(GrafikaSagatavotAtteikums(c(), s, rinda(s, g1), nodA),
              "Datums ir bloķēts, datus ievadīt nedrīkst !!!");
}

TEST(PasutGrafiksCsv, EqualsTheGoldenFile) {
    const QByteArray t =
        GrafikaCsv({"Datums", "Klients", "Statuss-Rīga"}, {{"14.12.2026", "Ēdelveiss SIA", "Nokavēts"},
                                                           {"15.12.2026", "Zvanīt\nvakarā", "Izveidots\rvēl"},
                                                           {"16.12.2026", "", "O'Brien"}});
    QFile f(testlib::sourceDir() + QStringLiteral("/tests/documents/pasutijumi/piegadatajiem/grafiks.csv"));
    // Opened without text mode and compared as bytes, so encoding, line ends and the treatment of
    // breaks inside cells all have to agree.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(t, f.readAll());
}
