#pragma once
#include <optional>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// The start-up flow: initialises the SDK, logs in, and loads "Game" once the login succeeds.
// A failed initialisation or login tries both again after 3 seconds of game time, until one
// succeeds; there is never more than one retry pending. When the facade could not bind a channel
// (a damaged configuration asset, a class missing from the build) there is nothing to log in to:
// the reason is logged and "Game" loads at once, so the player still plays, without the channel.
class ZeltoManager : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 3.0f;
  static constexpr const char* kGameScene = "Game";

  static inline bool IsLogin = false;

  void Awake() override;

  void Init();
  void Login();
  void Rertry();

 private:
  engine::Routine DelayRetry();
  static void PlayWithoutChannel();

  std::optional<engine::RoutineHandle> retryCo_;
};

}  // namespace game
