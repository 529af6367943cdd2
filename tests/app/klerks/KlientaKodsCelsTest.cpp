#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"

// A demonstration client chosen by typing its code into a new header's "Kods", as the clerk does in the
// sales register and in the orders: the demonstration clients belong to no client group, and are found.
TEST_F(KlerkaDiena, ClientCodeTypedChoosesADemoClient) {
    {
        auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(w.text(QStringLiteral("shPircejs")), QStringLiteral("Kafejnīca Rīts"));
    }
    {
        auto* r = Atvert<TPasutijumi>({QStringLiteral("Dati"), QStringLiteral("Pasūtījumi")});
        ASSERT_TRUE(r);
        testlib::Window w = klerks.on(r);
        w.press(QStringLiteral("BtNew"));
        w.type(QStringLiteral("ShIdKods"), QStringLiteral("SP"));
        EXPECT_EQ(klerks.shown(), QStringList());
        EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("SIA Skola Plus"));
    }
}
