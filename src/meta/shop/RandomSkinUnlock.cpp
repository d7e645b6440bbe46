/*
 * Decides and stores a random skin purchase in one call, leaving the caller only the playback. Buy
 * checks the price and the locked skins first, then draws the stops, then writes the results
 * together.
 */
#include "meta/shop/RandomSkinUnlock.h"

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

std::vector<int> RandomSkinUnlock::LockedNormalSkins() { return UserData::LockedSkins(kNormalSkins); }

// Each purchase raises the price by 30 percent: 100 becomes 130.
int RandomSkinUnlock::NextPrice(int price) { return ScreenActions::RoundToEven(price * kPriceGrowth); }

std::optional<RandomSkinUnlock::Outcome> RandomSkinUnlock::Buy(int rouletteFrames) {
  const std::vector<int> locked = LockedNormalSkins();
  const int coins = UserData::Coins();
  const int price = UserData::UnlockCharaPrice();
  if (locked.empty() || coins < price) return std::nullopt;

  Outcome outcome;
  outcome.wasLastNormalSkin = locked.size() == 1;
  if (outcome.wasLastNormalSkin) {
    outcome.prize = locked.front();
  } else {
    // Stops are drawn independently, so the same skin can come up more than once.
    for (int frame = 0; frame < rouletteFrames; ++frame) {
      outcome.rouletteFrames.push_back(locked[engine::Random::Range(0, static_cast<int>(locked.size()))]);
    }
    // With zero frames requested there is no last stop, so the first locked skin is the prize.
    outcome.prize = outcome.rouletteFrames.empty() ? locked.front() : outcome.rouletteFrames.back();
  }

  engine::Prefs::Batch purchase;
  UserData::SetCoins(coins - price);
  UserData::SetUnlockCharaPrice(NextPrice(price));
  UserData::SetSkinUnlocked(outcome.prize, true);
  UserData::SetCharaSkinIdx(outcome.prize);
  if (outcome.wasLastNormalSkin) UserData::SetIsUnlockedAllNormalSkin(1);
  return outcome;
}

}  // namespace game
