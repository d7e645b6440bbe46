#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenScale.h"
#include "meta/skins/SkinModel.h"
#include "profile/SkinGroups.h"

namespace game {

class ChestItem;
class CoinRewardManager;
class NewResultManager;
class OpenEffect;

// The chest room, opened by three keys: each key opens one of nine chests, which hold coins or,
// in one chest, the best prize (a prize skin while any is locked, else 50 coins). A video refills
// the keys at most twice a visit; leaving spends the keys left.
class ChestRoomManager : public engine::Component {
 public:
  static constexpr int kKeys = 3;
  static constexpr int kChests = 9;
  static constexpr int kMaxRefills = 2;
  static constexpr int kFirstPrizeSkin = kPrizeSkins.first;
  static constexpr int kLastPrizeSkin = kPrizeSkins.last;
  static constexpr int kBestCoins = 50;
  static constexpr float kCoinRadius = 75.0f;
  static constexpr float kLeaveAfter = 2.0f;
  static constexpr const char* kFullKey = "icon_key";
  static constexpr const char* kUsedKey = "icon_key_none";
  static inline const SkinModelPlacement kPreview{{0.0f, 0.0f, 0.0f}, 175.0f};
  // Centred on its chest: the models stand about their middle.
  static inline const SkinModelPlacement kBestSkin{{0.0f, 0.0f, 0.0f}, 110.0f};

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  void GenerateChestBoxValue();
  void GenerateCoin();
  // One chest holds the prize skin (BestSkinIdx), the others coins.
  void GenerateCoin_Skin();
  void LoadPreview(int idx);
  void ShowBonus(int value, glm::vec3 position, bool isBestPrize, bool isSkin, int chestBoxIndex);
  // A refill of the three keys, after a video.
  void GetKey();
  void NoThanks();
  void BackToResult();

  // A chest may open: a key is left and the room is not closing.
  bool CanOpen() const { return !IsClosed && CountKey < kKeys; }
  int CountKey = 0;
  int countOpenTime = 0;
  int CountViewAds = 0;
  int BestSkinIdx = 0;
  bool IsClosed = false;

  engine::Ref<NewResultManager> resultManager;
  std::vector<engine::Ref<engine::UISprite>> KeyList;
  engine::Ref<engine::Object> ButtonGetKey;
  engine::Ref<engine::Object> ButtonNoThanks;
  engine::Ref<engine::UITweenScale> tweenScaleShow;
  engine::Ref<CoinRewardManager> coinRewardManager;
  engine::Ref<engine::Object> Preview3D;
  engine::Ref<engine::Object> BestSkin;
  engine::Ref<engine::Object> BestCoin;
  engine::Ref<OpenEffect> BestEffect;
  std::vector<engine::Ref<ChestItem>> ChestBoxList;

 private:
  bool FirstVisitGivesSkin(int chestBoxIndex);
  ChestItem* ChestAt(int chestBoxIndex) const;
  void PayCoins(int value, glm::vec3 position, int chestBoxIndex);
  void PlayBestEffect(glm::vec3 position);
  void GiveSkin(glm::vec3 position);
  void ShowKeysRow(bool shown);
  float CoinEffectSeconds() const;
  engine::Routine OfferMoreKeys();
  engine::Routine CloseAfterCoins();
  engine::Routine HandBack();

  // A prize skin was drawn for this visit (BestSkinIdx holds it).
  bool hasPrizeSkin_ = false;
};

}  // namespace game
