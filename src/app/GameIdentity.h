#pragma once
#include "engine/platform/AppIdentity.h"

namespace game {

// The game's name, data folder, lock and store mark, which the program hands the engine at start.
inline engine::AppIdentity GameIdentity() {
  return {.name = "Snack Roll",
          .dataFolderName = "snackroll",
          .lockFileName = "snackroll.lock",
          .storeMark = 0x536e526c};  // "SnRl"
}

}  // namespace game
