/*
 * Checks what happens when a button's handler throws. Each test arms the error handler, builds a
 * small form by hand, presses its button through the window driver, and then compares the message
 * gathered in msgs with the row stored in O_ERRORINFO. The form's name and the button's object
 * name, joined by a dot, are the place given in LOGA_NOS, so both are set before the press. The
 * handler stays set until it is replaced, so each test also clears it on leaving.
 */
#include "GalvenaisFixture.h"
#include "app/Sakums.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/ui/Application.h"
#include "tests/testlib/WindowDriver.h"
#include <QPushButton>
#include <QVBoxLayout>

// A failure in any window's handler reaches the one error handler: the error window shows, its row is
// stored, and the program goes on with the next event.
TEST_F(GalvenaisLogsTest, ExceptionFromAButtonHandlerIsReportedAndWorkGoesOn) {
    UztvertLoguKludas();
    // A destructor does the reset because a failing ASSERT returns from the test at once and would
    // skip a plain call at the end.
    struct Atjaunot {
        ~Atjaunot() { ui::setEventErrorHandler({}); } // the next tests see exceptions as before
    } atjaunot;
    ui::Form logs(nullptr, QStringLiteral("TKludainsLogs"));
    auto* l = new QVBoxLayout(&logs);
    auto* kluda = new QPushButton(QStringLiteral("Saglabāt"));
    kluda->setObjectName(QStringLiteral("BtSave"));
    auto* otra = new QPushButton(QStringLiteral("Atcelt"));
    l->addWidget(kluda);
    l->addWidget(otra);
    int otraSpiesta = 0;
    QObject::connect(kluda, &QPushButton::clicked, &logs,
                     [] { throw core::Error(QStringLiteral("Datu kopa nav labošanas režīmā")); });
    QObject::connect(otra, &QPushButton::clicked, &logs, [&otraSpiesta] { ++otraSpiesta; });
    testlib::showAndSettle(&logs);

    // The button throws a core::Error in the first round and a std::runtime_error in the second,
    // so both kinds must reach the handler.
    for (const char* izpausme : {"core", "std"}) {
        if (QString::fromLatin1(izpausme) == "std") {
            // Without this the first slot would stay connected and throw its core::Error before
            // the new one could run.
            QObject::disconnect(kluda, nullptr, &logs, nullptr);
            QObject::connect(kluda, &QPushButton::clicked, &logs,
                             [] { throw std::runtime_error("out of range"); });
        }
        // Emptied each round so that a size of 1 counts this press alone; after the loop shown[0]
        // is the message of the "std" round.
        msgs.clear();
        testlib::Window(&logs).press(QStringLiteral("Saglabāt"));
        ASSERT_EQ(msgs.shown.size(), 1) << izpausme;
        EXPECT_TRUE(msgs.shown[0].startsWith(QStringLiteral("KĻŪDA FUNKCIJĀ :TKludainsLogs.BtSave")))
            << msgs.shown[0].toStdString();
    }
    EXPECT_TRUE(msgs.shown[0].endsWith(QStringLiteral("out of range"))) << msgs.shown[0].toStdString();
    EXPECT_TRUE(logs.isVisible());
    testlib::Window(&logs).press(QStringLiteral("Atcelt"));
    EXPECT_EQ(otraSpiesta, 1);
    // The condition on PIEZIMES keeps the second press, which has the same LOGA_NOS, out of the
    // count.
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = 'TKludainsLogs.BtSave' AND "
                              "PIEZIMES = 'Datu kopa nav labošanas režīmā'"),
              1);
}

// A value the database refuses (a client name longer than its column) shows the clerk's message
// only; the statement and the engine's words go into the error row.
TEST_F(GalvenaisLogsTest, RefusedValueShowsNoStatementAndIsLogged) {
    UztvertLoguKludas();
    struct Atjaunot {
        ~Atjaunot() { ui::setEventErrorHandler({}); }
    } atjaunot;
    ui::Form logs(nullptr, QStringLiteral("TKlientuLogs"));
    auto* l = new QVBoxLayout(&logs);
    auto* saglabat = new QPushButton(QStringLiteral("Saglabāt"));
    saglabat->setObjectName(QStringLiteral("BtSave"));
    l->addWidget(saglabat);
    QObject::connect(saglabat, &QPushButton::clicked, &logs, [this] {
        db::Query(c(), QStringLiteral("UPDATE N_KLIENT SET GNOS = :G"))
            .setParam(u"G", QString(300, QLatin1Char('K')))
            .exec();
    });
    testlib::showAndSettle(&logs);
    testlib::Window(&logs).press(QStringLiteral("Saglabāt"));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].contains(QStringLiteral("teksts ir par garu laukam")))
        << msgs.shown[0].toStdString();
    // The first two words would come from the statement, the third from the engine's own text.
    for (const char* dzinejs : {"UPDATE", "N_KLIENT", "truncation"})
        EXPECT_FALSE(msgs.shown[0].contains(QLatin1String(dzinejs))) << msgs.shown[0].toStdString();
    // The highest ISN is the newest row for this button.
    const QString rinda = db::scalar<QString>(
        c(),
        "SELECT FIRST 1 PIEZIMES FROM O_ERRORINFO WHERE LOGA_NOS = 'TKlientuLogs.BtSave' ORDER BY ISN DESC");
    EXPECT_TRUE(rinda.contains(QStringLiteral("teksts ir par garu laukam")));
    EXPECT_TRUE(rinda.contains(QStringLiteral("UPDATE N_KLIENT"))) << rinda.toStdString();
}
