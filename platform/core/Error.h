#pragma once
#include <QString>
#include <stdexcept>

namespace core {

// The one exception type of the system: carries a message in the user's language.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace core
