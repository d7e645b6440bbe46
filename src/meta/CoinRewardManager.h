#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/CoinManager.h"

namespace game {

// The coin reward effect: coins burst from a point, fly to the coin display and are credited
// there when the first one arrives. DelayToFinished tells the caller how long the effect lasts.
class CoinRewardManager : public engine::Component {
 public:
  static constexpr float kBurstScaleSeconds = 0.1f;
  static constexpr float kCoinAngleDegrees = 60.0f;
  static constexpr float kChestRoomDuration = 1.25f;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnDisable() override;

  void ShowReward(int value, glm::vec3 startPosition, float radius);
  void ShowRewardChestRoom(int value, glm::vec3 startPosition, float radius);
  float DelayToFinished() const { return delayToFinished_; }

  static int CoinCountFor(int value);
  static int ChestRoomCoinCountFor(int value);

  engine::Event<> OnCoinRewardFinished;

  engine::Ref<engine::Object> BaseCoin;
  engine::Ref<engine::Object> Target;
  engine::Ref<CoinManager> coinManager;
  std::vector<engine::Ref<engine::Object>> CoinList;
  float MoveUpDuration = 1.0f;
  glm::vec3 TargetConvertedPosition{0.0f};

 private:
  struct Flight {
    float startDelay;
    float minSeconds;
    float maxSeconds;
    float spreadSeconds;
  };

  void Burst(int coins, glm::vec3 startPosition, float radius);
  void ConvertTargetPosition();
  engine::Routine Collect(int value, Flight flight);
  void Credit(int value);
  void CreditPending();

  float delayToFinished_ = 0.0f;
  // Shown but not yet credited; paid straight to the balance if the effect is cut short.
  int pendingCredit_ = 0;
};

}  // namespace game
