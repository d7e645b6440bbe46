#include "meta/CoinManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/CustomVibration.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(CoinManager);

void CoinManager::Visit(engine::FieldVisitor& visitor) { visitor.Field("CoinText", CoinText); }

// Subscribing on every enable (not only at start) keeps a display that was hidden and shown
// again in step with the balance.
void CoinManager::OnEnable() {
  ShowCoins(UserData::Coins());
  if (balanceToken_ == 0) balanceToken_ = UserData::OnUpdateCoin.Add([this](int) { ShowCoins(UserData::Coins()); });
}

void CoinManager::OnDisable() {
  UserData::OnUpdateCoin.Remove(balanceToken_);
  balanceToken_ = 0;
}

float CoinManager::PositionXFor(int balance) {
  if (balance <= 9) return -70.0f;
  if (balance <= 99) return -90.0f;
  if (balance <= 999) return -115.0f;
  return -130.0f;
}

void CoinManager::ShowCoins(int coins) {
  if (engine::UILabel* label = CoinText.Get()) label->SetText(std::to_string(coins));
  glm::vec3 position = GetTransform().LocalPosition();
  position.x = PositionXFor(coins);
  GetTransform().SetLocalPosition(position);
}

// A second credit while one is still counting takes over from the balance already credited.
void CoinManager::UpdateCoin(int amount) {
  const int start = UserData::Coins();
  StopRoutine(countUp_);
  countUp_ = StartRoutine(CountUp(start, start + amount, kCountUpSeconds));
  UserData::SetCoins(start + amount);
}

engine::Routine CoinManager::CountUp(int start, int total, float duration) {
  float progress = 0.0f;
  const float rate = 1.0f / duration;
  while (progress < 1.0f) {
    progress += rate * engine::Time::DeltaTime();
    const float shown = std::min(static_cast<float>(start) + progress * static_cast<float>(total - start),
                                 static_cast<float>(total));
    ShowCoins(static_cast<int>(std::lrint(shown)));
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
    co_await engine::NextFrame();
  }
}

}  // namespace game
