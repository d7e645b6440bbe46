#include "engine/platform/SerialWorker.h"

// The browser build has no threads: each task runs at once on the caller (the main loop), which
// keeps the order and leaves nothing queued, so no thread is ever started.
namespace engine {

SerialWorker::SerialWorker() = default;

SerialWorker::~SerialWorker() = default;

void SerialWorker::Run(std::function<void()> task) { task(); }

void SerialWorker::WaitUntilIdle() {}

}  // namespace engine
