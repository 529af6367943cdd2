/*
 * Tests the question about repeated waybill numbers in two steps: first the real dialog, where a
 * button or a close ends exec() with the choice, then JautatAtkartotuPZNumuru, which turns that
 * choice into a PZNumuraIzvele.
 */
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/logs/AtkartPZNumuriJautajumsForm.h"
#include "platform/ui/Modal.h"
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

TEST(AtkartPZNumuriJautajums, ButtonsGiveTheChoiceAndClosingGivesNone) {
    TMainFormDati sesija;
    TAtkartPZNumuriJautajums d(nullptr, sesija);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Atkārtojas pavadzīmju numuri"));
    // the user clicks once the window is active (activation clears an earlier choice)
    const auto kadAktivs = [&](const std::function<void()>& f) {
        auto* t = new QTimer(&d);
        int reizes = 0;
        QObject::connect(t, &QTimer::timeout, &d, [&d, t, f, reizes]() mutable {
            // A visible but inactive window is waited for through 99 ticks and the action runs at
            // the 100th, about 500 ms at 5 ms a tick, so a platform that never activates windows
            // can't hang the test.
            if (!d.isVisible() || (!d.isActiveWindow() && ++reizes < 100)) return;
            t->deleteLater();
            t->stop();
            f();
        });
        t->start(5);
    };
    d.Izvele = 3;
    kadAktivs([&] { d.BtPedejais->click(); });
    EXPECT_EQ(d.exec(), 2); // the numbering reads the choice from the run
    EXPECT_EQ(d.Izvele, 2);
    kadAktivs([&] { d.reject(); });
    EXPECT_EQ(d.exec(), 0);
    EXPECT_EQ(d.Izvele, 0);
}

TEST(AtkartPZNumuriJautajums, TheWindowSuppliesTheAnswer) {
    TMainFormDati sesija;
    struct {
        int izvele;
        PZNumuraIzvele atbilde;
    } gadijumi[] = {{1, PZNumuraIzvele::Paturet},
                    {2, PZNumuraIzvele::Nakamais},
                    {3, PZNumuraIzvele::NeSaglabat},
                    {0, PZNumuraIzvele::NeSaglabat}};
    for (const auto& g : gadijumi) {
        ui::ScriptedModal m;
        m.answers.push_back([&](QDialog& d) {
            // The script returns Accepted for all rows, so the differing answers prove that the
            // choice is read from Izvele and not from the dialog's result.
            dynamic_cast<TAtkartPZNumuriJautajums&>(d).Izvele = g.izvele;
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(JautatAtkartotuPZNumuru(nullptr, sesija), g.atbilde) << g.izvele;
        EXPECT_EQ(m.ran, QStringList{QStringLiteral("AtkartPZNumuriJautajums")});
    }
}
