#include "platform/ui/Busy.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Texts.h"
#include "platform/ui/Modal.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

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

void IProgress::check() const {
    if (cancelled()) throw core::Cancelled();
}

IProgress& noProgress() {
    struct None : IProgress {
        void setRange(int) override {}
        void step(int) override {}
        void line(const QString&, bool) override {}
    };
    static None none;
    return none;
}

namespace {

bool jobRunning = false;
const IProgress* currentJob = nullptr; // the running job's progress: jobs started inside it stop with it

// Makes `p` the running job's progress for the scope's life.
struct RunningJob {
    explicit RunningJob(const IProgress& p) : outer(std::exchange(currentJob, &p)) {}
    ~RunningJob() { currentJob = outer; }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;
    const IProgress* outer;
};
constexpr int kJobWindowDelayMs = 700;
int jobDelay = kJobWindowDelayMs;

class JobProgress : public WidgetProgress {
public:
    JobProgress(QDialog* window, QProgressBar* bar, QListWidget* list, const bool& stop)
        : WidgetProgress(bar, list, true), m_window(window), m_stop(stop) {}
    bool cancelled() const override { return m_stop; }
    void step(int by = 1) override {
        // the steps so far, for a test that stops the job midway
        m_window->setProperty("uiJobSteps", ++m_steps);
        WidgetProgress::step(by);
    }

private:
    QDialog* m_window;
    const bool& m_stop;
    int m_steps = 0;
};

// The job starts once the window is shown and closes it when it ends: Accepted when it ran to
// its end, Rejected when it was stopped or failed. Closing the window while it runs asks it to stop.
class JobWindow : public QDialog {
public:
    // Without a job the window only shows a job run by someone else (attach/detach).
    JobWindow(QWidget* owner, const QString& title, std::function<void(IProgress&)> job = {})
        : QDialog(owner), m_job(std::move(job)) {
        setObjectName(QString::fromLatin1(kJobWindow));
        setProperty("uiJob", true);
        setWindowTitle(title);
        auto* lay = new QVBoxLayout(this);
        m_bar = new QProgressBar(this);
        m_bar->setRange(0, 0);
        m_list = new QListWidget(this);
        m_list->setMinimumSize(420, 160);
        m_cancel = new QPushButton(
            core::tl(QStringLiteral("Busy"), QStringLiteral("Cancel"), QStringLiteral("Atcelt")), this);
        m_cancel->setObjectName(QString::fromLatin1(kJobCancel));
        m_cancel->setAutoDefault(false);
        lay->addWidget(m_bar);
        lay->addWidget(m_list);
        lay->addWidget(m_cancel, 0, Qt::AlignRight);
        connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    }

    void reject() override {
        if (m_running) {
            m_stop = true;
            m_cancel->setEnabled(false);
            m_list->addItem(
                core::tl(QStringLiteral("Busy"), QStringLiteral("Stopping"), QStringLiteral("Pārtraucu…")));
            return;
        }
        QDialog::reject();
    }

    bool finished = false;
    std::exception_ptr failure;

    void attach() { m_started = m_running = true; }
    void detach() { m_running = false; }
    QProgressBar* bar() const { return m_bar; }
    QListWidget* list() const { return m_list; }
    const bool& stopFlag() const { return m_stop; }

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (!m_started) {
            m_started = true;
            QTimer::singleShot(0, this, [this] { work(); });
        }
    }
    void closeEvent(QCloseEvent* e) override {
        if (m_running) {
            e->ignore();
            reject();
            return;
        }
        QDialog::closeEvent(e);
    }

private:
    void work() {
        JobProgress progress(this, m_bar, m_list, m_stop);
        m_running = true;
        const RunningJob running(progress);
        try {
            m_job(progress);
            // a Cancel pressed after the job's last check changes nothing: it ran to its end
            finished = true;
        } catch (const core::Cancelled&) {
        } catch (...) {
            failure = std::current_exception();
        }
        m_running = false;
        done(finished ? Accepted : Rejected);
    }

    std::function<void(IProgress&)> m_job;
    QProgressBar* m_bar;
    QListWidget* m_list;
    QPushButton* m_cancel;
    bool m_started = false;
    bool m_running = false;
    bool m_stop = false;
};

