#pragma once
#include <array>

#include "CharacterLook.h"
#include "Prefab.h"

namespace models {

// A character's parts while they are dressed; each holds its shapes in its own joint's frame.
struct CharacterRig {
  Json body, head;
  std::array<Json, 2> arms;  // left (+x), right
  std::array<Json, 2> legs;
};

// The bare figure in the look's colours, then every extra, hair and headwear on it.
CharacterRig DressedRig(const CharacterLook& look);

// +1 for the left side, -1 for the right.
constexpr float SideSign(int side) { return side == 0 ? 1.0f : -1.0f; }

}  // namespace models
