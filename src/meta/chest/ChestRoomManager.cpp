/*
 * Runs a chest room visit from filling the chests to handing back to the result screen. Start
 * draws the prizes, and each opened chest comes back through ShowBonus, which spends a key and
 * gives a skin or coins. When the keys run out the room offers a refill or, after the last allowed
 * one, closes. GetKey starts another round, while BackToResult ends the visit once and HandBack
 * picks the next screen.
 */
#include "meta/chest/ChestRoomManager.h"

#include <array>

#include "ads/AnalyticsReports.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineWaits.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/CoinRewardManager.h"
#include "meta/NewResultManager.h"
#include "meta/ScreenActions.h"
#include "meta/chest/ChestItem.h"
#include "meta/special/OpenEffect.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(ChestRoomManager);

namespace {

constexpr std::array<int, 4> kCoinsBesideBestCoins = {5, 15, 25, 40};
constexpr std::array<int, 5> kCoinsBesideSkin = {5, 15, 25, 40, 50};

// The draw is used as an index, so Range must leave out its upper bound. Values are drawn
// independently and may repeat between chests.
template <std::size_t N>
int Draw(const std::array<int, N>& values) {
  return values[engine::Random::Range(0, static_cast<int>(N))];
}

}  // namespace

void ChestRoomManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("resultManager", resultManager);
  visitor.Field("KeyList", KeyList);
  visitor.Field("ButtonGetKey", ButtonGetKey);
  visitor.Field("ButtonNoThanks", ButtonNoThanks);
  visitor.Field("tweenScaleShow", tweenScaleShow);
  visitor.Field("coinRewardManager", coinRewardManager);
  visitor.Field("Preview3D", Preview3D);
  visitor.Field("BestSkin", BestSkin);
  visitor.Field("BestCoin", BestCoin);
  visitor.Field("BestEffect", BestEffect);
  visitor.Field("ChestBoxList", ChestBoxList);
}

void ChestRoomManager::Start() {
  // References set in the scene win; the singleton and its coin effect fill in what is missing.
  if (!resultManager) resultManager = NewResultManager::Instance();
  if (!coinRewardManager && resultManager) coinRewardManager = resultManager->coinRewardManager;
  if (tweenScaleShow) tweenScaleShow->PlayForward();
  GenerateChestBoxValue();
}

void ChestRoomManager::GenerateChestBoxValue() {
  std::vector<int> locked;
  // The stored flag spares later visits the search once no prize skin is locked.
  if (UserData::IsUnlockedAllPrizeSkin() != 1) {
    locked = UserData::LockedSkins(kPrizeSkins);
    if (locked.empty()) UserData::SetIsUnlockedAllPrizeSkin(1);
  }
  if (locked.empty()) {
    ScreenActions::Show(BestCoin, true);
    return GenerateCoin();
  }
  BestSkinIdx = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
  // Tells a drawn skin from the default BestSkinIdx, which FirstVisitGivesSkin would otherwise
  // hand out.
  hasPrizeSkin_ = true;
  LoadPreview(BestSkinIdx);
  // The first visit ever hands the skin to its second chest, whatever that chest held.
  if (UserData::IsFirstTimeOpenChestRoom() == 1) return GenerateCoin();
  GenerateCoin_Skin();
}

void ChestRoomManager::GenerateCoin() {
  // One chest gets kBestCoins and the rest draw from the smaller table. UpdateValue ignores the
  // best mark on the first visit.
  const int best = engine::Random::Range(0, kChests);
  for (int i = 0; i < static_cast<int>(ChestBoxList.size()); ++i) {
    if (ChestItem* chest = ChestBoxList[i].Get()) {
      chest->UpdateValue(i == best ? kBestCoins : Draw(kCoinsBesideBestCoins), i == best);
    }
  }
}

void ChestRoomManager::GenerateCoin_Skin() {
  const int best = engine::Random::Range(0, kChests);
  for (int i = 0; i < static_cast<int>(ChestBoxList.size()); ++i) {
    ChestItem* chest = ChestBoxList[i].Get();
    if (chest == nullptr) continue;
    if (i == best) {
      // The skin chest gets no coin value, since ShowBonus gives the skin instead of paying.
      chest->SetSkin();
    } else {
      chest->UpdateValue(Draw(kCoinsBesideSkin), false);
    }
  }
}

