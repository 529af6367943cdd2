#include "platform/ui/Busy.h"
#include <QApplication>
#include <QListWidget>
#include <QProgressBar>

namespace ui {

Busy::Busy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Busy::~Busy() {
    QApplication::restoreOverrideCursor();
}

namespace {
std::function<void()>& pumpHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void pump() {
    QCoreApplication::processEvents();
    if (pumpHook()) pumpHook()();
}

void setPumpHook(std::function<void()> hook) {
    pumpHook() = std::move(hook);
}

JobGuard::JobGuard(bool& busy) : m_busy(busy), m_acquired(!busy) {
    if (m_acquired) m_busy = true;
}

JobGuard::~JobGuard() {
    if (m_acquired) m_busy = false;
}

WidgetProgress::WidgetProgress(QProgressBar* bar, QListWidget* list, bool letEventsThrough)
    : m_bar(bar), m_list(list), m_pump(letEventsThrough) {}

void WidgetProgress::shown() {
    if (m_pump) pump();
}

void WidgetProgress::setRange(int maximum) {
    if (m_bar) {
        m_bar->setRange(0, qMax(maximum, 0));
        m_bar->setValue(0);
        m_bar->repaint();
    }
    shown();
}

void WidgetProgress::step(int by) {
    if (m_bar) {
        m_bar->setValue(qMin(m_bar->value() + by, m_bar->maximum()));
        m_bar->repaint();
    }
    shown();
}

void WidgetProgress::line(const QString& text, bool replaceLast) {
    if (m_list) {
        if (replaceLast && m_list->count() > 0)
            m_list->item(m_list->count() - 1)->setText(text);
        else
            m_list->addItem(text);
        m_list->scrollToBottom();
        m_list->repaint();
    }
    shown();
}

} // namespace ui
