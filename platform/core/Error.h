#pragma once
#include <QString>
#include <stdexcept>

namespace core {

// The one exception type of the system: carries a message in the user's language.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    const QString& message() const { return m_message; }
    // What the error log keeps beside the message (a failed statement and the engine's own words,
    // which the screen never shows); the message itself when there is nothing more.
    virtual const QString& detail() const { return m_message; }

private:
    QString m_message;
};

} // namespace core
