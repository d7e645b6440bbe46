#pragma once
#include <string_view>
#include <vector>

#include "Prefab.h"

namespace models {

enum class Hair { None, Short, Spiky, Long, Bob, Quiff, Pigtails, Tufts, Afro, Bun };
enum class Headwear { None, Cap, BackwardsCap, Bobble, PoliceCap, StrawHat, SpaceHood, Hood, Headband, Bow, Tiara };
enum class Extra {
  RoundEars, PointyEars, FloppyEars, Muzzle, Whiskers, EyePatches, BellyPatch, Tail,
  RedNose, Smile, Moustache, Stubble, Glasses, Sunglasses, Goggle, WrestlerMask,
  ShirtFront, Tie, Belt, Trunks, Straps, Chain, Lei, Ruff, Collar, Badge, Emblem, ChestPlate,
  Cape, Wings, BackSpikes, Stripes, ArmStripes, Spots, Apron, Skirt, Gown, BigShoes, Shiny, ZombieArms
};

// What tells one character from another. Colours: skin (face and hands), top (torso), sleeves
// (arms), bottom (hips and legs, skirts), shoes, hairColor (also animal ears); accent and accent2
// colour the extras (caps, ties, stripes, spots, masks...).
struct CharacterLook {
  std::string_view name;
  Rgb skin, top, sleeves, bottom, shoes, hairColor, accent, accent2;
  Hair hair = Hair::None;
  Headwear hat = Headwear::None;
  std::vector<Extra> extras;

  bool Has(Extra extra) const;
};

// One per player skin, in the game's skin order.
const std::vector<CharacterLook>& CharacterLooks();

}  // namespace models
