/*
 * Holds the table of character looks: colours, hair, headwear and extras for each figure, with no
 * geometry. The rows go through a small helper that turns hex strings into colours and fills in
 * those left off the end, so a row lists only as many as it needs. The table is built once and
 * handed out read-only. The rig code reads the colours directly, asks Has about single extras, and
 * walks the extras list in order to add their shapes.
 */
#include "CharacterLook.h"

#include <algorithm>

namespace models {
namespace {

// Makes one row from hex colours given by position: skin, top, sleeves, bottom, shoes, hair,
// accent, accent2. Shifting a value along the list recolours a different part, and the compiler
// can't notice, as they are all strings. The name is kept as a view, not a copy, so it must point
// at text that outlives the look, as the string literals in the table do.
CharacterLook Look(std::string_view name, std::initializer_list<std::string_view> colors, Hair hair, Headwear hat,
                   std::vector<Extra> extras) {
  std::vector<Rgb> rgb;
  for (std::string_view color : colors) rgb.push_back(Hex(color));
  // Pads a short list with white, so the eight reads below stay in range. Bear_FBX gives seven
  // colours, so its accent2, at index 7, becomes white; a ninth colour would be cut off here.
  rgb.resize(8, Hex("ffffff"));
  // The values fill the struct's fields by position, so reordering the fields in the header means
  // reordering them here too.
  return {name, rgb[0], rgb[1], rgb[2], rgb[3], rgb[4], rgb[5], rgb[6], rgb[7], hair, hat, std::move(extras)};
}

using enum Extra;

}  // namespace

// A linear search, cheap because the table's lists have at most five entries. An extra listed
// twice makes no difference here, but DressedRig would add it twice.
bool CharacterLook::Has(Extra extra) const { return std::find(extras.begin(), extras.end(), extra) != extras.end(); }

// A local static, so C++ builds the table on the first call, even if several threads call at once,
// and the reference stays valid until the program exits. Extras are written without their enum's
// name thanks to the using enum above; hair and headwear stay qualified because both have a None.
const std::vector<CharacterLook>& CharacterLooks() {
  //                 name                  skin      top       sleeves   bottom    shoes     hair      accent    accent2
  static const std::vector<CharacterLook> looks = {
      Look("Bear_FBX", {"9a6232", "9a6232", "9a6232", "9a6232", "6b4220", "7a4a22", "f0cfa0"}, Hair::None,
           Headwear::None, {RoundEars, Muzzle, BellyPatch, Tail}),
      Look("Aloha_FBX", {"f1c27d", "ff6e40", "ff6e40", "29b6f6", "d9a066", "4a2c1a", "ffee58", "ff4fa0"}, Hair::Short,
           Headwear::None, {Spots, Lei, Sunglasses}),
      Look("Cat_FBX", {"ffa040", "ffa040", "ffa040", "ffa040", "ffffff", "ffa040", "ffffff", "ff8fab"}, Hair::None,
           Headwear::None, {PointyEars, Muzzle, Whiskers, BellyPatch, Tail}),
      Look("Clown_FBX", {"ffffff", "ff4081", "ff4081", "00b0ff", "ff1744", "ff6d00", "ffeb3b"}, Hair::Tufts,
           Headwear::None, {RedNose, Smile, Spots, Ruff, BigShoes}),
      Look("Panda_FBX", {"ffffff", "ffffff", "262626", "262626", "262626", "262626", "ffffff"}, Hair::None,
           Headwear::None, {RoundEars, EyePatches, Muzzle, Tail}),
      Look("Rapper_FBX", {"8d5524", "7c4dff", "7c4dff", "37474f", "ffffff", "1a1a1a", "ff1744"}, Hair::Short,
           Headwear::BackwardsCap, {Chain, Sunglasses}),
      Look("Suit_FBX", {"f1c27d", "2b3238", "2b3238", "2b3238", "111111", "3e2723", "d50000", "ffffff"}, Hair::Short,
           Headwear::None, {ShirtFront, Tie}),
      Look("Wrestler_FBX", {"e0a370", "e0a370", "e0a370", "e0a370", "d50000", "111111", "d50000", "ffd600"}, Hair::None,
           Headwear::None, {WrestlerMask, Trunks, Belt}),
      Look("Zombie_FBX", {"8bc34a", "78909c", "78909c", "5d4037", "3e2723", "33691e", "4e5b63"}, Hair::Short,
           Headwear::None, {ZombieArms, Spots}),
      Look("Baz_FBX", {"f1c27d", "f5f5f5", "f5f5f5", "f5f5f5", "7cb342", "111111", "64dd17", "7e57c2"}, Hair::None,
           Headwear::SpaceHood, {ChestPlate, Wings}),
      Look("Goku_FBX", {"f1c27d", "ff6d00", "ff6d00", "ff6d00", "1565c0", "111111", "1565c0", "1565c0"}, Hair::Spiky,
           Headwear::None, {ShirtFront, Belt}),
      Look("Hero_FBX", {"f1c27d", "1e5eff", "1e5eff", "1e5eff", "d50000", "111111", "d50000", "ffd600"}, Hair::Quiff,
           Headwear::None, {Cape, Emblem, Trunks}),
      Look("Mario_FBX", {"f5c38b", "e53935", "e53935", "1e4fd8", "5d3a1a", "4e342e", "e53935", "ffd600"}, Hair::Short,
           Headwear::Cap, {Straps, Moustache}),
      Look("McDonald_FBX", {"ffffff", "ffd600", "ffffff", "ffd600", "ff1744", "ff1744", "ff1744"}, Hair::Afro,
           Headwear::None, {RedNose, Smile, ArmStripes, BigShoes}),
      Look("Minions_FBX", {"ffd600", "ffd600", "ffd600", "1e6fd9", "212121", "212121", "9e9e9e"}, Hair::None,
           Headwear::None, {Straps, Goggle}),
      Look("Zarbelle_FBX", {"f1c27d", "ffca28", "ffca28", "ffca28", "ffca28", "6d3b1f", "ffe082"}, Hair::Bun,
           Headwear::Tiara, {Gown}),
      Look("Simpson_FBX", {"ffd90f", "ffffff", "ffffff", "1e88e5", "424242", "111111", "b8a07a"}, Hair::None,
           Headwear::None, {Stubble}),
      Look("SnowWhite_FBX", {"fde0c8", "1e40c8", "1e88e5", "ffeb3b", "ffeb3b", "111111", "e53935"}, Hair::Bob,
           Headwear::Bow, {Gown}),
      Look("Dogs_FBX", {"d99a55", "d99a55", "d99a55", "d99a55", "fff3e0", "6d4c41", "fff3e0", "e53935"}, Hair::None,
           Headwear::None, {FloppyEars, Muzzle, Collar, Tail}),
      Look("Leather_jacket_FBX", {"f1c27d", "1b1b1b", "1b1b1b", "1565c0", "111111", "3e2723", "ffffff", "ffffff"},
           Hair::Quiff, Headwear::None, {ShirtFront, Sunglasses, Shiny}),
      Look("Leopard_FBX", {"f1c27d", "ffb300", "ffb300", "212121", "e91e63", "9c27b0", "4e342e"}, Hair::Afro,
           Headwear::None, {Spots}),
      Look("Maid_FBX", {"fde0c8", "212121", "212121", "212121", "212121", "8d6e63", "ffffff"}, Hair::Pigtails,
           Headwear::Headband, {Skirt, Apron}),
      Look("Monster_custume_FBX", {"fde0c8", "43a047", "43a047", "43a047", "2e7d32", "43a047", "ffeb3b"}, Hair::None,
           Headwear::Hood, {BackSpikes, BellyPatch, Tail}),
      Look("Overalls_FBX", {"f1c27d", "ffeb3b", "ffeb3b", "3f6fd0", "795548", "c0602a", "e53935", "ffd600"},
           Hair::Short, Headwear::StrawHat, {Straps}),
      Look("Police_FBX", {"f1c27d", "1a2a8f", "1a2a8f", "1a2a8f", "111111", "3e2723", "1a2a8f", "212121"}, Hair::Short,
           Headwear::PoliceCap, {Badge, Belt}),
      Look("Suit_blue_FBX", {"f1c27d", "1e63d6", "1e63d6", "1e63d6", "3e2723", "212121", "ffd600", "ffffff"},
           Hair::Short, Headwear::None, {ShirtFront, Tie, Glasses}),
      Look("Wally_FBX", {"fde0c8", "ffffff", "ffffff", "1e6fd9", "6d4c41", "5d4037", "e53935"}, Hair::Short,
           Headwear::Bobble, {Stripes, ArmStripes, Glasses}),
  };
  return looks;
}

}  // namespace models
