#pragma once
// Presses Cancel on a job that shows its window only when it runs long (ui::ShowJob::WhenLong), once
// the job took `steps` steps: the window is made to show at once while this lives.
#include "platform/ui/Busy.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace testlib {

struct CancelLateJob {
    explicit CancelLateJob(int steps) {
        ui::setJobWindowDelayMs(0);
        ui::setPumpHook([this, steps] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String(ui::kJobWindow) || !w->isVisible()) continue;
                shown = true;
                if (pressed || w->property("uiJobSteps").toInt() < steps) continue;
                pressed = true;
                pressedAt.start();
                QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(ui::kJobCancel)),
                                  Qt::LeftButton);
            }
        });
    }
    ~CancelLateJob() {
        ui::setPumpHook({});
        ui::setJobWindowDelayMs(-1);
    }
    CancelLateJob(const CancelLateJob&) = delete;
    CancelLateJob& operator=(const CancelLateJob&) = delete;
    bool shown = false, pressed = false;
    QElapsedTimer pressedAt; // started as Cancel is pressed: how long the job took to end after it
};

} // namespace testlib
