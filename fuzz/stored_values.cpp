// The profile as read from a store anyone could have edited: profile keys get values of fuzzed
// types, then every property is read (as `profile show` does) and saved back
// (as quitting does). Records: key index, type (int, float, text), length, bytes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "profile/UserData.h"
#include "profile/UserDataProperties.h"

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return position_ >= size_; }
  std::uint8_t Next() { return Empty() ? 0 : data_[position_++]; }
  std::string Take(std::size_t count) {
    count = std::min(count, size_ - position_);
    std::string text(reinterpret_cast<const char*>(data_ + position_), count);
    position_ += count;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// The keys the profile reads; a record names one by its index.
constexpr std::array<std::string_view, 30> kProfileKeys = {
    "HIGH_SCORE_KEY", "IS_MUTE_BGM_KEY", "IS_MUTE_KEY", "IS_VIBRATE_KEY", "KEY_ABTEST_PATTERN",
    "KEY_BOOMERANG_IDX", "KEY_CAO_KHAY", "KEY_CHARA_SKIN_IDX", "KEY_COIN_AMOUNT", "KEY_COUNT_STAGE_BONUS",
    "KEY_COUNT_STAGE_JUMP", "KEY_CURRENT_STAGE", "KEY_DIE_EAT_VALUE", "KEY_EXP_RANK", "KEY_EXP_RANK_COUNT",
    "KEY_GOAL_VALUE", "KEY_HIDE_DEBUG", "KEY_IS_FIRST_TIME_OPEN_CHEST_ROOM", "KEY_IS_STAGE_JUMP",
    "KEY_IS_UNLOCKED_ALL_NORMAL_SKIN", "KEY_IS_UNLOCKED_ALL_PRIZE_SKIN", "KEY_IS_UNLOCKED_ALL_SPECIAL_SKIN",
    "KEY_ITEM_TIME_VALUE", "KEY_NEXT_SPECIAL_SKIN_IDX", "KEY_STAGE_SHOW_BONUS", "KEY_UNLOCK_CHARA_PRICE",
    "PLAY_COUNT_KEY", "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", "KEY_CHARA_SKIN_0_UNLOCKED",
    "KEY_CHARA_SKIN_26_UNLOCKED"};

// One stored value of a fuzzed type, as another program could have written it.
void StoreValue(const std::string& key, Bytes& bytes) {
  const std::uint8_t type = bytes.Next() % 3;
  const std::string raw = bytes.Take(bytes.Next());
  if (type == 2) return engine::Prefs::SetString(key, raw);
  std::uint32_t bits = 0;
  std::memcpy(&bits, raw.data(), std::min(raw.size(), sizeof bits));
  if (type == 0) return engine::Prefs::SetInt(key, static_cast<int>(bits));
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  engine::Prefs::SetFloat(key, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  Bytes bytes(data, size);
  while (!bytes.Empty()) StoreValue(std::string(kProfileKeys[bytes.Next() % kProfileKeys.size()]), bytes);
  engine::Prefs::Save();
  game::UserData::ForgetCachedValues();
  // As `profile show` prints it: stored text need not be UTF-8.
  (void)game::UserDataProperties::Show().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  game::UserData::Save();
  return 0;
}
