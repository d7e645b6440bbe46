#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/CoinManager.h"

namespace game {

// The coin reward effect: coins burst from a point and fly to the coin display. The reward is
// credited when the effect starts, so a kill during the flight keeps it; the display counts it
// up when the first coin arrives. DelayToFinished tells the caller how long the effect lasts.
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
  engine::Routine Collect(int credited, Flight flight);
  // Writes the reward to the balance; returns the coins the display has still to show.
  int Credit(int value);
  void ShowCredit(int credited);

  float delayToFinished_ = 0.0f;
  // Credited but not yet shown arriving; shown at once if the effect is cut short.
  int unshownCredit_ = 0;
};

}  // namespace game
