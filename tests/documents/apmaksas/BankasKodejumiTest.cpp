/*
 * Checks adding, removing and listing the codes that lead to a client and a project, which are
 * stored together as one text with a line for each code. Adding and removing return an empty
 * string on success and a message on refusal, so the tests look at emptiness and then read the
 * stored text back.
 */
#include "documents/apmaksas/BankasKodejumi.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"

#include <gtest/gtest.h>

using BankasKodejumi = ApmaksuVide;

// Add, remove among similar codes, refused codes, the list line.
TEST_F(BankasKodejumi, PievienotUnDzest) {
    EXPECT_TRUE(PievienotKodejumu(c(), d.LietotajaDati(), "XAB", pircejs, 1).isEmpty());
    EXPECT_TRUE(PievienotKodejumu(c(), d.LietotajaDati(), "AB", pircejs2, 0).isEmpty());
    EXPECT_TRUE(PievienotKodejumu(c(), d.LietotajaDati(), "C", piegadatajs, 7).isEmpty());
    // Project 0 is written as an empty field, as the line for "AB" shows.
    const QString visi = QString("XAB|%1|1|\nAB|%2||\nC|%3|7|\n").arg(pircejs).arg(pircejs2).arg(piegadatajs);
    EXPECT_EQ(LasitKodejumuTekstu(c()), visi);
    // The bar and the line break separate fields and entries in the stored text, so a code holding
    // either would split its own entry.
    for (const char* slikts : {"", "A|B", "A\nB"})
        EXPECT_FALSE(PievienotKodejumu(c(), d.LietotajaDati(), slikts, pircejs, 1).isEmpty()) << slikts;
    EXPECT_FALSE(PievienotKodejumu(c(), d.LietotajaDati(), "D", 0, 1).isEmpty());
    EXPECT_EQ(LasitKodejumuTekstu(c()), visi);

    // The list line is padded to 100 characters, and KodsNoRindas has to get "AB" back out of it.
    // "XAB" must survive the removal although it contains "AB".
    const QString rinda = KodejumaRinda("AB", "P2", "");
    EXPECT_EQ(rinda.size(), 100);
    EXPECT_TRUE(DzestKodejumu(c(), d.LietotajaDati(), KodsNoRindas(rinda)).isEmpty());
    EXPECT_EQ(LasitKodejumuTekstu(c()), QString("XAB|%1|1|\nC|%2|7|\n").arg(pircejs).arg(piegadatajs));
    const QList<Kodejums> k = KodejumiNoTeksta(LasitKodejumuTekstu(c()));
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[1].kods, "C");
    EXPECT_EQ(k[1].klients, piegadatajs);
    EXPECT_EQ(k[1].projekts, 7);
}

// Two workstations adding: the later one sees the earlier entry, and one that meets an unfinished
// change is told so and loses nothing.
TEST_F(BankasKodejumi, DiviSavienojumi) {
    auto otrs = db::Connection::attach(c().params());
    EXPECT_TRUE(PievienotKodejumu(c(), d.LietotajaDati(), "A", pircejs, 0).isEmpty());
    EXPECT_TRUE(PievienotKodejumu(*otrs, d.LietotajaDati(), "B", pircejs2, 0).isEmpty());
    {
        // Appending an empty string alters no text, yet the row stays locked by this transaction
        // until the commit below.
        db::Query q(c(), "UPDATE N_ISI2 SET APM_KODEJUMS = APM_KODEJUMS || ''");
        q.exec(); // an unfinished change of the first workstation
        EXPECT_FALSE(PievienotKodejumu(*otrs, d.LietotajaDati(), "C", pircejs, 0).isEmpty());
        commit();
    }
    EXPECT_TRUE(PievienotKodejumu(*otrs, d.LietotajaDati(), "C", pircejs, 0).isEmpty());
    EXPECT_EQ(LasitKodejumuTekstu(c()), QString("A|%1||\nB|%2||\nC|%1||\n").arg(pircejs).arg(pircejs2));
}