void ChestRoomManager::LoadPreview(int idx) {
  engine::Object* preview = Preview3D.Get();
  // A missing model is one warning: the second copy is not tried.
  if (preview != nullptr && !SkinModel::Show(*preview, idx, kPreview)) return;
  if (engine::Object* holder = BestSkin.Get()) SkinModel::Show(*holder, idx, kBestSkin);
}

void ChestRoomManager::ShowBonus(int value, glm::vec3 position, bool isBestPrize, bool isSkin, int chestBoxIndex) {
  // The key, the prize and its coins are stored together: a kill mid-visit never leaves a key
  // spent without what it opened.
  engine::Prefs::Batch opened;
  // Counts chests over the whole visit, unlike CountKey, which GetKey resets. It is raised before
  // the first-visit check, so 2 there means the second chest.
  ++countOpenTime;
  UserData::SetKeyCount(UserData::KeyCount() - 1);
  // CountKey is still the number of keys spent before this one, which is also the index of the
  // icon to mark: the first chest marks KeyList[0].
  if (CountKey < static_cast<int>(KeyList.size()) && KeyList[CountKey]) KeyList[CountKey]->SetSpriteName(kUsedKey);
  ++CountKey;
  // Called once and kept, because the call clears the first-visit flag and a second one would
  // return false.
  const bool firstVisitSkin = FirstVisitGivesSkin(chestBoxIndex);
  if (firstVisitSkin || isBestPrize) PlayBestEffect(position);
  if (firstVisitSkin || isSkin) {
    GiveSkin(position);
  } else {
    PayCoins(value, position, chestBoxIndex);
  }
  // With keys left the visit goes on. On the last key the refill count decides between closing and
  // another offer.
  if (CountKey < kKeys) return;
  StartRoutine(CountViewAds >= kMaxRefills ? CloseAfterCoins() : OfferMoreKeys());
}

// The first visit ever hands the prize skin to its second chest, whatever that chest held.
bool ChestRoomManager::FirstVisitGivesSkin(int chestBoxIndex) {
  if (UserData::IsFirstTimeOpenChestRoom() != 1 || countOpenTime != 2) return false;
  // Cleared before the skin check, so the first visit is over even when no skin is left to give.
  UserData::SetIsFirstTimeOpenChestRoom(0);
  // Without a prize skin left the chest keeps its coins rather than handing out skin 0.
  if (!hasPrizeSkin_) return false;
  // Hides the coin label that the chest has just shown, as this prize replaces its coins.
  if (ChestItem* chest = ChestAt(chestBoxIndex)) chest->SetSkin();
  return true;
}

ChestItem* ChestRoomManager::ChestAt(int chestBoxIndex) const {
  if (chestBoxIndex < 0 || chestBoxIndex >= static_cast<int>(ChestBoxList.size())) return nullptr;
  return ChestBoxList[chestBoxIndex].Get();
}

void ChestRoomManager::PayCoins(int value, glm::vec3 position, int chestBoxIndex) {
  CoinRewardManager* reward = coinRewardManager.Get();
  if (reward == nullptr) {
    engine::Log::Error("ChestRoomManager: no coin reward effect; {} coins go straight to the balance", value);
    // Keeps the prize from being lost when the effect that presents it is missing.
    UserData::AddCoins(value);
    return;
  }
  // The coins burst from the chest, in the place the effect lays its own coins out.
  const ChestItem* chest = ChestAt(chestBoxIndex);
  const engine::Transform* grid = chest != nullptr ? chest->GetTransform().Parent() : nullptr;
  // The position is local to the chest's parent, so it goes to world space and then into the
  // effect's space. Without scale or rotation, a parent at (100, 0, 0) and a chest at (50, 20, 0)
  // give (150, 20, 0); an effect at (0, 20, 0) then gets (150, 0, 0). Without a parent the
  // position already is in world space.
  const glm::vec3 world = grid != nullptr ? grid->TransformPoint(position) : position;
  reward->ShowRewardChestRoom(value, reward->GetTransform().InverseTransformPoint(world), kCoinRadius);
}

