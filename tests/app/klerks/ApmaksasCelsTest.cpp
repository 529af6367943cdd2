#include "KlerkaFixture.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "platform/db/Sql.h"
#include <QTabWidget>

// Paying a sales waybill in Payments as a clerk does: a new payment, the buyer by code, the sum, saved;
// the payment carries its link and the waybill leaves the unpaid list.
TEST_F(KlerkaDiena, PayingASalesWaybillInPayments) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const double parads = db::scalar<double>(c(), "SELECT KOPSUMMA FROM O_PAVOUT WHERE ISKLIENT = 5");
    ASSERT_GT(parads, 0);

    w.press(QStringLiteral("BtNew"));
    EXPECT_TRUE(testlib::disabledCommands(r).contains(QStringLiteral("Jauns")));
    w.type(QStringLiteral("APMAKS_DAT"), QStringLiteral("15.01.2026"));
    w.type(QStringLiteral("Apmaksas Nr."), QStringLiteral("KO-1"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    EXPECT_EQ(w.text(QStringLiteral("shKlients")), QStringLiteral("Kafejnīca Rīts"));
    w.press(QStringLiteral("Izrakstīšanu"));
    w.type(QStringLiteral("Summa"), QString::number(parads, 'f', 2));
    w.press(QStringLiteral("BtSave"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Skatit);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMPAV l JOIN O_APMAKS a ON a.ISN = l.ISAPMAKS "
                                   "WHERE a.APMAKS_DOK = 'KO-1'"),
              1);
    EXPECT_TRUE(testlib::enabledCommands(r).contains(QStringLiteral("Labot")));

    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    for (int i = 0; i < r->Dati.qParadi.count(); ++i)
        EXPECT_NE(r->Dati.qParadi.value(i, u"ISKLIENT").toInt(), 5) << "the paid waybill is still unpaid";
}

// The unpaid tab lists the unpaid sales waybills of the buyer being paid.
TEST_F(KlerkaDiena, UnpaidListShowsTheBuyersWaybills) {
    auto* r = Atvert<TApmaksas>({QStringLiteral("Dati"), QStringLiteral("Apmaksa")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    w.press(QStringLiteral("BtNew"));
    w.type(QStringLiteral("Kods"), QStringLiteral("KR"));
    w.press(QStringLiteral("Izrakstīšanu"));
    r->Lapas->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(r->Dati.qParadi.count(), 1);
    EXPECT_EQ(r->Dati.qParadi.value(0, u"NR_PAVADZ").toString(), QStringLiteral("1"));
}
