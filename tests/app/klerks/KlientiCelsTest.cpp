#include "KlerkaFixture.h"
#include "platform/db/Sql.h"

// The clients list as a clerk works it: find the client by a part of its name, open its card, change
// its discount and telephone, save, and the list shows the change.
TEST_F(KlerkaDiena, ClientFoundChangedAndListed) {
    QWidget* saraksts =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")});
    ASSERT_TRUE(saraksts);
    testlib::Window s = klerks.on(saraksts);
    s.type(QStringLiteral("shKlientiFind"), QStringLiteral("Skola"), false)
        .enter(QStringLiteral("shKlientiFind"));
    EXPECT_EQ(s.rows(QStringLiteral("grdKlienti")), 1);
    EXPECT_EQ(s.cell(0, QStringLiteral("Nosaukums"), QStringLiteral("grdKlienti")),
              QStringLiteral("SIA Skola Plus"));

    klerks.inDialog([](testlib::Window& karte) {
        karte.type(QStringLiteral("edATLAIDE"), QStringLiteral("7.5"));
        karte.type(QStringLiteral("edMOBTELEFONS"), QStringLiteral("+37120000005"));
        karte.press(QStringLiteral("btSave"));
    });
    s.press(QStringLiteral("Klienta rekvizīti"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT ATLAIDE FROM N_KLIENT WHERE ISN = 6"), 7.5);
    const int r = s.findRow(QStringLiteral("SIA Skola Plus"), QStringLiteral("grdKlienti"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(s.cell(r, QStringLiteral("Mobilais telefons"), QStringLiteral("grdKlienti")),
              QStringLiteral("+37120000005"));
}
