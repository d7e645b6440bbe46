#pragma once
#include <functional>
#include <utility>

namespace game {

// A callback held for one delivery: Invoke with clear set empties it, so a second answer finds
// nothing to call.
template <typename... Args>
class ActionHandler {
 public:
  ActionHandler() = default;
  explicit ActionHandler(std::function<void(Args...)> complete) : Complete(std::move(complete)) {}

  void Invoke(Args... args, bool clear) {
    std::function<void(Args...)> callback = Complete;
    if (clear) Clear();
    if (callback) callback(std::forward<Args>(args)...);
  }
  void Clear() { Complete = nullptr; }

  std::function<void(Args...)> Complete;
};

}  // namespace game