// Progress of a job run under the hourglass, whose window shows once the job has run a while.
// Then the window is repainted at most every few hundredths of a second, however fast the rows go.
class LateProgress : public IProgress {
public:
    LateProgress(QWidget* owner, QString title) : m_owner(owner), m_title(std::move(title)) {
        m_busy.emplace();
        m_clock.start();
    }
    ~LateProgress() override {
        if (m_window) {
            m_window->detach();
            m_window->hide();
        }
    }
    void setRange(int maximum) override {
        m_max = maximum;
        m_pos = m_pending = 0;
        if (shown()) m_shown->setRange(maximum);
    }
    void step(int by = 1) override {
        m_pos += by;
        m_pending += by;
        if (!shown() || m_sinceRepaint.elapsed() < std::min(jobDelay, kRepaintMs)) return;
        m_shown->step(std::exchange(m_pending, 0));
        m_sinceRepaint.restart();
    }
    void line(const QString& text, bool replaceLast = false) override {
        if (replaceLast && !m_lines.isEmpty())
            m_lines.last() = text;
        else
            m_lines << text;
        if (shown()) m_shown->line(text, replaceLast);
    }
    bool cancelled() const override { return m_window && m_window->stopFlag(); }

private:
    static constexpr int kRepaintMs = 40;
    bool shown() {
        if (m_window) return true;
        if (m_clock.elapsed() < jobDelay) return false;
        // a run without widgets (a print form made headless, a job of a program with no windows) has
        // nowhere to show a long job: it goes on without the window
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
        m_busy.reset(); // the Cancel button gets the plain pointer
        m_window = std::make_unique<JobWindow>(m_owner, m_title);
        m_window->attach();
        m_window->setWindowModality(Qt::ApplicationModal);
        m_window->show();
        m_shown = std::make_unique<JobProgress>(m_window.get(), m_window->bar(), m_window->list(),
                                                m_window->stopFlag());
        m_shown->setRange(m_max);
        for (const QString& l : std::as_const(m_lines))
            m_shown->line(l);
        if (m_pos > 0) m_shown->step(m_pos);
        m_pending = 0;
        m_sinceRepaint.start();
        return true;
    }
    QWidget* m_owner;
    QString m_title;
    std::optional<Busy> m_busy;
    QElapsedTimer m_clock, m_sinceRepaint;
    std::unique_ptr<JobWindow> m_window;
    std::unique_ptr<JobProgress> m_shown;
    int m_max = 0, m_pos = 0, m_pending = 0;
    QStringList m_lines;
};

// Inside another job: no window of its own, stopped when the outer job is.
struct InnerProgress : IProgress {
    explicit InnerProgress(const IProgress& outer) : outer(outer) {}
    void setRange(int) override {}
    void step(int) override {}
    void line(const QString&, bool) override {}
    bool cancelled() const override { return outer.cancelled(); }
    const IProgress& outer;
};

bool runLate(QWidget* owner, const QString& title, const std::function<void(IProgress&)>& job) {
    JobGuard guard(jobRunning);
    if (!guard.acquired()) {
        InnerProgress inner(currentJob ? *currentJob : noProgress());
        try {
            job(inner);
            return true;
        } catch (const core::Cancelled&) {
            return false;
        }
    }
    LateProgress progress(owner, title);
    const RunningJob running(progress);
    try {
        job(progress);
        return true;
    } catch (const core::Cancelled&) {
        return false;
    }
}

} // namespace

bool runJob(QWidget* owner, const QString& title, const std::function<void(IProgress&)>& job, ShowJob show) {
    if (show == ShowJob::WhenLong) return runLate(owner, title, job);
    JobGuard guard(jobRunning);
    if (!guard.acquired()) return false;
    JobWindow window(owner, title, job);
    modal().run(window);
    if (window.failure) std::rethrow_exception(window.failure);
    return window.finished;
}

int jobWindowDelayMs() {
    return jobDelay;
}

void setJobWindowDelayMs(int ms) {
    jobDelay = ms < 0 ? kJobWindowDelayMs : ms;
}

} // namespace ui

namespace ui {

void waitPainting(int ms) {
    QEventLoop cilpa;
    QTimer::singleShot(ms, &cilpa, &QEventLoop::quit);
    cilpa.exec(QEventLoop::ExcludeUserInputEvents);
}

bool waitForFile(const QString& path, int ms) {
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(path) && t.elapsed() < ms)
        waitPainting(100);
    return QFileInfo::exists(path);
}

} // namespace ui
