/*
 * Drives the currency list through a clerk's clicks twice, once saving a rate untouched and once
 * typing a new one, and compares the N_VALUTA rows and the log count after each. The untouched
 * save comes first because it expects a log count of zero, which the second save raises to one.
 */
#include "KlerkaFixture.h"
#include "platform/db/Sql.h"
#include <QListWidget>
#include <QTest>

// A currency rate opened with "Labot" and saved untouched keeps its stamps, its empty conversion
// currency and the log as they were; a rate typed there is saved, stamped and logged once.
TEST_F(KlerkaDiena, CurrencyRateSavedUntouchedWritesNothing) {
    QWidget* valutas =
        Atvert({QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Valūtas")});
    ASSERT_TRUE(valutas);
    testlib::Window w = klerks.on(valutas);
    auto* kursi = valutas->findChild<QListWidget*>(QStringLiteral("ValutaSar"));
    ASSERT_TRUE(kursi);
    ASSERT_GT(kursi->count(), 0);
    const auto izvelet = [&] {
        QTest::mouseClick(kursi->viewport(), Qt::LeftButton, {},
                          kursi->visualItemRect(kursi->item(0)).center());
        QApplication::processEvents();
    };
    // COALESCE is needed because joining a NULL to text gives NULL and LIST leaves NULLs out, so
    // such a row would drop out of both strings and a change in it would pass unseen.
    const auto rinda = [&] {
        return db::scalar<QString>(
            c(),
            "SELECT LIST(COALESCE(EDITKODS, '-') || '/' || COALESCE(KONV_UZ, 'NULL') || '/' || KURSS, ' ') "
            "FROM N_VALUTA");
    };
    const QString bija = rinda();
    izvelet();
    klerks.pressInDialog(QStringLiteral("Saglabāt"));
    w.press(QStringLiteral("Labot"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(rinda(), bija);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_VALUTA'"), 0);

    izvelet();
    klerks.inDialog([](testlib::Window& d) {
        d.type(QStringLiteral("Kurss"), QStringLiteral("1.15"));
        d.press(QStringLiteral("Saglabāt"));
    });
    w.press(QStringLiteral("Labot"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_VALUTA WHERE KURSS = 1.15 AND EDITKODS = 'ADMIN'"),
              1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_VALUTA'"), 1);
}
