#pragma once
#include "debug/DebugButton.h"

namespace game {

// Fills the key bar (three keys), so the next clear opens the chest room. Shown from stage 4 on.
class DebugChestRoomKey : public DebugButton {
 public:
  void Awake() override;
  void OnClick() override;
};

}  // namespace game
