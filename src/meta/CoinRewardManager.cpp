/*
 * Credits a coin reward and plays the flight that goes with it. ShowReward and ShowRewardChestRoom
 * scatter copies of BaseCoin, place the target in local space and start Collect, which launches
 * the coins, lets the display count up and cleans up. The amount passes through Credit, which
 * keeps it out of the label, and ShowCredit, which releases it. unshownCredit_ holds what is still
 * to be released, so OnDisable can settle it.
 */
#include "meta/CoinRewardManager.h"

#include "audio/GameAudio.h"
#include "ads/CustomVibration.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/UITweenPosition.h"
#include "engine/ui/UITweenScale.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"

namespace game {
namespace {

constexpr float kCollectDelay = 1.0f;
constexpr float kNormalTail = 0.5f + 0.4f + 0.2f;
constexpr float kChestRoomCollectDelay = 0.25f;
constexpr float kChestRoomSpread = 0.75f;

}  // namespace

REGISTER_COMPONENT(CoinRewardManager);

void CoinRewardManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("BaseCoin", BaseCoin);
  visitor.Field("Target", Target);
  visitor.Field("coinManager", coinManager);
  visitor.Field("MoveUpDuration", MoveUpDuration);
}

// Below 10 there is one flying coin per coin earned. Above that the number grows in steps up to
// 35, so a reward of 75 sends 15.
int CoinRewardManager::CoinCountFor(int value) {
  if (value < 10) return value;
  if (value < 50) return 10;
  if (value < 100) return 15;
  if (value < 500) return 20;
  if (value < 1000) return 25;
  if (value < 2000) return 30;
  return 35;
}

int CoinRewardManager::ChestRoomCoinCountFor(int value) {
  if (value <= 50) return 8;
  if (value <= 100) return 10;
  if (value <= 150) return 12;
  if (value <= 200) return 14;
  return 16;
}

// Leaving the screen (or reloading the scene) stops the effect; the display must not go on
// leaving out coins that will never land.
void CoinRewardManager::OnDisable() { ShowCredit(unshownCredit_); }

int CoinRewardManager::Credit(int value) {
  if (CoinManager* wallet = coinManager.Get()) {
    const int credited = wallet->CreditHidden(value);
    unshownCredit_ = ClampedInt::Add(unshownCredit_, credited);
    return credited;
  }
  engine::Log::Error("CoinRewardManager {}: no coin display to credit; {} coins go straight to the balance",
                     GetObject().Name(), value);
  UserData::AddCoins(value);
  // Nothing was hidden from a label, so the 0 makes the later ShowCredit return at once.
  return 0;
}

void CoinRewardManager::ShowCredit(int credited) {
  if (credited <= 0) return;
  // Only this reward's share is taken off: with 50 pending, showing 30 leaves 20 for another
  // flight or for OnDisable.
  unshownCredit_ = ClampedInt::Subtract(unshownCredit_, credited);
  if (CoinManager* wallet = coinManager.Get()) wallet->ShowCredit(credited);
}

void CoinRewardManager::ShowReward(int value, glm::vec3 startPosition, float radius) {
  if (value <= 0) return;
  Burst(CoinCountFor(value), startPosition, radius);
  delayToFinished_ = MoveUpDuration + kNormalTail;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  ConvertTargetPosition();
  // Credit runs while the arguments are built, before the routine's first wait, so the balance is
  // written even if the flight is cut short.
  StartRoutine(Collect(Credit(value), {kCollectDelay, 0.2f, 0.4f, MoveUpDuration}));
}

void CoinRewardManager::ShowRewardChestRoom(int value, glm::vec3 startPosition, float radius) {
  if (value <= 0) return;
  // A skip opens the room while the result screen, and this effect with it, is still hidden:
  // the coins are credited and shown at once, without a flight nobody would see.
  if (!GetObject().ActiveInHierarchy()) {
    ShowCredit(Credit(value));
    return;
  }
  Burst(ChestRoomCoinCountFor(value), startPosition, radius);
  delayToFinished_ = kChestRoomDuration;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  ConvertTargetPosition();
  StartRoutine(Collect(Credit(value), {kChestRoomCollectDelay, 0.2f, 0.3f, kChestRoomSpread}));
}

void CoinRewardManager::Burst(int coins, glm::vec3 startPosition, float radius) {
  engine::Object* base = BaseCoin.Get();
  // Without a BaseCoin nothing bursts, but the callers still credit the reward and Collect still
  // shows it.
  if (base == nullptr) return;
  const glm::vec3 fullScale = base->GetTransform().LocalScale();
  for (int i = 0; i < coins; ++i) {
    engine::Object* coin = engine::Instantiate(*base, &GetTransform());
    coin->GetTransform().SetLocalScale(glm::vec3(0.0f));
    coin->GetTransform().SetLocalPosition(startPosition);
    coin->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(-kCoinAngleDegrees, kCoinAngleDegrees)});
    coin->SetActive(true);
    engine::BeginTween<engine::UITweenScale>(*coin, kBurstScaleSeconds, fullScale);
    const glm::vec3 offset{engine::Random::Range(-radius, radius), engine::Random::Range(-radius, radius), 0.0f};
    engine::BeginTween<engine::UITweenPosition>(*coin, engine::Random::Range(0.15f, 0.3f), startPosition + offset);
    CoinList.emplace_back(coin);
  }
}

void CoinRewardManager::ConvertTargetPosition() {
  if (engine::Object* target = Target.Get()) {
    // The coins are children of this transform and move by local position, so the target's world
    // position is brought into the same space.
    TargetConvertedPosition = GetTransform().InverseTransformPoint(target->GetTransform().Position());
  }
}

engine::Routine CoinRewardManager::Collect(int credited, Flight flight) {
  co_await engine::WaitForSeconds(flight.startDelay);
  GameAudio::PlaySE("gem_count");
  const std::size_t count = CoinList.size();
  float firstArrival = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float seconds = engine::Random::Range(flight.minSeconds, flight.maxSeconds);
    // Coin 0 leaves without delay, so its flight time is also its arrival time. It is noted before
    // the null check, so the label waits for it even if that coin is gone.
    if (i == 0) firstArrival = seconds;
    engine::Object* coin = CoinList[i].Get();
    if (coin == nullptr) continue;
    // Departures are spaced evenly: with 10 coins and a spread of 1 second, coin 0 leaves at once
    // and coin 9 after 0.9 seconds.
    const float departure = flight.spreadSeconds * static_cast<float>(i) / static_cast<float>(count);
    engine::BeginTween<engine::UITweenPosition>(*coin, seconds, TargetConvertedPosition).SetDelay(departure);
    engine::BeginTween<engine::UITweenScale>(*coin, seconds, glm::vec3(0.0f)).SetDelay(departure);
  }
  co_await engine::WaitForSeconds(firstArrival);
  ShowCredit(credited);
  // The rest of the total: 2.1 seconds less a start delay of 1 and a first arrival of 0.3 leaves
  // 0.8.
  co_await engine::WaitForSeconds(delayToFinished_ - flight.startDelay - firstArrival);
  for (const engine::Ref<engine::Object>& coin : CoinList) {
    if (engine::Object* alive = coin.Get()) engine::Destroy(alive);
  }
  CoinList.clear();
  // CoinList is already empty here, so a listener that starts another reward begins with a fresh
  // burst.
  OnCoinRewardFinished.Raise();
}

}  // namespace game
