#pragma once
#include "exchange/connector/SavienotajaLogs.h"
#include "tests/app/klerks/RunasZime.h"
#include "tests/testlib/WindowDriver.h"
#include <QListWidget>
#include <QPushButton>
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

// A shop window opened by a user who may only view it: its stock and goods sends and its receipt are
// grey, and the two sends started as the main window's timer starts them send nothing (`pieprasijumi`,
// the shop's requests since), each refused in the process list, with no run mark under `atslega`.
template <class Logs>
void SkatitajsNeSuta(Logs* w, const std::function<qsizetype()>& pieprasijumi, const QString& atslega) {
    for (QPushButton* b : {w->btExportAtlikumi, w->btExportZovade, w->btSanemt})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(w->SendAtlikumi());
    EXPECT_FALSE(w->SendZovade());
    EXPECT_EQ(pieprasijumi(), 0);
    EXPECT_EQ(ProcesaRindas(w).filter(QStringLiteral("Jums nav tiesību mainīt datus !!!")).size(), 2)
        << ProcesaRindas(w).join(u'\n').toStdString();
    for (const char* zime : {"LastAtlikumi", "LastZovade"})
        EXPECT_EQ(Zime(atslega, QLatin1String(zime)), QString()) << zime;
}
