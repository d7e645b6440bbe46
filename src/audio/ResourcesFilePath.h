#pragma once
#include <string>

namespace game {

// Resource paths of the older sounds. They ship with the game, but nothing plays them.
class ResourcesFilePath {
 public:
  static inline const std::string AUDIO_BGM_IN_GAME = "Audio/BGM/BGM_InGame";
  static inline const std::string AUDIO_BGM_RESULT = "Audio/BGM/BGM_Result";
  static inline const std::string AUDIO_BGM_TITLE = "Audio/BGM/BGM_Title";
  static inline const std::string AUDIO_SE_BUTTON = "Audio/SE/SE_Button";
  static inline const std::string AUDIO_SE_CLEAR = "Audio/SE/SE_Clear";
  static inline const std::string AUDIO_SE_MISS = "Audio/SE/SE_Miss";
};

}  // namespace game
