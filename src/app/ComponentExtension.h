#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/Component.h"

namespace game {

// Delayed calls: a routine that waits in scaled game time, then calls back with the arguments it
// captured when it was made. The caller starts it on a component of its own; stopping it, or
// disabling or destroying that component, means the callback never runs.
class ComponentExtension {
 public:
  template <typename... Args>
  static engine::Routine DelayMethod(const engine::Component& /*component*/, float waitTime,
                                     std::function<void(Args...)> action, Args... args) {
    co_await engine::WaitForSeconds(waitTime);
    action(args...);
  }

  static engine::Routine DelayMethod(const engine::Component& component, float waitTime,
                                     std::function<void()> action) {
    return DelayMethod<>(component, waitTime, std::move(action));
  }
};

}  // namespace game
