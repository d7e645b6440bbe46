#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

namespace game {

// The coin display of a screen: the balance in plain digits, shifted left as it gains digits,
// following every change of the balance while it is shown. Credits count up over a second.
class CoinManager : public engine::Component {
 public:
  static constexpr float kCountUpSeconds = 1.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

  // Credits the coins at once and counts the label up to the new balance.
  void UpdateCoin(int amount);
  // Credits the coins at once but leaves them out of the label until ShowCredit, so an effect can
  // show them arriving later without the reward waiting for it. Returns the coins credited
  // (fewer than asked at the top of the balance's range).
  int CreditHidden(int amount);
  // Counts the label up over coins CreditHidden left out.
  void ShowCredit(int credited);

  // Where the display sits for a balance with that many digits.
  static float PositionXFor(int balance);

  engine::Ref<engine::UILabel> CoinText;

 private:
  void ShowCoins(int coins);
  int ShownBalance() const;
  engine::Routine CountUp(int start, int total, float duration);

  engine::Event<int>::Token balanceToken_ = 0;
  engine::RoutineHandle countUp_{};
  int hidden_ = 0;
};

}  // namespace game
