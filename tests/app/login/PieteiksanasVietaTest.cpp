#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "tests/app/login/PieteiksanasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

using PieteiksanasVieta = PieteiksanasVide;

QRect Ekrans(const QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s->availableGeometry();
}

} // namespace

// The splash stands in the middle of its screen and the login dialog just below it, centred on it and so
// on the screen's middle line, wholly on the screen; a place kept from an earlier run does not move it.
// Without a splash the dialog stands in the middle of its screen.
TEST_F(PieteiksanasVieta, TheLoginStandsCentredBelowTheSplashInTheMiddleOfItsScreen) {
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(reg::root() + QStringLiteral("\\FormSetup\\EnterPasword"), true));
        r.writeInteger(QStringLiteral("Left"), 900);
        r.writeInteger(QStringLiteral("Top"), 700);
    }
    // the splash's first activation opens the login as the program does
    QRect s, l, ekrans;
    ui::ScriptedModal modal;
    modal.answers.push_back([&](QDialog& d) {
        d.setModal(true);
        testlib::showAndSettle(&d);
        ekrans = Ekrans(StartForm);
        s = StartForm->frameGeometry();
        l = d.frameGeometry();
        d.hide();
        return QDialog::Rejected;
    });
    StartForm->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(l.isValid());
    EXPECT_LE(std::abs(s.center().x() - ekrans.center().x()), 1) << s.x() << "," << s.y();
    EXPECT_LE(std::abs(s.center().y() - ekrans.center().y()), 1) << s.x() << "," << s.y();
    EXPECT_LE(std::abs(l.center().x() - ekrans.center().x()), 1) << l.x() << "," << l.y() << " " << l.width();
    EXPECT_EQ(l.top(), s.bottom() + 1);
    EXPECT_TRUE(ekrans.contains(l)) << l.x() << "," << l.y();
    delete EnterPasword;
    EnterPasword = nullptr;

    StartForm->hide();
    EnterPasword = new TEnterPasword(nullptr);
    testlib::showAndSettle(EnterPasword);
    const QRect v = EnterPasword->frameGeometry();
    EXPECT_LE(std::abs(v.center().x() - Ekrans(EnterPasword).center().x()), 1) << v.x();
    EXPECT_LE(std::abs(v.center().y() - Ekrans(EnterPasword).center().y()), 1) << v.y();
}
