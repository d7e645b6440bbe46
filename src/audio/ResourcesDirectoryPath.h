#pragma once
#include <string>

namespace game {

// Resource folders of the sounds.
class ResourcesDirectoryPath {
 public:
  static inline const std::string AUDIO = "Audio";
  static inline const std::string AUDIO_BGM = "Audio/BGM";
  static inline const std::string AUDIO_SE = "Audio/SE";
};

}  // namespace game
