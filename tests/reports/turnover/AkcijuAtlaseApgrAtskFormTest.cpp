#include "tests/reports/AtskaisuFixture.h"

#include "reports/turnover/AkcijuAtlaseApgrAtskForm.h"
#include "tests/testlib/WindowDriver.h"

#include <QCheckBox>
#include <QDateEdit>

namespace {

class AkcijuDialogsTests : public AtskaisuTests {};

// The dates follow the check box; the choice and its label text stay with the kept dialog.
TEST_F(AkcijuDialogsTests, DatesFollowTheCheckBox) {
    testlib::useTestFont();
    testlib::WindowDriver vaditajs;
    TAkcijuAtlaseApgrAtsk dlg(nullptr);
    testlib::showAndSettle(&dlg);
    EXPECT_TRUE(testlib::clippedTexts(&dlg).isEmpty())
        << testlib::clippedTexts(&dlg).join('\n').toStdString();
    EXPECT_FALSE(dlg.dtAkcijaNo->isEnabled());
    EXPECT_TRUE(dlg.AtlasesTeksts().isEmpty());

    testlib::Window w = vaditajs.on(&dlg);
    w.tick(QStringLiteral("chkNemtAkciju"), true);
    EXPECT_TRUE(dlg.dtAkcijaNo->isEnabled() && dlg.dtAkcijaLidz->isEnabled());
    dlg.dtAkcijaNo->setDate(QDate(2024, 3, 20)); // pickers take their value directly
    dlg.dtAkcijaLidz->setDate(QDate(2024, 3, 10));
    w.press(QStringLiteral("Aizvērt"));
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_TRUE(dlg.TikaiAkcijuZovade());
    EXPECT_EQ(dlg.AtlasesTeksts(), QStringLiteral("Akciju atlase 20.03.2024-10.03.2024"));

    w.tick(QStringLiteral("chkNemtAkciju"), false);
    EXPECT_FALSE(dlg.dtAkcijaLidz->isEnabled());
    EXPECT_EQ(dlg.AkcijaNo(), QDate(2024, 3, 20)); // kept for the next time
}

} // namespace
