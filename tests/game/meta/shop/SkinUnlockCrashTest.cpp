/*
 * Kills a child process that buys skins without pause and checks that the store file never holds
 * part of a purchase. The child resets the profile, reports over a pipe and buys until killed; the
 * parent waits for the report, sleeps for up to 30 ms, kills it and reopens the same file. Coins,
 * price, flag and worn skin must then all agree with the number of unlocked skins.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePrefsBackend.h"
#include "meta/shop/RandomSkinUnlock.h"
#include "profile/UserData.h"
#include "support/ForkedWriter.h"
#include "support/TempDir.h"

namespace game {
namespace {

// All eight unlocks cost 2866 together, so a round of purchases never runs out of coins.
constexpr int kStartCoins = 100000;
// The price of each of the eight unlocks from the first price, and the one after the last.
constexpr std::array<int, 9> kPrices = {120, 156, 203, 264, 343, 446, 580, 754, 980};

// The batch spans the whole function, so that a kill cannot leave, say, full coins beside skins
// still unlocked.
void StartOver() {
  engine::Prefs::Batch fresh;
  UserData::SetCoins(kStartCoins);
  UserData::SetUnlockCharaPrice(kPrices[0]);
  UserData::SetCharaSkinIdx(0);
  UserData::SetIsUnlockedAllNormalSkin(0);
  for (int skin = RandomSkinUnlock::kFirstNormalSkin; skin <= RandomSkinUnlock::kLastNormalSkin; ++skin) {
    UserData::SetSkinUnlocked(skin, false);
  }
}

// The forked child, until killed: buys every normal skin, starts over, and again.
[[noreturn]] void BuyForever(const std::filesystem::path& file, int readyPipe) {
  engine::Prefs::Use(std::make_unique<engine::SqlitePrefsBackend>(file));
  StartOver();
  const char ready = 1;
  if (write(readyPipe, &ready, 1) != 1) _exit(3);
  for (;;) {
    if (!RandomSkinUnlock::Buy(12)) StartOver();
  }
}

// Whatever moment the kill came at, the store holds a whole number of purchases.
void ExpectWholePurchases() {
  // Prices follow the number of purchases, not which skin was drawn. Three skins cost 120 + 156 +
  // 203 = 479, leaving 99521 coins and a price of 264.
  int bought = 0;
  for (int skin = RandomSkinUnlock::kFirstNormalSkin; skin <= RandomSkinUnlock::kLastNormalSkin; ++skin) {
    bought += UserData::IsSkinUnlocked(skin) ? 1 : 0;
  }
  int paid = 0;
  for (int unlock = 0; unlock < bought; ++unlock) paid += kPrices[unlock];
  EXPECT_EQ(UserData::Coins(), kStartCoins - paid) << bought << " skins bought";
  EXPECT_EQ(UserData::UnlockCharaPrice(), kPrices[bought]) << bought << " skins bought";
  EXPECT_EQ(UserData::IsUnlockedAllNormalSkin(), bought == 8 ? 1 : 0);
  const int worn = UserData::CharaSkinIdx();
  if (bought == 0) {
    EXPECT_EQ(worn, 0);
  } else {
    EXPECT_TRUE(worn >= 1 && worn <= 8 && UserData::IsSkinUnlocked(worn)) << "wearing " << worn;
  }
}

TEST(SkinUnlockCrashTest, AKillAtAnyMomentLeavesWholePurchases) {
  testing_support::TempDir folder;
  const auto file = folder / engine::SqlitePrefsBackend::kFileName;
  std::mt19937 random(20261225);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    auto buyer = testing_support::ForkedWriter::Start([&](int readyPipe) { BuyForever(file, readyPipe); });
    ASSERT_GE(buyer.pid, 0);
    char ready = 0;
    ASSERT_EQ(read(buyer.reports, &ready, 1), 1);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    ASSERT_TRUE(buyer.KillAndReap()) << "the buyer stopped on its own";

    engine::Prefs::Use(std::make_unique<engine::SqlitePrefsBackend>(file));
    ExpectWholePurchases();
    // An SQLite connection must not be carried across a fork, so the parent leaves the file before
    // the next round starts a child.
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  }
}

}  // namespace
}  // namespace game
