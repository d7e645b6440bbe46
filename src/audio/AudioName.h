#pragma once
#include <string>

namespace game {

// The clip names the game plays; each is a clip's file name in "Audio/BGM" or "Audio/SE".
class AudioName {
 public:
  static inline const std::string NEW_BGM = "NewBGM";
  static inline const std::string EAT_01 = "eat_01";
  static inline const std::string EAT_02 = "eat_02";
  static inline const std::string DAMAGE = "Damage";
  static inline const std::string ITEM_GET = "item_get";
  static inline const std::string KEY_GET = "key_get";
  static inline const std::string GEM = "gem";
  static inline const std::string CLEAR = "clear";
  static inline const std::string GEM_BUTTON = "gem_button";
  static inline const std::string GEM_COUNT = "gem_count";
  static inline const std::string SE_STATUS_BTN = "SE_status_btn";
};

}  // namespace game
