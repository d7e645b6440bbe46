/*
 * Gathers the null-tolerant helpers that the screens share. Object helpers skip unset references,
 * and the calls to the native layer and the navigator do nothing when those are absent, so callers
 * need no checks of their own.
 */
#include "meta/ScreenActions.h"

#include <cmath>

#include "ads/CommonNativeManager.h"
#include "ads/TumblyAdManager.h"
#include "app/SceneNavigator.h"
#include "profile/ClampedInt.h"

namespace game {

void ScreenActions::Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ScreenActions::SetLocalX(engine::Object* object, float x) {
  if (object == nullptr) return;
  // Read, change one axis and write back, so y and z keep their values.
  glm::vec3 position = object->GetTransform().LocalPosition();
  position.x = x;
  object->GetTransform().SetLocalPosition(position);
}

void ScreenActions::SetLocalY(const engine::Ref<engine::Object>& object, float y) {
  if (!object) return;
  glm::vec3 position = object->GetTransform().LocalPosition();
  position.y = y;
  object->GetTransform().SetLocalPosition(position);
}

// Relative to the present position, so repeated calls add up, unlike SetLocalY.
void ScreenActions::MoveLocalY(const engine::Ref<engine::Object>& object, float by) {
  if (object) SetLocalY(object, object->GetTransform().LocalPosition().y + by);
}

// Passes no callback, so the caller carries on without learning how the advert went.
void ScreenActions::RequestInterstitial() { TumblyAdManager::Instance().ShowInterstitial(nullptr, ""); }

void ScreenActions::Report(const std::string& key) {
  if (CommonNativeManager* native = CommonNativeManager::Instance()) native->ReportAnalytic(key);
}

void ScreenActions::ReloadGame() {
  if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->LoadScene("Game");
}

// 2.5 gives 2 and 3.5 gives 4.
int ScreenActions::RoundToEven(double value) { return ClampedInt::Round(value); }

}  // namespace game
