#pragma once
#include "exchange/connector/SavienotajaLogs.h"
#include "tests/testlib/WindowDriver.h"
#include <QListWidget>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

// What the clerk's walks of the shop connector windows share.

// The window's process log, each line without its day and time.
inline QStringList ProcesaRindas(const TSavienotajaLogs* w) {
    QStringList r;
    for (int i = 0; i < w->lstProcess->count(); ++i)
        r << w->lstProcess->item(i)->text().mid(15);
    return r;
}

// One step through a window's parameter checks: what the clerk does, and the message the entry then
// shows, or none where it runs.
struct ParbaudesSolis {
    std::function<void()> solis;
    const char* zina;
};

// After each step `poga` is pressed: a step with a message shows just that one; `pec` (given whether
// the entry ran) checks the rest.
inline void ParbauditSolus(testlib::WindowDriver& klerks, testlib::Window& l, const QString& poga,
                           std::initializer_list<ParbaudesSolis> soli,
                           const std::function<void(bool)>& pec = {}) {
    size_t zinas = klerks.shown().size();
    for (const ParbaudesSolis& s : soli) {
        s.solis();
        l.press(poga);
        if (s.zina) {
            ASSERT_EQ(klerks.shown().size(), zinas + 1) << s.zina;
            EXPECT_EQ(klerks.shown().last(), QString::fromUtf8(s.zina));
            zinas = klerks.shown().size();
        }
        if (pec) pec(s.zina == nullptr);
    }
}
