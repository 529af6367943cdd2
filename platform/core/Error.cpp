/*
 * Gives what() the message as UTF-8 and keeps the QString itself.
 */
#include "platform/core/Error.h"

namespace core {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

} // namespace core
