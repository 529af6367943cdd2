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

    for (const char* izpausme : {"core", "std"}) {
        if (QString::fromLatin1(izpausme) == "std") {
            QObject::disconnect(kluda, nullptr, &logs, nullptr);
            QObject::connect(kluda, &QPushButton::clicked, &logs,
                             [] { throw std::runtime_error("out of range"); });
        }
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
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = 'TKludainsLogs.BtSave' AND "
                              "PIEZIMES = 'Datu kopa nav labošanas režīmā'"),
              1);
    ui::setEventErrorHandler({});
}
