#include "common/data/WebImporti.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

// A failure inside a peer's import as the clerk is told it: another workstation's lock in words, the
// engine's text and the statement only in the error log; our own messages and the database's clerk
// messages as they are.
TEST(WebImporti, TheEnginesWordsStayInTheErrorLog) {
    testlib::TestDatabase db;
    const int klients = int(db::insertReturning(
        db.conn(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('A') RETURNING ISN")));
    db.conn().shared().commitRetaining();
    auto otra = db.connect();
    db::SaveScope turetajs(db.conn());
    db::Query(db.conn(), QStringLiteral("UPDATE N_KLIENT SET GNOS = 'B' WHERE ISN = %1").arg(klients)).exec();
    QString teksts;
    try {
        db::SaveScope s(*otra);
        db::Query(*otra, QStringLiteral("UPDATE N_KLIENT SET GNOS = 'C' WHERE ISN = %1").arg(klients)).exec();
        ADD_FAILURE() << "no lock conflict";
    } catch (const db::Error& e) {
        ASSERT_TRUE(e.isLockConflict()) << e.message().toStdString();
        teksts = ImportaKludasTeksts(*otra, QStringLiteral("OTRAIS"),
                                     QStringLiteral("WooCommerce pasūtījumu imports"), e);
    }
    EXPECT_TRUE(
        teksts.startsWith(QStringLiteral("Tos pašus datus pašlaik maina cita darba vieta: WooCommerce "
                                         "pasūtījumu imports netika pabeigts")))
        << teksts.toStdString();
    EXPECT_FALSE(teksts.contains(QLatin1String("N_KLIENT")) || teksts.contains(QLatin1String("UPDATE")) ||
                 teksts.contains(QLatin1String("deadlock")))
        << teksts.toStdString();
    EXPECT_EQ(db::scalar<int>(
                  *otra, QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIETEICEJS = 'OTRAIS' AND "
                                        "PIEZIMES CONTAINING 'N_KLIENT'")),
              1);
    // our own message and a database message worded for a clerk pass as they are, nothing logged
    const core::Error musu(QStringLiteral("Failā X 3. rindā: cena nav skaitlis."));
    EXPECT_EQ(ImportaKludasTeksts(*otra, QStringLiteral("OTRAIS"), QStringLiteral("x"), musu),
              musu.message());
    const db::Error klerkam(QStringLiteral("Ierakstu nevar saglabāt: tāds ieraksts jau ir."), 0,
                            QStringLiteral("INSERT INTO O_WEB_IMPORTI …"));
    EXPECT_EQ(ImportaKludasTeksts(*otra, QStringLiteral("OTRAIS"), QStringLiteral("x"), klerkam),
              klerkam.message());
    EXPECT_EQ(db::scalar<int>(*otra,
                              QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIETEICEJS = 'OTRAIS'")),
              1);
}
