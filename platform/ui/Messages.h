#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

// Message boxes and questions go through one replaceable interface, so tests can
// answer them and read back the exact texts shown; nothing blocks in a test.
namespace ui {

enum class Icon { None, Info, Warning, Error, Question };
enum Btn { Ok = 1, Yes = 2, No = 4, Cancel = 8 };

struct IMessages {
    virtual ~IMessages() = default;
    virtual void show(const QString& text, const QString& title = {}, Icon icon = Icon::None) = 0;
    // `buttons` is an OR of Btn; returns the button chosen.
    virtual Btn ask(const QString& text, const QString& title, int buttons, Btn deflt,
                    Icon icon = Icon::Question) = 0;
};

IMessages& msg();
// Replaces the message interface (nullptr restores the real boxes). Not owned.
void setMessages(IMessages* m);

// For tests: records every text and answers questions from a queue (the default
// answer when the queue is empty).
class ScriptedMessages : public IMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    void show(const QString& text, const QString& title, Icon icon) override;
    Btn ask(const QString& text, const QString& title, int buttons, Btn deflt, Icon icon) override;

    std::deque<Btn> answers;
    QStringList shown; // texts of every box and question, in order
    QStringList titles;
    void clear() {
        shown.clear();
        titles.clear();
    }

private:
    IMessages* m_previous;
};

// For a run nobody watches (a timer's): while it lives every box becomes one line handed to `line`
// (its line breaks made blanks) and every question gets its default answer.
class MessagesToLine : public IMessages {
public:
    explicit MessagesToLine(std::function<void(const QString&)> line);
    ~MessagesToLine() override;
    void show(const QString& text, const QString& title, Icon icon) override;
    Btn ask(const QString& text, const QString& title, int buttons, Btn deflt, Icon icon) override;

private:
    std::function<void(const QString&)> m_line;
    IMessages* m_previous;
};

} // namespace ui
