#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// The Ost channel SDK's timer utility (stand-in).
class HttpRequest : public engine::Component {
 public:
  static HttpRequest& Instance();

  // Runs action every seconds of game time, count times (-1: without end).
  void setDelayTime(float seconds, int count, std::function<void()> action);

 private:
  static engine::Routine Repeat(float seconds, int count, std::function<void()> action);
};

}  // namespace game
