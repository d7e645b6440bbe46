#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// One url's download, shared by everyone who asked for the url while it runs. Success hands over
// the clip decoded to check the file, so a waiting player need not decode it again.
struct H5AudioDownloadTask {
  using Succeeded = std::function<void(const std::shared_ptr<const engine::AudioClip>& clip)>;
  using Failed = std::function<void(const std::string& error)>;

  std::string Url;
  std::vector<Succeeded> OnSuccessEvent;
  std::vector<Failed> OnFailEvent;

  // Raises one of the two, then forgets both.
  void InvokeComplete(const std::shared_ptr<const engine::AudioClip>& clip, const std::string& error) {
    const auto successes = std::move(OnSuccessEvent);
    const auto failures = std::move(OnFailEvent);
    OnSuccessEvent.clear();
    OnFailEvent.clear();
    if (clip) {
      for (const auto& handler : successes) handler(clip);
    } else {
      for (const auto& handler : failures) handler(error);
    }
  }
};

}  // namespace game
