#include "Klasifikatori/klasifikators/KlasifikatorsForm.h"
#include "platform/db/Sql.h"
#include "tests/app/klerks/KlerkaFixture.h"

// The certificates list from the main menu: a new certificate through its own card, then a copy of
// it stored as the card opens.
TEST_F(KlerkaDiena, CertificateCardFromTheClassifierList) {
    auto* l = Atvert<TKlasifikators>(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Sertifikāti")});
    ASSERT_TRUE(l);
    testlib::Window w = klerks.on(l);
    klerks.inDialog([](testlib::Window& k) {
        EXPECT_EQ(k.widget()->windowTitle(), QStringLiteral("Sertifikāta dati"));
        EXPECT_EQ(testlib::clippedTexts(k.widget()), QStringList());
        k.type("GNOS", "MILTI 2026-12");
        k.type("UZLIME1", "A-1");
        k.press("btSave");
    });
    w.press("btNew");
    const int jauns = db::scalar<int>(c(), "SELECT ISN FROM N_SERTIF WHERE GNOS = 'MILTI 2026-12'");
    ASSERT_GT(jauns, 1);
    klerks.inDialog([](testlib::Window& k) {
        EXPECT_EQ(k.text("UZLIME1"), QStringLiteral("A-1"));
        k.press("btClose");
    });
    w.press("btKopet");
    EXPECT_EQ(db::scalar<int>(
                  c(), "SELECT COUNT(*) FROM N_SERTIF WHERE GNOS = 'MILTI 2026-12' AND UZLIME1 = 'A-1'"),
              2);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
