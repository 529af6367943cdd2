#include "documents/pasutijumi/PasutijumuSutisana.h"
#include <gtest/gtest.h>

namespace {

TEST(PasutijumuSutisana, OneShowsTheSenderSeveralGoUnattendedNoneIsRefused) {
    using S = IPasutijumuDokumentuSutitaji;
    IerakstitDokumentuSutisanu s;
    s.kluda = [](int p) { return p != 11 ? QStringLiteral("nav adreses") : QString(); };
    QStringList zinas;
    const auto zinot = [&zinas](const QString& z) { zinas << z; };
    EXPECT_FALSE(SutitPasutijumus(s, S::Epasts, {}, {}, zinot));
    EXPECT_EQ(zinas, QStringList{"Nav iezīmēti pasūtījumi, kam sūtīt !!!"});
    EXPECT_TRUE(s.darbi.isEmpty());
    zinas.clear();
    EXPECT_TRUE(SutitPasutijumus(s, S::Whatsapp, {7}, {}, zinot));
    EXPECT_TRUE(SutitPasutijumus(s, S::Epasts, {12, 11, 13}, {}, zinot));
    EXPECT_EQ(s.darbi, QStringList({"Radit 2 7", "Sutit 1 12", "Sutit 1 11", "Sutit 1 13"}));
    // the refused ones in one message, each by the number the sender names it by
    EXPECT_EQ(zinas, QStringList{"Nav nosūtīti:\n12: nav adreses\n13: nav adreses"});
    // a user the sent mark refuses is told once and nothing is sent, however many are marked
    zinas.clear();
    s.darbi.clear();
    s.atteikums = QStringLiteral("Jums nav tiesību labot pasūtījumus !!!");
    EXPECT_FALSE(SutitPasutijumus(s, S::Epasts, {12, 11, 10}, {}, zinot));
    EXPECT_EQ(zinas, QStringList{"Jums nav tiesību labot pasūtījumus !!!"});
    EXPECT_TRUE(s.darbi.isEmpty());
}

} // namespace
