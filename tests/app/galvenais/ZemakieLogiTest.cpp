#include "app/Logi.h"
#include "common/data/Accessors.h"
#include "platform/ui/Form.h"
#include "tests/testlib/BibliotekasVide.h"
#include <gtest/gtest.h>

// Every window of the list that lower libraries open comes from the application's opener:
// a form named as its opener says, the same one on the second call, shown offscreen on a fresh
// database (record cards read their data module's rows when made).
class ZemakieLogi : public BibliotekasVide {};

TEST_F(ZemakieLogi, EveryListedWindowOpens) {
    RegistretLogusZemakajiem();
    QWidget owner;
    for (Window w : AllWindows) {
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
    EXPECT_EQ(OpenWindow(Window::AtkartPZNumuriJautajums, &owner), nullptr);
}