void ChestRoomManager::PlayBestEffect(glm::vec3 position) {
  OpenEffect* effect = BestEffect.Get();
  if (effect == nullptr) return;
  effect->GetTransform().SetLocalPosition(position);
  effect->PlayParticleOnly();
}

void ChestRoomManager::GiveSkin(glm::vec3 position) {
  if (engine::Object* best = BestSkin.Get()) {
    // The model moves over the chest but keeps its own depth.
    const float z = best->GetTransform().LocalPosition().z;
    best->GetTransform().SetLocalPosition({position.x, position.y, z});
    best->SetActive(true);
  }
  UserData::SetSkinUnlocked(BestSkinIdx, true);
  // The new skin is also selected at once, not just unlocked.
  UserData::SetCharaSkinIdx(BestSkinIdx);
}

float ChestRoomManager::CoinEffectSeconds() const {
  return coinRewardManager ? coinRewardManager->DelayToFinished() : 0.0f;
}

// Waits for the coin effect before showing the refill button, then holds the leave button back for
// kLeaveAfter more seconds. GetKey stops this routine, so a refill during that pause cancels the
// leave button.
engine::Routine ChestRoomManager::OfferMoreKeys() {
  co_await engine::WaitForSeconds(CoinEffectSeconds());
  ScreenActions::Show(ButtonGetKey, true);
  AnalyticsReports::Design("Ad", "impression", "KeyMore");
  ShowKeysRow(false);
  co_await engine::WaitForSeconds(kLeaveAfter);
  ScreenActions::Show(ButtonNoThanks, true);
}

engine::Routine ChestRoomManager::CloseAfterCoins() {
  co_await engine::WaitForSeconds(CoinEffectSeconds());
  BackToResult();
}

void ChestRoomManager::ShowKeysRow(bool shown) {
  // The row has no reference of its own and is reached as the first key's parent, so without that
  // key nothing is switched.
  if (KeyList.empty() || !KeyList[0]) return;
  if (engine::Transform* row = KeyList[0]->GetTransform().Parent()) row->GetObject().SetActive(shown);
}

void ChestRoomManager::GetKey() {
  // A video may finish after the visit has ended; new keys would then undo the reset made by
  // BackToResult.
  if (IsClosed) return;
  UserData::SetKeyCount(kKeys);
  ShowKeysRow(true);
  for (const engine::Ref<engine::UISprite>& key : KeyList) {
    if (key) key->SetSpriteName(kFullKey);
  }
  // Restarts the key icons at index 0 for the new round, while countOpenTime and the opened chests
  // carry over.
  CountKey = 0;
  StopAllRoutines();  // a leave button still to come stays away
  ScreenActions::Show(ButtonGetKey, false);
  ScreenActions::Show(ButtonNoThanks, false);
  ++CountViewAds;
}

void ChestRoomManager::NoThanks() { BackToResult(); }

// Once: a leave, a failed video and the room's own end may all ask for it.
void ChestRoomManager::BackToResult() {
  if (IsClosed) return;
  // Keys not used in this visit are dropped here, whichever way it ends.
  UserData::SetKeyCount(0);
  IsClosed = true;
  ScreenActions::Show(ButtonGetKey, false);
  ScreenActions::Show(ButtonNoThanks, false);
  if (tweenScaleShow) tweenScaleShow->PlayReverse();
  StartRoutine(HandBack());
}

engine::Routine ChestRoomManager::HandBack() {
  // Lets the closing tween finish before the next screen takes over.
  if (tweenScaleShow) co_await engine::WaitForSeconds(tweenScaleShow->Duration());
  const GameManager* run = GameManager::Instance();
  NewResultManager* result = resultManager.Get();
  // A skipped stage has no result to go back to.
  if (run != nullptr && run->IsClear() && result != nullptr) {
    result->ChestRoomCallFullResult();
  } else {
    ScreenActions::ReloadGame();
  }
  // Switched off last, after the result or the reload has been asked for, since this routine
  // belongs to the room itself.
  GetObject().SetActive(false);
}

}  // namespace game
