#include "common/data/Vaicajumi.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/parvietosana/ParvVide.h"

namespace {

class ParvKopesanaTest : public ParvVide {
protected:
    QStringList kopijasRindas(int isn) {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT K.ARTIKULS, L.DAUDZUMS, L.CENA, L.PARD_CENA, L.ISSERTIF FROM "
                                   "O_PARPRC L JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE L.ISPARVPAV = :H "
                                   "ORDER BY L.ISN"));
        q.setParam(u"H", isn);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3/%4 s%5")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asInt());
        return r;
    }
};

TEST_F(ParvKopesanaTest, CopyNumbers) {
    const struct {
        const char* avots;
        const char* kopija;
    } cases[] = {{" PZ-00012 ", "PZ-00012-KOPIJA"},
                 {"PZ-000123", "PZ-000123-KOPIJ"},
                 {"ABCDEFGHIJKL", "ABCDEFGHIJKL-KO"},
                 {"", "-KOPIJA"}};
    for (const auto& x : cases)
        EXPECT_EQ(ParvKopijasNumurs(QString::fromLatin1(x.avots)), QString::fromLatin1(x.kopija)) << x.avots;
}

// Lines by the stock left: a line needs 0.001 more than its quantity; one goods item twice takes the
// stock the first copy left; a service is always copied. The copy is approved, moves stock as typed
// lines do and logs after its commit; the skipped lines are listed.
TEST_F(ParvKopesanaTest, CopyByStockMargin) {
    const int Q = prece(QStringLiteral("ART2"));
    const int S = prece(QStringLiteral("SERV"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PAKALPOJ='T' WHERE ISN=:P"), {{"P", S}});
    sanemt(Q, A, 10.001, QDate(2026, 1, 5));
    parrekinat();
    const int t = galva(QStringLiteral("PZ-1"));
    // A holds 10 of P and 10.001 of Q; the source takes 3 of P twice and 5 of Q, leaving 4 and 5.001
    rinda(t, P, 3, 2, 1);
    rinda(t, P, 3, 2, 1);
    rinda(t, Q, 5, 3, 1.5);
    rinda(t, S, 1, 9, 0);
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_SERIJA='X', DARIJUMAVEIDS='Y' WHERE ISN=:H"), {{"H", t}});
    commit();
    const int operacijas = int(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS")));

    const ParvKopija k = ParvKopet(d, t, {}, d.LietotajaVards, d.AutoSavienojums());
    ASSERT_GT(k.Isn, 0) << k.Zinojums.toStdString();
    EXPECT_EQ(kopijasRindas(k.Isn), QStringList({"ART1 3 1/2 s1", "ART2 5 1.5/3 s1", "SERV 1 0/9 s1"}));
    EXPECT_EQ(k.Izlaistas, QStringList{"ART1: 3"});
    const ParvGalva g = ParvLasitGalvu(GalvenaisSavienojums(d), k.Isn);
    EXPECT_EQ(g.Numurs, QStringLiteral("PZ-1-KOPIJA"));
    EXPECT_EQ(g.Nelegaliz, QStringLiteral("F"));
    EXPECT_EQ(g.Serija, QString());
    EXPECT_EQ(g.DarijumaVeids, QString());
    EXPECT_EQ(g.Datums, QDate(2026, 3, 1));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS")), operacijas + 4);
    // each copied line's own row, with its goods, after the header's
    EXPECT_EQ(skaitlis(QStringLiteral(
                           "SELECT COUNT(*) FROM O_OPERACIJAS O JOIN O_PARPRC L ON L.ISN = O.ISN_BAZE "
                           "AND L.ISPRECE = O.ISPRECE WHERE O.TAUSTINS = 'J' AND O.BAZE = 'O_PARPRC' AND "
                           "O.NUMURS = 'PZ-1-KOPIJA' AND L.ISPARVPAV = :H AND O.DATUMS = '01.03.2026'"),
                       {{"H", k.Isn}}),
              3);
    EXPECT_NEAR(atlikums(Q, A), 0.001, 1e-9);
    saskanoti();
}

TEST_F(ParvKopesanaTest, LockedSourceIsNotCopied) {
    const int t = galva();
    rinda(t, P, 1);
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK='T' WHERE ISN=:H"), {{"H", t}});
    commit();
    const ParvKopija k = ParvKopet(d, t, {}, d.LietotajaVards, d.AutoSavienojums());
    EXPECT_EQ(k.Isn, 0);
    EXPECT_EQ(k.Zinojums, QStringLiteral("Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"));
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV")), 1);
}

// A failure inside the unit leaves neither the header nor any line nor stock moved.
TEST_F(ParvKopesanaTest, FailedCopyLeavesNothing) {
    const int t = galva();
    rinda(t, P, 1);
    rinda(t, P, 2);
    commit();
    const QStringList pirms = krajums();
    izpildit(QStringLiteral("CREATE EXCEPTION PARV_TESTS 'test'"));
    commit();
    izpildit(
        QStringLiteral("CREATE TRIGGER PARV_TESTS_T FOR O_PARPRC BEFORE INSERT AS BEGIN IF (NEW.DAUDZUMS = 2 "
                       "AND EXISTS (SELECT 1 FROM O_PARPAV WHERE ISN = NEW.ISPARVPAV AND NR_PAVADZ "
                       "CONTAINING 'KOPIJA')) THEN EXCEPTION PARV_TESTS; END"));
    commit();
    EXPECT_THROW(ParvKopet(d, t, {}, d.LietotajaVards, d.AutoSavienojums()), core::Error);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPAV")), 1);
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PARPRC")), 2);
    EXPECT_EQ(krajums(), pirms);
}

// Goods-list entries by the stock left: 10 wanted with 9.99995 there goes, with 9.9998 it is listed;
// a service always goes; quantity 0 is skipped and the list ends at the first entry without goods.
TEST_F(ParvKopesanaTest, EntriesFromTheGoodsList) {
    const int Q = prece(QStringLiteral("Q"));
    const int R = prece(QStringLiteral("R"));
    const int S = prece(QStringLiteral("S"));
    izpildit(QStringLiteral("UPDATE N_KLPREC SET PAKALPOJ='T' WHERE ISN=:P"), {{"P", S}});
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS=21"));
    sanemt(Q, A, 9.99995, QDate(2026, 1, 5));
    sanemt(R, A, 9.9998, QDate(2026, 1, 5));
    parrekinat();
    const int t = galva();
    commit();
    QStringList izlaistas;
    EXPECT_EQ(
        ParvNoSaraksta(
            d, ParvRinduGalva(d, t), d.LietotajaVards,
            {{Q, 0, 10, 12.1}, {R, 0, 10, 12.1}, {P, 0, 0, 1}, {S, 0, 500, 2.42}, {0, 0, 1, 1}, {P, 0, 1, 1}},
            &izlaistas),
        QString());
    EXPECT_EQ(kopijasRindas(t), QStringList({"Q 10 0/10 s1", "S 500 0/2 s1"}));
    EXPECT_EQ(izlaistas, QStringList{"R: 10"});
    saskanoti();
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK='T' WHERE ISN=:H"), {{"H", t}});
    EXPECT_EQ(ParvNoSaraksta(d, ParvRinduGalva(d, t), d.LietotajaVards, {{P, 0, 1, 1}}, nullptr),
              QStringLiteral("Pavadzīme ir bloķēta, datus ievadīt nedrīkst !!!"));
}

} // namespace
