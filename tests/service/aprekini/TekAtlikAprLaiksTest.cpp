#include "app/AutomatiskieProcesi.h"
#include "platform/registry/RegKey.h"
#include "service/aprekini/TekAtlikAprForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QLineEdit>

// The daily recount's hour in "Aprēķinu serviss" shows as the hours are kept (" 8:00", never "8_:00"),
// is kept so when the window goes, reads back as that hour for the shell's timer, and an hour an older
// save kept without its blank shows the same way.
TEST_F(KlerkaDiena, TheDailyRecountsHourShowsAndIsKeptWithItsBlank) {
    auto* w = Atvert<TTekAtlikApr>({QStringLiteral("Serviss"), QStringLiteral("Aprēķinu serviss")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shTekAtlikPlkst->displayText(), QStringLiteral(" 8:00"));
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    delete w;
    const auto kept = [] {
        reg::RegKey r;
        return r.openKey(reg::root() + QStringLiteral("\\TekAtlikApr"), false)
                   ? r.readString(QStringLiteral("TekAtlikAutoPlkst"))
                   : QString();
    };
    EXPECT_EQ(kept(), QStringLiteral(" 8:00"));
    EXPECT_EQ(TAutomatiskieProcesi::LaiksNoTeksta(kept()), QTime(8, 0));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\TekAtlikApr"), true));
        r.writeString(QStringLiteral("TekAtlikAutoPlkst"), QStringLiteral("9:30"));
    }
    w = Atvert<TTekAtlikApr>({QStringLiteral("Serviss"), QStringLiteral("Aprēķinu serviss")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shTekAtlikPlkst->displayText(), QStringLiteral(" 9:30"));
    delete w;
    EXPECT_EQ(kept(), QStringLiteral(" 9:30"));
}
