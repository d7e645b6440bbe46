#pragma once

#include "profile/ClampedInt.h"

namespace game {

// The skins by how they are won, the shop's three pages: bought with coins, filled over stages,
// found in the chest room. Skin 0 is every player's from the start.
struct SkinGroup {
  int first;
  int last;
};
inline constexpr SkinGroup kNormalSkins{1, 8};
inline constexpr SkinGroup kSpecialSkins{9, 17};
inline constexpr SkinGroup kPrizeSkins{18, 26};

// Stages 3, 8, 13 ...: arriving at one offers the special skin filled over the stages before, and
// setting it up aims for the next.
inline bool IsSpecialSkinStage(int stage) { return ClampedInt::Subtract(stage, 3) % 5 == 0; }

}  // namespace game
