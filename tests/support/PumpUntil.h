#pragma once
#include <chrono>
#include <functional>

namespace testing_support {

// Runs the frame loop's pumps (web requests, main-thread queue) until done() holds or limit
// passes; returns done(). Keeps every network test bounded.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(3));

}  // namespace testing_support
