#include "app/Logi.h"
#include "common/data/Accessors.h"
#include "platform/ui/Form.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Every window of the list that lower libraries open comes from the application's opener:
// a form named as its opener says, the same one on the second call, shown offscreen on a fresh
// database (record cards read their data module's rows when made).
class ZemakieLogi : public BibliotekasVide {};

TEST_F(ZemakieLogi, EveryListedWindowOpens) {
    RegistretLogusZemakajiem();
    QWidget owner;
    for (const Window& w : VisiLogi().nosaukumi()) {
        const QString name = WindowAccessorName(w);
        QWidget* l = OpenWindow(w, &owner);
        ASSERT_NE(l, nullptr) << "no opener for " << name.toStdString();
        auto* f = dynamic_cast<ui::Form*>(l);
        ASSERT_NE(f, nullptr) << name.toStdString() << " is not a form";
        EXPECT_EQ(QStringLiteral("Get") + f->objectName(), name);
        EXPECT_EQ(OpenWindow(w, &owner), l) << name.toStdString();
        f->show();
        EXPECT_TRUE(f->isVisible()) << name.toStdString();
        f->close();
    }
    SetWindowOpener(nullptr);
    EXPECT_EQ(OpenWindow(Window("AtkartPZNumuriJautajums"), &owner), nullptr);
}

// A window is asked for by name (OpenWindow(Window("ApmaksatPZ"), …), PickKey, a table of print
// forms) and registered by its own library: a name that no library registers, misspelt or left out,
// would open nothing. Every name the program's sources ask for is registered, and every menu row names
// its window.
TEST(LoguRegistrs, EveryNameAskedForIsRegistered) {
    const LoguRegistrs& r = VisiLogi();
    const QRegularExpression prasits(QStringLiteral(R"re(\bWindow\("(\w+)"\))re"));
    int skaits = 0;
    for (const char* mape : {"Klasifikatori", "app", "common", "dialogs", "documents", "exchange", "reports",
                             "service", "settings"}) {
        QDirIterator i(testlib::sourceDir() + QLatin1Char('/') + QLatin1String(mape), {"*.cpp", "*.h"},
                       QDir::Files, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString fails = i.next();
            QFile f(fails);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fails.toStdString();
            const QString teksts = QString::fromUtf8(f.readAll());
            for (auto m = prasits.globalMatch(teksts); m.hasNext();) {
                const QString vards = m.next().captured(1);
                ++skaits;
                EXPECT_NE(r.atrast(vards), nullptr)
                    << vards.toStdString() << " asked for in " << fails.toStdString();
            }
        }
    }
    EXPECT_GT(skaits, 100); // the sources were found
    for (const LogaIeraksts& e : VisiLogi().rindas())
        EXPECT_FALSE(e.logs.isEmpty()) << e.izvelne.toStdString();
}
