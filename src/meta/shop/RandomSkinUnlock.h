#pragma once
#include <optional>
#include <vector>

#include "profile/SkinGroups.h"

namespace game {

// The shop's random unlock of a normal skin, decided and stored before anything is shown: the
// coins, the next price, the prize's unlocked flag and the worn skin land in one store
// transaction, so a kill during the roulette that plays it back leaves the old profile or the
// new one, never the coins gone without the skin.
class RandomSkinUnlock {
 public:
  static constexpr int kFirstNormalSkin = kNormalSkins.first;
  static constexpr int kLastNormalSkin = kNormalSkins.last;
  static constexpr double kPriceGrowth = 1.3;

  struct Outcome {
    // The highlight's stops in order; the last one is the prize. Empty when no roulette plays
    // (the last normal skin).
    std::vector<int> rouletteFrames;
    int prize = 0;
    bool wasLastNormalSkin = false;
  };

  // The normal skins not unlocked yet, in increasing order.
  static std::vector<int> LockedNormalSkins();
  // The price after one unlock at this price.
  static int NextPrice(int price);
  // Pays and unlocks, drawing rouletteFrames stops uniformly from the locked skins with the
  // game's seeded random. None, with nothing written, when no normal skin is left or the
  // balance is below the price.
  static std::optional<Outcome> Buy(int rouletteFrames);
};

}  // namespace game
