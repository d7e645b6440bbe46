/*
 * Shows the profile's key count as a row of full and empty sprites. Start and UpdateKey copy the
 * count into totalKey_ and redraw through UpdateKeySprite; EmptyPos uses that copy to find where
 * the next key goes.
 */
#include "meta/KeyManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(KeyManager);

void KeyManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("KeyList", KeyList);
  visitor.Field("KeyScale", KeyScale);
}

void KeyManager::Start() {
  totalKey_ = UserData::KeyCount();
  UpdateKeySprite(totalKey_, false);
}

void KeyManager::UpdateKeySprite(int totalKey, bool needAnim) {
  for (int slot = 0; slot < static_cast<int>(KeyList.size()); ++slot) {
    if (engine::UISprite* key = KeyList[slot].Get()) key->SetSpriteName(slot < totalKey ? kFullSprite : kEmptySprite);
  }
  // A full set pulses all its slots, whatever needAnim says. Below that only the newest key can
  // pulse, so a count of 2 pulses slot 1.
  if (totalKey >= kSlots) {
    for (int slot = 0; slot < kSlots; ++slot) Pulse(slot);
    return;
  }
  if (needAnim && totalKey > 0) Pulse(totalKey - 1);
}

void KeyManager::UpdateKey(int, bool needAnim) {
  // Two keys picked up close together both fly in; the second must not hold a fourth key.
  if (UserData::KeyCount() < kSlots) UserData::SetKeyCount(UserData::KeyCount() + 1);
  totalKey_ = UserData::KeyCount();
  UpdateKeySprite(totalKey_, needAnim);
}

glm::vec3 KeyManager::EmptyPos() const {
  // Slots count from 0, so with 2 keys held index 2 is the first empty one. A full row has none
  // and gives the zero vector.
  if (totalKey_ < 0 || totalKey_ >= static_cast<int>(KeyList.size()) || !KeyList[totalKey_]) return glm::vec3(0.0f);
  return KeyList[totalKey_]->GetTransform().LocalPosition();
}

void KeyManager::Pulse(int slot) {
  if (slot >= static_cast<int>(KeyScale.size())) return;
  engine::UITweenScale* tween = KeyScale[slot].Get();
  if (tween == nullptr) return;
  tween->PlayForward();
  tween->ResetToBeginning();
}

}  // namespace game
