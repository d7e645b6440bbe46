#pragma once
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

// The small steps every screen takes: showing an optional object, placing one on an axis, and
// the fire-and-forget advert and analytics calls.
class ScreenActions {
 public:
  // Does nothing for an unset reference, so a screen without that piece carries on.
  static void Show(const engine::Ref<engine::Object>& object, bool shown);
  // The same for the object a component sits on.
  template <typename Part>
  static void Show(const engine::Ref<Part>& component, bool shown) {
    if (Part* held = component.Get()) held->GetObject().SetActive(shown);
  }
  static void SetLocalX(engine::Object* object, float x);
  static void SetLocalX(const engine::Ref<engine::Object>& object, float x) { SetLocalX(object.Get(), x); }
  static void SetLocalY(const engine::Ref<engine::Object>& object, float y);
  static void MoveLocalY(const engine::Ref<engine::Object>& object, float by);
  // An interstitial that nobody waits for.
  static void RequestInterstitial();
  static void Report(const std::string& key);
  static void ReloadGame();
  // Nearest integer, a half going to the even neighbour.
  static int RoundToEven(double value);
};

}  // namespace game
