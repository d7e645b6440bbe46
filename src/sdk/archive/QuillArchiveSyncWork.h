#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sdk/archive/IQuillArchiveSyncWorkListener.h"
#include "sdk/archive/ISave64KWork.h"
#include "sdk/archive/QuillArchiveKeyData.h"

namespace game {

// One upload of the publisher's archive: its entries go out one at a time, the last marked as
// the end of the job. A failed entry ends the job; the rest is not sent. Held by shared_ptr:
// an answer still in flight keeps the job alive, and a stopped job ignores it.
class QuillArchiveSyncWork : public std::enable_shared_from_this<QuillArchiveSyncWork> {
 public:
  // The executor and listener must outlive the job or stop it first.
  QuillArchiveSyncWork(std::vector<QuillArchiveKeyData> items, ISave64KWork* execute,
                       IQuillArchiveSyncWorkListener* listener);

  // The creation time in Unix milliseconds, "_" and a random number from 1 to 49999.
  const std::string& GetWorkId() const { return _workId; }
  const std::vector<QuillArchiveKeyData>& Items() const { return _items; }

  void StartWork();
  // Drops the queue, the entries and the links, so nothing more is sent or reported.
  void StopWork();
  void Dispose();

 private:
  void OnWorkSuccess();
  void OnWorkFail();

  std::string _workId;
  std::deque<QuillArchiveKeyData> _queue;
  std::vector<QuillArchiveKeyData> _items;
  ISave64KWork* _execute;
  IQuillArchiveSyncWorkListener* _listener;
};

}  // namespace game
