/*
 * Drives two payment dialogs against the demo database: a list of waybills to pay and a prompt for
 * a waybill number. The test takes two unpaid waybills and the second one's paid sum, lets the
 * dialog write, then reads both rows again. Handlers are queued with inDialog before showModal,
 * which returns only once the dialog has closed.
 */
#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/PZDialogi.h"
#include "platform/db/Sql.h"
#include <QLineEdit>
#include <QListWidget>

// Two unpaid demo waybills offered for payment, the first ticked and its client's name longer than
// forty characters: only it gets paid, by its own key. Then a new waybill number asked, refused
// while empty.
TEST_F(KlerkaDiena, TickedWaybillPaidAndANewNumberAsked) {
    Galvenais();
    std::vector<std::pair<qint64, int>> pz;
    {
        // The order by key makes the same two waybills come up on each run; one owing 1.00 or less
        // is left out.
        db::Query q(c(), QStringLiteral("SELECT FIRST 2 ISN, ISKLIENT FROM O_PAVOUT WHERE KOPSUMMA - "
                                        "COALESCE(APMAKS_SUM, 0) > 1 ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            pz.emplace_back(q.field(0).asInt64(), q.field(1).asInt());
    }
    ASSERT_EQ(pz.size(), 2u);
    const auto samaksats = [&](qint64 p) {
        return db::scalar<double>(
            c(), QStringLiteral("SELECT COALESCE(APMAKS_SUM, 0) FROM O_PAVOUT WHERE ISN = :P"), {{"P", p}});
    };
    // This waybill may already be partly paid, so it is compared with its earlier sum and not with
    // zero.
    const double otraPirms = samaksats(pz[1].first);
    auto* d = GetPZIzveleApmaksai(forma.get(), z->dati);
    d->Pievienot(QString(45, QLatin1Char('K')), pz[0].first, true);
    d->Pievienot(QStringLiteral("Otrs"), pz[1].first, false);
    // The key is right-aligned in ten characters, so 12 becomes eight blanks and "12", still whole
    // after the 45-letter name.
    EXPECT_TRUE(d->Saraksts->item(0)->text().endsWith(QStringLiteral("%1").arg(pz[0].first, 10)));
    klerks.inDialog([&](testlib::Window& w) {
        EXPECT_EQ(w.widget()->windowTitle(), QStringLiteral("Izvēlaties apmaksājamās pavadzīmes"));
        EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(w.widget()), QStringList());
        w.press(QStringLiteral("Apmaksāt izvēlētos"));
    });
    d->showModal(forma.get());
    EXPECT_NEAR(samaksats(pz[0].first),
                db::scalar<double>(c(), QStringLiteral("SELECT KOPSUMMA FROM O_PAVOUT WHERE ISN = :P"),
                                   {{"P", pz[0].first}}),
                0.005);
    EXPECT_DOUBLE_EQ(samaksats(pz[1].first), otraPirms);

    auto* n = GetGetPZNumurs(forma.get());
    klerks.inDialog([&](testlib::Window& w) {
        EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
        w.press(QStringLiteral("OK"));
        // The refusal left the window open, so the same handler can go on and type a number.
        EXPECT_TRUE(w.widget()->isVisible());
        w.type(QStringLiteral("shNumurs"), QStringLiteral("A-17"));
        w.press(QStringLiteral("OK"));
    });
    EXPECT_EQ(n->showModal(forma.get()), int(QDialog::Accepted));
    EXPECT_EQ(n->shNumurs->text(), QStringLiteral("A-17"));
    EXPECT_EQ(klerks.shown(), QStringList{"Pavadzīmes numurs nedrīkst būt tukšs !!!"});
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
