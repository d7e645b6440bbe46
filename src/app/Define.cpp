/*
 * Builds the model path of a skin, tests the screen's shape and turns hexadecimal text into a
 * colour.
 */
#include "app/Define.h"

#include <stdexcept>

#include "engine/platform/Screen.h"
#include "profile/UserData.h"

namespace game {
namespace {

// Searches from the start after each erase, so pieces that join into a new match go too. part must
// not be empty, or the loop never ends.
void EraseAll(std::string& text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads two digits, the high one first: "1f" gives 1 * 16 + 15 = 31. The caller makes sure that at
// + 1 lies inside the text.
int HexByte(const std::string& text, std::size_t at) {
  const int high = HexDigit(text[at]);
  const int low = HexDigit(text[at + 1]);
  if (high < 0 || low < 0) throw std::invalid_argument("not a hexadecimal colour: " + text);
  return high * 16 + low;
}

}  // namespace

std::string Define::SkinPrefabPath(int skinIdx) {
  if (skinIdx < 0 || skinIdx >= static_cast<int>(PlayerPrefabName.size())) return {};
  return "Prefabs/Chara/" + std::string(PlayerPrefabName[static_cast<std::size_t>(skinIdx)]);
}

// The profile keeps one unlock mark per skin.
static_assert(Define::PlayerPrefabName.size() == UserData::kSkinCount);

bool Define::IsIphoneX() {
  return static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width()) > 2.0f;
}

engine::Color Define::HexToColor(std::string hex) {
  EraseAll(hex, "0x");
  EraseAll(hex, "#");
  if (hex.size() < 6) throw std::invalid_argument("not a hexadecimal colour: " + hex);
  // Only a text of exactly eight characters carries an alpha; at any other length it is 255 and
  // characters after the sixth are ignored.
  const int alpha = hex.size() == 8 ? HexByte(hex, 6) : 255;
  return {HexByte(hex, 0) / 255.0f, HexByte(hex, 2) / 255.0f, HexByte(hex, 4) / 255.0f, alpha / 255.0f};
}

}  // namespace game
