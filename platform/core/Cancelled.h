#pragma once
#include <exception>

namespace core {

// Thrown by a long job the user stopped. Not a core::Error on purpose: a reader that turns each
// bad row's Error into a message and goes on must not swallow it. The save scope it unwinds rolls
// the job's writes back, and whoever ran the job takes it as a quiet end, not as a fault.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

} // namespace core
