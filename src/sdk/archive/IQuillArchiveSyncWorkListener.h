#pragma once

namespace game {

class QuillArchiveSyncWork;

// Hears how an upload job ended.
class IQuillArchiveSyncWorkListener {
 public:
  virtual ~IQuillArchiveSyncWorkListener() = default;
  virtual void OnSyncWorkSuccess(QuillArchiveSyncWork& work) = 0;
  virtual void OnSyncWorkFail(QuillArchiveSyncWork& work) = 0;
};

}  // namespace game
