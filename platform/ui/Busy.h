#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QProgressBar;
class QListWidget;
class QWidget;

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
// Waits `ms` milliseconds with the windows kept painting (no clicks or keys taken meanwhile), for
// something another program is to write: never a sleep of the thread.
void waitPainting(int ms);
// Waits up to `ms` milliseconds, painting, for a file another program writes (the designer's PDF may
// come late); whether it is there.
bool waitForFile(const QString& path, int ms);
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
// A job asks cancelled() (or calls check()) between rows; data code takes this and never a widget.
struct IProgress {
    virtual ~IProgress() = default;
    virtual void setRange(int maximum) = 0; // also back to 0
    virtual void step(int by = 1) = 0;
    virtual void line(const QString& text, bool replaceLast = false) = 0;
    // The user asked to stop the job.
    virtual bool cancelled() const { return false; }
    // Throws core::Cancelled when the user asked to stop.
    void check() const;
    // step() and then check(): the one call per row of a loop.
    void tick(int by = 1) {
        step(by);
        check();
    }
    // For a row loop that reports (done, all): the range at its first row, then a step and the stop
    // check per row; the call after the loop (all rows done) only steps, as its work is saved by then.
    void rows(int done, int all) {
        if (done == 0) {
            setRange(all);
            if (all > 0) check();
            return;
        }
        step();
        if (done < all) check();
    }
};

// Progress that shows nothing and never cancels, for callers with nobody watching.
IProgress& noProgress();

// Runs a long job in a modal window (through ui::modal()) with a bar, process lines and Cancel.
// Cancel makes cancelled() true at the job's next check; the job's core::Cancelled ends it
// quietly. Returns true when the job ran to its end, false when it was stopped or another job
// was still running (one job at a time: the window holds a JobGuard). Any other exception of the
// job is passed on to the caller once the window is closed.
// AtOnce: the window shows before the job starts. WhenLong, for jobs that are mostly short (a
// report's run): the job starts under the hourglass and the window shows only once it has run for
// jobWindowDelayMs(); started inside another job, it shows nothing and stops when that one is stopped.
enum class ShowJob { AtOnce, WhenLong };
bool runJob(QWidget* owner, const QString& title, const std::function<void(IProgress&)>& job,
            ShowJob show = ShowJob::AtOnce);
int jobWindowDelayMs();
// Tests set 0 to see the late window at the job's first step; a negative value restores the default.
void setJobWindowDelayMs(int ms);
// The object name of the job window and of its Cancel button, for tests.
inline constexpr const char* kJobWindow = "DarbaLogs";
inline constexpr const char* kJobCancel = "Atcelt";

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

// Progress kept in memory, for tests and jobs run without a window. With cancelAfter set it
// reports cancelled() once that many steps were taken, as a user stopping the job midway.
class RecordingProgress : public IProgress {
public:
    void setRange(int maximum) override {
        this->maximum = maximum;
        position = 0;
    }
    void step(int by = 1) override {
        position += by;
        ++steps;
    }
    bool cancelled() const override { return cancelAfter >= 0 && steps >= cancelAfter; }
    void line(const QString& text, bool replaceLast = false) override {
        if (replaceLast && !lines.isEmpty())
            lines.last() = text;
        else
            lines << text;
    }
    int maximum = 0;
    int position = 0;
    int steps = 0;
    int cancelAfter = -1;
    QStringList lines;
};

} // namespace ui
