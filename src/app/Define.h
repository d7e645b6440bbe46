#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace game {

// The game's constants table.
class Define {
 public:
  static constexpr int TOTAL_STAGE = 40;
  static constexpr int TOTAL_STAGE_BONUS = 4;
  static constexpr int TOTAL_STAGE_JUMP = 6;
  static constexpr float IPHONE_X_TOP_Y = 70.0f;

  static constexpr std::array<std::string_view, 20> FoodPrefabsName = {
      "burgerBeef", "chickenCup",       "donutA",      "hotdogA",       "longBurgerBeef",
      "popcorn",    "potato",           "sandwichA",   "colaA",         "pizzaCombination",
      "toastB",     "sausageRoll",      "friedChicken", "toastC",       "potatoChips",
      "cornSalad",  "sandwichC",        "applePie",    "waffle",        "hotdogB"};

  static constexpr std::array<std::string_view, 27> PlayerPrefabName = {
      "Bear_FBX",     "Aloha_FBX",           "Cat_FBX",      "Clown_FBX",      "Panda_FBX",
      "Rapper_FBX",   "Suit_FBX",            "Wrestler_FBX", "Zombie_FBX",     "Baz_FBX",
      "Goku_FBX",     "Hero_FBX",            "Mario_FBX",    "McDonald_FBX",   "Minions_FBX",
      "Zarbelle_FBX", "Simpson_FBX",         "SnowWhite_FBX", "Dogs_FBX",      "Leather_jacket_FBX",
      "Leopard_FBX",  "Maid_FBX",            "Monster_custume_FBX", "Overalls_FBX", "Police_FBX",
      "Suit_blue_FBX", "Wally_FBX"};

  static constexpr std::array<int, 10> STATUS_PRICE = {5, 11, 17, 25, 37, 56, 84, 125, 188, 282};

  static constexpr std::string_view FLOOR_LIMIT = "FLOOR_LIMIT";

  // Taller than 2:1 (height over width, in pixels).
  // "Prefabs/Chara/{name}", the model of a skin; empty for an index that names no skin.
  static std::string SkinPrefabPath(int skinIdx);
  static bool IsIphoneX();

  // "rrggbb" or "rrggbbaa", with any "#" or "0x" removed first. Throws std::invalid_argument on
  // text that is not hexadecimal or shorter than six characters.
  static engine::Color HexToColor(std::string hex);
};

}  // namespace game
