#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/ui/Grid.h"

namespace {

// The waybill commands that act on the current waybill, and the page buttons.
const QStringList itRindai = {QStringLiteral("Kopēt"), QStringLiteral("Labot"), QStringLiteral("Dzēst"),
                              QStringLiteral("Drukāt"), QStringLiteral("Drukāt čeku")};

bool itIeslegta(QWidget* w, const QString& k) {
    return testlib::enabledCommands(w).contains(k);
}

} // namespace

// With the demonstration firm's waybills the commands on the current waybill work; the list is one
// page, so neither page button has a page to go to, and the status line holds no "empty" text.
TEST_F(KlerkaDiena, SalesRegisterWithWaybillsOffersTheirCommands) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    ASSERT_GT(w.rows(QStringLiteral("grdO_PAVOUT")), 0);
    w.clickRow(0, QStringLiteral("grdO_PAVOUT"));
    for (const QString& k : {QStringLiteral("Labot"), QStringLiteral("Dzēst"), QStringLiteral("Drukāt")})
        EXPECT_TRUE(itIeslegta(r, k)) << k.toStdString();
    EXPECT_FALSE(itIeslegta(r, QStringLiteral("Nākošie")));
    EXPECT_FALSE(itIeslegta(r, QStringLiteral("Iepriekšējie")));
    EXPECT_FALSE(w.status().contains(ui::Grid::kNoRows));
    EXPECT_FALSE(w.status().contains(ui::Grid::kNoMatch));
}

// On an empty register every command on a waybill is grey and the status line says why.
TEST_F(KlerkaDiena, SalesRegisterWithoutWaybillsGreysTheirCommandsAndSaysWhy) {
    for (const char* t : {"O_PRCOUT", "O_PAVOUT"}) {
        db::Query q(c(), QStringLiteral("DELETE FROM ") + QLatin1String(t));
        q.exec();
    }
    c().shared().commitRetaining();
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    ASSERT_EQ(w.rows(QStringLiteral("grdO_PAVOUT")), 0);
    for (const QString& k : itRindai + QStringList{QStringLiteral("Nākošie"), QStringLiteral("Iepriekšējie")})
        EXPECT_FALSE(itIeslegta(r, k)) << k.toStdString();
    EXPECT_TRUE(itIeslegta(r, QStringLiteral("Jauns")));
    EXPECT_TRUE(w.status().contains(ui::Grid::kNoRows) || w.status().contains(ui::Grid::kNoMatch))
        << w.status().toStdString();
}
