/*
 * Message calls go through one shared pointer: msg() returns the object it holds, or a static set
 * of real Qt boxes while it is null. ScriptedMessages and MessagesToLine install themselves on
 * construction and put back the pointer they found on destruction, so nested ones must end in the
 * reverse order of their creation.
 */
#include "platform/ui/Messages.h"
#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
class BoxMessages : public IMessages {
public:
    void show(const QString& text, const QString& title, Icon icon) override {
        QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
    Btn ask(const QString& text, const QString& title, int buttons, Btn deflt, Icon icon) override {
        // Starts with no button set; buttons = 14 (2 + 4 + 8) adds Yes, No and Cancel.
        QMessageBox::StandardButtons b;
        if (buttons & Ok) b |= QMessageBox::Ok;
        if (buttons & Yes) b |= QMessageBox::Yes;
        if (buttons & No) b |= QMessageBox::No;
        if (buttons & Cancel) b |= QMessageBox::Cancel;
        QMessageBox box(toQt(icon), title, text, b, QApplication::activeWindow());
        box.setDefaultButton(toQt(deflt));
        switch (box.exec()) {
        case QMessageBox::Ok:
            return Ok;
        case QMessageBox::Yes:
            return Yes;
        case QMessageBox::No:
            return No;
        // Any other result counts as Cancel, even when Cancel was not among the buttons.
        default:
            return Cancel;
        }
    }

private:
    static QMessageBox::Icon toQt(Icon i) {
        switch (i) {
        case Icon::Info:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
        }
    }
    static QMessageBox::StandardButton toQt(Btn b) {
        switch (b) {
        case Ok:
            return QMessageBox::Ok;
        case Yes:
            return QMessageBox::Yes;
        case No:
            return QMessageBox::No;
        default:
            return QMessageBox::Cancel;
        }
    }
};

// Returned by reference so that setMessages() can assign through it.
IMessages*& current() {
    static IMessages* m = nullptr;
    return m;
}
} // namespace

IMessages& msg() {
    static BoxMessages boxes;
    return current() ? *current() : boxes;
}

void setMessages(IMessages* m) {
    current() = m;
}

// m_previous takes the old pointer before the body installs this object; in the other order it
// would point to itself.
ScriptedMessages::ScriptedMessages() : m_previous(current()) {
    setMessages(this);
}
ScriptedMessages::~ScriptedMessages() {
    setMessages(m_previous);
}

void ScriptedMessages::show(const QString& text, const QString& title, Icon) {
    shown << text;
    titles << title;
}

Btn ScriptedMessages::ask(const QString& text, const QString& title, int, Btn deflt, Icon) {
    shown << text;
    titles << title;
    // A queued answer is returned as it stands, without comparing it with the offered buttons.
    if (answers.empty()) return deflt;
    Btn b = answers.front();
    answers.pop_front();
    return b;
}

MessagesToLine::MessagesToLine(std::function<void(const QString&)> line)
    : m_line(std::move(line)), m_previous(current()) {
    setMessages(this);
}
MessagesToLine::~MessagesToLine() {
    setMessages(m_previous);
}

void MessagesToLine::show(const QString& text, const QString&, Icon) {
    // The title is dropped. The replacement works on a copy because text is const.
    m_line(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

Btn MessagesToLine::ask(const QString& text, const QString& title, int, Btn deflt, Icon icon) {
    show(text, title, icon);
    return deflt;
}

} // namespace ui
