/*
 * Sends a batch of archive entries one after another: StartWork hands the front entry to the
 * executor, and each success answer starts the next one until the queue is empty and the listener
 * hears of the end. A failure goes straight to the listener. StopWork cuts both links, so a later
 * answer changes nothing.
 */
#include "sdk/archive/QuillArchiveSyncWork.h"

#include <chrono>

#include "engine/core/Random.h"

namespace game {

namespace {

constexpr int kWorkIdRandomBound = 50000;

std::string NewWorkId() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  return std::to_string(milliseconds) + "_" + std::to_string(engine::Random::Range(1, kWorkIdRandomBound));
}

}  // namespace

// The queue is copied from items before items is moved into _items; members are initialised in
// their declared order, which has _queue first.
QuillArchiveSyncWork::QuillArchiveSyncWork(std::vector<QuillArchiveKeyData> items, ISave64KWork* execute,
                                           IQuillArchiveSyncWorkListener* listener)
    : _workId(NewWorkId()), _queue(items.begin(), items.end()), _items(std::move(items)), _execute(execute),
      _listener(listener) {}

void QuillArchiveSyncWork::StartWork() {
  if (_execute == nullptr || _queue.empty()) return;
  const QuillArchiveKeyData next = std::move(_queue.front());
  _queue.pop_front();
  // Needs an owning shared_ptr; without one the weak pointer is empty and the answers are dropped.
  const std::weak_ptr<QuillArchiveSyncWork> self = weak_from_this();
  // The entry is already popped, so an empty queue marks the last one: three entries go out with
  // false, false, true.
  _execute->Save64KWork(
      next.key, next.version, next.content, _queue.empty(), _workId,
      [self] {
        if (const auto work = self.lock()) work->OnWorkSuccess();
      },
      [self] {
        if (const auto work = self.lock()) work->OnWorkFail();
      });
}

void QuillArchiveSyncWork::StopWork() {
  _queue.clear();
  _items.clear();
  _execute = nullptr;
  _listener = nullptr;
}

void QuillArchiveSyncWork::Dispose() { StopWork(); }

void QuillArchiveSyncWork::OnWorkSuccess() {
  if (_listener == nullptr) return;
  if (!_queue.empty()) {
    StartWork();
    return;
  }
  // The listener may drop its last reference to this job.
  const auto keepAlive = shared_from_this();
  _listener->OnSyncWorkSuccess(*this);
  StopWork();
}

void QuillArchiveSyncWork::OnWorkFail() {
  if (_listener == nullptr) return;
  const auto keepAlive = shared_from_this();
  _listener->OnSyncWorkFail(*this);
}

}  // namespace game
