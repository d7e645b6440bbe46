#include "meta/CoinManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/CustomVibration.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(CoinManager);

void CoinManager::Visit(engine::FieldVisitor& visitor) { visitor.Field("CoinText", CoinText); }

// Subscribing on every enable (not only at start) keeps a display that was hidden and shown
// again in step with the balance.
void CoinManager::OnEnable() {
  ShowCoins(ShownBalance());
  if (balanceToken_ == 0) balanceToken_ = UserData::OnUpdateCoin.Add([this](int) { ShowCoins(ShownBalance()); });
}

int CoinManager::ShownBalance() const { return ClampedInt::Subtract(UserData::Coins(), hidden_); }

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

void CoinManager::UpdateCoin(int amount) { ShowCredit(CreditHidden(amount)); }

int CoinManager::CreditHidden(int amount) {
  const int before = UserData::Coins();
  const int after = ClampedInt::Add(before, amount);
  hidden_ = ClampedInt::Add(hidden_, after - before);  // hidden first, so the label never jumps ahead
  UserData::SetCoins(after);
  return after - before;
}

// A second credit while one is still counting takes over from the balance already shown.
void CoinManager::ShowCredit(int credited) {
  const int start = ShownBalance();
  hidden_ = ClampedInt::Subtract(hidden_, credited);
  StopRoutine(countUp_);
  // A hidden display has nothing to count; it shows the balance when it is enabled again.
  if (!IsActiveAndEnabled()) return;
  countUp_ = StartRoutine(CountUp(start, ShownBalance(), kCountUpSeconds));
}

engine::Routine CoinManager::CountUp(int start, int total, float duration) {
  float progress = 0.0f;
  const float rate = 1.0f / duration;
  while (progress < 1.0f) {
    progress += rate * engine::Time::DeltaTime();
    const double shown = std::min(start + progress * (static_cast<double>(total) - start), static_cast<double>(total));
    ShowCoins(ClampedInt::Round(shown));
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
    co_await engine::NextFrame();
  }
}

}  // namespace game
