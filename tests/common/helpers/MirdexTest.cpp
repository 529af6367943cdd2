/*
 * Feeds LasitMirdex small files held in memory and checks the records, or the error, that come
 * back. Lines are read in order until a blank line or an empty article ends the file; a malformed
 * line before that raises core::Error.
 */
#include "common/helpers/Mirdex.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include <gtest/gtest.h>

TEST(Mirdex, HeadersKindsSeparatorsAndEnd) {
    const QByteArray fails =
        core::toCp1257(u"00001,X,PZ-7,KL 01\r\n"
                       u"00001,A,ART1,2.5,1,25\r\n" // kind field; comma as the decimal separator
                       u"00001,0ART2,3\n"           // no kind field, no price
                       u"00002,D,Ābols,1.5,0.5\n"
                       u"\n"
                       u"00001,1PĒC,1\n");
    const auto r = LasitMirdex(fails, "MIRDEX.BAR");
    // The sixth line gives no record because the blank fifth one ends the file. The size is
    // asserted first, since the elements are indexed below.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].veids, MirdexIeraksts::Veids::Galva);
    EXPECT_EQ(r[0].numurs, "PZ-7");
    EXPECT_EQ(r[0].klientaKods, "KL 01");
    EXPECT_EQ(r[1].artikuls, "ART1");
    EXPECT_DOUBLE_EQ(r[1].daudzums, 2.5);
    ASSERT_TRUE(r[1].cena.has_value());
    // The last two fields, 1 and 25, are joined into one price.
    EXPECT_DOUBLE_EQ(*r[1].cena, 1.25);
    EXPECT_EQ(r[2].artikuls, "0ART2");
    EXPECT_DOUBLE_EQ(r[2].daudzums, 3);
    EXPECT_FALSE(r[2].cena.has_value());
    EXPECT_EQ(r[3].artikuls, QString::fromUtf8("Ābols"));
    // Line numbers count from 1.
    EXPECT_EQ(r[3].rinda, 4);
    EXPECT_EQ(r[3].teksts, QString::fromUtf8("00002,D,Ābols,1.5,0.5"));
}

TEST(Mirdex, EmptyArticleEndsTheFile) {
    const auto r = LasitMirdex("00001,1A,1\n00001,,2\n00001,3A,1\n", "F.BAR");
    ASSERT_EQ(r.size(), 1u);
}

TEST(Mirdex, BadRecordsNameFileAndLine) {
    struct Gadijums {
        const char* fails;
        const char* dala;
    };
    const Gadijums gadijumi[] = {
        {"00001,1A,1\n00001,X,PZ\n", "rindā 2"},     // header cut short
        {"00001,1A\n", "rindā 1"},                   // no quantity
        {"00001,1A,1\n00001,2A,divi\n", "\"divi\""}, // text in the quantity
        {"00001,A,A1,1,lēts\n", "\"lēts\""},         // text in the price
    };
    for (const auto& g : gadijumi) {
        try {
            LasitMirdex(core::toCp1257(QString::fromUtf8(g.fails)), "X.BAR");
            // Reached only when nothing was thrown, which fails the case.
            ADD_FAILURE() << g.fails;
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains("X.BAR")) << e.message().toStdString();
            // Depending on the case, the expected part is the line number or the text that could
            // not be read as a number.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(g.dala))) << e.message().toStdString();
        }
    }
}
