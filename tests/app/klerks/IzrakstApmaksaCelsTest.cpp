/*
 * Drives the sales waybill register through its menu, as a clerk would, and checks the payment
 * operation against the database. The script for the payment dialog is handed over before the
 * action is triggered, because the code after the trigger already reads the results. The payments,
 * their links and the waybill's own row are then read back with SQL, and the same action is
 * triggered again to reach the refusal.
 */
#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QAction>

// Paying the register's current waybill in two amounts of two kinds: the dialog shows the debt, the
// payments are linked, the waybill is locked, and a second try says it is paid.
TEST_F(KlerkaDiena, SalesWaybillPaidInTwoAmounts) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    const qint64 p = r->Dati->TekosaPavadzime();
    ASSERT_GT(p, 0);
    {
        // Puts the waybill into a known state, a debt of 100 with nothing paid and no lock, so
        // that the figures below do not depend on the demo data.
        db::Query q(c(), QStringLiteral("UPDATE O_PAVOUT SET KOPSUMMA = 100, ATGPRECSUM = 0, APMAKS_SUM = 0, "
                                        "PZ_BLOK = 'F' WHERE ISN = :P"));
        q.setParam(u"P", p);
        q.exec();
        c().shared().commitRetaining();
    }
    // SKIP 1 passes over the kind with the lowest ISN. The assert below stops the test if no name
    // is found, as the dialog would have nothing to select.
    const QString veids2 = db::scalar<QString>(c(), QStringLiteral("SELECT FIRST 1 SKIP 1 NOSAUKUMS FROM "
                                                                   "O_APMKONTI ORDER BY ISN"));
    ASSERT_FALSE(veids2.isEmpty());
    QAction* a = testlib::WindowDriver::menuItem(
        r->findChild<QMenuBar*>(), {QStringLiteral("Operācijas"), QStringLiteral("Apmaksāt pavadzīmi")});
    ASSERT_TRUE(a && a->isEnabled());
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        EXPECT_EQ(testlib::disabledCommands(d.widget()), QStringList());
        EXPECT_EQ(d.text(QStringLiteral("Summa 1")), QStringLiteral("100"));
        EXPECT_EQ(d.text(QStringLiteral("Summa 2")), QStringLiteral("0"));
        // 60 + 40 makes up exactly the debt of 100, so the waybill ends fully paid and PZ_BLOK
        // turns to T.
        d.type(QStringLiteral("Summa 1"), QStringLiteral("60"));
        d.type(QStringLiteral("Summa 2"), QStringLiteral("40"));
        d.select(QStringLiteral("cmbApmaksVeids2"), veids2);
        d.type(QStringLiteral("Apmaksas Nr"), QStringLiteral("BANKA-7"));
        d.press(QStringLiteral("Apmaksāt"));
    });
    a->trigger();
    // The join lists a payment only if it is linked to this waybill. In "60|0|BANKA-7|60" the
    // linked sum equals the payment and PARPALIKUM is 0. The document number is typed once and
    // stored on both payments. ORDER BY keeps the comparison below stable.
    db::Query q(
        c(), QStringLiteral("SELECT A.APMAKS_SUM, A.PARPALIKUM, A.APMAKS_DOK, L.SUMMA FROM O_APMAKS A "
                            "JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN WHERE L.ISPAVADZ = :P AND A.SANEM_IZR = 2 "
                            "ORDER BY A.ISN"));
    q.setParam(u"P", p);
    QStringList maksajumi;
    for (q.open(); !q.eof(); q.next())
        maksajumi << QStringLiteral("%1|%2|%3|%4")
                         .arg(q.field(0).asDouble())
                         .arg(q.field(1).asDouble())
                         .arg(q.field(2).asString())
                         .arg(q.field(3).asDouble());
    // after the demo firm's cash payment of the shop's waybill, which the test set unpaid again
    EXPECT_EQ(maksajumi, (QStringList{"44.13|0|K-1|44.13", "60|0|BANKA-7|60", "40|0|BANKA-7|40"}));
    // The database turns the sum into text while concatenating, which gives the trailing zeros. A
    // NULL in either column would make the whole result NULL.
    EXPECT_EQ(db::scalar<QString>(c(),
                                  QStringLiteral("SELECT PZ_BLOK || '|' || APMAKS_SUM FROM O_PAVOUT WHERE "
                                                 "ISN = :P"),
                                  {{"P", p}}),
              QStringLiteral("T|100.0000000000000"));
    // No dialog script is queued this time: the action has to stop at its message.
    a->trigger();
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Pavadzīme jau ir apmaksāta !!!"));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
