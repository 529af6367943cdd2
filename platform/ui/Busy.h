#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QProgressBar;
class QListWidget;

namespace ui {

// The hourglass for the life of the object, restored on every path out.
class Busy {
public:
    Busy();
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

// The one place where a long job lets clicks and timers through.
void pump();
// Tests put a timer tick or a click here; it runs on every pump(). Empty removes it.
void setPumpHook(std::function<void()> hook);

// Refuses a second start of a job while the first runs: acquired() is false when
// `busy` was already set; the flag is cleared again when the guard that set it ends.
class JobGuard {
public:
    explicit JobGuard(bool& busy);
    ~JobGuard();
    JobGuard(const JobGuard&) = delete;
    JobGuard& operator=(const JobGuard&) = delete;
    bool acquired() const { return m_acquired; }

private:
    bool& m_busy;
    bool m_acquired;
};

// Progress of a long job: a bar, and a list of process lines whose last one can be replaced.
struct IProgress {
    virtual ~IProgress() = default;
    virtual void setRange(int maximum) = 0; // also back to 0
    virtual void step(int by = 1) = 0;
    virtual void line(const QString& text, bool replaceLast = false) = 0;
};

// Progress on a window's own bar and process list (either may be null); each
// change is painted at once, and events are let through when asked.
class WidgetProgress : public IProgress {
public:
    WidgetProgress(QProgressBar* bar, QListWidget* list = nullptr, bool letEventsThrough = false);
    void setRange(int maximum) override;
    void step(int by = 1) override;
    void line(const QString& text, bool replaceLast = false) override;

private:
    void shown();
    QProgressBar* m_bar;
    QListWidget* m_list;
    bool m_pump;
};

// Progress kept in memory, for tests and jobs run without a window.
class RecordingProgress : public IProgress {
public:
    void setRange(int maximum) override {
        this->maximum = maximum;
        position = 0;
    }
    void step(int by = 1) override { position += by; }
    void line(const QString& text, bool replaceLast = false) override {
        if (replaceLast && !lines.isEmpty())
            lines.last() = text;
        else
            lines << text;
    }
    int maximum = 0;
    int position = 0;
    QStringList lines;
};

} // namespace ui
